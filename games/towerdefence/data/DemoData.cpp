/*
 * Turns the game's JSON trees into typed tables once, in the constructor, and answers lookups from
 * them. Most tables are addressed by row position, others by an id, and add-ons and camera keys
 * are grouped by id or level. Only the config tree is stored, because the wave tables of levels
 * are built from it on each request, while the endless tables are complete after construction. The
 * stored tables do not change afterwards, so the pointers handed out hold as long as this object
 * does.
 */
#include "games/towerdefence/data/DemoData.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "frameworks/pavo/app/AppLog.h"
#include "platform/core/Bounds.h"
#include "platform/core/Strings.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Layers.h"

namespace Kz9Tower {
namespace {

using Pavo::AppLog;

// A missing key and a value of another type fail alike. The result refers into `config`, which
// must outlive its use.
const std::vector<engine::Json>& Section(const engine::Json& config, std::string_view key) {
    const engine::Json* section = config.Find(key);
    if (!section || !section->IsArray()) throw std::runtime_error("Section " + std::string(key) + " must be an array");
    return section->items();
}

/// Rows known by their position: each is built with the number of rows read before it.
template <class Record, class... Extra>
std::vector<Record> ByPosition(const engine::Json& config, std::string_view key, const Extra&... extra) {
    std::vector<Record> rows;
    for (const engine::Json& row : Section(config, key))
        rows.emplace_back(static_cast<int>(rows.size()), row, extra...);
    return rows;
}

// Bounds-checked access for positions that come from other data: with 3 rows, positions 0 to 2
// give a record, while 3 or -1 logs `missing` followed by the number and gives null.
template <class Record>
const Record* At(const std::vector<Record>& rows, int position, std::string_view missing) {
    if (position >= 0 && position < static_cast<int>(rows.size())) return &rows[static_cast<std::size_t>(position)];
    AppLog::Error(std::string(missing) + std::to_string(position));
    return nullptr;
}

}  // namespace

std::vector<LayerRule> PhysicsLayerRules(const engine::Json& physics) {
    if (!physics.IsArray()) throw std::runtime_error("Section physics must be an array");
    std::vector<LayerRule> rules;
    constexpr int kLastLayer = engine::Layers::kCount - 1;
    // The element index serves as the layer number, so the array may not have more elements than
    // there are layers.
    engine::Bounded<std::size_t>(physics.size(), 0, engine::Layers::kCount, "physics", "layers");
    for (std::size_t layer = 0; layer < physics.size(); ++layer)
        for (const auto& [key, value] : physics[layer].members()) {
            // Keys are layer numbers written as text. Element 8 with key "10" and value 0 becomes
            // the rule {8, 10, false}. A key that is no number throws even where the value is
            // negative, but the range check runs only for values that make a rule.
            const std::optional<int> other = engine::Strings::ToInt(key);
            if (!other) throw engine::FormatError("physics: " + engine::Strings::Excerpt(key) + " is no layer");
            const int setting = value.AsInt();
            if (setting >= 0)
                rules.push_back(
                    {static_cast<int>(layer), engine::Bounded(*other, 0, kLastLayer, "physics", "layer"), setting > 0});
        }
    return rules;
}

// The tree is moved into m_config before the body runs, so everything below must read the member
// and not the emptied parameter.
DemoData::DemoData(engine::Json config, engine::Json endless) : m_config(std::move(config)) {
    m_game.emplace(m_config["game"]);
    m_layers = PhysicsLayerRules(m_config["physics"]);

    std::vector<std::string> keys;
    for (const auto& [key, value] : endless.members()) keys.push_back(key);
    // Sorting makes a tier's position depend on its key and not on the order of the tree's
    // members. The order is that of text, so "tier10" comes before "tier2".
    std::ranges::sort(keys);
    for (const std::string& key : keys)
        if (key.find("tier") != std::string::npos)
            m_endlessTiers.emplace_back(static_cast<int>(m_endlessTiers.size()), endless[key]);
    m_endlessWaves = ByPosition<DataEndlessWave>(endless, "endlessWaves");

    // Towers find their bullets while they are read.
    m_bullets = ByPosition<DataBullet>(m_config, "bullets");
    m_towers = ByPosition<DataTower>(m_config, "towers", std::span<const DataBullet>(m_bullets));
    for (const engine::Json& row : Section(m_config, "mods")) {
        DataMod mod(row);
        // Rows of one add-on are appended in file order, and that order is the upgrade level: the
        // first row for an id is level 0, the next level 1. Indexing by modId happens before
        // push_back moves the record away.
        m_mods[mod.modId].push_back(std::move(mod));
    }
    m_modFusions = ByPosition<DataModFusion>(m_config, "modFusions");
    m_enemies = ByPosition<DataEnemy>(m_config, "enemies");
    for (const engine::Json& row : Section(m_config, "buffs")) m_buffs.emplace_back(row);
    for (const engine::Json& row : Section(m_config, "levels")) m_levels.emplace_back(row);
    for (const engine::Json& row : Section(m_config, "camera")) {
        DataCamera key(row);
        m_camera[key.level].push_back(key);
    }
    m_towerInfos = ByPosition<DataTowerInfo>(m_config, "towerInfo");
    m_enemyInfos = ByPosition<DataEnemyInfo>(m_config, "enemyInfo");
}

void DemoData::ApplyPhysicsLayers() const {
    // The engine call takes an "ignore" flag, hence the negation. Rules run in order, so a later
    // one for the same pair overrides an earlier one.
    for (const LayerRule& rule : m_layers)
        engine::Physics::IgnoreLayerCollision(rule.first, rule.second, !rule.collide);
}

const DataBullet* DemoData::GetDataBullet(int position) const {
    return At(m_bullets, position, "Bullet data not found for ID:");
}
const DataTower* DemoData::GetTowerData(int position) const {
    return At(m_towers, position, "Tower data not found for ID:");
}
const DataTowerInfo* DemoData::GetTowerInfo(int position) const {
    return At(m_towerInfos, position, "Tower info data not found for ID:");
}
const DataEnemy* DemoData::GetDataEnemy(int position) const {
    return At(m_enemies, position, "Enemy data not found for ID:");
}
const DataEnemyInfo* DemoData::GetEnemyInfo(int position) const {
    return At(m_enemyInfos, position, "Enemy info data not found for ID:");
}
const DataBuff* DemoData::GetDataBuff(int position) const {
    return At(m_buffs, position, "Buff data not found for ID:");
}

const DataBuff* DemoData::GetDataBuff(std::string_view buffId) const {
    // A linear search in file order; if an id occurs twice, the first row wins.
    const auto found = std::ranges::find(m_buffs, buffId, &DataBuff::buffId);
    if (found != m_buffs.end()) return &*found;
    AppLog::Error("Buff data not found for ID:" + engine::Strings::Excerpt(buffId));
    return nullptr;
}

const DataLevel* DemoData::GetDataLevel(int levelId) const {
    const auto found = std::ranges::find(m_levels, levelId, &DataLevel::levelId);
    return found != m_levels.end() ? &*found : nullptr;
}

// An unknown add-on and a level outside its rows give the same null, so a caller can ask for level
// + 1 to learn whether a further upgrade exists.
const DataMod* DemoData::GetDataMod(int modId, int level) const {
    const auto rows = m_mods.find(modId);
    if (rows == m_mods.end() || level < 0 || level >= static_cast<int>(rows->second.size())) return nullptr;
    return &rows->second[static_cast<std::size_t>(level)];
}

const DataModFusion* DemoData::GetDataModFusion(std::span<const int> modIds) const {
    // File order decides between several matches, so a fusion listed earlier hides a later one
    // that needs more add-ons. Extra ids in `modIds` do no harm, and a fusion that requires none
    // matches any list, even an empty one.
    for (const DataModFusion& fusion : m_modFusions)
        if (std::ranges::all_of(fusion.reqMods, [&](int id) { return std::ranges::find(modIds, id) != modIds.end(); }))
            return &fusion;
    return nullptr;
}

// Each call builds a fresh table that the caller owns, so altering it leaves the stored tree as it
// was. Only a missing key is logged and gives nothing.
std::optional<DataWaves> DemoData::WavesUnder(const std::string& key, int levelId) const {
    const engine::Json* items = m_config.Find(key);
    if (!items) {
        AppLog::Error("Wave data not found for level ID:" + std::to_string(levelId));
        return std::nullopt;
    }
    return DataWaves(0, *items);
}

std::optional<DataWaves> DemoData::GetDataWaves(int levelId, int challenge) const {
    // Level 3 reads "waves3" for a challenge of 0 or less and "waves3C2" for challenge 2.
    const std::string suffix = challenge >= 1 ? "C" + std::to_string(challenge) : "";
    return WavesUnder("waves" + std::to_string(levelId) + suffix, levelId);
}

std::optional<DataWaves> DemoData::GetDataQMVWaves(int levelId, std::span<const int> waveIndices) const {
    std::optional<DataWaves> waves = WavesUnder("wavesQMV" + std::to_string(levelId), levelId);
    // The filter works on the new table, so another call with other indices starts from the full
    // set again.
    if (waves) waves->FilterWaves(waveIndices);
    return waves;
}

const DataEndlessWave* DemoData::GetEndlessWaveData(int wave) const {
    if (wave < 0 || wave >= static_cast<int>(m_endlessWaves.size())) return nullptr;
    return &m_endlessWaves[static_cast<std::size_t>(wave)];
}

// Tiers count from 0 in the sorted key order set by the constructor, whatever number the key
// itself carries.
const DataWaves* DemoData::GetEndlessWaves(int tier) const {
    return At(m_endlessTiers, tier, "Endless tier data not found for ID:");
}

}  // namespace Kz9Tower
