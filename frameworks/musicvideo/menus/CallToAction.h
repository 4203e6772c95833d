#pragma once

#include "frameworks/musicvideo/CopyComponent.h"

namespace MusicVideo {

/// Beside an animator: a prompt that waits, nudges, plays the state "Fade Out" and rests, over and over.
class CallToAction final : public CopyComponent {
public:
    static void Describe(engine::Type<CallToAction>& type);

    bool nudging() const { return phase == Phase::Nudging; }
    /// Destroys its object.
    void StopNudge() { Destroy(object()); }

    std::string animBoolStr;  ///< The animator's parameter that is set during the nudge.
    // Seconds of the wait, the nudge and the rest.
    float nudgeCounter = 0;
    float vanishCounter = 0;
    float resetCounter = 0;
    engine::Ref<engine::SceneObject> ctaPrefab;                 ///< Has an `ImageSprite`. Absent in version 1.
    std::vector<engine::Ref<engine::SceneObject>> childrenCTA;  ///< An image for each of its sprites.

private:
    enum class Phase { Waiting, Nudging, Resting };

    void OnStart() override;
    void OnUpdate() override;

    void DressChildren();
    /// Counts this frame off, if the prompt is in that phase.
    bool RunsOut(Phase counted);
    void Enter(Phase next, float seconds);

    Phase phase = Phase::Waiting;
    float secondsLeft = 0;
};

}  // namespace MusicVideo
