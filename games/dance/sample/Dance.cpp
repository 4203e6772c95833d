#include <optional>

#include "games/dance/audio/SubtleConstants.h"
#include "games/dance/launch/LoadingDefines.h"
#include "games/dance/sample/Show.h"
#include "tools/content/Media.h"
#include "tools/content/Scenery.h"
#include "tools/content/Upright.h"
#include "tools/content/Widgets.h"

namespace samples::dance {
namespace {

using Tressol::Nivra::Audio::Source;
using Sounds = Tressol::Nivra::Audio::SubtleConstants;
using Names = Tressol::Nivra::Loading::LoadingDefines;

/// The launch poster's dancer, drawn rather than an emoji, whose small glyph grew soft on a tall screen: a girl in a
/// flared red dress, one arm up and one leg kicked out, a flower in her hair. `pixels` across, the middle at (0, 0).
Picture DancerPicture(int pixels) {
    const float u = static_cast<float>(pixels) / 512;  // the drawing's unit: it is laid out 512 across
    const auto at = [u](float x, float y) { return engine::Vec2{x * u, y * u}; };
    constexpr engine::Color kSkin = engine::Color::Hex(0xF6C9A0), kHair = engine::Color::Hex(0x3B2A24);
    const engine::Color dress = kRed, frill = Lerp(kRed, kInk, 0.25f), shoes = Lerp(kRed, kInk, 0.45f);
    Picture dancer(pixels, pixels);
    // Arms and legs first, so that the dress covers where they join.
    dancer.Line({at(-28, 92), at(-92, 160), at(-112, 226)}, kSkin, 24 * u)
        .Line({at(34, 92), at(100, 62), at(158, 94)}, kSkin, 24 * u)
        .Line({at(-22, -100), at(-34, -190), at(-40, -222)}, kSkin, 26 * u)
        .Line({at(30, -100), at(104, -160), at(176, -176)}, kSkin, 26 * u);
    dancer.Ellipse(at(-52, -232), at(58, 26), shoes).Ellipse(at(196, -178), at(54, 26), shoes);
    dancer.Disc(at(-114, 232), 16 * u, kSkin).Disc(at(164, 98), 16 * u, kSkin);
    // The dress: a bodice over a skirt that flares out to one side as she turns, its hem a frill of a deeper red.
    dancer
        .Polygon({at(-150, -112), at(-20, 40), at(36, 40), at(178, -96), at(110, -140), at(20, -118), at(-70, -146)},
                 frill)
        .Polygon({at(-132, -100), at(-20, 40), at(36, 40), at(160, -86), at(104, -120), at(20, -100), at(-64, -126)},
                 dress)
        .Polygon({at(-40, 108), at(46, 108), at(36, 30), at(-26, 30)}, dress)
        .Line({at(-70, -60), at(-8, 10)}, frill, 8 * u)
        .Line({at(70, -56), at(20, 10)}, frill, 8 * u);
    // The head, turned a little, with her hair in a bun and a yellow flower in it.
    dancer.Box(at(4, 118), at(24, 28), kSkin)
        .Disc(at(-6, 178), 54 * u, kHair)
        .Disc(at(-50, 216), 30 * u, kHair)
        .Disc(at(10, 166), 42 * u, kSkin)
        .Ellipse(at(-4, 204), at(84, 36), kHair)
        .Star(at(-58, 236), 24 * u, kYellow)
        .Disc(at(-58, 236), 8 * u, kOrange);
    dancer.Disc(at(28, 172), 6 * u, kInk).Disc(at(40, 150), 9 * u, Lerp(kPink, kSkin, 0.3f));
    dancer.Line({at(12, 146), at(22, 140), at(34, 144)}, kInk, 5 * u);
    return dancer;
}

/// A backdrop with a title across its top; given `scenery`, that stands between the two.
Node& Poster(Scene& scene, std::string_view title, std::optional<UprightScenery> scenery = {}) {
    scene.Add(Camera2D());
    Node& canvas = scene.Add(ui::Canvas()).Holding({ui::Background(kPurple, kPink)});
    if (scenery) AddUprightScenery(canvas, *scenery);
    canvas.Add(ui::Title("Title", title, 96)).At(0, 170);
    return canvas;
}

void AddLaunch(Bundle& bundle, Scene& scene) {
    constexpr int kDancerPixels = 512;  // Drawn large on a tall screen.
    bundle.Add("hello", Voice("Hello, let us dance"))
        .Add("go", Melody({0, 7}))
        .Add("dancer", DancerPicture(kDancerPixels));
    scene.Add(SoundSource("Greeting", "hello"));
    scene.Add(SoundSource("Press", "go"));
    // The dancer stands on the hills under a sky of clouds, rather than between plain bands of backdrop: held upright
    // the hills rise to under the dancer, and sideways behind the Play button, with the clouds over the title. Upright
    // too the clouds keep above the title: over them the white words melt into a cloud.
    constexpr UprightScenery kUprightScenery{.hillsTop = 0.3f,
                                             .cloudsFrom = 0.82f,
                                             .sidewaysHills = 240,
                                             .sidewaysClouds = 300,
                                             .tabletHills = 340,
                                             .tabletClouds = 400};
    AddUprightSceneryPictures(bundle);
    Node& canvas = Poster(scene, "Dance with Nivra", kUprightScenery);
    // Held upright the canvas is only as wide as the screen: the button grows to stay a finger's size, and the title,
    // the dancer and the button stand at shares of the tall screen's height rather than in a band across its middle.
    // The title stands just over the dancer, under the clouds; on a long phone, where the dancer takes less of the
    // height, it comes down closer to her.
    constexpr engine::Vec2 kMiddle{0.5f, 0.5f}, kBelowTheDancer{0, -190};
    constexpr engine::Vec2 kUprightTitleRow{0.5f, 0.75f}, kUprightButtonRow{0.5f, 0.2f};
    constexpr float kUprightTitleGrowth = 1.5f, kUprightButtonGrowth = 2.2f, kUprightDancerSize = 600;
    constexpr float kLongPhone = 0.5f;  // Width over height, upright.
    constexpr engine::Vec2 kLongPhoneTitleDrop{0, -100};
    canvas.Child("Title").With("UprightLayout", {{"anchor", kUprightTitleRow},
                                                 {"scale", kUprightTitleGrowth},
                                                 {"slimmerThan", kLongPhone},
                                                 {"slimPosition", kLongPhoneTitleDrop},
                                                 {"slimScale", kUprightTitleGrowth}});
    canvas.Add(ui::Icon("Dancer", "dancer", 180))
        .With("UprightLayout", {{"anchor", kMiddle}, {"size", engine::Vec2{kUprightDancerSize, kUprightDancerSize}}});
    // Orange, not the usual green, so that it stands out from the green hills behind it.
    canvas.Add(GrownUpright(ui::Button("Start", "Play", {}, kOrange), kMiddle, kBelowTheDancer, {},
                            kUprightButtonGrowth, kUprightButtonRow));
    canvas.With(Nivra("Launch.LaunchView"),
                {{"playButton", "Start"}, {"playAudio", "Press"}, {"nivraAudio", "Greeting"}});
}

void AddLoading(Scene& scene) {
    Poster(scene, "Warming up...")
        .Holding({ui::Slider("Bar").Set("Slider", {{"interactable", false}})})
        .With(Nivra("Loading.LoadingView"), {{"slider", "Bar"}});
}

void AddSound(Bundle& bundle, Scene& scene) {
    const std::pair<int, Sound> effects[] = {{Sounds::PLACINGBLOCK, Tone(660)},
                                             {Sounds::REMOVEBLOCK, Noise(0.2f)},
                                             {Sounds::PAUSE, Tone(440)},
                                             {Sounds::HOME, Melody({7, 0})},
                                             {Sounds::PLAYERTAPPED, Melody({4, 9, 12})},
                                             {Sounds::DRAGSELECT, Sweep(400, 700, 0.1f)},
                                             {Sounds::ERRORMISS, Sweep(400, 200)}};
    List table;
    for (const auto& [number, sound] : effects) {
        const std::string name = fmt::format("effect{}", number);
        const Source source = number == Sounds::ERRORMISS ? Source::swooshFX : Source::buttonFX;
        bundle.Add(name, sound);
        table.push_back({{"tapId", number}, {"audioClip", name}, {"targetSource", static_cast<int>(source)}});
    }
    bundle.AddData("Effects", Nivra("Audio.SubtleAudioClips"), {{"subtleAudio", table}});

    bundle.Add("line0", Voice("Here we go")).Add("line1", Voice("What comes next")).Add("idle", Music(4, 9));
    for (const char* set : {"PlayPrompts", "RemovePrompts", "IdlePrompts"}) {
        bundle.AddData(set, Nivra("Audio.AudioPromptClips"), {{"clipOptions", Numbered("line{}", 2)}});
    }
    constexpr int kSources = static_cast<int>(Source::audioButtonFX) + 1;
    Node& audio =
        scene.Add("Audio").With(Nivra("Audio.AudioController"),
                                {{"audioSources", Numbered("Source{}", kSources)}, {"audioSubtles", "Effects"}});
    for (int index = 0; index < kSources; ++index) {
        const std::string name = fmt::format("Source{}", index);
        audio.Add(Source{index} == Source::idleMusic ? MusicSource(name, "idle", 0.3f) : SoundSource(name));
    }
}

/// Adds the stages, and gives the table of them.
Json AddStages(Bundle& bundle, Scene& scene) {
    List casts, tracks, buttons, choices;
    for (int index = 0; index < kStageCount; ++index) {
        const auto named = [index](std::string_view pattern) { return fmt::format(fmt::runtime(pattern), index); };
        scene.Add(StageNode(bundle, index));
        scene.Add(SoundSource(named("Music{}"), named("tune{}"))).Set("AudioSource", {{"loop", true}});
        bundle.Add(named("tune{}"), Music(kPassSeconds, index))
            .AddData(named("Moves{}"), Nivra("DanceTracks.DanceTrack"), {{"dances", std::vector<int>(kSlots)}})
            .AddData(named("Config{}"), Nivra("DanceTracks.TrackConfig"),
                     {{"TrackTime", kPassSeconds}, {"TracksCameraFov", 36 + index}});

        const auto& dances = kStages[index].dances;
        casts.push_back({{"characters", List{named("Stage{}/Nivra"), named("Stage{}/Ruffo"), named("Stage{}/Quibb")}}});
        tracks.push_back({{"musicloop", Json::Array({named("Moves{}")})}});
        buttons.push_back({{"swapUI", List{named("Dances{}/Dance1"), named("Dances{}/Dance2"), named("Dances{}/Dance3"),
                                           named("Dances{}/Dance4")}}});
        choices.push_back({{"dances", std::vector<int>(dances.begin(), dances.end())}});
    }
    return {{"stageCharacters", casts},
            {"trackData", tracks},
            {"swapUiButtons", buttons},
            {"danceNumbersPerLocation", choices},
            {"trackConfigs", Numbered("Config{}", kStageCount)},
            {"music", Numbered("Music{}", kStageCount)},
            {"stages", Numbered("Stage{}", kStageCount)},
            {"danceButtons", Numbered("Dances{}", kStageCount)},
            {"trackimages", Numbered("Track/{}", kSlots)},
            {"danceImages", Numbered("Picture{}", 8)}};
}

void AddMain(Bundle& bundle, Scene& scene) {
    // On a screen narrower than 16:9 the camera sees more above and below, so the dancers and the props keep clear of
    // the shelf and the record buttons at the sides. Held upright, those stand under the stage, and the camera keeps a
    // narrower width: the three dancers then span the screen, and the stage stands on the controls, which keep a
    // height above the screen's bottom that follows its width; a longer phone sees more of the wall above.
    // Sideways the camera stands a third further back along its line of sight and a little higher, so that on a
    // screen 16:9 or wider, whose view is the shortest, the dancers, from their feet to the highest jump, stay between
    // the tour's card hanging from the top and the track's progress line. At 4:3 it keeps the width that it kept
    // below 16:9 from its nearer place, so a tablet sees the stage as large as before, its sign behind the card; held
    // upright, the camera goes back down to where the controls under the stage want it.
    constexpr float kSidewaysBack = 4.f / 3;
    constexpr engine::Vec3 kSidewaysRaisedBy{0, 0.315f, 0}, kSidewaysBackBy{0, 0.4f, -2.8333f};
    constexpr float kSidewaysViewFromBottom = 0.1655f;                             // Of the width.
    constexpr float kUprightKeptAspect = 1.2f, kUprightStageFromBottom = 0.3125f;  // Of the width.
    scene
        .Add(Camera3D(engine::Vec3{0, 2.2f, -8.5f} + kSidewaysRaisedBy + kSidewaysBackBy,
                      engine::Vec3{0, 1, 0} + kSidewaysRaisedBy,
                      {{"fieldOfView", 40},
                       {"keepsWidthBelowAspect", 16.f / 9 / kSidewaysBack},
                       {"keptViewFromBottom", kSidewaysViewFromBottom}}))
        .With("UprightView", {{"keepsWidthBelowAspect", kUprightKeptAspect},
                              {"keptViewFromBottom", kUprightStageFromBottom},
                              {"movesBy", -(kSidewaysRaisedBy + kSidewaysBackBy)}})
        .With("PhysicsRaycaster");
    scene.Add(Sun());
    scene.Add("Marks").Holding({Node("Left").At(-45, 0), Node("Centre"), Node("Right").At(45, 0)});
    AddSound(bundle, scene);
    AddControls(bundle, scene);
    AddTour(bundle, scene);

    scene.Add("Game")
        .With(Nivra("EventManager"))
        .With(Nivra("Data.GameData"), AddStages(bundle, scene))
        .With(Nivra("Prompts.AudioPrompts"))
        .With(Nivra("UI.CheckInputStatus"), {{"audioPrompts", "."}, {"nivraInactivePrompts", "IdlePrompts"}})
        .With(Nivra("DanceTracks.DanceController"), {{"view", "."},
                                                     {"checkInputStatus", "."},
                                                     {"danceButton1", "Dances4/Dance1"},
                                                     {"danceButton2", "Dances4/Dance2"},
                                                     {"danceButton3", "Dances4/Dance3"},
                                                     {"danceButton4", "Dances4/Dance4"}})
        .With(Nivra("DanceTracks.DanceTrackView"), {{"highlightedDanceBlockSprite", "inviting"},
                                                    {"PlayPrompts", "PlayPrompts"},
                                                    {"danceController", "."},
                                                    {"characterController", "."},
                                                    {"audioPrompts", "."},
                                                    {"gameData", "."},
                                                    {"stageController", "."}})
        .With(Nivra("Characters.CharacterController"), {{"stageIndex", kFirstStage},
                                                        {"Character1", "Stage4/Nivra"},
                                                        {"Character2", "Stage4/Ruffo"},
                                                        {"Character3", "Stage4/Quibb"},
                                                        {"sequenceUI", "Track"},
                                                        {"recordUI", "Recording"},
                                                        {"playButton", "PlayTrack"},
                                                        {"pauseButton", "StopTrack"},
                                                        {"gameData", "."},
                                                        {"trackView", "."},
                                                        {"liveRecordVisual", "Recording"},
                                                        {"onBoardingController", "Tour"}})
        .With(Nivra("Managers.StageController"), {{"gameData", "."},
                                                  {"curtainController", "Curtains"},
                                                  {"characterController", "."},
                                                  {"danceController", "."},
                                                  {"danceTrackView", "."},
                                                  {"liveRecordVisual", "Recording"},
                                                  {"onBoardingController", "Tour"},
                                                  {"checkInputStatus", "."},
                                                  {"pauseMenu", "PauseMenu"},
                                                  {"gameCamera", "Main Camera"},
                                                  {"trackPoints", Numbered("Track/{}", kSlots)},
                                                  {"danceBlock", "DragPicture"},
                                                  {"leftstage", "Marks/Left"},
                                                  {"centerstage", "Marks/Centre"},
                                                  {"rightstage", "Marks/Right"}})
        .On("SwipeTrigger", "onSwipeLeft", Call("Game", "Swipe", 1))
        .On("SwipeTrigger", "onSwipeRight", Call("Game", "Swipe", -1));
}

}  // namespace
}  // namespace samples::dance

void samples::Dance(Game& game) {
    game.Listed("A dance choreography game");
    using namespace dance;
    Bundle& launch = game.AddBundle(Names::Bundles::LAUNCH);
    AddLaunch(launch, game.MainScene(launch, Names::Scenes::LAUNCH));
    AddLoading(game.AddBundle(Names::Bundles::LOADING).AddScene(Names::Scenes::LOADING));
    Bundle& main = game.AddBundle(Names::Bundles::MAIN);
    AddMain(main, main.AddScene(Names::Scenes::MAIN));
}
