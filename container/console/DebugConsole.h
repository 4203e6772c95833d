#pragma once

#include <map>
#include <string>
#include <vector>

#include "container/Platform.h"
#include "container/console/CommandLine.h"
#include "container/console/ConsoleViews.h"

namespace OrvantContainer {

/// The developers' console over the game: it follows the debug flag, keeps the list of game URLs, and relays the
/// services' events to the log. Its settings are fields of the Platform that owns it.
class DebugConsole final : public engine::Object {
public:
    explicit DebugConsole(AppPlatform::Platform& platform);

    /// Acts on a change of the debug flag. Called once a frame, so never in the middle of drawing.
    void FollowDebugFlag();
    void Draw() { views.Draw(); }

    void AddToDebugGameURLsList(std::string url);
    /// Adds the URLs of "LocalURLs.json" in the data folder.
    void ReadLocalUrls();
    /// The end of the URL, as much as fits a button on this screen.
    static std::string GetShortURL(const std::string& url);
    /// The short form that the URL had when it was listed, or `fallback` for one that is not listed.
    std::string ListedShortURL(const std::string& url, const std::string& fallback) const;

    /// Subscribes anew, by the log mode and the four relay flags.
    void RenewRelays();

    AppPlatform::Platform& platform() const { return *owner; }
    CommandLine& commandLine() { return line; }

private:
    void DebugEnable();
    void DebugDisable();
    void UnsubscribeAllLog();
    void Subscribe(LogSource& source);
    void LogInfo(const std::string& message);
    void LogError(const std::string& message);

    engine::Ref<AppPlatform::Platform> owner;
    bool PreviousIsDebug = false;
    std::map<std::string, std::string> ShortUrls;
    CommandLine line;
    ConsoleViews views;
};

}  // namespace OrvantContainer
