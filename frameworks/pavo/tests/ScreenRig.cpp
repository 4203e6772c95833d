/*
 * Runs a small sample game whose router takes its screens from the test. The constructor fills the
 * sample and puts the router into the profile; launching serves the sample and boots it. The
 * router then leads from the preload through "loader" to "first", and asks the test's `makeScreen`
 * for other ids before it falls back on a `Recorder`. Routers and recorders reach the rig through
 * one shared pointer, so only one rig may exist at a time.
 */
#include "frameworks/pavo/tests/ScreenRig.h"

#include "frameworks/pavo/display/DisplayObject.h"

namespace Pavo::test {
namespace {

constexpr int kFilesToLoad = 8;

ScreenRig* running = nullptr;  // For as long as the one rig of a test lasts.

class Router final : public SScreenManager {
public:
    /// The canvas that the game's own router plays on, where the framework makes it; else the usual one.
    Router() {
        // A container that is already there is kept. Otherwise a layout that is not centred gets a
        // UI root if it has no canvas, and a centred one gets a main container unless the game
        // uses the scene's canvas.
        if (container()) return;
        if (!ScreenTraits::Current().layout.centred) {
            if (!canvas()) BuildUiRoot();
        } else if (!CurrentProfile().app.usesSceneCanvas) {
            SetupDisplayObject(m_mainContainer);
        }
    }

    void GotoScreen(const std::string& id) override {
        SScreenManager::GotoScreen(id);
        if (id == GUI_LOADER_PRELOAD) {
            m_currentScreen =
                MakeScreen<SLoaderScreen>("", "loader", sample::SampleGame::PreloadGroups(CurrentProfile()));
        } else if (id == "loader") {
            // `makeScreen` is not asked for this id or the preload, so a test cannot replace the
            // two loading screens.
            m_currentScreen = MakeScreen<SLoaderScreen>(id, "first", SLoaderScreen::Groups{"files"});
        } else if (engine::Owned<SScreen> made = running->makeScreen ? running->makeScreen(id) : nullptr) {
            m_currentScreen = std::move(made);
        } else {
            m_currentScreen = MakeScreen<Recorder>(id);
        }
        m_currentScreen->SetParent(SApplication::canvas());
    }
};

Profile WithRouter(Profile profile) {
    profile.game.makeRouter = [] { return engine::MakeOwned<Router>(); };
    return profile;
}

rig::RigOptions ScreenFor(const Profile& profile) {
    const bool isUpright = profile.app.referenceSize.x < profile.app.referenceSize.y;
    return isUpright ? rig::RigOptions{.width = 540, .height = 800} : rig::RigOptions{.width = 1200, .height = 540};
}

}  // namespace

ScreenRig::ScreenRig(Profile profile) : AppRig(WithRouter(profile), ScreenFor(profile)) {
    running = this;
    host.landscape = profile.app.referenceSize.x > profile.app.referenceSize.y;
    screens.AddLoader("loader");
    for (int i = 0; i < kFilesToLoad; ++i) sample.Group("files").AddJson(fmt::format("file{}", i), {{"number", i}});
}

ScreenRig::~ScreenRig() { running = nullptr; }

void ScreenRig::LaunchGame() {
    // The sample is finished and served once. A later launch reuses the address, so screens and
    // files have to be added before the first.
    if (url.empty()) {
        sample.Finish();
        url = Serve(game);
    }
    LaunchUrl(url);
}

SScreen& ScreenRig::Start() {
    LaunchGame();
    return RunUntilAtRest("first");
}

SScreen& ScreenRig::RunUntilAtRest(const std::string& id) {
    RunUntil([&] {
        const engine::Ref<SScreenManager> router = SApplication::guiManager();
        // The router is tested first because `screen()` goes through it, and it may not exist yet
        // while the game boots.
        return router && router->currentScreenName() == id && screen() && screen()->IsStopped();
    });
    return *screen();
}

void Recorder::Free() {
    // Screens can be freed while the base class is torn down, after the rig's destructor has
    // cleared `running`.
    if (running) running->events.emplace_back("free");
    SScreen::Free();
}

void Recorder::OnUIPress(GuiControl& control, EventData eventData) {
    if (running->onPress) running->onPress(*this, control);
    // By now this screen and its control may be freed.
    SScreen::OnUIPress(control, eventData);
    // The name comes from the screen's own record of the last click, not from `control`, which the
    // hook may have freed.
    running->presses.push_back(m_lastControlClicked);
}

void Recorder::OnUIStartPress(GuiControl& control, EventData) { running->events.push_back("down " + control.name()); }

}  // namespace Pavo::test
