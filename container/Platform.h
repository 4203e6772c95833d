#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "container/logging/LogSource.h"
#include "platform/core/Owned.h"
#include "platform/scene/Component.h"

namespace OrvantContainer {
class DebugConsole;
}

namespace OrvantContainer::AppPlatform {

/// The names are also those of the manifest bundles.
enum class AppPlatformName { Unknown, Android, iOS, tvOS };
std::string NameOf(AppPlatformName platform);

/// The container's face to the host app. Games call its static operations:
///
///     Platform::SendAnalyticsEvent({"My Game", "Show 1", "Tap!"});  // The host hears "My_Game_Show_1_Tap".
///     Platform::SendAchievementEvent(3, "All bricks");
///
/// The one component, on the object "GameLoader", takes the host's messages and draws the banners and the debug
/// console. A call to the host that fails throws `engine::HostError`, which nothing in the container catches.
class Platform final : public engine::Component {
public:
    /// Which of the services' events the debug console shows.
    enum class LogMode { All, Errors, Info, None };

    static void Describe(engine::Type<Platform>& type);

    /// The running game's URL, ending in "/". Empty when there is no valid one.
    static std::string GameURL();
    /// Whether the URL has a supported scheme; if so, it is given its closing "/".
    static bool FormatGameURL(std::string& url);
    static AppPlatformName PlatformName();
    /// Whether the debug console is on.
    static bool IsDebug();

    static void SendAnalyticsEvent(const std::vector<std::string>& eventStringParts);
    /// The parts that are not empty, joined by "_" and cut down to letters, digits, "_" and "."; none without any.
    static std::optional<std::string> FormatEventString(const std::vector<std::string>& eventStringParts);
    /// Shows a banner for five seconds. The host is not told.
    static void SendAchievementEvent(int id, const std::string& name);

    static engine::Event<std::vector<std::string>>& AnalyticsReceived();
    static engine::Event<int, std::string>& AchievementReceived();
    static engine::Event<>& PlatformInited();
    static engine::Event<>& PlatformResetted();
    static LogSource& Logs();

    // For the rest of the container.

    /// Takes the screen's orientation from the host and stores the game URL; without one, the host's.
    static void InitPlatform(const std::optional<std::string>& url = std::nullopt);
    static void ResetPlatform();
    static void StoreGameURL(std::string url);
    static void SetDebug(bool on);
    /// Turns the console on or off, for this run and the following ones.
    static void StoreDebug(bool on);

    static std::int64_t CacheMaxSize();   ///< In megabytes.
    static std::int64_t FreeDiskSpace();  ///< In bytes. It also takes the orientation from the host again.
    static void GameLoaderReady();        ///< The host hears it once a run.
    static void HideNativeSplashScreen();
    static void ShowExitGameDialog();
    /// The hook for a host that wants the log. No host does, so the line goes nowhere.
    static void SendLogToNative(int, std::string_view) {}

    /// May be absent.
    static engine::Ref<Platform> PlatformInstance();

    /// Launches a game, if the clean scene is active. Without a URL the host is asked for one.
    void StartGame(const std::optional<std::string>& url = std::nullopt);
    void ExitGame();
    /// Accepted and ignored: only a launch sets the URL.
    void SetGameURL(const std::string&) {}

    void ShowAchievement(const std::string& name);
    /// The texts of the banners on the screen.
    const std::vector<std::string>& Achievements() const { return achievements; }
    DebugConsole& console() const { return *debugConsole; }

    // Scenes may set these two; nothing reads them.
    bool EnableDebug = true;
    std::string DebugGameUrl = "< Asset Bundles URL >";

    bool ClearCacheOnStart = false;
    std::optional<std::vector<std::string>> DebugGameUrls;  ///< Absent until a scene or the console makes it.
    LogMode LoggingMode = LogMode::All;
    // Whose events the console shows.
    bool PlatformLog = true;
    bool ABMLog = true;
    bool GLLog = true;
    bool CMLog = true;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnGui() override;

    /// Obeys and removes the markers "?debug_enable" and "?debug_disable" in the game URL.
    void CheckDebugState();
    engine::Routine RemoveBannerLater(std::string text);

    std::vector<std::string> achievements;
    engine::Owned<DebugConsole> debugConsole;  ///< Empty in a second Platform, which only destroys itself.
};

}  // namespace OrvantContainer::AppPlatform
