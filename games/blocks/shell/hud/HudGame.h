#pragma once

#include <optional>
#include "frameworks/pavo/screens/MenuScreen.h"
#include "games/blocks/engine/board/Kinds.h"
#include "games/blocks/engine/view/HomingVFX.h"
#include "platform/scene/Single.h"

namespace BlockBoard {
class Game;
}

namespace Plinkett {

class DialogueManager;

/// The heads-up display: score, level and lines, the energy bar, the power-up buttons, the next piece, the tutorial's
/// text and the speech bubbles. A text may have a shadow, whose name adds "S".
class HudGame final : public Pavo::MenuScreen, public engine::Single<HudGame> {
public:
    /// Its effects go under `canvasHud`.
    HudGame(std::string guiData, BlockBoard::Game& game, engine::SceneObject& canvasHud);

    void Update(float dt) override;
    void Free() override;

    void PlayIntro();
    void SetScore(int score);
    /// Above level 0 it also shows the level's banner.
    void SetLevel(int level);
    void SetLines(int current, int total);
    void SetNextTetromino(BlockBoard::TetrominoType type);
    void ShowPreview(bool show);
    void SetTutoText(std::string_view txtId);

    /// A coin flies from each row that was added since the last call. The bar follows when the last one lands.
    void SetEnergy(float energyPercent);
    void AddRowsCoin(int row) { m_rowsCoin.push_back(row); }
    void ResetRowsCoin() { m_rowsCoin.clear(); }
    /// Refreshes the energy and the power-up buttons, unless coins are in flight.
    void OnStateBoardChanged();

    // These take points of the world.
    void CreateHazardCounter(engine::Vec3 hazardPos, int num);
    engine::Ref<Pavo::Effect> CreateEffect(std::string_view fxName, engine::Vec3 position,
                                           std::optional<engine::Vec3> localScale = {}, bool loops = false,
                                           float lifetime = -1);
    /// Particles need a position.
    Pavo::GuiEffect& CreateGuiEffect(std::optional<engine::Vec3> position, const std::string& clipName,
                                     std::string_view fxName = {}, float scale = 1);

    engine::Vec3 GetPositionInCanvas(engine::Vec2 screenPos) const;
    engine::Vec3 GetControlPosition(std::string_view name) const;  ///< In the world.
    void SetControlPosition(const std::string& name, engine::Vec3 localPosition, bool shadow);

private:
    void OnCreate() override;
    /// No press counts while a popup is open, the game screen's included, which lie above the HUD.
    bool TakesPress(const std::string& controlName) const override;
    void OnPress(const std::string& controlName) override;
    /// The drop and the pause click when they act; a power-up sounds by what it does.
    std::optional<int> PressSound(const std::string& controlName) const override;
    bool Drops(const std::string& controlName) const;
    bool Pauses(const std::string& controlName) const;

    std::vector<engine::Ref<Pavo::GuiControl>> WithShadow(const std::string& name) const;
    void SetNumber(const std::string& name, std::string_view textId, int number);
    engine::Vec3 CanvasPointOf(engine::Vec3 world) const;
    void CreateNewLevelMessage(int level);
    engine::Vec3 EnergyPointer();
    void PlayCoinFxOnBoard(int row, engine::Vec3 worldPos);
    void PlayCoinFxOnHud(engine::Vec3 pos) { CreateEffect("aniFxEnergyUp", pos); }
    void UpdatePowerUpButton(BlockBoard::Powerup type, bool hasMoney, bool conditionOk);
    void PressPowerUp(BlockBoard::Powerup type);

    engine::Ref<BlockBoard::Game> m_game;
    engine::Ref<engine::SceneObject> m_canvasHud;
    engine::Owned<DialogueManager> m_dialogMan;
    BlockBoard::Flights m_hfxCoins;
    std::vector<int> m_rowsCoin;
    int m_energyPercent = -1;    ///< As shown.
    int m_newEnergyPercent = 0;  ///< To show once the coins have landed.
};

}  // namespace Plinkett
