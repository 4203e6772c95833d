#pragma once

#include <memory>

#include "frameworks/pavo/loading/UrlData.h"
#include "platform/core/Callback.h"

namespace engine {
class AudioClip;
class Font;
class Texture;
class WebRequest;
}  // namespace engine

namespace Pavo {

class AssetBundleLoadAssetOperation;

/// Loads one file from its bundle. Its owner calls `Update` in every frame until one of the callbacks has fired.
/// An asset that a sound bundle lacks is no error: the loader completes, and its getters give nothing.
class SFileLoader : public engine::Object {
public:
    enum State {
        STATE_INIT,
        STATE_LOADING,
        STATE_COMPLETED,
        STATE_ERROR,
        // The manager's phases.
        STATE_LOADING_SETTINGS = 10,  ///< The urls manifest itself.
        STATE_LOADING_URLS,           ///< The files that it lists.
        STATE_LOADING_BUNDLES,        ///< The files of the requested groups.
        STATE_LOADING_TEXTURES,       ///< Their atlas pages.
        STATE_UNLOADING,
    };
    using CallbackFunction = engine::Callback<SFileLoader&>;

    explicit SFileLoader(UrlData file) : m_file(std::move(file)) {}

    virtual void Load();
    virtual void Update();
    virtual void Free();

    std::string GetTextData() const;
    engine::Ref<engine::Texture> GetTextureData() const;
    engine::Ref<engine::AudioClip> GetAudioData() const;
    engine::Ref<engine::Font> GetFontData() const;
    float GetProgress() const { return m_state == STATE_LOADING || m_state == STATE_COMPLETED ? 1 : 0; }

    State state() const { return m_state; }
    const std::string& id() const { return m_file.id; }
    const std::string& url() const { return m_file.path; }
    const std::string& bundleName() const { return m_file.assetBundle; }
    std::string resourcePath() const { return m_file.resourcePath(); }

    std::string errorMessage;
    // A file's loader fires one of these once and clears it; the manager keeps its own.
    CallbackFunction OnCompleteCallback;
    CallbackFunction OnErrorCallback;

protected:
    UrlData m_file;
    State m_state = STATE_INIT;

private:
    /// What arrived: the body of a download, or an asset.
    struct SResource {
        std::string text;
        engine::Ref<engine::Object> resource;
    };

    void LoadComplete(SResource arrived);
    void Fail(std::string message);

    SResource m_resource;
    std::shared_ptr<engine::WebRequest> m_asyncLoader;
    std::shared_ptr<AssetBundleLoadAssetOperation> m_abLoader;
};

}  // namespace Pavo
