/*
 * Builds street maps from a test config and checks what HiddenWaveManager hides in them, then
 * checks the sample's pictures, the shake movement and the lookup of object sounds. The map tests
 * share a fixture whose Open builds a HiddenInfo, adds the slots and lets the manager choose the
 * wave, leaving the result in the map's slot lists. What the player has already found, held in
 * DataManager, steers the choice, so tests set the journal counts before they call Open. As waves
 * are random, several tests draw one many times and check limits, not exact contents.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "frameworks/pavo/display/DisplayObject.h"
#include "games/hiddenobject/Global.h"
#include "games/hiddenobject/components/Shake.h"
#include "games/hiddenobject/data/DataManager.h"
#include "games/hiddenobject/data/Settings.h"
#include "games/hiddenobject/data/Sounds.h"
#include "games/hiddenobject/level/GameColor.h"
#include "games/hiddenobject/level/GameSound.h"
#include "games/hiddenobject/level/HiddenWaveManager.h"
#include "games/hiddenobject/sample/Content.h"
#include "games/hiddenobject/tests/Fixtures.h"
#include "testing/fixture/TestEngine.h"
#include "tools/content/Picture.h"

namespace TrvHidden {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;
using namespace TrvHidden::testing;

constexpr int kFrance = Global::COUNTRY_FRANCE;
constexpr int kDraws = 25;  // Each random wave is drawn this often.

// A size gets an entry when its first object is counted. Reading a size with at() therefore throws
// if the wave has no object of that size, which fails the test.
struct Counted {
    int characters = 0;
    std::map<std::string, int> bySize;
};

// The name is the one that the maps below are opened with, so these limits apply to them.
engine::Json Limits(float xMin, float xMax, float yMin, float yMax) {
    return {{"name", "map2"}, {"xminbase", xMin}, {"xmaxbase", xMax}, {"yminbase", yMin}, {"ymaxbase", yMax}};
}

// Returns null when the clip is not part of the wave, so a caller that cannot be sure of it has to
// check before using the slot.
std::shared_ptr<Slot> Selected(const HiddenInfo& map, std::string_view clip) {
    for (const auto& slot : map.slotsSelecteds)
        if (slot->clipName == clip) return slot;
    return nullptr;
}

Counted Count(const SlotList& selected) {
    Counted counted;
    for (const auto& slot : selected) {
        if (slot->IsCharacter()) ++counted.characters;
        if (slot->IsObject()) ++counted.bySize[slot->size];
    }
    return counted;
}

// The manager is declared after the map it is built over, so it is destroyed first.
class Waves : public ::testing::Test {
protected:
    Waves() { DataManager::Reset(); }

    // The order is fixed: the map reads the config, the slots are added, and then the manager's
    // construction fills the wave from those slots. Changes to config or to the journal must come
    // before the call. The returned reference points into `info`, which the next call replaces, so
    // it must not be used after that.
    HiddenInfo& Open(MapContext context, const std::vector<std::string>& layers = FranceLayers()) {
        info.emplace(std::move(context), "map2", config);
        AddSlots(*info, layers);
        waves.emplace(*info, [this](const std::string& name) { shellsCharacter = name; });
        return *info;
    }

    // Marks entries as found from place `from` on, and zeroes the missing ones last so that they
    // win over the loop. Entries before `from` are left alone, which lets a test complete the
    // objects without touching the characters. The places in `missing` count from the start of the
    // journal, not from `from`.
    static void FindAllBut(int country, std::initializer_list<std::size_t> missing, std::size_t from = 0) {
        std::vector<int>& counts = *DataManager::GetJournalIndexes(country);
        for (std::size_t i = from; i < counts.size(); ++i) counts[i] = 1;
        for (std::size_t i : missing) counts.at(i) = 0;
    }

    /// Every clip to find is unique, and a decoration with the same clip differs from it in colour.
    static void ExpectFindsUnique(const HiddenInfo& map) {
        std::map<std::string, int> colours;
        for (const auto& slot : map.slotsSelecteds) {
            EXPECT_TRUE(slot->isHidden);
            // emplace refuses a key that is already there, so its flag turns false on the second
            // slot with the same clip.
            EXPECT_TRUE(colours.emplace(slot->clipName, slot->indexColor).second) << slot->clipName;
        }
        for (const auto& slot : map.allSlots) {
            // Hidden slots are the finds themselves and are skipped. The contains check also keeps
            // the colours[] below from adding an entry for a clip that nobody has to find.
            if (slot->isHidden || !colours.contains(slot->clipName)) continue;
            EXPECT_NE(slot->indexColor, colours[slot->clipName]) << slot->clipName;
        }
    }

    rig::TestEngine engine;
    engine::Json config = FranceConfig();
    std::optional<HiddenInfo> info;
    std::optional<HiddenWaveManager> waves;
    std::string shellsCharacter;
};

TEST_F(Waves, ReadsSizeClassesZonesAndPanLimitsFromTheConfig) {
    // The flags stand for S, M and L in that order, and the first one set wins: {1, 1, 1} gives S
    // although all three are set. With none set the size falls back to L.
    const struct {
        std::vector<int> sizes;
        const char* size;
    } cases[] = {{{0, 1, 0}, "M"}, {{1, 1, 1}, "S"}, {{0, 0, 1}, "L"}, {{0, 0, 0}, "L"}};
    for (const auto& [sizes, size] : cases) {
        engine::Json list = engine::Json::Array();
        for (int flag : sizes) list.Add(flag);
        EXPECT_EQ(HiddenInfo::SizeClass(list), size);
    }

    engine::Json objects = engine::Json::Array({ObjectEntry("armor", 5, 'M')});
    config.Set("objects", objects);
    config.Set("objects_minigame", objects);
    engine::Json limits = engine::Json::Array();
    // Both entries have the same map name, and the later one decides: the map ends up with -5 and
    // 8, not 1 and 4.
    limits.Add(Limits(1, 2, 3, 4));
    limits.Add(Limits(-5, 6, -7, 8));
    config.Set("mapsLimits", limits);
    HiddenInfo map({.country = kFrance}, "map2", config);
    EXPECT_THAT(map.objectsMapByZone.at("Z05"), ElementsAre("armor"));
    EXPECT_THAT(map.objectsMapByZoneAndSize.at("Z05M"), ElementsAre("armor"));
    EXPECT_EQ(map.worldPanLimits.pxMinBase, -5);
    EXPECT_EQ(map.worldPanLimits.pyMaxBase, 8);
    // Building the map also writes the zone and size into the country's journal entry. Armor is at
    // place 7 of France's.
    const DataItem& armor = DataManager::GetJournalNames(kFrance)->at(7);
    EXPECT_EQ(armor.zone, "Z05");
    EXPECT_EQ(armor.size, "M");

    // Clears the zone that the first map wrote. The mini-game map then fills its own lookup but
    // leaves the journal alone, so the zone stays empty.
    DataManager::Reset();
    HiddenInfo miniGame({.country = kFrance, .isMiniGame = true}, "map2", config);
    EXPECT_THAT(miniGame.objectsMapByZoneAndSize.at("Z05M"), ElementsAre("armor"));
    EXPECT_EQ(DataManager::GetJournalNames(kFrance)->at(7).zone, "");
}

TEST_F(Waves, DressesAMapWithTwoLookAlikesOnlyOnceAfterTheCheat) {
    // The forced name serves one map: the first is limited to the two look-alikes of that name,
    // and the second, built from the same config, is back to the full 18.
    Global::Current().cheatForceClones = Global::NAME_GRUBNIK;
    EXPECT_THAT(HiddenInfo({}, "map2", config).genericActorsNames,
                UnorderedElementsAre("grubnikclone01", "grubnikclone02"));
    EXPECT_EQ(HiddenInfo({}, "map2", config).genericActorsNames.size(), 18u);
}

TEST_F(Waves, ReadsTheTuningAndMissingKeysAsZero) {
    // Constructing Settings refills the static values, so the second one replaces what the first
    // had read. A key that is missing becomes 0 and does not keep the earlier 4000.
    Settings settings(config);
    EXPECT_EQ(Settings::values().timeForHint, 4000);
    config.Set("settings", {{"MAX_DELTA_TIME", 50}, {"miniGameTime_3", 20}});
    Settings without(config);
    EXPECT_EQ(Settings::values().timeForHint, 0);
    // The time is configured in seconds and returned in milliseconds: 20 becomes 20000. The key
    // ends in the mini-game's number.
    EXPECT_EQ(Settings::MiniGameTime(config, 3), 20000);
}

TEST_F(Waves, PlacesTheFirstUnfoundCharacterAndSevenObjectsBySizeOnAnEarlyLevel) {
    for (int draw = 0; draw < kDraws; ++draw) {
        DataManager::GetJournalIndexes(kFrance)->at(0) = 1;  // Tobbin is found: Tildy comes next.
        HiddenInfo& map = Open({.country = kFrance, .level = 3});
        const Counted counted = Count(map.slotsSelecteds);
        // One character and seven objects make the eight.
        ASSERT_EQ(map.slotsSelecteds.size(), 8u);
        EXPECT_EQ(counted.characters, 1);
        EXPECT_EQ(Selected(map, Global::NAME_TILDY)->type, Slot::TYPE_CHARACTER);
        const int large = counted.bySize.at("L"), medium = counted.bySize.at("M");
        EXPECT_TRUE(large >= 1 && large <= 2) << large;
        EXPECT_TRUE(medium >= 1 && medium <= 3) << medium;
        // Small objects fill what the others leave: from 2, when there are two large and three
        // medium, up to 5, when there is one of each.
        EXPECT_EQ(counted.bySize.at("S"), 7 - large - medium);
        EXPECT_FALSE(engine.log.Has("ForceCreateObject"));
        ExpectFindsUnique(map);
        // Characters that are not to be found need a clip as well, or their slots would stand
        // empty on the street.
        for (const auto& slot : map.allSlots)
            if (slot->IsCharacter()) EXPECT_FALSE(slot->clipName.empty()) << slot->realName;
    }
}

TEST_F(Waves, ForcesTwoUnfoundObjectsFromTheFifthLevelOn) {
    // Places 6 and 9 are the police car and the phone booth. Starting after the characters leaves
    // those unfound, so the wave still has a character to place beside the two forced objects.
    FindAllBut(kFrance, {6, 9}, DataManager::MAIN_CHARACTERS_INDEX);
    HiddenInfo& map = Open({.country = kFrance, .level = 5});
    const auto police = Selected(map, "policecar");
    const auto booth = Selected(map, "phonebooth");
    ASSERT_TRUE(police && booth);
    // A slot's name joins its zone and size, so a forced object must still land in a slot that
    // fits it: the car in a large one, the booth in a medium one, both in zone 4.
    EXPECT_EQ(police->name, "Z04L");
    EXPECT_EQ(booth->name, "Z04M");
    EXPECT_EQ(map.slotsSelecteds.size(), 8u);
    // Both objects could also turn up by chance. The log count shows that they were forced.
    EXPECT_EQ(engine.log.Count("ForceCreateObject >>> "), 2);
}

TEST_F(Waves, DrawsOneToThreeLeadCharactersOnceAllAreFound) {
    std::set<int> seen;
    for (int draw = 0; draw < kDraws; ++draw) {
        // Set again for every draw so that each wave meets a journal with nothing left to find,
        // whatever the one before it did.
        FindAllBut(kFrance, {});
        HiddenInfo& map = Open({.country = kFrance, .level = 8});
        const int characters = Count(map.slotsSelecteds).characters;
        EXPECT_TRUE(characters >= 1 && characters <= 3) << characters;
        EXPECT_EQ(map.slotsSelecteds.size(), 8u);
        seen.insert(characters);
    }
    // The count has to vary over the draws: one that stayed the same for all of them would still
    // pass the range check above.
    EXPECT_GT(seen.size(), 1u);
}

TEST_F(Waves, FillsTheWaveWhenAPlacedCharacterWasNotFirstInTheDrawnList) {
    // Lirra is placed by name; the lead list then draws the others, which must not stick on her.
    FindAllBut(kFrance, {2}, 0);
    for (int draw = 0; draw < kDraws; ++draw) {
        HiddenInfo& map = Open({.country = kFrance, .level = 9});
        const int characters = Count(map.slotsSelecteds).characters;
        EXPECT_EQ(map.slotsSelecteds.size(), 8u);
        EXPECT_TRUE(Selected(map, Global::NAME_LIRRA));
        EXPECT_EQ(std::ranges::count(map.mainActorsNames, std::string(Global::NAME_LIRRA)), 0);
        // A lead leaves the list when placed, so the list and the wave together account for all
        // six: with two characters placed, four names remain. Lirra must be gone from it too, or
        // she could be drawn a second time.
        EXPECT_EQ(static_cast<int>(map.mainActorsNames.size()), 6 - characters);
    }
}

TEST_F(Waves, HasFewerThingsToFindWhenTheMapRunsOutOfSlots) {
    engine.log.ExpectError("ERROR generate Solution to objets [L] asign 0 of");
    // This layout has no large slots, so the large objects due in the wave are dropped and not
    // moved to slots of another size. The wave is then shorter than eight.
    HiddenInfo& map = Open({.country = kFrance, .level = 1}, FranceLayers(0, 3, 4));
    EXPECT_TRUE(engine.log.Has("NO more slot size [L] to create items with size[L] :: ADD MORE SLOTS"));
    EXPECT_LT(map.slotsSelecteds.size(), 8u);
}

TEST_F(Waves, LeavesAnUnknownLayerKindEmpty) {
    HiddenInfo& map = Open({.country = kFrance, .level = 1}, [] {
        auto layers = FranceLayers();
        layers.push_back("hoZ04S");
        return layers;
    }());
    // The layer name passes as a slot, so it joins the list, but its lower-case kind matches
    // neither characters nor objects and it gets no clip.
    const auto lower =
        std::ranges::find(map.allSlots, std::string("hoZ04S"), [](const auto& s) { return s->realName; });
    ASSERT_NE(lower, map.allSlots.end());
    EXPECT_EQ((*lower)->clipName, "");
    EXPECT_TRUE(IsSlotLayer("hoZ04S"));
}

TEST_F(Waves, PutsTheMiniGamesCharacterAmongItsLookAlikes) {
    // In this kind of mini-game the wave is a single character, the one asked for. The manager
    // reports the name through the callback given in Open, and dresses the remaining character
    // slots from the two look-alikes of that name.
    HiddenInfo& map =
        Open({.country = kFrance, .isMiniGame = true, .miniGameType = 4, .miniGameCharacter = Global::NAME_HARVICK});
    EXPECT_EQ(shellsCharacter, Global::NAME_HARVICK);
    EXPECT_THAT(map.genericActorsNames, ElementsAre("harvickclone01", "harvickclone02"));
    ASSERT_EQ(map.slotsSelecteds.size(), 1u);
    EXPECT_EQ(map.slotsSelecteds[0]->clipName, Global::NAME_HARVICK);
    for (const auto& slot : map.allSlots) {
        if (slot->IsCharacter() && !slot->isHidden) EXPECT_THAT(slot->clipName, ::testing::StartsWith("harvickclone"));
    }
}

// A character's own mini-game dresses its other slots from the look-alike list: a look-alike drawn with a lead's own
// face shows the child two of the one character that the strip asks for.
TEST_F(Waves, NoLookAlikeOfTheSampleWearsALeadCharactersFace) {
    std::map<std::string, std::string> faces;
    for (const auto& friendly : samples::hiddenobject::kCharacters) faces[friendly.name] = friendly.emoji;
    for (const char* lead : {Global::NAME_TOBBIN, Global::NAME_TILDY, Global::NAME_LIRRA, Global::NAME_HARVICK,
                             Global::NAME_BOFFLIN, Global::NAME_GRUBNIK}) {
        const HiddenInfo& map =
            Open({.country = kFrance, .isMiniGame = true, .miniGameType = 2, .miniGameCharacter = lead});
        // at() throws for a name that the sample's table does not have, so a look-alike without a
        // picture fails here as well.
        for (const std::string& lookAlike : map.genericActorsNames)
            EXPECT_NE(faces.at(lookAlike), faces.at(lead)) << lookAlike << " looks like " << lead;
    }
}

TEST(Sample, DrawsNoCharacterWithAFaceThatFrightensAChild) {
    const std::set<std::string> frightening = {"🧟", "🧛", "👹", "👺", "💀", "☠️", "👻", "🤡", "👿", "🧌"};
    // The whole text of the face is compared, so a face made of several code points matches when
    // all of them agree.
    for (const auto& [name, face, tinted] : samples::hiddenobject::kCharacters)
        EXPECT_FALSE(frightening.contains(face)) << name << " is drawn as " << face;
}

/// How far apart two colours lie, in steps of 0 to 255 of red, green and blue.
float ColourDistance(engine::Color a, engine::Color b) {
    const engine::Vec3 difference{a.r - b.r, a.g - b.g, a.b - b.b};
    return 255 * std::sqrt(difference.x * difference.x + difference.y * difference.y + difference.z * difference.z);
}

// Things stand in slots on the street's house fronts: a thing, or the colour mark of a tinted one, that shares a
// front's colour shows there only as its outline.
TEST(Sample, DrawsEveryThingAndEveryColourMarkApartFromTheHouseFronts) {
    constexpr float kAlike = 40;
    // At most just under a quarter of a thing's visible pixels may resemble a front: with 400
    // opaque pixels, 99 alike pass and 100 fail.
    constexpr float kMostOfAThing = 0.25f;
    using samples::hiddenobject::kStreetFronts;
    std::vector<samples::hiddenobject::Thing> things = samples::hiddenobject::kThings;
    std::ranges::copy(samples::hiddenobject::kStreetThings, std::back_inserter(things));
    for (const samples::hiddenobject::Thing& thing : things) {
        const engine::Bytes pixels = content::Emoji(thing.emoji, 110).ToRgba();
        for (const engine::Color front : kStreetFronts) {
            int opaque = 0, alike = 0;
            for (std::size_t at = 0; at + 3 < pixels.size(); at += 4) {
                // Pixels that are less than half opaque let the front show through, so they count
                // neither as part of the thing nor as alike.
                if (pixels[at + 3] < 128) continue;
                ++opaque;
                const engine::Color pixel{pixels[at] / 255.f, pixels[at + 1] / 255.f, pixels[at + 2] / 255.f};
                alike += ColourDistance(pixel, front) < kAlike;
            }
            // The comparison is strict, so a picture that came out with no opaque pixel at all
            // fails too: 0 is not less than 0.
            EXPECT_LT(static_cast<float>(alike), kMostOfAThing * static_cast<float>(opaque))
                << thing.name << " is drawn in the colour of a house front, " << alike << " of " << opaque << " pixels";
        }
    }
    for (int index = 0; index < 2; ++index) {
        const engine::Color mark = GameColor::GetColor("Z04", index);
        for (const engine::Color front : kStreetFronts)
            EXPECT_GT(ColourDistance(mark, front), kAlike) << "the street's colour " << index << " marks on a front";
    }
}

TEST_F(Waves, DressesWithoutRepeatsEvenWhenEveryNameOfASlotsListIsToBeFound) {
    // One "S" name in a zone with three "S" slots: a silhouette wave takes it, and dressing the others must end.
    engine::Json objects =
        engine::Json::Array({ObjectEntry("pie", 4, 'S'), ObjectEntry("bag", 5, 'S'), ObjectEntry("milk", 6, 'S'),
                             ObjectEntry("armor", 4, 'M'), ObjectEntry("cart", 5, 'M')});
    config.Set("objects_minigame", objects);
    // With so few names the wave cannot always be filled, and the error logged for that is no
    // failure here.
    engine.log.AllowError("ERROR generate Solution");
    HiddenInfo& map = Open({.country = kFrance, .isMiniGame = true, .miniGameType = 3}, FranceLayers(0, 1, 3, {"DNC"}));
    ExpectFindsUnique(map);
    std::set<std::string> found;
    for (const auto& slot : map.slotsSelecteds) found.insert(slot->clipName);
    // A slot that is not to be found must not wear a clip that is, even if its own list has no
    // other name to offer. Otherwise the child would see a second copy that does not count.
    for (const auto& slot : map.allSlots)
        if (!slot->isHidden && slot->IsObject()) EXPECT_FALSE(found.contains(slot->clipName)) << slot->clipName;
    // Looks at every slot, hidden or not, so a character that is drawn twice is caught here.
    EXPECT_EQ(std::ranges::count_if(map.allSlots, [](const auto& s) { return s->clipName == "tobbin"; }), 1);
}

}  // namespace
}  // namespace TrvHidden

namespace TrvHidden {
namespace {

TEST(Shakes, GoOutToADiagonalAndBackForTheirLegs) {
    rig::TestEngine engine;
    engine::Owned<Pavo::DisplayObject> clock = engine::MakeOwned<Pavo::DisplayObject>("Clock");
    clock->SetPosition(100, 50);
    int completed = 0;
    engine::Owned<Shake> shake = engine::MakeOwned<Shake>(*clock, 6, 1);
    // The callback counts completions, so a shake that restarted or finished twice would show up
    // as a number other than 1.
    shake->OnCompleted = {shake.Get(), [&](Shake&) { ++completed; }};
    shake->ActiveShake();
    float farthest = 0;
    bool diagonal = false;
    for (int step = 0; step < 30; ++step) {
        shake->Update(10);
        const float dx = std::abs(clock->x() - 100), dy = std::abs(clock->y() - 50);
        farthest = std::max({farthest, dx, dy});
        // Both offsets must be full in the same step. Each reaching 6 at different times would be
        // a movement along the axes, not to a corner.
        diagonal = diagonal || (dx == 6 && dy == 6);
        if (step == 1) shake->ActiveShake();  // Already shaking: nothing changes.
    }
    EXPECT_FLOAT_EQ(farthest, 6);
    EXPECT_TRUE(diagonal);
    EXPECT_FLOAT_EQ(clock->x(), 100);  // One leg out and one back, and it rests.
    EXPECT_FLOAT_EQ(clock->y(), 50);
    EXPECT_EQ(completed, 1);
    // The shake was given the clock to move, so it is freed before the clock.
    shake->Free();
    clock->Free();
}

TEST(Sounds, FindTheSoundOfAnObjectByItsExactName) {
    // Letter case matters, as "eifel" has a sound and "Eifel" gives -1. A name with the generic
    // sound, such as "croisant", is still a known name, and -1 is the answer for those that have
    // no sound.
    const struct {
        const char* name;
        int handle;
    } cases[] = {{"eifel", Sounds::HANDLE_SND_FRANCE_EIFFEL},
                 {"incloth5", Sounds::HANDLE_SND_MEXICO_CURTAIN},
                 {"croisant", Sounds::HANDLE_SND_GENERIC_WRONG},
                 {"uspig02", Sounds::HANDLE_SND_USA_PIG},
                 {"Eifel", -1},
                 {"intrain", -1}};
    for (const auto& [name, handle] : cases) EXPECT_EQ(GameSound::SoundOfObject(name), handle) << name;
}

}  // namespace
}  // namespace TrvHidden
