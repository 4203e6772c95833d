#pragma once

#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace Kestro {

/// A web shot from a hand to a point that stays in the world until the next enable.
class LineAnimatorSimple final : public engine::Component {
public:
    static void Describe(engine::Type<LineAnimatorSimple>& type);

    engine::Ref<engine::LineRenderer> lineRenderer;
    engine::Ref<engine::SceneObject> WebshootWorldSpaceTargetObject, WebshootLocalSpaceTargetObject,
        WebshootLocalSpaceRootObject, WebshootLocalSpaceTargetResetObject, WebshootLocalSpaceTargetAttachObject,
        WebshootLocalSpaceRootAttachObject;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Aim();

    bool started = false;
};

/// A strand that shoots from its start to its end as `GoOutAmount` rises, and is reeled after it by `RetractAmount`.
class LineRendererCutscene final : public engine::Component {
public:
    static void Describe(engine::Type<LineRendererCutscene>& type);

    engine::Ref<engine::SceneObject> StartPoint;  ///< Absent: the object's parent.
    engine::Ref<engine::SceneObject> EndPoint;
    float GoOutAmount = 0;
    float RetractAmount = 0;

private:
    void OnCreate() override;
    void OnUpdate() override;
};

/// A spiral wound along the line between two objects, in the line's own space.
class Utility_LineRenderer_Wrap final : public engine::Component {
public:
    static void Describe(engine::Type<Utility_LineRenderer_Wrap>& type);

    engine::Ref<engine::Transform> object1, object2;
    int NUMBER_OF_POINTS = 50;
    int NUMBER_OF_REVOLUTIONS = 5;
    float SPIRAL_WIDTH = 2;
    engine::Vec3 rDVec{90, 0, 0};  ///< Degrees: turns the line's direction into the spiral's first side.
    engine::Vec3 offset{1, 1, 1};

private:
    void OnCreate() override;
    void OnStart() override { Build(); }
    void OnFixedUpdate() override { Build(); }
    void Build();

    engine::Ref<engine::LineRenderer> lineRenderer;
};

/// A helix along x from its start.
class DrawHelix final : public engine::Component {
public:
    static void Describe(engine::Type<DrawHelix>& type);

    float amount = 0;  ///< Phase, in radians.
    int points = 10;   ///< At least two.
    float amplitude = 1;
    float frequency = 1;  ///< Turns a unit of x.
    engine::Vec2 xLimits{0, 1};
    engine::Ref<engine::Transform> StartPointWrap;

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<engine::LineRenderer> lineRenderer;
};

/// Gives a web ball, its trail and its glow the colours of one hero, on request.
class UtilityBallMaterialManager final : public engine::Component {
public:
    static void Describe(engine::Type<UtilityBallMaterialManager>& type);

    void SetMaterialKestro();
    void SetMaterialTorvel();
    void SetMaterialNimbra();
    /// Applies the set asked for by the flags, in hero order.
    void LateUpdate2();
    /// Makes the trail and glow match the hero whose ball material the ball shows.
    void CheckMaterials();

    engine::Ref<engine::Transform> BallObjectTransform, TrailObjectTransform, ParticleObjectTransform;
    engine::Ref<engine::Material> BallMaterialKestro, BallMaterialTorvel, BallMaterialNimbra;
    engine::Ref<engine::Material> TrailMaterialKestro, TrailMaterialTorvel, TrailMaterialNimbra;
    engine::Ref<engine::Material> GlowMaterialKestro, GlowlMaterialTorvel, GlowMaterialNimbra;
    bool SetKestro = false, SetNimbra = false, SetTorvel = false;
    engine::Ref<engine::Material> CurrentBallMaterial, CurrentBallTrailMaterial, CurrentParticleMaterial;

private:
    void Apply(std::string_view hero, engine::Ref<engine::Material> ball, engine::Ref<engine::Material> trail,
               engine::Ref<engine::Material> glow);
    void FindRenderers();

    engine::Ref<engine::Renderer> BallRenderer, TrailRenderer, ParticleRenderer;
};

}  // namespace Kestro
