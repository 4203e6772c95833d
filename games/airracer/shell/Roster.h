#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Asset.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace TQVarlowRacer {

enum class UnlockType { Wing, Engine, Ship };
enum class ShipSettingsLevels { LOW, MED, HIGH, MAX };

inline constexpr const char* kFirstPilot = "dorv";
inline constexpr const char* kSecondPilot = "yemm";

/// Each runs from 1 to 3, in whole steps.
struct ShipStat {
    static void Describe(engine::Type<ShipStat>& type);

    bool operator==(const ShipStat&) const = default;

    float agility = 0, speed = 0, shield = 0;
};

/// What winning a cup awards.
class UnlockItem final : public engine::DataAsset {
public:
    static void Describe(engine::Type<UnlockItem>& type);

    UnlockType type = UnlockType::Wing;
    std::string name;
    engine::Ref<engine::Image> unlockPartImage;  ///< A template.
    engine::Ref<engine::Image> customizerLockedImage, customizerUnlockedImage;
    float agility = 0, speed = 0, shield = 0;
};

/// A pilot whom the player can choose.
class PlayerData final : public engine::DataAsset {
public:
    static void Describe(engine::Type<PlayerData>& type);

    std::string id, name, company, personality, quote;
    engine::Ref<engine::Sprite> profileImage, tqTypeImage;
    std::string selectedVO;
};

class OpponentData final : public engine::DataAsset {
public:
    static void Describe(engine::Type<OpponentData>& type);

    std::string name, company, title;
    engine::Ref<engine::Sprite> unlockedImage, lockedImage, startingGateImage;
    engine::Ref<engine::SceneObject> shipPrefab;
    ShipSettingsLevels agility{}, speed{}, shields{};
};

class RaceData final : public engine::DataAsset {
public:
    static void Describe(engine::Type<RaceData>& type);

    std::string name;
    int ringAmount = 0;
    engine::Ref<OpponentData> opponentData;
    engine::Ref<engine::SceneObject> CupVariantPrefab;  ///< The course.
    int environmentIndex = 0;
    int opponentSpeed = 280;
    /// A whole number in [min, max) is added to the opponent's speed.
    int opponentSpeedOverrideMin = 0, opponentSpeedOverrideMax = 0;
};

class CupData final : public engine::DataAsset {
public:
    static void Describe(engine::Type<CupData>& type);

    std::string name;
    engine::Ref<engine::Image> thumbnail;
    std::vector<engine::Ref<RaceData>> levels;
    engine::Ref<UnlockItem> unlockItem;
    std::string textLine2 = "The Next Cup is now unlocked.";
};

/// Names a race, in the roster and in the progress record alike.
struct CupLevelPair {
    bool operator==(const CupLevelPair&) const = default;

    int cupNum = 0;
    int levelNum = 0;
};

/// All cups in the order of play, and the two pilots.
class RosterData final : public engine::DataAsset {
public:
    static void Describe(engine::Type<RosterData>& type);

    const CupData& Cup(int cupNum) const { return *cups.at(cupNum); }
    const RaceData& Race(CupLevelPair race) const { return *Cup(race.cupNum).levels.at(race.levelNum); }
    const PlayerData& Pilot(std::string_view id) const { return id == kFirstPilot ? *player1 : *player2; }

    std::vector<engine::Ref<CupData>> cups;
    engine::Ref<PlayerData> player1, player2;
};

}  // namespace TQVarlowRacer
