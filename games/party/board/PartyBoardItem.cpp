/*
 * Runs the item slots of the players and the die. Winning an item draws a kind by the player's
 * place, takes it from a pool that all slots share and stores it both in the slot and in Global.
 * Activating the slot comes next, and only an active slot can multiply a walk or be used up.
 * MarkAsUsed empties the slot and its copy in Global together, so a slot rebuilt from Global
 * matches the one it replaces. A slot also carries one timer, which Update counts down.
 */
#include "games/party/board/PartyBoardItem.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "frameworks/pavo/util/Common.h"
#include "games/party/board/BoardScreens.h"
#include "games/party/core/Achievements.h"
#include "games/party/core/Global.h"
#include "platform/core/PerLaunch.h"

namespace QEL::PartyBoard {
namespace {

// The position in this array is the row in m_chances, so the order must match byKind in the
// constructor. Thief must stay last, as KindForDraw falls through to it.
constexpr std::array<ItemType, PartyBoardItem::kKinds> kAllKinds{ItemType::Double, ItemType::Triple, ItemType::Teleport,
                                                                 ItemType::AllIn, ItemType::Thief};

/// Shared by all players' slots.
engine::PerLaunch<std::vector<ItemType>> s_itemsPool;

void Refill() { s_itemsPool->assign(kAllKinds.begin(), kAllKinds.end()); }

// Clamps to a valid index, so -1 gives slot 0 and 7 gives slot 3.
std::size_t Slot(int player) { return static_cast<std::size_t>(std::clamp(player, 0, 3)); }

}  // namespace

// Building any slot refills the pool for all players, so after a board load every kind can be won
// again. The kind and the active flag are taken as given and are not written back to Global.
PartyBoardItem::PartyBoardItem(int owner, const ItemChances& chances, ItemType kind, bool active)
    : m_itemType(kind), m_owner(owner), m_active(active) {
    Refill();
    const std::array<const ItemChances::ByPlace*, kKinds> byKind{&chances.doubleChance, &chances.tripleChance,
                                                                 &chances.teleportChance, &chances.allInChance,
                                                                 &chances.thiefChance};
    // Turns the chances of each place into running sums. With the default chances, 1st place gets
    // 0.15, 0.2, 0.5, 0.7 and 1.0 for Double, Triple, Teleport, AllIn and Thief.
    for (std::size_t place = 0; place < 4; ++place) {
        float sum = 0;
        for (std::size_t kindIndex = 0; kindIndex < kKinds; ++kindIndex) {
            sum += (*byKind[kindIndex])[place];
            m_chances[kindIndex][place] = sum;
        }
    }
}

const std::vector<ItemType>& PartyBoardItem::pool() { return *s_itemsPool; }

// Takes the first kind whose running sum reaches the draw: in 1st place with the default chances,
// 0.45 passes 0.15 and 0.2 and stops at 0.5, a Teleport. The last sum is not compared, so rounding
// that leaves it just below 1 still yields a Thief.
ItemType PartyBoardItem::KindForDraw(int place, float r) const {
    const std::size_t column = static_cast<std::size_t>(std::clamp(place, 1, 4) - 1);
    for (std::size_t kindIndex = 0; kindIndex + 1 < kKinds; ++kindIndex) {
        if (m_chances[kindIndex][column] >= r) return kAllKinds[kindIndex];
    }
    return ItemType::Thief;
}

void PartyBoardItem::GetItem(int place) {
    ItemType kind = KindForDraw(place, Pavo::Common::Random());
    std::vector<ItemType>& itemsPool = *s_itemsPool;
    // A kind that is already gone is replaced by an even pick from what is left, without regard to
    // place: with Double and Thief left, a drawn Teleport becomes either. An empty pool is
    // refilled first, since the pick needs at least one entry.
    if (std::ranges::find(itemsPool, kind) == itemsPool.end()) {
        if (itemsPool.empty()) Refill();
        kind = itemsPool[static_cast<std::size_t>(Pavo::Common::RandomInt(0, static_cast<int>(itemsPool.size()) - 1))];
    }
    std::erase(itemsPool, kind);
    Store(kind);
}

// Hands out a given kind without touching the pool, so the same kind can still be drawn later.
void PartyBoardItem::GetItem(ItemType kind) { Store(kind); }

void PartyBoardItem::Store(ItemType kind) {
    m_itemType = kind;
    GlobalState& global = Global::Shared();
    global.playerItemsTypes[Slot(m_owner)] = static_cast<int>(kind);
    global.playerItemsActive[Slot(m_owner)] = false;
}

bool PartyBoardItem::ActivateItem() {
    if (m_itemType == ItemType::None) return false;
    m_active = true;
    Global::Shared().playerItemsActive[Slot(m_owner)] = true;
    return true;
}

bool PartyBoardItem::BoardItem() const {
    return m_itemType == ItemType::AllIn || m_itemType == ItemType::Teleport || m_itemType == ItemType::Thief;
}

// The multiplier is worked out before MarkAsUsed, which resets the kind. A second call in the same
// turn returns 1, so the caller must keep the result. An active AllIn, Teleport or Thief gives 1
// and stays active.
int PartyBoardItem::DiceMultiplier() {
    if (!m_active) return 1;
    const int multiplier = m_itemType == ItemType::Triple ? 3 : m_itemType == ItemType::Double ? 2 : 1;
    if (multiplier > 1) MarkAsUsed();
    return multiplier;
}

// Does nothing for an item that is held but not yet activated. The achievements come first because
// they need the kind that is cleared below.
void PartyBoardItem::MarkAsUsed(bool exchangedSquares) {
    if (!m_active) return;
    // Human players have the lowest numbers: with two humans, players 0 and 1 count and 2 and 3 do
    // not.
    if (m_owner < Global::Shared().numHumans) {
        if (Achievements* achievements = Achievements::instance()) {
            std::vector<int> earned =
                achievements->RegisterEvent(Achievements::POWERUP_USED, static_cast<int>(m_itemType));
            if (m_itemType == ItemType::Teleport && exchangedSquares) {
                std::ranges::copy(achievements->RegisterEvent(Achievements::EXCHANGE_POSITION, 1),
                                  std::back_inserter(earned));
            }
            BoardScreens* screens = BoardScreens::Current();
            if (screens && !earned.empty()) screens->ShowTrophies(earned);
        }
    }
    m_active = false;
    m_inUse = false;
    m_itemType = ItemType::None;
    GlobalState& global = Global::Shared();
    global.playerItemsTypes[Slot(m_owner)] = 0;
    global.playerItemsActive[Slot(m_owner)] = false;
}

// Replaces a pending timer, whose completion is then not run.
void PartyBoardItem::SetTimer(float seconds, Callback callback) {
    m_timer = seconds;
    OnFinishTimer = std::move(callback);
}

void PartyBoardItem::Update(float dt) {
    if (m_timer <= 0 || !OnFinishTimer) return;
    // The frame time comes in milliseconds and the timer holds seconds: 16 takes 0.016 off.
    m_timer -= dt / 1000;
    if (m_timer > 0) return;
    // The completion may set a new timer, and with it a new completion.
    Callback callback = std::exchange(OnFinishTimer, {});
    callback();
    // Above zero here means that the completion has set a new timer, which must be kept.
    if (m_timer <= 0) {
        m_timer = 0;
        OnFinishTimer = {};
    }
}

// A negative square means that the player stands on none. With squares 5, 5, 9 and -1, owner 0 can
// only get player 2: player 1 shares the square and player 3 has none.
int PartyBoardItem::ChooseTeleportPartner(int owner, const std::array<int, 4>& squares) {
    const int ownSquare = squares[Slot(owner)];
    std::vector<int> partners;
    for (int player = 0; player < 4; ++player) {
        const int square = squares[static_cast<std::size_t>(player)];
        if (player != owner && square >= 0 && square != ownSquare) partners.push_back(player);
    }
    if (partners.empty()) return -1;
    return partners[static_cast<std::size_t>(Pavo::Common::RandomInt(0, static_cast<int>(partners.size()) - 1))];
}

// The cheat value is shared by all dice, so the next die to roll uses it up. It is returned as it
// is, even when it is not one of the faces.
int PlayerDice::Roll() {
    GlobalState& global = Global::Shared();
    if (global.cheatDiceValue >= 1) return std::exchange(global.cheatDiceValue, 0);
    return m_faces[static_cast<std::size_t>(Pavo::Common::RandomInt(0, 5))];
}

}  // namespace QEL::PartyBoard
