#pragma once

#include <optional>

#include "frameworks/qzv/pooling/CacheManager.h"
#include "frameworks/qzv/tween/GameObjectTween.h"
#include "frameworks/qzv/tween/Tweener.h"
#include "games/flyingrunner/levels/LaneData.h"
#include "platform/animation/Animator.h"

namespace Jetvane {

class Player;

/// A rival plane that keeps ahead of the flyer, changes lanes, and throws pies back down its own.
/// In cutscenes it is pinned to the flyer, and "offsetX" to "offsetZ" and "rotationX" to "rotationZ" are tweened.
class BossPlane final : public engine::Component {
public:
    enum class BOSS_STATE { CUTSCENE, RUN };
    static constexpr float IDEAL_DISTANCE = 15;

    static void Describe(engine::Type<BossPlane>& type);

    /// It appears behind the flyer, in a cutscene.
    void Initialize(Player& flyer);
    void StartLevel();
    /// Begins the closing cutscene from where it is.
    void EndCutscene();
    void PlayFlybyAnim();
    void PlayDefeatAnim();
    /// Makes way for another boss: it changes lane at once.
    void EnterOtherBossSetpiece(float delay);

    BOSS_STATE state() const { return currentState; }

    engine::Ref<engine::SceneObject> pointOfInterest;

private:
    void OnUpdate() override;
    void UpdatePositionFromOffset();
    void Run(float dt);
    void ChangeLane();
    void ThrowPie();

    engine::Ref<Player> player;  ///< Absent until it is initialised.
    engine::Ref<engine::Animator> animator;
    engine::Ref<QZV::GameObjectTween> tweenComponent;
    std::optional<QZV::CacheManager> pies;
    QZV::Tweener tweener;

    BOSS_STATE currentState = BOSS_STATE::CUTSCENE;
    LANE currentLane = LANE::TOP_CENTER;
    float offsetX = 10, offsetY = 6, offsetZ = -15;
    float rotationX = 0, rotationY = 0, rotationZ = 0;
    float wobble = 0;  ///< Radians.
    float velocityZ = 0;
    float lastX = 0;
    float laneChangeTimer = 10;
    float spawnTimer = 4;
};

}  // namespace Jetvane
