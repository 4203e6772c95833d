/*
 * Plays the part of both the host app and the player: it serves game folders, launches them by URL
 * through messages to the module, and turns gestures into touches spread over frames. Time passes
 * for the game only as frames are stepped, so the methods that wait do so by running frames until
 * a condition holds. Those that give up end in Fail, which throws with a description of the
 * screen. The gestures share the map of fingers that are down: Press adds a finger, MoveTo moves
 * it and Release removes it, so they must come in that order.
 */
#include "testing/rig/Rig.h"

#include <algorithm>
#include <cstdlib>

#include "platform/core/Screen.h"
#include "platform/core/Strings.h"
#include "platform/render/Graphics.h"
#include "platform/storage/Files.h"
#include "testing/rig/ScreenTimings.h"
#include "testing/rig/Sight.h"
#include "tools/content/Game.h"

namespace rig {

using namespace engine;
using orvant::TouchAction;

namespace {

constexpr float kTapSeconds = 0.05f;
constexpr float kRestSeconds = 0.15f;  ///< Long enough for a dragged thing to lose its speed.
constexpr int kSettlingFrames = 3;     ///< For `OnStart`, and for the destruction that it asks for.

std::string SampleFolder(const std::string& sample) { return Files::Join(SamplesFolder(), sample); }

std::string Describe(const Target& target) {
    return target.point ? fmt::format("({}, {})", target.point->x, target.point->y) : '"' + target.name + '"';
}

}  // namespace

// Programs lie in build/PRESET/tests or bin, beside build/PRESET/samples.
std::string SamplesFolder() {
    // The first parent_path drops the program's name and the second its folder, so
    // build/debug/tests/RigTests leads to build/debug/samples.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "samples";
}

Rig::Rig(std::vector<orvant::RegisterGame> games, RigOptions options)
    : games(std::move(games)), options(options), timings(ScreenTimings::FromEnvironment()) {
    Files::MakeFolder(streamingAssetsFolder());
    RestartApp();
}

Rig::~Rig() = default;

// The host outlives the module's instance and its record of calls goes on growing, so the notices
// are counted before the start and the wait is for one more: after a first start, the second waits
// for a count of 2. Fingers still down belonged to the old instance and are forgotten.
void Rig::RestartApp() {
    const int readyNotices = host.Count("gameLoaderReady");
    fingers.clear();
    instance.emplace(host, orvant::ModuleOptions{.dataFolder = dataFolder(),
                                                 .cacheFolder = cacheFolder(),
                                                 .galleryFolder = galleryFolder(),
                                                 .streamingAssetsFolder = streamingAssetsFolder(),
                                                 .width = options.width,
                                                 .height = options.height,
                                                 .games = games,
                                                 .replaySeed = options.seed});
    instance->onLaunchError = [this](const std::string& error) { launchErrors.push_back(error); };
    RunUntil([&] { return host.Count("gameLoaderReady") > readyNotices; });
    Step(kSettlingFrames);
}

void Rig::RunFrame() {
    if (!timings) return instance->Step();
    timings->TimeFrame([this] { instance->Step(); });
}

// The picture is taken before the throw, while the failing screen still stands.
void Rig::Fail(std::string_view what, Line line) {
    Screenshot("failure");
    throw Failure(fmt::format("{}\n{}", what, DescribeScreen()), line);
}

std::string Rig::Serve(const std::string& sample) {
    if (!Files::FolderExists(SampleFolder(sample))) {
        throw std::invalid_argument("No sample " + sample + " is packed: name it under SAMPLES or TEST_SAMPLES");
    }
    return ServeFolder(sample, SampleFolder(sample));
}

std::string Rig::Serve(const content::Game& game) {
    const std::string site = folder / ("site/" + game.name());
    // A game of the same name may have been served before, and files that it alone had must not
    // linger in the new site.
    Files::Delete(site);
    game.Write(site);
    return ServeFolder(game.name(), site);
}

// The prefix ends in a slash, and so a game named "green" is served under "/green/", apart from
// other games on the same server.
std::string Rig::ServeFolder(const std::string& name, const std::string& site) {
    const std::string prefix = "/" + name + "/";
    server.ServeFolder(prefix, site);
    return server.Url(prefix);
}

void Rig::Launch(const std::string& sample, const std::string& query, Line line) {
    if (timings) timings->OnLaunch(sample);
    LaunchUrl(Serve(sample) + query, line);
}

void Rig::Launch(const content::Game& game, const std::string& query, Line line) {
    if (timings) timings->OnLaunch(game.name());
    LaunchUrl(Serve(game) + query, line);
}

// Both notices and errors must be told apart from those of earlier launches, so the errors are
// cleared and the notices counted before the message goes out. An error also ends the wait, so
// that a launch that stops is reported with its own text and not as one that never ended.
void Rig::LaunchUrl(const std::string& url, Line line) {
    lastUrl = url;
    launchErrors.clear();
    const int notices = host.Count("firstSceneLoaded");
    const auto hasArrived = [&] { return host.Count("firstSceneLoaded") > notices && !instance->IsLaunching(); };

    instance->SendMessage("StartGame", url);
    if (!TryRunUntil([&] { return hasArrived() || !launchErrors.empty(); })) Fail("The launch never ended", line);
    if (!launchErrors.empty()) Fail("The launch stopped: " + Strings::Join(launchErrors, "\n"), line);
    Step();
}

void Rig::Exit(Line line) {
    // The exit and whatever launch follows are no play of the screen pictured last.
    if (timings) timings->Finish();
    instance->SendMessage("ExitGame");
    if (!TryRunUntil([&] { return instance->IsIdle(); })) Fail("The game never exited", line);
    Step(kSettlingFrames);
}

void Rig::Relaunch(Line line) {
    Exit(line);
    // The copy is needed because LaunchUrl takes a reference and assigns to lastUrl, which would
    // otherwise be the same string.
    LaunchUrl(std::string(lastUrl), line);
}

void Rig::Tap(const Target& target, Line line) { Hold(target, kTapSeconds, line); }

void Rig::Hold(const Target& target, float seconds, Line line) {
    Press(target, 0, line);
    RunFor(seconds);
    Release();
}

// The middle is looked up once, before the press, so the push is measured from where the stick
// stood even if it moves under the finger. As a bare point it is pressed without a test for what
// covers it.
void Rig::PushStick(const Target& stick, engine::Vec2 pixels, float seconds, Line line) {
    constexpr float kPushSeconds = 0.2f;
    const engine::Vec2 middle = PositionOf(stick, line);
    Press(middle, 0, line);
    MoveTo(middle + pixels, kPushSeconds, 0, line);
    RunFor(seconds);
    Release();
}

void Rig::Drag(const Target& from, const Target& to, float seconds, Line line) {
    DragThrough({from, to}, seconds, line);
}

// The seconds are for each leg: three places at 0.5 make two legs, one second of movement. The
// rest before the release lets the dragged thing lose its speed. An empty list throws from at().
void Rig::DragThrough(const std::vector<Target>& places, float seconds, Line line) {
    Press(places.at(0), 0, line);
    for (const Target& place : std::span(places).subspan(1)) MoveTo(place, seconds, 0, line);
    RunFor(kRestSeconds);
    Release();
}

// Unlike a drag, this lets go without a rest, so the finger is still moving when it lifts. The
// distance counts from the point that Press chose.
void Rig::Swipe(const Target& from, Vec2 pixels, float seconds, Line line) {
    Press(from, 0, line);
    MoveTo(fingers.at(0) + pixels, seconds, 0, line);
    Release();
}

// The step gives the game a frame with the finger down before a move or a release can follow.
void Rig::Press(const Target& target, int finger, Line line) {
    const Vec2 point = WaitToTouch(target, line);
    fingers[finger] = point;
    instance->Touch(finger, TouchAction::Down, point.x, point.y);
    Step();
}

// The end point is fixed at the start, so a target that moves meanwhile is not followed. Over four
// frames the finger goes a quarter of the way in each; zero seconds still takes one frame and
// jumps there. A finger that is not down throws from at().
void Rig::MoveTo(const Target& target, float seconds, int finger, Line line) {
    const Vec2 from = fingers.at(finger), to = PositionOf(target, line);
    const int frames = std::max(1, FramesIn(seconds));
    for (int frame = 1; frame <= frames; ++frame) {
        const Vec2 point = fingers[finger] = Lerp(from, to, static_cast<float>(frame) / frames);
        instance->Touch(finger, TouchAction::Move, point.x, point.y);
        Step();
    }
}

void Rig::Release(int finger) {
    const Vec2 point = fingers.at(finger);
    fingers.erase(finger);
    instance->Touch(finger, TouchAction::Up, point.x, point.y);
    Step(2);  // One frame sees the finger end, and the next sees it gone.
}

void Rig::Type(const std::string& text) {
    instance->TypeText(text);
    Step();
}

// Gives the point of a target that has one, and asks `locate`, where a test has set it, about a
// target with just a name. A target that holds an object gets nothing here and is looked for in
// the scene.
std::optional<Vec2> Rig::KnownPoint(const Target& target) {
    if (target.point || target.object || !locate) return target.point;
    return locate(target.name);
}

// Tries again as frames run, because the object may still be on its way or covered. The first
// match that can be reached wins, and a known point goes before them all. The obstacle is set anew
// at each try, so the failure tells what stood in the way last.
Vec2 Rig::WaitToTouch(const Target& target, Line line) {
    std::optional<Vec2> point;
    std::string obstacle;
    const auto canTouch = [&] {
        const std::vector<Ref<SceneObject>> matches = Sight::Matches(target);
        obstacle = matches.empty() ? "there is no such object" : "it is not shown";
        point = KnownPoint(target);
        for (const Ref<SceneObject>& object : matches) {
            if (point || !Sight::IsShown(*object)) continue;
            const Sight::Reach reach = Sight::TryToReach(*object);
            point = reach.point;
            obstacle = reach.obstacle;
        }
        return point.has_value();
    };
    if (!TryRunUntil(canTouch)) Fail(fmt::format("Cannot touch {}: {}", Describe(target), obstacle), line);
    return *point;
}

// A target with a point counts as shown whatever the screen holds, so waiting for it to hide can
// only run out of time.
bool Rig::IsShown(const Target& target) {
    return KnownPoint(target) ||
           std::ranges::any_of(Sight::Matches(target), [](const auto& object) { return Sight::IsShown(*object); });
}

void Rig::RunUntilShown(const Target& target, float seconds, Line line) {
    if (!TryRunUntil([&] { return IsShown(target); }, seconds)) Fail(Describe(target) + " never showed", line);
}

void Rig::RunUntilHidden(const Target& target, float seconds, Line line) {
    if (!TryRunUntil([&] { return !IsShown(target); }, seconds)) Fail(Describe(target) + " never went", line);
}

void Rig::RunUntilScene(std::string_view name, float seconds, Line line) {
    const auto isLoaded = [&] { return static_cast<bool>(Scenes::Find(name)); };
    if (!TryRunUntil(isLoaded, seconds)) Fail(fmt::format("The scene {} never loaded", name), line);
}

// Does not wait. Among several matches it prefers by score: 2 for active and shown, 1 for active
// alone, 0 for neither, and the first of equals.
SceneObject& Rig::Find(const Target& target, Line line) {
    const std::vector<Ref<SceneObject>> matches = Sight::Matches(target);
    if (matches.empty()) Fail("There is no " + Describe(target), line);
    return *std::ranges::max(matches, {}, [](const auto& each) { return each->IsActive() + Sight::IsShown(*each); });
}

// Returns just the shown matches, and an empty list is no failure.
std::vector<Ref<SceneObject>> Rig::FindAll(const std::string& name) {
    std::vector<Ref<SceneObject>> matches = Sight::Matches(name);
    std::erase_if(matches, [](const auto& object) { return !Sight::IsShown(*object); });
    return matches;
}

std::string Rig::TextOf(const Target& target, Line line) {
    SceneObject& top = Find(target, line);
    // Under an inactive object the inactive descendants are read too, since skipping them would
    // leave no text to find. The first text in the order of descendants is the answer.
    for (const Ref<SceneObject>& object : Descendants(top, top.IsActive() ? Inactive::Skip : Inactive::Include)) {
        if (const std::optional<std::string> text = Sight::TextOn(*object)) return *text;
    }
    Fail(Describe(target) + " has no text", line);
}

// Neither waits nor asks whether something covers the target: it gives the known point, or else
// the centre of the area that a camera sees.
Vec2 Rig::PositionOf(const Target& target, Line line) {
    if (const std::optional<Vec2> point = KnownPoint(target)) return *point;
    const std::optional<Rect> area = Sight::AreaOf(Find(target, line));
    if (!area) Fail("No camera sees " + Describe(target), line);
    return area->center();
}

// Takes fractions of the screen: (0.5, 0.25) on a screen of 800 by 600 is the point (400, 150).
Vec2 Rig::ScreenPoint(float x, float y) { return Screen::Size() * Vec2{x, y}; }

std::string Rig::DescribeScreen() { return Sight::DescribeScreen(); }

Bitmap Rig::Pixels() { return Graphics::ReadScreen(); }

Color32 Rig::PixelAt(const Target& target, Line line) {
    const Vec2 point = PositionOf(target, line);
    // The casts drop the fraction, so a point at 10.7 reads the pixel 10.
    return Pixels().GetPixel(static_cast<int>(point.x), static_cast<int>(point.y));
}

void Rig::Screenshot(const std::string& name) {
    // The picture that Fail takes is kept out of the timings, since it marks no screen that the
    // test chose to show.
    if (timings && name != "failure") timings->OnScreenshot(name, [] { Graphics::ReadScreen({0, 0, 1, 1}); });
    const char* screenshots = std::getenv("ORVANT_SCREENSHOTS");
    // Without ORVANT_SCREENSHOTS set, no picture is encoded or written, so tests can call this
    // freely.
    if (screenshots) Files::WriteBytes(Files::Join(screenshots, name + ".png"), Pixels().EncodePng());
}

}  // namespace rig
