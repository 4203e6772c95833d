#pragma once

#include "games/hosttests/bricks/Pieces.h"

namespace com::ostrin::achievementstest {

/// The paddle. A ball that leaves it takes some of its sideways speed.
class Board final : public engine::Component {
public:
    static void Describe(engine::Type<Board>& type);

    void Move(float newPosition);
    void MoveBoard(float position) { Move(position); }
    /// Puts it in the middle of the screen.
    void ResetPosition();
    /// The middle of its top edge.
    engine::Vec2 GetShooterPosition() const;

    float Friction = 1;
    engine::Ref<engine::Rigidbody2D> RBody;
    engine::Event<Bonus&> BonusHit;

private:
    void OnFixedUpdate() override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    float Speed = 0;  ///< Pixels a second.
    float LastPosition = 0;
};

/// What lies below the paddle: it takes balls as they bounce off it, and bonuses as they arrive.
class BottomEdge final : public engine::Component {
public:
    engine::Event<Ball&> BallHit;
    engine::Event<Bonus&> BonusHit;

private:
    void OnCollisionExit2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace com::ostrin::achievementstest
