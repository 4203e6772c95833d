#include <iterator>
#include "games/lanedefence/sample/Content.h"
#include "tools/content/Colliders.h"
#include "tools/content/Graph.h"
#include "tools/content/Palette.h"
#include "tools/content/Particles.h"
#include "tools/content/Picture.h"
#include "tools/content/Scenery.h"
#include "tools/content/Sound.h"
#include "tools/content/Timeline.h"
#include "tools/content/Trophy.h"
#include "tools/content/Tweens.h"
#include "tools/content/Widgets.h"

namespace content::lanedefence {
namespace {

constexpr int kMarkerOrder = 5000;  // The markers' band of the layered sort.
constexpr int kMarkersLayer = 5;
constexpr int kLessonDimOrder = 10000;   // Above every marker, below the foreground that lifts the one to choose.
constexpr int kLessonHandOrder = 12000;  // The top band.
constexpr int kUnlockOrder = 11900;      // In front of the lesson's dim and of the marker that it lifts.
constexpr engine::Vec2 kMarkerPlaces[] = {{-2.2f, -1.3f}, {1.6f, 1.2f}, {-3.2f, 2.4f}};
constexpr float kMarkerSize = 1.3f;
constexpr float kMapKeptAspect = 1.1f;  // Below it, the map's camera keeps the width that it sees at this shape.
constexpr int kCinematic = 0, kTitle = 1, kSagaMap = 2;  // The menus' states.
constexpr float kStorySeconds = 3;                       // Each scene of the intro.
constexpr float kEndingSeconds = 7;  // The ending, the saga's one reward, holds long enough to be taken in.

void AddMapArt(Bundle& bundle) {
    bundle.Add("markerNormal", Disc(130, kYellow), {{"pixelsPerUnit", 100}});
    bundle.Add("markerBoss", Disc(130, kPurple), {{"pixelsPerUnit", 100}});
    bundle.Add("markerDisabled", Disc(130, kGrey), {{"pixelsPerUnit", 100}});
    bundle.Add("markerMask", Disc(100, kWhite), {{"pixelsPerUnit", 100}});
    bundle.Add("glow", Disc(190, engine::Color{1, 1, 0.6f, 0.6f}), {{"pixelsPerUnit", 100}});
    bundle.Add("pathDot", Disc(28, kCream), {{"pixelsPerUnit", 100}});
    bundle.Add("pathDotAhead", Disc(22, engine::Color{1, 1, 1, 0.35f}), {{"pixelsPerUnit", 100}});
    // Drawn at three times the size it was first laid out at (64 pixels at 120 a unit), so that the largest tablet
    // shows it no larger than it is drawn.
    constexpr int kCrownPixels = 192;
    bundle.Add("crown", CrownPicture(kCrownPixels), {{"pixelsPerUnit", kCrownPixels * 120.f / 64}});
    bundle.Add("sparkles", Emoji("✨", 128), {{"pixelsPerUnit", 90}});
    bundle.Add("mute", Emoji("🔇", 96));
    // As large as a large tablet shows it at the boss's corner, some 1100 pixels across.
    constexpr int kCloudPixels = 1024;
    bundle.Add("cloud", CloudPicture(kCloudPixels), {{"pixelsPerUnit", 58.f * kCloudPixels / 256}});
    bundle.Add("titleTheme", Music(6, 9));
    bundle.Add("pointer", Emoji("👆", 128), {{"pixelsPerUnit", 130}});
    // Wide enough to dim the whole view, held upright too.
    bundle.Add("mapDim", Disc(1024, engine::Color{0, 0, 0, 0.45f}), {{"pixelsPerUnit", 40}});
    // Tall enough for the view held upright.
    bundle.Add("mapBackground", Backdrop(kGreen, kTeal, 640, 760), {{"pixelsPerUnit", 40}});
    bundle.Add("town", TownPicture(kFacePixels));
    bundle.Add("trophy", TrophyPicture(kFacePixels));
    bundle.Add("introTheme", Music(2 * kStorySeconds, 4));
    bundle.Add("endingTheme", Melody({0, 4, 7, 12, 7, 12, 16}, kEndingSeconds / 7));
}

/// A marker's drawing, sorted in the markers' layer, so that the map's lesson can lift it above its dim.
Node Sorted(Node drawn, int orderInLayer) {
    return drawn.With(Our("RendererSortingLayer"), {{"_layer", kMarkersLayer}, {"_orderInLayer", orderInLayer}});
}

Node Marker(Bundle& bundle, int index) {
    const engine::Vec2 at = kMarkerPlaces[index];
    Node marker = Node("Marker " + std::to_string(index + 1)).At(at);
    marker.Add(Sorted(WorldSprite("Glow", "@glow", kMarkerOrder), 0).Inactive());
    marker.Add(Sorted(WorldSprite("Body", "@markerDisabled", kMarkerOrder + 1), 1));
    marker.Add(Sorted(WorldSprite("Mask", "@markerMask", kMarkerOrder + 2).At(0, 0, -1), 2));
    marker.Add(Sorted(WorldText("Label", "", 0.6f, kInk).At(0, 0, -2), 3));
    marker.Add(Sorted(WorldSprite("Icon", "@hero", kMarkerOrder + 4).At(0.75f, 0.55f).Scaled(0.6f), 4));
    marker.Add(Sorted(WorldSprite("Crown", "@crown", kMarkerOrder + 4).At(0, 0.75f), 4).Inactive());
    // The sparkles that burst as the level opens.
    marker.Add(
        ParticleBurst(bundle, "Unlocked", kYellow, 1.3f, {{"playOnEnable", false}, {"sortingOrder", kUnlockOrder}}));
    Node& stars = marker.Add(Node("Stars").At(0, -0.85f));
    for (int star = 0; star < 3; ++star)
        stars.Add(Sorted(WorldSprite("Star " + std::to_string(star + 1), "@star", kMarkerOrder + 4)
                             .At(0.42f * static_cast<float>(star - 1), star == 1 ? -0.1f : 0),
                         4)
                      .Inactive());
    SolidBox(marker, {kMarkerSize, kMarkerSize, 0.2f});
    marker.With(Our("LevelMarker"), {{"_markerLabel", "Label"},
                                     {"_markerGlow", "Glow"},
                                     {"_delay", 0.6f},
                                     {"_clickableDelay", 0.6f},
                                     {"_markerUnlocked", "Unlocked"},
                                     {"_starsObject", Json::Array({"Stars/Star 1", "Stars/Star 2", "Stars/Star 3"})},
                                     {"_bossMarkerParts", Json::Array({"Crown"})},
                                     {"_characterIconList", Json::Array({"@hero"})},
                                     {"_characterIconRenderer", "Icon"},
                                     {"_characterColorList", Json::Array({kOrange})},
                                     {"_markerRenderer", "Body"},
                                     {"_markerRendererMask", "Mask"},
                                     {"_normalMarker", "@markerNormal"},
                                     {"_bossMarker", "@markerBoss"},
                                     {"_disabledMarker", "@markerDisabled"}});
    return marker;
}

struct Hero {
    const char* name;
    const char* portrait;
};
constexpr Hero kHeroes[] = {{"Tamsel", "@hero"}, {"Orlaine", "@bunny"}, {"Pimsy", "@panda"}, {"Rakkle", "@bear"}};
constexpr int kHeroCount = static_cast<int>(std::size(kHeroes));
constexpr float kCardX[] = {-480, -320, -160, 0};  // The heroes' cards, in a row.
// The team's places, in a row of their own below the cards and between their columns, so that a place never seems to
// belong to the card above it.
constexpr float kPlaceX[] = {-400, -240, -80};
constexpr float kPlaceY = -130;
constexpr int kPlaceCount = static_cast<int>(std::size(kPlaceX));
constexpr float kSlotReach = 150;  // Across a place of the team where a carried card may be let go, in pixels.
constexpr float kTeamMiddle = (kCardX[0] + kCardX[kHeroCount - 1]) / 2;  // Of the cards and of the places.

// Held upright, the title stands its parts in a column down the screen, each grown: the logo at the top, the
// team, the hero's card below it and Play at the foot.
constexpr float kUprightLogoScale = 1.3f, kUprightTeamScale = 1.6f, kUprightHeroCardScale = 1.5f;
constexpr engine::Vec2 kUprightLogo{0, -190};      // From the top.
constexpr float kUprightTeamHeight = 290;          // Above the screen's middle.
constexpr engine::Vec2 kUprightHeroCard{0, -320};  // From the screen's middle.
// A phone held upright, slimmer than a tablet, has the length below the card to grow it as large as it stands
// sideways; it grows downwards, its top kept below the team's places, and stands a little lower still, so that the
// length under it left for Play is no bare fifth of the screen before Play shows.
constexpr float kSlimmerThan = 0.6f, kSlimHeroCardScale = 1.8f, kSlimHeroCardLower = 80;
constexpr engine::Vec2 kSlimHeroCard{
    0, kUprightHeroCard.y - 220 * (kSlimHeroCardScale - kUprightHeroCardScale) - kSlimHeroCardLower};
// Play stands low enough that on a tablet, whose card reaches further down, it keeps clear of the card's shadow.
constexpr engine::Vec2 kUprightPlay{0, 104};  // From the foot.
// The slim phone's length above the team, left bare, goes to the team: grown and raised, it stands between the logo
// and the hero's card.
constexpr float kSlimTeamScale = 1.7f, kSlimTeamHeight = 460;

// On a tablet held sideways, whose screen is taller for its width than a phone's, the title's parts grow a little and
// spread down the height the phone lacks: the logo higher, the team and the hero's card lower, and Play lower still,
// under the card.
constexpr float kTabletShape = 16.f / 9;  ///< Width over height, below which a sideways screen is a tablet's.
constexpr engine::Vec2 kTabletLogo{0, 340}, kTabletTeam{0, -40}, kTabletHeroCard{360, -70}, kTabletPlay{0, -390};
constexpr float kTabletLogoScale = 1.15f, kTabletTeamScale = 1.1f, kTabletPlayScale = 1.15f;

/// Where `node`, whose upright place is given already, stands on a tablet held sideways: `position` from the middle of
/// its parent, scaled by `scale`.
Node& OnTablets(Node& node, engine::Vec2 position, float scale) {
    return node.Set("UprightLayout",
                    {{"narrowerThan", kTabletShape}, {"narrowPosition", position}, {"narrowScale", scale}});
}

// Held upright, the map's controls grow to keep a finger's size on the narrow screen.
constexpr float kUprightMapControlScale = 1.6f, kUprightMapLabelScale = 1.4f;

/// The title, whose Play leads to the map once a team is chosen.
Node TitleScreen() {
    Node screen = Node("TitleScreen").Stretch().With("CanvasGroup");
    screen.With(Our("UITitleScreen"), {{"_stateID", kTitle},
                                       {"_audioOnShow", Json::Array({"TitleScreen/TitleMusic"})},
                                       {"_super", "TitleScreen/Logo/LogoStar"},
                                       {"_rumbolt", "TitleScreen/Logo/GameTitle"},
                                       {"_wobbletonSprigs", "TitleScreen/Logo/LogoMuffin"}});
    screen.Add(ui::Background(kSky, kCream));
    Node& logo = OnTablets(Upright(screen.Add(Node("Logo").At(0, 275)), kUprightLogo, kUprightLogoScale, {0.5f, 1}),
                           kTabletLogo, kTabletLogoScale);
    logo.Add(ui::Title("GameTitle", "Sprig Defence", 76));
    logo.Add(ui::Icon("LogoStar", "@sparkles", 90).At(-330, 0));
    logo.Add(ui::Icon("LogoMuffin", "@muffin", 90).At(330, 0));
    OnTablets(
        Upright(screen.Add(ui::Button("PlayButton", "Play", Call("PlayButton:" + Our("UIMenuStateButton"), "OnClick"))
                               .At(0, -280)
                               .With(Our("UIMenuStateButton"),
                                     {{"_targetState", kSagaMap}, {"_menuController", "MapCanvas"}})),
                kUprightPlay, kUprightLogoScale, {0.5f, 0}),
        kTabletPlay, kTabletPlayScale);
    screen.Add("TitleMusic").With("AudioSource", {{"clip", "@titleTheme"}, {"playOnAwake", false}, {"volume", 0.5f}});
    return screen;
}

/// The team of three out of the four heroes: a tap on a card puts its hero in the first free place, a second tap
/// takes it out.
Node TeamScreen(Bundle& bundle) {
    Node screen = Node("TeamScreen").Stretch().With("CanvasGroup");
    Json cards = Json::Array(), slots = Json::Array(), heroes = Json::Array();
    // The cards, the places, the carried card and the lesson's hand keep together as the screen turns.
    Node& picker =
        screen.Add(Node("TeamPicker").Stretch())
            .With("UprightLayout", {{"position", engine::Vec2{-kTeamMiddle * kUprightTeamScale, kUprightTeamHeight}},
                                    {"scale", kUprightTeamScale},
                                    {"slimmerThan", kSlimmerThan},
                                    {"slimPosition", engine::Vec2{-kTeamMiddle * kSlimTeamScale, kSlimTeamHeight}},
                                    {"slimScale", kSlimTeamScale}});
    OnTablets(picker, kTabletTeam, kTabletTeamScale);
    picker.Add(ui::Label("TeamHint", "Choose your team!", 40).At(-320, 150));
    picker.Add(ui::Label("PlacesLabel", "Your team", 30).At(kPlaceX[1], kPlaceY + 50));
    // The cards stand in a gentle fan, the first above the first place.
    constexpr float kCardSpacing = kCardX[1] - kCardX[0];
    constexpr float kFanCentre = kCardX[0] + kCardSpacing * static_cast<float>(kHeroCount - 1) / 2;
    Node& fan =
        picker.Add(Node("TeamCards").Size(kCardSpacing * kHeroCount, 150).At(kFanCentre, 30))
            .With(Our("UICardLayout"), {{"_offsetX", kCardSpacing}, {"_offsetAngle", -5}, {"_isCenterAngle", true}});
    for (const Hero& hero : kHeroes) {
        const std::string card = std::string("Card") + hero.name;
        Node& made = fan.Add(Node(card).Size(130, 130)).With(Our("UICardElement"));
        made.Add(ui::Box("Highlight", 136, 136, kYellow, 24).Inactive());
        made.Add(ui::Image("Portrait", hero.portrait, 116, 116));
        made.With(Our("UICharacterCard"),
                  {{"_characterPortrait", card + "/Portrait"}, {"_vfxHighlight", card + "/Highlight"}});
        cards.Add(card);
        heroes.Add(std::string("@") + hero.name);
    }
    for (int place = 0; place < kPlaceCount; ++place) {
        const std::string slot = "Slot" + std::to_string(place + 1);
        Node& bar = picker.Add(ui::Box(slot, 130, 40, kWhite, 16).At(kPlaceX[place], kPlaceY));
        bar.Add(ui::Box("Bar", 118, 28, kWhite, 12));
        bar.With(Our("UICharacterSelectProgress"), {{"_progressBar", slot + "/Bar"}});
        // A place is also where a carried card may be let go.
        TriggerRect(bar.With(Our("UICharacterCard"), {{"_isDropArea", true}}), {kSlotReach, kSlotReach});
        slots.Add(slot);
    }
    // The drag ghost, out of sight until a finger carries a card off its place.
    Node& ghost = picker.Add(Node("DragGhost").Size(116, 116).At(0, 0));
    ghost.Add(ui::Untouchable(ui::Image("GhostPortrait", "@hero", 116, 116)))
        .Set("Image", {{"color", engine::Color{0, 0, 0, 0}}});
    TriggerRect(ghost.With(Our("UICharacterCard"), {{"_characterPortrait", "DragGhost/GhostPortrait"}}), {60, 60});
    Body2D(ghost, {{"isKinematic", true}, {"gravityScale", 0}});
    ghost.With(Our("UICurrentSelectedCharacter"));
    // The team's lesson: as the title shows, a hand points at the first hero, and only that hero may be chosen until it
    // is; the others follow.
    Node& lesson = picker.Add(Node("ChooseLesson").Stretch());
    Node& hint = lesson.Add(Node("ChooseHint").Stretch().Inactive());
    Node& hand = hint.Add(ui::Untouchable(ui::Icon("ChooseHand", "@pointer", 90)).At(kCardX[0] + 40, -20));
    Graph("ChooseHintPulse")
        .State("Rest", Clip::Still())
        .State("Play", Clip::Pulse(0.6f, 1.2f).Loop())
        .AttachTo(bundle, hand);
    lesson.With(Our("CharacterSelectTutorial"), {{"_tutorialTitle", "Tutorial.ChooseHero"},
                                                 {"_animator", "ChooseHand"},
                                                 {"_tutorialObject", "ChooseHint"},
                                                 {"_targetCharacter", "@Tamsel"}});
    screen.With(Our("UICharacterSelection"), {{"_stateID", kTitle}})
        .With(Our("CharacterLoadoutData"))
        .With(Our("CharacterSelection"), {{"_characterList", heroes},
                                          {"_characterCardList", cards},
                                          {"_selectedCharacterCardList", slots},
                                          {"_buttonPlay", "PlayButton"}});
    screen.On(Our("CharacterSelection"), "EventCharacterSelected",
              Call("ChooseLesson:" + Our("CharacterSelectTutorial"), "OnCharacterSelect"));
    screen.On(Our("UICharacterSelection"), "EventShow",
              Call("ChooseLesson:" + Our("CharacterSelectTutorial"), "StartDelayedTutorial"));
    lesson.On(Our("CharacterSelectTutorial"), "EventTutorialStart",
              Call("TeamScreen:" + Our("CharacterSelection"), "LockCharacterSelection"));
    lesson.On(Our("CharacterSelectTutorial"), "EventTutorialEnd",
              Call("TeamScreen:" + Our("CharacterSelection"), "UnlockCharacter"));
    return screen;
}

/// A hero's card of facts: tap a small icon to pick the hero, and the arrows to turn between its attack and its
/// special.
Node HeroInfoScreen() {
    Node screen = Node("HeroInfoScreen").Stretch().With("CanvasGroup");
    Node& card = screen.Add(ui::Panel("HeroInfo", 460, 440).At(330, -10))
                     .With("UprightLayout", {{"position", kUprightHeroCard},
                                             {"scale", kUprightHeroCardScale},
                                             {"slimmerThan", kSlimmerThan},
                                             {"slimPosition", kSlimHeroCard},
                                             {"slimScale", kSlimHeroCardScale}});
    OnTablets(card, kTabletHeroCard, kTabletTeamScale);
    Json icons = Json::Array();
    for (int place = 0; place < kHeroCount; ++place) {
        const std::string hero = kHeroes[place].name, name = "HeroIcon" + hero;
        const float x = 100.f * (static_cast<float>(place) - static_cast<float>(kHeroCount - 1) / 2);
        Node& icon = card.Add(ui::Image(name, kHeroes[place].portrait, 64, 64).At(x, 170));
        icon.Add(ui::Box("Chosen", 56, 8, kYellow, 4).At(0, -42));
        icon.With(Our("UICharacterIconSmall"), {{"_character", "@" + hero}, {"_mainIcon", name + "/Chosen"}})
            .With("Button")
            .On("Button", "onClick", Call(name + ":" + Our("UICharacterIconSmall"), "Select"));
        icons.Add("HeroInfo/" + name);
    }
    card.Add(ui::Box("NameStrip", 440, 56, kOrange, 12).At(0, 95));
    card.Add(ui::Label("HeroName", "", 34, kWhite).At(0, 95));
    card.Add(ui::Icon("HeroPortrait", "@hero", 110).At(-150, 0));
    card.Add(ui::Label("SkillName", "", 32).At(60, 30));
    card.Add(ui::Box("PageAttack", 16, 16, kInk, 8).At(40, -10));
    card.Add(ui::Box("PageSpecial", 16, 16, kInk, 8).At(80, -10));
    card.Add(ui::Paragraph("SkillDescription", "", 400, 44, 26).At(0, -70));
    card.Add(ui::Label("SkillRequirements", "", 26, kBrown).At(0, -115));
    card.Add(ui::RoundButton("PreviousSkill", "<", Call("HeroInfo:" + Our("UICharacterInfo"), "SelectPreviousSkill"))
                 .Scaled(0.6f)
                 .At(-150, -170));
    card.Add(ui::Icon("SkillIcon", "@spark", 64).At(0, -165));
    card.Add(ui::RoundButton("NextSkill", ">", Call("HeroInfo:" + Our("UICharacterInfo"), "SelectNextSkill"))
                 .Scaled(0.6f)
                 .At(150, -170));
    Json marks = Json::Array();
    for (int level = 0; level < 3; ++level) {
        const std::string mark = "LevelMark" + std::to_string(level + 1);
        card.Add(ui::Box(mark, 26, 10, kGrey, 5).At(-40 + 40.f * static_cast<float>(level), -205).Inactive());
        marks.Add("HeroInfo/" + mark);
    }
    card.With(Our("UICharacterInfo"), {{"_characterName", "HeroInfo/HeroName"},
                                       {"_characterContainer", "HeroInfo/NameStrip"},
                                       {"_characterPortrait", "HeroInfo/HeroPortrait"},
                                       {"_characterBackground", "HeroInfo"},
                                       {"_skillName", "HeroInfo/SkillName"},
                                       {"_skillRequirements", "HeroInfo/SkillRequirements"},
                                       {"_skillDescription", "HeroInfo/SkillDescription"},
                                       {"_skillIcon", "HeroInfo/SkillIcon"},
                                       {"_skillOn", Json::Array({"HeroInfo/PageAttack", "HeroInfo/PageSpecial"})},
                                       {"_skillLevelIndicator", marks},
                                       {"_skillLevelIndicatorColor", marks}})
        .With(Our("UICharacterIconList"), {{"_characterInfo", "HeroInfo"}, {"_iconList", icons}});
    screen.With(Our("UICharacterInfoScreen"), {{"_stateID", kTitle}});
    return screen;
}

/// The map's own controls, and its music, which the panel starts once it shows.
/// Tells of each special that the saga opened, one after another, as the map comes back. It stands below the middle and
/// right of it, where no marker comes however the map is scrolled, and clear of the hint and the Team button, also
/// while its pop-in swells it past its size.
///
/// Held upright, it grows and stands low in the middle, above the hint, beside the Team button and below every
/// marker and the first one's stars: on a tablet, whose screen is the shorter for its width, the first marker stands
/// low too, and the banner the lower with it (a share of the height, above a fixed foot that clears the Team button).
Node SkillBanner() {
    constexpr float kUprightScale = 1.5f;
    constexpr engine::Vec2 kUprightAnchor{0.5f, 0.135f}, kUprightPlace{0, 33};  // From the foot.
    Node banner = ui::Panel("SkillBanner", 540, 160, kCream).At(172, -205).With("CanvasGroup");
    Upright(banner, kUprightPlace, kUprightScale, kUprightAnchor);
    banner.Add(ui::Image("BannerHero", "", 128, 128).At(-190, 0));
    banner.Add(ui::Icon("BannerSkillIcon", "", 80).At(190, 0));
    banner.Add(ui::Label("BannerSkillName", "", 40).At(0, 28));
    banner.Add(ui::Label("BannerSkillMessage", "", 34, kOrange).At(0, -32));
    PopsIn(banner, {{"autoPlay", false}});
    banner.With(Our("UISkillNotification"), {{"_canvasGroup", "SkillBanner"},
                                             {"_characterImage", "BannerHero"},
                                             {"_skillIcon", "BannerSkillIcon"},
                                             {"_textSkillName", "BannerSkillName"},
                                             {"_textSkillMessage", "BannerSkillMessage"},
                                             {"_duration", 1.5f},
                                             {"_animationList", Json::Array({"SkillBanner"})},
                                             {"_levelSelectController", "SagaMap"}});
    return banner;
}

Node SagaMapScreen() {
    Node screen = Node("SagaMapScreen").Stretch().With("CanvasGroup");
    screen.With(Our("UISagaMap"), {{"_stateID", kSagaMap}, {"_sagaMapProper", "SagaMap"}});
    // The title hides the testers' cheat: pressed five times, it opens every level.
    Upright(screen.Add(ui::Title("MapTitle", "Sprig Saga", 64).Anchor(0.5f, 1).At(0, -70)), {0, -90},
            kUprightMapLabelScale, {0.5f, 1})
        .Set("Text", {{"raycastTarget", true}})
        .With("Button")
        .With(Our("UICheatButton"), {{"_counterToActivate", 4}, {"_cheatText", "CheatText"}})
        .On("Button", "onClick", Call("MapTitle", "OnPress"));
    // The testers' corner comes with the cheat at the map's next visit: the cheat's state, small and faint, the
    // version and a reminder that every level is open. A child never sees it.
    Node& testers = screen.Add(Node("TestersCorner").Stretch()).With(Our("CheatMarker"));
    testers.Add(ui::Label("CheatText", "", 18, kWhite.WithAlpha(0.6f)).Anchor(0, 0).At(170, 24));
    testers.Add(ui::Label("TestersOnly", "Every level open", 24, kWhite).Anchor(0, 1).At(170, -40));
    testers.Add(ui::Label("Version", "", 22, kWhite).Anchor(0, 0).At(60, 24)).With(Our("UIVersion"));
    Node& sound = Upright(
        screen.Add(
            ui::RoundButton("SoundButton", "Sound", Call("SoundButton", "Toggle"), kBlue).Anchor(1, 1).At(-110, -80)),
        {-120, -110}, kUprightMapControlScale, {1, 1});
    sound.With(Our("UIAudioButton"), {{"_offImage", "SoundOff"}});
    sound.Add(ui::Icon("SoundOff", "@mute", 70).At(55, 40).Inactive());
    // The team is chosen on the title, which the map opens again; the title has music of its own.
    Upright(screen.Add(ui::RoundButton("TeamButton", "Team", Call("TeamButton:" + Our("UIMenuStateButton"), "OnClick"),
                                       kOrange)
                           .Anchor(1, 0)
                           .At(-110, 80)
                           .With(Our("UIMenuStateButton"), {{"_targetState", kTitle}, {"_menuController", "MapCanvas"}})
                           .On("Button", "onClick", Call("Music:" + Our("SceneAudioPlayer"), "StopBGM"))),
            {-120, 110}, kUprightMapControlScale, {1, 0});
    // The hint holds however far the saga has come: the next level glows, but once every level is won none does.
    Upright(screen.Add(ui::Label("MapHint", "Tap a level to play!", 36, kWhite).Anchor(0.5f, 0).At(0, 36)), {0, 50},
            kUprightMapLabelScale, {0.5f, 0});
    screen.Add(SkillBanner());
    screen.Add("Music")
        .With("AudioSource", {{"clip", "@mapTheme"}, {"playOnAwake", false}, {"volume", 0.5f}})
        .With(Our("SceneAudioPlayer"), {{"_audioSource", "Music"}});
    return screen;
}

// Held upright, a story's pictures stand in a column down the screen, grown, and its words under them; the column
// fits the squarest screen held upright, a tablet's, with each picture's swell clear of its neighbours.
constexpr float kUprightStoryScale = 1.6f, kUprightStoryGap = 380, kUprightStoryTop = 540;
constexpr float kUprightWordsScale = 1.3f;
constexpr engine::Vec2 kUprightWords{0, -500};
// A phone held upright, slimmer than a tablet, has the length for a taller column of larger pictures, and its words
// lower: at the tablet's size the story left a quarter of the phone's height bare above it and more below.
constexpr float kSlimStoryScale = 2, kSlimStoryGap = 560, kSlimStoryTop = 800, kSlimWordsScale = 1.6f;
constexpr engine::Vec2 kSlimWords{0, -900};

// Held sideways, the story's pictures stand large in a row high on the screen, over its words, and the skip below them
// in its corner: smaller, in the middle, they left nearly a third of the height bare above them.
constexpr float kStoryScale = 1.3f, kStoryGap = 330, kStoryWordsScale = 1.2f;
// A tablet held sideways has the height a phone lacks: there they grow and stand higher still, the words larger and
// lower, between the pictures and the skip.
constexpr float kTabletStoryScale = 1.75f, kTabletStoryGap = 400, kTabletWordsScale = 1.5f;

/// Held sideways, how high a story's pictures and its words stand from the middle, on a phone and on a tablet.
struct SidewaysRows {
    float pictures, words, tabletPictures, tabletWords;
};
constexpr SidewaysRows kIntroRows{110, -110, 165, -165};
// The ending has no skip in the corner under its words: on one line, close under its pictures, they left the lower
// third of the screen bare. Its words take two lines, lower, and its pictures stand a little higher.
constexpr SidewaysRows kEndingRows{125, -171, 165, -231};

/// Where `node`, whose upright place is given already, stands on a phone held upright: `position` from the middle of
/// its parent, scaled by `scale`.
Node& OnSlimPhones(Node& node, engine::Vec2 position, float scale) {
    return node.Set("UprightLayout", {{"slimmerThan", kSlimmerThan}, {"slimPosition", position}, {"slimScale", scale}});
}

/// One scene of a story: pictures in a row over a line of text, which swell in turn as its timeline plays.
Node StoryScene(Bundle& bundle, const std::string& name, const std::vector<std::string>& pictures,
                std::string_view words, float seconds = kStorySeconds, bool backed = false,
                SidewaysRows rows = kIntroRows) {
    Node scene = Node(name).Stretch();
    if (backed) scene.Add(ui::Background(kPurple, kInk));
    const float first = -kStoryGap * static_cast<float>(pictures.size() - 1) / 2;
    Timeline timeline(name);
    for (std::size_t at = 0; at < pictures.size(); ++at) {
        const std::string number = std::to_string(at + 1), picture = "Picture" + number;
        // The swell scales the picture, so its place upright is its holder's.
        Node& place = Upright(scene.Add(Node("Place" + number)
                                            .At(first + kStoryGap * static_cast<float>(at), rows.pictures)
                                            .Scaled(kStoryScale)),
                              {0, kUprightStoryTop - kUprightStoryGap * static_cast<float>(at)}, kUprightStoryScale);
        OnSlimPhones(place, {0, kSlimStoryTop - kSlimStoryGap * static_cast<float>(at)}, kSlimStoryScale);
        const float across = kTabletStoryGap * (static_cast<float>(at) - static_cast<float>(pictures.size() - 1) / 2);
        OnTablets(place, {across, rows.tabletPictures}, kTabletStoryScale);
        place.Add(ui::Icon(picture, pictures[at], 200));
        const float start = seconds * static_cast<float>(at) / static_cast<float>(pictures.size() + 1);
        timeline.Animate("Place" + number + "/" + picture, start, Clip::Pulse(0.8f, 1.25f));
    }
    Node& said = OnSlimPhones(
        Upright(scene.Add(ui::Label("Words", words, 48, kWhite).At(0, rows.words).Scaled(kStoryWordsScale)),
                kUprightWords, kUprightWordsScale),
        kSlimWords, kSlimWordsScale);
    OnTablets(said, {0, rows.tabletWords}, kTabletWordsScale);
    timeline.Lasting(seconds).AttachTo(bundle, scene, {{"unscaled", true}});
    scene.With(Our("PlayableSequence"));
    return scene;
}

// Held upright, the skip keeps a finger's size in its corner.
constexpr float kUprightSkipScale = 1.4f;
constexpr engine::Vec2 kUprightSkip{-250, 100};  // From the lower right corner.

/// The intro, as the cinematic panel: two scenes, then the map. A skip goes straight there too.
Node CinematicScreen(Bundle& bundle) {
    Node screen = Node("CinematicScreen").Stretch().With("CanvasGroup");
    screen.With(Our("UIIntroCutscene"), {{"_stateID", kCinematic}});
    screen.Add(ui::Background(kPurple, kInk));
    Node& story = screen.Add(Node("IntroStory").Stretch());
    const std::vector<std::pair<std::string, Node>> scenes = {
        {"IntroMuffins",
         StoryScene(bundle, "IntroMuffins", {"@muffin", "@muffin", "@town"}, "The muffins are hopping to town!")},
        {"IntroHeroes",
         StoryScene(bundle, "IntroHeroes", {"@hero", "@bunny", "@panda"}, "Three heroes stand in their way!")}};
    Json list = Json::Array();
    for (const auto& [name, scene] : scenes) {
        story.Add(scene).On(Our("PlayableSequence"), "EventSequenceEnd",
                            Call("IntroStory:" + Our("CutsceneController"), "PlayNextScene"));
        list.Add("CinematicScreen/IntroStory/" + name);
    }
    story.With("AudioSource", {{"playOnAwake", false}, {"volume", 0.5f}})
        .With(Our("CutsceneController"), {{"_scenes", list}, {"_bgm", "@introTheme"}, {"_bgmPlayer", "IntroStory"}})
        .With(Our("IntroCutscene"), {{"_introCutscene", "IntroStory"}, {"_levelSelectController", "SagaMap"}})
        .On(Our("CutsceneController"), "EventCutsceneComplete",
            Call("MapCanvas:" + Our("UIMenuScreenController"), "ChangeScreen", kSagaMap));
    Upright(screen.Add(ui::Button("SkipButton", "Skip", Call("SkipButton", "ChangeScene", 1), kOrange)
                           .Anchor(1, 0)
                           .At(-190, 72)
                           .With(Our("UIGameSceneChangerButton"))),
            kUprightSkip, kUprightSkipScale, {1, 0});
    return screen;
}

/// The ending, made over the title once the last level is won; the title follows it.
void AddEnding(Bundle& bundle, Node& canvas) {
    Node ending = StoryScene(bundle, "EndingStory", {"@hero", "@trophy", "@panda"}, "The town is safe.\nWell done!",
                             kEndingSeconds, true, kEndingRows);
    bundle.AddTemplate(ending.With("AudioSource", {{"clip", "@endingTheme"}, {"playOnAwake", true}}));
    canvas.Add(Node("Ending").Stretch())
        .With(Our("EndingCutsceneController"), {{"_templateEndingCutscene", "@EndingStory"}});
}

/// The menus of the map's scene, of which the first visit of a run shows the intro and then the map.
void AddMenus(Bundle& bundle, Scene& scene) {
    Node& canvas = scene.Add(ui::Canvas("MapCanvas"));
    canvas.With(Our("UIMenuScreenController"), {{"_initialScreen", kTitle}});
    canvas.Add(SagaMapScreen());
    canvas.Add(TitleScreen());
    canvas.Add(TeamScreen(bundle));
    canvas.Add(HeroInfoScreen());
    canvas.Add(CinematicScreen(bundle));
    AddEnding(bundle, canvas);
}

}  // namespace

void AddMap(Game& game) {
    Bundle& bundle = game.AddBundle(kMapBundle);
    bundle.DependsOn(game.bundle());
    AddMapArt(bundle);
    Scene& scene = bundle.AddScene("SagaMap");
    // Held upright, the view keeps the width of the markers' ground and shows more of the path above and below.
    scene.Add(Camera2D(4, kGreen)).Set("Camera", {{"keepsWidthBelowAspect", kMapKeptAspect}});
    // The town's things stand about the path beyond what a screen held sideways sees, and nearer held upright, where
    // the markers stood in a band between thirds of plain field.
    constexpr PlaceRows kAboutThePath{
        .nearestAbove = 5.2f, .nearestBelow = 4.9f, .uprightAbove = 3.7f, .uprightBelow = 3.4f};
    scene.Add(PlaceBackground("Background", "@mapBackground", kTownThings, kAboutThePath));
    // The path from level to level: one stretch of three spline points a level, its dots filled in up to the
    // progress.
    std::vector<engine::Vec3> points;
    for (std::size_t stretch = 0; stretch + 1 < std::size(kMarkerPlaces); ++stretch) {
        const engine::Vec2 from = kMarkerPlaces[stretch], to = kMarkerPlaces[stretch + 1];
        for (const float along : {0.f, 1.f / 3, 2.f / 3})
            points.push_back(
                {from.x + (to.x - from.x) * along, from.y + (to.y - from.y) * along + 0.5f * std::sin(along * 6), 0});
    }
    const engine::Vec2 last = kMarkerPlaces[std::size(kMarkerPlaces) - 1];
    points.push_back({last.x, last.y, 0});
    bundle.AddTemplate(WorldSprite("PathDotDone", "@pathDot", 4000));
    bundle.AddTemplate(WorldSprite("PathDotAhead", "@pathDotAhead", 4000));
    scene.Add("Path").With("BezierSpline", {{"points", Json(points)}});
    scene.Add("PathDots")
        .With(Our("SplineDecorator"), {{"spline", "Path"},
                                       {"frequency", 12},
                                       {"_completeMarker", "@PathDotDone"},
                                       {"_incompleteMarker", "@PathDotAhead"}});
    // The view scrolls a little way up and down the path, within these heights. A wide screen sees the whole path at
    // the top one, and stays there: any lower, the town's cloud comes up under the map's title.
    scene.Add(Node("ViewTop").At(0, 0.6f));
    scene.Add(Node("ViewBottom").At(0, -0.4f));
    Node& map = scene.Add("SagaMap");
    map.With(Our("ScrollHandler"), {{"_scrollTarget", "Main Camera"},
                                    {"top1", "ViewTop"},
                                    {"bottom1", "ViewTop"},
                                    {"top2", "ViewTop"},
                                    {"bottom2", "ViewBottom"}})
        .With(Our("LevelMarkerController"), {{"_levelSet", "@Saga"}, {"_markerDesign", "PathDots"}})
        .With(Our("LevelPointerSelector"))
        .With(Our("LevelSelectController"), {{"_isActive", true}})
        .With(Our("SagaMapController"))
        .With(Our("SkillLevelCheck"), {{"_characterList", Json::Array({"@Tamsel", "@Orlaine", "@Pimsy", "@Rakkle"})},
                                       {"_skillNotification", "SkillBanner"}});
    map.On(Our("LevelMarkerController"), "EventMarkersInitialized",
           Call("SagaMap:" + Our("SkillLevelCheck"), "CheckSkills"));
    for (int index = 0; index < static_cast<int>(std::size(kMarkerPlaces)); ++index) map.Add(Marker(bundle, index));
    // The map's first lesson: the markers stand out of a dim while a hand taps the next level's.
    map.On(Our("LevelMarkerController"), "EventMarkersInitialized",
           Call("MapLesson:" + Our("SagaMapTutorial"), "StartTutorial"));
    map.On(Our("LevelSelectController"), "EventLevelSelected",
           Call("MapLesson:" + Our("SagaMapTutorial"), "OnLevelSelected"));
    Node& lesson = scene.Add("MapLesson");
    lesson.Add(WorldSprite("MapLessonDim", "@mapDim", kLessonDimOrder));
    Node& hand = lesson.Add(Node("MapHand"));
    hand.Add(WorldSprite("HandSprite", "@pointer", kLessonHandOrder).At(0.15f, -0.65f));
    Graph("TapHint")
        .State("Rest", Clip::Still())
        .State("Tap", Clip::Pulse(0.6f, 1.15f, "HandSprite").Loop())
        .While("IsPlaying")
        .Float("PlaybackSpeed", 1)
        .AttachTo(bundle, hand, {{"unscaled", true}});
    hand.With(Our("TutorialHandController"), {{"_handObject", "MapHand"}});
    lesson.With(Our("SagaMapTutorial"), {{"_tutorialCode", "SagaMap"},
                                         {"_overlayObject", "MapLessonDim"},
                                         {"_tutorialHand", "MapHand"},
                                         {"_levelMarkerController", "SagaMap"}});
    // Clouds hide each region of the map beyond the next level until the level before it is won: the boss's corner,
    // then the town, whose smaller cloud keeps clear of the map's title and, a little in from its level, of the
    // screen's edges: the left one held upright, the top one where the view sees least above the town.
    const struct {
        const char* name;
        int marker;
        float scale;
        engine::Vec2 offset;  ///< From the level's marker.
    } regions[] = {{"BossClouds", 1, 1, {0.1f, 0.25f}}, {"TownClouds", 2, 0.72f, {0.3f, 0.05f}}};
    for (const auto& [name, marker, scale, offset] : regions) {
        const engine::Vec2 at = kMarkerPlaces[marker] + offset;
        scene.Add(WorldSprite(name, "@cloud", 5900).At(at).Scaled(scale))
            .With(Our("RegionLockSpriteOverlayEffect"), {{"_requiredProgress", marker}, {"_renderer", "."}});
    }

    AddMenus(bundle, scene);
}

}  // namespace content::lanedefence
