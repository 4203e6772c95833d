/*
 * Builds the things a flyer meets in a level and gathers them under one "Elements" node.
 * Collectable pairs a look with a trigger sphere and a hit animation, and Gift builds on it with a
 * ribboned box; the coin, the rival plane and the pie are put together on their own. Whatever
 * Elements holds starts inactive. CoinNode hands back an active coin, so Elements turns that one
 * off itself, while the other builders do it for their own nodes.
 */
#include "games/flyingrunner/app/ConstantsEvent.h"
#include "games/flyingrunner/collidables/Obstacle.h"
#include "games/flyingrunner/sample/Pieces.h"
#include "tools/content/Colliders.h"
#include "tools/content/Graph.h"

namespace Jetvane::sample {

namespace {

using enum engine::Primitive;

// A quarter turn about x lays an upright shape's axis along z, so the hull's capsule points along
// the flight and the coin's thin disc shows its flat face.
constexpr Vec3 kFacingTheFlyer{90, 0, 0};

Node Collectable(Bundle& bundle, std::string name, const char* type, const Model& model, const Json& fields = {}) {
    Node pickup = Node(name).Inactive().With(type, fields);
    // The look is a child of the node with the trigger, so the "hit" clip shrinks the picture and
    // leaves the trigger's scale alone. The clip finds the child by the name "Look", so the two
    // must change together.
    pickup.Add(Scenery(bundle, name + "Look", model, kPickupMaterial)).Named("Look");
    return Graph("Pickup")
        .State("idle")
        .State("hit", Clip::Shrink(0.15f, "Look"))
        .AttachTo(bundle, TriggerSphere(pickup, 1));
}

Node Gift(Bundle& bundle, std::string name, POWERUP_TYPE type, Color color) {
    Model gift;
    // The ribbons stand (0.84 - 0.8) / 2 = 0.02 proud of the box on each side, or they would be
    // lost in its faces.
    gift.Add(Box, color, {}, Vec3::One * 0.8f)
        .Add(Box, kWhite, {}, {0.2f, 0.84f, 0.84f})
        .Add(Box, kWhite, {}, {0.84f, 0.2f, 0.84f});
    Node node = Collectable(bundle, std::move(name), "Jetvane.Powerup", gift, {{"type", type}});
    return Bends(node);
}

/// The pilots sit back to back, close enough that the narrow look at the cockpit as the plane flies by takes in both
/// heads on the narrowest picture, a tablet's width; the cockpit's point lies between their heads.
constexpr float kSennasSeat = 0.4f, kVantorsSeat = -0.3f;
constexpr Vec3 kBetweenThePilotsHeads{0, 1, (kSennasSeat + kVantorsSeat) / 2};

Node RivalPlane(Bundle& bundle) {
    Model hull;
    hull.Add(Capsule, kPurple, {}, {1.2f, 1.9f, 1.2f}, kFacingTheFlyer)
        .Add(Box, kYellow, {0, 0, 0.4f}, {5.5f, 0.15f, 1.2f})
        .Add(Box, kYellow, {0, 0.2f, -1.6f}, {2.2f, 0.12f, 0.6f})
        .Add(Box, kRed, {0, 0.7f, -1.6f}, {0.12f, 1, 0.6f});
    Node model("Vantor_Senna_anim");
    model.Holding({Scenery(bundle, "Hull", hull), Figure(bundle, "Senna", kPink).Scaled(0.7f).At(0, 0, kSennasSeat),
                   Figure(bundle, "Vantor", kTeal).Scaled(0.7f).At(0, 0, kVantorsSeat).Rotated(0, 180, 0)});
    // The graph goes on the model before Holding copies it into the plane; attached later, it
    // would miss the copy. The cockpit's point is the model's sibling, so the wiggles don't shake
    // it.
    Graph("Plane")
        .State("idle")
        .State("flyby", Clip::Wiggle(0.8f, 15).Loop())
        .State("defeat", Clip::Wiggle(0.4f, 35).Loop())
        .Float("velocityX")
        .AttachTo(bundle, model);
    // The point of interest is looked up by name and must match the "Cockpit" child below.
    Node plane = Node("BossPlane").Inactive().With("Jetvane.BossPlane", {{"pointOfInterest", "Cockpit"}});
    return Bends(plane).Holding({model, Node("Cockpit").At(kBetweenThePilotsHeads)});
}

Node Pie(Bundle& bundle) {
    const Model pie =
        Model().Add(Cylinder, kBrown, {}, {1.8f, 0.2f, 1.8f}).Add(Sphere, kCream, {0, 0.2f, 0}, {1.5f, 0.7f, 1.5f});
    Node node = Scenery(bundle, "ObstaclePie", pie, kObstacleMaterial);
    return Bends(TriggerSphere(node, 0.8f)).Inactive().With("Jetvane.Obstacle", {{"type", OBSTACLE_TYPE::PIE}});
}

}  // namespace

Node CoinNode(Bundle& bundle) {
    // The box is thicker than the disc, so its diamond shows on both faces.
    const Model coin = Model()
                           .Add(Cylinder, kYellow, {}, {1.3f, 0.1f, 1.3f}, kFacingTheFlyer)
                           .Add(Box, kOrange, {}, {0.5f, 0.5f, 0.26f}, {0, 0, 45});
    Node node = Scenery(bundle, "Coin", coin, kPickupMaterial);
    return TriggerSphere(node, 1).With("Jetvane.Coin");
}

Node Elements(Bundle& bundle) {
    const Model can =
        Model().Add(Capsule, kGreen, {}, {0.9f, 0.8f, 0.9f}).Add(Cylinder, kWhite, {}, {0.95f, 0.15f, 0.95f});
    return Node("Elements")
        .Holding({
            CoinNode(bundle).Inactive(),
            Collectable(bundle, "PickupEnergy", "Jetvane.PickupEnergy", can),
            Gift(bundle, "PowerupMagnet", POWERUP_TYPE::MAGNET, kRed),
            Gift(bundle, "PowerupBoost", POWERUP_TYPE::BOOST, kOrange),
            Gift(bundle, "PowerupPillow", POWERUP_TYPE::PILLOW, kPink),
            Gift(bundle, "PowerupVision", POWERUP_TYPE::GOGGLES, kTeal),
            RivalPlane(bundle),
            Pie(bundle),
        });
}

}  // namespace Jetvane::sample
