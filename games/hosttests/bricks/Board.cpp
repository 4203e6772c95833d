/*
 * Turns the paddle's movement into a sideways push on the ball, and reports what reaches the
 * paddle or the edge below it. OnFixedUpdate measures the speed that OnCollisionExit2D later gives
 * to a leaving ball as an impulse. Pieces are told apart by their component, and the events leave
 * the consequences to their subscribers.
 */
#include "games/hosttests/bricks/Board.h"

#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/RectTransform.h"

namespace com::ostrin::achievementstest {

void Board::Describe(engine::Type<Board>& type) {
    type.Field("Friction", &Board::Friction).Field("RBody", &Board::RBody);
}

void Board::Move(float newPosition) { RBody->MovePosition({newPosition, RBody->position().y}); }

void Board::ResetPosition() {
    // LastPosition moves with the body, so that the jump to the middle is not measured as speed.
    LastPosition = static_cast<float>(engine::Screen::Width() / 2);
    RBody->SetPosition({LastPosition, RBody->position().y});
}

engine::Vec2 Board::GetShooterPosition() const {
    return transform().position().xy() + engine::Vec2{0, rect().size().y / 2};
}

void Board::OnFixedUpdate() {
    const float x = transform().position().x;
    // std::exchange stores the new x and gives back the old one: from 100 to 110 in a step of 0.02
    // seconds makes 500.
    Speed = (x - std::exchange(LastPosition, x)) / engine::Time::FixedStep();
}

void Board::OnCollisionExit2D(const engine::Collision2D& collision) {
    if (const auto ball = collision.object().GetComponent<Ball>()) ball->AddForce({Speed * Friction, 0});
}

void Board::OnTriggerEnter2D(engine::Collider2D& other) {
    if (const auto bonus = other.GetComponent<Bonus>()) BonusHit.Raise(*bonus);
}

void BottomEdge::OnCollisionExit2D(const engine::Collision2D& collision) {
    if (const auto ball = collision.object().GetComponent<Ball>()) BallHit.Raise(*ball);
}

void BottomEdge::OnTriggerEnter2D(engine::Collider2D& other) {
    if (const auto bonus = other.GetComponent<Bonus>()) BonusHit.Raise(*bonus);
}

}  // namespace com::ostrin::achievementstest
