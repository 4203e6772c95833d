/*
 * Hands out the one quality record that the render service holds.
 */
#include "platform/render/Quality.h"

#include "platform/render/internal/RenderService.h"

namespace engine {

Quality& Quality::Current() { return Use<RenderService>().quality; }

}  // namespace engine
