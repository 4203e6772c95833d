/*
 * Drives `ARTapToPlace` on a simulated phone: the test aims the camera by pitch and yaw, lets time
 * run, taps the middle of the screen and counts the copies among the scene's roots. The fixture
 * builds a scene of an AR rig, a pin and a castle, and hands the last two to the placer.
 */
#include "frameworks/studio/ar/ArTapToPlace.h"

#include <gtest/gtest.h>

#include "platform/core/Screen.h"
#include "platform/devices/Register.h"
#include "platform/devices/simulated/SimulatedDevices.h"
#include "platform/input/Input.h"
#include "platform/render/Register.h"
#include "platform/scene/Scenes.h"
#include "testing/fixture/TestEngine.h"
#include "tools/content/Devices.h"

namespace Studio {
namespace {

using namespace engine;

struct TapToPlace : testing::Test, rig::TestEngine {
    TapToPlace() : TestEngine({RegisterRender, RegisterDevices}) {
        content::Scene scene;
        scene.Add(content::ArRig());
        scene.Add("Pin");
        scene.Add("Castle").At(0, -50, 0);
        Load(scene.ToJson());
        placer.objectToPlace = Find("Castle");
        placer.placementIndicator = Find("Pin");
    }

    // The finger goes down and up at the same point, with a step after each so that the two events
    // are handled apart.
    void Touch() {
        const Vec2 middle = Screen::Size() / 2;
        Input::Post({.kind = InputEvent::Kind::FingerDown, .id = 1, .x = middle.x, .y = middle.y});
        Step();
        Input::Post({.kind = InputEvent::Kind::FingerUp, .id = 1, .x = middle.x, .y = middle.y});
        Step();
    }

    // The exact name leaves out the original, which is still called "Castle".
    static std::vector<Ref<SceneObject>> Placed() {
        std::vector<Ref<SceneObject>> placed;
        for (const Ref<SceneObject>& root : Scenes::AllRoots()) {
            if (root->name() == "Castle(Clone)") placed.push_back(root);
        }
        return placed;
    }

    // Both references are set after the engine base is built and before the constructor's body, so
    // `placer` exists when the body gives it its objects.
    SimulatedDevices& phone = Use<SimulatedDevices>();
    ARTapToPlace& placer = SceneObject::Create("Placer").AddComponent<ARTapToPlace>();
};

// The floor's own pose has no turn: only the camera's heading can turn what is placed.
TEST_F(TapToPlace, PlacesACopyAtEveryTouchTurnedTheWayTheCameraLooks) {
    phone.pitch = 45;
    phone.yaw = 30;
    RunFor(1.2f);
    ASSERT_TRUE(placer.placementPoseIsValid);
    EXPECT_TRUE(Find("Pin").IsActive());
    EXPECT_NEAR(Find("Pin").transform().eulerAngles().y, 30, 0.1f);

    Touch();
    Touch();
    ASSERT_EQ(Placed().size(), 2u) << "no limit, and no test of the UI";
    const Transform& placed = Placed().front()->transform();
    EXPECT_NEAR(placed.eulerAngles().y, 30, 0.1f);
    EXPECT_NEAR(placed.position().y, Find("Pin").transform().position().y, 0.01f) << "on the floor, at the pin";

    // A negative pitch looks up, so the pin hides and a touch adds nothing to the two copies.
    phone.pitch = -30;
    RunFor(0.5f);
    EXPECT_FALSE(placer.placementIndicator->IsActive()) << "no floor above the horizon";
    Touch();
    EXPECT_EQ(Placed().size(), 2u);
}

}  // namespace
}  // namespace Studio
