#include <cmath>
#include <iterator>
#include <vector>

#include <fmt/format.h>

#include "games/match3/sample/SampleParts.h"
#include "tools/content/Badges.h"
#include "tools/content/Graph.h"
#include "tools/content/Media.h"
#include "tools/content/Particles.h"
#include "tools/content/Picture.h"
#include "tools/content/Scenery.h"
#include "tools/content/Sound.h"
#include "tools/content/Sparkle.h"
#include "tools/content/Tweens.h"
#include "tools/content/Upright.h"
#include "tools/content/Widgets.h"

namespace match3sample {
namespace {

// Held upright, the picture grows to cover the height, and its sign with it: the sign stands in the middle, smaller, to
// fit the width.
constexpr float kUprightSignScale = 0.8f;
/// Held upright, the choice of decorations grows as the location's HUD does, as far as the canvas's width allows.
constexpr float kUprightChoiceMenuScale = 1.6f;

using namespace content;

constexpr engine::Color kPlazaTop{0.62f, 0.82f, 0.98f, 1}, kPlazaBottom{0.98f, 0.88f, 0.7f, 1};
constexpr engine::Color kStudioTop{0.98f, 0.86f, 0.78f, 1}, kStudioBottom{0.8f, 0.62f, 0.5f, 1};
constexpr float kPictureWidth = 1800;
constexpr float kPictureHeight = 980;  ///< Taller than a sideways tablet's canvas, which is 960 units high.

/// A scene whose canvas stands in front of its camera, so that effects in the world show over it. The hub's strip
/// measures touches in world units, so its camera shows one unit to a unit of the canvas.
Node& CanvasOf(Scene& scene, float planeDistance = 10, float halfHeight = 5) {
    scene.Add(Camera2D(halfHeight));
    return scene.Add(ui::CameraCanvas("Canvas", "Main Camera", ui::kLandscape, 0, planeDistance));
}

/// A prompt that the next tap anywhere dismisses. A tap on the prompt itself is the prompt's: it never reaches the
/// picture below, where it would spend a spell on a firework.
Node Prompt(std::string id, float width = 380) {
    return ui::Panel(std::move(id), width, 90, {1, 0.95f, 0.55f, 1})
        .Holding({ui::Paragraph("Text", "", width - 30, 76, 28)})
        .Inactive();
}

Node Hotspot(int number, const std::string& prefix, bool hasChoices, float size) {
    const std::string name = fmt::format("Hotspot{}", number);
    Node hotspot(name);
    hotspot.Size(size, size);
    hotspot.Add(ui::Image(name + "Init", prefix + "_init", size, size));
    for (const char* choice : {"A", "B", "C"})
        hotspot.Add(ui::Image(name + choice, prefix + "_" + choice, size, size)).Inactive();
    hotspot.Add(ui::Icon(name + "Sparkles", "sparkles", size * 0.9f))
        .With("Animator", {{"graph", "@Twinkle"}})
        .Inactive();
    hotspot.With(Type("HotspotTask"),
                 {{"Init", name + "Init"}, {"ChoiceA", name + "A"}, {"ChoiceB", name + "B"}, {"ChoiceC", name + "C"}});
    hotspot.With(Type("HotspotController"), {{"m_hotspotId", number},
                                             {"HasChoices", hasChoices},
                                             {"HideInitSprite", true},
                                             {"Task", "."},
                                             {"m_sparkles", name + "Sparkles"},
                                             {"m_audiosource", "Transformation"},
                                             {"m_transformationSFX", "@transform"}});
    hotspot.With(Type("OnHotspotOptionTouch"), {{"hotspot", "."}});
    return hotspot;
}

/// What a task decorates, or a decoration, drawn on a tile of its colour `pixels` square, as large as the studio's
/// picture grows it held upright, about 2.8 pixels to a unit.
Picture HotspotTile(Picture (*sight)(int), engine::Color color) {
    constexpr int kPixels = 544;
    constexpr float kSightShare = 0.75f;  // of the tile, across
    return Panel(kPixels, kPixels, color, kPixels / 6.f).Draw(sight(static_cast<int>(kPixels * kSightShare)));
}

void AddHotspotArt(content::Bundle& bundle) {
    const struct {
        const char* name;
        Picture (*sight)(int);
        engine::Color color;
    } kArt[] = {
        {"window_init", WindowPicture, {0.85f, 0.85f, 0.88f, 1}}, {"window_A", SunflowerPicture, {1, 0.9f, 0.5f, 1}},
        {"window_B", BowPicture, {1, 0.75f, 0.85f, 1}},           {"window_C", LanternPicture, {1, 0.6f, 0.45f, 1}},
        {"door_init", DoorPicture, {0.8f, 0.7f, 0.6f, 1}},        {"door_A", SignPicture, {0.7f, 0.9f, 0.6f, 1}},
        {"door_B", SignPicture, {0.7f, 0.9f, 0.6f, 1}},           {"door_C", SignPicture, {0.7f, 0.9f, 0.6f, 1}}};
    for (const auto& art : kArt) bundle.Add(art.name, HotspotTile(art.sight, art.color));
    // The sparkles stand as large as the hotspot they sparkle over, and swell a fifth larger.
    bundle.Add("sparkles", SparklePicture(512));
    Graph("Twinkle").State("Twinkle", Clip::Pulse(0.6f, 1.2f).Loop()).AddTo(bundle);
}

/// Held upright, from the foot of the screen to the middle of the hotspots' hint.
constexpr float kUprightHotspotHintUp = 300, kUprightHotspotHintUpOnATablet = 150;

void AddHud(Node& canvas) {
    // Held upright, the canvas is as wide as sideways but the screen has fewer pixels across: the corners' buttons grow
    // to keep a finger's size.
    const engine::Vec2 topLeft{0, 1}, topRight{1, 1};
    Node& hud = canvas.Add(ui::Group("Hud"));
    Upright(hud.Add(ui::RoundButton("BackButton", "<", Call("Back", "PerformTransition"))).Anchor(0, 1).At(70, -60),
            {100, -100}, kUprightLocationHudScale, topLeft);
    Upright(
        hud.Add(ui::Panel("SpellsCounter", 170, 70)
                    .Holding({ui::Label("Count", "0", 36).At(25, 0), ui::Icon("Icon", "icon_spell", 48).At(-45, 0)}))
            .Anchor(0, 1)
            .At(240, -60),
        {350, -100}, kUprightLocationHudScale, topLeft);
    Upright(hud.Add(ui::Panel("CoinsCounter", 170, 70)
                        .Holding({ui::Label("Count", "0", 36).At(25, 0), ui::Icon("Icon", "icon_coin", 48).At(-45, 0)}))
                .Anchor(0, 1)
                .At(420, -60),
            {675, -100}, kUprightLocationHudScale, topLeft);
    Upright(
        hud.Add(ui::Button("Match3Button", "Puzzle", Call("Match3Button", "OnButtonPressed"), kPurple).Size(220, 80))
            .Anchor(1, 1)
            .At(-130, -60),
        {-220, -100}, kUprightLocationHudScale, topRight)
        .With("Com.Quillstep.Varnel.GoToMatch3", {{"m_baseScene", "Popups"}});
    Node& tasks = hud.Add(ui::Button("TaskListButton", "Tasks", Call("TaskList", "Open"), kOrange).Size(220, 80));
    tasks.Anchor(1, 1).At(-130, -155).On("Button", "onClick", Call("TaskListButton", "OnTaskListButtonPressed"));
    Upright(tasks, {-220, -270}, kUprightLocationHudScale, topRight);
    // The new-task mark swells gently; as it first plays, the HUD sets it to the saved tasks, so that a place entered
    // again, back from a board too, shows the mark while a task is still new.
    Pulses(tasks.Add(ui::Icon("NewIcon", "new_mark", 44)).At(100, 32))
        .On("TweenAnimation", "onStart", Call("Hud", "UpdateTaskNotification"));
    // Its own prompt goes with the button: hidden while a dialogue hides the HUD. Below it, and held upright on a
    // tablet, whose shorter screen brings the place's sign up under the button, beside it.
    constexpr float kTaskListPromptWidth = 330, kBesideTheButton = -(110 + kTaskListPromptWidth / 2 + 10);
    UprightOnATabletAndAPhone(tasks.Add(Prompt("TUTORIAL_TASK_LIST_BTN_PROMPT", kTaskListPromptWidth)).At(-60, -95),
                              {kBesideTheButton, 0}, 1, {-60, -95}, 1);
    tasks.With(Type("ShowHUDTutorial"), {{"m_tutorialPrompts", Json::Array({"TUTORIAL_TASK_LIST_BTN_PROMPT"})}});
    // The banners, like the prompts, take the taps on them. The hotspots' hint lies on the floor, towards the right;
    // held upright, below Brisa, where the choice menu that follows it rises: on a tablet, whose shorter screen brings
    // her nearer the foot, lower.
    UprightOnATabletAndAPhone(hud.Add(ui::Panel("HotspotTutorial", 520, 80, {1, 1, 1, 0.92f})
                                          .Holding({ui::Paragraph("Text", "", 490, 66, 28)}))
                                  .At(350, -318),
                              {0, kUprightHotspotHintUpOnATablet}, kUprightLocationHudScale, {0, kUprightHotspotHintUp},
                              kUprightLocationHudScale, {0.5f, 0})
        .Inactive();
    // In the top band between the corners' controls, above the sign and clear of the hotspots, which a finished place
    // may still decorate anew; held upright, between the HUD and the sign: on a phone's longer screen further from the
    // middle than a tablet's, whose top edge stands nearer.
    constexpr float kBannerUpOnATablet = 560, kBannerUpOnAPhone = 850;
    UprightOnATabletAndAPhone(hud.Add(ui::Panel("QuestComplete", 460, 90, {1, 0.85f, 0.35f, 1})
                                          .Holding({ui::Icon("Trophy", "icon_trophy", 64).At(-160, 0),
                                                    ui::Label("Text", "Quest complete!", 40).At(30, 0)}))
                                  .At(0, 305),
                              {0, kBannerUpOnATablet}, kUprightLocationHudScale, {0, kBannerUpOnAPhone},
                              kUprightLocationHudScale)
        .Inactive();
    // On the floor right of the task list, below the hotspots and clear of the window that the first task decorates.
    // Upright, below the task list, which grows over the middle of the screen: on a phone's longer screen below Brisa
    // too, who stands there.
    UprightOnATabletAndAPhone(hud.Add(Prompt("TUTORIAL_TASK_BTN_PROMPT", 330)).At(-15, -200), {0, -760},
                              kUprightLocationHudScale, {0, -1030}, kUprightLocationHudScale);
    // Beside the spells, clear of the task list that opens below them, and short of the place's sign also on a phone
    // narrower than most, where the sign stands nearer the spells.
    Upright(hud.Add(Prompt("TUTORIAL_SPELLS_COUNTER", 270)).Anchor(0, 1).At(472, -60), {350, -300},
            kUprightLocationHudScale, topLeft);
    // Beside the puzzle button, short of the place's sign. Upright, as the counters take the row beside the puzzle
    // button, below the tasks; on a tablet, whose shorter screen brings the sign up under them, beside the tasks.
    UprightOnATabletAndAPhone(hud.Add(Prompt("TUTORIAL_PUZZLE_BTN_PROMPT", 300)).Anchor(1, 1).At(-400, -55),
                              {-698, -270}, kUprightLocationHudScale, {-320, -470}, kUprightLocationHudScale, topRight);
    hud.With(Type("Hud"), {{"m_backButton", "BackButton"},
                           {"m_match3Button", "Match3Button"},
                           {"m_taskListButton", "TaskListButton"},
                           {"m_coinsCounter", "CoinsCounter"},
                           {"m_spellsCounter", "SpellsCounter"},
                           {"m_hotspotTutorial", "HotspotTutorial"},
                           {"m_newIcon", "NewIcon"},
                           {"m_questComplete", "QuestComplete"}});
}

void AddTaskList(content::Bundle& bundle, Node& canvas) {
    Node item = ui::Button("TaskItem", "", Call(".", "OnButtonClicked"), kCream).Size(400, 96);
    item.Add(ui::Paragraph("TaskText", "", 270, 80, 28)).At(-50, 0);
    item.Add(ui::Icon("TaskSpell", "icon_spell", 40)).At(118, 0);
    item.Add(ui::Label("TaskCost", "0", 34)).At(160, 0);
    item.Add(ui::Icon("TaskNew", "new_mark", 40)).At(185, 36);
    item.With(Type("TaskListItemController"),
              {{"m_taskDescriptionText", "TaskText"}, {"m_taskCostText", "TaskCost"}, {"m_newIcon", "TaskNew"}});
    bundle.AddTemplate(std::move(item.Inactive()));

    // Held upright the list and its popup grow a little less than the others, and the list stands between the place's
    // name and Brisa, who tells of the tasks: grown as the other popups, it hid her ears on a phone and the name's foot
    // on a tablet. The list keeps its own scale, so that its slide starts just beyond the screen's edge.
    constexpr float kUprightListScale = 0.8f * kUprightPopupScale;
    constexpr engine::Vec2 kListPlace{0, -60}, kUprightListPlace{0, -75}, kUprightListPlaceOnAPhone{0, 12.5f};
    Node& group = UprightPopup(canvas.Add(ui::Group("PopupGroup")), kUprightListScale);
    // Below the back button and the spells, which stay in sight while the list is open.
    Node& panel = UprightOnATabletAndAPhone(group.Add(ui::Panel("TaskListPopup", 440, 540))
                                                .Anchor(0, 0.5f)
                                                .Pivot(0, 0.5f)
                                                .At(kListPlace.x, kListPlace.y),
                                            kUprightListPlace, 1, kUprightListPlaceOnAPhone, 1, {0, 0.5f})
                      .Inactive();
    panel.Add(ui::Label("TaskListTitle", "TASKS_TITLE", 40)).At(0, 215).With(Type("UiString"));
    panel.Add(ui::Column("Tasks", {}, 16)).Size(420, 400).At(0, -30);
    panel.Add(ui::RoundButton("CloseTasks", "X", Call("TaskList", "Close"), kOrange)).At(180, 215);
    group
        .Add(ui::Panel("NoCurrencyPopup", 560, 300)
                 .Holding({ui::Paragraph("NoCurrencyText", "NO_SPELLS", 500, 140, 32).At(0, 45).With(Type("UiString")),
                           ui::Button("NoCurrencyOk", "OK", Call("TaskList", "Close")).At(0, -85)}))
        .Inactive();
}

void AddChoiceMenu(Node& canvas, Scene& scene) {
    // Held upright it grows to a finger's size on the floor, below the hotspots, as it stands below them sideways.
    Node& menu =
        Upright(canvas.Add(ui::Panel("ChoiceMenu", 760, 210)).At(0, -240), {0, 260}, kUprightChoiceMenuScale, {0.5f, 0})
            .Inactive();
    Json options = Json::Array();
    for (int option = 1; option <= 3; ++option) {
        const std::string name = fmt::format("Option{}", option);
        menu.Add(ui::PictureButton(name, "window_A", Call("HotspotHud", "OnClickSelection", option), 150))
            .At(-260 + 170 * (option - 1), 0);
        options.Add(name);
    }
    menu.Add(ui::Button("ConfirmChoice", "OK", Call("HotspotHud", "OnClickConfirm")).Size(170, 90)).At(270, 0);
    scene.Add("HotspotHud")
        .With(Type("HotspotHud"), {{"m_choiceMenu", "ChoiceMenu"},
                                   {"m_menuChoices", options},
                                   {"m_menuChoiceImages", options},
                                   {"m_confirmButton", "ConfirmChoice"},
                                   {"m_objectsToHide", Json::Array({"BackButton"})}});
}

}  // namespace

void AddPlaza(content::Game& game) {
    content::Bundle& bundle = game.AddBundle(BundleName("quendry_plaza"));
    AddCharacterArt(bundle);
    // The paving reaches up behind the fountain, which stands on it between the speakers: seams run across it, closer
    // towards the back.
    constexpr float kPavingTop = 20, kPavingFoot = -kPictureHeight / 2;
    constexpr engine::Color kPaving{0.85f, 0.78f, 0.65f, 1}, kSeams{0.78f, 0.7f, 0.57f, 1};
    Picture plaza = Backdrop(kPlazaTop, kPlazaBottom, 1600, static_cast<int>(kPictureHeight));
    plaza.Box({0, (kPavingTop + kPavingFoot) / 2}, {1600, kPavingTop - kPavingFoot}, kPaving);
    for (const float seam : {-20.f, -75.f, -145.f, -230.f, -330.f, -440.f})
        plaza.Line({{-800, seam}, {800, seam}}, kSeams, 6);
    plaza.Emoji("🌳", {-620, -150}, 260).Emoji("🎪", {560, -140}, 240);
    bundle.Add("plaza", plaza);
    Scene& scene = bundle.AddScene("QUENDRY_PLAZA");
    Node& canvas = CanvasOf(scene);
    Node& picture = canvas.Add(ui::Image("Picture", "plaza", 1600, kPictureHeight).With("CoverFitter"));
    Upright(picture.Add(ui::Title("PlazaSign", "Quendry Plaza", 60)).At(0, 250), {0, 250}, kUprightSignScale);
    // The town hall beside the sign, and the fountain, a picture of its own as the hall is, between the speakers and
    // above the box, as the prologue's dialogue plays over the plaza at every visit. Held upright, where only the
    // plaza's middle shows: on a phone the two stand side by side above the speakers, so that no wide band of plain sky
    // stands over them; a tablet's shorter screen brings the speakers up beside them, so there they stand smaller, the
    // hall over the fountain, in the gap between the two. Each is drawn as large as a phone held upright shows it.
    bundle.Add("town_hall", TownHallPicture(320)).Add("fountain", FountainPicture(640));
    UprightOnATabletAndAPhone(picture.Add(ui::Untouchable(ui::Icon("PlazaHall", "town_hall", 110))).At(-360, 250),
                              {0, 100}, 0.8f, {-120, 70}, 1);
    UprightOnATabletAndAPhone(picture.Add(ui::Untouchable(ui::Icon("PlazaFountain", "fountain", 200))).At(0, 45),
                              {0, -11}, 0.45f, {110, 60}, 0.6f);
    Node& characters = picture.Add(ui::Group("PlazaCharacters"));
    characters.Add(ui::Icon("PlazaVeska", "character_veska", 200)).At(-200, -120);
    characters.Add(ui::Icon("PlazaBrisa", "character_brisa", 200)).At(200, -120);
    picture.With(Type("Draggable"),
                 {{"m_characters", "PlazaCharacters"}, {"m_sizeRefTransform", "Canvas"}, {"m_bgTransform", "."}});
    AddDialogue(bundle, scene, canvas, "LocationHub");
}

void AddHub(content::Game& game) {
    content::Bundle& bundle = game.AddBundle(BundleName("locationhub"));
    // The card grows with the strip held upright, to about 3.5 pixels a unit on a large tablet: its picture, its lock
    // and its tick are drawn that large.
    constexpr int kCardPixels = 4;  // to a unit of the card
    constexpr int kCardWidth = 360, kCardHeight = 240, kCardSight = 150 * kCardPixels;
    const auto cardPicture = [&](engine::Color top, engine::Color bottom, const Picture& sight) {
        const float scale = static_cast<float>(kCardSight) / static_cast<float>(sight.width());
        return Backdrop(top, bottom, kCardWidth * kCardPixels, kCardHeight * kCardPixels)
            .Draw(sight, {}, {scale, scale});
    };
    bundle.Add("card_studio", cardPicture(kStudioTop, kStudioBottom, PalettePicture(kCardSight)))
        .Add("card_overlook",
             cardPicture({0.55f, 0.6f, 0.9f, 1}, {0.95f, 0.75f, 0.85f, 1}, TelescopePicture(kCardSight)))
        .Add("lock", LockPicture(110 * kCardPixels))
        .Add("done", TickPicture(90 * kCardPixels))
        .Add("swipe", Sweep(500, 700, 0.12f))
        .Add("click", Tone(660, 0.08f));
    Node card("LocationCard");
    card.Size(640, 360);
    card.Add(ui::PictureButton("CardPicture", "card_studio", {}, 360).Size(360, 240)).At(0, 30);
    card.Add(ui::Title("CardTitle", "", 40)).At(0, -130);
    card.Add(ui::Box("LockButton", 360, 240, {0, 0, 0, 0.45f})).At(0, 30).Inactive();
    card.Add(ui::Icon("LockIcon", "lock", 110)).At(0, 30).Inactive();
    // On the picture's corner, not beyond it: the card beside the centred one goes off the screen with its badge.
    card.Add(ui::Icon("QuestComplete", "done", 90)).At(130, 100).Inactive();
    card.With(Type("LocationImageComponents"), {{"m_image", "CardPicture"},
                                                {"m_title", "CardTitle"},
                                                {"LocationButton", "CardPicture"},
                                                {"LockIcon", "LockIcon"},
                                                {"LockButton", "LockButton"},
                                                {"QuestComplete", "QuestComplete"}});
    card.With(Type("LocationImageAnimation"));
    bundle.AddTemplate(std::move(card.Inactive()));

    Scene& scene = bundle.AddScene("LocationHub");
    Node& canvas = CanvasOf(scene, 100, ui::kLandscape.y / 2);
    canvas.Add(ui::Background({0.6f, 0.8f, 0.95f, 1}, {0.85f, 0.95f, 0.8f, 1}));
    // Held upright, hills at the foot, below the arrows, whose sky stood plain there, and no clouds, whose band there
    // is of no height. Sideways, as on the home screen, clouds hang behind the title and hills rise below the arrows:
    // the sky stood plain between the title and the card, a fifth of a tablet's taller canvas.
    AddUprightSceneryPictures(bundle);
    AddUprightScenery(canvas, Meadow(1));
    // Held upright: the title, the card grown to most of the width and the arrows stand in a column. A phone's longer
    // screen left a fifth of plain sky between the title and the card: there the title stands lower, the card grows
    // further and stands higher, and the arrows come up towards it.
    UprightOnATabletAndAPhone(canvas.Add(ui::Title("HubTitle", "Where to?", 60)).Anchor(0.5f, 1).At(0, -70), {0, -380},
                              1.5f, {0, -480}, 1.5f, {0.5f, 1});
    UprightOnATabletAndAPhone(canvas.Add(Node("Cards").Size(640, 360).At(0, -10)), {0, 0}, 2, {0, 200}, 2.6f)
        .Add(Node("Strip").Size(640, 360))
        .With("AudioSource", {{"playOnAwake", false}})
        .With(Type("LocationSelectionUI"),
              {{"m_LocationObjects", Json::Array({{{"m_location", 0}, {"m_sprite", "@card_studio"}},
                                                  {{"m_location", 7}, {"m_sprite", "@card_overlook"}}})},
               {"m_LocationImagePrefab", "@LocationCard"},
               {"m_camera", "Main Camera"},
               {"m_audiosource", "Strip"},
               {"m_swipeclip", "@swipe"},
               {"m_clickSfx", "@click"}});
    // On a phone the arrows stand nearer the grown card, above the hills.
    constexpr float kArrowsDownOnATablet = -560, kArrowsDownOnAPhone = -514;
    UprightOnATabletAndAPhone(
        canvas.Add(ui::RoundButton("HubLeft", "<", Call("Strip", "CycleIP", -1), kOrange)).At(-110, -275),
        {-200, kArrowsDownOnATablet}, 1.6f, {-200, kArrowsDownOnAPhone}, 1.6f);
    UprightOnATabletAndAPhone(
        canvas.Add(ui::RoundButton("HubRight", ">", Call("Strip", "CycleIP", 1), kOrange)).At(110, -275),
        {200, kArrowsDownOnATablet}, 1.6f, {200, kArrowsDownOnAPhone}, 1.6f);
    Upright(canvas.Add(ui::RoundButton("HubHome", "<", Call("HubHome", "PerformTransition"))).Anchor(0, 1).At(70, -60),
            {90, -90}, 1.6f, {0, 1})
        .With("Varnel.Core.SceneTransition", {{"scene", "__HomeScene"}});
}

namespace {

/// What every location has: its icons and sounds, and the scene's picture, which can be dragged and which a tap sets
/// a firework off on, the HUD, the task list, the choice menu, the dialogue and the glossary of its hotspots.
/// Hangs a garland of flags across the width of `wall`, a location's picture: its string sags from `ends` high at the
/// sides to `middle` at the centre, in the picture's pixels up from its middle.
void HangBunting(Picture& wall, float ends, float middle) {
    constexpr float kFlagsApart = 80, kHalfFlag = 28, kFlagLength = 50, kStringThickness = 4;
    constexpr engine::Color kFlags[] = {
        {0.95f, 0.45f, 0.55f, 1}, {1, 0.8f, 0.3f, 1}, {0.3f, 0.7f, 0.75f, 1}, {0.6f, 0.45f, 0.85f, 1}};
    const float half = kPictureWidth / 2;
    const auto height = [&](float x) {
        const float along = x / half;
        return middle + (ends - middle) * along * along;
    };
    std::vector<engine::Vec2> string;
    for (float x = -half; x <= half; x += kFlagsApart / 4) string.push_back({x, height(x)});
    wall.Line(string, {0.45f, 0.32f, 0.25f, 1}, kStringThickness);
    int flag = 0;
    for (float x = -half + kFlagsApart / 2; x < half; x += kFlagsApart) {
        const float y = height(x);
        wall.Polygon({{x - kHalfFlag, y}, {x + kHalfFlag, y}, {x, y - kFlagLength}},
                     kFlags[flag++ % std::size(kFlags)]);
    }
}

Node& AddLocation(content::Bundle& bundle, const std::string& name, Json hotspots) {
    AddCharacterArt(bundle);
    AddHotspotArt(bundle);
    bundle.Add("icon_spell", SparklePicture(kSpellPixels))
        .Add("icon_coin", Emoji("🪙", 96))
        .Add("icon_trophy", Emoji("🏆", 96))
        .Add("new_mark", Emoji("❗", 96))
        .Add("transform", Melody({0, 4, 7, 12}))
        .Add("pop1", Sweep(300, 1200, 0.3f))
        .Add("pop2", Sweep(400, 1500, 0.3f));
    Scene& scene = bundle.AddScene(name);
    Node& canvas = CanvasOf(scene);

    Node& picture = canvas.Add(ui::Image("Picture", "picture", kPictureWidth, kPictureHeight).With("CoverFitter"));
    picture.With(Type("Draggable"),
                 {{"m_characters", "Characters"}, {"m_sizeRefTransform", "Canvas"}, {"m_bgTransform", "."}});
    picture.With(Type("FireworksManager"), {{"m_fireworks", Json::Array({"Firework1", "Firework2"})},
                                            {"m_sfx", Json::Array({"Pop1", "Pop2"})},
                                            {"m_camera", "Main Camera"}});
    scene.Add(ParticleBurst(bundle, "Firework1", kYellow, 1.6f, {{"playOnEnable", false}})).At(0, 0, -1);
    scene.Add(ParticleBurst(bundle, "Firework2", kPink, 1.6f, {{"playOnEnable", false}})).At(0, 0, -1);
    scene.Add(SoundSource("Pop1", "pop1")).Set("AudioSource", {{"playOnAwake", false}});
    scene.Add(SoundSource("Pop2", "pop2")).Set("AudioSource", {{"playOnAwake", false}});
    scene.Add(SoundSource("Transformation")).Set("AudioSource", {{"playOnAwake", false}});

    AddHud(canvas);
    AddTaskList(bundle, canvas);
    AddChoiceMenu(canvas, scene);
    AddDialogue(bundle, scene, canvas);

    scene.Add("Glossary").With(Type("HotspotGlossary"), {{"Hotspots", std::move(hotspots)}});
    scene.Add("TaskList")
        .With(Type("TaskListController"), {{"m_taskPrefab", "@TaskItem"},
                                           {"m_taskParent", "Tasks"},
                                           {"m_noCurrencyPopup", "NoCurrencyPopup"},
                                           {"m_popupGroup", "PopupGroup"},
                                           {"m_taskListPopup", "TaskListPopup"},
                                           {"m_glossary", "Glossary"},
                                           {"m_tweenDuration", 0.5f}});
    scene.Add("Ui").With(Type("SceneUi"), {{"m_hud", "Hud"},
                                           {"m_hotspotHud", "HotspotHud"},
                                           {"m_taskList", "TaskList"},
                                           {"m_tutorialPrompts",
                                            Json::Array({"TUTORIAL_TASK_BTN_PROMPT", "TUTORIAL_TASK_LIST_BTN_PROMPT",
                                                         "TUTORIAL_SPELLS_COUNTER", "TUTORIAL_PUZZLE_BTN_PROMPT"})}});
    scene.Add("Back").With("Varnel.Core.SceneTransition", {{"scene", "LocationHub"}});
    scene.Add("Popups").With(Type("Brisas_Starter_Castle"), {{"canvas", "Canvas"}});
    return picture;
}

}  // namespace

void AddStudio(content::Game& game) {
    content::Bundle& bundle = game.AddBundle(BundleName("brisas_studio"));
    // A rug lies over most of the floor's height: a sideways tablet shows the whole floor, which left plain was a
    // quarter of the screen.
    constexpr engine::Vec2 kRug{0, -390}, kRugSize{1100, 150};
    Picture studio =
        Backdrop(kStudioTop, kStudioBottom, static_cast<int>(kPictureWidth), static_cast<int>(kPictureHeight));
    studio.Box({0, -365}, {kPictureWidth, 250}, {0.7f, 0.52f, 0.4f, 1})
        .Ellipse(kRug, kRugSize, {0.45f, 0.62f, 0.72f, 1})
        .Ellipse(kRug, kRugSize * 0.78f, {0.58f, 0.74f, 0.8f, 1})
        .Ellipse(kRug, kRugSize * 0.5f, {0.95f, 0.8f, 0.55f, 1});
    // Two garlands of flags on the wall above the sign, one along its top and one sagging lower across the middle: the
    // HUD, which stood there, hides while a decoration is chosen, and then the wall was a plain band a fifth of the
    // height.
    HangBunting(studio, 465, 465);
    HangBunting(studio, 440, 330);
    bundle.Add("picture", studio);
    // Held upright the picture grows to cover the screen's height, its things with it: to about 2.8 pixels to a unit
    // of their size.
    constexpr float kPropPixels = 3;
    const auto drawn = [&](float size) { return static_cast<int>(std::ceil(size * kPropPixels)); };
    bundle.Add("picture_frame", PictureFramePicture(drawn(160)))
        .Add("plant", PlantPicture(drawn(220)))
        .Add("yarn", YarnPicture(drawn(120)))
        .Add("palette", PalettePicture(drawn(100)));
    Node& picture = AddLocation(bundle, "BRISAS_STUDIO", Json::Array({"Hotspot1", "Hotspot2"}));
    Upright(picture.Add(ui::Title("StudioSign", "Brisa's Studio", 56)).At(40, 220), {0, 220}, kUprightSignScale);
    // Beside the sign, a little lower, below the prompt that points at the spells; held upright the sign takes the
    // width, so the palette hangs on the wall below the window.
    Upright(picture.Add(ui::Untouchable(ui::Icon("StudioPalette", "palette", 100))).At(-270, 195), {-150, -170},
            kUprightSignScale);
    // Near the middle, so that both are in sight held upright too, before the picture is dragged: on a phone, whose
    // narrow screen shows less of the wall's width, smaller and closer, clear of its sides. Sideways the door stands
    // high enough that the choice of a decoration, below it, does not touch its panel.
    constexpr engine::Vec2 kWindow{-125, 40}, kDoor{125, -10}, kPhoneWindow{-95, 40}, kPhoneDoor{95, -40};
    constexpr float kPhoneHotspotScale = 0.85f;
    UprightOnATabletAndAPhone(picture.Add(Hotspot(1, "window", true, 190)).At(kWindow), kWindow, 1, kPhoneWindow,
                              kPhoneHotspotScale);
    UprightOnATabletAndAPhone(picture.Add(Hotspot(2, "door", false, 190)).At(kDoor), kDoor, 1, kPhoneDoor,
                              kPhoneHotspotScale);
    // On the wall below the HUD's right-hand buttons and the prompt of Tasks, and the plant and the yarn on the floor
    // at either side: all inside the middle 1280 that every sideways screen shows before the picture is dragged. Held
    // upright on a tablet, where Brisa stands small above the floor, the plant and the yarn come in on either side of
    // her, above the prompt at the floor's foot, so that the floor is no plain band; a phone's floor has Brisa on it.
    constexpr engine::Vec2 kPlant{-500, -170}, kYarn{480, -230};
    picture.Add(ui::Untouchable(ui::Icon("StudioFrame", "picture_frame", 160))).At(460, -60);
    UprightOnATabletAndAPhone(picture.Add(ui::Untouchable(ui::Icon("StudioPlant", "plant", 220))).At(kPlant),
                              {-260, -300}, 0.75f, kPlant, 1);
    UprightOnATabletAndAPhone(picture.Add(ui::Untouchable(ui::Icon("StudioYarn", "yarn", 120))).At(kYarn), {250, -310},
                              1, kYarn, 1);
    // Brisa stands clear of the choice of decorations, which takes the floor below the hotspots, and of the task list,
    // which slides in at the left: sideways a little smaller on the wall between the door and the picture frame; held
    // upright on a tablet, whose shorter screen leaves less floor, smaller below the door; on a phone below the
    // hotspots, above the choice.
    constexpr float kBrisaSidewaysScale = 0.85f;  // her whole frame between the door's and the picture frame's
    UprightOnATabletAndAPhone(picture.Add(ui::Group("Characters"))
                                  .Add(ui::Icon("StudioBrisa", "character_brisa", 170))
                                  .At(300, -20)
                                  .Scaled(kBrisaSidewaysScale),
                              {125, -190}, 0.55f, {0, -230}, 1);
}

/// The last place, open once every other is finished: a view over the town, with no tasks of its own.
void AddOverlook(content::Game& game) {
    content::Bundle& bundle = game.AddBundle(BundleName("overlook"));
    constexpr float kGrassMiddle = -380, kGrassHeight = 220;
    Picture overlook = Backdrop({0.55f, 0.6f, 0.9f, 1}, {0.95f, 0.75f, 0.85f, 1}, static_cast<int>(kPictureWidth),
                                static_cast<int>(kPictureHeight));
    // Far hills rise behind the grass, up to the friends' heads: held upright the sky stood plain between them and the
    // sights above.
    constexpr float kHillsTallest = 180;
    const float grassTop = kGrassMiddle + kGrassHeight / 2;
    for (const float x : {-700.f, -100.f, 500.f})
        overlook.Ellipse({x, grassTop}, {700, 2 * kHillsTallest}, {0.68f, 0.82f, 0.62f, 1});
    overlook.Box({0, kGrassMiddle}, {kPictureWidth, kGrassHeight}, {0.55f, 0.75f, 0.5f, 1});
    // Flowers in staggered rows down the grass: held upright the grass takes the lowest fifth of the screen, which
    // left plain was a bare band.
    constexpr float kFlowerRowsApart = 70, kFlowersAcross = 150, kFlowerSize = 48;
    constexpr const char* kFlowers[] = {"🌼", "🌷", "🌸"};
    int flower = 0;
    for (int row = 0; row < 3; ++row) {
        const float y = kGrassMiddle + kFlowerRowsApart * (1 - row);
        const float shift = row % 2 ? kFlowersAcross / 2 : 0;
        for (float x = -kPictureWidth / 2 + kFlowersAcross / 4 + shift; x < kPictureWidth / 2; x += kFlowersAcross)
            overlook.Emoji(kFlowers[flower++ % std::size(kFlowers)], {x, y}, kFlowerSize);
    }
    bundle.Add("picture", overlook);
    bundle.Add("telescope", Emoji("🔭", 220)).Add("town", Emoji("🏘️", 260)).Add("fireworks", Emoji("🎆", 180));
    Node& picture = AddLocation(bundle, "OVERLOOK", Json::Array());
    Upright(picture.Add(ui::Title("OverlookSign", "The Overlook", 56)).At(40, 220), {0, 220}, kUprightSignScale);
    // The sights are pictures of their own, which take no touches, clear of the HUD's corners. The intro plays as the
    // place opens, and its line asks the child to look at the town: sideways the telescope and the town stand between
    // the speakers, above the box, and the fireworks in the sky between the two, below the sign, so that a pan to
    // either end of the picture leaves them clear of the HUD's row. Held upright the picture grows to cover the height
    // and shows only its middle, so they gather there, smaller, with the two friends.
    // On a phone they stand side by side above the speakers; a tablet's shorter screen brings the speakers up beside
    // them, so there they stand smaller, the telescope over the town, in the gap between the two.
    UprightOnATabletAndAPhone(
        picture.Add(ui::Untouchable(ui::Icon("OverlookTelescope", "telescope", 200))).At(-170, 45), {0, 94}, 0.4f,
        {-130, 60}, 0.6f);
    UprightOnATabletAndAPhone(picture.Add(ui::Untouchable(ui::Icon("OverlookTown", "town", 230))).At(170, 45), {0, -11},
                              0.38f, {110, 60}, 0.55f);
    Upright(picture.Add(ui::Untouchable(ui::Icon("OverlookFireworks", "fireworks", 110))).At(-10, 95), {-120, 330},
            0.64f);
    Node& characters = picture.Add(ui::Group("Characters"));
    Upright(characters.Add(ui::Icon("OverlookVeska", "character_veska", 170)).At(-150, -200), {-120, -200}, 0.8f);
    Upright(characters.Add(ui::Icon("OverlookBrisa", "character_brisa", 170)).At(60, -200), {90, -200}, 0.8f);
}

}  // namespace match3sample
