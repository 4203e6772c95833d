#pragma once

#include <array>
#include <functional>
#include <vector>

namespace QEL::PartyBoard {

enum class ItemType : int { None = 0, Double, Triple, Teleport, AllIn, Thief };

/// The chances of each item kind by place, 1st to 4th: the tuning of the board's "Params".
struct ItemChances {
    using ByPlace = std::array<float, 4>;
    ByPlace doubleChance{0.15f, 0.1f, 0.2f, 0.25f};
    ByPlace tripleChance{0.05f, 0.1f, 0.25f, 0.3f};
    ByPlace teleportChance{0.3f, 0.2f, 0.1f, 0.1f};
    ByPlace allInChance{0.2f, 0.3f, 0.15f, 0.15f};
    ByPlace thiefChance{0.3f, 0.3f, 0.3f, 0.2f};
};

/// One player's item slot. A player wins an item on an item square, and it is used at the start of the next turn:
/// Double and Triple multiply the walk, AllIn adds the roll in gems, Teleport swaps squares with another player and
/// Thief takes gems from the others. The held kind also lives in `Global`, since the slots are rebuilt at every board
/// load.
class PartyBoardItem {
public:
    using Callback = std::function<void()>;
    static constexpr int kKinds = 5;
    static constexpr int kMostStolen = 3;  ///< Gems a Thief takes from each other player.

    PartyBoardItem(int owner, const ItemChances& chances, ItemType kind, bool active);

    /// The kind that a draw `r` in [0, 1) gives a player in `place`, before the rule that no kind comes twice.
    ItemType KindForDraw(int place, float r) const;
    /// Draws a kind for a player in `place`; between two refills of the shared pool no kind is handed out twice.
    void GetItem(int place);
    void GetItem(ItemType kind);

    /// At the start of the owner's turn. False when nothing is held.
    bool ActivateItem();
    /// 3 for an active Triple, 2 for an active Double, which are then used up; else 1.
    int DiceMultiplier();
    /// Clears an active slot, and tells the achievements of a human's use; of a Teleport's exchange only when the
    /// squares were really exchanged. The trophies that this earns are shown over the board.
    void MarkAsUsed(bool exchangedSquares = false);

    void Update(float dt);
    void SetTimer(float seconds, Callback callback);

    ItemType kind() const { return m_itemType; }
    bool active() const { return m_active; }
    /// AllIn, Teleport and Thief act outside the walk.
    bool BoardItem() const;
    bool InUse() const { return m_inUse; }
    void SetInUse(bool inUse) { m_inUse = inUse; }
    bool WaitForItem() const { return m_timer > 0 && static_cast<bool>(OnFinishTimer); }
    int owner() const { return m_owner; }

    // What a Teleport does: the partners are the other players on a square that is not the owner's.
    /// -1 when there is none.
    static int ChooseTeleportPartner(int owner, const std::array<int, 4>& squares);
    int m_otherPlayer = -1;
    int m_stolenGems = 0;

    /// The kinds not yet handed out since the last refill.
    static const std::vector<ItemType>& pool();

private:
    void Store(ItemType kind);

    ItemType m_itemType;
    int m_owner;
    std::array<std::array<float, 4>, kKinds> m_chances{};  ///< Running sums, by kind and place.
    bool m_active;
    bool m_inUse = false;
    float m_timer = 0;  ///< Seconds.
    Callback OnFinishTimer;
};

/// A six-faced die.
class PlayerDice {
public:
    explicit PlayerDice(std::array<int, 6> faces) : m_faces(faces) {}
    /// The developer's cheat value once, when one is set; else a face.
    int Roll();
    const std::array<int, 6>& GetFaces() const { return m_faces; }

private:
    std::array<int, 6> m_faces;
};

}  // namespace QEL::PartyBoard
