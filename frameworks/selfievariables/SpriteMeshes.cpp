/*
 * Keeps a mesh instance in step with a variable: enabling pushes the value held at that moment,
 * and from then until disabling each write reaches the same handler.
 */
#include "frameworks/selfievariables/SpriteMeshes.h"

#include "frameworks/variables/values/Listening.h"

namespace Variables {

void SetSpriteMeshFromVariable::Describe(engine::Type<SetSpriteMeshFromVariable>& type) {
    type.Field("m_target", &SetSpriteMeshFromVariable::m_target)
        .Field("m_source", &SetSpriteMeshFromVariable::m_source);
}

void SetSpriteMeshFromVariable::OnEnable() {
    const engine::Ref<engine::SpriteMesh> held = m_source.Variable()->Value();
    // Nothing has changed yet, so the held mesh stands in for both current and previous; the
    // handler reads only the first.
    OnSpriteMeshChanged(held, held);
    Listen(m_source, *this, &SetSpriteMeshFromVariable::OnSpriteMeshChanged);
}

void SetSpriteMeshFromVariable::OnDisable() {
    StopListening(m_source, *this, &SetSpriteMeshFromVariable::OnSpriteMeshChanged);
}

void SetSpriteMeshFromVariable::OnSpriteMeshChanged(const engine::Ref<engine::SpriteMesh>& current,
                                                    const engine::Ref<engine::SpriteMesh>&) {
    m_target->SetSpriteMesh(current);
}

}  // namespace Variables
