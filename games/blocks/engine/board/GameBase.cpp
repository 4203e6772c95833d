/*
 * Holds the rules of a running game: the falling piece, the choice of the next one, player
 * commands, scores and levels. Commands are collected as bits in `m_events`, by a key press or by
 * its auto-repeat, and `Take` reads and clears them one at a time. Each change to the falling
 * piece has to be followed by `OnTetrominoMoved`, because a drop relies on the gap measured there.
 * The level feeds back into the speed, the scores and the kinds of piece that are drawn.
 */
#include "games/blocks/engine/board/GameBase.h"

#include <algorithm>
#include "container/Debug.h"
#include "platform/core/Strings.h"

namespace BlockBoard {
namespace {

using Plinkett::SaveObject;

constexpr int SCORE_1_FILLED_ROW = 400;
constexpr int SCORE_2_FILLED_ROW = 1000;
constexpr int SCORE_3_FILLED_ROW = 3000;
constexpr int SCORE_4_FILLED_ROW = 12000;
// Indexed by the number of filled rows minus one.
constexpr std::array kRowScores{SCORE_1_FILLED_ROW, SCORE_2_FILLED_ROW, SCORE_3_FILLED_ROW, SCORE_4_FILLED_ROW};
constexpr int SCORE_DROP_DIVISOR = 20;
constexpr int SCORE_DROP_WITH_SHADOW_DIVISOR = 100;

constexpr int DAS_DELAY_TIMER = 200;
constexpr int DAS_MOVE_TIMER = 40;
constexpr int ROTATION_AUTOREPEAT_DELAY = 375;
constexpr int ROTATION_AUTOREPEAT_TIMER = 200;

constexpr int kCPiecesInPool = 5;
constexpr int kCrossPiecesInPool = 4;

// A record of 0 does not count as beaten, so a first result is not announced: (0, 500) is false,
// (400, 500) is true, and a tie is false.
bool IsBeaten(std::int64_t before, std::int64_t now) { return before > 0 && before < now; }

}  // namespace

// The order matters: drawing a piece needs the new generator and the reset level, and measuring
// its shadow needs the empty map. The first piece is put in `m_nextBlock`, and `TakeNextTetromino`
// then makes it the falling one and draws its successor.
void GameBase::Reset(const SaveObject& saved) {
    ResetGenerator();
    m_map = {};
    // The records are copied as they stand at the start, for the `Is...New` methods to compare
    // with later. Fields not named return to their defaults.
    m_stats = {.partialLinesTarget = tuning.rowsForLevelUp,
               .currentHighScore = saved.highScore,
               .currentMaxLevel = saved.maxLevel,
               .currentMaxLines = saved.maxLines,
               .currentMaxHazards = saved.maxHazards};
    m_events = NONE;
    m_fallingDelay = INIT_DELAY_FALL;
    m_isPaused = m_isOver = false;
    m_showPreview = m_showShadow = true;
    m_delayLeft = m_delayRight = m_delayDown = m_delayRotation = kNotHeld;

    // The tutorial teaches with the smallest piece.
    if (!saved.isTutorialDone) m_generator.AddHistory(TetrominoType::I2);
    m_nextBlock = BoardTetromino(saved.isTutorialDone ? GetNextBlockType() : TetrominoType::I2);
    TakeNextTetromino();
    m_stateChanged = true;
}

void GameBase::ResetGenerator() {
    using enum TetrominoType;
    // A new generator also drops the C and P pools of the last game; `OnNextLevel` adds them
    // again.
    m_generator = Generator(engine::Random::Stream().Next());
    for (const TetrominoType bar : {I, I2, I3}) m_generator.AddPool(bar, 2);
    for (const TetrominoType type : {L, O, T}) m_generator.AddPool(type, 5);
    m_generator.SetHistory({I2, I3, I});
    m_turnsForComplexBlock = tuning.maximumComplexPiece;
    m_turnsToComplexBlock = 0;
}

// The piece.

bool GameBase::Collides(const BoardTetromino& piece, int dx, int dy) const {
    bool collides = false;
    piece.ForEachCell([&](const CellPtr&, Position at) {
        // The bounds test comes first, so `GetCell` is asked only about positions on the board.
        collides |= !Matrix::Contains(at.col + dx, at.row + dy) || m_map.GetCell(at.col + dx, at.row + dy);
    });
    return collides;
}

// Works on a turned copy and commits it only if it is free. On false the falling piece is
// unchanged.
bool GameBase::RotateTetromino(bool clockwise) {
    BoardTetromino turned = m_fallingBlock.Rotated(clockwise);
    if (Collides(turned, 0, 0)) return false;
    m_fallingBlock = std::move(turned);
    OnTetrominoMoved();
    return true;
}

void GameBase::OnTetrominoMoved() {
    // Counts the free rows below the piece. The height limit ends the loop even if no collision is
    // found.
    m_shadowGap = 0;
    while (m_shadowGap < BOARD_TILEMAP_HEIGHT && !CheckCollision(0, m_shadowGap + 1)) ++m_shadowGap;
    m_stateMoved = true;
}

void GameBase::DropTetromino() {
    m_fallingBlock.y += m_shadowGap;
    // After the jump by the gap, this is the step that `OnTetrominoMoved` found blocked.
    MoveTetromino(0, 1);
    const int divisor = m_showShadow ? SCORE_DROP_WITH_SHADOW_DIVISOR : SCORE_DROP_DIVISOR;
    // The length of the drop does not matter. At level 0 it earns 1000 / 100 = 10 with the shadow
    // shown and 1000 / 20 = 50 without.
    m_stats.score += (m_stats.level + 1) * SCORE_2_FILLED_ROW / divisor;
}

std::vector<Position> GameBase::PlaceFallingTetromino() {
    std::vector<Position> placed;
    m_fallingBlock.ForEachCell([&](const CellPtr& cell, Position at) {
        m_map.SetCell(at.col, at.row, cell);
        placed.push_back(at);
    });
    return placed;
}

void GameBase::TakeNextTetromino() {
    // The new piece is drawn one turn ahead, so a level change affects the piece after the one in
    // preview.
    m_fallingBlock = std::exchange(m_nextBlock, BoardTetromino(GetNextBlockType()));
    OnTetrominoMoved();
}

// Spaces out the complex pieces, C and P, once their level is reached. `m_turnsToComplexBlock`
// counts the draws that may not give one, `m_turnsForComplexBlock` those left until one is forced.
// With a minimum of 3 and a maximum of 10, the three draws after a complex piece are simple, and
// the tenth is complex at the latest.
TetrominoType GameBase::GetNextBlockType() {
    using enum TetrominoType;
    TetrominoType type = m_generator.Get();
    if (m_stats.level < tuning.levelForCPieces) return type;

    const bool isSimple = static_cast<int>(type) < TETROMINO_SIMPLE_TYPES;
    if (isSimple || m_turnsToComplexBlock > 0) {
        --m_turnsForComplexBlock;
        --m_turnsToComplexBlock;
        // Too early for the complex piece drawn, so a simple one is drawn instead.
        if (!isSimple) return m_generator.GetExcept({P, C});
        if (m_turnsForComplexBlock > 0) return type;

        type = m_stats.level >= tuning.levelForCrossPieces && engine::Random::Range(0, 2) == 0 ? P : C;
        // This piece was chosen here instead of by the generator, so it is added to the history by
        // hand.
        m_generator.AddHistory(type);
    }
    // Reached by a forced piece and by one drawn after the wait; both restart the two counts.
    m_turnsToComplexBlock = tuning.minimumComplexPiece;
    m_turnsForComplexBlock = tuning.maximumComplexPiece;
    return type;
}

// Input.

void GameBase::OnEventStart(Event command, int eventParameter) {
    switch (command) {
        case MOVE_DOWN: m_delayDown = DAS_DELAY_TIMER; break;
        case MOVE_LEFT: m_delayLeft = DAS_DELAY_TIMER; break;
        case MOVE_RIGHT: m_delayRight = DAS_DELAY_TIMER; break;
        case ROTATE_CW: m_delayRotation = ROTATION_AUTOREPEAT_DELAY; break;
        case CLEAR_ROWS: m_rowsToClear = eventParameter; break;
        case DROP:
        case PAUSE:
        case RESTART:
        case SHOW_NEXT:
        case SHOW_SHADOW:
        case DROP_CELLS:
        case SCREEN_TAPPED: break;
        default: return;
    }
    // The first action is queued at once; the delay set above governs only the repeats. Events not
    // listed never get here.
    m_events |= command;
}

// Stops the repeat but leaves a queued command in `m_events`, so a short tap still counts.
void GameBase::OnEventEnd(Event command) {
    if (command == MOVE_DOWN) m_delayDown = kNotHeld;
    if (command == MOVE_LEFT) m_delayLeft = kNotHeld;
    if (command == MOVE_RIGHT) m_delayRight = kNotHeld;
    if (command == ROTATE_CW) m_delayRotation = kNotHeld;
}

void GameBase::ProcessDelayedAutoShift(int elapsed) {
    Repeat(MOVE_DOWN, m_delayDown, elapsed, DAS_MOVE_TIMER);
    Repeat(MOVE_LEFT, m_delayLeft, elapsed, DAS_MOVE_TIMER);
    // Left wins while both are held, and the countdown for right stands still until left is
    // released.
    if (m_delayLeft == kNotHeld) Repeat(MOVE_RIGHT, m_delayRight, elapsed, DAS_MOVE_TIMER);
    Repeat(ROTATE_CW, m_delayRotation, elapsed, ROTATION_AUTOREPEAT_TIMER);
}

void GameBase::Repeat(Event command, int& delay, int elapsed, int period) {
    if (delay == kNotHeld) return;
    // Queues at most one command per call, and time past zero is not carried over. In steps of 50,
    // a delay of 200 fires on the fourth call, then 40 fires on each call.
    delay -= elapsed;
    if (delay > 0) return;
    delay = period;
    m_events |= command;
}

bool GameBase::Take(Event command) {
    const bool wasPending = IsPending(command);
    m_events &= ~command;
    return wasPending;
}

// Scores and levels.

void GameBase::OnFilledRows(int filledRows) {
    m_stats.lines += filledRows;
    m_stats.partialLines += filledRows;
    // With fewer than one row there is no valid index into `kRowScores`. Otherwise two rows at
    // level 1 earn 2 * 1000, and five rows score as four.
    if (filledRows < 1) return Debug::LogError("OnFilledRows");
    // Rows that a bomb's debris filled wait for the next landing, so there can be more than four.
    m_stats.score += std::int64_t{m_stats.level + 1} * kRowScores[std::min<int>(filledRows, kRowScores.size()) - 1];
}

void GameBase::OnNextLevel() {
    ++m_stats.level;
    Debug::LogWarning("OnNextLevel: " + std::to_string(m_stats.level));
    // Tested for equality after the level has risen, so a pool is added once, on reaching its
    // level.
    if (m_stats.level == tuning.levelForCPieces) m_generator.AddPool(TetrominoType::C, kCPiecesInPool);
    if (m_stats.level == tuning.levelForCrossPieces) m_generator.AddPool(TetrominoType::P, kCrossPiecesInPool);
    const float faster = tuning.levelUpDelayFactor * static_cast<float>(m_fallingDelay);
    // Rounds up and stops at the minimum: a delay of 15 with a factor of 0.5 gives 8, if the
    // minimum allows it.
    m_fallingDelay = std::max(tuning.minimumLevelUpDelay, engine::Math::CeilToInt(faster));
    // Subtracts instead of clearing, so surplus rows count towards the next level: 12 with a
    // target of 10 leaves 2.
    m_stats.partialLines -= tuning.rowsForLevelUp;
}

// Compares the record from the start of the game with `saved`, so it can be true only once the new
// score is in `saved`. The three methods below work the same way.
bool GameBase::IsHighScoreNew(const SaveObject& saved) const {
    return IsBeaten(m_stats.currentHighScore, saved.highScore);
}
bool GameBase::IsMaxLevelNew(const SaveObject& saved) const {
    return IsBeaten(m_stats.currentMaxLevel, saved.maxLevel);
}
bool GameBase::IsMaxLinesNew(const SaveObject& saved) const {
    return IsBeaten(m_stats.currentMaxLines, saved.maxLines);
}
bool GameBase::IsMaxHazardsNew(const SaveObject& saved) const {
    return IsBeaten(m_stats.currentMaxHazards, saved.maxHazards);
}

void GameBase::OnHideBoard(bool hide) {
    Debug::LogWarning("OnHideBoard: " + engine::Strings::Of(hide));
    m_boardHidden = hide;
    // Reaches only the cells now in the map, not the falling piece.
    m_map.ForEachCell([hide](Cell& cell) { cell.hidden = hide; });
    m_stateChanged = true;
}

void GameBase::LogBoard(const std::string& text) {
    if (!text.empty()) Debug::LogWarning("<color=yellow>" + text + "</color>");
}

}  // namespace BlockBoard
