#pragma once

#include "games/playset/characters/AnimationToPlay.h"
#include "games/playset/objects/Interfaces.h"
#include "games/playset/targets/ObjectAttachPoint.h"
#include "platform/scene/Component.h"

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace Playset {

class Slide;

/// The carrier that the slide's animator moves down the path; the rider follows it while its animation plays.
class SlideAnimatingObject final : public engine::Component {
public:
    static void Describe(engine::Type<SlideAnimatingObject>& type);

    /// Plays `overrideAnimation`, or the default ride when it is blank.
    void PlaySlideAnimation(const std::string& overrideAnimation);
    void SetParentSlide(Slide& parentSlide);
    engine::Ref<Slide> GetSlideParent() const { return m_parentSlide; }
    /// An animation event half way down: the rider turns round.
    void AnimationEvent_FlipObject();
    bool CanPlayAnimation() const { return m_canPlayAnimation; }
    bool PlayingAnimation() const { return m_playingAnimation; }

    Playset::AnimationToPlay AnimationToPlay;  ///< The default ride.
    bool m_resetOnFinish = false;              ///< Back at the first pose once a ride ends.

private:
    void OnCreate() override;
    void OnUpdate() override;
    engine::Routine Finish();

    engine::Ref<Slide> m_parentSlide;
    engine::Ref<engine::Animator> m_animator;
    bool m_canPlayAnimation = false;
    bool m_playingAnimation = false;
    std::string m_lastAnimationPlayed;
};

/// A slide: a character or prop dropped on it rides the carrier down, and is let go at the bottom with an effect and
/// a sound. A character dragged over it sits, ready to go.
class Slide final : public engine::Component, public IDropTarget, public IHoverTarget {
public:
    static void Describe(engine::Type<Slide>& type);

    int Priority() const override { return m_priority; }
    void SetPriority(int priority) override { m_priority = priority; }
    bool CanAcceptObject(FerritObject& object) override;
    bool HasAttachedObject(FerritObject* object) const override;
    void AcceptObject(FerritObject& object) override;
    engine::Ref<FerritObject> RemoveObject(FerritObject* object) override;
    engine::Ref<FerritObject> GetAttachedObject() const override { return m_attachedObject; }
    engine::Ref<FerritObject> GetAttachedOwner() const override { return m_owner; }
    engine::Transform& GetTransform() const override;
    bool IsPointOverlappingCollider(engine::Vec2 pos) override;
    void OnHoverEnter(FerritObject* object) override;
    void OnHoverStay(FerritObject*) override {}
    void OnHoverExit(FerritObject* object) override;

    /// Turns the rider round about the vertical axis.
    void InvertDirection();

    int m_priority = 0;
    engine::Ref<SlideAnimatingObject> m_animatingObject;
    FilterFlags m_filter;
    bool m_rightFacing = false;
    engine::Ref<engine::ParticleSystem> m_endVFX;
    engine::Ref<engine::AudioSource> m_audioSrc;
    engine::Ref<engine::AudioClip> m_startSFX;
    engine::Ref<engine::AudioClip> m_endSFX;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    engine::Routine MoveGivenFerritObject();
    void Detach(FerritObject& rider);

    engine::Ref<FerritObject> m_owner;
    engine::Ref<FerritObject> m_attachedObject;
    engine::RoutineHandle m_moveGivenFerritObjectRoutine;
};

}  // namespace Playset
