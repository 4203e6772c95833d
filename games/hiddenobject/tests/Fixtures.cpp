/*
 * Builds the data for a France level and drives or measures a running one through the rig. The
 * config and the layer names both keep to zones 4 to 6 and sizes L, M and S, so objects of the one
 * find slots of the other.
 */
#include "games/hiddenobject/tests/Fixtures.h"

#include "games/hiddenobject/Global.h"
#include "games/hiddenobject/data/DataManager.h"
#include "platform/core/Screen.h"
#include "testing/rig/Rig.h"
#include "testing/rig/ScreenSizes.h"

namespace TrvHidden::testing {

engine::Json ObjectEntry(const std::string& name, int zone, char size, bool useColor) {
    // A size other than 'S', 'M' or 'L' leaves all three flags at 0.
    engine::Json entry{{"name", name},
                       {"sizes", engine::Json::Array({size == 'S' ? 1 : 0, size == 'M' ? 1 : 0, size == 'L' ? 1 : 0})},
                       {"usecolor", useColor}};
    for (int z = 1; z <= 12; ++z) entry.Set(HiddenInfo::ZoneKey(z), z == zone ? 1 : 0);
    if (useColor) entry.Set("color", engine::Json::Array({200, 100, 50}));
    return entry;
}

engine::Json FranceConfig() {
    const Journal journal = DataManager::FreshJournal(Global::COUNTRY_FRANCE);
    engine::Json objects = engine::Json::Array();
    const char sizes[] = {'L', 'M', 'S'};
    for (std::size_t i = DataManager::MAIN_CHARACTERS_INDEX; i < journal.size(); ++i) {
        const auto n = static_cast<int>(i - DataManager::MAIN_CHARACTERS_INDEX);
        // Zone changes with each object and size after every three, so nine in a row cover every
        // pairing: n = 0 is zone 4 'L', n = 4 zone 5 'M', n = 8 zone 6 'S'. Colour alternates, so
        // n = 9 repeats the first pairing without it.
        objects.Add(ObjectEntry(journal[i].name, 4 + n % 3, sizes[(n / 3) % 3], n % 2 == 0));
    }
    return {{"settings", {{"MAX_DELTA_TIME", 50}, {"timeForHint", 4000}}},
            {"objects", objects},
            {"objects_minigame", objects},
            {"mapsLimits", engine::Json::Array()},
            {"minigameLists", engine::Json::Array()}};
}

std::vector<std::string> FranceLayers(int large, int medium, int small, std::vector<std::string> actions) {
    std::vector<std::string> layers;
    for (int zone = 4; zone <= 6; ++zone) {
        const std::string key = HiddenInfo::ZoneKey(zone);
        // Slots of one zone and size share a name; the defaults give 12 layers a zone, 36 in all.
        for (const auto& [size, count] : {std::pair{"L", large}, {"M", medium}, {"S", small}})
            for (int i = 0; i < count; ++i) layers.push_back("HO" + key + size);
        for (const std::string& action : actions) layers.push_back("CH" + key + action);
    }
    return layers;
}

void AddSlots(HiddenInfo& info, const std::vector<std::string>& layers) {
    float x = 0;
    // x grows before use: the slots stand at 100, 200, 300 and so on.
    for (const std::string& layer : layers) info.AddSlot(layer, {x += 100, 0});
    info.OnFillMapSlots();
}

void BringIntoView(rig::Rig& rig, const rig::Target& thing) {
    // Measures afresh before each drag, as one covers at most 400 by 250 pixels: a thing 1000 to
    // the right takes several. After six tries it returns without a failure, even if the thing is
    // still outside.
    for (int tries = 0; tries < 6; ++tries) {
        const engine::Vec2 at = rig.PositionOf(thing);
        const engine::Vec2 middle = rig.ScreenPoint(0.4f, 0.5f);
        const engine::Vec2 way = middle - at;
        if (std::abs(way.x) < 350 && std::abs(way.y) < 220) return;
        rig.Drag(middle, middle + engine::Vec2{std::clamp(way.x, -400.f, 400.f), std::clamp(way.y, -250.f, 250.f)},
                 0.4f);
        rig.RunFor(1.5f);
    }
}

void ExpectInFromTheEdges(rig::Rig& rig, const std::vector<std::string>& buttons, bool atTheFoot) {
    constexpr float kInFromTheEdge = 0.03f;  // of the width
    const engine::Vec2 screen = engine::Screen::Size();
    const float margin = screen.x * kInFromTheEdge;
    for (const std::string& button : buttons) {
        const engine::Rect area = rig::InkedArea(rig.Find(button));
        const float side = std::min(area.x, screen.x - area.xMax());
        // Screen y grows upwards from the foot. The margin comes from the width here too: 32.4
        // pixels on a 1080 wide screen, whatever its height.
        const float end = atTheFoot ? area.y : screen.y - area.yMax();
        EXPECT_GE(side, margin) << button << " stands " << side << " px from the screen's side, of " << screen.x;
        EXPECT_GE(end, margin) << button << " stands " << end << " px from the screen's "
                               << (atTheFoot ? "foot" : "top") << ", of " << screen.y;
    }
    rig::ExpectWholeAndApart(rig, buttons);
}

}  // namespace TrvHidden::testing
