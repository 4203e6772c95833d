/*
 * Lays out rounds of hidden collectibles over a world's spots and checks the resulting order, the
 * identity of the records and the errors reported. The fixture holds five empty spots and one
 * plain-sight item, and builds rounds with as many collectibles as a test asks for. Because the
 * draw is random, the tests check what must hold for any draw, or repeat it often enough. A last
 * test reads authored JSON records into assets.
 */
#include <gmock/gmock.h>

#include <set>

#include "games/portals/Register.h"
#include "games/portals/content/WorldData.h"
#include "platform/scene/SceneReader.h"
#include "testing/fixture/TestEngine.h"

namespace Portals {
namespace {

using namespace engine;

// Cuts a copy's name back to its spot's name; it fits only while the spot numbers have one digit.
constexpr std::size_t kSpotName = 6;  // "Spot 0"

class Content : public testing::Test, public rig::TestEngine {
protected:
    Content() : TestEngine({Register}) {
        nothing.name = "Nothing!";
        for (int i = 0; i < 5; ++i) spots.emplace_back(Spot("Spot " + std::to_string(i)));
        plainSight.emplace_back(Spot("Plain"));
    }

    // Every spot shares the one "nothing" record, so a test can tell an empty spot by comparing
    // addresses.
    InteractableData& Spot(std::string name) {
        InteractableData& spot = MakeAsset<InteractableData>();
        spot.SetName(std::move(name));
        spot.collectibleData = nothing;
        return spot;
    }
    // The count and the list are kept equal here, and each collectible is a new asset, so its
    // identity shows where it was placed.
    Rounds Round(int collectibles) {
        Rounds round{.availabileCollectibles = collectibles, .plainSightInteractableLst = plainSight};
        for (int i = 0; i < collectibles; ++i) {
            CollectibleData& found = MakeAsset<CollectibleData>();
            found.name = "Item " + std::to_string(i);
            round.collectibleLst.emplace_back(found);
        }
        return round;
    }

    CollectibleData& nothing = MakeAsset<CollectibleData>();
    std::vector<Ref<InteractableData>> spots, plainSight;
};

TEST_F(Content, ALayoutFillsCopiesOfDrawnSpotsThenTheRestThenOnePlainSightItem) {
    // Covers no spot drawn, some and all. With 3 collectibles the six entries are copies at 0 to
    // 2, untouched spots at 3 and 4, and the plain-sight item at 5.
    for (int collectibles : {0, 3, 5}) {
        Rounds round = Round(collectibles);
        round.Init(spots);
        // If a layout were added to the one before, the size would be 12 instead of 6.
        round.Init(spots);  // only the second layout stays
        const auto& layout = round.interactableDataLst;
        ASSERT_EQ(layout.size(), spots.size() + 1) << collectibles;

        // A set drops repeats, so its size equals the number of collectibles only if no spot was
        // drawn twice.
        std::set<std::string> drawn;
        for (int i = 0; i < collectibles; ++i) {
            EXPECT_EQ(layout[i]->collectibleData, round.collectibleLst[i]) << "in collectible order";
            EXPECT_EQ(std::ranges::count(spots, layout[i]), 0) << "a copy, not the spot itself";
            drawn.insert(layout[i]->name().substr(0, kSpotName));  // a copy is named after its spot
        }
        for (std::size_t i = collectibles; i < spots.size(); ++i) {
            EXPECT_EQ(std::ranges::count(spots, layout[i]), 1) << "a spot left over is the record itself";
            EXPECT_EQ(layout[i]->collectibleData, &nothing);
            EXPECT_FALSE(drawn.contains(layout[i]->name())) << "no spot is both drawn and left over";
        }
        EXPECT_EQ(layout.back(), plainSight.front());
        EXPECT_EQ(drawn.size(), static_cast<std::size_t>(collectibles)) << "each spot drawn once";
        // Rounds of a world draw from the same spots, so a collectible written into the spot
        // itself would show up in later layouts too.
        for (const auto& spot : spots) EXPECT_EQ(spot->collectibleData, &nothing) << "the world's spots stay empty";
    }
    Rounds none = Round(0);
    none.Init(spots);
    EXPECT_TRUE(std::ranges::equal(std::span(none.interactableDataLst).first(spots.size()), spots))
        << "with nothing to hide, the spots keep their order";
}

TEST_F(Content, TheBakerysLittleDoorIsNeverGivenACollectible) {
    InteractableData& littleDoor = *spots[2];
    // The spot keeps its name "Spot 2"; the prefab's name is what marks it for the rule.
    littleDoor.prefab = SceneObject::Create(std::string(Rounds::kLittleDoor));
    int drawnWithoutTheRule = 0;
    for (int layout = 0; layout < 20; ++layout) {
        // Four collectibles for five spots force the draw to use every other spot, so under the
        // rule the door is the single one left over, at index 4 of 6.
        Rounds round = Round(4);
        round.Init(spots, true);
        const auto& kept = round.interactableDataLst;
        ASSERT_EQ(kept.size(), spots.size() + 1);
        EXPECT_EQ(kept[kept.size() - 2], &littleDoor) << "the last of the spots left over";
        round.Init(spots, false);
        // Counts the layouts from which the record itself is missing, meaning a copy took its
        // place. An even draw picks the door four times in five, so twenty layouts without it are
        // practically impossible.
        drawnWithoutTheRule += std::ranges::count(round.interactableDataLst, &littleDoor) == 0;
    }
    EXPECT_GT(drawnWithoutTheRule, 0) << "other editions draw it like any spot";
}

TEST_F(Content, DataThatCannotBeLaidOutIsReportedAndStops) {
    log.ExpectError("more collectibles than its world has hiding spots");
    log.ExpectError("no plain-sight item");
    Rounds crowded = Round(6);
    crowded.Init(spots);
    // Six collectibles do not fit five spots, and the layout ends at five entries, with no
    // plain-sight item added.
    EXPECT_EQ(crowded.interactableDataLst.size(), 5u);

    Rounds bare = Round(1);
    bare.plainSightInteractableLst.clear();
    bare.Init(spots);
    // The spots are laid out before the missing item stops the work: one copy and four spots left
    // over.
    EXPECT_EQ(bare.interactableDataLst.size(), 5u);

    WorldData& world = MakeAsset<WorldData>();
    world.emptyInteractablesLst = spots;
    world.worldRounds = {Round(2), Round(4)};
    // Only the round at the given index is laid out: round 0 stays empty, and round 1 gets five
    // spots and one plain-sight item.
    world.RandomizeInteractables(1);
    EXPECT_TRUE(world.worldRounds[0].interactableDataLst.empty());
    EXPECT_EQ(world.worldRounds[1].interactableDataLst.size(), 6u);
}

// Authored records carry fields that play never reads; a record holding them still loads, with what play reads.
TEST_F(Content, RecordsLoadWithTheFieldsThatOnlyTheirAuthorsUse) {
    const struct {
        std::string_view json, name;
    } records[] = {
        {R"({"type":"Portals_KLO.ScriptableObjects.WorldData","name":"World 1","emptyCollectibleData":null})",
         "World 1"},
        {R"({"type":"Portals_KLO.ScriptableObjects.CollectibleData","name":"Crown","coinPrefab":null,"snapV3":[0,1,0]})",
         "Crown"},
        {R"({"type":"Portals_Jinglebarn.DataAssets.CollectibleData","name":"Apple","coinTemplate":null})", "Apple"},
        {R"({"type":"Portals_KLO.ScriptableObjects.InteractableData","id":7,"interactFX":"sfx-pop"})", "sfx-pop"},
        {R"({"type":"Portals_KLO.ScriptableObjects.HiddenData","hider":null,"auidioRef":"sfx-ding"})", "sfx-ding"},
        {R"({"type":"Portals_RPSN.ScriptableObjects.ContentData","worldData":[]})", ""},
    };
    for (const auto& [text, name] : records) {
        const Json json = Json::Parse(text);
        Owned<Asset> record = CreateAssetFor(json);
        ReadAsset(*record, json, {});
        // Reads back the field that suits the record's type. A content record has no text to
        // compare, so loading it is the whole check; the last cast is to a reference and throws if
        // the record is of no expected type.
        const std::string read = [&] {
            if (const auto* world = dynamic_cast<const WorldData*>(record.Get())) return world->name;
            if (const auto* found = dynamic_cast<const CollectibleData*>(record.Get())) return found->name;
            if (const auto* spot = dynamic_cast<const InteractableData*>(record.Get())) return spot->interactFX;
            if (dynamic_cast<const ContentData*>(record.Get())) return std::string();
            return dynamic_cast<const HiddenData&>(*record).auidioRef;
        }();
        EXPECT_EQ(read, name) << text;
    }
}

}  // namespace
}  // namespace Portals
