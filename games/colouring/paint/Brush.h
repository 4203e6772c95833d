#pragma once

#include "platform/core/math/Color.h"
#include "platform/render/Texture.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"

namespace VelmoraColoring {

/// What a brush does where it touches the page.
enum class BrushKind {
    Line,   ///< Discs along the finger's path.
    Fill,   ///< The whole region under the first point.
    Stamp,  ///< The line texture, once, centred on the point.
};

/// A brush of the painting layer. Its name is what tools and the canvas input tell brushes apart by.
class Brush final : public engine::DataAsset {
public:
    static void Describe(engine::Type<Brush>& type);

    BrushKind kind = BrushKind::Line;
    bool erases = false;            ///< Paints the canvas's background colour, whatever the line's colour.
    bool randomBrightness = false;  ///< Each step of a stroke takes a value between half and full brightness.
    bool bindsBrightness = false;   ///< The line's brightness darkens or lightens the colour.
    float fixedAlpha = -1;          ///< From 0 to 1: the paint's alpha, clear on "no paint" grey. Below 0: as chosen.
};

/// What the next stroke paints with: brush, colour, size and texture.
class LineConfig final : public engine::Component {
public:
    static void Describe(engine::Type<LineConfig>& type);

    engine::Ref<Brush> brush;
    engine::Color color = engine::Color::Black;
    float scale = 0.2f;                    ///< The size: a line's radius is this times the canvas's `brushRadius`.
    engine::Ref<engine::Texture> texture;  ///< A stamp's picture or a pattern's tile; may be absent.
    float brightness = 1;
};

}  // namespace VelmoraColoring
