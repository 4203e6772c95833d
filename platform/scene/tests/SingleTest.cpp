/*
 * Checks that one Manager stays as the single instance of its type while scenes are replaced
 * around it. Scenery puts a manager, named after the scene, into each scene it is asked for, so
 * every load brings a rival. On creation each asks KeepIfFirst whether it may stay, and the tests
 * then look at instance() and at the managers that can still be found.
 */
#include "platform/scene/Single.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/tests/Probe.h"

namespace probes {
namespace {

/// A manager that every scene holds a copy of, as a game's scenes each carry their own to be played alone.
class Manager final : public Component, public Single<Manager> {
public:
    // The field is described so that a scene can set it, and OnCreate already relies on the value.
    static void Describe(Type<Manager>& type) { type.Field("leavesAtOnce", &Manager::leavesAtOnce); }

    static inline PerLaunch<int> setUps;
    bool leavesAtOnce = false;

private:
    void OnCreate() override {
        // A later copy gets false and must return before the set-up, which is why setUps is still
        // 1 after three more loads.
        if (!KeepIfFirst(leavesAtOnce ? Leaving::AtOnce : Leaving::AtEndOfFrame)) return;
        ++*setUps;
    }
};

struct Scenery final : ContentSource {
    Ref<Asset> FindAsset(std::string_view, const RefKind&) override { return nullptr; }
    std::optional<SceneFile> FindScene(std::string_view name) override {
        const Json manager = {{"type", "probes.Manager"}, {"leavesAtOnce", name == "Hasty"}};
        const Json object = {{"name", std::string(name) + " manager"}, {"components", Json::Array({manager})}};
        return SceneFile{"Scenes/" + std::string(name) + ".scene.json", {{"objects", Json::Array({object})}}};
    }
};

struct Keeping : testing::Test, rig::TestEngine {
    Keeping() : TestEngine({[](TypeRegistry& types) { types.Add<Manager>(); }}) { Scenes::AddSource(scenery); }

    static std::vector<std::string> Managers() {
        std::vector<std::string> names;
        for (const Ref<Manager>& each : FindComponents<Manager>()) names.push_back(each->object().name());
        return names;
    }

    Scenery scenery;
};

TEST_F(Keeping, TheFirstOfItsKindOutlastsSceneLoadsAndLaterCopiesGo) {
    Scenes::Load("Title");
    Step();
    const Ref<Manager> first = Manager::instance();
    ASSERT_TRUE(first);

    // The second "Title" brings a copy with the same name as the one kept, so only the comparison
    // with first tells them apart.
    for (const char* next : {"Map", "Title", "Hasty"}) {
        Scenes::Load(next);
        Step(2);
        EXPECT_EQ(Manager::instance(), first) << next;
        EXPECT_THAT(Managers(), testing::ElementsAre("Title manager")) << next;
    }
    EXPECT_EQ(*Manager::setUps, 1);
}

TEST_F(Keeping, ACopyThatLeavesAtOnceIsAbsentAsSoonAsItIsMade) {
    Scenes::Load("Title");
    Step();
    Scenes::Load("Hasty", LoadMode::Additive);
    Step();
    EXPECT_THAT(Managers(), testing::ElementsAre("Title manager"));
}

TEST_F(Keeping, TheNextLaunchStartsWithNone) {
    Scenes::Load("Title");
    Step();
    CleanUp();
    EXPECT_FALSE(Manager::instance());
    // With the old instance gone, the manager of whichever scene loads next becomes the first
    // again.
    Scenes::Load("Map");
    Step();
    EXPECT_EQ(Manager::instance()->object().name(), "Map manager");
}

}  // namespace
}  // namespace probes
