/*
 * Queues tower cards for a level and shows them one at a time, and passes on alerts for enemies
 * not met before. The constructor fills the queue or leaves it empty, Start pauses the game if
 * there is a card, and each card's close callback brings the next. The callback that finds the
 * queue empty lifts the pause. Enemy alerts use a separate list and do not depend on the cards.
 */
#include "games/towerdefence/tutorials/InfoPopupManager.h"

#include <algorithm>

#include "frameworks/pavo/screens/SScreen.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/data/DemoData.h"
#include "games/towerdefence/data/SaveManager.h"
#include "games/towerdefence/data/Settings.h"
#include "games/towerdefence/gui/GuiGame.h"
#include "games/towerdefence/gui/GuiPopupTowerInfo.h"
#include "games/towerdefence/play/HudGame.h"
#include "games/towerdefence/sandbox/SandboxManager.h"
#include "platform/core/PerLaunch.h"

namespace Kz9Tower {
namespace {

/// Only the first thirteen kinds have a card.
constexpr int kLastIntroducedEnemy = 12;

engine::PerLaunch<engine::Ref<InfoPopupManager>> current;

bool Contains(const std::vector<int>& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

}  // namespace

// Registers itself before the early returns, so a manager with no cards can still be reached for
// enemy alerts.
InfoPopupManager::InfoPopupManager(int levelId) {
    *current = *this;
    const DemoData* tables = Settings::data();
    const DataLevel* record = tables ? tables->GetDataLevel(levelId) : nullptr;
    if (!record) return;
    if (const engine::Ref<SaveManager> save = SaveManager::instance(); save && save->IsLevelClear(levelId)) return;
    if (const engine::Ref<SandboxManager> sandbox = SandboxManager::instance(); sandbox && sandbox->SkipTutorials())
        return;
    m_towerTutorialIds = record->towerTutorialIds;
}

// A newer manager may already have taken the slot, so it is cleared only if it still holds this
// one.
InfoPopupManager::~InfoPopupManager() {
    if (current.Exists() && current->Get() == this) *current = nullptr;
}

engine::Ref<InfoPopupManager> InfoPopupManager::instance() { return current.Exists() ? *current : nullptr; }

void InfoPopupManager::Start() {
    m_started = true;
    // Leaves before the pause: with no card there would be no close callback to lift it.
    if (m_towerTutorialIds.empty()) return;
    if (const engine::Ref<GameKZ9> game = GameKZ9::instance()) game->SetPaused(true);
    // Nothing is open yet; the close handler is called because it also shows the front card.
    OnTowerPopupClose();
}

void InfoPopupManager::Update(float dt) {
    if (m_started && m_currTowerInfo) m_currTowerInfo->Update(dt);
}

// With ids 4 and 7 queued, Start's call shows 4, closing 4 shows 7, and closing 7 finds the queue
// empty and unpauses.
void InfoPopupManager::OnTowerPopupClose() {
    m_currTowerInfo = nullptr;
    if (m_towerTutorialIds.empty()) {
        if (const engine::Ref<GameKZ9> game = GameKZ9::instance()) game->SetPaused(false);
        return;
    }
    const int id = m_towerTutorialIds.front();
    engine::Owned<GuiPopupTowerInfo> card =
        Pavo::MakeScreen<GuiPopupTowerInfo>(id, engine::Callback<>{this, &InfoPopupManager::OnTowerPopupClose});
    // Taken before the popup is moved into the screen below, as card no longer holds it after
    // that.
    m_currTowerInfo = card;
    if (const engine::Ref<GuiGame> screen = GuiGame::instance()) screen->AddPopup(std::move(card));
    if (const engine::Ref<SaveManager> save = SaveManager::instance()) save->UnlockTower(id);
    // The id leaves the queue as its card goes up, so IsPendingTowerInfo is already false for the
    // card on show.
    m_towerTutorialIds.erase(m_towerTutorialIds.begin());
}

bool InfoPopupManager::IsPendingTowerInfo(int towerInfoId) const { return Contains(m_towerTutorialIds, towerInfoId); }

void InfoPopupManager::ShowNewEnemyInfo(int enemyId) {
    // Id 12 still gets an alert and 13 does not. A repeated id stops here too, so a kind that
    // arrives in many waves is announced once.
    if (enemyId > kLastIntroducedEnemy || Contains(m_shownEnemyIds, enemyId)) return;
    m_shownEnemyIds.push_back(enemyId);
    if (const engine::Ref<HudGame> hud = HudGame::Instance()) hud->ShowEnemyTutAlert(enemyId);
}

// The list of enemies already shown is kept, so their alerts do not come again.
void InfoPopupManager::Free() {
    m_currTowerInfo = nullptr;
    m_towerTutorialIds.clear();
    m_started = false;
}

}  // namespace Kz9Tower
