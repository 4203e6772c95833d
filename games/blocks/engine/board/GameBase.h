#pragma once

#include <cstdint>
#include <vector>
#include "games/blocks/engine/board/BoardTetromino.h"
#include "games/blocks/engine/board/Generator.h"
#include "games/blocks/engine/board/Matrix.h"
#include "games/blocks/shell/data/GameData.h"
#include "games/blocks/shell/data/SaveManager.h"
#include "platform/core/Object.h"

namespace BlockBoard {

/// The statistics of one game.
struct BoardStatics {
    std::int64_t score = 0;
    int lines = 0;
    int totalPieces = 0;
    int level = 0;
    int hazards = 0;
    std::array<int, TETROMINO_TYPES> pieces{};
    int partialLines = 0;  ///< Towards the next level.
    int partialLinesTarget = 0;
    // The records as they stood when the game began.
    std::int64_t currentHighScore = 0;
    int currentMaxLevel = 0;
    int currentMaxLines = 0;
    int currentMaxHazards = 0;
};

/// The board without a scene: the matrix, the falling and the next piece, scores, levels, and the input that waits for
/// the next update. `Game` adds the turns. Times are milliseconds.
class GameBase : public engine::Object {
public:
    enum Event {
        NONE = 0,
        MOVE_DOWN = 1,
        MOVE_LEFT = 2,
        MOVE_RIGHT = 4,
        ROTATE_CW = 8,
        ROTATE_CCW = 16,  ///< Not accepted: inverted controls turn the other way by themselves.
        DROP = 32,
        PAUSE = 64,
        RESTART = 128,
        SHOW_NEXT = 256,
        SHOW_SHADOW = 512,
        QUIT = 1024,        ///< Not accepted.
        CLEAR_ROWS = 2048,  ///< Its parameter is the number of rows.
        DROP_CELLS = 4096,
        SCREEN_TAPPED = 8192,
    };

    explicit GameBase(Plinkett::GameData tuning) : tuning(std::move(tuning)) {}

    /// An empty board with its first two pieces.
    void Reset(const Plinkett::SaveObject& saved);

    Matrix& map() { return m_map; }
    const Matrix& map() const { return m_map; }
    BoardTetromino& fallingBlock() { return m_fallingBlock; }
    const BoardTetromino& nextBlock() const { return m_nextBlock; }
    const BoardStatics& stats() const { return m_stats; }
    int shadowGap() const { return m_shadowGap; }  ///< How many rows the piece can still fall.
    int fallingDelay() const { return m_fallingDelay; }
    bool isPaused() const { return m_isPaused; }
    bool isOver() const { return m_isOver; }
    bool showPreview() const { return m_showPreview; }
    bool showShadow() const { return m_showShadow; }
    bool IsBoardHidden() const { return m_boardHidden; }

    // What the view has yet to draw: the matrix, and the piece.
    bool hasChanged() const { return m_stateChanged; }
    bool hasMove() const { return m_stateMoved; }
    void OnChangeProcessed() { m_stateChanged = false; }
    void OnMoveProcessed() { m_stateMoved = false; }

    // The piece.
    bool CheckCollision(int dx, int dy) const { return Collides(m_fallingBlock, dx, dy); }
    /// Whether it could turn.
    bool RotateTetromino(bool clockwise);
    virtual void MoveTetromino(int /*dx*/, int /*dy*/) {}
    void OnTetrominoMoved();
    /// Lands the piece where its shadow is, for points.
    void DropTetromino();
    /// Puts its cells into the matrix, and gives their places.
    std::vector<Position> PlaceFallingTetromino();
    /// The next piece begins to fall, and another is drawn.
    void TakeNextTetromino();
    /// From `levelForCPieces` on, it keeps complex pieces neither too close together nor too far apart.
    TetrominoType GetNextBlockType();

    // Input. A move or a rotation repeats from its start until its end.
    virtual void OnEventStart(Event command, int eventParameter = 0);
    void OnEventEnd(Event command);
    void ProcessDelayedAutoShift(int elapsed);
    bool IsPending(Event command) const { return (m_events & command) != 0; }

    virtual void OnFilledRows(int filledRows);
    void OnNextLevel();
    virtual void OnHideBoard(bool hide);
    virtual void PrintBoard() const { LogBoard(m_map.ToText()); }

    // Whether this game has beaten a record that there was before it.
    bool IsHighScoreNew(const Plinkett::SaveObject& saved) const;
    bool IsMaxLevelNew(const Plinkett::SaveObject& saved) const;
    bool IsMaxLinesNew(const Plinkett::SaveObject& saved) const;
    bool IsMaxHazardsNew(const Plinkett::SaveObject& saved) const;

    const Plinkett::GameData tuning;

protected:
    static constexpr int INIT_DELAY_FALL = 1000;

    /// Whether the event was pending. It no longer is.
    bool Take(Event command);
    static void LogBoard(const std::string& text);

    int m_events = NONE;
    Matrix m_map;
    BoardStatics m_stats;
    BoardTetromino m_fallingBlock;
    BoardTetromino m_nextBlock;
    bool m_stateChanged = false;
    bool m_stateMoved = false;
    bool m_isPaused = false;
    bool m_isOver = false;
    bool m_showPreview = true;
    bool m_showShadow = true;
    bool m_boardHidden = false;
    int m_fallingDelay = INIT_DELAY_FALL;
    int m_rowsToClear = 0;

private:
    static constexpr int kNotHeld = -1;

    bool Collides(const BoardTetromino& piece, int dx, int dy) const;
    void ResetGenerator();
    void Repeat(Event command, int& delay, int elapsed, int period);

    int m_shadowGap = 0;
    int m_delayLeft = kNotHeld;
    int m_delayRight = kNotHeld;
    int m_delayDown = kNotHeld;
    int m_delayRotation = kNotHeld;
    int m_turnsForComplexBlock = 0;  ///< Pieces until a complex one is forced.
    int m_turnsToComplexBlock = 0;   ///< Pieces until a complex one is allowed.
    Generator m_generator;
};

}  // namespace BlockBoard
