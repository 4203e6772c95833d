#pragma once

#include "games/hosttests/bricks/Pool.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Image.h"

// The pooled things on the playing field. Positions are in screen pixels.
namespace com::ostrin::achievementstest {

enum class BrickColor { White, Green, Yellow, Red, Rainbow };
enum class BonusType { FastBalls, WallBreaker, DoubleScore, AddNewBall };
inline constexpr int kBrickColorCount = 5;
inline constexpr int kBonusTypeCount = 4;

/// Leaves upwards, a little differently each time that it is shown.
class Ball final : public IPoolable {
public:
    static void Describe(engine::Type<Ball>& type);

    void AddForce(engine::Vec2 force) { RBody->AddForce(force, engine::ForceMode::Impulse); }
    void DoubleSpeed() { RBody->SetVelocity(RBody->velocity() * 2); }
    void SetColor(engine::Color color) { BallImage->color = color; }
    /// Rests the ball on that point.
    void SetPosition(engine::Vec2 position);
    /// Moves it the shortest way that puts it wholly inside `field`.
    void KeepInside(engine::Rect field);

    engine::Vec2 InitialForce{500, 1000};
    engine::Ref<engine::Rigidbody2D> RBody;
    engine::Ref<engine::Image> BallImage;
    engine::Vec2 Velocity;  ///< A copy of the body's, for display.

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override { Velocity = RBody->velocity(); }
};

class Brick final : public IPoolable {
public:
    static void Describe(engine::Type<Brick>& type);

    void SetPosition(engine::Vec2 position) { transform().SetPosition(position.WithZ()); }
    void SetColor(BrickColor color);
    BrickColor CurrentColor() const { return currentColor; }

    engine::Ref<engine::Image> BrickImage;
    engine::Event<Brick&> BrickHitted;

private:
    void OnUpdate() override;
    void OnCollisionEnter2D(const engine::Collision2D&) override { BrickHitted.Raise(*this); }
    void ShowRainbowHue();

    BrickColor currentColor = BrickColor::White;
    std::uint8_t RainbowCycler = 0;
};

/// Falls from a rainbow brick, for the paddle to catch.
class Bonus final : public IPoolable {
public:
    static void Describe(engine::Type<Bonus>& type);

    void SetPosition(engine::Vec2 position) { transform().SetPosition(position.WithZ()); }
    void SetBonusType(BonusType type);
    BonusType CurrentBonusType() const { return currentBonusType; }

    engine::Ref<engine::Sprite> FastBalls, WallBreaker, DoubleScore, AddNewBall;
    engine::Ref<engine::Image> BonusIcon;

private:
    void OnDisable() override;

    BonusType currentBonusType = BonusType::FastBalls;
};

}  // namespace com::ostrin::achievementstest
