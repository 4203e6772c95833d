/*
 * Each update takes off the offset that it added last time to find the anchor again, then moves
 * the object out along the line to the camera.
 */
#include "games/towerdefence/core/FrontPlane.h"

#include "platform/render/Camera.h"

namespace Kz9Tower {
namespace {

constexpr float kShortest = 0.00001f;  ///< A camera nearer than this to the anchor gives no direction.

}  // namespace

void FrontPlane::Describe(engine::Type<FrontPlane>& type) {
    type.Field("radius", &FrontPlane::radius).Field("up", &FrontPlane::up);
}

void FrontPlane::OnStart() {
    offset = {};
    center = transform().position();
}

void FrontPlane::OnUpdate() {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    center = transform().position() - offset;
    if (!camera) return;
    const engine::Vec3 seeing = center - camera->transform().position();
    const engine::Vec3 direction = seeing.Length() < kShortest ? engine::Vec3{} : seeing.Normalized();
    // `seeing` runs from camera to anchor, hence the minus: with the camera at z = -10, the anchor
    // at 0 and radius 1, the offset is z = -1.
    offset = -radius * direction;
    transform().SetPosition(center + offset);
    transform().LookAt(camera->transform().position(), up);
}

}  // namespace Kz9Tower
