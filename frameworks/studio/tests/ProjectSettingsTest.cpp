/*
 * Applies one set of Kindle values on three simulated models and reads back the global input and
 * quality state. Each round has an engine of its own, and after its `CleanUp` the shared quality
 * must be back at the defaults.
 */
#include "frameworks/studio/global/ProjectSettings.h"

#include <gtest/gtest.h>

#include "platform/devices/simulated/SimulatedDevices.h"
#include "platform/input/Input.h"
#include "platform/render/Quality.h"
#include "testing/fixture/TestEngine.h"

namespace Studio {
namespace {

using engine::Quality;

TEST(ProjectSettings, AKindleTakesTheGamesLighterQualityAndTheNextGameNoneOfIt) {
    // What stays untouched off a Kindle is compared with a default-made `Quality{}`; there the
    // shadow distance alone has a fixed value, 10 instead of the Kindle's 20.
    const struct {
        const char* model;
        int level;
        float shadowDistance;
        bool probes;
        engine::ShadowQuality shadows;
    } cases[] = {{"Pixel 7", Quality{}.level, 10, Quality{}.realtimeReflectionProbes, Quality{}.shadows},
                 {"Amazon KFTRWI", 1, 20, true, engine::ShadowQuality::Disabled},
                 {"Kindle Fire", 1, 20, true, engine::ShadowQuality::Disabled}};
    for (const auto& c : cases) {
        rig::TestEngine engine;
        // The model is the one input that differs between rows, and it must be set before the
        // settings are applied.
        engine::Use<engine::SimulatedDevices>().model = c.model;
        ApplyProjectSettings({.level = 1, .realtimeReflectionProbes = true, .shadowDistance = 20});
        const Quality& quality = Quality::Current();
        EXPECT_TRUE(engine::Input::MultiTouch()) << c.model;
        EXPECT_EQ(quality.level, c.level) << c.model;
        EXPECT_EQ(quality.shadowDistance, c.shadowDistance) << c.model;
        EXPECT_EQ(quality.realtimeReflectionProbes, c.probes) << c.model;
        EXPECT_EQ(quality.shadows, c.shadows) << c.model;

        engine.CleanUp();
        EXPECT_EQ(Quality::Current().level, Quality{}.level) << "the next game starts at the usual quality";
        EXPECT_EQ(Quality::Current().shadowDistance, Quality{}.shadowDistance);
    }
}

}  // namespace
}  // namespace Studio
