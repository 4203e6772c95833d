#pragma once

#include <string>
#include <vector>

#include "platform/core/OrderedMap.h"
#include "platform/core/Type.h"

namespace Quillstep {

/// The playset app's progress: new-flags (also the seen marks of how-to-play screens), and named texts such as the
/// costumes and worn props of characters. The tables are saved through their lists.
struct FerritSaveData {
    static constexpr const char* kApp = "Ferrit";
    static constexpr const char* kVersion = "1.0.0";
    static void Describe(engine::Type<FerritSaveData>& type);

    void Reset();
    void ResetNewFlags() { m_newFlags.clear(); }
    void ResetProperties() { m_properties.clear(); }

    /// True for an id that has no flag yet: everything starts new.
    bool GetNewFlag(const std::string& flagId) const;
    void SetNewFlag(const std::string& flagId, bool value) { m_newFlags[flagId] = value; }
    bool GetHTPSeen(const std::string& htpName) const;
    void SetHTPSeen(const std::string& htpName);

    std::string GetProperty(const std::string& propId) const;
    void SetProperty(const std::string& propId, const std::string& value) { m_properties[propId] = value; }
    std::string GetCharacterCostume(const std::string& characterName) const;
    void SetCharacterCostume(const std::string& characterName, const std::string& costumeName);
    /// `propLocation` is the name of the place where the prop is worn, such as "hat".
    static std::string CreateWearableString(const std::string& characterName, const std::string& propLocation);
    std::string GetCharacterWearable(const std::string& characterName, const std::string& propLocation) const;
    void SetCharacterWearable(const std::string& characterName, const std::string& propName,
                              const std::string& propLocation);

    bool GetIsAudioMuted() const { return m_isAudioMuted; }
    bool SetIsAudioMuted(bool value) { return m_isAudioMuted = value; }

    /// A table that holds more entries than any app's content has, or nothing.
    std::string Beyond() const;
    void CopyFrom(const FerritSaveData& other);
    /// Each keyed table with the two lists that the file holds it as, as const as the record.
    template <class Self>
    static auto KeyedTables(Self& self);
    void OnBeforeSerialize();
    void OnAfterDeserialize();

    std::vector<std::string> m_newFlagKeys;
    std::vector<bool> m_newFlagValues;
    std::vector<std::string> m_propertiesKeys;
    std::vector<std::string> m_propertiesValues;
    std::string m_version = kVersion;
    bool m_isAudioMuted = false;
    engine::OrderedMap<std::string, bool> m_newFlags;
    engine::OrderedMap<std::string, std::string> m_properties;
};

/// The DJ app's progress: best scores by level name, new-flags, the intro, and the DJ's chosen name and avatar.
struct DronkleSaveData {
    static constexpr const char* kApp = "Dronkle";
    static constexpr const char* kVersion = "1.0.0";
    static void Describe(engine::Type<DronkleSaveData>& type);

    /// Keeps the DJ's name and avatar.
    void Reset();
    void ResetNewFlags() { m_newFlags.clear(); }
    void ResetHighScores() { m_highScores.clear(); }

    bool GetNewFlag(const std::string& flagId) const;
    void SetNewFlag(const std::string& flagId, bool value) { m_newFlags[flagId] = value; }
    bool GetHTPSeen(const std::string& htpName) const;
    void SetHTPSeen(const std::string& htpName);

    int GetHighScore(const std::string& scoreId) const;
    /// Keeps the better score, and returns `value` in every case.
    int SetHighScore(const std::string& scoreId, int value);
    /// A level's score goes by the level's name.
    template <class Level>
    int GetLevelScore(const Level& level) const {
        return GetHighScore(level.m_name);
    }
    template <class Level>
    int SetLevelScore(const Level& level, int value) {
        return SetHighScore(level.m_name, value);
    }

    bool GetIsAudioMuted() const { return m_isAudioMuted; }
    bool SetIsAudioMuted(bool value) { return m_isAudioMuted = value; }

    /// A table that holds more entries than any app's content has, or nothing.
    std::string Beyond() const;
    void CopyFrom(const DronkleSaveData& other);
    /// Each keyed table with the two lists that the file holds it as, as const as the record.
    template <class Self>
    static auto KeyedTables(Self& self);
    void OnBeforeSerialize();
    void OnAfterDeserialize();

    std::vector<std::string> m_highScoresKeys;
    std::vector<int> m_highScoresValues;
    std::vector<std::string> m_newFlagKeys;
    std::vector<bool> m_newFlagValues;
    std::string m_version = kVersion;
    bool m_isAudioMuted = false;
    bool m_playerCompletedIntro = false;
    engine::OrderedMap<std::string, int> m_highScores;
    engine::OrderedMap<std::string, bool> m_newFlags;
    std::string m_djName;
    std::string m_djAvatarName;
};

}  // namespace Quillstep
