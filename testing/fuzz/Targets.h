#pragma once

#include <span>
#include <vector>

#include "testing/fuzz/Input.h"
#include "testing/fuzz/Stage.h"

namespace fuzz {

/// One kind of outside input. `run` may log errors; a crash, a hang or an exception that escapes it is a finding.
struct Target {
    std::string_view name;
    std::vector<Input> (*seeds)(Stage& stage);
    void (*run)(Stage& stage, const Input& input);
};

/// The content that every game reads: scenes, bundles, assets, saves, the configuration and the manifest.
std::span<const Target> ContentTargets();

/// The file formats of the games in the module's list and of their frameworks, each declared by its folder in
/// `fuzz/`, as a function `fuzz::games::NAME::Formats()` or `fuzz::frameworks::NAME::Formats()` (see Formats.h).
/// The build writes this list into the fuzzer's program.
std::vector<Target> DeclaredFormats();

}  // namespace fuzz
