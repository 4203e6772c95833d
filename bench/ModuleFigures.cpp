#include "bench/ModuleFigures.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <optional>

#include "module/games/AllGames.h"
#include "module/samples/Samples.h"
#include "platform/render/Graphics.h"
#include "testing/checks/Monkey.h"
#include "testing/checks/Visitor.h"
#include "testing/rig/ScreenTimings.h"

namespace bench {
namespace {

constexpr int kRepetitions = 7;
constexpr int kFramesOfPlay = 3600;
constexpr int kFramesBeforeExit = 300;
constexpr int kFramesToADrawing = 30;

struct Figure {
    std::string name;
    double value;
    const char* unit;
};

double Milliseconds(engine::FunctionRef<void()> work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

/// The most memory that a running process has held, in megabytes.
double PeakMemory(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// Starts the desktop host with a window that is not shown, on `game` if it is not empty, and times it until it prints
/// the host call `awaited`. "gameLoaderReady" is in its second frame, so the first has been drawn. Returns the seconds
/// and the peak memory.
std::pair<double, double> RunUntilHostCall(const std::string& dataFolder, const std::string& game,
                                           std::string_view awaited) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("orvant");
    std::vector<const char*> arguments = {program.c_str(), "--data-dir", dataFolder.c_str()};
    if (!game.empty()) arguments.push_back(game.c_str());
    arguments.push_back(nullptr);
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);

    pid_t child = 0;
    const std::string wanted = fmt::format("host: {}", awaited);
    bool heard = false;
    const double milliseconds = Milliseconds([&] {
        posix_spawn(&child, program.c_str(), &actions, nullptr, const_cast<char**>(arguments.data()), environ);
        close(output[1]);
        std::string said;
        char piece[256];
        for (ssize_t got; !heard && (got = read(output[0], piece, sizeof piece)) > 0;) {
            said.append(piece, static_cast<std::size_t>(got));
            heard = said.find(wanted) != std::string::npos;
        }
    });
    const double memory = PeakMemory(child);
    if (child > 0 && kill(child, SIGKILL) == 0) waitpid(child, nullptr, 0);
    close(output[0]);
    posix_spawn_file_actions_destroy(&actions);

    if (!heard) throw std::runtime_error(fmt::format("{} never said {}", program, awaited));
    return {milliseconds / 1000, memory};
}

std::vector<Figure> MeasureStart() {
    const rig::TempFolder folder;
    std::vector<double> seconds(kRepetitions), memory(kRepetitions);
    for (int i = 0; i < kRepetitions; ++i)
        std::tie(seconds[i], memory[i]) = RunUntilHostCall(folder / "data", "", "gameLoaderReady");
    return {{"start", Percentile(seconds, 0.5), "s"}, {"start_memory", Percentile(memory, 0.5), "MB"}};
}

/// The sample whose files take the most room.
std::string LargestSample() {
    const orvant::Samples samples(rig::SamplesFolder());
    std::string largest;
    std::uintmax_t most = 0;
    for (const std::string& sample : samples.names()) {
        std::uintmax_t bytes = 0;
        for (const auto& file : std::filesystem::recursive_directory_iterator(samples.FolderOf(sample)))
            bytes += file.is_regular_file() ? file.file_size() : 0;
        if (bytes > most) std::tie(largest, most) = std::pair(sample, bytes);
    }
    return largest;
}

/// From process start to the game's first scene; the cache is warm after the first launch.
std::vector<Figure> MeasureLaunchMemory() {
    const rig::TempFolder folder;
    const std::string sample = LargestSample();
    std::vector<double> memory(kRepetitions);
    for (int i = 0; i < kRepetitions; ++i)
        memory[i] = RunUntilHostCall(folder / "data", sample, "firstSceneLoaded").second;
    fmt::print("(the largest sample is {})\n", sample);
    return {{"launch_memory", Percentile(memory, 0.5), "MB"}};
}

/// Times each frame, and can draw some of them.
class TimedRig final : public rig::Rig {
public:
    using Rig::Rig;

    std::vector<double> frames;
    std::vector<double> drawnFrames;
    bool draws = false;

private:
    void RunFrame() override {
        frames.push_back(Milliseconds([this] { module().Step(); }));
        if (!draws || frames.size() % kFramesToADrawing != 0) return;
        // Reading one pixel waits for the whole picture.
        drawnFrames.push_back(frames.back() + Milliseconds([] { engine::Graphics::ReadScreen({0, 0, 1, 1}); }));
    }
};

/// The play is the random toucher's, so its frames are those of menus as well as of the game proper.
std::vector<Figure> MeasureSample(const std::string& sample) {
    TimedRig rig(orvant::AllGames());
    const std::string url = checks::Prepare(rig, sample);
    const auto launch = [&] {
        const int notices = rig.host.Count("firstSceneLoaded");
        rig.module().SendMessage("StartGame", url);
        rig.RunUntil([&] { return rig.host.Count("firstSceneLoaded") > notices; });
    };
    const auto play = [&](int frames) {
        rig.frames.clear();
        checks::Monkey monkey(rig, 1);
        monkey.Play(frames);
        monkey.LiftFingers();
    };

    launch();
    // The app's window has the graphics driver loaded from its first frame; a play that draws none would load it
    // in the first frame that draws into a picture of its own, and time that load as a frame of play.
    engine::Graphics::ReadScreen({0, 0, 1, 1});
    play(kFramesOfPlay);
    const double frame = Percentile(rig.frames, 0.99);
    rig.Exit();

    std::vector<double> launches, exits;
    for (int i = 0; i < kRepetitions; ++i) {
        launches.push_back(Milliseconds(launch));
        rig.draws = i == 0;
        play(rig.draws ? kFramesOfPlay : kFramesBeforeExit);
        rig.draws = false;
        exits.push_back(Milliseconds([&] { rig.Exit(); }));
    }
    return {{"launch/" + sample, Percentile(launches, 0.5), "ms"},
            {"exit/" + sample, Percentile(exits, 0.5), "ms"},
            {"frame_random/" + sample, frame, "ms"},
            {"draw_random/" + sample, Percentile(rig.drawnFrames, 0.5), "ms"}};
}

/// The tests that lay each screen out on every phone and tablet, which the figures leave out.
constexpr const char* kOtherShapes = "--gtest_filter=-*Screen*:*EveryGame*:*Popups*";

using ScreenTiming = rig::ScreenTimings::Line;

/// The bench's screen, either way up.
bool IsBenchScreen(std::string_view pixels) { return pixels == "1280x720" || pixels == "720x1280"; }

/// Runs the test programs of the games that the build has made, each in `ORVANT_JOBS` shards side by side (one unless
/// it is set), with the rig timing every screen that a test takes a picture of, and gives each sample's costliest
/// screen by its drawing.
std::map<std::string, ScreenTiming> TimePlayThroughs() {
    const rig::TempFolder folder;
    const std::filesystem::path tests =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "tests";
    // The software renderer of each shard spreads its drawing over every core, so shards side by side time each
    // other's drawing: a sample whose costliest screen read 31 ms in three shards read 7 ms in one, which took no
    // longer.
    const char* jobs = std::getenv("ORVANT_JOBS");
    const int shards = std::max(1, jobs ? std::atoi(jobs) : 1);
    const std::string timings = folder / "timings.txt";
    for (const auto& program : std::filesystem::directory_iterator(tests)) {
        const std::string name = program.path().filename();
        if (!name.starts_with("games_") && !name.starts_with("frameworks_")) continue;
        std::string command = fmt::format("cd '{}' && ", folder.path());
        for (int shard = 0; shard < shards; ++shard) {
            command +=
                fmt::format("GTEST_TOTAL_SHARDS={} GTEST_SHARD_INDEX={} ORVANT_TIMINGS='{}' '{}' {} >/dev/null 2>&1 & ",
                            shards, shard, timings, program.path().string(), kOtherShapes);
        }
        if (std::system((command + "wait").c_str()) != 0) fmt::print("({} could not be run)\n", name);
    }

    // Tests that try the screens on phones and tablets draw many more pixels: the figures are for the bench's screen,
    // but for a sample whose play-throughs picture it at another size only, such as the music videos' copies.
    std::map<std::string, ScreenTiming> costliest;
    std::ifstream lines(timings);
    for (std::string text; std::getline(lines, text);) {
        const std::optional<ScreenTiming> timing = ScreenTiming::Parse(text);
        if (!timing) {
            fmt::print("(a play-through's timing cannot be read: \"{}\")\n", text);
            continue;
        }
        const auto kept = costliest.find(timing->sample);
        if (kept == costliest.end()) {
            costliest.emplace(timing->sample, *timing);
            continue;
        }
        const bool isBenchSize = IsBenchScreen(timing->pixels), keptIsBenchSize = IsBenchScreen(kept->second.pixels);
        if (isBenchSize != keptIsBenchSize ? isBenchSize : timing->draw > kept->second.draw) kept->second = *timing;
    }
    return costliest;
}

/// Each sample's play screen, as its play-through reaches it: the screen of its own tests whose drawing costs most.
std::vector<Figure> MeasurePlayScreens(const std::vector<std::string>& samples) {
    const std::map<std::string, ScreenTiming> screens = TimePlayThroughs();
    std::vector<Figure> figures;
    for (const std::string& sample : samples) {
        const auto found = screens.find(sample);
        if (found == screens.end()) {
            fmt::print("(no play-through of {} takes a picture of its screens)\n", sample);
            continue;
        }
        const ScreenTiming& screen = found->second;
        fmt::print("(the play screen of {} is {} at {}, played for {} frames)\n", sample, screen.screen, screen.pixels,
                   screen.frames);
        figures.push_back({"draw/" + sample, screen.draw, "ms"});
        figures.push_back({"frame/" + sample, screen.frame, "ms"});
    }
    return figures;
}

}  // namespace

int PrintModuleFigures(Wanted wanted) {
    int printed = 0;
    const auto print = [&](const std::vector<Figure>& figures) {
        for (const auto& [name, value, unit] : figures) {
            if (!wanted(name)) continue;
            fmt::print("{} {:.3f} {}\n", name, value, unit);
            ++printed;
        }
        std::fflush(stdout);
    };

    if (wanted("start") || wanted("start_memory")) print(MeasureStart());
    if (wanted("launch_memory")) print(MeasureLaunchMemory());
    const std::vector<std::string> samples = checks::AllSamples();
    for (const std::string& sample : samples) {
        const auto isWanted = [&](const char* kind) { return wanted(kind + sample); };
        if (std::ranges::any_of(std::array{"launch/", "exit/", "frame_random/", "draw_random/"}, isWanted))
            print(MeasureSample(sample));
    }
    const bool wantsPlay = std::ranges::any_of(
        samples, [&](const std::string& sample) { return wanted("draw/" + sample) || wanted("frame/" + sample); });
    if (wantsPlay) print(MeasurePlayScreens(samples));
    return printed;
}

}  // namespace bench
