#pragma once

#include "games/playset/targets/FillableContents.h"
#include "games/playset/targets/ObjectAttachPoint.h"
#include "games/playset/targets/PassingDropTarget.h"

namespace engine {
class AudioClip;
class AudioSource;
class Collider2D;
class RectTransform;
}  // namespace engine

namespace Playset {

/// A bin: what it takes vanishes, or goes back where it began when so flagged, with a sound. Never a pet or a toy.
class DestroyOnDrop final : public PassingDropTarget {
public:
    static void Describe(engine::Type<DestroyOnDrop>& type);

    bool CanAcceptObject(FerritObject& object) override;
    void AcceptObject(FerritObject& object) override;
    engine::Transform& GetTransform() const override { return transform(); }
    bool IsPointOverlappingCollider(engine::Vec2 pos) override;

    engine::Ref<engine::AudioClip> m_sfx;
    FilterFlags m_filter;

private:
    void OnCreate() override;

    engine::Ref<engine::AudioSource> m_source;
    engine::Ref<engine::Collider2D> m_triggerCollider;
};

/// A pot or bowl that a matching ingredient fills when dropped on it; the ingredient is used up. Once filled it takes
/// nothing more until it is emptied.
class FillAndDestroyDropTarget final : public PassingDropTarget {
public:
    static void Describe(engine::Type<FillAndDestroyDropTarget>& type);

    bool CanAcceptObject(FerritObject& object) override;
    void AcceptObject(FerritObject& object) override;
    engine::Transform& GetTransform() const override;
    bool IsPointOverlappingCollider(engine::Vec2 pos) override;
    void ForceEmpty();
    bool Filled() const { return m_requirement.filled; }

    FillRequirements m_requirement;

private:
    void OnCreate() override;
};

/// The drop zone of the open character panel: a character dropped on it keeps what it wears in the save, and leaves
/// the scene, so that its bubble comes back.
class CharacterSelectDropTarget final : public PassingDropTarget {
public:
    static void Describe(engine::Type<CharacterSelectDropTarget>& type);

    bool CanAcceptObject(FerritObject& object) override;
    void AcceptObject(FerritObject& object) override;
    engine::Transform& GetTransform() const override;
    /// Whether the world point is on the panel's rectangle on the screen; never while the panel is closed.
    bool IsPointOverlappingCollider(engine::Vec2 pos) override;

private:
    void OnCreate() override;

    engine::Ref<engine::RectTransform> m_rectTransform;
};

/// Tells the scene what was dropped on it, through its event, and lets it go at once.
class OnReceiveInvokeEvent final : public PassingDropTarget {
public:
    static void Describe(engine::Type<OnReceiveInvokeEvent>& type);

    bool CanAcceptObject(FerritObject& object) override;
    void AcceptObject(FerritObject& object) override;
    engine::Transform& GetTransform() const override { return transform(); }
    bool IsPointOverlappingCollider(engine::Vec2 pos) override;

    FerritObjectEventWrapper OnReceivedEvent;
    FilterFlags m_filter;

private:
    void OnCreate() override;
};

}  // namespace Playset
