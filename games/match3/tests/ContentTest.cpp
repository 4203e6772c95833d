/*
 * Loads a small JSON text into the content tables and checks what each table answers, with entries
 * chosen to collide, run out of range or refer to nothing. The fixture loads the text before each
 * of its tests, so those tests just query the filled tables. The unlock test also writes to the
 * shared save, because the answer depends on the choices recorded there. Two tests stand outside
 * the fixture: one feeds the loader texts it must refuse, and the other builds hotspot, task and
 * choice ids from location names without loading any content.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frameworks/appshell/saves/SaveGame.h"
#include "frameworks/appshell/saves/VarnelSaveData.h"
#include "games/match3/content/ContentTables.h"
#include "games/match3/hotspots/HotspotIdGenerator.h"
#include "testing/fixture/LogWatch.h"
#include "testing/fixture/TestEngine.h"

namespace Match3 {
namespace {

using testing::ElementsAre;

// Nearly every list holds a case that a simple table would get wrong: line numbers that run
// against file order, an interaction type of 5, location 0 listed twice, an order of 7 among four
// entries, a repeated task and a requirement that no task describes. The two keys at the end show
// that extra fields do not make the load fail. The tests depend on the order of the entries, so
// add new ones with care.
constexpr const char* kContent = R"({
  "m_dialogue": [
    {"m_line": "Hello!", "m_lineNo": 2, "m_speaker": 1, "m_taskId": "BRISAS_STUDIO_HS1", "m_interactionType": 0},
    {"m_line": "Elsewhere", "m_lineNo": 1, "m_taskId": "BRISAS_STUDIO_INTRO", "m_interactionType": 0},
    {"m_line": "Again!", "m_lineNo": 1, "m_speaker": 2, "m_taskId": "BRISAS_STUDIO_HS1", "m_interactionType": 0},
    {"m_line": "Odd", "m_taskId": "BRISAS_STUDIO_HS1", "m_interactionType": 5}
  ],
  "m_locationOrder": [
    {"m_location": 8, "m_order": 0, "m_mainCharacter": 3, "m_unlockCost": 0},
    {"m_location": 0, "m_order": 1, "m_mainCharacter": 1, "m_unlockCost": 5},
    {"m_location": 0, "m_order": 2, "m_mainCharacter": 1, "m_unlockCost": 9},
    {"m_location": 1, "m_order": 7, "m_mainCharacter": 2, "m_unlockCost": 4}
  ],
  "m_taskDescriptions": [
    {"m_locationId": 0, "m_taskId": "BRISAS_STUDIO_HS1", "m_text": "Paint the wall", "m_cost": 1, "m_active": true},
    {"m_locationId": 0, "m_taskId": "BRISAS_STUDIO_HS2", "m_text": "Hang a lamp", "m_cost": 2, "m_active": true,
     "m_unlockRequirements": ["BRISAS_STUDIO_HS1"]},
    {"m_locationId": 0, "m_taskId": "BRISAS_STUDIO_HS1", "m_text": "Later text", "m_cost": 7, "m_active": false},
    {"m_locationId": 0, "m_taskId": "BRISAS_STUDIO_HS3", "m_active": true, "m_unlockRequirements": ["NOWHERE_HS9"]}
  ],
  "m_hotspotChoiceArt": [{"m_choiceId": "A", "m_filepath": "art/a"}, {"m_choiceId": "A", "m_filepath": "art/b"}],
  "m_uiStrings": [{"m_stringId": "LEVEL", "m_line": "Level"}, {"m_stringId": "LEVEL", "m_line": "Stage"}],
  "m_exportDate": "today", "m_unknown": 1
})";

// The log watch is a member, so it exists before SetUp loads the content and catches messages
// written during that load. A watch created inside a test body would come too late for them.
class Content : public testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against
    // half-filled tables.
    void SetUp() override { ASSERT_TRUE(tables.Load(kContent)); }

    rig::TestEngine engine;
    rig::LogWatch log;
    Globals tables;
};

TEST_F(Content, GroupsDialogueLinesByTaskAndInteractionInFileOrder) {
    // The interaction type 0 in the JSON is UNLOCKED, and the beat's id is the task id, an
    // underscore and the name of the type. Three HS1 entries are in the text, but the one of type
    // 5 belongs to another beat.
    const StoryBeat beat = tables.storyBeats.GetStoryBeat("BRISAS_STUDIO_HS1", HotspotInteractionType::UNLOCKED);
    EXPECT_EQ(beat.InteractionId, "BRISAS_STUDIO_HS1_UNLOCKED");
    std::vector<std::string> lines;
    for (const StoryBeatLine& line : beat.Lines) lines.push_back(line.m_line);
    EXPECT_THAT(lines, ElementsAre("Hello!", "Again!")) << "line numbers do not reorder";

    // A task that has dialogue, but none for this type, gives a beat without lines rather than
    // those of another type.
    EXPECT_TRUE(tables.storyBeats.GetStoryBeat("BRISAS_STUDIO_HS1", HotspotInteractionType::COMPLETED).Lines.empty());
    for (const auto type :
         {HotspotInteractionType::UNLOCKED, HotspotInteractionType::COMPLETED, HotspotInteractionType::ACTIVATED})
        for (const StoryBeatLine& line : tables.storyBeats.GetStoryBeat("BRISAS_STUDIO_HS1", type).Lines)
            EXPECT_NE(line.m_line, "Odd") << "type 5 is filed under \"_5\"";
    // A type without a name is written as its number, so its lines get a key of their own and
    // cannot mix with those of a named type.
    EXPECT_EQ(StoryBeatData::getInteractionId("X", static_cast<HotspotInteractionType>(5)), "X_5");
}

TEST_F(Content, KeepsTheFirstOfDuplicatesWhereTheFormatSaysSo) {
    EXPECT_EQ(tables.uiStrings.getUiString("LEVEL"), "Level");
    EXPECT_EQ(tables.uiStrings.getUiString("NOPE"), "");
    EXPECT_EQ(tables.choiceArt.getFilepath("A"), "art/a");
    // HS1 is described twice, first with cost 1 and active, later with cost 7 and inactive. Text,
    // cost and active flag must all come from the first entry, not a mix of both.
    EXPECT_EQ(tables.tasks.GetTaskDescription("BRISAS_STUDIO_HS1"), "Paint the wall");
    EXPECT_EQ(tables.tasks.GetTaskCost("BRISAS_STUDIO_HS1"), 1);
    EXPECT_TRUE(tables.tasks.IsActive("BRISAS_STUDIO_HS1"));
    EXPECT_FALSE(tables.tasks.IsActive("NOPE"));
    // The list for a location keeps one id per entry, so HS1 appears twice, while GetTasks gives
    // each id once. Code that counts or sums over a location's list has to allow for the repeat.
    EXPECT_THAT(*tables.tasks.GetHotspotIdsForLocation(LocationId::BRISAS_STUDIO),
                ElementsAre("BRISAS_STUDIO_HS1", "BRISAS_STUDIO_HS2", "BRISAS_STUDIO_HS1", "BRISAS_STUDIO_HS3"));
    EXPECT_THAT(tables.tasks.GetTasks(), ElementsAre("BRISAS_STUDIO_HS1", "BRISAS_STUDIO_HS2", "BRISAS_STUDIO_HS3"));
    // A location without tasks gives a null pointer, not an empty list, so callers must test the
    // result before they dereference it.
    EXPECT_EQ(tables.tasks.GetHotspotIdsForLocation(LocationId::NONE), nullptr);
}

TEST_F(Content, OrdersLocationsAndLetsTheLaterEntryWin) {
    const LocationOrderData& order = tables.locationOrder;
    // The count is the number of entries, here 4, and not the highest order plus one. Valid places
    // are therefore 0 to 3, which is why the entry with order 7 is logged and gets no place.
    EXPECT_EQ(order.LocationCount(), 4);
    EXPECT_EQ(log.Count("places SCHOOL_GROUNDS at 7, outside the hub's 4 places"), 1);
    EXPECT_EQ(order.GetLocation(0), LocationId::QUENDRY_PLAZA);
    EXPECT_EQ(order.GetLocation(1), LocationId::BRISAS_STUDIO);
    EXPECT_EQ(order.GetLocation(2), LocationId::BRISAS_STUDIO) << "both places hold it";
    EXPECT_EQ(order.GetLocation(3), LocationId::BRISAS_STUDIO) << "a place that no entry names keeps 0";
    // Places outside 0 to 3 give NONE on both sides, so a caller may step past the end without a
    // check of its own.
    EXPECT_EQ(order.GetLocation(4), LocationId::NONE);
    EXPECT_EQ(order.GetLocation(-1), LocationId::NONE);
    EXPECT_EQ(order.GetNextLocation(4), LocationId::NONE);
    // Location 0 has costs 5 and 9, and the later one replaces the earlier. This is the opposite
    // of the rule for tasks and strings.
    EXPECT_EQ(order.getCost(LocationId::BRISAS_STUDIO), 9);
    EXPECT_EQ(order.getCost(LocationId::SCHOOL_GROUNDS), 4) << "an entry off the order still gives its cost";
    // Places 1 and 2 both hold this location and the lower one is reported, although its cost
    // comes from the entry for place 2.
    EXPECT_EQ(order.GetOrder(LocationId::BRISAS_STUDIO), 1);
    EXPECT_EQ(order.GetOrder(LocationId::MOSS_LAKE), -1);
    EXPECT_EQ(order.GetCharacter(LocationId::QUENDRY_PLAZA), CharacterId::GORSE);
    // A location without an entry still gets a character, so unlike the order of -1 this answer
    // does not reveal that the entry is missing.
    EXPECT_EQ(order.GetCharacter(LocationId::MOSS_LAKE), CharacterId::VESKA);
}

TEST_F(Content, ATaskUnlocksOnceEveryHotspotItNeedsHasAChoice) {
    auto& save = Quillstep::SaveGame<Quillstep::VarnelSaveData>::SaveData();
    // A task without requirements can be unlocked from the start.
    EXPECT_TRUE(tables.tasks.IsUnlockable("BRISAS_STUDIO_HS1"));
    EXPECT_FALSE(tables.tasks.IsUnlockable("BRISAS_STUDIO_HS2"));
    // Any recorded choice will do for a requirement: HS2 opens with choice 2 on HS1. The tables
    // are not told of the change, so the answer is worked out from the save at the time of the
    // call.
    save.HotspotChoices["BRISAS_STUDIO_HS1"] = 2;
    EXPECT_TRUE(tables.tasks.IsUnlockable("BRISAS_STUDIO_HS2"));
    EXPECT_FALSE(tables.tasks.IsUnlockable("BRISAS_STUDIO_HS3")) << "it needs a hotspot that does not exist";
}

TEST(ContentFile, ANonContentTextFillsNothing) {
    rig::TestEngine engine;
    rig::LogWatch log;
    Globals tables;
    // The four texts fail at different depths: the root is not an object, a list is a number, a
    // field inside an entry has the wrong type, and the text breaks off.
    for (const char* text : {"[1, 2]", "{\"m_uiStrings\": 4}", "{\"m_uiStrings\": [{\"m_line\": 3}]}", "{"})
        EXPECT_FALSE(tables.Load(text)) << text;
    EXPECT_EQ(log.Count("Failed to parse JSON: "), 4);
    EXPECT_TRUE(tables.Load("{}")) << "every list may be missing";
    EXPECT_EQ(NameOf(LocationId::QUENDRY_PLAZA), "QUENDRY_PLAZA");
    // Values without a name come back as digits. The largest int guards against a lookup that
    // would use the value as an index unchecked.
    EXPECT_EQ(NameOf(static_cast<PoseId>(12)), "12");
    EXPECT_EQ(NameOf(static_cast<LocationId>(2147483647)), "2147483647") << "content may hold any number";
}

TEST(HotspotIds, AreBuiltFromTheLocationsName) {
    using Ids = HotspotIdGenerator;
    EXPECT_EQ(Ids::CreateHotspotId(LocationId::BRISAS_STUDIO, 3), "BRISAS_STUDIO_HS3");
    EXPECT_EQ(Ids::CreateTaskId(LocationId::MOSS_LAKE, 2, 1), "MOSS_LAKE_HS2_TASK1");
    // Choice letters count from zero, so index 2 gives c. Index 3 has no letter and gives an empty
    // id instead of a made-up one.
    EXPECT_EQ(Ids::CreateChoiceId(LocationId::MOSS_LAKE, 2, 1, 2), "MOSS_LAKE_HS2_TASK1_c");
    EXPECT_EQ(Ids::CreateChoiceId(LocationId::MOSS_LAKE, 2, 1, 3), "");
    const std::vector<std::string> all = Ids::CreateAllHotspotIds();
    // NONE is counted as a location too: its ids start at index 45 and are part of the 50. The 150
    // task ids come to three per hotspot.
    ASSERT_EQ(all.size(), 50u);
    EXPECT_EQ(all.front(), "BRISAS_STUDIO_HS1");
    EXPECT_EQ(all[45], "NONE_HS1");
    EXPECT_EQ(Ids::CreateAllTaskIds().size(), 150u);
}

}  // namespace
}  // namespace Match3
