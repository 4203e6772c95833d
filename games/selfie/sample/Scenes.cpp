#include <algorithm>
#include <iterator>
#include <tuple>

#include "games/selfie/sample/SampleParts.h"
#include "tools/content/Clip.h"
#include "tools/content/Flow.h"
#include "tools/content/Graph.h"
#include "tools/content/Mixer.h"
#include "tools/content/Particles.h"
#include "tools/content/Picture.h"
#include "tools/content/Scenery.h"
#include "tools/content/Timeline.h"
#include "tools/content/Widgets.h"

namespace samples::selfie {

using namespace content;

namespace {

constexpr float kTrayButton = 110;
/// How far the screen's corner controls and the tray's outer buttons stand in from the narrowest screen's sides, which
/// a child's finger slips off.
constexpr float kInFromTheSide = 41;
constexpr float kCornerX = kScreen.x / 2 - kInFromTheSide - kTrayButton / 2;  ///< Of a corner's picture or button.
constexpr float kBackX = -(kScreen.x / 2 - kInFromTheSide - 42);              ///< Of a round "<", 84 across.
/// The selfie tray holds two rows: the stickers and accessories below, the microgames above, each of its own height.
constexpr float kTrayHeight = 270, kToolsRowY = -60, kGamesRowY = 60;
/// A start card's Play button, and the hand that points at it from just past its right end, in the card.
constexpr float kPlayRowY = -260, kPlayHandX = 180;
constexpr float kTrayGameButton = 72, kTrayGameSpacing = 80;
/// The selfie tray's accessories, as the unlockables list them.
constexpr const char* kAccessoryGuids[] = {"accessory-crown", "accessory-glasses", "accessory-mouth-game"};

/// For a graph's slot, as a scene names it: the transform of the object that the graph runs on, where a tray's
/// graph puts its buttons.
Json TransformHere() { return {{"ref", ".:Transform"}}; }

/// A list of identifiers, as a graph or a table reads it.
template <class Texts>
Json TextList(const Texts& texts) {
    Json list = Json::Array();
    for (const auto& text : texts) list.Add(text);
    return list;
}

constexpr int kFitInParent = 3;    ///< The aspect fitter's mode that lies whole in the parent.
constexpr int kEnvelopParent = 4;  ///< The aspect fitter's mode that covers the parent.
constexpr int kTile = 360;
constexpr float kWorldUnitsPerPixel = 0.01f;
constexpr float kFlashSeconds = 0.35f;  ///< Of the camera's flash, from bright to gone.
constexpr int kBuddyOrder = 5;          ///< A selfie buddy's sprite, over the camera's picture.
constexpr int kCharacterLayer = 9;      ///< Scene characters, which the photo camera's 2D ray caster alone touches.
constexpr int kTreatLayer = 11;         ///< The treats' world, which only the treat game's camera draws.
constexpr int kBalanceLayer = 12, kSortingLayer = 13;  ///< The hat games' worlds, each drawn by its game's camera.

/// Covers every scene during a change; its second child is the picture that shows and hides.
Node LoadingScreen() {
    Node loading = ui::Canvas("LoadingScreen", kScreen, 100).With(Kit("LoadingScreenSingleton"));
    loading.Add(ui::Label("Version", "", 22).Anchor(1, 0).Pivot(1, 0).At(-16, 12));
    // The picture takes every touch while it is up: the scene beneath stays until the next one comes, and may already
    // have lost its bundle's content.
    Node& picture =
        loading.Add(ui::Background(kPurple, kInk).Named("LoadingPicture").Set("Image", {{"raycastTarget", true}}))
            .Inactive();
    picture.Add(ui::Icon("LoadingFace", "face", 220).At(0, 60));
    picture.Add(ui::Label("LoadingText", "Loading…", 48, kCream).At(0, -120));
    return loading;
}

/// The states of a scene's flow, and the manager that shows one object for each.
void AddStates(Bundle& bundle, Scene& scene, const std::string& variable, const std::vector<std::string>& states,
               const std::vector<std::string>& objects) {
    Json keys = Json::Array(), values = Json::Array();
    for (std::size_t i = 0; i < states.size(); ++i) {
        bundle.AddData(states[i], Kit("GameState"));
        keys.Add(Asset(states[i]));
        values.Add(objects[i]);
    }
    bundle.AddData(variable, Kit("GameStateVariable"), {{"m_currentValue", Asset(states[0])}});
    scene.Add(variable + "Manager")
        .With(Kit("StateManager"),
              {{"m_currentState", {{"m_variable", Asset(variable)}}}, {"m_keys", keys}, {"m_values", values}});
}

/// The front camera's picture over the whole screen, with the tracker beside it.
Node CameraFeed() {
    Node feed = ui::RawImage("Feed", kScreen.x, kScreen.y)
                    .With("AspectRatioFitter", {{"aspectMode", kEnvelopParent}, {"aspectRatio", 0.5625}});
    return feed;
}

/// The camera's picture, and the tracker that reads the face in it; gives the picture. The phone's camera gives
/// pictures 640 pixels along their longer side, half of what the face object's thresholds are set for.
///
/// The picture shows in the raw image. The tracker also puts it on the "Camera Feed" quad, under a parent that takes
/// the picture's turn; the quad draws nothing, but hands the picture to what cuts the face out of it. It and the
/// tracker are in the shared inventory.
Node& AddFeedAndTracker(Scene& scene, Node& view) {
    Node& feed = view.Add(CameraFeed());
    scene.Add("Camera Feed Turn")
        .Add(Shape("Camera Feed", engine::Primitive::Quad, kWhite, engine::Vec3::One)
                 .Set("MeshRenderer", {{"enabled", false}})
                 .With(Own("AddObjectToShadredInventory")));
    scene.Add("Setup Face Tracking")
        .With(Own("AddObjectToShadredInventory"))
        .With(Own("DeviceCameraController"), {{"m_cameraImage", "Feed"}})
        .With(Own("Object3D"), {{"m_renderer", "Camera Feed"},
                                {"m_currentState", {{"m_variable", "@Tracker"}}},
                                {"m_trackerActiveState", {{"m_constantValue", "@FaceSeen"}}},
                                {"m_trackerInactiveState", {{"m_constantValue", "@NoFace"}}},
                                {"mouthOpenThreshold", 17.5},
                                {"eyeOpenThreshold", 3},
                                {"mouthOpenHysteresis", 1.5},
                                {"eyeOpenHysteresis", 0.25}})
        .With(Own("FaceTrackerFeed"), {{"m_cameraController", "Setup Face Tracking"}});
    return feed;
}

/// Every camera filter on the photo camera, off, each with its data under its identifier; the scene's graph collects
/// those that the unlockables list.
void AddFilters(Bundle& bundle, Node& camera) {
    Json keys = Json::Array(), values = Json::Array();
    for (const std::string& filter : AddFilterShaders(bundle)) {
        const std::string data = "FilterData_" + filter;
        Json fields = {{"m_filter", filter}, {"m_shader", "@Filter_" + filter}};
        // The colour matrix is plain at its presets: the sample's is sepia, in hundredths.
        if (filter == "Vistaglow_Colors_Adjust_FullColors") {
            Json values = Json::Array();
            for (const auto& [field, value] : {std::pair{"m_red_R", 39.f},
                                               {"m_red_G", 77.f},
                                               {"m_red_B", 19.f},
                                               {"m_green_R", 35.f},
                                               {"m_green_G", 69.f},
                                               {"m_green_B", 17.f},
                                               {"m_blue_R", 27.f},
                                               {"m_blue_G", 53.f},
                                               {"m_blue_B", 13.f}})
                values.Add({{"m_name", field}, {"m_value", engine::Vec4{value, 0, 0, 0}}});
            fields.Set("m_values", values);
        }
        bundle.AddData(data, Own("CameraFilterData"), fields);
        keys.Add(FilterGuid(filter));
        values.Add(Asset(data));
        camera.With(Own("CameraFilter"),
                    {{"m_filter", filter}, {"m_dataGuid", FilterGuid(filter)}, {"enabled", false}});
    }
    bundle.AddData("CameraFilters", Kit("GuidTable"), {{"m_keys", keys}, {"m_values", values}});
    // The graph runs on the camera, whose filters it collects. Each ask of the filter button shows the next, and
    // after the last the plain picture again.
    bundle.AddData("FilterAsked", Kit("GameStateVariable")).AddData("FilterNext", Kit("GameState"));
    constexpr int kNoFilter = -1, kAnyIndex = 1 << 20;
    const std::string collect =
        Flow("CollectFilters")
            .Slot("camera", "object")
            .Slot("filters", "objects")
            .Slot("index", "int", kNoFilter)
            .Slot("filter", "object")
            .Action("collect", Own("GetAllCameraFilterScripts"),
                    {{"target", Flow::Bound("camera")},
                     {"guidTable", "@CameraFilters"},
                     {"cameraFilters", Flow::Bound("filters")}})
            .Wait("asked", Kit("OnGameStateVariableChanged"), {{"variable", "@FilterAsked"}})
            .Action("off", Kit("SetBehaviourListEnabled"),
                    {{"behaviours", Flow::Bound("filters")}, {"isEnabled", false}})
            .Action("next", Kit("IncrementInterval"),
                    {{"min", kNoFilter}, {"max", kAnyIndex}, {"index", Flow::Bound("index")}, {"diff", 1}})
            .Action(
                "pick", "GetListItem",
                {{"list", Flow::Bound("filters")}, {"index", Flow::Bound("index")}, {"saveAs", Flow::Bound("filter")}})
            .OnFailure("plain")
            .Action("on", Kit("SetBehaviourEnabled"), {{"behaviour", Flow::Bound("filter")}, {"isEnabled", true}})
            .Then("asked")
            .Action("plain", Kit("KeepIntInRange"),
                    {{"target", Flow::Bound("index")}, {"min", kNoFilter}, {"max", kNoFilter}})
            .Then("asked")
            .AddTo(bundle);
    camera.With("FlowGraphOwner", {{"graph", collect}, {"blackboard", {{"camera", {{"ref", "."}}}}}});
}

/// The voices that a kept video can be played in: a video's record names its group, which every screen that plays
/// kept videos finds in its own copy of the mixer.
void AddVoiceEffectsMixer(Bundle& bundle) {
    Mixer("VoiceEffects")
        .Group("Echo")
        .Effect("Echo", {{"delay", 0.25}, {"feedback", 0.45}, {"wet", 0.5}})
        .Group("Deep")
        .Effect("Lowpass", {{"cutoff", 600}})
        .Group("Tiny")
        .Effect("Highpass", {{"cutoff", 1800}})
        .AddTo(bundle);
}

/// The voice effects of a kept video: the groups under the mixer's master, each one effect, and their chooser over the
/// playback. The kept video's save button gives way to the voice button, which opens the chooser on the first effect;
/// its arrows go round the effects, its play button plays the video again through the one chosen, "OK" keeps that one
/// in the video's record, and "No effect" the plain voice.
void AddVoiceEffects(Bundle& bundle, Node& video) {
    AddVoiceEffectsMixer(bundle);
    bundle.Add("voice", Tile("🎙️", kPurple));
    video.Add(ui::PictureButton("VoiceButton", "voice", Call("Playback", "enableSelection"), 150)
                  .On("Button", "onClick", Call("VoiceButton", "SetActive", false))
                  .At(-120, -520)
                  .Inactive());
    Node& chooser = video.Add(ui::Panel("VoicePanel", 600, 300).At(0, -300).Inactive());
    chooser.Add(ui::Label("VoiceTitle", "Change your voice!", 44).At(0, 100));
    // Each arrow plays the video again in the voice it chose, and the speaker bounces as it speaks.
    bundle.Add("hear_voice", Tile("🔊", kBlue));
    Node& speaker = chooser.Add(ui::Group("VoiceSpeaker"));
    speaker.Add(ui::PictureButton("HearVoice", "hear_voice", Call("Playback", "Press"), 110).At(0, 0));
    Timeline("VoiceChanged")
        .Animate("HearVoice", 0, Clip::Pulse(0.4f, 1.25f), 0.8f)
        .AttachTo(bundle, speaker, {{"playOnEnable", false}});
    for (const auto& [name, label, step, x] : {std::tuple{"PreviousVoice", "<", "previousEffect", -220.f},
                                               std::tuple{"NextVoice", ">", "nextEffect", 220.f}})
        chooser.Add(ui::RoundButton(name, label, Call("Playback", step))
                        .On("Button", "onClick", Call("Playback", "Press"))
                        .On("Button", "onClick", Call("VoiceSpeaker", "Stop"))
                        .On("Button", "onClick", Call("VoiceSpeaker", "Play"))
                        .At(x, 0));
    chooser.Add(ui::Button("PlainVoice", "No effect", Call("Playback", "disableSelection"), kOrange)
                    .On("Button", "onClick", Call("VoiceButton", "SetActive", true))
                    .Scaled(0.7f)
                    .At(-140, -100));
    chooser.Add(ui::Button("KeepVoice", "OK", Call("Playback", "SaveEffect")).Scaled(0.7f).At(140, -100));
    video.With(Own("AudioFXControl"), {{"onObjects", Json::Array({"VoicePanel"})},
                                       {"m_nextObjects", Json::Array({"VoiceButton"})},
                                       {"m_audioMixer", "@VoiceEffects"},
                                       {"m_audioSource", "Playback"},
                                       {"m_metadataPath", {{"m_variable", "@MetadataPath"}}},
                                       {"m_videoRecorder", "Recorder"}});
}

/// A hold on the shutter films the scene for up to 5 s: the photo and the microgames' worlds, which their cameras draw
/// into the scene texture, shown under the HUD. The video plays back at once, to be kept. The film badge on the shutter
/// tells of it, and the bar at the tray's top fills as the film runs.
void AddVideo(Bundle& bundle, Scene& scene, Node& hud, Node& tray) {
    bundle.Add("record", Tile("🎬", kPink));
    for (const char* path : {"Thumb", "VideoPath", "MetadataPath"}) bundle.AddData(path, Kit("StringVariable"));
    scene.Add(ui::Canvas("SceneView", kScreen, 0))
        .Add(ui::RawImage("SceneDisplay", kScreen.x, kScreen.y).Stretch().Set("RawImage", {{"raycastTarget", false}}));
    scene.Add("Recorder")
        .With(Own("SelfieHUDStateManager"))
        .With(Kit("SceneToTexture"),
              {{"m_cameras", Json::Array({"PhotoCamera", "TreatsCamera", "BalanceCamera", "SortingCamera"})},
               {"m_renderDisplay", "SceneDisplay"}})
        .With(Own("TextureToVideo"), {{"hudManager", "Recorder"},
                                      {"m_playback", "Playback"},
                                      {"m_thumbnailPath", {{"m_variable", "@Thumb"}}},
                                      {"m_videoPath", {{"m_variable", "@VideoPath"}}},
                                      {"m_videoMetadataPath", {{"m_variable", "@MetadataPath"}}}});
    Node& bar = tray.Add(ui::Group("RecordBarHolder").Inactive());
    bar.Add(ui::Box("RecordBar", 600, 16, kPink, 8)
                .At(0, kTrayHeight / 2 - 16)
                .Set("Image", {{"imageType", 2}, {"fillAmount", 0}}));
    // The video plays over the whole screen, on the playback's own object, with its buttons over it.
    Node& video = hud.Add(ui::RawImage("Playback", kScreen.x, kScreen.y).Stretch().Inactive());
    video.With("AudioSource", {{"playOnAwake", false}}).With("VideoPlayer", {{"playOnAwake", false}});
    video.With(Own("VideoPlayback"),
               {{"m_galarySave", "SaveVideo"}, {"m_videoPath", {{"m_mode", 1}, {"m_variable", "@VideoPath"}}}});
    video.Add(ui::PictureButton("SaveVideo", "save", {}, 150)
                  .At(-120, -520)
                  .With(Own("SaveVideoToGalaryOnClick"), {{"m_saveVideoCallback", "Recorder"},
                                                          {"m_saveAudioFXButton", "VoiceButton"},
                                                          {"m_thumbnailPath", {{"m_variable", "@Thumb"}}},
                                                          {"m_galleryFullSprite", "@full"}}));
    // Done puts the save button back for the next video, once the playback is hidden: shown again with the
    // playback, it hides the voice button and offers to keep the new video.
    video.Add(ui::Button("CloseVideo", "Done", Call("Playback", "SetActive", false), kOrange)
                  .On("Button", "onClick", Call("SaveVideo", "SetActive", true))
                  .At(150, -520));
    AddVoiceEffects(bundle, video);
    // The photo screen plays the brand's song, which keeps out of a recording and of its playback.
    scene.Add("PhotoMusic")
        .With("AudioSource", {{"loop", true}, {"volume", 0.3}, {"playOnAwake", false}})
        .With(Own("SelectBGM"), {{"m_audioSource", "PhotoMusic"}, {"m_songs", Json::Array({"@hub_song", "@hub_song"})}})
        .With(Own("MuteMusicDuringVideo"),
              {{"m_audioSource", "PhotoMusic"}, {"m_photoButtonManager", "Shutter"}, {"m_videoPlayback", "Playback"}});
}

/// As a start card opens: the microgame's own line, if its interface has one, then, on the first card of a save, a
/// hand at the play button. The hand lies in the card, so it goes with it.
void AddMicrogameGreeting(Bundle& bundle, Node& start, Node& card, const std::string& prefix) {
    constexpr float kPointSeconds = 3;
    const auto N = [&](const std::string& name) { return prefix + name; };
    Node& tip = card.Add(ui::Group(N("MicrogameTip")));
    // Beside the button, its fingertip pointing at it: below it the card ends over the shutter. A hand drawn pointing
    // left, with its thumb over the finger, rather than one pointing up turned on its side, whose thumb then hangs
    // under the finger as in a thumbs-down.
    tip.Add(
        ui::Untouchable(ui::Icon(N("PlayHintHand"), "tutorial_hand_left", 100).Pivot(0, 0.5f).At(kPlayHandX, kPlayRowY))
            .Inactive());
    Timeline(N("PlayTip"))
        .Show(N("PlayHintHand"), 0, kPointSeconds)
        .Animate(N("PlayHintHand"), 0, Clip::Pulse(0.6f, 1.1f).Loop(), kPointSeconds)
        .Lasting(kPointSeconds + 0.2f)
        .AttachTo(bundle, tip, {{"playOnEnable", false}});
    tip.With(Own("CheckTutorialPlayed"), {{"enabled", false},
                                          {"m_tutorialGlobal", 3},  // The accessory-crafting screen,
                                          {"m_director", N("MicrogameTip")},
                                          {"m_lastInScene", true},
                                          {"m_timelineAssets", Json::Array({"@" + N("PlayTip")})},
                                          {"m_accesoryCraftingState", 2}});  // with a microgame.
    start.With("AudioSource", {{"playOnAwake", false}})
        .With(Own("PlayMicrogameSpecificVO"), {{"m_masterTutorial", "TrayTutorial"},
                                               {"m_genericMicrogameTut", N("MicrogameTip")},
                                               {"m_tutorialAudioSource", N("MicrogameStart")},
                                               {"m_minigameHandler", N("MicrogameStart")}});
}

/// The microgames of the selfie tray: the prefix of each one's start screen, its game's object, and whether that
/// object shows only with the start screen.
struct TrayGame {
    std::string_view prefix, game;
    bool showsGameWithScreen;
    bool putsOnAHat = false;  ///< The game's own hat sits on the head while its screen is open.
};
constexpr TrayGame kTrayGames[] = {{"Song", "SongGame", false},
                                   {"Flight", "FlightGame", false},
                                   {"Frog", "FrogGame", true},
                                   {"Moon", "MoonGame", false},
                                   {"Sing", "SingGame", true},
                                   {"Treat", "TreatGame", true},
                                   {"Balance", "BalanceGame", true, true},
                                   {"Sorting", "SortingGame", true, true}};

constexpr const char* kWornMicrogameHolder = "WornMicrogame";  ///< Holds the screen of the microgame worn on the face.
constexpr const char* kSelfieHints = "SelfieHints";  ///< Holds the selfie buddy's hints, among the editing tutorials.

/// While a hat game's screen is open, what the head wears waits out of sight under the game's hat; it shows again as
/// that screen closes or another tray game is chosen. A microgame worn at the mouth stays in play.
void SetWornAccessoriesAside(std::string_view prefix, Node& wear, Node& close) {
    const auto game = std::find_if(std::begin(kTrayGames), std::end(kTrayGames),
                                   [&](const TrayGame& tray) { return tray.prefix == prefix; });
    const bool hat = game != std::end(kTrayGames) && game->putsOnAHat;
    wear.On("Button", "onClick", Call("HeadSpots", "SetActive", !hat));
    if (hat) close.On("Button", "onClick", Call("HeadSpots", "SetActive", true));
}

/// The start screen of a microgame, and, for one that the scene holds rather than an accessory, the tray button that
/// opens it. `prefix` keeps two screens' names apart. A game that shows while it waits is there only with its screen.
void AddStartScreen(Bundle& bundle, Node& hud, Node* tray, const std::string& prefix, const std::string& game,
                    const std::string& logo, bool showsGameWithScreen = false) {
    const auto N = [&](const std::string& name) { return prefix + name; };
    // The worn microgame's screen has a holder of its own, which a tray game's card puts aside while it is open.
    Node& holder = tray ? hud : hud.Add(ui::Group(kWornMicrogameHolder));
    Node& start = holder.Add(ui::Group(N("MicrogameStart")).Inactive());
    // Between the camera's top row (the brand's badge, the way back, the buddy's button) and the tray's games.
    Node& card = start.Add(ui::Panel(N("MicrogameCard"), 620, 700, kWhite).Scaled(0.75f).At(0, 75));
    card.Add(ui::Icon(N("MicrogameLogo"), logo, 150).At(0, 250));
    card.Add(ui::Title(N("MicrogameTitle"), "", 60).At(0, 140));
    constexpr float kSubTextSize = 34, kSubTextWidth = 560;  // Two lines at most, between the title and the scores.
    card.Add(ui::Label(N("MicrogameSubText"), "", kSubTextSize)
                 .Size(kSubTextWidth, 2 * 1.3f * kSubTextSize)
                 .At(0, 55)
                 .Set("Text", {{"wrap", true}}));
    // The best score, and after a game the last beside it, in a row that keeps them in the card's middle.
    Node& scores = card.Add(ui::Row(N("Scores"), {}, 40).At(0, -90));
    Node& best = scores.Add(ui::Panel(N("BestScorePanel"), 240, 120, kCream));
    best.Add(ui::Label(N("BestScoreCaption"), "Best", 32).At(0, 30));
    best.Add(ui::Label(N("BestScore"), "0", 44).At(0, -20));
    Node& last = scores.Add(ui::Panel(N("LastScorePanel"), 240, 120, kCream).Inactive());
    last.Add(ui::Label(N("LastScoreCaption"), "Last", 32).At(0, 30));
    last.Add(ui::Label(N("LastScore"), "0", 44).At(0, -20));
    card.Add(ui::Button(N("PlayMicrogame"), "Play", Call(N("MicrogameStart"), "PlayButtonClicked")).At(0, kPlayRowY));
    Node& close = card.Add(
        ui::RoundButton(N("CloseMicrogame"), "X", Call(N("MicrogameStart"), "SetActive", false), kOrange).At(250, 290));
    if (showsGameWithScreen) close.On("Button", "onClick", Call(game, "SetActive", false));
    start.Add(ui::Group(N("MicrogameHud")));
    Json handler = {{"m_startButton", N("PlayMicrogame")},
                    {"m_minigameLogo", N("MicrogameLogo")},
                    {"m_minigameLogoParent", N("MicrogameLogo")},
                    {"m_titleText", N("MicrogameTitle")},
                    {"m_scoreText", N("BestScore")},
                    {"m_lastScoreText", N("LastScore")},
                    {"m_subText", N("MicrogameSubText")},
                    {"m_scorePanel", N("BestScorePanel")},
                    {"m_bottomPanel", N("MicrogameCard")},
                    {"MainUI", "CaptureHud"},
                    {"HudParent", N("MicrogameHud")},
                    {"m_minigameTutorial", "TrayTutorial"}};
    if (!tray) {
        start.With(Own("MiniGameHandler"), handler);
        return;
    }
    start.With(Own("MiniGameHandler"), handler);
    AddMicrogameGreeting(bundle, start, card, prefix);
    // In the tray's upper row, in the order of the tray's games.
    const auto place = std::find_if(std::begin(kTrayGames), std::end(kTrayGames),
                                    [&](const TrayGame& listed) { return listed.prefix == prefix; }) -
                       std::begin(kTrayGames);
    const float x = (static_cast<float>(place) - (std::size(kTrayGames) - 1) / 2.f) * kTrayGameSpacing;
    Node& wear = tray->Add(
        ui::PictureButton(N("WearMicrogame"), logo, Call(N("MicrogameStart"), "SetActive", true), kTrayGameButton)
            .At(x, kGamesRowY)
            .On("Button", "onClick", Call(N("MicrogameStart"), "Init")));
    if (showsGameWithScreen) wear.On("Button", "onClick", Call(game, "SetActive", true));
    // The child does what the tray's hint asks: it goes, and the buddy's hints wait out of sight while the card is
    // open, so that the card's hand points alone.
    wear.On("Button", "onClick", Call("TrayTutorial", "StopPlayback"))
        .On("Button", "onClick", Call(kSelfieHints, "SetActive", false));
    close.On("Button", "onClick", Call(kSelfieHints, "SetActive", true));
    SetWornAccessoriesAside(prefix, wear, close);
    // One card shows at a time: the worn microgame's waits behind this one until it closes.
    wear.On("Button", "onClick", Call(kWornMicrogameHolder, "SetActive", false));
    close.On("Button", "onClick", Call(kWornMicrogameHolder, "SetActive", true));
    // One game is chosen at a time: the one chosen before puts its start screen, and its world, away.
    for (const TrayGame& other : kTrayGames) {
        if (other.prefix == prefix) continue;
        wear.On("Button", "onClick", Call(std::string(other.prefix) + "MicrogameStart", "SetActive", false));
        if (other.showsGameWithScreen) wear.On("Button", "onClick", Call(other.game, "SetActive", false));
    }
}

/// The microgame worn at the mouth, put on while a tray game's card is open, puts that card and its world away as the
/// card's close button does: the worn game's own card shows, and its Play plays it. `row` wears the accessories.
void PutTrayCardsAwayForTheWornMicrogame(Bundle& bundle, Node& row) {
    bundle.AddData("MicrogameWorn", Kit("GameEvent"));
    row.Set(Own("ActiveAccessoryManager"), {{"m_minigameTutorial", "@MicrogameWorn"}})
        .With(Kit("EventListener"), {{"m_event", "@MicrogameWorn"}});
    for (const TrayGame& tray : kTrayGames) {
        row.On(Kit("EventListener"), "m_response",
               Call(std::string(tray.prefix) + "MicrogameStart", "SetActive", false));
        if (tray.showsGameWithScreen) row.On(Kit("EventListener"), "m_response", Call(tray.game, "SetActive", false));
    }
    for (const char* shown : {kWornMicrogameHolder, "HeadSpots", kSelfieHints})
        row.On(Kit("EventListener"), "m_response", Call(shown, "SetActive", true));
}

/// As the selfie screen opens, its graph chooses each tray game for its start screen, which then shows the game's
/// title, words, logo and best score. The scene names the games and their screens for the graph.
void AddTrayMicrogameChoice(Bundle& bundle, Scene& scene) {
    Flow choice("TrayMicrogames");
    Json objects = Json::Object();
    for (const TrayGame& tray : kTrayGames) {
        const std::string prefix(tray.prefix), game = prefix + "Game", start = prefix + "Start";
        choice.Slot(game, "object").Slot(start, "object");
        choice.Action("choose" + prefix, Own("SetActiveMinigame"),
                      {{"Prefab", Flow::Bound(game)}, {"Handler", Flow::Bound(start)}});
        objects.Set(game, {{"ref", std::string(tray.game)}});
        objects.Set(start, {{"ref", prefix + "MicrogameStart"}});
    }
    scene.Add("TrayMicrogames").With("FlowGraphOwner", {{"graph", choice.AddTo(bundle)}, {"blackboard", objects}});
}

/// Where a microgame's time bar starts, its left end, from the middle of the screen.
constexpr engine::Vec2 kTimeBarAt{-300, 600};
/// A timed microgame's bar, score and exit stand from the screen's top, as far as they do on the sample's own screen:
/// on a taller phone they stay above the head, and what rides on it, rather than over it.
constexpr float kTop = kScreen.y / 2;
constexpr float kLiveScoreY = 470, kExitGameY = 560;

/// The time bar of a microgame's interface, shrinking towards its left end; it ticks, and warns for the last fifth.
/// Even at its widest it ends short of the exit button at the top right.
Node TimeBar(const std::string& name) {
    constexpr float kWidest = 520, kWarnShare = 0.2f;
    return ui::Box(name, kWidest, 28, kYellow, 14)
        .Pivot(0, 0.5f)
        .At(kTimeBarAt)
        .With("AudioSource", {{"playOnAwake", false}})
        .With(Own("UITimer"), {{"m_bar", name},
                               {"m_barMin", 0},
                               {"m_barMax", kWidest},
                               {"m_warnTime", kWarnShare},
                               {"m_sFX_Source", name},
                               {"m_sfx_timerTick", "@timer_tick"},
                               {"m_sfx_timesUp", "@times_up"}});
}

/// The countdown of a microgame's interface: its digit shows from the countdown's start, with a beep at each step
/// and another tone at the last.
Node Countdown(const std::string& name) {
    return ui::Title(name, "3", 200)
        .Set("Text", {{"enabled", false}})
        .With("AudioSource", {{"playOnAwake", false}})
        .With(Own("UICountDownPanel"),
              {{"m_ScoreText", name},
               {"m_audioSource", name},
               {"m_audioClips", Json::Array({"@countdown_beep", "@countdown_beep", "@countdown_go"})}});
}

/// A microgame's tutorial caption, which stays up through the countdown: it wraps on up to three lines within the
/// narrowest screen, above the countdown's digit (`kCountdownAt`).
Node TutorialCaption(const std::string& name, const std::string& text) {
    constexpr float kSize = 48, kWidth = 640, kLines = 3, kLineHeight = 1.3f;
    return ui::Title(name, text, kSize)
        .Size(kWidth, kLines * kLineHeight * kSize)
        .At(0, -140)
        .Set("Text", {{"enabled", false}, {"wrap", true}});
}

/// Where a captioned microgame's countdown digit stands: below its caption's third line.
constexpr engine::Vec2 kCountdownAt{0, -380};

/// The final score of a microgame's interface.
Node FinalScore(const std::string& prefix) {
    Node final = ui::Panel(prefix + "FinalScore", 520, 380).Inactive();
    final.With(Own("UIFinalScorePanel"),
               {{"m_scoreText", prefix + "FinalScoreText"}, {"m_highScoreBadge", prefix + "HighScore"}});
    final.Add(ui::Label(prefix + "FinalScoreCaption", "Score", 44).At(0, 110));
    final.Add(ui::Title(prefix + "FinalScoreText", "0", 120).At(0, -10));
    final.Add(ui::Label(prefix + "HighScore", "New best!", 40, kOrange).At(0, -130).Inactive());
    return final;
}

/// The song's map at a child's pace: a beat on every other note of its tune, a second apart, from the left drum to the
/// right and back.
Json SongBeats(int rate, float noteSeconds, int notes) {
    constexpr int kFirstNote = 2, kNotesABeat = 2;  // The first beat leaves its marker the time to fall.
    constexpr int kDrums[] = {0, 0, 3, 3};          // Twice on one side, then twice on the other.
    Json beats = Json::Array();
    for (int note = kFirstNote, n = 0; note < notes; note += kNotesABeat, ++n)
        beats.Add(Json{{"sampleTime", int(note * noteSeconds * rate)}, {"position", kDrums[n % std::size(kDrums)]}});
    return beats;
}

/// The rhythm microgame: a marker slides down each beat's column to its button.
void AddSongGame(Bundle& bundle, Scene& scene, Node& hud, Node& tray) {
    constexpr int kRate = 22'050;            // The tone's samples a second, as the beats count them.
    constexpr float kTravel = 0.8f * kRate;  // A marker's journey, in samples.
    constexpr float kNoteSeconds = 0.5f;
    constexpr float kColumnX[] = {-240, -80, 80, 240};
    bundle.Add("song_game", Emoji("🎵")).Add("note", Emoji("🎶")).Add("column", Tile("🥁", kPurple));
    // A tune of four lines, twelve notes each: 24 s.
    const Sound tune = Melody({0, 0, 7, 7, 9, 9, 7, 7, 5, 5, 4, 4}, kNoteSeconds)
                           .Then(Melody({2, 2, 0, 0, 7, 7, 5, 5, 4, 4, 2, 2}, kNoteSeconds))
                           .Then(Melody({0, 4, 7, 4, 0, 4, 7, 12, 7, 4, 2, 0}, kNoteSeconds))
                           .Then(Melody({5, 4, 2, 4, 5, 7, 9, 7, 5, 4, 2, 0}, kNoteSeconds));
    constexpr int kTuneNotes = 4 * 12;
    bundle.Add("song_tone", tune);
    bundle.AddData("SongMap", Own("TempolistLoader"),
                   {{"songData", {{"beats", SongBeats(kRate, kNoteSeconds, kTuneNotes)}}}});
    bundle.AddTemplate(ui::Icon("BeatMarker", "note", 90));
    Node ui = ui::Group("SongGameUI");
    Json refs = Json::Array({"SongTooClose"});
    ui.Add(ui::Label("SongTooClose", "Move back a little", 40).Inactive());
    for (int c = 0; c < 4; ++c) refs.Add("Column" + std::to_string(c));
    for (int c = 0; c < 4; ++c) refs.Add("Catch" + std::to_string(c));
    for (int c = 0; c < 4; ++c) refs.Add("Lane" + std::to_string(c));
    refs.Add("LeftBar");
    refs.Add("RightBar");
    for (int c = 0; c < 4; ++c) {
        const std::string n = std::to_string(c);
        ui.Add(ui::PictureButton("Column" + n, "column", {}, 140).At(kColumnX[c], -380).Inactive());
        ui.Add(Node("Catch" + n).Size(0, 0).At(kColumnX[c], -380));
        ui.Add(Node("Lane" + n).Size(0, 0).At(kColumnX[c], 500));
    }
    ui.Add(ui::Box("LeftBar", 30, 500, kPink, 10).At(-330, 0).Set("Image", {{"imageType", 2}, {"fillOrigin", 0}}));
    ui.Add(ui::Box("RightBar", 30, 500, kPink, 10).At(330, 0).Set("Image", {{"imageType", 2}, {"fillOrigin", 0}}));
    ui.Add(
        ui::Title("SongLiveScore", "0", 96).At(0, 560).With(Own("UIScorePanel"), {{"m_scoreText", "SongLiveScore"}}));
    ui.Add(Countdown("SongCountdown"));
    Node& songs = ui.Add(ui::Panel("SongPanel", 560, 360));
    songs.With(Own("TorviSongPanel"));
    songs.Add(ui::Label("SongPanelTitle", "Pick a song", 44).At(0, 110));
    songs.Add(ui::Button("Song1", "Sunny song", Call("SongPanel", "SelectSong1")).At(0, 10));
    songs.Add(ui::Button("Song2", "Starry song", Call("SongPanel", "SelectSong2"), kBlue).At(0, -100));
    ui.Add(FinalScore("Song"));
    ui.Add(ui::RoundButton("ExitSongGame", "X", Call("SongGameUI", "OnMiniGameExit")).At(280, 560));
    ui.With(Own("MinigameUIHandler"), {{"m_scorePanel", "SongLiveScore"},
                                       {"m_finalScorePanel", "SongFinalScore"},
                                       {"m_countdownPanel", "SongCountdown"}})
        .With(Own("UIGameobjectRefs"), {{"gameObjects", refs}});
    bundle.AddTemplate(std::move(ui));

    scene.Add("SongMusic").With("AudioSource", {{"clip", "@song_tone"}, {"playOnAwake", false}});
    scene.Add("SongGame")
        .With(Own("TorviMicrogame"), {{"m_song1Data", "@SongMap"},
                                      {"m_song2Data", "@SongMap"},
                                      {"m_logo", "@song_game"},
                                      {"m_titleText", "Beat buddies"},
                                      {"m_subText", "Tap each note as it lands!"},
                                      {"m_beatDelay", kTravel},
                                      {"m_music1", "SongMusic"},
                                      {"m_music2", "SongMusic"},
                                      {"m_beatMarker", "@BeatMarker"},
                                      {"m_minigameUI", "@SongGameUI"}});
    AddStartScreen(bundle, hud, &tray, "Song", "SongGame", "song_game");
}

/// A round cut of the camera's picture, upright, mirrored as the selfie shows it: "_Offset" is the cut's middle in
/// fractions of the picture, "_Rotation" the degrees that stand the face upright, and "_Scale" how many cuts the
/// picture's height holds.
constexpr std::string_view kFaceCutOutShader = R"(
uniform vec4 _Offset;
uniform float _Rotation;
uniform float _Scale = 1.0;

vec4 Shade(Surface s) {
    vec2 p = s.uv - 0.5;
    float a = radians(_Rotation);
    vec2 size = vec2(textureSize(_MainTex, 0));
    vec2 q = mat2(cos(a), -sin(a), sin(a), cos(a)) * vec2(-p.x, p.y) / max(_Scale, 0.01);
    vec2 uv = _Offset.xy + q * vec2(size.y / max(size.x, 1.0), 1.0);
    float inside = 1.0 - smoothstep(0.46, 0.5, length(p));
    return vec4(texture(_MainTex, clamp(uv, 0.0, 1.0)).rgb, inside);
}
)";

/// The child's face on the flyer's head: while no face is seen, a drawn one.
Node FlyerFace(Bundle& bundle) {
    constexpr float kSide = 0.46f;          ///< World units: the flyer's head, its wings and tail outside.
    constexpr float kCutsInHeight = 3.4f;   ///< The cut spans the face, from the hair to the chin.
    constexpr float kAboveTheNose = 0.02f;  ///< Of the picture's height: the cut's middle, between the eyes.
    bundle.Add("flyer_face", Emoji("🙂"));
    AddShader(bundle, "FaceCutOut", kFaceCutOutShader);
    const std::string cutOut = AddMaterial(bundle, "FlyerFaceCutOut", "FaceCutOut");
    Node face = Shape("FlyerFace", engine::Primitive::Quad, kWhite, {kSide, kSide, 1},
                      {{"materials", Json::Array({Asset(cutOut)})}, {"sortingOrder", 7}})
                    .At(-0.1f, 0.1f, -0.01f);
    face.Add(WorldSprite("FlyerEmptyFace", "flyer_face", 7).Scaled(0.8f, 0.8f).Inactive());
    return face.With(Own("StaticFaceTracking"), {{"m_scale", kCutsInHeight},
                                                 {"m_faceOffset", engine::Vec3{0, kAboveTheNose, 0}},
                                                 {"m_EmptyFace", "FlyerEmptyFace"}});
}

/// The flying microgame, in the world before the photo camera: a finger steers the flyer past the clouds that fall
/// down the middle, and to the stars at the side.
void AddFlightGame(Bundle& bundle, Scene& scene, Node& hud, Node& tray) {
    constexpr float kCloudsFrom = 7.5f;  ///< Above the top of the view, in world units.
    // The dove is white without an outline: on the sky's blue it shows whole on the white card and the pale tray.
    bundle.Add("flight_game", Tile("🕊️", kBlue)).Add("flyer", Emoji("🐦")).Add("cloud", Emoji("☁️"));
    bundle.Add("flight_star", Emoji("⭐")).Add("heart", Emoji("❤️"));
    bundle.Add("flight_hit", Melody({7, 0}, 0.12f)).Add("flight_star_tone", Melody({12, 16}, 0.1f));
    bundle.AddTemplate(WorldSprite("FlightCloud", "cloud", 5)
                           .At(0, kCloudsFrom)
                           .With("BoxCollider2D", {{"isTrigger", true}, {"size", engine::Vec2{1.2f, 0.8f}}})
                           .With(Own("FlyingMinigame_Obstacle")));
    bundle.AddTemplate(WorldSprite("FlightStar", "flight_star", 5)
                           .At(-2, kCloudsFrom)
                           .With("CircleCollider2D", {{"isTrigger", true}, {"radius", 0.5f}})
                           .With(Own("FlyingMinigame_Collectable")));

    Node ui = ui::Group("FlightGameUI");
    // The sky that the finger steers in is a control of the flight's, so that the frames under it stay put. It lies
    // behind the flight's own buttons.
    ui.Add(ui::Box("FlightSky", kScreen.x, kScreen.y, kClear).With("Selectable", {{"transition", 0}}));
    Json hearts = Json::Array();
    for (int i = 0; i < 3; ++i) {
        const std::string heart = "FlightLife" + std::to_string(i);
        ui.Add(ui::Icon(heart, "heart", 70).At(-250 + 80.f * static_cast<float>(i), 560));
        hearts.Add(heart);
    }
    ui.Add(ui::Title("FlightLiveScore", "0", 96)
               .At(0, 470)
               .With(Own("UIScorePanel"), {{"m_scoreText", "FlightLiveScore"}}));
    ui.Add(FinalScore("Flight"));
    ui.Add(ui::RoundButton("ExitFlight", "X", Call("FlightGameUI", "OnMiniGameExit")).At(280, 560));
    ui.With(Own("MinigameUIHandler"), {{"m_scorePanel", "FlightLiveScore"},
                                       {"m_finalScorePanel", "FlightFinalScore"},
                                       {"ExitButton", "ExitFlight"}})
        .With(Own("UILivesCounter"), {{"liveimgs", hearts}});
    bundle.AddTemplate(std::move(ui));

    Node& game = scene.Add(Node("FlightGame").At(0, 0, -1));
    game.With("AudioSource", {{"playOnAwake", false}});
    game.Add(WorldSprite("Flyer", "flyer", 6)
                 .At(0, -9)
                 .With("CircleCollider2D", {{"isTrigger", true}, {"radius", 0.45f}})
                 .With(Own("FlyingMinigame_Overlap"), {{"mg", "FlightGame"}}))
        .Add(FlyerFace(bundle));
    game.Add(Node("FlightClouds"));
    game.With(Own("FlyingMinigame"), {{"m_logo", "@flight_game"},
                                      {"m_faceTracking", "FlyerFace"},
                                      {"m_titleText", "Sky flyer"},
                                      {"m_subText", "Steer past the clouds, catch the stars!"},
                                      {"m_minigameUI", "@FlightGameUI"},
                                      {"m_playerTransform", "Flyer"},
                                      {"m_movementSpeed", 3},
                                      {"m_activeYPos", -9},
                                      {"m_inActiveYPos", -3.6f},
                                      {"m_cloudsToSpawn", Json::Array({"@FlightCloud", "@FlightCloud", "@FlightStar"})},
                                      {"m_cloudSpeed", -2.5f},
                                      {"m_cloudSpeedIncrement", -0.05f},
                                      {"m_cloudSpeedCap", 5},
                                      {"m_cloudSpawnSpeed", 1.5f},
                                      {"m_cloudSpawnSpeedIncrement", -0.05f},
                                      {"m_cloudSpawnSpeedCap", 0.8f},
                                      {"m_cloudKillPos", -8},
                                      {"m_cloudParent", "FlightClouds"},
                                      {"m_bgColorFinalTime", 30},
                                      {"m_sFX", "FlightGame"},
                                      {"m_sfx_HitCloud", "@flight_hit"},
                                      {"m_sfx_Collectable", "@flight_star_tone"}});
    AddStartScreen(bundle, hud, &tray, "Flight", "FlightGame", "flight_game");
}

/// The fly-catching microgame, in the world before the photo camera: each opening of the mouth shoots the frog's
/// tongue up to where the flies hover, each fly coming in from the side and going again at that height. The view
/// keeps its height, so on a taller phone the world stands larger behind the interface, whose time, score and way
/// out keep to the screen's top, above the flies.
void AddFrogGame(Bundle& bundle, Scene& scene, Node& hud, Node& tray) {
    const engine::Vec3 target{0, 3.2f, -1};  ///< Over the head, in the world.
    bundle.Add("frog_game", Emoji("🐸")).Add("fly", Emoji("🪰")).Add("tongue", Emoji("👅"));
    bundle.Add("fly_caught", Melody({12, 19}, 0.1f));
    Clip flight;
    flight
        .Keys("localPosition", {{0, engine::Vec3{-3, target.y, target.z}},
                                {1.2f, target, engine::Ease::OutQuad},
                                {3.5f, target},
                                {4.5f, engine::Vec3{3, target.y, target.z}, engine::Ease::InQuad}})
        .Cue(4.5f, "AnimationEnd");
    Graph("FlyFlights").Int("Animation").State("FlyIn", flight).AddTo(bundle);
    bundle.AddTemplate(WorldSprite("Fly", "fly", 6)
                           .At(-3, target.y, target.z)
                           .With("SphereCollider", {{"radius", 0.4f}})
                           .With("Animator", {{"graph", "@FlyFlights"}})
                           .With(Own("FlyCatchingMicrogame_Fly"), {{"m_animatior", "Fly"}, {"m_numAnimations", 0}}));

    Node ui = ui::Group("FrogGameUI")
                  .With(Own("MinigameUIHandler"), {{"m_timer", "FrogTimer"},
                                                   {"m_scorePanel", "FrogLiveScore"},
                                                   {"m_finalScorePanel", "FrogFinalScore"},
                                                   {"m_countdownPanel", "FrogCountdown"}})
                  .With(Own("UIGameobjectRefs"), {{"gameObjects", Json::Array({"FrogGetCloser"})}});
    ui.Add(TimeBar("FrogTimer").Anchor(0.5f, 1).At(kTimeBarAt.x, kTimeBarAt.y - kTop));
    ui.Add(ui::Title("FrogLiveScore", "0", 96)
               .Anchor(0.5f, 1)
               .At(0, kLiveScoreY - kTop)
               .With(Own("UIScorePanel"), {{"m_scoreText", "FrogLiveScore"}}));
    ui.Add(ui::Label("FrogGetCloser", "Come a little closer", 44).At(0, 300).Inactive());
    ui.Add(Countdown("FrogCountdown"));
    ui.Add(FinalScore("Frog"));
    ui.Add(ui::RoundButton("ExitFrogGame", "X", Call("FrogGameUI", "OnMiniGameExit"))
               .Anchor(0.5f, 1)
               .At(280, kExitGameY - kTop));
    bundle.AddTemplate(std::move(ui));

    // The tongue shows on the mouth: only while the game's screen is open.
    Node& game = scene.Add(Node("FrogGame").Inactive());
    game.With("AudioSource", {{"playOnAwake", false}});
    game.Add(Node("TongueRoot").At(0, 0.1f, -1));
    game.Add(
        WorldSprite("TongueTip", "tongue", 7)
            .At(0, 0.1f, -1)
            .Scaled(0.6f, 0.6f)
            .With("SphereCollider", {{"isTrigger", true}, {"radius", 0.5f}})
            .With(Own("FlyCatchingMicrogame_Tongue"),
                  {{"m_parentMicrogame", "FrogGame"}, {"m_sFX_Source", "FrogGame"}, {"m_sfx_catch", "@fly_caught"}}));
    game.With(Own("FlyCatchingMicrogame"), {{"maxTime", 20},
                                            {"m_logo", "@frog_game"},
                                            {"m_titleText", "Froggy flies"},
                                            {"m_subText", "Open your mouth to catch the flies!"},
                                            {"m_tongue", "TongueTip"},
                                            {"m_tongueRoot", "TongueRoot"},
                                            {"m_tongueSpeed", 14},
                                            {"m_tongueRetractSpeed", 10},
                                            {"m_flies", Json::Array({"@Fly"})},
                                            {"m_flySpawnSpeed", 5},
                                            {"m_tongueTarget", target},
                                            {"m_maxHeadDist", 0.2f},
                                            {"m_hasTutorial", true},
                                            {"m_minigameUI", "@FrogGameUI"}});
    AddStartScreen(bundle, hud, &tray, "Frog", "FrogGame", "frog_game", true);
}

/// The screeching microgame: howl with an open mouth while the moon is full, and keep quiet while it is not.
void AddMoonGame(Bundle& bundle, Scene& scene, Node& hud, Node& tray) {
    bundle.Add("moon_game", Emoji("🐺")).Add("moon_full", Emoji("🌕")).Add("moon_crescent", Emoji("🌙"));
    bundle.Add("moon_hidden", Emoji("☁️")).Add("howl", Melody({0, 5, 12}, 0.3f));
    const char* phases[] = {"Full", "Crescent", "Hidden"};
    const char* pictures[] = {"@moon_full", "@moon_crescent", "@moon_hidden"};
    Graph moon("MoonPhases");
    moon.Int("Phase");
    for (int i = 0; i < 3; ++i) moon.State(phases[i], Clip().On("", "Image").Set("sprite", RefTo(pictures[i])).Loop());
    for (int from = 0; from < 3; ++from)
        for (int to = 0; to < 3; ++to)
            if (from != to) moon.Transition(phases[from], phases[to], {Graph::Equals("Phase", to)});
    moon.AddTo(bundle);

    bundle.Add("moon_tutorial", Melody({0, 5, 12, 5, 0}, 0.3f));
    Node ui = ui::Group("MoonGameUI")
                  .With("AudioSource", {{"playOnAwake", false}})
                  .With(Own("MinigameUIHandler"), {{"m_timer", "MoonTimer"},
                                                   {"TutorialText", "MoonTutorialText"},
                                                   {"m_tutorialVO", "@moon_tutorial"},
                                                   {"m_scorePanel", "MoonLiveScore"},
                                                   {"m_finalScorePanel", "MoonFinalScore"},
                                                   {"m_countdownPanel", "MoonCountdown"}})
                  .With(Own("UIGameobjectRefs"), {{"gameObjects", Json::Array({"Moon"})}});
    ui.Add(TimeBar("MoonTimer"));
    ui.Add(
        ui::Title("MoonLiveScore", "0", 96).At(0, 470).With(Own("UIScorePanel"), {{"m_scoreText", "MoonLiveScore"}}));
    ui.Add(TutorialCaption("MoonTutorialText", "Howl when the moon is full!"));
    ui.Add(ui::Icon("Moon", "moon_full", 200).At(0, 290).With("Animator", {{"graph", "@MoonPhases"}}).Inactive());
    ui.Add(Countdown("MoonCountdown").At(kCountdownAt));
    ui.Add(FinalScore("Moon"));
    ui.Add(ui::RoundButton("ExitMoonGame", "X", Call("MoonGameUI", "OnMiniGameExit")).At(280, 560));
    bundle.AddTemplate(std::move(ui));

    scene.Add("MoonGame")
        .With("AudioSource", {{"playOnAwake", false}})
        .With(Own("ScreechingMicrogame"), {{"maxTime", 15},
                                           {"m_logo", "@moon_game"},
                                           {"m_titleText", "Moon howl"},
                                           {"m_subText", "Howl while the moon is full!"},
                                           {"m_audioSource", "MoonGame"},
                                           {"m_howlSFX", Json::Array({"@howl"})},
                                           {"m_moonHowlTime", 3},
                                           {"m_moonWaitTime", 2},
                                           {"m_scoreMultiplier", 2},
                                           {"m_scoreSubtractionMultiplier", 1},
                                           {"m_hasTutorial", true},
                                           {"m_minigameUI", "@MoonGameUI"}});
    AddStartScreen(bundle, hud, &tray, "Moon", "MoonGame", "moon_game");
}

/// The singing microgame on a short song: each line's marker scrolls to the middle as it begins, and a mouth that
/// opens then sings it; the song's end finishes the game.
void AddSingGame(Bundle& bundle, Scene& scene, Node& hud, Node& tray) {
    constexpr float kSongSeconds = 4.8f;
    constexpr float kUnitsPerSecond = 200;  ///< Of the carousel.
    bundle.Add("sing_game", Emoji("🎤")).Add("singer", Emoji("🐤"));
    bundle.Add("sing_music", Melody({0, 4, 7, 4, 0, 4, 7, 12, 7, 4, 0, 0, 0, 0, 0, 0}, 0.3f));
    bundle.Add("sing_vocals", Melody({12, 16, 19, 16, 12, 16, 19, 24, 19, 16, 12, 12, 12, 12, 12, 12}, 0.3f));
    bundle.AddTemplate(ui::Box("NoteMarker", 100, 60, kPink, 20).Pivot(0, 0.5f));
    const struct {
        const char* lyrics;
        float start, end;
        bool pause;
    } lines[] = {{"Twin-", 0.6f, 1.2f, false},
                 {"kle", 1.5f, 2.1f, false},
                 {"", 2.1f, 2.7f, true},
                 {"star!", 2.7f, 3.6f, false},
                 {"", 4, 4.5f, false}};  // The last line is never sung.
    Json notes = Json::Array();
    for (const auto& [lyrics, start, end, pause] : lines)
        notes.Add({{"lyrics", lyrics}, {"timestart", start}, {"timeend", end}, {"isPause", pause}});

    Node ui = ui::Group("SingGameUI");
    ui.Add(ui::Box("SingLine", 8, 120, kInk, 4).At(0, 300));
    Node& strip = ui.Add(ui::Group("SingStrip").At(0, 300));
    strip.Add(Node("SingCarousel").Size(0, 0));
    ui.Add(ui::Icon("Singer", "singer", 110).At(0, 400));
    ui.Add(ui::Title("SingLyrics", "", 72).At(0, 180));
    ui.Add(ui::RoundButton("ExitSingGame", "X", Call("SingGameUI", "OnMiniGameExit")).At(280, 560));
    ui.With(Own("MinigameUIHandler"))
        .With(Own("UIGameobjectRefs"), {{"gameObjects", Json::Array({"SingCarousel", "Singer", "SingLyrics"})}});
    Timeline("SongEnd").Signal(".", kSongSeconds, "OnMiniGameFinished").AttachTo(bundle, ui, {{"playOnEnable", true}});
    bundle.AddTemplate(std::move(ui));

    Node& game = scene.Add(Node("SingGame").Inactive());
    game.Add(Node("SingMusic").With("AudioSource", {{"clip", "@sing_music"}, {"playOnAwake", false}}));
    game.Add(Node("SingVocals").With("AudioSource", {{"clip", "@sing_vocals"}, {"playOnAwake", false}}));
    game.With(Own("SingingMicrogame"), {{"m_logo", "@sing_game"},
                                        {"m_titleText", "Sing along"},
                                        {"m_subText", "Open your mouth as each word comes!"},
                                        {"m_vocalsAudioSource", "SingVocals"},
                                        {"m_musicAudioSource", "SingMusic"},
                                        {"m_minigameUI", "@SingGameUI"},
                                        {"m_notes", notes},
                                        {"m_notePrefab", "@NoteMarker"},
                                        {"m_noteCaroselSize", kUnitsPerSecond}});
    AddStartScreen(bundle, hud, &tray, "Sing", "SingGame", "sing_game", true);
}

/// Treats falling over the picture, caught by an open mouth and crunched by a shut one. They fall from far above, in
/// a world of their own that a camera of the game's shows over the picture, on a layer that the photo leaves out.
void AddTreatGame(Bundle& bundle, Scene& scene, Node& hud, Node& tray) {
    // The treats' camera sees from -8 to 42, so that a treat, which starts at 45, falls in from above the picture
    // rather than showing up over the live score.
    constexpr float kViewHalfHeight = 25, kViewMiddle = 17;
    constexpr float kMouthHeight = 17.3f;  ///< Where the face's mouth shows, in that world.
    constexpr int kClearDepthOnly = 3;     ///< Over what the photo camera drew.
    bundle.Add("treat_game", Emoji("🍪"))
        .Add("treat_cookie", Emoji("🍪"))
        .Add("treat_candy", Emoji("🍬"))
        .Add("treat_berry", Emoji("🍓"))
        .Add("treat_crunch", Melody({7, 12}, 0.08f))
        .Add("treat_too_close", Melody({4, 0}, 0.3f));
    const auto onTreatLayer = [](Node node) { return std::move(node).Layer(kTreatLayer); };
    bundle.AddTemplate(
        onTreatLayer(WorldSprite("Treat", "treat_cookie", 3)
                         .Scaled(3, 3)
                         .With("Rigidbody2D", {{"gravityScale", 0.35f}})
                         .With("CircleCollider2D", {{"radius", 0.4f}})
                         .With(Own("MouthCatchMicrogame_Pickup"),
                               {{"m_sprites", Json::Array({"@treat_cookie", "@treat_candy", "@treat_berry"})},
                                {"m_spriteRenderer", "Treat"},
                                {"m_colors", Json::Array({kOrange, kPink, kRed})}})));

    Node ui = ui::Group("TreatGameUI")
                  .With(Own("MinigameUIHandler"), {{"m_timer", "TreatTimer"},
                                                   {"m_scorePanel", "TreatLiveScore"},
                                                   {"m_finalScorePanel", "TreatFinalScore"},
                                                   {"m_countdownPanel", "TreatCountdown"}})
                  .With(Own("UIGameobjectRefs"), {{"gameObjects", Json::Array({"TreatTooClose"})}});
    ui.Add(TimeBar("TreatTimer"));
    ui.Add(
        ui::Title("TreatLiveScore", "0", 96).At(0, 470).With(Own("UIScorePanel"), {{"m_scoreText", "TreatLiveScore"}}));
    ui.Add(ui::Title("TreatTooClose", "Move back a little!", 52).At(0, 300).Inactive());
    ui.Add(Countdown("TreatCountdown"));
    ui.Add(FinalScore("Treat"));
    ui.Add(ui::RoundButton("ExitTreatGame", "X", Call("TreatGameUI", "OnMiniGameExit")).At(280, 560));
    bundle.AddTemplate(std::move(ui));

    Node& game = scene.Add(Node("TreatGame").Inactive());
    game.With("AudioSource", {{"playOnAwake", false}});
    game.Add(onTreatLayer(Node("TreatsCamera")
                              .At(0, kViewMiddle, 0)
                              .With("Camera", {{"orthographic", true},
                                               {"orthographicSize", kViewHalfHeight},
                                               {"depth", 1},
                                               {"clearMode", kClearDepthOnly},
                                               {"cullingMask", 1 << kTreatLayer}})));
    game.Add(onTreatLayer(Node("MouthZone").At(0, kMouthHeight, 100).Scaled(8, 5)));
    game.Add(onTreatLayer(ParticleBurst(bundle, "CrunchBurst", kOrange, 6, {{"playOnEnable", false}}))
                 .At(0, kMouthHeight, 99));
    game.With(Own("MouthCatchMicrogame"), {{"maxTime", 20},
                                           {"m_logo", "@treat_game"},
                                           {"m_titleText", "Treat catch"},
                                           {"m_subText", "Open wide under a treat, then crunch!"},
                                           {"MouthCollider", "MouthZone"},
                                           {"m_cooldown", 2},
                                           {"m_pickup", "@Treat"},
                                           {"m_MaxScale", 2.5f},
                                           {"m_crunchFX", "CrunchBurst"},
                                           {"m_sFX_Source", "TreatGame"},
                                           {"m_sfx_Collectable", "@treat_crunch"},
                                           {"m_SFXPitchRange", engine::Vec2{0.9f, 1.1f}},
                                           {"m_tooCloseVo", "@treat_too_close"},
                                           {"m_minigameUI", "@TreatGameUI"}});
    AddStartScreen(bundle, hud, &tray, "Treat", "TreatGame", "treat_game", true);
}

/// The interface of a timed microgame: its time bar, live score, tutorial caption, countdown, final score and exit
/// button, with `extra` among them; `refs` are the game's own objects of it, by position.
Node TimedGameUI(Bundle& bundle, const std::string& prefix, const std::string& tutorial, std::vector<Node> extra,
                 const Json& refs) {
    const auto N = [&](const std::string& name) { return prefix + name; };
    bundle.Add(N("_tutorial"), Melody({0, 7, 4, 12}, 0.35f));
    Node ui = ui::Group(N("GameUI"))
                  .With("AudioSource", {{"playOnAwake", false}})
                  .With(Own("MinigameUIHandler"), {{"m_timer", N("Timer")},
                                                   {"TutorialText", N("TutorialText")},
                                                   {"m_tutorialVO", Asset(N("_tutorial"))},
                                                   {"m_scorePanel", N("LiveScore")},
                                                   {"m_finalScorePanel", N("FinalScore")},
                                                   {"m_countdownPanel", N("Countdown")}})
                  .With(Own("UIGameobjectRefs"), {{"gameObjects", refs}});
    ui.Add(TimeBar(N("Timer")).Anchor(0.5f, 1).At(kTimeBarAt.x, kTimeBarAt.y - kTop));
    ui.Add(ui::Title(N("LiveScore"), "0", 96)
               .Anchor(0.5f, 1)
               .At(0, kLiveScoreY - kTop)
               .With(Own("UIScorePanel"), {{"m_scoreText", N("LiveScore")}}));
    ui.Add(TutorialCaption(N("TutorialText"), tutorial));
    for (Node& node : extra) ui.Add(std::move(node));
    ui.Add(Countdown(N("Countdown")).At(kCountdownAt));
    ui.Add(FinalScore(prefix));
    ui.Add(ui::RoundButton(N("ExitGame"), "X", Call(N("GameUI"), "OnMiniGameExit"))
               .Anchor(0.5f, 1)
               .At(280, kExitGameY - kTop));
    return ui;
}

/// How far to the side of the photo's world each hat game's world lies, so that their bodies meet none of another
/// game's.
constexpr float kHatWorldApart = 100;

/// The hat of the hat games, whose flat top things lie on.
Picture PartyHat() {
    Picture hat(260, 150);
    hat.Box({0, 10}, {220, 120}, kPurple, 12).Box({0, -20}, {224, 26}, kYellow).Box({0, -62}, {260, 26}, kPurple, 12);
    return hat;
}

/// A hat game's world, before the photo camera and out of the photo: a camera of its own that sees only `layer` as
/// the photo camera sees the picture, and a hat on the head that leans as the head does. The hat's top is flat, and
/// its collider lies along it. Gives the game's object, which shows only with the game's start screen.
Node& AddHatWorld(Scene& scene, const std::string& prefix, int layer, float x, float hatFriction) {
    constexpr float kHeadCentre = 0.77f;  ///< The face's middle in the photo's world, where the head leans about.
    constexpr float kHatTop = 3.3f;       ///< Above it.
    constexpr float kHatWidth = 2.2f;
    constexpr int kClearDepthOnly = 3;
    const auto onLayer = [layer](Node node) { return std::move(node).Layer(layer); };
    Node& game = scene.Add(onLayer(Node(prefix + "Game").At(x, 0, 0)).Inactive());
    game.With("AudioSource", {{"playOnAwake", false}});
    game.Add(onLayer(Node(prefix + "Camera")
                         .At(0, 0, -10)
                         .With("Camera", {{"orthographic", true},
                                          {"orthographicSize", kScreen.y * kWorldUnitsPerPixel / 2},
                                          {"depth", 1},
                                          {"clearMode", kClearDepthOnly},
                                          {"cullingMask", 1 << layer}})));
    Node& head = game.Add(onLayer(Node(prefix + "Head").At(0, kHeadCentre, 0))
                              .With(Own("SetPositionFromTracking"), {{"m_tracker", "Setup Face Tracking"}}));
    Node& hat = head.Add(onLayer(Node(prefix + "Hat").At(0, kHatTop - kHeadCentre, 0))
                             .With("BoxCollider2D", {{"size", engine::Vec2{kHatWidth, 0.2f}},
                                                     {"offset", engine::Vec2{0, -0.1f}},
                                                     {"friction", hatFriction}})
                             .With(Own("BalancingMinigame_Hat")));
    hat.Add(onLayer(WorldSprite(prefix + "HatPicture", "party_hat", 2).At(0, -0.75f, 0)));
    // Whatever falls off is gone below the picture.
    game.Add(onLayer(Node(prefix + "Floor").At(0, -9, 0))
                 .With("BoxCollider2D", {{"size", engine::Vec2{40, 1}}})
                 .With(Own("BalancingMinigame_Collider")));
    return game;
}

/// The balancing microgame: a hamster dropped onto the hat rolls to its low side as the head leans, and eats the
/// candy that it bumps into.
void AddBalanceGame(Bundle& bundle, Scene& scene, Node& hud, Node& tray) {
    bundle.Add("balance_game", Emoji("🐹")).Add("hamster", Emoji("🐹"));
    bundle.Add("candy_sweet", Emoji("🍬")).Add("candy_lolly", Emoji("🍭")).Add("candy_choc", Emoji("🍫"));
    bundle.Add("candy_eaten", Melody({12, 16, 19}, 0.08f));
    const auto onLayer = [](Node node) { return std::move(node).Layer(kBalanceLayer); };
    bundle.AddTemplate(onLayer(ParticleBurst(bundle, "CandyBurst", kPink, 1)));
    bundle.AddTemplate(
        onLayer(WorldSprite("Hamster", "hamster", 4)
                    .Scaled(0.7f, 0.7f)
                    .With("Rigidbody2D", {{"gravityScale", 0.5f}, {"freezeRotation", true}})
                    .With("CircleCollider2D", {{"radius", 0.55f}})
                    .With(Own("BalancingMinigame_Plimsy"), {{"rigidBody", "Hamster"}, {"m_candyFX", "@CandyBurst"}})));
    bundle.AddTemplate(onLayer(WorldSprite("Candy", "candy_sweet", 3)
                                   .Scaled(0.45f, 0.45f)
                                   .With("Rigidbody2D", {{"gravityScale", 0.5f}, {"freezeRotation", true}})
                                   .With("CircleCollider2D", {{"radius", 0.5f}})
                                   .With(Own("BalancingMinigame_Candy"),
                                         {{"rigidBody", "Candy"},
                                          {"sprites", Json::Array({"@candy_sweet", "@candy_lolly", "@candy_choc"})},
                                          {"spriteColors", Json::Array({kPink, kYellow, kOrange})},
                                          {"SR", "Candy"}})));
    bundle.Add("balance_intro", Melody({0, 4, 7, 12}, 0.15f));  // The hat game's own line, before the tutorial.
    bundle.AddTemplate(
        TimedGameUI(bundle, "Balance", "Lean your head to roll the hamster to its candy!", {}, Json::Array())
            .Set(Own("MinigameUIHandler"), {{"m_pretutorialVO", "@balance_intro"}}));

    Node& game = AddHatWorld(scene, "Balance", kBalanceLayer, -kHatWorldApart, 0);
    game.With(Own("BalancingMinigame"), {{"maxTime", 20},
                                         {"m_logo", "@balance_game"},
                                         {"m_titleText", "Hat balance"},
                                         {"m_subText", "Lean your head to feed the hamster!"},
                                         {"m_plimsyPrefab", "@Hamster"},
                                         {"m_candyPrefab", "@Candy"},
                                         {"m_playerHat", "BalanceHat"},
                                         {"m_plimsySpeedMultipler", 0.12f},
                                         {"m_candySpeedMultipler", engine::Vec2{0.02f, 0.04f}},
                                         {"m_SpawnBounds", engine::Vec2{-0.5f, 0.5f}},
                                         {"m_SpawnHeight", 5.3f},
                                         {"m_candySpawnBounds", engine::Vec2{-1, 1}},
                                         {"m_candySpawnHeight", 0.4f},
                                         {"m_candySpawnDist", 0.75f},  // Clear of the hamster's reach.
                                         {"m_velocityRamp", 3},
                                         {"m_respawnDelay", 1},
                                         {"m_minigameUI", "@BalanceGameUI"},
                                         {"m_sFX_Source", "BalanceGame"},
                                         {"m_sfx_Collectable", "@candy_eaten"},
                                         {"m_SFXPitchRange", engine::Vec2{0.9f, 1.1f}}});
    AddStartScreen(bundle, hud, &tray, "Balance", "BalanceGame", "balance_game", true);
}

/// The sorting-hat microgame: a treat drops onto the hat, and a lean slides it off to the monkey, who eats bananas,
/// or to the bunny, who eats carrots; each knocks the other kind away.
void AddSortingGame(Bundle& bundle, Scene& scene, Node& hud, Node& tray) {
    // The view keeps its height, so the tallest phone sees the least of the world's width: there the catchers still
    // stand whole at its sides, just clear of the hat's brim.
    constexpr float kCatcherX = 2.05f, kCatcherY = 2.3f;
    bundle.Add("sorting_game", Emoji("🐰")).Add("banana", Emoji("🍌")).Add("carrot", Emoji("🥕"));
    bundle.Add("monkey", Emoji("🐵")).Add("bunny", Emoji("🐰"));
    bundle.Add("sorted", Melody({7, 12, 16}, 0.08f)).Add("sorting_too_close", Melody({4, 0}, 0.3f));
    const auto onLayer = [](Node node) { return std::move(node).Layer(kSortingLayer); };
    const char* treats[] = {"banana", "carrot"};
    Json templates = Json::Array();
    for (int kind = 0; kind < 2; ++kind) {
        const std::string name = std::string("Sorting_") + treats[kind];
        bundle.AddTemplate(onLayer(WorldSprite(name, treats[kind], 4)
                                       .Scaled(0.5f, 0.5f)
                                       .With("Rigidbody2D", {{"gravityScale", 3}, {"freezeRotation", true}})
                                       .With("CircleCollider2D", {{"radius", 0.5f}})
                                       .With(Own("SortingHatMicrogame_Treat"), {{"m_ID", kind}, {"rigidBody", name}})));
        templates.Add(Asset(name));
    }
    bundle.AddTemplate(TimedGameUI(bundle, "Sorting", "Lean your head: bananas to the monkey, carrots to the bunny!",
                                   {ui::Title("SortingTooClose", "Move back a little!", 52).At(0, 300).Inactive()},
                                   Json::Array({"SortingTooClose"})));

    Node& game = AddHatWorld(scene, "Sorting", kSortingLayer, kHatWorldApart, 0.4f);
    const struct {
        const char* name;
        const char* picture;
        float side;
    } catchers[] = {{"Monkey", "monkey", -1}, {"Bunny", "bunny", 1}};
    for (int kind = 0; kind < 2; ++kind) {
        const auto& [name, picture, side] = catchers[kind];
        Node& catcher = game.Add(onLayer(WorldSprite(std::string("Sorting") + name, picture, 3)
                                             .At(side * kCatcherX, kCatcherY, 0)
                                             .Scaled(0.9f, 0.9f))
                                     .With("BoxCollider2D", {{"size", engine::Vec2{2.2f, 1}}})
                                     .With(Own("SortingHatMicrogame_Catcher"), {{"desiredID", kind}}));
        // Each says what it wants, once the game is ready.
        catcher.Add(onLayer(WorldSprite(std::string("SortingWants") + name, treats[kind], 5).At(0, 1.1f, 0))
                        .Scaled(0.6f, 0.6f)
                        .Inactive());
    }
    game.With(Own("SortingHatMicrogame"), {{"maxTime", 20},
                                           {"m_logo", "@sorting_game"},
                                           {"m_titleText", "Sorting hat"},
                                           {"m_subText", "Lean each treat off to the one who wants it!"},
                                           {"m_scoreMultiplayer", 10},
                                           {"m_minHeadDist", 2.5f},
                                           {"m_treatPrefabs", templates},
                                           {"m_playerHat", "SortingHat"},
                                           {"m_treatSpeedMultipler", 0.12f},
                                           {"m_SpawnBounds", engine::Vec2{-0.4f, 0.4f}},
                                           {"m_SpawnHeight", 5.3f},
                                           {"m_velocityRamp", 3},
                                           {"m_minigameUI", "@SortingGameUI"},
                                           {"m_sFX_Source", "SortingGame"},
                                           {"m_sfx_Collectable", "@sorted"},
                                           {"m_SFXPitchRange", engine::Vec2{0.9f, 1.1f}},
                                           {"m_tooCloseVO", "@sorting_too_close"},
                                           {"TreatHint1", "SortingWantsMonkey"},
                                           {"TreatHint2", "SortingWantsBunny"}});
    AddStartScreen(bundle, hud, &tray, "Sorting", "SortingGame", "sorting_game", true);
}

/// The first time the selfie mode opens, a finger over the tray says what its buttons are for, for this long.
constexpr float kTrayTipSeconds = 3;

void AddTrayTutorial(Bundle& bundle, Node& hud) {
    constexpr float kSeconds = kTrayTipSeconds;
    bundle.Add("tutorial_hand", Emoji("👆")).Add("tutorial_hand_left", Emoji("👈"));
    Node& player = hud.Add(ui::Group("TrayTutorial"));
    Node& hint = player.Add(ui::Group("TrayHint").Inactive());
    // Pointing down at the microgames' row of the tray, clear of it and of the text, taking no touches.
    hint.Add(ui::Untouchable(ui::Icon("TrayHintHand", "tutorial_hand", 120).At(260, -300).Rotated(180)));
    hint.Add(ui::Untouchable(ui::Title("TrayHintText", "Tap to play!", 56).At(0, -110)));
    Timeline("TrayTip")
        .Show("TrayHint", 0, kSeconds)
        .Animate("TrayHint", 0, Clip::Pulse(0.6f, 1.1f).Loop(), kSeconds)
        .Lasting(kSeconds + 0.2f)  // Ends with the hint hidden.
        .AttachTo(bundle, player, {{"playOnEnable", false}});
    const std::string tip = "@TrayTip";
    player.With(Own("CheckTutorialPlayed"), {{"m_tutorialGlobal", 3},  // The accessory-crafting screen,
                                             {"m_director", "TrayTutorial"},
                                             {"m_lastInScene", true},
                                             {"m_timelineAssets", Json::Array({tip})},
                                             {"m_accesoryCraftingState", 0}});  // in the selfie mode.
    // A microgame's own line cuts the tip short.
    player.Set("TimelinePlayer", {{"hidesShownOnStop", true}});
}

/// The mouth-counting microgame, an accessory: worn from the tray, it opens its start screen, whose button plays it.
void AddMicrogame(Bundle& bundle, Node& hud) {
    bundle.Add("mouth_game", Emoji("😮")).Add("hotdog", Emoji("🌭"));
    Node ui = ui::Group("MouthGameUI")
                  .With(Own("MinigameUIHandler"), {{"m_timer", "Timer"},
                                                   {"m_scorePanel", "LiveScore"},
                                                   {"m_finalScorePanel", "FinalScore"},
                                                   {"m_countdownPanel", "Countdown"}});
    ui.Add(TimeBar("Timer"));
    ui.Add(ui::Title("LiveScore", "0", 96).At(0, 470).With(Own("UIScorePanel"), {{"m_scoreText", "LiveScore"}}));
    ui.Add(ui::Icon("Pile", "hotdog", 140)
               .At(-280, -300)
               .With(Own("UILerpSprite"), {{"startPosition", engine::Vec2{-280, -300}},
                                           {"endPosition", engine::Vec2{-280, 300}},
                                           {"targetRect", "Pile"}}));
    ui.Add(Countdown("Countdown"));
    ui.Add(FinalScore(""));
    ui.Add(ui::RoundButton("ExitMicrogame", "X", Call("MouthGameUI", "OnMiniGameExit")).At(280, 560));
    bundle.AddTemplate(std::move(ui));

    bundle.AddTemplate(Node("MouthGame")
                           .With(Own("MouthMiniGame"), {{"maxTime", 15},
                                                        {"m_logo", "@mouth_game"},
                                                        {"m_titleText", "Mouth munch"},
                                                        {"m_subText", "Open and shut your mouth, fast!"},
                                                        {"m_hasTutorial", true},
                                                        {"m_minigameUI", "@MouthGameUI"}})
                           .With(Own("AccessoryDataInfo"), {{"m_data", "@MouthGameData"}}));
    AddStartScreen(bundle, hud, nullptr, "", "MouthGame", "mouth_game");
}

/// The selfie tray's accessory button, which its graph makes for each accessory offered: it wears the accessory and,
/// once it is worn, takes it off. Its two looks show the accessory's icon; the worn one has a ring under it.
Node AccessoryTrayButton() {
    const std::string name = "AccessoryTrayButton";
    Node button = Node(name).Size(kTrayButton, kTrayButton);
    button.Add(ui::PictureButton("WearAccessory", "", Call(name, "OnClick"), kTrayButton));
    Node& worn = button.Add(ui::PictureButton("TakeOffAccessory", "", Call(name, "OnUnClick"), kTrayButton).Inactive());
    worn.Add(ui::Box("TakeOffAccessoryRing", kTrayButton, 12, kOrange, 6).At(0, -kTrayButton / 2));
    button.With(Own("AccessoryButton"), {{"m_unselectedBtn", "WearAccessory"},
                                         {"m_selectedBtn", "TakeOffAccessory"},
                                         {"m_images", Json::Array({"WearAccessory", "TakeOffAccessory"})}});
    return button;
}

/// What the face wears, chosen from the tray: a crown, with glasses that it may be worn with, and the mouth microgame,
/// which replaces both. Each accessory goes into the spot of its state over the face; the crown's sparkle goes
/// among the shared sparkles. The spots are anchored to the camera's picture, so that they keep to the face
/// whatever the screen's shape.
void AddAccessories(Bundle& bundle, Scene& scene, Node& feed, Node& hud, Node& tray) {
    bundle.Add("crown", Emoji("👑")).Add("glasses", Emoji("🕶️")).Add("sparkle", Emoji("✨"));
    // Over the picture, which is mirrored; the spots are not. What sits on the head has a group of its own, which a hat
    // game's hat takes the place of.
    Node& face = feed.Add(ui::Group("FaceSpots").Stretch().Scaled(-1, 1));
    Node& head = face.Add(ui::Group("HeadSpots").Stretch());
    const struct {
        const char* state;
        const char* spot;
        float height;  ///< Of the picture, from its bottom.
        bool onTheHead;
    } spots[] = {{"HatState", "HatSpot", 0.76f, true},
                 {"EyesState", "EyesSpot", 0.58f, true},
                 {"MinigameState", "MinigameSpot", 0.5f, false}};
    Json keys = Json::Array();
    Json values = Json::Array();
    for (const auto& [state, spot, height, onTheHead] : spots) {
        bundle.AddData(state, Kit("GameState"));
        (onTheHead ? head : face).Add(ui::Group(spot).Anchor(0.5f, height).Inactive());
        keys.Add(Asset(state));
        values.Add(spot);
    }
    bundle.AddData("CrownData", Own("AccessoryData"), {{"m_gameState", "@HatState"}, {"m_icon", "@crown"}});
    bundle.AddData("GlassesData", Own("AccessoryData"),
                   {{"m_gameState", "@EyesState"}, {"m_icon", "@glasses"}, {"m_isEditable", true}});
    bundle.AddData("MouthGameData", Own("AccessoryData"),
                   {{"m_gameState", "@MinigameState"}, {"m_icon", "@mouth_game"}, {"m_isMinigame", true}});
    Node crown = ui::Icon("Crown", "crown", 220)
                     .With(Own("AccessoryDataInfo"),
                           {{"m_data", "@CrownData"}, {"m_compatibleAccessories", Json::Array({"@GlassesData"})}});
    crown.Add(ui::Icon("CrownSparkle", "sparkle", 90)
                  .At(150, 60)
                  .With(Own("SetParentFromInventory"), {{"m_parentName", "Sparkles"}}));
    // Its middle jewel is a slot: a tap on it over the camera's picture shows the next.
    bundle.Add("gem_blue", Emoji("💎")).Add("gem_heart", Emoji("❤️")).Add("gem_star", Emoji("⭐"));
    Node& gems = crown.Add(ui::Group("CrownGems")
                               .Size(90, 90)
                               .At(0, 10)
                               .With("BoxCollider", {{"size", engine::Vec3{90, 90, 10}}})
                               .With(Own("SlottedAccessoryCollider"), {{"slotIndex", 0}}));
    for (const char* gem : {"gem_blue", "gem_heart", "gem_star"}) gems.Add(ui::Icon(gem, gem, 70));
    crown.With(Own("SlottedAccessory"),
               {{"m_slots",
                 Json::Array({{{"name", "Jewel"}, {"items", Json::Array({"gem_blue", "gem_heart", "gem_star"})}}})}});
    bundle.AddTemplate(std::move(crown));
    bundle.AddTemplate(
        ui::Icon("Glasses", "glasses", 260).With(Own("AccessoryDataInfo"), {{"m_data", "@GlassesData"}}));
    bundle.AddData("CurrentAccessory", Kit("GameStateVariable"))
        .AddData("AccessoryEditable", Kit("BoolVariable"))
        .AddData("AccessoryTemplate", Kit("PrefabVariable"));

    head.Add(ui::Group("Sparkles").Anchor(0.71f, 0.8f).With(Own("AddObjectToShadredInventory")));
    scene.Add("Inventory").With(Own("SharedObjectInventory"));
    scene.Add("AccessoryStates").With(Own("AccessoryStateManager"), {{"m_keys", keys}, {"m_values", values}});
    AddMicrogame(bundle, hud);

    // The tray's accessories, a button each, which its graph makes from their identifiers.
    bundle.AddData(
        "AccessoryTable", Kit("GuidTable"),
        {{"m_keys", TextList(kAccessoryGuids)}, {"m_values", Json::Array({"@Crown", "@Glasses", "@MouthGame"})}});
    bundle.AddTemplate(AccessoryTrayButton());
    const std::string offer = Flow("SelfieAccessories")
                                  .Slot("tutorial", "bool")
                                  .Slot("oneOff", "object")
                                  .Slot("row", "object")
                                  .Slot("manager", "object")
                                  .Action("buttons", Own("SpawnAccesoriesWithGuids"),
                                          {{"guids", TextList(kAccessoryGuids)},
                                           {"parent", Flow::Bound("row")},
                                           {"AccessoryManager", Flow::Bound("manager")},
                                           {"lookupTable", "@AccessoryTable"},
                                           {"buttonPrefab", "@AccessoryTrayButton"},
                                           {"unselected", "@TrayItemUnselected"},
                                           {"unselectedAndNew", "@TrayItemNew"},
                                           {"DoPlayTutorial", Flow::Bound("tutorial")},
                                           {"OneOffData", Flow::Bound("oneOff")},
                                           {"SelectFirst", false}})
                                  .AddTo(bundle);
    // The row wears them, and its graph puts their buttons in it.
    constexpr float kRowWidth = 3 * kTrayButton + 20;
    Node& row = tray.Add(ui::Row("AccessoryRow", {}, 10)
                             .Size(kRowWidth, kTrayButton)
                             .At(kScreen.x / 2 - kInFromTheSide - kRowWidth / 2, kToolsRowY))
                    .With(Own("ActiveAccessoryManager"), {{"CurrentAccessoryState", "@CurrentAccessory"},
                                                          {"IsCurrentAccessoryEditable", "@AccessoryEditable"},
                                                          {"SelectedAccessoryPrefab", "@AccessoryTemplate"},
                                                          {"AccessoryParent", "FaceSpots"},
                                                          {"m_minigameHandler", "MicrogameStart"},
                                                          {"m_minigameUI", "MicrogameStart"},
                                                          {"m_accessoryStateManager", "AccessoryStates"}})
                    .With("FlowGraphOwner",
                          {{"graph", offer},
                           {"blackboard",
                            {{"row", TransformHere()}, {"manager", {{"ref", ".:" + Own("ActiveAccessoryManager")}}}}}});
    PutTrayCardsAwayForTheWornMicrogame(bundle, row);
}

constexpr int kStickers = 0, kMakeASceneCharacter = 5;  ///< The sub-modes that the trays report.
constexpr float kSkyDecorationHeight = 380;             ///< Where a decoration lands on the place, over its sky.

/// A field that reads the copy of a shared variable held by the object `source` of the same template.
Json OwnCopyOf(const std::string& variable, const std::string& source) {
    return {{"m_source", source}, {"m_useInstanceVariable", true}, {"m_variable", Asset(variable)}};
}
/// The same for a reference.
Json OwnValueOf(const std::string& variable, const std::string& source) {
    constexpr int kInstanceVariable = 2;
    return {{"m_mode", kInstanceVariable}, {"m_source", source}, {"m_variable", Asset(variable)}};
}

/// A tray's spawner: the sticker picked is pulled out onto the picture under `parent`, with the tutorials of the
/// photo scene.
Json StickerSpawner(const std::string& sticker, const std::string& parent, int subMode) {
    return {{"m_stickerPrefabV2", sticker},
            {"m_prefabInstanceParent", parent},
            {"m_stickerSprite", {{"m_variable", "@SelectedSticker"}}},
            {"m_stickerVariable", "@StickerPicture"},
            {"m_stickerSubPrefab", {{"m_variable", "@SelectedStickerPrefab"}}},
            {"m_prefabVariable", "@StickerTemplate"},
            {"m_tutorialController", "EditingTutorials"},
            {"m_brandToAnalyticKeywoardScriptableObject", "@BrandKeywords"},
            {"m_stickerType", subMode},
            {"m_pointerFinger", "SceneFinger"},
            {"m_stickerCamera", "PhotoCamera"}};
}

/// A placed sticker's root: it keeps its own copies of the trays' variables, and its follower works while its own
/// state says it is being dragged.
Node PlacedSticker(Node root) {
    const std::string name = root.name();
    return std::move(root)
        .With(Kit("InstanceVariables"))
        .With(Kit("SetEnabledIfGameState"), {{"m_currentState", OwnCopyOf("StickerState", name)},
                                             {"m_targetState", {{"m_constantValue", "@StickerDragged"}}},
                                             {"m_behaviour", "StickerDrag"}});
}

/// Two levels down, as the follower expects of the sticker it moves.
Node StickerFollower(const std::string& sticker) {
    return Node("StickerDrag")
        .With(Own("DraggedStickerFromOverlayBehavior"),
              {{"m_stickerRootTransform", sticker},
               {"m_currentDecorationState", OwnCopyOf("StickerState", sticker)},
               {"m_stateOnTouchEnd", {{"m_constantValue", "@StickerPlaced"}}}});
}

/// What the sticker trays share: the sticker picked and its whole-object template, the variables of which each
/// placed sticker and tray button keeps its own copy, and the photo scene's editing tutorials, of which the sample
/// shows the finger that points at a placed character's face.
/// Gives the editing tutorials' player, whose controller the screen's other parts give their hints.
Node& AddStickerChoice(Bundle& bundle, Node& hud) {
    bundle.AddData("StickerDragged", Kit("GameState")).AddData("StickerPlaced", Kit("GameState"));
    bundle.AddData("StickerState", Kit("GameStateVariable"), {{"m_currentValue", "@StickerDragged"}});
    bundle.AddData("SelectedSticker", Kit("SpriteVariable"))
        .AddData("SelectedStickerPrefab", Kit("PrefabVariable"))
        .AddData("StickerPicture", Kit("SpriteVariable"))
        .AddData("StickerTemplate", Kit("PrefabVariable"))
        .AddData("TrayButtonState", Kit("GameStateVariable"))
        .AddData("TrayItemUnselected", Kit("GameState"))
        .AddData("TrayItemNew", Kit("GameState"));
    constexpr float kPointSeconds = 3;
    Node& tutorials = hud.Add(ui::Group("EditingTutorials"));
    // The finger is put on the face spot's middle; its hand hangs below the face, the tip under the chin, so that it
    // points up at the face and leaves the face's mouth and eyes in sight. Its pulse taps up at the face. The face
    // grows with the screen's height and the hand with its width: the tip clears the chin of the tallest phone's face.
    constexpr float kBelowTheFaceSpot = 82;  ///< In the canvas's units.
    tutorials.Add(Node("SceneFinger").Size(0, 0).Inactive())
        .Add(ui::Untouchable(
            ui::Icon("SceneFingerHand", "tutorial_hand", 110).Pivot(0.5f, 1).At(0, -kBelowTheFaceSpot)));
    Timeline("SceneFaceSwap")
        .Show("SceneFinger", 0, kPointSeconds)
        .Animate("SceneFinger", 0, Clip::Pulse(0.8f, 1.1f).Loop(), kPointSeconds)
        .Lasting(kPointSeconds + 0.2f)
        .AttachTo(bundle, tutorials, {{"playOnEnable", false}});
    tutorials.With(Own("TutorialController_AccessoryCrafting"),
                   {{"m_director", "EditingTutorials"}, {"m_makeAScene_FaceSwap", "@SceneFaceSwap"}});
    return tutorials;
}

/// A selfie buddy: a face a pose, each shown for its third of the animation, where the buddy's defaults say its poses
/// begin.
Node SelfieBuddy(Bundle& bundle, const std::string& name, const std::vector<std::string>& poses) {
    constexpr float kPoseLength = 10, kBuddyPixels = 200;
    const float length = kPoseLength * static_cast<float>(poses.size());
    Node buddy(name);
    Clip clip;
    for (std::size_t i = 0; i < poses.size(); ++i) {
        const std::string pose = name + "Pose" + std::to_string(i);
        bundle.Add(pose, Emoji(poses[i], static_cast<int>(kBuddyPixels)));
        buddy.Add(WorldSprite(pose, pose, kBuddyOrder));
        const float begins = kPoseLength * static_cast<float>(i), ends = begins + kPoseLength;
        std::vector<Clip::Key> shown{{0, i == 0}};
        if (i > 0) shown.push_back({begins, true});
        shown.push_back({ends, ends == length});  // The last pose holds to the animation's end.
        clip.On(pose).Keys("active", shown);
    }
    buddy.With(Own("CharacterPopupDefaults"),
               {{"m_animationTimes", Json::Array({0, kPoseLength, 2 * kPoseLength})}, {"m_totalTime", length}});
    Graph(name + "Poses").State("LoadFromState", clip).AttachTo(bundle, buddy);
    return buddy;
}

/// The selfie buddy's hints, each once a save: on the first visit a hand at the buddy button; once a buddy is out, a
/// hand that taps it, for its poses, and one that pushes it up, to grow it. They point where the buddy comes out.
void AddSelfieBuddyHints(Bundle& bundle, Node& tutorials) {
    constexpr float kPointSeconds = 3, kHidden = 0.2f;
    constexpr engine::Vec2 kBuddy{240, -60}, kBuddyButton{280, 410};  ///< On the screen, from its middle.
    Node& hints = tutorials.Add(ui::Group(kSelfieHints));
    const auto hint = [&](const std::string& name, engine::Vec2 at, float turn, const Clip& motion, float lead = 0) {
        hints.Add(ui::Untouchable(ui::Icon(name, "tutorial_hand", 100).At(at.x, at.y).Rotated(turn)).Inactive());
        const std::string hand = std::string(kSelfieHints) + "/" + name;
        Timeline(name)
            .Show(hand, lead, kPointSeconds)
            .Animate(hand, lead, motion, kPointSeconds)
            .Lasting(lead + kPointSeconds + kHidden)
            .AttachTo(bundle, tutorials, {{"playOnEnable", false}});
        return Asset(name);
    };
    // The first visit's queue starts the button's hint 1.5 s after the camera button's turn, which has no clip: its
    // hand waits until the tray's "Tap to play!" has gone, so that one hand shows at a time.
    constexpr float kTimeBetweenTutorials = 1.5f, kAfterTheTraysTip = kTrayTipSeconds + 0.5f - kTimeBetweenTutorials;
    constexpr float kPointingRight = -90, kBesideTheButton = 120, kBelowTheBuddy = 150, kPush = 100;
    const std::string button = hint("BuddyButtonHint", kBuddyButton - engine::Vec2{kBesideTheButton, 0}, kPointingRight,
                                    Clip::Pulse(0.8f, 1.1f).Loop(), kAfterTheTraysTip);
    const engine::Vec2 under = kBuddy - engine::Vec2{0, kBelowTheBuddy};
    const std::string pose = hint("BuddyPoseHint", under, 0, Clip::Pulse(0.8f, 1.1f).Loop());
    const std::string zoom =
        hint("BuddyZoomHint", under, 0,
             Clip().Keys("anchoredPosition.y", {{0, under.y}, {1, under.y + kPush, engine::Ease::InOutQuad}}).Loop());
    tutorials.Set(Own("TutorialController_AccessoryCrafting"), {{"m_makeASelfie_SelfieBuddy_Tutorial", button},
                                                                {"m_makeASelfie_SelfieBuddyPose_Tutorial", pose},
                                                                {"m_makeASelfie_SelfieBuddyZoom_Tutorial", zoom}});
}

/// The selfie buddy: the button under the filters' one brings out the next of the brand's buddies, and after the last
/// none. A tap on the buddy changes its pose; a drag up or down grows or shrinks it. It stands in the world, so the
/// selfie holds it. The scene names the popup and the button for the graph that gives the popup its buddies.
void AddSelfieBuddies(Bundle& bundle, Scene& scene, Node& tools, Node& tutorials) {
    bundle.AddTemplate(SelfieBuddy(bundle, "BuddyMonkey", {"🙈", "🙉", "🙊"}));
    bundle.AddTemplate(SelfieBuddy(bundle, "BuddyCat", {"😺", "😸", "😻"}));
    const Json guids = Json::Array({"buddy-monkey", "buddy-cat"});
    bundle.AddData("Buddies", Kit("GuidTable"),
                   {{"m_keys", guids}, {"m_values", Json::Array({"@BuddyMonkey", "@BuddyCat"})}});
    const std::string fill = Flow("SelfieBuddies")
                                 .Slot("popup", "object")
                                 .Slot("button", "object")
                                 .Action("buddies", Own("SpawnCharactersForPopup"),
                                         {{"guids", guids},
                                          {"guidTable", "@Buddies"},
                                          {"characterPopup", Flow::Bound("popup")},
                                          {"WrennaButton", Flow::Bound("button")}})
                                 .AddTo(bundle);
    constexpr float kBuddySize = 2;  ///< World units, as big as a buddy.
    // The photo's world is as tall as the screen, so the tallest phone shows 5.2 of its units across: the buddy stands
    // whole within them.
    constexpr engine::Vec3 kBuddyAt{1.5f, -0.6f, -1};
    // Beside the face. Wherever a finger drags it, the selfie's buttons, its tray, the microgames' cards and the keep
    // screen keep their own touches.
    Json buttons = Json::Array({"Tray", "Shutter", "FilterButton", "BuddyButton", "SelfieBack", "KeepShade"});
    buttons.Add("MicrogameCard");
    for (const TrayGame& tray : kTrayGames) buttons.Add(std::string(tray.prefix) + "MicrogameCard");
    scene.Add(Node("SelfieBuddy").At(kBuddyAt))
        .With("BoxCollider2D", {{"size", engine::Vec2{kBuddySize, kBuddySize}}})
        .With(Kit("ChangeActiveCharacterPopup"), {{"m_brandToAnalyticKeywoardScriptableObject", "@BrandKeywords"},
                                                  {"m_tutorialController", "EditingTutorials"}})
        .With(Own("MoveCharacterPopupOnDrag"), {{"m_camera", "PhotoCamera"}, {"m_hudObjects", buttons}})
        .With("FlowGraphOwner", {{"graph", fill},
                                 {"blackboard",
                                  {{"popup", {{"ref", "SelfieBuddy:" + Kit("ChangeActiveCharacterPopup")}}},
                                   {"button", {{"ref", "BuddyButton"}}}}}});
    bundle.Add("buddy_button", Tile("🙈", kYellow));
    // Under the filter button.
    tools.Add(ui::PictureButton("BuddyButton", "buddy_button", Call("SelfieBuddy", "loadNextCharacter"), 110)
                  .At(kCornerX, 410));
    AddSelfieBuddyHints(bundle, tutorials);
}

/// The selfie mode's frames, chosen by a swipe over the picture, and its tray of stickers to drag onto it.
void AddFramesAndStickers(Bundle& bundle, Scene& scene, Node& view, Node& feed, Node& hud, Node& root) {
    Node& tutorials = AddStickerChoice(bundle, root);
    Picture dots(static_cast<int>(kScreen.x), static_cast<int>(kScreen.y));
    dots.Frame({0, 0}, kScreen - engine::Vec2{24, 24}, kYellow, 28, 40);
    for (int i = 0; i < 9; ++i) {
        const float x = -300 + 75.f * static_cast<float>(i);
        dots.Disc({x, 600}, 16, kPink).Disc({x, -600}, 16, kPink);
    }
    bundle.Add("frame_dots", dots);
    // The frame spans the picture that it decorates, which is as wide as the camera sees on each shape.
    bundle.AddTemplate(ui::Image("FrameDots", "frame_dots", kScreen.x, kScreen.y).Stretch());
    bundle.AddData("FrameDotsInfo", Own("FrameInfo"), {{"m_frameUIPrefab", "@FrameDots"}});
    bundle.AddData("Frames", Kit("GuidTable"),
                   {{"m_keys", Json::Array({"frame-dots"})}, {"m_values", Json::Array({"@FrameDotsInfo"})}});
    const std::string spawn = Flow("SelfieFrames")
                                  .Slot("selfieFrames", "object")
                                  .Action("frames", Own("SpawnFrames"),
                                          {{"guids", Json::Array({"frame-dots"})},
                                           {"guidTable", "@Frames"},
                                           {"frameSelectionControllerSelfie", Flow::Bound("selfieFrames")}})
                                  .AddTo(bundle);
    scene.Add("Frames")
        .With(Own("FrameSelectionUI"), {{"bottomPanel", "Tray"},
                                        {"m_hudFrameParent", "FrameStrip"},
                                        {"m_camera", "PhotoCamera"},
                                        {"m_brandToAnalyticKeywoardScriptableObject", "@BrandKeywords"}})
        .With("FlowGraphOwner",
              {{"graph", spawn}, {"blackboard", {{"selfieFrames", {{"ref", "Frames:" + Own("FrameSelectionUI")}}}}}});

    // A placed sticker shows its own copy of the picture picked, and follows the finger until it is let go.
    Node sticker = PlacedSticker(ui::Group("Sticker").Size(180, 180));
    sticker.Add(ui::Icon("StickerArt", "sticker_star", 180)
                    .With(Kit("SetImageFromVariable"), {{"m_sprite", OwnCopyOf("StickerPicture", "Sticker")}}));
    sticker.Add(ui::Group("Handle")).Add(StickerFollower("Sticker"));
    bundle.AddTemplate(std::move(sticker));
    bundle.Add("sticker_star", Emoji("🌟"));
    Node& tray = hud.Add(ui::Panel("Tray", 720, kTrayHeight, kWhite).Anchor(0.5f, 0).Pivot(0.5f, 0).At(0, 0));
    bundle.Add("countdown_beep", Melody({7}, 0.12f)).Add("countdown_go", Melody({19}, 0.25f));
    bundle.Add("timer_tick", Tone(1760, 0.04f).Then(Silence(0.46f))).Add("times_up", Melody({12, 7, 0}, 0.2f));
    AddAccessories(bundle, scene, feed, root, tray);
    // Over the accessories.
    view.Add(ui::Group("FrameStrip").Stretch());
    view.Add(ui::Group("Stickers"));
    AddSongGame(bundle, scene, root, tray);
    AddFlightGame(bundle, scene, root, tray);
    AddFrogGame(bundle, scene, root, tray);
    AddMoonGame(bundle, scene, root, tray);
    AddSingGame(bundle, scene, root, tray);
    AddTreatGame(bundle, scene, root, tray);
    bundle.Add("party_hat", PartyHat());
    AddBalanceGame(bundle, scene, root, tray);
    AddSortingGame(bundle, scene, root, tray);
    AddTrayMicrogameChoice(bundle, scene);
    AddSelfieBuddies(bundle, scene, hud, tutorials);
    AddTrayTutorial(bundle, hud);  // With the selfie's buttons, which make way for a microgame.
    // A tap on the star shows how it is pulled up onto the picture.
    Node& dragHint = tray.Add(ui::Group("StickerHint"));
    dragHint.Add(
        ui::Untouchable(ui::Icon("StickerHintHand", "tutorial_hand", 100).At(-kCornerX, kToolsRowY)).Inactive());
    Timeline("StickerDragTip")
        .Show("StickerHintHand", 0, 2)
        .Animate("StickerHintHand", 0, Clip().Keys("localPosition.y", {{0, kToolsRowY}, {1, kToolsRowY + 360}}).Loop(),
                 2)
        .Lasting(2.1f)
        .AttachTo(bundle, dragHint, {{"playOnEnable", false}});
    tray.Add(ui::PictureButton("StarSticker", "sticker_star", Call("StickerHint", "Play"), kTrayButton)
                 .At(-kCornerX, kToolsRowY)
                 .With(Kit("SetStickerSprite"), {{"m_target", {{"m_variable", "@SelectedSticker"}}},
                                                 {"m_value", {{"m_constantValue", "@sticker_star"}}}})
                 .With(Own("SpawnStickerPrefab"), StickerSpawner("@Sticker", "Stickers", kStickers)));
    // Last, so that a video plays back over a microgame's start card and the hints.
    AddVideo(bundle, scene, root, tray);
}

/// A character of the scene mode: a body, and a face spot whose drawn face the child's face photos replace, cut to
/// its round mask. Its touches come through the photo camera's 2D ray caster, on a layer of their own.
Node SceneCharacterTemplate(Bundle& bundle, const std::string& name, const std::string& body) {
    // It stands on the point that the finger holds, so that one let go just above the trays stands whole above them.
    constexpr float kMiddle = 2.1f;       ///< Units above the character's feet: half its picture's height.
    constexpr float kHeadHeight = 1.05f;  ///< Units above the character's middle.
    // Its face spot starts up where the finger lets the character go, rather than as it leaves the tray, so that the
    // tutorial's finger points at the face where the character stands.
    const Json standing = {{"m_currentState", OwnCopyOf("CharacterState", name)},
                           {"m_targetState", {{"m_constantValue", "@CharacterStanding"}}}};
    Node character = Node(name)
                         .With(Own("StickerPrefab"), {{"Thumbnail", Asset(body + "_icon")}})
                         .With(Kit("InstanceVariables"))
                         .With(Kit("SetGameStateOnTouchUp"), standing)
                         .Layer(kCharacterLayer);
    // The body takes the finger that moves the whole character again, through the sticker that holds it: it lies
    // just before the place, as the face spot does, to be touched first.
    character.Add(Node("Body")
                      .At(0, kMiddle, -0.005f)
                      .With("SpriteRenderer", {{"sprite", Asset(body)}})
                      .With("BoxCollider2D", {{"size", engine::Vec2{2, 2.7f}}, {"offset", engine::Vec2{0, -0.65f}}})
                      .Layer(kCharacterLayer));
    Node& spot = character.Add(Node("FaceSpot").At(0, kMiddle + kHeadHeight, -0.01f).Layer(kCharacterLayer));
    // A face photo is the camera's whole picture, shrunk to the spot's width; so the drag's limit, which the photo's
    // scale divides, is small: about a third of a unit on the screen.
    constexpr float kDragLimit = 0.06f;
    Json startsWhenStanding = standing;
    startsWhenStanding.Set("m_behaviour", "FaceSpot:" + Own("SceneCharacter"));
    spot.With("CircleCollider2D")
        .With(Own("SceneCharacter"), {{"m_defaultFaceRenderer", "DrawnFace"},
                                      {"m_playerFaceRenderer", "PlayerFace"},
                                      {"m_dragLimitRadius", kDragLimit},
                                      {"m_sparkleHintVFX", "CharacterHint"}})
        .With(Kit("SetEnabledIfGameState"), startsWhenStanding);
    spot.Add(Node("DrawnFace").With("SpriteRenderer", {{"sprite", "@character_face"}}).Layer(kCharacterLayer));
    spot.Add(Node("FaceMask").With("SpriteMask", {{"sprite", "@character_face"}}).Layer(kCharacterLayer))
        .Add(Node("PlayerFace").With("SpriteRenderer", {{"mask", "FaceMask"}}).Layer(kCharacterLayer).Inactive());
    spot.Add(ParticleBurst(bundle, "CharacterHint", kYellow, 1.2f, {{"playOnEnable", false}}));
    return character;
}

/// The scene mode's trays, and above them their tabs, from the middle of the screen.
constexpr float kSceneTrayY = -340, kSceneTrayHeight = 160, kSceneTabsY = -210, kSceneTabsHeight = 84;

/// A tray of the scene mode: a row of buttons that its graph makes from a list of stickers, each of which selects
/// its picture and template as a finger lands on it; a finger that leaves the row still pressed pulls the sticker
/// out onto the place.
Node SceneTray(Bundle& bundle, const std::string& name, const std::vector<std::string>& guids, int subMode) {
    const std::string row = name + "Buttons";
    const std::string graph = Flow(name + "Items")
                                  .Slot("row", "object")
                                  .Action("buttons", Own("SpawnStickersWithGuids"),
                                          {{"guids", TextList(guids)},
                                           {"parent", Flow::Bound("row")},
                                           {"assetLookupTable", "@TrayStickers"},
                                           {"buttonPrefab", "@TrayStickerButton"},
                                           {"stickerVariable", "@StickerPicture"},
                                           {"prefabVariable", "@StickerTemplate"},
                                           {"buttonStateVariable", "@TrayButtonState"},
                                           {"unselected", "@TrayItemUnselected"},
                                           {"unselectedAndNew", "@TrayItemNew"}})
                                  .AddTo(bundle);
    Node tray = ui::Panel(name, 700, kSceneTrayHeight, kWhite).At(0, kSceneTrayY).Inactive();
    // What the row's stickers take for the tray reaches up over the tabs, to their top: a sticker pulled out rests
    // above the tabs, and one let go over them goes back.
    constexpr float kReachTop = kSceneTabsY + kSceneTabsHeight / 2, kReachBottom = kSceneTrayY - kSceneTrayHeight / 2;
    constexpr float kReachOffset = (kReachTop + kReachBottom) / 2 - kSceneTrayY;
    Node& reach = tray.Add(Node(name + "Reach").Size(700, kReachTop - kReachBottom).At(0, kReachOffset));
    reach.Add(ui::Box(row, 660, 150, kClear)
                  .At(0, -kReachOffset)
                  .With("HorizontalLayoutGroup", {{"spacing", 24}, {"childAlignment", 4}})
                  .With(Own("SpawnStickerPrefab"), StickerSpawner("@SceneSticker", "SceneStickers", subMode))
                  .With("FlowGraphOwner", {{"graph", graph}, {"blackboard", {{"row", TransformHere()}}}}));
    return tray;
}

/// The scene mode's tray of decorations for the place's sky, which its graph makes from their identifiers and icons.
/// A finger that lands on one selects it, and leaving the row still pressed puts it onto the place, whose sky spot
/// takes it in place of the one before.
Node DecorationTray(Bundle& bundle) {
    const char* decorations[][3] = {{"decoration-rainbow", "DecorationRainbow", "🌈"},
                                    {"decoration-balloons", "DecorationBalloons", "🎈"},
                                    {"decoration-kite", "DecorationKite", "🪁"}};
    Json guids = Json::Array(), templates = Json::Array(), icons = Json::Array();
    bundle.AddData("DecorationPicture", Kit("SpriteVariable"))
        .AddData("DecorationTemplate", Kit("PrefabVariable"))
        .AddData("SelectedDecoration", Kit("PrefabVariable"))
        .AddData("DecorationSource", Kit("GameObjectVariable"))
        .AddData("DecorationTarget", Kit("GameObjectVariable"));
    for (const auto& [guid, name, emoji] : decorations) {
        const std::string picture = std::string(name) + "Icon";
        bundle.Add(picture, Emoji(emoji));
        // It lands on the place's sky, whose spot takes it as its trigger meets the spot.
        bundle.AddTemplate(
            ui::Icon(name, picture, 220)
                .At(0, kSkyDecorationHeight)
                .With(Kit("InstanceVariables"))
                .With("BoxCollider2D", {{"isTrigger", true}, {"size", engine::Vec2{200, 200}}})
                .With(Kit("SetVariableOnTriggerEnter2D"), {{"m_target", OwnCopyOf("DecorationTarget", name)}})
                .With(Own("WatchForHotspot"), {{"m_target", OwnCopyOf("DecorationTarget", name)}}));
        guids.Add(guid);
        templates.Add(Asset(name));
        icons.Add(Asset(picture));
    }
    bundle.AddData("TrayDecorations", Kit("GuidTable"), {{"m_keys", guids}, {"m_values", templates}});
    bundle.AddData("DecorationIcons", Own("UnlockIconTable"), {{"m_keys", guids}, {"m_values", icons}});
    bundle.AddTemplate(
        ui::Image("TrayDecorationButton", "", 130, 130)
            .Set("Image", {{"preserveAspect", true}})
            .With("LayoutElement", {{"minWidth", 130}, {"minHeight", 130}})
            .With(Kit("InstanceVariables"))
            .With(Kit("SetImageFromVariable"), {{"m_sprite", OwnCopyOf("DecorationPicture", "TrayDecorationButton")}})
            .With(Kit("SetDecorationPrefab"),
                  {{"m_decorationPrefabVariable", {{"m_variable", "@SelectedDecoration"}}},
                   {"m_decorationPrefab", OwnValueOf("DecorationTemplate", "TrayDecorationButton")},
                   {"m_sourceGameObjectVariable", {{"m_variable", "@DecorationSource"}}}}));
    const std::string graph = Flow("DecorationsTrayItems")
                                  .Slot("row", "object")
                                  .Action("buttons", Own("SpawnDecorationsWithGuids"),
                                          {{"guids", guids},
                                           {"parent", Flow::Bound("row")},
                                           {"assetLookupTable", "@TrayDecorations"},
                                           {"iconLookupTable", "@DecorationIcons"},
                                           {"buttonPrefab", "@TrayDecorationButton"},
                                           {"decorationVariable", "@DecorationPicture"},
                                           {"decorationPrefabVariable", "@DecorationTemplate"},
                                           {"buttonStateVariable", "@TrayButtonState"},
                                           {"unselected", "@TrayItemUnselected"},
                                           {"unselectedAndNew", "@TrayItemNew"}})
                                  .AddTo(bundle);
    Node tray = ui::Panel("DecorationsTray", 700, kSceneTrayHeight, kWhite).At(0, kSceneTrayY).Inactive();
    tray.Add(ui::Box("DecorationsTrayButtons", 660, 150, kClear)
                 .With("HorizontalLayoutGroup", {{"spacing", 24}, {"childAlignment", 4}})
                 .With(Own("SpawnDecorationPrefab"), {{"m_decorationPrefab", {{"m_variable", "@SelectedDecoration"}}},
                                                      {"m_prefabInstanceParent", "ChosenPicture"}})
                 .With("FlowGraphOwner", {{"graph", graph}, {"blackboard", {{"row", TransformHere()}}}}));
    return tray;
}

/// Puffs of colour over the scene mode's place: one as the place is chosen, then one for each tap above the trays, a
/// second apart at most. A puff is made far off in any direction and turns to the place's middle, where its splash,
/// as far ahead of it, lands; it takes one of the colours and goes after two seconds.
void AddColourPuffs(Bundle& bundle, Scene& scene) {
    constexpr float kPuffDistance = 100;  ///< How far off a puff is made, in world units.
    constexpr float kTrayShare = 0.75f;   ///< Half of it is the screen's share under the trays' tabs.
    constexpr float kSplashReach = 1.2f, kSparkReach = 0.6f;
    constexpr int kOverThePlace = 50;  ///< A splash is drawn over the place and what lies on it.
    constexpr int kSphere = 0;         ///< Its shape: round, whichever way the puff has turned.
    const Json overThePlace = {{"sortingOrder", kOverThePlace}, {"shape", kSphere}};
    bundle.AddData("PuffPanelOffset", Kit("FloatVariable"))
        .AddData("PuffHudShare", Kit("FloatVariable"),
                 {{"m_initialValue", kTrayShare}, {"m_currentValue", kTrayShare}});
    Node puff =
        Node("ColourPuff")
            .With(Own("NivraColorPuffs_VFX"), {{"m_particleSystem", "Splash"},
                                               {"m_subparticleSystem", "Sparks"},
                                               {"m_Colors", Json::Array({kPink, kYellow, kBlue, kGreen, kOrange})},
                                               {"m_objectName", "ColourPuffs"}});
    Node& splash =
        puff.Add(ParticleBurst(bundle, "Splash", kWhite, kSplashReach, overThePlace).At(0, 0, kPuffDistance));
    splash.Add(ParticleBurst(bundle, "Sparks", kWhite, kSparkReach, overThePlace));
    bundle.AddTemplate(std::move(puff));
    // Over the place's middle, a little above the characters' feet; shown with the scene mode's trays.
    scene.Add(Node("ColourPuffs")
                  .At(0, 1.5f, 0)
                  .With(Own("AddObjectToShadredInventory"))
                  .With(Own("NivraColorPuffs"), {{"m_colorFX", "@ColourPuff"},
                                                 {"m_tapCooldown", 1},
                                                 {"m_tutorialCooldown", 10},
                                                 {"m_panelOffset", "@PuffPanelOffset"},
                                                 {"m_hudPercent", "@PuffHudShare"}})
                  .Inactive());
}

/// The scene mode's three trays, of characters, stickers and decorations, behind three tabs that the mode's steps
/// set; the characters and stickers placed lie in the photo, over the place, and the decorations in its sky.
void AddSceneTrays(Bundle& bundle, Scene& scene, Node& tools) {
    const Picture fairy = Picture(240, 420)
                              .Polygon({{-100, -200}, {100, -200}, {40, 60}, {-40, 60}}, kPink)
                              .Emoji("🪄", {90, -20}, 90)
                              .Emoji("👑", {0, 170}, 90);
    // The robot's face is the blue screen of its head, round the face spot, where its drawn face or a saved face
    // shows; its grey body below wears a star, and nothing on it looks like eyes.
    constexpr engine::Vec2 kFaceSpot{0, 105};
    const Picture robot = Picture(240, 420)
                              .Line({{-62, -120}, {-106, -40}}, kGrey, 18)
                              .Line({{62, -120}, {106, -40}}, kGrey, 18)
                              .Box({-36, -196}, {44, 28}, kInk, 8)
                              .Box({36, -196}, {44, 28}, kInk, 8)
                              .Box({0, -100}, {130, 170}, kGrey, 24)
                              .Star({0, -95}, 34, kYellow)
                              .Box({0, 10}, {50, 30}, kInk)
                              .Box(kFaceSpot, {196, 176}, kGrey, 30)
                              .Box(kFaceSpot, {172, 152}, kBlue, 22)
                              .Line({{0, 193}, {0, 200}}, kInk, 6)
                              .Disc({0, 202}, 8, kOrange);
    // The tray shows each character with its drawn face, where the face spot puts it.
    const auto withFace = [](Picture body) { return body.Emoji("🙂", {0, 105}, 110); };
    bundle.Add("character_face", Emoji("🙂"))
        .Add("character_fairy", fairy)
        .Add("character_fairy_icon", withFace(fairy))
        .Add("character_robot", robot)
        .Add("character_robot_icon", withFace(robot))
        .Add("sticker_heart", Emoji("💖"));
    bundle.AddData("CharacterCarried", Kit("GameState")).AddData("CharacterStanding", Kit("GameState"));
    bundle.AddData("CharacterState", Kit("GameStateVariable"), {{"m_currentValue", "@CharacterCarried"}});
    bundle.AddTemplate(SceneCharacterTemplate(bundle, "FairyCharacter", "character_fairy"));
    bundle.AddTemplate(SceneCharacterTemplate(bundle, "RobotCharacter", "character_robot"));
    bundle.AddData(
        "TrayStickers", Kit("GuidTable"),
        {{"m_keys", Json::Array({"sticker-star", "sticker-heart", "character-fairy", "character-robot"})},
         {"m_values", Json::Array({"@sticker_star", "@sticker_heart", "@FairyCharacter", "@RobotCharacter"})}});

    // A placed sticker: its picture in its slot, where a character takes its place.
    // A finger on a placed character's body picks it up again, to move it, or to drop it on the tray to take it away.
    Node sticker =
        PlacedSticker(Node("SceneSticker"))
            .With(Kit("SetStateOnPointerDown"), {{"m_currentState", OwnCopyOf("StickerState", "SceneSticker")},
                                                 {"m_targetState", {{"m_constantValue", "@StickerDragged"}}}});
    sticker.Add(Node("OCCUPYING_SLOT"))
        .Add(Node("Slot")
                 .With("SpriteRenderer")
                 .With(Kit("SetSpriteRendererFromVariable"),
                       {{"m_sprite", OwnCopyOf("StickerPicture", "SceneSticker")}}));
    sticker.Add(Node("Handle")).Add(StickerFollower("SceneSticker"));
    bundle.AddTemplate(std::move(sticker));

    Node button =
        ui::Image("TrayStickerButton", "", 130, 130)
            .Set("Image", {{"preserveAspect", true}})
            .With("LayoutElement", {{"minWidth", 130}, {"minHeight", 130}})
            .With(Kit("InstanceVariables"))
            .With(Kit("SetImageFromVariable"), {{"m_sprite", OwnCopyOf("StickerPicture", "TrayStickerButton")}})
            .With(Kit("SetStickerSprite"), {{"m_target", {{"m_variable", "@SelectedSticker"}}},
                                            {"m_value", OwnValueOf("StickerPicture", "TrayStickerButton")},
                                            {"m_targetPrefab", {{"m_variable", "@SelectedStickerPrefab"}}},
                                            {"m_prefabValue", OwnValueOf("StickerTemplate", "TrayStickerButton")}});
    bundle.AddTemplate(std::move(button));

    // In front of the place, in the world that the photo camera films. What is placed belongs to the picture being
    // made: turned off as a place is chosen, the holder lets go of the last picture's characters and stickers.
    scene.Add(Node("SceneStickers").At(0, 0, -1).With(Kit("DestroyChildObjectsOnDisable")));
    AddColourPuffs(bundle, scene);
    Node& trays = tools.Add(ui::Group("SceneTrays").Inactive());
    trays.Add(SceneTray(bundle, "CharactersTray", {"character-fairy", "character-robot"}, kMakeASceneCharacter));
    trays.Add(SceneTray(bundle, "StickersTray", {"sticker-star", "sticker-heart"}, kStickers));
    trays.Add(DecorationTray(bundle));
    Node& tabs = trays.Add(ui::Group("SceneTabs").With("ToggleGroup"));
    tabs.Add(ui::Untouchable(ui::Panel("SceneTabsBack", 700, kSceneTabsHeight, kWhite).At(0, kSceneTabsY)));
    constexpr float kTabScale = 0.75f, kTabApart = 225;  ///< Three tabs side by side fill the tray's width.
    tabs.Add(ui::Toggle("CharactersToggle", "Characters")
                 .At(-kTabApart, kSceneTabsY)
                 .Scaled(kTabScale)
                 .Set("Toggle", {{"group", "SceneTabs"}})
                 .On("Toggle", "onValueChanged", Call("SceneTrays", "SetActive", true))
                 .On("Toggle", "onValueChanged", Call("ColourPuffs", "SetActive", true))
                 .On("Toggle", "onValueChanged", Call("CharactersTray", "SetActive")));
    tabs.Add(ui::Toggle("FeaturesToggle", "Stickers")
                 .At(0, kSceneTabsY)
                 .Scaled(kTabScale)
                 .Set("Toggle", {{"group", "SceneTabs"}})
                 .On("Toggle", "onValueChanged", Call("StickersTray", "SetActive")));
    tabs.Add(ui::Toggle("DecorationsToggle", "Sky")
                 .At(kTabApart, kSceneTabsY)
                 .Scaled(kTabScale)
                 .Set("Toggle", {{"group", "SceneTabs"}})
                 .On("Toggle", "onValueChanged", Call("DecorationsTray", "SetActive")));
}

/// What the photo scene shows for its mode: the selfie's tools, or the meme and scene modes' steps.
Json ShowPhotoTools(const std::string& tools) {
    return {{"m_value", {{"m_constantValue", Asset(tools)}}}, {"m_target", {{"m_variable", "@PhotoTools"}}}};
}

Node PictureModeButton(const std::string& name, const std::string& caption, const std::string& method,
                       engine::Color color) {
    return ui::Button(name, caption, Call("ModeMenu", method), color)
        .With(Kit("SetGameStateOnClick"), ShowPhotoTools("PictureTools"));
}

/// The meme and the scene modes: the brand's options on the screen, the chosen one in the photo, a face spot to tap
/// in a meme, and the photo's keep screen at the end.
void AddPictureModes(Bundle& bundle, Scene& scene, Node& view, Node& capture) {
    for (const char* tools : {"SelfieTools", "PictureTools"})
        scene.Add(std::string(tools) + "Follower")
            .With(Kit("SetActiveIfGameState"), {{"m_currentState", {{"m_variable", "@PhotoTools"}}},
                                                {"m_targetState", {{"m_constantValue", Asset(tools)}}},
                                                {"m_target", {{"m_constantValue", tools}}}});
    // In the photo, over the camera's picture.
    Node& chosen = view.Add(ui::Group("ChosenPicture"));
    chosen.Add(ui::Icon("MemePointer", "face", 80).Inactive());

    Node& tools = capture.Add(ui::Group("PictureTools").Inactive());
    // Under the choice's shade until a place is chosen. Stepping back from the choice itself leads to the hub.
    AddSceneTrays(bundle, scene, tools);
    tools.Add(ui::RoundButton("PictureBack", "<", {}, kOrange)
                  .At(kBackX, -560)
                  .With(Kit("SetGameStateOnBack"), {{"m_stateMeme", {{"m_constantValue", "@Capturing"}}},
                                                    {"m_target", {{"m_variable", "@PhotoState"}}},
                                                    {"m_memeManager", "PictureSteps"}}));
    Node& choice = tools.Add(ui::Group("ChooseBackground"));
    choice.Add(ui::Shade("ChoiceShade", kCream));
    choice.Add(Confetti());
    choice.Add(ui::RoundButton("ChoiceBack", "<", {}, kOrange)
                   .At(kBackX, -560)
                   .With(Kit("LoadSceneOnClick"), {{"m_sceneToLoad", ScenePath("Hub")}}));
    // Just over the options' pictures, whose caption it is, rather than against the top of a tablet.
    choice.Add(ui::Title("PicturePrompt", "", 52).At(0, 420));
    choice.Add(ui::Group("Options").Scaled(0.75f).At(0, 60));
    choice.Add(ui::RoundButton("PrevPicture", "<", Call("PictureSteps", "GoPrevMemeBackground")).At(kBackX, 60));
    choice.Add(ui::RoundButton("NextPicture", ">", Call("PictureSteps", "GoNextMemeBackground")).At(-kBackX, 60));
    choice.Add(ui::Button("UsePicture", "Use this one", Call("PictureSteps", "ChooseBackgroundOption"))
                   .On("Button", "onClick", Call("PictureDone", "SetActive", true))
                   .On("Button", "onClick", Call("SceneStickers", "SetActive", false))
                   .On("Button", "onClick", Call("SceneStickers", "SetActive", true))
                   .At(0, -480));
    // The sample's picture is made in one step, faces and decorations together, so the photo is the next step, which
    // the keep screen's way back returns from: each way back then leads to a screen of its own.
    tools.Add(ui::PictureButton("PictureDone", "camera", Call("PictureSteps", "NextDecorationPhase"), 160)
                  .On("Button", "onClick", Call("Capture", "SavePhotoToTexture"))
                  .At(0, -520)
                  .Inactive());
    scene.Add("PictureSteps")
        .With(Own("MemeStateManager"), {{"m_btnConfirmFace", "PictureDone"},
                                        {"m_btnLeftArrow", "PrevPicture"},
                                        {"m_btnRightArrow", "NextPicture"},
                                        {"m_sceneOptionsContainer", "Options"},
                                        {"m_chosenOptionContainer", "ChosenPicture"},
                                        {"m_decorBackground", "ChooseBackground"},
                                        {"m_pointerFinger", "MemePointer"},
                                        {"m_cameraToUseForPosition", "PhotoCamera"},
                                        {"m_backgroundCamera", "PhotoCamera"},
                                        {"m_canvasRect", "View"},
                                        {"m_tutorialController", "EditingTutorials"},
                                        {"m_toggleCharactersOnMakeAScene", "CharactersToggle"},
                                        {"m_toggleFeaturesOffMakeAScene", "FeaturesToggle"},
                                        {"m_makeASceneChooseBackgroundText", "Pick a place!"},
                                        {"m_makeAMemeChoosePictureText", "Pick a picture!"},
                                        {"m_promptForSelection", "PicturePrompt"}});
}

/// The title's two play buttons, of which `TitleScreenFlow` shows one as the menu first shows, once the camera's
/// permission is known: with it and no face saved, the one that makes a face; otherwise the ordinary one. That one
/// leads on only through its graph, which the title runs with the permission: the graph turns on its scene button.
/// Without the permission it opens a word on why the camera is needed.
void AddTitleMenu(Bundle& bundle, Node& canvas) {
    const std::string leadOn = Flow("TitlePlay")
                                   .Slot("sceneButton", "object")
                                   .Action("leadOn", Kit("SetBehaviourEnabled"),
                                           {{"behaviour", Flow::Bound("sceneButton")}, {"isEnabled", true}})
                                   .AddTo(bundle);
    const Json sceneButton = {{"ref", "ToHub:" + Kit("LoadSceneOnClick")}};
    canvas.Add(
        ui::Menu("Menu", "Hello!",
                 {ui::Button("MakeAFace", "Make a face", Call("Menu", "GoToMakeAFace")),
                  ui::Button("ToHub", "Let's play", {}, kBlue)
                      .With(Kit("LoadSceneOnClick"), {{"enabled", false}, {"m_sceneToLoad", ScenePath("Hub")}})
                      .With("FlowGraphOwner", {{"graph", leadOn}, {"blackboard", {{"sceneButton", sceneButton}}}})})
            .At(0, -220)
            .With(Own("TitleScreenFlow"), {{"m_facePlayButton", "MakeAFace"},
                                           {"m_defaultPlayButton", "ToHub"},
                                           {"m_permissionsPopup", "NoPermission"}})
            .Inactive());
    // Without the camera the gallery still opens.
    constexpr float kApart = 165;  ///< Each button's middle from the popup's; two buttons' width with a gap.
    Node& popup = canvas.Add(ui::Panel("NoPermission", 680, 400).At(0, -220).Inactive());
    popup.Add(ui::Label("NoPermissionText", "Let the app use the camera\nto take selfies.", 40).At(0, 70));
    popup.Add(ui::Button("NoPermissionToGallery", "Gallery", {}, kBlue)
                  .At(-kApart, -100)
                  .With(Kit("LoadSceneOnClick"), {{"m_sceneToLoad", ScenePath("Gallery")}}));
    popup.Add(ui::Button("NoPermissionClose", "OK", Call("Menu", "ClosePermissionsPopup"), kOrange).At(kApart, -100));
}

/// The ways back of a photo scene: from its camera to the scene that opened it (the hub for a selfie, the faces for a
/// face photo), and from a photo's keep screen to the camera, which in the meme and scene modes also steps their flow
/// back from the photo to the picture being made.
void AddWaysBack(Node& cameraTools, const std::string& cameraBack, const std::string& openedFrom, Node& keep,
                 bool hasPictureModes) {
    cameraTools.Add(ui::RoundButton(cameraBack, "<", {}, kOrange)
                        .At(-150, 540)  // Between the brand's badge and the prompt.
                        .With(Kit("LoadSceneOnClick"), {{"m_sceneToLoad", ScenePath(openedFrom)}}));
    const Json capturing = {{"m_constantValue", "@Capturing"}};
    Json back = {
        {"m_stateMeme", capturing}, {"m_stateSelfie", capturing}, {"m_target", {{"m_variable", "@PhotoState"}}}};
    if (hasPictureModes) back.Set("m_memeManager", "PictureSteps");
    keep.Add(ui::RoundButton("KeepBack", "<", {}, kOrange).At(kBackX, -520).With(Kit("SetGameStateOnBack"), back));
}

}  // namespace

void AddTitle(Game& game, Bundle& permanent) {
    Scene& scene = SceneOfItsOwn(game, permanent, "Title");
    Bundle& bundle = game.AddBundle(kPrefix + std::string("title"));
    game.MainScene(bundle, ProjectPathOf("Title"));
    scene.Add(Camera2D(5, kSky));
    scene.Add(LoadingScreen());
    scene.Add("SaveWriter").With(Kit("WriteSaveDataOnApplicationQuit"));
    constexpr int kPortraitOrientation = 1;  ///< The app is made for a phone held upright.
    scene.Add("Upright").With(Kit("SetScreenOrientationFromVariable"),
                              {{"m_target", {{"m_constantValue", kPortraitOrientation}}}});

    // The menu shows once the camera has been asked for, so that the title knows whether it may be used.
    AddStates(bundle, scene, "TitleState", {"TitleStarting", "TitleMenu", "TitleNoCamera"},
              {"Starting", "Menu", "NoCamera"});
    const auto show = [](const std::string& state) {
        return Json{{"variable", "@TitleState"}, {"target", Asset(state)}};
    };
    const std::string start = Flow("TitleStart")
                                  .Action("table", Kit("LoadSceneToBundle"))
                                  .Action("library", Kit("LoadAssetBundleLibrary"))
                                  .Action("save", Kit("LoadSaveDataFromDisk"))
                                  .Action("unlocks", Own("LoadUnlockablesFromJson"), {{"asset", "@Unlockables"}})
                                  .Action("unlocked", Own("CopyUnlockDataToSave"))
                                  .Action("ask", Own("GetPermissions"))
                                  .Branch("front", Own("CheckFrontCamera"), {}, "noCamera")
                                  .Action("menu", Kit("SetGameStateVariableWithAction"), show("TitleMenu"))
                                  .Then("")
                                  .Action("noCamera", Kit("SetGameStateVariableWithAction"), show("TitleNoCamera"))
                                  .AddTo(bundle);
    scene.Add("TitleFlow").With("FlowGraphOwner", {{"graph", start}});

    Node& canvas = scene.Add(ui::Canvas("TitleCanvas", kScreen));
    canvas.Add(ui::Background(kPink, kCream));
    canvas.Add(Confetti());
    canvas.Add(ui::Icon("TitleFace", "face", 260).At(0, 330));
    canvas.Add(ui::Title("TitleName", "PixQuirk", 96).At(0, 130));
    canvas.Add(ui::Label("Starting", "Getting the camera ready…", 40)).At(0, -120);
    AddTitleMenu(bundle, canvas);
    Node& noCamera = canvas.Add(ui::Panel("NoCamera", 620, 400).At(0, -220).Inactive());
    noCamera.Add(ui::Label("NoCameraText", "This phone has no camera\nfor selfies.", 40).At(0, 70));
    noCamera.Add(ui::Button("NoCameraToGallery", "Gallery", {}, kBlue)
                     .At(0, -100)
                     .With(Kit("LoadSceneOnClick"), {{"m_sceneToLoad", ScenePath("Gallery")}}));
}

/// The hub's guidance: until a face is made, a word to make one first on every visit; once a save, a hand that
/// swipes across the brands.
void AddHubTutorials(Bundle& bundle, Node& canvas) {
    constexpr float kSwipeSeconds = 3, kFaceFirstSeconds = 2.5f, kHidden = 0.2f;
    // Stopped when the modes open, it takes what it shows away with it.
    const Json hubTutorialPlayer = {{"playOnEnable", false}, {"hidesShownOnStop", true}};
    Node& player = canvas.Add(ui::Group("HubTutorial"));
    Node& swipe = player.Add(ui::Group("SwipeHint").Inactive());
    swipe.Add(ui::Untouchable(ui::Icon("SwipeHand", "hub_hand", 120).At(0, -220)));
    // Under the hub's title.
    swipe.Add(ui::Untouchable(ui::Title("SwipeHintText", "Swipe to pick a world!", 48).At(0, 375)));
    Node& faceFirst = player.Add(ui::Group("FaceFirstHint").Inactive());
    faceFirst.Add(ui::Untouchable(ui::Title("FaceFirstText", "Make your face first!", 48).At(0, -330)));
    Clip sway;
    sway.On("SwipeHint/SwipeHand")
        .Keys("anchoredPosition.x", {{0, -150}, {1, 150, engine::Ease::InOutQuad}, {1.5f, 150}});
    Timeline("HubSwipe")
        .Show("SwipeHint", 0, kSwipeSeconds)
        .Animate(".", 0, sway.Loop(), kSwipeSeconds)
        .Lasting(kSwipeSeconds + kHidden)
        .AttachTo(bundle, player, hubTutorialPlayer);
    Timeline("HubMakeAFace")
        .Show("FaceFirstHint", 0, kFaceFirstSeconds)
        .Lasting(kFaceFirstSeconds + kHidden)
        .AttachTo(bundle, player, hubTutorialPlayer);
    player.With(Own("TutorialController_Hub"), {{"m_director", "HubTutorial"},
                                                {"m_modeSelectMenu", "ModeMenu"},
                                                {"m_hubSwipeTutorial", "@HubSwipe"},
                                                {"m_makeAFaceTutorial", "@HubMakeAFace"}});
}

void AddHub(Game& game, Bundle& permanent) {
    constexpr std::string_view kModesTitle = "What shall we make?";
    Scene& scene = SceneOfItsOwn(game, permanent, "Hub");
    Bundle& bundle = game.AddBundle(kPrefix + std::string("hub"));
    scene.Add(Camera2D(5, kSky));
    scene.Add("Music").With("AudioSource", {{"loop", true}, {"volume", 0.4}});

    Node tile = ui::Box("BrandTile", kTile, kTile, kClear)
                    .With(Own("IPImageComponents"), {{"m_IPImage", "BrandImage"}})
                    .With(Own("IPImageAnimation"));
    tile.Add(ui::Image("BrandImage", "brand_pixie", kTile, kTile));
    bundle.AddTemplate(std::move(tile));

    Node& canvas = scene.Add(ui::Canvas("HubCanvas", kScreen));
    canvas.Add(ui::Image("Background1", "backdrop_pixie", kScreen.x, kScreen.y).Stretch());
    canvas.Add(ui::Image("Background2", "backdrop_pixie", kScreen.x, kScreen.y).Stretch());
    canvas.Add(Confetti());
    canvas.Add(ui::Title("HubTitle", "Pick a world", 64).At(0, 470));
    const Json brands = Json::Array({
        {{"m_IPName", 0}, {"m_sprite", "@brand_pixie"}, {"m_background", "@backdrop_pixie"}, {"m_song", "@hub_song"}},
        {{"m_IPName", 1}, {"m_sprite", "@brand_rocket"}, {"m_background", "@backdrop_rocket"}, {"m_song", "@hub_song"}},
    });
    canvas.Add(ui::Group("Strip").Size(kTile, kTile).At(0, 40))
        .With(Own("IPSelectionUI"), {{"m_IPObjects", brands},
                                     {"m_IPImagePrefab", "@BrandTile"},
                                     {"m_background1", "Background1"},
                                     {"m_background2", "Background2"},
                                     {"m_brandToAnalyticKeywoardScriptableObject", "@BrandKeywords"},
                                     {"m_modeSelectMenu", "ModeMenu"},
                                     {"m_musicSource", "Music"}});
    Node& top = canvas.Add(ui::Group("TopButtons"));
    top.Add(ui::PictureButton("ToGallery", "gallery", Call("ModeMenu", "GoToGalleryScene"), 140).At(250, -520));
    // Quiet for every sound of the app, kept in the save. Its box stands as far in from the left side as the gallery's
    // button from the right.
    top.Add(ui::Toggle("MuteToggle", "Quiet").At(-160, -520))
        .With(Own("SetAudioMutedOnToggle"), {{"m_toggle", "MuteToggle"}});
    canvas.Add(ui::Menu("ModeMenu", kModesTitle,
                        {ui::Button("TakeASelfie", "Take a selfie", Call("ModeMenu", "GoToMakeASelfie"))
                             .With(Kit("SetGameStateOnClick"), ShowPhotoTools("SelfieTools")),
                         ui::Button("MakeAFaceMode", "Make a face", Call("ModeMenu", "GoToMakeAFace"), kOrange),
                         PictureModeButton("MakeAMeme", "Make a meme", "GoToMakeAMeme", kPink),
                         PictureModeButton("MakeAScene", "Make a scene", "GoToMakeAScene", kBlue),
                         ui::Button("OpenGallery", "Gallery", Call("ModeMenu", "GoToGalleryScene"), kBlue),
                         // Back to the brands without a choice: above the panel's corner, clear of its title.
                         ui::RoundButton("CloseModes", "X", Call("ModeMenu", "CloseModeSelect"), kOrange)
                             .On("Button", "onClick", Call("ModeMenu", "SetActive", false))
                             .With("LayoutElement", {{"ignoreLayout", true}})
                             .Anchor(1, 1)
                             .At(-60, 50)})
                   .With(Own("ModeSelectMenu"), {{"m_ipSelectManager", "Strip"},
                                                 {"m_topLevelButtons", "TopButtons"},
                                                 {"m_hubTutorialController", "HubTutorial"},
                                                 {"m_photoScene", ScenePath("Photo")},
                                                 {"m_galleryScene", ScenePath("Gallery")},
                                                 {"m_brandToAnalyticKeywoardScriptableObject", "@BrandKeywords"},
                                                 {"m_makeAFaceButton", "MakeAFaceMode"},
                                                 {"m_takeASelfieButton", "TakeASelfie"}})
                   .At(0, -100)  // Below the tutorial's caption.
                   .Inactive());
    // Its title a little smaller than a menu's, so that the card stands well in from the sides, with its X.
    constexpr float kModesTitleSize = 46;
    canvas.Child("ModeMenu/Title") = ui::Label("Title", kModesTitle, kModesTitleSize);
    AddHubTutorials(bundle, canvas);
}

/// A note that saving to the phone shows for a moment, played by `SaysSavedToPhone`.
void AddSavedToPhoneNote(Bundle& bundle, Node& parent, const std::string& name, float y) {
    Node& player = parent.Add(ui::Group(name));
    player.Add(ui::Untouchable(ui::Panel(name + "Note", 420, 110, kCream)).At(0, y).Inactive())
        .Add(ui::Label(name + "Text", "Saved to your phone!", 40));
    Timeline(name + "Tip")
        .Show(name + "Note", 0, 1.5f)
        .Animate(name + "Note", 0, Clip::Grow(0.2f))
        .Lasting(1.6f)
        .AttachTo(bundle, player, {{"playOnEnable", false}});
}

Node SaysSavedToPhone(Node button, const std::string& note) {
    return std::move(button).On("Button", "onClick", Call(note, "Stop")).On("Button", "onClick", Call(note, "Play"));
}

void AddPhotoScenes(Game& game, Bundle& permanent) {
    for (const bool face : {true, false}) {
        const std::string name = face ? "FacePhoto" : "Photo";
        Scene& scene = SceneOfItsOwn(game, permanent, name);
        Bundle& bundle = game.AddBundle(kPrefix + std::string(face ? "facephoto" : "photo"));
        bundle.AddData("Photo", Kit("Texture2DVariable"));
        bundle.AddData("Tracker", Kit("GameStateVariable"))
            .AddData("FaceSeen", Kit("GameState"))
            .AddData("NoFace", Kit("GameState"));
        AddStates(bundle, scene, "PhotoState", {"Capturing", "Keeping"}, {"CaptureHud", "KeepHud"});

        // What the photo holds lies in the world, where this camera sees it, and its spare draws it again for a
        // capture.
        const Json lens = {{"cullingMask", ~(1 << kTreatLayer | 1 << kBalanceLayer | 1 << kSortingLayer)},
                           {"orthographic", true},
                           {"orthographicSize", kScreen.y * kWorldUnitsPerPixel / 2},
                           {"backgroundColor", kInk}};
        Node& camera = scene.Add(Node("PhotoCamera").At(0, 0, -10).With("Camera", lens));
        if (!face) {
            AddFilters(bundle, camera);
            camera.With("Physics2DRaycaster", {{"eventMask", 1 << kCharacterLayer}});
        }
        scene.Add(Node("PhotoCameraSpare").At(0, 0, -10).With("Camera", lens).Inactive());
        // What a slotted accessory casts its taps from: the photo camera's view, drawing nothing itself.
        if (!face)
            scene.Add(Node("MIDGROUND Camera")
                          .At(0, 0, -10)
                          .With("Camera", Json(lens).Merge({{"enabled", false}}))
                          .With(Own("AddObjectToShadredInventory")));
        scene.Add("Cameras").With(
            Own("CameraTable"),
            {{"m_cameras", Json::Array({{{"m_active", "PhotoCamera"}, {"m_inactive", "PhotoCameraSpare"}}})}});
        // Its camera lets a meme's face spots and a scene's place be touched. It is as tall as the screen and as
        // wide as the camera sees, so that a place fitted to it reaches the screen's sides on every shape.
        Node& view = scene.Add(ui::WorldCanvas("View", kScreen, kWorldUnitsPerPixel)
                                   .Set("Canvas", {{"worldCamera", "PhotoCamera"}, {"fitsCameraWidth", true}}));
        Node& feed = AddFeedAndTracker(scene, view);
        scene.Add("PhotoTexture").With(Own("CreateTexture2DAtScreenSize"), {{"m_texture", {{"m_variable", "@Photo"}}}});

        Node& hud = scene.Add(ui::Canvas("Hud", kScreen, 10));
        Node& capture = hud.Add(ui::Group("CaptureHud"));
        Node& tools = face ? capture : capture.Add(ui::Group("SelfieTools"));
        // The long prompt stands a row below the badge, over the oval.
        tools.Add(ui::Title("Prompt", face ? "Put your face in the oval" : "Smile!", 52).At(0, face ? 430 : 540));
        // The brand's badge, from the brands' pictures.
        capture.Add(ui::Image("BrandBadge", "empty_slot", 110, 110)
                        .At(-kCornerX, 540)
                        .With(Own("ChangeImagePerBrand"), {{"m_BackgroundSprites", "@BrandPictures"}}));
        // What the selfie screen opens over the camera (a tray game's card, the sticker choice, a video) lies under
        // the kept photo's screen, which hides it until the child goes back to the camera.
        Node* opened = face ? nullptr : &hud.Add(ui::Group("SelfieOpened"));
        Node& keep = hud.Add(ui::Group("KeepHud").Inactive());
        // The photo holds the live picture, buddy and frame as they were taken: none of them shows beside it.
        keep.Add(ui::Shade("KeepShade", kInk));
        if (face) {
            keep.Add(ui::RawImage("Preview", 480, 853).At(0, 80));
            view.Add(ui::Box("FaceOval", 420, 560, {1, 1, 1, 0.25f}, 210).At(0, 60));
            // Across from the brand's badge: who the chosen face slot's face is for.
            capture.Add(ui::Image("FacePrompt", "face_for_0", 110, 110)
                            .At(kCornerX, 540)
                            .With(Own("FacePrompt"), {{"m_faceImage", "FacePrompt"},
                                                      {"m_faceSprites", Json::Array({"@face_for_0", "@face_for_1"})}}));
            capture.Add(ui::PictureButton("Shutter", "camera", Call("Capture", "CaptureSelfie"), 160)
                            .At(0, -520)
                            .With(Kit("SetGameStateOnClick"), {{"m_value", {{"m_constantValue", "@Keeping"}}},
                                                               {"m_target", {{"m_variable", "@PhotoState"}}}}));
            // A white flash over the whole screen as the shutter clicks; it lets every touch through.
            Node& flash = hud.Add(ui::Untouchable(ui::Shade("CameraFlash", {1, 1, 1, 0})));
            Graph("CameraFlash")
                .State("Unlit", Clip().Set("color.a", 0))
                .State("Flash", Clip().Keys("color.a", {{0, 0.9f}, {kFlashSeconds, 0, engine::Ease::OutQuad}}))
                .OnTrigger("TRIGGER_CAMERA_FLASH")
                .Then("Unlit")
                .AttachTo(bundle, flash);
            scene.Add("Capture")
                .With(Own("SelfieCapture"), {{"m_cameraController", "Setup Face Tracking"},
                                             {"m_cameraFlash", "CameraFlash"},
                                             {"m_photoDecorator", "Capture"},
                                             {"m_faceCaptureOval", "FaceOval"},
                                             {"m_facePrompt", "FacePrompt"}})
                .With(Own("DecoratePhoto"), {{"m_photoImage", "Preview"}, {"m_galleryScene", ScenePath("Gallery")}});
            keep.Add(ui::Button("KeepFace", "Keep my face", Call("Capture", "ConfirmPhoto")).At(0, -520));
            AddWaysBack(capture, "FaceBack", "Gallery", keep, false);
        } else {
            // Above the tray of stickers.
            // Above the tray: a tap takes the photo, a hold films, as its film badge tells.
            Node& shutter = tools.Add(
                ui::PictureButton("Shutter", "camera", {}, 160)
                    .At(0, -260)
                    .With("EventTrigger")
                    .On("EventTrigger", "onPointerDown", Call("Shutter", "Press"))
                    .On("EventTrigger", "onPointerUp", Call("Shutter", "Release"))
                    .With(Own("PhotoButtonManager"), {{"m_thumbnailPath", {{"m_variable", "@Thumb"}}},
                                                      {"m_cameras", "Cameras"},
                                                      {"m_texture", {{"m_mode", 1}, {"m_variable", "@Photo"}}},
                                                      {"m_videoRecorder", "Recorder"},
                                                      {"m_recordingBar", "RecordBar"}})
                    .On(Own("PhotoButtonManager"), "onTakePicture", Call("Capture", "SavePhotoToTexture")));
            shutter.Add(ui::Untouchable(ui::Icon("FilmBadge", "record", 56).At(62, -62)));
            // Across from the brand's badge: each tap shows the camera's picture through the next filter.
            bundle.Add("filters", Tile("🎨", kPurple));
            tools.Add(ui::PictureButton("FilterButton", "filters", {}, 110)
                          .At(kCornerX, 540)
                          .With(Kit("SetGameStateOnClick"), {{"m_value", {{"m_constantValue", "@FilterNext"}}},
                                                             {"m_target", {{"m_variable", "@FilterAsked"}}}}));
            scene.Add("Capture").With(Own("SaveDecoratedPhoto"), {{"m_photo", "@Photo"},
                                                                  {"m_cameras", "Cameras"},
                                                                  {"m_gameState", "@PhotoState"},
                                                                  {"m_targetState", "@Keeping"}});
            keep.Add(
                ui::PictureButton("SaveToGallery", "save", {}, 150)
                    .At(-120, -520)
                    .With(Own("SavePhotoToGalleryOnClick"),
                          {{"m_photo", "@Photo"}, {"m_galleryFullImage", "@full"}, {"m_hubScene", ScenePath("Hub")}}));
            keep.Add(SaysSavedToPhone(ui::PictureButton("SaveToPhone", "phone", {}, 150), "KeptOnPhone")
                         .At(120, -520)
                         .With(Own("SaveTextureToCameraRollOnClick"), {{"m_textureToSave", "@Photo"}}));
            AddFramesAndStickers(bundle, scene, view, feed, tools, *opened);
            AddPictureModes(bundle, scene, view, capture);
            // The photo is of the screen's shape, whatever the phone.
            keep.Add(ui::Image("Preview", "empty_slot", 480, 853)
                         .At(0, 80)
                         .Set("Image", {{"preserveAspect", true}})
                         .With(Kit("SetImageFromTexture"), {{"m_texture", {{"m_variable", "@Photo"}}}}));
            AddWaysBack(tools, "SelfieBack", "Hub", keep, true);
            AddSavedToPhoneNote(bundle, keep, "KeptOnPhone", 0);  // Last, so that it shows over the photo.
        }
    }
}

/// The gallery's guidance, each once a save: a word and a hand towards the first photo on the main page; hands on the
/// buttons of a photo seen big. The big photo's hands lie in its zoom, so its shade covers what the page showed.
Node GalleryTutorials(Bundle& bundle, Node& zoom) {
    constexpr float kWordSeconds = 2.5f, kPointSeconds = 3, kHidden = 0.2f;
    // The words stand between the photos and the foot's buttons; the pulse of a hint grows it from the page's middle,
    // towards the buttons, and it still keeps clear of them.
    constexpr float kWordsY = -420;
    Node player = ui::Group("GalleryTutorial");
    player.Add(
        ui::Untouchable(ui::Title("GalleryWelcome", "Here are all your pictures!", 44).At(0, kWordsY)).Inactive());
    Node& choose = player.Add(ui::Group("ChoosePhotoHint").Inactive());
    choose.Add(ui::Untouchable(ui::Icon("ChoosePhotoHand", "gallery_hand_up", 110).Pivot(0.5f, 1).At(-204, 290)));
    choose.Add(ui::Untouchable(ui::Title("ChoosePhotoText", "Tap a photo to see it big!", 44).At(0, kWordsY)));
    zoom.Add(
        ui::Untouchable(ui::Icon("SavePhotoHand", "gallery_hand_down", 110).Pivot(0.5f, 0).At(-250, -440)).Inactive());
    zoom.Add(
        ui::Untouchable(ui::Icon("DeletePhotoHand", "gallery_hand_down", 110).Pivot(0.5f, 0).At(-90, -440)).Inactive());
    const auto hint = [&](const char* name, const char* shown, float seconds, bool points) {
        Timeline timeline(name);
        timeline.Show(shown, 0, seconds);
        if (points) timeline.Animate(shown, 0, Clip::Pulse(0.8f, 1.1f).Loop(), seconds);
        timeline.Lasting(seconds + kHidden).AttachTo(bundle, player, {{"playOnEnable", false}});
    };
    hint("GalleryEnter", "GalleryWelcome", kWordSeconds, false);
    hint("GallerySelectPhoto", "ChoosePhotoHint", kPointSeconds, true);
    hint("GallerySavePhoto", "SavePhotoHand", kPointSeconds, true);
    hint("GalleryDeletePhoto", "DeletePhotoHand", kPointSeconds, true);
    player.Set("TimelinePlayer", {{"hidesShownOnStop", true}});
    player.With(Own("TutorialController_Gallery"), {{"m_director", "GalleryTutorial"},
                                                    {"m_galleryManager", "GeneralGallery"},
                                                    {"m_enterGalleryTutorial", "@GalleryEnter"},
                                                    {"m_selectPhotoTutorial", "@GallerySelectPhoto"},
                                                    {"m_savePhotoTutorial", "@GallerySavePhoto"},
                                                    {"m_deletePhotoTutorial", "@GalleryDeletePhoto"}});
    return player;
}

namespace {

constexpr int kVideoMode = 1;                     ///< The location of the kept videos' thumbnails.
constexpr int kScrapbookVideos = 6;               ///< The newest videos, one a cell.
constexpr engine::Vec2 kScrapbookCell{180, 320};  ///< Upright, as the screen that a thumbnail shows.
/// The galleries' buttons at their foot stand this far either side of the middle: 30 units in from the screen's sides.
constexpr float kFootButtonsApart = 180;

/// The gallery's way to the kept videos, which can be pressed once a video is kept. Until then it is greyed whole,
/// rather than faded over the backdrop's specks.
Node VideoScrapbookButton() {
    constexpr engine::Color kGreyed{0.7f, 0.7f, 0.7f, 1};
    return ui::Button("ToVideos", "My videos", {}, kPink)
        .Set("Button", {{"disabledColor", kGreyed}})
        .At(kFootButtonsApart, -560)
        .With(Kit("LoadSceneOnClick"), {{"m_sceneToLoad", ScenePath("VideoScrapbook")}})
        .With(Own("SetInteractableIfPhotosExist"), {{"m_selectable", "ToVideos"}, {"m_photoLocation", kVideoMode}});
}

/// One cell of the scrapbook: it shows its video's thumbnail, and a tap plays its video in its recorded voice.
Node ScrapbookVideo(const std::string& name) {
    return ui::PictureButton(name, "empty_slot", Call("Watch", "SetActive", true), kScrapbookCell.x)
        .Size(kScrapbookCell.x, kScrapbookCell.y)
        .Set("Image", {{"preserveAspect", true}})
        .Inactive()
        .With(Kit("InstanceVariables"))
        .With(Kit("SetImageFromVariable"), {{"m_sprite", OwnCopyOf("ScrapbookThumb", name)}})
        // The finger's landing chooses the video, so that the player finds it as the lift opens it.
        .With(Kit("SetStringOnPointerDown"),
              {{"m_value", OwnValueOf("ScrapbookVideo", name)}, {"m_target", {{"m_variable", "@ChosenVideo"}}}})
        .With(Kit("SetStringOnPointerDown"),
              {{"m_value", OwnValueOf("ScrapbookRecord", name)}, {"m_target", {{"m_variable", "@ChosenRecord"}}}});
}

/// A cell of the page, an empty card as the pictures' page shows, which holds its video's button: the cards keep the
/// page's grid whole, so that the kept videos fill it from its first cell however few they are. A card has the shape of
/// the screen, which its video's thumbnail has too, so that the thumbnail fills it.
Node ScrapbookCell(int index) {
    constexpr float kCardCorner = 22.5f;  // As round as a picture's empty card at its size.
    const std::string number = std::to_string(index);
    Node card =
        ui::Untouchable(ui::Box("ScrapbookCell" + number, kScrapbookCell.x, kScrapbookCell.y, kCream, kCardCorner))
            .With("AspectRatioFitter",
                  {{"aspectMode", kFitInParent}, {"aspectRatio", kScrapbookCell.x / kScrapbookCell.y}})
            .With(Kit("SetFitterAspectRatio"), {{"m_mode", kFitInParent}});
    card.Add(ScrapbookVideo("ScrapbookVideo" + number).Stretch());
    Node place = ui::Group("ScrapbookPlace" + number);
    place.Add(std::move(card));
    return place;
}

/// As the scrapbook opens, its graph lists the kept videos from their records, loads the newest thumbnails and gives
/// each cell its thumbnail, video and record; the buttons beyond the kept videos stay hidden on their empty cards. It
/// makes a screen-sized picture only for each cell that a video fills.
std::string ScrapbookGraph(Bundle& bundle) {
    constexpr int kAnyIndex = 1 << 20;
    return Flow("FillVideoScrapbook")
        .Slot("items", "objects")
        .Slot("cells", "int")
        .Slot("records", "texts")
        .Slot("thumbnails", "texts")
        .Slot("videos", "texts")
        .Slot("first", "int", 0)
        .Slot("page", "texts")
        .Slot("count", "int", kScrapbookVideos)
        .Slot("loaded", "int")
        .Slot("textures", "objects")
        .Slot("sprites", "objects")
        .Action("list", Own("GetVideoMetadataFilenames"),
                {{"maxIndex", Flow::Bound("cells")},
                 {"metadataFilenames", Flow::Bound("records")},
                 {"photoFilenames", Flow::Bound("thumbnails")},
                 {"videoFilenames", Flow::Bound("videos")}})
        .Action("count", Kit("IncrementInterval"),
                {{"min", 0}, {"max", kAnyIndex}, {"index", Flow::Bound("cells")}, {"diff", 1}})
        .Action("cap", Kit("KeepIntInRange"), {{"target", Flow::Bound("cells")}, {"min", 1}, {"max", kScrapbookVideos}})
        .Action("page", Own("GetTextListSubset"),
                {{"list", Flow::Bound("thumbnails")},
                 {"index", Flow::Bound("first")},
                 {"count", Flow::Bound("count")},
                 {"saveAs", Flow::Bound("page")}})
        .Action("make", Own("CreateTexturesForScrapbook"),
                {{"numTextures", Flow::Bound("cells")},
                 {"textures", Flow::Bound("textures")},
                 {"sprites", Flow::Bound("sprites")}})
        .Action("load", Own("LoadTextures"),
                {{"filePaths", Flow::Bound("page")},
                 {"textures", Flow::Bound("textures")},
                 {"numTextures", Flow::Bound("loaded")}})
        .Action("fill", Own("UpdateScrapbookVideos"),
                {{"sprites", Flow::Bound("sprites")},
                 {"numTextures", Flow::Bound("loaded")},
                 {"photoGameObjects", Flow::Bound("items")},
                 {"photoVariable", "@ScrapbookThumb"},
                 {"videoVariable", "@ScrapbookVideo"},
                 {"metadataVariable", "@ScrapbookRecord"},
                 {"videoPaths", Flow::Bound("videos")},
                 {"metadataPaths", Flow::Bound("records")}})
        .AddTo(bundle);
}

}  // namespace

void AddGallery(Game& game, Bundle& permanent) {
    Scene& scene = SceneOfItsOwn(game, permanent, "Gallery");
    Bundle& bundle = game.AddBundle(kPrefix + std::string("gallery"));
    scene.Add(Camera2D(5, kSky));
    bundle.AddTemplate(ui::Image("Pip", "pip_off", 28, 28));
    scene.Add("Gallery").With(Own("GalleryManager"), {{"m_generalScene", ScenePath("FacePhoto")},
                                                      {"m_backButton", "Back"},
                                                      {"m_galleryZoom", "Zoom"},
                                                      {"m_zoomedImage", "ZoomedImage"},
                                                      {"m_galleryPopup", "ReplacePopup"},
                                                      {"m_deletePopup", "DeletePopup"},
                                                      {"m_faceGallery", "FaceGallery"},
                                                      {"m_generalGallery", "GeneralGallery"},
                                                      {"m_pipPrefab", "@Pip"},
                                                      {"m_spritePipActive", "@pip_on"},
                                                      {"m_spritePipInactive", "@pip_off"},
                                                      {"m_galleryTutorialController", "GalleryTutorial"}});

    Node& canvas = scene.Add(ui::Canvas("GalleryCanvas", kScreen));
    canvas.Add(ui::Background(kSky, kCream));
    canvas.Add(Confetti());
    canvas.Add(ui::Button("Back", "Back", {}, kOrange)
                   .At(-kFootButtonsApart, -560)
                   .With(Kit("LoadSceneOnClick"), {{"m_sceneToLoad", ScenePath("Hub")}}));
    canvas.Add(VideoScrapbookButton());

    constexpr int kGeneral = 0, kFace = 3;
    // Each collection names itself: "Make a face" opens the faces, whose empty spots each take a new face.
    const auto collection = [&](const std::string& name, const std::string& slot, int count, int type, Node title) {
        std::vector<Node> slots;
        for (int i = 0; i < count; ++i) {
            Node button = ui::PictureButton(slot + std::to_string(i), "empty_slot", {}, 180);
            // The cell's card stays: a face grows to fill it, and the card clips it; a photo keeps its shape on it.
            const std::string thumbnail = type == kFace ? "Face" : "Thumbnail";
            if (type == kFace) button.With("RectMask");
            button.Add(
                ui::Untouchable(ui::Image(thumbnail, "empty_slot", 180, 180)).Set("Image", {{"preserveAspect", true}}));
            button.With(Own("GallerySlot"),
                        {{"m_slotImage", thumbnail}, {"m_defaultSprite", "@empty_slot"}, {"m_galleryType", type}});
            slots.push_back(std::move(button));
        }
        Node& group = canvas.Add(ui::Group(name).Inactive());
        group.Add(std::move(title));
        group.Add(ui::Grid(name + "Slots", 3, {180, 180}, std::move(slots), 24).At(0, 40));
        group.Add(ui::Row(name + "Pips", {}, 16).At(0, -420));
        group.Add(ui::RoundButton(name + "Left", "<", Call(name, "PageLeft")).At(-270, -420).Inactive());
        group.Add(ui::RoundButton(name + "Right", ">", Call(name, "PageRight")).At(270, -420).Inactive());
        group.With(Own(type == 3 ? "FaceCollectionManager" : "GenCollectionManager"),
                   {{"m_managerRef", "Gallery"},
                    {"m_btnPageLeft", name + "Left"},
                    {"m_btnPageRight", name + "Right"},
                    {"m_containerThumbnails", name + "Slots"},
                    {"m_containerPips", name + "Pips"}});
    };
    collection("GeneralGallery", "Photo", 12, kGeneral, ui::Title("GalleryTitle", "My pictures", 64).At(0, 540));
    collection("FaceGallery", "Face", 6, kFace,
               ui::Group("FaceGalleryHeading")
                   .Holding({ui::Title("FaceGalleryTitle", "My faces", 64).At(0, 540),
                             ui::Label("FaceGalleryHint", "Tap a spot to make a face!", 40).At(0, 450)}));

    Node zoom = ui::Group("Zoom").Inactive();
    zoom.Add(ui::Shade("ZoomShade", kInk));
    // A photo keeps its shape, whatever the shape of the screen that took it.
    zoom.Add(ui::Image("ZoomedImage", "empty_slot", 540, 960).At(0, 80).Set("Image", {{"preserveAspect", true}}));
    AddSavedToPhoneNote(bundle, zoom, "SavedToPhone", 0);  // Over the photo.
    zoom.Add(SaysSavedToPhone(
        ui::PictureButton("SaveToDevice", "phone", Call("Gallery", "SaveImageToCameraRoll"), 140).At(-250, -520),
        "SavedToPhone"));
    zoom.Add(ui::PictureButton("Delete", "bin", Call("Gallery", "DeleteSelectedImage"), 140).At(-90, -520));
    zoom.Add(ui::Button("CloseZoom", "Done", Call("Gallery", "ShowZoomedImage", false), kBlue).At(170, -520));
    // Under the zoom, which covers the page's hints while it is open.
    canvas.Add(GalleryTutorials(bundle, zoom));
    canvas.Add(std::move(zoom));
    canvas.Add(ui::Dialog("DeletePopup", "Delete this photo?",
                          {ui::Button("ConfirmDelete", "Delete", Call("Gallery", "ConfirmDeleteImage"), kOrange),
                           ui::Button("CancelDelete", "Keep it", Call("Gallery", "CancelImageDelete"))})
                   .Inactive());
    canvas.Add(ui::Dialog("ReplacePopup", "Take it again?",
                          {ui::Button("ConfirmReplace", "Again", Call("Gallery", "ConfirmImageOverwrite"), kOrange),
                           ui::Button("CancelReplace", "Keep it", Call("Gallery", "CancelImageOverwrite"))})
                   .Inactive());
}

void AddVideoScrapbook(Game& game, Bundle& permanent) {
    Scene& scene = SceneOfItsOwn(game, permanent, "VideoScrapbook");
    Bundle& bundle = game.AddBundle(kPrefix + std::string("videoscrapbook"));
    bundle.AddData("ScrapbookThumb", Kit("SpriteVariable"));
    for (const char* path : {"ScrapbookVideo", "ScrapbookRecord", "ChosenVideo", "ChosenRecord"})
        bundle.AddData(path, Kit("StringVariable"));
    AddVoiceEffectsMixer(bundle);
    scene.Add(Camera2D(5, kSky));

    Node& canvas = scene.Add(ui::Canvas("VideoScrapbookCanvas", kScreen));
    canvas.Add(ui::Background(kSky, kCream));
    canvas.Add(Confetti());
    canvas.Add(ui::Title("VideoScrapbookTitle", "My videos", 64).At(0, 540));
    canvas.Add(ui::Button("VideosBack", "Back", {}, kOrange)
                   .At(-kFootButtonsApart, -560)
                   .With(Kit("LoadSceneOnClick"), {{"m_sceneToLoad", ScenePath("Gallery")}}));
    std::vector<Node> cells;
    Json items = Json::Array();
    for (int i = 0; i < kScrapbookVideos; ++i) {
        cells.push_back(ScrapbookCell(i));
        items.Add({{"ref", "ScrapbookVideo" + std::to_string(i)}});
    }
    canvas.Add(ui::Grid("ScrapbookVideos", 3, kScrapbookCell, std::move(cells), 30).At(0, 20));

    // The chosen video plays over the whole page, in the voice that its record names.
    Node& watch = canvas.Add(ui::RawImage("Watch", kScreen.x, kScreen.y).Stretch().Inactive());
    watch.With("AudioSource", {{"playOnAwake", false}}).With("VideoPlayer", {{"playOnAwake", false}});
    watch.With(Own("VideoPlayback"), {{"m_videoPath", {{"m_mode", 1}, {"m_variable", "@ChosenVideo"}}}})
        .With(Own("SetVideoFromVariable"), {{"m_path", {{"m_variable", "@ChosenVideo"}}}})
        .With(Own("AudioFXControl"), {{"m_audioMixer", "@VoiceEffects"},
                                      {"m_audioSource", "Watch"},
                                      {"m_metadataPath", {{"m_variable", "@ChosenRecord"}}}});
    // Its one button, in the middle of the foot.
    watch.Add(ui::Button("StopWatching", "Done", Call("Watch", "SetActive", false), kOrange).At(0, -520));

    scene.Add("VideoScrapbook")
        .With("FlowGraphOwner", {{"graph", ScrapbookGraph(bundle)}, {"blackboard", {{"items", items}}}});
}

}  // namespace samples::selfie
