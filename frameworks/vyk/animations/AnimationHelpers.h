#pragma once

#include <string>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/core/Routine.h"
#include "platform/scene/Component.h"

namespace VYK {

// Components that designers bind to animation events, interface events and messages by name. A clip is played as the
// animator's state of the same name.

/// Plays clips chosen by a sub id.
class EventAnimation final : public engine::Component {
public:
    struct SubAnimationData {
        static void Describe(engine::Type<SubAnimationData>& type);
        void PlayClip(engine::Ref<engine::Animator> animation) const;

        int m_SubDataID = 0;
        engine::Ref<engine::AnimationClip> m_Clip;
        float m_Speed = 1;  ///< Kept with the entry; playing does not use it.
    };
    struct AnimationData {
        static void Describe(engine::Type<AnimationData>& type);

        engine::Ref<engine::Animator> m_Animation;
        std::vector<SubAnimationData> m_Clips;
    };

    static void Describe(engine::Type<EventAnimation>& type);
    void PlayBySubID(int index);

    bool m_HideChildrenRendererAtStart = false;
    std::vector<AnimationData> m_Animations;

private:
    void OnCreate() override;
};

/// Sets animator parameters chosen by an id, and may set its first entry whenever it is enabled.
class EventAnimator final : public engine::Component {
public:
    enum class ParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

    struct AnimatorData {
        static void Describe(engine::Type<AnimatorData>& type);

        int m_DataID = 0;
        engine::Ref<engine::Animator> m_Animator;
        std::string m_Parameter;
        ParameterType m_ParameterType = ParameterType::Trigger;
        float m_FloatValue = 0;
        int m_IntValue = 0;
        bool m_BoolValue = false;
    };

    static void Describe(engine::Type<EventAnimator>& type);
    void PlayAnimator(int id);
    void PoolOnStart();
    void PlaySubAnimator(const AnimatorData& data);

    bool m_HideChildrenRendererAtStart = false;
    bool m_Root = false;
    AnimatorData m_FirstAnimator;
    std::vector<AnimatorData> m_Animators;

private:
    void OnCreate() override;
    void OnEnable() override;
};

/// Plays in, idle and out clips on several animators, all or one group.
class PlayAnimation final : public engine::Component {
public:
    struct AnimInfo {
        static void Describe(engine::Type<AnimInfo>& type);

        /// Takes `animation` and its first clips, in the order of its states: one is the in clip; two are in and out;
        /// three or more are in, idle and out. A clip that it does not name keeps its value.
        void FeedClips(engine::Ref<engine::Animator> animation);

        engine::Ref<engine::Animator> m_Anim;
        engine::Ref<engine::AnimationClip> m_AnimIn, m_AnimIdle, m_AnimOut;
        int m_GroupNumber = 0;
    };

    static void Describe(engine::Type<PlayAnimation>& type);
    void PlayIn();
    void PlayIn_Group(int group);
    void PlayOut();
    void PlayOut_Group(int group);

    bool m_PlayOnEnable = false;
    std::vector<AnimInfo> m_Anims;

private:
    void OnEnable() override;
    engine::Routine IdleAfter(engine::Ref<engine::Animator> animator, engine::Ref<engine::AnimationClip> in,
                              engine::Ref<engine::AnimationClip> idle);
};

/// Sets in and out triggers on several animators, all or one group.
class PlayAnimator final : public engine::Component {
public:
    struct AnimInfo {
        static void Describe(engine::Type<AnimInfo>& type);

        engine::Ref<engine::Animator> m_Anim;
        std::string m_AnimIn, m_AnimOut;
        int m_GroupNumber = 0;
    };

    static void Describe(engine::Type<PlayAnimator>& type);
    void PlayIn();
    void PlayIn_Group(int group);
    void PlayOut();
    void PlayOut_Group(int group);

    bool m_PlayOnEnable = false;
    std::vector<AnimInfo> m_Anims;

private:
    void OnEnable() override;
    void Trigger(bool in, const int* group, std::string_view operation);
};

}  // namespace VYK
