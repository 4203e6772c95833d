#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace QBTrundleLine {

/// Small settings that outlive a run.
struct Cookies {
    static void Describe(engine::Type<Cookies>& type);

    bool arPlacementMessage = false;  ///< The AR placement introduction has been shown.
    bool isMuted = false;
    bool uiTutorialShown = false;
    bool trayTutorialShown = false;
    int joystickNum = 1;  ///< The layout of the on-screen drive controls: 1 the single stick, 0 stick and buttons.
};

/// An object bought in the tray, by the name of its data.
struct UnlockItemData {
    static void Describe(engine::Type<UnlockItemData>& type);

    bool unlocked = true;
    std::string itemName;
};

/// All that the game remembers between runs.
struct SaveData {
    static void Describe(engine::Type<SaveData>& type);

    bool IsUnlocked(std::string_view itemName) const;

    int version = 0;
    std::string playAs;
    int points = 0;  ///< Earned by picnic items, spent in the tray.
    int highscore = 0;
    Cookies cookies;
    std::vector<UnlockItemData> unlockedItems;  ///< In the order they were bought.
};

/// Keeps the record as a JSON text under one stored-settings key, and saves it whole after every change. The record
/// that the scene gives it is that of a new player.
class PlayerProgress final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerProgress>& type);

    static constexpr const char* kDefaultKey = "QBTrundleLine_PlayerProgress";

    std::string Key() const { return StoredPrefsIdString + "_PlayerProgress"; }

    /// Makes the stored record the live one. None when nothing is stored, or what is stored cannot be read: that text
    /// is set aside, so that the next save does not write over what a player may still get back.
    std::optional<SaveData> Load();
    void Save() const;
    void Delete() const;
    void DeleteAll() const;
    SaveData& GetData() { return data; }
    /// Whether the record that was loaded is older than this build reads, or has no version at all.
    bool IsOutdated() const;

    /// Takes the price and adds the object to the unlocked items, then saves.
    void Purchase(const std::string& itemName, int price);

    std::string StoredPrefsIdString = "QBTrundleLine";
    int currentVersion = 0;
    SaveData data;

private:
    std::string jsonData;
};

}  // namespace QBTrundleLine
