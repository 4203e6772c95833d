#pragma once

#include "frameworks/appshell/Register.h"
#include "frameworks/selfievariables/Register.h"

namespace Quillstep {

/// What the sample needs: the shell, and the selfie app's copy of the asset variable kit, which the sample's title
/// binds. In the module the selfie app registers that copy itself.
inline void RegisterShellSample(engine::TypeRegistry& types) {
    Register(types);
    Variables::RegisterSelfieCopy(types);
}

}  // namespace Quillstep
