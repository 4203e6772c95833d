#pragma once

#include <string>
#include <vector>

#include "games/hiddenobject/level/HiddenInfo.h"
#include "platform/core/Json.h"
#include "testing/rig/Target.h"

namespace rig {
class Rig;
}

namespace TrvHidden::testing {

/// An object entry of "config" that may stand in one zone, at one size class.
engine::Json ObjectEntry(const std::string& name, int zone, char size, bool useColor = false);

/// A "config" whose France objects are spread over the country's three zones and all three sizes.
engine::Json FranceConfig();

/// The layer names of a France map: in each zone, `large` "L", `medium` "M" and `small` "S" object slots, and one
/// character slot for each of `actions`.
std::vector<std::string> FranceLayers(int large = 2, int medium = 3, int small = 4,
                                      std::vector<std::string> actions = {"DNC", "SNG", "HAP"});

/// Registers the layers, far apart, and sorts the slots.
void AddSlots(HiddenInfo& info, const std::vector<std::string>& layers);

/// Pans the level's world, by touch, until the object (or the first of that name) lies well inside the screen.
void BringIntoView(rig::Rig& rig, const rig::Target& thing);

/// Fails unless each of `buttons` stands whole and apart, in from the screen's sides and from its foot (or its top)
/// by a few hundredths of the width, where a finger at the edge of a phone in the hand finds it whole.
void ExpectInFromTheEdges(rig::Rig& rig, const std::vector<std::string>& buttons, bool atTheFoot);

}  // namespace TrvHidden::testing
