#pragma once

namespace engine {
class TypeRegistry;
}

namespace Variables {

/// All of the selfie app's copy of the kit: what both copies have, and the few components that only this one has,
/// under names such as "Com.Quillstep.ARSelfieApp.BoolVariable".
void RegisterSelfieCopy(engine::TypeRegistry& types);

}  // namespace Variables
