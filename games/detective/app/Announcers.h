#pragma once

#include "platform/scene/Component.h"

namespace NivraOstrell {

/// Lies beside an animator, and passes the messages of its clips on as `eventAnimEnd`.
class AnimationFinished final : public engine::Component {
public:
    static void Describe(engine::Type<AnimationFinished>& type);

    void AlertObservers(const std::string& message);
};

/// In debug mode scenes do not come through the bundle loader, so each announces itself with one of these.
class DebugSceneLoaded final : public engine::Component {
public:
    static void Describe(engine::Type<DebugSceneLoaded>& type);

    std::string sceneType;

private:
    void OnStart() override;
};

}  // namespace NivraOstrell
