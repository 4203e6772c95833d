#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "games/lanedefence/Register.h"
#include "games/lanedefence/map/LevelMarker.h"
#include "games/lanedefence/progress/StoredProgress.h"
#include "games/lanedefence/tests/TeamBar.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Image.h"
#include "testing/rig/Rig.h"
#include "testing/rig/ScreenSizes.h"

namespace Wobbletons {
namespace {

constexpr float kPatience = 90;

/// From the map, the first level's marker held until its battle's scene is up.
void EnterTheFirstLevelFromTheMap(rig::Rig& rig) {
    rig.RunUntil([&] { return rig.Find<LevelMarker>("LevelMarker - 1").isEnabled(); }, kPatience);
    rig.Hold("LevelMarker - 1", 0.1f);
    rig.RunUntilScene("Game", kPatience);
}

/// Launches the battler held as its screen's shape says, and enters the first level from the map.
void LaunchIntoTheFirstLevel(rig::Rig& rig, engine::Vec2 shape) {
    rig.host.landscape = shape.x > shape.y;
    rig.Launch("lanedefence");
    rig.RunUntilShown("MapHint", kPatience);
    EnterTheFirstLevelFromTheMap(rig);
}

struct Shapes : testing::TestWithParam<engine::Vec2> {
    rig::Rig rig{Register, rig::ScreenOf(GetParam())};
};

// The intro spreads down the screen, and the title's, the map's and the battle's controls and counts lie whole and
// apart on every phone and tablet held either way, clear of the place's pale things, and the battle's buttons keep a
// finger's size.
TEST_P(Shapes, ShowTheBattlesControlsWholeAndApart) {
    rig.host.landscape = GetParam().x > GetParam().y;
    rig.Launch("lanedefence");
    rig.RunUntilScene("SagaMap", kPatience);
    rig.Step();
    rig::ExpectWholeAndApart(rig, {"IntroMuffins/Picture1", "IntroMuffins/Picture2", "IntroMuffins/Picture3",
                                   "IntroMuffins/Words", "SkipButton"});
    rig::ExpectSpreadDownTheScreen(rig, "the intro");
    rig.RunUntilShown("MapHint", kPatience);
    rig::ExpectWholeAndApart(rig, {"MapTitle", "SoundButton", "TeamButton", "MapHint"});
    rig.Tap("TeamButton");
    rig.RunUntilShown("TeamHint", kPatience);
    for (const char* card : {"CardTamsel", "CardOrlaine", "CardPimsy"}) rig.Tap(card);
    rig::ExpectWholeAndApart(rig, {"GameTitle", "TeamHint", "CardTamsel", "CardOrlaine", "CardPimsy", "Slot1", "Slot2",
                                   "Slot3", "HeroInfo", "PlayButton"});
    rig.Tap("PlayButton");
    rig.RunUntilShown("MapHint");
    EnterTheFirstLevelFromTheMap(rig);
    rig.RunUntilShown("PauseButton");
    // The team bar holds its portraits, which its layout keeps apart.
    rig.Screenshot(fmt::format("lanedefence-hud-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectWholeAndApart(rig, {"ScoreCaption", "ScoreValue", "LevelText", "Health", "HealthHero", "Team",
                                   "HeroLabel", "SpecialButton", "PauseButton", "SwipeHint"});
    const std::vector<engine::Ref<engine::SceneObject>> hearts = rig.FindAll("Health/Heart(Clone)");
    ASSERT_FALSE(hearts.empty());
    for (const engine::Ref<engine::SceneObject>& heart : hearts)
        EXPECT_FALSE(rig::InkedArea(*heart).Overlaps(rig::InkedArea(rig.Find("HealthHero"))))
            << "the hero's icon lies on a heart";
    // The place's pale things show nowhere behind the HUD's words and buttons: those that the HUD's bands, held
    // upright, leave in sight stand clear of every part that lies off the bands.
    std::vector<engine::Rect> bands;
    for (const char* band : {"HudBandTop", "HudBandFoot"})
        if (rig.IsShown(band)) bands.push_back(rig::InkedArea(rig.Find(band)));
    const auto onABand = [&](const engine::Rect& part) {
        return std::ranges::any_of(bands, [&](const engine::Rect& band) {
            return part.x >= band.x && part.xMax() <= band.xMax() && part.y >= band.y && part.yMax() <= band.yMax();
        });
    };
    std::vector<engine::Rect> hud;
    for (const char* part : {"ScoreCaption", "ScoreValue", "LevelText", "Health", "HealthHero", "Team", "HeroLabel",
                             "SpecialButton", "PauseButton", "SwipeHint"}) {
        const engine::Rect area = rig::InkedArea(rig.Find(part));
        if (!onABand(area)) hud.push_back(area);
    }
    constexpr int kMoreThanAPlaceHolds = 64;
    int things = 0;
    for (int i = 0; i < kMoreThanAPlaceHolds; ++i) {
        const std::vector<engine::Ref<engine::SceneObject>> found = rig.FindAll("Thing" + std::to_string(i));
        if (found.empty()) continue;  // beyond the screen
        ++things;
        const engine::Rect thing = rig::InkedArea(*found.front());
        for (const engine::Rect& part : hud) {
            EXPECT_FALSE(thing.Overlaps(part))
                << "the place's Thing" << i << " from " << thing.y << " to " << thing.yMax()
                << " up lies under the HUD's part from " << part.y << " to " << part.yMax();
        }
    }
    if (GetParam().y > GetParam().x) EXPECT_GT(things, 0) << "held upright the place stands nothing about the board";
    const float finger = std::min(GetParam().x, GetParam().y) / 12;
    std::vector<engine::Ref<engine::SceneObject>> buttons = rig.FindAll("Team/TeamPortrait");
    ASSERT_EQ(buttons.size(), 3u) << "a portrait for each hero of the team";
    buttons.push_back(rig.Find("SpecialButton"));
    buttons.push_back(rig.Find("PauseButton"));
    for (const engine::Ref<engine::SceneObject>& button : buttons) {
        const engine::Rect area = rig::InkedArea(*button);
        EXPECT_GT(std::min(area.width, area.height), finger) << button->name() << " is smaller than a finger";
    }
}

INSTANTIATE_TEST_SUITE_P(Sideways, Shapes, testing::ValuesIn(rig::kLandscapeScreens), rig::SizeName);
INSTANTIATE_TEST_SUITE_P(Upright, Shapes, testing::ValuesIn(rig::UprightScreens()), rig::SizeName);

/// Held upright.
struct UprightStory : Shapes {};

/// A scene of a story: its pictures and its words whole and apart, standing over the height rather than in a band
/// across its middle between plain bands of backdrop.
void ExpectStoryOverTheHeight(rig::Rig& rig, const std::string& scene) {
    SCOPED_TRACE(scene);
    constexpr float kReach = 1 / 3.f;  // of the height, from the top and from the bottom
    std::vector<std::string> parts;
    for (const char* part : {"Picture1", "Picture2", "Picture3", "Words"}) parts.push_back(scene + "/" + part);
    rig::ExpectWholeAndApart(rig, parts);
    const engine::Rect spread = rig::InkedArea(rig, parts);
    const float height = engine::Screen::Size().y;
    EXPECT_GT(spread.yMax(), height * (1 - kReach)) << "the story begins far below the top";
    EXPECT_LT(spread.y, height * kReach) << "the story ends far above the bottom";
    rig::ExpectSpreadDownTheScreen(rig, "the story");
}

/// The scene's pictures are drawn at the size they are shown: an emoji's small glyph, enlarged, shows soft.
void ExpectPicturesSharp(rig::Rig& rig, const std::string& scene) {
    for (const char* part : {"Picture1", "Picture2", "Picture3"}) {
        const std::string name = scene + "/" + part;
        rig::ExpectDrawnSharp(rig.Find(name), name);
        rig::ExpectCrispOutline(rig.Find(name), name);
    }
}

/// Completes the saga and launches again, into the ending, which `shot` names in its screenshot; then expects it over
/// the height.
void ExpectTheEndingOverTheHeight(rig::Rig& rig, const std::string& shot) {
    engine::StoredSettings::SetInt(StoredProgress::Key("LevelProgress"), 3);
    rig.Relaunch();
    rig.RunUntilShown("EndingStory(Clone)/Words", kPatience);
    rig.RunFor(1);
    rig.Screenshot(shot);
    ExpectStoryOverTheHeight(rig, "EndingStory(Clone)");
    ExpectPicturesSharp(rig, "EndingStory(Clone)");
}

// Held upright, the intro's scenes and the ending kept their sideways size, a band across the screen's middle: their
// pictures stand in a column down the screen, grown, over their words, and the intro's skip keeps a finger's size.
TEST_P(UprightStory, TellsTheIntroAndTheEndingOverTheHeight) {
    rig.host.landscape = false;
    rig.Launch("lanedefence");
    rig.RunUntilScene("SagaMap", kPatience);
    rig.Step();
    rig.Screenshot(fmt::format("lanedefence-upright-intro-{}x{}", GetParam().x, GetParam().y));
    ExpectStoryOverTheHeight(rig, "IntroMuffins");
    ExpectPicturesSharp(rig, "IntroMuffins");
    rig::ExpectWholeAndApart(rig, {"IntroMuffins/Words", "SkipButton"});
    EXPECT_GT(rig::InkedArea(rig.Find("SkipButton")).height, GetParam().x / 12) << "the skip is smaller than a finger";
    rig.RunUntilShown("IntroHeroes/Words", kPatience);
    rig.Screenshot(fmt::format("lanedefence-upright-heroes-{}x{}", GetParam().x, GetParam().y));
    ExpectStoryOverTheHeight(rig, "IntroHeroes");
    ExpectPicturesSharp(rig, "IntroHeroes");
    ExpectTheEndingOverTheHeight(rig, fmt::format("lanedefence-upright-ending-{}x{}", GetParam().x, GetParam().y));
}

INSTANTIATE_TEST_SUITE_P(, UprightStory,
                         testing::Values(engine::Vec2{720, 1280}, engine::Vec2{1080, 2340}, engine::Vec2{1536, 2048}),
                         rig::SizeName);

/// Held sideways.
struct SidewaysStory : Shapes {};

// Held sideways, the ending stood high on the screen, its pictures over one line of words, and the lower third of the
// screen lay bare under them, where the intro has its skip.
TEST_P(SidewaysStory, TellsTheEndingOverTheHeight) {
    rig.host.landscape = true;
    rig.Launch("lanedefence");
    rig.RunUntilScene("SagaMap", kPatience);
    ExpectTheEndingOverTheHeight(rig, fmt::format("lanedefence-ending-{}x{}", GetParam().x, GetParam().y));
}

INSTANTIATE_TEST_SUITE_P(, SidewaysStory, testing::ValuesIn(rig::kLandscapeScreens), rig::SizeName);

/// Launches the battler held as its screen's shape says, and opens the title's team screen from the map.
void OpenTheTeamScreen(rig::Rig& rig, engine::Vec2 shape) {
    rig.host.landscape = shape.x > shape.y;
    rig.Launch("lanedefence");
    rig.RunUntilShown("MapHint", kPatience);
    rig.Tap("TeamButton");
    rig.RunUntilShown("ChooseHand", kPatience);
}

/// The title's hero card's height on the screen, once the team screen is up.
float HeroCardHeight(engine::Vec2 shape) {
    rig::Rig rig(Register, rig::ScreenOf(shape));
    OpenTheTeamScreen(rig, shape);
    const float height = rig::InkedArea(rig.Find("HeroInfo")).height;
    rig.Exit();
    return height;
}

// Held upright, the title's hero card is as large as on the same phone held sideways: it stood at under three quarters
// of that size, and then at 84 %, its words the smaller. (Upright the tablet has no height to spare for a card larger
// than its sideways one; it keeps most of that size.)
TEST(UprightTitle, ShowsTheHerosCardAsLargeAsSideways) {
    const struct {
        engine::Vec2 sideways;
        float leastShare;
    } cases[] = {{{2340, 1080}, 0.95f}, {{2732, 2048}, 0.8f}};
    for (const auto& [sideways, leastShare] : cases) {
        const float across = HeroCardHeight(sideways), upright = HeroCardHeight({sideways.y, sideways.x});
        EXPECT_GE(upright, across * leastShare)
            << "held upright on " << sideways.x << "x" << sideways.y << " the hero's card stands " << upright
            << " pixels high, sideways " << across;
    }
}

// Held upright on a phone, the team screen kept a band of bare sky between the logo and "Choose your team!" as tall
// as a fifth of the screen, while the team's places all but touched the hero's card: the team stands between the two.
TEST(UprightTitle, StandsTheTeamBetweenTheLogoAndTheHerosCard) {
    for (const engine::Vec2 phone : {engine::Vec2{1080, 2340}, engine::Vec2{720, 1280}}) {
        rig::Rig rig(Register, rig::ScreenOf(phone));
        OpenTheTeamScreen(rig, phone);
        const engine::Rect logo = rig::InkedArea(rig, {"GameTitle", "LogoStar", "LogoMuffin"});
        const engine::Rect team = rig::InkedArea(rig, {"TeamHint", "CardTamsel", "Slot1", "Slot2", "Slot3"});
        const float above = logo.y - team.yMax(), below = team.y - rig::InkedArea(rig.Find("HeroInfo")).yMax();
        EXPECT_LT(above, phone.y / 7) << "on " << phone.x << "x" << phone.y
                                      << " the sky between the logo and the team is " << above << " pixels high";
        EXPECT_GT(below, above / 2) << "on " << phone.x << "x" << phone.y << " the team stands " << below
                                    << " pixels above the hero's card and " << above << " below the logo";
        rig.Exit();
    }
}

// Held upright on a tablet, Play stood against the hero's card: its top touched the card's shadow. What each draws,
// shadow and all, keeps a gap between them.
TEST(UprightTitle, KeepsPlayClearOfTheHerosCardOnTablets) {
    for (const engine::Vec2 tablet : {engine::Vec2{1536, 2048}, engine::Vec2{2048, 2732}}) {
        rig::Rig rig(Register, rig::ScreenOf(tablet));
        OpenTheTeamScreen(rig, tablet);
        for (const char* card : {"CardTamsel", "CardOrlaine", "CardPimsy"}) rig.Tap(card);
        rig.RunUntilShown("PlayButton", kPatience);
        const engine::Rect card = rig::DrawnArea(rig, "HeroInfo"), play = rig::DrawnArea(rig, "PlayButton");
        const float gap = card.y - play.yMax(), least = tablet.y / 100;
        EXPECT_GT(gap, least) << "on " << tablet.x << "x" << tablet.y << " Play's top stands " << gap
                              << " pixels under what the hero's card draws, its shadow included";
        rig.Exit();
    }
}

/// The same rig at a screen's shape, over its own list of shapes.
struct EitherWay : Shapes {};

// Held either way, the title's team screen spreads over the screen: the cards and the hero's card reach across it,
// no bare band of sky takes more than a fifth of its height, before Play shows too, held upright the logo stands near
// the top and Play near the foot, every control lies whole and apart, and the lesson's hand points at the first hero's
// card. The map's buttons that lead there keep a finger's size.
TEST_P(EitherWay, SpreadTheTeamScreenOverTheScreen) {
    rig.host.landscape = GetParam().x > GetParam().y;
    rig.Launch("lanedefence");
    rig.RunUntilShown("MapHint", kPatience);
    rig.Tap("TeamButton");
    rig.RunUntilShown("ChooseHand", kPatience);
    EXPECT_TRUE(rig::InkedArea(rig.Find("CardTamsel")).Contains(rig.PositionOf("ChooseHand")))
        << "the hand points beside the first hero's card";
    rig::ExpectSpreadDownTheScreen(rig, "the team screen before a hero is chosen");
    for (const char* card : {"CardTamsel", "CardOrlaine", "CardPimsy"}) rig.Tap(card);
    rig.Screenshot(fmt::format("lanedefence-team-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectSpreadDownTheScreen(rig, "the team screen");
    rig::ExpectMenuFillsTheScreen(
        rig, {"CardTamsel", "CardOrlaine", "CardPimsy", "CardRakkle", "HeroInfo"},
        {"GameTitle", "LogoStar", "LogoMuffin", "TeamHint", "PlacesLabel", "Slot1", "Slot2", "Slot3", "PlayButton"});
    rig.Tap("PlayButton");
    rig.RunUntilShown("MapHint", kPatience);
    const float finger = std::min(GetParam().x, GetParam().y) / 12;
    for (const char* button : {"SoundButton", "TeamButton"})
        EXPECT_GT(rig::InkedArea(rig.Find(button)).height, finger) << button << " is smaller than a finger";
}

// The clouds that hide the map's regions ahead are the largest things on it, over a third of the screen upright on
// a tablet: drawn at the size they show, not a small picture enlarged.
TEST_P(EitherWay, DrawTheMapsCloudsSharp) {
    rig.host.landscape = GetParam().x > GetParam().y;
    rig.Launch("lanedefence");
    rig.RunUntilShown("MapHint", kPatience);
    rig.Screenshot(fmt::format("lanedefence-map-{}x{}", GetParam().x, GetParam().y));
    for (const char* cloud : {"BossClouds", "TownClouds"}) {
        rig::ExpectDrawnSharp(rig.Find(cloud), cloud);
        rig::ExpectCrispOutline(rig.Find(cloud), cloud);
    }
}

// The special's button shows a padlock until the hero's special opens, beside the lanes through the first levels: drawn
// at the size it shows, not a small picture enlarged.
TEST_P(EitherWay, DrawTheLockedSpecialSharp) {
    LaunchIntoTheFirstLevel(rig, GetParam());
    rig.RunUntilShown("PauseButton", kPatience);
    rig.Screenshot(fmt::format("lanedefence-locked-special-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectDrawnSharp(rig.Find("SpecialButton"), "the locked special");
    rig::ExpectCrispOutline(rig.Find("SpecialButton"), "the locked special");
}

// Once a hero's special has opened, its button shows the special's picture, filling as the special charges: the fox's
// blast, the bunny's lasso, the panda's ice and the bear's stomp, each drawn at the size it shows, not the emoji
// font's small glyph enlarged.
TEST_P(EitherWay, DrawTheOpenedSpecialsSharp) {
    rig.host.landscape = GetParam().x > GetParam().y;
    rig.Launch("lanedefence");
    engine::StoredSettings::SetInt(StoredProgress::Key("LevelProgress"), 1);
    for (const char* special : {"Sonic Blast", "Lasso Dance", "Ice Block", "Mega Stomp"})
        engine::StoredSettings::SetInt(StoredProgress::Key(special), 0);
    const auto enterTheSecondLevel = [&] {
        rig.RunUntilShown("MapHint", kPatience);
        rig.RunUntil([&] { return rig.Find<LevelMarker>("LevelMarker - 2").isEnabled(); }, kPatience);
        rig.Hold("LevelMarker - 2", 0.1f);
        rig.RunUntilScene("Game", kPatience);
        rig.RunUntilShown("PauseButton", kPatience);
    };
    rig.Relaunch();
    enterTheSecondLevel();
    const struct {
        const char *hero, *picture;
    } specials[] = {{"Tamsel", "blast"}, {"Orlaine", "rope"}, {"Pimsy", "ice"}, {"Rakkle", "stomp"}};
    for (const auto& [hero, picture] : specials) {
        if (std::string_view(hero) == "Rakkle") {
            // The bear joins a team of the fox, the bunny and him.
            engine::StoredSettings::SetString(StoredProgress::Key("Team"), "457");
            rig.Relaunch();
            enterTheSecondLevel();
        }
        if (std::string_view(hero) != "Tamsel") rig.Tap(Portrait(rig, hero));
        rig.RunUntil([&] { return rig.Find<engine::Image>("SpecialButton").sprite->name() == picture; }, kPatience);
        rig.Screenshot(fmt::format("lanedefence-opened-special-{}-{}x{}", picture, GetParam().x, GetParam().y));
        const std::string name = fmt::format("{}'s opened special", hero);
        rig::ExpectDrawnSharp(rig.Find("SpecialButton"), name);
        rig::ExpectCrispOutline(rig.Find("SpecialButton"), name);
    }
}

// The result card's rain cloud beside "Oh no!", and the party popper that stands in its place after a win, are drawn
// at the size they show: the emoji font's small glyphs showed soft, enlarged on a tablet.
TEST_P(EitherWay, DrawTheResultsPopperAndRainCloudSharp) {
    LaunchIntoTheFirstLevel(rig, GetParam());
    rig.RunUntilShown("TutorialOverlay", kPatience);
    rig.Swipe(rig.ScreenPoint(0.4f, 0.5f), {-0.3f * engine::Screen::Size().x, 0});
    rig.RunUntilHidden("TutorialOverlay");
    rig.RunUntilShown("GameOver", kPatience);
    rig.RunUntilShown("Rain");
    rig.Screenshot(fmt::format("lanedefence-lost-{}x{}", GetParam().x, GetParam().y));
    rig::ExpectDrawnSharp(rig.Find("Rain"), "the result's rain cloud", 1);
    rig::ExpectCrispOutline(rig.Find("Rain"), "the result's rain cloud");
    // The popper stands where the rain cloud does, as large.
    rig.Find("Rain").SetActive(false);
    rig.Find("Party").SetActive(true);
    rig::ExpectDrawnSharp(rig.Find("Party"), "the result's party popper", 1);
    rig::ExpectCrispOutline(rig.Find("Party"), "the result's party popper");
}

// Every picture of the battle's field and the map that a child sees, drawn sharp at every shape.
TEST_P(EitherWay, DrawTheFieldAndMapPicturesSharp) {
    rig.host.landscape = GetParam().x > GetParam().y;
    rig.Launch("lanedefence");
    engine::StoredSettings::SetInt(StoredProgress::Key("LevelProgress"), 1);
    rig.Relaunch();
    const auto expectSharp = [&](std::string_view where) {
        const std::set<std::string> watched{"shieldIcon", "bombIcon", "healthIcon", "hand",   "parachute", "house",
                                            "tree",       "tulip",    "palm",       "temple", "cactus",    "crown"};
        const auto check = [&](engine::SceneObject& object, const engine::Ref<engine::Sprite>& sprite) {
            if (!sprite || !watched.contains(sprite->name()) || !object.IsActive()) return;
            const std::string name = fmt::format("{}'s {} ({})", where, sprite->name(), object.name());
            rig::ExpectDrawnSharp(object, name);
            rig::ExpectCrispOutline(object, name);
        };
        for (const auto& image : engine::FindComponents<engine::Image>()) check(image->object(), image->activeSprite());
        for (const auto& sprite : engine::FindComponents<engine::SpriteRenderer>())
            check(sprite->object(), sprite->sprite);
    };
    rig.RunUntilShown("MapHint", kPatience);
    rig.RunUntil([&] { return rig.Find<LevelMarker>("LevelMarker - 2").isEnabled(); }, kPatience);
    expectSharp("the map");
    rig.Hold("LevelMarker - 2", 0.1f);
    rig.RunUntilScene("Game", kPatience);
    rig.RunUntilShown("PauseButton", kPatience);
    rig.Step(60);
    expectSharp("the battle");
}

INSTANTIATE_TEST_SUITE_P(PhonesAndTablet, EitherWay,
                         testing::Values(engine::Vec2{1280, 720}, engine::Vec2{720, 1280}, engine::Vec2{1080, 2340},
                                         engine::Vec2{2048, 1536}, engine::Vec2{2732, 2048}, engine::Vec2{1536, 2048}),
                         rig::SizeName);

}  // namespace
}  // namespace Wobbletons
