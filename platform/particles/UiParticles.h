#pragma once

#include "platform/ui/Graphic.h"

namespace engine {

/// Makes the particle systems at and below its object part of their canvas: they are drawn in its place among its
/// siblings, clipped by masks and faded by groups. Its `color` tints them, and its `material`, if it has one,
/// replaces theirs.
class UiParticles final : public Graphic {
public:
    UiParticles() { raycastTarget = false; }

    void Paint(Painter& painter, const Mat4& toWorld, Color tint) const override;

private:
    /// An effect is a point, and needs no rectangle.
    void OnCreate() override {}
};

}  // namespace engine
