#pragma once

#include <string>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/core/Type.h"

namespace Quillstep {

enum class PackageUnlockStates { LOCKED = 0, NEWLY_UNLOCKED = 1, UNLOCKED = 2 };
enum class ItemUnlockStates { LOCKED = 0, UNLOCKED_AND_UNUSED = 1, UNLOCKED_AND_USED = 2 };

/// The selfie app's progress: unlocks of packages and assets, microgame scores, seen assets and how often each
/// tutorial was watched. A tutorial's key is its scene's name, or that and "_" and a state's number.
struct ARSaveData {
    static constexpr const char* kApp = "ARSelfieApp";
    static constexpr const char* kVersion = "0.1.1";
    /// Files of this version were written while sound was always off.
    static constexpr const char* kMutedVersion = "0.1.0";
    static void Describe(engine::Type<ARSaveData>& type);

    /// A package without a state is stored as locked, so the next write keeps it.
    PackageUnlockStates GetIsPackageUnlocked(const std::string& packageName);
    PackageUnlockStates SetIsPackageUnlocked(const std::string& packageName, PackageUnlockStates value);
    ItemUnlockStates GetUnlockState(const std::string& guid);
    ItemUnlockStates SetUnlockState(const std::string& guid, ItemUnlockStates value);
    int GetHighScore(const std::string& guid) const;
    int SetHighScore(const std::string& guid, int value);
    bool GetAssetSeen(const std::string& guid) const;
    void SetAssetSeen(const std::string& guid, bool value) { m_seenAssets[guid] = value; }
    int GetNumTimesWatched(const std::string& scene) const;
    int GetNumTimesWatched(const std::string& scene, int state) const;
    int SetNumTimesWatched(int value, const std::string& scene);
    int SetNumTimesWatched(int value, const std::string& scene, int state);

    void ResetHighScores() { m_HighScores.clear(); }
    void ResetSeenAssets() { m_seenAssets.clear(); }
    void ResetNumTimesWatched() { m_tutorialCounts.clear(); }
    /// The whole record to its defaults, as after a first start.
    void Reset();

    bool GetIsAudioMuted() const { return m_isAudioMuted; }
    bool SetIsAudioMuted(bool value) { return m_isAudioMuted = value; }
    bool GetShowAlternateImages() const { return m_showAlternateImages; }
    void SetShowAlternateImages(bool value) { m_showAlternateImages = value; }

    /// A table that holds more entries than any app's content has, or nothing.
    std::string Beyond() const;
    void CopyFrom(const ARSaveData& other);
    /// Each keyed table with the two lists that the file holds it as, as const as the record.
    template <class Self>
    static auto KeyedTables(Self& self);
    void OnBeforeSerialize();
    void OnAfterDeserialize();

    std::vector<std::string> m_unlockedPackagesKeys;
    std::vector<PackageUnlockStates> m_unlockedPackagesValues;
    std::vector<std::string> m_unlockedAssetsKeys;
    std::vector<ItemUnlockStates> m_unlockedAssetsValues;
    std::vector<std::string> m_HighScoresKeys;
    std::vector<int> m_HighScoresValues;
    std::vector<std::string> m_seenAssetsKeys;
    std::vector<bool> m_seenAssetsValues;
    std::vector<std::string> m_tutorialCountKeys;
    std::vector<int> m_tutorialCountValues;
    std::string m_version = kVersion;
    bool m_isAudioMuted = false;
    engine::OrderedMap<std::string, int> m_HighScores;
    engine::OrderedMap<std::string, int> m_tutorialCounts;
    engine::OrderedMap<std::string, PackageUnlockStates> m_unlockedPackages;
    engine::OrderedMap<std::string, ItemUnlockStates> m_unlockedAssets;
    engine::OrderedMap<std::string, bool> m_seenAssets;
    bool m_showAlternateImages = false;  ///< For this run only.
};

}  // namespace Quillstep
