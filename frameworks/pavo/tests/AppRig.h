/*
 * Runs a small sample game under a given profile and lets a test drive it frame by frame.
 * RecordingRouter takes the place of the screens: what the application tells it ends up in its
 * fields, and its GotoScreen starts the first load. A test adds content to the sample, calls Boot
 * or Start, and then reads the router and the loader.
 */
#pragma once

#include <gmock/gmock.h>

#include "frameworks/pavo/Register.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/loading/SLoaderManager.h"
#include "frameworks/pavo/sample/SampleGame.h"
#include "frameworks/pavo/screens/SScreenManager.h"
#include "frameworks/pavo/tests/TestProfiles.h"
#include "testing/rig/Rig.h"

namespace Pavo::test {

/// A router without screens, which asks for the first groups and writes down what the application tells it.
class RecordingRouter final : public SScreenManager {
public:
    void GotoScreen(const std::string& id) override {
        events.push_back(id);
        // RunUntilLoaded waits for the loader to complete, and this is the load that it waits for
        // after a launch.
        SApplication::loaderManager()->LoadAssets(sample::SampleGame::PreloadGroups(CurrentProfile()));
    }
    void Update(float dt) override { lastStep = dt; }
    void OnAssetsLoadComplete() override { ++completions; }
    void OnMouseDown(engine::Vec2 at) override { events.push_back(fmt::format("down {} {}", at.x, at.y)); }
    void OnMouseMove(engine::Vec2 at) override { events.push_back(fmt::format("move {} {}", at.x, at.y)); }
    void OnMouseUp(engine::Vec2 at) override { events.push_back(fmt::format("up {} {}", at.x, at.y)); }
    void OnScreenResolutionChanged(int width, int height) override {
        events.push_back(fmt::format("size {} {}", width, height));
    }
    void OnScreenOrientationChanged(int orientation) override { events.push_back(fmt::format("turn {}", orientation)); }

    std::vector<std::string> events;
    int completions = 0;
    float lastStep = 0;
};

/// One profile's smallest game. Add to `sample`, and then start it.
class AppRig : public rig::Rig {
public:
    explicit AppRig(Profile profile, rig::RigOptions options = {})
        : Rig(std::vector<orvant::RegisterGame>{}, options), sample(game, profile) {
        // A profile with a router of its own keeps it. The router() accessor must then be left
        // alone, as it expects a RecordingRouter.
        if (!profile.game.makeRouter) profile.game.makeRouter = [] { return engine::MakeOwned<RecordingRouter>(); };
        Register(engine::Use<engine::TypeRegistry>(), profile);
    }

    /// Runs until the boot scene has started.
    void Boot() {
        sample.Finish();
        Launch(game);
    }
    /// Runs until the first groups have loaded.
    void Start() {
        Boot();
        RunUntilLoaded();
    }
    void RunUntilLoaded() { RunUntilLoaderIs(SFileLoader::STATE_COMPLETED); }
    void RunUntilLoaderIs(SFileLoader::State state) {
        // The manager may not exist yet in the first frames, so it is checked before loader()
        // dereferences it.
        RunUntil([&] { return SApplication::loaderManager() && loader().state() == state; });
    }
    // The slash ties the match to a whole name: "ui" does not count a request for "menu_ui".
    int RequestsFor(const std::string& bundle) const {
        return std::ranges::count_if(server.paths(),
                                     [&](const std::string& path) { return path.ends_with("/" + bundle); });
    }

    RecordingRouter& router() { return *SApplication::guiManager().As<RecordingRouter>(); }
    SLoaderManager& loader() { return *SApplication::loaderManager(); }

    // Has to stay declared before the sample, which is constructed from it.
    content::Game game{"pavo"};
    sample::SampleGame sample;
};

}  // namespace Pavo::test
