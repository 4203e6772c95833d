#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frameworks/studio/global/PlayerProgress.h"
#include "games/portals/content/WorldData.h"
#include "platform/scene/Component.h"

namespace Portals {

/// First-time and preference flags.
struct Cookies {
    static void Describe(engine::Type<Cookies>& type);

    bool arPlacementMessage = false;  ///< The AR placement explanation has been shown.
    bool isMuted = false;
    bool justWorld1 = true;  ///< The first world's onboarding is still running.
    bool puckLstLimited = true;
    bool onBoarding = true;  ///< First-time lines in the Trophy Room and the hub.
    bool viewedNonARHelp = false;
    bool viewedARHelp = false;
    bool isWendleTappable = false;
    bool tappedDoorOnce = false;
    bool enteredOceanWorld = false;
};

/// A collectible found, by its name.
struct UnlockItemData {
    static void Describe(engine::Type<UnlockItemData>& type);

    std::string itemName;
    bool wasShown = false;  ///< The Trophy Room has presented it as new.
};

/// The progress of one world, by its name.
struct WorldProgressData {
    static void Describe(engine::Type<WorldProgressData>& type);

    std::string worldName;
    int roundProgress = 0;         ///< The round being played, from 0; never past the last.
    int portraitProgress = 0;      ///< Completed rounds that the portrait shows, 0 to 3.
    int lastPortraitProgress = 0;  ///< The portrait stage already presented.
    int itemProgress = 0;          ///< Finds counted in the current round.
    bool worldComplete = false;
};

/// All that an edition remembers between runs.
struct SaveData {
    static void Describe(engine::Type<SaveData>& type);

    /// The collectible name that marks an empty hiding spot; it is never unlocked.
    static constexpr std::string_view kNothing = "Nothing!";

    bool IsUnlocked(std::string_view itemName) const;
    /// Adds a newly found collectible, not yet shown. False when it was known already, or is the empty one.
    bool Unlock(std::string_view itemName);
    /// The first entry of that world, or none.
    WorldProgressData* World(std::string_view worldName);
    bool HasPlayedWorld(std::string_view worldName) const;
    /// The world's entry, made with every counter at 0 when the world is new.
    WorldProgressData& WorldOrNew(std::string_view worldName);

    int version = 0;  ///< No operation changes it: that of the scene's record, or of the stored one.
    Cookies cookies;
    std::vector<UnlockItemData> unlockedItems;         ///< In the order found.
    std::vector<WorldProgressData> worldProgressData;  ///< In the order first entered.
};

/// The studio's progress store over the edition's record, under the edition's stored-settings key. Sits on the game
/// manager's object, and every change of the record is followed by `Save()`. `Load()` replaces `data`: keep no
/// reference into it across one.
class PlayerProgress final : public Studio::PlayerProgress {
public:
    static void Describe(engine::Type<PlayerProgress>& type);

    PlayerProgress();

    /// Makes the stored record the live one. None when nothing is stored, or when what is stored cannot be read:
    /// that text is logged and set aside, and the scene's record stays, as for a first start. A record that lists far
    /// more collectibles or worlds than the edition's `content` holds cannot be read.
    std::optional<SaveData> Load(ContentCounts content);
    void Save() const override;
    SaveData& GetData() { return data; }

    SaveData data;

private:
    void OnStart() override;
    int RecordVersion() const override { return data.version; }
};

}  // namespace Portals
