/*
 * Each light adds itself to the render service's list on construction, and its four fields are
 * described by name.
 */
#include "platform/render/Light.h"

#include "platform/render/internal/RenderService.h"

namespace engine {

Light::Light() { Use<RenderService>().lights.Add(*this); }

void Light::Describe(Type<Light>& type) {
    type.Field("kind", &Light::kind)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range);
}

}  // namespace engine
