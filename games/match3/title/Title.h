#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace Match3 {

/// The first screen: Play hides the menu, shows the result and tells the host.
class Title final : public engine::Component {
public:
    static void Describe(engine::Type<Title>& type);

    void Play();

    engine::Ref<engine::SceneObject> menu;
    engine::Ref<engine::SceneObject> result;  ///< Hidden until Play.
};

}  // namespace Match3
