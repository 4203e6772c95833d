#include <string>
#include <vector>

#include "games/kart/sample/KartSample.h"
#include "platform/core/math/Quat.h"
#include "tools/content/Graph.h"
#include "tools/content/Samples.h"
#include "tools/content/Scenery.h"
#include "tools/content/Widgets.h"

// The developers' animation viewer: a scene of its own, which no child's launch reaches. Each racer's menu model
// plays its clips through one state, seen by the camera that suits the clip.
namespace samples::kart {
namespace {

constexpr const char* kBundle = "zpw_anim_viewer_scene";
constexpr float kDriverHeight = 1.25f;  ///< Where the menu model seats its driver.

/// The cameras, in the order that the rules number them: the kart, the driver close up, and a wide view for jumps.
/// Held sideways each looks past what it shows, which stands right of the panel; `shows` is that point. Held upright,
/// a camera stands `uprightBack` times as far from it and looks `uprightDrop` of that distance below it: the driver's
/// close-up stands back and looks lower, so that the narrow view keeps the kart under the driver whole, above the
/// panel.
struct ViewerCamera {
    const char* name;
    engine::Vec3 at, lookAt, shows;
    float uprightBack = 1, uprightDrop = 0.27f;
};
const ViewerCamera kCameras[] = {
    {"CameraKart", {3.4f, 2.5f, 4.9f}, {0.85f, 0.9f, -2.0f}, {0, 0.8f, 0}},
    {"CameraDriver", {1.4f, 2.1f, 2.6f}, {0.7f, 1.5f, -1.0f}, {0, 1.6f, 0}, 2.1f, 0.4f},
    {"CameraWide", {5.5f, 3.2f, 8.5f}, {1.3f, 1.6f, -3.2f}, {0, 1.3f, 0}},
};
constexpr int kDriverCamera = 1, kWideCamera = 2;
/// Held upright, the cameras see as wide as a screen a little narrower than square, so that the racer fills most of
/// the width. Each moves aside, so that what it shows stands in the middle of the width, and looks down at a point
/// below it, so that it stands above the panel; it stays above the floor, which it sees to the screen's foot.
constexpr float kUprightKeptAspect = 0.75f;

/// Upright, where `camera` stands and how it turns: the fields of its transform.
Json UprightPose(const ViewerCamera& camera) {
    const engine::Vec3 forward = (camera.lookAt - camera.at).Normalized();
    const engine::Vec3 toShown = camera.shows - camera.at;
    const float distance = engine::Dot(toShown, forward) * camera.uprightBack;
    const engine::Vec3 at = camera.at + toShown - forward * distance;
    const engine::Vec3 below = camera.shows - engine::Vec3{0, camera.uprightDrop * distance, 0};
    return {{"localPosition", at}, {"localEulerAngles", engine::Quat::LookRotation(below - at).EulerAngles()}};
}

/// Held upright, the panel stands grown in the bottom left corner, under the racer.
constexpr engine::Vec2 kPanelSize{360, 680};
constexpr float kUprightPanelGrowth = 1.2f, kUprightPanelMargin = 40;
/// Held upright, how much the racer's name and clip grow, and where they stand from the top edge.
constexpr float kUprightTitleGrowth = 1.7f, kUprightNameFromTop = -88, kUprightClipFromTop = -195;

/// A racer's moves, named "<racer>_<move>", and how each plays.
std::vector<std::pair<std::string, Clip>> Moves() {
    using engine::Ease;
    const float ground = kDriverHeight, top = kDriverHeight + 1.1f;
    return {
        {"Idle", Clip::Pulse(0.8f, 1.06f).Loop()},
        {"Wave", Clip::Wiggle(0.6f, 25)},
        {"Jump",
         Clip().Keys("localPosition.y", {{0, ground}, {0.3f, top, Ease::OutQuad}, {0.6f, ground, Ease::InQuad}})},
        {"Cheer", Clip::Pulse(0.5f, 1.3f)},
    };
}

/// One state, whose clip the viewer swaps for the clip it plays.
Graph ViewerGraph() {
    Graph graph("AnimViewer");
    graph.State("Default", Clip::Still());
    return graph;
}

Node RacerModel(Bundle& bundle, const Racer& racer) {
    Json clips = Json::Array();
    for (const auto& [move, clip] : Moves()) clips.Add(clip.AddTo(bundle, std::string(racer.id) + "_" + move));
    Json parts = Json::Array();
    for (const char* part : {"CarNormalLOD0", "wheelF.L", "wheelF.R", "wheelB.L", "wheelB.R"}) parts.Add(part);
    return MenuModel(bundle, racer, ViewerGraph())
        .Named(racer.name)
        .With("Zipwick.AnimViewerElement",
              {{"target", "charModel"}, {"animationPrefix", racer.id}, {"clips", clips}, {"optionalParts", parts}});
}

/// The side panel on the left: the racer and clip lists, the repeats, and the three ways to play.
Node SidePanel() {
    const auto caption = [](std::string name, std::string_view text) {
        return ui::Label(std::move(name), text, 26, kInk).Size(300, 34);
    };
    std::vector<Node> items;
    items.push_back(caption("RacerCaption", "Racer"));
    // Choosing a racer shows it and offers its clips; a clip chosen waits for Play.
    items.push_back(ui::Dropdown("cboxChar", {}, Call("AnimViewerManager", "SelectChar")));
    items.push_back(caption("ClipCaption", "Clip"));
    items.push_back(ui::Dropdown("cboxAnim"));
    items.push_back(caption("RepeatsCaption", "Repeats (-1: for ever)"));
    items.push_back(ui::InputField("ifLoopTimes", "repeats")
                        .Set("InputField", {{"text", "2"}, {"content", 1}, {"characterLimit", 3}})
                        .On("InputField", "onValueChanged", Call("AnimViewerManager", "IFieldLoopTimesValueChanged")));
    items.push_back(ui::Button("btnPlay", "Play", Call("AnimViewerManager", "OnPressPlaySingleAnim")));
    items.push_back(ui::Button("btnPlayChar", "Play racer", Call("AnimViewerManager", "OnPressPlayCharacter"), kBlue));
    items.push_back(ui::Button("btnPlayAll", "Play all", Call("AnimViewerManager", "OnPressPlayAll"), kOrange));
    const engine::Vec2 uprightCentre =
        kPanelSize * (kUprightPanelGrowth / 2) + engine::Vec2{kUprightPanelMargin, kUprightPanelMargin};
    Node panel =
        ui::Panel("SidePanel", kPanelSize.x, kPanelSize.y)
            .Anchor(0, 0.5f)
            .At(200, 0)
            .With("UprightLayout",
                  {{"anchor", engine::Vec2{0, 0}}, {"position", uprightCentre}, {"scale", kUprightPanelGrowth}});
    panel.Add(ui::Column("Widgets", std::move(items), 14));
    return panel;
}

}  // namespace
}  // namespace samples::kart

void samples::KartAnimations(Game& game) {
    game.Listed("A kart racer's animation viewer, for developers");
    using namespace kart;
    Bundle& bundle = game.AddBundle(kBundle);
    Scene& scene = game.MainScene(bundle, "AnimViewer");
    Json cameras = Json::Array();
    for (const ViewerCamera& camera : kCameras) {
        scene.Add(Camera3D(camera.at, camera.lookAt)
                      .Named(camera.name)
                      .With("UprightView", {{"keepsWidthBelowAspect", kUprightKeptAspect}})
                      .With("UprightFields", {{"target", ".:Transform"}, {"values", UprightPose(camera)}}));
        cameras.Add(camera.name);
    }
    scene.Add(Sun());
    scene.Add(Ground("Floor", kGrey, {30, 30}));
    for (const Racer& racer : kRacers) scene.Add(RacerModel(bundle, racer));

    Node& canvas = scene.Add(ui::Canvas("ViewerCanvas"));
    // Held upright, the racer's name and its clip stand grown over the middle of the width, above the racer.
    const auto uprightAtTop = [](float fromTop, float growth) {
        return Json{{"anchor", engine::Vec2{0.5f, 1}}, {"position", engine::Vec2{0, fromTop}}, {"scale", growth}};
    };
    canvas.Add(ui::Title("txtCharName", "", 56)
                   .Anchor(0.5f, 1)
                   .At(180, -56)
                   .With("UprightLayout", uprightAtTop(kUprightNameFromTop, kUprightTitleGrowth)));
    canvas.Add(ui::Label("txtClipName", "", 40, kInk)
                   .Anchor(0.5f, 1)
                   .At(180, -120)
                   .With("UprightLayout", uprightAtTop(kUprightClipFromTop, kUprightTitleGrowth)));
    canvas.Add(ui::Label("HideHint", "H hides the panel", 24, kInk).Anchor(1, 0).At(-130, 30));
    canvas.Add(SidePanel());

    const Json cameraRules = Json::Array({Json{{"searchStr", "_Jump"}, {"cameraIdx", kWideCamera}},
                                          Json{{"searchStr", "_(Wave|Cheer)"}, {"cameraIdx", kDriverCamera}}});
    scene.Add("AnimViewerManager")
        .With("Zipwick.AnimViewerManager", {{"txtClipName", "txtClipName"},
                                            {"txtCharName", "txtCharName"},
                                            {"cboxChar", "cboxChar"},
                                            {"cboxAnim", "cboxAnim"},
                                            {"ifLoopTimes", "ifLoopTimes"},
                                            {"sidePanel", "SidePanel"},
                                            {"txtBtnPlay", "btnPlay/Label"},
                                            {"cameras", cameras},
                                            {"cameraRules", cameraRules},
                                            {"optionalPartRules", Json::Array({"_Cheer$"})}});
}
