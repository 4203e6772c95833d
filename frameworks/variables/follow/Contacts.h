#pragma once

#include "frameworks/variables/values/Ordering.h"
#include "frameworks/variables/values/Types.h"
#include "platform/scene/Component.h"

namespace Variables {

/// Puts the other object of a 3D collision that begins into a variable.
class SetVariableOnCollsionEnter final : public engine::Component {
public:
    static void Describe(engine::Type<SetVariableOnCollsionEnter>& type);
    GameObjectField m_target;

private:
    void OnCollisionEnter(const engine::Collision& collision) override;
};

/// Puts the object of a collider that enters this trigger into a variable.
class SetVariableOnTriggerEnter final : public engine::Component {
public:
    static void Describe(engine::Type<SetVariableOnTriggerEnter>& type);
    GameObjectField m_target;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// The same for a 2D trigger.
class SetVariableOnTriggerEnter2D final : public engine::Component {
public:
    static void Describe(engine::Type<SetVariableOnTriggerEnter2D>& type);
    GameObjectField m_target;

private:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

/// Empties a variable as any 3D collision ends, whatever the variable holds.
class ClearVariableOnCollisionExit final : public engine::Component {
public:
    static void Describe(engine::Type<ClearVariableOnCollisionExit>& type);
    GameObjectField m_target;

private:
    void OnCollisionExit(const engine::Collision& collision) override;
};

/// Empties a variable as any collider leaves this trigger, even while another is still inside.
class ClearVariableOnTriggerExit final : public engine::Component {
public:
    static void Describe(engine::Type<ClearVariableOnTriggerExit>& type);
    GameObjectField m_target;

private:
    void OnTriggerExit(engine::Collider& other) override;
};

/// The same for a 2D trigger.
class ClearVariableOnTriggerExit2D final : public engine::Component {
public:
    static void Describe(engine::Type<ClearVariableOnTriggerExit2D>& type);
    GameObjectField m_target;

private:
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

/// Destroys an object once a number compares true against a threshold: as it is enabled, and at each write.
class DestroyBasedOnFloatValue final : public engine::Component {
public:
    static void Describe(engine::Type<DestroyBasedOnFloatValue>& type);

    FloatField m_value;
    Ordering m_ordering = Ordering::LESS_THAN;
    FloatReference m_threshold;
    GameObjectReference m_target;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Evaluate();
};

}  // namespace Variables
