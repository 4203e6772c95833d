/*
 * Checks how tags are taken out of marked text, and what the log prints and hands to its handlers
 * under its level and its switch. Log settings outlast a single test, so each log test removes its
 * handler and resets what it changed before it ends.
 */
#include <gmock/gmock.h>

#include "platform/core/Log.h"
#include "platform/core/Markup.h"

namespace engine {
namespace {

TEST(Markup, PlainTextKeepsAllButTheTagsThatTextObeys) {
    // The rows cover nested tags, tags in capitals and a line break; tags that are unknown,
    // unclosed or name no colour stay in the text.
    const struct {
        const char* marked;
        const char* plain;
    } cases[] = {
        {"<color=yellow>3]  01 __\n</color>", "3]  01 __\n"},
        {"<color=cyan>2{1 4 } <color=magenta>[0 3 ]</color> 5</color>", "2{1 4 } [0 3 ] 5"},
        {"<COLOR=\"#00FF00\">go</Color> <#FF000080>red</color>", "go red"},
        {"<b>Zoë</b> <i>★</i><br><size=14>small</size>", "Zoë ★\nsmall"},
        {"<color=nope>1 < 2 > 0 <unknown> <b", "<color=nope>1 < 2 > 0 <unknown> <b"},
        {"👍🏽\u200D<color=red>", "👍🏽\u200D"},
    };
    for (const auto [marked, plain] : cases) EXPECT_EQ(WithoutMarkup(marked), plain) << marked;
}

TEST(Log, PrintsPlainTextAndHandsOnTheEntryAsItWas) {
    std::vector<LogEntry> entries;
    const auto handler = Callback<const LogEntry&>::Unowned([&](const LogEntry& entry) { entries.push_back(entry); });
    Log::Written().Add(handler);
    // The level limits printing alone: Info is not printed but still reaches the handler, hence
    // two entries.
    Log::SetPrintedLevel(LogLevel::Warning);

    testing::internal::CaptureStderr();
    Log::Warning("<color=yellow>19]  __ 03\n</color>");
    Log::Info("<b>unprinted</b>");
    const std::string printed = testing::internal::GetCapturedStderr();
    Log::SetPrintedLevel(std::nullopt);
    Log::Written().Remove(handler);

    // One line break belongs to the message and the other ends the printed line.
    EXPECT_EQ(printed, "warning: 19]  __ 03\n\n");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].text, "<color=yellow>19]  __ 03\n</color>");
}

TEST(Log, ItsSwitchSilencesInformationAndWarningsOnly) {
    std::vector<std::string> texts;
    const auto handler =
        Callback<const LogEntry&>::Unowned([&](const LogEntry& entry) { texts.push_back(entry.text); });
    Log::Written().Add(handler);
    Log::SetEnabled(false);
    Log::Info("info");
    Log::Warning("warning");
    Log::Notice("notice {}", 1);
    Log::Error("error");
    // Switched on before the comparison, so a failure there does not leave later tests with a
    // silent log.
    Log::SetEnabled(true);
    Log::Written().Remove(handler);
    EXPECT_EQ(texts, (std::vector<std::string>{"notice 1", "error"}));
}

}  // namespace
}  // namespace engine
