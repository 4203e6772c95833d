/*
 * Runs two kinds of camera question against a simulated phone and checks which way into play each
 * takes. The test classes override the hooks to write to one file-wide record, `asked`, which the
 * fixture clears for each test. A test sets what the phone supports and refuses, starts a
 * component, lets time pass or calls a method, and then reads the record, the panel or the log.
 */
#include "frameworks/studio/camerapermissions/CameraPermissions.h"

#include <gtest/gtest.h>

#include "platform/core/TypeInfo.h"
#include "platform/devices/Permissions.h"
#include "platform/devices/Register.h"
#include "platform/devices/simulated/SimulatedDevices.h"
#include "platform/scene/SceneObject.h"
#include "testing/fixture/TestEngine.h"

namespace Studio {
namespace {

using namespace engine;

/// What a game's hooks were asked to do.
struct Asked {
    bool noCamera = false;
    int playLoads = 0;
    int nonArChoices = 0;
};
Asked asked;

/// A game's camera question, with the profile of the one that plays on without the camera when AR is missing, or
/// of the one whose play scene makes its own AR test.
template <bool kNoArMeansNoCamera>
class Question final : public CameraPermissionsController {
public:
    // Naming the base is what lets `CallMethod` find the base's methods on this type. The word
    // `template` is needed because `type` depends on the class's own parameter.
    static void Describe(Type<Question>& type) { type.template Base<CameraPermissionsController>(); }

    // The half-second pause ends well within the two seconds that the tests run before they look.
    Question() : CameraPermissionsController({.pauseBeforeAsking = 0.5f, .noArMeansNoCamera = kNoArMeansNoCamera}) {}

private:
    void OnStart() override { Begin(); }
    void PreferNoCamera() override { asked.noCamera = true; }
    void LoadPlayScene() override { ++asked.playLoads; }
};

class RuntimeAsk final : public CamPermissions {
public:
    static void Describe(Type<RuntimeAsk>& type) { type.Base<CamPermissions>(); }

private:
    void OnStart() override { Begin(); }
    void PreferNoCamera() override { asked.noCamera = true; }
    void LoadPlayScene() override { ++asked.playLoads; }
    void ChoseNonArPlay() override { ++asked.nonArChoices; }
};

struct CameraQuestion : testing::Test, rig::TestEngine {
    CameraQuestion() : TestEngine({RegisterDevices}) { asked = {}; }

    // The panel is handed over after `AddComponent` returns and before the test lets time run. The
    // two families keep it under different field names, so `if constexpr` compiles just the
    // assignment that fits `Asking`.
    template <class Asking>
    Asking& Start() {
        SceneObject& object = SceneObject::Create("Permissions");
        Asking& asking = object.AddComponent<Asking>();
        panel = SceneObject::Create("Panel");
        if constexpr (std::is_base_of_v<CameraPermissionsController, Asking>) {
            asking.messagePanel = panel;
        } else {
            asking.noAccessUI = panel;
        }
        return asking;
    }

    SimulatedDevices& phone = Use<SimulatedDevices>();
    Ref<SceneObject> panel;
};

TEST_F(CameraQuestion, EachGameGoesOnAsItsProfileSays) {
    // The first three values set up a row and the last four are what must follow. In the third row
    // AR is there but the camera is refused: it is asked for, nothing loads and the panel stays
    // up.
    const struct {
        bool noArMeansNoCamera, supportsAr, refused;
        bool cameraAsked, noCamera, played, panelShown;
    } cases[] = {
        {true, false, false, false, true, true, false},    // Without AR: on without the camera.
        {false, false, false, false, false, true, false},  // Without AR: on, and play tests AR itself.
        {false, true, true, true, false, false, true},     // Refused: the panel waits.
        {true, true, false, true, false, true, false},     // Granted; a grant outlasts the game.
    };
    for (const auto& c : cases) {
        // The record outlives each round's game. Without this, the load counted in the first row
        // would make the second row's count 2 instead of 1.
        asked = {};
        phone.supportsAr = c.supportsAr;
        phone.refused.clear();
        if (c.refused) phone.refused = {engine::Permission::Camera};
        // A template argument must be a constant, so the row's run-time flag picks one of two
        // instantiations.
        if (c.noArMeansNoCamera) {
            Start<Question<true>>();
        } else {
            Start<Question<false>>();
        }
        RunFor(2);
        const std::string name =
            fmt::format("no AR means no camera {}, AR {}, refused {}", c.noArMeansNoCamera, c.supportsAr, c.refused);
        EXPECT_EQ(!phone.permissionsAsked.empty(), c.cameraAsked) << name;
        EXPECT_EQ(asked.noCamera, c.noCamera) << name;
        EXPECT_EQ(asked.playLoads, c.played ? 1 : 0) << name;
        EXPECT_EQ(panel->IsActive(), c.panelShown) << name;
        CleanUp();
    }
}

// A camera is named by the device, at any length: the log quotes its beginning.
TEST_F(CameraQuestion, ACameraIsNamedByItsBeginning) {
    // Of these 900,000 letters the log may quote 100 and an ellipsis. The 400 limit below leaves
    // room for the text before them and fails if the full name gets into any line.
    const std::string name(900'000, 'n');
    phone.cameras = {{.name = name}};
    Start<Question<false>>().FindWebCams();
    EXPECT_TRUE(log.Has("Camera name: " + name.substr(0, 100) + "…"));
    EXPECT_EQ(log.LineOfAtLeast(400), "");
}

TEST_F(CameraQuestion, APanelsButtonGoesOnWithoutTheCamera) {
    phone.refused = {engine::Permission::Camera};
    Question<false>& question = Start<Question<false>>();
    RunFor(2);
    EXPECT_FALSE(log.Has("GoToPlayScene"));
    question.GoToPlaySceneAnyway();
    EXPECT_TRUE(asked.noCamera);
    EXPECT_EQ(asked.playLoads, 1);
}

TEST_F(CameraQuestion, ThePanelsOtherButtonGoesOnWithTheCameraByName) {
    phone.refused = {engine::Permission::Camera};
    Question<false>& question = Start<Question<false>>();
    RunFor(2);
    // Called by its described name rather than directly, so this also fails if the method is no
    // longer described. In contrast to `GoToPlaySceneAnyway`, it must leave `noCamera` false.
    ASSERT_TRUE(CallMethod(question, "GoToPlayScene"));
    EXPECT_TRUE(log.Has("GoToPlayScene"));
    EXPECT_FALSE(asked.noCamera);
    EXPECT_EQ(asked.playLoads, 1);
}

TEST_F(CameraQuestion, TheRuntimePermissionLoadsPlayOnceItIsGranted) {
    phone.refused = {engine::Permission::Camera};
    Start<RuntimeAsk>();
    RunFor(1);
    EXPECT_TRUE(panel->IsActive()) << "while the permission is missing";
    EXPECT_EQ(asked.playLoads, 0);

    // The test itself makes the request once the refusal is lifted; the component has to notice
    // the grant and load play a single time.
    phone.refused.clear();
    Permissions::Request({engine::Permission::Camera});
    RunFor(1);
    EXPECT_EQ(asked.playLoads, 1) << "once, however many passes follow";
    EXPECT_FALSE(asked.noCamera);

    // The first component is ended before the record is cleared, so it cannot add to the counts of
    // the second half.
    CleanUp();
    asked = {};
    phone.supportsAr = false;
    Start<RuntimeAsk>();
    RunFor(1);
    EXPECT_TRUE(asked.noCamera);
    EXPECT_EQ(asked.nonArChoices, 1);
    // Without AR more than one load is accepted, unlike the exact count after a grant.
    EXPECT_GE(asked.playLoads, 1);
}

}  // namespace
}  // namespace Studio
