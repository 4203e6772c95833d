#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace engine {

/// On the scene object of a detected plane, which lies at the plane's centre.
class ArPlane final : public Component {
public:
    static void Describe(Type<ArPlane>& type);

    Vec2 size;  ///< Metres along its x and z.
};

/// Beside an `ArOrigin`: gives each detected plane a scene object. While disabled it makes and moves none.
class ArPlanes final : public Component {
public:
    static void Describe(Type<ArPlanes>& type);

    std::vector<Ref<ArPlane>> planes() const;

    Ref<SceneObject> planeTemplate;  ///< Cloned for each plane. May be absent.

private:
    void OnUpdate() override;

    Ref<ArPlane> floor;
};

}  // namespace engine
