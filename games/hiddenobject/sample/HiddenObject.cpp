/*
 * Builds the sample hidden-object game from code: tables of things and characters, a JSON
 * configuration, generated tones, and effect bursts. Build is the entry that ties them together,
 * passing one SampleGame through the steps for sounds, strings, screens and level. The names in
 * the tables are the link between the parts, because the configuration lists them and the level
 * makes clips from them. Config comes first, since the effects are later written into its result,
 * and Finish comes last.
 */
#include <algorithm>

#include "games/hiddenobject/PavoProfile.h"
#include "games/hiddenobject/data/Sounds.h"
#include "games/hiddenobject/sample/Content.h"
#include "tools/content/Particles.h"
#include "tools/content/Samples.h"
#include "tools/content/Scenery.h"

namespace samples::hiddenobject {

using namespace content;
using engine::Json;

// A name is also the stem of the thing's clips, "milk_stand" and "milk_hud", and the size letter
// sets both the size flags in the configuration and the size of the picture. The three ingredients
// that Config names have to stay in this list, or the stall would have none to offer.
const std::vector<Thing> kThings = {
    {"policecar", "🚓", 'L'},  {"foodcart", "🛒", 'L'},  {"armor", "🛡️", 'M'},       {"phonebooth", "☎️", 'M'},
    {"tobbinbike", "🚲", 'M'}, {"milk", "🥛", 'S'},      {"croisant", "🥐", 'S'},   {"omelette", "🍳", 'S'},
    {"bag", "👜", 'S'},        {"pot", "🏺", 'S', true}, {"vase", "🌷", 'S', true},
};

// The dish stands here and not in kThings, so the stall never offers the finished dish as a thing
// to choose, while its "_hud" picture is still made.
const std::vector<Thing> kStreetThings = {
    {"stroller", "🛴", 'M'},  {"cart", "🧺", 'M'},    {"motorcycle", "🏍️", 'L'},   {"bicycle", "🚴", 'M'},
    {"bench", "🪑", 'M'},     {"trash", "🗑️", 'S'},   {"flowerjar", "🪴", 'S'},    {"guitar", "🎸", 'S'},
    {"sign01", "🚏", 'M'},    {"lantern", "🏮", 'S'}, {"bottle", "🍾", 'S', true}, {"bucket", "🪣", 'S', true},
    {kDish, kDishEmoji, 'S'}, {"ball", "⚽", 'S'},
};

// A look-alike of a lead is named after it with "clone" added. The shells game relies on that word
// to tell the two apart, so a new look-alike of a lead needs it as well.
const std::vector<Friend> kCharacters = {
    {"tobbin", "🧒"},
    {"tildy", "👧"},
    {"lirra", "👩"},
    {"harvick", "🧔"},
    {"bofflin", "👴"},
    {"grubnik", "🧙"},
    {"tobbinclone01", "👦", true},
    {"tobbinclone02", "🧑", true},
    {"tildyclone01", "👱", true},
    {"tildyclone02", "🙎", true},
    {"lirraclone01", "🙍", true},
    {"lirraclone02", "💁", true},
    {"harvickclone01", "👨", true},
    {"harvickclone02", "🙋", true},
    {"bofflinclone01", "🧓", true},
    {"bofflinclone02", "👵", true},
    {"grubnikclone01", "🧝", true},
    {"grubnikclone02", "🧞", true},
    {"granny", "👵", true},
    {"kid", "👶", true},
    {"girl", "💃", true},
    {"guy1", "🕺", true},
    {"guy2", "🤵", true},
    {"guy3", "👷", true},
};

// The street takes these in turn for its five fronts, so with two colours the first, third and
// fifth are alike.
const std::vector<engine::Color> kStreetFronts = {kYellow, engine::Color::Hex(0x7FCF9A)};

namespace {

// Makes the configuration's row for a thing. The size letter becomes three flags in the order S,
// M, L, so 'M' gives 0, 1, 0; another letter would set none of them.
Json ObjectEntry(const Thing& thing) {
    Json entry{
        {"name", thing.name},
        {"sizes", Json::Array({thing.size == 'S' ? 1 : 0, thing.size == 'M' ? 1 : 0, thing.size == 'L' ? 1 : 0})},
        {"usecolor", thing.tinted}};
    // Zone keys have two digits, "Z04" but "Z12". Only zone 4 is set, which matches the "04" in
    // the slot names of the sample's maps, such as "HOZ04S_1".
    for (int zone = 1; zone <= 12; ++zone)
        entry.Set(zone < 10 ? "Z0" + std::to_string(zone) : "Z" + std::to_string(zone), zone == 4 ? 1 : 0);
    // A thing that is not tinted gets no "color" key at all.
    if (thing.tinted) entry.Set("color", Json::Array({230, 120, 60}));
    return entry;
}

Json Limits(const std::string& map, float xMin, float xMax, float yMin, float yMax) {
    return {{"name", map}, {"xminbase", xMin}, {"xmaxbase", xMax}, {"yminbase", yMin}, {"ymaxbase", yMax}};
}

Json Trophy(const char* type, int id, int objective) {
    return {{"type", type}, {"idData", id}, {"objective", objective}};
}

}  // namespace

Json Config() {
    // The stall holds the things of both lists that are no food of the cooking's but its ingredients; the street
    // holds every thing of the country's journal, so that its levels fill the journal.
    Json stall = Json::Array();
    for (const Thing& thing : kThings) stall.Add(ObjectEntry(thing));
    Json street = stall;
    for (const Thing& thing : kStreetThings) street.Add(ObjectEntry(thing));
    Json limits = Json::Array();
    limits.Add(Limits("map2", 0, 2000, 0, 1100));
    // These names have to match the clips that AddMiniGameMap makes, "minigame2_1" to
    // "minigame2_4".
    for (int type = 1; type <= 4; ++type) limits.Add(Limits("minigame2_" + std::to_string(type), 0, 1280, 0, 720));
    Json lists = Json::Array();
    // The right ingredients are the stall's only foods, so that a child who cannot read the hint can still tell them.
    lists.Add({{"name", "minigame2_1"},
               {"result", kDish},
               {"ingredients", Json::Array({"milk", "croisant", "omelette"})},
               {"sizes", Json::Array({"S", "S", "S"})}});
    Json trophies = Json::Array();
    // Runs in step with the objectives below, and the place in the list gives the id:
    // "click_objects" is second, so it gets id 2 and objective 10. An entry put in the middle
    // shifts the ids after it, and the loop's 12 has to follow the length of both lists.
    const char* types[] = {"first_hidden",      "click_objects",           "click_characters", "interact_landmarks",
                           "minigame_tildy",    "minigame_harvick",        "minigame_bofflin", "country_all_characters",
                           "country_completed", "unlock_total_characters", "unlock_all_area",  "total_hidden_tobbin"};
    const int objectives[] = {1, 10, 3, 1, 1, 1, 1, 1, 1, 1, 1, 52};
    for (int i = 0; i < 12; ++i) trophies.Add(Trophy(types[i], i + 1, objectives[i]));
    // The "effects" key is not set here; Build adds it once the bursts that it names are made.
    return {{"settings",
             {{"MAX_DELTA_TIME", 50},
              {"gestureMinScaleNoTouching", 1},
              {"gestureMaxScaleNoTouching", 1.6f},
              {"gestureMinScaleTouching", 0.9f},
              {"gestureMaxScaleTouching", 1.7f},
              {"timeForHint", 8000},
              {"miniGameTime_1", 30},
              {"miniGameTime_2", 25},
              {"miniGameTime_3", 30},
              {"miniGameTime_4", 25}}},
            {"objects", street},
            {"objects_minigame", stall},
            {"mapsLimits", limits},
            {"minigameLists", lists},
            {"achievements", trophies}};
}

// Gives every handle a sound under its own id, and the start of the id chooses the kind: music,
// voice or a short effect. The pitch climbs with the handle so that neighbours sound different:
// handle 10 gives 380 as a voice and 540 as an effect.
void AddSounds(Pavo::sample::SampleGame& sample) {
    using namespace TrvHidden::Sounds;
    for (int handle = 0; handle < kCount; ++handle) {
        const std::string id = kNames.at(static_cast<std::size_t>(handle));
        if (id.starts_with("MUS_")) {
            sample.AddMusic(id, Music(4, handle), 1);
        } else if (id.starts_with("SND_VO_")) {
            // The "vo" mark is set for voices alone; the test for them has to come before the
            // general case, which takes whatever is left.
            sample.AddSound(id, Tone(330 + 5.f * static_cast<float>(handle), 0.3f), {{"vo", true}});
        } else {
            sample.AddSound(id, Tone(440 + 10.f * static_cast<float>(handle), 0.12f));
        }
    }
}

}  // namespace samples::hiddenobject

// Passes an empty function, so the plain sample gets no additions.
void samples::Hiddenobject(Game& game) { hiddenobject::Build(game, {}); }

void samples::hiddenobject::Build(Game& game, const std::function<void(Pavo::sample::SampleGame&)>& more) {
    game.Listed("A hidden-object travel game");
    Pavo::sample::SampleGame sample(game, TrvHidden::PavoProfile());
    // Replaces the whole configuration, so it has to come before the effects are set in it.
    sample.config = Config();
    Bundle& init = sample.initBundle();
    Node globe = Sphere("prefab_metamap", kBlue, 1);
    globe.Add(Sphere("Land", kGreen, 0.45f).At(0, 0.2f, -0.32f));
    globe.Add(Sphere("Island", kGreen, 0.3f).At(0.3f, -0.25f, -0.3f));
    init.AddTemplate(std::move(globe));
    // The light that the map's globe turns under; without it the globe shows only the dim ambient light.
    sample.bootScene().Add(Sun());
    Json effects = Json::Array();
    const std::pair<const char*, engine::Color> bursts[] = {{"FxTap", kWhite},
                                                            {"FxTapGood", kYellow},
                                                            {"FxSparks1", kYellow},
                                                            {"FxSparks2", kOrange},
                                                            {"FxSparks3", kPink},
                                                            {"FxHiddenTobbin", kGreen},
                                                            {"FxHiddenTobbin2", kGreen},
                                                            {"guiFxWin", kYellow},
                                                            {"guiFxSparks1", kYellow},
                                                            {"FxQHTrail2", kYellow},
                                                            {"FxQHTrail", kYellow},
                                                            {"guiFxPlay", kOrange},
                                                            {"guiFxFirework", kPink},
                                                            {"FxHint", kWhite},
                                                            {"guiFxGlowMinigameBig", kYellow},
                                                            {"guiFxGlowMinigameSmall", kYellow}};
    // A star's sparkle flies to a counter, which counts the star when the sparkle arrives: it sparkles on until its
    // flight frees it, however long a slow phone makes the flight.
    const std::string_view trails[] = {"FxQHTrail", "FxQHTrail2"};
    // Each burst is made twice over under one name: as a template in the first bundle, and as a
    // row of the effects table that says which bundle holds it. A name in one and not the other
    // would leave the effect incomplete.
    for (const auto& [name, color] : bursts) {
        // Only the two trails loop; the other bursts get no extra settings.
        const bool trail = std::ranges::find(trails, name) != std::end(trails);
        init.AddTemplate(InCanvas(ParticleBurst(init, name, color, 60, trail ? Json{{"loop", true}} : Json{})));
        effects.Add({{"n", name}, {"f", ""}, {"s", 1}, {"ab", init.name()}});
    }
    sample.config.Set("effects", effects);
    AddSounds(sample);
    AddStrings(sample.screens);
    AddScreens(sample);
    AddLevel(sample, game);
    // Runs after the sample's own parts, so that the additions find them in place, and before
    // Finish. The test is needed because calling an empty std::function throws.
    if (more) more(sample);
    sample.Finish();
}
