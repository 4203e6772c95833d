#pragma once

#include "platform/scene/RectTransform.h"

namespace engine {

/// The children show only where the graphic beside this is not transparent, and take touches only in its rectangle.
class Mask final : public Component {
public:
    static void Describe(Type<Mask>& type) { type.Field("showMaskGraphic", &Mask::showMaskGraphic); }

    bool showMaskGraphic = true;
};

/// The children show, and take touches, only inside the object's rectangle. It needs no graphic.
class RectMask final : public Component {
private:
    void OnCreate() override { rect(); }
};

}  // namespace engine
