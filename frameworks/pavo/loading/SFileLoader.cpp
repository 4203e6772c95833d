/*
 * Loads one file, either from the application's own folder through a web request or from an asset
 * bundle. Load drops the earlier result and starts the request, and Update has to be called until
 * the state is completed or error. The matching callback then runs, and the getters give the
 * result as the type that the caller expects. Free lets go of the result and clears both
 * callbacks.
 */
#include "frameworks/pavo/loading/SFileLoader.h"

#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetBundleManager.h"
#include "platform/assets/TextAsset.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Application.h"
#include "platform/core/Strings.h"
#include "platform/net/WebRequest.h"
#include "platform/render/Font.h"
#include "platform/render/Texture.h"

namespace Pavo {
namespace {

using engine::RefKind;

// A type without a kind here starts no bundle load.
std::optional<RefKind> KindOf(FileType type) {
    switch (type) {
        case FILE_TYPE_TEXT: return RefKind::Of<engine::TextAsset>();
        case FILE_TYPE_ATLAS_TEXTURE: return RefKind::Of<engine::Texture>();
        case FILE_TYPE_AUDIO: return RefKind::Of<engine::AudioClip>();
        case FILE_TYPE_FONT: return RefKind::Of<engine::Font>();
        default: return std::nullopt;
    }
}

/// In the sandbox, designers edit the settings without rebuilding a bundle.
bool ComesFromAppFiles(const UrlData& file) {
    const engine::Ref<SApplication> application = SApplication::instance();
    return application && application->isSandbox && file.type == FILE_TYPE_TEXT &&
           engine::Strings::Contains(file.path, "Config/");
}

}  // namespace

void SFileLoader::Load() {
    m_asyncLoader = nullptr;
    m_abLoader = nullptr;
    m_resource = {};
    // Load reports no failure itself. If it creates neither loader, the state stays at loading and
    // the next Update fails with the message that the resource was not found.
    m_state = STATE_LOADING;

    if (ComesFromAppFiles(m_file)) {
        // The path comes from the network, and must not leave the folder.
        if (engine::Strings::Contains(resourcePath(), "..") || engine::Strings::Contains(resourcePath(), "%")) return;
        m_asyncLoader = engine::WebRequest::Get(
            "file://" + engine::Application::Settings().streamingAssetsFolder.string() + "/" + resourcePath());
    } else if (const std::optional<RefKind> kind = KindOf(m_file.type)) {
        // The bundle is asked for the last part of the url only: "a/b/c" asks for "c".
        m_abLoader = AssetBundleManager::LoadAssetAsync(bundleName(), engine::Strings::Split(url(), '/').back(), *kind);
    }
}

void SFileLoader::Update() {
    // Once the file has completed or failed, further calls do nothing, so neither callback is
    // repeated.
    if (m_state != STATE_LOADING) return;
    if (m_asyncLoader) {
        if (!m_asyncLoader->IsDone()) return;
        if (m_asyncLoader->Failed()) return Fail(m_asyncLoader->error());
        LoadComplete({.text = m_asyncLoader->text()});
    } else if (m_abLoader) {
        if (!m_abLoader->IsDone()) return;
        if (m_abLoader->IsFailed()) return Fail(m_abLoader->error());
        LoadComplete({.resource = m_abLoader->GetAsset<engine::Object>()});
    } else {
        Fail("SFileLoader: could not find resource [" + engine::Strings::Excerpt(url()) + "].");
    }
}

void SFileLoader::LoadComplete(SResource arrived) {
    m_resource = std::move(arrived);
    m_state = STATE_COMPLETED;
    // The callback is emptied before it runs, so it is called once and may itself set a new one or
    // start another load. The result and state are already in place for it to read.
    std::exchange(OnCompleteCallback, nullptr)(*this);
}

void SFileLoader::Fail(std::string message) {
    // Stored before the callback runs, so that the callback can read it.
    errorMessage = std::move(message);
    m_state = STATE_ERROR;
    std::exchange(OnErrorCallback, nullptr)(*this);
}

void SFileLoader::Free() {
    const LoaderTraits& traits = CurrentProfile().loader;
    // Sounds and fonts stay in their containers, and with a flat manifest so do the clip files that use a texture.
    if (m_file.type == FILE_TYPE_TEXT || (m_file.type == FILE_TYPE_ATLAS_TEXTURE && !traits.hasFlatManifest)) {
        // Has to come before m_resource is cleared, which drops the reference to the object.
        engine::Destroy(m_resource.resource);
    }
    m_resource = {};
    // Only with this trait does the file hold a bundle reference of its own, so only then is one
    // given back.
    if (traits.entriesNameTheirBundle) {
        SApplication::Info("SFileLoader() Unloading resource: " + engine::Strings::Excerpt(resourcePath()));
        AssetBundleManager::UnloadAssetBundle(bundleName(), false);
    }
    OnCompleteCallback = nullptr;
    OnErrorCallback = nullptr;
}

std::string SFileLoader::GetTextData() const {
    const engine::Ref<engine::TextAsset> asset = m_resource.resource.As<engine::TextAsset>();
    // Text from a bundle is an asset, while text from the application's folder came as a plain
    // string and has no asset. After Free the string is empty.
    return asset ? asset->text() : m_resource.text;
}

engine::Ref<engine::Texture> SFileLoader::GetTextureData() const { return m_resource.resource.As<engine::Texture>(); }

engine::Ref<engine::AudioClip> SFileLoader::GetAudioData() const { return m_resource.resource.As<engine::AudioClip>(); }

engine::Ref<engine::Font> SFileLoader::GetFontData() const { return m_resource.resource.As<engine::Font>(); }

}  // namespace Pavo
