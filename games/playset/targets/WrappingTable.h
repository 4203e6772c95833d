#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frameworks/appshell/util/ShuffleBag.h"
#include "games/playset/objects/Interfaces.h"
#include "games/playset/targets/ObjectAttachPoint.h"
#include "platform/scene/Component.h"

namespace engine {
class AudioClip;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace Playset {

/// A box that a present is wrapped in. Tapped, it opens: the present comes out where the box stood, and the box goes.
class WrappedElement final : public engine::Component, public ITappable {
public:
    static void Describe(engine::Type<WrappedElement>& type);

    /// Wraps `objectToWrap` after the box's transition delay.
    void Init(FerritObject& objectToWrap);
    void Tap() override;
    void PlayParticle();
    engine::Ref<FerritObject> WrappedObject() const { return m_wrappedFerritObject; }

    std::string m_revealParticle;
    engine::Ref<FerritObject> FerritOwner;
    float m_transitionDelay = 0.1f;  ///< Seconds.
    bool m_wrapOnStart = false;      ///< Wraps the box's only child as the scene starts.
    engine::Ref<engine::AudioClip> m_clipToPlayOnOpen;

private:
    void OnCreate() override;
    void OnStart() override;
    engine::Routine WrapAfterDelay(engine::Ref<FerritObject> objectToWrap);
    void Wrap(FerritObject& objectToWrap);

    engine::Ref<FerritObject> m_wrappedFerritObject;
    engine::Ref<engine::Transform> m_previousParent;
    engine::Ref<engine::SpriteRenderer> m_spriteRenderer;
};

/// A table that wraps a present dropped on it in a box of a design drawn at random, and holds the box until it is
/// opened. It takes one present at a time, and never a box.
class WrappingTable final : public ObjectAttachPoint {
public:
    static void Describe(engine::Type<WrappingTable>& type);

    bool CanAcceptObject(FerritObject& object) override;
    void AcceptObject(FerritObject& object) override;
    /// Lets go of the box on the table only when asked for it or for the present inside it: a present opened from a
    /// box that was carried off leaves the table's box where it is.
    engine::Ref<FerritObject> RemoveObject(FerritObject* object) override;

    std::vector<engine::Ref<engine::SceneObject>> m_wrappingBoxesPrefabs;  ///< Templates with a `WrappedElement`.

private:
    void OnStart() override;
    void WrapInNewBox(FerritObject& present);

    std::optional<Quillstep::ShuffleBag<engine::Ref<engine::SceneObject>>> m_shuffledBoxes;
};

}  // namespace Playset
