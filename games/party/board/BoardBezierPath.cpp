/*
 * Moves a board piece along a curve, with one method for the clock and one for the position.
 * StartTimer arms a pass, AddTime advances the clock and reports the end to the avatar, and AddPos
 * eases the object towards the curve point plus a sideways offset that depends on how full the
 * square is. Once stopped, both do nothing until StartTimer is called again.
 */
#include "games/party/board/BoardBezierPath.h"

#include <algorithm>

#include "games/party/board/PlayerAvatar.h"
#include "platform/core/Time.h"
#include "platform/scene/Transform.h"

namespace QEL::PartyBoard {
namespace {

/// Where a piece stands on a square that holds this many, by the count.
constexpr std::array<engine::Vec3, 4> kCountOffsets{{{0, 0, -0.35f}, {-0.35f, 0, 0}, {0.35f, 0, 0}, {0, 0, 0.35f}}};
constexpr float kOffsetRate = 5, kFollowRate = 10;

}  // namespace

void BoardBezierPathObject::Describe(engine::Type<BoardBezierPathObject>& type) {
    type.Base<Utils::BezierPathObject>().Field("m_playerAvatar", &BoardBezierPathObject::m_playerAvatar);
}

void BoardBezierPathObject::StartTimer(float factor, bool backwards) {
    bStopped = false;
    bGoingBackwards = backwards;
    m_timeFactor = factor;
    timer = backwards ? 1 : 0;
}

void BoardBezierPathObject::AddTime() {
    if (bStopped || !bezierPath) return;
    const float length = bezierPath->pathTime + bezierPath->BackwardsPath() + bezierPath->waitTime;
    const float step = engine::Time::Delta() * m_timeFactor;
    timer += bGoingBackwards ? -step : step;
    m_currentRatio = length > 0 ? timer / length : 0;
    // Nothing here ends the pass: OnEndReached is called again at each AddTime until Stop or a new
    // StartTimer.
    const bool ended = bGoingBackwards ? m_currentRatio <= 0 : m_currentRatio >= 1;
    if (ended && m_playerAvatar) m_playerAvatar->OnEndReached();
}

void BoardBezierPathObject::AddPos(engine::Vec3 position) {
    if (bStopped) return;
    const float dt = engine::Time::Delta();
    const BoardSquareInfo* square = m_playerAvatar ? m_playerAvatar->currentSquare() : nullptr;
    // The clamp keeps the count inside the four offsets; without an avatar or square the first one
    // is used.
    const int count = square ? std::clamp(square->PlayersInsideCount(), 0, 3) : 0;
    // Closes part of the gap each frame: at 0.02 s a tenth of it (0.02 * 5). The clamp stops a
    // frame longer than 0.2 s from overshooting.
    m_offset =
        m_offset + (kCountOffsets[static_cast<std::size_t>(count)] - m_offset) * std::clamp(dt * kOffsetRate, 0.f, 1.f);
    const engine::Vec3 at = transform().position();
    transform().SetPosition(at + (position + m_offset - at) * std::clamp(dt * kFollowRate, 0.f, 1.f));
}

void BoardBezierRoute::Describe(engine::Type<BoardBezierRoute>& type) {
    type.Field("waypoints", &BoardBezierRoute::waypoints)
        .Field("m_gizmosPosition", &BoardBezierRoute::m_gizmosPosition);
}

}  // namespace QEL::PartyBoard
