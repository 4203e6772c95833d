#include <dirent.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include <fmt/format.h>

#include "container/AssetBundleManagement.h"
#include "container/Platform.h"
#include "container/bundles/CacheManagement.h"
#include "container/tests/TestGames.h"
#include "platform/assets/TextAsset.h"
#include "testing/fixture/FullDisk.h"
#include "testing/fixture/TestEngine.h"

namespace OrvantContainer::AssetBundles {
namespace {

using namespace testing;
using Bundles = AssetBundleManagement;

/// Writes down what the service answers.
struct Requester final : engine::Object {
    void Load(const std::string& name) {
        Bundles::LoadAssetBundle(name, {this, &Requester::Got}, {this, &Requester::Failed});
    }
    void Withdraw(const std::string& name) {
        Bundles::StopLoadingAssetBundle(name, {this, &Requester::Got}, {this, &Requester::Failed});
    }
    void Got(engine::Bundle& bundle) { answers.push_back(bundle.name()); }
    void Failed(const std::string& name, const std::string& error) { answers.push_back(name + " failed: " + error); }

    std::vector<std::string> answers;
};

struct BundleService : Test {
    BundleService() {
        content::Game game = SplashGame();
        game.AddBundle("extra").DependsOn(game.AddBundle("art")).AddText("hint.txt", "look up");
        game.AddBundle("film").AddFile({"clip.mp4", engine::Bytes(50'000, 0)});
        AppPlatform::Platform::InitPlatform(rig.Serve(game));
    }

    rig::Rig rig;
    Requester first, second;
};

TEST_F(BundleService, DownloadsEachBundleOnceHoweverManyAsk) {
    for (const char* name : {"main", "main", "extra", "base"}) first.Load(name);
    second.Load("main");
    EXPECT_EQ(Bundles::GetLoadingProgress("main"), 0);
    rig.RunUntil([] { return Bundles::IsAssetBundleLoaded("base"); });
    EXPECT_FLOAT_EQ(Bundles::GetLoadingProgress("main"), 1.f / 3);
    EXPECT_THAT(Bundles::GetStopList().at("main"), ElementsAre("art"));

    rig.RunFor(0.5f);
    EXPECT_THAT(TakeFetched(rig), UnorderedElementsAre("Android", "base", "art", "main", "extra"));
    EXPECT_THAT(first.answers, ElementsAre("base", "main", "extra"));
    second.Load("extra");
    EXPECT_THAT(second.answers, ElementsAre("main", "extra"));
}

TEST_F(BundleService, AFailureEndsEveryRequestThatWaitsForIt) {
    for (const std::string broken : {"Android", "base"}) {
        rig.server.Break("Android/" + broken, rig::Fault::NotFound, 1);
        first.Load("main");
        second.Load("extra");
        rig.RunFor(0.5f);
        EXPECT_THAT(std::exchange(first.answers, {}), ElementsAre(StartsWith(broken + " failed: 404 : ")));
        EXPECT_THAT(std::exchange(second.answers, {}), ElementsAre(StartsWith(broken + " failed: 404 : ")));
        EXPECT_TRUE(Bundles::GetStopList().empty());
    }
    first.Load("main");
    rig.RunFor(0.5f);
    EXPECT_THAT(first.answers, ElementsAre("main"));
}

TEST_F(BundleService, KeepsWhatOthersDependOnAndFetchesAnUnloadedManifestAgain) {
    first.Load("main");
    rig.RunFor(0.5f);
    EXPECT_FALSE(Bundles::UnloadAssetBundle("art", true));
    EXPECT_TRUE(Bundles::UnloadAssetBundle("unknown", true));
    EXPECT_TRUE(Bundles::UnloadAssetBundleWithDependencies("main", true));
    // "base" came first in the manifest's order, while "art" still needed it.
    EXPECT_THAT(Bundles::GetLoadedAssetBundleNames(), ElementsAre("Android", "base"));

    EXPECT_TRUE(Bundles::UnloadAssetBundle("Android", true));
    rig.server.ClearRequests();
    first.Load("extra");
    rig.RunFor(0.5f);
    EXPECT_THAT(TakeFetched(rig), ElementsAre("Android", "extra"));
}

TEST_F(BundleService, StopsADownloadWithItsLastRequestOrANewUrl) {
    first.Load("base");
    second.Load("base");
    rig.RunUntil([] { return Bundles::IsAssetBundleCurrentlyLoading("base"); });
    first.Withdraw("base");
    EXPECT_TRUE(Bundles::IsAssetBundleCurrentlyLoading("base"));
    second.Withdraw("base");
    EXPECT_FALSE(Bundles::IsAssetBundleCurrentlyLoading("base"));

    first.Load("main");
    AppPlatform::Platform::InitPlatform(rig.Serve(PlainGame("other")));
    second.Load("other");
    rig.RunFor(0.5f);
    EXPECT_THAT(first.answers, IsEmpty());
    EXPECT_THAT(second.answers, ElementsAre("other"));

    AppPlatform::Platform::ResetPlatform();
    first.Load("other");
    EXPECT_THAT(first.answers, ElementsAre("other failed: Game URL is not set, can't load bundles"));
}

TEST_F(BundleService, LoadsAssetsByNameAndType) {
    const Bundles::ErrorCallback failed{first, &Requester::Failed};
    const auto note = [this](const auto& asset) { first.answers.push_back(asset ? asset->name() : "absent"); };
    Bundles::LoadAsset<engine::TextAsset>("extra", "missing", {first, note}, failed);
    Bundles::LoadAsset<engine::TextAsset>("extra", "hint", {first, note}, failed);
    Bundles::LoadAsset<engine::SceneObject>("extra", "hint", {first, note}, failed);
    rig.RunFor(0.5f);
    EXPECT_THAT(first.answers, ElementsAre("missing failed: Asset missing not found in extra", "hint", "absent"));
}

TEST_F(BundleService, KeepsABundleWithAVideoUncompressed) {
    first.Load("film");
    rig.RunFor(0.5f);
    EXPECT_THAT(first.answers, ElementsAre("film"));
    EXPECT_GT(engine::BundleCache::SpaceOccupied(), 50'000);
}

// A bundle with a video is read from its cached file, which a full disk keeps from being written: the load then fails,
// and names the bundle by its beginning, however long the name. The longest a server takes in its request line is
// used here; a whole name never reaches the cache's folders, which take only the part before its first dot.
TEST_F(BundleService, AVideoBundleThatTheCacheCouldNotKeepFailsAndIsNamedByItsBeginning) {
    const std::string name = "film." + std::string(7'000, 'f');
    content::Game site("site");
    const engine::Bytes packed = site.AddBundle(name).AddFile({"clip.mp4", engine::Bytes(50'000, 0)}).Pack();
    rig.server.Serve("/demo/Android/" + name, std::string(packed.begin(), packed.end()));
    first.Load("base");
    rig.RunFor(0.5f);
    const std::size_t before = rig.log.entries.size();
    {
        const rig::FullDisk full;
        first.Load(name);
        rig.RunFor(0.5f);
    }
    ASSERT_THAT(first.answers, ElementsAre("base", StartsWith(name + " failed: ")));
    const std::string error = first.answers[1].substr(name.size() + std::string_view(" failed: ").size());
    EXPECT_THAT(error,
                StartsWith("Asset Bundle decompression failed. Can't find Asset Bundle file in Cache: film.fff"));
    EXPECT_LT(error.size(), 1000u) << error.substr(0, 1000);
    EXPECT_FALSE(Bundles::IsAssetBundleLoaded(name));
    for (std::size_t entry = before; entry < rig.log.entries.size(); ++entry) {
        const std::string& text = rig.log.entries[entry].text;
        EXPECT_LT(text.size(), 1000u) << text.substr(0, 1000);
    }
}

TEST(CacheLimit, IsTheHostsMaximumOrWhatTheDiskCanSpare) {
    constexpr std::int64_t kMB = 1 << 20, kHuge = std::numeric_limits<std::int64_t>::max();
    const struct {
        std::int64_t megabytes, freeBytes, limit;
    } cases[] = {{1024, 2048 * kMB, 1024 * kMB},
                 {1024, 30 * kMB, 0},
                 {kHuge, 60 * kMB, 10 * kMB},
                 {1, kHuge, kMB},
                 {-1, kHuge, 0}};
    rig::Rig rig;
    for (const auto& [megabytes, freeBytes, limit] : cases) {
        CacheManagement::SetCacheSizeInMB(megabytes, freeBytes);
        EXPECT_EQ(engine::BundleCache::MaxSpace(), limit) << megabytes << " MB, " << freeBytes << " free";
    }
}

/// Every line that one of the cache manager's logs says while it lives.
struct LinesOf final : engine::Object {
    explicit LinesOf(auto& log) {
        log.Add(this, [this](const std::string& line) { lines.push_back(line); });
    }
    std::vector<std::string> lines;
};

// The host names the cache folder, as long as the file system lets it be, and the phone may empty an app's cache at any
// time: what the cache's manager says of a cache folder that is gone quotes its beginning.
TEST(CacheFolder, OneThatCannotBeListedIsQuotedByItsBeginning) {
    rig::TempFolder root;
    std::string folder = root.Deep(3'800, 'c');
    rig::TestEngine test({}, {.cacheFolder = folder});
    const LinesOf reader(CacheManagement::Logs().ErrorLog);

    CacheManagement::SetCacheSizeInMB(0, 0);
    CacheManagement::ClearBundles();
    EXPECT_THAT(
        reader.lines,
        Contains("[Cache Management] Error while getting directories at Cache path: " + folder.substr(0, 100) + "…"));
    for (const std::string& error : reader.lines) EXPECT_LT(error.size(), 400u) << error.substr(0, 400);
}

// A cache of many bundles, each small, reaches its limit like one of a few large ones: what the clean-up says of the
// bundles that it holds names the oldest few and counts the rest.
TEST(CacheFolder, ItsCleanUpNamesTheOldestFewOfManyBundles) {
    constexpr int kBundles = 300;
    rig::TestEngine test;
    for (int i = 0; i < kBundles; ++i) {
        std::filesystem::create_directories(
            engine::Files::Join(engine::BundleCache::Folder(), fmt::format("bundle{:03}/{}", i, std::string(32, '0'))));
    }
    const LinesOf reader(CacheManagement::Logs().InfoLog);

    CacheManagement::SetCacheSizeInMB(0, 0);
    CacheManagement::ClearBundles();
    const auto list = std::ranges::find_if(reader.lines, [](const std::string& line) {
        return line.starts_with("[Cache Management] Saved bundles list: ");
    });
    ASSERT_NE(list, reader.lines.end());
    EXPECT_THAT(*list, HasSubstr(fmt::format(" and {} more", kBundles - 5)));
    for (const std::string& line : reader.lines) EXPECT_LT(line.size(), 400u) << line.substr(0, 400);
    EXPECT_THAT(engine::Files::FoldersIn(engine::BundleCache::Folder()), IsEmpty());
}

/// While it lives, this thread is held to the permissions of files, as a phone's app is, even where the tests run with
/// the power to read any folder.
class AsAnApp {
public:
    AsAnApp() {
        if (syscall(SYS_capget, &m_header, m_kept) != 0) return;
        __user_cap_data_struct held[2] = {m_kept[0], m_kept[1]};
        held[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        m_held = syscall(SYS_capset, &m_header, held) == 0;
    }
    AsAnApp(const AsAnApp&) = delete;
    AsAnApp& operator=(const AsAnApp&) = delete;
    ~AsAnApp() {
        if (m_held && syscall(SYS_capset, &m_header, m_kept) != 0)
            ADD_FAILURE() << "the thread did not get its permissions back";
    }

    /// False where the machine refuses to drop the thread's powers.
    bool held() const { return m_held; }

private:
    __user_cap_header_struct m_header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    __user_cap_data_struct m_kept[2] = {};
    bool m_held = false;
};

/// Whether opening `folder` to list it is refused for its permissions.
bool ListingIsRefused(const std::string& folder) {
    DIR* const listing = opendir(folder.c_str());
    if (!listing) return errno == EACCES;
    closedir(listing);
    return false;
}

// A bundle's folder that the app may not list is none that the engine made: another hand, or a disk's fault, made it
// so. What the cache's manager says of it quotes its beginning, one folder below the cache's own. A machine that lets
// the test list it all the same has no such folder to show, and the test says so and stops.
TEST(CacheFolder, ABundleFolderThatCannotBeListedIsQuotedByItsBeginning) {
    rig::TempFolder root;
    std::string folder = root.Deep(3'600, 'c');
    rig::TestEngine test({}, {.cacheFolder = folder});
    const std::string bundle = engine::Files::Join(engine::BundleCache::Folder(), std::string(200, 'b'));
    std::filesystem::create_directories(bundle);
    std::filesystem::permissions(bundle, std::filesystem::perms::none);
    const LinesOf reader(CacheManagement::Logs().ErrorLog);

    CacheManagement::SetCacheSizeInMB(0, 0);
    std::string unreached;
    {
        const AsAnApp app;
        if (!app.held())
            unreached = "the machine refuses to drop the thread's power to read any folder";
        else if (!ListingIsRefused(bundle))
            unreached = "this machine does not refuse to list a folder of mode 000";
        else
            CacheManagement::ClearBundles();
    }
    std::filesystem::permissions(bundle, std::filesystem::perms::owner_all);
    ASSERT_EQ(unreached, "") << "the test cannot make a folder that the app may not list";
    EXPECT_THAT(
        reader.lines,
        Contains("[Cache Management] Error while getting directories at Bundle path: " + bundle.substr(0, 100) + "…"));
    for (const std::string& error : reader.lines) EXPECT_LT(error.size(), 400u) << error.substr(0, 400);
}

}  // namespace
}  // namespace OrvantContainer::AssetBundles
