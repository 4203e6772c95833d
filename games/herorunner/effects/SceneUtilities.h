#pragma once

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/math/Color.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"

namespace Kestro {

class GameCutscene;

// Small components that designers put on scene objects. The developer keys (space, X) act only while the debug
// console is on.

/// Sets up to four animator triggers on request; space asks for the first.
class AnimCaller final : public engine::Component {
public:
    static void Describe(engine::Type<AnimCaller>& type);

    std::string m_TriggerNameQ, m_TriggerNameW, m_TriggerNameR, m_TriggerName4;
    bool m_boolTrigger_1 = false, m_boolTrigger_2 = false, m_boolTrigger_3 = false, m_boolTrigger_4 = false;
    engine::Ref<engine::SceneObject> m_MyGameObject;

private:
    void OnUpdate() override;

    engine::Ref<engine::Animator> m_Animator;
};

/// Shows or hides objects when something of a tag (the hero) enters its trigger.
class ObjectsVisibility final : public engine::Component {
public:
    static void Describe(engine::Type<ObjectsVisibility>& type);

    std::string m_colliderTag = "Player";
    std::vector<engine::Ref<engine::SceneObject>> m_GameObjects;
    bool m_SetActive = false;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// The look of the hero's shadow and glow, as content sets it.
class ShadowProjectionManager final : public engine::Component {
public:
    static void Describe(engine::Type<ShadowProjectionManager>& type);

    float KestroShadowGlowIntensity = 0;
    engine::Ref<engine::SceneObject> ShadowObj, GlowObj;
    engine::Color ShadowLowColor, ShadowHighColor, GlowLowColor, GlowHighColor;
};

/// Keeps its object at one height.
class UtilityLockYTransform final : public engine::Component {
public:
    static void Describe(engine::Type<UtilityLockYTransform>& type);
    engine::Vec3 lockTransform;

private:
    void OnLateUpdate() override;
    engine::Vec3 newTransform;
};

/// Faces the object named "camera".
class UtilityLookAtCam final : public engine::Component {
public:
    static void Describe(engine::Type<UtilityLookAtCam>& type);

private:
    void OnStart() override;
    void OnLateUpdate() override;

    engine::Ref<engine::SceneObject> lookAtObject;
    engine::Ref<engine::Transform> target;
};

/// Makes a copy of a template at its place on X, or on a timer.
class VFXTestObjectSpawner final : public engine::Component {
public:
    static void Describe(engine::Type<VFXTestObjectSpawner>& type);

    bool IsSpawningFromTimer = false;
    float timeRemaining = 5;  ///< Seconds.
    float timerLength = 5;
    engine::Ref<engine::SceneObject> prefab;

private:
    void OnUpdate() override;
    void Spawn();
};

/// Gives its object a tag and a layer when made, the layer also to the active objects below it.
class TagLayerSetter final : public engine::Component {
public:
    static void Describe(engine::Type<TagLayerSetter>& type);

    std::string wantedTag, wantedLayer;
    bool allChild = false;

private:
    void OnCreate() override;
};

/// Plays the winning cutscene on space: a developer key.
class UtilityPlayableDirectorController final : public engine::Component {
public:
    static void Describe(engine::Type<UtilityPlayableDirectorController>& type);

    engine::Ref<GameCutscene> winningCutscene;

private:
    void OnUpdate() override;
};

/// Has the camera beside it keep every object within a box 300 units wide and high around its view axis, up to
/// 99,999 units ahead, however little of it the camera sees.
class DisableFrustrumCulling final : public engine::Component {
public:
    static void Describe(engine::Type<DisableFrustrumCulling>& type);

    engine::Ref<engine::Camera> cam;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Widen();
};

/// Keeps its world position whatever its parent does.
class Stay final : public engine::Component {
public:
    static void Describe(engine::Type<Stay>& type);

private:
    void OnStart() override;
    void OnLateUpdate() override;

    engine::Vec3 initialPosition;
};

}  // namespace Kestro
