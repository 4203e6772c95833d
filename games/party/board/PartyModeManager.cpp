/*
 * Holds the score and the square rules of one party in a single instance, which Create replaces
 * and Free drops. When an avatar applies a square, OnSquareArrived adds its gems, which reorders
 * the places, and returns an Arrival that the avatar turns into a reaction. An effect that takes
 * time also raises a waiting action; UpdateBoard, given its step in milliseconds, lowers it once
 * the square or the section's function has finished. The two share m_currentSquare: the arrival
 * sets it and the update looks the square up by it.
 */
#include "games/party/board/PartyModeManager.h"

#include <algorithm>

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/board/BigTechCapsule.h"
#include "games/party/board/BoardScreens.h"
#include "games/party/board/PartyBoardLayout.h"
#include "games/party/core/BaseMinigame.h"
#include "games/party/core/Global.h"
#include "games/party/core/PartyFlow.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/utils/CollectionsUtils.h"
#include "platform/core/PerLaunch.h"

namespace QEL::PartyBoard {
namespace {

engine::PerLaunch<std::unique_ptr<PartyModeManager>> s_instance;

/// The minigames that the board's roulette offers.
constexpr std::array kRouletteMinigames{1, 6, 4, 3, 2, 7, 9};

// PlayerAvatar::CallReaction raises these three to at least 1.5 s and adds 0.5 s, so the waits
// last 3, 3.5 and 2 seconds.
constexpr float kItemReactionSeconds = 2.5f;
constexpr float kBigGemReactionSeconds = 3;
constexpr float kSurpriseReactionSeconds = 0.25f;

bool InRange(int player, const std::vector<int>& values) {
    return player >= 0 && player < static_cast<int>(values.size());
}

// A negative id turns into a huge index here, so the range has to be checked before the call.
std::size_t At(int player) { return static_cast<std::size_t>(player); }

void CountFor(std::array<int, 4>& counters, int player) {
    if (player >= 0 && player < 4) ++counters[At(player)];
}

int ArrivalSound(SquareType type) {
    switch (type) {
        case SquareType::ITEM: return SoundDemo::HANDLE_SND_SQUARE_ITEM;
        case SquareType::BLUE: return SoundDemo::HANDLE_SND_SQUARE_BLUE;
        case SquareType::RED: return SoundDemo::HANDLE_SND_SQUARE_RED;
        case SquareType::EARTHQUAKE: return SoundDemo::HANDLE_SND_SQUARE_EARTHQUAKE;
        case SquareType::HIDDEN: return SoundDemo::HANDLE_SND_SQUARE_HIDDEN;
        case SquareType::BIGGEM: return SoundDemo::HANDLE_SND_SQUARE_BIGGEM;
        case SquareType::SURPRISE:
        case SquareType::SURPRISE_CONTINUE: return SoundDemo::HANDLE_SND_EXCLAMATION_LAND;
        default: return -1;
    }
}

// `count` includes the square itself: 1 reaches only that square, and 3 reaches those up to two
// links away. Squares already in the set are walked through again, because a later path may arrive
// with more count left and so reach further; the falling count is what ends the recursion on a
// loop of squares.
void Spread(BoardSquareInfo& square, int count, std::set<int>& reached) {
    if (count <= 0) return;
    reached.insert(square.Id());
    for (int i = 0; i < square.NextSquaresCount(); ++i) {
        if (BoardSquareInfo* next = square.NextSquare(i)) Spread(*next, count - 1, reached);
    }
    for (int i = 0; i < square.PreviousSquaresCount(); ++i) {
        if (BoardSquareInfo* previous = square.PreviousSquare(i)) Spread(*previous, count - 1, reached);
    }
}

}  // namespace

PartyModeManager& PartyModeManager::Create(int numPlayers) {
    // The old party is destroyed before the new one is built, so pointers from an earlier
    // instance() call no longer hold.
    s_instance->reset();
    return *(*s_instance = std::make_unique<PartyModeManager>(numPlayers));
}

PartyModeManager* PartyModeManager::instance() { return s_instance.Exists() ? s_instance->get() : nullptr; }

void PartyModeManager::Free() {
    if (s_instance.Exists()) s_instance->reset();
}

// Everybody starts with 0 gems, in shared first place and on square id 0. The three lists get one
// entry per player, and InRange later tests ids against their length.
PartyModeManager::PartyModeManager(int numPlayers)
    : m_gems(At(numPlayers)),
      m_scoreboard(At(numPlayers), 1),
      m_numPlayers(numPlayers),
      m_availableMinigames(kRouletteMinigames.begin(), kRouletteMinigames.end()),
      m_currentSquareIds(At(numPlayers)) {}

int PartyModeManager::GetGems(int playerId) const { return InRange(playerId, m_gems) ? m_gems[At(playerId)] : 0; }

void PartyModeManager::AddGems(int playerId, int value) {
    if (!InRange(playerId, m_gems)) return;
    // The floor cuts a loss short instead of refusing it: 3 gems and a value of -5 leave 0. The
    // places are then refreshed for the value asked for, so a loss that took nothing still updates
    // the crowns.
    m_gems[At(playerId)] = std::max(0, m_gems[At(playerId)] + value);
    UpdateScoreboard(value);
}

void PartyModeManager::UpdateScoreboard(int value) {
    if (value == 0) return;
    std::ranges::fill(m_scoreboard, 1);
    // Each player drops one place behind every richer player who shares its place at that moment.
    for (int j = 0; j < m_numPlayers; ++j) {
        for (int k = 0; k < m_numPlayers; ++k) {
            if (j != k && m_gems[At(j)] < m_gems[At(k)] && m_scoreboard[At(j)] == m_scoreboard[At(k)]) {
                ++m_scoreboard[At(j)];
            }
        }
    }
    if (BoardScreens* screens = BoardScreens::Current()) screens->SetCrowns();
}

int PartyModeManager::GetPlayerPlace(int playerId) const {
    return InRange(playerId, m_scoreboard) ? m_scoreboard[At(playerId)] : 0;
}

int PartyModeManager::GetPlayerInPlace(int place) const {
    if (place < 1) return 0;
    const auto found = std::ranges::find(m_scoreboard, place);
    return found == m_scoreboard.end() ? 0 : static_cast<int>(found - m_scoreboard.begin());
}

int PartyModeManager::GetBoardIdxFor(int playerId) const {
    return InRange(playerId, m_currentSquareIds) ? m_currentSquareIds[At(playerId)] : 0;
}

void PartyModeManager::SetCurrentSquare(int playerId, int square) {
    if (InRange(playerId, m_currentSquareIds)) m_currentSquareIds[At(playerId)] = square;
}

PartyModeManager::Arrival PartyModeManager::OnSquareArrived(int playerId, BoardSquareInfo& square) {
    GlobalState& global = Global::Shared();
    m_currentSquare = square.Id();
    Arrival arrival{.gemsBefore = GetGems(playerId), .value = square.GemValue()};
    const SquareType type = square.Type();
    // In the last rounds blue and red squares count twice.
    if (global.doneShowLastsRoundsPopup && (type == SquareType::BLUE || type == SquareType::RED)) {
        Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_DOUBLEGEM, 1);
        arrival.doubled = true;
        arrival.value *= 2;
    }
    BoardScreens* screens = BoardScreens::Current();
    if (screens)
        screens->SetDataRefreshScore(type == SquareType::BLUE, playerId, arrival.gemsBefore,
                                     arrival.gemsBefore + arrival.value);
    AddGems(playerId, arrival.value);
    if (BaseMinigame* game = BaseMinigame::instance()) game->SetScore(playerId, GetGems(playerId));
    if (const int sound = ArrivalSound(type); sound >= 0) Pavo::AppSounds::PlaySound(sound, 1);

    switch (type) {
        case SquareType::ITEM:
            if (m_playerItems.at(At(std::clamp(playerId, 0, 3)))) {
                // The place is read after AddGems, so any gems of this very square already count
                // in it.
                m_playerItems[At(playerId)]->GetItem(GetPlayerPlace(playerId));
            }
            if (screens) screens->ShowPowerUpMessage(playerId);
            arrival.reaction = Reaction::ItemSquare;
            arrival.reactionTime = kItemReactionSeconds;
            break;
        case SquareType::BLUE:
            if (screens) screens->PlayGemFx(playerId, true);
            arrival.reaction = arrival.doubled ? Reaction::DoubleBlueSquare : Reaction::BlueSquare;
            break;
        case SquareType::RED:
            CountFor(global.mostPersistent, playerId);
            if (screens) screens->PlayGemFx(playerId, false);
            arrival.reaction = arrival.doubled ? Reaction::DoubleRedSquare : Reaction::RedSquare;
            break;
        case SquareType::EARTHQUAKE:
            arrival.reaction = Reaction::Earthquake;
            // The avatar sets a timer on this square after this method returns; UpdateBoard keeps
            // the action up until WaitForSquare answers false.
            StartWaiting(ActionType::SquareEffect);
            break;
        case SquareType::HIDDEN:
            if (PartyBoardLayout* layout = PartyBoardLayout::instance()) layout->SpawnHiddenSquare();
            arrival.reaction = Reaction::HiddenSquare;
            break;
        case SquareType::BIGGEM:
            StartWaiting(ActionType::SquareEffect);
            arrival.reaction = Reaction::BigGemSquare;
            arrival.reactionTime = kBigGemReactionSeconds;
            break;
        case SquareType::SURPRISE:
            CountFor(global.impressneitor, playerId);
            arrival.reaction = Reaction::Surprise;
            break;
        case SquareType::SURPRISE_CONTINUE:
            CountFor(global.impressneitor, playerId);
            // Raised with no action, so the next board update clears it.
            StartWaiting(ActionType::None);
            // The square's value has already gone to the player above; only the report to the
            // avatar is set to 0.
            arrival.value = 0;
            arrival.reaction = Reaction::SurpriseSquare;
            arrival.reactionTime = kSurpriseReactionSeconds;
            break;
        case SquareType::START: break;
    }
    return arrival;
}

std::set<int> PartyModeManager::EarthquakeReach(BoardSquareInfo& square, int count) {
    // The set holds each square once, however many paths lead to it, so the avatar plays one
    // effect per square.
    std::set<int> reached;
    Spread(square, count, reached);
    return reached;
}

// A new action replaces one that is still running. actionInProgress is left as it is, so a section
// action needs it set before the next UpdateBoard, or that update ends the wait at once.
void PartyModeManager::StartWaiting(ActionType action) {
    m_waitingAction = true;
    m_boardAction = action;
}

void PartyModeManager::UpdateBoard(float dt) {
    PartyBoardLayout* layout = PartyBoardLayout::instance();
    if (layout) layout->Update(dt);
    if (IsQuarrytownBoard() && m_capsule) m_capsule->GameUpdate(dt);
    for (std::optional<PartyBoardItem>& item : m_playerItems) {
        if (item) item->Update(dt);
    }
    if (!m_waitingAction) return;
    bool goesOn = false;
    switch (m_boardAction) {
        case ActionType::SquareEffect: {
            BoardSquareInfo* square = layout ? layout->GetSquare(m_currentSquare) : nullptr;
            goesOn = square && square->WaitForSquare();
            break;
        }
        case ActionType::SectionRotation:
        case ActionType::SectionReorder: goesOn = actionInProgress && actionInProgress(dt); break;
        // SectionExchange is not polled here, so like None it lasts only until the next update.
        default: break;
    }
    if (goesOn) return;
    m_waitingAction = false;
    m_boardAction = ActionType::None;
    // Emptied after the call above has returned, so this does not destroy the function while it
    // runs, and a later section action cannot pick up an old one.
    actionInProgress = {};
}

std::vector<int> PartyModeManager::GetMinigameOptions(int count) {
    // The stored pool itself is shuffled, so the order that availableMinigames() shows may change
    // with each call. The clamp makes a negative count give an empty list and a count of 9 give
    // all seven entries.
    Utils::ListExtensions::Shuffle(m_availableMinigames);
    const int taken = std::clamp(count, 0, static_cast<int>(m_availableMinigames.size()));
    return {m_availableMinigames.begin(), m_availableMinigames.begin() + taken};
}

void PartyModeManager::GivePlayersItem(ItemType itemType) {
    for (std::optional<PartyBoardItem>& item : m_playerItems) {
        if (item) item->GetItem(itemType);
    }
}

void PartyModeManager::DoFinish() {
    if (PartyFlow* flow = PartyFlow::Current()) {
        flow->OpenAwards();
    } else {
        Pavo::AppLog::Warn("A party finished with no screens to show its awards");
    }
}

bool PartyModeManager::IsQuarrytownBoard() { return Global::Shared().boardSelected == Global::BOARD_QUARRYVALE; }

}  // namespace QEL::PartyBoard
