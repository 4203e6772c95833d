/*
 * Links the container to the host app: the static operations call the host's current activity
 * through the bridge, while a single component draws the banners and the debug console. State
 * shared by both sits in a run-wide service, so the static operations can be called with no
 * component present. InitPlatform stores the game URL and then raises an event, on which the
 * component strips the debug markers from that URL. GameURL checks and completes the stored URL at
 * each read.
 */
#include "container/Platform.h"

#include <algorithm>
#include <array>

#include "container/AssetBundleManagement.h"
#include "container/Debug.h"
#include "container/bundles/CacheManagement.h"
#include "container/console/DebugConsole.h"
#include "container/launch/GameLoader.h"
#include "platform/bridge/Bridge.h"
#include "platform/core/Application.h"
#include "platform/core/Screen.h"
#include "platform/core/Service.h"
#include "platform/core/Strings.h"
#include "platform/gui/Gui.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/StoredSettings.h"

namespace OrvantContainer::AppPlatform {
namespace {

using engine::Bridge;

// StoreDebug writes this key and OnStart reads it; changing the text loses the choice saved on a
// device.
constexpr const char* OrvantDebugKey = "orvant_container_debug_flag";
constexpr const char* kEventClass = "com.velmora.qerl.android.tidewell.OrvantEvent";
// Compared as plain prefixes, so case matters: "file:games" passes and "FILE:games" does not.
constexpr std::array kUrlSchemes{"http:", "https:", "file:", "ftp:", "jar:"};

constexpr float kBannerSeconds = 5;
constexpr float kBannerGap = 10;
constexpr engine::GuiStyle AchievementStyle{
    .boxed = true, .fontSize = 40, .bold = true, .color = engine::Color::Red, .height = 50};

/// What lasts for the whole run, whichever component is the instance.
struct RunState final : engine::Service {
    // Kept as it was given until CheckDebugState or GameURL edits it in place; ResetPlatform
    // empties it.
    std::string gameUrl;
    bool isDebug = false;
    // Set by the first GameLoaderReady and not cleared by ResetPlatform.
    bool isNotified = false;
    engine::Ref<Platform> instance;
    engine::Event<> inited;
    engine::Event<> resetted;
    engine::Event<std::vector<std::string>> analyticsReceived;
    engine::Event<int, std::string> achievementReceived;
    LogSource logs{"[Platform] "};
};

RunState& Run() { return engine::Use<RunState>(); }

void TakeOrientationFrom(engine::HostObject& activity) {
    // Zero from the host means portrait, and any other number means landscape.
    const bool landscape = activity.CallInt("getScreenOrientation") != 0;
    engine::Screen::SetOrientation(landscape ? engine::Orientation::LandscapeLeft : engine::Orientation::Portrait);
}

bool IsAllowedInEvents(char c) {
    // The ranges are plain ASCII and ignore the locale, so the bytes of an accented letter in
    // UTF-8 are all refused.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

void SendEventToHost(const std::string& eventString) {
    // The log gets an excerpt, but the host gets the full string.
    Debug::Log("Event received: " + engine::Strings::Excerpt(eventString), Debug::kProgress);
    const auto activity = Bridge::CurrentActivity();
    const auto event = Bridge::NewObject(kEventClass, {"inner_start"});
    event->Call("addArgument", {"name", eventString});
    activity->Call("handleOrvantEvent", {event});
}

/// Whether the marker was there.
bool RemoveMarker(std::string& url, std::string_view marker) {
    // Looked for before the replacement, which would leave nothing to find.
    const bool found = engine::Strings::Contains(url, marker);
    url = engine::Strings::Replace(url, marker, "");
    return found;
}

}  // namespace

std::string NameOf(AppPlatformName platform) {
    // The order must match the enumerators of AppPlatformName, whose values are the indexes here:
    // iOS is 2 and gives "iOS". A value past the end throws std::out_of_range.
    constexpr std::array kNames{"Unknown", "Android", "iOS", "tvOS"};
    return kNames.at(std::size_t(platform));
}

void Platform::Describe(engine::Type<Platform>& type) {
    // StartGame is registered twice, through lambdas, because the C++ method takes an optional:
    // one entry passes no URL and the other passes the text it receives.
    type.Field("EnableDebug", &Platform::EnableDebug)
        .Field("DebugGameUrl", &Platform::DebugGameUrl)
        .Field("DebugGameUrls", &Platform::DebugGameUrls)
        .Field("LoggingMode", &Platform::LoggingMode)
        .Field("ABMLog", &Platform::ABMLog)
        .Field("PlatformLog", &Platform::PlatformLog)
        .Method("StartGame", [](Platform& self) { self.StartGame(); })
        .Method("StartGame", [](Platform& self, const std::string& url) { self.StartGame(url); })
        .Method("ExitGame", &Platform::ExitGame)
        .Method("SetGameURL", &Platform::SetGameURL);
}

engine::Event<std::vector<std::string>>& Platform::AnalyticsReceived() { return Run().analyticsReceived; }
engine::Event<int, std::string>& Platform::AchievementReceived() { return Run().achievementReceived; }
engine::Event<>& Platform::PlatformInited() { return Run().inited; }
engine::Event<>& Platform::PlatformResetted() { return Run().resetted; }
LogSource& Platform::Logs() { return Run().logs; }
engine::Ref<Platform> Platform::PlatformInstance() { return Run().instance; }

// FormatGameURL works on the stored string itself, so the first read adds the slash for good:
// "file:games" becomes "file:games/" and later reads leave it alone. A URL with another scheme
// stays stored but reads as empty.
std::string Platform::GameURL() { return FormatGameURL(Run().gameUrl) ? Run().gameUrl : ""; }

// Neither checks the URL nor raises an event; the check waits until GameURL is read.
void Platform::StoreGameURL(std::string url) { Run().gameUrl = std::move(url); }

bool Platform::FormatGameURL(std::string& url) {
    if (std::ranges::none_of(kUrlSchemes, [&](const char* scheme) { return url.starts_with(scheme); })) return false;
    if (!url.ends_with('/')) url += '/';
    return true;
}

AppPlatformName Platform::PlatformName() {
    // A runtime platform without a case falls through to the throw, so Unknown is never returned
    // and callers that build names or paths from the result stop there too.
    switch (engine::Application::Platform()) {
        case engine::RuntimePlatform::Android: return AppPlatformName::Android;
        case engine::RuntimePlatform::iOS: return AppPlatformName::iOS;
        case engine::RuntimePlatform::tvOS: return AppPlatformName::tvOS;
    }
    throw std::out_of_range("Not supported platform. Android, iOS and tvOS are only supported. Build for one of them.");
}

bool Platform::IsDebug() { return Run().isDebug; }

void Platform::SetDebug(bool on) { Run().isDebug = on; }

void Platform::StoreDebug(bool on) {
    // Saved as 1 or 0 because OnStart takes only 1 as on.
    engine::StoredSettings::SetInt(OrvantDebugKey, on ? 1 : 0);
    SetDebug(on);
}

void Platform::InitPlatform(const std::optional<std::string>& url) {
    const auto activity = Bridge::CurrentActivity();
    TakeOrientationFrom(*activity);
    // Only an absent URL makes the host be asked. One that is present but empty is stored as it
    // is.
    StoreGameURL(url ? *url : activity->CallText("getAssetsUrl"));
    Debug::Log("Current Game URL: " + engine::Strings::Excerpt(Run().gameUrl), Debug::kProgress);
    // Raised after the URL is stored, since CheckDebugState edits the stored URL in answer.
    PlatformInited().Raise();
}

void Platform::ResetPlatform() {
    // Cleared first, so that whoever handles the reset event finds GameURL empty.
    StoreGameURL("");
    AssetBundles::AssetBundleManagement::Reset();
    PlatformResetted().Raise();
    Logs().Info("Platform has been resetted");
}

std::int64_t Platform::CacheMaxSize() { return Bridge::CurrentActivity()->CallLong("getCacheMaxSize"); }

std::int64_t Platform::FreeDiskSpace() {
    const auto activity = Bridge::CurrentActivity();
    TakeOrientationFrom(*activity);
    return activity->CallLong("getFreeSpace");
}

void Platform::GameLoaderReady() {
    // The exchange sets the flag before the host is called, so a nested or later call sends
    // nothing.
    if (!std::exchange(Run().isNotified, true)) Bridge::CurrentActivity()->Call("gameLoaderReady", {});
}

void Platform::HideNativeSplashScreen() { Bridge::CurrentActivity()->Call("firstSceneLoaded", {}); }

void Platform::ShowExitGameDialog() { Bridge::CurrentActivity()->Call("showExitGameDialog", {}); }

std::optional<std::string> Platform::FormatEventString(const std::vector<std::string>& eventStringParts) {
    // Works on a copy, since SendAnalyticsEvent passes the untouched parts on to its subscribers.
    std::vector<std::string> kept = eventStringParts;
    std::erase(kept, "");
    // Only empty parts count here, as the characters are filtered later: {"", ""} gives no event,
    // while {"!"} gives an empty string.
    if (kept.empty()) return std::nullopt;
    std::string eventString = engine::Strings::Join(kept, "_");
    // Spaces must be turned into "_" before the filter, which would delete them. {"My Game", "",
    // "Tap!"} is joined to "My Game_Tap!", becomes "My_Game_Tap!" and ends as "My_Game_Tap".
    std::ranges::replace(eventString, ' ', '_');
    std::erase_if(eventString, [](char c) { return !IsAllowedInEvents(c); });
    return eventString;
}

void Platform::SendAnalyticsEvent(const std::vector<std::string>& eventStringParts) {
    // Sent here and not by a handler, as an event would keep the host's failure from the caller.
    if (const auto eventString = FormatEventString(eventStringParts)) SendEventToHost(*eventString);
    // Not reached if the call to the host throws. Subscribers get the raw parts, even when all
    // were empty and the host was told nothing.
    AnalyticsReceived().Raise(eventStringParts);
}

void Platform::SendAchievementEvent(int id, const std::string& name) {
    // Without a component there is no banner, but the event below is still raised.
    if (const auto instance = PlatformInstance()) instance->ShowAchievement(name);
    AchievementReceived().Raise(id, name);
}

void Platform::ShowAchievement(const std::string& name) {
    achievements.push_back("Achievement acquired: " + name);
    StartRoutine(RemoveBannerLater(achievements.back()));
}

// The text is taken by value because the routine outlives the call, and a reference into the
// vector would dangle once banners are added or removed.
engine::Routine Platform::RemoveBannerLater(std::string text) {
    co_await engine::RealSeconds(kBannerSeconds);
    // Found by text, not by position, as earlier banners may have gone meanwhile. With equal texts
    // the first match goes: shown at 0 and 2 seconds, one disappears at 5 and the other at 7.
    if (const auto banner = std::ranges::find(achievements, text); banner != achievements.end()) {
        achievements.erase(banner);
    }
}

void Platform::StartGame(const std::optional<std::string>& url) {
    // Outside the clean scene the request is dropped without a log line or an error.
    if (!GameLoader::IsCleanSceneActive()) return;
    // Cleaning comes before the loader starts. A failure is only logged, and the launch goes on.
    if (ClearCacheOnStart && !CacheManagement::CleanCache()) Debug::Log("Can't clean the cache");
    GameLoader& loader = RequireComponent<GameLoader>();
    url ? loader.StartGameWithURL(*url) : loader.StartGameLoading();
}

void Platform::ExitGame() {
    GameLoader& loader = RequireComponent<GameLoader>();
    // In the clean scene with no launch under way there is no game to leave. A launch in progress
    // can be left even from there.
    if (!GameLoader::IsCleanSceneActive() || loader.IsLaunching()) loader.ExitGame();
}

void Platform::OnCreate() {
    // The first component created keeps the role. A later one returns before it replaces the
    // instance or builds a console.
    if (PlatformInstance()) {
        Debug::Log("Platform copy detected on object: " + engine::Strings::Excerpt(name()), Debug::kProgress);
        Debug::Log("Current Scene name: " + engine::Strings::Excerpt(engine::Scenes::Active().name()),
                   Debug::kProgress);
        return engine::DestroyNow(this);
    }
    Run().instance = this;
    debugConsole = engine::MakeOwned<DebugConsole>(*this);
}

void Platform::OnStart() {
    // Restores the saved choice before subscribing, so that a marker in the URL can still override
    // it.
    SetDebug(engine::StoredSettings::GetInt(OrvantDebugKey) == 1);
    PlatformInited().Add(this, &Platform::CheckDebugState);
}

void Platform::CheckDebugState() {
    // "file:games/?debug_enable" is stored back as "file:games/" and turns the console on. With
    // both markers present the second line wins and the console ends up off; with neither, the
    // saved choice stands.
    if (RemoveMarker(Run().gameUrl, "?debug_enable")) StoreDebug(true);
    if (RemoveMarker(Run().gameUrl, "?debug_disable")) StoreDebug(false);
    // Added after the markers are removed, so that the listed URL is free of them.
    debugConsole->AddToDebugGameURLsList(GameURL());
}

void Platform::OnUpdate() { debugConsole->FollowDebugFlag(); }

void Platform::OnGui() {
    if (!achievements.empty()) {
        const engine::Vec2 screen = engine::Screen::Size();
        engine::Gui::Area("Achievements", {0, 0, screen.x, screen.y}, engine::Gui::Background::None, [&] {
            for (const std::string& text : achievements) {
                engine::Gui::Space(kBannerGap);
                engine::Gui::Label(text, AchievementStyle);
            }
        });
    }
    if (IsDebug()) debugConsole->Draw();
}

}  // namespace OrvantContainer::AppPlatform
