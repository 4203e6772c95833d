/*
 * Keeps the live state of one board square: its kind and gems, its links both ways, its occupants
 * and their places, its effects and a one-shot timer. Links are stored as ids and turned into
 * records through the layout at each step, so a walk along the board ends where a lookup gives
 * null. A record is built from a plan, its neighbours then fill in the ways that lead to it, and
 * later scene loads rebind it while its own type wins over the authored one. The order of
 * occupants feeds the slots, and the slots feed the standing positions.
 */
#include "games/party/board/BoardSquareInfo.h"

#include <algorithm>

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/BundleNames.h"
#include "games/party/board/PartyBoardLayout.h"
#include "games/party/core/Global.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace QEL::PartyBoard {
namespace {

/// Where a player stands on a shared square, by slot.
constexpr std::array<engine::Vec3, 4> kSlotOffsets{{{0, 0, -0.35f}, {-0.35f, 0, 0}, {0.35f, 0, 0}, {0, 0, 0.35f}}};
/// Where a player steps aside to, by player id.
constexpr std::array<engine::Vec3, 4> kAwayOffsets{
    {{-0.65f, 0, -0.65f}, {-0.65f, 0, 0.65f}, {0.65f, 0, 0.65f}, {0.65f, 0, -0.65f}}};

// Null without a layout, which makes neighbour lookups and distance walks end early.
BoardSquareInfo* RecordOf(int id) {
    PartyBoardLayout* layout = PartyBoardLayout::instance();
    return layout ? layout->GetSquare(id) : nullptr;
}

// Human players hold the lowest ids: with `numHumans` at 2, players 0 and 1 are human, 2 and 3 are
// not.
bool IsHuman(int player) { return player < Global::Shared().numHumans; }

int SizeOf(int player) {
    const std::array<int, 4>& avatars = Global::Shared().avatar;
    return player >= 0 && player < 4 ? Global::GetCharSize(avatars[static_cast<std::size_t>(player)]) : 0;
}

}  // namespace

std::string_view GetButtonModel(SquareType type) {
    switch (type) {
        case SquareType::ITEM: return "item_box_model";
        case SquareType::START: return "start_box_model";
        case SquareType::BLUE: return "blue_box_model";
        case SquareType::RED: return "red_box_model";
        case SquareType::EARTHQUAKE: return "earthquake_box_model";
        case SquareType::HIDDEN: return "blue_box_model";  // A hidden square passes for a blue one.
        case SquareType::BIGGEM: return "big_gem_box_model";
        case SquareType::SURPRISE: return "surprise_box_model";
        default: return {};
    }
}

// The ways in stay empty here, since a plan lists just the ways out; `RegisterAsPreviousSquare`
// fills them from the other side.
BoardSquareInfo::BoardSquareInfo(int id, const SquarePlan& plan)
    : m_squareId(id),
      m_lastSquare(plan.lastSquare),
      m_squareType(plan.type),
      m_nextSquaresIds(plan.nextSquares),
      m_surpriseId(plan.surpriseId),
      m_squareObj(plan.transform),
      m_position(plan.position),
      m_gemValue(plan.gemValue),
      m_skipBigGem(plan.skipBigGem),
      m_routes(plan.routes) {}

// The copy refers to the same scene object as `reference`, so a model change made through the copy
// would show on that square.
BoardSquareInfo BoardSquareInfo::CopyOf(const BoardSquareInfo& reference) {
    BoardSquareInfo copy;
    copy.m_squareId = reference.m_squareId;
    copy.m_lastSquare = reference.m_lastSquare;
    copy.m_squareType = reference.m_squareType;
    copy.m_squareObj = reference.m_squareObj;
    copy.m_position = reference.m_position;
    copy.m_surpriseId = reference.m_surpriseId;
    copy.m_gemValue = reference.m_gemValue;
    copy.m_skipBigGem = reference.m_skipBigGem;
    return copy;
}

void BoardSquareInfo::LoadSquareInfo(const SquarePlan& plan) {
    // The slots stay, so that the pieces come back to where they stood.
    m_playersInside.clear();
    m_squareObj = plan.transform;
    m_position = plan.position;
    // No item is of use in the last round.
    if (Global::Shared().currentGameTurns == 1 && m_squareType == SquareType::ITEM) {
        // Set directly, without `SetType`: the comparison below is against the plan's type and
        // covers this change along with earlier ones.
        m_squareType = SquareType::BLUE;
        m_gemValue = kPlainBlueValue;
    }
    // The scene has the model of the type that it authored; the square may have become another since.
    if (GetButtonModel(plan.type) != GetButtonModel(m_squareType)) ChangeButtonModel(m_squareType);
}

void BoardSquareInfo::PlayVfx(std::string_view name) {
    if (!m_squareObj || m_squareObj->object().FindChild(name)) return;
    const auto effect = Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON, name);
    if (!effect) return;
    const engine::Vec3 offset = effect->transform().position();
    const engine::Vec3 angles = effect->transform().localEulerAngles();
    engine::SceneObject& instance = engine::Clone(*effect, *m_squareObj);
    instance.transform().SetLocalPosition(offset);
    instance.transform().SetLocalEulerAngles(angles);
    // The check at the top recognises a running effect by this name, so the instance has to carry
    // it or a second call would stack another copy.
    instance.SetName(std::string(name));
    if (const engine::Ref<engine::ParticleSystem> particles = instance.GetComponent<engine::ParticleSystem>()) {
        particles->Play();
        m_vfxs.push_back(particles);
    }
}

// `dt` is in milliseconds, the timer in seconds. Effects come before the timer's early return, so
// that they are cleared on squares with no timer running.
void BoardSquareInfo::Update(float dt) {
    // One finished effect leaves a frame; the one after it is looked at in the next.
    for (auto effect = m_vfxs.begin(); effect != m_vfxs.end();) {
        if (*effect && (*effect)->IsAlive()) {
            ++effect;
            continue;
        }
        if (*effect) engine::Destroy((*effect)->object(), 1);
        effect = m_vfxs.erase(effect);
        // Stepping over the next entry means that, of three finished effects, the first and third
        // go now and the second waits for the next frame.
        if (effect != m_vfxs.end()) ++effect;
    }
    if (m_timer <= 0) return;
    m_timer -= dt / 1000;
    if (m_timer > 0) return;
    // The callback is taken out before it runs, so it can call `SetTimer` for a follow-up without
    // that one being wiped. `WaitForSquare` is already false inside it.
    if (Callback callback = std::exchange(m_onTimerFinished, {})) callback();
}

// Appends without looking for duplicates, so a second call would list this square twice. The order
// in which squares register decides which one becomes entry 0 of a neighbour's ways in, the one
// that backward walks follow.
void BoardSquareInfo::RegisterAsPreviousSquare() {
    for (const int id : m_nextSquaresIds) {
        if (BoardSquareInfo* next = RecordOf(id)) next->AddPreviousSquare(m_squareId);
    }
}

BoardSquareInfo* BoardSquareInfo::NextSquare(int i) const {
    return i >= 0 && i < NextSquaresCount() ? RecordOf(m_nextSquaresIds[static_cast<std::size_t>(i)]) : nullptr;
}

BoardSquareInfo* BoardSquareInfo::PreviousSquare(int i) const {
    return i >= 0 && i < PreviousSquaresCount() ? RecordOf(m_previousSquaresIds[static_cast<std::size_t>(i)]) : nullptr;
}

// Ways out {4, 9} become {9, 4}, so the walk now leaves towards 9. With one way out or none,
// nothing changes.
void BoardSquareInfo::ChangeNextDirection() {
    if (m_nextSquaresIds.size() > 1) std::ranges::rotate(m_nextSquaresIds, m_nextSquaresIds.begin() + 1);
}

void BoardSquareInfo::ChangeOrientation() {
    PartyBoardLayout* layout = PartyBoardLayout::instance();
    const BoardSquareInfo* start = layout ? layout->GetStartSquare() : nullptr;
    // The last square leads back to a start that has no way in of its own: the start stays ahead of it.
    const bool keepStart = m_lastSquare && start && start->PreviousSquaresCount() == 0;
    const int startId = start ? start->Id() : -1;

    // The old lengths are fixed first, then each old list is appended to the other and the old
    // entries are erased from the front. With way in {3} and way out {5}, the lists grow to {3, 5}
    // and {5, 3}, then shrink to {5} and {3}. The neighbours' own lists are not touched, so they
    // must be turned as well for the links to agree.
    const std::size_t p = m_previousSquaresIds.size();
    const std::size_t n = m_nextSquaresIds.size();
    for (std::size_t i = 0; i < std::max(p, n); ++i) {
        if (i < p && !(keepStart && m_previousSquaresIds[i] == startId))
            m_nextSquaresIds.push_back(m_previousSquaresIds[i]);
        if (i < n) m_previousSquaresIds.push_back(m_nextSquaresIds[i]);
    }
    if (keepStart) m_previousSquaresIds.push_back(startId);
    m_previousSquaresIds.erase(m_previousSquaresIds.begin(), m_previousSquaresIds.begin() + static_cast<long>(p));
    m_nextSquaresIds.erase(m_nextSquaresIds.begin(), m_nextSquaresIds.begin() + static_cast<long>(n));
}

void BoardSquareInfo::SwapSquare(const BoardSquareInfo& other) {
    SetType(other.m_squareType, other.m_gemValue);
    m_surpriseId = other.m_surpriseId;
}

// Hidden and blue share a model, so switching between them leaves the scene object alone and gives
// nothing away.
void BoardSquareInfo::MakeHidden(bool hidden) {
    if (hidden) {
        SetType(SquareType::HIDDEN, kHiddenValue);
    } else {
        SetType(SquareType::BLUE, kPlainBlueValue);
    }
}

// The models are compared before the type is overwritten; afterwards both names would match and
// the scene would keep the old model.
void BoardSquareInfo::SetType(SquareType type, int gemValue) {
    const bool newModel = GetButtonModel(type) != GetButtonModel(m_squareType);
    m_squareType = type;
    m_gemValue = gemValue;
    if (newModel) ChangeButtonModel(type);
}

// The old model is destroyed before the new one takes its name, so that a lookup of "boxModel"
// does not meet two. If the new model fails to load, the square is left without one.
void BoardSquareInfo::ChangeButtonModel(SquareType type) {
    if (!m_squareObj) return;
    engine::Vec3 angles;
    if (const engine::Ref<engine::SceneObject> old = m_squareObj->object().FindChild("boxModel")) {
        angles = old->transform().eulerAngles();
        engine::DestroyNow(*old);
    }
    const auto model =
        Pavo::AssetManager::Load<engine::SceneObject>(QEL::BundleKinds::BOARD_COMMON_ASSETS, GetButtonModel(type));
    if (!model) return;
    engine::SceneObject& placed = engine::Clone(*model, *m_squareObj);
    placed.SetName("boxModel");
    placed.transform().SetLocalPosition({});
    placed.transform().SetLocalEulerAngles(angles);
}

// Plays the exit animation but leaves the type at BIGGEM, so `MinDistanceFromBigGem` still counts
// this square until its type changes.
void BoardSquareInfo::HideBigGem() {
    if (m_squareType != SquareType::BIGGEM || !m_squareObj) return;
    const engine::Ref<engine::Transform> model = Pavo::Common::FindChild(*m_squareObj, "model");
    const engine::Ref<engine::Animator> animator = model ? model->object().GetComponent<engine::Animator>() : nullptr;
    if (!animator) {
        Pavo::AppLog::Log("The big gem model is not part of the box, please check!");
        return;
    }
    animator->SetTrigger("out");
}

// A second call replaces a pending callback, which then never runs. `seconds` must be above zero,
// because `Update` returns before the callback when the timer is idle.
void BoardSquareInfo::SetTimer(float seconds, Callback callback) {
    m_timer = seconds;
    m_onTimerFinished = std::move(callback);
}

// With `skipReorder` the stored slots stay as they are, which lets pieces return to their old
// places after a reload.
void BoardSquareInfo::AddPlayerInside(int player, bool skipReorder) {
    if (!HasPlayer(player)) m_playersInside.push_back(player);
    if (!skipReorder) ReorderPlayers();
}

void BoardSquareInfo::RemovePlayerInside(int player) {
    std::erase(m_playersInside, player);
    if (player >= 0 && player < 4) m_playerPositions[static_cast<std::size_t>(player)] = kNoSlot;
}

bool BoardSquareInfo::HasPlayer(int player) const {
    return std::ranges::find(m_playersInside, player) != m_playersInside.end();
}

// Fills one slot per pass with the best occupant that has none yet. Two or three players use slots
// from 1 up, so a pair stands left and right; four start at 0. If AI player 2 arrives before human
// player 0, the first pass swaps 2 for 0 and gives 0 slot 1, and the second gives 2 slot 2. A lone
// occupant keeps its old slot, which `GetPlayerPosition` ignores.
void BoardSquareInfo::ReorderPlayers() {
    if (m_playersInside.size() < 2) return;
    m_playerPositions.fill(kNoSlot);
    int slot = m_playersInside.size() == 4 ? 0 : 1;
    for (const int occupant : m_playersInside) {
        int candidate = occupant;
        for (const int other : m_playersInside) {
            if (!CompareCharacters(candidate, other, slot)) candidate = other;
        }
        m_playerPositions.at(static_cast<std::size_t>(candidate)) = slot++;
    }
}

// A slot below `slot` was handed out in an earlier pass, so its holder loses to the other player.
// This relies on `kNoSlot` being above the real slots 0 to 3. On equal size `first` stays.
bool BoardSquareInfo::CompareCharacters(int first, int second, int slot) const {
    if (SlotOf(first) < slot) return false;
    if (SlotOf(second) < slot) return true;
    if (IsHuman(first) != IsHuman(second)) return IsHuman(first);
    return SizeOf(second) >= SizeOf(first);
}

// The live object comes first, so a square carried by a turning section reports where it is now.
engine::Vec3 BoardSquareInfo::Position() const { return m_squareObj ? m_squareObj->position() : m_position; }

engine::Vec3 BoardSquareInfo::GetPlayerPosition(int player, float height) const {
    engine::Vec3 position = Position();
    if (HasPlayer(player) && m_playersInside.size() > 1) {
        const int slot = SlotOf(player);
        if (slot >= 0 && slot < 4) position = position + kSlotOffsets[static_cast<std::size_t>(slot)];
    }
    position.y = height;
    return position;
}

// Corners go by player id, so two players never share one. With 0 and 1 here and 1 as
// `centerPlayer`, 0 goes to the corner at -0.65, -0.65 and 1 to the centre.
std::vector<std::pair<int, engine::Vec3>> BoardSquareInfo::MoveAway(int centerPlayer) const {
    std::vector<std::pair<int, engine::Vec3>> moves;
    if (m_playersInside.size() == 1 && m_playersInside.front() == centerPlayer) return moves;
    for (const int occupant : m_playersInside) {
        const bool aside = occupant != centerPlayer && occupant >= 0 && occupant < 4;
        moves.emplace_back(occupant,
                           aside ? Position() + kAwayOffsets[static_cast<std::size_t>(occupant)] : Position());
    }
    return moves;
}

// Looks at `n` squares, this one included: 3 covers this square and the two before it. Running out
// of squares counts as far enough.
bool BoardSquareInfo::MinDistanceFromBigGem(int n) const {
    const BoardSquareInfo* square = this;
    for (int left = n; left > 0 && square; --left) {
        if (square->Type() == SquareType::BIGGEM) return false;
        square = square->PreviousSquare(0);
    }
    return true;
}

// The player is looked for on `n` squares, this one included, but the start test runs before the
// count is checked and so reaches one square further. With `n` at 2, the second square back is
// still tested for the start. A player on the start also counts as near when the start is any way
// in of a tested square, not just entry 0.
bool BoardSquareInfo::MinDistanceFromPlayer(int player, int n, bool noStart) const {
    PartyBoardLayout* layout = PartyBoardLayout::instance();
    const BoardSquareInfo* start = layout ? layout->GetStartSquare() : nullptr;
    const BoardSquareInfo* square = this;
    for (int left = n; square; --left) {
        if (noStart) {
            const BoardSquareInfo* second = square->PreviousSquare(1);
            if (square->Type() == SquareType::START || (second && second->Type() == SquareType::START)) return false;
        }
        if (left < 1) return true;
        if (square->HasPlayer(player)) return false;
        if (start && start->HasPlayer(player) &&
            std::ranges::find(square->previousIds(), start->Id()) != square->previousIds().end()) {
            return false;
        }
        square = square->PreviousSquare(0);
    }
    return true;
}

// Walks forward at most `n` steps from this square. With `n` at 0 just this square is compared, so
// its own id gives true.
bool BoardSquareInfo::maxDistanceFromStart(int targetId, int n) const {
    const BoardSquareInfo* square = this;
    for (int step = 0; step <= n && square; ++step) {
        if (square->Id() == targetId) return true;
        square = square->NextSquare(0);
    }
    return false;
}

}  // namespace QEL::PartyBoard
