#pragma once

#include <gtest/gtest.h>

#include "games/party/PavoProfile.h"
#include "games/party/Register.h"
#include "games/party/board/PartyBoardLayout.h"
#include "games/party/board/PartyModeManager.h"
#include "games/party/core/GameData.h"
#include "games/party/core/GameIntro.h"
#include "games/party/core/Global.h"
#include "games/party/core/MinigameHud.h"
#include "games/party/core/PartyFlow.h"
#include "platform/render/Register.h"
#include "testing/fixture/TestEngine.h"

namespace QEL {

/// The configuration of a small edition: four free characters and one priced, and three minigames.
inline engine::Json SmallConfig() {
    const auto character = [](const char* name, int gems, int size) {
        return engine::Json{{"name", name},  {"gems", gems}, {"order", 1},
                            {"version", ""}, {"size", size}, {"scale", 80}};
    };
    // The id doubles as the order. The versions differ on purpose: none, FIRST and FIFTH, so that
    // what is on offer can depend on the version in force.
    const auto minigame = [](int id, const char* version) {
        return engine::Json{{"id", id}, {"order", id}, {"name", "mg"}, {"analyticsId", "MG"}, {"version", version}};
    };
    engine::Json achievements = engine::Json::Array();
    // Ten achievements, of which the fifth alone has 2 as its v.
    for (int i = 0; i < 10; ++i) achievements.Add(engine::Json{{"v", i == 4 ? 2 : 1}, {"version", ""}});
    return engine::Json{
        {"settings", {{"MAX_DELTA_TIME", 50}, {"ZUVI_ID", "qel"}}},
        {"minigames", engine::Json::Array({minigame(1, ""), minigame(2, "FIRST"), minigame(3, "FIFTH")})},
        {"characters",
         engine::Json::Array({character("Darva", 0, 0), character("Brisa", 0, 1), character("Oriel", 0, 2),
                              character("Fussbert", 0, 3), character("Quenna", 250, 1)})},
        {"boards", engine::Json::Array({engine::Json{{"sceneId", "Board1"},
                                                     {"bundleId", "board_1"},
                                                     {"analyticsId", "Tobbin"},
                                                     {"version", ""},
                                                     {"order", 1},
                                                     {"id", 1}}})},
        {"achievements", achievements},
    };
}

// An object without position or children; a caller that needs children sets them afterwards, as
// the AI object below does.
inline engine::Json NamedWith(const char* name, engine::Json components = engine::Json::Array()) {
    return {{"name", name}, {"components", components}};
}

/// The minigame's scene: its tuning, a bot tuning, the wheel and the four spots.
inline engine::Json TimeJumpScene() {
    engine::Json ai = NamedWith("AI");
    ai.Set("children", engine::Json::Array({NamedWith(
                           "Bot", engine::Json::Array({engine::Json{{"type", "QEL.TimeJump.TimeJumpAIParams"}}}))}));
    return {{"objects",
             engine::Json::Array(
                 {NamedWith("Params",
                            engine::Json::Array({engine::Json{
                                {"type", "QEL.TimeJump.TimeJumpParams"}, {"rotatespeed2", 70}, {"cycleTimer", 4}}})),
                  ai, NamedWith("TimeAndJumpWheel"), NamedWith("TimeAndJumpPlayerP1"), NamedWith("TimeAndJumpPlayerP2"),
                  NamedWith("TimeAndJumpPlayerP3"), NamedWith("TimeAndJumpPlayerP4")})}};
}

/// Stands in for the screens, and counts what the rules ask of them.
class RecordingFlow final : public PartyFlow {
public:
    // Installed for its own lifetime and replaced by null at the end, so keep one at a time: the
    // first to be destroyed would clear the other's place too.
    RecordingFlow() { Install(this); }
    ~RecordingFlow() override { Install(nullptr); }

    void OpenAwards() override { ++awards; }
    void OpenWinner() override { ++winners; }
    void GoToGameScreen() override { ++gameScreens; }
    // Keeps the trophies of each call, so the list's size is also the number of popups shown.
    void ShowMinigameEnd(const std::vector<int>& trophies) override { endPopups.push_back(trophies); }
    // No HUD is made, so rules under this flow have to run without one.
    std::unique_ptr<MinigameHud> CreateHud(std::string_view) override { return nullptr; }
    void StartIntro() override { ++intros; }
    // Calls back before returning, so whatever waits for the name goes on within the same call.
    void ShowMinigameName(std::function<void()> done) override { done(); }
    void OpenTutorial(GameIntro& intro) override;
    void DropPopup() override {}

    int awards = 0, winners = 0, gameScreens = 0, intros = 0, tutorials = 0;
    std::vector<std::vector<int>> endPopups;
};

// Counts the tutorial, then ends it at once, as if the player had pressed ready.
inline void RecordingFlow::OpenTutorial(GameIntro& intro) {
    ++tutorials;
    intro.OnFinishTutorial();
}

/// The engine alone, with the party game's types and the small edition set up.
class PartyTest : public testing::Test {
protected:
    // The engine member already exists when this body runs. Pass false to leave the settings and
    // the version to the test itself.
    explicit PartyTest(bool withConfig = true) {
        Pavo::UseProfile(PavoProfile());  // What the application object does as it starts.
        if (!withConfig) return;
        Settings::Create(SmallConfig());
        VersionManager::Create(VersionManager::FIFTH_VERSION);
    }

    GlobalState& global() { return Global::Shared(); }

    rig::TestEngine engine{{engine::RegisterRender, QEL::Register}};
};

}  // namespace QEL
