/*
 * Finds, decodes and gives up the contents of one opened bundle. The constructor turns the index
 * into a table from lower-case names to places; PlacesOf reads it, Search offers the assets at
 * those places to its caller, and AssetsOf decodes a file when Search first needs it. Prepare can
 * have a worker do the slow part earlier, and Decode then takes over the result. Scenes stay
 * outside the table and are read anew at each request. DestroyAssets waits for the workers before
 * it destroys what was decoded.
 */
#include "platform/assets/BundleContents.h"

#include <algorithm>

#include "platform/assets/BundleLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/core/WorkerPool.h"
#include "platform/scene/SceneReader.h"
#include "platform/storage/Files.h"

namespace engine {
namespace {

constexpr std::string_view kScene = ".scene";
constexpr std::string_view kTemplate = ".template";
constexpr std::string_view kDataAsset = ".asset";
/// Files of one bundle that workers decode at once; beyond that, a file is decoded when it is loaded.
constexpr std::size_t kMostPreparing = 4;

// Lower case, so that "Star.PNG" finds the decoder registered for ".png".
std::string KindOf(std::string_view path) { return Strings::Lower(Files::ExtensionOf(path)); }

std::string_view WithoutExtension(std::string_view path) {
    return path.substr(0, path.size() - Files::ExtensionOf(path).size());
}

// Also true for an empty list, so callers that mean "decoded" check for that as well.
bool AllPresent(const std::vector<Ref<Asset>>& assets) {
    return std::ranges::all_of(assets, [](const Ref<Asset>& asset) { return static_cast<bool>(asset); });
}

/// Counts one level of assets that are being read because another refers to them, so that content cannot use up the
/// stack with a long chain.
class Nesting {
public:
    // The counter lives in the library, so a chain that crosses bundles counts as one. The check
    // comes before the increment because a constructor that throws gets no destructor call to undo
    // it. With 100 levels open, the next file throws, and AssetsOf marks that file as damaged.
    Nesting() : depth(Use<BundleLibrary>().decodingDepth) {
        if (depth == kMaxDepth) throw FormatError("assets refer to one another too deeply");
        ++depth;
    }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    ~Nesting() { --depth; }

private:
    static constexpr int kMaxDepth = 100;

    int& depth;
};

}  // namespace

// `index` is read from `zip`, and `decoded` is sized by `index`, so the class must declare them in
// that order. `decoded` must keep its size afterwards: AssetsOf holds a reference into it while
// decoding may lead to other files.
Bundle::Contents::Contents(Bundle& bundle, ZipFile opened)
    : zip(std::move(opened)), index(BundleIndex::ReadFrom(zip)), bundle(bundle), decoded(index.files.size()) {
    for (std::size_t file = 0; file < index.files.size(); ++file) {
        const std::string_view path = index.files[file].path;
        if (KindOf(path) == kScene) {
            scenes.emplace_back(path);
            continue;
        }
        // "art/Star.png" is entered as "art/star.png", "art/star", "star.png" and "star".
        for (const std::string_view name : {path, WithoutExtension(path), Files::NameOf(path), Files::StemOf(path)}) {
            std::vector<Place>& named = places[Strings::Lower(name)];
            // Some of the four names coincide when a file has no folder or no extension. Files are
            // entered in order, so looking at the last place is enough to avoid a duplicate.
            if (named.empty() || named.back().file != file) named.push_back({file});
        }
        for (const std::string& part : index.files[file].parts) places[Strings::Lower(part)].push_back({file, part});
    }
}

std::vector<std::string> Bundle::Contents::AssetPaths() const {
    std::vector<std::string> paths;
    for (const BundleIndex::File& file : index.files) {
        if (KindOf(file.path) != kScene) paths.push_back(file.path);
    }
    return paths;
}

std::vector<std::string> Bundle::Contents::SceneNames() const {
    std::vector<std::string> names;
    for (const std::string& path : scenes) names.emplace_back(Files::StemOf(path));
    return names;
}

bool Bundle::Contents::Contains(std::string_view name) const { return !PlacesOf(name).empty(); }

std::vector<Bundle::Contents::Place> Bundle::Contents::PlacesOf(std::string_view name) const {
    // A full match wins over splitting the name at its last slash.
    if (const auto named = places.find(Strings::Lower(name)); named != places.end()) return named->second;

    const auto slash = name.rfind('/');
    if (slash == std::string_view::npos) return {};
    const auto holders = places.find(Strings::Lower(name.substr(0, slash)));
    if (holders == places.end()) return {};
    std::vector<Place> inside = holders->second;
    // For "ui/icons/star", each file that answers to "ui/icons" is returned with the part "star".
    // Nothing is decoded here, so whether a file has such a part shows only in Search.
    for (Place& place : inside) place.part = name.substr(slash + 1);
    return inside;
}

void Bundle::Contents::Search(std::string_view name, FunctionRef<bool(Asset&)> take) {
    for (const auto& [file, part] : PlacesOf(name)) {
        const std::string_view wanted = part.empty() ? Files::StemOf(index.files[file].path) : part;
        const auto isNamed = [&](const Asset& asset) { return Strings::EqualIgnoringCase(asset.name(), wanted); };
        const std::vector<Ref<Asset>> assets = AssetsOf(file);
        // Assets named like the part, or like the file when no part was asked for, are offered
        // first. The second loop offers the file's others, so a sheet's name can also lead to a
        // sprite with a name of its own. With a part, the others are left out.
        for (const Ref<Asset>& asset : assets) {
            if (asset && isNamed(*asset) && take(*asset)) return;
        }
        if (!part.empty()) continue;
        for (const Ref<Asset>& asset : assets) {
            if (asset && !isNamed(*asset) && take(*asset)) return;
        }
    }
}

std::optional<std::size_t> Bundle::Contents::FileOf(std::string_view name) const {
    const std::vector<Place> found = PlacesOf(name);
    if (found.empty()) return std::nullopt;
    // Places are in index order, so this is the first file of several. Prepare and IsPrepared look
    // at that one alone, while Search may go on to the rest.
    return found.front().file;
}

void Bundle::Contents::Prepare(std::string_view name) {
    const std::optional<std::size_t> file = FileOf(name);
    // An entry stays until Decode takes it, so finished files that wait for their load also count:
    // with four waiting, a fifth is not started.
    if (!file || preparing.size() >= kMostPreparing || preparing.contains(*file)) return;
    const auto& [assets, isDamaged, memory] = decoded[*file];
    if (isDamaged || (!assets.empty() && AllPresent(assets))) return;
    const std::string& path = index.files[*file].path;
    const AssetPreparer preparer = Use<BundleLibrary>().PreparerFor(KindOf(path));
    if (!preparer) return;
    try {
        auto bytes = std::make_shared<const Bytes>(zip.Read(path));
        // The budget is asked before the worker starts. If there is no room, this throws and the
        // file is left unprepared.
        ContentMemory::Share held = ContentMemory::Reserve(LabelOf(path), bytes->size() + preparer.bytesFor(*bytes));
        // The worker holds its own share of the bytes, so they last as long as it reads them.
        auto work = WorkerPool::Start<std::shared_ptr<void>>([run = preparer.run, bytes] { return run(*bytes); });
        preparing.emplace(*file, Preparation{std::move(bytes), std::move(work), std::move(held)});
    } catch (const std::exception&) {
        // Left to the load, which reports what is wrong with the file.
    }
}

bool Bundle::Contents::IsPrepared(std::string_view name) const {
    const std::optional<std::size_t> file = FileOf(name);
    const auto found = file ? preparing.find(*file) : preparing.end();
    // True when nothing is under way as well, including for an unknown name, since there is
    // nothing to wait for. The zero timeout only polls.
    return found == preparing.end() ||
           found->second.work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::vector<Ref<Asset>> Bundle::Contents::AssetsOf(std::size_t file) {
    Decoded& made = decoded[file];
    auto& [assets, isDamaged, memory] = made;
    // A file counts as decoded while it has assets and none was destroyed. If one of a sheet's
    // four sprites is gone, the whole file is decoded again and the other three move to
    // `replaced`, where DestroyAssets still finds them.
    if (isDamaged || (!assets.empty() && AllPresent(assets))) return assets;

    std::erase_if(replaced, [](const Ref<Asset>& asset) { return !asset; });
    std::ranges::copy(std::exchange(assets, {}), std::back_inserter(replaced));
    // Given back before decoding, so that the file's new reservation is not refused because of its
    // old one.
    memory.clear();
    try {
        Decode(file, made);
    } catch (const std::exception& error) {
        // Stays set, so a damaged file is logged once and gives an empty list from then on.
        isDamaged = true;
        for (const Ref<Asset>& asset : std::exchange(assets, {})) DestroyNow(asset);
        Log::Error("{}: {}", Strings::Excerpt(LabelOf(index.files[file].path)), error.what());
    }
    return assets;
}

void Bundle::Contents::Decode(std::size_t number, Decoded& decoded) {
    const BundleIndex::File& file = index.files[number];
    const std::string kind = KindOf(file.path);
    if (kind == kTemplate || kind == kDataAsset) return DecodeDescribed(file, decoded.assets);

    const AssetDecoder decoder = Use<BundleLibrary>().DecoderFor(kind);
    std::optional<Preparation> preparation;
    if (const auto found = preparing.find(number); found != preparing.end()) {
        // Taken out of the map before `get`, which waits for the worker and rethrows its error;
        // the slot is free again even then.
        preparation = std::move(found->second);
        preparing.erase(found);
    }
    // The preparation's share of the budget goes just before the file takes its own, with nothing allocated between.
    AssetFile source = [&] {
        if (!preparation) return AssetFile(file.path, zip.Read(file.path), file.settings, LabelOf(file.path));
        std::shared_ptr<void> prepared = preparation->work.get();
        preparation->memory = {};
        return AssetFile(file.path, preparation->bytes, file.settings, LabelOf(file.path), std::move(prepared));
    }();
    try {
        decoder(source);
    } catch (...) {
        // Recorded on failure too, so that AssetsOf can destroy what the decoder had already
        // added.
        decoded.assets = source.assets();
        throw;
    }
    decoded.assets = source.assets();
    // The shares have to outlive `source`, or the budget would forget the file while its assets
    // remain.
    decoded.memory = source.TakeMemory();
}

void Bundle::Contents::DecodeDescribed(const BundleIndex::File& file, std::vector<Ref<Asset>>& assets) {
    const Nesting nesting;
    const Bytes text = zip.Read(file.path);
    // Reserved before the parser allocates and held until this returns, so files nested through
    // references each count their tree.
    const ContentMemory::Share tree = ContentMemory::Reserve(LabelOf(file.path), Json::TreeBytesOf(text.size()));
    const Json json = Json::Parse(AsText(text));
    const bool isTemplate = KindOf(file.path) == kTemplate;
    Owned<Asset> made = isTemplate ? Owned<Asset>(MakeOwned<Template>()) : CreateAssetFor(json);
    Asset& asset = *made;
    asset.SetName(std::string(Files::StemOf(file.path)));
    // Ownership moves on before the reading starts, and `asset` keeps referring to the object. If
    // reading throws, AssetsOf destroys it through `assets`.
    KeepUntilCleanUp(std::move(made));

    // Recorded before it is read, since its references may lead back to it.
    assets.emplace_back(asset);
    const FileOrigin origin{LabelOf(file.path), bundle};
    isTemplate ? ReadTemplate(static_cast<Template&>(asset), json, origin) : ReadAsset(asset, json, origin);
}

const std::string* Bundle::Contents::FindScenePath(std::string_view nameOrPath) const {
    const auto find = [&](std::string_view wanted, std::string_view (*form)(std::string_view)) {
        return std::ranges::find_if(scenes, [&](auto& path) { return Strings::EqualIgnoringCase(form(path), wanted); });
    };
    // Tries the path, then the name as given, then the name without its extension. The middle step
    // is for dots in names: "cave.v2" finds "levels/cave.v2.scene", where the last step would look
    // for "cave". That last step lets "cave.scene" find "levels/cave.scene".
    auto found = find(WithoutExtension(nameOrPath), WithoutExtension);
    if (found == scenes.end()) found = find(Files::NameOf(nameOrPath), Files::StemOf);
    if (found == scenes.end()) found = find(Files::StemOf(nameOrPath), Files::StemOf);
    return found == scenes.end() ? nullptr : &*found;
}

std::optional<SceneFile> Bundle::Contents::ReadScene(std::string_view nameOrPath) const {
    std::optional<SceneText> text = ReadSceneText(nameOrPath);
    if (!text) return std::nullopt;
    return SceneFile{text->path, text->Parse()};
}

std::optional<SceneReading> Bundle::Contents::StartReadingScene(std::string_view nameOrPath) const {
    std::optional<SceneText> found = ReadSceneText(nameOrPath);
    if (!found) return std::nullopt;
    // Shared between the worker and the returned reading, so the bytes and the tree's reservation
    // last until both let go. Errors in parsing arrive through the future, while errors in reading
    // the file are thrown here.
    auto text = std::make_shared<const SceneText>(std::move(*found));
    std::string path = text->path;
    std::future<Json> content = WorkerPool::Start<Json>([text] { return text->Parse(); });
    return SceneReading{std::move(path), std::move(content), std::move(text)};
}

std::optional<Bundle::Contents::SceneText> Bundle::Contents::ReadSceneText(std::string_view nameOrPath) const {
    const std::string* found = FindScenePath(nameOrPath);
    // An unknown scene gives an empty result, while one that cannot be read throws an error with
    // its label.
    if (!found) return std::nullopt;
    SceneText text{*found, LabelOf(*found)};
    try {
        text.bytes = zip.Read(*found);
        // Reserved until it is read, which is when a scene's tree is largest.
        text.tree = ContentMemory::Reserve(text.label, Json::TreeBytesOf(text.bytes.size()));
    } catch (const std::runtime_error& error) {
        throw FormatError(fmt::format("{}: {}", Strings::Excerpt(text.label), error.what()));
    }
    return text;
}

// May run on a worker, so it uses nothing but the text's own bytes and label.
Json Bundle::Contents::SceneText::Parse() const {
    try {
        return Json::Parse(AsText(bytes));
    } catch (const std::runtime_error& error) {
        throw FormatError(fmt::format("{}: {}", Strings::Excerpt(label), error.what()));
    }
}

void Bundle::Contents::DestroyAssets() {
    // The workers under way end first, so that nothing that an unload or the clean-up gives back is still in use.
    for (const auto& [file, preparation] : preparing) preparation.work.wait();
    preparing.clear();
    for (Decoded& file : decoded) {
        // Joined with the assets that earlier decodings left over, so those are destroyed as well.
        std::ranges::copy(std::exchange(file.assets, {}), std::back_inserter(replaced));
        file.memory.clear();
    }
    for (const Ref<Asset>& asset : std::exchange(replaced, {})) DestroyNow(asset);
}

std::string Bundle::Contents::LabelOf(const std::string& path) const { return Files::Join(index.name, path); }

}  // namespace engine
