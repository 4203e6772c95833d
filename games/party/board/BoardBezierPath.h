#pragma once

#include <array>

#include "games/party/utils/BezierPath.h"

namespace QEL::PartyBoard {

class PlayerAvatar;

/// A path follower of the board that carries a piece: it runs one pass, forward or back, and tells the piece when
/// the pass has ended. A board scene that uses it wires it to its piece.
class BoardBezierPathObject final : public Utils::BezierPathObject {
public:
    static void Describe(engine::Type<BoardBezierPathObject>& type);

    /// A backward pass starts at a clock of 1 s.
    void StartTimer(float factor, bool backwards);
    void Stop() { bStopped = true; }
    float currentRatio() const { return m_currentRatio; }

    engine::Ref<PlayerAvatar> m_playerAvatar;

private:
    void AddTime() override;
    void AddPos(engine::Vec3 position) override;

    float m_timeFactor = 1;
    float m_currentRatio = 0;
    bool bStopped = false;
    engine::Vec3 m_offset;
    bool bGoingBackwards = false;
};

/// The four points of a square's curved route, for the board's author.
class BoardBezierRoute final : public engine::Component {
public:
    static void Describe(engine::Type<BoardBezierRoute>& type);
    std::array<engine::Ref<engine::Transform>, 4> waypoints;
    engine::Vec3 m_gizmosPosition;  ///< For the editor.
};

}  // namespace QEL::PartyBoard
