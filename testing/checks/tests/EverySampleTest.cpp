#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cfenv>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <locale>

#include "module/games/AllGames.h"
#include "module/samples/Samples.h"
#include "platform/audio/codec/Ffmpeg.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/core/TypeRegistry.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Shader.h"
#include "platform/scene/Component.h"
#include "platform/storage/Files.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/StoredRecords.h"
#include "platform/storage/StoredSettings.h"
#include "testing/checks/HowToRepeat.h"
#include "testing/checks/ProcessState.h"
#include "testing/checks/Visitor.h"
#include "testing/fixture/HeapGrowth.h"
#include "tools/content/Game.h"

namespace Climb {

using engine::StoredSettings;

/// A game of three rungs that keeps, in a stored number, how many the child has climbed: it reads the number as it
/// starts, and writes it back. One that claims more rungs than the game has is clamped, or set aside, as
/// `onTooMany` says: "clamp", "setAside", or "setAsideSilently", which tells nobody where it went.
struct Climber final : engine::Component {
    static constexpr int kRungs = 3;

    static void Describe(engine::Type<Climber>& type) {
        type.Field("key", &Climber::key).Field("onTooMany", &Climber::onTooMany);
    }

    void OnStart() override {
        int rungs = StoredSettings::GetInt(key);
        if (rungs > kRungs) {
            if (onTooMany == "clamp") {
                rungs = kRungs;
            } else {
                const std::string aside = key + ".damaged";
                StoredSettings::SetInt(aside, rungs);
                if (onTooMany == "setAside")
                    engine::Log::Warning("{} claims {} rungs, and the game has {}; it is kept as {}", key, rungs,
                                         kRungs, aside);
                rungs = 0;
            }
        }
        StoredSettings::SetInt(key, rungs);
    }

    std::string key, onTooMany;
};

void Register(engine::TypeRegistry& types) { types.Add<Climber>(); }

content::Game Game(const std::string& key, const std::string& onTooMany) {
    content::Game game("climb");
    game.MainScene().Add("Camera").With("Camera");
    game.MainScene().Add("Climber").With("Climb.Climber", {{"key", key}, {"onTooMany", onTooMany}});
    return game;
}

}  // namespace Climb

namespace checks {
namespace {

constexpr float kSecondsOfPlay = 90;
/// The most that the heap may grow by in one visit: a small multiple of what the game's content holds, and what the
/// engine needs besides. A sample shows a few megabytes of pictures and sounds.
constexpr std::size_t kMostHeapBytes = std::size_t{160} << 20;
constexpr std::size_t kTimesTheContent = 3;
constexpr std::size_t kEngineBytes = std::size_t{48} << 20;  // Camera pictures and the like, made in code.
constexpr double kMegabyte = 1 << 20;
constexpr int kFramesWithStrangeRecords = 15 * 60;

struct EverySample : testing::TestWithParam<std::string> {};

namespace fs = std::filesystem;

void BlockSignal(int how) {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGUSR2);
    pthread_sigmask(how, &signals, nullptr);
}

void* Map(const std::string& file) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    void* mapping = mmap(nullptr, 1, PROT_READ, MAP_PRIVATE, descriptor, 0);
    close(descriptor);
    return mapping;
}

/// A process that waits until it is reaped.
pid_t Spawn(const char* program) {
    pid_t child = 0;
    const char* arguments[] = {program, "60", nullptr};
    posix_spawnp(&child, program, nullptr, nullptr, const_cast<char**>(arguments), environ);
    return child;
}

void Reap(pid_t child) {
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

TEST_P(EverySample, BearsAnyTouchesAndLeavesNothingBehind) {
    for (const std::uint32_t seed : std::set{SeedOr(1), SeedOr(2)}) {
        const HowToRepeat repeat("./check testing/checks --", seed);
        {
            Visitor visitor(orvant::AllGames(), seed);
            visitor.measureHeap = rig::HeapGrowthDuring;
            visitor.VisitInEveryWay(GetParam(), kSecondsOfPlay);
            EXPECT_THAT(UndeclaredRecords(visitor.rig), testing::IsEmpty())
                << GetParam() << " stores these, and no StoredRecords::Declare covers them";
            fmt::print("{}: the heap grew by {:.1f} MB at most, when the content held {:.1f} MB\n", GetParam(),
                       visitor.peakHeapBytes / kMegabyte, visitor.contentBytesAtPeak / kMegabyte);
            EXPECT_LE(visitor.peakHeapBytes, kMostHeapBytes);
            EXPECT_LE(visitor.peakHeapBytes, kTimesTheContent * visitor.contentBytesAtPeak + kEngineBytes);
        }
        for (const Strangeness strangeness : {Strangeness::Damaged, Strangeness::Foreign, Strangeness::Oversized}) {
            Visitor visitor(orvant::AllGames(), seed);
            visitor.measureHeap = rig::HeapGrowthDuring;
            visitor.VisitWithStrangeRecords(GetParam(), kFramesWithStrangeRecords, strangeness);
            EXPECT_LE(visitor.peakHeapBytes, kMostHeapBytes);
        }
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(, EverySample, testing::ValuesIn(AllSamples()),
                         [](const auto& sample) { return engine::Strings::Replace(sample.param, "-", "_"); });

// A folder of the samples folder that is no sample of a listed game stays unlaunched: it would run games that the
// module does not carry, or content that their code no longer matches.
TEST(Samples, AreThoseOfTheModulesList) {
    for (const std::string& sample : AllSamples()) {
        EXPECT_TRUE(engine::Files::Exists(engine::Files::Join(rig::SamplesFolder(), sample + "/Config.json")))
            << sample << " is listed, and the build has not packed it";
    }
    for (const std::string& other : UnlistedSamples())
        fmt::print("not launched: {}, which is no sample of a game in the module's list\n", other);
}

// The desktop picker shows each by its game's title, as the phone app's catalogue would; a sample with none would
// stand there under its folder's name.
TEST(Samples, CarryTheirGamesTitles) {
    const orvant::Samples samples(rig::SamplesFolder());
    for (const std::string& sample : AllSamples())
        EXPECT_NE(samples.TitleOf(sample), sample) << sample << ": its sample names no title (content::Game::Listed)";
}

// A record that no declaration covers is never handed to its game damaged, of another version or oversized.
TEST(StoredRecords, ThoseThatNoDeclarationCoversAreNamed) {
    using namespace engine;
    rig::Rig rig;
    StoredRecords::Declare({.name = "checks/kept.json"});
    StoredRecords::Declare({.kind = StoredRecord::Kind::Setting, .name = "checks.kept"});
    StoredRecords::Declare({.name = "checks/pictures/", .isPrefix = true});
    StoredRecords::Declare({.kind = StoredRecord::Kind::Number, .name = "checks.level", .isPrefix = true});
    for (const char* file : {"checks/kept.json", "checks/kept.json.damaged", "checks/stray.json", "checks.kept",
                             "checks/pictures/1.png", "checks/pictures.png"})
        SaveFile::WriteBytes(file, AsBytes("{}"));
    for (const char* key : {"checks.kept", "checks.kept.damaged2", "checks.stray"}) StoredSettings::SetString(key, "");
    StoredSettings::SetInt("checks.level3", 1);
    StoredSettings::SetInt("checks/kept.json", 1);

    EXPECT_THAT(UndeclaredRecords(rig),
                testing::UnorderedElementsAre("file checks/stray.json", "file checks.kept", "setting checks.stray",
                                              "setting checks/kept.json", "file checks/pictures.png"));
}

// A record under a prefix is damaged or oversized as a first visit leaves it, in its own kind; one that is declared by
// its own name, of another kind (a text among a game's numbers), is tried as itself, and the prefix leaves it alone.
TEST(StoredRecords, UnderAPrefixAreTriedInTheirKindAndThoseOfTheirOwnAreLeftToThemselves) {
    using namespace engine;
    StoredRecords::Declare({.kind = StoredRecord::Kind::Setting, .name = "checks.team"});
    StoredRecords::Declare({.kind = StoredRecord::Kind::Number, .name = "checks.", .isPrefix = true});
    const struct {
        Strangeness strangeness;
        int level;
        float speed;
    } cases[] = {
        {Strangeness::Damaged, std::numeric_limits<int>::min(), std::numeric_limits<float>::lowest()},
        {Strangeness::Oversized, std::numeric_limits<int>::max(), std::numeric_limits<float>::max()},
    };
    for (const auto& [strangeness, level, speed] : cases) {
        Visitor visitor(orvant::AllGames(), 1);
        StoredSettings::SetInt("checks.level1", 3);
        StoredSettings::SetFloat("checks.speed", 0.5f);
        visitor.VisitWithStrangeRecords("bricks", 60, strangeness);
        EXPECT_EQ(StoredSettings::GetInt("checks.level1"), level);
        EXPECT_EQ(StoredSettings::GetFloat("checks.speed"), speed);
    }
}

// An oversized record that the game's own walk writes must be set aside, and the log must say where; a game whose
// rules bound the amount may keep its own, no larger. Each case is its own record, as a declaration lasts the run.
TEST(StoredRecords, AnOversizedRecordClampedInSilenceFailsTheChecksByItsName) {
    using namespace engine;
    const struct {
        std::string onTooMany;
        bool boundsOversized;
        std::string failure;  ///< Empty where the checks pass.
    } cases[] = {
        {"clamp", false, "claims far more than the game holds, and was written over without being set aside"},
        {"setAside", false, ""},
        {"setAsideSilently", false, "was set aside as climb.setAsideSilently.damaged, and nothing says so"},
        {"clamp", true, ""},
    };
    for (const auto& [onTooMany, boundsOversized, failure] : cases) {
        const std::string key = "climb." + onTooMany + (boundsOversized ? "Bounded" : "");
        SCOPED_TRACE(key);
        StoredRecords::Declare({.kind = StoredRecord::Kind::Number,
                                .name = key,
                                .writeOversized = [key] { StoredSettings::SetInt(key, 1'000'000); },
                                .boundsOversized = boundsOversized});
        testing::TestPartResultArray failures;
        {
            const testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            Visitor visitor({Climb::Register}, 1);
            visitor.Serve(Climb::Game(key, onTooMany));
            visitor.VisitWithStrangeRecords("climb", 120, Strangeness::Oversized);
        }
        std::vector<std::string> said;
        for (int i = 0; i < failures.size(); ++i) said.emplace_back(failures.GetTestPartResult(i).message());
        if (failure.empty()) {
            EXPECT_THAT(said, testing::IsEmpty());
        } else {
            EXPECT_THAT(
                said, testing::ElementsAre(testing::AllOf(testing::HasSubstr(key + " "), testing::HasSubstr(failure))));
        }
    }
}

TEST(Footprint, ShowsWhatAGameKeepsOrChanges) {
    using namespace engine;
    rig::Rig rig;
    const Footprint clean = TakeFootprint(rig);
    const Object kept;
    Log::SetEnabled(false);
    Shader::Globals().SetFloat("_Glow", 1);
    Physics2D::IgnoreLayerCollision(3, 4);
    const auto listener = Callback<const LogEntry&>::Unowned([](const LogEntry&) {});
    Log::Written().Add(listener);

    const std::string differences = Differences(clean, TakeFootprint(rig));
    Log::Written().Remove(listener);
    for (const char* item : {"objects", "log switch", "global shader values", "ignored layer pairs", "log handlers"})
        EXPECT_THAT(differences, testing::HasSubstr(std::string(item) + ": "));
}

// The app makes a module whenever its game activity opens, and drops it when the activity closes.
TEST(Module, LeavesTheAppsProcessAsItWasWhenItGoes) {
    // The loopback server, which is in this process too, ignores broken pipes from the time it first starts.
    {
        const rig::LoopbackServer firstStart;
    }
    const Footprint before = TakeProcessState();
    for (const std::string sample : {"bricks", "musicvideo"}) Visitor(orvant::AllGames(), 1).Visit(sample, 120);
    EXPECT_EQ(Differences(before, TakeProcessState()), "");
}

// Each change is made alone, and undone before the next.
TEST(Footprint, ShowsWhatAGameChangesInTheProcess) {
    rig::Rig rig;
    const std::string file = rig.folder / "mapped";
    const std::string draft = rig.dataFolder() + "/save.json.draft-1-abcdef";
    engine::Files::WriteText(file, "mapped");
    std::ifstream kept;
    void* mapping = nullptr;
    pid_t child = 0;
    mode_t mask = 0;
    const std::string folder = fs::current_path();
    // The C library keeps a locale's files mapped once it has loaded them.
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C.UTF-8");
    std::setlocale(LC_ALL, locale.c_str());
    const auto touch = [&](orvant::TouchAction action) {
        rig.module().Touch(0, action, 10, 10);
        rig.Step(2);
    };
    const struct {
        const char* item;
        std::function<void()> change, undo;
    } kChanges[] = {
        {"C locale", [] { std::setlocale(LC_NUMERIC, "C.UTF-8"); }, [&] { std::setlocale(LC_ALL, locale.c_str()); }},
        {"C++ locale", [] { std::locale::global(std::locale("C.UTF-8")); },
         [] { std::locale::global(std::locale::classic()); }},
        {"signal handlers", [] { std::signal(SIGUSR1, [](int) {}); }, [] { std::signal(SIGUSR1, SIG_DFL); }},
        {"blocked signals", [] { BlockSignal(SIG_BLOCK); }, [] { BlockSignal(SIG_UNBLOCK); }},
        {"working folder", [&] { fs::current_path(rig.dataFolder()); }, [&] { fs::current_path(folder); }},
        {"file mask", [&] { mask = umask(077); }, [&] { umask(mask); }},
        {"environment", [] { setenv("ORVANT_LEFT", "1", 1); }, [] { unsetenv("ORVANT_LEFT"); }},
        {"floating point", [] { std::fesetround(FE_UPWARD); }, [] { std::fesetround(FE_TONEAREST); }},
        {"standard output", [] { std::cout << std::hex; }, [] { std::cout << std::dec; }},
        {"standard error", [] { std::cerr.setstate(std::ios::badbit); }, [] { std::cerr.clear(); }},
        {"open descriptors", [&] { kept.open(file); }, [&] { kept.close(); }},
        {"mapped files", [&] { mapping = Map(file); }, [&] { munmap(mapping, 1); }},
        {"child processes", [&] { child = Spawn("sleep"); }, [&] { Reap(child); }},
        {"FFmpeg's log level", [] { engine::Av(); }, [] { engine::GiveBackAvLog(); }},
        {"drafts", [&] { engine::Files::WriteText(draft, ""); }, [&] { engine::Files::Delete(draft); }},
        {"touches", [&] { touch(orvant::TouchAction::Down); }, [&] { touch(orvant::TouchAction::Up); }},
    };
    const Footprint clean = TakeFootprint(rig);
    for (const auto& [item, change, undo] : kChanges) {
        change();
        const std::string differences = Differences(clean, TakeFootprint(rig));
        undo();
        EXPECT_THAT(differences, testing::HasSubstr(std::string(item) + ": "));
    }
    EXPECT_EQ(Differences(clean, TakeFootprint(rig)), "");
}

}  // namespace
}  // namespace checks
