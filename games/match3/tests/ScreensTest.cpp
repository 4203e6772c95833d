#include <gtest/gtest.h>

#include <fmt/format.h>

#include "frameworks/appshell/saves/SaveGame.h"
#include "frameworks/appshell/saves/VarnelSaveData.h"
#include "games/match3/Register.h"
#include "games/match3/content/Ids.h"
#include "testing/rig/ScreenSizes.h"

namespace Match3 {
namespace {

struct Screens : testing::TestWithParam<engine::Vec2> {
    rig::Rig rig{Match3::Register, rig::ScreenOf(GetParam())};
};

TEST_P(Screens, TheStudioAndTheBoardKeepTheirControlsWholeAndApart) {
    rig.Launch("match3");
    rig.RunUntilShown("Play");
    auto& save = Quillstep::SaveGame<Quillstep::VarnelSaveData>::SaveData();
    save.SetTutorialComplete("HAS_SEEN_PROLOGUE");
    save.SetTutorialComplete("MATCH_3_TUTORIAL");
    save.StoryBeatCompletion["BRISAS_STUDIO_INTRO_UNLOCKED"] = true;
    save.SetLocation(static_cast<int>(LocationId::BRISAS_STUDIO));
    rig.Tap("Play");
    rig.RunUntilScene("LocationHub");
    rig.RunFor(0.5f);
    rig::ExpectWholeAndApart(rig, {"HubTitle", "HubHome", "CardPicture", "HubLeft", "HubRight"});
    rig.Tap("CardPicture");
    rig.RunUntilScene("BRISAS_STUDIO");
    rig.RunUntilShown("TaskListButton");
    rig::ExpectWholeAndApart(rig, {"BackButton", "SpellsCounter", "StudioSign", "Match3Button", "TaskListButton"});
    const std::string shape = fmt::format("{}x{}", GetParam().x, GetParam().y);
    rig.Screenshot("match3-studio-" + shape);
    rig.Tap("TaskListButton");
    rig.RunUntilShown("TaskListPopup");
    rig.RunFor(0.5f);
    rig::ExpectWholeAndApart(rig, {"BackButton", "SpellsCounter", "TaskListPopup"});
    rig.Screenshot("match3-tasks-" + shape);
    rig.Tap("CloseTasks");
    rig.RunUntilHidden("TaskListPopup");
    rig.Tap("Match3Button");
    rig.RunUntilShown("StartPlay");
    rig.RunFor(0.3f);
    rig::ExpectWholeAndApart(rig, {"PopupLevelText", "ScoreGoalOnly", "StartPlay", "NotNow"});
    rig.Tap("StartPlay");
    rig.RunUntilScene("GameScene");
    rig.RunUntilShown("Board");
    rig::ExpectWholeAndApart(rig, {"CoinsCounter", "SpellsCounter", "HelpButton", "SettingsButton", "Cheer", "Board",
                                   "LevelText", "LimitText", "EmberBooster", "SwitchBooster", "BoardBack"});
    rig.Screenshot("match3-board-" + shape);
    rig.Exit();
}

INSTANTIATE_TEST_SUITE_P(Landscape, Screens, testing::ValuesIn(rig::kLandscapeScreens), rig::SizeName);

}  // namespace
}  // namespace Match3
