#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "games/kart/race/data/DataAi.h"
#include "games/kart/race/data/DataContent.h"
#include "games/kart/race/data/DataTuning.h"
#include "games/kart/race/data/DataVehicle.h"

namespace Zipwick {

/// Every tuning and content table of the kart racer, read once from the documents "config" and "ai" and then only
/// read. A document that is wrong in any way but a missing number or text throws `engine::FormatError`, and there
/// is no configuration.
///
///     ConfigZazuvIvadad config(configDocument, aiDocument);
///     config.SetupGameVersion(accepts);  // once, to drop what the launch does not hold
///     const DataVehicle* racer = config.GetDataVehicle("Bofflin");  // null for an unknown id
class ConfigZazuvIvadad {
public:
    ConfigZazuvIvadad(const engine::Json& config, const engine::Json& ai);

    /// Keeps the cups, tracks, racers, menu looks and catalogue entries whose version tag `accepts` takes.
    void SetupGameVersion(const std::function<bool(const std::string&)>& accepts);

    std::string version;  ///< Of the content, logged at start.
    std::string zuviId;   ///< The first part of every analytics event.

    const DataVehicleCommon& VehicleCommon() const { return m_vehicleCommon; }
    const DataRubberband& Rubberband() const { return m_rubberband; }
    const DataAiLapMultiplier& LapMultiplier() const { return m_lapMultiplier; }
    const DataAchievements& Achievements() const { return m_achievements; }

    const std::vector<DataCup>& GetCups() const { return m_cups; }
    const DataTrack* GetTrack(const std::string& id) const;
    std::vector<std::string> GetTrackIds() const;
    const std::vector<DataTrack>& GetTracks() const { return m_tracks; }
    std::vector<DataTrack> GetTracks(DataTrack::TrackState state) const;
    const DataSplashScreen* GetSplashScreen(const std::string& ip) const;
    std::vector<std::string> GetSplashScreenIps() const;
    const std::vector<DataSplashScreen>& GetSplashScreens() const { return m_splashScreens; }
    std::vector<DataSplashScreen> GetSplashScreens(DataSplashScreen::TrackState state) const;

    /// A computer's weight factor for a power-up; `factor` runs from -1 (far behind) to 1 (far ahead).
    float PowerupChanceFactor(const std::string& powerup, float factor) const;

    const DataVehicle* GetDataVehicle(const std::string& id) const;
    const DataVehicle* GetDataVehicleById(int id) const;
    const std::vector<DataVehicle>& GetAllVehicles() const { return m_vehicles; }
    /// The widest range of each stat over all racers, at the easy difficulty.
    DataVehicle GetGlobalStats() const;
    std::vector<std::string> GetRacerIds() const;
    int RacerIdToIndex(const std::string& racerId) const;  ///< -1 for an unknown id.

    const DataProjectile* GetDataProjectile(const std::string& id) const;
    int GetPowerupsAvailable() const;
    const std::vector<DataPowerupGlobal>& GetDataPowerupsGlobal() const { return m_powerupsGlobal; }
    const std::vector<DataPowerupExclusive>& GetDataPowerupsExclusive() const { return m_powerupsExclusive; }
    const std::vector<DataPowerupGlobal>& GetDataPowerupsGlobalAi() const { return m_powerupsGlobalAi; }
    const std::vector<DataPowerupExclusive>& GetDataPowerupsExclusiveAi() const { return m_powerupsExclusiveAi; }
    const std::vector<std::pair<int, int>>& GetAiCoins() const { return m_aiCoins; }  ///< (distance, coins).
    /// 0 for no id, and for one that the catalogue lacks.
    int GetPowerupPriority(const std::optional<std::string>& id) const;
    const DataCarEffect* GetDataCarEffect(const std::string& id) const;
    /// Throws `std::out_of_range` for an unknown personality, or one whose skill is unknown.
    void GetDataAiPersonality(const std::string& id, DataAiPersonality& personality, DataAiSkill& skill) const;
    DataSpatialSound GetSpatialSoundConfig() const { return m_spatialSound; }

private:
    void ReadConfig(const engine::Json& config);
    void ReadAi(const engine::Json& ai);

    DataVehicleCommon m_vehicleCommon;
    DataRubberband m_rubberband;
    DataAiLapMultiplier m_lapMultiplier;
    DataAchievements m_achievements;
    std::vector<DataCup> m_cups;
    std::vector<DataTrack> m_tracks;
    std::vector<DataVehicle> m_vehicles;
    std::vector<DataProjectile> m_projectiles;
    std::vector<DataPowerupGlobal> m_powerupsGlobal;
    std::vector<DataPowerupExclusive> m_powerupsExclusive;
    std::vector<DataPowerupGlobal> m_powerupsGlobalAi;
    std::vector<DataPowerupExclusive> m_powerupsExclusiveAi;
    std::vector<DataCarEffect> m_carEffects;
    std::vector<std::pair<std::string, int>> m_powerupsPriorities;
    std::vector<std::pair<std::string, int>> m_powerupsAvailable;
    std::vector<std::pair<std::string, std::string>> m_powerupsVersion;
    DataSpatialSound m_spatialSound;
    std::map<std::string, DataAiSkill> m_aiSkills;
    std::map<std::string, DataAiPersonality> m_aiPersonalities;
    std::vector<std::pair<int, int>> m_aiCoins;
    std::map<std::string, DataAiPuFactor> m_aiPuFactor;
    std::vector<DataSplashScreen> m_splashScreens;
};

}  // namespace Zipwick
