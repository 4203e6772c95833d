#pragma once

#include <vector>

#include "games/selfie/face/FaceData.h"

namespace engine {
class Camera;
class Material;
class Mesh;
class SkinnedMeshRenderer;
class Texture;
}  // namespace engine

namespace Selfie {

/// The face's place on the screens, apart from the scene.
namespace FaceSpace {
/// The mean of the listed landmarks, a landmark listed twice counting twice; the origin for none.
engine::Vec3 Centre(const std::vector<engine::Vec3>& points, const std::vector<FaceData::FaceTrackingPoint>& features);
/// An object's scale at `distance` (viewport units) from the face: small near it, 1 far away, within the bounds.
float BackgroundScale(float distance, float faceScale, float linear, float power, float min, float max);
/// The face mesh's vertices: each rest vertex's x made the landmark's distance from the chin-to-bridge line, scaled
/// by the rest face's width; y and z stay at rest.
std::vector<engine::Vec3> Undistorted(const std::vector<engine::Vec3>& rest,
                                      const std::vector<engine::Vec3>& landmarks);
}  // namespace FaceSpace

/// A prop stuck to a group of landmarks: it goes where their mean shows in the background camera, at the depth of its
/// reference, and takes the reference's turn.
class FaceFeatureController : public FaceController {
public:
    static void Describe(engine::Type<FaceFeatureController>& type);

    std::vector<FaceData::FaceTrackingPoint> features;
    engine::Ref<engine::Transform> referenceTransform;

protected:
    void FindCameras();
    /// Where the landmarks' mean lies at that depth before the mesh camera.
    engine::Vec3 PlaceAt(const FaceData& face, float depth) const;

    engine::Ref<engine::Camera> bgCamera;
    engine::Ref<engine::Camera> meshCamera;

private:
    void OnEnable() override;
    void updateFromFaceData(const FaceData& face) override;
};

/// The same for the dress-up character: at the background's depth and further, turned half round, and scaled with
/// the face.
class FaceFeatureController_Dressmorph final : public FaceFeatureController {
public:
    static void Describe(engine::Type<FaceFeatureController_Dressmorph>& type);

    float scale = 1;
    float ZOffset = 100;

private:
    void OnEnable() override {}
    void OnStart() override { FindCameras(); }
    void updateFromFaceData(const FaceData& face) override;
};

/// A background effect that follows the nose, and objects that shrink near the face.
class FaceBGController final : public FaceController {
public:
    static void Describe(engine::Type<FaceBGController>& type);

    std::vector<engine::Ref<engine::Transform>> scalingObjects;
    float scaleLinear = 2.1f;
    float scalePower = 2;
    float scaleMin = 0;
    float scaleMax = 1;

private:
    void OnCreate() override;
    void updateFromFaceData(const FaceData& face) override;

    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<engine::Camera> sceneCamera;
    engine::Ref<engine::Material> material;
    std::string facePosProperty = "_FacePosition";
    std::string faceScaleProperty = "_FaceScale";
};

/// A face mesh, one vertex a landmark, textured with the camera's picture where each landmark lies on it.
class FaceMapping final : public FaceController {
public:
    static void Describe(engine::Type<FaceMapping>& type);

    engine::Ref<engine::SkinnedMeshRenderer> meshRenderer;
    bool correctDistortion = false;

private:
    void OnCreate() override;
    void updateFromFaceData(const FaceData& face) override;
    bool Prepare();

    engine::Ref<engine::Material> cameraRenderer;
    engine::Ref<engine::Texture> cameraTexture;
    std::vector<engine::Vec2> uvs;
    std::vector<engine::Vec3> positions;
    std::vector<engine::Vec3> originalPositions;
};

/// Holds a face texture's inputs for its scenes; it draws nothing of its own.
class FaceTextureController final : public FaceController {
public:
    static void Describe(engine::Type<FaceTextureController>& type);

    engine::Ref<engine::Texture> faceMask;
    std::vector<float> _trackPoints;
    engine::Ref<engine::Mesh> _mesh;
    std::vector<engine::Vec3> _vertices;

private:
    void updateFromFaceData(const FaceData&) override {}
};

}  // namespace Selfie
