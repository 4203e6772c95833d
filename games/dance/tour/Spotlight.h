#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"

namespace Tressol::Nivra::UI {

/// A rectangle that takes the size of an element and, by the parent constraint beside it, follows it.
class Spotlight final : public engine::Component {
public:
    static void Describe(engine::Type<Spotlight>& type);

    /// Without a target it shrinks to nothing.
    void SwitchRectSource(engine::Ref<engine::RectTransform> target);
};

}  // namespace Tressol::Nivra::UI
