#include "games/playset/targets/Eating.h"

#include "games/playset/characters/Character.h"
#include "games/playset/characters/CharacterReactionManager.h"
#include "games/playset/objects/FerritObject.h"
#include "games/playset/objects/ObjectHelper.h"
#include "games/playset/objects/SceneObjectQuerier.h"
#include "games/playset/objects/SimplePropData.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace Playset {

void EdibleObject::Describe(engine::Type<EdibleObject>& type) {
    type.Field("m_petCanEat", &EdibleObject::m_petCanEat).Field("m_eatingEvents", &EdibleObject::m_eatingEvents);
}

void EdibleObject::OnCreate() {
    m_thisSpriteRender = GetComponent<engine::SpriteRenderer>();
    m_thisCollider = GetComponent<engine::Collider2D>();
    m_thisFerritObject = GetComponent<FerritObject>();
    if (!m_thisSpriteRender) engine::Log::Error("m_thisSpriteRender missing from the object {}", object().name());
    if (!m_thisCollider) engine::Log::Error("m_thisCollider missing from the object {}", object().name());
    if (!m_thisFerritObject) engine::Log::Error("m_thisFerritObject missing from the object {}", object().name());
}

void EdibleObject::OnEat(MouthTarget& mouth) {
    if (m_thisSpriteRender) m_thisSpriteRender->SetEnabled(false);
    if (m_thisFerritObject) m_thisFerritObject->SetEnabled(false);
    if (m_thisCollider) m_thisCollider->SetEnabled(false);
    StartRoutine(Eat(mouth));
}

engine::Routine EdibleObject::Eat(engine::Ref<MouthTarget> mouth) {
    const engine::Ref<Character> eater = mouth ? mouth->MouthOwner().As<Character>() : nullptr;
    if (const engine::Ref<CharacterReactionManager> reactions = CharacterReactionManager::Instance();
        reactions && eater) {
        reactions->CharacterEat(eater.Get());
        reactions->AllCharacterLaugh(eater.Get());
        reactions->PlayEatParticle(mouth->transform());
    }
    co_await FerritEvent::InvokeAndTemporarilyRemoveTapFunction(mouth ? mouth->MouthOwner() : nullptr, m_eatingEvents);
    if (mouth) mouth->StopEating();
    if (!m_thisFerritObject || !m_thisFerritObject->ReturnToOriginalPositionIfFlagged()) {
        engine::Destroy(object());
        co_return;
    }
    if (m_thisSpriteRender) m_thisSpriteRender->SetEnabled(true);
}

void MouthTarget::Describe(engine::Type<MouthTarget>& type) {
    type.Field("m_priority", &MouthTarget::m_priority)
        .Field("m_mouthOwner", &MouthTarget::m_mouthOwner)
        .Method("StopEating", &MouthTarget::StopEating);
}

void MouthTarget::OnStart() {
    if (!m_mouthOwner) m_mouthOwner = object().GetComponentInParent<FerritObject>();
    if (!m_mouthOwner) engine::Log::Error("Mouth Target on {} not attached to a FerritObject!", name());
    m_thisCollider = GetComponent<engine::Collider2D>();
    if (m_thisCollider) {
        m_thisCollider->isTrigger = true;
    } else {
        engine::Log::Error("Required Collider missing on {}", name());
    }
    SceneObjectQuerier::Instance()->RegisterDropTarget(*this);
    SceneObjectQuerier::Instance()->RegisterHoverTarget(*this);
}

void MouthTarget::OnDestroy() {
    if (const engine::Ref<SceneObjectQuerier> querier = SceneObjectQuerier::Instance()) {
        querier->UnRegisterDropTarget(*this);
        querier->UnRegisterHoverTarget(*this);
    }
}

bool MouthTarget::CanAcceptObject(FerritObject& object) {
    const engine::Ref<SimplePropData> data = object.PropData();
    return data && data->m_isEdible && !m_isEating;
}

void MouthTarget::AcceptObject(FerritObject& object) {
    m_isEating = true;
    if (const engine::Ref<EdibleObject> edible = object.GetComponent<EdibleObject>()) edible->OnEat(*this);
}

bool MouthTarget::IsPointOverlappingCollider(engine::Vec2 pos) {
    return ObjectHelper::IsInBounds(m_thisCollider.Get(), pos);
}

void MouthTarget::PreEat(bool open) {
    const engine::Ref<Character> character = m_mouthOwner.As<Character>();
    const engine::Ref<CharacterReactionManager> reactions = CharacterReactionManager::Instance();
    if (!character || !reactions) return;
    open ? reactions->CharacterPreEat(character.Get()) : reactions->CharacterStopPreEat(character.Get());
}

void MouthTarget::OnHoverEnter(FerritObject* object) {
    if (!object || !CanAcceptObject(*object)) return;
    PreEat(true);
    m_cachedEdible = object->GetComponent<EdibleObject>();
}

void MouthTarget::OnHoverExit(FerritObject* object) {
    if (!object || !m_cachedEdible || object->GetComponent<EdibleObject>() != m_cachedEdible) return;
    PreEat(false);
    m_cachedEdible = nullptr;
}

}  // namespace Playset
