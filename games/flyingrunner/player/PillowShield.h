#pragma once

#include "frameworks/qzv/tween/GameObjectTween.h"
#include "frameworks/qzv/tween/Tweener.h"
#include "platform/particles/ParticleSystem.h"

namespace Jetvane {

/// Three pillows that circle the flyer. Each takes one hit.
class PillowShield {
public:
    int left() const { return hits; }

    void Raise(QZV::Tweener& tweener);
    void Hide();
    void TakeHit();
    void Update(float dt);

    std::vector<engine::Ref<QZV::GameObjectTween>> pillows;
    engine::Ref<engine::ParticleSystem> burst;  ///< Shares the pillows' parent.

private:
    void Pop(QZV::GameObjectTween& pillow);

    int hits = 0;
    float orbit = 0;  ///< Radians.
};

}  // namespace Jetvane
