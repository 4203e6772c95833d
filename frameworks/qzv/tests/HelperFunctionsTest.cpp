/*
 * Tests helpers that turn numbers, enums, xml and dates into one another's terms, with the stress
 * on input that can't be used. Bad text must give a fallback or an empty result, and for enums and
 * xml also a log line. The tests that read the log or the engine's date make a TestEngine first.
 */
#include "frameworks/qzv/HelperFunctions.h"

#include <gmock/gmock.h>

#include "platform/core/Time.h"
#include "testing/fixture/TestEngine.h"

namespace Orchard {

enum class Fruit { Rotten = -1, Apple, Pear };

// Listed neither by rising value nor by alphabet, so the order that GetEnumNames returns below
// can't simply be this one.
QZV::HelperFunctions::EnumMembers<Fruit> MembersOf(Fruit) {
    return {{Fruit::Rotten, "Rotten"}, {Fruit::Pear, "Pear"}, {Fruit::Apple, "Apple"}};
}

}  // namespace Orchard

namespace QZV::HelperFunctions {

TEST(HelperFunctions, AClockShowsHundredths) {
    // Hundredths are cut, not rounded: 59.996 must not carry into the next minute. Yet 0.29f,
    // stored slightly below 0.29, must not drop to 28. Minutes run past 99, and negative times
    // show as zero.
    const std::pair<float, const char*> cases[] = {
        {65.37f, "01:05.37"}, {0.29f, "00:00.29"}, {59.996f, "00:59.99"}, {6000, "100:00.00"}, {-3, "00:00.00"}};
    for (auto [seconds, text] : cases) EXPECT_EQ(ConvertFloatToTimeString(seconds), text);
}

TEST(HelperFunctions, BadTextFallsBack) {
    using Orchard::Fruit;
    rig::TestEngine test;
    EXPECT_EQ(ParseFloat(" -1e3 ", 7), -1000);
    EXPECT_EQ(ParseFloat("1,000", 7), 7);

    EXPECT_THAT(GetEnumNames<Fruit>(), testing::ElementsAre("Apple", "Pear", "Rotten"));
    EXPECT_EQ(StringToEnum<Fruit>("Pear"), Fruit::Pear);
    // Names match by exact case. The fallback is Apple, whose value is 0, not Rotten, which is
    // listed first and has the lowest value.
    EXPECT_EQ(StringToEnum<Fruit>("pear", true), Fruit::Apple);
    EXPECT_TRUE(test.log.Has("No enum of type Orchard.Fruit named \"pear\""));

    EXPECT_EQ(CreateXml("<a/>").value().name, "a");
    EXPECT_FALSE(CreateXml("<a>"));
    EXPECT_TRUE(test.log.Has("Unable to parse xml, error: "));
}

TEST(HelperFunctions, TellsTodayFromYesterday) {
    rig::TestEngine test;
    const DateTime now = engine::Time::Date(), dayBefore = now - std::chrono::days{1};
    EXPECT_TRUE(IsToday(now));
    EXPECT_FALSE(IsToday(dayBefore));
    EXPECT_TRUE(IsYesterday(dayBefore));
    EXPECT_FALSE(IsYesterday(now));
}

}  // namespace QZV::HelperFunctions
