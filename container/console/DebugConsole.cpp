/*
 * Watches the debug flag and, while it is on, keeps a list of game URLs and copies the services'
 * log events to the debug log. FollowDebugFlag turns a change of the flag into DebugEnable or
 * DebugDisable. The URL list, the log mode and the relay flags live in the owning Platform, while
 * the short forms of the URLs are kept here and must be filled together with the list.
 * AddToDebugGameURLsList does both, so URLs from the earlier list, the current game and the local
 * file go through it.
 */
#include "container/console/DebugConsole.h"

#include <algorithm>

#include "container/AssetBundleManagement.h"
#include "container/Debug.h"
#include "container/bundles/CacheManagement.h"
#include "container/launch/GameLoader.h"
#include "platform/core/Application.h"
#include "platform/core/Screen.h"
#include "platform/core/Strings.h"
#include "platform/storage/Files.h"

namespace OrvantContainer {
namespace {

using AppPlatform::Platform;
using AssetBundles::AssetBundleManagement;

constexpr const char* ContainerPrefix = "[Orvant Container] ";
constexpr int kPixelsPerUrlCharacter = 13;

struct LocalURLJSON {
    static constexpr const char* Filename = "LocalURLs.json";
    static void Describe(engine::Type<LocalURLJSON>& type) { type.Field("LocalURLs", &LocalURLJSON::LocalURLs); }

    std::vector<std::string> LocalURLs;
};

std::string DataFolder() { return engine::Application::Settings().dataFolder.string(); }

bool Lists(const std::vector<std::string>& urls, const std::string& url) {
    return std::ranges::find(urls, url) != urls.end();
}

}  // namespace

DebugConsole::DebugConsole(Platform& platform) : owner(platform), line(*this), views(*this) {}

void DebugConsole::FollowDebugFlag() {
    // Only a change gets past this line, so the lists and subscriptions are not rebuilt each
    // frame.
    if (Platform::IsDebug() == PreviousIsDebug) return;
    PreviousIsDebug = Platform::IsDebug();
    PreviousIsDebug ? DebugEnable() : DebugDisable();
}

// Rebuilds the list instead of extending it: the old URLs are copied out, the list is emptied, and
// each URL is added again. Emptying comes first because AddToDebugGameURLsList refuses a URL
// already listed, and also refuses all of them while the optional holds no list.
void DebugConsole::DebugEnable() {
    Debug::Log(Platform::Logs().LogPrefix + "Debug Enabled");
    Debug::Log(engine::Strings::Excerpt(DataFolder()));

    std::vector<std::string> urls = owner->DebugGameUrls.value_or(std::vector<std::string>{});
    const std::string current = Platform::GameURL();
    if (!current.empty() && !Lists(urls, current)) urls.push_back(current);
    owner->DebugGameUrls = std::vector<std::string>{};
    ShortUrls.clear();
    for (const std::string& url : urls) AddToDebugGameURLsList(url);

    RenewRelays();
}

// Ends the relays but leaves the URL list in the Platform, where the next DebugEnable picks it up.
void DebugConsole::DebugDisable() {
    Debug::Log(Platform::Logs().LogPrefix + "Debug Disabled");
    UnsubscribeAllLog();
}

void DebugConsole::AddToDebugGameURLsList(std::string url) {
    auto& urls = owner->DebugGameUrls;
    if (!urls) return Debug::Log("Debug is not enabled");
    if (!Platform::FormatGameURL(url) || Lists(*urls, url))
        return Debug::Log("Wrong or duplicated URL: " + engine::Strings::Excerpt(url));
    urls->push_back(url);
    ShortUrls[url] = GetShortURL(url);
}

void DebugConsole::ReadLocalUrls() {
    const std::string path = engine::Files::Join(DataFolder(), LocalURLJSON::Filename);
    if (!engine::Files::Exists(path)) return Debug::Log("Local URL JSON file not found");
    try {
        // The whole file is parsed before the first URL is added, so a file that fails here adds
        // none.
        const auto file = engine::FromJson<LocalURLJSON>(engine::Json::Parse(engine::Files::ReadText(path)));
        for (const std::string& url : file.LocalURLs) AddToDebugGameURLsList(url);
    } catch (const std::runtime_error& error) {
        Debug::Log(std::string("Local URL File Parsing Error: ") + error.what());
    }
}

std::string DebugConsole::GetShortURL(const std::string& url) {
    // On a 1080 by 1920 screen this gives 1080 / 13 = 83, so a URL of 100 characters becomes "..."
    // and its last 83.
    const std::size_t fitting = std::min(engine::Screen::Width(), engine::Screen::Height()) / kPixelsPerUrlCharacter;
    return url.size() > fitting ? "..." + url.substr(url.size() - fitting) : url;
}

std::string DebugConsole::ListedShortURL(const std::string& url, const std::string& fallback) const {
    const auto found = ShortUrls.find(url);
    return found != ShortUrls.end() ? found->second : fallback;
}

void DebugConsole::RenewRelays() {
    // Dropping the old subscriptions first keeps a repeated call from delivering a message twice.
    UnsubscribeAllLog();
    if (owner->PlatformLog) Subscribe(Platform::Logs());
    if (owner->ABMLog) Subscribe(AssetBundleManagement::Logs());
    if (owner->GLLog) Subscribe(GameLoader::Logs());
    if (owner->CMLog) Subscribe(CacheManagement::Logs());
}

// Mode All takes both events, Info and Errors take one each, and with another mode nothing is
// subscribed.
void DebugConsole::Subscribe(LogSource& source) {
    using enum Platform::LogMode;
    const Platform::LogMode mode = owner->LoggingMode;
    if (mode == All || mode == Info) source.InfoLog.Add(this, &DebugConsole::LogInfo);
    if (mode == All || mode == Errors) source.ErrorLog.Add(this, &DebugConsole::LogError);
}

void DebugConsole::UnsubscribeAllLog() {
    for (LogSource* source :
         {&GameLoader::Logs(), &CacheManagement::Logs(), &AssetBundleManagement::Logs(), &Platform::Logs()}) {
        source->InfoLog.RemoveAll(*this);
        source->ErrorLog.RemoveAll(*this);
    }
}

void DebugConsole::LogInfo(const std::string& message) { Debug::Log(ContainerPrefix + message, Debug::kProgress); }

void DebugConsole::LogError(const std::string& message) { Debug::Log(ContainerPrefix + message, Debug::kRelayedError); }

}  // namespace OrvantContainer
