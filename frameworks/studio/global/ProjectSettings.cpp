/*
 * Writes multi-touch and shadow distance on every device, then lets a Kindle's values overwrite
 * the shared quality, so the order of the two parts matters.
 */
#include "frameworks/studio/global/ProjectSettings.h"

#include "frameworks/common/StudioUtils.h"
#include "platform/input/Input.h"
#include "platform/render/Quality.h"

namespace Studio {

using namespace engine;

namespace {
constexpr float kShadowDistance = 10;
}  // namespace

void ApplyProjectSettings(const KindleQuality& kindle) {
    Input::SetMultiTouch(true);
    Quality& quality = Quality::Current();
    quality.shadowDistance = kShadowDistance;
    // On other devices `kindle` is not read, and the level, reflection probes, anti-aliasing and
    // shadow mode stay as they were.
    if (!Common::IsKindle()) return;
    quality.level = kindle.level;
    quality.realtimeReflectionProbes = kindle.realtimeReflectionProbes;
    quality.shadowDistance = kindle.shadowDistance;
    quality.antiAliasing = 0;
    quality.shadowResolution = ShadowResolution::Low;
    quality.shadows = ShadowQuality::Disabled;
}

}  // namespace Studio
