#pragma once

#include "platform/core/Object.h"
#include "platform/scene/Single.h"

namespace Kz9Tower {

/// Watches what earns the six trophies: enemies defeated, protocols used, level 12 done in full and a new endless
/// record. A trophy earned is saved at once, announced by a banner over the level, and never again. The router
/// makes one at start-up.
class TrophyManager final : public engine::Object, public engine::Single<TrophyManager> {
public:
    static constexpr int NUM_TROPHIES = 6;

    TrophyManager() { BecomeInstance(); }
    ~TrophyManager() override { ClearInstance(); }

    void OnEnemyDefeat();
    void OnProtocolActivation();
    /// After a won level's result is saved.
    void OnLevelComplete();
    void OnNewHighScore();
    bool HasTrophy(int id) const;
    void ForceTrophyGet(int id, int level) { GetTrophy(id, level); }
    /// The same rules, by trophy: one more defeat (0, 1) or protocol (2), a star total (4), a record (5).
    void UpdateTrophyData(int id, int value);

private:
    void GetTrophy(int id, int level);
};

}  // namespace Kz9Tower
