#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "games/party/PavoProfile.h"
#include "games/party/Register.h"
#include "games/party/board/BoardCamera.h"
#include "games/party/board/BoardScreens.h"
#include "games/party/board/BoardSquareInfo.h"
#include "games/party/board/PartyBoardGame.h"
#include "games/party/board/PartyBoardItem.h"
#include "games/party/board/PartyBoardLayout.h"
#include "games/party/board/PartyModeManager.h"
#include "games/party/board/PlayerAvatar.h"
#include "games/party/core/Global.h"
#include "games/party/gui/GuiGame.h"
#include "games/party/gui/GuiManager.h"
#include "games/party/gui/GuiPopupAchievementUnlock.h"
#include "games/party/gui/GuiPopupAwards.h"
#include "games/party/gui/GuiPopupHelp.h"
#include "games/party/gui/GuiPopupLastsRounds.h"
#include "games/party/gui/GuiPopupSetupOrder.h"
#include "games/party/gui/GuiPopupTurn.h"
#include "games/party/gui/GuiPopupWinner.h"
#include "games/party/gui/Hud.h"
#include "games/party/gui/HudPlayer.h"
#include "games/party/tests/ScreenRig.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Locate.h"
#include "testing/rig/Rig.h"
#include "testing/rig/ScreenSizes.h"
#include "testing/rig/Sight.h"
#include "tools/content/Palette.h"

namespace QEL::Gui {
namespace {

using namespace ScreenRig;
using PartyBoard::ItemType;
using PartyBoard::PartyModeManager;

/// Effects played under a control of a layout so far.
int EffectsUnder(const HudPlayer& layout, const std::string& control) {
    return layout.GetControl(control)->canvas()->gameObject()->transform().ChildCount();
}

bool Shown(const HudPlayer& layout, const std::string& control) { return layout.GetControl(control)->visible(); }

float IconAlpha(const HudPlayer& layout, int player) {
    return layout.GetControl("mcGuiPowerupP" + std::to_string(player + 1))->clip()->alpha();
}

/// The roll button of the human's panel shows, with no popup over the board.
bool HumansRollShown() {
    const engine::Ref<Hud> hud = Hud::instance();
    const engine::Ref<GuiGame> game = GuiGame::instance();
    if (!hud || !game || game->popup() || !hud->VisibleLayout()) return false;
    return hud->VisibleLayout()->GetControl("mcGuiBtnSinglePlayer1") &&
           hud->VisibleLayout()->GetControl("mcGuiBtnSinglePlayer1")->visible();
}

/// Taps Ready, and the roll of the human's turn order, until the human's roll button shows: whether it did.
bool ReadyUntilTheHumansRoll(rig::Rig& rig) {
    for (int step = 0; step < 900 && !HumansRollShown(); ++step) {
        for (const char* button : {"mcGuiBtnReady1", "mcGuiBtnSinglePlayer1"}) {
            if (rig.IsShown(button)) rig.Tap(button);
        }
        rig.RunFor(0.1f);
    }
    return HumansRollShown();
}

/// The human's turn on the board, with its roll button showing: the order's throw and the ready buttons pressed.
void PlayToTheHumansRoll(rig::Rig& rig) {
    OpenPartyBoard(rig);
    ASSERT_TRUE(ReadyUntilTheHumansRoll(rig));
}

/// From the human's roll on the board, its tap, to the roll's close-up at rest.
void OpenTheRoll(rig::Rig& rig) {
    const auto dice = [] {
        const engine::Ref<Pavo::SScreen> popup = GuiGame::instance()->popup();
        return popup && popup.As<GuiPopupDice>();
    };
    rig.Tap("mcGuiBtnSinglePlayer1");
    for (int step = 0; step < 100 && !dice(); ++step) rig.RunFor(0.05f);
    ASSERT_TRUE(dice());
    rig.RunFor(1.5f);
}

/// The triangles of the meshes shown under each object `name`. Software GL shades and bins every one of them on the
/// thread that draws, at each drawing, however small it stands.
std::vector<std::size_t> TrianglesUnderEach(rig::Rig& rig, const std::string& name) {
    std::vector<std::size_t> counts;
    for (const engine::Ref<engine::SceneObject>& root : rig.FindAll(name)) {
        std::size_t indices = 0;
        for (const engine::Ref<engine::MeshRenderer>& shown : root->GetComponentsInChildren<engine::MeshRenderer>())
            if (shown->IsActiveAndEnabled() && shown->mesh) indices += shown->mesh->data().IndexCount();
        counts.push_back(indices / 3);
    }
    return counts;
}

TEST(PartyOrder, ThrowsDiceInTheBoardsGoldAndEachCharactersColourAndPutsTheUiLightOutAtTheEnd) {
    rig::Rig rig(QEL::Register);
    OpenPartyBoard(rig);
    rig.RunUntilShown("mcGuiBtnSinglePlayer1", kPatience);
    ASSERT_TRUE(Global::Shared().uiLight);
    EXPECT_TRUE(Global::Shared().uiLight->activeSelf()) << "the podium is lit while the order is drawn";
    // The throw button lies on the popup's panel: the widest picture of the popup that the screen is wider than.
    const engine::Ref<GuiGame> game = GuiGame::instance();
    ASSERT_TRUE(game && game->popup());
    const engine::Ref<engine::SceneObject> popup = game->popup()->gameObject();
    ASSERT_TRUE(popup);
    std::optional<engine::Rect> panel;
    for (const engine::Ref<engine::Graphic>& picture : popup->GetComponentsInChildren<engine::Graphic>()) {
        const std::optional<engine::Rect> area = rig::Sight::AreaOf(picture->object());
        if (area && area->width < engine::Screen::Size().x && (!panel || area->width > panel->width)) panel = area;
    }
    ASSERT_TRUE(panel);
    const engine::Rect throwButton = PicturesArea(rig.Find("mcGuiBtnSinglePlayer1")).value_or(engine::Rect{});
    EXPECT_TRUE(throwButton.width > 0 && throwButton.x >= panel->x && throwButton.xMax() <= panel->xMax() &&
                throwButton.y >= panel->y && throwButton.yMax() <= panel->yMax())
        << "the button at " << Describe(throwButton) << " sticks out of the panel at " << Describe(*panel);
    rig.Tap("mcGuiBtnSinglePlayer1");
    rig.RunFor(1.5f);
    rig.Screenshot("party-order-dice");
    // The four figures are most of what the screen draws. Plain, a ball for the body, one for the head and two for
    // the eyes at 1,024 triangles each, all four drew within the bench's 16 ms; in their animals' marks each is drawn
    // in at most twice that.
    constexpr std::size_t kFigureTriangles = 2 * 4 * 1024;
    const std::vector<std::size_t> triangles = TrianglesUnderEach(rig, "mcGuiCharacter");
    EXPECT_EQ(triangles.size(), 4u);
    for (std::size_t figure = 0; figure < triangles.size(); ++figure)
        EXPECT_LE(triangles[figure], kFigureTriangles)
            << "figure " << figure + 1 << " draws " << triangles[figure] << " triangles on the turn order";
    // Each name reads whole: the plates stand apart, and no name lies under a figure or a die.
    ExpectApart(DrawnAreas(rig, {"mcGuiBaseName"}), "plate");
    ExpectLabelsClearOfEachOtherAndOfFigures(rig, {"mcGuiTextName", "mcGuiTextP1"}, {"mcGuiCharacter", "mcGuiDice"});
    // Each plate lies on the panel, and the human's "P1" below it stays clear of it.
    const std::vector<engine::Rect> owners = DrawnAreas(rig, {"mcGuiTextP1"});
    ASSERT_FALSE(owners.empty());
    for (const engine::Ref<engine::SceneObject>& shown : rig.FindAll("mcGuiBaseName")) {
        const engine::Rect plate = PicturesArea(*shown).value_or(engine::Rect{});
        EXPECT_TRUE(plate.width > 0 && plate.x >= panel->x && plate.xMax() <= panel->xMax())
            << "the plate at " << Describe(plate) << " sticks out of the panel at " << Describe(*panel);
        for (const engine::Rect& owner : owners)
            EXPECT_FALSE(plate.Overlaps(owner))
                << "the plate at " << Describe(plate) << " is over the \"P1\" at " << Describe(owner);
    }
    const engine::Ref<engine::SceneObject> faces = engine::SceneObject::Find("special_dice/special_dice");
    ASSERT_TRUE(faces);
    const engine::Ref<engine::Renderer> renderer = faces->GetComponent<engine::Renderer>();
    ASSERT_TRUE(renderer);
    std::vector<std::string> names;
    for (const auto& material : renderer->sharedMaterials) names.push_back(material ? material->name() : "");
    const std::string own = Global::GetCharDiceMaterialName(Global::Shared().avatar[0]);
    EXPECT_EQ(names, (std::vector<std::string>{"Gold_dice_mat", own}));

    // Every die, the bots' too once they show their numbers, stands clear of the figures' faces.
    rig.RunFor(1.4f);
    rig.Screenshot("party-order-numbers");
    const std::vector<engine::Rect> dice = ModelAreas(rig, {"mcGuiDice"}),
                                    figures = ModelAreas(rig, {"mcGuiCharacter"});
    ASSERT_GE(dice.size(), 4U);
    for (const engine::Rect& die : dice)
        for (const engine::Rect& figure : figures)
            EXPECT_FALSE(die.Overlaps(figure))
                << "a die at " << Describe(die) << " covers a figure at " << Describe(figure);

    rig.RunUntilShown("mcGuiBtnReady1", kPatience);
    EXPECT_FALSE(Global::Shared().uiLight->activeSelf());
}

// The name plates take their players' colours, and the raspberry and the blue ones are dark: their names, in the ink of
// the popup's words, hardly stood out. Each name's letters stand out from the plate under them.
TEST(PartyOrder, WritesEachNameToStandOutFromItsPlayersPlate) {
    constexpr float kReads = 3;  // the least contrast at which large, bold words read
    rig::Rig rig(QEL::Register);
    OpenPartyBoard(rig);
    rig.RunUntilShown("mcGuiBtnSinglePlayer1", kPatience);
    rig.Tap("mcGuiBtnSinglePlayer1");
    rig.RunFor(1.5f);
    const engine::Bitmap screen = rig.Pixels();
    int plates = 0;
    for (const engine::Ref<engine::SceneObject>& plate : rig.FindAll("mcGuiBaseName")) {
        const std::optional<engine::Rect> area = PicturesArea(*plate);
        if (!area) continue;
        ++plates;
        // The plate's own colour, inside its rounded end; the words, along the band through its middle.
        const int middle = static_cast<int>(area->y + area->height / 2);
        const engine::Color32 ground = screen.GetPixel(static_cast<int>(area->x + area->height * 0.6f), middle);
        float best = 1;
        for (int y = static_cast<int>(area->y + area->height * 0.3f); y < area->y + area->height * 0.7f; ++y)
            for (int x = static_cast<int>(area->x + area->width * 0.25f); x < area->xMax() - area->width * 0.25f; ++x)
                best = std::max(best, ContrastOf(screen.GetPixel(x, y), ground));
        EXPECT_GE(best, kReads) << "the name on the plate at " << Describe(*area) << " of " << int{ground.r} << ","
                                << int{ground.g} << "," << int{ground.b} << " stands out by " << best;
    }
    EXPECT_EQ(plates, 4) << "the order shows a plate for each player";
}

// The human's podium stands higher on the turn order than the computer players', and its place read a line above
// theirs, under its "P1": every place reads on one line, under the plates and the "P1".
TEST(PartyOrder, ReadsEveryPlaceOnOneLine) {
    rig::Rig rig(QEL::Register);
    OpenPartyBoard(rig);
    rig.RunUntilShown("mcGuiBtnSinglePlayer1", kPatience);
    rig.Tap("mcGuiBtnSinglePlayer1");
    std::vector<engine::Rect> places;
    for (int step = 0; step < 100 && places.size() < 4; ++step) {
        rig.RunFor(0.1f);
        places = DrawnAreas(rig, {"mcGuiTextPlace"});
        std::erase_if(places, [](const engine::Rect& place) { return place.width <= 0; });
    }
    rig.Screenshot("party-order-places");
    ASSERT_EQ(places.size(), 4u) << "places written on the turn order";
    const std::vector<engine::Rect> above = DrawnAreas(rig, {"mcGuiTextP1", "mcGuiBaseName"});
    for (const engine::Rect& place : places) {
        // Read from the foot up, the places' letters all stand on the same line.
        EXPECT_NEAR(place.y, places.front().y, 2)
            << "the place at " << Describe(place) << " and the one at " << Describe(places.front());
        for (const engine::Rect& over : above)
            EXPECT_FALSE(place.Overlaps(over)) << "the place at " << Describe(place) << " meets " << Describe(over);
    }
}

// The character chooser's backdrop takes the player's colour: the words on it, the title and the chosen character's
// name and player, stand out from the backdrop beside them however the screen is held.
/// From the party's set-up through its check to the character choice, with the character in `slot` tapped and at rest.
void ChooseTheCharacterIn(rig::Rig& rig, const char* slot) {
    OpenPartySetUp(rig);
    rig.Tap("mcGuiBtnCheck");
    RunUntilScreen(rig, GuiManager::SC_SELECT_CHAR);
    rig.RunFor(1);
    rig.Tap(slot);
    rig.RunFor(1);
}

struct CharacterChooserWords : testing::TestWithParam<engine::Vec2> {};

TEST_P(CharacterChooserWords, StandOutFromTheBackdrop) {
    constexpr float kReads = 3;   // the least contrast at which large, bold words read
    constexpr float kBeside = 6;  // pixels left of the letters' box
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = GetParam().x > GetParam().y;
    ChooseTheCharacterIn(rig, "mcGuiSlot2");
    rig.Screenshot(fmt::format("party-character-{}x{}", GetParam().x, GetParam().y));
    const engine::Bitmap screen = rig.Pixels();
    for (const char* words : {"mcGuiTextTitle", "mcGuiTextP1Name", "mcGuiTextId"}) {
        const engine::Rect area = rig::InkedArea(rig.Find(words));
        ASSERT_GT(area.width, 0) << words << " is not shown";
        const int middle = static_cast<int>(area.y + area.height / 2);
        const engine::Color32 ground = screen.GetPixel(static_cast<int>(area.x - kBeside), middle);
        float best = 1;
        for (int x = static_cast<int>(area.x); x < area.xMax(); ++x)
            best = std::max(best, ContrastOf(screen.GetPixel(x, middle), ground));
        EXPECT_GE(best, kReads) << words << " at " << Describe(area) << " on " << int{ground.r} << "," << int{ground.g}
                                << "," << int{ground.b} << " stands out by " << best;
    }
}

INSTANTIATE_TEST_SUITE_P(SidewaysAndUpright, CharacterChooserWords,
                         testing::Values(engine::Vec2{2340, 1080}, engine::Vec2{1080, 2340}), rig::SizeName);

TEST(PartyPanels, ShowTheCurrentPlayersLayoutWithTheHumansOwnTurnLookUntilTheRoll) {
    rig::Rig rig(QEL::Register);
    PlayToTheHumansRoll(rig);
    Hud& hud = *Hud::instance();
    ASSERT_TRUE(hud.VisibleLayout());
    const HudPlayer& own = *hud.VisibleLayout();
    EXPECT_EQ(own.number(), 1);
    EXPECT_TRUE(Shown(own, "mcGuiTxtScore1_s"));
    EXPECT_TRUE(Shown(own, "mcGuiImageCharacterSelectP1"));
    EXPECT_FALSE(Shown(own, "mcGuiScore1"));
    EXPECT_FALSE(Shown(own, "mcGuiTextRound"));
    EXPECT_EQ(rig.TextOf("mcGuiTxtRoundSelectP1"), "Round 1");
    EXPECT_EQ(rig.TextOf("mcGuiTxtRoundTotalSelectP1"), "of 2");
    // The board's roll label is hidden, and empty.
    EXPECT_FALSE(rig.IsShown("mcGuiTxtRoll"));
    EXPECT_EQ(rig.TextOf("mcGuiTxtRoll"), "");
    rig.Screenshot("party-board-own-turn");

    // The die lands on the rolled face, here a three.
    Global::Shared().cheatDiceValue = 3;
    rig.Tap("mcGuiBtnSinglePlayer1");
    rig.RunFor(0.1f);
    EXPECT_FALSE(Shown(own, "mcGuiBtnSinglePlayer1"));
    EXPECT_TRUE(Shown(own, "mcGuiScore1"));
    EXPECT_FALSE(Shown(own, "mcGuiTxtScore1_s"));
    EXPECT_TRUE(Shown(own, "mcGuiTextRound"));
    rig.RunFor(1.6f);
    rig.Screenshot("party-dice-three");
    // The roll's tint in the player's colour reaches both sides of the screen.
    const std::optional<engine::Rect> tint = PicturesArea(rig.Find("mcGuiBg1"));
    ASSERT_TRUE(tint);
    EXPECT_TRUE(tint->x <= 0 && tint->xMax() >= engine::Screen::Size().x) << "the tint spans " << Describe(*tint);

    // The walk: the counter over the piece counts the steps left down, and goes at the end. The camera follows the
    // piece from behind, so it walks up the screen: its counter never meets the round, which stays readable.
    std::vector<std::string> counts, metTheRound;
    const engine::Ref<Pavo::SScreen> counter = hud.StepCounter(0);
    for (int step = 0; step < 600 && (counts.empty() || counter->canvas()->visible()); ++step) {
        if (counter->canvas()->visible()) {
            const std::string count = rig.TextOf("mcGuiContStepsP1/mcGuiTextSteps");
            if (counts.empty()) rig.Screenshot("party-board-steps");
            if (counts.empty() || counts.back() != count) counts.push_back(count);
            const engine::Vec2 piece = rig.PositionOf(*PartyBoard::PlayerAvatar::Of(0));
            EXPECT_NEAR(rig.PositionOf("mcGuiContStepsP1/mcGuiTextSteps").x, piece.x, 40)
                << "the counter left its piece";
            const std::optional<engine::Rect> disc = PicturesArea(rig.Find("mcGuiContStepsP1"));
            for (const engine::Rect& round : DrawnAreas(rig, {"mcGuiTextRound", "mcGuiTextRoundTotal"}))
                if (disc && disc->Overlaps(round)) metTheRound.push_back(count);
        }
        rig.RunFor(1.f / 30);
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"3", "2", "1"}));
    EXPECT_THAT(metTheRound, testing::IsEmpty()) << "the counters that met the round";
    EXPECT_FALSE(counter->canvas()->visible());

    // Whoever's turn it is, exactly one layout shows: the fourth for any number above 3.
    const struct {
        int player, layout;
    } turns[] = {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {5, 4}};
    for (auto [player, layout] : turns) {
        hud.OnSetParyBoardTarget(player);
        ASSERT_TRUE(hud.VisibleLayout());
        EXPECT_EQ(hud.VisibleLayout()->number(), layout) << "player " << player;
    }

    // The round counts the rounds left down: it starts at 1 and never shows less.
    GlobalState& global = Global::Shared();
    const struct {
        int selected, left;
        const char* shown;
    } rounds[] = {{10, 10, "Round 1"}, {10, 1, "Round 10"}, {10, 12, "Round 1"}};
    for (auto [selected, left, shown] : rounds) {
        global.turnsSelected = selected;
        global.currentGameTurns = left;
        hud.OnSetParyBoardTarget(0);
        EXPECT_EQ(rig.TextOf("mcGuiTextRound"), shown) << left << " of " << selected << " left";
        EXPECT_EQ(rig.TextOf("mcGuiTextRoundTotal"), "of 10");
    }
}

/// Whether a colour seen on the screen is, shaded or not, the hue of one of the players' colours.
bool LooksLike(engine::Color32 seen, engine::Color player) {
    constexpr float kSameHue = 10;       // degrees
    constexpr float kColourful = 0.25f;  // of the span between the darkest and the brightest channel
    const int high = std::max({seen.r, seen.g, seen.b}), low = std::min({seen.r, seen.g, seen.b});
    if (high == 0 || static_cast<float>(high - low) / static_cast<float>(high) < kColourful) return false;
    return HueApart(HueOf(seen), HueOf(engine::Color32::From(player))) < kSameHue;
}

/// The colour drawn in the lower middle of each figure's body under the shown objects of a name, below its head.
std::vector<engine::Color32> FigureBodiesUnder(rig::Rig& rig, const std::string& holder) {
    std::vector<engine::Color32> bodies;
    const auto visit = [&](const auto& self, engine::SceneObject& object) -> void {
        if (!object.IsActive()) return;
        if (object.name() == "body") {
            if (const std::optional<engine::Rect> area = rig::Sight::AreaOf(object); area && area->width > 0)
                bodies.push_back(rig.PixelAt(engine::Vec2{area->center().x, area->y + 0.3f * area->height}));
            return;
        }
        for (const engine::Ref<engine::Transform>& child : object.transform().Children()) self(self, child->object());
    };
    for (const engine::Ref<engine::SceneObject>& object : rig.FindAll(holder)) visit(visit, *object);
    return bodies;
}

/// From the title to the board, where each computer player holds a character of the first four that is not its
/// slot's: players 2, 3 and 4 take the fourth, second and third.
void OpenTheBoardWithTheBotsOnOneAnothersCharacters(rig::Rig& rig) {
    OpenPartySetUp(rig);
    ChooseCharacterAndTapTheBoard(rig);
    rig.RunUntilShown("mcGuiBtnReady1", kPatience);
    rig.RunFor(1.5f);
    constexpr int kOthersCharacters[] = {4, 2, 3};
    std::copy(std::begin(kOthersCharacters), std::end(kOthersCharacters), Global::Shared().avatar.begin() + 1);
    rig.Tap("mcGuiBtnReady1");
    RunUntilScreen(rig, GuiManager::SC_PARTY_BOARD);
}

/// The players' colours, by slot, as the game gives them to what it colours itself.
const std::array<engine::Color, 4>& kPlayersColours = Global::CHAR_COLORS();

// Off the board a figure is its character, standing on its player's plate or under its player's colour: the sample's
// first four characters wore the players' four colours, so player 2's blue plate held a red figure, player 4's.
/// The round on its plate reads the same whichever look the human's panel has: the own-turn look's round texts take
/// the plate's ink, size and place, so that nothing changes there as the look changes.
TEST(PartyPanels, DrawTheRoundOnItsPlateAlikeInTheOwnTurnLookAndTheNormalOne) {
    rig::Rig rig(QEL::Register);
    PlayToTheHumansRoll(rig);
    HudPlayer& own = *Hud::instance()->VisibleLayout();
    ASSERT_TRUE(Shown(own, "mcGuiTxtRoundSelectP1"));
    // The end of "Round 1" and the start of "of 2", where both lie on the plate.
    const engine::Rect number = engine::Locate::ScreenRect(rig.Find("mcGuiTextRound")).value();
    const engine::Rect total = engine::Locate::ScreenRect(rig.Find("mcGuiTextRoundTotal")).value();
    const int left = static_cast<int>(number.center().x), right = static_cast<int>(total.center().x);
    const int foot = static_cast<int>(number.y), top = static_cast<int>(number.yMax());
    const engine::Bitmap ownTurn = rig.Pixels();
    own.ResetAfterRollDice();
    rig.RunFor(0.05f);
    ASSERT_TRUE(Shown(own, "mcGuiTextRound"));
    const engine::Bitmap normal = rig.Pixels();
    int differing = 0;
    for (int y = foot; y < top; ++y) {
        for (int x = left; x < right; ++x) {
            const engine::Color32 a = ownTurn.GetPixel(x, y), b = normal.GetPixel(x, y);
            if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 48) ++differing;
        }
    }
    EXPECT_EQ(differing, 0) << "of the round's " << (right - left) * (top - foot) << " pixels on its plate";
}

TEST(PartyOrder, ShowsNoFigureInAPlayersColourInTheTurnOrderOrTheRoll) {
    rig::Rig rig(QEL::Register);
    OpenTheBoardWithTheBotsOnOneAnothersCharacters(rig);
    const auto expectNoPlayersColour = [&](const char* screen) {
        const std::vector<engine::Color32> bodies = FigureBodiesUnder(rig, "mcGuiCharacter");
        EXPECT_FALSE(bodies.empty()) << screen;
        for (const engine::Color32 body : bodies)
            for (int player = 0; player < 4; ++player)
                EXPECT_FALSE(LooksLike(body, kPlayersColours[player]))
                    << "on " << screen << " a figure is " << int(body.r) << "," << int(body.g) << "," << int(body.b)
                    << ", player " << player + 1 << "'s colour";
    };
    rig.RunUntilShown("mcGuiBtnSinglePlayer1", kPatience);
    rig.Screenshot("party-order-figures");
    expectNoPlayersColour("the turn order");
    ASSERT_EQ(FigureBodiesUnder(rig, "mcGuiCharacter").size(), 4U);

    ASSERT_TRUE(ReadyUntilTheHumansRoll(rig));
    rig.Tap("mcGuiBtnSinglePlayer1");
    const auto rollShown = [] {
        const engine::Ref<GuiGame> game = GuiGame::instance();
        return game && game->popup() && game->popup().As<GuiPopupDice>();
    };
    for (int step = 0; step < 100 && !rollShown(); ++step) rig.RunFor(0.05f);
    ASSERT_TRUE(rollShown());
    rig.RunFor(0.5f);
    rig.Screenshot("party-roll-figure");
    expectNoPlayersColour("the roll");
}

// Player 1's roll button was yellow and every other player's pink, whatever the colour of their panel.
TEST(PartyPanels, DrawEachPlayersRollButtonInThePlayersColour) {
    rig::Rig rig(QEL::Register);
    PlayToTheHumansRoll(rig);
    Hud& hud = *Hud::instance();
    constexpr float kSameHue = 8;  // degrees
    const std::array<engine::Color, 4>& slots = Global::CHAR_COLORS();
    for (int player = 0; player < 2; ++player) {
        const std::string button = "mcGuiBtnSinglePlayer" + std::to_string(player + 1);
        hud.OnSetParyBoardTarget(player);
        hud.VisibleLayout()->SetControlVisible(button, true);
        rig.Step(1);
        const std::optional<engine::Rect> face = PicturesArea(rig.Find(button));
        ASSERT_TRUE(face) << button;
        // Beside the die, on the button's own colour.
        const engine::Color32 seen = rig.Pixels().GetPixel(static_cast<int>(face->x + face->width * 0.12f),
                                                           static_cast<int>(face->y + face->height * 0.5f));
        EXPECT_NEAR(HueOf(seen), HueOf(engine::Color32::From(slots[player])), kSameHue) << button;
    }
}

// The computer players draw their characters, whose own colours may be another player's: each piece still stands in
// its player's colour, on a ring of it, as the player's badge on the panels shows it.
TEST(PartyPanels, ShowEachPlayersPieceRingAndBadgeInThePlayersColour) {
    rig::Rig rig(QEL::Register);
    OpenTheBoardWithTheBotsOnOneAnothersCharacters(rig);
    ASSERT_TRUE(ReadyUntilTheHumansRoll(rig));
    rig.Screenshot("party-board-four-players");

    constexpr float kSameHue = 10;  // degrees
    constexpr float kRingRadius = 0.48f, kBodyHeight = 0.3f;
    const std::array<engine::Color, 4>& slots = Global::CHAR_COLORS();
    const engine::Camera& camera = *engine::Camera::Main();
    const auto pixelAt = [&](engine::Vec3 point) {
        const engine::Vec3 screen = camera.WorldToScreenPoint(point);
        return rig.PixelAt(engine::Vec2{screen.x, screen.y});
    };
    for (int player = 0; player < 4; ++player) {
        const std::string n = std::to_string(player + 1);
        const float hue = HueOf(engine::Color32::From(slots[player]));
        const engine::Transform& piece = rig.Find("PlayerAvatarP" + n).transform();
        const engine::Vec3 pivot = rig.Find("PlayerAvatarP" + n + "/AvatarPivot").transform().position();
        const engine::Vec3 towardsTheCamera =
            (camera.transform().position() - piece.position()) * engine::Vec3{1, 0, 1};
        const struct {
            const char* part;
            engine::Color32 seen;
        } parts[] = {
            {"piece", pixelAt(pivot + engine::Vec3{0, kBodyHeight, 0})},
            {"ring", pixelAt(piece.position() + towardsTheCamera.Normalized() * kRingRadius)},
            {"badge", rig.PixelAt("mcGuiColor" + n)},
        };
        for (const auto& [part, seen] : parts) {
            EXPECT_LT(HueApart(HueOf(seen), hue), kSameHue)
                << "player " << n << "'s " << part << " is " << int(seen.r) << "," << int(seen.g) << "," << int(seen.b);
        }
    }
}

TEST(PartyPanels, CrownTheLeadersAndGlowOnceForEachNewCrown) {
    rig::Rig rig(QEL::Register);
    PlayToTheHumansRoll(rig);
    Hud& hud = *Hud::instance();
    PartyModeManager& party = *PartyModeManager::instance();
    for (int player = 0; player < 4; ++player) party.AddGems(player, -party.GetGems(player));
    hud.SetCrowns();
    hud.OnSetParyBoardTarget(2);
    const HudPlayer& first = *hud.VisibleLayout();
    hud.OnSetParyBoardTarget(0);
    const HudPlayer& layout1 = *hud.VisibleLayout();
    ASSERT_EQ(layout1.number(), 1);
    const int before = EffectsUnder(layout1, "mcGuiImageCrown2"), laterBefore = EffectsUnder(first, "mcGuiImageCrown2");
    EXPECT_EQ(hud.playersCrown, (std::array<int, 4>{0, 0, 0, 0})) << "nobody has gems, so nobody leads";
    for (int player = 1; player <= 4; ++player) EXPECT_FALSE(Shown(first, "mcGuiImageCrown" + std::to_string(player)));

    // Players 1 and 2 tie at 5: both crowned; the glow plays once each, in the first layout only.
    party.AddGems(1, 5);
    party.AddGems(2, 5);
    party.AddGems(3, 2);
    EXPECT_EQ(hud.playersCrown, (std::array<int, 4>{0, 2, 2, 0}));
    for (const auto& [control, shown] : {std::pair{"mcGuiImageCrown1", false}, std::pair{"mcGuiImageCrown2", true},
                                         std::pair{"mcGuiImageCrown3", true}, std::pair{"mcGuiImageCrown4", false}})
        EXPECT_EQ(Shown(first, control), shown) << control;
    const int glows = EffectsUnder(layout1, "mcGuiImageCrown2");
    EXPECT_EQ(glows, before + 1);
    EXPECT_EQ(EffectsUnder(first, "mcGuiImageCrown2"), laterBefore) << "a later layout glowed too";
    hud.SetCrowns();
    EXPECT_EQ(EffectsUnder(layout1, "mcGuiImageCrown2"), glows) << "a held crown glowed again";

    // Player 1 loses the lead, and a lead regained glows again.
    party.AddGems(2, 3);
    EXPECT_EQ(hud.playersCrown, (std::array<int, 4>{0, 0, 2, 0}));
    EXPECT_FALSE(Shown(layout1, "mcGuiImageCrown2"));
    party.AddGems(1, 3);
    EXPECT_EQ(hud.playersCrown, (std::array<int, 4>{0, 2, 2, 0}));
    EXPECT_EQ(EffectsUnder(layout1, "mcGuiImageCrown2"), glows + 1);
}

TEST(PartyPanels, ShowTheHeldItemAndHideItOnceWhenUsed) {
    rig::Rig rig(QEL::Register);
    PlayToTheHumansRoll(rig);
    Hud& hud = *Hud::instance();
    PartyModeManager& party = *PartyModeManager::instance();
    hud.OnSetParyBoardTarget(1);
    const HudPlayer& layout = *hud.VisibleLayout();
    const std::string icon = "mcGuiPowerupP2";

    // Each kind stops on its own frame, a Double on the first.
    const struct {
        ItemType kind;
        int frame;
    } kinds[] = {{ItemType::Double, 1},
                 {ItemType::Triple, 2},
                 {ItemType::Teleport, 3},
                 {ItemType::AllIn, 4},
                 {ItemType::Thief, 5}};
    for (auto [kind, frame] : kinds) {
        party.m_playerItems.at(1).emplace(1, PartyBoard::ItemChances{}, kind, false);
        hud.OnSetParyBoardTarget(1);
        EXPECT_EQ(IconAlpha(layout, 1), 1);
        EXPECT_EQ(layout.GetControl(icon)->clip()->currentFrame() + 1, frame);
    }
    party.m_playerItems.at(1).reset();
    hud.OnSetParyBoardTarget(1);
    EXPECT_EQ(IconAlpha(layout, 1), 0) << "an icon with no item";

    // Gained: shown with its effect, once; used: hidden with its effect, once.
    party.m_playerItems.at(1).emplace(1, PartyBoard::ItemChances{}, ItemType::Thief, false);
    const int before = EffectsUnder(layout, icon);
    hud.TurnOnPupButton(1);
    hud.TurnOnPupButton(1);
    EXPECT_EQ(IconAlpha(layout, 1), 1);
    EXPECT_EQ(EffectsUnder(layout, icon), before + 1);
    hud.ActivatePowerUp(1);
    hud.ActivatePowerUp(1);
    EXPECT_EQ(IconAlpha(layout, 1), 0);
    EXPECT_EQ(EffectsUnder(layout, icon), before + 2);

    // A thief flashes its user's panel one way and its victim's another.
    hud.ActivatePlayerHudFx(1);
    hud.ActivatePlayerHudFx(3, true);
    const auto LastEffect = [&](int player) {
        engine::Transform& under =
            layout.GetControl("FxContainerP" + std::to_string(player + 1))->canvas()->gameObject()->transform();
        return under.ChildCount() ? under.Child(under.ChildCount() - 1).object().name() : std::string();
    };
    EXPECT_EQ(LastEffect(1), "guiFxPUThiefUser(Clone)");
    EXPECT_EQ(LastEffect(3), "guiFxPUThiefVictim(Clone)");
}

/// The card that names an item just won keeps its OK well on its panel, however the screen is held: on a tablet the OK
/// sat across the panel's lower edge.
struct ItemCard : testing::TestWithParam<engine::Vec2> {};

TEST_P(ItemCard, KeepsItsOkOnThePanel) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = GetParam().x > GetParam().y;
    PlayToTheHumansRoll(rig);
    PartyModeManager::instance()->m_playerItems.at(0).emplace(1, PartyBoard::ItemChances{}, ItemType::Thief, false);
    PartyBoard::BoardScreens::Current()->ShowPowerUpMessage(0);
    rig.RunUntilShown("mcGuiBtnYes", kPatience);
    rig.RunFor(1.5f);
    rig.Screenshot(fmt::format("party-item-card-{}x{}", GetParam().x, GetParam().y));
    const engine::Ref<GuiGame> game = GuiGame::instance();
    ASSERT_TRUE(game && game->popup());
    // The panel: the largest picture of the card that the screen is wider than (its words' boxes are wide and low).
    const auto size = [](const engine::Rect& area) { return area.width * area.height; };
    std::optional<engine::Rect> panel;
    for (const engine::Ref<engine::Graphic>& picture :
         game->popup()->gameObject()->GetComponentsInChildren<engine::Graphic>()) {
        const std::optional<engine::Rect> area = rig::Sight::AreaOf(picture->object());
        if (area && area->width < engine::Screen::Size().x && (!panel || size(*area) > size(*panel))) panel = area;
    }
    ASSERT_TRUE(panel);
    const engine::Rect ok = PicturesArea(rig.Find("mcGuiBtnYes")).value_or(engine::Rect{});
    ASSERT_GT(ok.width, 0) << "the OK is not shown";
    // In the card's lower right corner it stands in from the lower edge about as far as from the right one: the lower
    // edge's raised lip was all that lay under it.
    const float below = ok.y - panel->y, right = panel->xMax() - ok.xMax();
    constexpr float kLeastShareOfTheRightGap = 0.75f;
    EXPECT_TRUE(ok.x >= panel->x && right >= 0 && ok.yMax() <= panel->yMax() &&
                below >= kLeastShareOfTheRightGap * right)
        << "the OK at " << Describe(ok) << " stands " << below << " pixels above the lower edge and " << right
        << " in from the right edge of the panel at " << Describe(*panel);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ItemCard,
                         testing::Values(engine::Vec2{2340, 1080}, engine::Vec2{1080, 2340}, engine::Vec2{2048, 1536}),
                         rig::SizeName);

/// The card names each item with its picture drawn sharp, however the screen is held: the items were the emoji font's
/// small glyphs, which the card showed one and a half times their size sideways, and the magnet nearly twice upright
/// on the tablet.
struct ItemPictures : testing::TestWithParam<engine::Vec2> {};

TEST_P(ItemPictures, ShowEachItemSharpOnItsCard) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = GetParam().x > GetParam().y;
    PlayToTheHumansRoll(rig);
    constexpr float kMostMagnified = 1.25f;
    for (const ItemType kind :
         {ItemType::Double, ItemType::Triple, ItemType::Teleport, ItemType::AllIn, ItemType::Thief}) {
        const std::string item = fmt::format("item {}", static_cast<int>(kind));
        SCOPED_TRACE(item);
        PartyModeManager::instance()->m_playerItems.at(0).emplace(1, PartyBoard::ItemChances{}, kind, false);
        PartyBoard::BoardScreens::Current()->ShowPowerUpMessage(0);
        rig.RunFor(1.5f);
        const engine::Ref<GuiGame> game = GuiGame::instance();
        ASSERT_TRUE(game && game->popup().As<GuiPopupMsgPowerup>()) << "no card named the item";
        rig.Screenshot(fmt::format("party-item-{}-{}x{}", static_cast<int>(kind), GetParam().x, GetParam().y));
        ExpectPicturesSharp(*game->popup()->GetControl("mcGuiPowerupImg")->gameObject(), "the picture of " + item,
                            kMostMagnified);
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ItemPictures,
                         testing::Values(engine::Vec2{2340, 1080}, engine::Vec2{1080, 2340}, engine::Vec2{2048, 1536},
                                         engine::Vec2{1536, 2048}),
                         rig::SizeName);

TEST(PartyPanels, CountAGainUpAsItsGemsFlyInOneByOne) {
    rig::Rig rig(QEL::Register);
    PlayToTheHumansRoll(rig);
    Hud& hud = *Hud::instance();
    hud.OnSetParyBoardTarget(0);
    const HudPlayer& layout = *hud.VisibleLayout();
    const auto Score = [&] { return rig.TextOf(*layout.GetControl("mcGuiScore1")->gameObject()); };
    hud.SetScore(0, 2);
    ASSERT_EQ(Score(), "2");

    // A blue square of 3: the score waits for the gems, and meanwhile no other score shows.
    hud.SetDataRefreshScore(true, 0, 2, 5);
    hud.SetScore(0, 5);
    hud.PlayGemFx(0, true);
    EXPECT_EQ(Score(), "2");
    std::vector<std::string> shown{Score()};
    bool flew = false;
    for (int step = 0; step < 300 && hud.refreshScore(); ++step) {
        rig.RunFor(1.f / 60);
        if (!flew && rig.IsShown("GemUI(Clone)")) {
            flew = true;
            rig.Screenshot("party-board-gem-flight");
        }
        if (Score() != shown.back()) shown.push_back(Score());
    }
    EXPECT_TRUE(flew);
    EXPECT_EQ(shown, (std::vector<std::string>{"2", "3", "4", "5"}));
    EXPECT_FALSE(hud.refreshScore());
    rig.RunFor(0.5f);
    EXPECT_FALSE(rig.IsShown("GemUI(Clone)")) << "a landed gem stayed";
    hud.SetScore(0, 7);
    EXPECT_EQ(Score(), "7") << "the scores did not come back after the count";

    // A blue square worth nothing has no gem to fly, and holds no later score back.
    hud.SetDataRefreshScore(true, 0, 7, 7);
    hud.SetScore(0, 8);
    EXPECT_EQ(Score(), "8");
    hud.SetScore(0, 7);

    // A red square: the loss flashes on the panel, nothing flies, and the score shows at once.
    const int flashes = layout.GetControl("FxContainerP1")->canvas()->gameObject()->transform().ChildCount();
    hud.SetDataRefreshScore(false, 0, 7, 4);
    hud.PlayGemFx(0, false);
    hud.SetScore(0, 4);
    EXPECT_EQ(Score(), "4");
    EXPECT_FALSE(hud.refreshScore());
    EXPECT_EQ(layout.GetControl("FxContainerP1")->canvas()->gameObject()->transform().ChildCount(), flashes + 1);
    rig.RunFor(1);
    EXPECT_FALSE(rig.IsShown("GemUI(Clone)"));
}

/// The label over a piece that has won or lost gems says "Bonus!" only over a hidden square's gems: a red square's
/// loss read "Bonus!" over its "-3".
TEST(PartyPanels, SayBonusOnlyOverTheGemsOfAHiddenSquare) {
    rig::Rig rig(QEL::Register);
    PlayToTheHumansRoll(rig);
    Hud& hud = *Hud::instance();
    using Reaction = PartyBoard::PlayerAvatar::ReactionType;
    const struct {
        Reaction reaction;
        bool bonus;
    } cases[] = {{Reaction::BlueSquare, false},
                 {Reaction::RedSquare, false},
                 {Reaction::DoubleRedSquare, false},
                 {Reaction::HiddenSquare, true}};
    for (const auto& [reaction, bonus] : cases) {
        SCOPED_TRACE(static_cast<int>(reaction));
        hud.ShowReactionMessage(0, static_cast<int>(reaction), 3);
        rig.RunFor(0.2f);
        ASSERT_TRUE(rig.IsShown("mcGuiTextGems")) << "no label shows the gems";
        EXPECT_EQ(rig.IsShown("mcGuiTextBonus"), bonus) << "the label over the gems says \"Bonus!\"";
        rig.RunUntilHidden("mcGuiTextGems");
    }
}

TEST(PartyPanels, VeilTheCameraSurpriseShotInAndOutAndLetItGoOn) {
    rig::Rig rig(QEL::Register);
    PlayToTheHumansRoll(rig);
    const engine::Ref<PartyBoard::BoardCamera> camera = PartyBoard::PartyBoardGame::game()->Camera();
    ASSERT_TRUE(camera);
    bool shown = false;
    camera->SurpriseShot(*PartyBoard::PlayerAvatar::Of(0), [&] { shown = true; }, false);
    bool veiled = false, unveiled = false;
    for (int step = 0; step < 600 && camera->OnSurpriseSequence(); ++step) {
        rig.RunFor(1.f / 30);
        if (!veiled && rig.IsShown("KINETRA_gui_popups_common_fade_in")) {
            veiled = true;
            rig.RunFor(0.3f);
            rig.Screenshot("party-board-surprise-fade");
        }
        unveiled = unveiled || rig.IsShown("KINETRA_gui_popups_common_fade_out");
    }
    EXPECT_TRUE(veiled);
    EXPECT_TRUE(unveiled);
    EXPECT_TRUE(shown) << "the shot did not reach its result";
    EXPECT_FALSE(camera->OnSurpriseSequence());
}

/// The inked `label` starts on the right of the inked `count`, within three of the count's heights, and level with it.
void ExpectRightAfter(rig::Rig& rig, const std::string& label, const std::string& count) {
    const std::vector<engine::Rect> ink = DrawnAreas(rig, {label}), beside = DrawnAreas(rig, {count});
    ASSERT_EQ(ink.size(), 1U) << label;
    ASSERT_EQ(beside.size(), 1U) << count;
    constexpr float kHeightsApart = 3;
    const float gap = ink[0].x - beside[0].xMax(), middle = ink[0].y + ink[0].height / 2;
    EXPECT_TRUE(gap >= 0 && gap <= beside[0].height * kHeightsApart)
        << label << " at " << Describe(ink[0]) << " stands " << gap << " pixels after " << count << " at "
        << Describe(beside[0]);
    EXPECT_TRUE(middle >= beside[0].y && middle <= beside[0].yMax())
        << label << " at " << Describe(ink[0]) << " is not level with " << count << " at " << Describe(beside[0]);
}

/// Gives the board's awards to the players that each list marks, and opens the awards' popup over the board.
void OpenTheAwards(const std::array<int, 4>& minigameMaster, const std::array<int, 4>& impressneitor,
                   const std::array<int, 4>& mostPersistent) {
    GlobalState& global = Global::Shared();
    global.minigameMaster = minigameMaster;
    global.impressneitor = impressneitor;
    global.mostPersistent = mostPersistent;
    GuiGame::instance()->AddPopup(Pavo::MakeScreen<GuiPopupAwards>());
}

TEST(PartyAwardsGems, FlyTwoAtATimeToTheWinnerWhoseGemsCountUpWithEachFlight) {
    rig::Rig rig(QEL::Register);
    PlayToTheHumansRoll(rig);
    const int before = PartyModeManager::instance()->GetGems(1);
    OpenTheAwards({0, 1, 0, 0}, {}, {});

    // The sample's minigame master earns 10 gems: five flights, and the total shown steps by two with each.
    const engine::Ref<GuiPopupAwards> awards = GuiGame::instance()->popup().As<GuiPopupAwards>();
    ASSERT_TRUE(awards);
    engine::Transform& trail = awards->GetControl("containerFxTrail")->canvas()->gameObject()->transform();
    std::vector<std::string> totals;
    int flights = 0;
    const engine::SceneObject* flying = nullptr;
    bool gemsBeforeTheWinner = false;
    for (int step = 0; step < 900 && !rig.IsShown("mcGuiBtnNext"); ++step) {
        rig.RunFor(1.f / 60);
        const engine::SceneObject* gem = nullptr;
        for (const engine::Ref<engine::Transform>& child : trail.Children()) {
            if (child->object().name() == "GemUI(Clone)") gem = &child->object();
        }
        if (gem && gem != flying && ++flights == 1) {
            rig.Screenshot("party-awards-gem");
            // The gem sets off beside the "+N", not over it, and the "+N" stands just after the count it adds to.
            ExpectLabelsClearOfEachOtherAndOfFigures(rig, {"mcGuiTextScoreTotal1"}, {"GemUI(Clone)"});
            ExpectRightAfter(rig, "mcGuiTextScoreTotal1", "mcGuiTextScore1");
        }
        flying = gem;
        if (!rig.IsShown("mcGuiTextScore1")) {
            gemsBeforeTheWinner = gemsBeforeTheWinner || rig.IsShown("mcGuiTextScoreTotal1");
            continue;
        }
        const std::string total = rig.TextOf("mcGuiTextScore1");
        if (totals.empty() || totals.back() != total) totals.push_back(total);
    }
    EXPECT_EQ(flights, 5);
    EXPECT_FALSE(gemsBeforeTheWinner) << "the award's \"+10\" showed before the roulette named its winner";
    std::vector<std::string> expected;
    for (int shown = before; shown <= before + 10; shown += 2) expected.push_back(std::to_string(shown));
    EXPECT_EQ(totals, expected);
    EXPECT_EQ(PartyModeManager::instance()->GetGems(1), before + 10);
}

// The awards' winner's count stands on a plate of the winner's colour, and in the popup's ink it hardly stood out on
// the raspberry one. Three awards to three players: each count's figures stand out from the plate under them.
TEST(PartyAwards, WriteEachWinnersGemCountToStandOutFromTheirPlate) {
    constexpr float kReads = 3;  // the least contrast at which large, bold words read
    rig::Rig rig(QEL::Register);
    PlayToTheHumansRoll(rig);
    OpenTheAwards({1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0});
    for (int award = 1; award <= 3; ++award) {
        for (int step = 0; step < 900 && !rig.IsShown("mcGuiBtnNext"); ++step) rig.RunFor(0.05f);
        ASSERT_TRUE(rig.IsShown("mcGuiBtnNext")) << "award " << award << " never counted its gems";
        rig.RunFor(1.5f);  // Next grown in whole
        const std::optional<engine::Rect> plate = PicturesArea(rig.Find("mcGuiPlayerBase1"));
        ASSERT_TRUE(plate);
        const engine::Bitmap screen = rig.Pixels();
        // The plate's own colour, above the figures; the figures, along the band through its middle right of the gem.
        const engine::Color32 ground = screen.GetPixel(static_cast<int>(plate->x + plate->width / 2),
                                                       static_cast<int>(plate->y + plate->height * 0.12f));
        float best = 1;
        for (int y = static_cast<int>(plate->y + plate->height * 0.3f); y < plate->y + plate->height * 0.7f; ++y)
            for (int x = static_cast<int>(plate->x + plate->width * 0.45f); x < plate->xMax() - 4; ++x)
                best = std::max(best, ContrastOf(screen.GetPixel(x, y), ground));
        EXPECT_GE(best, kReads) << "award " << award << "'s count \"" << rig.TextOf("mcGuiTextScore1")
                                << "\" on the plate at " << Describe(*plate) << " of " << int{ground.r} << ","
                                << int{ground.g} << "," << int{ground.b} << " stands out by " << best;
        if (award < 3) {
            rig.Tap("mcGuiBtnNext");
            for (int step = 0; step < 200 && rig.IsShown("mcGuiBtnNext"); ++step) rig.RunFor(0.05f);
        }
    }
}

TEST(PartyAwards, GoStraightToTheWinnerWhenNobodyEarnedOne) {
    rig::Rig rig(QEL::Register);
    PlayToTheHumansRoll(rig);
    std::array<int, 4> gems{};
    for (int player = 0; player < 4; ++player)
        gems.at(static_cast<std::size_t>(player)) = PartyModeManager::instance()->GetGems(player);
    OpenTheAwards({}, {}, {});
    for (int step = 0; step < 600 && !GuiGame::instance()->popup().As<GuiPopupWinner>(); ++step) rig.RunFor(0.05f);
    ASSERT_TRUE(GuiGame::instance()->popup().As<GuiPopupWinner>()) << "the awards stopped with none to give";
    for (int player = 0; player < 4; ++player)
        EXPECT_EQ(PartyModeManager::instance()->GetGems(player), gems.at(static_cast<std::size_t>(player)))
            << "player " << player + 1;
}

/// The names of the characters whose parts stand on `stand`, shown, in the order of its parts.
std::vector<std::string> FiguresOn(const engine::SceneObject& stand) {
    std::vector<std::string> owners;
    for (const engine::Ref<engine::MeshRenderer>& part : stand.GetComponentsInChildren<engine::MeshRenderer>()) {
        if (!part->IsActiveAndEnabled() || !part->mesh || part->mesh->name().empty()) continue;
        const std::string& mesh = part->mesh->name();
        owners.push_back(mesh.substr(0, mesh.find('_')));
    }
    return owners;
}

// In the awards' roulette a figure follows another every tenth of a second, and a new one was seen wearing the marks
// of the one before it. At every frame of the roulette, at the steps of a slow machine too, the stand holds one
// figure, and its eyes and marks are its own character's.
TEST(PartyAwards, ShowEachFigureOfTheRouletteInItsOwnMarks) {
    for (const float frame : {1.f / 60, 0.13f}) {
        rig::Rig rig(QEL::Register, rig::ScreenOf(engine::Vec2{1536, 2048}));
        rig.host.landscape = false;
        PlayToTheHumansRoll(rig);
        OpenTheAwards({0, 1, 0, 0}, {}, {});
        const engine::Ref<GuiPopupAwards> awards = GuiGame::instance()->popup().As<GuiPopupAwards>();
        ASSERT_TRUE(awards);
        const engine::SceneObject& stand = *awards->GetControl("mcGuiBase11")->canvas()->gameObject();
        std::vector<std::string> shown;
        for (int step = 0; step < 900 && !rig.IsShown("mcGuiTextP1Name"); ++step) {
            rig.RunFor(frame);
            const std::vector<std::string> owners = FiguresOn(stand);
            if (owners.empty()) continue;
            EXPECT_EQ(std::ranges::count(owners, owners.front()), std::ssize(owners))
                << "at step " << step << " of " << frame << " s the stand wears the marks of "
                << testing::PrintToString(owners);
            if (shown.empty() || shown.back() != owners.front()) shown.push_back(owners.front());
        }
        EXPECT_GT(shown.size(), 8U) << "the roulette showed " << testing::PrintToString(shown);
    }
}

/// Where the parts on `stand` are drawn, together.
engine::Rect FigureArea(const engine::SceneObject& stand) {
    std::optional<engine::Rect> area;
    for (const engine::Ref<engine::MeshRenderer>& part : stand.GetComponentsInChildren<engine::MeshRenderer>()) {
        const std::optional<engine::Rect> own = rig::Sight::AreaOf(part->object());
        if (!own) continue;
        area = area ? engine::Rect::MinMax({std::min(area->x, own->x), std::min(area->y, own->y)},
                                           {std::max(area->xMax(), own->xMax()), std::max(area->yMax(), own->yMax())})
                    : *own;
    }
    return area.value_or(engine::Rect{});
}

/// Reads the screen as the frame ends, before what the frame destroyed has gone, as the window shows it: a read
/// after the frame would draw the screen again without it.
struct FrameEndPicture final : engine::Component {
    static void Describe(engine::Type<FrameEndPicture>&) {}
    void OnGui() override { picture = engine::Graphics::ReadScreen(); }
    std::optional<engine::Bitmap> picture;
};

// In the window the roulette once drew a figure with the marks of another over it, in the frame that it took the
// stand: the figure that it took the place of, let go of to be destroyed as the frame ended, was drawn there as well.
// The frame in which a figure takes the stand shows there what the next frame shows, the new figure alone.
TEST(PartyAwards, DrawEachFigureOfTheRouletteAloneInTheFrameItTakesTheStand) {
    constexpr int kFar = 60;               // of 255 in a channel: another colour, not a step's shading
    constexpr float kMostChanged = 0.02f;  // of the figure's pixels
    rig::Rig rig(QEL::Register);
    PlayToTheHumansRoll(rig);
    OpenTheAwards({0, 1, 0, 0}, {}, {});
    const engine::Ref<GuiPopupAwards> awards = GuiGame::instance()->popup().As<GuiPopupAwards>();
    ASSERT_TRUE(awards);
    const engine::SceneObject& stand = *awards->GetControl("mcGuiBase11")->canvas()->gameObject();
    FrameEndPicture& frameEnd = engine::SceneObject::Create("FrameEndPicture").AddComponent<FrameEndPicture>();
    std::string last;
    std::optional<engine::Bitmap> taking;  // the frame in which the figure shown took the stand
    engine::Rect area;
    int swaps = 0;
    for (int step = 0; step < 900 && !rig.IsShown("mcGuiTextP1Name"); ++step) {
        rig.RunFor(1.f / 60);
        const std::vector<std::string> owners = FiguresOn(stand);
        if (owners.empty() || !frameEnd.picture) continue;
        if (owners.front() != last) {
            last = owners.front();
            taking = frameEnd.picture;
            area = FigureArea(stand);
            continue;
        }
        if (!taking) continue;
        const engine::Bitmap& now = *frameEnd.picture;
        int changed = 0, all = 0;
        for (int y = std::max(0, static_cast<int>(area.y)); y < std::min<int>(now.height(), area.yMax()); ++y) {
            for (int x = std::max(0, static_cast<int>(area.x)); x < std::min<int>(now.width(), area.xMax()); ++x) {
                const engine::Color32 a = taking->GetPixel(x, y), b = now.GetPixel(x, y);
                ++all;
                changed += std::abs(a.r - b.r) > kFar || std::abs(a.g - b.g) > kFar || std::abs(a.b - b.b) > kFar;
            }
        }
        EXPECT_LE(changed, all * kMostChanged)
            << "the frame in which " << last << " took the stand at " << Describe(area) << " differs from the next in "
            << changed << " of its " << all << " pixels";
        taking.reset();
        ++swaps;
    }
    EXPECT_GT(swaps, 8) << "the roulette showed few figures";
}

/// The winner's podium, from the human's roll, with the trophies that it brings closed: each step's number and the
/// ring that its figure stands on.
struct Podium {
    std::vector<engine::Rect> numbers, rings;
};

Podium OpenTheWinnersPodium(rig::Rig& rig) {
    GuiGame::instance()->AddPopup(Pavo::MakeScreen<GuiPopupWinner>());
    for (int step = 0; step < 900 && !rig.IsShown("mcGuiBtnHome"); ++step) {
        if (rig.IsShown("mcGuiBtnCheck")) rig.Tap("mcGuiBtnCheck");
        rig.RunFor(0.1f);
    }
    EXPECT_TRUE(rig.IsShown("mcGuiBtnHome"));
    Podium podium;
    const auto visit = [&](const auto& self, engine::SceneObject& object) -> void {
        if (!object.IsActive()) return;
        if (object.name() == "place") podium.numbers.push_back(rig::InkedArea(object));
        if (object.name() == "mcGuiBase")
            if (const std::optional<engine::Rect> ring = PicturesArea(object)) podium.rings.push_back(*ring);
        for (const engine::Ref<engine::Transform>& child : object.transform().Children()) self(self, child->object());
    };
    visit(visit, *GuiGame::instance()->popup()->gameObject());
    return podium;
}

// Each step of the winner's podium shows its number whole below the ring that its figure stands on: the fourth step
// was too short, and its ring lay over the top of its "4".
TEST(PartyWinner, ShowsEachStepsNumberClearOfTheFiguresAndTheirRings) {
    rig::Rig rig(QEL::Register);
    PlayToTheHumansRoll(rig);
    const auto [numbers, rings] = OpenTheWinnersPodium(rig);
    rig.Screenshot("party-winner-podium");
    ASSERT_EQ(numbers.size(), 4U);
    ASSERT_EQ(rings.size(), 4U);
    ExpectLabelsClearOfEachOtherAndOfFigures(rig, {"place"}, {"mcGuiPodium"});
    for (const engine::Rect& number : numbers)
        for (const engine::Rect& ring : rings)
            EXPECT_FALSE(number.Overlaps(ring))
                << "the number at " << Describe(number) << " is under the ring at " << Describe(ring);
}

/// The picture `name` stands on no tile of its own, as the buttons do: inside each of its corners the screen behind it
/// shows. The board's badge, a house on a green tile in the corner across from the Home button, read as a second one.
void ExpectNoTileUnder(rig::Rig& rig, const std::string& name) {
    constexpr float kIn = 0.12f;  // of its width and height from a corner: inside a tile's rounded corner
    constexpr int kBeside = 8;    // pixels outside the corner, where the screen behind it shows
    constexpr int kSame = 40;     // of 255 in one channel at most
    const std::optional<engine::Rect> area = PicturesArea(rig.Find(name));
    ASSERT_TRUE(area) << name << " is not shown";
    const engine::Bitmap screen = rig.Pixels();
    for (const auto [sx, sy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
        const float x = area->x + (sx ? area->width * (1 - kIn) : area->width * kIn),
                    y = area->y + (sy ? area->height * (1 - kIn) : area->height * kIn);
        const int outX = static_cast<int>(sx ? area->xMax() + kBeside : area->x - kBeside),
                  outY = static_cast<int>(sy ? area->yMax() + kBeside : area->y - kBeside);
        const engine::Color32 inside = screen.GetPixel(static_cast<int>(x), static_cast<int>(y)),
                              behind = screen.GetPixel(std::clamp(outX, 0, screen.width() - 1),
                                                       std::clamp(outY, 0, screen.height() - 1));
        const int apart =
            std::max({std::abs(inside.r - behind.r), std::abs(inside.g - behind.g), std::abs(inside.b - behind.b)});
        EXPECT_LE(apart, kSame) << name << " at " << Describe(*area) << " stands on a tile: " << int{inside.r} << ","
                                << int{inside.g} << "," << int{inside.b} << " inside its corner at "
                                << static_cast<int>(x) << "," << static_cast<int>(y) << ", " << int{behind.r} << ","
                                << int{behind.g} << "," << int{behind.b} << " behind it";
    }
}

/// However the screen is held, the podium stands whole on it and about its middle, with the home button clear of every
/// figure, ring and label.
struct WinnersPodium : testing::TestWithParam<engine::Vec2> {};

TEST_P(WinnersPodium, StandsWholeOnTheScreenClearOfTheHomeButton) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = GetParam().x > GetParam().y;
    PlayToTheHumansRoll(rig);
    const auto [numbers, rings] = OpenTheWinnersPodium(rig);
    rig.Screenshot(fmt::format("party-winner-{}x{}", GetParam().x, GetParam().y));
    ASSERT_EQ(rings.size(), 4U);
    std::vector<engine::Rect> parts = ModelAreas(rig, {"mcGuiPodium"});
    ASSERT_FALSE(parts.empty());
    for (const std::vector<engine::Rect>& more :
         {numbers, rings, DrawnAreas(rig, {"mcGuiTextName", "mcGuiTextName_s", "mcGuiTextScore", "mcGuiTextScore_s"})})
        parts.insert(parts.end(), more.begin(), more.end());
    const engine::Rect home = engine::Locate::ScreenRect(rig.Find("mcGuiBtnHome")).value();
    float left = GetParam().x, right = 0;
    for (const engine::Rect& part : parts) {
        EXPECT_TRUE(part.x >= 0 && part.y >= 0 && part.xMax() <= GetParam().x && part.yMax() <= GetParam().y)
            << Describe(part) << " is cut off by the screen's edge";
        EXPECT_FALSE(home.Overlaps(part)) << "the home button at " << Describe(home) << " is over " << Describe(part);
        left = std::min(left, part.x);
        right = std::max(right, part.xMax());
    }
    // The steps are not pushed to one side: their middle lies within a ring's width of the screen's.
    EXPECT_LT(std::abs((left + right) / 2 - GetParam().x / 2), rings.front().width)
        << "the podium runs from " << left << " to " << right;
    // Each step's name and gems read at arm's length: sideways they stood in the row's smallest words.
    const std::vector<engine::Rect> labels = DrawnAreas(rig, {"mcGuiTextName", "mcGuiTextScore"});
    ASSERT_EQ(labels.size(), 8U);
    for (const engine::Rect& label : labels)
        EXPECT_GE(label.height, std::min(GetParam().x, GetParam().y) * kReadableShare)
            << "a name or score at " << Describe(label) << " is small";
    // The human's "P1" reads on its step, clear of every figure, name and score: it stood behind its own figure.
    ASSERT_EQ(DrawnAreas(rig, {"mcGuiTextP1"}).size(), 1U) << "the human's \"P1\" is not shown";
    EXPECT_TRUE(DrawnAreas(rig, {"mcGuiTextP2"}).empty()) << "a \"P2\" shows with one human";
    ExpectLabelsClearOfEachOtherAndOfFigures(rig, {"mcGuiTextP1"}, {"mcGuiPodium"});
    const engine::Rect owner = DrawnAreas(rig, {"mcGuiTextP1"}).front();
    for (const engine::Rect& label : DrawnAreas(rig, {"mcGuiTextName", "mcGuiTextScore"}))
        EXPECT_FALSE(owner.Overlaps(label)) << "the \"P1\" at " << Describe(owner) << " meets " << Describe(label);
    ExpectNoTileUnder(rig, "mcGuiBgBoard");
    // The pillars under the steps were pictures taller than the screen, which made the loads before every minigame
    // longer: no picture that the podium draws is larger than the screen it was laid out for.
    const engine::Vec2 reference = QEL::PavoProfile().app.referenceSize;
    for (const engine::Ref<engine::Image>& image :
         GuiGame::instance()->popup()->gameObject()->GetComponentsInChildren<engine::Image>()) {
        if (!image->sprite) continue;
        const engine::Rect pixels = image->sprite->rect();
        EXPECT_TRUE(pixels.width <= reference.x && pixels.height <= reference.y)
            << "a picture of " << pixels.width << "x" << pixels.height << " pixels on "
            << image->object().transform().parent()->object().name();
    }
    // Low down, the first step's pillar met the yellow ground in the same yellow.
    constexpr float kLow = 0.04f;                // of the height, above the foot
    constexpr int kToldApart = 24;               // of 255, in one channel at least
    const engine::Rect first = numbers.front();  // the first place's step comes first
    const engine::Bitmap screen = rig.Pixels();
    const int low = static_cast<int>(GetParam().y * kLow);
    const engine::Color32 pillar = screen.GetPixel(static_cast<int>(first.center().x), low),
                          ground = screen.GetPixel(1, low);
    EXPECT_GT(std::max({std::abs(pillar.r - ground.r), std::abs(pillar.g - ground.g), std::abs(pillar.b - ground.b)}),
              kToldApart)
        << "the first step's pillar, " << int{pillar.r} << "," << int{pillar.g} << "," << int{pillar.b}
        << ", melts into the ground, " << int{ground.r} << "," << int{ground.g} << "," << int{ground.b};
}

INSTANTIATE_TEST_SUITE_P(PhoneUprightAndTablet, WinnersPodium,
                         testing::Values(engine::Vec2{2400, 1080}, engine::Vec2{1080, 2400}, engine::Vec2{2048, 1536}),
                         rig::SizeName);

/// How many pixels of the middle of each shown head under the objects `figures` are of the eyes' ink: a head whose eyes
/// lay inside it showed none.
std::vector<int> InkInTheHeads(rig::Rig& rig, const std::string& figures) {
    const engine::Bitmap picture = rig.Pixels();
    const engine::Color32 ink = engine::Color32::From(content::kInk);
    std::vector<engine::Rect> areas;
    const auto visit = [&](const auto& self, engine::SceneObject& object) -> void {
        if (!object.IsActive()) return;
        if (object.name() == "head") {
            const std::optional<engine::Rect> area = rig::Sight::AreaOf(object);
            if (rig::Sight::IsShown(object) && area && area->width > 0) areas.push_back(*area);
        }
        for (const engine::Ref<engine::Transform>& child : object.transform().Children()) self(self, child->object());
    };
    for (const engine::Ref<engine::SceneObject>& figure : rig.FindAll(figures)) visit(visit, *figure);
    std::vector<int> heads;
    for (const engine::Rect& head : areas) {
        // The face, seen from the front or a little above: the middle half of the head across and in height.
        const engine::Rect face{head.x + head.width / 4, head.y + head.height / 4, head.width / 2, head.height / 2};
        int inked = 0;
        for (int y = static_cast<int>(face.y); y < static_cast<int>(face.yMax()); ++y)
            for (int x = static_cast<int>(face.x); x < static_cast<int>(face.xMax()); ++x)
                inked += picture.Contains(x, y) && ContrastOf(picture.GetPixel(x, y), ink) < 1.6f;
        heads.push_back(inked);
    }
    return heads;
}

/// Each figure shows its face, its eyes on the front of its head, while it is chosen and on the winners' podium.
struct FiguresFaces : testing::TestWithParam<engine::Vec2> {};

TEST_P(FiguresFaces, ShowWhileChosenAndOnThePodium) {
    static constexpr int kEyes = 20;  // pixels of ink that two eyes show at the least, at the smallest head
    const auto expectFaces = [&](const std::vector<int>& heads, size_t count, const std::string& where) {
        EXPECT_EQ(heads.size(), count) << where;
        for (const int inked : heads) EXPECT_GE(inked, kEyes) << "a head " << where << " shows no eyes";
    };
    {
        rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
        rig.host.landscape = GetParam().x > GetParam().y;
        ChooseTheCharacterIn(rig, "mcGuiSlot1");
        rig.Screenshot(fmt::format("party-chosen-face-{}x{}", GetParam().x, GetParam().y));
        expectFaces(InkInTheHeads(rig, "mcGuiCharacter1"), 1, "while chosen");
    }
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = GetParam().x > GetParam().y;
    PlayToTheHumansRoll(rig);
    OpenTheWinnersPodium(rig);
    rig.Screenshot(fmt::format("party-podium-faces-{}x{}", GetParam().x, GetParam().y));
    expectFaces(InkInTheHeads(rig, "mcGuiPodium"), 4, "on the podium");
}

INSTANTIATE_TEST_SUITE_P(SidewaysAndUpright, FiguresFaces,
                         testing::Values(engine::Vec2{2340, 1080}, engine::Vec2{1080, 2340}), rig::SizeName);

/// How much of each shown head under the objects `figures` (every figure's, where empty), with what stands on it, the
/// marks of its animal cover: the pixels that change when its marks are hidden, over those that change when the whole
/// head is. A figure of two plain balls in its colour read as no animal.
std::vector<std::pair<std::string, float>> MarksShownOnTheHeads(rig::Rig& rig, const std::string& figures) {
    std::vector<engine::Ref<engine::SceneObject>> heads;
    const auto visit = [&](const auto& self, engine::SceneObject& object) -> void {
        if (!object.IsActive()) return;
        if (object.name() == "head" && rig::Sight::IsShown(object)) heads.emplace_back(object);
        for (const engine::Ref<engine::Transform>& child : object.transform().Children()) self(self, child->object());
    };
    for (const engine::Ref<engine::SceneObject>& root : rig.FindAll(figures.empty() ? "head" : figures))
        visit(visit, *root);
    // The marks of the head and of the body beside it.
    const auto marksOf = [](engine::SceneObject& head) {
        std::vector<engine::Ref<engine::SceneObject>> marks;
        const engine::Ref<engine::Transform> figure = head.transform().parent();
        if (!figure) return marks;
        for (const engine::Ref<engine::Transform>& part : figure->Children())
            for (const engine::Ref<engine::Transform>& child : part->Children())
                if (child->object().name() == "marks") marks.emplace_back(child->object());
        return marks;
    };
    std::vector<std::pair<std::string, float>> shares;
    for (const engine::Ref<engine::SceneObject>& head : heads) {
        const std::optional<engine::Rect> area = rig::Sight::AreaOf(*head);
        if (!area || area->width <= 0) continue;
        // The ears and horns stand out of the head, the stripes and spots on the body below it.
        const engine::Rect round{area->x - area->width, area->y - area->height, area->width * 3, area->height * 3};
        const auto changed = [&](const engine::Bitmap& before, const engine::Bitmap& after) {
            int count = 0;
            for (int y = static_cast<int>(round.y); y < static_cast<int>(round.yMax()); ++y)
                for (int x = static_cast<int>(round.x); x < static_cast<int>(round.xMax()); ++x)
                    count += before.Contains(x, y) && ContrastOf(before.GetPixel(x, y), after.GetPixel(x, y)) > 1.3f;
            return count;
        };
        const std::vector<engine::Ref<engine::SceneObject>> marks = marksOf(*head);
        const auto hidden = [&](const std::vector<engine::Ref<engine::SceneObject>>& parts) {
            for (const engine::Ref<engine::SceneObject>& part : parts) part->SetActive(false);
            rig.Step();
            const engine::Bitmap picture = rig.Pixels();
            for (const engine::Ref<engine::SceneObject>& part : parts) part->SetActive(true);
            return picture;
        };
        // What changes from one frame to the next as the figures and the camera move is not the marks'.
        const engine::Bitmap earlier = rig.Pixels();
        rig.Step();
        const engine::Bitmap shown = rig.Pixels();
        const engine::Bitmap bare = hidden(marks), headless = hidden({head});
        rig.Step();
        const int moved = changed(earlier, shown);
        const engine::Ref<engine::Transform> figure = head->transform().parent();
        shares.emplace_back(figure ? figure->object().name() : "a figure",
                            static_cast<float>(changed(shown, bare) - moved) /
                                static_cast<float>(std::max(changed(shown, headless) - moved, 1)));
    }
    return shares;
}

/// Each figure wears the marks of its tile's animal (ears, a snout, stripes, a mane), large enough to tell from a
/// child's distance: while it is chosen, on the board, seen from above and behind, and on the podium.
struct FiguresMarks : testing::TestWithParam<engine::Vec2> {};

TEST_P(FiguresMarks, ShowWhileChosenOnTheBoardAndOnThePodium) {
    // Of the head's area, at the least: from the front, and on the board from above and behind, where a face's
    // marks are out of sight.
    constexpr float kMarked = 0.2f, kMarkedFromBehind = 0.09f;
    const std::string shape = fmt::format("{}x{}", GetParam().x, GetParam().y);
    const auto expectMarks = [&](const std::vector<std::pair<std::string, float>>& heads, size_t count,
                                 const std::string& where, float least = kMarked) {
        EXPECT_GE(heads.size(), count) << where;
        for (const auto& [figure, share] : heads)
            EXPECT_GE(share, least) << "the head of " << figure << " " << where << " shows its animal's marks over "
                                    << share << " of it";
    };
    {
        rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
        rig.host.landscape = GetParam().x > GetParam().y;
        ChooseTheCharacterIn(rig, "mcGuiSlot1");
        // The first page's six: the fox, the panda, the frog, the tiger, the unicorn and the koala.
        for (int slot = 1; slot <= 6; ++slot) {
            rig.Tap("mcGuiSlot" + std::to_string(slot));
            rig.RunFor(1);
            rig.Screenshot(fmt::format("party-chosen-marks-{}-{}", slot, shape));
            expectMarks(MarksShownOnTheHeads(rig, "mcGuiCharacter1"), 1, fmt::format("while chosen in slot {}", slot));
        }
    }
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = GetParam().x > GetParam().y;
    PlayToTheHumansRoll(rig);
    rig.RunFor(1);
    rig.Screenshot("party-board-marks-" + shape);
    expectMarks(MarksShownOnTheHeads(rig, ""), 1, "on the board", kMarkedFromBehind);
    OpenTheWinnersPodium(rig);
    rig.Screenshot("party-podium-marks-" + shape);
    expectMarks(MarksShownOnTheHeads(rig, "mcGuiPodium"), 4, "on the podium");
}

INSTANTIATE_TEST_SUITE_P(SidewaysAndUpright, FiguresMarks,
                         testing::Values(engine::Vec2{2340, 1080}, engine::Vec2{1080, 2340}), rig::SizeName);

/// The board's popups and the party's end, held upright.
struct UprightBoard : testing::TestWithParam<engine::Vec2> {};

// Held upright, the turn order, the help, the last rounds, the awards, a new trophy and the winner's podium kept their
// sideways size: bands across the middle, with buttons too small for a finger (the awards' Next and the trophy's tick,
// whose grow-ins took their upright growth away), and the podium's title and home button in the middle of the height.
TEST_P(UprightBoard, TheTurnOrderTheHelpTheAwardsAndThePodiumGrowOverTheScreen) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = false;
    const std::string shape = fmt::format("{}x{}", GetParam().x, GetParam().y);
    const engine::Vec2 screen = GetParam();
    OpenPartyBoard(rig);
    const auto popup = [] { return GuiGame::instance()->popup(); };
    rig.RunUntilShown("mcGuiBtnSinglePlayer1", kPatience);
    rig.RunFor(1.5f);
    rig.Screenshot("party-upright-turn-order-" + shape);
    {
        SCOPED_TRACE("the turn order");
        const FindPart find = PartsOf(*popup());
        ExpectPartsWholeAndApart({"mcGuiTextTitle", "mcGuiBtnSinglePlayer1"}, find);
        ExpectButtonsForAFinger({"mcGuiBtnSinglePlayer1"}, find);
        // Its podiums stood in a band across the middle, over a bare dimmed board above and below them.
        ExpectNoTallBareBand(rig);
        ExpectNoTallBareBand(rig, SheetArea(find));
        // The die over the podiums, twice the height of a hand, was the emoji font's small glyph enlarged: soft.
        ExpectPicturesSharp(find("die"), "the turn order's die");
        // Once every die is thrown and every place told, the throw is gone and the places stand under the podiums.
        rig.Tap("mcGuiBtnSinglePlayer1");
        constexpr float kUntilTheFourthPlace = 5.2f;  // seconds: the dice, their numbers, then a place each half second
        rig.RunFor(kUntilTheFourthPlace);
        ASSERT_TRUE(popup().As<GuiPopupSetupOrder>());
        rig.Screenshot("party-upright-turn-order-told-" + shape);
        ExpectNoTallBareBand(rig, SheetArea(find));
    }
    for (int step = 0; step < 900 && !popup().As<GuiPopupHelp>(); ++step) {
        if (rig.IsShown("mcGuiBtnSinglePlayer1")) rig.Tap("mcGuiBtnSinglePlayer1");
        rig.RunFor(0.1f);
    }
    ASSERT_TRUE(popup().As<GuiPopupHelp>());
    rig.RunUntilShown("mcGuiBtnReady1", kPatience);
    rig.RunFor(1);
    rig.Screenshot("party-upright-help-" + shape);
    {
        SCOPED_TRACE("the help");
        const FindPart find = PartsOf(*popup());
        // On its first page the help shows only the arrow to the next.
        const std::vector<engine::Rect> parts =
            ExpectPartsWholeAndApart({"mcGuiBtnPlayer1", "mcGuiBtnScrollRight", "mcGuiTextTitle", "mcGuiBase",
                                      "mcGuiTextInfo", "mcGuiBtnReady1"},
                                     find);
        ExpectButtonsForAFinger({"mcGuiBtnReady1", "mcGuiBtnScrollRight"}, find);
        constexpr float kAcross = 0.7f;  // of the width, from the first player's mark to the arrow
        EXPECT_GT(parts.at(1).xMax() - parts.at(0).x, screen.x * kAcross) << "the help is narrow";
        // It stood in a band across the middle, over a bare dimmed board above and below it; on its sheet, the words
        // and the ready buttons stood apart.
        ExpectNoTallBareBand(rig);
        ExpectNoTallBareBand(rig, SheetArea(find));
        // On the tablet the first player's ready plate reached over the popup's foot. Upright the popup is its sheet,
        // held to the top and to the foot.
        const std::optional<engine::Rect> plate = PicturesArea(find("mcGuiBaseText1"));
        ASSERT_TRUE(plate);
        const engine::Rect panel = SheetArea(find);
        EXPECT_TRUE(plate->x >= panel.x && plate->y >= panel.y && plate->xMax() <= panel.xMax() &&
                    plate->yMax() <= panel.yMax())
            << "the ready plate at " << Describe(*plate) << " reaches out of the popup at " << Describe(panel);
    }
    ASSERT_TRUE(ReadyUntilTheHumansRoll(rig));

    GuiGame::instance()->AddPopup(Pavo::MakeScreen<GuiPopupLastsRounds>());
    rig.RunUntilShown("mcGuiBtnReady1", kPatience);
    rig.RunFor(1);
    rig.Screenshot("party-upright-last-rounds-" + shape);
    {
        SCOPED_TRACE("the last rounds");
        const FindPart find = PartsOf(*popup());
        ExpectPartsWholeAndApart(
            {"mcGuiTextTitle", "icon", "mcGuiTextInfo", "mcGuiBtnPlayer1", "mcGuiPressP1", "mcGuiBtnReady1"}, find);
        ExpectButtonsForAFinger({"mcGuiBtnReady1"}, find);
        // It stood in a band across the middle, over a bare dimmed board above and below it.
        ExpectNoTallBareBand(rig);
        ExpectNoTallBareBand(rig, SheetArea(find));
        // Its clock, grown over half the sheet's width, was a small glyph enlarged six times: soft.
        ExpectPicturesSharp(find("icon"), "the last rounds' clock");
    }
    rig.Tap("mcGuiBtnReady1");
    for (int step = 0; step < 100 && popup().As<GuiPopupLastsRounds>(); ++step) rig.RunFor(0.1f);
    ASSERT_FALSE(popup().As<GuiPopupLastsRounds>()) << "the last rounds stayed after the ready";

    OpenTheAwards({0, 1, 0, 0}, {}, {});
    rig.RunUntilShown("mcGuiBtnNext", kPatience);
    rig.RunFor(1.5f);
    rig.Screenshot("party-upright-awards-" + shape);
    {
        SCOPED_TRACE("the awards");
        // The winner, its name and its gems stood small in the upper middle, over an empty lower third.
        ExpectUprightLayout(rig, {"mcGuiTextAwardsInfo1", "mcGuiTextP1Name", "mcGuiPlayerBase1"}, {"mcGuiBtnNext"},
                            {"mcGuiTextAwardsTitle1", "mcGuiTextScore1"}, PartsOf(*popup()));
        ExpectRightAfter(rig, "mcGuiTextScoreTotal1", "mcGuiTextScore1");
        // Between the award's words and the winner, and between its gems and Next, the backdrop lay bare.
        ExpectNoTallBareBand(rig);
    }

    GuiGame::instance()->AddPopup(
        Pavo::MakeScreen<GuiPopupAchievementUnlock>("mcGuiPopupAchievementUnlock", std::vector<int>{0}));
    rig.RunUntilShown("mcGuiBtnCheck", kPatience);
    rig.RunFor(1.5f);
    rig.Screenshot("party-upright-trophy-" + shape);
    {
        SCOPED_TRACE("the new trophy");
        const FindPart find = PartsOf(*popup());
        ExpectPartsWholeAndApart({"mcGuiTextTitle", "mcGuiAchievement", "mcGuiTxtNameAchievement", "mcGuiBtnCheck"},
                                 find);
        ExpectButtonsForAFinger({"mcGuiBtnCheck"}, find);
        // It stood in a band across the middle, over the screen that it opened on.
        ExpectNoTallBareBand(rig);
        ExpectNoTallBareBand(rig, SheetArea(find));
        // Grown over the sheet on a phone, the trophy's picture showed soft.
        int pictures = 0;
        ForEachShownPicture(find("mcGuiAchievement"), [&](engine::SceneObject& part, engine::Image&) {
            ++pictures;
            rig::ExpectDrawnSharp(part, "the trophy's picture " + part.name());
        });
        EXPECT_GT(pictures, 0) << "the trophy shows no picture";
    }

    const auto [numbers, rings] = OpenTheWinnersPodium(rig);
    rig.Screenshot("party-upright-podium-" + shape);
    {
        SCOPED_TRACE("the podium");
        // The steps stood in a band across the middle, over a bare sky and a bare lower third; then on plain pillars
        // down the lower half.
        ExpectNoTallBareBand(rig);
        ExpectNoTallStillBand(rig);
        const FindPart find = PartsOf(*popup());
        constexpr float kNearTheTop = 0.85f;  // of the height
        for (const engine::Rect& part : ExpectPartsWholeAndApart({"mcGuiTextTitle", "mcGuiBtnHome"}, find))
            EXPECT_GT(part.y, screen.y * kNearTheTop) << Describe(part) << " stands below the top";
        ExpectButtonsForAFinger({"mcGuiBtnHome"}, find);
        // The steps' names and gems stood small.
        const std::vector<engine::Rect> labels = DrawnAreas(rig, {"mcGuiTextName", "mcGuiTextScore"});
        constexpr float kLabelShare = 0.016f;  // of the height: a name that a child reads at arm's length
        ASSERT_EQ(labels.size(), 8U);
        for (const engine::Rect& label : labels)
            EXPECT_GE(label.height, screen.y * kLabelShare) << "a name or score at " << Describe(label) << " is small";
        // The steps read as a podium does: 2, 1, 3 and 4 from the left, each lower than the one before, the first
        // the highest. The fourth stood alone under the first.
        std::vector<std::pair<int, engine::Rect>> steps;
        const auto visit = [&](const auto& self, engine::SceneObject& object) -> void {
            if (!object.IsActive()) return;
            if (object.name() == "place") steps.emplace_back(std::stoi(rig.TextOf(object)), rig::InkedArea(object));
            for (const engine::Ref<engine::Transform>& child : object.transform().Children())
                self(self, child->object());
        };
        visit(visit, *popup()->gameObject());
        ASSERT_EQ(steps.size(), 4U);
        std::ranges::sort(steps, {}, [](const auto& step) { return step.second.center().x; });
        const std::vector<int> order = {steps[0].first, steps[1].first, steps[2].first, steps[3].first};
        EXPECT_EQ(order, (std::vector<int>{2, 1, 3, 4})) << "the steps' numbers from the left";
        const engine::Rect first = std::ranges::find(steps, 1, [](const auto& step) { return step.first; })->second;
        constexpr float kRow = 0.1f;  // of the height, at most, from the first step's number to another's
        for (const auto& [place, number] : steps) {
            EXPECT_GE(first.y, number.y) << "step " << place << "'s number at " << Describe(number)
                                         << " stands over the first's at " << Describe(first);
            EXPECT_LT(first.y - number.y, screen.y * kRow) << "step " << place << "'s number at " << Describe(number)
                                                           << " stands far below the first's at " << Describe(first);
        }
        constexpr float kMiddle = 0.2f;  // of the height, at most, from the first step's number to the middle
        EXPECT_LT(std::abs(first.center().y - screen.y / 2), screen.y * kMiddle)
            << "the first step's number at " << Describe(first) << " stands far from the middle of the height";
    }
}

// Held upright, the roll's fade of the player's colour lay in a band across the middle, its top edge across the board,
// and its title stood in the middle of the height.
TEST_P(UprightBoard, TheRollsFadeCoversTheScreenUnderItsTitle) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = false;
    const engine::Vec2 screen = GetParam();
    PlayToTheHumansRoll(rig);
    const auto popup = [] { return GuiGame::instance()->popup(); };
    ASSERT_NO_FATAL_FAILURE(OpenTheRoll(rig));
    rig.Screenshot(fmt::format("party-upright-roll-{}x{}", GetParam().x, GetParam().y));
    const FindPart find = PartsOf(*popup());
    const std::optional<engine::Rect> fade = PicturesArea(find("mcGuiBg1"));
    ASSERT_TRUE(fade);
    EXPECT_GE(fade->yMax(), screen.y) << "the fade ends at " << fade->yMax() << ", below the top";
    constexpr float kNearTheTop = 0.85f;  // of the height
    EXPECT_GT(ExpectPartsWholeAndApart({"mcGuiTextTitle"}, find).front().y, screen.y * kNearTheTop)
        << "the title stands below the top";
}

INSTANTIATE_TEST_SUITE_P(Shapes, UprightBoard, testing::Values(engine::Vec2{1080, 2340}, engine::Vec2{1536, 2048}),
                         rig::SizeName);

/// The board's field on a tablet, held either way, while the child's roll waits and under the roll's close-up: the
/// close-up of the first roll left the lower third of the sideways tablet plain grass under the ring.
struct TabletBoard : testing::TestWithParam<engine::Vec2> {};

TEST_P(TabletBoard, TheBoardAndTheRollsCloseUpLeaveNoTallBareBand) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = GetParam().x > GetParam().y;
    const std::string shape = rig::SizeName({GetParam(), 0});
    PlayToTheHumansRoll(rig);
    rig.RunFor(1);
    rig.Screenshot("party-board-roll-" + shape);
    {
        SCOPED_TRACE("the board");
        ExpectNoTallBareBand(rig);
    }
    ASSERT_NO_FATAL_FAILURE(OpenTheRoll(rig));
    rig.Screenshot("party-board-close-up-" + shape);
    SCOPED_TRACE("the roll's close-up");
    ExpectNoTallBareBand(rig);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TabletBoard, testing::Values(engine::Vec2{2048, 1536}, engine::Vec2{1536, 2048}),
                         rig::SizeName);

TEST(PartyWinner, BringsEachMedalForwardFromWhereItsClipStands) {
    rig::Rig rig(QEL::Register);
    const struct {
        engine::Vec3 at;
        float depth;
    } cases[] = {{{0, 0, 0}, -250}, {{40, -12, -30}, -280}, {{-5, 8, 100}, -150}};
    for (const auto& [at, depth] : cases) {
        const engine::Owned<Pavo::DisplayObject> medal = engine::MakeOwned<Pavo::DisplayObject>("mcGuiMedal");
        medal->SetPosition(at.x, at.y, at.z);
        ContentEndGamePodium::LiftMedal(*medal);
        EXPECT_EQ(medal->z(), depth) << "from " << at.z;
        EXPECT_EQ(medal->x(), at.x);
        EXPECT_EQ(medal->y(), at.y);
    }
}

TEST(PartyHud, PlaysAContainersEffectOnTheFirstLayoutWhileItShowsAndOtherwiseOnTheSecond) {
    rig::Rig rig(QEL::Register);
    PlayToTheHumansRoll(rig);
    Hud& hud = *Hud::instance();
    hud.OnSetParyBoardTarget(0);
    const HudPlayer& first = *hud.VisibleLayout();
    hud.OnSetParyBoardTarget(1);
    const HudPlayer& second = *hud.VisibleLayout();
    ASSERT_EQ(first.number(), 1);
    ASSERT_EQ(second.number(), 2);
    const std::string control = "FxContainerP1";
    const struct {
        int shown;  ///< The layout that shows, by index.
        int firstGets, secondGets;
    } cases[] = {{0, 1, 0}, {1, 0, 1}, {3, 0, 1}};
    for (const auto [shown, firstGets, secondGets] : cases) {
        hud.OnSetParyBoardTarget(shown);
        const int beforeFirst = EffectsUnder(first, control), beforeSecond = EffectsUnder(second, control);
        hud.CreateGuiFxContainer(control, "guiFxGemGet");
        EXPECT_EQ(EffectsUnder(first, control) - beforeFirst, firstGets) << "layout " << shown + 1 << " shows";
        EXPECT_EQ(EffectsUnder(second, control) - beforeSecond, secondGets) << "layout " << shown + 1 << " shows";
    }
}

TEST(PartyBoardOpening, NamesTheBoardThenReadsTheTurnsRoundAndTheRoundsAsOneLine) {
    rig::Rig rig(QEL::Register);
    OpenPartyBoard(rig);
    engine::Ref<GuiPopupTurn> banner;
    std::string boardName;
    for (int step = 0; step < 900 && !banner; ++step) {
        if (boardName.empty() && rig.IsShown("mcGuiTextBoardName")) {
            boardName = rig.TextOf("mcGuiTextBoardName");
            EXPECT_EQ(rig.TextOf("mcGuiTextBoardNameS"), boardName);
            EXPECT_TRUE(rig.IsShown("mcGuiCharacterImg"));
        }
        for (const char* button : {"mcGuiBtnReady1", "mcGuiBtnSinglePlayer1"}) {
            if (rig.IsShown(button)) rig.Tap(button);
        }
        rig.RunFor(0.1f);
        if (GuiGame::instance()->popup()) banner = GuiGame::instance()->popup().As<GuiPopupTurn>();
    }
    EXPECT_EQ(boardName, "Tobbin's House");
    ASSERT_TRUE(banner) << "no turn banner";
    rig.RunFor(0.5f);
    rig.Screenshot("party-turn-banner");
    const engine::Rect round = rig::InkedArea(*banner->GetControl("mcGuiTextRound")->gameObject());
    const engine::Rect total = rig::InkedArea(*banner->GetControl("mcGuiTextRoundTotal")->gameObject());
    ASSERT_GT(round.width * total.width, 0);
    // A word's space between them, on one line: about a third of the text's height.
    const float gap = total.x - round.xMax();
    EXPECT_GT(gap, 0) << "the texts overlap";
    EXPECT_LT(gap, round.height) << "\"" << rig.TextOf("mcGuiTextRound") << "\" and \""
                                 << rig.TextOf("mcGuiTextRoundTotal") << "\" lie " << gap << " pixels apart";
    EXPECT_NEAR(round.y, total.y, 2);
}

/// In the last rounds a turn's banner is tinted red within its panel's round corners, and the board shows untinted
/// just inside the corners of the panel's box.
TEST(PartyBoardOpening, TintsALastRoundsTurnBannerOnlyWithinItsPanel) {
    rig::Rig rig(QEL::Register);
    OpenPartyBoard(rig);
    Global::Shared().currentGameTurns = 1;
    engine::Ref<GuiPopupTurn> banner;
    for (int step = 0; step < 900 && !banner; ++step) {
        for (const char* button : {"mcGuiBtnReady1", "mcGuiBtnSinglePlayer1"}) {
            if (rig.IsShown(button)) rig.Tap(button);
        }
        rig.RunFor(0.1f);
        if (GuiGame::instance()->popup()) banner = GuiGame::instance()->popup().As<GuiPopupTurn>();
    }
    ASSERT_TRUE(banner) << "no turn banner";
    rig.RunFor(0.5f);
    const engine::Ref<Pavo::DisplayObject> tint = banner->clip()->GetLayer("mcGuiAlertFades");
    ASSERT_TRUE(tint && tint->visible());
    const engine::Rect box = rig::Sight::AreaOf(*tint->gameObject()).value();
    const engine::Bitmap screen = rig.Pixels();
    // Each corner of the box, two pixels in, against the board just outside it.
    constexpr int kIn = 2, kOut = 6;
    for (const auto [sx, sy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}) {
        const int x = static_cast<int>(sx < 0 ? box.x : box.xMax() - 1),
                  y = static_cast<int>(sy < 0 ? box.y : box.yMax() - 1);
        const engine::Color32 inside = screen.GetPixel(x - sx * kIn, y - sy * kIn);
        const engine::Color32 outside = screen.GetPixel(x + sx * kOut, y + sy * kOut);
        EXPECT_LT(std::abs(inside.r - outside.r) + std::abs(inside.g - outside.g) + std::abs(inside.b - outside.b), 40)
            << "the corner at " << x << "," << y;
    }
}

TEST(PartyPanels, CrownTheLeaderAsSoonAsTheBoardComesBack) {
    rig::Rig rig(QEL::Register);
    PlayToTheHumansRoll(rig);
    PartyModeManager& party = *PartyModeManager::instance();
    party.AddGems(1, 40);
    // The board comes back, as after a minigame, with no gems changing hands.
    // Held weakly: the old HUD is gone once the new one stands, and the new one may take its address.
    const engine::Ref<Hud> before = Hud::instance();
    const auto newHud = [&] { return Hud::instance() && Hud::instance().Get() != before.Get(); };
    Pavo::SApplication::guiManager()->GotoScreen(GuiManager::SC_PARTY_BOARD);
    for (int step = 0; step < 600 && !newHud(); ++step) rig.RunFor(0.1f);
    ASSERT_TRUE(newHud()) << "no new board HUD";
    Hud& hud = *Hud::instance();
    EXPECT_NE(hud.playersCrown.at(1), 0);
    hud.OnSetParyBoardTarget(2);
    EXPECT_TRUE(Shown(*hud.VisibleLayout(), "mcGuiImageCrown2")) << "the leader's crown waits for a change of gems";
    EXPECT_FALSE(Shown(*hud.VisibleLayout(), "mcGuiImageCrown1"));
}

/// At the human's roll, every piece at the start stands in sight beside the roll button and its shadow, however the
/// screen is held.
struct RollAtTheStart : testing::TestWithParam<engine::Vec2> {};

TEST_P(RollAtTheStart, LeavesEveryPieceInSight) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = GetParam().x > GetParam().y;
    PlayToTheHumansRoll(rig);
    rig.Screenshot(fmt::format("party-roll-{}x{}", GetParam().x, GetParam().y));
    for (const char* control : {"mcGuiBtnSinglePlayer1", "mcGuiSelectShadowP1"}) {
        const engine::Rect cover = engine::Locate::ScreenRect(rig.Find(control)).value();
        for (int player = 1; player <= 4; ++player) {
            const std::string piece = "PlayerAvatarP" + std::to_string(player);
            for (const char* part : {"/AvatarPivot/body", "/PlayerRing"}) {
                const engine::Rect seen = engine::Locate::ScreenRect(rig.Find(piece + part)).value();
                EXPECT_FALSE(cover.Overlaps(seen)) << control << " over " << piece << part;
            }
        }
    }
}

// Held upright, the board's opening and the camera that follows a piece cut off the pieces beside it at the screen's
// edges.
TEST_P(RollAtTheStart, ShowsEveryPieceWholeOnTheScreenFromTheTurnOrderToTheRoll) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = GetParam().x > GetParam().y;
    const auto expectPiecesWhole = [&](const char* when) {
        for (int player = 1; player <= 4; ++player) {
            const std::string piece = "PlayerAvatarP" + std::to_string(player);
            for (const char* part : {"/AvatarPivot/body", "/PlayerRing"}) {
                const engine::Rect seen = engine::Locate::ScreenRect(rig.Find(piece + part)).value();
                EXPECT_TRUE(seen.x >= 0 && seen.y >= 0 && seen.xMax() <= GetParam().x && seen.yMax() <= GetParam().y)
                    << "at " << when << ", " << piece << part << " at " << Describe(seen)
                    << " is cut off by the screen's edge";
            }
        }
    };
    OpenPartyBoard(rig);
    rig.RunUntilShown("mcGuiBtnSinglePlayer1", kPatience);
    rig.Screenshot(fmt::format("party-order-{}x{}", GetParam().x, GetParam().y));
    expectPiecesWhole("the turn order");
    ASSERT_TRUE(ReadyUntilTheHumansRoll(rig));
    expectPiecesWhole("the human's roll");
}

/// The board's HUD keeps to the screen's edges, as a minigame's does: the players' panels in its top and bottom
/// corners, the pause button at its top and the round at its foot, clear of the pieces at the start.
TEST_P(RollAtTheStart, KeepsThePanelsThePauseAndTheRoundAtTheScreensEdges) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = GetParam().x > GetParam().y;
    PlayToTheHumansRoll(rig);
    const HudPlayer& own = *Hud::instance()->VisibleLayout();
    const float height = GetParam().y;
    const float edge = 0.1f * height;  // The most that a control may keep from its edge.
    const auto area = [&](const std::string& control) { return engine::Locate::ScreenRect(rig.Find(control)).value(); };
    const auto expectNearTop = [&](const std::string& control) {
        EXPECT_LT(height - area(control).yMax(), edge)
            << control << " lies " << height - area(control).yMax() << " pixels below the top";
    };
    const auto expectNearFoot = [&](const std::string& control) {
        EXPECT_LT(area(control).y, edge) << control << " lies " << area(control).y << " pixels above the foot";
    };
    for (int player = 1; player <= 4; ++player) {
        const std::string swatch = "mcGuiColor" + std::to_string(player);
        const std::string shown = Shown(own, swatch) ? swatch : swatch + "_s";
        player <= 2 ? expectNearTop(shown) : expectNearFoot(shown);
    }
    expectNearTop("mcGuiBtnPause");
    for (const char* round : {"mcGuiTxtRoundSelectP1", "mcGuiTxtRoundTotalSelectP1"}) {
        expectNearFoot(round);
        for (int player = 1; player <= 4; ++player) {
            const std::string piece = "PlayerAvatarP" + std::to_string(player);
            for (const char* part : {"/AvatarPivot/body", "/PlayerRing"})
                EXPECT_FALSE(area(round).Overlaps(area(piece + part))) << round << " over " << piece << part;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PhoneUprightAndTablet, RollAtTheStart,
                         testing::Values(engine::Vec2{2400, 1080}, engine::Vec2{1080, 2400}, engine::Vec2{2048, 1536}),
                         rig::SizeName);

/// The screen pixels that a piece's figure, body and ring cover together, on the screen or off it; none when no part
/// of it is drawn.
std::optional<engine::Rect> PieceArea(rig::Rig& rig, const std::string& piece) {
    std::optional<engine::Rect> whole;
    const auto add = [&](const auto& self, engine::SceneObject& part) -> void {
        if (!part.IsActive()) return;
        const engine::Ref<engine::Renderer> renderer = part.GetComponent<engine::Renderer>();
        if (const std::optional<engine::Rect> area = rig::Sight::AreaOf(part);
            renderer && renderer->enabled() && area && area->width > 0) {
            const engine::Rect both = whole ? *whole : *area;
            const float left = std::min(both.x, area->x), foot = std::min(both.y, area->y);
            whole = engine::Rect{left, foot, std::max(both.xMax(), area->xMax()) - left,
                                 std::max(both.yMax(), area->yMax()) - foot};
        }
        for (const engine::Ref<engine::Transform>& child : part.transform().Children()) self(self, child->object());
    };
    for (const char* part : {"/AvatarPivot", "/PlayerRing", "/PlayerRingEdge"}) add(add, rig.Find(piece + part));
    return whole;
}

/// Through a round on the board, from the turn order to the minigame's roulette, the camera that follows the piece
/// whose turn it is shows whole every piece up to two squares from it: none is cut off at the foot of the screen,
/// where the pieces nearest the camera stand, nor at its sides, however the screen is held, even while the camera has
/// zoomed in on a walk; and none stands under the round counter at the foot. Sideways it looked so near along the walk
/// that a piece two squares behind stood under the foot of the screen and the counter.
struct BoardCameraView : testing::TestWithParam<engine::Vec2> {};

// How far from the followed piece, across the board, a piece counts as near it: two squares, on a ring of twenty
// squares six units from its middle.
constexpr float kNearPiece = 3.9f;
constexpr int kLooksBeforeAPicture = 200;
constexpr const char* kRoundCounter[] = {"mcGuiTextRound",        "mcGuiTextRoundTotal",
                                         "mcGuiTxtRoundSelectP1", "mcGuiTxtRoundTotalSelectP1",
                                         "mcGuiTxtRoundSelectP2", "mcGuiTxtRoundTotalSelectP2"};

/// The inked words of the round counter that the board's HUD shows at the moment.
std::vector<engine::Rect> RoundCounterWords() {
    std::vector<engine::Rect> words;
    const engine::Ref<HudPlayer> layout = Hud::instance() ? Hud::instance()->VisibleLayout() : nullptr;
    if (!layout) return words;
    for (const char* name : kRoundCounter) {
        const engine::Ref<Pavo::GuiControl> control = layout->GetControl(name);
        if (control && control->visible() && control->gameObject())
            words.push_back(rig::InkedArea(*control->gameObject()));
    }
    return words;
}

/// Plays the board's first round by the child's buttons, a tenth of a second a step, and at each step with the board
/// and its camera in place calls `look(board, seconds into the board)`, until the round ends in its roulette.
template <class Look>
void ThroughTheFirstRound(rig::Rig& rig, Look look) {
    for (int step = 0; step < 3000 && ScreenName() == GuiManager::SC_PARTY_BOARD; ++step) {
        for (const char* button : {"mcGuiBtnReady1", "mcGuiBtnSinglePlayer1"}) {
            if (rig.IsShown(button)) rig.Tap(button);
        }
        rig.RunFor(0.1f);
        PartyBoard::PartyBoardGame* board = PartyBoard::PartyBoardGame::game();
        if (!board || !board->Camera()) continue;
        if (board->flow().showingRoulette()) break;
        look(*board, static_cast<float>(step + 1) / 10);
    }
}

TEST_P(BoardCameraView, ShowsThePiecesNearTheOneItFollowsWholeThroughARound) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = GetParam().x > GetParam().y;
    OpenPartyBoard(rig);
    const engine::Vec2 screen = GetParam();
    int looks = 0, cuts = 0, turns = 0;
    bool shot = false;
    ThroughTheFirstRound(rig, [&](PartyBoard::PartyBoardGame& board, float seconds) {
        turns = std::max(turns, board.flow().playerTurn() + 1);
        const engine::Ref<engine::SceneObject> followed = board.Camera()->target();
        if (!followed) return;
        if (++looks == kLooksBeforeAPicture) rig.Screenshot(fmt::format("party-board-{}x{}", screen.x, screen.y));
        const engine::Vec3 at = followed->transform().position();
        for (int player = 1; player <= 4; ++player) {
            const std::string piece = "PlayerAvatarP" + std::to_string(player);
            const engine::Vec3 stands = rig.Find(piece).transform().position();
            const float apart = std::hypot(stands.x - at.x, stands.z - at.z);
            if (apart > kNearPiece) continue;
            const std::optional<engine::Rect> area = PieceArea(rig, piece);
            const bool whole =
                area && area->x >= 0 && area->y >= 0 && area->xMax() <= screen.x && area->yMax() <= screen.y;
            const std::vector<engine::Rect> counter = RoundCounterWords();
            const bool underCounter =
                area && std::ranges::any_of(counter, [&](const engine::Rect& words) { return words.Overlaps(*area); });
            if (whole && !underCounter) continue;
            if (!shot) {
                rig.Screenshot(fmt::format("party-board-cut-{}x{}", screen.x, screen.y));
                shot = true;
            }
            if (cuts++ == 0)
                ADD_FAILURE() << piece << ", " << apart << " from the piece that the camera follows, is "
                              << (whole ? "under the round counter" : "cut off") << " at "
                              << (area ? Describe(*area) : std::string("no place")) << ", " << seconds
                              << " s into the board, in turn " << board.flow().playerTurn() + 1 << "'s phase "
                              << static_cast<int>(board.flow().phase());
        }
    });
    EXPECT_EQ(turns, 4) << "the round did not reach its last turn";
    EXPECT_GT(looks, 100);
    EXPECT_EQ(cuts, 0) << "times that a piece near the followed one was cut off";
}

/// While the camera zooms in on a walk, the pieces up to two squares from the walker stand whole, from every square
/// of the ring and at every moment of the zoom, not only at its ends: held upright, where the ring runs across the
/// screen, a piece two squares ahead stood cut at the screen's side as the zoom narrowed the view.
struct BoardCameraZoom : testing::TestWithParam<engine::Vec2> {};

TEST_P(BoardCameraZoom, KeepsThePiecesNearAWalkerWholeAllAlongTheZoomFromEverySquare) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = GetParam().x > GetParam().y;
    PlayToTheHumansRoll(rig);
    PartyBoard::PartyBoardGame* board = PartyBoard::PartyBoardGame::game();
    ASSERT_TRUE(board && board->Camera() && PartyBoard::PartyBoardLayout::instance());
    PartyBoard::BoardCamera& camera = *board->Camera();
    std::vector<engine::Vec3> ring;
    PartyBoard::BoardSquareInfo* square = PartyBoard::PartyBoardLayout::instance()->GetStartSquare();
    for (int k = 0; square && k < PartyBoard::PartyBoardLayout::instance()->Count(); ++k) {
        ring.push_back(square->Transform()->position());
        square = square->NextSquare(0);
    }
    ASSERT_GE(ring.size(), 12u);
    const auto squareAt = [&](int k) {
        const int n = static_cast<int>(ring.size());
        return ring[static_cast<std::size_t>(((k % n) + n) % n)];
    };
    // The walker walks two squares while the camera zooms in on it; the others stand two squares behind its start,
    // two ahead of it and two beyond where it stops.
    constexpr int kWalk = 2, kOthers[] = {-2, 2, 4};
    constexpr float kFrame = 0.05f;
    engine::Transform& walker = rig.Find("PlayerAvatarP1").transform();
    const engine::Vec2 screen = GetParam();
    int cuts = 0;
    for (int from = 0; from < static_cast<int>(ring.size()); ++from) {
        for (int other = 0; other < 3; ++other)
            rig.Find("PlayerAvatarP" + std::to_string(other + 2))
                .transform()
                .SetPosition(squareAt(from + kOthers[other]));
        walker.SetPosition(squareAt(from));
        camera.SetTarget(walker.object());
        camera.ZoomIn({});
        for (int frame = 0; camera.Zooming() && frame < 100; ++frame) {
            // The zoom lasts a second, and the walk with it.
            const float squares = std::min(1.f, static_cast<float>(frame) * kFrame) * kWalk;
            const int passed = std::min(kWalk - 1, static_cast<int>(squares));
            const engine::Vec3 a = squareAt(from + passed), b = squareAt(from + passed + 1);
            walker.SetPosition(a + (b - a) * (squares - static_cast<float>(passed)));
            rig.RunFor(kFrame);
            const engine::Vec3 at = walker.position();
            for (int player = 1; player <= 4; ++player) {
                const std::string piece = "PlayerAvatarP" + std::to_string(player);
                const engine::Vec3 stands = rig.Find(piece).transform().position();
                if (std::hypot(stands.x - at.x, stands.z - at.z) > kNearPiece) continue;
                const std::optional<engine::Rect> area = PieceArea(rig, piece);
                if (area && area->x >= 0 && area->y >= 0 && area->xMax() <= screen.x && area->yMax() <= screen.y)
                    continue;
                if (cuts++ == 0) {
                    rig.Screenshot(fmt::format("party-board-zoom-cut-{}x{}", screen.x, screen.y));
                    ADD_FAILURE() << piece << " is cut off at " << (area ? Describe(*area) : std::string("no place"))
                                  << ", the walker leaving square " << from << ", the zoom at field of view "
                                  << camera.fieldOfView();
                }
            }
        }
        camera.ZoomOut({}, true);
        rig.RunFor(kFrame);
    }
    EXPECT_EQ(cuts, 0) << "times that a piece near the walker was cut off";
}

/// Held upright, the board's camera sees as wide as a square screen, and so far out at the top of its taller picture
/// that a band of sky showed above the grass: over the whole ring while the turn order is drawn, and in a corner as
/// it follows a piece, the more as it zooms out for the roulette.
struct UprightBoardView : testing::TestWithParam<engine::Vec2> {};

/// The pixels of the board's picture, without the screens and the HUD over it, that show the sky.
int SkyShown(rig::Rig& rig) {
    engine::SceneObject& screens = rig.Find("KORVANE_PAVO");
    const engine::Ref<Hud> hud = Hud::instance();
    const engine::Ref<engine::SceneObject> panels = hud && hud->canvas() ? hud->canvas()->gameObject() : nullptr;
    screens.SetActive(false);
    if (panels) panels->SetActive(false);
    const engine::Camera& camera = *engine::Camera::Main();
    const int sky =
        CountPixels(rig.Pixels(), camera.pixelRect(), engine::Color32::From(camera.backgroundColor)).ofColour;
    screens.SetActive(true);
    if (panels) panels->SetActive(true);
    return sky;
}

TEST_P(UprightBoardView, ShowsGrassToTheTopFromTheTurnOrderToTheRoulette) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = false;
    OpenPartyBoard(rig);
    rig.RunUntilShown("mcGuiBtnSinglePlayer1", kPatience);
    EXPECT_EQ(SkyShown(rig), 0) << "pixels of sky over the board as the turn order is drawn";
    ASSERT_TRUE(ReadyUntilTheHumansRoll(rig));
    EXPECT_EQ(SkyShown(rig), 0) << "pixels of sky as the camera follows the piece at the human's roll";
    PartyBoard::BoardCamera& camera = *PartyBoard::PartyBoardGame::game()->Camera();
    camera.ZoomOut({}, true);
    rig.RunFor(0.1f);
    rig.Screenshot(fmt::format("party-board-zoomed-out-{}x{}", GetParam().x, GetParam().y));
    EXPECT_EQ(SkyShown(rig), 0) << "pixels of sky with the camera zoomed out, at field of view "
                                << camera.fieldOfView();
}

/// Held upright, the camera stands the piece in the middle of the height, and the roll button stood at the top, out
/// of a thumb's reach: it stands in the lower part of the screen now, right of the middle, over none of the panels.
TEST_P(UprightBoardView, StandsTheRollButtonInTheLowerPartOfTheScreen) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = false;
    PlayToTheHumansRoll(rig);
    const float height = GetParam().y;
    const auto area = [&](const std::string& control) { return engine::Locate::ScreenRect(rig.Find(control)).value(); };
    const engine::Rect roll = area("mcGuiBtnSinglePlayer1");
    constexpr float kLowerPart = 0.4f;  // of the height, from the foot
    // Screen areas are read from the foot up.
    EXPECT_LT(roll.y + roll.height / 2, kLowerPart * height)
        << "the roll button at " << Describe(roll) << " stands in the upper part of the screen";
    EXPECT_GT(roll.x + roll.width / 2, GetParam().x / 2)
        << "the roll button at " << Describe(roll) << " is left of the middle";
    const HudPlayer& own = *Hud::instance()->VisibleLayout();
    for (int player = 1; player <= 4; ++player) {
        const std::string swatch = "mcGuiColor" + std::to_string(player);
        const std::string shown = Shown(own, swatch) ? swatch : swatch + "_s";
        EXPECT_FALSE(roll.Overlaps(area(shown))) << "the roll button at " << Describe(roll) << " over " << shown;
    }
}

/// Held sideways, the board at the human's first roll, as its camera follows the piece.
struct SidewaysBoard : testing::TestWithParam<engine::Vec2> {};

// On a tablet, which sees the phone's height over less width, the ring ran off the left edge at the first roll, and
// its squares there were cut; seeing the phone's width, it must still see grass to its top corners.
TEST_P(SidewaysBoard, ShowsEverySquareOfTheRingWholeAtTheFirstRoll) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = true;
    PlayToTheHumansRoll(rig);
    rig.Screenshot(fmt::format("party-board-ring-{}x{}", GetParam().x, GetParam().y));
    const engine::Rect screen = engine::Rect::MinMax({}, GetParam());
    int cut = 0;
    for (int square = 0; square < PartyBoard::PartyBoardLayout::instance()->Count(); ++square) {
        const std::string name = "S" + std::to_string(square) + "/boxModel";
        const std::optional<engine::Rect> area = rig::Sight::AreaOf(rig.Find(name));
        if (area && screen.Contains(area->min()) && screen.Contains(area->max())) continue;
        if (cut++ < 3)
            ADD_FAILURE() << "square " << square << " at " << (area ? Describe(*area) : std::string("no place"))
                          << " is cut off by the screen's edge";
    }
    EXPECT_EQ(cut, 0) << "squares cut off";
    EXPECT_EQ(SkyShown(rig), 0) << "pixels of sky over the board";
}

/// The screen areas of the board's HUD that stand over the board: each player's panel (its colour to its score), the
/// pause button and the round counter's words, of the layout that shows.
std::vector<std::pair<std::string, engine::Rect>> HudOverTheBoard() {
    std::vector<std::pair<std::string, engine::Rect>> areas;
    const engine::Ref<HudPlayer> layout = Hud::instance() ? Hud::instance()->VisibleLayout() : nullptr;
    if (!layout) return areas;
    const auto shown = [&](const std::string& name) -> std::optional<engine::Rect> {
        const engine::Ref<Pavo::GuiControl> control = layout->GetControl(name);
        if (!control || !control->visible() || !control->gameObject()) return std::nullopt;
        return engine::Locate::ScreenRect(*control->gameObject());
    };
    for (int player = 1; player <= 4; ++player) {
        const std::string k = std::to_string(player);
        const std::optional<engine::Rect> own = shown("mcGuiColor" + k + "_s");
        const std::optional<engine::Rect> from = own ? own : shown("mcGuiColor" + k);
        const std::optional<engine::Rect> to = own ? own : shown("mcGuiScore" + k);
        if (!from || !to) continue;
        const float left = std::min(from->x, to->x), foot = std::min(from->y, to->y);
        areas.emplace_back("player " + k + "'s panel",
                           engine::Rect{left, foot, std::max(from->xMax(), to->xMax()) - left,
                                        std::max(from->yMax(), to->yMax()) - foot});
    }
    if (const std::optional<engine::Rect> pause = shown("mcGuiBtnPause")) areas.emplace_back("the pause", *pause);
    for (const engine::Rect& words : RoundCounterWords()) areas.emplace_back("the round counter", words);
    return areas;
}

// Through the first round, each time the camera comes to rest on the piece whose turn it is, before its roll and after
// its walk: on the tablet at the fox's turn the ring ran off the left edge, and on the phone the child's piece stood
// under the panda's panel and the panda's under the pause, squares under the fox's panel and the round counter.
TEST_P(SidewaysBoard, ShowsTheRingWholeAndClearOfTheHudAtEveryTurn) {
    rig::Rig rig(QEL::Register, rig::ScreenOf(GetParam()));
    rig.host.landscape = true;
    OpenPartyBoard(rig);
    const engine::Vec2 screen = GetParam();
    const engine::Rect whole = engine::Rect::MinMax({}, screen);
    std::vector<bool> seen(4, false);
    engine::Vec3 last{};
    bool wasResting = false;
    std::optional<float> atRest;  // the camera's field of view
    int faults = 0;
    ThroughTheFirstRound(rig, [&](PartyBoard::PartyBoardGame& board, float) {
        const PartyBoard::BoardCamera& camera = *board.Camera();
        if (!atRest) atRest = camera.fieldOfView();
        // A walk's zoom in, which keeps only the pieces near the walker in the picture, is no rest.
        const engine::Vec3 place = camera.transform().position();
        const bool resting = (place - last).Length() < 0.002f && !camera.Zooming() &&
                             std::abs(camera.fieldOfView() - *atRest) < 0.01f,
                   cameToRest = resting && !wasResting;
        last = place;
        wasResting = resting;
        const engine::Ref<engine::SceneObject> followed = camera.target();
        const int turn = followed && followed->name().starts_with("PlayerAvatarP") ? followed->name().back() - '1' : -1;
        if (!cameToRest || turn < 0 || turn >= 4) return;
        if (!seen[static_cast<std::size_t>(turn)])
            rig.Screenshot(fmt::format("party-board-player{}-{}x{}", turn + 1, screen.x, screen.y));
        seen[static_cast<std::size_t>(turn)] = true;
        const auto hud = HudOverTheBoard();
        const auto expectClear = [&](const std::string& what, const std::optional<engine::Rect>& area) {
            const bool inside = area && whole.Contains(area->min()) && whole.Contains(area->max());
            if (!inside && faults++ < 6)
                ADD_FAILURE() << "at player " << turn + 1 << "'s turn, " << what << " at "
                              << (area ? Describe(*area) : std::string("no place"))
                              << " is cut off by the screen's edge";
            for (const auto& [name, over] : hud) {
                if (area && over.Overlaps(*area) && faults++ < 6)
                    ADD_FAILURE() << "at player " << turn + 1 << "'s turn, " << what << " at " << Describe(*area)
                                  << " lies under " << name << " at " << Describe(over);
            }
        };
        for (int player = 1; player <= 4; ++player)
            expectClear("piece " + std::to_string(player), PieceArea(rig, "PlayerAvatarP" + std::to_string(player)));
        for (int square = 0; square < PartyBoard::PartyBoardLayout::instance()->Count(); ++square)
            expectClear("square " + std::to_string(square),
                        rig::Sight::AreaOf(rig.Find("S" + std::to_string(square) + "/boxModel")));
    });
    EXPECT_THAT(seen, testing::Each(true)) << "players whose piece the camera came to rest on";
    EXPECT_EQ(faults, 0) << "squares and pieces cut off or under the HUD";
}

INSTANTIATE_TEST_SUITE_P(PhoneAndTablet, SidewaysBoard,
                         testing::Values(engine::Vec2{2340, 1080}, engine::Vec2{2048, 1536}, engine::Vec2{2732, 2048}),
                         rig::SizeName);

INSTANTIATE_TEST_SUITE_P(Tall, UprightBoardView, testing::Values(engine::Vec2{1080, 2340}, engine::Vec2{1536, 2048}),
                         rig::SizeName);

INSTANTIATE_TEST_SUITE_P(PhoneUprightAndTablet, BoardCameraZoom,
                         testing::Values(engine::Vec2{2340, 1080}, engine::Vec2{1080, 2340}, engine::Vec2{2048, 1536}),
                         rig::SizeName);

INSTANTIATE_TEST_SUITE_P(PhoneUprightAndTablet, BoardCameraView,
                         testing::Values(engine::Vec2{2340, 1080}, engine::Vec2{1080, 2340}, engine::Vec2{2048, 1536}),
                         rig::SizeName);

}  // namespace
}  // namespace QEL::Gui
