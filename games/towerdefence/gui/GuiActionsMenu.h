#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "frameworks/pavo/gui/GuiContainer.h"
#include "frameworks/pavo/screens/SScreen.h"
#include "games/towerdefence/data/Records.h"
#include "games/towerdefence/gui/GuiHudButton.h"
#include "games/towerdefence/tutorials/Tutorial.h"

namespace Kz9Tower {

class BaseTower;
class TowerPoint;

/// The ring of buttons round a tapped build point: the three towers on an empty point; sell and upgrade on a tower,
/// or, on a tower that has no upgrade, its add-ons either side of the sale.
/// It picks one of twelve layouts from where the point lies, so that the ring stays on the screen. Buttons that spend
/// energy show their price, grey out when it cannot be paid, and take two taps.
class GuiActionsMenu final : public Pavo::SScreen {
public:
    enum class MenuType { BUILD = 0, MODIFY = 1, ATTACK_GROUND = 2, MOVE = 3 };
    enum class Layout {
        DOWN_A,
        DOWN_B,
        UP_A,
        UP_B,
        LEFT_A,
        LEFT_B,
        RIGHT_A,
        RIGHT_B,
        ULEFT_A,
        ULEFT_B,
        URIGHT_A,
        URIGHT_B
    };

    static constexpr int IDX_BTN_CANNON = 0;
    static constexpr int IDX_BTN_LASER = 1;
    static constexpr int IDX_BTN_BULLET = 2;
    static constexpr int IDX_BTN_SELL = 3;
    static constexpr int IDX_BTN_UPGRADE = 4;
    static constexpr int IDX_BTN_MOD1 = 5;
    static constexpr int IDX_BTN_MOD2 = 6;
    static constexpr int IDX_BTN_MOVE_TOWER = 7;
    static constexpr int IDX_BTN_FLIP_TOWER = 8;
    static constexpr const char* ID_BOMB = "towerBomb";
    static constexpr const char* ID_LASER = "towerLaser";
    static constexpr const char* ID_BULLET = "towerBullet";
    static constexpr const char* ID_SELL = "towerSell";
    static constexpr const char* ID_UPGRADE = "towerUpgrade";
    static constexpr const char* ID_MOD1 = "towerMod1";
    static constexpr const char* ID_MOD2 = "towerMod2";
    static constexpr const char* ID_MOVE_TOWER = "moveTower";
    static constexpr const char* ID_FLIP_TOWER = "flipTower";
    /// The towers behind the build buttons.
    static constexpr int TOWER_BOMB = 2;
    static constexpr int TOWER_LASER = 4;
    static constexpr int TOWER_BULLET = 0;

    explicit GuiActionsMenu(std::string clipName) : SScreen(std::move(clipName)) {}

    void ShowMenu(MenuType type, BaseTower* tower, TowerPoint* towerPoint, engine::Vec2 screenPosition);
    void UpdateButtons(BaseTower* tower);
    /// The button of an add-on slot's next level: its picture, label and price, or locked.
    void UpdateModButton(const DataMod& next, int level, GuiHudButton& button, Tutorial::TowerButton key);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    std::optional<MenuType> GetCurrentType() const { return currType; }
    /// The tappable control of a button, for pointers at it.
    engine::Ref<engine::SceneObject> GetButton(int index) const;
    static Layout GetLayout(engine::Vec2 screenPosition, int entries, float canvasScale, float screenWidth);

    void Update(float dt) override;
    void Free() override;

private:
    void OnCreate() override;
    void OnClickControl(Pavo::GuiControl& control) override;
    void OnButtonStateChange(GuiHudButton::ControlState state, GuiHudButton& button);
    void ResetSelections(const GuiHudButton* except);
    void ShowButtons(const std::vector<int>& entries, Layout layout);
    void UpdateBuildButton(int towerId, GuiHudButton& button);

    std::optional<MenuType> currType;
    std::map<Layout, std::vector<engine::Ref<Pavo::GuiContainer>>> m_layouts;
    std::vector<engine::Owned<GuiHudButton>> m_buttons;
    Layout m_lastLayout = Layout::LEFT_A;
};

}  // namespace Kz9Tower
