#pragma once

namespace engine {
class TypeRegistry;
}

namespace Variables {

/// The kit's classes under the names of the selfie app's copy, "Com.Quillstep.ARSelfieApp.BoolVariable", which
/// also has the components that only that app's scenes use.
void RegisterSelfieCopy(engine::TypeRegistry& types);

/// The kit's classes under the names of the match-3 game's copy, "Com.Quillstep.Varnel.BoolVariable".
void RegisterVarnelCopy(engine::TypeRegistry& types);

}  // namespace Variables
