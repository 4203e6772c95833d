#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace VelmoraColoring {

/// Base of the managers and scene controllers: one set-up step that the owner runs.
class ComponentBase : public engine::Component {
public:
    static void Describe(engine::Type<ComponentBase>& type);
    virtual void Init() {}
};

/// Base of the three scene controllers. The audio manager calls back here once a timed cue is due.
class SceneBase : public ComponentBase {
public:
    static void Describe(engine::Type<SceneBase>& type);
    virtual void AudioCallbackReceived(const std::string& /*callbackID*/) {}

    bool isActive = false;
};

}  // namespace VelmoraColoring
