/*
 * Checks how a front camera is picked from a device's list, shown on a screen image, measured and
 * photographed, with simulated cameras standing in for the hardware. Most of the tests share a
 * fixture whose Start builds the feed and its controller, asks for permission and steps the
 * engine, so a test sets the screen size, the camera list and the errors it expects before calling
 * it. The last test leaves the device camera out: a scene camera paints half the screen red, and
 * the cut of the photo is read from where the red ends.
 */
#include <gtest/gtest.h>

#include "frameworks/appshell/app/Constants.h"
#include "frameworks/variables/values/Types.h"
#include "games/selfie/camera/CameraTable.h"
#include "games/selfie/camera/DeviceCameraController.h"
#include "games/selfie/capture/PhotoCapture.h"
#include "platform/core/Screen.h"
#include "platform/devices/Permissions.h"
#include "platform/devices/simulated/SimulatedDevices.h"
#include "platform/render/Camera.h"
#include "platform/render/Register.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Fitters.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Selfie {
namespace {

using engine::CameraInfo;
using engine::CameraKind;

// The result is an index into the whole list, back cameras included, so {back, wide} gives 1. A
// later front camera replaces an earlier one, as ultra does wide, but a telephoto does not replace
// a wide angle; it does replace an ultra-wide. A depth camera is passed over even when it is the
// sole front camera, which leaves no choice at all.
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

// Members are built in the order they are declared, so the engine in test is up before phone is
// fetched from it.
struct Camera : testing::Test {
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterUi}};
    engine::SimulatedDevices& phone = engine::Use<engine::SimulatedDevices>();

    // Set phone.cameras before calling this, as the controller picks and starts its camera during
    // the steps below. The feed must keep the name "Feed", by which the tests look up its image
    // and its fitter.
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
    // The height is the full 1920 of the screen and the width follows from the image's
    // proportions: a rect of 9 to 16 would give 1920 * 9 / 16 = 1080.
    EXPECT_EQ(DeviceCameraController::CameraWidth(), engine::Math::RoundToInt(1920 * rect.x / rect.y));

    bool called = false;
    // The callback captures locals by reference and has to run before CapturePhoto returns. An
    // ASSERT in it leaves only the lambda, and the check of called afterwards catches a callback
    // that never ran.
    controller.CapturePhoto([&](engine::Ref<engine::Texture> photo) {
        called = true;
        const engine::Bitmap& live = controller.cameraTexture()->bitmap();
        ASSERT_EQ(photo->size(), controller.cameraTexture()->size());
        EXPECT_EQ(photo->bitmap().GetPixel(0, 10), live.GetPixel(live.width() - 1, 10)) << "mirrored";
    });
    EXPECT_TRUE(called);
}

// The frame takes the shape of the picture as it stands once turned, so a picture that needs no turn is not squeezed.
TEST_F(Camera, FitsItsFrameToThePictureStandingUpright) {
    engine::Screen::Resize(1080, 1920);
    for (const int angle : {0, 90, 180, 270}) {
        phone.cameras = {{"Front camera", true, engine::CameraKind::WideAngle, angle}};
        DeviceCameraController& controller = Start();
        ASSERT_TRUE(controller.cameraTexture());
        const engine::Vec2 picture = controller.cameraTexture()->size();
        // A square picture would have the ratio 1 both ways up, and the comparison below could not
        // tell a turned picture from an unturned one.
        ASSERT_NE(picture.x, picture.y) << "a picture has come";
        // A quarter turn swaps the sides: a picture of 640 by 480 stands at 1.333 for 0 and 180
        // degrees, and at 0.75 for 90 and 270.
        const float upright = angle % 180 == 0 ? picture.x / picture.y : picture.y / picture.x;
        EXPECT_FLOAT_EQ(test.Find<engine::AspectRatioFitter>("Feed").aspectRatio(), upright) << angle;
        // Each round's Start creates another "Feed", so the old one has to go first or the lookup
        // by name could return the fitter of the previous angle.
        engine::Destroy(test.Find<engine::RawImage>("Feed").object());
        engine::Destroy(controller.object());
        test.Step(1);
    }
}

// The device names its cameras, at any length: what is said of the one chosen and started quotes its beginning.
TEST_F(Camera, TheChosenCameraIsNamedByItsBeginning) {
    const std::string name(5'000, 'n');
    phone.cameras = {{name, true, engine::CameraKind::WideAngle}};
    ASSERT_TRUE(Start().cameraTexture());
    for (const char* message : {"Front-facing camera found: ", "Attempting to start camera "})
        EXPECT_TRUE(test.log.Has(message + name.substr(0, 100) + "…")) << message;
    // A message with 100 characters of the name comes to about 130, so a line of 400 would mean
    // that far more of the name had been quoted somewhere.
    EXPECT_EQ(test.log.LineOfAtLeast(400), "");
}

TEST_F(Camera, WithoutAFrontCameraItLogsAndStaysInactive) {
    phone.cameras = {{"Back camera", false}};
    // Announced before Start, because the error is logged while Start steps the engine.
    test.log.ExpectError("Failed to find a front-facing camera");
    DeviceCameraController& controller = Start();
    test.Step(3);
    EXPECT_FALSE(DeviceCameraController::CameraActive());
    EXPECT_FALSE(controller.cameraTexture());
    bool called = false;
    // With no texture to copy, the request is dropped: the callback is not run with a null photo.
    controller.CapturePhoto([&](auto) { called = true; });
    EXPECT_FALSE(called);
}

// In face mode a photo narrower than the screen is taken from the middle of the screen; otherwise from its left edge.
TEST(SelfiePhoto, IsCutFromTheMiddleOfTheScreenOnlyWhenMakingAFace) {
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterUi}};
    engine::Screen::Resize(1080, 1920);
    engine::Camera& live = engine::SceneObject::Create("Live").AddComponent<engine::Camera>();
    live.clearMode = engine::ClearMode::SolidColor;
    live.backgroundColor = engine::Color::Red;
    live.rect = {0, 0, 0.5f, 1};  // The left half of the screen, up to x 540.
    CameraTable& table = engine::SceneObject::Create("Cameras").AddComponent<CameraTable>();
    table.m_cameras = {
        {engine::Ref(&live), engine::Ref(&engine::SceneObject::Create("Spare").AddComponent<engine::Camera>())}};
    auto& photo = engine::MakeAsset<Variables::Texture2DVariable>();
    // The texture already in the variable sets the size of the cut, here 120 pixels narrower than
    // the screen. It starts black, so red found in it later must come from a capture.
    photo.SetValue(engine::Texture::Create(960, 1920, engine::Color::Black));
    CaptureSelfiePhoto& capture =
        engine::SceneObject::Create("Capture").AddComponent<CaptureSelfiePhoto>([&](CaptureSelfiePhoto& made) {
            made.m_photo = photo;
            made.m_cameras = table;
        });

    // In face mode the cut starts at (1080 - 960) / 2 = 60, so photo x 500 is screen x 560, past
    // the red that ends at 540. In selfie mode it starts at 0, and x 500 is still red. Photo x 470
    // is red in both modes, which shows that the face photo is shifted and not blank.
    const struct {
        Quillstep::SelfieMode mode;
        bool redAt500;
    } cases[] = {{Quillstep::SelfieMode::MakeAFace, false}, {Quillstep::SelfieMode::MakeASelfie, true}};
    for (const auto& c : cases) {
        // The mode is shared global state that the capture reads, so it is set before each call.
        Quillstep::selfieGlobals->currentSelfieMode = c.mode;
        capture.CaptureSelfie();
        EXPECT_EQ(photo.Value()->GetPixel(500, 10) == engine::Color::Red, c.redAt500) << static_cast<int>(c.mode);
        EXPECT_EQ(photo.Value()->GetPixel(470, 10), engine::Color::Red) << "x 530 of the screen in face mode";
        EXPECT_EQ(CaptureSelfiePhoto::CapturedPhoto(), photo.Value());
    }
}

}  // namespace
}  // namespace Selfie
