#pragma once

#include <array>
#include <vector>

#include "games/party/minigames/moonstruck/MoonstruckRules.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"

namespace QEL::Moonstruck {

class MoonstruckMinigame;

/// The giant gem in the middle of the arena. It charges in three audible stages, then fires a pulse: a real one stuns
/// every player not under a shield, a fake one does nothing. Each firing opens the bots' one-second warning. Then it
/// rests for a random while and charges again.
class MoonstruckGiantGem final : public engine::Component {
public:
    static constexpr int WHOLE_SECTION_COUNT = GemCharge::kStages;
    static constexpr float kWarningTime = 1;      ///< Seconds of the bots' warning.
    static constexpr float kPulseToStun = 0.25f;  ///< Seconds from a real pulse to the stun.

    static void Describe(engine::Type<MoonstruckGiantGem>& type);

    void Initialize(MoonstruckMinigame& minigame);
    /// A frame of play: the charge.
    void GameUpdate(float seconds);
    /// A frame that is not paused, during play or after it: the firing, the warning and the rest.
    void TickFiring(float seconds);
    /// Logs the pulses planned and fired, and stops the firing and the rest.
    void Finish();
    /// The next entry of the pattern, from the first again after the last.
    bool Should();

    int amountStunsDesired = 7;  ///< Pulses planned; each firing adds one.
    const std::vector<bool>& pattern() const { return m_shouldStun; }
    bool Firing() const { return m_step != Step::None; }

private:
    enum class Step { None, Charged, Pulsed, Resetting, Resting };

    void Stun();
    void Pulse();
    void ShowStage(int stage);
    void Wait(Step next, float seconds);

    engine::Ref<MoonstruckMinigame> m_minigame;
    std::array<engine::Ref<engine::SceneObject>, WHOLE_SECTION_COUNT> m_fxPulseHazardsCharge;
    engine::Ref<engine::SceneObject> m_fxPulseHazard, m_fxFakePulse;
    engine::Ref<engine::Animator> m_animator;
    GemCharge m_charge;
    bool m_complete = false;  ///< The pulse being fired is real.
    std::vector<bool> m_shouldStun;
    int m_stunsDesired = 0;
    Step m_step = Step::None;
    float m_stepLeft = 0;     ///< Seconds before the next step of the firing.
    float m_warningLeft = 0;  ///< Seconds of the bots' warning left.
};

}  // namespace QEL::Moonstruck
