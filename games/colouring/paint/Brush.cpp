/*
 * Registers the fields of a brush and of the line settings by name, each name beside the member it
 * stands for; a field added to either class needs its own entry here to be described.
 */
#include "games/colouring/paint/Brush.h"

namespace VelmoraColoring {

void Brush::Describe(engine::Type<Brush>& type) {
    type.Field("kind", &Brush::kind)
        .Field("erases", &Brush::erases)
        .Field("randomBrightness", &Brush::randomBrightness)
        .Field("bindsBrightness", &Brush::bindsBrightness)
        .Field("fixedAlpha", &Brush::fixedAlpha);
}

void LineConfig::Describe(engine::Type<LineConfig>& type) {
    type.Field("brush", &LineConfig::brush)
        .Field("color", &LineConfig::color)
        .Field("scale", &LineConfig::scale)
        .Field("texture", &LineConfig::texture)
        .Field("brightness", &LineConfig::brightness);
}

}  // namespace VelmoraColoring
