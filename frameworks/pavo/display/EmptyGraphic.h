#pragma once

#include "platform/ui/Graphic.h"

namespace Pavo {

/// Draws nothing, and takes touches over its rectangle.
class EmptyGraphic final : public engine::Graphic {
public:
    void BuildMesh(engine::UiMesh&) const override {}
};

}  // namespace Pavo
