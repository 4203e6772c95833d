#pragma once

#include <string>
#include <vector>

#include "frameworks/variables/values/Types.h"
#include "platform/core/math/Color.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
class Material;
class ParticleSystem;
class Projector;
}  // namespace engine

namespace Selfie {

/// Puffs of colour, cast onto the face: one as it starts, then one for each tap above the interface, no faster than
/// its cool-down. Left alone for a while, it plays its tutorial again.
class NivraColorPuffs final : public engine::Component {
public:
    static void Describe(engine::Type<NivraColorPuffs>& type);

    static constexpr float kPuffDistance = 100;  ///< From its position, in a random direction.

    engine::Ref<engine::SceneObject> m_colorFX;  ///< One puff.
    engine::Ref<engine::Animator> m_animator;
    float m_tutorialCooldown = 0;  ///< Seconds without a puff before the tutorial plays.
    float m_tapCooldown = 0;       ///< Seconds between puffs.
    /// The screen's shares that the selfie panel's offset and the interface take, from the bottom.
    engine::Ref<Variables::FloatVariable> m_panelOffset;
    engine::Ref<Variables::FloatVariable> m_hudPercent;

private:
    void OnCreate() override;
    void OnUpdate() override;
    bool TappedAboveInterface() const;
    void SpawnPuff();

    float m_lastTap = 0;
};

/// One puff: it turns to the shared object that it is aimed at, takes one of its colours and goes after two seconds.
class NivraColorPuffs_VFX final : public engine::Component {
public:
    static void Describe(engine::Type<NivraColorPuffs_VFX>& type);

    static constexpr float kLifeSeconds = 2;

    engine::Ref<engine::Projector> m_Projector;
    engine::Ref<engine::ParticleSystem> m_particleSystem;
    engine::Ref<engine::ParticleSystem> m_subparticleSystem;
    std::vector<engine::Color> m_Colors;
    std::string m_objectName;  ///< The shared object to aim at; without it the puff keeps its own turn.
    engine::Vec3 LookOffset;

private:
    void OnStart() override;
};

/// A projector that sticks to a shared object and fades its colour in to an alpha, then out, and then goes.
class AttachProjectorToObject final : public engine::Component {
public:
    static void Describe(engine::Type<AttachProjectorToObject>& type);

    float m_ProjectorAlpha = 1;  ///< Where the fade-in ends.
    std::string m_objectName;
    engine::Vec3 LookOffset;
    float ColorAppearSpeed = 1;     ///< Alpha a second.
    float ColorDisappearSpeed = 1;  ///< Alpha a second.
    bool m_fadeIn = true;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<engine::Projector> m_Projector;
    engine::Ref<engine::Material> instancedMat;  ///< The projector's own copy.
    engine::Color m_color;
};

}  // namespace Selfie
