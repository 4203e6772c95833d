#pragma once

#include <string>

#include "games/playset/objects/FerritObject.h"
#include "games/playset/targets/ObjectAttachPoint.h"

namespace engine {
class Animator;
class AudioClip;
class LimbSolver2D;
}  // namespace engine

namespace Playset {

/// A figure that the child carries around, seats, feeds and dresses: a 2D rig with an animator and two hands. Each
/// hand is an attach point with a limb solver, and reaches for a holdable prop that a finger brings near it on its
/// own side. Its name keys its reactions, its save and its bundle.
class Character final : public FerritObject, public IHoverTarget {
public:
    static void Describe(engine::Type<Character>& type);

    const std::string& GetName() const { return m_characterName; }
    engine::Ref<ObjectAttachPoint> LeftHandAttachPoint() const { return m_leftHandAttachPoint; }
    engine::Ref<ObjectAttachPoint> RightHandAttachPoint() const { return m_rightHandAttachPoint; }
    engine::Ref<engine::Animator> CharacterAnimator() const { return m_characterAnimator; }
    bool IsObjectInLeftHand(const FerritObject& object) const;
    bool IsObjectInRightHand(const FerritObject& object) const;
    /// Lets go of what the hand holds, and gives it; none when it holds nothing.
    engine::Ref<FerritObject> DropObjectInLeftHand();
    engine::Ref<FerritObject> DropObjectInRightHand();
    /// Whether the finger that holds `object` is within the hand's reach, on its side.
    bool IsObjectNearby(const ObjectAttachPoint& attachPoint, const FerritObject* object);
    /// Laughs, and surprises the others.
    void OnReceiveCostume();
    /// Also plays what the responses of the attach point's owner ask for.
    void ObjectAccepted(ObjectAttachPoint& attachPoint) override;
    void ObjectRemoved(ObjectAttachPoint& attachPoint) override;
    bool LeftHandReaching() const { return m_leftIKSolverActive; }
    bool RightHandReaching() const { return m_rightIKSolverActive; }

    // As a hover target it takes tools only, which play their effect on it.
    void OnHoverEnter(FerritObject* object) override;
    void OnHoverStay(FerritObject*) override {}
    void OnHoverExit(FerritObject* object) override;
    bool IsPointOverlappingCollider(engine::Vec2 pos) override { return IsPositionOverlappingWithCollider(pos); }
    bool CanAcceptObject(FerritObject& object) override;
    engine::Transform& GetTransform() const override { return transform(); }
    int Priority() const override { return m_priority; }
    void SetPriority(int priority) override { m_priority = priority; }

private:
    bool IsCharacterKind() const override { return true; }
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnLateUpdate() override;
    void FaceHands();
    /// Returns whether the hand reaches this frame.
    bool UpdateHandAttachIK(ObjectAttachPoint* hand, engine::LimbSolver2D* solver);

    std::string m_characterName;
    engine::Ref<engine::LimbSolver2D> m_leftHandSolver, m_rightHandSolver;
    engine::Ref<ObjectAttachPoint> m_leftHandAttachPoint, m_rightHandAttachPoint;
    engine::Ref<engine::AudioClip> m_costumeChangedAudio;
    bool m_holdableObjectNearby = false;
    engine::Ref<engine::Animator> m_characterAnimator;
    bool m_registeredWithReactionManager = false;
    bool m_leftIKSolverActive = false, m_rightIKSolverActive = false;
    int m_priority = -1;
};

/// A seat that takes characters only. A character carried over it while it is empty sits.
class CharacterAttachPoint final : public ObjectAttachPoint {
public:
    static void Describe(engine::Type<CharacterAttachPoint>& type);

    bool CanAcceptObject(FerritObject& object) override;
    void AcceptObject(FerritObject& object) override;
    void OnHoverEnter(FerritObject* object) override;
    void OnHoverStay(FerritObject*) override {}
    void OnHoverExit(FerritObject* object) override;

    bool m_inheritRotation = true;

private:
    void OnStart() override;
};

}  // namespace Playset
