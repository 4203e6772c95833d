/*
 * Lets a single animator state show any clip. `OnCreate` hangs an override set on the animator's
 * graph, `GoToAnimation` swaps the wanted clip in and restarts the state, and `OnUpdate` follows
 * the passes until the count is used up. `isDone` ties these together: while it is true nothing is
 * followed, so whatever ends a clip must set it.
 */
#include "games/kart/world/utils/AnimViewerElement.h"

#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Type.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

constexpr std::string_view kDefaultState = "Default";
constexpr int kBaseLayer = 0;

}  // namespace

void AnimViewerElement::Describe(engine::Type<AnimViewerElement>& type) {
    type.Field("target", &AnimViewerElement::target)
        .Field("animationPrefix", &AnimViewerElement::animationPrefix)
        .Field("clips", &AnimViewerElement::clips)
        .Field("optionalParts", &AnimViewerElement::optionalParts)
        .Method("StopAnimation", &AnimViewerElement::StopAnimation)
        .Method("ShowOptionalParts", &AnimViewerElement::ShowOptionalParts);
}

void AnimViewerElement::OnCreate() {
    animator = target ? target->GetComponent<engine::Animator>() : nullptr;
    if (!animator || !animator->graph()) {
        engine::Log::Warning("{} has no animator with a graph to drive", Path());
        return;
    }
    const std::vector<engine::Ref<engine::AnimationClip>> graphClips = animator->Clips();
    // Overrides are keyed by this name, so the swap relies on the state "Default" playing the
    // graph's first clip.
    if (!graphClips.empty() && graphClips.front()) defaultClipName = graphClips.front()->name();
    overrideController = engine::MakeOwned<engine::AnimatorOverrideSet>();
    overrideController->graph = animator->graph();
    overrideController->FinishLoading();
    animator->SetOverrides(*overrideController);
}

void AnimViewerElement::GoToAnimation(int index, int repeats) {
    // A refused index leaves `isDone` and the counts as they were.
    if (!animator || !overrideController || index < 0 || index >= ClipCount()) {
        engine::Log::Warning("{} cannot play clip {}", Path(), index);
        return;
    }
    overrideController->clips = {{defaultClipName, clips[static_cast<std::size_t>(index)]}};
    animator->SetOverrides(*overrideController);
    // `Stop` and `StopAnimation` leave the animator switched off, so it has to come on again
    // before it can play.
    animator->SetEnabled(true);
    animator->Play(kDefaultState, kBaseLayer, 0.f);
    maxLoopTimes = repeats;
    loopTimes = 0;
    isDone = false;
}

void AnimViewerElement::StopAnimation() {
    isDone = true;
    loopTimes = 0;
    if (!animator) return;
    // Rewinds before switching off; `Stop` does not, and leaves the animator where the last pass
    // ended.
    animator->Play(kDefaultState, kBaseLayer, 0.f);
    animator->SetEnabled(false);
}

std::string AnimViewerElement::GetAnimName(int index) const {
    if (index < 0 || index >= ClipCount()) return {};
    const engine::Ref<engine::AnimationClip>& clip = clips[static_cast<std::size_t>(index)];
    return clip ? clip->name() : std::string();
}

void AnimViewerElement::ShowOptionalParts(bool show) {
    for (const engine::Ref<engine::Renderer>& part : optionalParts) {
        if (part) part->SetEnabled(show);
    }
}

void AnimViewerElement::OnUpdate() {
    if (!isDone && animator) FollowPasses();
}

void AnimViewerElement::FollowPasses() {
    const engine::StateInfo state = animator->CurrentState(kBaseLayer);
    if (state.loop) {
        // A looping clip goes round by itself: count the passes it has made.
        const int passes = static_cast<int>(std::floor(state.normalizedTime));
        // With `repeats` 1, a time of 1.0 gives one pass and `loopTimes` becomes 1; at 2.0 no
        // repeat is left and the clip stops. Copying `passes`, not adding one, keeps the count
        // right when a long frame skips a pass.
        if (loopTimes >= passes) return;
        if (CanRepeat()) {
            loopTimes = passes;
        } else {
            Stop();
        }
        return;
    }
    // A clip that does not loop must be restarted for each repeat, which is counted here by hand.
    if (state.normalizedTime <= 1) return;
    if (CanRepeat()) {
        animator->Play(kDefaultState, kBaseLayer, 0.f);
        ++loopTimes;
    } else {
        Stop();
    }
}

void AnimViewerElement::Stop() {
    animator->SetEnabled(false);
    isDone = true;
}

}  // namespace Zipwick
