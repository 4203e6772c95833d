#include <gtest/gtest.h>

#include "games/selfie/camera/DeviceCameraController.h"
#include "platform/core/Screen.h"
#include "platform/devices/Permissions.h"
#include "platform/devices/simulated/SimulatedDevices.h"
#include "platform/render/Register.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Fitters.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Selfie {
namespace {

using engine::CameraInfo;
using engine::CameraKind;

TEST(FrontCamera, TheLastThatSuitsAndNeverATelephotoForAWideAngle) {
    const CameraInfo back{"back", false}, wide{"wide", true, CameraKind::WideAngle},
        tele{"tele", true, CameraKind::Telephoto}, depth{"depth", true, CameraKind::ColorAndDepth},
        ultra{"ultra", true, CameraKind::UltraWideAngle};
    const struct {
        std::vector<CameraInfo> cameras;
        std::optional<std::size_t> chosen;
    } cases[] = {
        {{back, wide}, 1},      {{wide, tele}, 0},  {{tele, wide}, 1},  {{wide, depth}, 0}, {{depth}, std::nullopt},
        {{back}, std::nullopt}, {{}, std::nullopt}, {{wide, ultra}, 1}, {{ultra, tele}, 1},
    };
    for (const auto& c : cases) EXPECT_EQ(ChooseFrontCamera(c.cameras), c.chosen) << c.cameras.size();
}

struct Camera : testing::Test {
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterUi}};
    engine::SimulatedDevices& phone = engine::Use<engine::SimulatedDevices>();

    DeviceCameraController& Start() {
        engine::SceneObject& feed = engine::SceneObject::Create("Feed");
        engine::RawImage& image = feed.AddComponent<engine::RawImage>();
        feed.AddComponent<engine::AspectRatioFitter>();
        DeviceCameraController& controller = engine::SceneObject::Create("Camera").AddComponent<DeviceCameraController>(
            [&](DeviceCameraController& made) { made.m_cameraImage = image; });
        engine::Permissions::Request({engine::Permission::Camera});
        test.Step(3);
        return controller;
    }
};

TEST_F(Camera, ShowsTheFrontCameraMirroredAndMeasuresItOnTheScreen) {
    engine::Screen::Resize(1080, 1920);
    DeviceCameraController& controller = Start();
    EXPECT_TRUE(DeviceCameraController::CameraActive());
    ASSERT_TRUE(controller.cameraTexture());
    EXPECT_EQ(controller.cameraTexture()->name(), "");
    engine::RawImage& image = test.Find<engine::RawImage>("Feed");
    EXPECT_EQ(image.transform().localScale().x, -1);
    EXPECT_EQ(image.texture, controller.cameraTexture());
    const engine::Vec2 rect = image.area().size();
    EXPECT_EQ(DeviceCameraController::CameraHeight(), 1920);
    EXPECT_EQ(DeviceCameraController::CameraWidth(), engine::Math::RoundToInt(1920 * rect.x / rect.y));

    bool called = false;
    controller.CapturePhoto([&](engine::Ref<engine::Texture> photo) {
        called = true;
        const engine::Bitmap& live = controller.cameraTexture()->bitmap();
        ASSERT_EQ(photo->size(), controller.cameraTexture()->size());
        EXPECT_EQ(photo->bitmap().GetPixel(0, 10), live.GetPixel(live.width() - 1, 10)) << "mirrored";
    });
    EXPECT_TRUE(called);
}

TEST_F(Camera, WithoutAFrontCameraItLogsAndStaysInactive) {
    phone.cameras = {{"Back camera", false}};
    test.log.ExpectError("Failed to find a front-facing camera");
    DeviceCameraController& controller = Start();
    test.Step(3);
    EXPECT_FALSE(DeviceCameraController::CameraActive());
    EXPECT_FALSE(controller.cameraTexture());
    bool called = false;
    controller.CapturePhoto([&](auto) { called = true; });
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace Selfie
