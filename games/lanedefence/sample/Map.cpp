#include "games/lanedefence/sample/Content.h"
#include "tools/content/Colliders.h"
#include "tools/content/Palette.h"
#include "tools/content/Picture.h"
#include "tools/content/Scenery.h"
#include "tools/content/Widgets.h"

namespace content::lanedefence {
namespace {

constexpr int kMarkerOrder = 5000;  // The markers' band of the layered sort.
constexpr engine::Vec2 kMarkerPlaces[] = {{-2.2f, -1.7f}, {1.6f, 1.2f}};
constexpr float kMarkerSize = 1.3f;

void AddMapArt(Bundle& bundle) {
    bundle.Add("markerNormal", Disc(130, kYellow), {{"pixelsPerUnit", 100}});
    bundle.Add("markerBoss", Disc(130, kPurple), {{"pixelsPerUnit", 100}});
    bundle.Add("markerDisabled", Disc(130, kGrey), {{"pixelsPerUnit", 100}});
    bundle.Add("markerMask", Disc(100, kWhite), {{"pixelsPerUnit", 100}});
    bundle.Add("glow", Disc(190, engine::Color{1, 1, 0.6f, 0.6f}), {{"pixelsPerUnit", 100}});
    bundle.Add("pathDot", Disc(28, kCream), {{"pixelsPerUnit", 100}});
    bundle.Add("crown", Emoji("👑", 64), {{"pixelsPerUnit", 120}});
    bundle.Add("sparkles", Emoji("✨", 128), {{"pixelsPerUnit", 90}});
    bundle.Add("mute", Emoji("🔇", 96));
    bundle.Add("cloud", Emoji("☁️", 256), {{"pixelsPerUnit", 58}});
    bundle.Add("mapBackground", Backdrop(kGreen, kTeal, 640, 360), {{"pixelsPerUnit", 40}});
}

Node Marker(int index) {
    const engine::Vec2 at = kMarkerPlaces[index];
    Node marker = Node("Marker " + std::to_string(index + 1)).At(at);
    marker.Add(WorldSprite("Glow", "@glow", kMarkerOrder).Inactive());
    marker.Add(WorldSprite("Body", "@markerDisabled", kMarkerOrder + 1));
    marker.Add(WorldSprite("Mask", "@markerMask", kMarkerOrder + 2).At(0, 0, -1));
    marker.Add(WorldText("Label", "", 0.6f, kInk).At(0, 0, -2).Set("TextMesh", {{"sortingOrder", kMarkerOrder + 3}}));
    marker.Add(WorldSprite("Icon", "@hero", kMarkerOrder + 4).At(0.75f, 0.55f).Scaled(0.6f));
    marker.Add(WorldSprite("Crown", "@crown", kMarkerOrder + 4).At(0, 0.75f).Inactive());
    marker.Add(WorldSprite("Unlocked", "@sparkles", kMarkerOrder + 5).Inactive());
    Node& stars = marker.Add(Node("Stars").At(0, -0.85f));
    for (int star = 0; star < 3; ++star)
        stars.Add(WorldSprite("Star " + std::to_string(star + 1), "@star", kMarkerOrder + 4)
                      .At(0.42f * static_cast<float>(star - 1), star == 1 ? -0.1f : 0)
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

}  // namespace

void AddMap(Game& game) {
    Bundle& bundle = game.AddBundle(kMapBundle);
    bundle.DependsOn(game.bundle());
    AddMapArt(bundle);
    Scene& scene = bundle.AddScene("SagaMap");
    scene.Add(Camera2D(4, kGreen));
    scene.Add(WorldSprite("Background", "@mapBackground", 1000).Scaled(1.2f));
    Node& path = scene.Add("Path");
    constexpr int kDots = 7;
    for (int dot = 1; dot < kDots; ++dot) {
        const float along = static_cast<float>(dot) / kDots;
        const engine::Vec2 from = kMarkerPlaces[0], to = kMarkerPlaces[1];
        path.Add(
            WorldSprite("Dot " + std::to_string(dot), "@pathDot", 4000)
                .At(from.x + (to.x - from.x) * along, from.y + (to.y - from.y) * along + 0.5f * std::sin(along * 6)));
    }
    // The view scrolls a little way up and down the path, within these heights.
    scene.Add(Node("ViewTop").At(0, 0.6f));
    scene.Add(Node("ViewBottom").At(0, -0.4f));
    Node& map = scene.Add("SagaMap");
    map.With(Our("ScrollHandler"), {{"_scrollTarget", "Main Camera"},
                                    {"top1", "ViewTop"},
                                    {"bottom1", "ViewBottom"},
                                    {"top2", "ViewTop"},
                                    {"bottom2", "ViewBottom"}})
        .With(Our("LevelMarkerController"), {{"_levelSet", "@Saga"}})
        .With(Our("LevelPointerSelector"))
        .With(Our("LevelSelectController"), {{"_isActive", true}})
        .With(Our("SkillLevelCheck"), {{"_characterList", Json::Array({"@Tamsel", "@Orlaine", "@Pimsy"})}});
    map.On(Our("LevelMarkerController"), "EventMarkersInitialized",
           Call("SagaMap:" + Our("SkillLevelCheck"), "CheckSkills"));
    for (int index = 0; index < 2; ++index) map.Add(Marker(index));
    // Clouds hide the boss's corner of the map until the first level is won.
    scene.Add(WorldSprite("BossClouds", "@cloud", 5900).At(kMarkerPlaces[1].x + 0.1f, kMarkerPlaces[1].y + 0.25f))
        .With(Our("RegionLockSpriteOverlayEffect"), {{"_requiredProgress", 1}, {"_renderer", "."}});

    scene.Add("Music")
        .With("AudioSource", {{"clip", "@mapTheme"}, {"playOnAwake", false}, {"volume", 0.5f}})
        .With(Our("SceneAudioPlayer"), {{"_audioSource", "Music"}});
    map.On(Our("LevelMarkerController"), "EventMarkersInitialized", Call("Music", "PlayBGM"));
    Node& canvas = scene.Add(ui::Canvas("MapCanvas"));
    // The title hides the testers' cheat: pressed five times, it opens every level.
    canvas.Add(ui::Title("MapTitle", "Sprig Saga", 64).Anchor(0.5f, 1).At(0, -70))
        .Set("Text", {{"raycastTarget", true}})
        .With("Button")
        .With(Our("UICheatButton"), {{"_counterToActivate", 4}, {"_cheatText", "CheatText"}})
        .On("Button", "onClick", Call("MapTitle", "OnPress"));
    // The cheat's state is for testers: it stands small in the corner, beside the version.
    canvas.Add(ui::Label("CheatText", "", 18, kWhite).Anchor(0, 0).At(170, 24));
    canvas.Add(ui::Label("TestersOnly", "Every level open", 24, kWhite).Anchor(0, 1).At(170, -40))
        .With(Our("CheatMarker"));
    canvas.Add(ui::Label("Version", "", 22, kWhite).Anchor(0, 0).At(60, 24)).With(Our("UIVersion"));
    Node& sound = canvas.Add(
        ui::RoundButton("SoundButton", "Sound", Call("SoundButton", "Toggle"), kBlue).Anchor(1, 1).At(-110, -80));
    sound.With(Our("UIAudioButton"), {{"_offImage", "SoundOff"}});
    sound.Add(ui::Icon("SoundOff", "@mute", 70).At(55, 40).Inactive());
    canvas.Add(ui::Label("MapHint", "Tap a glowing level!", 36, kWhite).Anchor(0.5f, 0).At(0, 36));
}

}  // namespace content::lanedefence
