#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "tools/content/Game.h"
#include "tools/content/Mixer.h"
#include "tools/content/Picture.h"
#include "tools/content/Scenery.h"
#include "tools/content/Sound.h"
#include "tools/content/Widgets.h"

namespace {

using namespace content;
using engine::Json;

constexpr const char* kPrefix = "vlmo_dronkle_";
constexpr int kRate = Sound::kRate;
constexpr int kBeat = kRate / 2;  // 120 beats a minute
constexpr int kBar = 4 * kBeat;
constexpr int kLevelSeconds = 12;

std::string Shell(std::string_view type) { return "Com.Quillstep.Dronkle." + std::string(type); }
std::string Dj(std::string_view type) { return "Dj." + std::string(type); }
std::string Asset(std::string_view name) { return "@" + std::string(name); }
std::string ScenePath(std::string_view scene) { return fmt::format("Assets/Scenes/{}.orvant", scene); }

// The loops are tones made here, each exactly one bar long so that they join on the bar.

/// A short hit on every beat (or every other half beat), falling in pitch like a drum.
Sound Drums(float hertz, int hitsPerBeat) {
    Sound sound;
    sound.samples.resize(kBar);
    const int spacing = kBeat / hitsPerBeat;
    for (int i = 0; i < kBar; ++i) {
        const float t = static_cast<float>(i % spacing) / kRate;
        const float pitch = hertz * (1 + 2 * std::exp(-t * 40));
        sound.samples[i] = 0.8f * std::exp(-t * 18) * std::sin(2 * std::numbers::pi_v<float> * pitch * t);
    }
    return sound;
}

/// A low note for each beat, following the notes given (semitones above A1).
Sound Bass(std::initializer_list<int> notes) {
    Sound sound;
    sound.samples.resize(kBar);
    const std::vector<int> line(notes);
    for (int i = 0; i < kBar; ++i) {
        const int beat = i / kBeat;
        const float t = static_cast<float>(i % kBeat) / kRate;
        const float hertz = 55 * std::pow(2.0f, static_cast<float>(line[beat % line.size()]) / 12);
        sound.samples[i] = 0.5f * std::min(1.0f, t * 200) * std::exp(-t * 3) *
                           std::sin(2 * std::numbers::pi_v<float> * hertz * static_cast<float>(i) / kRate);
    }
    return sound;
}

void AddSounds(Bundle& bundle) {
    bundle.Add("click_track", Silence(4.0f * kLevelSeconds))
        .Add("drums_boom", Drums(60, 1))
        .Add("drums_tick", Drums(180, 2))
        .Add("bass_walk", Bass({0, 3, 5, 7}))
        .Add("bass_hop", Bass({0, 0, 7, 5}))
        .Add("horn", Melody({12, 16, 19}, 0.12f))
        .Add("menu_music", Music(8, 3))
        .Add("cheer", Noise(0.6f))
        .Add("click", Tone(880, 0.06f))
        .Add("scratch_fwd", Sweep(300, 900, 0.15f))
        .Add("scratch_back", Sweep(900, 300, 0.15f));
}

void AddPictures(Bundle& bundle) {
    const struct {
        const char* name;
        const char* emoji;
    } kPictures[] = {{"icon_drums", "🥁"},   {"icon_bass", "🎸"},   {"icon_hit", "📯"},   {"icon_effect", "🎛️"},
                     {"face_zella", "👧"},   {"face_farlo", "👦"},  {"face_kelby", "🧒"}, {"star", "⭐"},
                     {"lock", "🔒"},         {"new", "🆕"},         {"avatar_fox", "🦊"}, {"avatar_cat", "🐱"},
                     {"level_warmup", "🌅"}, {"level_night", "🌙"}, {"disco", "🪩"},      {"round", "⚪"}};
    for (const auto& picture : kPictures) bundle.Add(picture.name, Emoji(picture.emoji, 128));
    bundle.Add("stage_room", Backdrop(kPurple, kPink))
        .Add("stage_diner", Backdrop(kOrange, kYellow))
        .Add("stage_holi", Backdrop(kPink, kTeal))
        .Add("stage_hall", Backdrop(kInk, kPurple));
}

Json Loop(std::string_view name, std::string_view clip, int type, std::string_view icon, engine::Color color,
          bool oneShot = false, bool unlocked = true) {
    return {
        {"m_name", name},        {"m_audioClip", Asset(clip)}, {"m_oneShot", oneShot},           {"m_loopType", type},
        {"m_icon", Asset(icon)}, {"m_color", color.ToHex()},   {"m_unlockedByDefault", unlocked}};
}

constexpr int kDrums = 0, kBassType = 2, kHit = 3;

Json Song(std::string_view name, bool unlocked, Json loops) {
    return {{"m_bpm", 120},
            {"m_clickTrack", Asset("click_track")},
            {"m_name", name},
            {"m_analyticsName", name},
            {"m_loops", std::move(loops)},
            {"m_unlockedByDefault", unlocked}};
}

Json Sunrise() {
    return Song("Sunrise", true,
                Json::Array({Loop("Loop Boom", "drums_boom", kDrums, "icon_drums", kOrange),
                             Loop("Loop Tick", "drums_tick", kDrums, "icon_drums", kYellow),
                             Loop("Loop Walk", "bass_walk", kBassType, "icon_bass", kBlue),
                             Loop("Horn", "horn", kHit, "icon_hit", kPink, true)}));
}

Json Moonlight() {
    return Song("Moonlight", false,
                Json::Array({Loop("Loop Tick", "drums_tick", kDrums, "icon_drums", kTeal),
                             Loop("Loop Hop", "bass_hop", kBassType, "icon_bass", kPurple),
                             Loop("Horn", "horn", kHit, "icon_hit", kPink, true)}));
}

/// Ask for drums a second into the song, and wait for them for eight seconds.
Json DrumsRequest(int character) {
    return {{"m_character", character},
            {"m_requestType", 0},
            {"m_requestParams", "DRUMS"},
            {"m_startSample", kRate},
            {"m_endSample", 9 * kRate}};
}

Json Level(std::string_view name, Json song, int stage, std::string_view sprite, Json requests,
           std::string_view htp = "", std::string_view cutscene = "") {
    return {{"m_name", name},
            {"m_htpName", htp},
            {"m_cutsceneName", cutscene},
            {"m_timeLimitSeconds", kLevelSeconds},
            {"m_song", std::move(song)},
            {"m_starThreshold1", 100},
            {"m_starThreshold2", 200},
            {"m_starThreshold3", 300},
            {"m_stage", stage},
            {"m_sprite", Asset(sprite)},
            {"m_requestList", std::move(requests)}};
}

Json Items(std::initializer_list<std::pair<int, const char*>> items) {
    Json list = Json::Array();
    for (auto [type, value] : items) list.Add(Json{{"m_unlockType", type}, {"m_value", value}});
    return list;
}

void AddData(Bundle& bundle) {
    constexpr int kSongItem = 0, kVenue = 2, kSampleItem = 3, kEffect = 4;
    bundle.AddData(
        "Progression", Dj("StoryProgression"),
        {{"m_levels",
          Json::Array(
              {Level("Warm Up", Sunrise(), 0, "level_warmup", Json::Array({DrumsRequest(0)}), "Loops"),
               Level("Big Night", Moonlight(), 3, "level_night", Json::Array({DrumsRequest(3)}), "", "Night Comic")})},
         {"m_freestyleLevel", Level("Freestyle", Sunrise(), 0, "level_warmup", Json::Array())},
         {"m_endlessLevel", Level("Endless", Sunrise(), 0, "level_warmup", Json::Array())}});
    bundle.AddData(
        "UnlockTable", Dj("Unlocks"),
        {{"m_unlocks",
          Json::Array({{{"m_level", "Warm Up"},
                        {"m_default",
                         Items({{kEffect, "Filter Effect"}, {kEffect, "Looper Effect"}, {kEffect, "Scratch Effect"}})},
                        {"m_star1", Items({{kSongItem, "Moonlight"}, {kVenue, "Holi"}})},
                        {"m_star2", Items({{kSampleItem, "Horn"}})},
                        {"m_star3", Json::Array()}}})}});
    bundle.AddData("avatar_fox", Dj("DJAvatar"), {{"m_icon", Asset("avatar_fox")}});
    bundle.AddData("avatar_cat", Dj("DJAvatar"), {{"m_icon", Asset("avatar_cat")}});
    bundle.AddData("Avatars", Dj("AvatarList"),
                   {{"m_avatarIcons", Json::Array({Asset("avatar_fox"), Asset("avatar_cat")})},
                    {"m_avatarNames", Json::Array({"Beat Fox", "Disco Cat", "Groove Owl"})}});
    bundle.AddData("LoopIcons", Dj("LoopIconMap"),
                   {{"m_typeIcons", Json::Array({{{"Type", kDrums}, {"Icon", Asset("icon_drums")}},
                                                 {{"Type", kBassType}, {"Icon", Asset("icon_bass")}},
                                                 {{"Type", kHit}, {"Icon", Asset("icon_hit")}}})}});
    bundle.AddData("AudienceIcons", Dj("CharacterIconMap"),
                   {{"m_characterIcons", Json::Array({{{"Character", 0}, {"Icon", Asset("face_zella")}},
                                                      {{"Character", 1}, {"Icon", Asset("face_farlo")}},
                                                      {{"Character", 3}, {"Icon", Asset("face_kelby")}}})}});
    Mixer("BaseMixer").AddTo(bundle);
    Mixer("FilterMixer").Effect("Lowpass", {{"resonance", 1}}).Follows("cutoff", "Cutoff", 20'000).AddTo(bundle);
}

// The app's own road: a stub, a splash, the title and the loading screen, each scene in a bundle of its own.

Scene& SceneOfItsOwn(Game& game, const Bundle& shared, const std::string& name, engine::Color sky = kSky) {
    std::string bundle = kPrefix + name;
    for (char& c : bundle) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    Scene& scene = game.AddBundle(bundle).DependsOn(shared).AddScene(name);
    scene.Add(Camera2D(5, sky));
    return scene;
}

Node LoadingScreen() {
    Node loading = ui::Canvas("LoadingScreen", ui::kLandscape, 100).With(Shell("LoadingScreenSingleton"));
    loading.Add(ui::Label("Version", "", 22).Anchor(1, 0).Pivot(1, 0).At(-16, 12)).With(Shell("SetTextUsingManifest"));
    Node& picture = loading.Add(ui::Background(kPurple, kInk).Named("LoadingPicture")).Inactive();
    picture.Add(ui::Icon("Disco", "disco", 200).At(0, 60));
    picture.Add(ui::Label("LoadingText", "Loading…", 48, kCream).At(0, -110));
    return loading;
}

void AddStart(Game& game, const Bundle& shared) {
    Scene& stub = SceneOfItsOwn(game, shared, "Stub");
    game.MainScene(game.AddBundle(std::string(kPrefix) + "stub"), "Stub");
    // The DJ app's stub waits for a tap, which has it load the splash.
    Node& stubCanvas = stub.Add(ui::Canvas());
    stubCanvas.Add(ui::Background(kPurple, kInk));
    stubCanvas.Add(ui::Icon("StubBall", "disco", 200).At(0, 160));
    stubCanvas.Add(ui::Title("StubTitle", "Tunzel DJ", 72).At(0, 10));
    stubCanvas.Add(ui::Button("Start", "Start", Call("Stub", "LoadGame")).At(0, -120));
    stub.Add("Stub").With(Shell("StubLoader"), {{"m_startupScene", "Splash"}});

    Scene& splash = SceneOfItsOwn(game, shared, "Splash");
    splash.Add(ui::Canvas()).Add(ui::Background(kPurple, kInk));
    splash.Add(LoadingScreen());
    splash.Add("Splash").With(Shell("SplashScene"), {{"m_currentScene", "Splash"}, {"m_nextScene", "Title"}});

    Scene& title = SceneOfItsOwn(game, shared, "Title");
    // The menus' music plays on across their scenes until a game begins.
    title.Add("MenuMusic")
        .With("AudioSource", {{"clip", Asset("menu_music")}, {"loop", true}, {"volume", 0.5}})
        .With(Shell("UIMusicPersistance"));
    title.Add("Title").With(Shell("TitleScreen"),
                            {{"m_mainMenuScene", ScenePath("MainMenu")}, {"m_fteScene", ScenePath("FirstRun")}});
    Node& canvas = title.Add(ui::Canvas());
    canvas.Add(ui::Background(kPurple, kPink));
    canvas.Add(ui::Icon("Ball", "disco", 180).At(0, 220));
    canvas.Add(ui::Menu("Menu", "Tunzel DJ", {ui::Button("Play", "Play", Call("Title", "PressPlay"))})).At(0, -60);
}

Node Slide(const std::string& name, std::string_view face, std::string_view line, std::vector<Node> more = {}) {
    Node slide = ui::Group(name).With("CanvasGroup").Inactive();
    if (!face.empty()) slide.Add(ui::Icon(name + "Face", face, 200).At(0, 150));
    slide.Add(ui::Title(name + "Line", line, 52).At(0, face.empty() ? 200 : -10));
    for (Node& node : more) slide.Add(std::move(node));
    slide.Add(ui::Button(name + "Next", "Next", Call("Intro", "AdvanceState")).At(0, -260));
    return slide;
}

void AddFirstRun(Game& game, const Bundle& shared) {
    Scene& scene = SceneOfItsOwn(game, shared, "FirstRun");
    scene.Add("Audio").With("AudioSource", {{"playOnAwake", false}});
    Node& canvas = scene.Add(ui::Canvas());
    canvas.Add(ui::Background(kPurple, kPink));
    canvas.Add(Slide("SlideZella", "face_zella", "Hi, I'm Zella! Let's make music."));
    canvas.Add(Slide("SlideFarlo", "face_farlo", "I'm Farlo. The crowd will ask for songs!"));
    Node toggle = ui::Toggle("DJPrefix", "DJ", true, Call("Name", "UpdateDJName")).At(-330, 40);
    canvas.Add(
        Slide("SlideName", "", "Pick your DJ name",
              {std::move(toggle), ui::Label("LeftWord", "Beat", 48).At(-120, 40),
               ui::Label("RightWord", "Fox", 48).At(160, 40),
               ui::Button("NextLeft", "Another", Call("Name", "NextLeftString"), kBlue).Size(220, 70).At(-120, -50),
               ui::Button("NextRight", "Another", Call("Name", "NextRightString"), kBlue).Size(220, 70).At(160, -50),
               ui::Label("NameConfirm", "You are {DJ_NAME}!", 34, kCream).At(0, -140),
               ui::InputField("NameEntry", "Name").Size(1, 1).At(0, -600).Inactive()}));
    Node avatarTemplate = ui::PictureButton("AvatarTemplate", "avatar_fox", Call(".", "OnClick"), 140).Inactive();
    avatarTemplate.With(Dj("AvatarButton"), {{"m_avatarImage", "AvatarTemplate"}});
    canvas.Add(Slide("SlideAvatar", "", "Pick your look",
                     {ui::Row("AvatarRow", {std::move(avatarTemplate)}).At(0, 40),
                      ui::Icon("ChosenAvatar", "round", 100).At(0, -130)}));
    canvas.Add(Slide("SlideAllSet", "disco", "You're all set, {DJ_NAME}!"))
        .Child("SlideAllSetLine")
        .With(Dj("TextReplacer"));
    scene.Add("Name").With(Dj("DJNameSpinner"), {{"m_djToggle", "DJPrefix"},
                                                 {"m_stringsLeft", Json::Array({"Beat", "Disco", "Groove"})},
                                                 {"m_stringsRight", Json::Array({"Fox", "Cat", "Owl"})},
                                                 {"m_leftText", "LeftWord"},
                                                 {"m_rightText", "RightWord"},
                                                 {"m_confirmText", "NameConfirm"},
                                                 {"m_audio", "Audio"},
                                                 {"m_clickSFX", Asset("click")}});
    scene.Add("Intro").With(Dj("IntroSequence"), {{"m_introFarlo", "SlideFarlo"},
                                                  {"m_introZella", "SlideZella"},
                                                  {"m_selectName", "SlideName"},
                                                  {"m_selectAvatar", "SlideAvatar"},
                                                  {"m_introDone", "SlideAllSet"},
                                                  {"m_gameScene", ScenePath("Game")},
                                                  {"m_progression", Asset("Progression")},
                                                  {"m_avatars", Asset("Avatars")},
                                                  {"m_nameEntry", "NameEntry"},
                                                  {"m_avatarButtonPrefab", "AvatarTemplate"},
                                                  {"m_avatarButtonParent", "AvatarRow"},
                                                  {"m_avatarIcon", "ChosenAvatar"},
                                                  {"m_audio", "Audio"},
                                                  {"m_clickSFX", Asset("click")}});
}

/// A button that fades while it is locked.
Node Lockable(Node button) {
    const std::string name = button.name();
    button.Set("Button", {{"targetGraphic", name}});
    return button;
}

void AddMainMenu(Game& game, const Bundle& shared) {
    Scene& scene = SceneOfItsOwn(game, shared, "MainMenu");
    scene.Add("Audio").With("AudioSource", {{"playOnAwake", false}});
    Node& canvas = scene.Add(ui::Canvas());
    canvas.Add(ui::Background(kPurple, kPink));
    canvas.Add(ui::Menu("Menu", "Tunzel DJ",
                        {ui::Button("Performance", "Perform", Call("MainMenu", "LoadPerformanceMode")),
                         Lockable(ui::Button("Endless", "Endless", Call("MainMenu", "LoadEndlessMode"), kBlue)),
                         Lockable(ui::Button("Freestyle", "Freestyle", Call("MainMenu", "LoadFreestyleMode"), kTeal)),
                         Lockable(ui::Button("Gallery", "Gallery", Call("MainMenu", "LoadSessionGallery"), kOrange))}));
    scene.Add("MainMenu")
        .With(Dj("MainMenu"), {{"m_venueScene", ScenePath("Venue")},
                               {"m_levelSelectScene", ScenePath("LevelSelect")},
                               {"m_galleryScene", ScenePath("Gallery")},
                               {"m_audio", "Audio"},
                               {"m_clickSFX", Asset("click")},
                               {"m_endlessModeButton", "Endless"},
                               {"m_freestyleModeButton", "Freestyle"},
                               {"m_galleryButton", "Gallery"},
                               {"m_storyProgression", Asset("Progression")}});
}

Node LevelCell(int index, std::string_view title, std::string_view sprite) {
    const std::string name = fmt::format("Level{}", index + 1);
    Node cell = Lockable(ui::PictureButton(name, sprite, Call(".", "OnClick"), 200));
    cell.Add(ui::Label(name + "Name", title, 32, kCream).At(0, -130));
    for (int star = 1; star <= 3; ++star)
        cell.Add(ui::Icon(fmt::format("{}Star{}", name, star), "star", 44).At(-60 + 60.0f * (star - 1), 120))
            .Inactive();
    cell.Add(ui::Icon(name + "Lock", "lock", 80)).Inactive();
    cell.Add(ui::Icon(name + "New", "new", 56).At(90, 90)).Inactive();
    cell.With(Dj("LevelSelectGridElement"), {{"m_star1", name + "Star1"},
                                             {"m_star2", name + "Star2"},
                                             {"m_star3", name + "Star3"},
                                             {"m_levelNew", name + "New"},
                                             {"m_button", name}});
    return cell;
}

void AddLevelSelect(Game& game, const Bundle& shared) {
    Scene& scene = SceneOfItsOwn(game, shared, "LevelSelect");
    scene.Add("Audio").With("AudioSource", {{"playOnAwake", false}});
    Node& canvas = scene.Add(ui::Canvas());
    canvas.Add(ui::Background(kPurple, kPink));
    canvas.Add(ui::Title("Heading", "Pick a show", 64).At(0, 270));
    Node& grid = canvas.Add(
        ui::Row("Levels", {LevelCell(0, "Warm Up", "level_warmup"), LevelCell(1, "Big Night", "level_night")}, 120));
    grid.With(Dj("LevelSelectGrid"), {{"m_levelProgression", Asset("Progression")},
                                      {"m_audio", "Audio"},
                                      {"m_clickSFX", Asset("click")},
                                      {"m_gameScene", ScenePath("Game")},
                                      {"m_cutsceneScene", ScenePath("Cutscene")}});
    canvas
        .Add(
            ui::Button("Swipe", "Swipe through", Call("Swipe", "LoadSceneOnClick"), kTeal).Size(260, 70).At(-420, -280))
        .With(Shell("SceneLoader"), {{"m_sceneToLoadOnClick", ScenePath("Carousel")}});
    Node back = ui::Button("Back", "Back", Call("Back", "LoadSceneOnClick"), kOrange).At(0, -280);
    canvas.Add(std::move(back.With(Shell("SceneLoader"), {{"m_sceneToLoadOnClick", ScenePath("MainMenu")}})));
}

void AddVenues(Game& game, const Bundle& shared) {
    Scene& scene = SceneOfItsOwn(game, shared, "Venue");
    Node& canvas = scene.Add(ui::Canvas());
    canvas.Add(ui::Background(kPurple, kPink));
    canvas.Add(ui::Title("Heading", "Pick a stage", 64).At(0, 270));
    Node venue = Lockable(ui::PictureButton("VenueTemplate", "stage_room", Call(".", "LoadVenue"), 220)).Inactive();
    venue.Add(ui::Icon("VenueNew", "new", 56).At(90, 90)).Inactive();
    venue.With(Dj("VenueButton"),
               {{"m_gameScene", ScenePath("Game")},
                {"m_venueSprites", Json::Array({Asset("stage_diner"), Asset("stage_holi"), Asset("stage_hall")})},
                {"m_buttonImage", "VenueTemplate"},
                {"m_button", "VenueTemplate"},
                {"m_new", "VenueNew"}});
    canvas.Add(ui::Row("Venues", {std::move(venue)}, 60));
    canvas.Add(ui::Button("Back", "Back", Call("Back", "LoadSceneOnClick"), kOrange).At(0, -280))
        .With(Shell("SceneLoader"), {{"m_sceneToLoadOnClick", ScenePath("MainMenu")}});
    scene.Add("VenueGallery")
        .With(Dj("VenueGallery"), {{"m_venueButton", "VenueTemplate"},
                                   {"m_venueParent", "Venues"},
                                   {"m_storyProgression", Asset("Progression")},
                                   {"m_unlocks", Asset("UnlockTable")}});
}

void AddCutscene(Game& game, const Bundle& shared) {
    Scene& scene = SceneOfItsOwn(game, shared, "Cutscene");
    Node& canvas = scene.Add(ui::Canvas());
    canvas.Add(ui::Background(kInk, kPurple));
    Node& comic = canvas.Add(ui::Group("NightComic"));
    const struct {
        const char* face;
        const char* line;
    } kPanels[] = {{"face_zella", "Tonight is the big night!"}, {"face_farlo", "The whole hall is waiting for you."}};
    for (int i = 0; i < 2; ++i) {
        const std::string name = fmt::format("Comic{}", i + 1);
        Node& slide = comic.Add(ui::Group(name));
        slide.Add(ui::Icon(name + "Face", kPanels[i].face, 200).At(0, 120));
        slide.Add(ui::Title(name + "Line", kPanels[i].line, 52).At(0, -50));
        slide.Add(ui::Button(name + "Next", "Next").At(0, -240));
        slide.With(Dj("CutsceneSlide"), {{"m_nextButton", name + "Next"}});
    }
    scene.Add("Cutscenes")
        .With(Dj("CutsceneManager"),
              {{"m_cutscenes", Json::Array({{{"m_name", "Night Comic"}, {"m_cutsceneRoot", "NightComic"}}})},
               {"m_debugCutscene", "Night Comic"},
               {"m_gameScene", ScenePath("Game")}});
}

/// The story levels as large pictures side by side: swipe to move, tap the middle one to play.
void AddCarousel(Game& game, const Bundle& shared) {
    Scene& scene = SceneOfItsOwn(game, shared, "Carousel");
    scene.Add("Audio").With("AudioSource", {{"playOnAwake", false}});
    Node& canvas = scene.Add(ui::Canvas());
    canvas.Add(ui::Background(kPurple, kPink));
    canvas.Add(ui::Title("Heading", "Swipe to a show", 64).At(0, 290));
    canvas.Add(ui::Untouchable(ui::Box("CentreSlot", 320, 320, {1, 1, 1, 0.15f}, 24))).With("Button");
    Node picture = ui::Untouchable(ui::Image("PictureTemplate", "", 320, 320)).Inactive();
    picture.Add(ui::Label("PictureName", "", 40, kCream).At(0, -190));
    for (int star = 1; star <= 3; ++star)
        picture.Add(ui::Icon(fmt::format("PictureStar{}", star), "star", 50).At(-70 + 70.0f * (star - 1), 220))
            .Inactive();
    picture.Add(ui::Icon("PictureLock", "lock", 100)).Inactive();
    picture.Add(ui::Icon("PictureNew", "new", 64).At(150, 150)).Inactive();
    picture.With(Dj("SelectableImageComponents"), {{"m_image", "PictureTemplate"}})
        .With(Dj("LevelImage"), {{"m_star1", "PictureStar1"},
                                 {"m_star2", "PictureStar2"},
                                 {"m_star3", "PictureStar3"},
                                 {"m_text", "PictureName"},
                                 {"m_levelLocked", "PictureLock"},
                                 {"m_levelNew", "PictureNew"}})
        .With(Dj("SelectableImageAnimation"));
    Node& strip = canvas.Add(ui::Group("Strip").Size(320, 320));
    strip.Add(std::move(picture));
    strip.With(Dj("ImageSelectionUI"), {{"m_levelProgression", Asset("Progression")},
                                        {"m_imageSetup", "Pictures"},
                                        {"m_imageObjectPrefab", "PictureTemplate"},
                                        {"m_centerButton", "CentreSlot"},
                                        {"m_maxSwipeDistForTouch", 10},
                                        {"m_audio", "Audio"},
                                        {"m_swipeSFX", Asset("click")}});
    canvas.Add(ui::Button("Back", "Back", Call("Back", "LoadSceneOnClick"), kOrange).At(0, -300))
        .With(Shell("SceneLoader"), {{"m_sceneToLoadOnClick", ScenePath("LevelSelect")}});
    scene.Add("Pictures")
        .With(Dj("LevelImageHandler"),
              {{"m_audio", "Audio"}, {"m_clickSFX", Asset("click")}, {"m_gameScene", ScenePath("Game")}});
}

void AddGallery(Game& game, const Bundle& shared) {
    Scene& scene = SceneOfItsOwn(game, shared, "Gallery");
    scene.Add("Audio").With("AudioSource", {{"playOnAwake", false}});
    Node& canvas = scene.Add(ui::Canvas());
    canvas.Add(ui::Background(kPurple, kPink));
    canvas.Add(ui::Title("Heading", "Your jams", 64).At(0, 270));
    Node sessionTemplate = ui::Button("SessionTemplate", "Jam", Call(".", "SelectSession"), kBlue).Inactive();
    canvas.Add(ui::Column("Sessions", {sessionTemplate.With(Dj("GalleryButton"))}, 16).At(0, 20));
    canvas.Add(ui::Button("Back", "Back", Call("Back", "LoadSceneOnClick"), kOrange).At(0, -280))
        .With(Shell("SceneLoader"), {{"m_sceneToLoadOnClick", ScenePath("MainMenu")}});
    Node panel =
        ui::Dialog("SessionPanel", "A saved jam",
                   {ui::Label("SessionLevel", "", 40), ui::Label("SessionDate", "", 32),
                    ui::Label("SessionTime", "", 32), ui::Button("PlaySession", "Play", Call("SessionPanel", "OnPlay")),
                    ui::Button("DeleteSession", "Delete", Call("SessionPanel", "OnDelete"), kOrange),
                    ui::Button("CloseSession", "Close", Call("SessionPanel", "PlayButtonSFX"), kBlue)
                        .On("Button", "onClick", Call("SessionPanel", "SetActive", false))})
            .Inactive();
    panel.With(Dj("GallerySelectPanel"), {{"m_levelName", "SessionLevel"},
                                          {"m_date", "SessionDate"},
                                          {"m_time", "SessionTime"},
                                          {"m_gameScene", ScenePath("Game")},
                                          {"m_audioSrc", "Audio"},
                                          {"m_clickClip", Asset("click")}});
    canvas.Add(std::move(panel));
    scene.Add("Gallery").With(Dj("SessionGallery"), {{"m_galleryButton", "SessionTemplate"},
                                                     {"m_galleryParent", "Sessions"},
                                                     {"m_levels", Asset("Progression")},
                                                     {"m_selectPanel", "SessionPanel"}});
}

Node RequestSlot(int index) {
    const std::string name = fmt::format("Request{}", index + 1);
    Node slot = ui::Panel(name, 300, 120).At(-170 + 340.0f * index, 0).Inactive();
    slot.Add(ui::Icon(name + "Face", "face_zella", 84).At(-95, 5));
    slot.Add(ui::Icon(name + "Play", "icon_drums", 72).At(40, 10));
    slot.Add(ui::Icon(name + "Stop", "icon_drums", 72).At(40, 10)).Inactive();
    slot.Add(ui::Icon(name + "Effect", "icon_effect", 72).At(40, 10)).Inactive();
    slot.Add(ui::Group(name + "Goal")).Inactive().Add(ui::Label(name + "GoalText", "", 30).At(30, 25));
    slot.Add(ui::Group(name + "Counter")).Inactive().Add(ui::Label(name + "CounterText", "0", 30).At(30, -15));
    slot.Add(ui::Bar(name + "Timer", 0, kGreen).Size(240, 16).At(10, -48));
    slot.With(Dj("AudienceRequestUI"), {{"m_playLoopIcon", name + "Play"},
                                        {"m_stopLoopIcon", name + "Stop"},
                                        {"m_effectIcon", name + "Effect"},
                                        {"m_loopCounterText", name + "CounterText"},
                                        {"m_goalText", name + "GoalText"},
                                        {"m_goalTextParent", name + "Goal"},
                                        {"m_loopCounterParent", name + "Counter"},
                                        {"m_audienceMemberIcon", name + "Face"},
                                        {"m_timerFill", name + "Timer/Fill"},
                                        {"m_panel", name},
                                        {"m_loopIconMap", Asset("LoopIcons")},
                                        {"m_audienceIconMap", Asset("AudienceIcons")}});
    return slot;
}

Node LoopButtonTemplate() {
    Node button = ui::PictureButton("LoopTemplate", "", Call(".", "StartLoop"), 150).Inactive();
    button.Add(ui::Untouchable(ui::Image("LoopArc", "", 150, 150)))
        .Set("Image", {{"imageType", 3}, {"fillAmount", 0}, {"fillOrigin", 3}});
    button.Add(ui::Icon("LoopIcon", "icon_drums", 90));
    button.Add(ui::Icon("LoopLock", "lock", 70).At(45, -45)).Inactive();
    button.With(Dj("LoopButton"), {{"m_icon", "LoopIcon"},
                                   {"m_radialFill", "LoopArc"},
                                   {"m_locked", "LoopLock"},
                                   {"circleSprite", Asset("round")}});
    return button;
}

Node EffectToggle(const std::string& name, std::string_view caption, int kind, Json mixerFields) {
    Node toggle = ui::Toggle(name, caption, false, Call(name, "ToggleEffectMode")).Size(220, 70);
    toggle.Add(ui::Icon(name + "Lock", "lock", 56).At(-80, 0)).Inactive();
    Json fields = Json{{"m_name", caption == "Filter"   ? "Filter Effect"
                                  : caption == "Looper" ? "Looper Effect"
                                                        : "Scratch Effect"},
                       {"m_fxType", kind},
                       {"m_locked", name + "Lock"},
                       {"m_effectPanelBackground", std::string(caption) + "Background"},
                       {"m_footerBlockInput", "FooterBlock"},
                       {"m_baseMixer", Asset("BaseMixer")}};
    fields.Merge(mixerFields);
    toggle.With(Dj("EffectControl"), fields);
    return toggle;
}

Node EffectPanel() {
    Node parent = ui::Box("EffectPanel", 1000, 300, {1, 1, 1, 0.25f}, 24).At(0, -40).Inactive();
    parent.Add(ui::Label("FilterBackground", "Slide up and across to filter", 36, kCream).At(0, 118)).Inactive();
    parent.Add(ui::Label("LooperBackground", "Hold to loop: further right is shorter", 36, kCream).At(0, 118))
        .Inactive();
    parent.Add(ui::Label("ScratchBackground", "Rub back and forth to scratch", 36, kCream).At(0, 118)).Inactive();
    parent.Add(ui::Untouchable(ui::Icon("MarkerTemplate", "round", 60))).Inactive();
    parent.Add(Node("Trail").Size(1000, 300).With(
        "Dj.TrailLine", {{"color", kCream.WithAlpha(0.8f).ToHex()}, {"width", 10}, {"raycastTarget", false}}));
    // The looper's slices by the screen's quarters: a beat, a half, a quarter and an eighth.
    const char* kSlices[] = {"Slice1", "Slice2", "Slice4", "Slice8"};
    for (int i = 0; i < 4; ++i)
        parent.Add(ui::Untouchable(ui::Box(kSlices[i], 230, 40, kYellow, 12)).At(-375 + 250.0f * i, -115)).Inactive();
    parent.Add("ScratchFwd").With("AudioSource", {{"playOnAwake", false}, {"clip", Asset("scratch_fwd")}});
    parent.Add("ScratchBack").With("AudioSource", {{"playOnAwake", false}, {"clip", Asset("scratch_back")}});
    parent.With(Dj("EffectPanel"), {{"m_markerImagePrefab", "MarkerTemplate"},
                                    {"m_lineRenderer", "Trail"},
                                    {"m_looperUI",
                                     {{"m_loopQuadrantFull", "Slice1"},
                                      {"m_loopQuadrantHalf", "Slice2"},
                                      {"m_loopQuadrantQuarter", "Slice4"},
                                      {"m_loopQuadrantEighth", "Slice8"}}},
                                    {"m_scratcher",
                                     {{"m_scratchFastFwd", "ScratchFwd"},
                                      {"m_scratchSlowFwd", "ScratchFwd"},
                                      {"m_scratchFastBack", "ScratchBack"},
                                      {"m_scratchSlowBack", "ScratchBack"},
                                      {"m_speedSlowScratch", 0.3},
                                      {"m_speedFastScratch", 0.1},
                                      {"m_scratchDistance", 0.1}}}});
    return parent;
}

Node Stage(int index, std::string_view backdrop) {
    const std::string name = fmt::format("Stage{}", index);
    Node stage = ui::Group(name);
    stage.Add(ui::Background(backdrop).Named(name + "Backdrop"));
    stage.Add(ui::Icon(name + "Avatar", "round", 120).At(520, 40));
    // The crowd's two meters stand upright at the sides of the stage.
    stage.Add(ui::Bar(name + "HypeLeft", 0, kPink).Size(200, 24).Rotated(90).At(-590, -60));
    stage.Add(ui::Bar(name + "HypeRight", 0, kPink).Size(200, 24).Rotated(90).At(590, -140));
    // Two rows of the crowd that bob in endless loops; the hype sets how far.
    const struct {
        const char* row;
        float y;
        float bob;
    } kRows[] = {{"Back", -175, 34}, {"Front", -228, 0}};
    for (const auto& row : kRows) {
        const std::string rowName = name + "Crowd" + row.row;
        Node& crowd = stage.Add(ui::Group(rowName).At(0, row.y));
        for (int i = 0; i < (row.bob > 0 ? 8 : 9); ++i)
            crowd.Add(ui::Icon(fmt::format("{}{}", rowName, i), i % 2 ? "face_farlo" : "face_kelby", 44)
                          .At(-560 + 140.0f * i + (row.bob > 0 ? 70 : 0), 0));
        crowd.With("TweenAnimation", {{"kind", 2},
                                      {"value", Json::Array({0, row.bob, 0})},
                                      {"relative", true},
                                      {"duration", 0.5},
                                      {"loops", -1},
                                      {"loopType", 1}});
    }
    stage.With(Dj("StageReferences"), {{"m_avatarImage", name + "Avatar"},
                                       {"m_audienceAnimFront", name + "CrowdFront"},
                                       {"m_audienceAnimBack", name + "CrowdBack"},
                                       {"m_hypeFill1", name + "HypeLeft/Fill"},
                                       {"m_hypeFill2", name + "HypeRight/Fill"}});
    return stage;
}

void AddPanels(Node& canvas) {
    Node intro = ui::Shade("IntroCard");
    Node& card = intro.Add(ui::Panel("IntroCardPanel", 560, 380));
    card.Add(ui::Title("IntroLevel", "", 56).At(0, 120));
    card.Add(ui::Group("GoalInfo")).Add(ui::Label("GoalInfoText", "Score to earn three stars", 32).At(0, 40));
    card.Add(ui::Label("GoalText", "", 48).At(0, -20));
    card.Add(ui::Label("TapToStart", "Tap to start", 36, kBlue).At(0, -130));
    intro.With(Dj("IntroPanel"), {{"m_levelText", "IntroLevel"},
                                  {"m_goalInfoText", "GoalInfoText"},
                                  {"m_goalText", "GoalText"},
                                  {"m_goalInfo", "GoalInfo"},
                                  {"cheerSFX", Asset("cheer")}});
    canvas.Add(std::move(intro));

    Node pause = ui::Dialog("PauseMenu", "Paused",
                            {ui::Button("Resume", "Resume", Call("PauseMenu", "ResumeGame")),
                             ui::Button("SaveFromPause", "Save jam", Call("PauseMenu", "SaveSession"), kBlue),
                             ui::Button("HowTo", "How to play", Call("PauseMenu", "ShowHTPAccess"), kTeal),
                             ui::Button("Quit", "Quit", Call("PauseMenu", "QuitGame"), kOrange),
                             ui::Button("Win", "Win", Call("PauseMenu", "WinLevel"), kPurple)})
                     .Inactive();
    pause.With(Dj("PauseMenu"), {{"m_winButton", "Win"}, {"m_exitText", "Quit/Label"}, {"buttonSFX", Asset("click")}});
    canvas.Add(std::move(pause));

    Node stars = ui::Row(
        "ResultStars", {ui::Icon("ResultStar1", "star", 90).Inactive(), ui::Icon("ResultStar2", "star", 90).Inactive(),
                        ui::Icon("ResultStar3", "star", 90).Inactive()});
    Node results =
        ui::Dialog("Results", "Show over!",
                   {ui::Group("ResultScore").Size(400, 60).Holding({ui::Label("ResultScoreText", "", 44)}),
                    std::move(stars.Size(400, 100)), ui::Button("Exit", "Exit", Call("Results", "ExitGame"), kOrange),
                    ui::Button("Replay", "Replay", Call("Results", "ReplayGame")),
                    ui::Button("SaveSession", "Save jam", Call("Results", "SaveSession"), kBlue)})
            .Inactive();
    results.With(Dj("ResultsPanel"), {{"m_scoreText", "ResultScoreText"},
                                      {"m_headerText", "Results/Panel/Title"},
                                      {"m_score", "ResultScore"},
                                      {"m_stars", "ResultStars"},
                                      {"m_exitButtonText", "Exit/Label"},
                                      {"m_saveSessionButton", "SaveSession"},
                                      {"m_star1", "ResultStar1"},
                                      {"m_star2", "ResultStar2"},
                                      {"m_star3", "ResultStar3"}});
    canvas.Add(std::move(results));

    Node unlocks = ui::Dialog("UnlockPanel", "New to play with!",
                              {ui::Label("UnlockSongs", "", 36).With(Dj("UnlockPanelItem")),
                               ui::Label("UnlockSamples", "", 36).With(Dj("UnlockPanelItem")),
                               ui::Label("UnlockFX", "", 36).With(Dj("UnlockPanelItem")),
                               ui::Label("UnlockVenues", "", 36).With(Dj("UnlockPanelItem")),
                               ui::Label("UnlockLoops", "", 36).With(Dj("UnlockPanelItem")),
                               ui::Button("CloseUnlocks", "Great!", Call("UnlockPanel", "ClickCloseButton"))})
                       .Inactive();
    for (const char* row : {"UnlockSongs", "UnlockSamples", "UnlockFX", "UnlockVenues", "UnlockLoops"})
        unlocks.Child(std::string("Panel/") + row).Set(Dj("UnlockPanelItem"), {{"m_text", row}});
    unlocks.With(Dj("UnlockPanel"), {{"m_songUnlocks", "UnlockSongs"},
                                     {"m_sampleUnlocks", "UnlockSamples"},
                                     {"m_fxUnlocks", "UnlockFX"},
                                     {"m_venueUnlocks", "UnlockVenues"},
                                     {"m_loopUnlocks", "UnlockLoops"}});
    canvas.Add(std::move(unlocks));

    // How to play: the page's slides, copied into the overlay when it is shown.
    Node& pages = canvas.Add(ui::Group("HowToPlaySlides")).Inactive();
    const char* kPages[] = {"Tap a loop: it joins at the next bar.", "Answer the crowd before their time runs out!"};
    for (int i = 0; i < 2; ++i) {
        const std::string name = fmt::format("HowToLoops{}", i + 1);
        Node slide = ui::Panel(name, 700, 360);
        slide.Add(ui::Paragraph(name + "Text", kPages[i], 600, 160, 40).At(0, 50));
        slide.Add(ui::Button(name + "Next", "Got it", Call(name + "Next", "Advance")).At(0, -110))
            .With(Dj("HTPAdvanceButton"));
        pages.Add(std::move(slide));
    }
    Node htp = ui::Shade("HowToPlay").Inactive();
    htp.With(Dj("HTPPanel"),
             {{"m_htpList",
               Json::Array({{{"m_name", "Loops"}, {"m_slides", Json::Array({"HowToLoops1", "HowToLoops2"})}}})}});
    Node access = ui::Dialog("HowToPlayPages", "How to play", {}).Inactive();
    Node pageButton = ui::Button("PageTemplate", "Page", Call(".", "OnClick"), kBlue).Inactive();
    access.Child("Panel").Add(pageButton.With(Dj("HTPAccessButton")));
    access.With(
        Dj("HTPAccessPanel"),
        {{"m_buttonPrefab", "PageTemplate"}, {"m_buttonParent", "HowToPlayPages/Panel"}, {"m_htpPanel", "HowToPlay"}});
    canvas.Add(std::move(access));
    canvas.Add(std::move(htp));

    Node endGame = ui::Shade("EndGamePanel").Inactive();
    endGame.Add(ui::Title("EndGameText", "Endless mode is open!", 64));
    canvas.Add(std::move(endGame.With(Dj("EndGamePanel"))));
}

void AddGame(Game& game, const Bundle& shared) {
    Scene& scene = SceneOfItsOwn(game, shared, "Game", kInk);
    scene.Add("Crowd").With("AudioSource", {{"playOnAwake", false}, {"clip", Asset("cheer")}});
    scene.Add("Cheer").With("AudioSource", {{"playOnAwake", false}, {"clip", Asset("cheer")}, {"volume", 0.4}});
    scene.Add("Output").With(Dj("AudioOut"));
    scene.Add("Hype").With(Dj("HypeFeedback"));
    Node& canvas = scene.Add(ui::Canvas());
    canvas.Add(Stage(0, "stage_room"));
    canvas.Add(Stage(1, "stage_diner")).Inactive();
    canvas.Add(Stage(2, "stage_holi")).Inactive();
    canvas.Add(Stage(3, "stage_hall")).Inactive();

    Node& header = canvas.Add(ui::Group("Header"));
    header.Add(ui::Group("TimeHolder")).Add(ui::Title("TimeText", "0m 12s", 44).Anchor(0, 1).At(110, -40));
    Node& score = header.Add(ui::Group("ScoreHolder"));
    score.Add(ui::Label("ScoreCaption", "Score", 28, kCream).Anchor(1, 1).At(-420, -45));
    score.Add(ui::Title("ScoreText", "0", 44).Anchor(1, 1).At(-260, -45));
    Node& requests = header.Add(ui::Group("RequestHolder"));
    requests.Add(ui::Label("RequestCaption", "Requests", 28, kCream).Anchor(1, 1).At(-420, -105));
    requests.Add(ui::Title("RequestCount", "0", 40).Anchor(1, 1).At(-260, -105));
    Node& slots = requests.Add(ui::Group("Slots").At(0, 240));
    slots.Add(RequestSlot(0));
    slots.Add(RequestSlot(1));
    header.Add(ui::RoundButton("PauseButton", "II", Call("PauseMenu", "PauseGame")).Anchor(1, 1).At(-80, -75));
    header.Add(ui::Title("BeatCounter", "0", 65).Anchor(0, 1).At(110, -110));
    Node& beats = header.Add(ui::Group("BeatTracker"));
    for (int beat = 0; beat < 4; ++beat)
        beats.Add(ui::Icon(fmt::format("Beat{}", beat), "round", 36).Anchor(0, 1).At(50 + 40.0f * beat, -165));
    beats.Add(ui::Bar("BarProgress", 0, kYellow).Size(160, 12).Anchor(0, 1).At(110, -195));
    beats.With(Dj("BeatTracker"), {{"m_beat0", "Beat0"},
                                   {"m_beat1", "Beat1"},
                                   {"m_beat2", "Beat2"},
                                   {"m_beat3", "Beat3"},
                                   {"m_barProgress", "BarProgress/Fill"},
                                   {"m_loopManager", "Loops"}});
    Node& pins = header.Add(ui::Group("LevelBars").At(0, -200));
    pins.Add(ui::Untouchable(ui::Box("Pin", 16, 16, kCream, 8)));
    pins.With(Dj("AudioPins"), {{"m_pinTemplate", "Pin"}, {"m_pinSpacing", 28}, {"PinScale", 120}});
    header
        .Add(ui::Button("SongButton", "Songs", Call("Game", "ShowSongSelection"), kTeal)
                 .Size(200, 70)
                 .Anchor(0, 1)
                 .At(120, -260))
        .Inactive();

    canvas.Add(ui::Row("LoopPanel1", {}, 30).At(0, -20));
    canvas.Add(ui::Row("LoopPanel2", {}, 30).At(0, -20)).Inactive();
    canvas.Add(LoopButtonTemplate());
    canvas.Add(ui::Title("ReplayBanner", "Replaying your jam", 56).At(0, -20)).Inactive();

    Node& footer = canvas.Add(ui::Group("Footer"));
    footer.Add(ui::Row("Effects",
                       {EffectToggle("FilterToggle", "Filter", 0,
                                     {{"m_effectMixer", Asset("FilterMixer")},
                                      {"m_paramXName", "Cutoff"},
                                      {"m_effectMinX", 30},
                                      {"m_effectMaxX", 20'000}}),
                        EffectToggle("LooperToggle", "Looper", 1, Json::Object()),
                        EffectToggle("ScratchToggle", "Scratch", 2, Json::Object())},
                       30)
                   .At(0, -300));
    footer.Add(ui::Shade("FooterBlock", {0, 0, 0, 0})).Inactive();
    canvas.Add(EffectPanel());

    Node songs = ui::Dialog("SongPanel", "Pick a song", {});
    Node songTemplate = ui::Button("SongTemplate", "Song", Call(".", "SelectSong"), kBlue).Inactive();
    songTemplate.Add(ui::Icon("SongLock", "lock", 50).At(120, 0)).Inactive();
    songTemplate.With(Dj("SongButton"), {{"m_songName", "SongTemplate/Label"}, {"m_locked", "SongLock"}});
    songs.Child("Panel").Add(std::move(songTemplate));
    canvas.Add(std::move(songs.With(Dj("SongPanel"), {{"m_songButtonPrefab", "SongTemplate"}}).Inactive()));
    Node& flying = canvas.Add(ui::Group("FlyingScores"));
    flying.Add(ui::Title("FlyingScore", "0", 56))
        .Inactive()
        .With(Dj("ScoreFeedback"), {{"m_scoreText", "FlyingScore"}});
    AddPanels(canvas);

    scene.Add("Loops").With(Dj("LoopManager"), {{"m_bpm", 120},
                                                {"m_loopButtonPrefab", "LoopTemplate"},
                                                {"m_loopParent1", "LoopPanel1"},
                                                {"m_loopParent2", "LoopPanel2"},
                                                {"m_beatCounterText", "BeatCounter"},
                                                {"m_effectParent", "EffectPanel"},
                                                {"m_playbackParent", "ReplayBanner"}});
    scene.Add("HUD").With(Dj("GameplayHUD"), {{"m_requestsParent", "RequestHolder"},
                                              {"m_footerParent", "Footer"},
                                              {"m_timeParent", "TimeHolder"},
                                              {"m_scoreParent", "ScoreHolder"},
                                              {"m_requestsCounterText", "RequestCount"},
                                              {"m_timeRemainingText", "TimeText"},
                                              {"m_totalScoreText", "ScoreText"},
                                              {"m_pauseButton", "PauseButton"},
                                              {"m_scoreFeedbackParent", "FlyingScores"},
                                              {"m_scoreFeedbackPrefab", "FlyingScore"}});
    scene.Add("Game").With(
        Dj("GameManager"),
        {{"m_loopManager", "Loops"},
         {"m_storyProgression", Asset("Progression")},
         {"m_unlocks", Asset("UnlockTable")},
         {"m_avatars", Asset("Avatars")},
         {"m_scoreZones", Json::Array({{{"m_start", 0}, {"m_color", kGreen.ToHex()}, {"m_score", 300}},
                                       {{"m_start", 0.5}, {"m_color", kOrange.ToHex()}, {"m_score", 200}}})},
         {"m_songs", Json::Array({Sunrise(), Moonlight()})},
         {"m_debugLevelData", Level("Endless", Sunrise(), 0, "level_warmup", Json::Array())},
         {"m_pauseMenu", "PauseMenu"},
         {"m_introPanel", "IntroCard"},
         {"m_resultsPanel", "Results"},
         {"m_endGamePanel", "EndGamePanel"},
         {"m_unlockPanel", "UnlockPanel"},
         {"m_songPanel", "SongPanel"},
         {"m_effectPanel", "EffectPanel"},
         {"m_htpPanel", "HowToPlay"},
         {"m_htpAccessPanel", "HowToPlayPages"},
         {"m_songButton", "SongButton"},
         {"m_hud", "HUD"},
         {"m_hypeFeedback", "Hype"},
         {"m_stages", Json::Array({"Stage0", "Stage1", "Stage2", "Stage3"})},
         {"m_fxButtons", Json::Array({"FilterToggle", "LooperToggle", "ScratchToggle"})},
         {"m_requestSlots", Json::Array({"Request1", "Request2"})},
         {"m_crowdSFX", "Crowd"},
         {"m_requestCheer", "Cheer"}});
}

}  // namespace

namespace samples {

void Dj(Game& game) {
    game.Listed("A DJ game: loops on the beat, effects and the crowd's requests");
    Bundle& shared = game.AddBundle(std::string(kPrefix) + "permanently_loaded");
    AddSounds(shared);
    AddPictures(shared);
    AddData(shared);
    AddStart(game, shared);
    AddFirstRun(game, shared);
    AddMainMenu(game, shared);
    AddLevelSelect(game, shared);
    AddGallery(game, shared);
    AddVenues(game, shared);
    AddCarousel(game, shared);
    AddCutscene(game, shared);
    AddGame(game, shared);
}

}  // namespace samples
