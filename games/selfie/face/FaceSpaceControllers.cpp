/*
 * Places props, background effects and a face mesh from the published face record. The `FaceSpace`
 * functions do the arithmetic without touching the scene; the controllers find cameras and
 * materials by object name or component, then feed them landmarks on each update. Props and
 * effects use the world landmarks and pass between cameras through viewport or screen coordinates,
 * while the face mesh uses the feed's pixel landmarks. A controller whose cameras or renderers are
 * absent skips the work that needs them.
 */
#include "games/selfie/face/FaceSpaceControllers.h"

#include <algorithm>
#include <cmath>

#include "container/Debug.h"
#include "platform/core/math/Quat.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"

namespace Selfie {
namespace {
constexpr float kHalfTurn = 180;
// Below this chin-to-bridge length the line has no usable direction, and dividing by the length
// would blow up.
constexpr float kTooClose = 0.00001f;
// As landmark indexes these are NOSE_BRIDGE and CENTER_CHIN, so the rest distance spans the same
// two points as the landmark length that `Undistorted` divides by.
constexpr int kRestWidthFrom = 9, kRestWidthTo = 2;  ///< The rest vertices whose distance is the face's width.

engine::Ref<engine::Camera> CameraNamed(std::string_view name) {
    const engine::Ref<engine::SceneObject> found = engine::SceneObject::Find(name);
    return found ? found->GetComponent<engine::Camera>() : nullptr;
}

engine::Vec3 At(const std::vector<engine::Vec3>& points, int index) {
    return index >= 0 && index < static_cast<int>(points.size()) ? points[index] : engine::Vec3{};
}
}  // namespace

namespace FaceSpace {

// A landmark missing from `points` adds the origin to the sum and still counts in the divisor, so
// it draws the mean towards the origin.
engine::Vec3 Centre(const std::vector<engine::Vec3>& points, const std::vector<FaceData::FaceTrackingPoint>& features) {
    if (features.empty()) return {};
    engine::Vec3 sum;
    for (const FaceData::FaceTrackingPoint feature : features) sum = sum + At(points, feature);
    return sum / static_cast<float>(features.size());
}

// With linear 2.1, power 2 and face scale 2.1, a distance of 0.5 gives 0.5 squared, or 0.25. A
// larger face shrinks objects further out. `std::clamp` requires `min` not to exceed `max`.
float BackgroundScale(float distance, float faceScale, float linear, float power, float min, float max) {
    return std::clamp(std::pow(distance * linear / faceScale, power), min, max);
}

// Pythagoras gives the distance from the line: the squared offset from the chin less the squared
// part along the axis. With the chin at (0, 0), the bridge at (0, 10) and a landmark at (3, 4),
// that is 25 - 16, so 3; a rest width of 2 then gives x = 2 * 3 / 10 = 0.6. Dividing by the length
// cancels the landmarks' pixel unit.
std::vector<engine::Vec3> Undistorted(const std::vector<engine::Vec3>& rest,
                                      const std::vector<engine::Vec3>& landmarks) {
    const engine::Vec3 chin = At(landmarks, FaceData::CENTER_CHIN);
    const engine::Vec3 bridge = At(landmarks, FaceData::NOSE_BRIDGE);
    const float length = engine::Distance(chin, bridge);
    const engine::Vec3 axis = length < kTooClose ? engine::Vec3{} : (bridge - chin) / length;
    const float width = engine::Distance(At(rest, kRestWidthFrom), At(rest, kRestWidthTo));
    std::vector<engine::Vec3> placed;
    placed.reserve(rest.size());
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const engine::Vec3 d = At(landmarks, static_cast<int>(i)) - chin;
        const float along = engine::Dot(d, axis);
        const float squared = engine::Dot(d, d);
        // The distance from the line has no sign, so the rest vertex decides which side it goes
        // to; an x of 0 counts as positive.
        const float side = rest[i].x >= 0 ? 1.f : -1.f;
        // Rounding can leave `squared` just under the square of `along` for a point on the line;
        // the test keeps a negative number out of the square root.
        const float x = squared > along * along && length >= kTooClose
                            ? side * width * std::sqrt(squared - along * along) / length
                            : 0.f;
        placed.push_back({x, rest[i].y, rest[i].z});
    }
    return placed;
}

}  // namespace FaceSpace

void FaceFeatureController::Describe(engine::Type<FaceFeatureController>& type) {
    type.Base<FaceController>()
        .Field("features", &FaceFeatureController::features)
        .Field("referenceTransform", &FaceFeatureController::referenceTransform);
}

void FaceFeatureController::FindCameras() {
    bgCamera = CameraNamed("BACKGROUND Camera");
    meshCamera = CameraNamed("MIDGROUND Camera");
    Debug::Assert(static_cast<bool>(bgCamera), "Failed to find background camera");
    Debug::Assert(static_cast<bool>(meshCamera), "Failed to find midground camera");
    Debug::Assert(static_cast<bool>(referenceTransform), "Reference transform is not set");
    Debug::Assert(!features.empty(), "No facial features specified");
}

void FaceFeatureController::OnEnable() { FindCameras(); }

// Screen coordinates link the two cameras: the mean is projected by the background camera, then
// unprojected by the mesh camera at `depth`. Both cameras are dereferenced unchecked, so callers
// test them first.
engine::Vec3 FaceFeatureController::PlaceAt(const FaceData& face, float depth) const {
    const engine::Vec3 centre = FaceSpace::Centre(face.trackWorldPoints(), features);
    const engine::Vec3 screen = bgCamera->ViewportToScreenPoint(bgCamera->WorldToViewportPoint(centre));
    return meshCamera->ScreenToWorldPoint({screen.x, screen.y, depth});
}

void FaceFeatureController::updateFromFaceData(const FaceData& face) {
    if (!referenceTransform || !bgCamera || !meshCamera) return;
    // Taking the reference's own depth before the mesh camera puts the prop level with it, however
    // far away the landmarks are.
    const float depth = meshCamera->WorldToViewportPoint(referenceTransform->position()).z;
    transform().SetPosition(PlaceAt(face, depth));
    transform().SetRotation(referenceTransform->rotation());
}

void FaceFeatureController_Dressmorph::Describe(engine::Type<FaceFeatureController_Dressmorph>& type) {
    type.Base<FaceFeatureController>()
        .Field("scale", &FaceFeatureController_Dressmorph::scale)
        .Field("ZOffset", &FaceFeatureController_Dressmorph::ZOffset);
}

void FaceFeatureController_Dressmorph::updateFromFaceData(const FaceData& face) {
    if (!referenceTransform || !bgCamera || !meshCamera) return;
    const engine::Vec3 centre = FaceSpace::Centre(face.trackWorldPoints(), features);
    // Here the depth comes from the landmarks themselves, so the prop moves nearer or further with
    // the face, `ZOffset` beyond it.
    const float depth = bgCamera->WorldToScreenPoint(centre).z + ZOffset;
    transform().SetPosition(PlaceAt(face, depth));
    // The half turn is multiplied on the right, so it is made about the reference's own z axis and
    // not the world's.
    transform().SetRotation(referenceTransform->rotation() * engine::Quat::Euler({0, 0, kHalfTurn}));
    const float size = face.scale * scale;
    transform().SetLocalScale({size, size, size});
}

void FaceBGController::Describe(engine::Type<FaceBGController>& type) {
    type.Base<FaceController>()
        .Field("scalingObjects", &FaceBGController::scalingObjects)
        .Field("scaleLinear", &FaceBGController::scaleLinear)
        .Field("scalePower", &FaceBGController::scalePower)
        .Field("scaleMin", &FaceBGController::scaleMin)
        .Field("scaleMax", &FaceBGController::scaleMax);
}

// A mesh renderer takes precedence over a particle system. With neither, `material` stays empty
// and only the scaling objects react to the face.
void FaceBGController::OnCreate() {
    uiCamera = CameraNamed("HUD Camera");
    sceneCamera = CameraNamed("BACKGROUND Camera");
    if (const engine::Ref<engine::MeshRenderer> mesh = object().GetComponent<engine::MeshRenderer>())
        material = mesh->material();
    else if (const engine::Ref<engine::ParticleSystem> particles = object().GetComponent<engine::ParticleSystem>())
        material = particles->material();
}

void FaceBGController::updateFromFaceData(const FaceData& face) {
    if (!sceneCamera) return;
    const engine::Vec3 nose = sceneCamera->WorldToViewportPoint(At(face.trackWorldPoints(), FaceData::CENTER_NOSE));
    if (material) {
        material->SetVector(facePosProperty, {nose.x, nose.y, nose.z, 0});
        // The shader receives a reciprocal, which falls as the face grows: face scale 2 with
        // `scaleLinear` 2.1 gives 1 / 4.2, about 0.24.
        material->SetFloat(faceScaleProperty, 1 / (face.scale * scaleLinear));
    }
    if (!uiCamera) return;
    for (const engine::Ref<engine::Transform>& scaled : scalingObjects) {
        if (!scaled) continue;
        // The nose is seen by the background camera and the object by the HUD camera; viewport
        // units make the two positions comparable. Only x and y enter the distance.
        const engine::Vec3 at = uiCamera->WorldToViewportPoint(scaled->position());
        const float distance = engine::Distance(engine::Vec2{nose.x, nose.y}, engine::Vec2{at.x, at.y});
        const float s = FaceSpace::BackgroundScale(distance, face.scale, scaleLinear, scalePower, scaleMin, scaleMax);
        scaled->SetLocalScale({s, s, s});
    }
}

void FaceMapping::Describe(engine::Type<FaceMapping>& type) {
    type.Base<FaceController>()
        .Field("meshRenderer", &FaceMapping::meshRenderer)
        .Field("correctDistortion", &FaceMapping::correctDistortion);
}

void FaceMapping::OnCreate() {
    if (const engine::Ref<engine::SceneObject> feed = engine::SceneObject::Find("Camera Feed"))
        if (const engine::Ref<engine::Renderer> shown = feed->GetComponent<engine::Renderer>())
            cameraRenderer = shown->material();
}

// `cameraTexture` doubles as the sign that setup is done. While the feed has no texture this
// returns false and is tried again at the next update. The rest positions must be taken once,
// before `updateFromFaceData` writes moved vertices into the same mesh.
bool FaceMapping::Prepare() {
    if (cameraTexture) return true;
    if (!cameraRenderer || !meshRenderer || !meshRenderer->mesh) return false;
    cameraTexture = cameraRenderer->mainTexture();
    if (!cameraTexture) return false;
    meshRenderer->material().SetMainTexture(cameraTexture);
    originalPositions = meshRenderer->mesh->data().positions;
    positions.assign(originalPositions.size(), {});
    uvs.assign(FaceData::kPointCount, {});
    return true;
}

void FaceMapping::updateFromFaceData(const FaceData& face) {
    if (!meshRenderer || !cameraRenderer || !Prepare()) return;
    const std::vector<engine::Vec3>& points = face.trackPoints();
    const float width = static_cast<float>(cameraTexture->width());
    const float height = static_cast<float>(cameraTexture->height());
    for (std::size_t i = 0; i < uvs.size(); ++i) {
        const engine::Vec3 point = At(points, static_cast<int>(i));
        // Pixels become fractions of the picture: x = 320 in a feed 1280 wide gives 0.25. A
        // missing landmark maps to (0, 0).
        uvs[i] = {point.x / width, point.y / height};
    }
    engine::MeshData data = meshRenderer->mesh->data();
    // A mesh whose UV count differs from the landmark count keeps its own UVs.
    if (data.uvs.size() == uvs.size()) data.uvs = uvs;
    if (correctDistortion) {
        // Starting from the saved rest positions, and not from the mesh's current ones, keeps one
        // frame's correction from building on the last.
        positions = FaceSpace::Undistorted(originalPositions, points);
        data.positions = positions;
    }
    meshRenderer->mesh->SetData(std::move(data));
}

void FaceTextureController::Describe(engine::Type<FaceTextureController>& type) {
    type.Base<FaceController>()
        .Field("faceMask", &FaceTextureController::faceMask)
        .Field("_trackPoints", &FaceTextureController::_trackPoints)
        .Field("_mesh", &FaceTextureController::_mesh)
        .Field("_vertices", &FaceTextureController::_vertices);
}

}  // namespace Selfie
