/*
 * Builds the party sample: its character table, its configuration as JSON and its sounds, and the
 * function that puts them together with the strings, screens and world. The character table feeds
 * several parts at once: the configuration's character list, the goal of one trophy and the ids of
 * the voice lines. Minigames, characters and sounds are tied to other parts by number or by name,
 * so the order and spelling of the entries matter as much as their values.
 */
#include "games/party/PavoProfile.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/sample/Content.h"
#include "tools/content/Samples.h"
#include "tools/content/Sound.h"

namespace samples::party {

using namespace content;
using engine::Json;

// A character's place here gives its "order" in the configuration, counted from 1, so a new one
// goes at the end unless the others are meant to move. The name, in lower case, is also part of
// the character's voice line ids, and the length of the table is the goal of "All stars".
const std::vector<Character> kCharacters = {
    {"Darva", 0, "🦊"},
    {"Brisa", 0, "🐼"},
    {"Oriel", 0, "🐸"},
    {"Fussbert", 0, "🐯"},
    {"Quenna", 250, "🦄"},
    {"Tumbo", 400, "🐨"},
    {"Pellow", 600, "🐧"},
    {"Ruskin", 800, "🦁"},
    // Enough to fill the picker's four pages of six.
    {"Pipkin", 250, "🐰"},
    {"Bramble", 250, "🐻"},
    {"Tilly", 400, "🐷"},
    {"Mooren", 400, "🐮"},
    {"Zibbo", 600, "🐵"},
    {"Clucky", 600, "🐔"},
    {"Octavo", 800, "🐙"},
    {"Hootle", 800, "🦉"},
    {"Shelby", 1000, "🐢"},
    {"Longo", 1000, "🦒"},
    {"Trunka", 1200, "🐘"},
    {"Spiney", 1200, "🦔"},
    {"Bluma", 1500, "🐳"},
    {"Flitter", 1500, "🦋"},
    {"Dotty", 2000, "🐞"},
    {"Rosa", 2000, "🦩"},
};

namespace {

using QEL::SoundDemo;

// The handles that AddSounds registers as music; a handle left out of this list gets a short tone
// instead.
constexpr int kMusic[] = {
    SoundDemo::HANDLE_MUS_TITLECARD,         SoundDemo::HANDLE_MUS_ENDGAME,
    SoundDemo::HANDLE_MUS_BOARD_VALORIAN,    SoundDemo::HANDLE_MUS_BOARD_FENWOLD,
    SoundDemo::HANDLE_MUS_BOARD_TOBBIN,      SoundDemo::HANDLE_MUS_BOARD_GLOAMHOLD,
    SoundDemo::HANDLE_MUS_BOARD_PIPPERTON,   SoundDemo::HANDLE_MUS_BOARD_TEAVEIL,
    SoundDemo::HANDLE_MUS_BOARD_MARLSTEAD,   SoundDemo::HANDLE_MUS_GAME_TIME,
    SoundDemo::HANDLE_MUS_GAME_GEM,          SoundDemo::HANDLE_MUS_GAME_CLOSE,
    SoundDemo::HANDLE_MUS_GAME_DIVE,         SoundDemo::HANDLE_MUS_GAME_PIZZA,
    SoundDemo::HANDLE_MUS_GAME_FISHING,      SoundDemo::HANDLE_MUS_GAME_COUNT,
    SoundDemo::HANDLE_MUS_GAME_ZPW,          SoundDemo::HANDLE_MUS_GAME_BALLOON,
    SoundDemo::HANDLE_MUS_GAME_KAYAK,        SoundDemo::HANDLE_MUS_GAME_OBSTACLE,
    SoundDemo::HANDLE_MUS_GAME_SHELL,        SoundDemo::HANDLE_MUS_GAME_BUMPERCUPS,
    SoundDemo::HANDLE_MUS_GAME_BAKERYDASH,   SoundDemo::HANDLE_MUS_GAME_LIGHTINGGEMSHOP,
    SoundDemo::HANDLE_MUS_GAME_MOONSTRUCK,   SoundDemo::HANDLE_MUS_BOARD_QUARRYVALE,
    SoundDemo::HANDLE_MUS_GAME_ROLLINGBALLS,
};

bool IsMusic(int handle) { return std::ranges::find(kMusic, handle) != std::end(kMusic); }

// The size cycles with the order: orders 1, 2, 3 and 4 give sizes 1, 2, 3 and 0, and order 5
// starts again at 1.
Json CharacterEntry(const Character& character, int order) {
    return {{"name", character.name}, {"gems", character.gems}, {"order", order},
            {"version", ""},          {"size", order % 4},      {"scale", 100}};
}

}  // namespace

Json Config() {
    Json characters = Json::Array();
    for (std::size_t i = 0; i < kCharacters.size(); ++i)
        characters.Add(CharacterEntry(kCharacters[i], static_cast<int>(i) + 1));
    // Each trophy's goal, in the trophies' order: most are earned once, "Party friends" by a party of two, and "All
    // stars" by a party won with each of the characters.
    constexpr int kPartyFriends = 4, kAllStars = 9;
    Json achievements = Json::Array();
    for (int i = 0; i < 10; ++i) {
        // The trophies count from 0 here, so 4 is the fifth and 9 the last of the ten. With the 24
        // characters above, the last goal is 24, and it follows the table when that grows.
        const int goal = i == kPartyFriends ? 2 : i == kAllStars ? static_cast<int>(kCharacters.size()) : 1;
        achievements.Add(Json{{"v", goal}, {"version", ""}});
    }
    // The minigames stand by their order, which is apart from their id: id 9 has order 12 and id 5
    // has order 23. The ids run from 1 to 17 without a gap, and MinigamePictures lists its
    // drawings by the same ids, so a new minigame needs a drawing there too. The name and the
    // analytics id are separate keys and differ for some, such as "KayakRace" and "Kayak".
    return {
        {"settings", {{"MAX_DELTA_TIME", 50}, {"ZUVI_ID", "qel"}}},
        {"minigames",
         Json::Array(
             {Json{{"id", 1}, {"order", 1}, {"name", "TimeJump"}, {"analyticsId", "TimeJump"}, {"version", ""}},
              Json{
                  {"id", 10}, {"order", 10}, {"name", "BalloonExplosion"}, {"analyticsId", "Balloon"}, {"version", ""}},
              Json{{"id", 11}, {"order", 11}, {"name", "Shell"}, {"analyticsId", "Shell"}, {"version", ""}},
              Json{{"id", 9}, {"order", 12}, {"name", "CountReact"}, {"analyticsId", "CountReact"}, {"version", ""}},
              Json{{"id", 13}, {"order", 13}, {"name", "BumperCups"}, {"analyticsId", "BumperCups"}, {"version", ""}},
              Json{{"id", 2}, {"order", 14}, {"name", "GemRoulette"}, {"analyticsId", "GemRoulette"}, {"version", ""}},
              Json{{"id", 3}, {"order", 15}, {"name", "CloseGates"}, {"analyticsId", "CloseGates"}, {"version", ""}},
              Json{{"id", 4}, {"order", 16}, {"name", "Fishing"}, {"analyticsId", "Fishing"}, {"version", ""}},
              Json{{"id", 14}, {"order", 17}, {"name", "BakeryDash"}, {"analyticsId", "BakeryDash"}, {"version", ""}},
              Json{{"id", 6}, {"order", 18}, {"name", "Dive"}, {"analyticsId", "Dive"}, {"version", ""}},
              Json{{"id", 8}, {"order", 19}, {"name", "KayakRace"}, {"analyticsId", "Kayak"}, {"version", ""}},
              Json{{"id", 16}, {"order", 20}, {"name", "Moonstruck"}, {"analyticsId", "Moonstruck"}, {"version", ""}},
              Json{{"id", 15},
                   {"order", 21},
                   {"name", "LightingGemShop"},
                   {"analyticsId", "LightingGemsHop"},
                   {"version", ""}},
              Json{{"id", 7}, {"order", 22}, {"name", "Pizza"}, {"analyticsId", "Pizza"}, {"version", ""}},
              Json{{"id", 5}, {"order", 23}, {"name", "ZPW"}, {"analyticsId", "ZPW"}, {"version", ""}},
              Json{{"id", 17},
                   {"order", 24},
                   {"name", "RollingBalls"},
                   {"analyticsId", "RollingBalls"},
                   {"version", ""}},
              Json{{"id", 12},
                   {"order", 25},
                   {"name", "ObstacleCourse"},
                   {"analyticsId", "ObstacleCourse"},
                   {"version", ""}}})},
        {"characters", characters},
        {"boards", Json::Array({Json{{"sceneId", "Board1"},
                                     {"bundleId", "board_1"},
                                     {"analyticsId", "Tobbin"},
                                     {"version", ""},
                                     {"order", 1},
                                     {"id", 1}}})},
        {"achievements", achievements},
    };
}

void AddSounds(Pavo::sample::SampleGame& sample) {
    // The game finds its sounds by their place in the list, so every id gets one, in order.
    for (int handle = 0; handle < SoundDemo::kSoundCount; ++handle) {
        const std::string id = "sound_" + std::to_string(handle);
        if (IsMusic(handle)) {
            sample.AddMusic(id, Music(4, handle), 1);
        } else {
            // The tone's first argument climbs by 6 a handle, so that neighbouring effects differ:
            // handle 10 gets 500 and handle 11 gets 506.
            sample.AddSound(id, Tone(440 + 6.f * static_cast<float>(handle), 0.1f));
        }
    }
    // Voice lines are found by name.
    for (const Character& character : kCharacters) {
        std::string name = character.name;
        // The lambda takes an unsigned char because std::tolower is undefined for negative values,
        // which a plain char may hold.
        std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        // An id is "vo_", the name in lower case, an underscore and the event, so Darva's begin
        // with "vo_darva_". The three events share one tone and carry the "vo" flag.
        for (const std::string_view event :
             {SoundDemo::EVENT_VO_ACTION, SoundDemo::EVENT_VO_HIT, SoundDemo::EVENT_VO_WIN})
            sample.AddSound("vo_" + name + "_" + std::string(event), Tone(330, 0.2f), {{"vo", true}});
    }
}

}  // namespace samples::party

void samples::Party(Game& game) {
    using namespace party;
    game.Listed("A party board game");
    // The sample is filled part by part through this one object, and Finish comes after the last
    // part has been added.
    Pavo::sample::SampleGame sample(game, QEL::PavoProfile());
    sample.config = Config();
    AddSounds(sample);
    AddStrings(sample.screens);
    AddScreens(sample);
    AddWorld(sample, game);
    sample.Finish();
}
