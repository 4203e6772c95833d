/*
 * Holds the variable code that needs no value type.
 */
#include "frameworks/variables/values/Variable.h"

#include "platform/core/Nesting.h"

namespace Variables {

void VariableBase::Describe(engine::Type<VariableBase>& type) {
    type.Field("m_developerDescription", &VariableBase::m_developerDescription);
}

void VariableBase::RaiseNested(engine::FunctionRef<void()> raise) {
    // Lives until raise returns, so it spans writes made by listeners.
    const engine::Nesting nesting;
    raise();
}

}  // namespace Variables
