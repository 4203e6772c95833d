/*
 * Keeps the number of the active launch and decides by it which tagged content belongs to the
 * game. Setup stores the number, then hands the configuration a check that compares a tag's launch
 * with it. The number is static state outside the manager, so the check needs no instance.
 */
#include "games/kart/race/data/VersionManager.h"

#include <climits>
#include <string_view>

#include "frameworks/pavo/app/AppLog.h"
#include "games/kart/race/data/ConfigZazuvIvadad.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Strings.h"

namespace Zipwick {
namespace {

struct ActiveLaunch {
    int version = 0;
};
engine::PerLaunch<ActiveLaunch> s_launch;

// No launch has this number, so an unknown tag is never in play.
constexpr int kEveryLaunch = INT_MAX;

struct Tag {
    std::string_view name;
    int launch;
};
// A tag is in play from its launch onwards: at version 2, FIRST and SECOND pass, while PEMBLET
// with 3 does not.
constexpr Tag kTags[] = {{"", INT_MIN},  // untagged content is in every launch
                         {"FIRST", VersionManager::FIRST_LAUNCH},
                         {"SECOND", VersionManager::SECOND_LAUNCH},
                         {"PEMBLET", VersionManager::PEMBLET_LAUNCH}};

std::string_view LaunchName(int version) {
    switch (version) {
        case VersionManager::SECOND_LAUNCH: return "Second Launch";
        case VersionManager::PEMBLET_LAUNCH: return "Pemblet&Wistlow - Pemblet Launch";
        default: return "Default Launch";
    }
}

}  // namespace

VersionManager::VersionManager(int versionId, ConfigZazuvIvadad& config) {
    BecomeInstance();
    SetupVersion(versionId, config);
}

int VersionManager::VERSION() { return s_launch->version; }

void VersionManager::SetupVersion(int version, ConfigZazuvIvadad& config) {
    // The number has to be stored before the configuration is filtered, because ValidateVersion
    // reads it through VERSION.
    s_launch->version = version;
    config.SetupGameVersion(ValidateVersion);
    m_clipId = version == SECOND_LAUNCH ? "_Mossfolk" : "";
    Pavo::AppLog::Info("Setup version - " + std::string(LaunchName(version)));
}

bool VersionManager::ValidateVersion(const std::string& strVersion) {
    for (const Tag& tag : kTags) {
        if (tag.name == strVersion) return VERSION() >= tag.launch;
    }
    Pavo::AppLog::Warn("VersionManager::ValidateVersion() - Unknown version: " + engine::Strings::Excerpt(strVersion));
    return VERSION() == kEveryLaunch;
}

}  // namespace Zipwick
