#include <gmock/gmock.h>

#include "module/games/AllGames.h"
#include "platform/core/Strings.h"
#include "testing/checks/Visitor.h"

namespace checks {
namespace {

constexpr float kSecondsOfPlay = 90;

struct EverySample : testing::TestWithParam<std::string> {};

TEST_P(EverySample, BearsAnyTouchesAndLeavesNothingBehind) {
    for (const std::uint32_t seed : std::set{SeedOr(1), SeedOr(2)}) {
        SCOPED_TRACE(fmt::format("to repeat: ORVANT_SEED={} ./check testing/checks -- --gtest_filter='*{}'", seed,
                                 testing::UnitTest::GetInstance()->current_test_info()->name()));
        Visitor(orvant::AllGames(), seed).VisitInEveryWay(GetParam(), kSecondsOfPlay);
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(, EverySample, testing::ValuesIn(AllSamples()),
                         [](const auto& sample) { return engine::Strings::Replace(sample.param, "-", "_"); });

TEST(Footprint, ShowsWhatAGameKeepsOrChanges) {
    rig::Rig rig;
    const Footprint clean = TakeFootprint(rig);
    const engine::Object kept;
    engine::Log::SetEnabled(false);
    const std::string differences = Differences(clean, TakeFootprint(rig));
    EXPECT_THAT(differences, testing::AllOf(testing::HasSubstr("objects: "), testing::HasSubstr("log switch: ")));
}

}  // namespace
}  // namespace checks
