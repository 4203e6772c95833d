#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>
#include "frameworks/pavo/util/Effect.h"
#include "games/blocks/engine/board/BoardTetromino.h"
#include "games/blocks/engine/board/Matrix.h"
#include "games/blocks/engine/input/TouchManager.h"
#include "games/blocks/engine/view/Stage.h"

namespace BlockBoard {

class Game;

/// Where the rules meet the scene: it turns touches and keys into events, draws what has changed, and plays effects at
/// board positions.
class Platform final : public engine::Object {
public:
    enum class FxType { HAZARD_A, POWERUP_B };
    static constexpr int kNoRow = 1000;

    /// Finds the scene's effects and its camera.
    void Init(Game& game);
    /// Destroys every tile.
    void End();
    void Free() { End(); }

    /// Milliseconds of real time.
    static std::int64_t GetSystemTime();

    void ProcessEvents();
    /// Ends every held input.
    void FinishEvents();
    /// Whether the player asks a resting piece to lock sooner.
    bool IsHurrying() const;
    TouchManager& touchManager() { return m_touchManager; }

    void RenderGame();
    void UpdateTile(int col, int row);
    /// The topmost row that had a tile when the board was last drawn with any.
    int FirstRowOccupied() const { return m_firstRowOccupied; }
    void ForgetFirstRowOccupied() { m_firstRowOccupied = kNoRow; }

    // Each is absent, with an error, if there is no such template.
    static engine::Ref<engine::SceneObject> GetTile(engine::Vec3 at, Cell::Type type, bool isShadow = false);
    static engine::Ref<engine::SceneObject> GetIcon(engine::Vec3 at, Cell::Type type);
    static engine::Ref<Pavo::Effect> CreateEffect(std::string_view name, float x, float y);
    static engine::Ref<Pavo::Effect> CreateCellEffect(std::string_view name, int col, int row);

    /// Does nothing unless the tile has such a child.
    void PlayEffectInsideCell(int col, int row, std::string_view name, bool doPlay = true);
    // `index` picks one of the scene's copies of the effect.
    void PlayPlacedEffect(Position at, int index);
    void PlayInvisibilityEffect(Position at, int index);
    void PlayClearEffect(int row, int index);
    void PlayPremadeFx(FxType type, std::optional<float> x = {}, std::optional<float> y = {});

private:
    using Fx = engine::Ref<engine::ParticleSystem>;
    using Tiles = std::vector<engine::Ref<engine::SceneObject>>;

    /// A drawn tile, and what it shows.
    struct CellObject {
        Cell::Type type = Cell::Type::EMPTY;
        engine::Ref<engine::SceneObject> gameObject;
        int rotation = 0;
        bool hasIcon = false;
    };

    void FindEffects();
    void ProcessTouches();
    void ProcessInputForBomb(engine::Vec2 screenPoint);
    void RenderPiece();
    void RenderBoard();
    Tiles DrawPiece(int rowsLower, bool isShadow) const;
    void ClearFallingBlock();
    void ClearShadow();
    void SetFirstRowOcuppied();

    engine::Ref<Game> m_game;
    std::array<std::array<CellObject, BOARD_TILEMAP_HEIGHT>, BOARD_TILEMAP_WIDTH> m_board;
    Tiles m_tetromino;
    Tiles m_shadow;
    TouchManager m_touchManager;
    std::array<Fx, TETROMINO_CELLS> fxPlaced;
    std::array<Fx, TETROMINO_CELLS> fxInvisibility;
    std::array<std::vector<Fx>, 4> fxClearRow;
    std::map<FxType, Fx> premadeFxs;
    int m_firstRowOccupied = kNoRow;
};

}  // namespace BlockBoard
