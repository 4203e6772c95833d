#include <gtest/gtest.h>

#include "games/selfie/camera/DeviceCameraController.h"
#include "games/selfie/face/FaceTrackerFeed.h"
#include "games/selfie/face/FaceTracking.h"
#include "games/selfie/face/Object3D.h"
#include "platform/core/Screen.h"
#include "platform/core/math/Math.h"
#include "platform/devices/CameraTexture.h"
#include "platform/devices/Permissions.h"
#include "platform/devices/simulated/SimulatedDevices.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Register.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Selfie {
namespace {

using engine::Vec3;
using Point = FaceData::FaceTrackingPoint;

/// A face whose eyes and mouth are the given distances apart, in feed pixels.
FaceData FaceWith(float eyes, float mouth, FaceData face = {}) {
    std::vector<Vec3> points(FaceData::kPointCount);
    points[Point::LEFT_EYE_UPPER] = {100, 100 + eyes, 0};
    points[Point::LEFT_EYE_LOWER] = {100, 100, 0};
    points[Point::RIGHT_EYE_UPPER] = {200, 100 + eyes, 0};
    points[Point::RIGHT_EYE_LOWER] = {200, 100, 0};
    points[Point::UPPER_MOUTH] = {150, 50, 0};
    points[Point::CENTER_MOUTH] = {150, 50 - mouth, 0};
    face.updateData(1, points, points, {});
    face.updateThresholds(35, 6, 3, 0.5f);
    return face;
}

TEST(FaceData, EyesAndMouthOpenAboveTheThresholdAndCloseOnlyBelowItLessTheHysteresis) {
    const struct {
        float eyes, mouth;
        bool wasOpen, open;
    } cases[] = {
        {6.2f, 35, false, false}, {6.2f, 35, true, true},      {6.5f, 38, false, true},
        {5.5f, 32, true, true},   {5.49f, 31.9f, true, false}, {0, 0, true, false},
    };
    for (const auto& c : cases) {
        const FaceData before = FaceWith(c.wasOpen ? 10 : 0, c.wasOpen ? 50 : 0);
        const FaceData after = FaceWith(c.eyes, c.mouth, before);
        EXPECT_EQ(after.isLeftEyeOpen(), c.open) << c.eyes << " after " << c.wasOpen;
        EXPECT_EQ(after.isRightEyeOpen(), c.open) << c.eyes << " after " << c.wasOpen;
        EXPECT_EQ(after.isMouthOpen(), c.open) << c.mouth << " after " << c.wasOpen;
    }
}

TEST(FaceData, MeasuresInThePictureOnlyAndAMissingPointIsTheOrigin) {
    FaceData face;
    std::vector<Vec3> points(FaceData::kPointCount);
    points[Point::NOSE_TIP] = {3, 4, 90};
    face.updateData(2, points, points, {});
    EXPECT_EQ(face.getDistance(Point::NOSE_TIP, Point::NOSE_BRIDGE), 5) << "z and the scale do not count";
    face.updateData(1, {{3, 4, 0}}, {}, {});
    EXPECT_EQ(face.getDistance(Point::RIGHT_EAR, Point::CENTER_MOUTH), 5);
}

TEST(FaceController, BlendWeightsRunFromNoneAtTheLowestToFullAtTheHighest) {
    const struct {
        float distance, scale, low, high, weight;
    } cases[] = {{10, 1, 5, 5, 0}, {2, 1, 5, 15, 0}, {40, 2, 5, 15, 100}, {20, 2, 5, 15, 50}, {15, 1, 5, 15, 100}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(BlendWeightFromDistance(c.distance, c.scale, c.low, c.high), c.weight) << c.distance;
}

TEST(FeedLayout, FitsTheFeedBesideTheSelfiePanel) {
    const FeedLayout same = FeedLayout::Of({1280, 720}, {1080, 1920}, -4, -2);
    EXPECT_FLOAT_EQ(same.stretch, 1);
    EXPECT_EQ(same.diff, 0);
    EXPECT_EQ(same.panelOffset, 0);
    EXPECT_EQ(same.viewBottom, 0);
    EXPECT_FLOAT_EQ(same.viewHeight, 1);

    const FeedLayout tall = FeedLayout::Of({640, 480}, {1080, 1920}, -4, -2);
    EXPECT_NEAR(tall.stretch, 1.3333f, 1e-4f);
    EXPECT_FLOAT_EQ(tall.viewHeight, 0.75f);
    EXPECT_FLOAT_EQ(tall.diff, 0.25f);
    EXPECT_FLOAT_EQ(tall.margin, 0.125f);
    EXPECT_FLOAT_EQ(tall.panelOffset, 0.125f);
    EXPECT_FLOAT_EQ(tall.viewBottom, 0.25f);

    // A panel that would push the view off the top of the screen holds it at the top.
    const FeedLayout pushed = FeedLayout::Of({640, 480}, {1080, 1920}, -4, 4);
    EXPECT_FLOAT_EQ(pushed.panelOffset, 0.125f);
    EXPECT_FLOAT_EQ(pushed.viewBottom, 0.25f);
}

TEST(Object3D, LaysOutTheFeedWhenItStartsAndRefusesALandscapeScreen) {
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterUi}};
    engine::SceneObject& holder = engine::SceneObject::Create("Face");
    Object3D& object = holder.AddComponent<Object3D>([](Object3D& made) {
        made.m_passthroughCamera = engine::SceneObject::Create("Passthrough").AddComponent<engine::Camera>();
        made.m_objectCamera = engine::SceneObject::Create("Objects").AddComponent<engine::Camera>();
        made.m_renderer = engine::SceneObject::Create("Quad").AddComponent<engine::MeshRenderer>();
        made.m_renderer->transform().SetParent(engine::Ref(&engine::SceneObject::Create("Turn").transform()));
        for (int i = 0; i < 2; ++i)
            made.m_PanelImages.push_back(engine::SceneObject::Create("Panel").AddComponent<engine::Image>());
        made.m_fovx = {40};
    });
    const engine::Ref<engine::Texture> feed = engine::Texture::Create(641, 480);

    engine::Screen::Resize(1920, 1080);
    test.log.ExpectError("We should never be in landscape mode");
    object.OnPreviewStart(*feed, 90);
    EXPECT_FALSE(object.m_hasPreviewStarted);
    EXPECT_EQ(object.GetRot(), 0);

    // Without a selfie panel nothing pushes the view up: it lies in the middle of the screen.
    engine::Screen::Resize(1080, 1920);
    object.OnPreviewStart(*feed, 90);
    const FeedLayout layout = FeedLayout::Of({641, 480}, {1080, 1920}, 0, 0);
    EXPECT_TRUE(object.m_hasPreviewStarted);
    EXPECT_EQ(object.GetRot(), 90);
    EXPECT_EQ(object.m_intrinsicCameraMatrix[2], 320) << "half of an odd width is taken whole";
    EXPECT_EQ(object.m_intrinsicCameraMatrix[5], 240);
    EXPECT_EQ(object.m_renderer->transform().localPosition(), (Vec3{320, 240, 1}));
    EXPECT_FLOAT_EQ(object.m_passthroughCamera->orthographicSize, 320 * layout.stretch);
    EXPECT_FLOAT_EQ(object.m_objectCamera->rect.y, layout.margin);
    EXPECT_FLOAT_EQ(object.m_objectCamera->rect.height, layout.viewHeight);
    EXPECT_EQ(object.m_objectCamera->fieldOfView, 40);
    EXPECT_FLOAT_EQ(object.m_PanelImages[0]->fillAmount, layout.margin + 0.001f) << "even images";
    EXPECT_FLOAT_EQ(object.m_PanelImages[1]->fillAmount, layout.margin) << "odd images";
}

/// The front camera's feed, with the tracker and the face object beside it.
struct Tracking : testing::Test {
    rig::TestEngine test{{engine::RegisterRender, engine::RegisterUi}};
    engine::SimulatedDevices& phone = engine::Use<engine::SimulatedDevices>();
    engine::SceneObject& rig = engine::SceneObject::Create("Face");
    DeviceCameraController& camera = rig.AddComponent<DeviceCameraController>([](DeviceCameraController& made) {
        made.m_cameraImage = engine::SceneObject::Create("Feed").AddComponent<engine::RawImage>();
    });
    Object3D& object = rig.AddComponent<Object3D>([](Object3D& made) {
        // Set for the simulated camera's pictures, 640 pixels long, as the sample sets them.
        made.mouthOpenThreshold = 17.5f, made.eyeOpenThreshold = 3;
        made.mouthOpenHysteresis = 1.5f, made.eyeOpenHysteresis = 0.25f;
    });
    FaceTrackerFeed& tracker =
        rig.AddComponent<FaceTrackerFeed>([this](FaceTrackerFeed& made) { made.m_cameraController = camera; });

    Tracking() {
        engine::Screen::Resize(720, 1280);  // The app is laid out for a phone held upright.
        engine::Permissions::Request({engine::Permission::Camera});
        test.Step(2);
    }

    const FaceData& Seen() {
        test.Step(2);
        return object.faceData();
    }
};

TEST_F(Tracking, FollowsTheScriptedFacesMouthEyesAndHead) {
    phone.face->mouthOpen = 1;
    EXPECT_TRUE(Seen().isMouthOpen());
    EXPECT_TRUE(object.IsTrackerActive());
    EXPECT_TRUE(object.m_hasPreviewStarted);
    EXPECT_EQ(FaceData::Instance().get(), &object.faceData()) << "the record that controllers read";
    EXPECT_EQ(Seen().trackPoints().size(), std::size_t{FaceData::kPointCount});

    // The landmarks are in the pixels of the camera's texture, as what cuts the face out of it reads them.
    const engine::Bitmap& picture = camera.cameraTexture()->bitmap();
    const std::vector<Vec3> points = Seen().trackPoints();
    const Vec3 eye = (points[Point::LEFT_EYE_UPPER] + points[Point::LEFT_EYE_LOWER]) / 2.f;
    EXPECT_LT(picture.GetPixel(engine::Math::RoundToInt(eye.x), engine::Math::RoundToInt(eye.y)).r, 80) << "an eye";
    EXPECT_NEAR(points[Point::NOSE_TIP].x / float(picture.width()), phone.face->center.x, 0.01f);

    phone.face->mouthOpen = 0.6f;  // Not open enough to open, but open enough to stay open.
    EXPECT_TRUE(Seen().isMouthOpen());
    phone.face->mouthOpen = 0;
    EXPECT_FALSE(Seen().isMouthOpen());
    phone.face->mouthOpen = 0.6f;
    EXPECT_FALSE(Seen().isMouthOpen());

    EXPECT_TRUE(Seen().isLeftEyeOpen() && Seen().isRightEyeOpen());
    phone.face->leftEyeOpen = false;
    EXPECT_FALSE(Seen().isLeftEyeOpen());
    EXPECT_TRUE(Seen().isRightEyeOpen());

    const float noseAhead = Seen().trackPoints()[Point::NOSE_TIP].x;
    phone.face->yaw = 20;
    EXPECT_GT(Seen().trackPoints()[Point::NOSE_TIP].x, noseAhead + 10)
        << "turned to its own left, which is the right of the picture that is not mirrored";
    phone.face->yaw = 0;
    phone.face->roll = 90;
    const FaceData& leaning = Seen();
    EXPECT_NEAR(leaning.trackPoints()[Point::LEFT_EAR].x, leaning.trackPoints()[Point::RIGHT_EAR].x, 1);

    phone.face.reset();
    Seen();
    EXPECT_FALSE(object.IsTrackerActive());
}

// What follows the tracking turns as the mirrored selfie picture shows the head: a face that looks to its own left
// looks to the picture's left, one tipped back looks up, and a head that leans to its own right leans to the right.
// The nose in that picture moves the way the follower looks.
TEST_F(Tracking, AFollowerTurnsAsTheMirroredPictureShowsTheHead) {
    engine::SceneObject& hat = engine::SceneObject::Create("Hat");
    hat.AddComponent<SetPositionFromTracking>([this](auto& made) { made.m_tracker = object; });
    const auto noseInSelfie = [this] {
        const Vec3 nose = Seen().trackPoints()[Point::NOSE_TIP];
        return Vec3{-nose.x, nose.y, 0};  // The selfie shows the feed mirrored.
    };
    const Vec3 stillNose = noseInSelfie();
    const struct {
        engine::Face face;
        Vec3 looks;  ///< Where the face looks: towards the camera, and a little aside.
        Vec3 up;
    } cases[] = {
        {{}, {0, 0, -1}, {0, 1, 0}},
        {{.yaw = 30}, {-0.5f, 0, -0.866f}, {0, 1, 0}},
        {{.pitch = 30}, {0, 0.5f, -0.866f}, {0, 0.866f, 0.5f}},
        {{.roll = 30}, {0, 0, -1}, {0.5f, 0.866f, 0}},
        // Turned and leaning, it leans on the screen by the whole lean, as the face in the picture does.
        {{.yaw = 30, .roll = 25}, {-0.4532f, 0.2113f, -0.866f}, {0.4226f, 0.9063f, 0}},
    };
    for (const auto& [face, looks, up] : cases) {
        phone.face = face;
        test.Step(3);
        const Vec3 seenLooks = -hat.transform().forward(), seenUp = hat.transform().up();
        EXPECT_LT(engine::Distance(seenLooks, looks), 1e-3f) << face.yaw << " " << face.pitch << " " << face.roll;
        EXPECT_LT(engine::Distance(seenUp, up), 1e-3f) << face.yaw << " " << face.pitch << " " << face.roll;
        const Vec3 noseMoved = noseInSelfie() - stillNose;
        if (face.yaw != 0) EXPECT_GT(noseMoved.x * looks.x, 0) << "turned " << face.yaw;
        if (face.pitch != 0) EXPECT_GT(noseMoved.y * looks.y, 0) << "tipped " << face.pitch;
    }
}

}  // namespace
}  // namespace Selfie
