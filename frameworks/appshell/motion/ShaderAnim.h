#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frameworks/appshell/app/App.h"
#include "platform/animation/StateBehaviour.h"
#include "platform/core/Random.h"
#include "platform/core/math/Curve.h"
#include "platform/render/Material.h"

namespace Quillstep {

/// Drives named float values of a UI image's material from curves over time. Time is not wrapped: the curves decide
/// how values repeat.
class ShaderAnim final : public ShellComponent {
public:
    struct ParamAnimControl {
        static void Describe(engine::Type<ParamAnimControl>& type);
        engine::Curve m_anim;
        std::string m_parameter;
    };

    static void Describe(engine::Type<ShaderAnim>& type);

    std::vector<ParamAnimControl> m_controls;
    float m_timeScale = 1;
    float shaderTime() const { return m_shaderTime; }

private:
    void OnCreate() override;
    void OnUpdate() override;

    engine::Ref<engine::Material> m_imageMaterial;
    float m_shaderTime = 0;
};

/// On a state of a character's state machine: after a random while in the state, picks one of four idle variations
/// through the integer "TimeoutId". It stays quiet on the board scene and for objects off the characters' layer.
class TimeoutTransition final : public engine::StateBehaviour {
public:
    static constexpr int SCENE_CHARACTER_LAYER = 12;
    static constexpr const char* GAME_SCENE_NAME = "GameScene";
    static constexpr const char* kParameter = "TimeoutId";
    static constexpr int kVariations = 4;

    static void Describe(engine::Type<TimeoutTransition>& type);

    int TimeoutDurationMin = 5;  ///< Seconds, inclusive.
    int TimeoutDurationMax = 8;  ///< Seconds, exclusive.

private:
    void OnStateEnter(engine::Animator& animator, const engine::StateInfo& state) override;
    void OnStateUpdate(engine::Animator& animator, const engine::StateInfo& state) override;
    static bool Applies(const engine::Animator& animator);

    int m_timeoutDuration = 0;
    float m_deltaTime = 0;
    std::optional<engine::RandomStream> m_random;
};

}  // namespace Quillstep
