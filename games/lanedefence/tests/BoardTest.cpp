/*
 * Checks the board's rules for lanes and tiles, mostly on plain data without a running engine:
 * occupants are bare numbers, and a footing records the lane and tile an enemy holds. A move goes
 * in two steps, a reservation and then a landing, so the tests look at the footing as well as the
 * tiles. The last two tests start an engine, one for the sprite a tile shows and one for a map
 * path that asks for too many markers.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "games/lanedefence/Register.h"
#include "games/lanedefence/board/Board.h"
#include "games/lanedefence/board/TileActor.h"
#include "games/lanedefence/board/TileEffects.h"
#include "games/lanedefence/levels/LevelType.h"
#include "games/lanedefence/map/SplineDecorator.h"
#include "platform/geometry/BezierSpline.h"
#include "platform/geometry/Register.h"
#include "platform/render/Texture.h"
#include "platform/scene/Asset.h"
#include "testing/fixture/HeapGrowth.h"
#include "testing/fixture/TestEngine.h"

namespace Wobbletons {
namespace {

constexpr Occupant kFirst = 1, kSecond = 2, kThird = 3;

/// A lane of six tiles in each of `directions`, one unit apart, tile 0 one unit from the centre.
Board Lay(std::initializer_list<Direction> directions, int length = 6) {
    Board board;
    for (Direction direction : directions) board.Add({direction, length, 1, 1});
    return board;
}

/// Puts `who` down on a tile, as a landed hop does.
Footing Stand(Board& board, Direction direction, int tile, Occupant who) {
    // The reservation has to come first, as Occupy turns away anyone who does not hold it. The
    // lane must have been laid, or LaneOf gives null.
    board.LaneOf(direction)->ReserveOccupancy(tile, who);
    board.LaneOf(direction)->Occupy(tile, who);
    return {direction, tile};
}

TEST(LaneLayout, PlacesTilesOutwardsAndSortsThemByDepth) {
    const struct {
        Direction direction;
        int index;
        engine::Vec2 position;
        int order;
    } cases[] = {
        {Direction::Up, 3, {0, 2.5f}, -3},   {Direction::Up, 0, {0, 1}, 0},    {Direction::Down, 3, {0, -2.5f}, 3},
        {Direction::Left, 3, {-2.5f, 0}, 3}, {Direction::Right, 2, {2, 0}, 2},
    };
    for (const auto& c : cases) {
        // The first tile is 1 from the centre and each next one 0.5 farther, so tile 3 lies at 1 +
        // 3 * 0.5 = 2.5. Going up, the order falls by one a tile; on the other lanes it rises by
        // one.
        const LaneLayout lane{c.direction, 6, 1, 0.5f};
        EXPECT_EQ(lane.TilePosition(c.index), c.position) << static_cast<int>(c.direction) << " tile " << c.index;
        EXPECT_EQ(lane.SortingOrder(c.index), c.order) << static_cast<int>(c.direction) << " tile " << c.index;
    }
    EXPECT_EQ(Outwards(static_cast<Direction>(7)), engine::Vec2::Right) << "a direction out of range";
    EXPECT_EQ(LayeredOrder(CustomSortingLayers::Bottom, 7), 7);
    // A layer has its own base and the order is added to it: 6000 - 3 = 5997 for the enemies.
    EXPECT_EQ(LayeredOrder(CustomSortingLayers::Enemies, -3), 5997);
    EXPECT_EQ(LayeredOrder(CustomSortingLayers::Top, 0), 12000);
}

TEST(LaneLayout, PutsThrowersWhereTheirLaneIsLongEnough) {
    const struct {
        Direction direction;
        int length;
        bool boss;
        int tile;
    } cases[] = {
        {Direction::Up, 6, false, 3},    {Direction::Down, 6, false, 4},  {Direction::Left, 6, false, 5},
        {Direction::Right, 1, false, 0}, {Direction::Left, 6, true, 4},   {Direction::Up, 6, true, 4},
        {Direction::Up, 2, false, -1},   {Direction::Down, 1, false, -1}, {Direction::Right, 1, true, -1},
    };
    // The tile depends on the direction as well as the length: of six tiles, up gives 3, down 4
    // and left 5, while a boss gets 4 on both lanes tried. -1 means that the lane has no place. A
    // right lane of one tile still takes a plain thrower, on tile 0, but not a boss.
    for (const auto& c : cases)
        EXPECT_EQ((LaneLayout{c.direction, c.length, 1, 1}.ThrowerTile(c.boss)), c.tile)
            << static_cast<int>(c.direction) << " of " << c.length << (c.boss ? ", boss" : "");
}

TEST(Board, MakesOneLaneADirectionAndNoneOfNoTiles) {
    Board board;
    EXPECT_NE(board.Add({Direction::Left, 6, 1, 1}), nullptr);
    // A second lane for a direction is refused, not swapped in: the six tiles of the first are
    // still there below.
    EXPECT_EQ(board.Add({Direction::Left, 4, 1, 1}), nullptr);
    EXPECT_EQ(board.Add({Direction::Up, 0, 1, 1}), nullptr);
    EXPECT_EQ(board.lanes().size(), 1u);
    EXPECT_EQ(board.LaneOf(Direction::Up), nullptr);

    LaneTiles& lane = *board.LaneOf(Direction::Left);
    EXPECT_NE(lane.GetTile(0), nullptr);
    EXPECT_NE(lane.GetTile(5), nullptr);
    EXPECT_EQ(lane.GetTile(6), nullptr);
    EXPECT_EQ(lane.GetTile(-1), nullptr);
}

TEST(Board, OpensADisabledLaneOnTheTickThatEndsItsCountdown) {
    Board board = Lay({Direction::Left});
    LaneTiles& lane = *board.LaneOf(Direction::Left);
    lane.DisableForDuration(2);
    lane.Tick(1.5f);
    EXPECT_FALSE(lane.enabled());
    // Half a second was left at this point, so without a fresh start the next 1.5 s would open the
    // lane.
    lane.DisableForDuration(2);  // starts the countdown again
    lane.Tick(1.5f);
    EXPECT_FALSE(lane.enabled());
    // 1.5 + 0.5 reaches the 2 s exactly, and the lane is open on that very tick, not on the one
    // after.
    lane.Tick(0.5f);
    EXPECT_TRUE(lane.enabled());

    lane.Enable(false);  // closed with no time limit
    lane.Tick(10);
    EXPECT_FALSE(lane.enabled());
}

TEST(Board, DrawsOnlyOpenLanesAndNoneWhenAllAreClosed) {
    engine::RandomStream random(5);
    Board board = Lay({Direction::Up, Direction::Left, Direction::Right});
    board.LaneOf(Direction::Up)->Enable(false);

    // With a fixed seed the draws do not vary between runs, and 200 are plenty to show both open
    // lanes. The second set leaves out the lane given as well as the closed one, so right alone
    // remains.
    std::set<Direction> drawn, others;
    for (int i = 0; i < 200; ++i) {
        drawn.insert(board.GetRandomLane(random)->direction());
        others.insert(board.SelectNewLane(Direction::Left, random)->direction());
    }
    EXPECT_EQ(drawn, (std::set{Direction::Left, Direction::Right}));
    EXPECT_EQ(others, (std::set{Direction::Right}));

    board.LaneOf(Direction::Right)->DisableForDuration(3);
    EXPECT_EQ(board.GetRandomLane(random)->direction(), Direction::Left);
    EXPECT_EQ(board.SelectNewLane(Direction::Left, random), nullptr);
    board.LaneOf(Direction::Left)->DisableForDuration(3);
    EXPECT_EQ(board.GetRandomLane(random), nullptr);
}

TEST(Board, LetsOnlyTheReservingEnemyLand) {
    Board board = Lay({Direction::Left});
    LaneTiles& lane = *board.LaneOf(Direction::Left);
    Footing first = Stand(board, Direction::Left, 3, kFirst);
    Footing second{Direction::Left, 4};
    lane.ReserveOccupancy(4, kSecond);

    // The footing moves to the new tile as soon as it is reserved, before the landing.
    ASSERT_TRUE(board.PrepareForwardMovement(first));  // reserves tile 2
    EXPECT_EQ(first.tile, 2);
    EXPECT_FALSE(lane.Occupy(2, kSecond));
    EXPECT_TRUE(lane.Occupy(2, kFirst));
    EXPECT_EQ(lane.GetTile(2)->occupant, kFirst);
    EXPECT_TRUE(lane.GetTile(3)->Vacant());

    lane.Occupy(4, kSecond);
    ASSERT_TRUE(board.PrepareForwardMovement(second));
    // A refused move leaves the footing as it was, on tile 3.
    EXPECT_FALSE(board.PrepareForwardMovement(second)) << "tile 2 is taken";
    EXPECT_EQ(second.tile, 3);

    EXPECT_EQ(lane.Leave(2), kFirst);
    EXPECT_EQ(lane.Leave(2), kNobody) << "a second leave finds nobody";
}

TEST(Board, KnocksALaneBackAsABlockFromTheFarEnd) {
    Board board = Lay({Direction::Left, Direction::Right});
    Footing near = Stand(board, Direction::Left, 2, kFirst);
    Footing far = Stand(board, Direction::Left, 3, kSecond);
    Footing last = Stand(board, Direction::Right, 5, kThird);
    std::map<Occupant, Footing*> footings{{kFirst, &near}, {kSecond, &far}, {kThird, &last}};

    // The far enemy goes first: it moves from 3 to 4 and frees 3, into which the near one moves
    // from 2. The other way round, the near one would find tile 3 taken.
    EXPECT_EQ(board.KnockbackOrder(Direction::Left), (std::vector{kSecond, kFirst}));
    EXPECT_TRUE(board.KnockbackOrder(Direction::Down).empty());
    for (Direction direction : kDirections)
        for (Occupant who : board.KnockbackOrder(direction)) board.Knockback(*footings[who], who);

    EXPECT_EQ(near.tile, 3);
    EXPECT_EQ(far.tile, 4);
    EXPECT_EQ(last.tile, 5) << "the last tile has nothing behind it";
    EXPECT_EQ(board.LaneOf(Direction::Left)->GetTile(4)->reserved, kSecond);
    EXPECT_TRUE(board.LaneOf(Direction::Left)->GetTile(2)->Vacant());
}

TEST(Board, KnocksBackAHoppingEnemyAndLeavesAFrenzyTargetInPlace) {
    Board board = Lay({Direction::Up});
    // Reserved but not landed, which is an enemy in mid-hop; the reservation alone puts it in the
    // knockback order.
    board.LaneOf(Direction::Up)->ReserveOccupancy(1, kFirst);
    Footing hopping{Direction::Up, 1};
    EXPECT_EQ(board.KnockbackOrder(Direction::Up), (std::vector{kFirst}));
    EXPECT_TRUE(board.Knockback(hopping, kFirst));
    EXPECT_EQ(hopping.tile, 2);

    // A frenzy target has no lane in its footing, so there is nowhere to push it and the footing
    // stays as it is.
    Footing frenzyTarget{std::nullopt, 0};
    EXPECT_FALSE(board.Knockback(frenzyTarget, kSecond));
    EXPECT_FALSE(frenzyTarget.lane.has_value());
    EXPECT_EQ(frenzyTarget.tile, 0);
}

TEST(Board, FindsABossAFreeTileOnAnotherLaneOrNone) {
    engine::RandomStream random(3);
    Board board;
    board.Add({Direction::Left, 6, 1, 1});
    board.Add({Direction::Up, 3, 1, 1});
    // With one other lane the random choice is certain. A boss on 4 looks from 5, which is past
    // the end of the three-tile lane and becomes its last tile, 2.
    Footing boss = Stand(board, Direction::Left, 4, kFirst);

    // From one past its own tile, cut to the shorter lane's last tile, outwards.
    EXPECT_EQ(board.LaneChangeTarget(boss, random)->tile, 2);
    Stand(board, Direction::Up, 2, kSecond);
    // Tiles 0 and 1 are free, but the search goes outwards only and does not turn back to them.
    EXPECT_FALSE(board.LaneChangeTarget(boss, random)) << "the only other lane is full there";

    board.LaneOf(Direction::Up)->Leave(2);
    board.LaneOf(Direction::Up)->Enable(false);
    EXPECT_FALSE(board.LaneChangeTarget(boss, random)) << "no other lane is open";
    EXPECT_FALSE(board.LaneChangeTarget({std::nullopt, 0}, random));
}

/// Counts what it hears.
struct Counter final : OneTimeEffect {
    // Counts into the test's own variable, because the tile drops the effect once it is spent.
    explicit Counter(int& heard) : heard(heard) {}
    void Apply(TileEvent, Occupant) override { ++heard; }
    int& heard;
};

TEST(TileEffects, SpendsAnIceMineOnlyOnTheEnemyThatLands) {
    std::vector<std::pair<Occupant, float>> frozen;
    int heard = 0;
    TileEffects tile;
    tile.Add(std::make_unique<IceMine>(4.0f, [&](Occupant who, float seconds) { frozen.emplace_back(who, seconds); }));
    tile.Add(std::make_unique<Counter>(heard));

    // Reserving and leaving do not set off the mine; it waits for an Enter, and the next enemy to
    // enter after that finds it gone.
    tile.Raise(TileEvent::Reserve, kFirst);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(tile.count(), 1) << "the plain one-time effect goes at the first event";
    tile.Raise(TileEvent::Leave, kFirst);
    EXPECT_TRUE(frozen.empty());
    EXPECT_EQ(tile.count(), 1);

    tile.Raise(TileEvent::Enter, kSecond);
    tile.Raise(TileEvent::Enter, kThird);
    EXPECT_EQ(frozen, (std::vector<std::pair<Occupant, float>>{{kSecond, 4.0f}}));
    EXPECT_EQ(tile.count(), 0);
    EXPECT_EQ(heard, 1);
}

struct Tiles : testing::Test, rig::TestEngine {
    Tiles() : TestEngine({Register}) {}
};

TEST_F(Tiles, ShowTheLevelsTileOfTheirLanesOrientation) {
    TileSet& set = engine::MakeAsset<TileSet>();
    set._tileVertical = engine::Sprite::Create(*engine::Texture::Create(2, 4));
    set._tileHorizontal = engine::Sprite::Create(*engine::Texture::Create(4, 2));
    const struct {
        Direction direction;
        bool horizontal;
    } cases[] = {{Direction::Up, false}, {Direction::Down, false}, {Direction::Left, true}, {Direction::Right, true}};
    for (auto [direction, horizontal] : cases) {
        engine::SceneObject& tile = engine::SceneObject::Create("Tile");
        tile.AddComponent<TileActor>().Initialize(direction, 2, {});
        engine::SceneObject& look = engine::SceneObject::Create("Look");
        // The renderer sits on a child, while the direction was given to the TileActor on the
        // parent, so the sprite has to follow what the parent holds.
        look.transform().SetParent(tile.transform());
        engine::SpriteRenderer& renderer = look.AddComponent<engine::SpriteRenderer>();
        look.AddComponent<TileSetController>()._tileSet = set;
        Step();
        EXPECT_EQ(renderer.sprite, horizontal ? set._tileHorizontal : set._tileVertical) << static_cast<int>(direction);
    }
}

struct MapPath : testing::Test, rig::TestEngine {
    MapPath() : TestEngine({Register, engine::RegisterGeometry}) {}
};

TEST_F(MapPath, RefusesMoreMarkersThanAnySagaShowsAndLaysNone) {
    log.ExpectError("frequency is 2000000000, outside 1 to 500");
    engine::SceneObject& marker = engine::SceneObject::Create("Marker");
    marker.SetActive(false);
    engine::SceneObject& path = engine::SceneObject::Create("Path");
    engine::BezierSpline& spline = path.AddComponent<engine::BezierSpline>();
    spline.points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    const std::size_t growth = rig::HeapGrowthDuring([&] {
        path.AddComponent<SplineDecorator>([&](SplineDecorator& decorator) {
            decorator.spline = spline;
            decorator.frequency = 2'000'000'000;
            decorator._incompleteMarker = marker;
        });
    });
    // The limit is about a million against two billion markers, so even one byte for each would
    // break it. The refusal therefore has to come before any room is set aside.
    EXPECT_LT(growth, 1u << 20);
    EXPECT_EQ(path.transform().ChildCount(), 0);
}

}  // namespace
}  // namespace Wobbletons
