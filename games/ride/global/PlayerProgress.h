#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frameworks/studio/global/PlayerProgress.h"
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

    /// Points come only from picnic items, a few at a time, and the tray spends them: years of play gather some
    /// thousands. A record beyond this is none the game wrote, and gains stop here, so that a record which reaches it
    /// still reads back.
    static constexpr int kMostPoints = 1'000'000'000;

    bool IsUnlocked(std::string_view itemName) const;
    /// Adds `gain` points, stopping at `kMostPoints`.
    void AddPoints(int gain);

    int version = 0;
    std::string playAs;
    int points = 0;  ///< Earned by picnic items, spent in the tray.
    int highscore = 0;
    Cookies cookies;
    std::vector<UnlockItemData> unlockedItems;  ///< In the order they were bought.
};

/// The studio's progress store over the ride's record, under "QBTrundleLine_PlayerProgress" unless the scene names
/// another. The record that the scene gives it is that of a new player.
class PlayerProgress final : public Studio::PlayerProgress {
public:
    static void Describe(engine::Type<PlayerProgress>& type);

    static constexpr const char* kDefaultKey = "QBTrundleLine_PlayerProgress";

    PlayerProgress();

    /// Makes the stored record the live one. None when nothing is stored, or what is stored cannot be read: that text
    /// is set aside, so that the next save does not write over what a player may still get back. A record that lists
    /// far more bought items than the `itemsOnOffer` of the game's trays, or points or a best race outside 0 to
    /// `SaveData::kMostPoints`, cannot be read.
    std::optional<SaveData> Load(std::size_t itemsOnOffer);
    void Save() const override;
    SaveData& GetData() { return data; }

    /// Takes the price and adds the object to the unlocked items, then saves.
    void Purchase(const std::string& itemName, int price);

    SaveData data;

private:
    int RecordVersion() const override { return data.version; }
};

}  // namespace QBTrundleLine
