#pragma once

#include "platform/animation/AnimationPlayer.h"
#include "platform/animation/PoseMixer.h"

namespace engine {

/// Plays one clip at a time on its object, from its start, and says when it has ended. The clip's calls are sent to
/// the object as they are passed, after the pose.
///
///     door->Play(openClip);
///     door->ended.Add(this, &Gate::Open);
///
/// A clip that loops plays until it is stopped, and never ends. When it stops, the object stays as it is. Disabling
/// the component stops it, with no end.
class ClipPlayer final : public AnimationPlayer {
public:
    static void Describe(Type<ClipPlayer>& type);

    /// Absent until one is set or played.
    Ref<AnimationClip> clip() const { return current; }
    /// Stops what was playing; the new clip waits for `Play`.
    void SetClip(Ref<AnimationClip> clip);

    /// Plays the present clip again from its start; the first pose is shown in the next update. Without a clip it
    /// does nothing.
    void Play();
    void Play(Ref<AnimationClip> clip);
    /// Leaves the pose as it is, and raises no end.
    void Stop();

    bool IsPlaying() const { return isPlaying; }
    /// Seconds since the clip began.
    float time() const { return float(playhead); }

    bool playOnEnable = false;
    /// Raised once when a clip that does not loop has played to its end.
    Event<> ended;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Advance(float seconds) override;

    Ref<AnimationClip> current;
    double playhead = 0;
    bool isPlaying = false;
    bool hasPosedStart = false;  ///< What lies at the very start has been shown and sent.
    PoseMixer mixer;
};

}  // namespace engine
