#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/math/Vec.h"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace QEL::PartyBoard {

enum class SquareType : int {
    ITEM = 0,
    START,
    BLUE,
    RED,
    EARTHQUAKE,
    HIDDEN,
    BIGGEM,
    SURPRISE,
    SURPRISE_CONTINUE,
};

/// The model of a square of that type, in the board's common assets; empty for one without.
std::string_view GetButtonModel(SquareType type);

/// A square as the board scene authors it: what the layout builds a record from.
struct SquarePlan {
    SquareType type = SquareType::BLUE;
    int gemValue = 0;
    std::vector<int> nextSquares;  ///< Ids, in the order of preference; entry 0 is the way walked.
    bool lastSquare = false;
    bool skipBigGem = false;
    int surpriseId = -1;  ///< The square whose surprise definition is in force here.
    engine::Vec3 position;
    std::vector<std::array<engine::Vec3, 4>> routes;  ///< One curve to each next square; none for straight links.
    engine::Ref<engine::Transform> transform;         ///< Absent where no scene is bound.
};

/// One square of the board's graph. It knows its neighbours both ways, the players on it with a slot each, and a
/// one-shot timer for its effects. It lives in the layout for the whole party; a reload of the board scene only binds
/// it to the new scene objects.
class BoardSquareInfo {
public:
    using Callback = std::function<void()>;
    static constexpr int kNoSlot = 4;
    static constexpr int kHiddenValue = 10;    ///< Gems of a hidden square.
    static constexpr int kPlainBlueValue = 3;  ///< Gems of a blue square made from a hidden or item square.

    BoardSquareInfo(int id, const SquarePlan& plan);
    /// A stand-in for a swap: the content and the scene binding of `reference`, with no links and no occupants.
    static BoardSquareInfo CopyOf(const BoardSquareInfo& reference);

    /// Binds the record to a freshly loaded scene. On the last round an item square becomes blue.
    void LoadSquareInfo(const SquarePlan& plan);
    void Update(float dt);

    // Links.
    void AddNextSquare(int squareId) { m_nextSquaresIds.push_back(squareId); }
    void AddPreviousSquare(int squareId) { m_previousSquaresIds.push_back(squareId); }
    void RegisterAsPreviousSquare();
    /// The record of entry `i`, or null. The records belong to the layout.
    BoardSquareInfo* NextSquare(int i) const;
    BoardSquareInfo* PreviousSquare(int i) const;
    void ClearNextSquares() { m_nextSquaresIds.clear(); }
    void ClearPreviousSquares() { m_previousSquaresIds.clear(); }
    int NextSquaresCount() const { return static_cast<int>(m_nextSquaresIds.size()); }
    int PreviousSquaresCount() const { return static_cast<int>(m_previousSquaresIds.size()); }
    const std::vector<int>& nextIds() const { return m_nextSquaresIds; }
    const std::vector<int>& previousIds() const { return m_previousSquaresIds; }
    /// The first way out becomes the last.
    void ChangeNextDirection();
    /// Walking through this square goes the other way.
    void ChangeOrientation();

    /// Takes the other square's type, gems and surprise; position, links and the big-gem exclusion stay.
    void SwapSquare(const BoardSquareInfo& other);
    /// Hidden is worth 10; made visible again it is a plain blue square.
    void MakeHidden(bool hidden);

    /// On the big gem's square, its model leaves.
    void HideBigGem();
    /// Puts the model of `type` in the place of the square's "boxModel", turned as it was.
    void ChangeButtonModel(SquareType type);

    /// Plays the common effect `name` on the square, once at a time.
    void PlayVfx(std::string_view name);

    void SetTimer(float seconds, Callback callback);
    bool WaitForSquare() const { return m_timer > 0; }

    // Occupants, by player id.
    void AddPlayerInside(int player, bool skipReorder);
    void RemovePlayerInside(int player);
    int GetPlayerInside(int i) const { return m_playersInside.at(static_cast<std::size_t>(i)); }
    int PlayersInsideCount() const { return static_cast<int>(m_playersInside.size()); }
    bool HasPlayer(int player) const;
    /// Hands out the slots: humans first, then smaller characters, then the order of arrival.
    void ReorderPlayers();
    /// Whether `first` keeps `slot` against `second`.
    bool CompareCharacters(int first, int second, int slot) const;
    int SlotOf(int player) const { return m_playerPositions.at(static_cast<std::size_t>(player)); }
    /// Where the player stands here, at the height given.
    engine::Vec3 GetPlayerPosition(int player, float height) const;
    /// Where each occupant goes to make way for `centerPlayer`, who goes to the centre; nobody moves when that player
    /// is alone here. -1 sends everybody aside.
    std::vector<std::pair<int, engine::Vec3>> MoveAway(int centerPlayer) const;

    // Distances along the board, over entry 0 of the links.
    bool MinDistanceFromBigGem(int n) const;
    bool MinDistanceFromPlayer(int player, int n, bool noStart) const;
    bool maxDistanceFromStart(int targetId, int n) const;

    bool IsCurve() const { return !m_routes.empty(); }
    const std::array<engine::Vec3, 4>& GetRoute(int i) const { return m_routes.at(static_cast<std::size_t>(i)); }

    int Id() const { return m_squareId; }
    bool IsLast() const { return m_lastSquare; }
    SquareType Type() const { return m_squareType; }
    bool SkipBigGem() const { return m_skipBigGem; }
    int GemValue() const { return m_gemValue; }
    int SurpriseId() const { return m_surpriseId; }
    engine::Vec3 Position() const;
    engine::Ref<engine::Transform> Transform() const { return m_squareObj; }

private:
    BoardSquareInfo() = default;
    void SetType(SquareType type, int gemValue);

    int m_squareId = -1;
    bool m_lastSquare = false;
    SquareType m_squareType = SquareType::BLUE;
    std::vector<int> m_nextSquaresIds;
    std::vector<int> m_previousSquaresIds;
    int m_surpriseId = -1;
    engine::Ref<engine::Transform> m_squareObj;
    engine::Vec3 m_position;
    int m_gemValue = 0;
    bool m_skipBigGem = false;
    std::vector<int> m_playersInside;  ///< In the order of arrival.
    std::array<int, 4> m_playerPositions{kNoSlot, kNoSlot, kNoSlot, kNoSlot};
    Callback m_onTimerFinished;
    float m_timer = 0;  ///< Seconds.
    std::vector<std::array<engine::Vec3, 4>> m_routes;
    std::vector<engine::Ref<engine::ParticleSystem>> m_vfxs;
};

}  // namespace QEL::PartyBoard
