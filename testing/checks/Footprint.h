#pragma once

#include <map>
#include <string>

#include "testing/rig/Rig.h"

namespace checks {

/// All that a game could leave behind, by name: the engine's census, its settings, threads, and the state of the
/// process.
using Footprint = std::map<std::string, std::string>;

Footprint TakeFootprint(rig::Rig& rig);

/// A line for each difference; empty if there is none.
std::string Differences(const Footprint& before, const Footprint& after);

}  // namespace checks
