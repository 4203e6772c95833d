#include "games/lanedefence/sample/Content.h"
#include "tools/content/Graph.h"
#include "tools/content/Palette.h"
#include "tools/content/Picture.h"
#include "tools/content/Rig2D.h"
#include "tools/content/Scenery.h"

namespace content::lanedefence {
namespace {

constexpr float kArmLength = 0.28f;  // Each of the two bones, in world units.
constexpr int kPlayerOrder = 9000;   // The player's band of the layered sort.
constexpr int kEnemyOrder = 6000;

/// A sleeve that bends at the elbow: its first half follows the upper arm, its second the forearm.
Json Sleeve(std::string_view upper, std::string_view lower) {
    const float half = 0.06f;
    const Json vertices = Json::Array({Json::Array({0, -half}), Json::Array({kArmLength, -half}),
                                       Json::Array({kArmLength, half}), Json::Array({0, half}),
                                       Json::Array({2 * kArmLength, -half}), Json::Array({2 * kArmLength, half})});
    const Json first = Json::Array({0, 0, 0, 0});
    const Json second = Json::Array({1, 0, 0, 0});
    const Json whole = Json::Array({1, 0, 0, 0});
    return {{"sprite", "@sleeve"},
            {"vertices", vertices},
            {"triangles", Json::Array({0, 1, 2, 2, 3, 0, 1, 4, 5, 5, 2, 1})},
            {"bones", Json::Array({upper, lower})},
            {"boneIndices", Json::Array({first, first, first, first, second, second})},
            {"boneWeights", Json::Array({whole, whole, whole, whole, whole, whole})}};
}

/// A body with one arm: shoulder and elbow bones, a hand that holds `tool`, and a "Reach" point that the hand
/// reaches for. The clips move "Reach", and the solver bends the arm after them.
Node ArmedBody(std::string name, std::string_view body, std::string_view tool, int order) {
    Node root(std::move(name));
    root.Add(WorldSprite("Body", body, order));
    Node& shoulder = root.Add(Node("Shoulder").At(0.18f, 0.02f));
    Node& elbow = shoulder.Add(Node("Elbow").At(kArmLength, 0));
    Node& hand = elbow.Add(Node("Hand").At(kArmLength, 0));
    hand.Add(WorldSprite("Tool", tool, order + 2).Scaled(0.5f));
    root.Add(Node("Reach").At(0.55f, -0.1f));
    root.Add(Node("Sleeve")
                 .With("SpriteSkin", Sleeve("Shoulder", "Elbow"))
                 .Set("SpriteSkin", {{"sortingOrder", order + 1}}));
    Limb(shoulder, "Shoulder", "Elbow", "Hand", "Reach", true);
    return root;
}

/// Attack clips are drawn at 30 frames a second: the heroes' and the muffins' attack frames count in those.
constexpr float kAttackFramesPerSecond = 30;

/// The strike of an attack, out to the reach, and its backswing, home again.
Clip Strike(float seconds, float outX, float outY) {
    return Clip()
        .FrameRate(kAttackFramesPerSecond)
        .On("Reach")
        .Keys("localPosition.x", {{0, 0.55f}, {seconds, outX, engine::Ease::OutBack}})
        .Keys("localPosition.y", {{0, -0.1f}, {seconds, outY}});
}

Clip Backswing(float seconds, float outX, float outY) {
    return Clip()
        .On("Reach")
        .Keys("localPosition.x", {{0, outX}, {seconds, 0.55f}})
        .Keys("localPosition.y", {{0, outY}, {seconds, -0.1f}});
}

Clip Reach(float seconds, float outX, float outY) {
    return Clip()
        .On("Reach")
        .Keys("localPosition.x", {{0, 0.55f}, {seconds * 0.5f, outX, engine::Ease::OutBack}, {seconds, 0.55f}})
        .Keys("localPosition.y", {{0, -0.1f}, {seconds * 0.5f, outY}, {seconds, -0.1f}});
}

}  // namespace

void AddRigArt(Bundle& bundle) {
    bundle.Add("sleeve", Panel(16, 16, kOrange, 6));
    // Drawn at the size that the story shows it, and as large in the world as before.
    bundle.Add("hero", FoxFace(kFacePixels), {{"pixelsPerUnit", 150 * kFacePixels / 128}});
    bundle.Add("wand", Emoji("🪄", 96));
    bundle.Add("spark", Emoji("⭐", 64), {{"pixelsPerUnit", 150}});
    // The result card's stars show some 180 pixels across on a tablet: drawn at that size, and as large in the world
    // as before.
    constexpr int kStarPixels = 256;
    bundle.Add("star", StarPicture(kStarPixels), {{"pixelsPerUnit", 160 * kStarPixels / 64}});
    bundle.Add("muffin", MuffinPicture(kFacePixels), {{"pixelsPerUnit", 150 * kFacePixels / 128}});
    bundle.Add("spoon", Emoji("🥄", 96));
}

const Json kDeathFlagDown = {
    {"_onStateEnterAnimatorParameters", Json::Array({Json{{"name", "Death"}, {"type", 2}, {"valBool", false}}})}};

// The hero's attack waits for its clips to be back at rest.
const Json kIdleFlag = {
    {"_onStateEnterAnimatorParameters", Json::Array({Json{{"name", "Idle"}, {"type", 2}, {"valBool", true}}})},
    {"_onStateExitAnimatorParameters", Json::Array({Json{{"name", "Idle"}, {"type", 2}, {"valBool", false}}})}};

Node HeroRig(Bundle& bundle) {
    Node hero = ArmedBody("Hero", "@hero", "@wand", kPlayerOrder);
    const Graph graph = Graph("HeroGraph")
                            .State("Idle", Clip::Pulse(1.6f, 1.04f, "Body").Loop())
                            .Behaviour(Our("AnimationParameterTrigger"), kIdleFlag)
                            .State("Attack", Strike(0.25f, 0.7f, 0.25f))
                            .SpeedBy("AttackSpeed")
                            .Behaviour(Our("AttackAnimationBehaviour"))
                            .OnTrigger("Attack")
                            .Then("Backswing")
                            .State("Backswing", Backswing(0.2f, 0.7f, 0.25f))
                            .SpeedBy("BackswingSpeed")
                            .Then("Idle")
                            .State("Peak", Clip::Wiggle(0.8f, 8, "Body").Loop())
                            .While("Peak")
                            .State("Hit", Clip::Wiggle(0.4f, 14, "Body"))
                            .OnTrigger("Hit")
                            .Then("Idle")
                            // The wand raised high: as the special waits for its aim, and as a frenzy starts.
                            // A strike or a peek under way plays out first.
                            .State("Special", Reach(0.6f, 0.3f, 0.8f))
                            .Transition("Idle", "Special", {Graph::Fired("Special")})
                            .Transition("Peak", "Special", {Graph::Fired("Special")})
                            .Then("Idle")
                            // The cheer and the fall each tell their end as the graph leads on from them.
                            .State("Win", Clip::Pulse(0.8f, 1.3f, "Body"))
                            .Behaviour(Our("AnimationClipEndBehaviour"), {{"_clipIdentifier", "Win"}})
                            .OnTrigger("Win")
                            .Then("Cheered")
                            .State("Cheered")
                            .State("Death", Clip::Shrink(0.8f, "Body"))
                            .Behaviour(Our("AnimationClipEndBehaviour"), {{"_clipIdentifier", "Death"}})
                            .When(Graph::Is("Death"))
                            .Then("Fallen")
                            // Lying small, with the flag down so that the fall is not entered again.
                            .State("Fallen", Clip().On("Body").Scale({{0, 0}}))
                            .Behaviour(Our("AnimationParameterTrigger"), kDeathFlagDown)
                            .Int("Vertical")
                            .Int("Horizontal")
                            .Bool("Move")
                            .Bool("Idle", true);
    graph.AttachTo(bundle, hero);
    graph.AddOverridesTo(bundle, "TamselClips", {});
    return hero;
}

Node MuffinThrowerRig(Bundle& bundle) {
    Node thrower = ArmedBody("Thrower", "@muffin", "@spoon", kEnemyOrder);
    Graph("ThrowerGraph")
        .State("Waiting", Clip::Still(0.1f))
        .State("Appear", Clip::Grow(0.3f))
        .OnTrigger("Appear")
        .Then("Throw")
        .State("Throw", Reach(0.5f, 0.3f, 0.6f).FrameRate(kAttackFramesPerSecond))
        .Behaviour(Our("AttackAnimationBehaviour"))
        .State("Disappear", Clip::Shrink(0.3f))
        .Behaviour(Our("AnimationClipEndBehaviour"), {{"_clipIdentifier", "Disappear"}})
        .OnTrigger("Disappear")
        .Then("Waiting")
        .Trigger("Front")
        .Trigger("Back")
        .Trigger("Side")
        .AttachTo(bundle, thrower);
    return thrower;
}

}  // namespace content::lanedefence
