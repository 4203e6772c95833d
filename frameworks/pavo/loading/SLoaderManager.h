#pragma once

#include <vector>

#include "frameworks/pavo/loading/ResourceContainers.h"
#include "frameworks/pavo/loading/SFileLoader.h"
#include "platform/core/Owned.h"

namespace Pavo {

/// Loads the game's files, one at a time: first those of the urls manifest, then the content groups that the game asks
/// for, then the atlas pages that their clip files name.
///
///     SApplication::loaderManager()->LoadAssets({"ui_images", "level_1"});
///
/// Every load and unload ends in `OnCompleteCallback` or `OnErrorCallback`, perhaps inside the call that asks for it.
/// Ask for the next one only then: a new request replaces the one under way.
class SLoaderManager final : public SFileLoader {
public:
    using Groups = std::vector<std::string>;

    SLoaderManager(std::string settingsPath, std::string extension, std::string bundleName);

    /// Reads the manifest and the files that it lists.
    void Load() override;
    /// Loads groups, after the manifest if that has not been started. Ignored while the manifest is under way.
    void LoadAssets(const Groups& assetsList);
    void Load(const std::string& assetListToLoad);
    /// Frees one file a frame. JSON tables, sounds and fonts stay in their containers.
    void Unload(const Groups& assetListToUnload);
    void Update() override;
    void Free() override;

    bool hasLoadedUrls() const { return m_hasLoadedUrls; }
    bool isLoadingFiles() const;
    /// Whether every file of these groups is loaded or under way. Unknown groups do not count.
    bool CheckBundlesLoaded(const Groups& bundles) const;
    /// The same for one group, which must exist and have files.
    bool CheckFilesLoaded(std::string_view assetListToLoad) const;
    std::vector<UrlData> GetKinetraBundleLoadData(std::string_view kinetraBundle) const;
    /// The table of groups. Null until it has been read.
    const engine::Json& settings() const { return m_kinetraBundles; }

    /// The bundle that files come from, in games whose entries name none.
    const std::string& SourceBundle() const { return m_file.assetBundle; }
    void SetSourceBundle(std::string bundleName) { m_file.assetBundle = std::move(bundleName); }

    // An id that is not loaded is an error, and gives nothing.
    std::string GetTextData(std::string_view id) const;
    engine::Ref<engine::Texture> GetTextureData(std::string_view id) const;
    engine::Ref<engine::Font> GetFontData(std::string_view id) const;

    /// The share of the request's files that come before the one in hand.
    float GetFactorProgress() const;
    /// The same with the one in hand counted as done.
    float GetCurrentLoadingProgress() const;

    /// Hands over the files of the latest request.
    void DumpResourcesIntoContainers(ResourceContainers& containers) const;

private:
    void OnSettingsFileLoaded(SFileLoader& fileLoader);
    void OnSettingsFileError(SFileLoader& fileLoader);
    void OnUrlsLoaded();
    void OnBundlesLoaded();

    void LoadContent(const Groups& assetListToLoad);
    void LoadNextContent();
    void StartFile(UrlData file);
    void PrepareNextPages() const;
    void EndPhase();
    void OnResourceFileLoaded();
    void QueuePagesOf(const UrlData& file);
    void OnResourceFileError(SFileLoader& fileLoader);
    void UnloadNextContent();

    void BeginRequest();
    void Append(const std::vector<UrlData>& files);
    bool HasNext() const { return m_currentResource + 1 < std::ssize(m_urlsData); }
    void Complete();
    void Stop(const std::string& message);
    void StopForLackOfFiles(std::string_view operation, const Groups& groups);

    engine::Ref<SFileLoader> FindLoader(std::string_view id) const;
    engine::Ref<SFileLoader> RequireLoader(std::string_view id, std::string_view getter) const;
    std::vector<UrlData> GetAtlasUrls(const UrlData& jsonUrl) const;
    bool IsRegistered(std::string_view group) const;

    Groups m_assetsToLoad;
    int m_currentResource = -1;  ///< The index in `m_urlsData` of the file in hand.
    engine::Json m_kinetraBundles;
    ById<engine::Owned<SFileLoader>> m_filesLoaded;  ///< From when they start until they fail or are unloaded.
    std::vector<UrlData> m_urlsData;                 ///< The files of the latest request.
    std::vector<UrlData> m_tmpUrlsTexturesData;      ///< Atlas pages that wait for the groups' files to finish.
    bool m_hasLoadedUrls = false;
    bool wasInterrupted = false;  ///< Some request has failed, or was replaced before its end.
    SFileLoader m_settingsLoader;
};

}  // namespace Pavo
