/*
 * Loads bundles from URLs, files and memory, and checks the cache on disk, recompression in place
 * and the refusal of malformed archives. The fixture writes a story bundle into a folder that a
 * loopback server serves; a test starts a load, steps the engine until it is done, then looks at
 * the bundle, the error text, the log or the files left behind. `version` and `cached` say which
 * copy of the story the cache should hold and where. Steps within a test build on what earlier
 * ones left in the cache, so their order matters.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <random>
#include <ranges>

#include "platform/assets/BundleCache.h"
#include "platform/assets/BundleManifest.h"
#include "platform/assets/ZipFile.h"
#include "platform/assets/tests/BundleFixture.h"
#include "platform/core/Application.h"
#include "platform/net/Network.h"
#include "platform/storage/Files.h"
#include "testing/fixture/FullDisk.h"
#include "testing/fixture/HeapGrowth.h"
#include "testing/server/LoopbackServer.h"

namespace engine {
namespace {

using rig::Fault;
using testing::HasSubstr;

// Equal letters deflate to well under 1000 bytes but take the full 20,000 when stored, so the size
// of a bundle tells which way it was packed.
const std::string kStory(20'000, 's');

struct BundleLoads : BundleFixture {
    BundleLoads() {
        WriteBundles(folder / "site", {{"story.dlc", {TextFile("story.txt", kStory)}}});
        server.ServeFolder("/", folder / "site");
        // Taken from the bytes that were written, so that what the server sends matches the
        // version it is asked for.
        version = BundleVersion::Of(Files::ReadBytes(folder / "site/story.dlc"));
        // The cache drops the extension of the bundle's name and adds a folder for the version:
        // `story.dlc` lies under `story/<version>/__data`.
        cached = folder / "cache/story/" + version.text() + "/__data";
    }

    std::shared_ptr<BundleLoad> Start() { return BundleLoad::FromUrl(server.Url("/story.dlc"), "story.dlc", version); }
    std::string StoryFrom(std::shared_ptr<BundleLoad> load) {
        Bundle& bundle = *Done(std::move(load))->bundle();
        std::string text = bundle.Load<TextAsset>("story")->text();
        // Unloading takes the assets along, so the text is copied out before. It also leaves no
        // open bundle that would keep the cache from removing the version.
        bundle.Unload(true);
        return text;
    }

    rig::LoopbackServer server;
    BundleVersion version;
    std::string cached;
};

/// Makes the last entry of a zip file claim another unpacked size, in its own header and in the directory.
Bytes ClaimingSize(Bytes zip, std::uint32_t size) {
    const std::string_view text = AsText(zip);
    // The unpacked size lies 22 bytes into a local header and 24 bytes into a directory record.
    // Both must change, or the two would contradict each other and the reader could refuse the
    // file for that instead. Searching from the end finds the last entry.
    std::memcpy(&zip[text.rfind("PK\3\4") + 22], &size, sizeof size);
    std::memcpy(&zip[text.rfind("PK\1\2") + 24], &size, sizeof size);
    return zip;
}

/// Makes the directory send the last entry's reader to the first entry's packed bytes.
Bytes SharingPackedBytes(Bytes zip) {
    const std::string_view text = AsText(zip);
    // The four bytes at 42 in a directory record say where the entry's local header starts. With
    // the first record's value copied over the last one's, both entries lead to the same place.
    std::memcpy(&zip[text.rfind("PK\1\2") + 42], &zip[text.find("PK\1\2") + 42], sizeof(std::uint32_t));
    return zip;
}

// The index comes first and the story last, since the helpers above spoil the last entry. Packing
// with `ZipFile::Pack` lets a test build what `PackBundle` refuses, such as the path `../a.txt`.
Bytes ZipOf(std::string_view index, std::string path = "a.txt") {
    return ZipFile::Pack({{"index.json", AsBytes(index)}, {std::move(path), AsBytes(kStory)}}, Compression::Deflated);
}

TEST_F(BundleLoads, DownloadAVersionOnceButTheManifestEveryTime) {
    for (int launch = 0; launch < 2; ++launch) {
        // The empty version stands for no particular one, so the manifest is fetched on each
        // launch.
        const auto load = Done(BundleLoad::FromUrl(server.Url("/Android"), "Android", {}));
        EXPECT_EQ(load->bundle()->Load<BundleManifest>("AssetBundleManifest")->VersionOf("story.dlc"), version);
        EXPECT_EQ(StoryFrom(Start()), kStory);
        Restart();
    }
    // Two launches make three requests: the manifest twice and the story once, as the second
    // launch finds its version on the disk.
    EXPECT_THAT(server.paths(), testing::ElementsAre("/Android", "/story.dlc", "/Android"));
    EXPECT_EQ(BundleCache::PathOf("story.dlc", version), cached);

    const std::string info = folder / "cache/story/" + version.text() + "/__info";
    Files::Delete(info);
    // Opening the cached file by its path, without any download, is enough to bring the info file
    // back.
    StoryFrom(BundleLoad::FromFile(cached));
    EXPECT_TRUE(Files::Exists(info));
}

TEST_F(BundleLoads, ASpoiledDownloadFailsAndIsNotCached) {
    for (const Fault fault : {Fault::NotFound, Fault::Cut, Fault::Truncate, Fault::Corrupt}) {
        server.Break("story.dlc", fault, 1);
        const auto load = Done(Start());
        EXPECT_TRUE(load->Failed());
        // Apart from NotFound, the faults arrive with status 200, so a good status alone must not
        // make a download count as good.
        EXPECT_EQ(load->status(), fault == Fault::NotFound ? 404 : 200);
        // Truncate and Corrupt are blamed on the bundle itself. NotFound and Cut are failures of
        // the transfer, and the flag stays false for them.
        EXPECT_EQ(load->gotInvalidBundle(), fault == Fault::Truncate || fault == Fault::Corrupt);
        if (load->gotInvalidBundle()) EXPECT_THAT(load->error(), HasSubstr("/story.dlc is not a valid bundle"));
        EXPECT_TRUE(Files::FoldersIn(BundleCache::Folder()).empty() && Bundle::All().empty());
    }
}

TEST_F(BundleLoads, HostileFilesAreRefusedWithTheReason) {
    const std::string index = R"({"format": 1, "name": "x"})";
    // Stored, so that the middle of the file lies within the story's plain 20,000 letters. The
    // flipped bit then changes the content and its checksum without breaking a packed stream or a
    // header.
    Bytes flipped = PackBundle({"x", {TextFile("a.txt", kStory)}}, Compression::Stored);
    flipped[flipped.size() / 2] ^= 1;
    // The two false sizes are caught at different points. 0xF0000000 is far above the 256 MiB
    // allowed for an entry and is refused for that alone; 10 is within the bound, and shows as
    // false only when the 20,000 letters do not fit it.
    const std::pair<Bytes, const char*> cases[] = {
        {{}, "is not a valid bundle"},
        {flipped, "a.txt: CRC error"},
        {ZipOf(index, "../a.txt"), "\"../a.txt\" leaves the bundle"},
        {ClaimingSize(ZipOf(index), 0xF0000000), "a.txt unpacks to more than"},
        {ClaimingSize(ZipOf(index), 10), "a.txt is not of its declared size"},
        {ZipOf(std::string(100'000, '[')), "index.json: "},
        {ZipOf(R"({"format": 2})"), "its format is 2"},
        {ZipOf(R"({"format": 1, "files": [{"path": "b.txt"}]})"), "\"b.txt\", which is missing"},
        {SharingPackedBytes(ZipOf(index)), "\"index.json\" and \"a.txt\" share their packed bytes"},
        {ZipOf(index, "../" + std::string(60'000, 'x')), "\"../xxx"},
    };
    for (const auto& [bytes, reason] : cases) {
        const std::string error = Done(BundleLoad::FromMemory(bytes))->error();
        EXPECT_THAT(error, HasSubstr(reason));
        // Paths and content come from the file, so an error may quote only a part of them: the
        // path of 60,000 letters must not end up whole in the message.
        EXPECT_LT(error.size(), 300u) << reason;
    }

    // The name becomes a folder in the cache, so it must be refused before it is used as a path.
    // `a/../../story` begins inside the cache and climbs out only later.
    for (const char* name : {"../story", "a/../../story", "/story", ".story", ""}) {
        EXPECT_THAT(Done(BundleLoad::FromUrl(server.Url("/story.dlc"), name, version))->error(), HasSubstr("leaves"));
        EXPECT_FALSE(BundleCache::RemoveAllVersions(name));
    }
    // The bad names were turned down before anything was sent.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(BundleLoads, ADamagedCacheHeals) {
    Files::WriteText(cached, "rot");
    // Reading the damaged file by its path reports the path and also drops the version from the
    // cache, as the next check shows.
    EXPECT_THAT(Done(BundleLoad::FromFile(cached))->error(), HasSubstr(cached));
    EXPECT_FALSE(BundleCache::Contains("story.dlc", version));

    Files::WriteText(cached, "rot");
    // Asked for by URL, the same damage is no failure: the story is downloaded again. The line
    // after it reads the cached path itself, which proves that the good copy replaced the damaged
    // one.
    EXPECT_EQ(StoryFrom(Start()), kStory);
    EXPECT_EQ(StoryFrom(BundleLoad::FromFile(cached)), kStory);
}

TEST_F(BundleLoads, AFullDiskOnlyCostsTheCaching) {
    std::string story;
    {
        // The disk is full until the brace closes, so the whole load, up to the reading of its
        // text, has to do without writing.
        const rig::FullDisk full;
        story = StoryFrom(Start());
    }
    EXPECT_EQ(story, kStory);
    EXPECT_TRUE(log.Has("Cannot write " + cached));
    EXPECT_EQ(BundleCache::SpaceOccupied(), 0);
}

TEST_F(BundleLoads, RecompressingUnpacksInPlace) {
    StoryFrom(Start());
    EXPECT_LT(BundleCache::SpaceOccupied(), 1000);
    // The limit lies between the packed and the stored size. The bundle fits while it is deflated,
    // and exceeds the limit once it is recompressed; the free space must then be 0 and not
    // negative, and the bundle must still open.
    BundleCache::SetMaxSpace(1000);
    EXPECT_GT(BundleCache::SpaceFree(), 0);

    EXPECT_FALSE(Done(BundleLoad::Recompress(cached))->Failed());
    EXPECT_GT(BundleCache::SpaceOccupied(), std::ssize(kStory));
    EXPECT_EQ(BundleCache::SpaceFree(), 0);
    EXPECT_EQ(StoryFrom(BundleLoad::FromFile(cached)), kStory);
}

// The memory tests let the heap grow by a quarter of this, 2 MiB. A load that held the 8 MiB whole
// would exceed that fourfold.
constexpr std::size_t kClipBytes = 8 << 20;

/// Bytes that no packing makes smaller.
Bytes Noise(std::size_t size, unsigned seed) {
    Bytes noise(size);
    // The fixed seed gives the same bytes in each run, so the sizes and versions made from them
    // repeat too.
    std::ranges::generate(noise, std::mt19937(seed));
    return noise;
}

TEST_F(BundleLoads, RecompressingHoldsNoWholeBundleAndLeavesAFileAsItWasWhenItFails) {
    const Bytes clip = Noise(kClipBytes, 1);
    const std::string file = folder / "clips";
    const Bytes packed = PackBundle({"clips", {{"clip.bytes", clip}}});
    Bytes damaged = packed;
    // The clip makes up nearly the whole file, so its middle lies in the clip's data. The
    // directory stays readable, and the error can name the entry.
    damaged[damaged.size() / 2] ^= 1;

    // Both cases run on a full disk. The damaged bundle must still complain of its checksum and
    // not of the disk, so the entries have to be verified before anything is written.
    const std::pair<const Bytes&, std::string> cases[] = {{packed, "Cannot write " + file},
                                                          {damaged, "clip.bytes: CRC error"}};
    for (const auto& [bytes, reason] : cases) {
        Files::WriteBytes(file, bytes);
        const auto failed = [&] {
            // Confined to the lambda, so that the checks after it work on a disk that takes writes
            // again.
            const rig::FullDisk full;
            return Done(BundleLoad::Recompress(file));
        }();
        EXPECT_THAT(failed->error(), HasSubstr(reason));
        EXPECT_TRUE(Files::ReadBytes(file) == bytes);
        // The original alone is left: a failed attempt must take its draft away.
        EXPECT_THAT(Files::FilesIn(folder.path()), testing::ElementsAre(file));
    }

    Files::WriteBytes(file, packed);
    // The wait is part of the measured call, because the work goes on after `Recompress` has
    // returned.
    const std::size_t growth =
        rig::HeapGrowthDuring([&] { EXPECT_EQ(Done(BundleLoad::Recompress(file))->error(), ""); });
    EXPECT_LT(growth, kClipBytes / 4);
    Bundle& bundle = *Done(BundleLoad::FromFile(file))->bundle();
    EXPECT_TRUE(std::ranges::equal(bundle.Load<TextAsset>("clip")->bytes(), clip));
    bundle.Unload(true);
}

TEST_F(BundleLoads, AFileThatCannotBeWrittenIsQuotedByItsBeginning) {
    // Neither of the two folders exists, so the file cannot be created. The path is longer than
    // 400 characters, which is why the error quotes its first 100 and an ellipsis.
    const std::string file = folder / (std::string(200, 'd') + "/" + std::string(200, 'e') + "/clips");
    const ZipFile zip(std::make_shared<const Bytes>(PackBundle({"clips", {{"clip.bytes", Noise(1000, 3)}}})), "clips");
    try {
        zip.WriteStored(file);
        ADD_FAILURE() << "a file in no folder was written";
    } catch (const BundleError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Cannot write " + file.substr(0, 100) + "…"));
        EXPECT_LT(std::string_view(error.what()).size(), 400u) << error.what();
    }
}

TEST_F(BundleLoads, ADownloadGoesToTheCacheAsItArrivesAndIsNeverHeldWhole) {
    const Bytes clip = Noise(kClipBytes, 2);
    WriteBundles(folder / "site", {{"clips.dlc", {{"clip.bytes", clip}}}});
    // The slash binds before the plus, so the path is joined first and then gets its prefix. With
    // a file URL the loopback server takes no part in what is measured.
    const std::string url = "file://" + folder / "site/clips.dlc";
    const BundleVersion clips = BundleVersion::Of(Files::ReadBytes(folder / "site/clips.dlc"));

    std::shared_ptr<BundleLoad> load;
    const std::size_t growth =
        rig::HeapGrowthDuring([&] { load = Done(BundleLoad::FromUrl(url, "clips.dlc", clips)); });
    EXPECT_LT(growth, kClipBytes / 4);
    EXPECT_TRUE(BundleCache::Contains("clips.dlc", clips));
    // The two files are `__data` and `__info`; a third would be a draft.
    EXPECT_THAT(Files::FilesIn(folder / "cache/clips/" + clips.text()), testing::SizeIs(2)) << "no draft is left";
    EXPECT_TRUE(std::ranges::equal(load->bundle()->Load<TextAsset>("clip")->bytes(), clip));
    load->bundle()->Unload(true);
}

TEST_F(BundleLoads, ADownloadThatCannotTakeItsPlaceInTheCacheIsReadFromItsDraftThatGoesWithItsBundle) {
    const Bytes clip = Noise(kClipBytes, 4);
    WriteBundles(folder / "site", {{"clips.dlc", {{"clip.bytes", clip}}}});
    const std::string url = "file://" + folder / "site/clips.dlc";
    const BundleVersion clips = BundleVersion::Of(Files::ReadBytes(folder / "site/clips.dlc"));
    const std::string place = BundleCache::PathOf("clips.dlc", clips);
    Files::MakeFolder(place);  // What the draft cannot be renamed to.

    std::shared_ptr<BundleLoad> load;
    const std::size_t growth =
        rig::HeapGrowthDuring([&] { load = Done(BundleLoad::FromUrl(url, "clips.dlc", clips)); });
    EXPECT_LT(growth, kClipBytes / 4);
    // The failed rename costs only the caching: the log tells of it, and the bundle still opens
    // from the draft.
    EXPECT_TRUE(log.Has(url + " is not cached. Cannot write " + place));
    Bundle& bundle = *load->bundle();
    EXPECT_TRUE(std::ranges::equal(bundle.Load<TextAsset>("clip")->bytes(), clip));
    bundle.Unload(true);
    Step();
    // The folder that blocks the place is still there but is not a file, so an empty list means
    // that the draft has gone.
    EXPECT_THAT(Files::FilesIn(folder / "cache/clips/" + clips.text()), testing::IsEmpty());
    EXPECT_EQ(BundleCache::SpaceOccupied(), Files::SizeOf(BundleCache::Folder()));
}

TEST_F(BundleLoads, ADownloadThatIsNotCachedIsReadFromATemporaryFileThatGoesWithItsBundle) {
    const Bytes clip = Noise(kClipBytes, 3);
    WriteBundles(folder / "site", {{"clips.dlc", {{"clip.bytes", clip}}}});
    const std::string url = "file://" + folder / "site/clips.dlc";
    const std::string temporary = Application::Settings().temporaryFolder;
    const auto takeClip = [&](const std::shared_ptr<BundleLoad>& load) {
        Bundle& bundle = *load->bundle();
        EXPECT_TRUE(std::ranges::equal(bundle.Load<TextAsset>("clip")->bytes(), clip));
        bundle.Unload(true);
        Step();
        // The caller still holds `load` here, so the file must go with the bundle and not wait for
        // the end of the load object.
        EXPECT_THAT(Files::FilesIn(temporary), testing::IsEmpty()) << "the bundle takes its file with it";
    };

    std::shared_ptr<BundleLoad> load;
    // With no name and no version there is no place in the cache, so the download goes to one file
    // in the temporary folder.
    const std::size_t growth = rig::HeapGrowthDuring([&] { load = Done(BundleLoad::FromUrl(url)); });
    EXPECT_LT(growth, kClipBytes / 4);
    EXPECT_THAT(Files::FilesIn(temporary), testing::SizeIs(1));
    takeClip(load);
    {
        const rig::FullDisk full;
        // When that file cannot be written either, the bundle is kept in memory, the last resort,
        // and must serve the same clip.
        load = Done(BundleLoad::FromUrl(url));
    }
    EXPECT_TRUE(log.Has(url + " is held in memory. Cannot write " + temporary));
    takeClip(load);

    // A download that fails has no bundle to take the file along, so the load itself has to remove
    // it. These go through the server, where the faults can be set.
    for (const Fault fault : {Fault::NotFound, Fault::Corrupt}) {
        server.Break("story.dlc", fault, 1);
        EXPECT_TRUE(Done(BundleLoad::FromUrl(server.Url("/story.dlc")))->Failed());
        EXPECT_THAT(Files::FilesIn(temporary), testing::IsEmpty());
    }
    EXPECT_TRUE(Files::FoldersIn(BundleCache::Folder()).empty());
}

TEST_F(BundleLoads, WhatAKilledRunLeftOfItsDownloadsGoesWhenTheCacheOpensAndNothingOfALiveOne) {
    // The child ends at once, which yields the id of a process that is known to be dead.
    const pid_t killed = fork();
    // `_exit` leaves out the exit handlers and destructors that the child has copied from the
    // test.
    if (killed == 0) _exit(0);
    // Until it is waited for, an ended child still holds its id and would pass for a living
    // process.
    waitpid(killed, nullptr, 0);
    const auto draftBy = [](pid_t writer, const std::string& file) {
        return fmt::format("{}.draft-{}-Ab12Cd", file, writer);
    };
    // A version that was never completed, so its folder holds nothing but the draft.
    const std::string stale = BundleCache::PathOf("story.dlc", BundleVersion::Of(AsBytes("stale")));
    const std::string temporary = Application::Settings().temporaryFolder;
    const std::vector<std::string> left = {draftBy(killed, stale), draftBy(killed, temporary + "/download")};
    // One draft belongs to this very process. The other belongs to process 1, which lives as long
    // as the system does, and so stands for a writer that is alive but is not this one.
    const std::vector<std::string> kept = {draftBy(::getpid(), cached), draftBy(1, folder / "cache/song/0/__data")};
    for (const std::string& file : std::views::join(std::array{left, kept})) Files::WriteText(file, "half");

    Restart();
    EXPECT_EQ(StoryFrom(Start()), kStory);
    for (const std::string& file : left) EXPECT_FALSE(Files::Exists(file)) << file;
    for (const std::string& file : kept) EXPECT_TRUE(Files::Exists(file)) << file;
    // The folder of the stale version went together with the draft in it.
    EXPECT_THAT(Files::FoldersIn(folder / "cache/story"),
                testing::ElementsAre(folder / "cache/story/" + version.text()));
}

TEST_F(BundleLoads, TheCacheKnowsWhatItOccupiesAfterEachChange) {
    WriteBundles(folder / "site", {{"song.dlc", {TextFile("song.txt", "la")}}});
    const BundleVersion song = BundleVersion::Of(Files::ReadBytes(folder / "site/song.dlc"));
    // No served file has this version. It is used for the downloads that are stopped before they
    // can finish.
    const BundleVersion next = BundleVersion::Of(AsBytes("next"));
    const std::string story = folder / "cache/story";
    // The changes run in this order on one cache, each on what the ones before it left.
    // Recompressing, for instance, needs the good copy that the step before it downloaded.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a download", [&] { StoryFrom(Start()); }},
        {"another bundle",
         [&] { Done(BundleLoad::FromUrl(server.Url("/song.dlc"), "song", song))->bundle()->Unload(true); }},
        {"a version found damaged",
         [&] {
             // Written behind the cache's back, so the file shrinks without the cache being told.
             // The load that finds the damage has to set the count right.
             Files::WriteText(cached, "rot");
             Done(BundleLoad::FromFile(cached));
         }},
        {"a damaged version downloaded again",
         [&] {
             Files::WriteText(cached, "rot");
             StoryFrom(Start());
         }},
        {"recompressing", [&] { Done(BundleLoad::Recompress(cached)); }},
        {"a version that is always downloaded",
         [&] { Done(BundleLoad::FromUrl(server.Url("/Android"), "Android", {}))->bundle()->Unload(true); }},
        {"a download aborted",
         [&] {
             BundleLoad::FromUrl(server.Url("/story.dlc"), "story.dlc", next)->Abort();
             // The abort is completed over later frames. Comparing the sizes before the half-made
             // version and its folder have gone would be too early.
             RunUntil([&] { return !BundleCache::Contains("story", next) && Files::FoldersIn(story).size() == 1; });
         }},
        {"a download at the clean-up",
         [&] {
             // Nobody keeps this load, so the clean-up meets a download that is still under way.
             BundleLoad::FromUrl(server.Url("/story.dlc"), "story.dlc", next);
             CleanUp();
         }},
        {"a new run", [&] { Restart(); }},
        {"removing a bundle", [&] { EXPECT_TRUE(BundleCache::RemoveAllVersions("song")); }},
        {"clearing", [&] { EXPECT_TRUE(BundleCache::Clear()); }},
        {"a bundle's folder deleted by something else",
         [&] {
             // Clearing has emptied the cache, so the story is fetched again to give the next line
             // something to delete.
             StoryFrom(Start());
             Files::Delete(story);
         }},
        {"the cache deleted by something else",
         [&] {
             StoryFrom(Start());
             Files::Delete(BundleCache::Folder());
         }},
    };
    for (const auto& [change, make] : changes) {
        make();
        // The cache's own count is compared with a fresh measurement of the folder after each
        // change, so the first mismatch names the change that caused it.
        EXPECT_EQ(BundleCache::SpaceOccupied(), Files::SizeOf(BundleCache::Folder())) << "after " << change;
    }
}

TEST_F(BundleLoads, TheCacheKeepsWhatIsInUse) {
    const auto load = Start();
    // The download has only begun, yet it already keeps the cache from being cleared.
    EXPECT_FALSE(BundleCache::Clear());
    Done(load);
    EXPECT_FALSE(BundleCache::Clear() || BundleCache::RemoveAllVersions("story"));
    // "sto" is only the beginning of "story". Names must match whole, and removing a bundle that
    // has no versions counts as success.
    EXPECT_TRUE(BundleCache::RemoveAllVersions("sto"));
    EXPECT_TRUE(Files::Exists(cached));

    load->bundle()->Unload(true);
    EXPECT_TRUE(BundleCache::Clear());
    EXPECT_EQ(BundleCache::SpaceOccupied(), 0);
}

TEST_F(BundleLoads, AnAbortedLoadGivesNoBundleAndCallsNobody) {
    const auto unexpected = [] { ADD_FAILURE(); };
    // Both loads are under way before the first is aborted, as the list is built before the loop
    // starts.
    for (const auto& load : {Start(), BundleLoad::FromFile(folder / "site/story.dlc")}) {
        load->Then(unexpected);
        load->Abort();
    }
    Step(3);
    EXPECT_TRUE(Bundle::All().empty());

    Use<Network>().virtualLatency = 10;
    Start()->Then(unexpected);
    CleanUp();
    // The answer would come after 10, so running for 11 passes the moment at which a load that
    // survived the clean-up would call back.
    RunFor(11);
    EXPECT_TRUE(Bundle::All().empty());
    // Nobody aborted that load or kept it, so the clean-up itself must have let go of it.
    EXPECT_EQ(Engine::TakeCensus()["bundle loads"], 0);
}

}  // namespace
}  // namespace engine
