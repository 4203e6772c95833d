#include "frameworks/variables/bindings/IndexRules.h"

namespace Variables {

bool TestIndex(IndiceMonitorType test, int index, int length) {
    switch (test) {
        case IndiceMonitorType::LESS_THAN_ZER0: return index > 0;
        case IndiceMonitorType::MORE_THAN_SIZE: return index < length - 1;
        case IndiceMonitorType::GENERALLY_INVALID: return index >= 0 && index < length;
    }
    return false;
}

void KeepIndex(IntVariable& index, engine::FunctionRef<int()> length, IndexKeeping keeping) {
    // Each correcting write is heard, also by this component's own listener, which then finds the index inside.
    if (length() == 0) return;
    if (index.Value() < 0) index.SetValue(keeping == IndexKeeping::WRAP ? length() - 1 : 0);
    const int count = length();
    if (count > 0 && index.Value() >= count) index.SetValue(keeping == IndexKeeping::WRAP ? 0 : count - 1);
}

}  // namespace Variables
