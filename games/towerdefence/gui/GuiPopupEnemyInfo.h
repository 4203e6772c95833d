#pragma once

#include "frameworks/pavo/screens/SScreen.h"

namespace Kz9Tower {

/// The card of a new kind of enemy, opened from its alert over the paused level: its picture, name, toughness,
/// speed and what hurts it most. Any tap lets the level run again; the close button closes the card.
class GuiPopupEnemyInfo final : public Pavo::SScreen {
public:
    explicit GuiPopupEnemyInfo(int idEnemy) : SScreen("mcGuiPopupTutEnemy"), idEnemy(idEnemy) {}

    void UpdateInfo(int enemyId);

private:
    void OnCreate() override;
    void OnClickControl(Pavo::GuiControl& control) override;
    void OnFinishScreen() override;

    int idEnemy;
};

}  // namespace Kz9Tower
