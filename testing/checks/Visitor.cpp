#include "testing/checks/Visitor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <thread>

#include "container/Platform.h"
#include "module/samples/Samples.h"
#include "platform/assets/ContentMemory.h"
#include "platform/assets/ZipFile.h"
#include "platform/core/Json.h"
#include "platform/core/Strings.h"
#include "platform/net/Network.h"
#include "platform/storage/Files.h"
#include "platform/storage/SaveFile.h"
#include "platform/storage/StoredRecords.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Locate.h"
#include "testing/checks/Monkey.h"
#include "tools/content/Game.h"

namespace checks {
namespace {

using OrvantContainer::AppPlatform::Platform;

constexpr int kFramesASecond = 60;
constexpr float kLongestLatency = 0.1f;
constexpr float kShareOfPausedLaunches = 0.3f;
constexpr int kLongestPausedLaunch = 30;  ///< Frames.

/// Banners are the container's own. They stay their five seconds, and it draws them, whether the game has ended or not.
void OutwaitBanners(rig::Rig& rig) {
    const auto& banners = Platform::PlatformInstance()->Achievements();
    if (banners.empty()) return;
    rig.RunUntil([&] { return banners.empty(); });
    engine::Engine::CleanUpAfterGame();
    // The clean-up ends the frame, and the graphics driver lets go of the last draw's program in the next.
    rig.Step(2);
}

orvant::Samples Packed() { return orvant::Samples(rig::SamplesFolder()); }

using engine::StoredRecord;

constexpr std::string_view kDamaged = "{damaged \x01\xFF";
constexpr int kMostCopiesSetAside = 9;

/// How much longer than a plain visit one with oversized records may keep the processor busy. The same touches play
/// both, but not the same game: the first fills the bundle cache, the second reads the whole of each record before it
/// sets it aside and writes a fresh one, and starts from what the first stored, so that the same touches may take it
/// further (the hero runner's second visit loads more of its scenes, and took 2.8 times the first). The bound grows
/// with the visit, as both do on a slower machine; a record taken as it claims costs far more.
constexpr double kTimesThePlainVisit = 3;
constexpr double kSlackSeconds = 1;

/// The processor time of this process while `work` runs: unlike the time on the clock, other processes that share
/// the machine leave it alone.
double CpuSecondsOf(engine::FunctionRef<void()> work) {
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

/// Where a record's copies are set aside: "NAME.damaged", "NAME.damaged2" and so on, or the same of where the game
/// keeps them.
std::vector<std::string> PlacesAsideOf(const StoredRecord& record) {
    const std::string& kept = record.keptAs.empty() ? record.name : record.keptAs;
    std::vector<std::string> places = {kept + ".damaged"};
    for (int number = 2; number <= kMostCopiesSetAside; ++number)
        places.push_back(fmt::format("{}.damaged{}", kept, number));
    return places;
}

/// Where a record is, and where its copies are set aside.
std::vector<std::string> PlacesOf(const StoredRecord& record) {
    std::vector<std::string> places = PlacesAsideOf(record);
    places.insert(places.begin(), record.name);
    return places;
}

std::string Read(const StoredRecord& record, const std::string& place) {
    using namespace engine;
    if (record.kind == StoredRecord::Kind::Setting) return StoredSettings::GetString(place);
    if (record.kind == StoredRecord::Kind::Number) {
        if (!StoredSettings::Has(place)) return "";
        return fmt::format("{} {}", StoredSettings::GetInt(place), StoredSettings::GetFloat(place));
    }
    return SaveFile::Exists(place) ? std::string(AsText(Files::ReadBytes(SaveFile::PathOf(place)))) : "";
}

void Forget(const StoredRecord& record) {
    for (const std::string& place : PlacesOf(record)) {
        record.kind == StoredRecord::Kind::File ? engine::SaveFile::Delete(place)
                                                : engine::StoredSettings::Delete(place);
    }
    engine::StoredSettings::Flush();
}

/// The store of every stored setting, which is the engine's and no game's record.
constexpr std::string_view kSettingsFile = "settings.json";

bool Covers(const StoredRecord& record, const std::string& name) {
    if (name == record.name || (record.isPrefix && name.starts_with(record.name))) return true;
    const std::vector<std::string> aside = PlacesAsideOf(record);
    return std::ranges::find(aside, name) != aside.end();
}

/// The sections of the settings' file that hold each kind of record.
bool HoldsKind(std::string_view section, StoredRecord::Kind kind) {
    return kind == StoredRecord::Kind::Setting ? section == "strings" : section == "ints" || section == "floats";
}

/// The keys in the settings' file, as the store last wrote it: of every kind, or only those of one.
std::vector<std::string> StoredKeys(const std::string& file, std::optional<StoredRecord::Kind> kind = {}) {
    std::vector<std::string> keys;
    if (!engine::Files::Exists(file)) return keys;
    const engine::Json settings = engine::Json::Parse(engine::Files::ReadText(file));
    for (const auto& [section, values] : settings.members()) {
        if (kind && !HoldsKind(section, *kind)) continue;
        for (const auto& [key, value] : values.members()) keys.push_back(key);
    }
    return keys;
}

/// The files under `folder`, by their paths inside it.
std::vector<std::string> FilesUnder(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_directory()) files.push_back(entry.path().lexically_relative(folder).string());
    }
    return files;
}

/// What was written where a game keeps a record. One under a prefix stands as a record of its own name.
struct Planted {
    StoredRecord record;
    std::string content;
    bool isUnderAPrefix = false;
};

/// The writer of such a record, which is empty where the game's records have no such form.
std::function<void()> WriterOf(const StoredRecord& record, Strangeness strangeness) {
    switch (strangeness) {
        case Strangeness::Damaged: return {};
        case Strangeness::Foreign: return record.writeForeign;
        case Strangeness::Oversized: return record.writeOversized;
    }
    return {};
}

/// Writes the lowest or the highest number of the kind that a key holds: an int, unless it holds a float.
void WriteExtreme(const std::string& key, bool isHighest) {
    using engine::StoredSettings;
    // A key that holds no float reads as whichever fallback is asked for.
    if (StoredSettings::GetFloat(key, 1) == StoredSettings::GetFloat(key, 2)) {
        StoredSettings::SetFloat(key,
                                 isHighest ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest());
    } else {
        StoredSettings::SetInt(key, isHighest ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min());
    }
}

/// The store reads no other kind into a number's key, so a damaged number is the lowest of its kind, which no game
/// writes.
void WriteDamaged(const StoredRecord& record) {
    switch (record.kind) {
        case StoredRecord::Kind::File: engine::SaveFile::WriteBytes(record.name, engine::AsBytes(kDamaged)); break;
        case StoredRecord::Kind::Setting: engine::StoredSettings::SetString(record.name, kDamaged); break;
        case StoredRecord::Kind::Number: WriteExtreme(record.name, false); break;
    }
}

std::vector<Planted> Plant(Strangeness strangeness) {
    std::vector<Planted> planted;
    for (const StoredRecord& record : engine::StoredRecords::All()) {
        const auto write = WriterOf(record, strangeness);
        if (record.isPrefix || record.isNeverRead || (strangeness != Strangeness::Damaged && !write)) continue;
        write ? write() : WriteDamaged(record);
        planted.push_back({record, Read(record, record.name)});
    }
    engine::StoredSettings::Flush();
    return planted;
}

/// The names of the data folder's files, or the keys of one kind in the store.
std::vector<std::string> NamesOfKind(StoredRecord::Kind kind, const std::string& dataFolder) {
    engine::StoredSettings::Flush();
    if (kind != StoredRecord::Kind::File)
        return StoredKeys(engine::Files::Join(dataFolder, std::string(kSettingsFile)), kind);
    return std::filesystem::is_directory(dataFolder) ? FilesUnder(dataFolder) : std::vector<std::string>{};
}

/// Whether a record is declared by its own name, or is a copy of one set aside: such a record is tried as itself,
/// and the prefix that also covers it leaves it alone.
bool IsARecordOfItsOwn(const std::string& name) {
    return std::ranges::any_of(engine::StoredRecords::All(),
                               [&](const StoredRecord& record) { return !record.isPrefix && Covers(record, name); });
}

/// The records under a prefix that a game has named as it went: the keys of its kind in the store, or the files of
/// the data folder, that it covers, as records of their own.
std::vector<StoredRecord> StandingUnder(const StoredRecord& prefix, const std::string& dataFolder) {
    std::vector<StoredRecord> standing;
    for (const std::string& name : NamesOfKind(prefix.kind, dataFolder)) {
        if (name.starts_with(prefix.name) && name.find(".damaged") == std::string::npos && !IsARecordOfItsOwn(name))
            standing.push_back({.kind = prefix.kind, .name = name});
    }
    return standing;
}

/// The names of the data assets of a type in a sample's bundles, as the game would be served them. Content made in
/// code is no packed sample, and is served none.
engine::ServedAssets AssetsOf(const std::string& sample) {
    return [folder = engine::Files::Join(Packed().FolderOf(sample), "Android")](std::string_view type) {
        std::vector<std::string> names;
        if (!engine::Files::FolderExists(folder)) return names;
        for (const std::string& file : engine::Files::FilesIn(folder)) {
            const engine::ZipFile bundle(file);
            for (const std::string& path : bundle.paths()) {
                if (!path.ends_with(".asset")) continue;
                const engine::Json asset = engine::Json::Parse(engine::AsText(bundle.Read(path)));
                if (asset["type"].StringOr("") == type) names.emplace_back(engine::Files::StemOf(path));
            }
        }
        return names;
    };
}

/// Where the game would read the next records under a prefix: in a folder of such records, or under the names that
/// the game gives.
std::vector<std::string> NamesToRead(const StoredRecord& prefix, const engine::ServedAssets& served) {
    if (prefix.namesToRead) return prefix.namesToRead(served);
    if (prefix.kind == StoredRecord::Kind::File && prefix.name.ends_with('/')) return {prefix.name + "damaged.json"};
    return {};
}

/// Damages every record under a prefix that the visits so far have left, and plants a damaged one where the game
/// would read the next. Oversized, numbers have a form that every game reads, the highest of their kind, which is far
/// beyond any count; files have the one that their declaration writes, where the game would read the next.
std::vector<Planted> PlantUnderPrefixes(const std::string& dataFolder, Strangeness strangeness,
                                        const engine::ServedAssets& served) {
    std::vector<Planted> planted;
    const auto plant = [&](const StoredRecord& record) {
        planted.push_back({record, Read(record, record.name), true});
    };
    for (const StoredRecord& prefix : engine::StoredRecords::All()) {
        if (!prefix.isPrefix || prefix.isNeverRead) continue;
        if (strangeness == Strangeness::Oversized && prefix.kind == StoredRecord::Kind::Number) {
            for (const StoredRecord& record : StandingUnder(prefix, dataFolder)) {
                WriteExtreme(record.name, true);
                plant(record);
            }
            continue;
        }
        const bool isOversized = strangeness == Strangeness::Oversized;
        if (isOversized && !prefix.writeOversizedAt) continue;
        std::vector<StoredRecord> records;
        if (!isOversized) records = StandingUnder(prefix, dataFolder);
        const std::vector<std::string> toRead = NamesToRead(prefix, served);
        for (const std::string& name : toRead) {
            if (std::ranges::none_of(records, [&](const StoredRecord& record) { return record.name == name; }))
                records.push_back({.kind = prefix.kind, .name = name});
        }
        for (const StoredRecord& record : records) {
            isOversized ? prefix.writeOversizedAt(record.name) : WriteDamaged(record);
            plant(record);
        }
        if (prefix.list && !toRead.empty()) prefix.list(served);
    }
    engine::StoredSettings::Flush();
    return planted;
}

/// Where a record that a game names as it goes is now, if it is anywhere: a game may set such a record aside out of
/// the folder that it lists, under a name of its own. Strange records are much alike, so the places of the others
/// that were planted are no copy of it, and one that bears the record's own name is taken before any other.
std::optional<std::string> WhereKept(const Planted& planted, const std::string& dataFolder,
                                     const std::set<std::string>& plantedNames) {
    const StoredRecord kind{.kind = planted.record.kind};
    if (Read(kind, planted.record.name) == planted.content) return planted.record.name;
    std::vector<std::string> names = NamesOfKind(planted.record.kind, dataFolder);
    std::erase_if(names, [&](const std::string& name) { return plantedNames.contains(name); });
    const std::string_view own = engine::Files::NameOf(planted.record.name);
    std::ranges::stable_partition(names, [&](const std::string& name) { return name.find(own) != std::string::npos; });
    const auto kept =
        std::ranges::find_if(names, [&](const std::string& name) { return Read(kind, name) == planted.content; });
    if (kept == names.end()) return std::nullopt;
    return *kept;
}

/// Where a sample's game reads what it keeps only deep in its screens, which random touches seldom reach: the names of
/// what a child touches on the way there from the first screen, whichever way the game's other records send it, the
/// last being what makes the game read one. The DJ game reads a saved jam as its button in the gallery is touched,
/// after the title, the first run and the first level's pause menu, or the title and the main menu.
constexpr std::string_view kToASavedJam[] = {"Start",
                                             "Play",
                                             "SlideZellaNext",
                                             "SlideFarloNext",
                                             "SlideNameNext",
                                             "SlideAvatarNext",
                                             "SlideAllSetNext",
                                             "HowToLoops1Next",
                                             "HowToLoops2Next",
                                             "IntroCard",
                                             "PauseButton",
                                             "Quit",
                                             "Exit",
                                             "Back",
                                             "Gallery",
                                             "Session 1"};
struct WayIn {
    std::string_view sample;
    std::span<const std::string_view> names;
};
constexpr WayIn kWaysIn[] = {{"dj", kToASavedJam}};

/// The way in of a sample's game, or none.
std::span<const std::string_view> WayInto(std::string_view sample) {
    const auto way = std::ranges::find(kWaysIn, sample, &WayIn::sample);
    return way != std::end(kWaysIn) ? way->names : std::span<const std::string_view>();
}

/// How long a way in waits for one of its names to show, and how long a child waits for the game to answer a touch.
constexpr int kFramesToShowTheWay = 5 * kFramesASecond;
constexpr int kFramesAfterATouch = kFramesASecond / 2;
constexpr int kMostTouchesOnTheWay = 60;

/// Touches, of the names on a way in that a finger can reach, the one nearest its end, until it has touched the last,
/// or none can be reached for a while. Returns whether it got there.
bool FollowWayIn(rig::Rig& rig, std::span<const std::string_view> way) {
    const auto placeOnTheWay = [&](const engine::Locate::Touchable& touchable) {
        const auto name = std::ranges::find(way, touchable.object->name());
        return name == way.end() ? -1 : static_cast<int>(name - way.begin());
    };
    for (int touches = 0, waited = 0; touches < kMostTouchesOnTheWay && waited < kFramesToShowTheWay;) {
        int nearest = -1;
        engine::Vec2 point;
        for (const engine::Locate::Touchable& touchable : engine::Locate::Touchables()) {
            if (const int place = touchable.object ? placeOnTheWay(touchable) : -1; place > nearest) {
                nearest = place;
                point = touchable.point;
            }
        }
        if (nearest < 0) {
            rig.Step();
            ++waited;
            continue;
        }
        ++touches;
        rig.Tap(point);
        if (nearest == static_cast<int>(way.size()) - 1) return true;
        waited = 0;
        rig.Step(kFramesAfterATouch);
    }
    return false;
}

/// A number holds no more than its value, which a game may bound by writing its own: it is lost only when its key is
/// gone, and set aside nowhere.
bool IsNumberKept(const StoredRecord& record) {
    engine::StoredSettings::Flush();
    return std::ranges::any_of(PlacesOf(record),
                               [](const std::string& place) { return engine::StoredSettings::Has(place); });
}

/// Taken as it claims, an oversized record is also written back at that size or larger. One that the game writes in
/// the visit's walk, it sets aside as damaged, and says where, or leaves as it was, so that a clamp that writes over
/// the child's progress in silence cannot pass; where its rules bound the amount and go on, it keeps it no larger than
/// it was. One of another game, or that this walk never writes, may only not grow.
void ExpectOversizedIsHandled(const StoredRecord& record, const std::string& content, bool isWrittenInTheWalk,
                              const rig::LogWatch& log) {
    const std::string now = Read(record, record.name);
    if (record.boundsOversized || !isWrittenInTheWalk) {
        EXPECT_LE(now.size(), content.size()) << record.name << " was written back larger than it claimed";
        return;
    }
    const std::vector<std::string> aside = PlacesAsideOf(record);
    const auto kept =
        std::ranges::find_if(aside, [&](const std::string& place) { return Read(record, place) == content; });
    if (kept == aside.end()) {
        EXPECT_EQ(now, content) << record.name << " claims far more than the game holds, and was written over without "
                                << "being set aside";
        return;
    }
    // The notice names the copy, by its file's name or its key.
    const std::string named(record.kind == StoredRecord::Kind::File ? engine::Files::NameOf(*kept) : *kept);
    EXPECT_TRUE(log.Has(named)) << record.name << " was set aside as " << *kept << ", and nothing says so";
}

/// "name xN " for each kind of thread, as the footprint lists them.
std::map<std::string, int> ThreadCounts(const std::string& listed) {
    std::map<std::string, int> counts;
    std::istringstream words(listed);
    for (std::string name, count; words >> name >> count;)
        counts[name] = engine::Strings::ToInt(count.substr(1)).value_or(0);
    return counts;
}

/// True when `after` lists no kind of thread that `before` lacks, and no more of any kind.
bool OnlyFewerThreads(const std::string& before, const std::string& after) {
    const std::map<std::string, int> was = ThreadCounts(before);
    return std::ranges::all_of(ThreadCounts(after), [&](const auto& entry) {
        const auto found = was.find(entry.first);
        return found != was.end() && entry.second <= found->second;
    });
}

}  // namespace

std::vector<std::string> UndeclaredRecords(const rig::Rig& rig) {
    engine::StoredSettings::Flush();
    std::vector<std::string> undeclared;
    const auto note = [&](const std::string& name, bool isFile) {
        const auto covers = [&](const StoredRecord& record) {
            return (record.kind == StoredRecord::Kind::File) == isFile && Covers(record, name);
        };
        if (std::ranges::none_of(engine::StoredRecords::All(), covers))
            undeclared.push_back(isFile ? "file " + name : "setting " + name);
    };
    for (const std::string& key : StoredKeys(engine::Files::Join(rig.dataFolder(), kSettingsFile))) note(key, false);
    for (const std::string& file : FilesUnder(rig.dataFolder()))
        if (file != kSettingsFile) note(file, true);
    return undeclared;
}

std::vector<std::string> AllSamples() { return Packed().names(); }

std::vector<std::string> UnlistedSamples() { return Packed().Unlisted(); }

std::string Prepare(rig::Rig& rig, const std::string& sample) {
    rig.host.landscape = !Packed().IsPortrait(sample);
    return rig.Serve(sample);
}

std::uint32_t SeedOr(std::uint32_t usual) {
    const char* text = std::getenv("ORVANT_SEED");
    return engine::Strings::ToInt(text ? text : "").value_or(usual);
}

Visitor::Visitor(std::vector<orvant::RegisterGame> games, std::uint32_t seed)
    : rig(std::move(games), {.seed = seed}), random(seed) {
    // What the games declare as they register (records, services that last the run) is there before the first visit.
    engine::Use<engine::TypeRegistry>().RegisterDeferred();
    // The graphics driver's threads and the banners' font are made on first use, and stay for the whole run.
    Platform::SendAchievementEvent(0, "First use");
    rig.Step();
    rig.Pixels();
    OutwaitBanners(rig);
    clean = TakeFootprint(rig);
}

void Visitor::Serve(const content::Game& game) { madeContent[game.name()] = rig.Serve(game); }

std::string Visitor::UrlOf(const std::string& sample) {
    const auto made = madeContent.find(sample);
    return made != madeContent.end() ? made->second : Prepare(rig, sample);
}

bool Visitor::Visit(const std::string& sample, int frames) { return Visit(sample, frames, nullptr); }

bool Visitor::Visit(const std::string& sample, int frames, const std::function<void()>& first) {
    SCOPED_TRACE(fmt::format("{}, left after {} frames", sample, frames));
    const int notices = rig.host.Count("firstSceneLoaded");
    engine::Use<engine::Network>().virtualLatency = random.Range(0.f, kLongestLatency);
    rig.module().SendMessage("StartGame", UrlOf(sample));

    // The child may leave the app before the game's first scene has come.
    int pausedFrames = 0;
    if (random.Unit() < kShareOfPausedLaunches) {
        pausedFrames = std::min(frames, random.Range(1, kLongestPausedLaunch + 1));
        rig.module().Pause();
        rig.Step(pausedFrames);
        rig.module().Resume();
    }
    if (first) first();
    Monkey monkey(rig, random.Next());
    const auto play = [&] { monkey.Play(frames - pausedFrames); };
    std::size_t heapGrowth = 0;
    if (measureHeap) {
        heapGrowth = measureHeap(play);
    } else {
        play();
    }
    if (heapGrowth > peakHeapBytes) {
        peakHeapBytes = heapGrowth;
        contentBytesAtPeak = engine::ContentMemory::InUse();
    }
    rig.Pixels();
    if (frames >= longestVisit) rig.Screenshot("monkey-" + sample);
    longestVisit = std::max(longestVisit, frames);
    // The monkey's fingers stay down through the exit, and lift in the clean scene: no game may see them.
    rig.Exit();
    rig.Step(2);
    OutwaitBanners(rig);
    const std::string leftBehind = LeftBehind();
    EXPECT_TRUE(leftBehind.empty()) << "Left behind:\n" << leftBehind;
    monkey.LiftFingers();
    rig.Step();
    return rig.host.Count("firstSceneLoaded") > notices;
}

std::string Visitor::LeftBehind() {
    // A thread that has been joined stays listed for a moment.
    constexpr int kMostLooks = 30;
    for (int look = 1;; ++look) {
        Footprint now = TakeFootprint(rig);
        // A thread that was running before the visit and has ended since (on a loaded machine, one that the start of
        // the run left winding down) is nothing that the game left: the clean state goes on without it.
        if (OnlyFewerThreads(clean.at("threads"), now.at("threads"))) clean["threads"] = now.at("threads");
        std::string differences = Differences(clean, now);
        if (differences.empty() || look == kMostLooks) return differences;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void Visitor::VisitInEveryWay(const std::string& sample, float seconds) {
    const int frames = static_cast<int>(seconds * kFramesASecond);
    for (const int most : {10, 40, 3 * kFramesASecond}) Visit(sample, random.Range(1, most));
    EXPECT_TRUE(Visit(sample, frames - random.Range(0, kFramesASecond))) << "the game never started";
    EXPECT_TRUE(Visit(sample, frames / 3 + random.Range(0, kFramesASecond))) << "the game never started again";
}

void Visitor::VisitWithStrangeRecords(const std::string& sample, int frames, Strangeness strangeness) {
    static constexpr const char* kTraces[] = {"with damaged records", "with records of another data version",
                                              "with records that claim far more than the game holds"};
    SCOPED_TRACE(kTraces[static_cast<int>(strangeness)]);
    // A game may say that it cannot read a record, by its name or its file's, and why, as long as it loses nothing.
    for (const StoredRecord& record : engine::StoredRecords::All()) {
        rig.log.AllowReportOf(record.name);
        const std::string_view file = engine::Files::NameOf(record.name);
        if (!file.empty()) rig.log.AllowReportOf(std::string(file));
    }
    // What the game reads deep in its screens is read only where the walk first takes the way there.
    const std::span<const std::string_view> way =
        strangeness != Strangeness::Foreign ? WayInto(sample) : std::span<const std::string_view>();
    bool isReached = false;
    std::function<void()> first;
    if (!way.empty()) first = [&] { isReached = FollowWayIn(rig, way); };
    // An oversized record is measured against a plain visit, which the same touches repeat.
    const engine::RandomStream touches = random;
    double plainSeconds = 0;
    std::set<std::string> writtenInTheWalk;  // The game's own, by name.
    if (strangeness == Strangeness::Oversized) {
        plainSeconds = CpuSecondsOf([&] { Visit(sample, frames, first); });
        random = touches;
        engine::StoredSettings::Flush();
        for (const StoredRecord& record : engine::StoredRecords::All()) {
            if (!record.isPrefix && !Read(record, record.name).empty()) writtenInTheWalk.insert(record.name);
        }
    }
    std::vector<Planted> planted = Plant(strangeness);
    // The records that a game names as it goes are those that a first visit leaves.
    if (strangeness == Strangeness::Damaged) Visit(sample, frames);
    if (strangeness != Strangeness::Foreign) {
        std::vector<std::string> before;
        for (const Planted& each : planted) before.push_back(Read(each.record, each.record.name));
        std::ranges::move(PlantUnderPrefixes(rig.dataFolder(), strangeness, AssetsOf(sample)),
                          std::back_inserter(planted));
        // A record that lists what was planted under a prefix (a gallery's list) holds the listing as well.
        for (std::size_t i = 0; i < before.size(); ++i) {
            if (before[i] == planted[i].content) planted[i].content = Read(planted[i].record, planted[i].record.name);
        }
    }
    isReached = false;
    const double seconds = CpuSecondsOf([&] { Visit(sample, frames, first); });
    if (strangeness == Strangeness::Oversized) {
        fmt::print("{}: the visit took {:.1f} s of the processor, and {:.1f} s with oversized records\n", sample,
                   plainSeconds, seconds);
        // Taken as it claims, such a record costs time in proportion to the claim.
        EXPECT_LE(seconds, kTimesThePlainVisit * plainSeconds + kSlackSeconds)
            << "the records that claim far more than the game holds slow the visit down";
    }
    bool isAnySetAside = false;  // Of the records under a prefix, which the game read.
    std::set<std::string> plantedNames;
    for (const Planted& each : planted) plantedNames.insert(each.record.name);
    for (const auto& [record, content, isUnderAPrefix] : planted) {
        const auto isThere = [&](const std::string& place) { return Read(record, place) == content; };
        const std::optional<std::string> kept =
            isUnderAPrefix ? WhereKept({record, content}, rig.dataFolder(), plantedNames) : std::nullopt;
        const bool isKept = record.kind == StoredRecord::Kind::Number ? IsNumberKept(record)
                            : isUnderAPrefix                          ? kept.has_value()
                                                                      : std::ranges::any_of(PlacesOf(record), isThere);
        EXPECT_TRUE(isKept) << record.name << " is lost";
        if (isUnderAPrefix) {
            if (kept && *kept != record.name && record.kind == StoredRecord::Kind::File) {
                fmt::print("{}: {} was set aside as {}\n", sample, record.name, *kept);
                isAnySetAside = true;
            }
            continue;
        }
        if (strangeness == Strangeness::Oversized)
            ExpectOversizedIsHandled(record, content, writtenInTheWalk.contains(record.name), rig.log);
        Forget(record);
    }
    if (!way.empty()) {
        EXPECT_TRUE(isReached) << "the walk never came to " << way.back();
        EXPECT_TRUE(isAnySetAside) << "the walk touched " << way.back()
                                   << ", and the game set none of the strange records that it keeps there aside";
    }
}

}  // namespace checks
