#include "games/hiddenobject/data/DataManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "frameworks/pavo/app/AppLog.h"
#include "games/hiddenobject/Global.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Strings.h"

namespace TrvHidden {
namespace {

using Pavo::AppLog;

engine::PerLaunch<DataManager::Progress> state;

constexpr std::array<const char*, DataManager::MAIN_CHARACTERS_INDEX> kCharacters = {
    Global::NAME_TOBBIN,  Global::NAME_TILDY,   Global::NAME_LIRRA,
    Global::NAME_HARVICK, Global::NAME_BOFFLIN, Global::NAME_GRUBNIK};

// The objects of each country's journal, after the six characters.
const std::vector<const char*> kObjectsMX = {"luchador", "chicken",  "truck",      "icetruck",   "flowercart", "bull",
                                             "donkey",   "stroller", "cart",       "motorcycle", "bicycle",    "bench",
                                             "barrel",   "trash",    "donkeytail", "sugarcane",  "tableleg",   "guitar",
                                             "bag",      "sign02",   "radio",      "sign01",     "pot",        "vase",
                                             "lantern",  "bottle",   "bucket",     "pie",        "ball"};
const std::vector<const char*> kObjectsFR = {
    "policecar", "armor", "foodcart", "phonebooth", "tobbinbike", "milk",      "stroller", "cart", "motorcycle",
    "bicycle",   "bench", "trash",    "croisant",   "omelette",   "flowerjar", "guitar",   "bag",  "sign01",
    "pot",       "vase",  "lantern",  "bottle",     "bucket",     "pie",       "ball"};
const std::vector<const char*> kObjectsIN = {
    "mototaxi", "truck",      "foodcart",  "phonebooth", "sitar",  "sunbathingcow", "stroller",
    "cart",     "motorcycle", "bicycle",   "bench",      "barrel", "trash",         "whitelotus",
    "currypot", "taxisign",   "flowerjar", "bag",        "radio",  "sign01",        "pot",
    "vase",     "lantern",    "bottle",    "bucket",     "pie",    "ball"};
const std::vector<const char*> kObjectsUS = {
    "award",    "tractor", "truck",      "icetruck",   "flowercart", "recordplayer", "buttermaker",
    "stroller", "cart",    "tomatocart", "motorcycle", "barrel",     "trash",        "record",
    "wheel",    "orlaine", "flowerjar",  "guitar",     "bag",        "radio",        "sign01",
    "pot",      "vase",    "lantern",    "bottle",     "bucket",     "pie"};

const std::vector<const char*>* ObjectsOf(int country) {
    switch (country) {
        case Global::COUNTRY_MEXICO: return &kObjectsMX;
        case Global::COUNTRY_FRANCE: return &kObjectsFR;
        case Global::COUNTRY_INDIA: return &kObjectsIN;
        case Global::COUNTRY_USA: return &kObjectsUS;
        default: return nullptr;
    }
}

bool IsCountry(int country) { return country >= Global::COUNTRY_MEXICO && country <= Global::MAX_COUNTRIES; }

std::string CountryText(int country) { return std::to_string(country); }

/// The first entry of that name, or -1.
int IndexOf(const Journal& journal, std::string_view name) {
    const auto found = std::ranges::find(journal, name, &DataItem::name);
    return found == journal.end() ? -1 : static_cast<int>(found - journal.begin());
}

int CountFound(const std::vector<int>& counts, std::size_t from, std::size_t to) {
    return static_cast<int>(std::count_if(counts.begin() + static_cast<std::ptrdiff_t>(from),
                                          counts.begin() + static_cast<std::ptrdiff_t>(to),
                                          [](int count) { return count > 0; }));
}

bool AllFound(const std::vector<int>& counts) {
    return std::ranges::all_of(counts, [](int count) { return count != 0; });
}

}  // namespace

DataManager::Progress& DataManager::progress() { return *state; }

Journal DataManager::FreshJournal(int country) {
    Journal journal;
    const std::vector<const char*>* objects = ObjectsOf(country);
    if (!objects) return journal;
    for (const char* name : kCharacters) journal.push_back({name});
    for (const char* name : *objects) journal.push_back({name});
    return journal;
}

void DataManager::Reset() {
    Progress& p = *state;
    p.levelProgress.assign(kLevelProgressSize, 1);
    p.unlockedLevel = {1, 0, 0, 0};
    p.hiddenTobbins.assign(kHiddenTobbinsSize, 0);
    p.journalItemsMX = FreshJournal(Global::COUNTRY_MEXICO);
    p.journalItemsFR = FreshJournal(Global::COUNTRY_FRANCE);
    p.journalItemsIN = FreshJournal(Global::COUNTRY_INDIA);
    p.journalItemsUS = FreshJournal(Global::COUNTRY_USA);
    p.journalIndexesMX.assign(p.journalItemsMX.size(), 0);
    p.journalIndexesFR.assign(p.journalItemsFR.size(), 0);
    p.journalIndexesIN.assign(p.journalItemsIN.size(), 0);
    p.journalIndexesUS.assign(p.journalItemsUS.size(), 0);
    p.achievementData.assign(kAchievementsSize, 0);
    p.showTutorial = true;
    Global::Current().currentLocation = 0;
}

void DataManager::ClearStatics() {
    if (state.Exists()) *state = Progress{};
}

Journal* DataManager::GetJournalNames(int country) {
    Progress& p = *state;
    switch (country) {
        case Global::COUNTRY_MEXICO: return &p.journalItemsMX;
        case Global::COUNTRY_FRANCE: return &p.journalItemsFR;
        case Global::COUNTRY_INDIA: return &p.journalItemsIN;
        case Global::COUNTRY_USA: return &p.journalItemsUS;
        default: AppLog::Error("GetJournalNames :: Country [" + CountryText(country) + "] no found"); return nullptr;
    }
}

std::vector<int>* DataManager::GetJournalIndexes(int country) {
    Progress& p = *state;
    switch (country) {
        case Global::COUNTRY_MEXICO: return &p.journalIndexesMX;
        case Global::COUNTRY_FRANCE: return &p.journalIndexesFR;
        case Global::COUNTRY_INDIA: return &p.journalIndexesIN;
        case Global::COUNTRY_USA: return &p.journalIndexesUS;
        default: AppLog::Error("GetJournalIndexes :: Country [" + CountryText(country) + "] no found"); return nullptr;
    }
}

int DataManager::GetLevelCountry(int country) { return state->levelProgress.at(static_cast<std::size_t>(country)); }

void DataManager::NextLevelCountry(int country) {
    int& level = state->levelProgress.at(static_cast<std::size_t>(country));
    level = std::min(level, MAX_LEVEL_PROGRESS - 1) + 1;
}

int DataManager::NumCharactersFounds(int country) {
    const std::vector<int>* counts = GetJournalIndexes(country);
    if (!counts) {
        AppLog::Error("NumCharactersFounds :: Country [" + CountryText(country) + "] no found");
        return 0;
    }
    return CountFound(*counts, 0, std::min<std::size_t>(MAIN_CHARACTERS_INDEX, counts->size()));
}

int DataManager::NumObjectsFounds(int country) {
    const std::vector<int>* counts = GetJournalIndexes(country);
    if (!counts) {
        AppLog::Error("NumObjectsFounds :: Country [" + CountryText(country) + "] no found");
        return 0;
    }
    if (counts->size() <= MAIN_CHARACTERS_INDEX) return 0;
    return CountFound(*counts, MAIN_CHARACTERS_INDEX, counts->size());
}

int DataManager::NumTotalObjects(int country) {
    return static_cast<int>(GetJournalNames(country)->size()) - MAIN_CHARACTERS_INDEX;
}

bool DataManager::IsAllCharactersFoundsInCountry(int country) {
    return NumCharactersFounds(country) == MAIN_CHARACTERS_INDEX;
}

bool DataManager::IsAllWorldCharacterCompleted() {
    for (int country = Global::COUNTRY_MEXICO; country <= Global::MAX_COUNTRIES; ++country)
        if (!IsAllCharactersFoundsInCountry(country)) return false;
    return true;
}

bool DataManager::IsCountryCompleted(int country) {
    const std::vector<int>* counts = GetJournalIndexes(country);
    return !counts || AllFound(*counts);
}

bool DataManager::IsAllWorldCompleted() {
    for (int country = Global::COUNTRY_MEXICO; country <= Global::MAX_COUNTRIES; ++country)
        if (!AllFound(*GetJournalIndexes(country))) return false;
    return true;
}

int DataManager::GetCompletePercent(int country) {
    const std::vector<int>& counts = *GetJournalIndexes(country);
    if (counts.empty()) return 0;
    const double share = static_cast<double>(CountFound(counts, 0, counts.size())) / static_cast<double>(counts.size());
    return static_cast<int>(std::floor(share * 100));
}

bool DataManager::IsCharacterFoundInAllCountries(std::string_view name) {
    const auto character = std::ranges::find(kCharacters, name);
    if (character == kCharacters.end()) return false;
    const auto position = static_cast<std::size_t>(character - kCharacters.begin());
    for (int country = Global::COUNTRY_MEXICO; country <= Global::MAX_COUNTRIES; ++country)
        if (GetJournalIndexes(country)->at(position) < 1) return false;
    return true;
}

void DataManager::RegisterInJornal(int country, std::string_view name) {
    Journal* journal = GetJournalNames(country);
    std::vector<int>* counts = GetJournalIndexes(country);
    if (!journal || !counts) {
        AppLog::Error("RegisterInJornal :: no found country[" + CountryText(country) + "]");
        return;
    }
    const int index = IndexOf(*journal, name);
    if (index < 0) return;
    AppLog::Log("DataManager :: Register Jornal index[" + std::to_string(index) + "] name[" +
                engine::Strings::Excerpt(name) + "] country[" + CountryText(country) + "]");
    int& count = counts->at(static_cast<std::size_t>(index));
    count = std::min(count, MOST_FOUND - 1) + 1;
}

int DataManager::QuantityItemByName(int country, std::string_view name) {
    Journal* journal = GetJournalNames(country);
    if (!journal) return 0;
    const int index = IndexOf(*journal, name);
    return index < 0 ? 0 : GetJournalIndexes(country)->at(static_cast<std::size_t>(index));
}

void DataManager::FillInfoItem(int country, std::string_view name, std::string_view size, std::string_view zone) {
    Journal* journal = GetJournalNames(country);
    if (!journal) return;
    const int index = IndexOf(*journal, name);
    if (index < 0) return;
    DataItem& item = journal->at(static_cast<std::size_t>(index));
    item.zone = zone;
    item.size = size;
}

int DataManager::NumHiddenFoundsInCountry(int country) {
    if (!IsCountry(country)) return 0;
    const std::vector<int>& flags = state->hiddenTobbins;
    int found = 0;
    for (int symbol = 12 * country - 11; symbol <= 12 * country; ++symbol)
        found += flags.at(static_cast<std::size_t>(symbol)) == 1;
    return found;
}

bool DataManager::IsAllHiddenFoundsInCountry(int country) {
    if (!IsCountry(country)) return false;
    const std::vector<int>& flags = state->hiddenTobbins;
    for (int symbol = 12 * country - 11; symbol <= 12 * country; ++symbol)
        if (flags.at(static_cast<std::size_t>(symbol)) == 0) return false;
    return true;
}

int DataManager::NumHiddenTobbinsFounds() {
    const std::vector<int>& flags = state->hiddenTobbins;
    return std::accumulate(flags.begin(), flags.end(), 0);
}

}  // namespace TrvHidden
