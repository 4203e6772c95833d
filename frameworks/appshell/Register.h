#pragma once

namespace engine {
class TypeRegistry;
}

namespace Quillstep {

/// Adds the four apps' shell classes under the names that their scenes use, such as
/// "Com.Quillstep.Ferrit.StubLoader", each preset to its app.
void Register(engine::TypeRegistry& types);

}  // namespace Quillstep
