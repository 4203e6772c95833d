#include "games/herorunner/sample/Pieces.h"
#include "tools/content/Game.h"
#include "tools/content/Graph.h"
#include "tools/content/Mixer.h"
#include "tools/content/Picture.h"
#include "tools/content/Samples.h"
#include "tools/content/Scenery.h"
#include "tools/content/Sketch.h"
#include "tools/content/Sound.h"
#include "tools/content/Timeline.h"
#include "tools/content/Upright.h"
#include "tools/content/Widgets.h"

namespace samples::herorunner {
namespace {

/// A bank template: a root with the bank, and one sequence of one event a sound.
Node Soundbank(Bundle& bundle, std::string name, const std::vector<std::pair<std::string, Sound>>& sounds, bool loop) {
    Node bank(std::move(name));
    bank.With("VYK.SoundBank", {{"mName", bank.name()}});
    for (const auto& [sound, tone] : sounds) {
        bundle.Add(sound, tone);
        Node event("Event");
        event.Add(Node("Source").With("AudioSource", {{"clip", "@" + sound}, {"playOnAwake", false}}));
        event.With("VYK.AudioEvent", {{"mSource", "Source"}, {"loop", loop}, {"name", sound}});
        Node sequence(sound);
        sequence.Add(std::move(event));
        sequence.With("VYK.AudioSequence", {{"mName", sound}, {"mEventList", Json::Array({"Event"})}});
        bank.Add(std::move(sequence));
    }
    return bank;
}

/// Held upright, the part stands `share` of the way up the screen's height, however tall the screen, scaled by `scale`,
/// `offset` from the middle of that height.
Node& UprightAtHeight(Node& part, float share, float scale = 1, engine::Vec2 offset = {}) {
    return part.With("UprightLayout", {{"anchor", engine::Vec2{0.5f, share}}, {"position", offset}, {"scale", scale}});
}

/// "NightStars": a strip of small stars, scattered so that each row of its height crosses one, for the top of the
/// dusk sky.
void AddNightStarsPicture(Bundle& bundle) {
    constexpr engine::Vec2 kStrip{2000, 200};
    constexpr float kRowsApart = 26, kStarsApart = 170, kRadius = 13;
    constexpr engine::Color kStarlight = engine::Color::Bytes(255, 240, 190);
    Picture stars(static_cast<int>(kStrip.x), static_cast<int>(kStrip.y));
    int row = 0;
    for (float y = kStrip.y / 2 - kRadius; y > -kStrip.y / 2 + kRadius; y -= kRowsApart, ++row) {
        // Each row of stars stands a little further along than the one above, so that they do not line up in columns.
        const float shift = static_cast<float>(row * 3 % 7) / 7 * kStarsApart;
        for (float x = -kStrip.x / 2 + shift; x < kStrip.x / 2; x += kStarsApart)
            stars.Star({x, y}, kRadius - static_cast<float>(row % 3) * 2, kStarlight);
    }
    bundle.Add("NightStars", stars);
}

/// The stars across the top of the window's sky, behind what is added after them, so that its title does not stand
/// under a plain band of sky.
void AddNightStars(Node& window) {
    window.Add(ui::Untouchable(ui::Image("NightStars", "NightStars", 2000, 200)))
        .Set("RectTransform", {{"anchorMin", engine::Vec2{0.5f, 1}}, {"anchorMax", engine::Vec2{0.5f, 1}}})
        .Pivot(0.5f, 1);
}

/// The heroes in the order of their index, each with its picture's colour.
constexpr struct {
    const char* name;
    engine::Color color;
} kHeroes[] = {{"Kestro", kRed}, {"Torvel", kTeal}, {"Nimbra", kPurple}};

/// Each hero's picture, "<name>Picture", for the bundles whose screens show the heroes.
void AddHeroPictures(Bundle& bundle) {
    for (const auto& [name, color] : kHeroes) {
        bundle.Add(std::string(name) + "Picture", Picture(200, 200)
                                                      .Ellipse({0, -55}, {130, 110}, color)
                                                      .Disc({0, 35}, 58, engine::Color::White)
                                                      .Disc({-20, 42}, 9, kInk)
                                                      .Disc({20, 42}, 9, kInk));
    }
}

/// How much larger the faces stand, held sideways, on the screens where they fill the screen's lower part.
constexpr float kLargeFacesScale = 1.3f;

/// The three heroes' faces in a row, from their cards' pictures.
Node& AddHeroFaces(Node& window) {
    constexpr float kFaceSize = 100, kFacesApart = 130;
    Node& faces = window.Add(Node("HeroFaces").Size(3 * kFacesApart, kFaceSize));
    for (int i = 0; i < 3; ++i) {
        const std::string name = kHeroes[i].name;
        faces.Add(ui::Icon(name + "Face", name + "Picture", kFaceSize).At(kFacesApart * static_cast<float>(i - 1), 0));
    }
    return faces;
}

void AddTitle(Bundle& bundle) {
    // The three heroes' faces stand between the words and Play. Held upright, where the title stood as a band across
    // the tall screen's middle, the parts stand at shares of its height, the faces and Play larger, down to the music's
    // switch in the corner.
    Node title = Window("TitleWindow", "Kestro.TitleWindow", {{"eventToggle", "Music"}});
    title.Add(ui::Background(kNight, kDusk));
    AddNightStars(title);
    UprightAtHeight(title.Add(ui::Title("Name", "Kestro Zaptor Dash", 64).At(0, 230)), 0.85f);
    UprightAtHeight(
        title.Add(
            ui::Label("Heroes", "Kestro, Torvel and Nimbra\nagainst Zaptor", 34, engine::Color::White).At(0, 140)),
        0.69f, 1.2f);
    UprightAtHeight(AddHeroFaces(title).At(0, 10), 0.47f, 1.5f);
    UprightAtHeight(title.Add(ui::Button("Play", "Play", Call("TitleWindow", "OnClickPlay")).At(0, -140)), 0.27f, 1.4f);
    title.Add(MusicToggle("TitleWindow").Anchor(1, 0).At(-100, 100));
    bundle.AddTemplate(std::move(title));
}

void AddLoading(Bundle& bundle) {
    Node loading =
        Window("LoadingWindow", "Kestro.LoadingWindow",
               {{"progressBar", "Progress/Fill"}, {"progressText", "Percent"}, {"m_Layer", {{"m_Group", 3}}}});
    // The words, the heroes' faces, the bar and its count spread down the screen, the faces larger. Held upright they
    // stand at shares of the tall screen's height, larger still, rather than in a band across its middle.
    loading.Add(ui::Background(kNight, kNight));
    UprightAtHeight(loading.Add(ui::Title("Caption", "Loading", 56).At(0, 240)), 0.81f, 1.6f);
    UprightAtHeight(AddHeroFaces(loading).At(0, 80).Scaled(kLargeFacesScale), 0.59f, 1.6f);
    UprightAtHeight(loading.Add(ui::Bar("Progress").At(0, -80)), 0.37f, 1.4f);
    UprightAtHeight(loading.Add(ui::Label("Percent", "0%", 36, engine::Color::White).At(0, -210)), 0.18f, 1.6f);
    bundle.AddTemplate(std::move(loading));
}

void AddIntroWindow(Bundle& bundle) {
    // An overlay: the level shows through it.
    Node intro = Window("IntroWindow", "Kestro.IntroWindow", {{"skipButton", "Skip"}});
    intro.Add(ui::RoundButton("Skip", "Skip", Call("IntroWindow", "OnSkipPressed"), kDusk).Anchor(1, 1).At(-100, -100));
    bundle.AddTemplate(std::move(intro));
}

}  // namespace

Node Window(std::string name, std::string_view type, Json fields) {
    Node window(name);
    window.Stretch().With(type, fields);
    return window;
}

Node KitButton(std::string name, std::string_view caption, std::string_view window, std::string_view method,
               Json argument, engine::Color color) {
    Json message{{"m_GameObject", window}, {"m_MethodName", method}};
    constexpr int kText = 3, kNumber = 1;
    if (argument.IsString()) {
        message.Set("m_ParameterType", kText);
        message.Set("m_ArgString", argument);
    } else if (argument.IsNumber()) {
        message.Set("m_ParameterType", kNumber);
        message.Set("m_ArgInt", argument);
    }
    Node button = ui::Box(name, 200, 120, color, 40);
    button.With("VYK.EventButton",
                {{"m_EventsOnClick", Json::Array({message})},
                 {"m_Events", Json::Array({Json{{"m_MainObj", name},
                                                {"m_ChangeColor", false},
                                                {"m_ChangeAlpha", true},
                                                {"m_Alphas", Json::Array({1, 0.85f, 0.7f, 0.3f})}}})}});
    button.Add(ui::Label(name + "Caption", caption, 34, engine::Color::White));
    return button;
}

Node MusicToggle(std::string_view window) {
    const auto look = [](std::string_view sprite) {
        const std::string reference = "@" + std::string(sprite);
        return Json::Array({Json{{"m_MainObj", "Music"},
                                 {"m_ChangeColor", false},
                                 {"m_ChangeSprite", true},
                                 {"m_Sprites", Json::Array({reference, reference, reference, reference})}}});
    };
    Node toggle = ui::Image("Music", "MusicOn", 120, 120);
    toggle.With("VYK.EventToggle",
                {{"m_DefaultState", 0},
                 {"m_EventsOnClick", Json::Array({Json{{"m_GameObject", window}, {"m_MethodName", "OnClickMusic"}}})},
                 {"m_EventsToggled", look("MusicOn")},
                 {"m_EventsUntoggled", look("MusicOff")}});
    return toggle;
}

namespace {

/// The pictures of the objective badges, each grey while it is to do and in colour once done.
void AddBadgePictures(Bundle& bundle) {
    const engine::Color dim = engine::Color::Bytes(150, 150, 160);
    bundle.Add("CanisterBadgeLit",
               Picture(120, 120).Ellipse({0, -10}, {64, 84}, engine::Color::White).Ellipse({0, 34}, {56, 28}, kBlue));
    bundle.Add("CanisterBadgeDim", Picture(120, 120).Ellipse({0, -10}, {64, 84}, dim).Ellipse({0, 34}, {56, 28}, dim));
    bundle.Add("KestroBadgeDim", Picture(200, 200).Ellipse({0, -55}, {130, 110}, dim).Disc({0, 35}, 58, dim));
    constexpr float kBackSize = 72, kBackCorner = 24;
    bundle.Add(
        "BadgeBack",
        Picture(kBackSize, kBackSize).Box({}, {kBackSize, kBackSize}, engine::Color::Bytes(70, 82, 150), kBackCorner));
}

/// A panel of a badge for each of level 1's objectives, every web canister and the finish with Kestro: grey while it
/// is to do, in colour once done, with a pulse on the trigger `pulse` the first time `screen` shows it done. Each
/// badge stands on its own tile, so that a screen may show one without the other. Gives the fields that list them,
/// `objectivesData` and `objectives`.
Json AddObjectiveBadges(Bundle& bundle, Node& parent, const std::string& screen, const std::string& level, float scale,
                        engine::Vec2 at, const char* pulse) {
    const struct {
        const char* badge;
        const char* lit;
        const char* objective;
        float x;
    } kBadges[] = {{"CanisterBadge", "CanisterBadgeLit", "Canisters", -38},
                   {"KestroBadge", "KestroPicture", "WithKestro", 38}};
    constexpr float kBadgeSize = 60, kBackSize = 72;
    Node panel("Badges");
    panel.At(at);
    Json data = Json::Array(), badges = Json::Array();
    for (const auto& [name, lit, objective, x] : kBadges) {
        Node badge(name);
        badge.At(x * scale, 0);
        badge.Add(ui::Image("Back", "BadgeBack", kBackSize * scale, kBackSize * scale));
        badge.Add(ui::Icon("Dim", std::string(name) + "Dim", kBadgeSize * scale));
        badge.Add(ui::Icon("Lit", lit, kBadgeSize * scale).Inactive());
        Graph(screen + name)
            .State("ToDo", Clip().On("Lit").Set("active", false))
            .State("Done", Clip().On("Lit").Set("active", true))
            .OnTrigger("Done")
            .State("In", Clip::Pulse(0.6f, 1.3f).On("Lit").Set("active", true))
            .OnTrigger(pulse)
            .Then("Done")
            .AttachTo(bundle, badge);
        panel.Add(std::move(badge));
        data.Add("@" + level + objective);
        badges.Add(name);
    }
    parent.Add(std::move(panel));
    Json fields = Json::Object();
    fields.Set("objectivesData", data);
    fields.Set("objectives", badges);
    return fields;
}

void AddMap(Bundle& bundle) {
    AddBadgePictures(bundle);
    Node map = Window("LevelSelector", "Kestro.LevelSelectorWindow",
                      {{"levelNodes", Json::Array({"Node0", "Node1", "Node2"})}, {"eventToggle", "Music"}});
    map.Add(ui::Background(kSky, kCream));
    // Clouds in the sky between the title and the nodes, and hills under the nodes, however the screen is held;
    // upright the clouds keep below the title.
    constexpr UprightScenery kMapScenery{
        .hillsTop = 0.22f, .cloudsFrom = 0.76f, .sidewaysHills = 150, .sidewaysClouds = 420, .cloudsTo = 0.9f};
    AddUprightSceneryPictures(bundle);
    AddUprightScenery(map, kMapScenery);
    map.Add(ui::Title("MapTitle", "Choose a level", 56)
                .At(0, 260)
                .With("UprightLayout", {{"anchor", engine::Vec2{0.5f, 1}}, {"position", engine::Vec2{0, -110}}}));
    // Sideways the nodes stand in a row; held upright, where a row would reach nearly to the sides, they zigzag down
    // the screen as a path does, each at a share of its height, however tall it is.
    const struct {
        const char* id;
        const char* caption;
        engine::Vec2 sideways;
        float uprightX, uprightHeight;
    } levels[] = {{"Tutorial", "Tutorial", {-240, 0}, -130, 0.72f},
                  {"Level1", "Level 1", {0, 0}, 130, 0.5f},
                  {"Boss", "Zaptor", {240, 0}, -130, 0.28f}};
    for (int i = 0; i < 3; ++i) {
        Node node("Node" + std::to_string(i));
        node.At(levels[i].sideways)
            .With("UprightLayout", {{"anchor", engine::Vec2{0.5f, levels[i].uprightHeight}},
                                    {"position", engine::Vec2{levels[i].uprightX, 0}}});
        const bool hasObjectives = std::string_view(levels[i].id) == "Level1";
        Json fields = Json::Object();
        if (hasObjectives) {
            constexpr float kBelowTheButton = -108;
            fields = AddObjectiveBadges(bundle, node, "Map", "Level1Data", 1, {0, kBelowTheButton}, "IN");
            fields.Set("objectivePanel", "Badges");
            fields.Set("hasUnlockable", true);
        }
        node.With("Kestro.LevelSelectorNode", fields);
        node.Add(KitButton("Level" + std::to_string(i), levels[i].caption, "LevelSelector", "OnClickPlay", levels[i].id,
                           i == 0   ? kBlue
                           : i == 1 ? kGreen
                                    : kPurple));
        map.Add(std::move(node));
    }
    // Back to the title in the lower left corner, as on the hero choice; the music switch in the lower right, as on
    // the title.
    map.Add(KitButton("MapBack", "Back", "LevelSelector", "OnClickBack", {}, kBlue).Anchor(0, 0).At(120, 80));
    map.Add(MusicToggle("LevelSelector").Anchor(1, 0).At(-100, 100));
    bundle.AddTemplate(std::move(map));

    // Each hero a card with its picture and name; the chosen one grows and wears a ring.
    Json portraits = Json::Array();
    for (const auto& [name, color] : kHeroes) portraits.Add(name);
    Node heroes = Window("CharacterSelector", "Kestro.CharacterSelectorWindow",
                         {{"playBtn", "PlayHero"}, {"charactersAnimator", portraits}});
    heroes.Add(ui::Background(kNight, kDusk));
    AddNightStars(heroes);
    // Held upright the title, the cards and Go! stand at shares of the screen's height, so that they spread down it.
    UprightAtHeight(heroes.Add(ui::Title("HeroTitle", "Choose your hero", 56).At(0, 210)), 0.8f);
    bundle.Add("ChosenRing", Picture(230, 280).Frame({}, {230, 280}, kYellow, 12, 36));
    AddHeroPictures(bundle);
    for (int i = 0; i < 3; ++i) {
        const char* name = kHeroes[i].name;
        const std::string picture = std::string(name) + "Picture";
        Node card =
            KitButton(name, name, "CharacterSelector", "OnCharacterSelect", i, engine::Color::Bytes(70, 82, 150));
        card.Size(200, 250);
        card.Child(std::string(name) + "Caption").At(0, -95);
        card.Add(ui::Icon(picture, picture, 150).At(0, 25));
        card.Add(ui::Icon("Ring", "ChosenRing", 280).Size(230, 280).Inactive());
        Graph(std::string(name) + "Card")
            .Bool("FirstSelectionDone")
            .State("Waiting", Clip().On("Ring").Set("active", false))
            .State("Chosen", Clip::Pulse(0.8f, 1.08f).On("Ring").Set("active", true).Loop())
            .While("Selected")
            .AttachTo(bundle, card);
        // Held upright a little smaller and closer together, so that the chosen one's ring stands clear of the sides.
        constexpr float kApart = 230, kUprightApart = 212, kUprightScale = 0.92f;
        constexpr float kUprightHeight = 0.55f;
        card.At(kApart * static_cast<float>(i - 1), 10)
            .With("UprightLayout", {{"anchor", engine::Vec2{0.5f, kUprightHeight}},
                                    {"position", engine::Vec2{kUprightApart * static_cast<float>(i - 1), 0}},
                                    {"scale", kUprightScale}});
        heroes.Add(std::move(card));
    }
    UprightAtHeight(
        heroes.Add(KitButton("PlayHero", "Go!", "CharacterSelector", "OnClickPlay", {}, kGreen).At(0, -230)), 0.3f);
    // Back in the lower left corner, below the cards and beside Go!, clear of the title across the top on every shape.
    heroes.Add(KitButton("HeroBack", "Back", "CharacterSelector", "OnClickBack", {}, kBlue).Anchor(0, 0).At(120, 80));
    bundle.AddTemplate(std::move(heroes));
}

/// Zaptor's bolt, laid out 256 across with its middle at (0, 0), `scale` pixels a unit, its middle at `middle`: from
/// the middle of its upper right edge round, the top, the lower left notch, the foot, the upper right notch and back,
/// so that one list both fills and outlines it.
std::vector<engine::Vec2> BoltOutline(float scale, engine::Vec2 middle = {}) {
    std::vector<engine::Vec2> corners{{23, 68},    {36, 120}, {-70, 2}, {-10, 2},
                                      {-40, -120}, {70, 14},  {10, 14}, {23, 68}};
    for (engine::Vec2& corner : corners) corner = corner * scale + middle;
    return corners;
}

/// The result's trophy, drawn at the size the result shows it rather than as the emoji font's smaller glyph enlarged: a
/// golden cup with two handles and the bolt on it, on a stem and a wooden stand with a golden plate. `pixels` across,
/// laid out 512 across with its middle at (0, 0).
Picture TrophyPicture(int pixels) {
    const content::Sketch at = content::Sketch::For(pixels);
    constexpr engine::Color kGold = kYellow, kDeepGold = kOrange, kWood = engine::Color::Hex(0x8A5A3C);
    const std::vector<engine::Vec2> bowl{at(-176, 220), at(176, 220), at(168, 120), at(136, 40),  at(84, -10),
                                         at(30, -34),   at(-30, -34), at(-84, -10), at(-136, 40), at(-168, 120)};
    std::vector<engine::Vec2> rim = bowl;
    rim.push_back(bowl.front());
    Picture trophy(pixels, pixels);
    for (const float side : {-1.f, 1.f}) trophy.Ring(at(side * 160, 118), at(58), kDeepGold, at(26));
    trophy.Polygon(bowl, kGold).Line(rim, kDeepGold, at(16));
    trophy.Box(at(0, -70), at(54, 90), kDeepGold).Ellipse(at(0, -118), at(140, 40), kGold);
    trophy.Box(at(0, -186), at(250, 110), kWood, at(16)).Box(at(0, -186), at(130, 36), kGold, at(8));
    // The bolt on the cup, as on the intro's card.
    constexpr float kBoltShare = 0.62f;  // of the cup's units, to one of the bolt's
    const std::vector<engine::Vec2> bolt = BoltOutline(kBoltShare * at.unit, at(0, 112));
    trophy.Polygon(bolt, kWhite).Line(bolt, kDeepGold, at(8));
    return trophy.Line({at(-128, 196), at(-112, 100)}, kWhite.WithAlpha(0.6f), at(16));
}

void AddResult(Bundle& bundle) {
    // The completion banner, a trophy, stands in the middle; beside it the bolts counted up, under the HUD's own word
    // for them. A boss fight has none to count, and keeps the trophy alone between the words and the buttons.
    Node result = Window("ResultScreenWindow", "Kestro.ResultWindow",
                         {{"energyLabel", "Energy"},
                          {"confirmButton", "ToMap"},
                          {"energyObjects", Json::Array({"EnergyCaption", "Energy"})},
                          {"completeImage", "CompleteImage"},
                          {"m_Layer", {{"m_Group", 2}}}});
    constexpr int kTrophyPixels = 1024;  // The largest tablet held upright draws it near 800 pixels across.
    bundle.Add("Trophy", TrophyPicture(kTrophyPixels));
    result.Add(ui::Background(kDusk, kSky));
    // Held upright the words, the trophy's row and the buttons stand at shares of the screen's height, larger, so
    // that they spread down it; the trophy grows most, the objectives beside it shrink a little to keep clear of it and
    // of the screen's side, and the bolts' count stands a little further out.
    constexpr float kUprightWords = 0.8f, kUprightRow = 0.52f, kUprightButtons = 0.22f;
    UprightAtHeight(result.Add(ui::Title("WellDone", "Well done!", 72).At(0, 230)), kUprightWords, 1.3f);
    constexpr float kCountX = 250, kUprightCountX = 270;
    UprightAtHeight(result.Add(ui::Icon("CompleteImage", "Trophy", 220).At(0, 25)), kUprightRow, 1.25f);
    UprightAtHeight(result.Add(ui::Label("EnergyCaption", "Bolts", 36, engine::Color::White).At(kCountX, 60)),
                    kUprightRow, 1, {kUprightCountX, 35});
    UprightAtHeight(result.Add(ui::Title("Energy", "0", 64).At(kCountX, -5)), kUprightRow, 1, {kUprightCountX, -30});
    // On the trophy's other side, the level's objectives: those done in colour, the ones just done pulsing.
    // A little nearer the middle than the count, whose number is narrower, so that it stays whole held upright too.
    constexpr float kBadgesScale = 1.3f, kBadgesX = -230, kUprightBadgesScale = 0.85f;
    result.Set("Kestro.ResultWindow",
               AddObjectiveBadges(bundle, result, "Result", "Level1Data", kBadgesScale, {kBadgesX, 25}, "In"));
    UprightAtHeight(result.Child("Badges"), kUprightRow, kUprightBadgesScale, {kBadgesX, 0});
    constexpr float kButtonsX = 160, kUprightButtonsScale = 1.4f;
    UprightAtHeight(
        result.Add(
            KitButton("Again", "Again", "ResultScreenWindow", "OnClickReplay", {}, kOrange).At(-kButtonsX, -240)),
        kUprightButtons, kUprightButtonsScale, {-kButtonsX, 0});
    UprightAtHeight(
        result.Add(
            KitButton("ToMap", "Map", "ResultScreenWindow", "OnClickReturnToMenu", {}, kGreen).At(kButtonsX, -240)),
        kUprightButtons, kUprightButtonsScale, {kButtonsX, 0});
    bundle.AddTemplate(std::move(result));
}

void AddMain(Bundle& bundle) {
    for (const char* mixer : {"MasterMixer", "MusicMixer", "ObjectsMixer", "AmbianceMixer", "VoiceMixer"}) {
        Mixer(mixer).AddTo(bundle);
    }
    Node canvas =
        ui::Canvas("MainCanvas", kShortSide, 10)
            .With("VYK.CanvasHelper", {{"m_SafeAreaTransform", "SafeArea"}, {"m_WantedResolution", kShortSide}});
    canvas.Add(Node("SafeArea").Stretch());
    bundle.AddTemplate(std::move(canvas));
    bundle.Add("MusicOn", Tile("🔊", kBlue, 120));
    bundle.Add("MusicOff", Tile("🔇", kGrey, 120));
    AddNightStarsPicture(bundle);
    AddTitle(bundle);
    AddLoading(bundle);
    AddIntroWindow(bundle);
    AddMap(bundle);
    AddResult(bundle);
    AddLooks(bundle);
    AddHeroes(bundle);
    AddLevelWindows(bundle);
    AddRunData(bundle, "Level1Data");
    AddTutorialData(bundle, "TutorialData");
    AddBossData(bundle, "BossData");
    bundle.AddData(
        "WindowReferences", "VYK.WindowReferences",
        {{"m_DirectReferences", Json::Array({"@TitleWindow", "@LoadingWindow", "@IntroWindow", "@LevelSelector",
                                             "@CharacterSelector", "@ResultScreenWindow", "@HudWindow", "@PausePopup",
                                             "@CountdownPopup", "@TryAgainPopup", "@TutorialWindow"})}});
    const auto level = [](std::string id, int order, std::string_view data = {}) {
        Json record{{"id", id}, {"levelOrderIndex", order}, {"mainScene", id}};
        if (!data.empty()) record.Set("data", "@" + std::string(data));
        return record;
    };
    bundle.AddData("GameData", "Kestro.GameData",
                   {{"intro", level("Intro", -1)},
                    {"levels", Json::Array({level("Tutorial", 0, "TutorialData"), level("Level1", 1, "Level1Data"),
                                            level("Boss", 2, "BossData")})}});

    Scene& launcher = bundle.AddScene("ApplicationLauncher");
    launcher.Add(Camera2D(5, kNight));
    launcher.Add("Managers")
        .With("VYK.WindowManager",
              {{"m_WindowReferences", "@WindowReferences"}, {"m_MainCanvasPrefabs", Json::Array({"@MainCanvas"})}})
        .With("VYK.AudioManager", {{"mAudioBanks", Json::Array({"Soundbank_Music", "Soundbank_General"})},
                                   {"m_MasterMixer", "@MasterMixer"},
                                   {"m_MusicMixer", "@MusicMixer"},
                                   {"m_ObjectsMixer", "@ObjectsMixer"},
                                   {"m_AmbianceMixer", "@AmbianceMixer"},
                                   {"m_VoiceMixer", "@VoiceMixer"},
                                   {"m_AllMixer", Json::Array({"@MasterMixer", "@MusicMixer", "@ObjectsMixer",
                                                               "@AmbianceMixer", "@VoiceMixer"})}})
        .With("Kestro.ApplicationManager", {{"gameData", "@GameData"},
                                            {"m_StartupWindow", "TitleWindow"},
                                            {"m_Kestros", Json::Array({"@Kestro", "@Torvel", "@Nimbra"})}})
        .With("Kestro.ProgressionManager");
}

constexpr float kIntroSeconds = 4;

/// Zaptor's bolt, drawn at the size the intro card shows it rather than as the emoji font's smaller glyph enlarged: a
/// golden zigzag with an orange rim. `pixels` across, the middle at (0, 0).
Picture BoltPicture(int pixels) {
    const float u = static_cast<float>(pixels) / 256;  // laid out 256 across
    const std::vector<engine::Vec2> corners = BoltOutline(u);
    constexpr float kRim = 10;  // of its 256
    return Picture(pixels, pixels).Polygon(corners, kYellow).Line(corners, kOrange, kRim * u);
}

/// The intro level: its cutscene tells the story, and then the game goes on to the tutorial.
void AddIntro(Bundle& bundle) {
    Scene& intro = bundle.AddScene("Intro");
    intro.Add(Camera2D(5, kNight));
    Node& canvas = intro.Add(ui::Canvas("IntroCanvas", kShortSide));
    // Night falls from the top, where the stars stand, to the last of the dusk at the foot, as on the title.
    canvas.Add(ui::Background(kNight, kDusk));
    AddNightStarsPicture(bundle);
    AddNightStars(canvas);
    // Zaptor's bolt stands between the words, and the three heroes' faces under it from the start, the ready line
    // coming under them halfway through the story. The faces stand low and large enough that the card shows no wide
    // plain foot before that line comes. Held upright, the parts stand at shares of the tall screen's height, larger,
    // rather than in a band across its middle, the words low enough to clear the skip button in the corner over them
    // on a tablet, whose upright screen is the least tall.
    constexpr int kBoltPixels = 1024;  // A tablet held upright draws it near a thousand pixels tall.
    bundle.Add("ZaptorBolt", BoltPicture(kBoltPixels));
    AddHeroPictures(bundle);
    UprightAtHeight(canvas.Add(ui::Title("IntroTitle", "Zaptor is coming!", 64).At(0, 215)), 0.8f, 1.2f);
    UprightAtHeight(canvas.Add(ui::Icon("IntroBolt", "ZaptorBolt", 160).At(0, 60)), 0.56f, 2.2f);
    UprightAtHeight(AddHeroFaces(canvas).At(0, -160).Scaled(kLargeFacesScale), 0.24f, 1.5f);
    UprightAtHeight(
        canvas.Add(
            ui::Label("Ready", "Kestro, Torvel and Nimbra\nget ready to dash", 36, engine::Color::White).At(0, -295)),
        0.09f, 1.2f);
    Node& cutscene = intro.Add("IntroCutscene").With("Kestro.GameCutscene", {{"director", "."}});
    constexpr int kHoldAtEnd = 1;
    Timeline("IntroStory")
        .Show("Ready", kIntroSeconds / 2, kIntroSeconds / 2)
        .Lasting(kIntroSeconds)
        .AttachTo(bundle, cutscene, {{"wrap", kHoldAtEnd}});
    intro.Add("Gameplay").With("Kestro.GameplayManager", {{"introCutscene", "IntroCutscene"}});
}

/// The map's own scene, under the level selector window.
void AddNavigation(Bundle& bundle) {
    Scene& navigation = bundle.AddScene("Navigation");
    navigation.Add(Camera2D(5, kSky));
}

}  // namespace
}  // namespace samples::herorunner

void samples::Herorunner(content::Game& game) {
    using namespace herorunner;
    game.Listed("A hero lane runner");
    Bundle& loader = game.AddBundle("kestros2_loader");
    Scene& first = game.MainScene(loader, "AppLoader");
    // The game's own layers, named before the bundles whose templates use them.
    first.NameLayer(8, "Interactable");
    first.NameLayer(9, "Track");
    first.Add(Camera2D(5, kNight));
    first.Add("Loader").With("Kestro.LauncherLoader");

    Bundle& music = game.AddBundle("kestros2_soundbankmusic");
    music.AddTemplate(Soundbank(
        music, "Soundbank_Music",
        {{"Music_Menu", Music(4)}, {"Music_Theme_01", Music(4, 1)}, {"Music_Theme_BossFight_01", Music(4, 2)}}, true));
    Bundle& general = game.AddBundle("kestros2_soundbankgeneral");
    std::vector<std::pair<std::string, Sound>> beeps = {{"UI_Menu_Button", Tone(660, 0.1f)}};
    float pitch = 440;
    for (const std::string& sound : LevelSounds()) beeps.emplace_back(sound, Tone(pitch += 20, 0.08f));
    general.AddTemplate(Soundbank(general, "Soundbank_General", beeps, false));
    AddMain(game.AddBundle("kestros2_main"));
    AddIntro(game.AddBundle("kestros2_intro"));
    AddRunLevel(game.AddBundle("kestros2_tutorial"), "Tutorial");
    AddRunLevel(game.AddBundle("kestros2_level1"), "Level1");
    AddBossLevel(game.AddBundle("kestros2_boss"), "Boss");
    AddNavigation(game.AddBundle("kestros2_navigation"));
}
