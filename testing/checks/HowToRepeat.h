#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace checks {

/// Says how to repeat the running test with its seed if it fails: in the test's report, and on the error stream if
/// the process dies of a crash, a sanitizer's finding or the time limit, which leave no report. One at a time.
///
///     const HowToRepeat repeat("./check testing/checks --", seed);
class HowToRepeat {
public:
    /// `program` runs the tests, up to their arguments.
    HowToRepeat(std::string_view program, std::uint32_t seed);
    HowToRepeat(const HowToRepeat&) = delete;
    HowToRepeat& operator=(const HowToRepeat&) = delete;
    ~HowToRepeat();

private:
    static std::string CommandFor(std::string_view program, std::uint32_t seed);

    const std::string command;
    const testing::ScopedTrace trace;
};

}  // namespace checks
