// The trials of ./check --soak. They are tests that take too long for every check.
#include <gmock/gmock.h>
#include <sanitizer/allocator_interface.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <thread>

#include "container/AssetBundleManagement.h"
#include "container/launch/GameLoader.h"
#include "module/games/AllGames.h"
#include "platform/assets/BundleCache.h"
#include "platform/assets/BundleLoad.h"
#include "platform/core/Strings.h"
#include "platform/net/Network.h"
#include "platform/storage/Files.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/StoredSettings.h"
#include "testing/checks/HowToRepeat.h"
#include "testing/checks/Visitor.h"
#include "tools/content/Bundle.h"

namespace checks {
namespace {

using namespace engine;

/// Built by ./check --soak, or by ./check testing/soak.
constexpr std::string_view kSoak = "build/check/bin/orvant-soak";

/// Drops what the rig has recorded, which would otherwise count as the module's growth.
std::int64_t HeapBytes(rig::Rig& rig) {
    std::vector<LogEntry>().swap(rig.log.entries);
    std::vector<orvant::HostCall>().swap(rig.host.calls);
    std::vector<std::string>().swap(rig.host.events);
    rig.server.ClearRequests();
    return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
}

/// While it lives, the software graphics driver rasterizes on the thread that draws, so that the heap holds only what
/// the module holds. On threads of its own, the driver keeps the memory of some frames until a later frame of the same
/// kind takes its place: their bins of commands, and the targets they drew into, even once deleted. A 3D level seen
/// through an image effect leaves 16 MB. That follows which frames were drawn last, not how many launches there were.
/// The graphics context reads the setting as it is made, so this comes first.
class DrawingOnOneThread {
public:
    DrawingOnOneThread() {
        if (const char* value = std::getenv(kThreads)) previous = value;
        setenv(kThreads, "0", 1);
    }
    ~DrawingOnOneThread() {
        if (previous) {
            setenv(kThreads, previous->c_str(), 1);
        } else {
            unsetenv(kThreads);
        }
    }
    DrawingOnOneThread(const DrawingOnOneThread&) = delete;
    DrawingOnOneThread& operator=(const DrawingOnOneThread&) = delete;

private:
    static constexpr const char* kThreads = "LP_NUM_THREADS";
    std::optional<std::string> previous;
};

TEST(Launches, AThousandLeaveTheHeapAsItWasAfterTheFirstRound) {
    constexpr int kLaunches = 1000;
    constexpr int kFirstRoundFrames = 3600;
    constexpr std::int64_t kMostGrowth = 1 << 20;

    const DrawingOnOneThread drawing;
    Visitor visitor(orvant::AllGames(), SeedOr(1));
    const std::vector<std::string> samples = AllSamples();
    for (const std::string& sample : samples) visitor.Visit(sample, kFirstRoundFrames);

    const std::int64_t before = HeapBytes(visitor.rig);
    for (int launch = 0; launch < kLaunches && !HasFailure(); ++launch) {
        visitor.Visit(samples[visitor.random.Range(0, static_cast<int>(samples.size()))],
                      visitor.random.Range(30, 300));
        HeapBytes(visitor.rig);
    }
    const std::int64_t growth = HeapBytes(visitor.rig) - before;
    fmt::print("measured: the heap grew by {} bytes\n", growth);
    EXPECT_LT(growth, kMostGrowth);
}

/// Writes settings, a save and cache entries over and over; each version is one letter, repeated.
class EndlessWriter {
public:
    static constexpr std::size_t kLength = 200'000;
    static constexpr int kVersions = 26;

    EndlessWriter() {
        content::Bundle bundle("big");
        Files::WriteBytes(folder / "big", bundle.AddText("text.txt", Version(0)).Pack());
    }

    EngineSettings settings() const { return {.dataFolder = folder / "data", .cacheFolder = folder / "cache"}; }
    static std::string Version(int number) { return std::string(kLength, static_cast<char>('a' + number % kVersions)); }
    static BundleVersion CacheVersion(int number) { return BundleVersion::Of(AsBytes(Version(number))); }

    [[noreturn]] void Run() const {
        Engine engine(settings());
        for (int number = 0;; ++number) {
            StoredSettings::SetString("text", Version(number));
            StoredSettings::Flush();
            SaveFile::WriteBinary("save.dat", Record{Version(number)});
            if (number % kVersions == 0) BundleCache::Clear();
            const auto load = BundleLoad::FromUrl("file://" + folder / "big", "big", CacheVersion(number));
            while (!load->IsDone()) engine.Step();
            Bundle::UnloadAll(true);
        }
    }

    struct Record {
        static void Describe(Type<Record>& type) { type.Field("text", &Record::text); }
        std::string text;
    };

private:
    rig::TempFolder folder;
};

MATCHER(IsOneWholeVersion, "") { return arg == std::string(EndlessWriter::kLength, arg.empty() ? '?' : arg.front()); }

TEST(KilledProcesses, LeaveEveryFileOldOrNewAndWhole) {
    constexpr int kKills = 300;
    const EndlessWriter writer;
    const rig::LogWatch log;
    const HowToRepeat repeat(kSoak, SeedOr(1));
    RandomStream random(SeedOr(1));
    bool hadSettings = false, hadSave = false;
    int cacheEntries = 0;

    for (int kill = 0; kill < kKills && !HasFailure(); ++kill) {
        const pid_t child = fork();
        if (child == 0) writer.Run();
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 200'000)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended by itself";

        Engine engine(writer.settings());
        hadSettings |= StoredSettings::Has("text");
        if (hadSettings) EXPECT_THAT(StoredSettings::GetString("text"), IsOneWholeVersion());
        const auto saved = SaveFile::ReadBinary<EndlessWriter::Record>("save.dat");
        hadSave |= saved.state != SaveState::Missing;
        if (hadSave) {
            EXPECT_EQ(saved.state, SaveState::Loaded);
            EXPECT_THAT(saved.record.value_or(EndlessWriter::Record()).text, IsOneWholeVersion());
        }
        for (int number = 0; number < EndlessWriter::kVersions; ++number) {
            if (!BundleCache::Contains("big", EndlessWriter::CacheVersion(number))) continue;
            const auto load = BundleLoad::FromFile(BundleCache::PathOf("big", EndlessWriter::CacheVersion(number)));
            while (!load->IsDone()) engine.Step();
            EXPECT_EQ(load->error(), "");
            Bundle::UnloadAll(true);
            ++cacheEntries;
        }
        EXPECT_FALSE(log.Has("damaged"));
    }
    EXPECT_TRUE(hadSettings && hadSave && cacheEntries > 0) << "the writer never got far enough to show anything";
}

struct Sample : testing::TestWithParam<std::string> {};

/// The environment's ORVANT_LONG_PLAY_SECONDS, for a shorter soak on every change; or else `usual`.
float LongPlaySecondsOr(float usual) {
    const char* text = std::getenv("ORVANT_LONG_PLAY_SECONDS");
    return static_cast<float>(Strings::ToInt(text ? text : "").value_or(static_cast<int>(usual)));
}

TEST_P(Sample, BearsLongPlay) {
    constexpr int kSeeds = 3;
    const float seconds = LongPlaySecondsOr(420);
    for (int i = 0; i < kSeeds && !HasFailure(); ++i) {
        const HowToRepeat repeat(kSoak, SeedOr(1) + i);
        Visitor(orvant::AllGames(), SeedOr(1) + i).VisitInEveryWay(GetParam(), seconds);
    }
}

/// What the module says when a request fails: to the host, when the launch stops; through the bundle service's and
/// the game loader's error events, whoever listens; and in the log, as an error or a warning.
class FailureReports {
public:
    explicit FailureReports(rig::Rig& rig) : rig(rig) {
        rig.module().onLaunchError = [this](const std::string& line) { lines.push_back("to the host: " + line); };
        using OrvantContainer::GameLoader;
        using OrvantContainer::AssetBundles::AssetBundleManagement;
        for (auto* source : {&AssetBundleManagement::Logs(), &GameLoader::Logs()}) {
            source->ErrorLog.Add(
                Callback<std::string>::Unowned([this](const std::string& line) { lines.push_back(line); }));
        }
        rig.log.AllowError("");
    }
    FailureReports(const FailureReports&) = delete;
    FailureReports& operator=(const FailureReports&) = delete;
    /// Its handlers point at it, and the rig outlives it.
    ~FailureReports() {
        rig.module().onLaunchError = nullptr;
        for (auto* source :
             {&OrvantContainer::AssetBundles::AssetBundleManagement::Logs(), &OrvantContainer::GameLoader::Logs()}) {
            source->ErrorLog.RemoveUnowned();
        }
    }

    /// Takes the log's errors and warnings in, and fails the test on a logged exception.
    void ReadLog() {
        for (const LogEntry& entry : std::exchange(rig.log.entries, {})) {
            EXPECT_NE(entry.level, LogLevel::Exception) << entry.text;
            if (entry.level != LogLevel::Info) lines.push_back("in the log: " + entry.text);
        }
    }

    /// Whether a line names what the request was for and, where the server answered with a status, that status.
    bool Tell(const std::string& path, rig::Fault fault) const {
        const std::string subject = SubjectOf(path);
        const std::string_view status = StatusOf(fault);
        return std::ranges::any_of(lines, [&](const std::string& line) {
            return Strings::Contains(line, subject) && Strings::Contains(line, status);
        });
    }

    std::vector<std::string> lines;

private:
    /// The module names a bundle by its name, and the game's configuration "Config".
    static std::string SubjectOf(const std::string& path) {
        const std::string file(Files::NameOf(path));
        return file == "Config.json" ? "Config" : file;
    }

    static std::string_view StatusOf(rig::Fault fault) {
        switch (fault) {
            case rig::Fault::NotFound: return "404";
            case rig::Fault::ServerError: return "500";
            default: return "";
        }
    }

    rig::Rig& rig;
};

TEST_P(Sample, BearsTheFailureOfEachRequest) {
    constexpr int kFrames = 900;
    constexpr float kShortStall = 0.3f;
    const HowToRepeat repeat(kSoak, SeedOr(1));
    const std::vector<std::string> paths = [&] {
        Visitor visitor(orvant::AllGames(), SeedOr(1));
        visitor.Visit(GetParam(), kFrames);
        return visitor.rig.server.paths();
    }();
    const int requestCount = static_cast<int>(paths.size());

    using enum rig::Fault;
    constexpr struct {
        rig::Fault fault;
        const char* name;
    } kFaults[] = {{NotFound, "refused as not found"},
                   {ServerError, "refused by a server error"},
                   {Truncate, "answered short"},
                   {Cut, "cut off"},
                   {Stall, "stalled"},
                   {Corrupt, "corrupted"}};
    // The trial's length follows the requests that the first visit reached: on a seed whose child gets further into
    // the game (to a choice of characters that asks for a bundle for each), it visits many times more.
    fmt::print("measured: {} requests, each failed in {} ways\n", requestCount, std::size(kFaults));
    for (int request = 0; request < requestCount && !HasFailure(); ++request) {
        for (const auto& [fault, name] : kFaults) {
            SCOPED_TRACE(fmt::format("request {} ({}) {}", request, paths[request], name));
            Visitor visitor(orvant::AllGames(), SeedOr(1));
            rig::Rig& rig = visitor.rig;
            FailureReports reports(rig);
            const auto usualLimits = Use<Network>().limits;
            Use<Network>().limits.stallSeconds = kShortStall;
            // A request is named by its path and by how many for that path came before it, not by its place among
            // all of them: downloads that finish in another order move the others round it.
            const std::string& path = paths[request];
            const auto earlier = static_cast<int>(std::count(paths.begin(), paths.begin() + request, path));
            rig.server.BreakRequestFor(path, earlier, fault);

            visitor.Visit(GetParam(), kFrames);
            reports.ReadLog();
            // The toucher plays what the screen shows, and a download finished a frame later can show it another
            // screen: a visit that went another way and never asked for it again has nothing to tell of it.
            if (std::ranges::count(rig.server.paths(), path) <= earlier) {
                fmt::print("request {} ({}) was not asked for again on this visit\n", request, path);
            } else {
                EXPECT_TRUE(reports.Tell(path, fault)) << path << " was " << name << ", and the module said only:\n"
                                                       << Strings::Join(reports.lines, "\n");
            }

            // The next launch is a child's on a mended server, with the usual patience: on a busy machine the short
            // stall that times the broken request out quickly would time out a healthy one too.
            rig.server.Heal();
            Use<Network>().limits = usualLimits;
            EXPECT_TRUE(visitor.Visit(GetParam(), kFrames / 3)) << "the next launch failed too";
            EXPECT_THAT(rig.log.errors(), testing::IsEmpty());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, Sample, testing::ValuesIn(AllSamples()),
                         [](const auto& sample) { return Strings::Replace(sample.param, "-", "_"); });

}  // namespace
}  // namespace checks
