#pragma once

#include "platform/core/FunctionRef.h"
#include "testing/fuzz/JsonMutator.h"
#include "testing/fuzz/Targets.h"

/// What a folder needs to declare the file formats that it reads. A file in its `fuzz/` folder defines the function
/// that the fuzzer calls, named after the folder:
///
///     namespace fuzz::games::orchard {
///     std::vector<Target> Formats() { return {{"orchard-levels", LevelSeeds, RunLevel}}; }
///     }
///
/// The fuzzer finds it by itself for every game in the module's list and the frameworks that the game uses.
namespace fuzz {

/// For targets that only need some game to launch.
inline constexpr const char* kQuickSample = "analytics";
inline constexpr int kGlanceFrames = 8;
inline constexpr int kPlayFrames = 45;

/// Each file of the packed samples that `suits`, as an input that stands in for it.
std::vector<Input> FilesWhere(const Stage& stage, engine::FunctionRef<bool(const SampleFile&)> suits);
/// Each JSON file of the packed samples that has `key` at its top.
std::vector<Input> JsonFilesWith(const Stage& stage, std::string_view key);
/// Runs game code as the engine does, for which an exception is an error in the log.
void AsGameCode(engine::FunctionRef<void()> code);

}  // namespace fuzz
