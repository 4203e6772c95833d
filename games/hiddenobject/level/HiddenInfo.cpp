/*
 * Reads a map's configuration and sorts its objects and slots into the lists from which a level is
 * filled. The constructor loads the object tables, pan limits and mini-game lists, then prepares
 * the character names. AddSlot collects the places found on the map, and OnFillMapSlots indexes
 * them once all have been added. Lists are shuffled so that taking entries in order gives a random
 * choice. The indexes share ownership of the same slots, so a change made through one shows in the
 * others.
 */
#include "games/hiddenobject/level/HiddenInfo.h"

#include <cmath>

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/util/Common.h"
#include "games/hiddenobject/Global.h"
#include "games/hiddenobject/data/DataManager.h"
#include "games/hiddenobject/level/HiddenActor.h"
#include "platform/core/Strings.h"

namespace TrvHidden {
namespace {

using Pavo::AppLog;

constexpr int kZones = 12;
// Zones 1 to 3 belong to country 1, 4 to 6 to country 2, and so on.
constexpr int kZonesPerCountry = 3;
constexpr float kNearSlotDistance = 25;

const std::pair<const char*, const char*> kActionNames[] = {
    {"DNC", "dance"}, {"SNG", "sing"}, {"HAP", "happy"}, {"EAT", "eat"}, {"SIT", "sit"}};

const char* const kMainActors[] = {Global::NAME_TOBBIN,  Global::NAME_TILDY,   Global::NAME_LIRRA,
                                   Global::NAME_HARVICK, Global::NAME_BOFFLIN, Global::NAME_GRUBNIK};

const char* const kLookAlikes[] = {"tobbinclone01",  "tobbinclone02",
                                   "tildyclone01",   "tildyclone02",
                                   "lirraclone01",   "lirraclone02",
                                   "harvickclone01", "harvickclone02",
                                   "bofflinclone01", "bofflinclone02",
                                   "grubnikclone01", "grubnikclone02",
                                   "granny",         "kid",
                                   "girl",           "guy1",
                                   "guy2",           "guy3"};

// A missing list stops loading with an error instead of passing for an empty one.
const engine::Json& Section(const engine::Json& config, std::string_view key) {
    const engine::Json& section = config.At(key);
    if (!section.IsArray()) throw engine::FormatError("\"" + std::string(key) + "\" is no list");
    return section;
}

NameList Strings(const engine::Json& list) {
    if (!list.IsArray()) throw engine::FormatError("a list of names is no list");
    NameList names;
    for (const engine::Json& item : list.items()) names.push_back(item.AsString());
    return names;
}

bool AcceptsZone(int country, std::string_view zone) {
    const int owner = HiddenInfo::CountryOfZone(zone);
    // A country number outside the known range accepts every zone, so the check applies to real
    // countries only.
    return country < Global::COUNTRY_MEXICO || country > Global::MAX_COUNTRIES || owner == country;
}

std::string Number(float value) { return engine::Strings::Of(value); }

}  // namespace

HiddenInfo::HiddenInfo(MapContext context, std::string mapName, const engine::Json& config)
    : mapName(std::move(mapName)), m_context(std::move(context)) {
    // Needs the map name and context members set above. Within this body the plain name mapName
    // means the parameter, which has already been moved from.
    LoadFromConfig(config);
    OnInit();
    AppLog::Info(minigameResultObject.value_or("null"));
}

std::string HiddenInfo::SizeClass(const engine::Json& sizes) {
    // The first flag that is set wins, so {1, 1} is "S". With neither of the first two set the
    // answer is "L", whatever the rest holds.
    if (sizes.At(0).AsFloat() == 1) return "S";
    if (sizes.At(1).AsFloat() == 1) return "M";
    return "L";
}

int HiddenInfo::CountryOfZone(std::string_view zone) {
    for (int number = 1; number <= kZones; ++number)
        if (zone == ZoneKey(number)) return (number - 1) / kZonesPerCountry + 1;
    return 0;
}

std::string HiddenInfo::ZoneKey(int zone) { return "Z" + Pavo::Common::FillZeros(zone, 2); }

void HiddenInfo::LoadFromConfig(const engine::Json& config) {
    const engine::Json& objects = Section(config, m_context.isMiniGame ? "objects_minigame" : "objects");
    for (const engine::Json& entry : objects.items()) {
        const std::string& name = entry.At("name").AsString();
        const std::string size = SizeClass(entry.At("sizes"));
        // Names must be unique: emplace refuses a second one, and loading stops before it could
        // enter the zone lists twice.
        if (!canChangeColorObject.emplace(name, entry.At("usecolor").AsBool()).second)
            throw engine::FormatError("the object \"" + engine::Strings::Excerpt(name) + "\" is listed twice");
        for (int zone = 1; zone <= kZones; ++zone) {
            const std::string key = ZoneKey(zone);
            // An object has one flag per zone and may be listed in several of them.
            if (entry.At(key).AsFloat() != 1) continue;
            AddObjectInMap(objectsMapByZone, key, name);
            // The key joins zone and size, so a medium object of zone 4 is filed under "Z04M".
            AddObjectInMap(objectsMapByZoneAndSize, key + size, name);
            if (!m_context.isMiniGame) DataManager::FillInfoItem(CountryOfZone(key), name, size, key);
        }
    }
    // Only these lists are shuffled; objectsMapByZone keeps the order of the configuration.
    for (auto& [key, names] : objectsMapByZoneAndSize) Pavo::Common::Shuffle(names);

    for (const engine::Json& limits : Section(config, "mapsLimits").items()) {
        // Entries for other maps are skipped. If none matches, the limits keep their previous
        // value, and if several do, the last one counts.
        if (limits.At("name").AsString() != mapName) continue;
        worldPanLimits = {limits.At("xminbase").AsFloat(), limits.At("xmaxbase").AsFloat(),
                          limits.At("yminbase").AsFloat(), limits.At("ymaxbase").AsFloat()};
    }

    minigameObjectList.clear();
    minigameObjectSizes.clear();
    for (const engine::Json& list : Section(config, "minigameLists").items()) {
        if (list.At("name").AsString() != mapName) continue;
        const engine::Json& result = list["result"];
        // A result that is not a string means the list has none. With several entries for one map
        // the last result stays, while ingredients and sizes add up.
        minigameResultObject = result.IsString() ? std::optional(result.AsString()) : std::nullopt;
        for (std::string& name : Strings(list.At("ingredients"))) minigameObjectList.push_back(std::move(name));
        for (std::string& size : Strings(list.At("sizes"))) minigameObjectSizes.push_back(std::move(size));
    }
}

void HiddenInfo::OnInit() {
    for (const auto& [code, animation] : kActionNames) actionsNames[code] = animation;
    mainActorsNames.assign(std::begin(kMainActors), std::end(kMainActors));
    // A reference, so clearing it below uses up the cheat: it affects this level and not the next.
    // Any value other than Grubnik is left untouched.
    std::string& forced = Global::Current().cheatForceClones;
    if (forced == Global::NAME_GRUBNIK) {
        genericActorsNames = {"grubnikclone01", "grubnikclone02"};
        forced.clear();
    } else {
        genericActorsNames.assign(std::begin(kLookAlikes), std::end(kLookAlikes));
    }
    Pavo::Common::Shuffle(mainActorsNames);
    Pavo::Common::Shuffle(genericActorsNames);
}

void HiddenInfo::Free() {
    // Slots are freed while allSlots still lists them. The other maps hold shared pointers to the
    // same slots, so clearing one container alone would not release them.
    for (const std::shared_ptr<Slot>& slot : allSlots) slot->Free();
    actionsNames.clear();
    mainActorsNames.clear();
    genericActorsNames.clear();
    objectsMapByZone.clear();
    objectsMapByZoneAndSize.clear();
    allSlots.clear();
    slotsSelecteds.clear();
    counterSlots.clear();
    slotsCharactersByZoneAndAction.clear();
    slotsCharactersByZone.clear();
    slotsCharactersByAction.clear();
    slotsObjectsByZoneAndSize.clear();
    slotsObjectsByZone.clear();
    slotsObjectsBySize.clear();
    canChangeColorObject.clear();
    worldPanLimits = {};
    minigameObjectList.clear();
    minigameObjectSizes.clear();
    minigameResultObject.reset();
}

void HiddenInfo::AddObjectInMap(std::map<std::string, NameList>& map, const std::string& key, const std::string& name) {
    map[key].push_back(name);
}

void HiddenInfo::AddInDictionary(std::map<std::string, SlotList>& map, const std::string& key,
                                 std::shared_ptr<Slot> slot) {
    map[key].push_back(std::move(slot));
}

Slot& HiddenInfo::AddSlot(const std::string& part, engine::Vec2 position, engine::Ref<Pavo::DisplayObject> display) {
    // The slot lives behind a shared pointer, so the returned reference stays good when allSlots
    // grows.
    const auto& slot = allSlots.emplace_back(std::make_shared<Slot>(part, position, std::move(display)));
    ++counterSlots[slot->name];
    // A slot from another country's zone is reported but still kept. Mini-games skip the check.
    if (!m_context.isMiniGame && !AcceptsZone(m_context.country, slot->zone)) {
        AppLog::Error("this area[" + engine::Strings::Excerpt(slot->name) +
                      "] does not belong to the country  x::" + Number(position.x) + " y::" + Number(position.y));
    }
    return *slot;
}

void HiddenInfo::OnFillMapSlots() {
    // Shuffling first gives every list below a random order. Run this once, after the last
    // AddSlot: a second call would enter each slot twice, and slots added later would be missing
    // from the indexes.
    Pavo::Common::Shuffle(allSlots);
    for (const std::shared_ptr<Slot>& slot : allSlots) {
        if (slot->IsCharacter()) {
            AddInDictionary(slotsCharactersByZoneAndAction, slot->name, slot);
            AddInDictionary(slotsCharactersByZone, slot->zone, slot);
            AddInDictionary(slotsCharactersByAction, slot->action, slot);
        } else if (slot->IsObject()) {
            AddInDictionary(slotsObjectsByZoneAndSize, slot->name, slot);
            AddInDictionary(slotsObjectsByZone, slot->zone, slot);
            AddInDictionary(slotsObjectsBySize, slot->size, slot);
        }
    }
}

void HiddenInfo::SlotSelection() {
    // Reorders the candidates of each group again; it chooses none itself.
    for (auto& [key, slots] : slotsObjectsByZoneAndSize) Pavo::Common::Shuffle(slots);
    for (auto& [key, slots] : slotsCharactersByZoneAndAction) Pavo::Common::Shuffle(slots);
}

std::shared_ptr<Slot> HiddenInfo::FindSlotSelected(std::string_view actorName) const {
    // Slots without an actor are passed over. The comparison uses the actor's name, which for a
    // character includes the action, as in "tobbin_dance". Returns null if nothing matches.
    for (const std::shared_ptr<Slot>& slot : slotsSelecteds)
        if (slot->actor && slot->actor->name() == actorName) return slot;
    return nullptr;
}

void HiddenInfo::ShowLog() const {
    AppLog::Log(":::::: SLOT CREATED ::::::");
    for (const auto& [name, count] : counterSlots)
        AppLog::Log(engine::Strings::Excerpt(name) + " : " + std::to_string(count));
    AppLog::Log(":::::: SLOT HIDDEN :::::::");
    for (const std::shared_ptr<Slot>& slot : slotsSelecteds) {
        AppLog::Log(engine::Strings::Excerpt(slot->name) + " :: " + engine::Strings::Excerpt(slot->clipName) +
                    " :: color >> " + std::to_string(slot->indexColor) + " :: count >> " +
                    std::to_string(DataManager::QuantityItemByName(Global::Current().country, slot->clipName)));
    }
    AppLog::Log(":::::: COUNTRY COMPLETE :::::::");
    // The percentage is asked for only if the number is a real country.
    if (m_context.country >= Global::COUNTRY_MEXICO && m_context.country <= Global::MAX_COUNTRIES)
        AppLog::Log(std::to_string(DataManager::GetCompletePercent(m_context.country)) + "%");
    AppLog::Log(":::::: SLOTS NEAR POSITION :::::::");
    for (const std::shared_ptr<Slot>& first : allSlots) {
        for (const std::shared_ptr<Slot>& second : allSlots) {
            if (first == second) continue;
            // Measured on each axis separately, with exactly 25 still counting as near: offsets of
            // 20 and 25 are reported, 26 and 0 are not. Both loops cover all slots, so each close
            // pair appears twice, once from either side.
            if (std::abs(first->position.x - second->position.x) > kNearSlotDistance ||
                std::abs(first->position.y - second->position.y) > kNearSlotDistance)
                continue;
            AppLog::Error(":: ERROR :: slot near or overlap " + engine::Strings::Excerpt(first->realName) +
                          " :: " + engine::Strings::Excerpt(second->realName) + " :: x " + Number(first->position.x) +
                          " :: y " + Number(first->position.y) + " :: x " + Number(second->position.x) + " :: y " +
                          Number(second->position.y));
        }
    }
    AppLog::Log("::::::::::::::::::::::::");
}

}  // namespace TrvHidden
