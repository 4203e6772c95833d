/*
 * Wipes data that outlives a run, through commands that `Describe` offers by method name. Clearing
 * the cache can fail, which the log then tells; after the settings are deleted, no result is
 * looked at.
 */
#include "frameworks/musicvideo/scenes/Maintenance.h"

#include "container/Debug.h"
#include "platform/assets/BundleCache.h"
#include "platform/storage/StoredSettings.h"

namespace MusicVideo {

using namespace engine;

void ClearCache::Describe(Type<ClearCache>& type) { type.Method("ClearCacheNow", &ClearCache::ClearCacheNow); }

void ClearCache::ClearCacheNow() {
    if (BundleCache::Clear()) {
        Debug::Log("<color=teal>Cache Cleared</color>");
    } else {
        Debug::LogWarning("<color=red>The cache could not be cleared</color>");
    }
}

void ClearStoredSettings::Describe(Type<ClearStoredSettings>& type) {
    type.Method("ClearStoredSettingsNow", &ClearStoredSettings::ClearStoredSettingsNow);
}

void ClearStoredSettings::ClearStoredSettingsNow() {
    // This takes the how-to-play mark too, so `Redirect` lets its scene show again.
    StoredSettings::DeleteAll();
    Debug::Log("<color=yellow>Stored Settings Cleared</color>");
}

}  // namespace MusicVideo
