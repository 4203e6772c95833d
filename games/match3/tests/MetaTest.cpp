#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frameworks/appshell/saves/SaveGame.h"
#include "frameworks/appshell/saves/VarnelSaveData.h"
#include "games/match3/Register.h"
#include "games/match3/content/ContentTables.h"
#include "games/match3/hotspots/Hotspots.h"
#include "games/match3/location/SmallComponents.h"
#include "testing/fixture/TestEngine.h"

namespace Match3 {
namespace {

constexpr const char* kTasks = R"({"m_taskDescriptions": [
    {"m_locationId": 0, "m_taskId": "BRISAS_STUDIO_HS1", "m_text": "Paint", "m_cost": 1, "m_active": true},
    {"m_locationId": 0, "m_taskId": "BRISAS_STUDIO_HS2", "m_text": "Later", "m_cost": 1, "m_active": false},
    {"m_locationId": 1, "m_taskId": "SCHOOL_GROUNDS_HS1", "m_text": "Sweep", "m_cost": 2, "m_active": true}]})";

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

}  // namespace
}  // namespace Match3
