/*
 * Two scene markers work here: one reports its angle round the world's axis, the other lists the
 * enemies in a zone and drives the HUD's danger alert. The alert goes up when Add finds the list
 * empty and down when Remove leaves it empty. Both first drop references that have gone null,
 * since an enemy that vanished without a Remove would otherwise keep the list from emptying.
 */
#include "games/towerdefence/core/WorldMarkers.h"

#include <algorithm>
#include <cmath>

#include "frameworks/pavo/app/SApplication.h"
#include "games/towerdefence/actors/BaseEnemy.h"
#include "games/towerdefence/core/CameraController.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/play/HudGame.h"
#include "platform/core/Type.h"
#include "platform/render/MeshRenderer.h"

namespace Kz9Tower {

void ZoomSphere::Describe(engine::Type<ZoomSphere>& type) { type.Field("animationFrame", &ZoomSphere::animationFrame); }

// Without a game or a world the answer is 0, which a caller cannot tell from a real angle of 0.
float ZoomSphere::Degrees() const {
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    const engine::Ref<World> world = game ? game->world() : nullptr;
    return world ? world->GetAxisAngle(transform().position()) : 0;
}

void DangerZone::Describe(engine::Type<DangerZone>& type) { type.Field("targetFrame", &DangerZone::targetFrame); }

void DangerZone::OnStart() {
    enemies.clear();
    if (const auto mesh = GetComponent<engine::MeshRenderer>()) mesh->SetEnabled(false);
}

void DangerZone::Add(BaseEnemy& enemy) {
    std::erase_if(enemies, [](const engine::Ref<BaseEnemy>& listed) { return !listed; });
    if (enemies.empty()) {
        Pavo::SApplication::PlaySound(Constants::SND_UI_DANGER_ALERT, 1);
        if (const engine::Ref<HudGame> hud = HudGame::Instance()) hud->ShowDangerAlert();
    }
    enemies.emplace_back(enemy);
}

void DangerZone::Remove(BaseEnemy& enemy) {
    // Every entry of this enemy goes, so one call undoes repeated Adds.
    std::erase_if(enemies, [&](const engine::Ref<BaseEnemy>& listed) { return !listed || listed.Get() == &enemy; });
    if (enemies.empty())
        if (const engine::Ref<HudGame> hud = HudGame::Instance()) hud->HideDangerAlert();
}

}  // namespace Kz9Tower
