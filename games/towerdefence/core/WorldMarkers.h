#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace Kz9Tower {

class BaseEnemy;

/// Where the camera zooms in on an area: the rail frame at which this sphere applies.
class ZoomSphere final : public engine::Component {
public:
    static void Describe(engine::Type<ZoomSphere>& type);

    float AnimationFrame() const { return animationFrame; }
    /// Its angle round the camera's axis, in degrees.
    float Degrees() const;

    float animationFrame = 0;
};

/// The ground near the sheep: the first enemy in raises the HUD's danger alert, the last one out lowers it.
class DangerZone final : public engine::Component {
public:
    static void Describe(engine::Type<DangerZone>& type);

    void Add(BaseEnemy& enemy);
    void Remove(BaseEnemy& enemy);

    int targetFrame = 0;  ///< The rail frame that the alert moves the camera to.

private:
    void OnStart() override;

    std::vector<engine::Ref<BaseEnemy>> enemies;
};

}  // namespace Kz9Tower
