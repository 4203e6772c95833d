#pragma once

#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace Kz9Tower {

class GuiPopupTowerInfo;

/// The information popups of a level. At the start of a level not yet cleared it shows the cards of the towers that
/// the level brings, one after another over the paused level; during play it raises the alert of each new kind of
/// enemy once.
class InfoPopupManager final : public engine::Object {
public:
    explicit InfoPopupManager(int levelId);
    ~InfoPopupManager() override;

    /// The manager of the level being played, or none.
    static engine::Ref<InfoPopupManager> instance();

    void Start();
    void Update(float dt);
    /// Shows the next card, or lets the level run when there is none.
    void OnTowerPopupClose();
    /// True while that tower's card is still to come.
    bool IsPendingTowerInfo(int towerInfoId) const;
    void ShowNewEnemyInfo(int enemyId);
    void Free();

private:
    engine::Ref<GuiPopupTowerInfo> m_currTowerInfo;
    std::vector<int> m_towerTutorialIds;
    std::vector<int> m_shownEnemyIds;
    bool m_started = false;
};

}  // namespace Kz9Tower
