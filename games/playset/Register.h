#pragma once

namespace engine {
class TypeRegistry;
}

namespace Playset {

/// Adds the playset's components, each also under the name its scenes use ("Com.Quillstep.Ferrit.FerritObject").
void Register(engine::TypeRegistry& types);

}  // namespace Playset
