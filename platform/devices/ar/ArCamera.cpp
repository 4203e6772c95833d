#include "platform/devices/ar/ArCamera.h"

#include "platform/devices/ar/ArOrigin.h"
#include "platform/devices/simulated/SimulatedRoom.h"

namespace engine {

namespace {
constexpr int kBeforeGames = -1000;
constexpr float kLongestSightMetres = 3 * SimulatedRoom::kHalfWidth;
}  // namespace

void ArCamera::Describe(Type<ArCamera>& type) { type.RunOrder(kBeforeGames); }

void ArCamera::FollowPhone() {
    const ArTracking& tracking = Use<ArTracking>();
    const Ref<ArOrigin> origin = object().GetComponentInParent<ArOrigin>();
    if (!origin || !tracking.HasCameraPicture()) return;

    const Pose pose = origin->ToWorld(tracking.devicePose());
    transform().SetPosition(pose.position);
    transform().SetRotation(pose.rotation);
    // Like a real session's, the camera draws with the lens of the phone whose picture stands behind it.
    Camera& camera = RequireComponent<Camera>();
    camera.fieldOfView = tracking.FieldOfViewFor(camera.aspect());
}

void ArCamera::Draw(Painter& painter) {
    const ArTracking& tracking = Use<ArTracking>();
    if (!tracking.HasCameraPicture()) return;

    // Enlarged about the eye, the room looks the same but lies behind the content, whatever the origin's scale.
    const Pose phone = tracking.devicePose();
    const Vec3 enlargement = Vec3::One * (DepthFor(*painter.camera()) / kLongestSightMetres);
    const Mat4 eye = Mat4::Trs(transform().position(), transform().rotation() * phone.rotation.Inverse(), enlargement);
    painter.DrawQuads(SimulatedRoom::Quads(), eye * Mat4::Translate(-phone.position), {});
}

}  // namespace engine
