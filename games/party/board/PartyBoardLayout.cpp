/*
 * Keeps one layout per party and moves the special squares around on it. The first load builds a
 * record per square, and later loads bind these records to the new scene by position. A square's
 * id is its index and stays put, while moving the big gem or exchanging squares swaps the content
 * of records. The stored ids of the big gem and the hidden square must therefore be updated along
 * with each move.
 */
#include "games/party/board/PartyBoardLayout.h"

#include "frameworks/pavo/util/Common.h"
#include "games/party/board/PartyModeManager.h"
#include "platform/core/PerLaunch.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace QEL::PartyBoard {
namespace {

engine::PerLaunch<std::unique_ptr<PartyBoardLayout>> s_instance;

// Needs a count above zero, so callers return early on an empty list.
int DrawIndex(std::size_t count) { return Pavo::Common::RandomInt(0, static_cast<int>(count) - 1); }

}  // namespace

// Destroys the old layout before the new one is built, so pointers to its squares end here.
PartyBoardLayout& PartyBoardLayout::Create() {
    s_instance->reset();
    return *(*s_instance = std::make_unique<PartyBoardLayout>());
}

// Null before the first Create and after Free.
PartyBoardLayout* PartyBoardLayout::instance() { return s_instance.Exists() ? s_instance->get() : nullptr; }

void PartyBoardLayout::Free() {
    if (s_instance.Exists()) s_instance->reset();
}

void PartyBoardLayout::LoadLayout(const std::vector<SquarePlan>& squares, int propCount) {
    if (m_layout.empty()) {
        Build(squares, propCount);
        return;
    }
    // Records and plans are matched by index, so each load must list the squares in the same
    // order. Surplus entries on either side are left alone, and the prop states are kept because
    // propCount is not read here.
    const std::size_t count = std::min(squares.size(), m_layout.size());
    for (std::size_t id = 0; id < count; ++id) m_layout[id]->LoadSquareInfo(squares[id]);
    // The stand belongs to the scene just loaded, so it has to be switched on again at the gem's
    // current square.
    ShowBigGem(-1);
}

void PartyBoardLayout::Build(const std::vector<SquarePlan>& squares, int propCount) {
    // A negative count is taken as zero; cast directly, it would ask for a huge vector.
    m_propsActive.assign(static_cast<std::size_t>(std::max(propCount, 0)), false);
    for (const SquarePlan& plan : squares) {
        // Read before the push, so the id equals the index the record is about to get.
        const int id = Count();
        m_layout.push_back(std::make_unique<BoardSquareInfo>(id, plan));
        if (plan.type == SquareType::BIGGEM) m_bigGemId = id;
        if (plan.type == SquareType::START) m_startId = id;
    }
    // A second pass, so that all records exist before any of them registers with another.
    for (const std::unique_ptr<BoardSquareInfo>& square : m_layout) square->RegisterAsPreviousSquare();
}

BoardSquareInfo* PartyBoardLayout::GetSquare(int id) {
    return id >= 0 && id < Count() ? m_layout[static_cast<std::size_t>(id)].get() : nullptr;
}

void PartyBoardLayout::ShowBigGem(int newId) {
    if (newId >= 0) m_bigGemId = newId;
    BoardSquareInfo* square = GetSquare(m_bigGemId);
    const engine::Ref<engine::Transform> at = square ? square->Transform() : nullptr;
    // The square, its transform or the stand may be absent; then nothing appears.
    if (const engine::Ref<engine::Transform> stand = at ? Pavo::Common::FindChild(*at, "BigGemStand") : nullptr) {
        stand->object().SetActive(true);
    }
}

// Only the data moves here: the stand is left to ShowBigGem. With noStart set, minDistBG is not
// used and a layout without a start square has no candidates; otherwise maxDist is not used.
bool PartyBoardLayout::SpawnBigGem(int targetPlace, int minDist, int minDistBG, int maxDist, bool noStart) {
    PartyModeManager* party = PartyModeManager::instance();
    // Distances are measured from the player in the target place, or from player 0 when there is
    // no party manager.
    const int reference = party ? party->GetPlayerInPlace(targetPlace) : 0;
    BoardSquareInfo* start = GetStartSquare();

    std::vector<BoardSquareInfo*> candidates;
    for (const std::unique_ptr<BoardSquareInfo>& square : m_layout) {
        if (square->Type() != SquareType::BLUE || square->PlayersInsideCount() > 0 || square->SkipBigGem()) continue;
        if (!square->MinDistanceFromPlayer(reference, minDist, noStart)) continue;
        const bool placed = noStart ? start && start->maxDistanceFromStart(square->Id(), maxDist)
                                    : square->MinDistanceFromBigGem(minDistBG);
        if (placed) candidates.push_back(square.get());
    }
    if (candidates.empty()) return false;

    BoardSquareInfo& chosen = *candidates[static_cast<std::size_t>(DrawIndex(candidates.size()))];
    if (BoardSquareInfo* old = GetBigGemSquare(); old && old != &chosen) {
        // SwapSquare overwrites the square it is called on, so the chosen square's content is
        // saved first and then given to the old gem square.
        const BoardSquareInfo copy = BoardSquareInfo::CopyOf(chosen);
        chosen.SwapSquare(*old);
        old->SwapSquare(copy);
    }
    m_bigGemId = chosen.Id();
    return true;
}

bool PartyBoardLayout::SpawnHiddenSquare() {
    std::vector<BoardSquareInfo*> candidates;
    for (const std::unique_ptr<BoardSquareInfo>& square : m_layout) {
        if (square->Type() == SquareType::BLUE) candidates.push_back(square.get());
    }
    if (candidates.empty()) return false;
    BoardSquareInfo& chosen = *candidates[static_cast<std::size_t>(DrawIndex(candidates.size()))];
    chosen.MakeHidden(true);
    // The old hidden square is turned back only after the draw. It was not blue while candidates
    // were gathered, so it cannot be chosen twice running. The type check skips a square that is
    // no longer hidden.
    if (BoardSquareInfo* previous = GetSquare(m_hiddenId); previous && previous->Type() == SquareType::HIDDEN) {
        previous->MakeHidden(false);
    }
    m_hiddenId = chosen.Id();
    return true;
}

void PartyBoardLayout::ExchangeSquares(BoardSquareInfo& a, BoardSquareInfo& b) {
    const BoardSquareInfo copy = BoardSquareInfo::CopyOf(a);
    a.SwapSquare(b);
    b.SwapSquare(copy);
    // The ids of the big gem and the hidden square follow their content.
    for (int* id : {&m_bigGemId, &m_hiddenId}) {
        // The two tests must exclude each other. When squares 4 and 9 are exchanged and the gem
        // was on 4, its id becomes 9; a separate second test would send it straight back to 4.
        if (*id == a.Id()) {
            *id = b.Id();
        } else if (*id == b.Id()) {
            *id = a.Id();
        }
    }
    // The types are read after the swap, so this finds the gem at its new square.
    if (a.Type() == SquareType::BIGGEM) {
        ShowBigGem(a.Id());
    } else if (b.Type() == SquareType::BIGGEM) {
        ShowBigGem(b.Id());
    }
}

void PartyBoardLayout::Update(float dt) {
    for (const std::unique_ptr<BoardSquareInfo>& square : m_layout) square->Update(dt);
}

void PartyBoardLayout::UpdatePropStatus(int id, bool active) {
    if (id >= 0 && id < static_cast<int>(m_propsActive.size())) m_propsActive[static_cast<std::size_t>(id)] = active;
}

// An unknown id counts as inactive.
bool PartyBoardLayout::PropStatus(int id) const {
    return id >= 0 && id < static_cast<int>(m_propsActive.size()) && m_propsActive[static_cast<std::size_t>(id)];
}

}  // namespace QEL::PartyBoard
