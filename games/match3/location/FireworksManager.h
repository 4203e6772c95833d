#pragma once

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/ui/PointerEvent.h"

namespace Match3 {

/// A tap on the location's picture launches a firework where it lands, for one spell. Without a spell it opens the
/// task list's no-currency popup instead. A pan of the picture is no tap, and neither is a press that answers something
/// else: one that dismisses a prompt, one that lands while a dialogue or the task list stands over the scene, one that
/// comes just after the scene opened or the task list went, which was meant for the button that was there a moment
/// before, and a tap too many on a dialogue's Next where Next stood, just after it closed the dialogue or just after
/// another such tap, as a child tapping through the lines goes on tapping in their rhythm.
class FireworksManager final : public engine::Component,
                               public engine::PointerDownHandler,
                               public engine::PointerClickHandler {
public:
    static constexpr float QUIET_SECONDS = 0.6f;        ///< After the scene opens or the task list goes.
    static constexpr float AFTER_DIALOGUE_SECONDS = 2;  ///< A child tapping through lines taps less far apart.
    static constexpr float NEXTS_REACH = 0.1f;          ///< Of the screen's shorter side, about a finger's breadth.

    static void Describe(engine::Type<FireworksManager>& type);

    /// At the pointer's place on the screen.
    void OnSceneTap();
    void OnSceneTap(engine::Vec2 screen);
    /// One firework and one sound, picked at random, and a spell spent.
    void PlayFirework(engine::Vec3 position);

    std::vector<engine::Ref<engine::ParticleSystem>> m_fireworks;
    std::vector<engine::Ref<engine::AudioSource>> m_sfx;
    engine::Ref<engine::Camera> m_camera;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;
    /// Whether a press that lands now at `screen` answers a prompt, a dialogue or the task list, and is no tap on the
    /// picture.
    bool AnswersSomethingElse(engine::Vec2 screen) const;
    /// Whether `screen` is within a finger's breadth of where the press that closed the last dialogue landed.
    bool IsAtNextsPlace(engine::Vec2 screen) const;

    float m_lastBusy = 0;         ///< When the task list last stood over the scene, or the scene started.
    float m_lastNextTap = 0;      ///< When a dialogue last stood over the scene, or a tap too many landed on its Next.
    bool m_dialogueOpen = false;  ///< At the last update.
    engine::Vec2 m_lastNext;      ///< Where the press that closed the last dialogue landed, on the screen.
    std::vector<int> m_answers;   ///< The fingers down whose press answered something else.
};

}  // namespace Match3
