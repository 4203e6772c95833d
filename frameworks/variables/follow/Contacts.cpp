/*
 * Turns physics contacts into writes of an object variable, and writes of a number variable into
 * the destruction of an object. The six contact components decide nothing: a contact that begins
 * goes through Put, one that ends through Clear, and both hand a reference to Write, so the
 * variable holds the outcome of the latest contact reported. DestroyBasedOnFloatValue works the
 * other way round, listening to its number from enabling to disabling.
 */
#include "frameworks/variables/follow/Contacts.h"

#include "frameworks/variables/values/Listening.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/SceneObject.h"

namespace Variables {
namespace {

// Takes the member's address from outside the class, so m_target must stay public in each
// component described this way.
template <class C>
void DescribeTarget(engine::Type<C>& type) {
    type.Field("m_target", &C::m_target);
}

void Put(const GameObjectField& field, engine::SceneObject& object) {
    Write(field, engine::Ref<engine::SceneObject>(object));
}
void Clear(const GameObjectField& field) { Write(field, engine::Ref<engine::SceneObject>()); }

}  // namespace

void SetVariableOnCollsionEnter::Describe(engine::Type<SetVariableOnCollsionEnter>& type) { DescribeTarget(type); }
void SetVariableOnCollsionEnter::OnCollisionEnter(const engine::Collision& collision) {
    Put(m_target, collision.object());
}

void SetVariableOnTriggerEnter::Describe(engine::Type<SetVariableOnTriggerEnter>& type) { DescribeTarget(type); }
void SetVariableOnTriggerEnter::OnTriggerEnter(engine::Collider& other) { Put(m_target, other.object()); }

void SetVariableOnTriggerEnter2D::Describe(engine::Type<SetVariableOnTriggerEnter2D>& type) { DescribeTarget(type); }
void SetVariableOnTriggerEnter2D::OnTriggerEnter2D(engine::Collider2D& other) { Put(m_target, other.object()); }

void ClearVariableOnCollisionExit::Describe(engine::Type<ClearVariableOnCollisionExit>& type) { DescribeTarget(type); }
void ClearVariableOnCollisionExit::OnCollisionExit(const engine::Collision&) { Clear(m_target); }

void ClearVariableOnTriggerExit::Describe(engine::Type<ClearVariableOnTriggerExit>& type) { DescribeTarget(type); }
void ClearVariableOnTriggerExit::OnTriggerExit(engine::Collider&) { Clear(m_target); }

void ClearVariableOnTriggerExit2D::Describe(engine::Type<ClearVariableOnTriggerExit2D>& type) { DescribeTarget(type); }
void ClearVariableOnTriggerExit2D::OnTriggerExit2D(engine::Collider2D&) { Clear(m_target); }

void DestroyBasedOnFloatValue::Describe(engine::Type<DestroyBasedOnFloatValue>& type) {
    type.Field("m_value", &DestroyBasedOnFloatValue::m_value)
        .Field("m_ordering", &DestroyBasedOnFloatValue::m_ordering)
        .Field("m_threshold", &DestroyBasedOnFloatValue::m_threshold)
        .Field("m_target", &DestroyBasedOnFloatValue::m_target);
}

void DestroyBasedOnFloatValue::OnEnable() {
    // Comes before listening, so that a number which already passes the comparison counts without
    // waiting for a write.
    Evaluate();
    Listen(m_value, *this, &DestroyBasedOnFloatValue::Evaluate);
}

void DestroyBasedOnFloatValue::OnDisable() { StopListening(m_value, *this, &DestroyBasedOnFloatValue::Evaluate); }

void DestroyBasedOnFloatValue::Evaluate() {
    // A comparison without a result counts as false and destroys nothing. The threshold is read
    // afresh here but not listened to: a change of it takes effect at the next write of m_value or
    // the next enabling.
    if (Compare(m_ordering, m_value.Variable()->Value(), m_threshold.Value()).value_or(false)) {
        engine::Destroy(m_target.Value());
    }
}

}  // namespace Variables
