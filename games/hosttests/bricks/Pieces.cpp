/*
 * Gives the pooled pieces their looks and motion. Pieces are set up while hidden and then shown,
 * and the enable and disable hooks do the rest: a ball is launched each time it appears, and balls
 * and bonuses lose their speed when they go. Colour and bonus type serve as indexes into tables,
 * so the order of those tables must follow the enums.
 */
#include "games/hosttests/bricks/Pieces.h"

#include "platform/core/Random.h"
#include "platform/scene/RectTransform.h"

namespace com::ostrin::achievementstest {
namespace {

using engine::Color;

constexpr int kLaunchSpread = 200;
constexpr int kHueStepsAFrame = 3;

constexpr struct {
    const char* name;
    Color tint;
} kBrickLooks[kBrickColorCount] = {
    {"White", Color::White},
    {"Green", Color::Green},
    {"Yellow", Color::Bytes(255, 235, 4)},
    {"Red", Color::Red},
    {"Rainbow"},
};

}  // namespace

void Ball::Describe(engine::Type<Ball>& type) {
    type.Field("InitialForce", &Ball::InitialForce).Field("RBody", &Ball::RBody).Field("BallImage", &Ball::BallImage);
}

void Ball::SetPosition(engine::Vec2 position) {
    // Raises the centre by half the height, so that the ball's lowest point touches the given one.
    transform().SetPosition({position.x, position.y + rect().size().y / 2, 0});
}

void Ball::KeepInside(engine::Rect field) {
    const engine::Vec2 half = rect().size() / 2;
    const engine::Vec2 centre = transform().position().xy();
    // The limits are drawn in by half the ball's size, since the centre is what moves. In a field
    // smaller than the ball, the lower limit wins.
    const engine::Vec2 kept = Max(field.min() + half, Min(centre, field.max() - half));
    if (kept != centre) transform().SetPosition(kept.WithZ());
}

void Ball::OnEnable() {
    const auto spread = [] { return static_cast<float>(engine::Random::Range(-kLaunchSpread, kLaunchSpread)); };
    RBody->SetVelocity({});
    // The default force of 500 by 1000 varies by up to 200 each way, so the ball still leaves
    // upwards and to the right.
    AddForce(InitialForce - engine::Vec2{spread(), spread()});
}

void Ball::OnDisable() {
    if (RBody) RBody->SetVelocity({});
}

void Brick::Describe(engine::Type<Brick>& type) { type.Field("BrickImage", &Brick::BrickImage); }

void Brick::SetColor(BrickColor color) {
    currentColor = color;
    const auto& look = kBrickLooks[static_cast<int>(color)];
    object().SetName(look.name);
    BrickImage->color = look.tint;
    if (color != BrickColor::Rainbow) return;
    // A random start keeps rainbow bricks from changing hue in step.
    RainbowCycler = static_cast<std::uint8_t>(engine::Random::Range(0, 256));
    ShowRainbowHue();
}

void Brick::OnUpdate() {
    if (currentColor != BrickColor::Rainbow) return;
    // Wraps round within its 8 bits, from 254 to 1, which shows no jump because hue is a circle.
    RainbowCycler += kHueStepsAFrame;
    ShowRainbowHue();
}

void Brick::ShowRainbowHue() { BrickImage->color = Color::Hsv(RainbowCycler / 255.f, 1, 1); }

void Bonus::Describe(engine::Type<Bonus>& type) {
    type.Field("FastBalls", &Bonus::FastBalls)
        .Field("WallBreaker", &Bonus::WallBreaker)
        .Field("DoubleScore", &Bonus::DoubleScore)
        .Field("AddNewBall", &Bonus::AddNewBall)
        .Field("BonusIcon", &Bonus::BonusIcon);
}

void Bonus::SetBonusType(BonusType type) {
    currentBonusType = type;
    BonusIcon->sprite = std::array{FastBalls, WallBreaker, DoubleScore, AddNewBall}.at(static_cast<int>(type));
}

void Bonus::OnDisable() {
    // Otherwise it would begin its next fall at the speed with which this one ended.
    if (const auto body = GetComponent<engine::Rigidbody2D>()) body->SetVelocity({});
}

}  // namespace com::ostrin::achievementstest
