/*
 * Lets scenes start animations through lists of entries, each pairing an animator with clips or
 * with a parameter. EventAnimation and EventAnimator pick entries by a number, while PlayAnimation
 * and PlayAnimator run an in or out step for all entries or for one group. The first three act
 * through clips or typed parameters and PlayAnimator through triggers. Entries whose animator is
 * absent are passed over, so the rest of a list still plays.
 */
#include "frameworks/vyk/animations/AnimationHelpers.h"

#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace VYK {
namespace {

void HideRenderers(engine::SceneObject& root) {
    for (const engine::Ref<engine::Renderer>& renderer : root.GetComponentsInChildren<engine::Renderer>()) {
        renderer->SetEnabled(false);
    }
}

// Plays by the clip's name, not by the clip itself. An absent clip does nothing, which lets
// callers pass optional clips unchecked.
void PlayClipOn(engine::Animator& animator, const engine::Ref<engine::AnimationClip>& clip) {
    if (clip) animator.Play(clip->name());
}

}  // namespace

// The quoted names are the keys in scene data, so a member renamed in C++ must keep its string or
// stored values no longer reach it.
void EventAnimation::SubAnimationData::Describe(engine::Type<SubAnimationData>& type) {
    type.Field("m_SubDataID", &SubAnimationData::m_SubDataID)
        .Field("m_Clip", &SubAnimationData::m_Clip)
        .Field("m_Speed", &SubAnimationData::m_Speed);
}

// The animator comes from the enclosing AnimationData, since one animator serves all of that
// entry's clips.
void EventAnimation::SubAnimationData::PlayClip(engine::Ref<engine::Animator> animation) const {
    if (animation && m_Clip) PlayClipOn(*animation, m_Clip);
}

void EventAnimation::AnimationData::Describe(engine::Type<AnimationData>& type) {
    type.Field("m_Animation", &AnimationData::m_Animation).Field("m_Clips", &AnimationData::m_Clips);
}

void EventAnimation::Describe(engine::Type<EventAnimation>& type) {
    type.Field("m_HideChildrenRendererAtStart", &EventAnimation::m_HideChildrenRendererAtStart)
        .Field("m_Animations", &EventAnimation::m_Animations)
        .Method("PlayBySubID", &EventAnimation::PlayBySubID);
}

void EventAnimation::OnCreate() {
    if (m_HideChildrenRendererAtStart) HideRenderers(object());
}

// Searches every entry and does not stop at the first match. If two animators each have a clip
// numbered 3, PlayBySubID(3) starts both, in list order; a number that nobody uses does nothing.
void EventAnimation::PlayBySubID(int index) {
    for (const AnimationData& entry : m_Animations) {
        for (const SubAnimationData& sub : entry.m_Clips) {
            if (sub.m_SubDataID == index) sub.PlayClip(entry.m_Animation);
        }
    }
}

void EventAnimator::AnimatorData::Describe(engine::Type<AnimatorData>& type) {
    type.Field("m_DataID", &AnimatorData::m_DataID)
        .Field("m_Animator", &AnimatorData::m_Animator)
        .Field("m_Parameter", &AnimatorData::m_Parameter)
        .Field("m_ParameterType", &AnimatorData::m_ParameterType)
        .Field("m_FloatValue", &AnimatorData::m_FloatValue)
        .Field("m_IntValue", &AnimatorData::m_IntValue)
        .Field("m_BoolValue", &AnimatorData::m_BoolValue);
}

void EventAnimator::Describe(engine::Type<EventAnimator>& type) {
    type.Field("m_HideChildrenRendererAtStart", &EventAnimator::m_HideChildrenRendererAtStart)
        .Field("m_Root", &EventAnimator::m_Root)
        .Field("m_FirstAnimator", &EventAnimator::m_FirstAnimator)
        .Field("m_Animators", &EventAnimator::m_Animators)
        .Method("PlayAnimator", &EventAnimator::PlayAnimator)
        .Method("PoolOnStart", &EventAnimator::PoolOnStart);
}

void EventAnimator::OnCreate() {
    if (m_HideChildrenRendererAtStart) HideRenderers(object());
    // Without a root the first entry is blanked, so PoolOnStart finds no animator in it. Assigning
    // m_Root afterwards does not bring the entry back.
    if (!m_Root) m_FirstAnimator = {};
}

void EventAnimator::OnEnable() { PoolOnStart(); }

// Runs at each enabling, not just the first, so a trigger parameter is set anew every time the
// component is enabled.
void EventAnimator::PoolOnStart() {
    if (m_Root && m_FirstAnimator.m_Animator) PlaySubAnimator(m_FirstAnimator);
}

void EventAnimator::PlayAnimator(int id) {
    // The loop walks a copy, so it stays valid even if setting a parameter leads to code that
    // changes m_Animators.
    const std::vector<AnimatorData> entries = m_Animators;
    for (const AnimatorData& entry : entries) {
        if (entry.m_DataID == id) PlaySubAnimator(entry);
    }
}

void EventAnimator::PlaySubAnimator(const AnimatorData& data) {
    // An entry with no parameter name or no animator is skipped without a log message.
    if (data.m_Parameter.empty() || !data.m_Animator) return;
    engine::Animator& animator = *data.m_Animator;
    // The type decides which value is read: with Int, a parameter "Level" and m_IntValue 3, this
    // calls SetInteger("Level", 3) and ignores the float and bool values. A stored number that
    // matches no case sets nothing.
    switch (data.m_ParameterType) {
        case ParameterType::Float: return animator.SetFloat(data.m_Parameter, data.m_FloatValue);
        case ParameterType::Int: return animator.SetInteger(data.m_Parameter, data.m_IntValue);
        case ParameterType::Bool: return animator.SetBool(data.m_Parameter, data.m_BoolValue);
        case ParameterType::Trigger: return animator.SetTrigger(data.m_Parameter);
    }
}

void PlayAnimation::AnimInfo::Describe(engine::Type<AnimInfo>& type) {
    type.Field("m_Anim", &AnimInfo::m_Anim)
        .Field("m_AnimIn", &AnimInfo::m_AnimIn)
        .Field("m_AnimIdle", &AnimInfo::m_AnimIdle)
        .Field("m_AnimOut", &AnimInfo::m_AnimOut)
        .Field("m_GroupNumber", &AnimInfo::m_GroupNumber);
}

// Fills the slots from the animator's clip order. One clip gives in; two give in and out; three or
// more give in, idle and out, with the fourth onward ignored. Slots that the count does not cover
// keep what they held, as all of them do when the animator is null or has no clips.
void PlayAnimation::AnimInfo::FeedClips(engine::Ref<engine::Animator> animation) {
    m_Anim = animation;
    if (!m_Anim) return;
    const std::vector<engine::Ref<engine::AnimationClip>> clips = m_Anim->Clips();
    if (clips.empty()) return;
    m_AnimIn = clips[0];
    if (clips.size() == 2) m_AnimOut = clips[1];
    if (clips.size() >= 3) {
        m_AnimIdle = clips[1];
        m_AnimOut = clips[2];
    }
}

void PlayAnimation::Describe(engine::Type<PlayAnimation>& type) {
    type.Field("m_PlayOnEnable", &PlayAnimation::m_PlayOnEnable)
        .Field("m_Anims", &PlayAnimation::m_Anims)
        .Method("PlayIn", &PlayAnimation::PlayIn)
        .Method("PlayIn_Group", &PlayAnimation::PlayIn_Group)
        .Method("PlayOut", &PlayAnimation::PlayOut)
        .Method("PlayOut_Group", &PlayAnimation::PlayOut_Group);
}

void PlayAnimation::OnEnable() {
    if (m_PlayOnEnable) PlayIn();
}

// The references are taken by value because the routine outlives the loop in PlayIn that starts
// it; a reference to the list entry could dangle during the wait.
engine::Routine PlayAnimation::IdleAfter(engine::Ref<engine::Animator> animator, engine::Ref<engine::AnimationClip> in,
                                         engine::Ref<engine::AnimationClip> idle) {
    // An in clip of length 0.5 delays the idle clip by 0.5 seconds; with no in clip the wait is
    // zero.
    co_await engine::Seconds(in ? in->length : 0);
    // Checked again because the animator may have gone during the wait.
    if (animator) PlayClipOn(*animator, idle);
}

void PlayAnimation::PlayIn() {
    for (const AnimInfo& entry : m_Anims) {
        if (!entry.m_Anim) {
            engine::Log::Error("ERROR: PlayAnimation.PlayIn : Animation is null");
            continue;
        }
        PlayClipOn(*entry.m_Anim, entry.m_AnimIn);
        // Each entry gets its own routine, so clips of different lengths move on to idle
        // independently.
        if (entry.m_AnimIdle) StartRoutine(IdleAfter(entry.m_Anim, entry.m_AnimIn, entry.m_AnimIdle));
    }
}

void PlayAnimation::PlayIn_Group(int group) {
    for (const AnimInfo& entry : m_Anims) {
        // This test comes before the group test, so an entry without an animator is logged
        // whichever group was asked for.
        if (!entry.m_Anim) {
            engine::Log::Warning("WARNING: PlayAnimation.PlayIn : Animation is null");
            continue;
        }
        if (entry.m_GroupNumber == group) PlayClipOn(*entry.m_Anim, entry.m_AnimIn);
    }
}

// An entry that has an animator but no out clip goes on with whatever it is playing.
void PlayAnimation::PlayOut() {
    for (const AnimInfo& entry : m_Anims) {
        if (!entry.m_Anim) {
            engine::Log::Warning("WARNING: PlayAnimation.PlayOut : Animation is null");
            continue;
        }
        PlayClipOn(*entry.m_Anim, entry.m_AnimOut);
    }
}

void PlayAnimation::PlayOut_Group(int group) {
    for (const AnimInfo& entry : m_Anims) {
        if (!entry.m_Anim) {
            engine::Log::Warning("WARNING: PlayAnimation.PlayOut : Animation is null");
            continue;
        }
        if (entry.m_GroupNumber == group) PlayClipOn(*entry.m_Anim, entry.m_AnimOut);
    }
}

void PlayAnimator::AnimInfo::Describe(engine::Type<AnimInfo>& type) {
    type.Field("m_Anim", &AnimInfo::m_Anim)
        .Field("m_AnimIn", &AnimInfo::m_AnimIn)
        .Field("m_AnimOut", &AnimInfo::m_AnimOut)
        .Field("m_GroupNumber", &AnimInfo::m_GroupNumber);
}

void PlayAnimator::Describe(engine::Type<PlayAnimator>& type) {
    type.Field("m_PlayOnEnable", &PlayAnimator::m_PlayOnEnable)
        .Field("m_Anims", &PlayAnimator::m_Anims)
        .Method("PlayIn", &PlayAnimator::PlayIn)
        .Method("PlayIn_Group", &PlayAnimator::PlayIn_Group)
        .Method("PlayOut", &PlayAnimator::PlayOut)
        .Method("PlayOut_Group", &PlayAnimator::PlayOut_Group);
}

void PlayAnimator::OnEnable() {
    if (m_PlayOnEnable) PlayIn();
}

// Shared body of the four public methods. A null group means every entry; a pointer is used so
// that 0 remains an ordinary group number. PlayOut_Group(2), for instance, arrives with in false
// and group pointing at 2, and sets m_AnimOut on the entries whose m_GroupNumber is 2.
void PlayAnimator::Trigger(bool in, const int* group, std::string_view operation) {
    for (const AnimInfo& entry : m_Anims) {
        if (!entry.m_Anim) {
            // The view is turned into a string first because a string literal and a string_view
            // cannot be joined with +.
            engine::Log::Warning("WARNING: PlayAnimator." + std::string(operation) + " : Animator is null");
            continue;
        }
        if (group && entry.m_GroupNumber != *group) continue;
        // Here m_AnimIn and m_AnimOut are trigger names, not clips as in PlayAnimation, so the
        // animator's own transitions decide what plays.
        entry.m_Anim->SetTrigger(in ? entry.m_AnimIn : entry.m_AnimOut);
    }
}

void PlayAnimator::PlayIn() { Trigger(true, nullptr, "PlayIn"); }
// Passing the parameter's address is fine because Trigger finishes with it before returning.
void PlayAnimator::PlayIn_Group(int group) { Trigger(true, &group, "PlayIn_Group"); }
void PlayAnimator::PlayOut() { Trigger(false, nullptr, "PlayOut"); }
void PlayAnimator::PlayOut_Group(int group) { Trigger(false, &group, "PlayOut_Group"); }

}  // namespace VYK
