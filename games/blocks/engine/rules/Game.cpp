/*
 * Drives a game frame by frame, from the player's commands to the lost board. Update lets the
 * platform gather events, advances the timed sequences, and then either plays the frame or, while
 * the board stands still, moves the fall clock along with real time. Input and gravity meet in
 * MoveTetromino, where a piece blocked from below either lands or loses the game. m_state decides
 * which of these may act, and Init must come before the first Update because the platform is used
 * throughout.
 */
#include "games/blocks/engine/rules/Game.h"

#include "frameworks/pavo/actions/Script.h"
#include "frameworks/pavo/app/SApplication.h"
#include "games/blocks/engine/board/TileNames.h"
#include "games/blocks/engine/view/Platform.h"
#include "games/blocks/shell/hud/DialogueManager.h"
#include "games/blocks/shell/hud/HudGame.h"
#include "games/blocks/shell/screens/GuiGame.h"
#include "platform/core/Time.h"

namespace BlockBoard {
namespace {

using Plinkett::DialogueManager;
using Plinkett::HudGame;
using Plinkett::SaveManager;

// How long a resting piece waits before it locks, and how long when the player hurries it.
constexpr int LAST_DELAY_FALL = 1000;
constexpr int LAST_DELAY_FALL_PC = 400;

// By the lowest empty row.
constexpr int kSafeRow = 8;
// Rows count from the top, so a smaller number is a taller stack. The gap up to kSafeRow keeps the
// warning from repeating: it is given at row 6, still counts as given at row 7, and can come again
// only after row 8.
constexpr int kDangerRow = 6;
constexpr int kLostRow = 1;

constexpr int kLastBeginnerLevel = 2;

}  // namespace

Game::Game() : GameBase(Plinkett::Settings::instance()->gameData) {}

void Game::Init(Platform& platform) {
    m_platform = platform;
    platform.Init(*this);
    Start();
}

void Game::Restart() {
    if (m_platform) Start();
}

void Game::Start() {
    BecomeInstance();
    const Plinkett::SaveObject& saved = SaveManager::instance()->data();
    Reset(saved);
    // With both clocks equal, the first piece gets its full delay and the first frame does not
    // count the time before the start.
    m_systemTime = m_lastFallTime = Platform::GetSystemTime();
    // A sequence left from the last game must not run on into this one; the one in Lose, for
    // example, would set m_isOver.
    m_actionMan.Free();
    m_state = State::NORMAL;
    m_showFallingBlock = true;
    m_losing = m_isAlarmOn = false;
    m_platform->ForgetFirstRowOccupied();
    ResetHazards();
    ResetPowerups();
    m_ducks.Start();

    HudGame& hud = *HudGame::instance();
    hud.SetNextTetromino(m_nextBlock.type);
    hud.ShowPreview(m_showPreview);
    hud.PlayIntro();
    DialogueManager::instance()->OnEvent(DialogueManager::INTRO);
    SetEnergy(0);

    DropTutorial();
    // An unfinished lesson is not resumed: each game starts it again from its first step until the
    // save holds it as done.
    if (!saved.isTutorialDone) m_tuto.emplace(m_platform->touchManager().GetCenterDropZone());
}

void Game::ResetEffectsAndAnimations() {
    for (const char* name :
         {"aniFxEndScreen", "aniFxEndScreen2", "aniFxHazardCSide", "aniFxHazardDSide", "aniFxLosing"}) {
        StopAndClear(SceneFx(name));
    }
    m_ducks.ResetDucks();
    ResetHazardContainers();
}

void Game::End() { m_platform->End(); }

void Game::Free() {
    m_banners.Free();
    DropFallingBlocks();
    ResetPowerups();
    m_actionMan.Free();
    DropTutorial();
    // From here on Restart does nothing until another Init.
    m_platform = nullptr;
    ClearInstance();
}

void Game::DropTutorial() {
    if (m_tuto) m_tuto->Free();
    m_tuto.reset();
}

// Each frame.

void Game::Update() {
    // Each test reads m_state anew, so a state set by one of these calls can be served by the next
    // in the same frame.
    if (m_state == State::NORMAL) m_platform->ProcessEvents();
    if (m_state == State::TRANSITION) m_platform->FinishEvents();
    if (m_state == State::ON_AIR) SettleCellsOnAir();
    // The clocks stand still from here, which is harmless because Start sets them again.
    if (m_isOver) {
        if (IsPending(RESTART)) Restart();
        return;
    }

    const std::int64_t now = Platform::GetSystemTime();
    const int elapsed = engine::Math::ToInt(static_cast<double>(now - m_systemTime));
    // Runs outside play too, since the sequences of hazards and power-ups advance while the piece
    // is held.
    m_actionMan.Update(static_cast<float>(elapsed));
    if (m_tuto) m_tuto->Update(static_cast<float>(elapsed));
    // Done here and not when the last input is accepted, because that happens inside the
    // tutorial's own FilterCommand, and the object would be destroyed while it is still running.
    if (m_tuto && m_tuto->isDone()) DropTutorial();
    ProcessDelayedAutoShift(elapsed);
    if (Take(SCREEN_TAPPED) && Plinkett::GuiGame::instance()) Plinkett::GuiGame::instance()->OnScreenTapped();
    if (Take(PAUSE)) SetPaused(!m_isPaused);

    if (IsInPlay()) {
        Play(now, elapsed);
        m_systemTime = now;
    } else {
        SkipTimeUntil(now);
    }
    m_platform->RenderGame();
}

bool Game::IsInPlay() const {
    // A wait for a bomb's place stops play even in State::NORMAL, in which Update still lets the
    // platform process events.
    return m_platform && m_state == State::NORMAL && !m_isPaused && !m_isOver && !m_isAwatingSpawingBomb;
}

void Game::SetPaused(bool pause) {
    if (std::exchange(m_isPaused, pause) == pause || !m_platform) return;
    // Input is dropped, but not rows that have been paid for.
    m_events &= CLEAR_ROWS;
    m_platform->touchManager().Reset();
    // Updates during the pause have already moved the clocks, so this skips only what has passed
    // since the last one.
    if (!pause) SkipTimeUntil(Platform::GetSystemTime());
}

// Keeps the time since the last fall: with the clock at 5000 and a fall at 4700, skipping to 7000
// moves the fall to 6700, still 300 ago.
void Game::SkipTimeUntil(std::int64_t now) { m_lastFallTime += now - std::exchange(m_systemTime, now); }

void Game::Play(std::int64_t now, int elapsed) {
    // Comes before gravity, so that a move down restarts the fall timer and the piece does not
    // sink two rows in one frame.
    HandleEvents(now);
    ApplyGravity(now);
    if (m_isInvisibilityOn) Blink(elapsed);
    m_hfxHazardBLock.Update(static_cast<float>(elapsed));
    m_hfxBomb.Update(static_cast<float>(elapsed));
    m_ducks.Update(engine::Time::Delta(), isHazardFxActive());
}

void Game::ForgetPieceInput() {
    for (const Event move : {MOVE_DOWN, MOVE_LEFT, MOVE_RIGHT, ROTATE_CW, DROP}) {
        OnEventEnd(move);
        m_events &= ~move;
    }
    if (m_platform) m_platform->touchManager().Reset();
}

void Game::OnEventStart(Event command, int eventParameter) {
    // Ask the filter once per command: accepting the awaited one also ends the tutorial's wait.
    if (!m_tuto || m_tuto->FilterCommand(command)) GameBase::OnEventStart(command, eventParameter);
}

void Game::HandleEvents(std::int64_t now) {
    // Taken all at once, so an event raised while these are handled waits for the next frame.
    const int events = std::exchange(m_events, NONE);
    if (events & SHOW_NEXT) m_showPreview = !m_showPreview;
    if (events & SHOW_SHADOW) m_showShadow = !m_showShadow;
    if (events & DROP) DropTetromino();
    if (events & ROTATE_CW && RotateTetromino(!m_isControlInverted)) Pavo::SApplication::PlaySound("SND_ROTATE");
    // Right wins if both are set. Inverted controls flip the sign, so right gives 1 * -1 = -1, a
    // step to the left.
    if (events & (MOVE_RIGHT | MOVE_LEFT))
        MoveTetromino((events & MOVE_RIGHT ? 1 : -1) * (m_isControlInverted ? -1 : 1), 0);
    // A resting piece ignores the command. Passing it on would land the piece at once and cut
    // short the lock delay in ApplyGravity.
    if (events & MOVE_DOWN && !CheckCollision(0, 1)) {
        MoveTetromino(0, 1);
        m_lastFallTime = now;
    }
    if (events & CLEAR_ROWS) ClearRows(m_rowsToClear);
    if (events & DROP_CELLS) m_map.DropCells();
    if (events & (SHOW_NEXT | SHOW_SHADOW | DROP_CELLS)) m_stateChanged = true;
}

void Game::ApplyGravity(std::int64_t now) {
    const int lockDelay = m_platform->IsHurrying() ? LAST_DELAY_FALL_PC : LAST_DELAY_FALL;
    // A resting piece waits for the lock delay, and the move below then collides and lands it. If
    // it has been slid over a gap, the ordinary falling delay applies again.
    if (now - m_lastFallTime < (CheckCollision(0, 1) ? lockDelay : m_fallingDelay)) return;
    MoveTetromino(0, 1);
    m_lastFallTime = now;
}

void Game::Blink(int elapsed) {
    m_invisibilityTimer -= elapsed;
    if (m_invisibilityTimer > 0) return;
    ShowPiece(!m_showFallingBlock);
    // The length belongs to the phase that has just begun, as ShowPiece has already switched the
    // flag.
    m_invisibilityTimer = m_showFallingBlock ? tuning.visibleOnTime : tuning.visibleOffTime;
    m_stateMoved = true;
}

void Game::MoveTetromino(int x, int y) {
    // Gravity calls this after the frame's events, whatever they did to the state.
    if (m_state != State::NORMAL) return;
    if (!CheckCollision(x, y)) {
        m_fallingBlock.x += x;
        // While the tutorial waits, the piece can still move sideways but keeps its row. The row
        // is reported after the move, so a wait that begins there holds the piece in its new row.
        if (!m_tuto || !m_tuto->isWaitingInput) {
            m_fallingBlock.y += y;
            if (m_tuto) m_tuto->OnMoveTetromino(m_fallingBlock.y - y, m_fallingBlock.y);
        }
    } else if (y == 1 && !CheckLoseCondition()) {
        Land();
    }
    OnTetrominoMoved();
}

void Game::SetEnergy(int value) {
    m_energy = engine::Math::Clamp(value, 0, tuning.maxEnergy);
    // The HUD takes a percentage: 30 of 40 shows as 75. This needs a maxEnergy above zero.
    HudGame::instance()->SetEnergy(static_cast<float>(m_energy) * 100 / static_cast<float>(tuning.maxEnergy));
}

// What the scene shows.

void Game::PlayDucksAnimation(std::string_view anim) {
    if (!isHazardFxActive()) m_ducks.PlayDucksAnimation(anim);
}

void Game::CheckAlarm() {
    const bool isHigh = m_platform->FirstRowOccupied() <= tuning.rowsForAlarm;
    // Acts only when the answer changes, so the effect is not started again at each check.
    if (std::exchange(m_isAlarmOn, isHigh) != isHigh) PlayOrClear(SceneFx("aniFxLosing"), isHigh);
}

void Game::PlayInvisibilityEffect() {
    if (!m_isInvisibilityOn) return;
    int index = 0;
    m_fallingBlock.ForEachCell([&](const CellPtr&, Position at) { m_platform->PlayInvisibilityEffect(at, index++); });
}

void Game::PrintBoard() const {
    std::string text = m_map.ToText();
    for (const auto& hazard : m_hazards) {
        text += fmt::format("hazard({} {}) {}\n", hazard->col, hazard->row, NameOf(hazard->type));
    }
    LogBoard(text);
}

// The end.

bool Game::CheckLoseCondition() {
    const int emptyRow = m_map.GetTopRow();
    if (emptyRow <= kLostRow) {
        Lose();
        return true;
    }
    if (emptyRow >= kSafeRow) m_losing = false;
    if (emptyRow <= kDangerRow && !std::exchange(m_losing, true))
        DialogueManager::instance()->OnEvent(DialogueManager::LOSING);
    return false;
}

void Game::Lose() {
    SaveRecords();
    const bool isRecord = IsHighScoreNew(SaveManager::instance()->data());
    const char* endAnimName = isRecord ? "NewRecord" : m_stats.level <= kLastBeginnerLevel ? "Out" : "LevelComplete";

    if (isHazardFxActive()) {
        using enum HazardType;
        // Stands when none of the three lasting effects is at work. If several are, the last in
        // the list wins.
        HazardType banner = MOAR_BLOCKS;
        for (const HazardType type : {HIDE_BLOCKS, INVISIBILITY, INVERT_CONTROLS}) {
            if (IsAtWork(type)) banner = type;
        }
        // m_isOver has to wait for the script: Update returns early once it is set and would no
        // longer advance m_actionMan. This state stops play in the meantime.
        m_state = State::ENDING;
        Script ending(*this);
        DismissBanner(ending, banner);
        // The animation comes after the banner's dismissal, since PlayDucksAnimation does nothing
        // while a banner shows.
        ending.After(1000, [this, endAnimName] { PlayDucksAnimation(endAnimName); })
            .After(500, [this] { m_isOver = true; })
            .RunOn(m_actionMan);
    } else {
        m_isOver = true;
        PlayDucksAnimation(endAnimName);
    }
    OnInvisibility(false);
    onInvertControls(false);
    ResetHideClouds();
    if (m_tuto) m_tuto->PutAway();
}

// Each record rises on its own, so a game with a low score can still set the record for lines. The
// save is written once, and not at all if results only equal the records.
void Game::SaveRecords() const {
    SaveManager& save = *SaveManager::instance();
    bool hasChanged = false;
    const auto raise = [&hasChanged](auto& record, auto result) {
        // Must compare before the next line raises the record, or no change would be seen.
        hasChanged |= result > record;
        record = std::max(record, result);
    };
    raise(save.data().highScore, m_stats.score);
    raise(save.data().maxLevel, m_stats.level);
    raise(save.data().maxLines, m_stats.lines);
    raise(save.data().maxHazards, m_stats.hazards);
    if (hasChanged) save.Save();
}

}  // namespace BlockBoard
