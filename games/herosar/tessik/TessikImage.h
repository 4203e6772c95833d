#pragma once

#include "games/herosar/tessik/TessikFile.h"
#include "platform/core/math/Geometry.h"
#include "platform/core/math/Rect.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiMesh.h"

namespace com::lantermoss::kestroar {

/// An image whose sprite is drawn through a layer's matrix, about the symbol's registration point.
class TessikImage final : public engine::Image {
public:
    /// Does nothing if neither has changed, unless it is forced.
    void UpdateGeometry(const TessikMatrix& newMatrix, engine::Vec2 newOffset, bool forced);
    /// Where a vertex of the sprite, in sprite units, lands for an image of the rectangle `r`.
    engine::Vec2 AdjustPoint(engine::Vec2 p, const engine::Rect& r) const;
    /// In the world.
    engine::Bounds GetBounds() const;

    void BuildMesh(engine::UiMesh& mesh) const override;

private:
    TessikMatrix matrix;
    engine::Vec2 offset;
};

}  // namespace com::lantermoss::kestroar
