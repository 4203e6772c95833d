#pragma once

#include "frameworks/variables/values/Types.h"
#include "games/selfie/camera/CameraTable.h"
#include "platform/flow/GraphTask.h"

namespace Selfie {

/// Asks in turn for each permission that the app needs and lacks, a second apart, and ends with success whatever
/// the answers.
class GetPermissions final : public engine::ActionTask {
public:
    static void Describe(engine::Type<GetPermissions>&) {}

private:
    void OnExecute() override;
    engine::Routine AskInTurn();
};

/// Whether the device has a front camera, looked up once in a launch.
class CheckFrontCamera final : public engine::ConditionTask {
public:
    static void Describe(engine::Type<CheckFrontCamera>&) {}

private:
    bool OnCheck() override;
};

/// Whether the user has let the app use the camera.
class HasCameraPermissions final : public engine::ConditionTask {
public:
    static void Describe(engine::Type<HasCameraPermissions>&) {}

private:
    bool OnCheck() override;
};

/// Draws the table's cameras into the variable's texture.
class CaptureScreen final : public engine::ActionTask {
public:
    static void Describe(engine::Type<CaptureScreen>& type);

    engine::GraphValue<engine::Ref<CameraTable>> cameras;
    engine::GraphValue<engine::Ref<Variables::Texture2DVariable>> texture;

private:
    void OnExecute() override;
};

}  // namespace Selfie
