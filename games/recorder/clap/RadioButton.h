#pragma once

#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"

namespace SigilIDCreator {

/// An on/off switch, shown by its animator's flag "toggle".
class RadioButton final : public engine::Component {
public:
    static void Describe(engine::Type<RadioButton>& type);

    bool GetValue() const { return value; }
    void SetValue(bool on);
    void ToggleOnOff() { SetValue(!value); }

    engine::Ref<engine::Animator> animator;
    bool delay = false;  ///< Unused.

private:
    bool value = false;
};

}  // namespace SigilIDCreator
