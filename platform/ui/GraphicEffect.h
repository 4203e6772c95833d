#pragma once

#include "platform/scene/Component.h"

namespace engine {

/// Something drawn behind the graphic on the same object. It fades with the graphic.
class GraphicEffect : public Component {
public:
    static void Describe(Type<GraphicEffect>& type) {
        type.Field("effectColor", &GraphicEffect::effectColor).Field("effectDistance", &GraphicEffect::effectDistance);
    }

    Color effectColor{0, 0, 0, 0.5f};
    Vec2 effectDistance{1, -1};
};

/// A copy, moved by the distance.
class Shadow final : public GraphicEffect {};

/// A border as wide as the distance.
class Outline final : public GraphicEffect {};

}  // namespace engine
