#pragma once

#include "module/Module.h"

namespace orvant {

/// Every game that the library carries, for `ModuleOptions::games`.
std::vector<RegisterGame> AllGames();

}  // namespace orvant
