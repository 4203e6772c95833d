#include <gmock/gmock.h>

#include "module/games/AllGames.h"
#include "platform/core/Strings.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Shader.h"
#include "platform/storage/Files.h"
#include "testing/checks/HowToRepeat.h"
#include "testing/checks/Visitor.h"

namespace checks {
namespace {

constexpr float kSecondsOfPlay = 90;

struct EverySample : testing::TestWithParam<std::string> {};

TEST_P(EverySample, BearsAnyTouchesAndLeavesNothingBehind) {
    for (const std::uint32_t seed : std::set{SeedOr(1), SeedOr(2)}) {
        const HowToRepeat repeat("./check testing/checks --", seed);
        Visitor(orvant::AllGames(), seed).VisitInEveryWay(GetParam(), kSecondsOfPlay);
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(, EverySample, testing::ValuesIn(AllSamples()),
                         [](const auto& sample) { return engine::Strings::Replace(sample.param, "-", "_"); });

// A folder of the samples folder that is no sample of a listed game stays unlaunched: it would run games that the
// module does not carry, or content that their code no longer matches.
TEST(Samples, AreThoseOfTheModulesList) {
    for (const std::string& sample : AllSamples()) {
        EXPECT_TRUE(engine::Files::Exists(engine::Files::Join(rig::SamplesFolder(), sample + "/Config.json")))
            << sample << " is listed, and the build has not packed it";
    }
    for (const std::string& other : UnlistedSamples())
        fmt::print("not launched: {}, which is no sample of a game in the module's list\n", other);
}

TEST(Footprint, ShowsWhatAGameKeepsOrChanges) {
    using namespace engine;
    rig::Rig rig;
    const Footprint clean = TakeFootprint(rig);
    const Object kept;
    Log::SetEnabled(false);
    Shader::Globals().SetFloat("_Glow", 1);
    Physics2D::IgnoreLayerCollision(3, 4);
    const auto listener = Callback<const LogEntry&>::Unowned([](const LogEntry&) {});
    Log::Written().Add(listener);

    const std::string differences = Differences(clean, TakeFootprint(rig));
    Log::Written().Remove(listener);
    for (const char* item : {"objects", "log switch", "global shader values", "ignored layer pairs", "log handlers"})
        EXPECT_THAT(differences, testing::HasSubstr(std::string(item) + ": "));
}

}  // namespace
}  // namespace checks
