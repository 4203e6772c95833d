/*
 * Turns a clip player that can only be polled into an event. Starting a clip sets `_isPlayed`, and
 * the update raises the event once the player stops; a clip started before that replaces the wait,
 * so both share one event.
 */
#include "games/lanedefence/animation/AnimationController.h"

#include "platform/animation/ClipPlayer.h"

namespace Wobbletons {

void AnimationController::Describe(engine::Type<AnimationController>& type) {
    type.Field("_isPlayed", &AnimationController::_isPlayed)
        .Field("_animation", &AnimationController::_animation)
        .Field("_eventAnimationEnded", &AnimationController::_eventAnimationEnded)
        .Method("PlayAnimation", &AnimationController::PlayAnimation);
}

void AnimationController::OnCreate() {
    if (!_animation) _animation = GetComponent<engine::ClipPlayer>();
}

void AnimationController::PlayAnimation(engine::Ref<engine::AnimationClip> animationClip) {
    if (!_animation) _animation = GetComponent<engine::ClipPlayer>();
    if (!_animation) return;
    _animation->Play(animationClip);
    _isPlayed = true;
}

void AnimationController::OnUpdate() {
    // A player that has gone counts as stopped.
    if (!_isPlayed || (_animation && _animation->IsPlaying())) return;
    // Cleared before the event, so a listener may start the next clip from it without losing that
    // clip's flag.
    _isPlayed = false;
    _eventAnimationEnded.Raise();
}

}  // namespace Wobbletons
