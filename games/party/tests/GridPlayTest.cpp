#include <gtest/gtest.h>

#include <algorithm>

#include "frameworks/pavo/kinetra/SAnimation.h"
#include "games/party/Register.h"
#include "games/party/core/Global.h"
#include "games/party/gui/ContainterPlayerScroll.h"
#include "games/party/gui/GuiManager.h"
#include "games/party/gui/GuiSelectCharacter.h"
#include "games/party/tests/ScreenRig.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "testing/rig/Rig.h"
#include "testing/rig/ScreenSizes.h"

namespace QEL::Gui {
namespace {

using namespace ScreenRig;

TEST(PartyGrid, LaysTheRecordsOutRowByRowInTwoColumnsOnPagesOfSix) {
    const struct {
        int index;
        SlotPlace place;
    } cases[] = {{0, {0, -85, -170}}, {1, {0, 85, -170}},  {2, {0, -85, 0}},
                 {5, {0, 85, 170}},   {6, {1, 255, -170}}, {23, {3, 1105, 170}}};
    for (const auto& [index, place] : cases) {
        const SlotPlace got = PlaceOfSlot(index, 6, 3);
        EXPECT_EQ(got.page, place.page) << "record " << index;
        EXPECT_EQ(got.x, place.x) << "record " << index;
        EXPECT_EQ(got.y, place.y) << "record " << index;
    }
    EXPECT_EQ(PlaceOfSlot(4, 4, 2).page, 1) << "the first edition's pages hold four";
    EXPECT_EQ(PlaceOfSlot(1, 4, 2).y, -85);
    EXPECT_EQ(PageLimits(4), (std::vector<float>{0, -128, -256, -384}));
    EXPECT_EQ(PageLimits(2), (std::vector<float>{0, -128}));
    EXPECT_EQ(PageLimits(1), (std::vector<float>{0}));
}

/// The first object of that name under `root`, at any depth.
engine::Ref<engine::SceneObject> Under(const engine::SceneObject& root, std::string_view name) {
    for (const engine::Ref<engine::Transform>& child : root.transform().Children()) {
        if (child->object().name() == name) return &child->object();
        if (const engine::Ref<engine::SceneObject> found = Under(child->object(), name)) return found;
    }
    return nullptr;
}

engine::Ref<GuiSelectCharacter> Selection() { return Screen().As<GuiSelectCharacter>(); }

/// The marker's frame of a slot (from 1), or 0 when it is hidden.
int MarkerOf(rig::Rig& rig, int slot) {
    const std::string marker = "mcGuiSlot" + std::to_string(slot) + "/mcGuiPlayerSelection";
    if (!rig.IsShown(marker)) return 0;
    const engine::Ref<ContentSlotPlayer> found =
        Selection()->grid()->OnSlotplayer(Selection()->grid()->listSlots.at(slot - 1)->idPlayer);
    return found->GetControl("mcGuiPlayerSelection")->clip()->currentFrame() + 1;
}

TEST(PartyBots, DrawTheirOwnCharactersAndShareOnlyWhenNoneIsLeftFree) {
    rig::Rig rig(QEL::Register);
    OpenPartySetUp(rig);
    rig.Tap("mcGuiBtnCheck");
    RunUntilScreen(rig, GuiManager::SC_SELECT_CHAR);
    GuiSelectCharacter& selection = *Selection();
    const std::vector<int> unlocked = selection.unlocked();
    ASSERT_GE(unlocked.size(), 4u);
    auto& avatar = Global::Shared().avatar;

    avatar = {unlocked[0], 0, 0, 0};
    selection.OnRandomPlayer();
    for (std::size_t player = 1; player < 4; ++player) {
        EXPECT_TRUE(std::ranges::count(unlocked, avatar[player])) << "player " << player + 1;
        EXPECT_EQ(std::ranges::count(avatar, avatar[player]), 1) << "player " << player + 1 << " shares";
    }

    // Every unlocked character already held: the draw ends, with unlocked characters, instead of looping on.
    std::ranges::copy_n(unlocked.begin(), 4, avatar.begin());
    selection.OnRandomPlayer();
    for (std::size_t player = 1; player < 4; ++player) EXPECT_TRUE(std::ranges::count(unlocked, avatar[player]));
}

TEST(PartyCharactersView, ShowsItsReadyButtonsAWholeSecondAfterTheBotsStepOnTheirPodiums) {
    rig::Rig rig(QEL::Register);
    OpenPartySetUp(rig);
    ChooseCharacterAndTapTheBoard(rig);
    // The bots' characters are drawn in the step in which their podiums come.
    const auto& avatar = Global::Shared().avatar;
    rig.RunUntil([&] { return avatar[3] != 0; });
    EXPECT_FALSE(rig.IsShown("mcGuiBtnReady1"));
    int frames = 0;
    constexpr int second = 60;  // The rig's frames in a second.
    while (frames < 2 * second && !rig.IsShown("mcGuiBtnReady1")) {
        rig.Step();
        ++frames;
    }
    // A step's rounding may carry the wait into one more frame, never into one fewer.
    EXPECT_GE(frames, second) << "the ready buttons wait for a second from the bots' step on";
    EXPECT_LE(frames, second + 1);
}

/// Before a party, the child's ready button stands under the child's own podium, whole on the screen: it stood in the
/// middle, under a computer player's podium.
struct CharactersViewReady : testing::TestWithParam<engine::Vec2> {};

TEST_P(CharactersViewReady, StandsUnderItsOwnPlayersPodium) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = GetParam().x > GetParam().y;
    OpenPartySetUp(rig);
    ChooseCharacterAndTapTheBoard(rig);
    rig.RunUntilShown("mcGuiBtnReady1", kPatience);
    rig.RunFor(1.5f);
    rig.Screenshot(fmt::format("party-characters-view-{}x{}", GetParam().x, GetParam().y));
    const engine::Rect ready = rig::InkedArea(rig.Find("mcGuiBtnReady1"));
    const engine::Rect mark = rig::InkedArea(rig.Find("mcGuiTextP1"));
    EXPECT_TRUE(ready.x <= mark.center().x && mark.center().x <= ready.xMax())
        << "the first player's ready at " << Describe(ready) << " stands apart from the podium marked at "
        << Describe(mark);
    rig::ExpectWholeAndApart(rig, {"mcGuiBtnReady1", "mcGuiBtnPlayer1", "mcGuiPressP1"});
}

INSTANTIATE_TEST_SUITE_P(Shapes, CharactersViewReady,
                         testing::Values(engine::Vec2{2340, 1080}, engine::Vec2{1080, 2340}, engine::Vec2{2048, 1536}),
                         rig::SizeName);

TEST(PartyGrid, TurnsItsPagesBySwipesArrowsAndDotsAndTellsASlotsTapFromADrag) {
    rig::Rig rig(QEL::Register);
    OpenPartySetUp(rig);
    rig.Tap("mcGuiBtnCheck");
    RunUntilScreen(rig, GuiManager::SC_SELECT_CHAR);
    rig.RunFor(1);
    const engine::Ref<GuiSelectCharacter> screen = Selection();
    ASSERT_TRUE(screen);
    // Every page of the four holds characters: none opens empty.
    constexpr std::size_t kPages = 4, kSlotsPerPage = 6;
    ASSERT_GT(screen->grid()->listSlots.size(), (kPages - 1) * kSlotsPerPage);
    ASSERT_LE(screen->grid()->listSlots.size(), kPages * kSlotsPerPage);
    EXPECT_EQ(screen->grid()->listSlots.at(6)->gameObject()->name(), "mcGuiSlot7");
    EXPECT_FALSE(rig.IsShown("mcGuiBtnScrollL"));
    EXPECT_TRUE(rig.IsShown("mcGuiBtnScrollR"));
    rig.Screenshot("party-grid-page-1");

    // Below the last row, the grid's background takes the swipe: 50 pixels are not one, 51 are.
    const engine::Vec2 background = rig.PositionOf("mcGuiSlot5") - engine::Vec2{0, 90};
    rig.Swipe(background, {-50, 0});
    rig.RunFor(1);
    EXPECT_EQ(screen->page(), 1);
    rig.Swipe(background, {-51, 0});
    rig.RunFor(1);
    EXPECT_EQ(screen->page(), 2);
    EXPECT_EQ(screen->grid()->ContentX(), -128);
    EXPECT_TRUE(rig.IsShown("mcGuiBtnScrollL"));
    rig.Screenshot("party-grid-page-2");

    // The arrows, to the last page and back; a press past the last page settles there again.
    rig.Tap("mcGuiBtnScrollR");
    rig.RunFor(1);
    rig.Tap("mcGuiBtnScrollR");
    rig.RunFor(1);
    EXPECT_EQ(screen->page(), 4);
    EXPECT_FALSE(rig.IsShown("mcGuiBtnScrollR"));
    rig.Screenshot("party-grid-page-4");
    screen->OnDisplaceScroll(false);
    rig.RunFor(1);
    EXPECT_EQ(screen->page(), 4);
    EXPECT_EQ(screen->grid()->ContentX(), -384);

    // A dot turns straight to its page; another pressed while the content still glides does nothing.
    const std::vector<engine::Ref<engine::SceneObject>> dots = rig.FindAll("SScreen_IconPageCharacter");
    ASSERT_EQ(dots.size(), 4u);
    rig.Tap(Under(*dots.at(0), "mcGuiCollision"));
    rig.RunFor(0.1f);
    EXPECT_TRUE(screen->scrolling());
    rig.Tap(Under(*dots.at(2), "mcGuiCollision"));
    rig.RunFor(1);
    EXPECT_EQ(screen->page(), 1);
    EXPECT_EQ(screen->grid()->currentPage, 1);
    EXPECT_FALSE(rig.IsShown("mcGuiBtnScrollL"));
    EXPECT_TRUE(rig.IsShown(Under(*dots.at(0), "mcGuiDotOn")));
    EXPECT_FALSE(rig.IsShown(Under(*dots.at(2), "mcGuiDotOn")));

    // On a slot: 40 pixels neither turn nor pick; 29 pick; more than 50 turn the page.
    rig.Swipe("mcGuiSlot2", {40, 0});
    rig.RunFor(1);
    EXPECT_EQ(screen->page(), 1);
    EXPECT_EQ(Global::Shared().avatar[0], 0);
    rig.Swipe("mcGuiSlot2", {29, 0});
    rig.RunFor(1);
    EXPECT_EQ(Global::Shared().avatar[0], 2);
    EXPECT_EQ(MarkerOf(rig, 2), 1);
    EXPECT_EQ(MarkerOf(rig, 1), 0);
    rig.Swipe("mcGuiSlot3", {-60, 0});
    rig.RunFor(1);
    EXPECT_EQ(screen->page(), 2);
    EXPECT_EQ(Global::Shared().avatar[0], 2);
}

TEST(PartyGrid, TheOtherHumansCharacterKeepsItsMarkerAndCannotBeTaken) {
    rig::Rig rig(QEL::Register);
    OpenPartySetUp(rig);
    rig.Tap("mcGuiContSwitch2/mcGuiCollision");
    rig.RunFor(1.5f);
    rig.Tap("mcGuiBtnCheck");
    rig.RunUntilShown("mcGuiButtonReadyP1", kPatience);
    rig.RunFor(0.5f);
    rig.Tap("mcGuiButtonReadyP1");
    rig.RunFor(0.3f);
    rig.Tap("mcGuiButtonReadyP2");
    RunUntilScreen(rig, GuiManager::SC_SELECT_CHAR);
    // The transition, then player 1's banner.
    rig.RunFor(1);
    for (int step = 0; step < 60 && Screen()->popup(); ++step) rig.RunFor(0.1f);
    rig.RunFor(0.5f);
    rig.Tap("mcGuiSlot1");
    rig.RunFor(0.5f);
    ASSERT_EQ(Global::Shared().avatar[0], 1);
    rig.Tap("mcGuiBtnCheck");
    for (int step = 0; step < 100 && GuiSelectCharacter::currPlayer() != 2; ++step) rig.RunFor(0.1f);
    ASSERT_EQ(GuiSelectCharacter::currPlayer(), 2);
    for (int step = 0; step < 100 && (Screen()->popup() || Screen()->state() != Pavo::SScreen::ST_MAINFRAME); ++step)
        rig.RunFor(0.1f);
    rig.RunFor(0.5f);
    EXPECT_EQ(MarkerOf(rig, 1), 1) << "player 1's character shows player 1's marker";
    rig.Screenshot("party-grid-player-2");

    rig.Tap("mcGuiSlot1");
    rig.RunFor(0.5f);
    EXPECT_EQ(Global::Shared().avatar[1], 0);
    EXPECT_EQ(MarkerOf(rig, 1), 1);
    rig.Tap("mcGuiSlot3");
    rig.RunFor(0.5f);
    EXPECT_EQ(Global::Shared().avatar[1], 3);
    EXPECT_EQ(MarkerOf(rig, 3), 2);
    EXPECT_EQ(MarkerOf(rig, 1), 1) << "player 2's pick moved player 1's marker";
}

// A slot keeps no guard of the screen's own: it hears a tap while the selection still comes in and while the pages
// glide, and only a confirm or back under way stills it. A locked slot marks itself as it hears a tap, before it asks
// the screen, so its marker tells whether the slot heard.
TEST(PartyGrid, ASlotHearsATapUntilAConfirmOrBackIsUnderWay) {
    rig::Rig rig(QEL::Register);
    OpenPartySetUp(rig);
    rig.Tap("mcGuiBtnCheck");
    for (int frame = 0; frame < 60 * 60 && ScreenName() != GuiManager::SC_SELECT_CHAR; ++frame) rig.Step();
    ASSERT_EQ(ScreenName(), GuiManager::SC_SELECT_CHAR);
    ASSERT_FALSE(Screen()->IsStopped());
    rig.Tap(rig.PositionOf("mcGuiSlot5"));
    ASSERT_FALSE(Screen()->IsStopped()) << "the selection came in before the tap was over";
    rig.RunFor(1);
    EXPECT_NE(MarkerOf(rig, 5), 0) << "the locked slot did not hear a tap in the selection's intro";

    rig.Tap("mcGuiBtnScrollR");
    rig.RunFor(1);
    rig.Tap("mcGuiBtnScrollL");
    rig.RunFor(0.25f);
    ASSERT_TRUE(Selection()->scrolling());
    rig.Tap("mcGuiSlot3");
    rig.RunFor(1);
    ASSERT_EQ(Global::Shared().avatar[0], 3) << "a slot's tap while the pages glide picked nothing";

    rig.Tap("mcGuiBtnCheck1");
    rig.RunFor(0.1f);
    ASSERT_TRUE(Selection()->pressing());
    rig.Tap("mcGuiSlot6");
    rig.RunFor(0.1f);
    EXPECT_EQ(MarkerOf(rig, 6), 0) << "a slot heard a tap while the confirm was under way";
}

}  // namespace
}  // namespace QEL::Gui
