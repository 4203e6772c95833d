#pragma once

#include "frameworks/qzv/tween/GameObjectTween.h"
#include "frameworks/qzv/tween/Tweener.h"
#include "games/flyingrunner/setpieces/DrivingTile.h"
#include "platform/animation/Animator.h"

namespace Jetvane {

class ObstacleSnowfall;

/// The third boss holds the flyer up, launches a snow-cone machine, and drives off while snow falls into the lanes.
class SkitterbitTile final : public DrivingTile {
public:
    static void Describe(engine::Type<SkitterbitTile>& type);

    /// Puts the tile's snow on hold.
    void HideSnow();
    void OnPlayerEnter(Player& player) override;
    void Update(float dt, Player& player) override;

    engine::Ref<engine::SceneObject> skitterbit;
    engine::Ref<engine::Animator> skitterbitAnim;
    engine::Ref<QZV::GameObjectTween> snowcone;

private:
    void UpdateSkitterbitMovement(float dt, const Player& player);

    engine::Ref<QZV::GameObjectTween> snowconeFan;
    std::vector<engine::Ref<ObstacleSnowfall>> snowfalls;
    QZV::Tweener tweener;
};

}  // namespace Jetvane
