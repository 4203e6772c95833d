#include "games/dance/sample/Show.h"
#include "tools/content/Colliders.h"
#include "tools/content/Graph.h"
#include "tools/content/Model.h"
#include "tools/content/Particles.h"
#include "tools/content/Scenery.h"

namespace samples::dance {
namespace {

constexpr char kHips[] = "Hips", kSpine[] = "Hips/Spine";
constexpr char kLeftArm[] = "Hips/Spine/LeftArm", kRightArm[] = "Hips/Spine/RightArm";

/// There and back, `times` in a beat.
std::vector<Clip::Key> Swing(float from, float to, int times = 1) {
    std::vector<Clip::Key> keys;
    for (int half = 0; half <= 2 * times; ++half) {
        keys.push_back({0.5f * half / times, half % 2 ? to : from, engine::Ease::InOutSine});
    }
    return keys;
}

Clip Arms(float from, float to, int times = 1) {
    return Clip().On(kLeftArm).Turn(Swing(-from, -to, times)).On(kRightArm).Turn(Swing(from, to, times)).Loop();
}

Graph Dances() {
    const Clip moves[] = {
        Arms(0, 8),
        Arms(10, 110, 3),
        Arms(60, 60).On(kSpine).Turn(Swing(-40, 40)),
        Arms(0, 40, 2).On(kHips).Keys("localPosition.y", Swing(0.65f, 1.3f, 2)),
        Arms(120, 120).On(kHips).Keys("localEulerAngles.y", {{0, 0}, {1, 360}}),
        Arms(100, 140).On(kHips).Keys("localPosition.x", Swing(-0.4f, 0.4f)),
        Arms(30, -60, 2).On("Hips/LeftLeg").Turn(Swing(0, -60)).On("Hips/RightLeg").Turn(Swing(60, 0)),
        Arms(90, 90).On(kHips).Turn({{0, 0}, {1, 360}}).Keys("localPosition.y", Swing(0.65f, 1.6f)),
    };
    Graph graph("Dancer");
    for (int dance = 0; const Clip& move : moves) {
        graph.State(fmt::format("Dance{}", dance), move).OnTrigger(std::to_string(dance));
        ++dance;
    }
    graph.Layer("Greeting").State("Rest").State("Wave", Clip().On(kRightArm).Turn(Swing(100, 150, 2)).Loop());
    return graph.While("Wave");
}

Node Dancer(Bundle& bundle, std::string name, engine::Color color) {
    Node dancer = Puppet(bundle, std::move(name), color).Rotated(0, 180, 0);
    Dances().AttachTo(bundle, dancer);
    SolidBox(dancer, {1, 2, 1}, {{"center", engine::Vec3::Up}});
    dancer.Add(ParticleBurst(bundle, "Sparks", kYellow, 1.5f, {{"playOnEnable", false}})).At(0, 2);
    return dancer.With(Nivra("Characters.EyeBlinking"), {{"skinnedMesh", "Body"}})
        .With(Nivra("Interact.Touchanimation"), {{"animator", "."}, {"tapEffect", "Sparks"}});
}

/// The stage's own emoji in staggered rows, on the wall above the sign. Only an upright view reaches that high: a
/// longer phone sees more of it, where the wall would otherwise stand plain. Sideways it has no size.
Node Wallpaper(Bundle& bundle, const Stage& stage) {
    constexpr int kSide = 512, kRows = 4;
    constexpr float kPitch = static_cast<float>(kSide) / kRows, kEmojiSize = 100;
    constexpr engine::Vec3 kUprightScale{3, 3, 1}, kAbove{0, 12, 7.5f};
    constexpr engine::Color kFaded{1, 1, 1, 0.45f};
    Picture wall(kSide, kSide);
    for (int row = 0; row < kRows; ++row) {
        const int columns = row % 2 == 0 ? kRows : kRows + 1;  // Staggered: every other row meets the edges.
        for (int column = 0; column < columns; ++column) {
            const engine::Vec2 at{(static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * kPitch,
                                  (static_cast<float>(kRows - 1) / 2 - static_cast<float>(row)) * kPitch};
            wall.Emoji(stage.emoji, at, kEmojiSize);
        }
    }
    const std::string name = fmt::format("{}Wallpaper", stage.name);
    bundle.Add(name, wall);
    return WorldSprite("Wallpaper", name, 0, {{"color", kFaded}})
        .At(kAbove)
        .Scaled(0)
        .With("UprightFields", {{"target", ".:Transform"}, {"values", {{"localScale", kUprightScale}}}});
}

}  // namespace

Node StageNode(Bundle& bundle, int index) {
    const Stage& stage = kStages[index];
    const std::string prop = fmt::format("prop{}", index);
    bundle.Add(stage.name, Backdrop(stage.color, kCream, 64, 64)).Add(prop, Emoji(stage.emoji));

    Node node(fmt::format("Stage{}", index));
    // Tall enough for the view of a 4:3 screen, which sees more height than a wide one; held upright, for the height of
    // the tallest phone's.
    constexpr engine::Vec3 kUprightScale{70, 90, 1};
    node.Add(WorldSprite("Backdrop", stage.name))
        .At(0, 0, 8)
        .Scaled(70, 34)
        .With("UprightFields", {{"target", ".:Transform"}, {"values", {{"localScale", kUprightScale}}}});
    // High enough on the wall that where a tablet's view reaches it, the tour's card hides it whole.
    node.Add(WorldText("Sign", stage.name, 1, kInk)).At(0, 4.1f, 5);
    node.Add(Wallpaper(bundle, stage));
    // Held upright the stage stands on the controls at the screen's foot, and between the dance buttons at its sides
    // the wall under it would show bare down to the track: there the floor is the top of a deep stage, whose front
    // reaches below the screen's foot. A cylinder is two units tall at a height scale of 1.
    constexpr float kFloorDepth = 0.2f, kUprightStageDepth = 5;
    constexpr engine::Vec3 kFloorSize{7.5f, kFloorDepth / 2, 3.5f};
    node.Add(Shape("Floor", engine::Primitive::Cylinder, stage.color, kFloorSize))
        .At(0, -kFloorDepth / 2)
        .With("UprightFields", {{"target", ".:Transform"},
                                {"values",
                                 {{"localScale", engine::Vec3{kFloorSize.x, kUprightStageDepth / 2, kFloorSize.z}},
                                  {"localPosition", engine::Vec3{0, -kUprightStageDepth / 2, 0}}}}});
    for (float side : {-1.f, 1.f}) node.Add(WorldSprite("Prop", prop, 1)).At(4.2f * side, 2.6f, 5).Scaled(2);

    const std::pair<const char*, engine::Color> cast[] = {{"Ruffo", kBlue}, {"Nivra", kRed}, {"Quibb", kYellow}};
    for (float x = -2.1f; const auto& [name, color] : cast) {
        Node& dancer = node.Add(Dancer(bundle, name, color)).At(x, 0);
        if (index != kFirstStage) dancer.Inactive();
        x += 2.1f;
    }
    return index == kFirstStage ? node : node.Inactive();
}

}  // namespace samples::dance
