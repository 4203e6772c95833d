/*
 * Puts a present dropped on a table into a box, and gives it back when the box is tapped. The
 * table clones a box design, starts that box's delayed wrapping and sends the box to itself as the
 * object to hold. The box then takes the present as a hidden child and remembers its former
 * parent. A tap reverses this and destroys the box. The table learns what its box contains through
 * `WrappedObject`, which is null until the delay has passed.
 */
#include "games/playset/targets/WrappingTable.h"

#include "games/playset/events/TapParticlePooling.h"
#include "games/playset/objects/FerritObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Playset {

void WrappedElement::Describe(engine::Type<WrappedElement>& type) {
    type.Field("m_revealParticle", &WrappedElement::m_revealParticle)
        .Field("m_transitionDelay", &WrappedElement::m_transitionDelay)
        .Field("m_wrapOnStart", &WrappedElement::m_wrapOnStart)
        .Field("m_clipToPlayOnOpen", &WrappedElement::m_clipToPlayOnOpen)
        .Method("Tap", &WrappedElement::Tap)
        .Method("PlayParticle", &WrappedElement::PlayParticle);
}

void WrappedElement::OnCreate() {
    FerritOwner = GetComponent<FerritObject>();
    if (!FerritOwner) engine::Log::Error("No FerritObject Component on {}!", engine::Strings::Excerpt(name()));
    m_spriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (!m_spriteRenderer) {
        engine::Log::Error("No Sprite Renderer Component on {}!", engine::Strings::Excerpt(name()));
        return;
    }
    // The box stays invisible until `Wrap` turns its sprite on, so during the delay the present is
    // still what is seen.
    m_spriteRenderer->SetEnabled(false);
}

void WrappedElement::OnStart() {
    // With no child, or with several, it is not clear what to wrap, so nothing is wrapped.
    if (!m_wrapOnStart || transform().ChildCount() != 1) return;
    if (const engine::Ref<FerritObject> only = transform().Child(0).object().GetComponent<FerritObject>()) Wrap(*only);
}

void WrappedElement::Init(FerritObject& objectToWrap) { StartRoutine(WrapAfterDelay(objectToWrap)); }

// Takes a `Ref` rather than a plain reference because the present may be destroyed during the
// wait; the test after it then ends the routine.
engine::Routine WrappedElement::WrapAfterDelay(engine::Ref<FerritObject> objectToWrap) {
    co_await engine::Seconds(m_transitionDelay);
    if (!objectToWrap) co_return;
    Wrap(*objectToWrap);
    PlayParticle();
}

void WrappedElement::Wrap(FerritObject& objectToWrap) {
    if (m_spriteRenderer) m_spriteRenderer->SetEnabled(true);
    m_wrappedFerritObject = objectToWrap;
    // Must be read before `SetParent`, or it would be the box every time. For a present wrapped
    // from the start it is the box, which `Tap` allows for.
    m_previousParent = objectToWrap.transform().parent();
    objectToWrap.transform().SetParent(transform());
    objectToWrap.transform().SetLocalPosition(engine::Vec3::Zero);
    objectToWrap.object().SetActive(false);
}

void WrappedElement::PlayParticle() {
    if (const engine::Ref<TapParticlePooling> pool = TapParticlePooling::Instance())
        pool->Tap(transform().position().xy(), m_revealParticle);
}

void WrappedElement::Tap() {
    const engine::Ref<FerritObject> present = m_wrappedFerritObject;
    if (!present) return;
    if (const engine::Ref<IMovable> movable = present->MovableScript()) movable->DetachFromAttachedPoint();
    PlayParticle();
    // Tested again because detaching and the particle run other code, which may have destroyed the
    // present.
    if (!present) return;
    present->object().SetActive(true);
    // The box is destroyed below, so a present that began as its child goes to no parent instead
    // of back under it.
    const bool parentWasBox = m_previousParent.Get() == &transform();
    present->transform().SetParent(parentWasBox ? nullptr : m_previousParent);
    if (const engine::Ref<engine::AudioSource> sound = present->GetComponent<engine::AudioSource>();
        sound && m_clipToPlayOnOpen)
        sound->PlayOneShot(m_clipToPlayOnOpen);
    m_wrappedFerritObject = nullptr;
    engine::Destroy(object());
}

void WrappingTable::Describe(engine::Type<WrappingTable>& type) {
    type.Base<ObjectAttachPoint>().Field("m_wrappingBoxesPrefabs", &WrappingTable::m_wrappingBoxesPrefabs);
}

void WrappingTable::OnStart() {
    ObjectAttachPoint::OnStart();
    // Without designs `m_shuffledBoxes` stays empty, and `WrapInNewBox` then leaves a dropped
    // present as it is.
    if (m_wrappingBoxesPrefabs.empty()) return;
    m_shuffledBoxes.emplace(m_wrappingBoxesPrefabs);
    // One draw, thrown away, shuffles the designs before the first present.
    (void)m_shuffledBoxes->GetNext();
}

bool WrappingTable::CanAcceptObject(FerritObject& object) {
    if (object.GetComponent<WrappedElement>()) return false;
    // The base class accepts on an occupied point in order to swap, so the second test is what
    // limits the table to one box.
    return ObjectAttachPoint::CanAcceptObject(object) && !AttachedObject;
}

void WrappingTable::AcceptObject(FerritObject& object) {
    // A box is held as it is. Without this branch the box that `WrapInNewBox` sends here would
    // itself be wrapped in a new box, and so on.
    if (object.GetComponent<WrappedElement>()) {
        ObjectAttachPoint::AcceptObject(object);
        return;
    }
    WrapInNewBox(object);
}

void WrappingTable::WrapInNewBox(FerritObject& present) {
    if (!m_shuffledBoxes) return;
    const engine::Ref<engine::SceneObject> design = m_shuffledBoxes->GetNext();
    if (!design) return;
    const engine::Vec3 at = SnappingPointPosition().WithZ(m_snappingPoint ? m_snappingPoint->position().z : 0);
    engine::SceneObject& box =
        engine::Clone(*design, engine::Placement{.position = at, .rotation = engine::Quat::Identity});
    const engine::Ref<WrappedElement> wrapping = box.GetComponent<WrappedElement>();
    if (!wrapping) {
        engine::Log::Error("Wrapping Box {} To spawn does not have {} component on it!",
                           engine::Strings::Excerpt(design->name()), "WrappedElement");
        return;
    }
    // Ends the hover effect on the present before it disappears into the box.
    OnHoverExit(&present);
    const engine::Ref<FerritObject> boxObject = box.GetComponent<FerritObject>();
    if (boxObject) boxObject->Initialize(false);
    // This only starts the delay, so the box is sent to the table while it is still empty. Until
    // `Wrap` has run, `RemoveObject` does not connect the present with this box.
    wrapping->Init(present);
    if (boxObject && boxObject->MovableScript()) boxObject->MovableScript()->SelectDropTarget(this);
}

engine::Ref<FerritObject> WrappingTable::RemoveObject(FerritObject* object) {
    const engine::Ref<FerritObject> box = AttachedObject;
    if (!box) return nullptr;
    const engine::Ref<WrappedElement> wrapping = box->GetComponent<WrappedElement>();
    // Null asks for whatever is there. A held object without a `WrappedElement` can be asked for
    // only by null or by itself.
    const bool asksForThisBox =
        !object || object == box.Get() || (wrapping && wrapping->WrappedObject().Get() == object);
    if (!asksForThisBox) return nullptr;
    return ObjectAttachPoint::RemoveObject(object);
}

}  // namespace Playset
