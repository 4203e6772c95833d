/*
 * Turns the two configuration documents into typed tables and answers look-ups from them. The
 * constructor fills the tables through the list readers below, so an error thrown while reading
 * leaves no object behind. SetupGameVersion then trims several tables in place, and should run
 * before callers keep pointers or positions, because the look-ups by id hand out addresses inside
 * the vectors. Those look-ups scan in order and the first match wins, while skills, personalities
 * and power-up factors sit in maps that reject a repeated id on loading.
 */
#include "games/kart/race/data/ConfigZazuvIvadad.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/util/Common.h"
#include "platform/core/Strings.h"

namespace Zipwick {
namespace {

using namespace ConfigReaders;
using engine::FormatError;
using engine::Json;
using Stat = DataVehicle::Stat;

// Starting low value in GetGlobalStats; a racer's stat below it takes its place. With no racers
// the result keeps 90000 as each low and 0 as each high.
constexpr float kNoMinimumYet = 90000;

template <class Record>
std::vector<Record> ReadList(const Json& document, std::string_view key) {
    std::vector<Record> records;
    for (const Json& item : Array(document, key)) records.emplace_back(item);
    return records;
}

// With the index of each in the document.
template <class Record>
std::vector<Record> ReadNumberedList(const Json& document, std::string_view key) {
    std::vector<Record> records;
    // The size is taken before the new record goes in, so it equals the item's position: the third
    // item gets 2.
    for (const Json& item : Array(document, key)) records.emplace_back(item, static_cast<int>(records.size()));
    return records;
}

template <class Record>
std::map<std::string, Record> ReadById(const Json& document, std::string_view key) {
    std::map<std::string, Record> records;
    for (const Json& item : Array(document, key)) {
        Record record(item);
        // The id is copied first because the record is moved into the map on the next line, while
        // the error text still has to quote the id.
        const std::string id = record.id;
        if (!records.emplace(id, std::move(record)).second) {
            throw FormatError(
                fmt::format("The configuration's \"{}\" has \"{}\" twice", key, engine::Strings::Excerpt(id)));
        }
    }
    return records;
}

// A setting's text; a number stands as its text.
std::string SettingText(const Json& settings, std::string_view key) {
    const Json* value = settings.Find(key);
    if (!value) throw FormatError(fmt::format("The configuration's settings lack \"{}\"", key));
    return value->IsString() ? value->AsString() : value->Dump();
}

// Address of the first record whose field equals the value, or null. It points into the vector, so
// it holds only until that vector changes, as SetupGameVersion does to the tables it trims.
template <class Record, class Key>
const Record* FirstWith(const std::vector<Record>& records, Key Record::* field, const Key& value) {
    const auto found = std::ranges::find(records, value, field);
    return found == records.end() ? nullptr : &*found;
}

template <class Record>
void KeepAccepted(std::vector<Record>& records, const std::function<bool(const std::string&)>& accepts) {
    std::erase_if(records, [&](const Record& record) { return !accepts(record.version); });
}

template <class Record, class State>
std::vector<Record> InState(const std::vector<Record>& records, State state) {
    std::vector<Record> found;
    std::ranges::copy_if(records, std::back_inserter(found), [&](const Record& r) { return r.state == state; });
    return found;
}

}  // namespace

ConfigZazuvIvadad::ConfigZazuvIvadad(const Json& config, const Json& ai) {
    ReadConfig(config);
    ReadAi(ai);
}

void ConfigZazuvIvadad::ReadConfig(const Json& config) {
    const Json& settings = Object(config, "settings");
    version = SettingText(settings, "APP_VERSION");
    zuviId = SettingText(settings, "ZUVI_ID");
    m_vehicleCommon = DataVehicleCommon(Object(config, "vehicleCommon"));
    m_spatialSound = DataSpatialSound(Object(config, "spatialSound"));
    m_achievements = DataAchievements(Object(config, "achievements"));
    m_tracks = ReadNumberedList<DataTrack>(config, "tracks");
    m_cups = ReadList<DataCup>(config, "cups");

    // Upgrade lists are indexed by racer id first, so the two arrays may come in different orders.
    // The map holds addresses of document items, not copies, and is gone when the function
    // returns.
    std::map<std::string, const Json*> upgrades;
    for (const Json& item : Array(config, "upgrades")) {
        const std::string id = String(item, "vehicleId");
        if (!upgrades.emplace(id, &item).second)
            throw FormatError(fmt::format("\"{}\" has two upgrade lists", engine::Strings::Excerpt(id)));
    }
    for (const Json& vehicle : Array(config, "vehicles")) {
        const std::string id = String(vehicle, "vehicleId");
        const auto own = upgrades.find(id);
        // Each racer needs a list, while a list whose id no racer has is passed over without an
        // error.
        if (own == upgrades.end())
            throw FormatError(fmt::format("Racer \"{}\" has no upgrade list", engine::Strings::Excerpt(id)));
        m_vehicles.emplace_back(vehicle, *own->second);
    }

    m_projectiles = ReadList<DataProjectile>(config, "projectiles");
    m_powerupsGlobal = ReadList<DataPowerupGlobal>(config, "powerupsGlobal");
    m_powerupsExclusive = ReadList<DataPowerupExclusive>(config, "powerupsExclusive");
    m_powerupsGlobalAi = ReadList<DataPowerupGlobal>(config, "powerupsGlobalAi");
    m_powerupsExclusiveAi = ReadList<DataPowerupExclusive>(config, "powerupsExclusiveAi");
    m_carEffects = ReadList<DataCarEffect>(config, "carEffects");
    // One catalogue entry is split over three lists tied together by id. Their positions match
    // only until SetupGameVersion, which shortens the priorities and the statuses but not the
    // versions.
    for (const Json& entry : Array(config, "powerups")) {
        const std::string id = String(entry, "id");
        m_powerupsPriorities.emplace_back(id, Int(entry, "priority"));
        m_powerupsAvailable.emplace_back(id, Int(entry, "status"));
        m_powerupsVersion.emplace_back(id, String(entry, "version"));
    }
    m_splashScreens = ReadNumberedList<DataSplashScreen>(config, "splashScreens");
}

void ConfigZazuvIvadad::ReadAi(const Json& ai) {
    m_aiSkills = ReadById<DataAiSkill>(ai, "skill");
    m_aiPersonalities = ReadById<DataAiPersonality>(ai, "personality");
    for (const Json& entry : Array(ai, "turbo")) m_aiCoins.emplace_back(Int(entry, "distance"), Int(entry, "coins"));
    m_lapMultiplier = DataAiLapMultiplier(Array(ai, "lapMultiplier"));
    m_rubberband = DataRubberband(Object(ai, "rubberband"));
    m_aiPuFactor = ReadById<DataAiPuFactor>(ai, "powerupFactor");
}

// Filters in place, so a second call can only drop more; what an earlier call dropped does not
// come back. Projectiles, car effects and the four global and exclusive power-up tables are left
// whole. So is the version list, because the catalogue check below looks tags up in it.
void ConfigZazuvIvadad::SetupGameVersion(const std::function<bool(const std::string&)>& accepts) {
    KeepAccepted(m_cups, accepts);
    KeepAccepted(m_tracks, accepts);
    KeepAccepted(m_vehicles, accepts);
    KeepAccepted(m_splashScreens, accepts);
    // A catalogue entry stays when the first version entry of its id is accepted; an id without one goes.
    const auto inLaunch = [&](const std::pair<std::string, int>& entry) {
        const auto tagged =
            std::ranges::find(m_powerupsVersion, entry.first, &std::pair<std::string, std::string>::first);
        return tagged != m_powerupsVersion.end() && accepts(tagged->second);
    };
    std::erase_if(m_powerupsPriorities, std::not_fn(inLaunch));
    std::erase_if(m_powerupsAvailable, std::not_fn(inLaunch));
}

const DataTrack* ConfigZazuvIvadad::GetTrack(const std::string& id) const {
    return FirstWith(m_tracks, &DataTrack::trackId, id);
}

std::vector<std::string> ConfigZazuvIvadad::GetTrackIds() const {
    std::vector<std::string> ids;
    for (const DataTrack& track : m_tracks) ids.push_back(track.trackId);
    return ids;
}

std::vector<DataTrack> ConfigZazuvIvadad::GetTracks(DataTrack::TrackState state) const {
    return InState(m_tracks, state);
}

const DataSplashScreen* ConfigZazuvIvadad::GetSplashScreen(const std::string& ip) const {
    return FirstWith(m_splashScreens, &DataSplashScreen::splashIp, ip);
}

std::vector<std::string> ConfigZazuvIvadad::GetSplashScreenIps() const {
    std::vector<std::string> ips;
    for (const DataSplashScreen& screen : m_splashScreens) ips.push_back(screen.splashIp);
    return ips;
}

std::vector<DataSplashScreen> ConfigZazuvIvadad::GetSplashScreens(DataSplashScreen::TrackState state) const {
    return InState(m_splashScreens, state);
}

// Blends linearly from `even` toward one of the two ends and stops there once the factor passes 1
// or -1. With losing 0.5, even 1 and winning 2, a factor of 0.25 gives 1.25, -0.5 gives 0.75 and
// -3 gives 0.5. At 0 the second return applies and yields `even`. The power-up must have an entry
// in the "powerupFactor" table.
float ConfigZazuvIvadad::PowerupChanceFactor(const std::string& powerup, float factor) const {
    const auto found = m_aiPuFactor.find(powerup);
    Pavo::AppLog::Assert(found != m_aiPuFactor.end(),
                         "Powerup missing in AI config: " + engine::Strings::Excerpt(powerup));
    const DataAiPuFactor& entry = found->second;
    if (factor > 0) return entry.even + std::min(factor, 1.0f) * (entry.winning100m - entry.even);
    return entry.even + std::min(-factor, 1.0f) * (entry.losing100m - entry.even);
}

const DataVehicle* ConfigZazuvIvadad::GetDataVehicle(const std::string& id) const {
    return FirstWith(m_vehicles, &DataVehicle::vehicleId, id);
}

const DataVehicle* ConfigZazuvIvadad::GetDataVehicleById(int id) const {
    return FirstWith(m_vehicles, &DataVehicle::id, id);
}

// Packs the ranges into a DataVehicle that is not one of the list. Racers with speeds 50 to 80 and
// 40 to 70 give 40 to 80, so the two ends may come from different racers.
DataVehicle ConfigZazuvIvadad::GetGlobalStats() const {
    std::array<float, DataVehicle::kStats> low, high;
    low.fill(kNoMinimumYet);
    high.fill(0);
    for (const DataVehicle& vehicle : m_vehicles) {
        for (std::size_t s = 0; s < DataVehicle::kStats; ++s) {
            low[s] = std::min(low[s], vehicle.GetMinStat(static_cast<Stat>(s), 0));
            high[s] = std::max(high[s], vehicle.GetMaxStat(static_cast<Stat>(s), 0));
        }
    }
    const auto at = [](const auto& values, Stat stat) { return values[static_cast<std::size_t>(stat)]; };
    // The constructor takes low and high in pairs, so the order of these arguments matters. `at`
    // picks by the enumerator's value, the same index that the loop above filled.
    return DataVehicle(at(low, Stat::MaxSpeed), at(high, Stat::MaxSpeed), at(low, Stat::Accel), at(high, Stat::Accel),
                       at(low, Stat::Handling), at(high, Stat::Handling), at(low, Stat::Weight),
                       at(high, Stat::Weight));
}

std::vector<std::string> ConfigZazuvIvadad::GetRacerIds() const {
    std::vector<std::string> ids;
    for (const DataVehicle& vehicle : m_vehicles) ids.push_back(vehicle.vehicleId);
    return ids;
}

// The position counts among the racers still in the table, so an index taken before
// SetupGameVersion may name another racer afterwards.
int ConfigZazuvIvadad::RacerIdToIndex(const std::string& racerId) const {
    const auto found = std::ranges::find(m_vehicles, racerId, &DataVehicle::vehicleId);
    return found == m_vehicles.end() ? -1 : static_cast<int>(found - m_vehicles.begin());
}

const DataProjectile* ConfigZazuvIvadad::GetDataProjectile(const std::string& id) const {
    return FirstWith(m_projectiles, &DataProjectile::projectileId, id);
}

int ConfigZazuvIvadad::GetPowerupsAvailable() const {
    return static_cast<int>(std::ranges::count_if(m_powerupsAvailable, [](const auto& e) { return e.second > 0; }));
}

int ConfigZazuvIvadad::GetPowerupPriority(const std::optional<std::string>& id) const {
    if (!id) return 0;
    const auto found = std::ranges::find(m_powerupsPriorities, *id, &std::pair<std::string, int>::first);
    return found == m_powerupsPriorities.end() ? 0 : found->second;
}

const DataCarEffect* ConfigZazuvIvadad::GetDataCarEffect(const std::string& id) const {
    return FirstWith(m_carEffects, &DataCarEffect::effectId, id);
}

void ConfigZazuvIvadad::GetDataAiPersonality(const std::string& id, DataAiPersonality& personality,
                                             DataAiSkill& skill) const {
    // The personality comes first because it names the skill. If that skill is unknown, the throw
    // comes after `personality` has been overwritten; an unknown personality leaves both outputs
    // as they were.
    personality = m_aiPersonalities.at(id);
    skill = m_aiSkills.at(personality.skill);
}

}  // namespace Zipwick
