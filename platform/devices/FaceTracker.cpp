#include "platform/devices/FaceTracker.h"

#include <algorithm>

namespace engine {

void FaceTracker::Describe(Type<FaceTracker>& type) {
    type.Field("anchor", &FaceTracker::anchor).Field("anchorDistance", &FaceTracker::anchorDistance);
}

std::optional<Face> FaceTracker::face() const { return picture ? picture->face() : std::nullopt; }

void FaceTracker::OnEnable() {
    const std::vector<CameraInfo> cameras = CameraTexture::Devices();
    const auto front = std::ranges::find(cameras, true, &CameraInfo::isFrontFacing);
    if (front == cameras.end()) return;

    const Camera& camera = RequireComponent<Camera>();
    picture = CameraTexture::Create(front->name, camera.pixelWidth(), camera.pixelHeight());
    picture->Play();
}

void FaceTracker::OnDisable() {
    if (picture) picture->Stop();
    Destroy(std::exchange(picture, nullptr));
}

void FaceTracker::OnUpdate() {
    if (!anchor) return;
    const std::optional<Face> seen = face();
    if (seen) {
        const Camera& camera = RequireComponent<Camera>();
        Transform& place = anchor->transform();
        place.SetPosition(camera.ViewportToWorldPoint({seen->center.x, seen->center.y, anchorDistance}));
        place.SetRotation(transform().rotation());
        place.SetLocalScale(Vec3::One * (seen->height * camera.ViewHeightAt(anchorDistance)));
    }
    anchor->SetActive(seen.has_value());
}

void FaceTracker::Draw(Painter& painter) {
    if (!picture || !picture->HasPicture()) return;
    const Camera& camera = *painter.camera();
    const auto corner = [&](float x, float y) {
        return Vertex{.position = camera.ViewportToWorldPoint({x, y, DepthFor(camera)}), .uv = {x, y}};
    };
    const Vertex corners[] = {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)};
    painter.DrawQuads(corners, Mat4::Identity, {.texture = picture.Get()});
}

}  // namespace engine
