#include "testing/checks/HowToRepeat.h"

#include <unistd.h>

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <csignal>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#include <sanitizer/common_interface_defs.h>
#define ORVANT_HAS_SANITIZER_CALLBACK 1
#endif
#endif

namespace checks {
namespace {

// A dying process may not allocate, so the line waits here, ready to be written. It is the process's own.
std::array<char, 1024> lastWords{};
std::size_t lastWordsLength = 0;

void SayLastWords() {
    if (lastWordsLength == 0) return;
    const ssize_t written = write(STDERR_FILENO, lastWords.data(), lastWordsLength);
    (void)written;
}

extern "C" void SayLastWordsAndDie(int signal) {
    SayLastWords();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

/// The sanitizers handle a bad access themselves, and call back before they end the process. An abort and the time
/// limit's signal are left to us.
void ListenForDeath() {
    static const bool listening = [] {
#ifdef ORVANT_HAS_SANITIZER_CALLBACK
        __sanitizer_set_death_callback(&SayLastWords);
#endif
        for (const int signal : {SIGABRT, SIGTERM, SIGINT}) std::signal(signal, &SayLastWordsAndDie);
        return true;
    }();
    (void)listening;
}

void SetLastWords(std::string_view words) {
    lastWordsLength = std::min(words.size(), lastWords.size());
    std::copy_n(words.begin(), lastWordsLength, lastWords.begin());
}

}  // namespace

HowToRepeat::HowToRepeat(std::string_view program, std::uint32_t seed)
    : command(CommandFor(program, seed)), trace(__FILE__, __LINE__, command) {
    ListenForDeath();
    SetLastWords("\n" + command + "\n");
}

HowToRepeat::~HowToRepeat() { SetLastWords(""); }

std::string HowToRepeat::CommandFor(std::string_view program, std::uint32_t seed) {
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    return fmt::format("to repeat: ORVANT_SEED={} {} --gtest_filter='{}.{}'", seed, program, test.test_suite_name(),
                       test.name());
}

}  // namespace checks
