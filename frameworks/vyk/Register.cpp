/*
 * Hands the kit's audio, window, UI and animation types to the engine's type registry in a single
 * chained expression.
 */
#include "frameworks/vyk/Register.h"

#include "frameworks/vyk/animations/AnimationHelpers.h"
#include "frameworks/vyk/animations/AnimatorCallback.h"
#include "frameworks/vyk/audio/AudioFX.h"
#include "frameworks/vyk/audio/AudioManager.h"
#include "frameworks/vyk/audio/MixerManager.h"
#include "frameworks/vyk/ui/EventControls.h"
#include "frameworks/vyk/ui/ScrollRectHelper.h"
#include "frameworks/vyk/windows/CanvasHelper.h"
#include "frameworks/vyk/windows/WindowManager.h"
#include "platform/core/TypeRegistry.h"

namespace VYK {

void Register(engine::TypeRegistry& types) {
    // Each Add takes a group of types, and the grouping only keeps related ones together. Nested
    // records such as EventAnimation::AnimationData have a Describe of their own but no entry in
    // these lists.
    types.Add<AudioManager, MixerManager, SoundBank, AudioSequence>()
        .Add<AudioEvent, DelayedAudioEvent, RandomAudioEvent, SpacialAudioEvent, SpeakerSpecificAudioEvent>()
        .Add<RandomSpacialAudioEvent, RandomSpeakerSpecificAudioEvent>()
        .Add<FadeOut, FadeIn, RandomDelay, RandomPan, RandomPitch>()
        .Add<WindowManager, WindowReferences, CanvasHelper, EventButton, EventToggle, EventToggleGroup>()
        .Add<AnimatorCallback, EventAnimation, EventAnimator, PlayAnimation, PlayAnimator>()
        .Add<ScrollSelectables, ScrollRectHelper>();
}

}  // namespace VYK
