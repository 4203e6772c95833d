/*
 * Turns touches, keys and clicks into game events, and draws the falling piece, its shadow and the
 * board as scene objects. `Init` must come first, because events and drawing go through the game
 * that it stores; `End` destroys the tiles and lets go of the game. `RenderGame` draws a moved
 * piece from scratch, but for the board it compares each cell with a record of its drawn tile and
 * replaces only what differs. Most effects are found once in the scene, then moved and replayed.
 */
#include "games/blocks/engine/view/Platform.h"

#include "container/Debug.h"
#include "frameworks/pavo/util/Common.h"
#include "games/blocks/engine/board/TileNames.h"
#include "games/blocks/engine/board/TileShapes.h"
#include "games/blocks/engine/input/Keyboard.h"
#include "games/blocks/engine/rules/Game.h"
#include "games/blocks/engine/view/Bridge.h"
#include "games/blocks/engine/view/Tiles.h"
#include "games/blocks/shell/hud/HudGame.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace BlockBoard {
namespace {

using namespace engine;

// Cells in rows 0 and 1 of a falling piece get no tile.
constexpr int kFirstVisibleRow = 2;

/// The scenery would catch the ray that looks for a tapped tile.
void LetTapsThroughScenery() {
    for (const char* name : {"Shadow", "Hud_Characters", "Frame", "Frame_bg_01", "Frame_bg_02", "Frame_bg_03"}) {
        const Ref<SceneObject> scenery = SceneObject::Find(name);
        if (const auto collider = scenery ? scenery->GetComponent<MeshCollider>() : nullptr)
            collider->SetEnabled(false);
    }
}

/// Turns a new tile as its cell is turned, and then gives it the icon, which stays upright.
void Dress(SceneObject& tile, const Cell& cell, bool withIcon) {
    tile.transform().Rotate({0, 0, static_cast<float>(cell.rotation)});
    if (!withIcon || !cell.hasIcon) return;
    if (const Ref<SceneObject> icon = Platform::GetIcon(tile.transform().position(), cell.type)) {
        // The icon is recorded nowhere else, so it depends on its parent tile for its removal.
        icon->transform().SetParent(tile.transform());
    }
}

void PlayAt(ParticleSystem& fx, Vec3 position) {
    fx.transform().SetPosition(position);
    fx.Play();
}

void DestroyAll(std::vector<Ref<SceneObject>>& tiles) {
    // The list is emptied before the tiles are destroyed, so it is ready to be filled again.
    for (const Ref<SceneObject>& tile : std::exchange(tiles, {})) Destroy(tile);
}

}  // namespace

void Platform::Init(Game& game) {
    m_game = game;
    m_touchManager.SetDropZone(*Camera::Main());
    FindEffects();
    LetTapsThroughScenery();
}

void Platform::FindEffects() {
    for (int i = 0; i < TETROMINO_CELLS; ++i) {
        // The scene's names count from 1 and the arrays from 0: "aniFxBlockPlaced1" becomes
        // `fxPlaced[0]`. A missing effect throws here, at the start, and not when it is first
        // played.
        fxPlaced[i] = SceneFx(fmt::format("aniFxBlockPlaced{}", i + 1));
        fxInvisibility[i] = SceneFx(fmt::format("aniFxBlockInvisible{}", i + 1));
    }
    // The particle systems of a set share a parent, which `PlayClearEffect` moves to place them
    // all.
    for (std::size_t i = 0; i < fxClearRow.size(); ++i) {
        for (const Ref<Transform>& child : SceneObjectNamed(fmt::format("ClearRow{}", i + 1)).transform().Children()) {
            if (const Fx fx = child->object().GetComponent<ParticleSystem>()) fxClearRow[i].push_back(fx);
        }
    }
    premadeFxs = {{FxType::HAZARD_A, SceneFx("aniFxHazardA")}, {FxType::POWERUP_B, SceneFx("aniFxPowerupB")}};
}

void Platform::End() {
    DestroyAll(m_tetromino);
    DestroyAll(m_shadow);
    for (auto& column : m_board) {
        // Each record goes back to its empty default, so the next drawing treats every tile as
        // new.
        for (CellObject& drawn : column) Destroy(std::exchange(drawn, {}).gameObject);
    }
    m_game = nullptr;
}

std::int64_t Platform::GetSystemTime() { return Math::ToInt64(Time::RealNow() * 1000); }

// Input.

void Platform::ProcessEvents() {
    if (Application::IsMobile()) return ProcessTouches();
    ProcessKeys(*m_game);
    if (Input::ButtonUp("Fire1")) ProcessInputForBomb(Input::MousePosition());
}

void Platform::ProcessTouches() {
    Game& game = *m_game;
    TouchManager& touch = m_touchManager;
    touch.Update();

    // Each call uses up one step. An offset of 3 starts MOVE_RIGHT in three calls, leaving 2, 1
    // and 0; if no more is swiped, the fourth call ends both directions.
    if (const int steps = touch.HorizontalOffset(); steps != 0) {
        game.OnEventStart(steps > 0 ? Game::MOVE_RIGHT : Game::MOVE_LEFT);
        touch.SetHorizontalOffset(steps > 0 ? steps - 1 : steps + 1);
    } else {
        game.OnEventEnd(Game::MOVE_RIGHT);
        game.OnEventEnd(Game::MOVE_LEFT);
    }

    if (touch.Tapped()) {
        game.OnEventStart(Game::ROTATE_CW);
        game.OnEventStart(Game::SCREEN_TAPPED);
    } else {
        game.OnEventEnd(Game::ROTATE_CW);
    }

    // Down is negative, and an upward offset starts nothing. From -2, two calls start MOVE_DOWN
    // and the third ends it, unless the finger moves on.
    if (touch.VerticalOffset() < 0) {
        game.OnEventStart(Game::MOVE_DOWN);
        touch.SetVerticalOffset(touch.VerticalOffset() + 1);
    } else {
        game.OnEventEnd(Game::MOVE_DOWN);
    }

    if (touch.InDropZone()) game.OnEventStart(Game::DROP);
    if (Input::TouchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Ended) {
        ProcessInputForBomb(Input::GetTouch(0).position);
    }
}

void Platform::ProcessInputForBomb(Vec2 screenPoint) {
    const std::optional<RaycastHit> hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(screenPoint));
    if (!hit) return;
    // The position of the object that was hit counts, not the point of the hit, so a tap anywhere
    // on a tile gives the same cell. A tile at (-1, 8) gives column 3, row 3.
    const Vec3 at = hit->object().transform().position();
    const int x = Math::FloorToInt(at.x);
    const int y = Math::FloorToInt(at.y);
    Debug::Log(fmt::format("WX WY WZ {} {} {}", x, y, Math::FloorToInt(at.z)));
    m_game->SpawnBomb(x - BOARD_X, BOARD_Y - y);
}

void Platform::FinishEvents() {
    // These are the inputs that `ProcessTouches` ends too; DROP and SCREEN_TAPPED are only started
    // there.
    for (const Game::Event held : {Game::MOVE_LEFT, Game::MOVE_RIGHT, Game::MOVE_DOWN, Game::ROTATE_CW})
        m_game->OnEventEnd(held);
}

bool Platform::IsHurrying() const {
    if (!Application::IsMobile()) return IsOnlyDownHeld();
    // Sideways steps still waiting mean that the player is still placing the piece, so it should
    // not lock sooner yet.
    return m_touchManager.InDropZone() && m_touchManager.HorizontalOffset() == 0;
}

// Drawing.

void Platform::RenderGame() {
    if (m_game->hasMove()) RenderPiece();
    if (m_game->hasChanged()) RenderBoard();
}

void Platform::RenderPiece() {
    if (m_game->showFallingBlock()) {
        DestroyAll(m_tetromino);
        m_tetromino = DrawPiece(0, false);
    } else {
        ClearFallingBlock();
    }
    // The old shadow goes even when no new one is drawn, so switching the shadow off takes effect
    // with the next move.
    ClearShadow();
    if (m_game->showShadow()) m_shadow = DrawPiece(m_game->shadowGap(), true);
    m_game->OnMoveProcessed();
}

Platform::Tiles Platform::DrawPiece(int rowsLower, bool isShadow) const {
    Tiles tiles;
    m_game->fallingBlock().ForEachCell([&](const CellPtr& cell, Position at) {
        // The row is tested after the shift. With cells in rows 1 and 2, the piece shows only the
        // one in row 2, while its shadow 5 rows lower, in rows 6 and 7, shows whole.
        if (at.row + rowsLower < kFirstVisibleRow) return;
        const Ref<SceneObject> tile = GetTile(WorldOf(at.col, at.row + rowsLower), cell->type, isShadow);
        if (!tile) return;
        Dress(*tile, *cell, !isShadow);
        tiles.push_back(tile);
    });
    return tiles;
}

void Platform::ClearFallingBlock() {
    // The list is empty once the piece has vanished, so the effect plays when the tiles go and not
    // again with each move of the hidden piece.
    if (m_tetromino.empty()) return;
    DestroyAll(m_tetromino);
    m_game->PlayInvisibilityEffect();
}

void Platform::ClearShadow() { DestroyAll(m_shadow); }

void Platform::RenderBoard() {
    Plinkett::HudGame::instance()->ShowPreview(m_game->showPreview());
    // The order matters: a cell's shape depends on the new shapes of the cells before it.
    for (int col = 0; col <= kLastColumn; ++col) {
        for (int row = 0; row <= kLastRow; ++row) UpdateTile(col, row);
    }
    m_game->PrintBoard();
    m_game->OnChangeProcessed();
    // This comes before the alarm check, so that `FirstRowOccupied` already tells of the new board
    // there.
    SetFirstRowOcuppied();
    m_game->CheckAlarm();
}

void Platform::SetFirstRowOcuppied() {
    // Going upwards, each match overwrites the one below: with tiles in rows 9 and 7, the result
    // is 7. An empty board leaves the old value.
    for (int row = kLastRow; row >= 0; --row) {
        const auto hasTile = [row](const auto& column) { return static_cast<bool>(column[row].gameObject); };
        if (std::ranges::any_of(m_board, hasTile)) m_firstRowOccupied = row;
    }
}

void Platform::UpdateTile(int col, int row) {
    CellObject& drawn = m_board.at(col).at(row);
    const CellPtr cell = m_game->map().GetCell(col, row);
    // A cell that has been emptied loses its tile and its record together, so a later block there
    // counts as new.
    if (!cell) return Destroy(std::exchange(drawn, {}).gameObject);

    // A new tile is cut only with the next change of the board.
    const bool isNew = !drawn.gameObject;
    const Cell::Type type = isNew ? cell->type : CutPiece(m_game->map(), col, row, *cell);
    // The record holds everything that shapes a tile's look, so an unchanged cell keeps its
    // object.
    if (isNew || type != drawn.type || cell->rotation != drawn.rotation || cell->hasIcon != drawn.hasIcon) {
        Destroy(drawn.gameObject);
        const Ref<SceneObject> tile = GetTile(WorldOf(col, row), type);
        if (!tile) return Debug::LogWarning((isNew ? "Create null: " : "Replace null: ") + NameOf(type));
        // The new shape goes back into the map, where `CutPiece` reads it for the cells that
        // follow.
        cell->type = type;
        drawn = {type, tile, cell->rotation, cell->hasIcon};
        // The collider lets the ray in `ProcessInputForBomb` hit the tile.
        tile->AddComponent<BoxCollider>();
        Dress(*tile, *cell, true);
    }
    // Set on every pass, so that hiding or showing a cell needs no new tile.
    drawn.gameObject->SetActive(!cell->hidden);

    const auto hazard = std::dynamic_pointer_cast<HazardCell>(cell);
    const Ref<HazardTile> hazardTile = drawn.gameObject->GetComponent<HazardTile>();
    // This also runs for unchanged tiles; `SetBlocked` ignores a state that it already shows.
    if (hazard && hazardTile) hazardTile->SetBlocked(hazard->Blocked);
}

Ref<SceneObject> Platform::GetTile(Vec3 at, Cell::Type type, bool isShadow) {
    const std::string name = TileName(type, isShadow);
    if (name.empty()) {
        Debug::LogError("GetTile: unhandled type: " + NameOf(type));
        return nullptr;
    }
    const Ref<SceneObject> tile = Bridge::Instantiate(name, at);
    if (tile && type == Cell::Type::BOMB) tile->AddComponent<BombTile>();
    // The range test needs HAZARD_A to HAZARD_D to stay next to each other in the enum, with no
    // other type between them.
    if (tile && type >= Cell::Type::HAZARD_A && type <= Cell::Type::HAZARD_D) tile->AddComponent<HazardTile>();
    return tile;
}

Ref<SceneObject> Platform::GetIcon(Vec3 at, Cell::Type type) {
    if (const std::string name = IconName(type); !name.empty()) return Bridge::Instantiate(name, at);
    Debug::LogError("GetIcon: unhandled type: " + NameOf(type));
    return nullptr;
}

// Effects.

Ref<Pavo::Effect> Platform::CreateEffect(std::string_view name, float x, float y) {
    const Ref<SceneObject> made = Bridge::Instantiate(name, {x, y, BOARD_Z});
    // A template without an `Effect` component is given one, so the caller can always control what
    // was made.
    return made ? &made->GetOrAddComponent<Pavo::Effect>() : nullptr;
}

Ref<Pavo::Effect> Platform::CreateCellEffect(std::string_view name, int col, int row) {
    const Vec3 at = WorldOf(col, row);
    return CreateEffect(name, at.x, at.y);
}

void Platform::PlayEffectInsideCell(int col, int row, std::string_view name, bool doPlay) {
    const Ref<SceneObject> tile = m_board.at(col).at(row).gameObject;
    const Ref<Transform> child = tile ? Pavo::Common::FindChild(tile->transform(), name) : nullptr;
    if (const Fx fx = child ? child->object().GetComponent<ParticleSystem>() : nullptr) PlayOrStop(*fx, doPlay);
}

void Platform::PlayPlacedEffect(Position at, int index) { PlayAt(*fxPlaced.at(index), WorldOf(at)); }

void Platform::PlayInvisibilityEffect(Position at, int index) { PlayAt(*fxInvisibility.at(index), WorldOf(at)); }

void Platform::PlayClearEffect(int row, int index) {
    // An index past the last set uses the last one: 6 gives `fxClearRow[3]`.
    const std::vector<Fx>& effects = fxClearRow[std::min<std::size_t>(index, fxClearRow.size() - 1)];
    if (effects.empty()) return;
    // Moving the parent keeps the systems' places relative to each other. The set starts at column
    // 0 of the row.
    effects.front()->transform().parent()->SetPosition(WorldOf(0, row));
    for (const Fx& fx : effects) fx->Play();
}

void Platform::PlayPremadeFx(FxType type, std::optional<float> x, std::optional<float> y) {
    ParticleSystem& fx = *premadeFxs.at(type);
    const Vec3 own = fx.transform().position();
    // A coordinate left out keeps its present value, which is where the effect last played if an
    // earlier call moved it.
    PlayAt(fx, {x.value_or(own.x), y.value_or(own.y), own.z});
}

}  // namespace BlockBoard
