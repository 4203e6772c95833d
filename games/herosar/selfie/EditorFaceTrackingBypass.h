#pragma once

#include "platform/scene/Component.h"

namespace com::lantermoss::kestroar {

/// Asks for the camera, and turns the face tracker on without waiting for the answer.
class EditorFaceTrackingBypass final : public engine::Component {
public:
    static void Describe(engine::Type<EditorFaceTrackingBypass>& type);

    void InitFaceTrackModule();
    void DeinitFaceTrackModule();

    engine::Ref<engine::SceneObject> faceTrackContainer;
    bool alwaysAllow = false;  ///< Scenes may set it; nothing reads it.

private:
    void OnStart() override { InitFaceTrackModule(); }
    void OnDestroy() override { DeinitFaceTrackModule(); }

    bool initialized = false;
};

}  // namespace com::lantermoss::kestroar
