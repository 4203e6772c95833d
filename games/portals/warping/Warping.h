#pragma once

#include "platform/core/math/Color.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/scene/Component.h"

namespace Portals {

/// How a ripple's colour meets the picture.
enum class BlendType { None = 0, Additive = 1, Subtractive = 2 };

/// Scrolls a normal map's offset by `seconds`, each part kept within -1 and 1.
void ScrollNormals(engine::Vec2& offset, engine::Vec2 scroll, float seconds);
/// The normal map and its strength, or a black map and none.
void ApplyBumps(engine::ShaderValues& values, const engine::Ref<engine::Texture>& normalMap, float bumpStrength,
                engine::Ref<engine::Texture>& black);

/// The normal map that roughens a ripple's ring, its offset scrolled on as time goes.
struct RippleBumps {
    engine::Ref<engine::Texture> normalMap;
    engine::Vec2 normalScale{1, 1};
    engine::Vec2 normalOffsetScroll;
    float bumpStrength = 1;
    engine::Vec2 normalOffset;

    /// Binds the map (or a black one and no strength), then scrolls it on and sets its tiling. A screen pass leaves a
    /// missing map unscrolled; an object's ripple scrolls it all the same.
    void ApplyTo(engine::ShaderValues& values, bool scrollWithoutAMap);

private:
    engine::Ref<engine::Texture> black;
};

/// What the two full-screen passes on a camera share: the material made from their shader, the ring's origin, how
/// the ring fades, looks and blends, and its bumps. Without a shader or a camera the picture passes unchanged. Each
/// pass writes its own ring's shape.
class ScreenRippleBase : public engine::Component, public engine::ImageEffect, public RippleBumps {
public:
    void OnRenderImage(engine::Texture& source, engine::RenderTarget& destination) final;

    engine::Ref<engine::Shader> shader;  ///< "Hidden/ScreenRipple", or "Hidden/ScreenRippleContinuous".
    int useTransform = 0;
    engine::Ref<engine::Transform> originObject;
    engine::Vec3 originPosition;
    float fadeAmount = 0;  ///< 1 turns a single ring off.
    bool worldSpace = false;
    engine::Color color{0, 0, 0, 0};
    int blendType = 0;

protected:
    /// The ring's shape, on the pass's material.
    virtual void SetRing(engine::Material& material) const = 0;
    /// In viewport coordinates: a point of the world seen by the camera, or the position as given.
    virtual engine::Vec3 Origin() const;

private:
    void OnCreate() override;

    engine::Ref<engine::Material> material;
    engine::Ref<engine::Camera> cam;
    engine::Vec3 position;
};

/// A full-screen pass on its camera: one ring-shaped distortion about an origin.
class ScreenRipple final : public ScreenRippleBase {
public:
    static void Describe(engine::Type<ScreenRipple>& type);

    float distortion = 1;
    float ringSize = 0;
    float ringThickness = 0;  ///< 0 turns it off.
    float falloffDistance = 0;

private:
    void SetRing(engine::Material& material) const override;
};

/// The same pass with endless waves moving out from the origin.
class ScreenRippleContinuous final : public ScreenRippleBase {
public:
    static void Describe(engine::Type<ScreenRippleContinuous>& type);

    float distortion = 0;
    float ringThinness = 2;
    float effectRadius = 0;  ///< 0 turns it off.
    float speed = 3;
    float frequency = 2;

private:
    void SetRing(engine::Material& material) const override;
    /// On the screen the waves lie in its plane.
    engine::Vec3 Origin() const override;
};

/// What the two ripples on an object's own material share: the object turned to face the camera, the ring's origin on
/// it, how the ring looks and blends, and its bumps. Each ripple writes its own ring's shape.
class ObjectRippleBase : public engine::Component, public RippleBumps {
public:
    bool billboard = true;
    engine::Ref<engine::Camera> cam;
    engine::Vec2 originOffset;
    float distortion = 0.3f;
    float fadeAmount = 0;
    BlendType blendType = BlendType::None;
    engine::Color color{1, 1, 1, 1};

protected:
    /// The ring's shape, on this object alone.
    virtual void SetRing(engine::ShaderValues& values) const = 0;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    engine::Ref<engine::Renderer> matRenderer;
};

/// A ring on one object's own material, the object turned to face the camera.
class ObjectRipple final : public ObjectRippleBase {
public:
    static void Describe(engine::Type<ObjectRipple>& type);

    float falloffDistance = 1;
    float ringSize = 0.3f;
    float ringThickness = 2;

private:
    void SetRing(engine::ShaderValues& values) const override;
};

/// Endless waves on one object's own material.
class ObjectRippleContinuous final : public ObjectRippleBase {
public:
    static void Describe(engine::Type<ObjectRippleContinuous>& type);

    float effectRadius = 1;
    float speed = 3;
    float frequency = 1;
    float ringThinness = 2;

private:
    void SetRing(engine::ShaderValues& values) const override;
};

/// How the ring of a ripple that another component drives looks: what a pulse, a burst or a hit sets on it.
struct RippleLook {
    BlendType blendType = BlendType::None;
    engine::Color color{0, 0, 0, 0};
    float fadeAmount = 0.6f;
    float ringThickness = 0.337f;
    float distortion = 0.1f;
    float falloffDistance = 1.5f;

    /// Sets the whole look on a screen's or an object's ripple.
    template <class Ripple>
    void ApplyTo(Ripple& ripple) const {
        ripple.falloffDistance = falloffDistance;
        ripple.color = color;
        ripple.blendType = static_cast<decltype(ripple.blendType)>(blendType);
        ripple.distortion = distortion;
        ripple.fadeAmount = fadeAmount;
        ripple.ringThickness = ringThickness;
    }
};

/// A scripted burst of a screen ripple: a short inward pull, then a ring that sweeps out over the screen.
class TimeBurst final : public engine::Component, public RippleLook {
public:
    static void Describe(engine::Type<TimeBurst>& type);

    void Burst();

    engine::Ref<ScreenRipple> screenRipple;  ///< The main camera's when none is given.

private:
    void OnCreate() override;
    engine::Routine TimeBurstSequence();
    engine::Routine Phase(float seconds, float from, float to);
};

/// Drives a screen ripple as a ring that grows again and again.
class PulseRing final : public engine::Component, public RippleLook {
public:
    static void Describe(engine::Type<PulseRing>& type);

    engine::Ref<ScreenRipple> screenRipple;
    float pulseSpeed = 1;

private:
    void OnUpdate() override;
};

/// Spreads an object ripple once when it wakes, and then takes its object away.
class DistortionHit final : public engine::Component, public RippleLook {
public:
    static void Describe(engine::Type<DistortionHit>& type);

    float timeInSeconds = 0.4f;
    bool destroyAfterBurst = true;

private:
    void OnCreate() override { rip = GetComponent<ObjectRipple>(); }
    void OnEnable() override;
    engine::Routine ExpandSequence();

    engine::Ref<ObjectRipple> rip;
};

/// Keeps its object facing the way the main camera looks.
class BillboardObject final : public engine::Component {
public:
    static void Describe(engine::Type<BillboardObject>& type);

    engine::Ref<engine::Camera> mainCam;

private:
    void OnEnable() override;
    void OnUpdate() override;
};

}  // namespace Portals
