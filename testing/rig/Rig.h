#pragma once

#include <functional>
#include <map>
#include <memory>

#include "module/Module.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Bitmap.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "testing/fixture/FrameRunner.h"
#include "testing/fixture/LogWatch.h"
#include "testing/fixture/TempFolder.h"
#include "testing/rig/RecordingHost.h"
#include "testing/rig/Target.h"
#include "testing/server/LoopbackServer.h"

namespace content {
class Game;
}

namespace rig {

class ScreenTimings;

/// Where the build has packed the samples, a folder to each.
std::string SamplesFolder();

struct RigOptions {
    int width = 1280;
    int height = 720;
    std::uint32_t seed = 1;
};

/// The real module inside a test, with temporary folders, a virtual clock, seeded randomness, a recording host and a
/// loopback server. Any logged error that `log` was not told about fails the test. What cannot be done (a button that
/// never shows, a launch that stops) throws `Failure`, with the test's line and what is on the screen.
///
///     rig::Rig rig(Orchard::Register);
///     rig.Launch("orchard");
///     rig.Tap("Play");
///     rig.RunUntilShown("Result");
///     EXPECT_THAT(rig.host.events, ElementsAre("Orchard_Played"));
class Rig : public FrameRunner {
public:
    /// Runs until the module is ready.
    explicit Rig(std::vector<orvant::RegisterGame> games = {}, RigOptions options = {});
    explicit Rig(orvant::RegisterGame game, RigOptions options = {}) : Rig(std::vector{game}, options) {}
    ~Rig() override;

    // Launching. Step, RunFor and RunUntil come from FrameRunner.

    /// Serves a sample that the build has packed, or content made in the test, and gives its URL.
    std::string Serve(const std::string& sample);
    std::string Serve(const content::Game& game);
    /// Each runs until the main scene has started. `query` follows the URL: "?debug_enable".
    void Launch(const std::string& sample, const std::string& query = "", Line line = Line::current());
    void Launch(const content::Game& game, const std::string& query = "", Line line = Line::current());
    void LaunchUrl(const std::string& url, Line line = Line::current());
    /// Sends "ExitGame", and runs until the clean-up is over.
    void Exit(Line line = Line::current());
    /// Exits, and launches the same URL.
    void Relaunch(Line line = Line::current());
    /// A new module on the same folders, as after the app was closed. No game runs in it yet.
    void RestartApp();

    // Fingers. Each waits until its target is shown and, if it takes pointer events, until nothing covers it. To touch
    // whatever is there now, pass PositionOf(target). Time passes as it does under a real finger.

    void Tap(const Target& target, Line line = Line::current());
    void Hold(const Target& target, float seconds, Line line = Line::current());
    /// Rests for a moment before it lets go.
    void Drag(const Target& from, const Target& to, float seconds = 0.3f, Line line = Line::current());
    /// A drag through several places; `seconds` is for each stretch.
    void DragThrough(const std::vector<Target>& places, float seconds = 0.2f, Line line = Line::current());
    /// Pushes a stick from its middle by `pixels` (up is positive), holds it there for `seconds`, and lets go.
    void PushStick(const Target& stick, engine::Vec2 pixels, float seconds, Line line = Line::current());
    /// Lets go while it is still moving.
    void Swipe(const Target& from, engine::Vec2 pixels, float seconds = 0.1f, Line line = Line::current());
    // The parts of a gesture, for several fingers or for checks on the way. Each runs at least one frame.
    void Press(const Target& target, int finger = 0, Line line = Line::current());
    void MoveTo(const Target& target, float seconds = 0, int finger = 0, Line line = Line::current());
    void Release(int finger = 0);
    void Type(const std::string& text);

    // Looking.

    /// Active, and, if it is UI or has a renderer, on the screen and neither faded out nor scaled to nothing.
    bool IsShown(const Target& target);
    void RunUntilShown(const Target& target, float seconds = kPatienceSeconds, Line line = Line::current());
    void RunUntilHidden(const Target& target, float seconds = kPatienceSeconds, Line line = Line::current());
    void RunUntilScene(std::string_view name, float seconds = kPatienceSeconds, Line line = Line::current());

    /// The object of that name: a shown one if there is one, else an active one, else any.
    engine::SceneObject& Find(const Target& target, Line line = Line::current());
    /// The shown objects of that name, in the order of their trees.
    std::vector<engine::Ref<engine::SceneObject>> FindAll(const std::string& name);
    /// The object's component; without a target, the first one in any scene. Both throw if there is none.
    template <class T>
    T& Find(const Target& target, Line line = Line::current()) {
        return Find(target, line).RequireComponent<T>();
    }
    template <class T>
    T& Find() {
        const engine::Ref<T> active = engine::FindComponent<T>();
        return active ? *active : *engine::FindComponent<T>(engine::Inactive::Include);
    }

    /// The first text on the object or inside it.
    std::string TextOf(const Target& target, Line line = Line::current());
    /// Its middle, in screen pixels.
    engine::Vec2 PositionOf(const Target& target, Line line = Line::current());
    /// The point at these fractions of the screen, from its bottom-left corner.
    engine::Vec2 ScreenPoint(float x, float y);
    /// The tree of active objects, with the places and texts of those that are shown.
    std::string DescribeScreen();

    engine::Bitmap Pixels();
    engine::Color32 PixelAt(const Target& target, Line line = Line::current());
    /// Writes NAME.png into the folder that the environment's ORVANT_SCREENSHOTS names. Without it, does nothing.
    void Screenshot(const std::string& name);

    orvant::Module& module() { return *instance; }
    std::string dataFolder() const { return folder / "data"; }
    std::string cacheFolder() const { return folder / "cache"; }
    std::string galleryFolder() const { return folder / "gallery"; }
    std::string streamingAssetsFolder() const { return folder / "streaming"; }

    TempFolder folder;
    LogWatch log;
    RecordingHost host;
    LoopbackServer server;
    /// Asked first about every name, by frameworks whose things are not scene objects: where it is shown, if it is.
    std::function<std::optional<engine::Vec2>(const std::string& name)> locate;

private:
    void RunFrame() override;
    std::string ServeFolder(const std::string& name, const std::string& site);
    std::optional<engine::Vec2> KnownPoint(const Target& target);
    engine::Vec2 WaitToTouch(const Target& target, Line line);
    [[noreturn]] void Fail(std::string_view what, Line line);

    std::vector<orvant::RegisterGame> games;
    RigOptions options;
    std::string lastUrl;
    std::vector<std::string> launchErrors;
    std::map<int, engine::Vec2> fingers;
    std::optional<orvant::Module> instance;
    std::unique_ptr<ScreenTimings> timings;  ///< Only while the bench asks for them.
};

}  // namespace rig
