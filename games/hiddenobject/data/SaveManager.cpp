#include "games/hiddenobject/data/SaveManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <utility>

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/app/SaveRecord.h"
#include "games/hiddenobject/data/DataManager.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Strings.h"

void Korvane::TrvHidden::Game::Data::SaveObject::Describe(engine::Type<SaveObject>& type) {
    type.Field("dataVersion", &SaveObject::dataVersion)
        .Field("levelProgressArray", &SaveObject::levelProgressArray)
        .Field("unlockedLevelArray", &SaveObject::unlockedLevelArray)
        .Field("hiddenTobbinsArray", &SaveObject::hiddenTobbinsArray)
        .Field("journalIndexesMXArray", &SaveObject::journalIndexesMXArray)
        .Field("journalIndexesFRArray", &SaveObject::journalIndexesFRArray)
        .Field("journalIndexesINArray", &SaveObject::journalIndexesINArray)
        .Field("journalIndexesUSArray", &SaveObject::journalIndexesUSArray)
        .Field("achievementDataArray", &SaveObject::achievementDataArray)
        .Field("levelProgress", &SaveObject::levelProgress)
        .Field("unlockedLevel", &SaveObject::unlockedLevel)
        .Field("hiddenTobbins", &SaveObject::hiddenTobbins)
        .Field("journalIndexesMX", &SaveObject::journalIndexesMX)
        .Field("journalIndexesFR", &SaveObject::journalIndexesFR)
        .Field("journalIndexesIN", &SaveObject::journalIndexesIN)
        .Field("journalIndexesUS", &SaveObject::journalIndexesUS)
        .Field("achievementData", &SaveObject::achievementData)
        .Field("showTutorial", &SaveObject::showTutorial);
}

namespace Korvane::TrvHidden::Game::Data {

SaveObject::SaveObject(int dataVersion) : dataVersion(dataVersion) { FixValues(); }

void SaveObject::FixValues() {
    const ::TrvHidden::DataManager::Progress& p = ::TrvHidden::DataManager::progress();
    levelProgressArray = p.levelProgress;
    unlockedLevelArray = p.unlockedLevel;
    hiddenTobbinsArray = p.hiddenTobbins;
    journalIndexesMXArray = p.journalIndexesMX;
    journalIndexesFRArray = p.journalIndexesFR;
    journalIndexesINArray = p.journalIndexesIN;
    journalIndexesUSArray = p.journalIndexesUS;
    achievementDataArray = p.achievementData;
}

}  // namespace Korvane::TrvHidden::Game::Data

namespace TrvHidden {
namespace {

using Pavo::AppLog;

engine::PerLaunch<engine::Ref<SaveManager>> current;

/// What the game writes at each place of a stored list.
enum class Written {
    Levels,    ///< Place 0 the end-of-game state, then each country's level from its first to its last.
    Flags,     ///< 0 or 1.
    Finds,     ///< A found count, from none to its ceiling.
    Trophies,  ///< A trophy's progress, from none to the ceiling of any objective.
};

/// One pair of the record and the data manager, with what the game writes in it.
struct Stored {
    const char* label;
    std::vector<int> DataManager::Progress::* live;
    std::vector<int> SaveObject::* array;
    std::string SaveObject::* text;
    Written written;
};

constexpr Stored kStored[] = {
    {"Level Progress", &DataManager::Progress::levelProgress, &SaveObject::levelProgressArray,
     &SaveObject::levelProgress, Written::Levels},
    {"Unlocked Level", &DataManager::Progress::unlockedLevel, &SaveObject::unlockedLevelArray,
     &SaveObject::unlockedLevel, Written::Flags},
    {"Hidden Tobbins", &DataManager::Progress::hiddenTobbins, &SaveObject::hiddenTobbinsArray,
     &SaveObject::hiddenTobbins, Written::Flags},
    {"Journal MX", &DataManager::Progress::journalIndexesMX, &SaveObject::journalIndexesMXArray,
     &SaveObject::journalIndexesMX, Written::Finds},
    {"Journal FR", &DataManager::Progress::journalIndexesFR, &SaveObject::journalIndexesFRArray,
     &SaveObject::journalIndexesFR, Written::Finds},
    {"Journal IN", &DataManager::Progress::journalIndexesIN, &SaveObject::journalIndexesINArray,
     &SaveObject::journalIndexesIN, Written::Finds},
    {"Journal US", &DataManager::Progress::journalIndexesUS, &SaveObject::journalIndexesUSArray,
     &SaveObject::journalIndexesUS, Written::Finds},
    {"Achivements", &DataManager::Progress::achievementData, &SaveObject::achievementDataArray,
     &SaveObject::achievementData, Written::Trophies},
};

/// A country's level runs from its first to its last.
constexpr int kFirstLevel = 1;

/// The least and the most that the game writes at `place` of a list.
std::pair<int, int> WrittenAt(Written written, std::size_t place) {
    switch (written) {
        case Written::Levels:
            if (place == 0) return {DataManager::kEndGameNotShown, DataManager::kEndGameShown};
            return {kFirstLevel, DataManager::MAX_LEVEL_PROGRESS};
        case Written::Flags: return {0, 1};
        case Written::Finds: return {0, DataManager::MOST_FOUND};
        // Not the objective of today's table: a content update may lower one or drop a trophy, and what an older
        // table let the child reach is still the child's. No objective passes this ceiling, so a counter that
        // starts at it moves once for each of its trophies at most, far below the largest int.
        case Written::Trophies: return {0, DataManager::MOST_FOUND};
    }
    return {0, 0};
}

int ReadInt(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw engine::FormatError("not a whole number: \"" + engine::Strings::Excerpt(text) + "\"");
    return value;
}

}  // namespace

SaveManager::SaveManager()
    : m_saved(std::string(SAVE_FILE_NAME), DATA_VERSION, [] { return SaveObject(DATA_VERSION); }, kSaveWarnings) {
    *current = *this;
    if (!m_saved.Read([this](SaveObject& saved) { return TryLoad(saved); })) ResetData();
}

std::string SaveManager::TryLoad(SaveObject& saved) {
    saved.FixValues();
    m_data = saved;
    try {
        LoadToDataManager();
        return {};
    } catch (const std::exception& error) {
        // The file was whole, yet a list in it is not one: start over rather than keep half of it, and keep the file.
        AppLog::Warn(std::string(kSaveWarnings.damaged) + " " + error.what());
        DataManager::Reset();
        return error.what();
    }
}

engine::Ref<SaveManager> SaveManager::instance() { return current.Exists() ? *current : engine::Ref<SaveManager>(); }

void SaveManager::Free() {
    m_data = {};
    if (current.Exists() && current->Get() == this) *current = {};
}

std::optional<SaveObject> SaveManager::Load(std::string_view fileName) {
    std::optional<SaveObject> saved = SaveFiles::Load(fileName);
    if (saved) saved->FixValues();
    return saved;
}

void SaveManager::SaveNow() {
    if (const auto save = instance()) save->Save();
}

void SaveManager::Save() {
    SaveFromDataManager();
    Save(m_data, SAVE_FILE_NAME);
}

void SaveManager::ResetData() {
    m_data = m_saved.Reset();
    DataManager::Reset();
}

void SaveManager::LoadToDataManager() {
    DataManager::Progress& progress = DataManager::progress();
    for (const Stored& pair : kStored) {
        AppLog::Info(std::string("SaveManage::") + pair.label + " - Loading");
        // A list is written with one entry a place of the game's own, each ended by ";", and a closing 0: a longer
        // one is none it wrote, and is refused before it is built.
        const std::string& text = m_data.*pair.text;
        const std::size_t places = (progress.*pair.live).size();
        if (const auto entries = static_cast<std::size_t>(std::ranges::count(text, ';')); entries > places) {
            throw engine::FormatError(
                fmt::format("{} holds {} entries, where the game has {}", pair.label, entries, places));
        }
        m_data.*pair.array = LoadIntArray(text);
        EqualArrays(progress.*pair.live, m_data.*pair.array);
        // A value outside what the game writes is none of its records either: a country's level beyond its levels,
        // a flag other than 0 or 1, a count below none or past its ceiling.
        const std::vector<int>& values = progress.*pair.live;
        for (std::size_t i = 0; i < values.size(); ++i) {
            const auto [least, most] = WrittenAt(pair.written, i);
            if (values[i] < least || values[i] > most) {
                throw engine::FormatError(fmt::format("{} holds {} at {}, where the game writes {} to {}", pair.label,
                                                      values[i], i, least, most));
            }
        }
    }
    progress.showTutorial = m_data.showTutorial;
}

void SaveManager::SaveFromDataManager() {
    const DataManager::Progress& progress = DataManager::progress();
    for (const Stored& pair : kStored) {
        AppLog::Info(std::string("SaveManage::") + pair.label + " - Saving");
        m_data.*pair.array = progress.*pair.live;
        m_data.*pair.text = SaveIntArray(progress.*pair.live);
    }
    m_data.showTutorial = progress.showTutorial;
}

std::string SaveManager::SaveIntArray(const std::vector<int>& values) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) text += std::to_string(i) + "-" + std::to_string(values[i]) + ";";
    return text + "0";
}

std::vector<int> SaveManager::LoadIntArray(std::string_view text) {
    if (text.empty()) return {};
    const std::vector<std::string> parts = engine::Strings::Split(text, ';');
    std::vector<int> values(parts.size(), 0);
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
        const std::size_t dash = parts[i].find('-');
        if (dash == std::string::npos)
            throw engine::FormatError("no position in \"" + engine::Strings::Excerpt(parts[i]) + "\"");
        const int position = ReadInt(std::string_view(parts[i]).substr(0, dash));
        values.at(static_cast<std::size_t>(position)) = ReadInt(std::string_view(parts[i]).substr(dash + 1));
    }
    return values;
}

void SaveManager::EqualArrays(std::vector<int>& target, const std::vector<int>& parsed) {
    if (parsed.size() < 2) return;
    for (std::size_t i = 0; i < target.size() && i < parsed.size(); ++i) target[i] = parsed[i];
}

}  // namespace TrvHidden
