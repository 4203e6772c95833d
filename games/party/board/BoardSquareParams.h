#pragma once

#include <array>
#include <string>
#include <vector>

#include "games/party/board/BoardProps.h"
#include "games/party/board/BoardSquareInfo.h"
#include "platform/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace QEL::PartyBoard {

class BoardBezierRoute;
class PartyBoardSection;
class SurpriseSquareParams;

/// A square of the board scene, as its author set it. The board load gives it its id and builds the layout's record
/// from it.
class BoardSquareParams final : public engine::Component {
public:
    static void Describe(engine::Type<BoardSquareParams>& type);

    /// What the layout builds its record from: the ids of the next squares are those that the load gave them.
    SquarePlan Plan() const;

    int m_squareId = -1;
    bool m_lastSquare = false;
    bool m_skipBigGem = false;
    SquareType m_squareType = SquareType::BLUE;
    std::vector<engine::Ref<engine::SceneObject>> m_nextSquares;  ///< Entry 0 is the way walked.
    engine::Ref<SurpriseSquareParams> m_surpriseParams;           ///< May be absent.
    int m_gemValue = 0;
    bool curve = false;  ///< The ways to the next squares are curves, one route each.
    std::vector<engine::Ref<BoardBezierRoute>> roots;
    std::array<std::string, 4> m_waypointNames{"StartWay", "StartAnchor", "EndAnchor", "EndWay"};

    /// For the board's author: a straight route of four points to each next square, a third apart, at height 0.3.
    void CreateWaypoints();
    void DestroyWaypoint();
};

/// Draws a square's links for the board's author; nothing at run time.
class BoardSquareLineRendererController final : public engine::Component {
public:
    static void Describe(engine::Type<BoardSquareLineRendererController>& type);
    engine::Ref<BoardSquareParams> m_square;
};

/// What a surprise square does: which gates, sections and signs act, and where a teleport leads.
class SurpriseSquareParams final : public engine::Component {
public:
    static void Describe(engine::Type<SurpriseSquareParams>& type);

    bool HasChangeDir() const { return !changeDirSquares.empty(); }
    bool HasTeleport() const { return static_cast<bool>(teleportSquare); }
    bool HasExchange() const { return !exchangeSectionsA.empty() && !exchangeSectionsB.empty(); }
    bool HasRotation() const { return !rotatingSections.empty(); }
    bool HasReorder() const { return !changingSections.empty(); }

    int m_squareId = -1;
    engine::Ref<engine::Transform> surpriseCamera;
    engine::Ref<BoardSquareParams> teleportSquare;
    engine::Ref<SignTeleportSpecialTile> signTeleportSpecialTile;
    std::vector<engine::Ref<BoardSquareParams>> changeDirSquares;
    std::vector<engine::Ref<BoardObstacleGate>> changeDirGates;  ///< One for each of `changeDirSquares`.
    std::vector<engine::Ref<PartyBoardSection>> exchangeSectionsA, exchangeSectionsB;
    std::vector<engine::Ref<PartyBoardSection>> rotatingSections;
    std::vector<engine::Ref<BoardPropArrows>> rotatingArrows;
    std::vector<engine::Ref<PartyBoardSection>> changingSections;
};

/// A group of squares that turns as a block by quarter turns, attaching to one of its connections, exchanges its
/// squares with another section, or reverses the way through it.
class PartyBoardSection final : public BoardProp {
public:
    static void Describe(engine::Type<PartyBoardSection>& type);

    void Init() override;
    void PrepareRotation(bool skip);
    /// `dt` in milliseconds; a turn lasts a second.
    void Rotate(float dt);
    void EndRotation(bool skip);
    void Exchange(PartyBoardSection& other, bool skip);
    void Reorder(bool changeReverse);
    bool InAction() const { return m_inAction; }

    /// The connection that the section attaches to, from the current one and the direction of the turn.
    static int NextIndex(int current, int count, bool rotateLeft);

    std::vector<engine::Ref<BoardSquareParams>> connections;
    std::vector<engine::Ref<BoardSquareParams>> squares;  ///< In order; the first and the last are its ends.
    bool rotateLeft = true;
    int index = 0;
    bool reverse = false;  ///< The way through runs from the first square to the last.

private:
    BoardSquareInfo* Record(const engine::Ref<BoardSquareParams>& square) const;
    /// The pieces on the section's squares stick to them while it turns.
    void MakePlayersFollow(bool follow);

    bool m_inAction = false;
    engine::Vec3 startRot, targetRot, squareStartRot, squareTargetRot;
    float lerpT = 0;
};

}  // namespace QEL::PartyBoard
