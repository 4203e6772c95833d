/*
 * Counts references to bundles through their whole life: `Request` retains a bundle or starts its
 * download, `FollowDownloads` moves finished ones to the loaded or failed books, and `Release`
 * undoes a request. A count lives in the `Download` while the bundle is on its way and moves to
 * the loaded entry on arrival. Each record in `m_Dependencies` holds references of its own, which
 * go when its owner does. The manifest must be set before a bundle other than the manifest's is
 * requested.
 */
#include "frameworks/pavo/bundles/BundleTable.h"

#include <algorithm>
#include <ctime>

#include "container/Debug.h"
#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/bundles/AssetBundleManager.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"

namespace Pavo {
namespace {

/// One for whoever loaded the bundle, which is never released here, and one for the asker.
constexpr int kAdoptedReferences = 2;

const BundleTraits& Traits() { return CurrentProfile().bundles; }

// Goes through the manager's log, so `JustErrors` silences it.
void Note(std::string_view text) { AssetBundleManager::Log(AssetBundleManager::LogType::Info, text); }

/// "14:05:09, Fri, 15 Mar 2024".
std::string TimeText() {
    constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    constexpr int kFirstYear = 1900;
    const std::time_t now = std::chrono::system_clock::to_time_t(engine::Time::Date());
    std::tm local{};
    localtime_r(&now, &local);
    // `tm_year` counts from 1900, so 124 prints as 2024.
    return fmt::format("{:02}:{:02}:{:02}, {}, {} {} {}", local.tm_hour, local.tm_min, local.tm_sec,
                       kDays[local.tm_wday], local.tm_mday, kMonths[local.tm_mon], kFirstYear + local.tm_year);
}

// "ui.hd" gives "ui", and a name without a dot comes back whole. The result points into the
// caller's string.
std::string_view BaseOf(std::string_view name) { return name.substr(0, name.find('.')); }

}  // namespace

void BundleTable::Request(const std::string& name, bool isManifest) {
    const std::string_view kind = isManifest ? "Manifest: " : ": ";
    // `Retain` adds a reference for this request. A bundle still downloading gets none.
    if (Retain(name) || m_DownloadingWWWs.contains(name)) {
        Note(fmt::format("Didn't load Asset Bundle {}{},since it was already loaded.", kind,
                         engine::Strings::Excerpt(name)));
    } else {
        // One for the asker and one for each record that already names this bundle, as happens
        // after its download as a dependency failed. With two such dependants it starts at 3.
        StartDownload(name, isManifest, 1 + CountDependants(name));
        Note(fmt::format("Loading Asset Bundle {}{}", kind, engine::Strings::Excerpt(name)));
        // A first request builds the record and fetches what is in it, so the retry below is not
        // needed.
        if (!isManifest && !m_Dependencies.contains(name)) return LoadDependencies(name);
    }

    // What an earlier request failed to fetch gets another chance.
    const auto record = m_Dependencies.find(name);
    if (record == m_Dependencies.end()) return;
    for (const std::string& dependency : record->second) {
        if (!IsComing(dependency) && !Adopt(dependency)) DownloadDependency(name, dependency);
    }
}

void BundleTable::LoadDependencies(const std::string& name) {
    Names dependencies = manifest->AllDependencies(name);
    if (dependencies.empty()) return;
    // Remapped before being recorded, so that later checks and releases use the name that was
    // really fetched.
    for (std::string& dependency : dependencies) dependency = RemapVariantName(dependency);
    // Must be stored before the loop, because `DownloadDependency` counts references from the
    // records. Otherwise the first dependant would start its dependency with 0 instead of 1.
    m_Dependencies[name] = dependencies;

    for (const std::string& dependency : dependencies) {
        if (Retain(dependency)) continue;
        if (const auto download = m_DownloadingWWWs.find(dependency); download != m_DownloadingWWWs.end()) {
            // This record is new, so the running download has not counted it yet.
            ++download->second.references;
        } else {
            DownloadDependency(name, dependency);
        }
    }
}

void BundleTable::DownloadDependency(const std::string& name, const std::string& dependency) {
    // Nobody asked for the dependency directly, so its references are just those of the records,
    // including records left from before a failed download.
    StartDownload(dependency, false, CountDependants(dependency));
    Note(
        fmt::format("Loading {} dependency: {}", engine::Strings::Excerpt(name), engine::Strings::Excerpt(dependency)));
}

void BundleTable::StartDownload(const std::string& name, bool isManifest, int references) {
    std::optional<engine::BundleVersion> hash;
    // The manifest is what supplies versions, so its own bundle is fetched without one.
    if (!isManifest) hash = manifest->VersionOf(name);
    // An old failure must not be reported against the new attempt.
    m_DownloadingErrors.erase(name);
    // Constructing the operation sends the request at once.
    m_DownloadingWWWs.emplace(name, Download{{baseUrl + name, name, hash}, references});
}

int BundleTable::CountDependants(const std::string& name) const {
    int count = 0;
    for (const auto& [dependant, needs] : m_Dependencies) count += static_cast<int>(std::ranges::count(needs, name));
    return count;
}

bool BundleTable::IsLoaded(const std::string& name) const {
    const auto entry = m_LoadedAssetBundles.find(name);
    // An entry is not enough: its bundle reference must still be valid.
    return entry != m_LoadedAssetBundles.end() && entry->second.m_AssetBundle;
}

bool BundleTable::Adopt(const std::string& name) {
    // The engine holds a finished download a moment before `FollowDownloads` files it.
    if (m_DownloadingWWWs.contains(name)) return false;
    const engine::Ref<engine::Bundle> bundle = engine::Bundle::Find(name);
    if (!bundle) return false;
    // Replaces a stale entry, if there is one. The asker's release lowers the count from 2 to 1,
    // so the bundle stays loaded.
    m_LoadedAssetBundles[name] = {bundle, kAdoptedReferences};
    m_DownloadingErrors.erase(name);
    return true;
}

bool BundleTable::Retain(const std::string& name) {
    // Adopting already counts the asker, so nothing is added in that case.
    if (!IsLoaded(name)) return Adopt(name);
    ++m_LoadedAssetBundles.at(name).m_ReferencedCount;
    return true;
}

void BundleTable::Release(const std::string& name, bool unloadAssets) {
    if (const auto download = m_DownloadingWWWs.find(name); download != m_DownloadingWWWs.end()) {
        if (download->second.references > 1) {
            --download->second.references;
        } else if (Traits().unloadAbortsDownload) {
            // One that has just arrived is past aborting.
            if (const auto arrived = download->second.operation.GetAssetBundle()) arrived->Unload(unloadAssets);
            m_DownloadingWWWs.erase(download);
            UnloadDependencies(name, unloadAssets);
        }
        return;
    }

    // Clears a stored failure, so that it does not outlive the interest in the bundle.
    TakeError(name);
    if (const engine::Ref<engine::Bundle> bundle = Find(name, false)) {
        if (--m_LoadedAssetBundles.at(name).m_ReferencedCount > 0) return;
        bundle->Unload(unloadAssets);
        Note(name + " has been unloaded successfully");
    }
    // Also reached when the bundle never loaded. Its record still holds references to its
    // dependencies, and they have to go as well.
    m_LoadedAssetBundles.erase(name);
    UnloadDependencies(name, unloadAssets);
}

void BundleTable::UnloadDependencies(const std::string& name, bool unloadAssets) {
    // Taken out of the map before the releases, which can come back here for other bundles. The
    // names stay alive in the extracted node, and a circular dependency finds no record the second
    // time.
    const auto record = m_Dependencies.extract(name);
    if (!record) return;
    for (const std::string& dependency : record.mapped()) Release(dependency, unloadAssets);
}

void BundleTable::FollowDownloads() {
    for (auto entry = m_DownloadingWWWs.begin(); entry != m_DownloadingWWWs.end();) {
        // `Follow` leaves the map of downloads alone, so the iterator stays valid until it is
        // erased or advanced here.
        entry = Follow(entry->first, entry->second) ? m_DownloadingWWWs.erase(entry) : std::next(entry);
    }
}

bool BundleTable::Follow(const std::string& name, Download& download) {
    AssetBundleWebOperation& operation = download.operation;
    if (!operation.IsDone()) return false;

    if (const std::string error = operation.GetError(); !error.empty()) {
        const std::string text =
            fmt::format("Failed downloading bundle {} from {}: \"{}\" at time {}", engine::Strings::Excerpt(name),
                        engine::Strings::Excerpt(operation.GetUrl()), error, TimeText());
        // The first request counts as a try. With `maxWebRetries` at 2, failures 1 and 2 are
        // retried and the third is final, making three requests.
        if (operation.GetTryCount() <= Traits().maxWebRetries) {
            Debug::LogWarningFormat("{}. Retry number {}.", text, operation.GetTryCount());
            operation.Retry();
            return false;
        }
        // The dependency records are kept, so a later `Request` can fetch the bundle again with
        // the right count.
        m_DownloadingErrors[name] = text;
    } else if (const engine::Ref<engine::Bundle> bundle = operation.GetAssetBundle()) {
        // Hands over the references gathered during the download.
        m_LoadedAssetBundles[name] = {bundle, download.references};
    } else {
        // The transfer worked but brought no bundle, so this fails at once without a retry.
        m_DownloadingErrors[name] = engine::Strings::Excerpt(name) + " is not a valid asset bundle.";
    }
    return true;
}

engine::Ref<engine::Bundle> BundleTable::Find(const std::string& name, bool withDependency) {
    // Whether a mere lookup may adopt a bundle loaded elsewhere depends on the profile.
    if (!IsLoaded(name) && !(Traits().lookUpAdopts && Adopt(name))) return nullptr;
    if (const auto record = m_Dependencies.find(name); withDependency && record != m_Dependencies.end()) {
        // Dependencies are checked as they stand and never adopted here. One still downloading
        // makes the whole lookup come back empty.
        if (!std::ranges::all_of(record->second, [this](const std::string& each) { return IsLoaded(each); }))
            return nullptr;
    }
    return m_LoadedAssetBundles.at(name).m_AssetBundle;
}

std::string BundleTable::FindLost(const std::string& name) const {
    // The bundle itself is checked first, then its dependencies in recorded order. If "a" is
    // loaded and needs "b" and "c", and "c" has failed while "b" is downloading, the result is
    // "c".
    if (!IsComing(name)) return name;
    const auto record = m_Dependencies.find(name);
    if (record == m_Dependencies.end()) return {};
    const auto lost = std::ranges::find_if(record->second, [this](const std::string& each) { return !IsComing(each); });
    return lost == record->second.end() ? "" : *lost;
}

std::string BundleTable::TakeError(const std::string& name) {
    // Extracting makes each failure readable once.
    const auto failure = m_DownloadingErrors.extract(name);
    if (!failure) return {};
    Debug::LogWarning("At the last attempt to download this bundle there was an error: " + failure.mapped());
    return failure.mapped();
}

std::string BundleTable::RemapVariantName(std::string_view name) const {
    // Without a manifest there are no candidates, and the name comes back unchanged.
    Names candidates = manifest ? manifest->BundlesWithVariant() : Names{};
    std::erase_if(candidates, [&](const std::string& candidate) { return BaseOf(candidate) != BaseOf(name); });
    if (candidates.empty()) return std::string(name);

    // The order of the active variants decides. With "ui.hd" and "ui.sd" on offer and "sd" before
    // "hd", even a request for "ui.hd" gets "ui.sd".
    for (const std::string& variant : activeVariants) {
        const std::string wanted = fmt::format("{}.{}", BaseOf(name), variant);
        if (std::ranges::count(candidates, wanted) > 0) return wanted;
    }
    Debug::LogWarning("Ambigious asset bundle variant chosen because there was no matching active variant: " +
                      engine::Strings::Excerpt(candidates.front()));
    // With no active match the manifest's first candidate wins, whatever variant the caller named.
    return candidates.front();
}

}  // namespace Pavo
