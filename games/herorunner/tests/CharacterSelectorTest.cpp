/*
 * Drives the character selection window through clicks and the back key, checking that leaving it
 * opens the map at most once and that play reports the chosen character once. The fixture
 * registers a selector and a map with the window manager, opens the selector and collects event
 * names in sent.
 */
#include <gmock/gmock.h>

#include "container/Platform.h"
#include "games/herorunner/Register.h"
#include "games/herorunner/app/Names.h"
#include "games/herorunner/ui/CharacterSelectorWindow.h"
#include "platform/input/Input.h"
#include "testing/rig/Rig.h"

namespace Kestro {
namespace {

using OrvantContainer::AppPlatform::Platform;

/// The rig stands in for the host, which receives the analytics.
struct Selector : testing::Test {
    Selector() {
        LoadNameTables();
        VYK::WindowReferences& references = engine::MakeAsset<VYK::WindowReferences>();
        engine::SceneObject& selector = engine::SceneObject::Create("CharacterSelector");
        selector.SetActive(false);
        selector.AddComponent<CharacterSelectorWindow>();
        engine::SceneObject& map = engine::SceneObject::Create("LevelSelector");
        map.SetActive(false);
        map.AddComponent<VYK::BaseWindow>();
        references.m_DirectReferences = {selector, map};
        engine::SceneObject::Create("Windows").AddComponent<VYK::WindowManager>(
            [&](VYK::WindowManager& made) { made.m_WindowReferences = references; });
        window = WindowEnum::CharacterSelector.Open<CharacterSelectorWindow>();
        // Only the first part of each event is kept, as that is the name the tests compare.
        Platform::AnalyticsReceived().Add(engine::Callback<std::vector<std::string>>::Unowned(
            [this](const auto& parts) { sent.push_back(parts[0]); }));
        rig.Step(3);
    }
    // Press and release fall in separate steps, so the key is up again before any later press.
    void PressBack() {
        engine::Input::Post({.kind = engine::InputEvent::Kind::KeyDown, .key = engine::Key::Escape});
        rig.Step();
        engine::Input::Post({.kind = engine::InputEvent::Kind::KeyUp, .key = engine::Key::Escape});
        rig.Step();
    }
    int MapsOpen() {
        return static_cast<int>(VYK::WindowManager::Instance()->GetWindows(WindowEnum::LevelSelector).size());
    }

    // Declared first so that it is constructed before the other members and the constructor body,
    // and destroyed after them.
    rig::Rig rig{Register};
    engine::Ref<CharacterSelectorWindow> window;
    std::vector<std::string> sent;
};

TEST_F(Selector, BackLeadsToTheMapOnceWhateverAsksForIt) {
    window->OnClickBack();
    // Still returns true after a click has already asked to leave.
    EXPECT_TRUE(window->OnBackButton());
    window->OnClickBack();
    PressBack();
    EXPECT_EQ(MapsOpen(), 1);
}

TEST_F(Selector, TheBackKeyAfterPlayOpensNoMapOverTheLevel) {
    window->OnCharacterSelect(2);
    window->OnClickPlay();
    PressBack();
    EXPECT_EQ(MapsOpen(), 0);
    EXPECT_THAT(sent, testing::ElementsAre("KestroZaptorDashCharacter_Nimbra-Drevik"));
    // Formatting drops the hyphen that the raw event keeps: Nimbra-Drevik becomes NimbraDrevik.
    EXPECT_EQ(*Platform::FormatEventString({sent[0]}), "KestroZaptorDashCharacter_NimbraDrevik");
}

TEST_F(Selector, PlayWaitsForAChoice) {
    window->OnClickPlay();
    EXPECT_TRUE(sent.empty());
    // Index 0 is a real choice and must not be taken for no selection; the second play click then
    // adds no event.
    window->OnCharacterSelect(0);
    window->OnClickPlay();
    window->OnClickPlay();
    EXPECT_THAT(sent, testing::ElementsAre("KestroZaptorDashCharacter_Kestro"));
}

}  // namespace
}  // namespace Kestro
