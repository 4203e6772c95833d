#include <gmock/gmock.h>

#include <cmath>

#include "games/kart/Register.h"
#include "games/kart/world/utils/Shaker.h"
#include "platform/scene/SceneObject.h"
#include "testing/fixture/TestEngine.h"

namespace Zipwick {
namespace {

constexpr float kStep = 1.f / 60;
constexpr engine::Vec3 kRest{1, 2, 3};

class Shaking : public ::testing::Test {
protected:
    Shaking() {
        camera.transform().SetPosition(kRest);
        shaker.maxAmpX = 1;
        shaker.maxAmpY = 0.5f;
        shaker.freqX = 0.1f;
        shaker.freqY = 0.25f;
        shaker.duration = 0.5f;
    }
    engine::Vec3 Offset() const { return camera.transform().position() - kRest; }

    rig::TestEngine test{Register};
    engine::SceneObject& camera = engine::SceneObject::Create("VehicleCamera");
    Shaker& shaker = camera.AddComponent<Shaker>();
};

// The camera swings about its place, less and less, and stops exactly there; a second shake starts the full length
// again, and a shake of no length does nothing.
TEST_F(Shaking, SwingsAboutItsPlaceFadingAndStopsThere) {
    shaker.Shake();
    float largest = 0;
    for (float t = kStep; t < 0.3f; t += kStep) {
        test.Step(1);
        const float left = 0.5f - t;
        EXPECT_NEAR(Offset().x, std::sin(left * 2 * 3.14159265f / 0.1f) * left / 0.5f, 1e-3f) << t;
        EXPECT_NEAR(Offset().y, 0.5f * std::sin(left * 2 * 3.14159265f / 0.25f) * left / 0.5f, 1e-3f) << t;
        largest = std::max(largest, std::fabs(Offset().x));
    }
    EXPECT_GT(largest, 0.3f);
    shaker.Shake();
    test.RunFor(0.45f);
    EXPECT_TRUE(shaker.Shaking()) << "the second shake lasts its whole length";
    test.RunFor(0.1f);
    EXPECT_FALSE(shaker.Shaking());
    EXPECT_LT(engine::Distance(camera.transform().position(), kRest), 1e-5f);

    shaker.duration = 0;
    shaker.Shake();
    EXPECT_FALSE(shaker.Shaking());
}

// An axis of frequency 0 stays still, in every later shake too. The delay holds back the first shake only. A camera
// placed anew while it shakes ends at its new place.
TEST_F(Shaking, KeepsAStillAxisStillWaitsOnceAndRidesOnANewPlace) {
    shaker.freqY = 0;
    shaker.delay = 0.2f;
    shaker.Shake();
    test.RunFor(0.19f);
    EXPECT_EQ(camera.transform().position(), kRest) << "still waiting";
    for (int shake = 0; shake < 2; ++shake) {
        if (shake == 1) shaker.Shake();
        for (int frame = 0; frame < 10; ++frame) {
            test.Step(1);
            EXPECT_EQ(Offset().y, 0) << shake;
        }
        EXPECT_NE(Offset().x, 0) << "shake " << shake << " moves at once";
    }
    constexpr engine::Vec3 placed{10, 0, 0};
    camera.transform().SetPosition(placed);
    test.RunFor(0.6f);
    EXPECT_FALSE(shaker.Shaking());
    EXPECT_LT(engine::Distance(camera.transform().position(), placed), 1e-5f);
}

}  // namespace
}  // namespace Zipwick
