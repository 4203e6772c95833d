#pragma once

#include "frameworks/studio/utilities/Utils.h"

namespace QBTrundleLine {

namespace Utils = Studio::Utils;
namespace ExtensionMethods = Studio::ExtensionMethods;

}  // namespace QBTrundleLine
