#include <gmock/gmock.h>

#include "frameworks/pavo/Profile.h"
#include "games/kart/PavoProfile.h"
#include "games/kart/Register.h"
#include "games/kart/race/data/Settings.h"
#include "games/kart/race/save/SaveManager.h"
#include "games/kart/race/session/SandboxManager.h"
#include "games/kart/screens/GuiCharSelect.h"
#include "games/kart/screens/GuiManager.h"
#include "games/kart/screens/GuiUpgrades.h"
#include "games/kart/screens/MessagePopups.h"
#include "games/kart/tests/KartConfig.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Material.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "testing/fixture/TestEngine.h"
#include "testing/rig/Rig.h"

namespace Zipwick {
namespace {

using CharState = GuiCharSelect::CharState;

constexpr float kAtRest = 1;  ///< Seconds for a screen to come in.

engine::Ref<GuiCharSelect> CharSelect() {
    const auto router = GuiManager::instance();
    return router ? router->currentScreen().As<GuiCharSelect>() : nullptr;
}

/// Where `part` is drawn on the screen: the pixels that change when it is hidden.
engine::Rect DrawnPlace(rig::Rig& rig, engine::SceneObject& part) {
    const engine::Bitmap shown = rig.Pixels();
    part.SetActive(false);
    const engine::Bitmap hidden = rig.Pixels();
    part.SetActive(true);
    engine::Vec2 low{static_cast<float>(shown.width()), static_cast<float>(shown.height())}, high{};
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            if (shown.GetPixel(x, y) == hidden.GetPixel(x, y)) continue;
            low = engine::Min(low, {static_cast<float>(x), static_cast<float>(y)});
            high = engine::Max(high, {static_cast<float>(x + 1), static_cast<float>(y + 1)});
        }
    }
    return high.x > low.x ? engine::Rect::MinMax(low, high) : engine::Rect{};
}

/// A child who has raced the tutorial, on the character select of a free race.
class KartCharacters : public ::testing::Test {
protected:
    /// `earned`: a racer that the last race unlocked, whom the character select is still to show; `locked`: one
    /// still to earn.
    void ToTheCharacters(const std::string& earned = "", const std::string& locked = "") {
        rig.Launch("kart");
        rig.RunUntilShown("mcGuiBtnPlay");
        SaveManager& save = *SaveManager::instance();
        save.SetTutorialSeen(true);
        save.UnlockAllRacers();  // but those named
        using State = DataVehicle::State;
        for (const auto& [id, next] : {std::pair{earned, State::Unlocked}, std::pair{locked, State::Locked}}) {
            if (RacerState* state = id.empty() ? nullptr : save.GetRacerState(id)) {
                state->currState = State::Locked;
                state->nextState = next;
            }
        }
        save.Save();
        rig.RunFor(kAtRest);
        rig.Tap("mcGuiBtnPlay");
        rig.RunUntilShown("mcGuiBtnFreeRace", 30);
        rig.RunFor(kAtRest);
        rig.Tap("mcGuiBtnFreeRace/mcGuiBtnRace");
        rig.RunUntilShown("mcGuiBtnNormal");
        rig.RunFor(kAtRest);
        rig.Tap("mcGuiBtnNormal/mcGuiBtnDiff");
        rig.RunUntil([] { return CharSelect() && CharSelect()->state() == Pavo::SScreen::ST_MAINFRAME; }, 30);
    }

    /// Waits until the racer in front has come to rest with its model shown.
    void RunUntilTheModelShows() {
        rig.RunUntil([] { return CharSelect()->StateOf(CharSelect()->FrontIndex()) == CharState::Focused; }, 5);
        rig.RunFor(0.5f);
    }

    /// The middle of the carousel, in pixels.
    static engine::Vec2 Carousel() {
        const engine::Vec2 screen = engine::Screen::Size();
        return {screen.x * (0.5f - 300.f / 1280), screen.y * (0.5f + 40.f / 720)};
    }

    rig::Rig rig{Register};
};

TEST_F(KartCharacters, SwipesThroughTheRacersWhoseModelsShowInFront) {
    ToTheCharacters();
    EXPECT_FALSE(engine::Input::MultiTouch()) << "the carousel follows one finger";
    RunUntilTheModelShows();
    rig.Screenshot("kart-carousel");
    const std::string first = CharSelect()->Front().vehicleId;
    EXPECT_EQ(first, SaveManager::instance()->RacerId()) << "it opens on the saved racer";
    const auto front = [] { return CharSelect()->Front().vehicleId; };
    const auto model = [&] { return CharSelect()->StateOf(CharSelect()->FrontIndex()); };

    // A swipe to the left brings the next racer, whose model loads once the carousel is at rest.
    rig.Swipe(Carousel(), {-260, 0}, 0.2f);
    rig.Step(3);
    rig.Screenshot("kart-carousel-sliding");
    rig.RunFor(kAtRest);
    const std::string second = front();
    EXPECT_NE(second, first);
    RunUntilTheModelShows();
    EXPECT_EQ(model(), CharState::Focused);
    rig.Screenshot("kart-carousel-next");

    // The previous racer, by the scroll button; the one that left the front shows its picture again.
    const int before = CharSelect()->FrontIndex();
    rig.Tap("mcGuiButtonScrollL");
    rig.Step(2);
    EXPECT_EQ(CharSelect()->StateOf(before), CharState::Unfocused);
    RunUntilTheModelShows();
    EXPECT_EQ(front(), first);

    // A swipe back the other way, then the choice.
    rig.Swipe(Carousel(), {260, 0}, 0.2f);
    rig.RunFor(kAtRest);
    const std::string chosen = front();
    EXPECT_NE(chosen, first);
    EXPECT_NE(chosen, second);
    RunUntilTheModelShows();
    // A developer's sandbox panel, where there is one, is told of the choice too.
    engine::SceneObject& sandbox = engine::SceneObject::Create("SandboxUI");
    const engine::Ref<SandboxManager> panel = sandbox.AddComponent<SandboxManager>(
        [&](SandboxManager& made) { made.cmbRacer = sandbox.AddChild("Racer").AddComponent<engine::Dropdown>(); });
    rig.Step(1);
    ASSERT_EQ(panel->RacerId(), first) << "it opens on the saved racer";
    rig.Tap("mcGuiBtnNext");
    rig.RunUntilHidden("mcGuiBarSpeed", 30);
    EXPECT_EQ(SaveManager::instance()->RacerId(), chosen);
    EXPECT_EQ(panel->RacerId(), chosen);
    engine::DestroyNow(sandbox);

    // Back from the upgrades, past their tips, the carousel opens on the racer chosen, not on the newest one.
    rig.RunUntilShown("mcGuiBtnBuy01", 30);
    rig.RunFor(kAtRest);
    for (const char* tip : {"mcCoins", "mcHand"}) {
        if (!rig.TryRunUntil([&] { return rig.IsShown(tip); }, 1)) break;
        rig.RunFor(GuiPopupTutUpgrades::kTouchAfterMs / 1000 + 0.1f);
        rig.Tap(tip);
        rig.RunUntilHidden(tip);
    }
    rig.RunUntil([] {
        const auto upgrades = GuiManager::instance()->currentScreen().As<GuiUpgrades>();
        return upgrades && upgrades->TouchEnabled() && !upgrades->popup();
    });
    rig.Tap("mcGuiBtnBack");
    rig.RunUntil([] { return CharSelect() && CharSelect()->state() == Pavo::SScreen::ST_MAINFRAME; }, 30);
    EXPECT_EQ(front(), chosen);
    RunUntilTheModelShows();
}

// The model in front stands between its neighbours' pictures, and covers neither.
TEST_F(KartCharacters, ShowsTheModelInFrontClearOfItsNeighboursPictures) {
    ToTheCharacters();
    RunUntilTheModelShows();
    const engine::Rect model = DrawnPlace(rig, rig.Find("ui_" + CharSelect()->Front().vehicleId + "(Clone)"));
    ASSERT_GT(model.width, 0);
    int pictures = 0;
    const int racers = static_cast<int>(Settings::data().GetAllVehicles().size());
    for (int i = 0; i < racers; ++i) {
        const std::string name = "PreviewCanvas(Clone)" + std::to_string(i);
        if (i == CharSelect()->FrontIndex() || !rig.IsShown(name)) continue;
        const engine::Rect picture = DrawnPlace(rig, rig.Find(name));
        if (picture.width == 0) continue;
        ++pictures;
        EXPECT_FALSE(picture.Overlaps(model)) << name << " from " << picture.x << " to " << picture.xMax()
                                              << ", the model from " << model.x << " to " << model.xMax();
    }
    EXPECT_EQ(pictures, 2) << "a neighbour on each side";
}

// Unlocked and earned racers first, then the locked and those coming soon; a racer still "new" after all of them.
TEST(CharacterOrder, PutsTheRacersToChooseFirstAndTheNewestLast) {
    rig::TestEngine test;
    Pavo::UseProfile(Zipwick::PavoProfile());
    const ConfigZazuvIvadad config = testing::KartConfig().Build();
    SaveManager save(config, "Order");
    using State = DataVehicle::State;
    const auto key = [&](const char* id) { return GuiCharSelect::RacerSortFunction(*config.GetDataVehicle(id), save); };
    EXPECT_EQ(key("Bofflin"), 0);
    EXPECT_EQ(key("Pip"), 1) << "locked";
    EXPECT_EQ(key("Zed"), 2) << "coming soon";
    save.GetRacerState("Pip")->nextState = State::Unlocked;  // earned, still to be shown
    EXPECT_EQ(key("Pip"), 0);
    save.GetRacerState("Zed")->currState = save.GetRacerState("Zed")->nextState = State::Unlocked;
    EXPECT_EQ(key("Zed"), 100) << "new until 2040";
}

// The carousel is dragged over to a racer earned in the last race, who is unlocked there before the child may choose.
TEST_F(KartCharacters, UnlocksARacerEarnedInTheLastRaceBeforeTheChildMayChoose) {
    ToTheCharacters("Zed", "Pip");
    const auto select = CharSelect();
    ASSERT_TRUE(select->IsUnlocking());
    // The pictures of the racer to unlock and of one still to earn are greyed.
    const auto greyed = [&] {
        int count = 0;
        for (int i = 0; i < 6; ++i) {
            const auto picture =
                rig.Find("PreviewCanvas(Clone)" + std::to_string(i)).GetComponentInChildren<engine::Image>();
            count += picture && picture->material && picture->material->name() == "Select_Char_2D_Lock";
        }
        return count;
    };
    EXPECT_EQ(greyed(), 2);
    const int from = select->FrontIndex();
    rig.RunFor(0.6f);
    rig.Screenshot("kart-carousel-unlocking");
    EXPECT_NE(select->Carousel()->xOffset, 0) << "on its way";
    rig.Tap("mcGuiButtonScrollR");  // no touch counts meanwhile
    rig.RunFor(0.7f);
    EXPECT_EQ(select->Front().vehicleId, "Zed");
    EXPECT_NE(select->FrontIndex(), from);
    EXPECT_EQ(select->StateOf(select->FrontIndex()), CharState::Focused) << "its model, in the lock's grey";
    EXPECT_FALSE(rig.IsShown("mcGuiBtnNext"));
    rig.RunFor(0.6f);
    EXPECT_FALSE(select->IsUnlocking());
    EXPECT_EQ(SaveManager::instance()->GetRacerState("Zed")->currState, DataVehicle::State::Unlocked);
    rig.RunFor(kAtRest);
    rig.Screenshot("kart-carousel-unlocked");
    EXPECT_TRUE(rig.IsShown("mcGuiBtnNext"));
    EXPECT_EQ(greyed(), 1) << "the unlocked racer's picture is in colour again";
    EXPECT_EQ(select->Front().vehicleId, "Zed");

    rig.Relaunch();
    rig.RunUntilShown("mcGuiBtnPlay");
    EXPECT_EQ(SaveManager::instance()->GetRacerState("Zed")->currState, DataVehicle::State::Unlocked) << "saved";
}

}  // namespace
}  // namespace Zipwick
