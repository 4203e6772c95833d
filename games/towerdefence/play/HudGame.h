#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frameworks/pavo/screens/MenuScreen.h"
#include "frameworks/pavo/util/TimerComponent.h"

namespace Kz9Tower {

class BaseTower;
class GuiActionsMenu;
class GuiProtocolManager;
class TowerPoint;
class TowerPreviewManager;

/// The screen over a running level: the sheep, energy and wave counters, the next-wave button, the alerts, the scan
/// bar, floating gains, and the glue between a tapped build point and the hero: it keeps the selection and opens the
/// actions menu. The level makes one for each play; `Instance` finds it. It takes every press, with a click, and so
/// do the protocol buttons it holds.
class HudGame final : public Pavo::MenuScreen {
public:
    enum class AlertType { SHEEP = 0, TROUBLE = 1, DANGER = 2, TUT_ENEMY = 3, SPAWN = 4 };
    enum class HudState { NEUTRAL = 0, GROUND_SELECTION = 1 };
    static constexpr std::string_view TM_SCAN = "ScanBarVisibility";

    HudGame();
    ~HudGame() override;

    /// The HUD of the level being played, or none.
    static engine::Ref<HudGame> Instance();
    using MenuScreen::TakePress;

    void Init();
    void Update(float dt) override;
    void Free() override;

    void SetEnergyDisplay(int value);
    void SetWaveNumber(int num, int total);
    /// The endless level's waves have no total.
    void SetWaveNumber(int num);
    /// A floating notice that a run has passed its record, on its way into wave `waveNumber`.
    void CreateHighScoreMsg(int waveNumber);
    void SetLives(int num);
    void SetNextWaveProgress(float progress);
    void ShowWaveAlert(bool show);
    void SetScanCoolDownProgress(float progress);
    void ShowScanAlert(bool visible, engine::Vec2 screenPosition);
    void HideScanBar();

    void ShowAlert(AlertType type, bool show);
    void ShowDangerAlert() { ShowAlert(AlertType::DANGER, true); }
    void HideDangerAlert() { ShowAlert(AlertType::DANGER, false); }
    void ShowDefilerAlert() { ShowAlert(AlertType::SPAWN, true); }
    void HideDefilerAlert() { ShowAlert(AlertType::SPAWN, false); }
    void ShowNewSpawnAlert();
    /// A new kind of enemy is on its way: its alert opens its card. The save marks it as seen.
    void ShowEnemyTutAlert(int idEnemy);
    /// The card of an enemy over the paused level.
    void ShowEnemyInfo(int idEnemy);
    /// Shows or hides the screen's safe margin, where the clip has one.
    void ToggleMargin();
    int TutEnemyId() const { return m_tutEnemyId; }

    void QueueEnergyObtainFx(int value) { guiFxQueue.push_back(value); }
    void CreateSheepObtainEffect(int value);
    void CreateSheepLoseEffect();
    void CreateHotspotEnergyEffect(engine::Vec3 worldPosition, int value);
    /// The energy that a defeat paid, over where it happened.
    void OnTriggerZoom(bool zoomIn, engine::Vec2 screenPosition);
    /// A screen point in the HUD's canvas.
    engine::Vec3 GetPositionInCanvas(engine::Vec2 screenPosition) const;
    /// A screen point in the space of `plane`, through the camera of its canvas.
    static engine::Vec3 PositionIn(const engine::Transform& plane, engine::Vec2 screenPosition);

    void SelectTowerPoint(TowerPoint* point);
    void SelectTower(BaseTower* tower);
    engine::Ref<TowerPoint> SelectedTowerPoint() const { return selTowerPoint; }
    engine::Ref<BaseTower> SelectedTower() const { return selTower; }
    void ShowActionsMenu(engine::Vec2 screenPosition, int type);
    template <class Type>
    void ShowActionsMenu(engine::Vec2 screenPosition, Type type) {
        ShowActionsMenu(screenPosition, static_cast<int>(type));
    }
    void HideActionsMenu();
    /// Closes the menu if it is open for this tower.
    void HideActionsMenu(BaseTower& tower);
    bool ActionsMenuEnabled() const;
    void UpdateActionsMenu();
    void UpdateActionsMenuPos();
    engine::Ref<GuiActionsMenu> ContextMenu() const;

    // What the selected choice of the actions menu would give, until it is confirmed or dropped.
    void ShowTowerPreview(int towerId);
    void ShowUpgradePreview();
    void ShowSellPreview();
    void ShowModPreview(int modIdx);
    void HideTowerPreview();
    /// Takes the preview and its card away at once, as the level ends.
    void DropTowerPreview();
    const TowerPreviewManager* TowerPreview() const { return m_towerPreview.get(); }

    void OnPressTowerButton(int towerId);
    void OnPressSellTower();
    void OnPressUpgradeTower();
    void OnPressUpgradeMod(int index);
    /// Moves the platform of the selected point, or of the selected tower's, to its other spot.
    void OnPressMoveTower();
    /// Turns over the platform of the selected point, or of the selected tower's.
    void OnPressRotateTower();

    /// A protocol waits for a tap on the ground to aim it.
    void SelectProtocol(int protocol);
    /// The coloured vignette over the level while a protocol is aimed, tinted by the protocol.
    void ShowProtocolVignette(bool show, int protocol);
    bool VignetteShown() const { return vignetteShown; }
    bool OnGroundTap(engine::Vec3 worldPosition);
    void ResetState();
    bool IsAwaitingSelection() const { return state == HudState::GROUND_SELECTION; }
    void ShowProtocolsMenu(bool show);
    /// Shown while a wave runs or enemies are on the field, with the aimed protocols usable only when zoomed in.
    void UpdateProtocolsMenu(bool zoomIn);
    GuiProtocolManager* ProtocolManager() const { return m_protocolMan.get(); }
    void OnChangeZoom(bool zoomIn);
    void OnWaveEnd();
    /// An effect of the common assets over a point of the world.
    void CreateHudEffect(const std::string& fxName, engine::Vec3 worldPosition);
    /// An effect of the common assets, once, where an object of the HUD stands.
    void CreateHudEffectAt(const std::string& fxName, const engine::SceneObject& place);
    /// Where a point of the world shows on the level's HUD canvas, through the level's camera.
    engine::Vec3 HudPositionOf(engine::Vec3 worldPosition) const;
    /// The same in the space of `plane`.
    static engine::Vec3 HudPositionOf(engine::Vec3 worldPosition, const engine::Transform& plane);

private:
    /// Puts `piece` where `screenPosition` shows in its parent.
    static void PlaceAt(engine::SceneObject& piece, engine::Vec2 screenPosition);
    bool vignetteShown = false;
    void OnCreate() override;
    bool TakesPress(const std::string&) const override { return true; }
    void OnPress(const std::string& controlName) override;
    /// A floating gain at one of the layout's effect containers (none without a clip), with its effect of the common
    /// assets.
    void ShowGainAt(const char* container, const std::string& clip, int value, const char* fxName);
    engine::Ref<Pavo::GuiEffect> ShowFloating(const std::string& clip, int value,
                                              std::optional<engine::Vec3> worldPosition, float scale);
    static const char* AlertControl(AlertType type);

    HudState state = HudState::NEUTRAL;
    engine::Owned<GuiActionsMenu> m_menuPopup;
    std::unique_ptr<TowerPreviewManager> m_towerPreview;
    std::unique_ptr<GuiProtocolManager> m_protocolMan;
    engine::Ref<TowerPoint> selTowerPoint;
    engine::Ref<BaseTower> selTower;
    Pavo::TimerComponent timerComp;
    std::deque<int> guiFxQueue;  ///< Energy gains still to show, one a frame.
    int m_tutEnemyId = -1;
};

}  // namespace Kz9Tower
