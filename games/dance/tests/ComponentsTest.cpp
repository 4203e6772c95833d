/*
 * Checks three parts of the game without launching it, each test in a TestEngine of its own: the
 * event manager, the picker of prompt clips and the rule that hides objects by the screen's shape.
 */
#include <gmock/gmock.h>

#include "games/dance/audio/AudioPrompts.h"
#include "games/dance/events/EventManager.h"
#include "games/dance/menu/ActivateByAspectRatio.h"
#include "platform/core/Screen.h"
#include "testing/fixture/TestEngine.h"

namespace Tressol::Nivra {
namespace {

TEST(EventManager, CallsListenersInOrderUntilTheyAreRemoved) {
    rig::TestEngine test;
    std::string heard;
    // Kept in a variable because StopListening needs the same callback again.
    const auto first = engine::Callback<>::Unowned([&] { heard += "a"; });
    // No EventManager exists yet, and the two calls below leave one error between them.
    test.log.ExpectError("one active EventManger");
    EventManager::StopListening("Swiped", first);
    EventManager::TriggerEvent("Swiped");
    EXPECT_EQ(test.log.errors().size(), 1u);

    engine::SceneObject::Create("Events").AddComponent<EventManager>();
    EventManager::StartListening("Swiped", first);
    EventManager::StartListening("Swiped", engine::Callback<>::Unowned([&] { heard += "b"; }));
    EventManager::TriggerEvent("Swiped");
    EventManager::TriggerEvent("swiped");
    EventManager::StopListening("Swiped", first);
    EventManager::TriggerEvent("Swiped");
    // The first event adds "ab", the one in lower case adds nothing as names are matched exactly,
    // and the last adds "b".
    EXPECT_EQ(heard, "abb");
}

TEST(AudioPromptClips, RepeatsAClipOnlyIfItHasNoOther) {
    rig::TestEngine test;
    const auto one = engine::AudioClip::Create("one", 1, 1, 48000), two = engine::AudioClip::Create("two", 1, 1, 48000);
    auto& set = engine::MakeAsset<Audio::AudioPromptClips>();
    set.clipOptions = {one, one};
    // Two entries of the same clip count as no choice.
    EXPECT_TRUE(set.Draw() == one && set.Draw() == one);
    set.clipOptions = {one, two};
    // The last draw was `one`, so `two` must come first and the clips then alternate.
    for (int round = 0; round < 5; ++round) EXPECT_TRUE(set.Draw() == two && set.Draw() == one);
}

TEST(ActivateByAspectRatio, KeepsItsObjectOnTheScreensItIsFor) {
    rig::TestEngine test;
    // At a height of 600 the widths give ratios of about 1.33 and 2, one on each side of 16:9.
    const struct {
        int width;
        bool smallerThan, activate, stays;
    } cases[] = {
        {800, true, true, true}, {1200, true, true, false}, {1200, false, true, true}, {800, true, false, false}};
    for (const auto& row : cases) {
        engine::Screen::Resize(row.width, 600);
        engine::SceneObject& object = engine::SceneObject::Create("Trim");
        object.AddComponent<UI::ActivateByAspectRatio>([&](auto& rule) {
            rule.ratio = UI::AspectRatios::_16_9;
            rule.smallerThan = row.smallerThan;
            rule.activate = row.activate;
        });
        EXPECT_EQ(object.IsActive(), row.stays) << &row - cases;
    }
}

}  // namespace
}  // namespace Tressol::Nivra
