#include "games/towerdefence/actors/LandEnemy.h"

#include "frameworks/pavo/util/Common.h"
#include "games/towerdefence/core/EnemyPoint.h"
#include "platform/core/Type.h"

namespace Kz9Tower {
namespace {
constexpr int kCentreMask = 65;
}

void LandEnemy::Describe(engine::Type<LandEnemy>& type) { type.Base<BaseEnemy>().Field("lane", &LandEnemy::lane); }

void LandEnemy::OnStart() {
    GenerateMask();
    BaseEnemy::OnStart();
}

void LandEnemy::GenerateMask() {
    if (!navAgent) return;
    if (lane >= 0 && lane < static_cast<int>(std::size(kLaneMasks))) {
        navAgent->areaMask = kLaneMasks[lane];
    } else if (data && data->center) {
        navAgent->areaMask = kCentreMask;
    } else {
        navAgent->areaMask = Pavo::Common::RandomInt(0, 1) == 0 ? kLaneMasks[2] : kLaneMasks[0];
    }
}

void LandEnemy::GoToNextTarget() {
    if (!currentTargetPoint || !data) return;
    SeekTarget(currentTargetPoint->NextLandPoint(data->leftRightPath));
}

}  // namespace Kz9Tower
