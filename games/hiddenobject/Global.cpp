#include "games/hiddenobject/Global.h"

#include "platform/core/PerLaunch.h"

namespace TrvHidden {
namespace {
engine::PerLaunch<Global::Values> values;
}

Global::Values& Global::Current() { return *values; }

}  // namespace TrvHidden
