#include <fmt/format.h>

#include <cmath>

#include "games/flyingrunner/levels/LaneData.h"
#include "games/flyingrunner/sample/Pieces.h"
#include "platform/particles/ParticleSettings.h"
#include "tools/content/Colliders.h"
#include "tools/content/Graph.h"
#include "tools/content/Particles.h"
#include "tools/content/Scenery.h"

namespace Jetvane::sample {

namespace {

using engine::Primitive;

constexpr const char* kHandle = "QZV.Tween.GameObjectTween";

/// The jetpack sits on the pilot's back, so the flyer stands no higher than about three quarters of a unit above its
/// place: the cameras look at its head a quarter of a unit above it, and the camera that swings from behind the flyer
/// to a close-up ahead of it passes about one and a half units above it, clear of the flyer.
Node Pilot(Bundle& bundle) {
    constexpr float kOnTheBack = -1;
    Model jetpack;
    for (const float x : {-0.2f, 0.2f})
        jetpack.Add(Primitive::Capsule, kRed, {x, 0.9f + kOnTheBack, -0.4f}, {0.3f, 0.35f, 0.3f});
    jetpack.Add(Primitive::Box, kWhite, {0, 1 + kOnTheBack, -0.45f}, {2, 0.4f, 0.06f});
    jetpack.Add(Primitive::Sphere, kOrange, {0, 1.68f + kOnTheBack, -0.1f}, {0.92f, 0.8f, 0.8f});

    Node pilot = Node("Jory_anim_01").Scaled(0.7f);
    pilot.Add("Pose")
        .Add(Puppet(bundle, "Jory", kBlue).At(0, -0.6f, -0.8f).Rotated(55, 0, 0))
        .Add(ModelNode(bundle, "Jetpack", jetpack));
    const Clip barrelRoll = Clip().On("Pose").Turn({{0, 0}, {0.8f, 360, engine::Ease::InOutQuad}});
    return Graph("Pilot")
        .States({"idle", "boost"}, Clip::Wiggle(2, 3, "Pose").Loop())
        .States({"hit", "fail"}, Clip::Wiggle(0.3f, 25, "Pose").Loop())
        .States({"thumbs_up", "trigger_push"}, Clip::Pulse(0.6f, 1.2f, "Pose"))
        .States({"celebrate_wave", "game_win"}, barrelRoll)
        .Float("velocityX")
        .Float("velocityY")
        .AttachTo(bundle, pilot);
}

/// The pillows circle at a tiny radius, so all of it is blown up.
Node Shield(Bundle& bundle) {
    Node shield = Node("Shield").Scaled(55);
    const Model pillow = Model().Add(Primitive::Sphere, kPink, {}, {0.014f, 0.006f, 0.011f});
    for (const char* name : {"Pillow1", "Pillow2", "Pillow3"})
        shield.Add(ModelNode(bundle, "Pillow", pillow)).Named(name).With(kHandle);
    shield.Add(ParticleBurst(bundle, "Feathers", kWhite, 0.03f, kWaitsToBePlayed));
    return shield;
}

Node Grabber() {
    return Node("Grabber")
        .With("Jetvane.MagnetGrabber", {{"head", "Claw"}, {"rope", "Rope"}})
        .At(0.7f, 0.3f, 0)
        .Holding({Box("Rope", kInk, {0.08f, 0.08f, 1}).With(kHandle),
                  Node("Claw").With(kHandle).Holding({Box("Bar", kRed, {0.7f, 0.2f, 0.2f}),
                                                      Box("Tip", kGrey, {0.2f, 0.2f, 0.5f}).At(-0.25f, 0, 0.3f),
                                                      Box("Tip", kGrey, {0.2f, 0.2f, 0.5f}).At(0.25f, 0, 0.3f)})});
}

/// A thin ring round each lane, a little ahead of the flyer, which carries the guide along: a child sees which lane the
/// flyer is in, and which lanes the things coming up are in as they pass through the rings. The rings face the camera
/// that follows the flyer, and show nothing to the cameras that look back at it in the cutscenes. They stand far enough
/// ahead that the far column still shows whole on a long upright phone with the flyer in a side lane (the camera
/// follows it only part of the way aside), and they fade where a close camera move would draw them large.
Node LaneGuide(Bundle& bundle) {
    constexpr float kAhead = 18;
    constexpr Vec2 kLaneSpacing{3, 4};
    constexpr float kRadius = kLaneRingRadius;
    constexpr int kPieces = 20;
    Model ring;
    for (int i = 0; i < kPieces; ++i) {
        const float degrees = 360.f * float(i) / kPieces;
        const float radians = degrees * engine::Math::kDegToRad;
        ring.Add(Primitive::Quad, kWhite, {kRadius * std::cos(radians), kRadius * std::sin(radians), 0},
                 {0.08f, 2 * engine::Math::kPi * kRadius / kPieces, 1}, {0, 0, degrees});
    }
    Node guide("LaneTemplate");
    // Lanes are numbered from the top left, row by row.
    for (int lane = 0; lane < 9; ++lane) {
        const Vec2 place = Vec2{float(lane % 3 - 1), float(1 - lane / 3)} * kLaneSpacing;
        guide.Add(Scenery(bundle, "LaneRing", ring, kLaneRingMaterial))
            .Named(fmt::format("Lane{}", lane + 1))
            .At(place.x, place.y + LaneData::kCenterHeight, kAhead);
    }
    return guide;
}

}  // namespace

void AddFlyer(Bundle& bundle, Scene& scene) {
    Node& player = scene.Add("Player").At(0, 8, 0);
    Body(TriggerSphere(player, 0.6f), kKinematic)
        .With("Jetvane.Player", {{"_boostTrailParticle", "BoostTrail"},
                                 {"_pillows", Json::Array({"Pillow1", "Pillow2", "Pillow3"})},
                                 {"_pillowHit", "Feathers"},
                                 {"_magnetGrabber", "Grabber"},
                                 {"_returnToLaneSpeed", 10}})
        .Holding({Pilot(bundle), Shield(bundle), Grabber(),
                  ParticleStream(bundle, "Exhaust", kOrange, 1).At(0, 0, -0.6f).Rotated(-110, 0, 0),
                  ParticleStream(bundle, "BoostTrail", kYellow, 3,
                                 {{"playOnEnable", false}, {"loop", false}, {"duration", 3}})
                      .At(0, 0, -0.6f)
                      .Rotated(-110, 0, 0),
                  ParticleBurst(bundle, "PlayerSpeedBoostRing", kWhite, 2.5f, kWaitsToBePlayed)});

    scene.Add(LaneGuide(bundle));
    Body(TriggerBox(scene.Add("MagnetCollider").At(0, 8, -20), {12, 18, 4}), kKinematic).With("Jetvane.MagnetCollider");
    const Json streaks = {
        {"playOnEnable", false},      {"loop", false}, {"duration", 5}, {"shape", engine::EmitterShape::Box},
        {"boxSize", Vec3{30, 18, 1}}, {"speed", 45},   {"size", 0.25f}, {"rate", 90}};
    scene.Add(ParticleStream(bundle, "PlayerBoostLines", kWhite, 1, streaks)).Rotated(0, 180, 0);
}

}  // namespace Jetvane::sample
