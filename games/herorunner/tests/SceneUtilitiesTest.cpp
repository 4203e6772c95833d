/*
 * Runs the scene helper components inside a test engine and checks what they do to real scene
 * objects. Some tests build objects in code and the last loads a scene from JSON, but all then
 * read back tags, layers, positions or root counts. Time moves only through Step and RunFor, so
 * expectations placed before either call check work done during AddComponent itself.
 */
#include <gmock/gmock.h>

#include "games/herorunner/Register.h"
#include "games/herorunner/effects/SceneUtilities.h"
#include "platform/scene/Layers.h"
#include "testing/fixture/TestEngine.h"

namespace Kestro {
namespace {

struct SceneUtilities : testing::Test, rig::TestEngine {
    // GoogleTest builds a new fixture for each test, so the name is registered before every body
    // runs; "Track" then resolves to layer 8.
    SceneUtilities() : rig::TestEngine({Register}) { engine::Layers::SetName(8, "Track"); }
};

TEST_F(SceneUtilities, TagsAndLayersAreSetWhenMade) {
    const struct {
        std::string layer;
        bool allChild;
        // Expected layer numbers. The inactive child stays at 0 even when allChild is true, so
        // only active children take the layer.
        int own, child, hiddenChild;
    } cases[] = {
        {"Track", true, 8, 8, 0},
        {"Track", false, 8, 0, 0},
        {"", true, 0, 0, 0},
    };
    for (const auto& test : cases) {
        engine::SceneObject& root = engine::SceneObject::Create("Root");
        engine::SceneObject& child = root.AddChild("Child");
        engine::SceneObject& hidden = root.AddChild("Hidden");
        hidden.SetActive(false);
        root.AddComponent<TagLayerSetter>([&](TagLayerSetter& made) {
            made.wantedTag = "Enemy";
            made.wantedLayer = test.layer;
            made.allChild = test.allChild;
        });
        EXPECT_EQ(root.tag(), "Enemy");
        EXPECT_EQ(child.tag(), "");
        EXPECT_EQ(root.layer(), test.own) << test.layer;
        EXPECT_EQ(child.layer(), test.child) << test.layer << test.allChild;
        EXPECT_EQ(hidden.layer(), test.hiddenChild);
    }
}

TEST_F(SceneUtilities, ATimedSpawnerCountsDownThenSpawnsEveryPeriod) {
    engine::SceneObject& pattern = engine::SceneObject::Create("Spark");
    pattern.SetActive(false);
    engine::SceneObject& spawner = engine::SceneObject::Create("Spawner");
    spawner.AddComponent<VFXTestObjectSpawner>([&](VFXTestObjectSpawner& made) {
        made.prefab = pattern;
        made.IsSpawningFromTimer = true;
        made.timeRemaining = made.timerLength = 1;
    });
    // The pattern and the spawner are roots too, hence the 2. The signed size keeps the
    // subtraction from wrapping.
    const auto sparks = [] { return std::ssize(engine::Scenes::AllRoots()) - 2; };
    // The checks fall at about 0.95, 1.05 and 2.1 seconds, just around the one-second periods,
    // giving 0, 1 and 2 sparks.
    RunFor(0.95f);
    EXPECT_EQ(sparks(), 0);
    RunFor(0.1f);
    EXPECT_EQ(sparks(), 1);
    RunFor(1.05f);
    EXPECT_EQ(sparks(), 2);
}

TEST_F(SceneUtilities, StayKeepsItsPlaceUnderAMovingParent) {
    engine::SceneObject& parent = engine::SceneObject::Create("Parent");
    engine::SceneObject& kept = parent.AddChild("Kept");
    kept.transform().SetPosition({1, 2, 3});
    kept.AddComponent<Stay>();
    kept.AddComponent<UtilityLockYTransform>().lockTransform = {0, 5, 0};
    // This step runs while the parent is still at the origin. After the move, world x of 1 means a
    // local x of -9.
    Step();
    parent.transform().SetPosition({10, 0, 0});
    Step();
    EXPECT_EQ(kept.transform().position().x, 1);
    EXPECT_EQ(kept.transform().localPosition().y, 5);
}

// Authored scene utilities carry the fields that play fills in for itself; a scene holding them still loads.
TEST_F(SceneUtilities, LoadWithTheFieldsThatPlayFillsIn) {
    Load(engine::Json::Parse(R"({"objects": [
      {"name": "camera", "position": [10, 0, 0]},
      {"name": "Sign", "components": [{"type": "Kestro.UtilityLookAtCam", "lookAtObject": null, "target": null},
                                      {"type": "Kestro.Stay", "initialPosition": [0, 0, 0]},
                                      {"type": "Kestro.UtilityLockYTransform", "lockTransform": [0, 2, 0],
                                       "newTransform": [0, 0, 0]},
                                      {"type": "Kestro.AnimCaller", "m_Animator": null}]}
    ]})"));
    Step();
    EXPECT_EQ(Find("Sign").transform().localPosition().y, 2);
    // The camera lies along +x, a yaw of 90. The height of 2 changes pitch only.
    EXPECT_NEAR(Find("Sign").transform().eulerAngles().y, 90, 0.01f) << "it faces the camera";
}

}  // namespace
}  // namespace Kestro
