#include <cctype>

#include <fmt/format.h>

#include "games/dj/sample/SampleParts.h"
#include "tools/content/Game.h"
#include "tools/content/Mixer.h"
#include "tools/content/Picture.h"
#include "tools/content/Scenery.h"
#include "tools/content/Sound.h"
#include "tools/content/Widgets.h"

namespace samples::dj {

using namespace content;

// The app's own road: a stub, a splash, the title and the loading screen, each scene in a bundle of its own.
Scene& SceneOfItsOwn(Game& game, const Bundle& shared, const std::string& name, engine::Color sky) {
    std::string bundle = kPrefix + name;
    for (char& c : bundle) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    Scene& scene = game.AddBundle(bundle).DependsOn(shared).AddScene(name);
    scene.Add(Camera2D(5, sky));
    return scene;
}

namespace {

/// Held upright, a menu stands its parts in a column this tall over the screen's middle, laid out for a phone's
/// screen; the column's parts reach to 905 above the middle and below it, and the rest is their margin.
constexpr float kUprightColumnHeight = 2000;

/// The frame that holds a menu's parts, over the canvas's middle. Sideways, and upright on a phone, it keeps their
/// sizes and places; upright on a shorter screen, as a tablet's, it shrinks them evenly until the column fits.
Node& UprightColumn(Node& canvas) {
    // Sideways the room reaches past the screen by the column's height, so the frame keeps its size there.
    Node& room = canvas.Add(ui::Group("ColumnRoom").Size(0, kUprightColumnHeight));
    room.With("UprightLayout",
              {{"anchor", engine::Vec2{0, 0}}, {"anchorMax", engine::Vec2{1, 1}}, {"size", engine::Vec2{0, 0}}});
    return room.Add(Node("MenuColumn").Size(ui::kLandscape.x, kUprightColumnHeight).With("FitInsideFitter"));
}

constexpr float kSlimmerThan = 0.6f;  // width over height: an upright phone's
constexpr float kHeadingGrowth = 1.6f, kBackGrowth = 1.7f;

/// Held upright, at `tablet` grown by `tabletGrowth` on a tablet, whose column is shrunk to its shorter screen, and at
/// `phone` grown by `phoneGrowth` on a phone.
Node& UprightOnATabletAndAPhone(Node& node, engine::Vec2 tablet, float tabletGrowth, engine::Vec2 phone,
                                float phoneGrowth) {
    return Upright(node, tablet, tabletGrowth)
        .Set("UprightLayout", {{"slimmerThan", kSlimmerThan}, {"slimPosition", phone}, {"slimScale", phoneGrowth}});
}

/// Held upright, at `tablet` on a tablet and at `phone` on a phone, grown alike.
Node& UprightOnATabletAndAPhone(Node& node, engine::Vec2 tablet, engine::Vec2 phone, float growth) {
    return UprightOnATabletAndAPhone(node, tablet, growth, phone, growth);
}

/// Sideways on a screen nearer square than this, as a tablet's, whose canvas is taller than a phone's, at `position`
/// grown by `growth`: a column laid out for a phone's band leaves a tall band bare above or below it there.
constexpr float kSidewaysTabletShape = 1.5f;  // width over height: between a 4:3 tablet's and a 16:9 screen's

Node& OnASidewaysTablet(Node& node, engine::Vec2 position, float growth) {
    return node.Set("UprightLayout",
                    {{"narrowerThan", kSidewaysTabletShape}, {"narrowPosition", position}, {"narrowScale", growth}});
}

// Held upright, the first screen's and the title's parts grow and stand near enough to one another that, on a tablet
// as on a phone, no band across the screen is left bare, and far enough apart to read as separate parts. Sideways on
// a tablet they grow a little and spread down its taller screen, where they left its lower third bare.
constexpr float kUprightStartGrowth = 2.6f;
constexpr float kSidewaysTabletGrowth = 1.3f;
constexpr float kUprightTitleBallGrowth = 2.8f, kUprightTitleMenuGrowth = 2.4f;
// Held upright the main menu's card grows nearly to the phone's width, so that no band is left bare above or below it.
constexpr float kUprightMainMenuGrowth = 2.6f;

/// Faint notes strewn in staggered rows over a menu's backdrop, from its foot to its top at every shape: a screen of a
/// few parts, such as a row of stages on a sideways screen or two jams on an upright phone, leaves no tall band of its
/// plain gradient between them. They take no touches.
Node StrewnNotes() {
    constexpr int kRows = 9, kAcross = 5;
    constexpr float kNoteSize = 56, kFaint = 0.3f;
    const std::string faint = kWhite.WithAlpha(kFaint).ToHex();
    Node notes = ui::Group("Notes");
    for (int row = 0; row < kRows; ++row) {
        const float stagger = row % 2 ? 0.75f : 0.25f;
        for (int column = 0; column < kAcross; ++column)
            notes.Add(ui::Icon(fmt::format("Note{}", row * kAcross + column), (row + column) % 2 ? "notes" : "note",
                               kNoteSize)
                          .Set("Image", {{"color", faint}})
                          .Anchor((column + stagger) / kAcross, (row + 0.5f) / kRows));
    }
    return notes;
}

Node LoadingScreen() {
    Node loading = ui::Canvas("LoadingScreen", ui::kLandscape, 100).With(Shell("LoadingScreenSingleton"));
    loading.Add(ui::Label("Version", "", 22).Anchor(1, 0).Pivot(1, 0).At(-16, 12)).With(Shell("SetTextUsingManifest"));
    // The picture takes every touch while it is up: the scene beneath stays until the next one comes, and its buttons
    // must not act on what the change is taking away.
    Node& picture =
        loading.Add(ui::Background(kPurple, kInk).Named("LoadingPicture").Set("Image", {{"raycastTarget", true}}))
            .Inactive();
    picture.Add(ui::Icon("Disco", "disco", 200).At(0, 60));
    picture.Add(ui::Label("LoadingText", "Loading…", 48, kCream).At(0, -110));
    return loading;
}

void AddStart(Game& game, const Bundle& shared) {
    Scene& stub = SceneOfItsOwn(game, shared, "Stub");
    game.MainScene(game.AddBundle(std::string(kPrefix) + "stub"), "Stub");
    // The DJ app's stub waits for a tap, which has it load the splash.
    // Held upright, its parts grow and stand in a column over the height, as the title's do.
    Node& stubCanvas = stub.Add(ui::Canvas());
    stubCanvas.Add(ui::Background(kPurple, kInk));
    stubCanvas.Add(StrewnNotes());
    Node& stubColumn = UprightColumn(stubCanvas);
    OnASidewaysTablet(
        Upright(stubColumn.Add(ui::Icon("StubBall", "disco", 200).At(0, 220)), {0, 640}, kUprightStartGrowth), {0, 270},
        kSidewaysTabletGrowth);
    OnASidewaysTablet(
        Upright(stubColumn.Add(ui::Title("StubTitle", "Tunzel DJ", 72).At(0, 40)), {0, 20}, kUprightStartGrowth),
        {0, 20}, kSidewaysTabletGrowth);
    OnASidewaysTablet(Upright(stubColumn.Add(ui::Button("Start", "Start", Call("Stub", "LoadGame")).At(0, -170)),
                              {0, -620}, kUprightStartGrowth),
                      {0, -280}, kSidewaysTabletGrowth);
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
    canvas.Add(StrewnNotes());
    Node& column = UprightColumn(canvas);
    OnASidewaysTablet(Upright(column.Add(ui::Icon("Ball", "disco", 180).At(0, 220)), {0, 520}, kUprightTitleBallGrowth),
                      {0, 260}, kSidewaysTabletGrowth);
    OnASidewaysTablet(
        Upright(column.Add(ui::Menu("Menu", "Tunzel DJ", {ui::Button("Play", "Play", Call("Title", "PressPlay"))}))
                    .At(0, -60),
                {0, -480}, kUprightTitleMenuGrowth),
        {0, -120}, kSidewaysTabletGrowth);
}

/// Of a slide's line, held upright: the slide grows by 1.6, so the line leaves a margin of 64 at either side.
constexpr float kUprightLineWidth = 720;

/// Held upright, a slide grows by this, and its parts stand in a column over the height: the face or the heading at
/// the top, Next at the foot and the slide's own parts, grown further, between them.
constexpr float kUprightSlideGrowth = 1.6f;
constexpr float kUprightFaceY = 380, kUprightFaceScale = 1.5f;
/// On a tablet's shorter screen, which shrinks the column, the face grows further and its line stands midway down to
/// Next, where the phone's places left a third of the screen bare between the line and Next.
constexpr float kTabletFaceY = 330, kTabletFaceScale = 1.8f, kTabletFaceLineY = -100;
constexpr float kUprightHeadingY = 430, kUprightHeadingScale = 1.3f;
constexpr float kUprightNextY = -470, kUprightNextScale = 1.4f;

/// A part of a slide at `sideways` that, held upright, stands at `upright` and grows by `scale`.
Node SlidePart(Node part, engine::Vec2 sideways, engine::Vec2 upright, float scale) {
    part.At(sideways.x, sideways.y);
    Upright(part, upright, scale);
    return part;
}

Node Slide(const std::string& name, std::string_view face, std::string_view line, std::vector<Node> more = {}) {
    Node slide = ui::Group(name).With("CanvasGroup").Inactive();
    Upright(slide, {0, 0}, kUprightSlideGrowth);
    if (!face.empty())
        UprightOnATabletAndAPhone(slide.Add(ui::Icon(name + "Face", face, 200).At(0, 150)), {0, kTabletFaceY},
                                  kTabletFaceScale, {0, kUprightFaceY}, kUprightFaceScale);
    // Held upright, the grown line wraps inside the screen's width.
    const float lineY = face.empty() ? 200 : -10;
    const float lineScale = face.empty() ? kUprightHeadingScale : 1;
    Node& lineNode = slide.Add(ui::Title(name + "Line", line, 52).At(0, lineY).Set("Text", {{"wrap", true}}));
    if (face.empty())
        Upright(lineNode, {0, kUprightHeadingY}, lineScale);
    else
        UprightOnATabletAndAPhone(lineNode, {0, kTabletFaceLineY}, {0, 40}, lineScale);
    lineNode.Set("UprightLayout", {{"size", engine::Vec2{kUprightLineWidth / lineScale, 140}}});
    for (Node& node : more) slide.Add(std::move(node));
    slide.Add(SlidePart(ui::Button(name + "Next", "Next", Call("Intro", "AdvanceState")), {0, -260}, {0, kUprightNextY},
                        kUprightNextScale));
    return slide;
}

void AddFirstRun(Game& game, const Bundle& shared) {
    Scene& scene = SceneOfItsOwn(game, shared, "FirstRun");
    scene.Add("Audio").With("AudioSource", {{"playOnAwake", false}});
    Node& canvas = scene.Add(ui::Canvas());
    canvas.Add(ui::Background(kPurple, kPink));
    canvas.Add(StrewnNotes());
    Node& column = UprightColumn(canvas);
    column.Add(Slide("SlideZella", "face_zella", "Hi, I'm Zella! Let's make music."));
    column.Add(Slide("SlideFarlo", "face_farlo", "I'm Farlo. The crowd will ask for songs!"));
    // Held upright, the name's parts grow by this and stand apart over the middle of the slide.
    constexpr float kNameScale = 1.25f;
    column.Add(Slide(
        "SlideName", "", "Pick your DJ name",
        {SlidePart(ui::Toggle("DJPrefix", "DJ", true, Call("Name", "UpdateDJName")), {-330, 40}, {0, 250}, kNameScale),
         SlidePart(ui::Label("LeftWord", "Beat", 48), {-120, 40}, {-150, 110}, kNameScale),
         SlidePart(ui::Label("RightWord", "Fox", 48), {160, 40}, {200, 110}, kNameScale),
         SlidePart(ui::Button("NextLeft", "Another", Call("Name", "NextLeftString"), kBlue).Size(220, 70), {-120, -50},
                   {-150, -30}, kNameScale),
         SlidePart(ui::Button("NextRight", "Another", Call("Name", "NextRightString"), kBlue).Size(220, 70), {160, -50},
                   {200, -30}, kNameScale),
         SlidePart(ui::Label("NameConfirm", "You are {DJ_NAME}!", 34, kCream), {0, -140}, {0, -220}, kNameScale),
         ui::InputField("NameEntry", "Name").Size(1, 1).At(0, -600).Inactive()}));
    Node avatarTemplate = ui::PictureButton("AvatarTemplate", "avatar_fox", {}, 140).Inactive();
    avatarTemplate.With(DjType("AvatarButton"), {{"m_avatarImage", "AvatarTemplate"}});
    // Held upright, the looks grow to a child's finger and the chosen one shows large under them.
    column.Add(Slide("SlideAvatar", "", "Pick your look",
                     {SlidePart(ui::Row("AvatarRow", {std::move(avatarTemplate)}), {0, 40}, {0, 150}, 2),
                      // The chosen look springs from its own scale when picked, so it grows by its size.
                      Upright(ui::Icon("ChosenAvatar", "dj", 100).At(0, -130), {0, -230}, 1)
                          .Set("UprightLayout", {{"size", engine::Vec2{250, 250}}})}));
    column.Add(Slide("SlideAllSet", "disco", "You're all set, {DJ_NAME}!"))
        .Child("SlideAllSetLine")
        .With(DjType("TextReplacer"));
    scene.Add("Name").With(DjType("DJNameSpinner"), {{"m_djToggle", "DJPrefix"},
                                                     {"m_stringsLeft", Json::Array({"Beat", "Disco", "Groove"})},
                                                     {"m_stringsRight", Json::Array({"Fox", "Cat", "Owl"})},
                                                     {"m_leftText", "LeftWord"},
                                                     {"m_rightText", "RightWord"},
                                                     {"m_confirmText", "NameConfirm"},
                                                     {"m_audio", "Audio"},
                                                     {"m_clickSFX", Asset("click")}});
    scene.Add("Intro").With(DjType("IntroSequence"), {{"m_introFarlo", "SlideFarlo"},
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

/// A button that fades while it is locked, to about half its light: greyed by a fifth, it showed as bright as the open
/// ones beside it.
Node Lockable(Node button) {
    constexpr engine::Color kLocked{0.5f, 0.5f, 0.5f, 1};
    const std::string name = button.name();
    button.Set("Button", {{"targetGraphic", name}, {"disabledColor", kLocked.ToHex()}});
    return button;
}

void AddMainMenu(Game& game, const Bundle& shared) {
    Scene& scene = SceneOfItsOwn(game, shared, "MainMenu");
    scene.Add("Audio").With("AudioSource", {{"playOnAwake", false}});
    Node& canvas = scene.Add(ui::Canvas());
    canvas.Add(ui::Background(kPurple, kPink));
    canvas.Add(StrewnNotes());
    Node& column = UprightColumn(canvas);
    Upright(column.Add(ui::Menu(
                "Menu", "Tunzel DJ",
                {ui::Button("Performance", "Perform", Call("MainMenu", "LoadPerformanceMode")),
                 Lockable(ui::Button("Endless", "Endless", Call("MainMenu", "LoadEndlessMode"), kBlue)),
                 Lockable(ui::Button("Freestyle", "Freestyle", Call("MainMenu", "LoadFreestyleMode"), kTeal)),
                 Lockable(ui::Button("Gallery", "Gallery", Call("MainMenu", "LoadSessionGallery"), kOrange))})),
            {0, 0}, kUprightMainMenuGrowth);
    scene.Add("MainMenu")
        .With(DjType("MainMenu"), {{"m_venueScene", ScenePath("Venue")},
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
    Node cell = Lockable(ui::PictureButton(name, sprite, {}, 200));
    cell.Add(ui::Label(name + "Name", title, 32, kCream).At(0, -130));
    // Each star lies on its empty place, so that a level of fewer stars shows the ones still to earn.
    for (int star = 1; star <= 3; ++star)
        cell.Add(ui::Icon(fmt::format("{}StarPlace{}", name, star), "star", 44)
                     .Set("Image", {{"color", kInk.WithAlpha(0.25f).ToHex()}})
                     .At(-60 + 60.0f * (star - 1), 120))
            .Add(ui::Icon(fmt::format("{}Star{}", name, star), "star", 44))
            .Inactive();
    cell.Add(ui::Icon(name + "Lock", "lock", 80)).Inactive();
    // On the picture's corner, under the stars, so that held upright, when the row spans most of the width, it keeps in
    // from the screen's side.
    cell.Add(ui::Icon(name + "New", "new", 56).At(95, 60)).Inactive();
    cell.With(DjType("LevelSelectGridElement"), {{"m_star1", name + "Star1"},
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
    canvas.Add(StrewnNotes());
    Node& column = UprightColumn(canvas);
    Upright(column.Add(ui::Title("Heading", "Pick a show", 64).At(0, 270)), {0, 850}, 1.6f);
    Node& grid = Upright(
        column.Add(ui::Row("Levels",
                           {LevelCell(0, "Warm Up", "level_warmup"), LevelCell(1, "Big Night", "level_night")}, 120)),
        {0, 150}, 2);
    grid.With(DjType("LevelSelectGrid"), {{"m_levelProgression", Asset("Progression")},
                                          {"m_audio", "Audio"},
                                          {"m_clickSFX", Asset("click")},
                                          {"m_gameScene", ScenePath("Game")},
                                          {"m_cutsceneScene", ScenePath("Cutscene")}});
    Upright(column.Add(ui::Button("Swipe", "Swipe through", Call("Swipe", "LoadSceneOnClick"), kTeal)
                           .Size(260, 70)
                           .At(-420, -280)),
            {0, -500}, 1.7f)
        .With(Shell("SceneLoader"), {{"m_sceneToLoadOnClick", ScenePath("Carousel")}});
    Upright(column.Add(ui::Button("Back", "Back", Call("Back", "LoadSceneOnClick"), kOrange).At(0, -280)), {0, -750},
            1.7f)
        .With(Shell("SceneLoader"), {{"m_sceneToLoadOnClick", ScenePath("MainMenu")}});
}

/// Held upright, the column of three stages, 740 high, fills the menus' column between its heading and Back; on a
/// phone, whose screen is longer than that column, the heading and Back stand this far from the middle, and the stages
/// grow to fill the room between them.
constexpr float kUprightStagesGrowth = 1.75f, kPhoneStagesGrowth = 2.1f, kPhoneStagesReach = 1080;

void AddVenues(Game& game, const Bundle& shared) {
    Scene& scene = SceneOfItsOwn(game, shared, "Venue");
    Node& canvas = scene.Add(ui::Canvas());
    canvas.Add(ui::Background(kPurple, kPink));
    canvas.Add(StrewnNotes());
    Node& column = UprightColumn(canvas);
    // Upright the stages stand in a column down the middle, the heading above them and Back below: on a tablet at the
    // menus' column's ends, on a phone's longer screen beyond them, and the stages grown further.
    UprightOnATabletAndAPhone(column.Add(ui::Title("Heading", "Pick a stage", 64).At(0, 270)), {0, 850},
                              {0, kPhoneStagesReach}, kHeadingGrowth);
    Node venue = Lockable(ui::PictureButton("VenueTemplate", "stage_room", Call(".", "LoadVenue"), 220)).Inactive();
    venue.Add(ui::Icon("VenueNew", "new", 56).At(90, 90)).Inactive();
    venue.With(DjType("VenueButton"),
               {{"m_gameScene", ScenePath("Game")},
                {"m_venueSprites", Json::Array({Asset("venue_diner"), Asset("venue_holi"), Asset("venue_hall")})},
                {"m_buttonImage", "VenueTemplate"},
                {"m_button", "VenueTemplate"},
                {"m_new", "VenueNew"}});
    // A row across a sideways screen; held upright, a column that grows to the height between the heading and Back.
    UprightOnATabletAndAPhone(column.Add(ui::TurningRow("Venues", {std::move(venue)}, 40)), {0, 40},
                              kUprightStagesGrowth, {0, 0}, kPhoneStagesGrowth);
    UprightOnATabletAndAPhone(
        column.Add(ui::Button("Back", "Back", Call("Back", "LoadSceneOnClick"), kOrange).At(0, -280)), {0, -750},
        {0, -kPhoneStagesReach}, kBackGrowth)
        .With(Shell("SceneLoader"), {{"m_sceneToLoadOnClick", ScenePath("MainMenu")}});
    scene.Add("VenueGallery")
        .With(DjType("VenueGallery"), {{"m_venueButton", "VenueTemplate"},
                                       {"m_venueParent", "Venues"},
                                       {"m_storyProgression", Asset("Progression")},
                                       {"m_unlocks", Asset("UnlockTable")}});
}

/// Of a cutscene's line, held upright: as wide on the screen as a slide's line, in its panel's own units.
constexpr float kUprightComicLineWidth = kUprightLineWidth * kUprightSlideGrowth / kUprightSlideScale;

void AddCutscene(Game& game, const Bundle& shared) {
    Scene& scene = SceneOfItsOwn(game, shared, "Cutscene");
    Node& canvas = scene.Add(ui::Canvas());
    canvas.Add(ui::Background(kInk, kPurple));
    canvas.Add(StrewnNotes());
    Node& comic = canvas.Add(ui::Group("NightComic"));
    const struct {
        const char* face;
        const char* line;
    } kPanels[] = {{"face_zella", "Tonight is the big night!"}, {"face_farlo", "The whole hall is waiting for you."}};
    for (int i = 0; i < 2; ++i) {
        const std::string name = fmt::format("Comic{}", i + 1);
        // Held upright, the panel stands in a column over the height, as the first run's slides do.
        // On a tablet, as there, the face grows further and the line stands midway down to Next; sideways on a
        // tablet the face and Next grow a little and spread down its taller screen.
        Node& slide = Upright(comic.Add(ui::Group(name)), {0, 0}, kUprightSlideScale);
        OnASidewaysTablet(
            UprightOnATabletAndAPhone(slide.Add(ui::Icon(name + "Face", kPanels[i].face, 200).At(0, 150)),
                                      {0, kTabletFaceY}, kTabletFaceScale, {0, kUprightFaceY}, kUprightFaceScale),
            {0, 180}, kSidewaysTabletGrowth);
        // Held upright, the line wraps inside the screen's width, as the first run's lines do.
        UprightOnATabletAndAPhone(
            slide.Add(ui::Title(name + "Line", kPanels[i].line, 52).At(0, -10).Set("Text", {{"wrap", true}})),
            {0, kTabletFaceLineY}, {0, 40}, 1)
            .Set("UprightLayout", {{"size", engine::Vec2{kUprightComicLineWidth, 140}}});
        OnASidewaysTablet(
            slide.Add(SlidePart(ui::Button(name + "Next", "Next"), {0, -260}, {0, kUprightNextY}, kUprightNextScale)),
            {0, -300}, kSidewaysTabletGrowth);
        slide.With(DjType("CutsceneSlide"), {{"m_nextButton", name + "Next"}});
    }
    scene.Add("Cutscenes")
        .With(DjType("CutsceneManager"),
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
    canvas.Add(StrewnNotes());
    Node& column = UprightColumn(canvas);
    Upright(column.Add(ui::Title("Heading", "Swipe to a show", 64).At(0, 300)), {0, 850}, 1.6f);
    // The middle slot and the strip that slides through it grow together, so that each picture comes to the slot: the
    // strip slides in the units of its holder, which grows, as its pictures stand apart in their own.
    constexpr engine::Vec2 kUprightPicture{0, 50};
    constexpr float kUprightPictureScale = 2.2f;
    Upright(column.Add(ui::Untouchable(ui::Box("CentreSlot", 320, 320, {1, 1, 1, 0.15f}, 24))).With("Button"),
            kUprightPicture, kUprightPictureScale);
    Node picture = ui::Group("PictureTemplate").Size(320, 320).Inactive();
    picture.Add(ui::Untouchable(ui::Image("PictureImage", "", 320, 320)));
    picture.Add(ui::Label("PictureName", "", 40, kCream).At(0, -190));
    for (int star = 1; star <= 3; ++star)
        picture
            .Add(ui::Icon(fmt::format("PictureStarPlace{}", star), "star", 50)
                     .Set("Image", {{"color", kInk.WithAlpha(0.25f).ToHex()}})
                     .At(-70 + 70.0f * (star - 1), 190))
            .Add(ui::Icon(fmt::format("PictureStar{}", star), "star", 50))
            .Inactive();
    picture.Add(ui::Icon("PictureLock", "lock", 100)).Inactive();
    picture.Add(ui::Icon("PictureNew", "new", 64).At(150, 150)).Inactive();
    picture.With(DjType("SelectableImageComponents"), {{"m_image", "PictureImage"}})
        .With(DjType("LevelImage"), {{"m_star1", "PictureStar1"},
                                     {"m_star2", "PictureStar2"},
                                     {"m_star3", "PictureStar3"},
                                     {"m_text", "PictureName"},
                                     {"m_levelLocked", "PictureLock"},
                                     {"m_levelNew", "PictureNew"}})
        .With(DjType("SelectableImageAnimation"));
    Node& holder = Upright(column.Add(Node("StripHolder").Size(320, 320)), kUprightPicture, kUprightPictureScale);
    Node& strip = holder.Add(ui::Group("Strip").Size(320, 320));
    strip.Add(std::move(picture));
    strip.With(DjType("ImageSelectionUI"), {{"m_levelProgression", Asset("Progression")},
                                            {"m_imageSetup", "Pictures"},
                                            {"m_imageObjectPrefab", "PictureTemplate"},
                                            {"m_centerButton", "CentreSlot"},
                                            {"m_maxSwipeDistForTouch", 10},
                                            {"m_audio", "Audio"},
                                            {"m_swipeSFX", Asset("click")}});
    Upright(column.Add(ui::Button("Back", "Back", Call("Back", "LoadSceneOnClick"), kOrange).At(0, -300)), {0, -750},
            1.7f)
        .With(Shell("SceneLoader"), {{"m_sceneToLoadOnClick", ScenePath("LevelSelect")}});
    scene.Add("Pictures")
        .With(DjType("LevelImageHandler"),
              {{"m_audio", "Audio"}, {"m_clickSFX", Asset("click")}, {"m_gameScene", ScenePath("Game")}});
}

void AddGallery(Game& game, const Bundle& shared) {
    Scene& scene = SceneOfItsOwn(game, shared, "Gallery");
    scene.Add("Audio").With("AudioSource", {{"playOnAwake", false}});
    Node& canvas = scene.Add(ui::Canvas());
    canvas.Add(ui::Background(kPurple, kPink));
    canvas.Add(StrewnNotes());
    Node& column = UprightColumn(canvas);
    // Held upright the jams grow to a child's tiles, midway between the heading and Back, which on a tablet stand
    // nearer them, as the stages' do: a few jams leave no tall band bare.
    constexpr float kUprightJamGrowth = 2.6f, kUprightTabletJamGrowth = 2.4f;
    UprightOnATabletAndAPhone(column.Add(ui::Title("Heading", "Your jams", 64).At(0, 270)), {0, 650}, {0, 850},
                              kHeadingGrowth);
    // The jams scroll between the heading and Back, which stand four of them apart: a few stand in the middle, and
    // more than four go on below, newest first, for a finger to drag up.
    constexpr engine::Vec2 kJamsRoom{340, 420};
    Node sessionTemplate = ui::Button("SessionTemplate", "Jam", Call(".", "SelectSession"), kBlue).Inactive();
    Node jams = ui::ScrollView("Jams", kJamsRoom.x, kJamsRoom.y, {sessionTemplate.With(DjType("GalleryButton"))});
    jams.Child("Viewport/Content")
        .Set("VerticalLayoutGroup", {{"spacing", 16}})
        .With("LayoutElement", {{"minHeight", kJamsRoom.y}});
    jams.Set("ScrollView", {{"horizontal", false}});
    UprightOnATabletAndAPhone(column.Add(std::move(jams)), {0, 20}, kUprightTabletJamGrowth, {0, 50},
                              kUprightJamGrowth);
    UprightOnATabletAndAPhone(
        column.Add(ui::Button("Back", "Back", Call("Back", "LoadSceneOnClick"), kOrange).At(0, -280)), {0, -620},
        {0, -750}, kBackGrowth)
        .With(Shell("SceneLoader"), {{"m_sceneToLoadOnClick", ScenePath("MainMenu")}});
    Node panel =
        ui::Dialog("SessionPanel", "A saved jam",
                   {ui::Label("SessionLevel", "", 40), ui::Label("SessionDate", "", 32),
                    ui::Label("SessionTime", "", 32), ui::Button("PlaySession", "Play", Call("SessionPanel", "OnPlay")),
                    ui::Button("DeleteSession", "Delete", Call("SessionPanel", "OnDelete"), kOrange),
                    ui::Button("CloseSession", "Close", Call("SessionPanel", "PlayButtonSFX"), kBlue)
                        .On("Button", "onClick", Call("SessionPanel", "SetActive", false))})
            .Inactive();
    Upright(panel.Child("Panel"), {0, 0}, 1.8f);
    panel.With(DjType("GallerySelectPanel"), {{"m_levelName", "SessionLevel"},
                                              {"m_date", "SessionDate"},
                                              {"m_time", "SessionTime"},
                                              {"m_gameScene", ScenePath("Game")},
                                              {"m_audioSrc", "Audio"},
                                              {"m_clickClip", Asset("click")}});
    canvas.Add(std::move(panel));
    scene.Add("Gallery").With(DjType("SessionGallery"), {{"m_galleryButton", "SessionTemplate"},
                                                         {"m_galleryParent", "Jams/Viewport/Content"},
                                                         {"m_levels", Asset("Progression")},
                                                         {"m_selectPanel", "SessionPanel"}});
}

}  // namespace

void AddMenus(Game& game, const Bundle& shared) {
    AddStart(game, shared);
    AddFirstRun(game, shared);
    AddMainMenu(game, shared);
    AddLevelSelect(game, shared);
    AddGallery(game, shared);
    AddVenues(game, shared);
    AddCarousel(game, shared);
    AddCutscene(game, shared);
}

}  // namespace samples::dj
