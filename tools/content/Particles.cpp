/*
 * Builds one-node particle effects out of layers of JSON fields. Each public builder first adds
 * the sprite that its particles show to the bundle, then describes its kind of motion and hands
 * both that and the caller's fields to one shared helper. Confetti is a burst with other fields.
 * Speeds and sizes are multiplied by `reach`, so an effect keeps its proportions at any scale.
 */
#include "tools/content/Particles.h"

#include "platform/core/math/Curve.h"

namespace content {
namespace {

using engine::Color;
using engine::Vec2;

constexpr const char* kStar = "ParticleStar";
constexpr const char* kDot = "ParticleDot";
constexpr int kCircleShape = 1;
constexpr int kFanShape = 4;

// Eleven faint discs, of radius 30 down to 10, lie on top of one another. The rim has an alpha of
// 0.2 and the middle about 0.91, which is 1 - 0.8^11.
Picture SoftDot() {
    Picture dot(64, 64);
    for (float radius = 30; radius > 8; radius -= 2) dot.Disc({}, radius, kWhite.WithAlpha(0.2f));
    return dot;
}

Node Effect(std::string name, Color color, const Json& kind, const Json& fields) {
    const Json common = {
        {"duration", 1},
        {"startColor", color},
        {"sizeOverLife", Json::Array({Vec2{0, 1}, Vec2{0.6f, 1}, Vec2{1, 0.3f}})},
        {"colorOverLife", engine::Gradient{{{0.6f, kWhite}, {1, kWhite.WithAlpha(0)}}}},
    };
    // The order of merging sets the precedence: the kind's fields go over the common ones, and the
    // caller's go over both.
    return Node(std::move(name)).With("ParticleSystem", Json(common).Merge(kind).Merge(fields));
}

}  // namespace

Node ParticleBurst(Bundle& bundle, std::string name, Color color, float reach, const Json& fields) {
    bundle.Add(kStar, Picture(64, 64).Star({}, 30, kWhite));
    // Without drag the fastest star could cover 2.85 times `reach`, which is 3 * 0.95; the drag
    // shortens that.
    const Json burst = {
        {"sprite", kStar},
        {"bursts", Json::Array({Json{{"count", 24}}})},
        {"shape", kCircleShape},
        {"lifetime", Vec2{0.6f, 0.95f}},
        {"speed", Vec2{1, 3} * reach},
        {"drag", 2.5f},
        {"size", Vec2{0.14f, 0.3f} * reach},
        {"spin", Vec2{-240, 240}},
    };
    return Effect(std::move(name), color, burst, fields);
}

Node Confetti(Bundle& bundle, std::string name, float reach, const Json& fields) {
    // The fall grows with the reach too: a reach of 250 gives a gravity of 500 downwards.
    const Json confetti = {
        {"palette", Json::Array({kRed, kYellow, kGreen, kBlue, kPurple, kPink})},
        {"gravity", engine::Vec3::Down * (2 * reach)},
    };
    return ParticleBurst(bundle, std::move(name), kWhite, reach, Json(confetti).Merge(fields));
}

Node ParticleStream(Bundle& bundle, std::string name, Color color, float reach, const Json& fields) {
    bundle.Add(kDot, SoftDot());
    // Speed times lifetime runs from 0.56 to 1.2 times `reach`, so the dots die at about that
    // distance.
    const Json stream = {
        {"sprite", kDot},
        {"loop", true},
        {"rate", 30},
        {"shape", kFanShape},
        {"angle", 15},
        {"lifetime", Vec2{0.7f, 1}},
        {"speed", Vec2{0.8f, 1.2f} * reach},
        {"size", Vec2{0.15f, 0.25f} * reach},
    };
    return Effect(std::move(name), color, stream, fields);
}

Node InCanvas(Node effect) { return effect.With("UiParticles"); }

}  // namespace content
