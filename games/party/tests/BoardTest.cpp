/*
 * Exercises the party board: the order of players on a square, links between squares, relocation
 * of the hidden square and the big gem, gem rewards and ranking, items, dice and the collection
 * helpers. Most layout tests describe a small ring with Ring, turn it into a layout with Load, and
 * then act on its squares directly or through the party manager held by the fixture. Much of the
 * input goes in through global(), so those fields are set before the call that reads them. Where a
 * result is drawn at random, the test either leaves a single candidate or repeats the draw and
 * checks the set of outcomes.
 */
#include <gmock/gmock.h>

#include "games/party/board/PartyBoardItem.h"
#include "games/party/tests/PartyFixture.h"
#include "games/party/utils/CollectionsUtils.h"

namespace QEL::PartyBoard {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using enum SquareType;

/// A ring of squares in the order given, the last one flagged, each 1 apart on x.
std::vector<SquarePlan> Ring(std::initializer_list<SquareType> types) {
    // A square's id is its place in the list, and the modulo closes the ring: with four squares,
    // id 3 links to (3 + 1) % 4 = 0. An empty list skips the loop, so the modulo never sees a
    // count of zero.
    std::vector<SquarePlan> plans;
    const int count = static_cast<int>(types.size());
    for (SquareType type : types) {
        const int id = static_cast<int>(plans.size());
        // Types other than RED get 3 gems here, START and ITEM included, so a value of 10 in a
        // later check must come from the code under test and not from the plan.
        plans.push_back({.type = type,
                         .gemValue = type == RED ? -3 : 3,
                         .nextSquares = {(id + 1) % count},
                         .lastSquare = id == count - 1,
                         .position = {static_cast<float>(id), 0, 0}});
    }
    return plans;
}

class Board : public PartyTest {
protected:
    // Starts again from a newly created layout, so hidden square, big gem and players come from
    // the plans and not from an earlier call. Tests that relocate something repeatedly rely on
    // this.
    PartyBoardLayout& Load(const std::vector<SquarePlan>& plans) {
        PartyBoardLayout& layout = PartyBoardLayout::Create();
        layout.LoadLayout(plans, 0);
        return layout;
    }
    // GoogleTest builds a new fixture object for each test, so this creates a four-player manager
    // before the body runs. The ranking test creates further managers and works with those instead
    // of this reference.
    PartyModeManager& party = PartyModeManager::Create(4);
};

TEST_F(Board, SlotsHumansFirstThenSmallerCharactersThenArrivals) {
    global().numHumans = 1;
    global().avatar = {1, 4, 2, 1};  // Sizes 0, 3, 1, 0.
    // Slot numbers depend on how many share the square: four players take 0 to 3, two or three
    // start at 1, and a player alone gets 4. For arrivals 3, 2, 1 the sizes are 0, 1, 3, so player
    // 3 takes slot 1, player 2 slot 2 and player 1 slot 3.
    const struct {
        std::vector<int> arrivals;
        std::array<int, 4> slots;  ///< By player; 4 for none.
    } cases[] = {
        {{1, 0}, {1, 2, 4, 4}},                                   // The human first, whatever the order.
        {{0, 1}, {1, 2, 4, 4}},       {{3, 2, 1}, {4, 3, 2, 1}},  // Computers by size, then arrival.
        {{2, 3, 1, 0}, {0, 3, 2, 1}}, {{2}, {4, 4, 4, 4}},
    };
    for (const auto& [arrivals, slots] : cases) {
        BoardSquareInfo square(0, {.position = {5, 0, 5}});
        for (int player : arrivals) square.AddPlayerInside(player, false);
        EXPECT_THAT((std::array{square.SlotOf(0), square.SlotOf(1), square.SlotOf(2), square.SlotOf(3)}),
                    ElementsAre(slots[0], slots[1], slots[2], slots[3]));
    }

    BoardSquareInfo pair(0, {.position = {5, 0, 5}});
    pair.AddPlayerInside(1, false);
    pair.AddPlayerInside(0, false);
    // Two players stand 0.35 to either side of the centre at x = 5. The human gets the left place
    // although player 1 arrived first, and the second argument becomes the height.
    EXPECT_EQ(pair.GetPlayerPosition(0, 0.25f), (engine::Vec3{4.65f, 0.25f, 5}));
    EXPECT_EQ(pair.GetPlayerPosition(1, 0.25f), (engine::Vec3{5.35f, 0.25f, 5}));
}

TEST_F(Board, TurnsItsLinks) {
    BoardSquareInfo fork(0, {.nextSquares = {4, 9, 12}});
    // The first link moves to the end and the others move up, so three turns would bring back the
    // original order.
    fork.ChangeNextDirection();
    EXPECT_THAT(fork.nextIds(), ElementsAre(9, 12, 4));

    BoardSquareInfo square(1, {.nextSquares = {5}});
    // A square built on its own has no back links, so one is added by hand before the two lists
    // are swapped. In a loaded layout they are derived from the forward links, as the ring below
    // shows: square 3 links to 0, so 0 lists 3 as previous.
    square.AddPreviousSquare(3);
    square.ChangeOrientation();
    EXPECT_THAT(square.previousIds(), ElementsAre(5));
    EXPECT_THAT(square.nextIds(), ElementsAre(3));

    PartyBoardLayout& layout = Load(Ring({START, BLUE, RED, BLUE}));
    EXPECT_THAT(layout.GetSquare(0)->previousIds(), ElementsAre(3));
    EXPECT_THAT(layout.GetSquare(2)->previousIds(), ElementsAre(1));
}

TEST_F(Board, HidesAnotherBlueSquareAndShowsTheOldOne) {
    PartyBoardLayout& layout = Load(Ring({START, BLUE, RED, ITEM}));
    // Square 1 is the only blue one, which makes the random choice certain.
    ASSERT_TRUE(layout.SpawnHiddenSquare());
    EXPECT_EQ(layout.hiddenId(), 1);
    EXPECT_EQ(layout.GetSquare(1)->Type(), HIDDEN);
    EXPECT_EQ(layout.GetSquare(1)->GemValue(), 10);

    // Turns the red square 2 blue. The square hidden now is no candidate for its own replacement,
    // so the second relocation can only pick 2.
    layout.GetSquare(2)->MakeHidden(false);  // One blue square besides the hidden one.
    ASSERT_TRUE(layout.SpawnHiddenSquare());
    EXPECT_EQ(layout.hiddenId(), 2);
    EXPECT_EQ(layout.GetSquare(1)->Type(), BLUE);
    EXPECT_EQ(layout.GetSquare(1)->GemValue(), 3);
}

TEST_F(Board, ExchangedSquaresTakeTheHiddenSquareAndTheBigGemWithThem) {
    PartyBoardLayout& layout = Load(Ring({START, BLUE, BIGGEM, RED, BLUE, ITEM}));
    ASSERT_TRUE(layout.SpawnHiddenSquare());
    // Squares 1 and 4 are both blue, so the draw may hide either; the rest of the test is written
    // in terms of the one hidden and the one left.
    const int hidden = layout.hiddenId();
    const int other = hidden == 1 ? 4 : 1;

    // Ids stay with their places while the contents change over, so the layout's own record of the
    // hidden id has to follow to 3. The same goes for the big gem, which moves from 2 to 5.
    layout.ExchangeSquares(*layout.GetSquare(hidden), *layout.GetSquare(3));
    layout.ExchangeSquares(*layout.GetSquare(2), *layout.GetSquare(5));
    EXPECT_EQ(layout.hiddenId(), 3);
    EXPECT_EQ(layout.GetSquare(hidden)->Type(), RED);
    EXPECT_EQ(layout.bigGemId(), 5);
    EXPECT_EQ(layout.GetSquare(2)->Type(), ITEM);

    // The next relocation shows the square that is really hidden, and leaves the others as they are.
    ASSERT_TRUE(layout.SpawnHiddenSquare());
    // After the swap the only blue square left is the other one. Had the layout kept the old id,
    // it would have turned the red square now lying there blue.
    EXPECT_EQ(layout.hiddenId(), other);
    EXPECT_EQ(layout.GetSquare(3)->Type(), BLUE);
    EXPECT_EQ(layout.GetSquare(hidden)->Type(), RED);
}

TEST_F(Board, PlacesTheBigGemWithinReachOfTheStartAndThenAwayFromItself) {
    // START, then nine blue squares; the big gem waits on the last one.
    std::vector<SquarePlan> plans = Ring({START, BLUE, BLUE, BLUE, BLUE, BLUE, BLUE, BLUE, BLUE, BIGGEM});
    std::set<int> firstPlaces;
    // If places 4 and 5 are equally likely, the chance that 40 draws miss one of them is 2 in
    // 2^40. Every pass loads the plans again because a relocation moves the gem away from square
    // 9.
    for (int draw = 0; draw < 40; ++draw) {
        PartyBoardLayout& fresh = Load(plans);
        ASSERT_TRUE(fresh.SpawnBigGem(1, 3, 5, 5, true));
        firstPlaces.insert(fresh.bigGemId());
        EXPECT_EQ(fresh.GetSquare(9)->Type(), BLUE);
        EXPECT_EQ(fresh.GetBigGemSquare()->Type(), BIGGEM);
    }
    // More than three squares after the start, and at most five.
    EXPECT_THAT(firstPlaces, UnorderedElementsAre(4, 5));

    PartyBoardLayout& later = Load(plans);
    later.GetSquare(2)->AddPlayerInside(0, false);
    EXPECT_TRUE(later.SpawnBigGem(1, 2, 3, 0, false));
    // Two squares ahead of player 0, and three ahead of the old big gem, counted back along the links.
    EXPECT_GE(later.bigGemId(), 4);
    // The choice is random, so only its bounds are checked: player 0 on square 2 plus two gives 4,
    // and 8 is the last square before the gem's old place at 9.
    EXPECT_LE(later.bigGemId(), 8);
    // Nowhere is far enough: nothing moves.
    PartyBoardLayout& crowded = Load(plans);
    EXPECT_FALSE(crowded.SpawnBigGem(1, 50, 50, 0, false));
    EXPECT_EQ(crowded.bigGemId(), 9);
}

TEST_F(Board, ReachesSquaresBothWaysWithAnEarthquake) {
    PartyBoardLayout& layout = Load(Ring({START, BLUE, EARTHQUAKE, BLUE, RED, BLUE, BLUE}));
    // The reach counts the struck square itself, so 3 means two steps each way from square 2.
    // Seven squares keep the two arms from meeting, which leaves 5 and 6 untouched.
    EXPECT_THAT(PartyModeManager::EarthquakeReach(*layout.GetSquare(2), 3), UnorderedElementsAre(0, 1, 2, 3, 4));
    EXPECT_THAT(PartyModeManager::EarthquakeReach(*layout.GetSquare(2), 1), ElementsAre(2));
    EXPECT_TRUE(PartyModeManager::EarthquakeReach(*layout.GetSquare(2), 0).empty());
}

TEST_F(Board, RanksPlayersByTheirGems) {
    // The order of the players matters as well as the amounts: 15, 10, 5, 0 gives places 1 to 4,
    // while 5, 10, 15, 0 puts three players in second place. Equal amounts share a place.
    const struct {
        std::array<int, 4> gems;
        std::array<int, 4> places;
    } cases[] = {
        {{5, 10, 15, 0}, {2, 2, 1, 2}},
        {{15, 10, 5, 0}, {1, 2, 3, 4}},
        {{4, 4, 4, 4}, {1, 1, 1, 1}},
        {{0, 9, 9, 2}, {2, 1, 1, 2}},
    };
    for (const auto& [gems, places] : cases) {
        PartyModeManager& manager = PartyModeManager::Create(4);
        for (int player = 0; player < 4; ++player) manager.AddGems(player, gems[static_cast<std::size_t>(player)]);
        for (int player = 0; player < 4; ++player) {
            EXPECT_EQ(manager.GetPlayerPlace(player), places[static_cast<std::size_t>(player)]) << "player " << player;
        }
    }
    // The manager of the last case is still current. Players 0 and 3 share second place there, and
    // the lower index is returned.
    EXPECT_EQ(PartyModeManager::instance()->GetPlayerInPlace(2), 0);
    // Nobody holds place 0, yet the answer is again player 0, so a caller cannot tell a miss from
    // a hit by the result.
    EXPECT_EQ(PartyModeManager::instance()->GetPlayerInPlace(0), 0);
}

TEST_F(Board, DoublesBlueAndRedSquaresInTheLastRoundsButNeverGoesBelowZero) {
    PartyBoardLayout& layout = Load(Ring({START, BLUE, RED, HIDDEN}));
    party.AddGems(0, 2);
    EXPECT_EQ(party.OnSquareArrived(0, *layout.GetSquare(2)).reaction, PartyModeManager::Reaction::RedSquare);
    EXPECT_EQ(party.GetGems(0), 0);
    EXPECT_EQ(global().mostPersistent[0], 1);

    global().doneShowLastsRoundsPopup = true;
    const PartyModeManager::Arrival blue = party.OnSquareArrived(1, *layout.GetSquare(1));
    EXPECT_TRUE(blue.doubled);
    EXPECT_EQ(party.GetGems(1), 6);
    // Doubling takes 6 from 6. Without it the player would keep 3, so this also proves that red
    // squares are doubled.
    party.OnSquareArrived(1, *layout.GetSquare(2));
    EXPECT_EQ(party.GetGems(1), 0);

    // A hidden square pays its gems and moves on.
    layout.GetSquare(3)->MakeHidden(true);
    // Pays 10 and not 20 although the last rounds are on: hidden squares are not doubled. Square 1
    // is the only blue one, so the hidden square must move there.
    party.OnSquareArrived(2, *layout.GetSquare(3));
    EXPECT_EQ(party.GetGems(2), 10);
    EXPECT_EQ(layout.hiddenId(), 1);
}

TEST_F(Board, OffersFourDifferentMinigamesOfItsSeven) {
    std::set<std::vector<int>> draws;
    for (int draw = 0; draw < 10; ++draw) {
        const std::vector<int> options = party.GetMinigameOptions(4);
        ASSERT_EQ(options.size(), 4u);
        EXPECT_EQ(std::set<int>(options.begin(), options.end()).size(), 4u);
        for (int id : options) EXPECT_THAT((std::array{1, 6, 4, 3, 2, 7, 9}), testing::Contains(id));
        // The vectors keep their order, so the same four minigames in another order count as a
        // different draw.
        draws.insert(options);
    }
    EXPECT_GT(draws.size(), 1u);
    EXPECT_TRUE(party.GetMinigameOptions(0).empty());
}

TEST_F(Board, DrawsItemsByPlaceAndNeverTheSameKindTwiceBeforeARefill) {
    PartyBoardItem item(0, ItemChances(), ItemType::None, false);
    // At place 1 a draw of 0.15 still gives Double and 0.16 gives Triple, which pins the edge
    // between them. At place 4 even 0.25 gives Double, so the bands shift with the place.
    const struct {
        int place;
        float r;
        ItemType kind;
    } draws[] = {{1, 0.15f, ItemType::Double}, {1, 0.5f, ItemType::Teleport}, {1, 0.99f, ItemType::Thief},
                 {1, 0.16f, ItemType::Triple}, {4, 0.25f, ItemType::Double},  {4, 0.7f, ItemType::AllIn}};
    for (const auto& [place, r, kind] : draws) EXPECT_EQ(item.KindForDraw(place, r), kind) << place << " " << r;

    std::set<ItemType> handedOut;
    for (int draw = 0; draw < 5; ++draw) {
        item.GetItem(1 + draw % 4);
        handedOut.insert(item.kind());
        EXPECT_EQ(global().playerItemsTypes[0], static_cast<int>(item.kind()));
    }
    EXPECT_EQ(handedOut.size(), 5u);
    EXPECT_TRUE(PartyBoardItem::pool().empty());
    // Five draws used up the shared pool, so the sixth refills it with five kinds and takes one,
    // leaving four.
    item.GetItem(1);
    EXPECT_EQ(PartyBoardItem::pool().size(), 4u);
}

TEST_F(Board, UsesUpDoublesAndTriplesWhenTheWalkStarts) {
    for (const auto& [kind, multiplier] :
         {std::pair{ItemType::Double, 2}, {ItemType::Triple, 3}, {ItemType::AllIn, 1}}) {
        PartyBoardItem item(1, ItemChances(), kind, false);
        EXPECT_EQ(item.DiceMultiplier(), 1);  // Not yet active.
        EXPECT_TRUE(item.ActivateItem());
        EXPECT_TRUE(global().playerItemsActive[1]);
        EXPECT_EQ(item.DiceMultiplier(), multiplier);
        // Double and Triple are used up on activation, but their multiplier remains for the roll.
        // AllIn stays in hand and leaves the dice at 1.
        EXPECT_EQ(item.kind() == ItemType::None, multiplier > 1);
    }
    PartyBoardItem empty(2, ItemChances(), ItemType::None, false);
    EXPECT_FALSE(empty.ActivateItem());
}

TEST_F(Board, FindsATeleportPartnerOnlyOnAnotherSquare) {
    // Entries are squares by player, with -1 for no square. Players 1 and 3 share square 3 with
    // player 0 and player 2 has none, so there is no partner and the result is -1.
    EXPECT_EQ(PartyBoardItem::ChooseTeleportPartner(0, {3, 3, -1, 3}), -1);
    EXPECT_EQ(PartyBoardItem::ChooseTeleportPartner(0, {3, 3, 5, -1}), 2);
    std::set<int> partners;
    for (int draw = 0; draw < 30; ++draw) partners.insert(PartyBoardItem::ChooseTeleportPartner(2, {3, 3, 5, -1}));
    EXPECT_THAT(partners, ElementsAre(0, 1));
}

TEST_F(Board, RollsTheCheatValueOnce) {
    PlayerDice dice({1, 2, 3, 4, 5, 6});
    global().cheatDiceValue = 4;
    EXPECT_EQ(dice.Roll(), 4);
    EXPECT_EQ(global().cheatDiceValue, 0);
    std::set<int> faces;
    // The cheat value was cleared by the first roll, so these are real draws. With even odds, 100
    // rolls miss some face about 7 times in 100 million.
    for (int roll = 0; roll < 100; ++roll) faces.insert(dice.Roll());
    EXPECT_THAT(faces, ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST(PartyCollections, PicksExtremesFirstsAndRemovals) {
    namespace C = Utils::CollectionsUtils;
    const auto self = [](int v) { return v; };
    const std::vector<int> none;
    // The last argument is the starting value as well as the result for an empty list, so 12 beats
    // a list whose largest entry is 9.
    EXPECT_EQ(C::Max(none, self, 7), 7);
    EXPECT_EQ(C::Max(std::vector{3, 9, 9}, self, 0), 9);
    EXPECT_EQ(C::Max(std::vector{3, 9, 9}, self, 12), 12);
    // Ties go to the first index, for the largest and the smallest alike.
    EXPECT_EQ(C::MaxIndex(std::vector{2, 5, 5}, self), 1);
    EXPECT_EQ(C::MinIndex(std::vector{4, 1, 1}, self), 1);
    EXPECT_EQ(C::MaxIndex(none, self), -1);
    EXPECT_EQ(C::IndexOfFirst(std::vector{7, 7, 7}, [](int, int index) { return index == 1; }), 1);

    std::vector<int> numbers{2, 4, 5, 6};
    C::RemoveWhere(numbers, [](int v) { return v % 2 == 0; });
    EXPECT_THAT(numbers, ElementsAre(5));
    std::vector<int> indices;
    std::vector<int> all{1, 2, 3};
    // Removal closes the gap at once, so the next element slides to index 0 and the predicate sees
    // 0 three times. The index is a current position, not the original one.
    C::RemoveWhere(all, [&](int, int index) { return indices.push_back(index), true; });
    EXPECT_TRUE(all.empty());
    EXPECT_THAT(indices, ElementsAre(0, 0, 0));

    // The 9 put in beforehand shows that Where clears its output even when nothing matches.
    std::vector<int> result{9};
    C::Where(std::vector{1, 3}, result, [](int v) { return v > 5; });
    EXPECT_TRUE(result.empty());
    int selected = 0;
    // The selector runs only on a match; without one the result is a default value, here 0.
    EXPECT_EQ(C::First(std::vector{1, 3}, [&](int v) { return ++selected, v; }, [](int v) { return v > 5; }), 0);
    EXPECT_EQ(selected, 0);
}

}  // namespace
}  // namespace QEL::PartyBoard
