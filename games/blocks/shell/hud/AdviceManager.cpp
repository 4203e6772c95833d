/*
 * Shows advice for hazards and power-ups and records what has been shown. Both show methods ask
 * the save record first, hand the page to `TryShow`, and register and save only if it was
 * displayed.
 */
#include "games/blocks/shell/hud/AdviceManager.h"

#include "games/blocks/shell/data/SaveManager.h"
#include "games/blocks/shell/screens/GuiGame.h"

namespace Plinkett {
namespace {

/// By `HazardType`.
constexpr std::array<Advice, 4> kHazardAdvice{{
    {"STR_REP_TEXT_ADVICE_TITLE_1", "STR_REP_TEXT_ADVICE_08", 7},
    {"STR_REP_TEXT_ADVICE_TITLE_1", "STR_REP_TEXT_ADVICE_09", 8},
    {"STR_REP_TEXT_ADVICE_TITLE_1", "STR_REP_TEXT_ADVICE_10", 5},
    {"STR_REP_TEXT_ADVICE_TITLE_1", "STR_REP_TEXT_ADVICE_11", 6},
}};

/// By `Powerup`.
constexpr std::array<Advice, 3> kPowerupAdvice{{
    {"STR_REP_TEXT_ADVICE_TITLE_4", "STR_REP_TEXT_ADVICE_03", 9},
    {"STR_REP_TEXT_ADVICE_TITLE_2", "STR_REP_TEXT_ADVICE_06", 10},
    {"STR_REP_TEXT_ADVICE_TITLE_3", "STR_REP_TEXT_ADVICE_12", 11},
}};

}  // namespace

bool AdviceManager::HazardAdviceShown(BlockBoard::HazardType type) const {
    return SaveManager::instance()->IsHazardRegistered(type);
}

void AdviceManager::ShowHazardAdvice(BlockBoard::HazardType type) {
    SaveManager& save = *SaveManager::instance();
    // The record is checked first, so advice already given neither opens a popup nor sets
    // `m_isPostponed`.
    if (save.IsHazardRegistered(type) || !TryShow(kHazardAdvice.at(static_cast<int>(type)))) return;
    save.RegisterHazard(type);
    // Saved at once, so the page does not come back if the launch ends without another save.
    save.Save();
}

void AdviceManager::ShowPowerupAdvice(BlockBoard::Powerup type) {
    SaveManager& save = *SaveManager::instance();
    if (save.IsPowerUpRegistered(type) || !TryShow(kPowerupAdvice.at(static_cast<int>(type)))) return;
    save.RegisterPowerUp(type);
    save.Save();
}

bool AdviceManager::TryShow(const Advice& advice) {
    GuiGame& screen = *GuiGame::instance();
    if (screen.popup()) {
        // Stays set until `TakePostponed` reads it, which tells the caller to ask again.
        m_isPostponed = true;
        return false;
    }
    screen.ShowPopupInformation(advice);
    return true;
}

}  // namespace Plinkett
