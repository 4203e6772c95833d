/*
 * Exercises the parts of the game around the puzzle: the developer buttons, the hotspot pictures,
 * the choice menu and the HUD. Each test builds its scene objects in code, wires up the component
 * fields by hand and calls the handlers that a click would reach. Results are read from the shared
 * save and from which objects are active. Content has to be loaded before the calls that look up
 * tasks or hint texts, and the HUD must be registered as the scene's instance before a hotspot can
 * bring up its hint.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frameworks/appshell/saves/SaveGame.h"
#include "frameworks/appshell/saves/VarnelSaveData.h"
#include "games/match3/Register.h"
#include "games/match3/content/ContentTables.h"
#include "games/match3/hotspots/HotspotHud.h"
#include "games/match3/hotspots/Hotspots.h"
#include "games/match3/hud/Hud.h"
#include "games/match3/location/SceneInstance.h"
#include "games/match3/location/SmallComponents.h"
#include "platform/render/Texture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "testing/fixture/TestEngine.h"

namespace Match3 {
namespace {

// Two locations have an active task each, and the first also has an inactive one, so a button that
// ignores either the location or the active flag gives a wrong result.
constexpr const char* kTasks = R"({"m_taskDescriptions": [
    {"m_locationId": 0, "m_taskId": "BRISAS_STUDIO_HS1", "m_text": "Paint", "m_cost": 1, "m_active": true},
    {"m_locationId": 0, "m_taskId": "BRISAS_STUDIO_HS2", "m_text": "Later", "m_cost": 1, "m_active": false},
    {"m_locationId": 1, "m_taskId": "SCHOOL_GROUNDS_HS1", "m_text": "Sweep", "m_cost": 2, "m_active": true}]})";

// Makes a new sprite on each call, so comparing two references tells which picture was used even
// though all of them look alike.
engine::Ref<engine::Sprite> APicture() { return engine::Sprite::Create(*engine::Texture::Create(2, 2)); }

class Meta : public testing::Test {
protected:
    Quillstep::VarnelSaveData& save() { return Quillstep::SaveGame<Quillstep::VarnelSaveData>::SaveData(); }

    // Each call creates an object of its own, so the developer buttons under test do not share
    // one.
    template <class T>
    T& Make() {
        return engine::SceneObject::Create("Developer").AddComponent<T>();
    }

    rig::TestEngine engine{Match3::Register};
};

TEST_F(Meta, TheDeveloperButtonsCompleteWhatTheySay) {
    ASSERT_TRUE(Content().Load(kTasks));
    save().Location = static_cast<int>(LocationId::TOWER_DORM);
    // With no tasks at the current location, the button must leave the save alone, not fall back
    // to other locations.
    Make<CompleteHotspotsHere>().OnButtonPressed();  // The dorm has no tasks.
    EXPECT_TRUE(save().HotspotChoices.empty());

    // This button ignores the current location: the player is still in the dorm, yet tasks in two
    // other places are completed. Each gets choice 1, as if the first decoration had been picked.
    Make<CompleteHotspots>().OnButtonPressed();
    EXPECT_EQ(save().GetHotspotChoice("BRISAS_STUDIO_HS1"), 1);
    EXPECT_EQ(save().GetHotspotChoice("SCHOOL_GROUNDS_HS1"), 1);
    EXPECT_FALSE(save().IsHotspotComplete("BRISAS_STUDIO_HS2")) << "inactive tasks are left";

    EXPECT_FALSE(save().HasUnlockedOverlook());
    // Completing the locations unlocks the overlook but does not complete it, so it stays open to
    // be played. NONE is marked complete too, so that flag alone does not prove that a real
    // location was finished.
    Make<CompleteLocations>().OnButtonPressed();
    EXPECT_TRUE(save().HasUnlockedOverlook());
    EXPECT_FALSE(save().IsLocationComplete(static_cast<int>(LocationId::OVERLOOK)));
    EXPECT_TRUE(save().IsLocationComplete(static_cast<int>(LocationId::NONE)));
}

TEST_F(Meta, AHotspotShowsThePictureOfItsChoiceAlone) {
    engine::SceneObject& hotspot = engine::SceneObject::Create("Hotspot");
    HotspotTask& task = hotspot.AddComponent<HotspotTask>();
    engine::Ref<engine::Image> pictures[4];
    for (int picture = 0; picture < 4; ++picture)
        pictures[picture] = &hotspot.AddChild("Picture" + std::to_string(picture)).AddComponent<engine::Image>();
    // Choice numbers match this order: 0 is the undecorated state and 1 to 3 are the decorations.
    task.Init = pictures[0];
    task.ChoiceA = pictures[1];
    task.ChoiceB = pictures[2];
    task.ChoiceC = pictures[3];
    const struct {
        int choice, shown;
    } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}, {-1, 0}};
    for (const auto [choice, shown] : cases) {
        task.SelectChoice(choice);
        for (int picture = 0; picture < 4; ++picture)
            EXPECT_EQ(pictures[picture]->object().activeSelf(), picture == shown) << "choice " << choice;
    }
}

TEST_F(Meta, TheChoiceMenuOffersThePreviewsOrElseTheDecorationsAndRecordsTheLastPick) {
    engine::SceneObject& root = engine::SceneObject::Create("Location");
    HotspotHud& menu = root.AddChild("Menu").AddComponent<HotspotHud>();
    // The menu panel is a separate object from the one that carries the component, so closing the
    // panel does not switch off the component that has to open it again.
    menu.m_choiceMenu = &root.AddChild("ChoiceMenu");
    for (int option = 0; option < 3; ++option) {
        engine::SceneObject& button = root.AddChild("Option" + std::to_string(option));
        // Buttons and images are matched by index, so both lists must be filled together and in
        // the same order.
        menu.m_menuChoices.emplace_back(&button);
        menu.m_menuChoiceImages.emplace_back(&button.AddComponent<engine::Image>());
    }
    // Builds a hotspot with all four pictures set, because the menu takes the decorations' sprites
    // when there are no previews. The id is the key under which the save records the choice.
    const auto makeHotspot = [&](const std::string& id, bool hasChoices) -> HotspotController& {
        engine::SceneObject& object = root.AddChild(id);
        HotspotTask& task = object.AddComponent<HotspotTask>();
        for (engine::Ref<engine::Image>* picture : {&task.Init, &task.ChoiceA, &task.ChoiceB, &task.ChoiceC}) {
            *picture = &object.AddChild("Picture").AddComponent<engine::Image>();
            (*picture)->sprite = APicture();
        }
        HotspotController& hotspot = object.AddComponent<HotspotController>();
        hotspot.Task = &task;
        hotspot.HasChoices = hasChoices;
        hotspot.id = id;
        return hotspot;
    };
    // Counts the buttons that are switched on themselves. They hang under the root and not under
    // the menu panel, so the count does not depend on whether the panel is open.
    const auto shownOptions = [&] {
        int shown = 0;
        for (const auto& option : menu.m_menuChoices) shown += option->activeSelf() ? 1 : 0;
        return shown;
    };

    HotspotController& plain = makeHotspot("BRISAS_STUDIO_HS1", true);
    menu.ShowChoicesForHotspot(plain);
    EXPECT_EQ(shownOptions(), 3);
    // The initial picture is not offered, so image 0 shows ChoiceA and image 1 shows ChoiceB.
    EXPECT_EQ(menu.m_menuChoiceImages[1]->sprite, plain.Task->ChoiceB->sprite);
    EXPECT_TRUE(menu.m_choiceMenu->activeSelf());
    menu.OnClickConfirm();  // Nothing picked yet: the first decoration.
    EXPECT_EQ(save().GetHotspotChoice("BRISAS_STUDIO_HS1"), 1);
    EXPECT_FALSE(menu.m_choiceMenu->activeSelf());

    HotspotController& previewed = makeHotspot("BRISAS_STUDIO_HS2", true);
    // Two previews replace the three decorations, so the third button, still on from the last
    // hotspot, has to be hidden again.
    previewed.Task->ChoicePreviews = {APicture(), APicture()};
    menu.ShowChoicesForHotspot(previewed);
    EXPECT_EQ(shownOptions(), 2);
    EXPECT_EQ(menu.m_menuChoiceImages[1]->sprite, previewed.Task->ChoicePreviews[1]);
    // Picks count from one while the images count from zero: pick 2 is image 1 and ChoiceB. The
    // save is checked after the confirmation.
    menu.OnClickSelection(2);
    EXPECT_TRUE(previewed.Task->ChoiceB->object().activeSelf()) << "a pick shows on the hotspot at once";
    menu.OnClickConfirm();
    EXPECT_EQ(save().GetHotspotChoice("BRISAS_STUDIO_HS2"), 2);

    HotspotController& single = makeHotspot("BRISAS_STUDIO_HS3", false);
    // Without choices there is nothing to confirm, so this one call both records choice 1 and
    // shows the first decoration.
    menu.ShowChoicesForHotspot(single);
    EXPECT_FALSE(menu.m_choiceMenu->activeSelf()) << "no menu for a hotspot without choices";
    EXPECT_EQ(save().GetHotspotChoice("BRISAS_STUDIO_HS3"), 1);
    EXPECT_TRUE(single.Task->ChoiceA->object().activeSelf());
}

TEST_F(Meta, TheHudsHintsAndCountersKeepTheirRules) {
    // The hint texts come from the content strings, so they must be loaded before a hint is shown.
    // Two different words let the test tell which hint is up.
    ASSERT_TRUE(Content().Load(R"({"m_uiStrings": [{"m_stringId": "HOTSPOT_TAP_TUTORIAL", "m_line": "Tap"},
        {"m_stringId": "HOTSPOT_PANNING_TUTORIAL", "m_line": "Drag"}]})"));
    engine::SceneObject& root = engine::SceneObject::Create("Hud");
    // The text sits on a child object because the label is looked up among the children of the
    // counter or hint.
    const auto labelled = [&](const std::string& name) -> engine::SceneObject& {
        engine::SceneObject& object = root.AddChild(name);
        object.AddChild("Label").AddComponent<engine::Text>();
        return object;
    };
    Hud& hud = root.AddComponent<Hud>();
    hud.m_hotspotTutorial = &labelled("Hint");
    hud.m_coinsCounter = &labelled("Coins");
    hud.m_spellsCounter = &labelled("Spells");
    hud.m_taskListButton = &root.AddChild("TaskList").AddComponent<engine::Button>();
    // The hotspot further down is given no HUD of its own, so this registration is what lets its
    // delayed hint reach the one under test.
    SceneInstance<Hud>() = &hud;
    const auto hint = [&] { return hud.m_hotspotTutorial->GetComponentInChildren<engine::Text>()->text; };

    // The tap hint shows once a save; the panning hint every time it is asked for.
    hud.ShowHotspotTutorial();
    EXPECT_TRUE(hud.m_hotspotTutorial->activeSelf());
    EXPECT_EQ(hint(), "Tap");
    // Hiding the hint first makes the next check meaningful: otherwise the first hint might simply
    // still be showing.
    hud.HideHotspotTutorial();
    hud.ShowHotspotTutorial();
    EXPECT_FALSE(hud.m_hotspotTutorial->activeSelf());
    for (int time = 0; time < 2; ++time) {
        hud.HideHotspotTutorial();
        hud.ShowPanningTutorial();
        EXPECT_TRUE(hud.m_hotspotTutorial->activeSelf());
        EXPECT_EQ(hint(), "Drag");
    }

    // Fifteen seconds of sparkles bring the panning hint, unless the sparkles went first.
    HotspotController& hotspot = root.AddChild("Hotspot").AddComponent<HotspotController>();
    hotspot.m_sparkles = &root.AddChild("Sparkles");
    for (const bool hiddenFirst : {false, true}) {
        hud.HideHotspotTutorial();
        hotspot.ShowSparkles();
        // Stops one second before the delay ends, when no hint may show yet. The two seconds that
        // follow carry the clock one second past it.
        engine.RunFor(HotspotController::PANNING_TUTORIAL_DELAY - 1);
        // Hiding the sparkles has to cancel the wait as well, or the hint would appear for a
        // hotspot that no longer draws attention.
        if (hiddenFirst) hotspot.HideSparkles();
        EXPECT_FALSE(hud.m_hotspotTutorial->activeSelf());
        engine.RunFor(2);
        EXPECT_EQ(hud.m_hotspotTutorial->activeSelf(), !hiddenFirst) << "sparkles hidden first: " << hiddenFirst;
    }

    // Away from the board the coins stay hidden, whatever the HUD shows; a finished location has no task list.
    save().Location = static_cast<int>(LocationId::BRISAS_STUDIO);
    for (const bool complete : {false, true}) {
        // The completion flag is set before the toggle, since that call decides whether the task
        // list button shows.
        save().LocationCompletionStatus[save().Location] = complete;
        hud.ToggleHudVisible(true);
        EXPECT_FALSE(hud.m_coinsCounter->activeSelf());
        EXPECT_TRUE(hud.m_spellsCounter->activeSelf());
        EXPECT_EQ(hud.m_taskListButton->object().activeSelf(), !complete);
    }

    // The HUD does not clamp the spells: its callers check the count first.
    save().SetSpells(0);
    // The argument is a change, not a new total: 0 and -1 give -1. The save and the label are both
    // updated by this call, so callers need not refresh the counter themselves.
    hud.UpdatePrimaryCurrency(-1);
    EXPECT_EQ(save().Spells(), -1);
    EXPECT_EQ(hud.m_spellsCounter->GetComponentInChildren<engine::Text>()->text, "-1");
}

}  // namespace
}  // namespace Match3
