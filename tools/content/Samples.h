#pragma once

#include <map>
#include <string>

#include "tools/content/Game.h"

/// A folder's CMakeLists.txt names its samples, as `SAMPLES orchard orchard-night`. Its sample/ then defines
/// `void samples::Orchard(Game&)` and `void samples::OrchardNight(Game&)`, and the build packs each of them into
/// build/PRESET/samples/NAME, where ./play and the rig find it.
namespace samples {
using namespace content;
}

namespace content {

/// The `main` of a folder's packer, whose arguments are a sample's name and the folder to replace with it.
int PackSamples(int argc, char** argv, const std::map<std::string, void (*)(Game&)>& builders);

}  // namespace content
