#pragma once

#include <array>
#include <vector>

#include "frameworks/pavo/gui/GuiContainer.h"
#include "frameworks/pavo/screens/MenuScreen.h"

namespace Kz9Tower {

class GuiPopupHelp;

/// The help book's page of enemies: a button for each kind, in the order of their numbers, open once the kind has
/// been met. A tap opens its page of the book. Each of the book's screens takes every press, with a click.
class GuiItemEnemyList final : public Pavo::MenuScreen {
public:
    /// The enemy behind each button, by display numbers 1 to 14.
    static constexpr std::array<int, 14> enemyOrder = {0, 1, 2, 4, 11, 3, 5, 8, 6, 7, 10, 9, 14, 15};

    explicit GuiItemEnemyList(GuiPopupHelp& book);

private:
    void OnCreate() override;
    bool TakesPress(const std::string&) const override { return true; }
    void OnPress(const std::string& controlName) override;

    engine::Ref<GuiPopupHelp> m_book;
    std::vector<engine::Ref<Pavo::GuiControl>> m_buttons;
};

/// The help book's page of towers: three families of five, each open once its help is unlocked; a family's fifth,
/// its fusion, once both add-ons that make it are.
class GuiItemTowerList final : public Pavo::MenuScreen {
public:
    explicit GuiItemTowerList(GuiPopupHelp& book);

    /// The tower help behind a button, or -1 for a control that is none.
    static int TowerInfoOf(std::string_view button);
    /// Whether a tower help is open, a fusion's by both of its parts.
    static bool IsUnlocked(int towerInfoId, const std::vector<int>& unlocked);

private:
    void OnCreate() override;
    bool TakesPress(const std::string&) const override { return true; }
    void OnPress(const std::string& controlName) override;

    engine::Ref<GuiPopupHelp> m_book;
};

/// The help book of the map: a tab of the enemies met and a tab of the towers unlocked; a tap on one opens its page.
class GuiPopupHelp final : public Pavo::MenuScreen {
public:
    GuiPopupHelp() : MenuScreen("mcGuiHudHelp") {}

    /// 0 the enemies, 1 the towers.
    void SelectTab(int index);
    int Tab() const { return m_tabsContainer ? m_tabsContainer->GetTabIndex() : 0; }
    /// The book's page of an enemy or a tower, over the book.
    void OpenDetail(bool isEnemy, int id);

private:
    void OnCreate() override;
    engine::Owned<Pavo::GuiControl> CreateCustomControlContainer(const std::string& name, const engine::Json& data,
                                                                 Pavo::DisplayObject& container, float x,
                                                                 float y) override;
    bool TakesPress(const std::string&) const override { return true; }
    void OnPress(const std::string& controlName) override;
    void OnFinishScreen() override;

    static constexpr std::array<const char*, 2> m_tabTxtOn = {"mcGuiTxtEnemies", "mcGuiTxtTowers"};
    static constexpr std::array<const char*, 2> m_tabTxtOff = {"mcGuiTxtEnemiesOff", "mcGuiTxtTowersOff"};
    static constexpr std::array<const char*, 2> m_tabBtns = {"mcGuiBtnEnemies", "mcGuiBtnTowers"};
    engine::Ref<Pavo::GuiTabContainer> m_tabsContainer;
    std::vector<engine::Ref<Pavo::SScreen>> m_tabContent;
};

}  // namespace Kz9Tower
