/*
 * Loads small scenes and checks what the SceneObjectQuerier answers about attach points and areas
 * at given positions, and how ObjectHelper scales an object to a box. Holders from the scene are
 * in the querier's list once a frame has run, and the tests then add, remove or destroy them and
 * query again. Answers follow the order of that list, duplicates included, so the expected names
 * also show which entry was removed.
 */
#include <gmock/gmock.h>

#include "games/playset/Register.h"
#include "games/playset/movement/RepulsorArea.h"
#include "games/playset/objects/FerritObject.h"
#include "games/playset/objects/ObjectHelper.h"
#include "games/playset/objects/SceneObjectQuerier.h"
#include "games/playset/targets/ObjectAttachPoint.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "platform/tween/Register.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Playset {
namespace {

/// Two shelves with a spot each at the origin, a wind area, and a box of 1 x 4 units beside a crate of 2 x 2.
constexpr std::string_view kRoom = R"({"objects": [
  {"name": "Services", "components": [{"type": "Playset.SceneObjectQuerier"}, {"type": "Playset.LevelObjectSorter"}]},
  {"name": "ShelfA", "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [2, 0.5]},
   {"type": "Playset.FerritObject"}],
   "children": [{"name": "SpotA", "components": [{"type": "Playset.ObjectAttachPoint", "m_overlappingCheckType": 2}]}]},
  {"name": "ShelfB", "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [2, 0.5]},
   {"type": "Playset.FerritObject"}],
   "children": [{"name": "SpotB", "components": [{"type": "Playset.ObjectAttachPoint", "m_overlappingCheckType": 2}]}]},
  {"name": "Wind", "position": [5, 0, 0],
   "components": [{"type": "BoxCollider2D", "size": [1, 1]}, {"type": "Playset.RepulsorArea"}]},
  {"name": "Box", "position": [0, 10, 0], "components": [{"type": "BoxCollider2D", "size": [1, 4]}]},
  {"name": "Crate", "position": [0, 20, 0],
   "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [2, 2]},
                  {"type": "Playset.FerritObject"}]}
]})";

// Loads the room and runs one frame, so the scene's own holders and areas are listed before a test
// asks for them.
struct SceneQueries : testing::Test {
    SceneQueries() {
        test.Load(engine::Json::Parse(kRoom));
        test.Step();
    }
    SceneObjectQuerier& querier() { return *SceneObjectQuerier::Instance(); }
    // Looks up any FerritObject by name; the crate is fetched through it too.
    FerritObject& Shelf(std::string_view name) { return test.Find<FerritObject>(name); }
    // Names the attach points found at the origin, in the order the querier returns them. Both
    // shelves sit there, so a listed shelf adds its spot once for each entry it has.
    std::vector<std::string> PointsAtOrigin() {
        std::vector<std::string> names;
        for (const engine::Ref<IDropTarget>& point : querier().GetObjectAttachmentPoints({0, 0}))
            names.push_back(point->GetTransform().object().name());
        return names;
    }

    rig::TestEngine test{
        {engine::RegisterRender, engine::RegisterPhysics, engine::RegisterTween, engine::RegisterUi, Register}};
};

TEST_F(SceneQueries, HoldersListedTwiceAnswerTwiceAndAGoneOneIsDroppedWithAWarning) {
    using testing::ElementsAre;
    EXPECT_THAT(PointsAtOrigin(), ElementsAre("SpotA", "SpotB"));
    // The shelf is already listed from loading, and a second registration is not refused: the list
    // becomes A, B, A.
    querier().RegisterObjectHolder(Shelf("ShelfA"));
    EXPECT_THAT(PointsAtOrigin(), ElementsAre("SpotA", "SpotB", "SpotA"));
    // Removal takes the first match and leaves the later one, so the order changes from A, B, A to
    // B, A.
    EXPECT_TRUE(querier().UnregisterObjectHolder(Shelf("ShelfA")));
    EXPECT_THAT(PointsAtOrigin(), ElementsAre("SpotB", "SpotA")) << "one entry, the first, goes";

    // Listed twice and gone: its own destruction takes one entry out, and the query drops the other, going on to the
    // holder after it.
    querier().RegisterObjectHolder(Shelf("ShelfA"));
    querier().RegisterObjectHolder(Shelf("ShelfB"));
    // The list is B, A, A, B at this point. Destroying the shelf leaves B, A, B with a dead entry
    // in the middle, and the query must pass over it and still reach the last B.
    engine::DestroyNow(test.Find("ShelfA"));
    EXPECT_THAT(PointsAtOrigin(), ElementsAre("SpotB", "SpotB"));
    EXPECT_EQ(test.log.Count("Detected null Object Holder reference"), 1);
    // A second query gives the same answer without another warning, which shows that the dead
    // entry was taken out of the list and not just skipped.
    EXPECT_THAT(PointsAtOrigin(), ElementsAre("SpotB", "SpotB"));
    EXPECT_EQ(test.log.Count("Detected null Object Holder reference"), 1) << "dropped for good";
}

TEST_F(SceneQueries, ExtentsArePairedWithTheAreasByIndex) {
    // The centre of the one wind area in the room, whose box covers x from 4.5 to 5.5.
    const engine::Vec2 wind{5, 0};
    EXPECT_EQ(querier().GetRepulsorAreasOverlappingExtents({wind}).size(), 1u);
    // Two points against one area do not pair up, so the answer is empty although both points lie
    // inside it.
    EXPECT_TRUE(querier().GetRepulsorAreasOverlappingExtents({wind, wind}).empty()) << "one point for each area";
    // Here the count matches, but the origin lies outside the area.
    EXPECT_TRUE(querier().GetRepulsorAreasOverlappingExtents({{0, 0}}).empty());
}

TEST_F(SceneQueries, AnObjectIsShrunkToFitABoxButNeverGrown) {
    auto& box = *test.Find("Box").GetComponent<engine::Collider2D>();
    FerritObject& crate = Shelf("Crate");
    // The crate is 2 x 2 and the box 1 x 4, so the width allows 1 / 2 = 0.5 and the height 4 / 2 =
    // 2. The smaller ratio is used for both x and y, which keeps the crate's proportions, and z
    // stays at 1.
    ObjectHelper::Rescale(box, crate, {1, 1, 1}, false);
    EXPECT_EQ(test.Find("Crate").transform().localScale(), (engine::Vec3{0.5f, 0.5f, 1}));

    // A 2 x 2 crate would fill this box at scale 2, which is above its resting scale of 1. The
    // call leaves the 0.5 from before in place and does not go back to 1.
    test.Find("Box").transform().SetLocalScale({4, 1, 1});  // Now 4 x 4.
    ObjectHelper::Rescale(box, crate, {1, 1, 1}, false);
    EXPECT_EQ(test.Find("Crate").transform().localScale(), (engine::Vec3{0.5f, 0.5f, 1}))
        << "a fit larger than its resting scale is refused";
}

// Authored areas carry the settings of their outline in the editor; a scene holding them loads, and the areas answer.
TEST(SceneAreas, LoadWithTheirEditorDrawingSettings) {
    // Uses its own engine and scene instead of the fixture, so the room's objects play no part in
    // the counts below.
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterPhysics, engine::RegisterUi, Register}};
    test.Load(engine::Json::Parse(R"({"objects": [
      {"name": "Services", "components": [{"type": "Playset.SceneObjectQuerier"}]},
      {"name": "Floor", "components": [{"type": "BoxCollider2D", "size": [4, 1]},
       {"type": "Playset.StandableArea", "m_drawGizmos": true, "m_gizmoColor": [1, 0, 0, 1]}]},
      {"name": "Wind", "position": [5, 0, 0], "components": [{"type": "BoxCollider2D", "size": [1, 1]},
       {"type": "Playset.RepulsorArea", "m_drawGizmos": true, "m_gizmoColor": [0, 0, 1, 1]}]}
    ]})"));
    test.Step();
    // The floor is 4 wide around the origin and covers x from -2 to 2, so a point at x = 1 is on
    // it. The wind area is asked at its centre.
    EXPECT_EQ(SceneObjectQuerier::Instance()->GetStandableAreas({1, 0}).size(), 1u);
    EXPECT_EQ(SceneObjectQuerier::Instance()->GetRepulsorAreasOverlappingPosition({5, 0}).size(), 1u);
}

}  // namespace
}  // namespace Playset
