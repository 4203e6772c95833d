#pragma once

#include <vector>

#include "frameworks/pavo/screens/MenuScreen.h"
#include "games/towerdefence/data/SaveManager.h"
#include "games/towerdefence/gui/GuiContentSlider.h"

namespace Kz9Tower {

/// One enemy's page of the help book: its picture, name and story, and how tough, big and fast it is, what it
/// resists and what hurts it; a flier's page has no ratings.
class GuiItemHelpEnemy final : public Pavo::SScreen {
public:
    explicit GuiItemHelpEnemy(int enemyId) : SScreen("mcGuiScreenHelpPanelEnemy"), enemyId(enemyId) {}

private:
    void OnCreate() override;

    int enemyId;
};

/// One tower's page of the help book: its picture, name and story, and its reach, rate and damage.
class GuiItemHelpTower final : public Pavo::SScreen {
public:
    explicit GuiItemHelpTower(int towerId) : SScreen("mcGuiScreenHelpPanelTower"), towerId(towerId) {}

private:
    void OnCreate() override;

    int towerId;
};

/// The help book's pages of the enemies met, or of the towers unlocked, on a carousel that opens on the one tapped.
/// It takes every press, with a click.
class GuiPopupHelpDetail final : public Pavo::MenuScreen {
public:
    /// The towers' pages, in the book's order; a fusion's after its family's add-ons.
    static constexpr std::array<int, SaveObject::TOWER_HELP_IDS> kTowerOrder = {0, 1,  2, 3, 12, 4,  5, 6,
                                                                                7, 13, 8, 9, 10, 11, 14};

    /// `initId` is an enemy id, or a tower help id.
    GuiPopupHelpDetail(bool isEnemy, int initId)
        : MenuScreen("mcGuiScreenHelpItem"), isEnemy(isEnemy), m_initIndex(initId) {}

    void Update(float dt) override;
    int Index() const { return m_slider ? m_slider->GetIndex() : 0; }
    int Pages() const { return m_slider ? m_slider->Count() : 0; }

private:
    void OnCreate() override;
    void OnIndexChange(int index);
    bool TakesPress(const std::string&) const override { return true; }
    void OnPress(const std::string& controlName) override;
    void OnFinishScreen() override;
    std::vector<engine::Owned<Pavo::SScreen>> EnemyPages();
    std::vector<engine::Owned<Pavo::SScreen>> TowerPages();

    bool isEnemy;
    int m_initIndex;
    engine::Ref<ContentSlider> m_slider;
};

}  // namespace Kz9Tower
