#pragma once

#include "frameworks/pavo/screens/MenuScreen.h"

namespace Kz9Tower {

/// The card of a new kind of enemy, opened from its alert over the paused level: its picture, name, toughness,
/// speed and what hurts it most. Any tap lets the level run again; the close button closes the card. It takes every
/// press.
class GuiPopupEnemyInfo final : public Pavo::MenuScreen {
public:
    explicit GuiPopupEnemyInfo(int idEnemy) : MenuScreen("mcGuiPopupTutEnemy"), idEnemy(idEnemy) {}

    void UpdateInfo(int enemyId);

private:
    void OnCreate() override;
    bool TakesPress(const std::string&) const override { return true; }
    void OnPress(const std::string& controlName) override;
    void OnFinishScreen() override;

    int idEnemy;
};

}  // namespace Kz9Tower
