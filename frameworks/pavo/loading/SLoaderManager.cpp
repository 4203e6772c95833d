/*
 * Works through a queue of files, `m_urlsData`, one at a time. `Update` steps the loader at
 * `m_currentResource`, whose callback moves on to the next entry, and `EndPhase` picks what
 * follows by `m_state` when the queue runs out. The manifest's files, the requested groups and the
 * atlas pages named in the groups' JSON are appended to that queue phase by phase; games with a
 * flat manifest have one phase. Loaders stay in `m_filesLoaded` by id for the queries and for
 * later requests.
 */
#include "frameworks/pavo/loading/SLoaderManager.h"

#include <algorithm>

#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetBundleManager.h"
#include "platform/assets/Bundle.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace Pavo {
namespace {

using engine::Json;

constexpr std::string_view kGroupsFileId = "bundles";
constexpr std::string_view kPageSuffix = ".png";
constexpr float kGroupPhaseShare = 0.3f;
constexpr float kPagePhaseShare = 0.7f;
/// Pages that workers decode while the loader waits for the one in hand. Each holds its pixels until it is loaded.
constexpr int kPagesAhead = 4;

const LoaderTraits& Traits() { return CurrentProfile().loader; }

struct DecodedText {
    Json object;        ///< Null unless the text is a JSON object.
    std::string error;  ///< Why it is null, with the place of a parse error.
};

// Valid JSON that is no object, such as `[1]`, is refused like a parse error, so a caller has one
// test for both: `object.IsNull()`.
DecodedText Decode(std::string_view text) {
    try {
        Json decoded = Json::Parse(text);
        if (decoded.IsObject()) return {std::move(decoded)};
        return {Json(), "it holds no JSON object"};
    } catch (const engine::FormatError& error) {
        return {Json(), error.what()};
    }
}

Json DecodeObject(std::string_view text) { return Decode(text).object; }

std::vector<UrlData> ReadEntries(const Json& entries) {
    std::vector<UrlData> files;
    for (const Json& entry : entries.items()) files.push_back(UrlData::FromJson(entry));
    return files;
}

/// A file as the log names it.
std::string Label(const UrlData& file) {
    return Traits().hasFlatManifest ? fmt::format("[{}]", file.resourcePath())
                                    : fmt::format("({}) [{}]", file.id, file.resourcePath());
}

}  // namespace

// The manager is itself a loader with an empty id, while `m_settingsLoader` reads the manifest
// from the same path. The manager's own copy of the bundle name serves as `SourceBundle()`, so
// `SetSourceBundle` redirects later files but not the manifest.
SLoaderManager::SLoaderManager(std::string settingsPath, std::string extension, std::string bundleName)
    : SFileLoader({"", settingsPath, extension, FILE_TYPE_TEXT, bundleName}),
      m_settingsLoader({"urlsLoader", settingsPath, extension, FILE_TYPE_TEXT, bundleName}) {}

// The manifest.

void SLoaderManager::Load() {
    const std::string_view file = Traits().hasFlatManifest ? "settings" : "urls";
    if (m_hasLoadedUrls)
        return SApplication::Warn(
            fmt::format("SLoaderManager::Load() - {} file have already been loaded.", engine::Strings::Excerpt(file)));

    SApplication::Info(
        fmt::format("SLoaderManager::Load(): ~~ Loading the {} file ~~", engine::Strings::Excerpt(file)));
    m_settingsLoader.OnCompleteCallback = {this, &SLoaderManager::OnSettingsFileLoaded};
    m_settingsLoader.OnErrorCallback = {this, &SLoaderManager::OnSettingsFileError};
    m_settingsLoader.Load();
    m_state = STATE_LOADING_SETTINGS;
}

void SLoaderManager::LoadAssets(const Groups& assetsList) {
    if (m_hasLoadedUrls) return LoadContent(assetsList);
    // `STATE_ERROR` passes, to try the manifest again. With a flat manifest a call passes even
    // while that is under way: the new groups replace the waiting ones.
    if (m_state != STATE_INIT && m_state != STATE_ERROR && !Traits().hasFlatManifest) return;
    m_assetsToLoad = assetsList;
    Load();
}

void SLoaderManager::Load(const std::string& assetListToLoad) {
    LoadAssets(assetListToLoad.empty() ? Groups{} : Groups{assetListToLoad});
}

void SLoaderManager::OnSettingsFileLoaded(SFileLoader& fileLoader) {
    Json manifest = DecodeObject(fileLoader.GetTextData());
    if (Traits().hasFlatManifest) {
        m_hasLoadedUrls = true;
        m_kinetraBundles = std::move(manifest);
        return LoadContent(m_assetsToLoad);
    }

    BeginRequest();
    Append(ReadEntries(manifest["urls"]));
    if (!HasNext())
        return Stop("SLoaderManager::OnSettingsFileLoaded(): There are no files to load - " + resourcePath());
    m_state = STATE_LOADING_URLS;
    LoadNextContent();
}

void SLoaderManager::OnSettingsFileError(SFileLoader& fileLoader) {
    Stop(fmt::format("SLoaderManager::{}(): {}",
                     Traits().hasFlatManifest ? "OnFileSettingsError" : "OnSettingsFileError",
                     fileLoader.errorMessage));
}

void SLoaderManager::OnUrlsLoaded() {
    m_hasLoadedUrls = true;
    if (const engine::Ref<SFileLoader> groups = FindLoader(kGroupsFileId))
        m_kinetraBundles = DecodeObject(groups->GetTextData());
    // There is no `BeginRequest` here: the groups' files join the queue behind the manifest's.
    // With 3 files done and 6 added, the cursor stands at index 2 and `HasNext` compares 3 with 9.
    for (const std::string& group : m_assetsToLoad) Append(GetKinetraBundleLoadData(group));
    if (!HasNext()) return Complete();
    m_state = STATE_LOADING_BUNDLES;
    LoadNextContent();
}

// Loading.

void SLoaderManager::LoadContent(const Groups& assetListToLoad) {
    // Completes in state alone, without `OnCompleteCallback`; `SLoaderScreen` reads `state()` for
    // this case. The queue of the request before stays as it is.
    if (assetListToLoad.empty()) {
        m_state = STATE_COMPLETED;
        return;
    }
    BeginRequest();
    for (const std::string& group : assetListToLoad) {
        SApplication::WarnIf(
            !m_kinetraBundles.Has(group) && !Traits().hasFlatManifest,
            "SLoaderManager::LoadContent(): Unknown bundle: '" + engine::Strings::Excerpt(group) + "'");
        Append(GetKinetraBundleLoadData(group));
    }
    if (!HasNext()) return StopForLackOfFiles("LoadContent", assetListToLoad);
    // Set before the first file starts, since `QueuePagesOf` and `EndPhase` go by the state and
    // can both run inside `LoadNextContent`.
    m_state = Traits().hasFlatManifest ? STATE_LOADING : STATE_LOADING_BUNDLES;
    LoadNextContent();
}

// Starts one file and returns; the file's callback calls this again. Files that are in already,
// such as those shared by two groups, are passed within the same call, so a request with nothing
// new reaches `EndPhase` at once.
void SLoaderManager::LoadNextContent() {
    while (HasNext()) {
        const UrlData& file = m_urlsData[++m_currentResource];
        if (!FindLoader(file.id)) return StartFile(file);
        SApplication::Info("SLoaderManager::LoadNextContent(): Resource already loaded " +
                           engine::Strings::Excerpt(Label(file)) + ".");
        // A request that ended early may have left this file without its pages.
        if (wasInterrupted) QueuePagesOf(file);
    }
    EndPhase();
}

// Takes the entry by value: the bundle name is set for this load alone, and the copy stays valid
// if a callback inside `Load` changes the queue.
void SLoaderManager::StartFile(UrlData file) {
    SApplication::Info("SLoaderManager::LoadNextContent(): Loading resource " + engine::Strings::Excerpt(Label(file)) +
                       ".");
    if (!Traits().entriesNameTheirBundle) file.assetBundle = SourceBundle();
    // Registered before `Load`, because the callbacks look the loader up by id.
    engine::Owned<SFileLoader>& loader = m_filesLoaded[file.id] = engine::MakeOwned<SFileLoader>(file);
    loader->OnCompleteCallback = {this, &SLoaderManager::OnResourceFileLoaded};
    loader->OnErrorCallback = {this, &SLoaderManager::OnResourceFileError};
    loader->Load();
    if (file.type == FILE_TYPE_ATLAS_TEXTURE) PrepareNextPages();
}

// Looks at up to 4 entries past the page in hand: at index 5 of 8 these are 6 and 7. The window
// moves along with the cursor, so a page can be asked for several times. A page whose bundle is
// not found is passed over and loads in its turn.
void SLoaderManager::PrepareNextPages() const {
    for (int ahead = 1; ahead <= kPagesAhead && m_currentResource + ahead < std::ssize(m_urlsData); ++ahead) {
        const UrlData& page = m_urlsData[m_currentResource + ahead];
        if (page.type != FILE_TYPE_ATLAS_TEXTURE || FindLoader(page.id)) continue;
        const std::string bundle = Traits().entriesNameTheirBundle ? page.assetBundle : SourceBundle();
        if (const engine::Ref<engine::Bundle> loaded =
                engine::Bundle::Find(AssetBundleManager::RemapVariantName(bundle)))
            loaded->Prepare(engine::Strings::Split(page.path, '/').back());
    }
}

void SLoaderManager::OnResourceFileLoaded() {
    // The finished file is the one at the cursor. Its pages must be noted before `LoadNextContent`
    // moves the cursor or ends the phase, which takes the list.
    QueuePagesOf(m_urlsData.at(m_currentResource));
    LoadNextContent();
}

void SLoaderManager::OnResourceFileError(SFileLoader& fileLoader) {
    m_filesLoaded.erase(fileLoader.id());
    Stop("SLoaderManager::OnResourceFileError(): Could not load resource: [" + fileLoader.errorMessage + "].");
}

void SLoaderManager::QueuePagesOf(const UrlData& file) {
    // Pages are followed up in this phase alone: the manifest's own files and those of flat games
    // load under other states.
    if (m_state != STATE_LOADING_BUNDLES) return;
    for (UrlData& page : GetAtlasUrls(file)) m_tmpUrlsTexturesData.push_back(std::move(page));
}

// Reads the pages from the loaded JSON, so it gives nothing once that file is unloaded. For id
// `hero` at path `clips/hero` the folder is `clips/`, and the atlas name `hero_0.png` becomes id
// `hero_0` at `clips/hero_0` with extension `png`.
std::vector<UrlData> SLoaderManager::GetAtlasUrls(const UrlData& jsonUrl) const {
    const engine::Ref<SFileLoader> loader = FindLoader(jsonUrl.id);
    if (!loader || jsonUrl.type != FILE_TYPE_TEXT) return {};

    const Json content = DecodeObject(loader->GetTextData());
    const std::string folder = engine::Strings::Replace(jsonUrl.path, jsonUrl.id, "");
    std::vector<UrlData> pages;
    for (const Json& page : content["meta"]["atlas"].items()) {
        std::string id = page.StringOr("");
        if (engine::Strings::Contains(id, kPageSuffix)) id.resize(id.size() - kPageSuffix.size());
        pages.push_back({id, folder + id, "png", FILE_TYPE_ATLAS_TEXTURE, jsonUrl.assetBundle});
    }
    return pages;
}

void SLoaderManager::EndPhase() {
    const std::string phase = Traits().weighsPhases ? fmt::format(" [{}]", static_cast<int>(m_state)) : "";
    SApplication::Info("SLoaderManager::LoadNextContent(): Load completed." + phase);
    switch (m_state) {
        case STATE_LOADING_URLS: return OnUrlsLoaded();
        case STATE_LOADING_BUNDLES: return OnBundlesLoaded();
        default: return Complete();
    }
}

void SLoaderManager::OnBundlesLoaded() {
    // The exchange empties the list, so these pages cannot be appended a second time. The queue
    // grows, and `GetCurrentLoadingProgress` falls back: 4 of 4 files becomes 5 of 10 when the
    // first of 6 pages starts.
    Append(std::exchange(m_tmpUrlsTexturesData, {}));
    if (!HasNext()) return Complete();
    m_state = STATE_LOADING_TEXTURES;
    LoadNextContent();
}

// Unloading.

void SLoaderManager::Unload(const Groups& assetListToUnload) {
    if (std::ranges::all_of(assetListToUnload, &std::string::empty)) {
        m_state = STATE_COMPLETED;
        return;
    }
    BeginRequest();
    for (const std::string& group : assetListToUnload) {
        for (const UrlData& file : GetKinetraBundleLoadData(group)) {
            m_urlsData.push_back(file);
            // The page list comes from the clip's JSON, so it is built here while that file is
            // loaded; `UnloadNextContent` frees the JSON before its pages.
            if (!Traits().hasFlatManifest) Append(GetAtlasUrls(file));
        }
    }
    if (!HasNext()) return StopForLackOfFiles("Unload", assetListToUnload);
    m_state = STATE_UNLOADING;
    UnloadNextContent();
}

// Called first by `Unload`, then by `Update`. An entry with nothing to free still takes a call,
// and one more after the last entry completes the request: 3 entries need 4 calls.
void SLoaderManager::UnloadNextContent() {
    if (!HasNext()) {
        SApplication::Info("SLoaderManager::UnloadNextContent(): Unload completed.");
        return Complete();
    }
    const UrlData& file = m_urlsData[++m_currentResource];
    const bool freesOnlyTextures = Traits().hasFlatManifest;
    const engine::Ref<SFileLoader> loader = FindLoader(file.id);
    if (!loader || (freesOnlyTextures && file.type != FILE_TYPE_ATLAS_TEXTURE)) return;

    SApplication::Info(fmt::format("SLoaderManager::UnloadNextContent(): Unloading {} [{}].",
                                   freesOnlyTextures ? "texture" : "file",
                                   engine::Strings::Excerpt(file.resourcePath())));
    loader->Free();
    m_filesLoaded.erase(file.id);
    if (file.type == FILE_TYPE_TEXT) SApplication::UnloadKinetraData(file.id);
}

// The course of a request.

void SLoaderManager::BeginRequest() {
    // Nothing would step a file that is under way for the request before, so it must not count as loaded.
    if (std::erase_if(m_filesLoaded, [](const auto& entry) { return entry.second->state() == STATE_LOADING; }) > 0) {
        // Stays set, so later requests also go over the pages of files that they find loaded.
        // Pages that are in already are then skipped.
        wasInterrupted = true;
    }
    // Cursor and queue are reset together: a cursor of 0 or more implies a queue with entries, on
    // which the division in `GetFactorProgress` relies.
    m_currentResource = -1;
    m_urlsData.clear();
    m_tmpUrlsTexturesData.clear();
}

void SLoaderManager::Append(const std::vector<UrlData>& files) {
    m_urlsData.insert(m_urlsData.end(), files.begin(), files.end());
}

// Relies on the order of the enum: 11 to 13 are the phases with files, while 10, the manifest, and
// 14, unloading, fall outside.
bool SLoaderManager::isLoadingFiles() const {
    return m_state == STATE_LOADING || (m_state >= STATE_LOADING_URLS && m_state <= STATE_LOADING_TEXTURES);
}

void SLoaderManager::Update() {
    if (m_state == STATE_LOADING_SETTINGS) return m_settingsLoader.Update();
    if (m_state == STATE_UNLOADING) return UnloadNextContent();
    if (!isLoadingFiles() || m_currentResource < 0) return;
    if (const engine::Ref<SFileLoader> loader = FindLoader(m_urlsData.at(m_currentResource).id)) loader->Update();
}

void SLoaderManager::Complete() {
    // The state is set before the callback, which may ask for the next request and so change it.
    // `Stop` keeps the same order.
    m_state = STATE_COMPLETED;
    OnCompleteCallback(*this);
}

void SLoaderManager::Stop(const std::string& message) {
    SApplication::Error(message);
    errorMessage = message;
    m_state = STATE_ERROR;
    wasInterrupted = true;
    OnErrorCallback(*this);
}

void SLoaderManager::StopForLackOfFiles(std::string_view operation, const Groups& groups) {
    Stop(fmt::format("SLoaderManager::{}(): File [{}] does not contain '{}'.", operation, resourcePath(),
                     engine::Strings::Join(groups, ", ")));
}

void SLoaderManager::Free() {
    BeginRequest();
    m_filesLoaded.clear();
    m_kinetraBundles = nullptr;
    SFileLoader::Free();
}

// Queries.

engine::Ref<SFileLoader> SLoaderManager::FindLoader(std::string_view id) const {
    const auto found = m_filesLoaded.find(id);
    return found == m_filesLoaded.end() ? nullptr : found->second.ref();
}

engine::Ref<SFileLoader> SLoaderManager::RequireLoader(std::string_view id, std::string_view getter) const {
    const engine::Ref<SFileLoader> loader = FindLoader(id);
    if (!loader)
        SApplication::Error(
            fmt::format("SLoaderManager::{}(): Resource [{}] not loaded.", getter, engine::Strings::Excerpt(id)));
    return loader;
}

std::string SLoaderManager::GetTextData(std::string_view id) const {
    const engine::Ref<SFileLoader> loader = RequireLoader(id, "GetTextData");
    return loader ? loader->GetTextData() : "";
}

engine::Ref<engine::Texture> SLoaderManager::GetTextureData(std::string_view id) const {
    const engine::Ref<SFileLoader> loader = RequireLoader(id, "GetTextureData");
    return loader ? loader->GetTextureData() : nullptr;
}

engine::Ref<engine::Font> SLoaderManager::GetFontData(std::string_view id) const {
    const engine::Ref<SFileLoader> loader = RequireLoader(id, "GetFontData");
    return loader ? loader->GetFontData() : nullptr;
}

std::vector<UrlData> SLoaderManager::GetKinetraBundleLoadData(std::string_view kinetraBundle) const {
    return ReadEntries(m_kinetraBundles[kinetraBundle]);
}

// True for a group without entries, and files under way count. Pages that are named just in a
// clip's JSON are not in the table and are not checked.
bool SLoaderManager::IsRegistered(std::string_view group) const {
    return std::ranges::all_of(m_kinetraBundles[group].items(),
                               [this](const Json& entry) { return m_filesLoaded.contains(entry["id"].StringOr("")); });
}

// False until the table has been read; after that an empty list gives true. The search ends at the
// first group that is not loaded, so unknown groups behind it are not reported.
bool SLoaderManager::CheckBundlesLoaded(const Groups& bundles) const {
    return m_kinetraBundles.IsObject() && std::ranges::all_of(bundles, [this](const std::string& group) {
               SApplication::ErrorIf(
                   Traits().reportsUnknownGroups && !m_kinetraBundles.Has(group),
                   "CheckBundlesLoaded() - Unknown kinetra bundle: '" + engine::Strings::Excerpt(group) + "'");
               return IsRegistered(group);
           });
}

bool SLoaderManager::CheckFilesLoaded(std::string_view assetListToLoad) const {
    return !m_kinetraBundles[assetListToLoad].items().empty() && IsRegistered(assetListToLoad);
}

float SLoaderManager::GetCurrentLoadingProgress() const {
    return m_urlsData.empty() ? 0 : static_cast<float>(m_currentResource + 1) / m_urlsData.size();
}

// At index 2 of 4 files the unweighted share is 2 / 4 = 0.5, and it ends at 0.75. Weighted, the
// file in hand counts: 0.3 * 0.75 = 0.225 among the groups, 0.3 + 0.7 * 0.75 = 0.825 among the
// pages, and 1 on completion.
float SLoaderManager::GetFactorProgress() const {
    if (m_currentResource < 0) return 0;
    if (!Traits().weighsPhases) return static_cast<float>(m_currentResource) / m_urlsData.size();
    const float done = GetCurrentLoadingProgress();
    switch (m_state) {
        case STATE_LOADING_BUNDLES: return kGroupPhaseShare * done;
        case STATE_LOADING_TEXTURES: return kGroupPhaseShare + kPagePhaseShare * done;
        default: return done;
    }
}

// Handing over.

void SLoaderManager::DumpResourcesIntoContainers(ResourceContainers& containers) const {
    // Goes by the loaders that exist now, so after an `Unload` this call removes the files that it
    // freed. Loaded atlas pages are passed over, and a table that the containers already have is
    // not parsed again.
    for (const UrlData& file : m_urlsData) {
        const engine::Ref<SFileLoader> loader = FindLoader(file.id);
        if (!loader) {
            containers.RemoveKinetraFile(file.id);
        } else if (file.type == FILE_TYPE_FONT) {
            containers.fontResources[file.id] = loader->GetFontData();
        } else if (file.type == FILE_TYPE_AUDIO) {
            containers.audioResources[file.id] = loader->GetAudioData();
        } else if (file.type == FILE_TYPE_TEXT && !containers.HasText(file.id)) {
            // Later look-ups of a table that is not there say only that it was not found.
            DecodedText content = Decode(loader->GetTextData());
            if (content.object.IsNull())
                SApplication::Error(
                    fmt::format("Error parsing JSON file: {}: {}", engine::Strings::Excerpt(file.path), content.error));
            else
                containers.AddText(file.id, std::move(content.object));
        }
    }
}

}  // namespace Pavo
