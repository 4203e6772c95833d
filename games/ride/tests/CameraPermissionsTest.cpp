/*
 * Runs the camera permission step against simulated devices and checks which way it leads into
 * Play: without AR, after a grant and after a refusal. The fixture registers a tiny Play scene
 * whose single object tells that it has loaded. A test sets up the simulated phone first, then
 * calls Ask() to start the controller, and runs the engine until that object or the camera picture
 * appears.
 */
#include <gmock/gmock.h>

#include "games/ride/Register.h"
#include "games/ride/camerapermissions/CameraPermissions.h"
#include "games/ride/global/GameManager.h"
#include "platform/devices/Register.h"
#include "platform/devices/simulated/SimulatedDevices.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace QBTrundleLine {
namespace {

using namespace engine;

class CameraAsk : public testing::Test, public rig::TestEngine {
protected:
    CameraAsk() : TestEngine({RegisterDevices, RegisterUi, Register}) {
        Scenes::AddBuiltIn({"Scenes/Play", Json::Parse(R"({"objects":[{"name":"Play Screen"}]})")});
        SceneObject& managerObject = SceneObject::Create("Game Manager");
        managerObject.AddComponent<PlayerProgress>();
        manager = managerObject.AddComponent<GameManager>();
    }

    static SimulatedDevices& phone() { return Use<SimulatedDevices>(); }
    CameraPermissionsController& Ask() {
        SceneObject& object = SceneObject::Create("Permissions");
        // Kept inactive while the controller is added, so that messagePanel is already set when
        // the object becomes active.
        object.SetActive(false);
        CameraPermissionsController& controller = object.AddComponent<CameraPermissionsController>();
        controller.messagePanel = SceneObject::Create("Message");
        object.SetActive(true);
        return controller;
    }
    bool InPlay() const { return static_cast<bool>(SceneObject::Find("Play Screen")); }

    Ref<GameManager> manager;
};

TEST_F(CameraAsk, WithoutArGoesStraightToPlayWithoutAskingForTheCamera) {
    phone().supportsAr = false;
    Ask();
    RunUntil([&] { return InPlay(); });
    EXPECT_TRUE(log.Has("AR is not supported"));
    EXPECT_TRUE(log.Has("GoToPlayScene"));
    EXPECT_TRUE(phone().permissionsAsked.empty());
    EXPECT_FALSE(manager->preferNoCamera) << "the Play scene tests AR itself";
}

TEST_F(CameraAsk, AGrantShowsTheCameraAMomentAndStopsItBeforePlayLoads) {
    CameraPermissionsController& controller = Ask();
    RunUntil([&] { return static_cast<bool>(controller.camTexture); });
    // The test's own Ref, checked after Play has loaded without going through the controller: it
    // turns false only when the picture itself is gone.
    const Ref<CameraTexture> picture = controller.camTexture;
    EXPECT_TRUE(picture->IsPlaying());
    EXPECT_TRUE(log.Has("Camera name: Back camera"));
    RunUntil([&] { return InPlay(); });
    EXPECT_FALSE(picture) << "the picture is not left running into Play";
}

// The device names its cameras, at any length: the log quotes each name's beginning.
TEST_F(CameraAsk, ACameraIsNamedByItsBeginning) {
    // Of these 5,000 letters the log may quote 100 and an ellipsis, so no line comes near the 400
    // checked below.
    const std::string name(5'000, 'n');
    phone().cameras = {{.name = name}};
    CameraPermissionsController& controller = Ask();
    RunUntil([&] { return static_cast<bool>(controller.camTexture); });
    EXPECT_TRUE(log.Has("Camera name: " + name.substr(0, 100) + "…"));
    EXPECT_EQ(log.LineOfAtLeast(400), "");
}

TEST_F(CameraAsk, ARefusalWaitsOnItsPanel) {
    phone().refused = {Permission::Camera};
    CameraPermissionsController& controller = Ask();
    // Nothing should happen here, so there is no condition to run until: a fixed time passes
    // instead, and Play must still not have loaded.
    RunFor(2);
    EXPECT_TRUE(controller.messagePanel->IsActive());
    EXPECT_FALSE(InPlay());
    controller.GoToPlaySceneAnyway();
    RunUntil([&] { return InPlay(); });
    // Going on after a refusal sets this flag, while the case without AR leaves it false.
    EXPECT_TRUE(manager->preferNoCamera);
}

}  // namespace
}  // namespace QBTrundleLine
