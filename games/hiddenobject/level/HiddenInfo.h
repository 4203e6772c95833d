#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/hiddenobject/level/Slot.h"
#include "platform/core/Json.h"
#include "platform/core/OrderedMap.h"

namespace TrvHidden {

/// How far the world may be scrolled on one map.
struct WorldPanLimits {
    float pxMinBase = 0;
    float pxMaxBase = 0;
    float pyMinBase = 0;
    float pyMaxBase = 0;
};

/// What a map is opened for: the world that opens it knows.
struct MapContext {
    int country = 1;  ///< 1 to 4; any other number accepts every zone.
    int level = 1;    ///< The country's level, 1 to 10.
    bool isMiniGame = false;
    int miniGameType = 0;
    std::string miniGameCharacter;  ///< The character who started the mini-game; may be empty.
};

using SlotList = std::vector<std::shared_ptr<Slot>>;
using NameList = std::vector<std::string>;

/// The tables of one map, from the "config" resource: which objects may stand in which zone and at which size, the
/// pan limits, the mini-game lists and the characters that may be placed. It also registers the map's slots, which
/// `HiddenWaveManager` then fills. One lives for each map that a world opens.
///
///     HiddenInfo info(context, "map2", config);
///     for (const Layer& layer : layers) info.AddSlot(layer.part, layer.position);
///     info.OnFillMapSlots();
///     HiddenWaveManager waves(info);
class HiddenInfo {
public:
    /// Throws `engine::FormatError` for a "config" that lacks a section or key that the map needs.
    HiddenInfo(MapContext context, std::string mapName, const engine::Json& config);

    void LoadFromConfig(const engine::Json& config);
    void OnInit();
    void Free();

    /// Registers a slot of that layer name part, at the layer's position.
    Slot& AddSlot(const std::string& part, engine::Vec2 position, engine::Ref<Pavo::DisplayObject> display = {});
    /// Sorts the registered slots, in a random order, by zone, action and size.
    void OnFillMapSlots();
    void SlotSelection();
    /// The selected slot whose clip has that name.
    std::shared_ptr<Slot> FindSlotSelected(std::string_view actorName) const;
    void ShowLog() const;

    static void AddObjectInMap(std::map<std::string, NameList>& map, const std::string& key, const std::string& name);
    static void AddInDictionary(std::map<std::string, SlotList>& map, const std::string& key,
                                std::shared_ptr<Slot> slot);
    /// "S", "M" or "L" from an entry's "sizes".
    static std::string SizeClass(const engine::Json& sizes);
    /// The country whose zones include this one, or 0.
    static int CountryOfZone(std::string_view zone);
    static std::string ZoneKey(int zone);  ///< "Z05".

    const MapContext& context() const { return m_context; }

    std::map<std::string, std::string> actionsNames;
    NameList mainActorsNames;
    NameList genericActorsNames;
    std::map<std::string, NameList> objectsMapByZone;
    std::map<std::string, NameList> objectsMapByZoneAndSize;
    SlotList allSlots;
    SlotList slotsSelecteds;
    engine::OrderedMap<std::string, int> counterSlots;
    std::map<std::string, SlotList> slotsCharactersByZoneAndAction;
    std::map<std::string, SlotList> slotsCharactersByZone;
    std::map<std::string, SlotList> slotsCharactersByAction;
    std::map<std::string, SlotList> slotsObjectsByZoneAndSize;
    std::map<std::string, SlotList> slotsObjectsByZone;
    std::map<std::string, SlotList> slotsObjectsBySize;
    std::map<std::string, bool> canChangeColorObject;
    WorldPanLimits worldPanLimits;
    NameList minigameObjectList;
    NameList minigameObjectSizes;
    std::optional<std::string> minigameResultObject;
    std::string mapName;

private:
    MapContext m_context;
};

}  // namespace TrvHidden
