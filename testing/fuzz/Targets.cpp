/*
 * Makes seeds from the packed samples and runs changed versions of them through the engine, with
 * one entry in kTargets for each kind of input. A seeds function returns inputs whose place mostly
 * says which sample, or which of its files, they stand in for. The matching run function looks
 * that place up, puts the content in the file's stead, has the stage load or play it, and finishes
 * with Exit or CleanUp. The unpacked samples stay unchanged, so one input does not affect the next
 * through them.
 */
#include "testing/fuzz/Targets.h"

#include <algorithm>
#include <iterator>
#include <set>

#include "platform/assets/BundleIndex.h"
#include "platform/assets/BundleLibrary.h"
#include "platform/assets/BundleLoad.h"
#include "platform/core/Strings.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneReader.h"
#include "platform/storage/Encoding.h"
#include "platform/storage/Files.h"
#include "testing/fuzz/Formats.h"
#include "testing/fuzz/JsonMutator.h"

namespace fuzz {
using namespace engine;

std::vector<Input> FilesWhere(const Stage& stage, FunctionRef<bool(const SampleFile&)> suits) {
    std::vector<Input> seeds;
    for (const auto& [place, file] : stage.samples.files) {
        if (suits(file)) seeds.push_back({place, std::string(file.file.bytes.begin(), file.file.bytes.end())});
    }
    return seeds;
}

std::vector<Input> JsonFilesWith(const Stage& stage, std::string_view key) {
    return FilesWhere(stage, [&](auto& file) { return file.Is({".json"}) && Json::Parse(file.text()).Has(key); });
}

void AsGameCode(FunctionRef<void()> code) {
    try {
        code();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
}

namespace {

using Inputs = std::vector<Input>;

constexpr std::size_t kLargestBinarySeed = 60'000;

std::string TextOf(ByteView bytes) { return {bytes.begin(), bytes.end()}; }

/// The largest few of each sample and extension: the rest are much alike, and would use up the time.
Inputs Thinned(Inputs seeds, int most) {
    // The sort has to come first, because the count below keeps whatever it meets first. A stable
    // one leaves files of equal size in the order of their places.
    std::ranges::stable_sort(seeds, std::greater(), [](const Input& seed) { return seed.content.size(); });
    std::map<std::string, int> counts;
    std::erase_if(seeds, [&](const Input& seed) {
        // A place such as "x/main/a.json" is counted under "x.json". With a limit of 2, the third
        // file under that name is dropped.
        return ++counts[seed.place.substr(0, seed.place.find('/')).append(Files::ExtensionOf(seed.place))] > most;
    });
    return seeds;
}

// A whole game, with one file replaced.

Inputs ConfigSeeds(Stage& stage) {
    const std::string usual = stage.samples.ConfigOf(kQuickSample);
    Json full = Json::Parse(usual);
    // The second seed adds a splash screen, which points at the same bundle and scene as the game
    // itself.
    full.Merge({{"splashScreenBundleSceneName", full["sceneBundleName"]},
                {"splashScreenSceneName", full["sceneName"]},
                {"useCustomAssetBundlesManager", 1}});
    return {{kQuickSample, usual}, {kQuickSample, full.Dump()}};
}

void RunConfig(Stage& stage, const Input& input) {
    if (!stage.samples.bundles.contains(input.place)) return;
    stage.Launch(input.place, "Config.json", input.content);
    stage.Exit();
}

void PlayWithFile(Stage& stage, const Input& input, int frames) {
    const SampleFile* replaced = stage.samples.Find(input.place);
    if (!replaced) return;
    // A copy, since later inputs need the sample as it was.
    BundleContent bundle = replaced->bundle;
    std::ranges::find(bundle.files, replaced->file.path, &BundleFile::path)->bytes = ToBytes(input.content);
    // Packing anew gives the changed file an index that matches it. Storing it without compression
    // saves time on each run.
    stage.Launch(replaced->sample, "Android/" + bundle.name, TextOf(PackBundle(bundle, Compression::Stored)));
    if (frames > 0) stage.Play(frames, input.content);
    stage.Exit();
}

Inputs ManifestSeeds(Stage& stage) {
    // Each sample's list of bundles, with the quick sample's own added, stands in for that sample's.
    const std::string place = fmt::format("{}/Android/AssetBundleManifest.manifest", kQuickSample);
    const Json own = Json::Parse(stage.samples.files.at(place).text());
    Inputs seeds = FilesWhere(stage, [](auto& file) { return file.Is({".manifest"}); });
    for (Input& seed : seeds) {
        Json manifest = Json::Parse(seed.content);
        // The quick sample is what gets launched, so its own bundles have to be in the list.
        manifest.Find("bundles")->Merge(own["bundles"]);
        seed = {place, manifest.Dump()};
    }
    return seeds;
}

void RunManifest(Stage& stage, const Input& input) { PlayWithFile(stage, input, 0); }

Inputs GameSeeds(Stage& stage) {
    return Thinned(FilesWhere(stage, [](auto& file) { return file.Is({".scene", ".template", ".json"}); }), 2);
}

void RunGame(Stage& stage, const Input& input) { PlayWithFile(stage, input, kPlayFrames); }

// Bundles. An input is a whole zip, or an index, or one file with the checksums around it made right.

constexpr std::string_view kWholeZip = "zip";
constexpr std::string_view kIndexOf = "index of ";

// One file gives up to three seeds: its content, the index of a bundle that holds it alone, and
// that whole bundle if it packs to under 1000 bytes.
Inputs BundleSeeds(Stage& stage) {
    const auto isSmallAsset = [](auto& file) {
        return file.file.bytes.size() < kLargestBinarySeed && !file.Is({".scene"});
    };
    Inputs seeds;
    for (const Input& seed : Thinned(FilesWhere(stage, isSmallAsset), 1)) {
        const BundleContent alone{"alone", {stage.samples.Find(seed.place)->file}};
        const auto zip = std::make_shared<const Bytes>(PackBundle(alone));
        seeds.push_back(seed);
        seeds.push_back({std::string(kIndexOf) + seed.place, TextOf(ZipFile(zip, "").Read(BundleIndex::kFileName))});
        if (zip->size() < 1000) seeds.push_back({std::string(kWholeZip), TextOf(*zip)});
    }
    return seeds;
}

Bytes ZipFor(const Samples& samples, const Input& input) {
    const bool isIndex = input.place.starts_with(kIndexOf);
    const SampleFile* found = samples.Find(input.place.substr(isIndex ? kIndexOf.size() : 0));
    // The place "zip" matches no file, so its content is taken as the whole archive. The same goes
    // for any other place that is not found.
    if (!found) return ToBytes(input.content);

    BundleFile file = found->file;
    if (isIndex) {
        // The file keeps its own bytes, so a changed index can disagree with what is in the zip.
        return ZipFile::Pack({{BundleIndex::kFileName, AsBytes(input.content)}, {file.path, file.bytes}},
                             Compression::Stored);
    }
    file.bytes = ToBytes(input.content);
    return PackBundle({"alone", {file}}, Compression::Stored);
}

void RunBundle(Stage& stage, const Input& input) {
    const auto load = BundleLoad::FromMemory(ZipFor(stage.samples, input));
    stage.rig.RunUntil([&] { return load->IsDone(); });
    // A load may end without a bundle. If there is one, loading all its assets reaches the files
    // themselves and not just the index.
    if (load->bundle()) load->bundle()->LoadAll<Asset>();
    stage.CleanUp();
}

// Scenes, with the sample's bundles loaded. Branches of the samples' scenes are quick to run, so those are the seeds.

/// Visits every object of a scene or template file.
void ForObjects(const Json& object, FunctionRef<void(const Json&)> visit) {
    visit(object);
    for (const char* key : {"objects", "children"}) {
        for (const Json& child : object[key].items()) ForObjects(child, visit);
    }
}

Json SceneAround(Json branch) {
    constexpr std::size_t kLargestBranch = 6000;
    branch.Remove("active");
    // This has to come before a canvas goes around the branch, or it would remove the branch
    // itself. A branch of 7000 characters keeps its components but loses its children.
    if (branch.Dump().size() > kLargestBranch) branch.Remove("children");
    if (Strings::Contains(branch["components"].Dump(), "RectTransform")) {
        // The branch has been cut from its parents, so one with a RectTransform gets a new parent
        // with a canvas.
        branch = {{"components", Json::Array({Json{{"type", "Canvas"}}})}, {"children", Json::Array({branch})}};
    }
    const Json camera = {
        {"position", Vec3{0, 0, -10}}, {"tag", "MainCamera"}, {"components", Json::Array({Json{{"type", "Camera"}}})}};
    return {{"objects", Json::Array({camera, branch})}};
}

void AddBranches(const Json& file, const std::string& place, std::set<std::string>& seenTypes, Inputs& seeds) {
    ForObjects(file, [&](const Json& object) {
        // Inserting goes on after a new type is found, so that all types of the object count as
        // seen. An object with one seen and one new type still gives a seed.
        bool isNew = false;
        for (const Json& component : object["components"].items())
            isNew |= seenTypes.insert(component["type"].Dump()).second;
        if (isNew) seeds.push_back({place, SceneAround(object).Dump()});
    });
}

/// Components that the samples have no use for.
constexpr std::string_view kOtherObjects = R"({"objects": [
    {"components": [{"type": "LineRenderer"}, {"type": "AudioListener"}, {"type": "ArPlane"}]},
    {"components": [{"type": "TrailRenderer"}, {"type": "Rigidbody"}, {"type": "CapsuleCollider"}]},
    {"components": [{"type": "MeshCollider"}, {"type": "DragToMove"}, {"type": "TwistToRotate"}]},
    {"components": [{"type": "PolygonCollider2D", "points": [[0, 0], [1, 0], [0, 1]]}, {"type": "Rigidbody2D"}]},
    {"components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Dropdown"}, {"type": "LayoutElement"}]},
    {"components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Toggle"}, {"type": "ToggleGroup"}]},
    {"components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "OnScreenStick"}]},
    {"components": [{"type": "RectTransform"}, {"type": "ScrollView", "content": "Page"}, {"type": "RectMask"}],
     "children": [{"name": "Page", "components": [{"type": "RectTransform"}, {"type": "Image"}]}]},
    {"components": [{"type": "RectTransform"}, {"type": "PagedScrollView", "content": "Page"}],
     "children": [{"name": "Page", "components": [{"type": "RectTransform"}, {"type": "SafeAreaFitter"}]}]}]})";

Inputs SceneSeeds(Stage& stage) {
    Inputs seeds;
    std::set<std::string> seenTypes;
    for (const auto& [place, file] : stage.samples.files) {
        if (file.Is({".scene", ".template"})) AddBranches(Json::Parse(file.text()), place, seenTypes, seeds);
    }
    // These objects come last, so types that the samples do use give no second seed. They borrow
    // the place of the first seed, which is copied because adding to the seeds may move its
    // elements in memory.
    AddBranches(Json::Parse(kOtherObjects), std::string(seeds.at(0).place), seenTypes, seeds);
    return seeds;
}

/// Launches an empty game, and loads the file's bundle and those that it depends on.
void LaunchBeside(Stage& stage, const SampleFile& home) {
    stage.LaunchEmpty();
    for (const BundleContent& bundle : stage.samples.bundles.at(home.sample)) {
        if (&bundle != &home.bundle && std::ranges::count(home.bundle.dependencies, bundle.name) == 0) continue;
        Use<BundleLibrary>().Add(ZipFile(stage.samples.PathOf(home.sample, bundle.name)));
    }
}

void RunScene(Stage& stage, const Input& input) {
    const SampleFile* home = stage.samples.Find(input.place);
    const std::optional<Json> scene = TryParse(input.content);
    if (!home || !scene) return;

    LaunchBeside(stage, *home);
    AsGameCode([&] { ReadObjects(Scenes::Active(), *scene, {home->file.path, Bundle::Find(home->bundle.name)}); });
    stage.Play(kGlanceFrames, input.content);
    stage.Exit();
}

// Data assets, such as clips, animators and materials, on an object that uses them.

bool Names(std::string_view text, const BundleFile& asset) {
    // Only the end of a quoted text is matched: for Walk.asset both "Clips/Walk" and "SideWalk"
    // count, but "Walk2" does not.
    return Strings::Contains(text, fmt::format("{}\"", Files::StemOf(asset.path)));
}

/// A scene around an object of the bundle that names the asset, or names an asset that does. Null if there is none.
Json FindUser(const SampleFile& asset) {
    // The list holds the asset itself and the data assets that name it, so at most one asset
    // stands between it and its user.
    std::vector<const BundleFile*> ways{&asset.file};
    for (const BundleFile& other : asset.bundle.files) {
        if (other.path.ends_with(".asset") && Names(AsText(other.bytes), asset.file)) ways.push_back(&other);
    }
    Json scene;
    for (const BundleFile& file : asset.bundle.files) {
        if (!scene.IsNull() || !(file.path.ends_with(".scene") || file.path.ends_with(".template"))) continue;
        ForObjects(Json::Parse(AsText(file.bytes)), [&](const Json& object) {
            // ForObjects cannot be stopped midway, so once a scene is found the text is left
            // empty, which matches no name. The first match wins.
            const std::string components = scene.IsNull() ? object["components"].Dump() : "";
            if (std::ranges::any_of(ways, [&](auto way) { return Names(components, *way); }))
                scene = SceneAround(object);
        });
    }
    return scene;
}

Inputs AssetSeeds(Stage& stage) {
    constexpr int kMostOfAKind = 2;
    std::map<std::string, int> counts;
    return FilesWhere(stage, [&](const SampleFile& file) {
        // The order of the test matters: other files must not reach the count. The first two of
        // each type in a sample pass, whatever their size.
        return file.Is({".asset"}) && ++counts[file.sample + Json::Parse(file.text())["type"].Dump()] <= kMostOfAKind;
    });
}

void RunAsset(Stage& stage, const Input& input) {
    const SampleFile* home = stage.samples.Find(input.place);
    if (!home) return;
    static std::map<std::string, Json> users;  // Slow to find, so they last for the whole run.
    // The search uses the sample's own content, so its result holds for every change of the same
    // file.
    if (!users.contains(input.place)) users[input.place] = FindUser(*home);

    // A bundle of the data assets alone is quick to pack, and finds all else in the sample's own.
    BundleContent front{.name = "front", .dependencies = home->bundle.dependencies};
    front.dependencies.push_back(home->bundle.name);
    for (const BundleFile& file : home->bundle.files) {
        if (file.path.ends_with(".asset"))
            front.files.push_back({file.path, &file == &home->file ? ToBytes(input.content) : file.bytes});
    }
    LaunchBeside(stage, *home);
    Bundle& bundle =
        Use<BundleLibrary>().Add(ZipFile(std::make_shared<Bytes>(PackBundle(front, Compression::Stored)), front.name));
    // This loads the changed asset by its path, even if no object that uses it was found and the
    // scene is null.
    bundle.Load<Asset>(home->file.path);
    AsGameCode([&] { ReadObjects(Scenes::Active(), users[input.place], {home->file.path, bundle}); });
    stage.Play(kPlayFrames, input.content);
    stage.Exit();
}

// Stored settings and saves: the app starts on one file of its data folder, and plays the sample that wrote it.
// The place is "sample/path". A binary save is fed without its checksum, and as JSON for as long as it reads as that.

constexpr std::string_view kSaveSignature = "ORVSAVE1";
constexpr std::string_view kSealed = " sealed";

std::string Seal(const std::string& content) {
    const std::optional<Json> json = TryParse(content);
    // The checksum is worked out from the new body, so changed content still matches it. JSON
    // becomes CBOR first, and all else goes in as it is.
    const Bytes body = json ? json->ToCbor() : ToBytes(content);
    return std::string(kSaveSignature) + Md5Hex(body) + TextOf(body);
}

Inputs SaveSeeds(Stage& stage) {
    Inputs seeds;
    for (const auto& [sample, bundles] : stage.samples.bundles) {
        // An empty folder and a restart make sure that the files found below were written during
        // this sample's run.
        Files::Delete(stage.rig.dataFolder());
        stage.rig.RestartApp();
        stage.Launch(sample);
        stage.Play(4 * kPlayFrames, sample);
        stage.Exit();
        for (const auto& file : std::filesystem::recursive_directory_iterator(stage.rig.dataFolder())) {
            if (!file.is_regular_file() || file.file_size() > kLargestBinarySeed) continue;
            const std::string place = sample / file.path().lexically_relative(stage.rig.dataFolder());
            const std::string content = TextOf(Files::ReadBytes(file.path()));
            seeds.push_back({place, content});
            if (!content.starts_with(kSaveSignature)) continue;
            // Sealing nothing gives the length of what comes before the body: 8 characters of
            // signature and 32 digits of MD5.
            const std::string body = content.substr(Seal("").size());
            seeds.push_back({place + std::string(kSealed), body});
            seeds.push_back({place + std::string(kSealed), Json::FromCbor(AsBytes(body)).Dump()});
        }
    }
    return seeds;
}

void RunSave(Stage& stage, const Input& input) {
    const bool isSealed = input.place.ends_with(kSealed);
    const std::string place = input.place.substr(0, input.place.size() - (isSealed ? kSealed.size() : 0));
    const std::string sample = place.substr(0, place.find('/'));
    // The place is part of the input and decides where a file is written, so it is checked before
    // anything is deleted.
    if (!stage.samples.bundles.contains(sample) || !Files::StaysInside(place)) return;

    Files::Delete(stage.rig.dataFolder());
    // The rest of the place keeps its slash: "x/a/b" gives "/a/b" below the data folder.
    Files::WriteText(stage.rig.dataFolder() + place.substr(sample.size()),
                     isSealed ? Seal(input.content) : input.content);
    // The restart comes after the write, so that the app finds the file as it starts.
    stage.rig.RestartApp();
    stage.Launch(sample);
    stage.Play(kPlayFrames, input.content);
    stage.Exit();
}

constexpr Target kTargets[] = {
    {"scene", SceneSeeds, RunScene},          {"game", GameSeeds, RunGame},
    {"bundle", BundleSeeds, RunBundle},       {"saves", SaveSeeds, RunSave},
    {"manifest", ManifestSeeds, RunManifest}, {"config", ConfigSeeds, RunConfig},
    {"asset", AssetSeeds, RunAsset},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole program.
std::span<const Target> ContentTargets() { return kTargets; }

}  // namespace fuzz
