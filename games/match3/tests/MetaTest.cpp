#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frameworks/appshell/saves/SaveGame.h"
#include "frameworks/appshell/saves/VarnelSaveData.h"
#include "games/match3/Register.h"
#include "games/match3/content/ContentTables.h"
#include "games/match3/hotspots/HotspotHud.h"
#include "games/match3/hotspots/Hotspots.h"
#include "games/match3/location/SmallComponents.h"
#include "platform/render/Texture.h"
#include "testing/fixture/TestEngine.h"

namespace Match3 {
namespace {

constexpr const char* kTasks = R"({"m_taskDescriptions": [
    {"m_locationId": 0, "m_taskId": "BRISAS_STUDIO_HS1", "m_text": "Paint", "m_cost": 1, "m_active": true},
    {"m_locationId": 0, "m_taskId": "BRISAS_STUDIO_HS2", "m_text": "Later", "m_cost": 1, "m_active": false},
    {"m_locationId": 1, "m_taskId": "SCHOOL_GROUNDS_HS1", "m_text": "Sweep", "m_cost": 2, "m_active": true}]})";

engine::Ref<engine::Sprite> APicture() { return engine::Sprite::Create(*engine::Texture::Create(2, 2)); }

class Meta : public testing::Test {
protected:
    Quillstep::VarnelSaveData& save() { return Quillstep::SaveGame<Quillstep::VarnelSaveData>::SaveData(); }

    template <class T>
    T& Make() {
        return engine::SceneObject::Create("Developer").AddComponent<T>();
    }

    rig::TestEngine engine{Match3::Register};
};

TEST_F(Meta, TheDeveloperButtonsCompleteWhatTheySay) {
    ASSERT_TRUE(Content().Load(kTasks));
    save().Location = static_cast<int>(LocationId::TOWER_DORM);
    Make<CompleteHotspotsHere>().OnButtonPressed();  // The dorm has no tasks.
    EXPECT_TRUE(save().HotspotChoices.empty());

    Make<CompleteHotspots>().OnButtonPressed();
    EXPECT_EQ(save().GetHotspotChoice("BRISAS_STUDIO_HS1"), 1);
    EXPECT_EQ(save().GetHotspotChoice("SCHOOL_GROUNDS_HS1"), 1);
    EXPECT_FALSE(save().IsHotspotComplete("BRISAS_STUDIO_HS2")) << "inactive tasks are left";

    EXPECT_FALSE(save().HasUnlockedOverlook());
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
    menu.m_choiceMenu = &root.AddChild("ChoiceMenu");
    for (int option = 0; option < 3; ++option) {
        engine::SceneObject& button = root.AddChild("Option" + std::to_string(option));
        menu.m_menuChoices.emplace_back(&button);
        menu.m_menuChoiceImages.emplace_back(&button.AddComponent<engine::Image>());
    }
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
    const auto shownOptions = [&] {
        int shown = 0;
        for (const auto& option : menu.m_menuChoices) shown += option->activeSelf() ? 1 : 0;
        return shown;
    };

    HotspotController& plain = makeHotspot("BRISAS_STUDIO_HS1", true);
    menu.ShowChoicesForHotspot(plain);
    EXPECT_EQ(shownOptions(), 3);
    EXPECT_EQ(menu.m_menuChoiceImages[1]->sprite, plain.Task->ChoiceB->sprite);
    EXPECT_TRUE(menu.m_choiceMenu->activeSelf());
    menu.OnClickConfirm();  // Nothing picked yet: the first decoration.
    EXPECT_EQ(save().GetHotspotChoice("BRISAS_STUDIO_HS1"), 1);
    EXPECT_FALSE(menu.m_choiceMenu->activeSelf());

    HotspotController& previewed = makeHotspot("BRISAS_STUDIO_HS2", true);
    previewed.Task->ChoicePreviews = {APicture(), APicture()};
    menu.ShowChoicesForHotspot(previewed);
    EXPECT_EQ(shownOptions(), 2);
    EXPECT_EQ(menu.m_menuChoiceImages[1]->sprite, previewed.Task->ChoicePreviews[1]);
    menu.OnClickSelection(2);
    EXPECT_TRUE(previewed.Task->ChoiceB->object().activeSelf()) << "a pick shows on the hotspot at once";
    menu.OnClickConfirm();
    EXPECT_EQ(save().GetHotspotChoice("BRISAS_STUDIO_HS2"), 2);

    HotspotController& single = makeHotspot("BRISAS_STUDIO_HS3", false);
    menu.ShowChoicesForHotspot(single);
    EXPECT_FALSE(menu.m_choiceMenu->activeSelf()) << "no menu for a hotspot without choices";
    EXPECT_EQ(save().GetHotspotChoice("BRISAS_STUDIO_HS3"), 1);
    EXPECT_TRUE(single.Task->ChoiceA->object().activeSelf());
}

}  // namespace
}  // namespace Match3
