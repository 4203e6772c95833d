#include "games/dance/Register.h"
#include "platform/storage/StoredSettings.h"
#include "testing/rig/ScreenSizes.h"
#include "testing/rig/Sight.h"

namespace Tressol::Nivra {
namespace {

struct DanceScreens : testing::TestWithParam<engine::Vec2>, rig::Rig {
    DanceScreens() : Rig(Nivra::Register, rig::ScreenOf(GetParam())) {}

    engine::Rect AreaOf(engine::SceneObject& object) { return rig::Sight::AreaOf(object).value_or(engine::Rect{}); }
};

// The stage is seen through a camera, and the controls stand at the screen's sides: on a screen narrower than the
// stage was set up for, the dancers and the props would reach under them.
TEST_P(DanceScreens, TheStageKeepsClearOfTheControlsAtItsSides) {
    engine::StoredSettings::SetInt("Onboarding", 1);
    Launch("dance");
    Tap("Start");
    RunUntilScene("Main");
    Tap("PlayTrack");
    RunFor(1);
    Screenshot(fmt::format("dancing-{}x{}", GetParam().x, GetParam().y));

    std::vector<engine::Ref<engine::SceneObject>> stage = FindAll("Prop");
    for (const char* dancer : {"Ruffo/Body", "Nivra/Body", "Quibb/Body"}) stage.emplace_back(Find(dancer));
    ASSERT_EQ(stage.size(), 5u);
    for (const char* control : {"Shelf", "Record5", "Record6", "Record7"}) {
        const engine::Rect side = AreaOf(Find(control));
        for (const engine::Ref<engine::SceneObject>& thing : stage) {
            EXPECT_FALSE(AreaOf(*thing).Overlaps(side)) << thing->Path() << " reaches under " << control;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PhonesAndTablets, DanceScreens, testing::ValuesIn(rig::kLandscapeScreens), rig::SizeName);

}  // namespace
}  // namespace Tressol::Nivra
