#pragma once

#include <string>
#include <vector>

#include "platform/core/Owned.h"
#include "platform/scene/Component.h"

namespace engine {
class AnimationClip;
class Animator;
class AnimatorOverrideSet;
class Renderer;
}  // namespace engine

namespace Zipwick {

/// One racer's model in the developers' animation viewer. It plays any of its `clips` through the state "Default" of
/// the animator on `target`, by swapping the clip of that state in an override set of its own, and repeats it a
/// number of times. `AnimViewerManager` chooses the racer and the clips.
///
///     element.GoToAnimation(2, 1);  // the third clip, twice
///     if (element.IsDone()) ...     // after both passes, the animator is switched off
class AnimViewerElement final : public engine::Component {
public:
    static void Describe(engine::Type<AnimViewerElement>& type);

    /// Plays clip `index` once, then `repeats` more times; a negative count repeats it until it is stopped.
    void GoToAnimation(int index, int repeats);
    void StopAnimation();
    /// True while no clip runs.
    bool IsDone() const { return isDone; }
    /// Empty for an index that `clips` lacks.
    std::string GetAnimName(int index) const;
    int ClipCount() const { return static_cast<int>(clips.size()); }
    /// Switches the renderers of `optionalParts` on or off.
    void ShowOptionalParts(bool show);

    engine::Ref<engine::SceneObject> target;  ///< Whose animator is driven.
    std::string animationPrefix;              ///< Scenes set it; the viewer does not read it.
    std::vector<engine::Ref<engine::AnimationClip>> clips;
    std::vector<engine::Ref<engine::Renderer>> optionalParts;  ///< Hidden for the clips that the viewer's rules name.

private:
    void OnCreate() override;
    void OnUpdate() override;
    /// Starts another pass, or stops, once the clip has come to the end of one.
    void FollowPasses();
    bool CanRepeat() const { return maxLoopTimes < 0 || loopTimes < maxLoopTimes; }
    void Stop();

    engine::Ref<engine::Animator> animator;
    engine::Owned<engine::AnimatorOverrideSet> overrideController;
    std::string defaultClipName;  ///< The clip of the graph that the override set replaces.
    bool isDone = true;
    int maxLoopTimes = 0;
    int loopTimes = 0;  ///< Repeats so far.
};

}  // namespace Zipwick
