#pragma once

#include <span>

#include "testing/fuzz/Input.h"
#include "testing/fuzz/Stage.h"

namespace fuzz {

/// One kind of outside input. `run` may log errors; a crash, a hang or an exception that escapes it is a finding.
struct Target {
    std::string_view name;
    std::vector<Input> (*seeds)(Stage& stage);
    void (*run)(Stage& stage, const Input& input);
};

std::span<const Target> AllTargets();

}  // namespace fuzz
