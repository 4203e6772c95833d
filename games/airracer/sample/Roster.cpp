/*
 * Fills a content bundle with the sample game's pilots, rivals, races, cups and new-player record,
 * and builds the nodes for its sounds and voice lines. The entries refer to one another by name: a
 * bare name for a picture, sound or data record, and a leading "@" for a template, so a rename has
 * to be made at both ends. AddRoster runs through pilots, races and cups, then ties them together
 * in one roster record and a GameManager template. AudioManager and RaceVoices return their nodes
 * instead of adding them as templates, and leave placing them to the caller.
 */
#include "games/airracer/shell/Roster.h"
#include "games/airracer/sample/Content.h"
#include "tools/content/Faces.h"
#include "tools/content/Picture.h"
#include "tools/content/Sound.h"

namespace samples::racer {
namespace {

using TQVarlowRacer::UnlockType;

/// The pilots' faces show largest, the chosen one at its picture's own size (some 550 pixels upright on a tablet):
/// drawn in shapes at that size, the face as much of the disc as the emoji's was, and as many units across as the
/// other portraits, 128.
constexpr int kPortraitPixels = 128, kPilotPixels = 512, kPilotFacePixels = kPilotPixels * 92 / kPortraitPixels;
// Scales with the picture so that its size in units stays put: 100 * 512 / 128 is 400 pixels per
// unit, and 512 / 400 is 1.28 units, the same as 128 pixels at 100 per unit.
constexpr float kPilotPixelsPerUnit = 100.f * kPilotPixels / kPortraitPixels;
/// The rivals' faces show on the races' listings and the lost race's card, some 330 pixels across on a large tablet:
/// drawn in shapes at that size, as many units across as the other portraits.
constexpr int kRivalPixels = 384, kRivalFacePixels = kRivalPixels * 92 / kPortraitPixels;
// The same sum for the rivals gives 300, and 384 / 300 is again 1.28 units. Change kRivalPixels
// alone and this follows.
constexpr float kRivalPixelsPerUnit = 100.f * kRivalPixels / kPortraitPixels;

// The face is drawn afresh at its final size, 384 * 92 / 128 = 276 pixels, and not scaled up from
// a smaller picture.
Picture Portrait(Picture (*face)(int), Color color) { return Disc(kRivalPixels, color).Draw(face(kRivalFacePixels)); }
/// A locked rival: the face's outline, dark on grey.
Picture Shadow(Picture (*face)(int)) { return Disc(kRivalPixels, kGrey).Draw(face(kRivalFacePixels).Tint(kInk)); }

// Like Portrait, but for the pilots' larger disc: a face of 368 pixels on one of 512.
Picture PilotPortrait(Picture (*face)(int), Color color) {
    return Disc(kPilotPixels, color).Draw(face(kPilotFacePixels));
}

// The id serves as the data's name, as its "id" field and as the stem of the picture's name.
// RaceVoices builds its field names from the same ids, so a new pilot needs an entry there too.
// The "hello" voice is one that AudioManager defines.
void AddPilot(Bundle& bundle, const std::string& id, Picture (*face)(int), Color color, Json texts) {
    bundle.Add(id + "Face", PilotPortrait(face, color), {{"pixelsPerUnit", kPilotPixelsPerUnit}});
    bundle.AddData(id, Our("PlayerData"),
                   texts.Merge({{"id", id}, {"profileImage", id + "Face"}, {"selectedVO", "hello"}}));
}

// Makes five entries for each rival, all named from the rival's own name: for Pip they are
// PipFace, PipShadow, PipShip, Pip and PipRace. The cups in AddRoster list the races by the last
// of these. The number is the race's place within its cup and not in the whole roster, which is
// why Juno and Vesk both have 1.
void AddRaces(Bundle& bundle) {
    const struct {
        std::string rival;
        Picture (*face)(int);
        std::string company;
        Color color;
        int speed, number, environment;
    } races[] = {{"Pip", PenguinFace, "Team Frost", kSky, 125, 1, 0},
                 {"Mo", FrogFace, "Team Lily", kGreen, 135, 2, 0},
                 {"Juno", OwlFace, "Team Dusk", kPurple, 150, 1, 1},
                 {"Vesk", DragonFace, "Team Ember", kRed, 160, 1, 1}};
    // The bindings take the struct's members by position, so a member that is moved or added in
    // the struct must be moved or added here and in the rows above.
    for (const auto& [rival, face, company, color, speed, number, environment] : races) {
        const Json atTheirSize = {{"pixelsPerUnit", kRivalPixelsPerUnit}};
        bundle.Add(rival + "Face", Portrait(face, color), atTheirSize);
        bundle.Add(rival + "Shadow", Shadow(face), atTheirSize);
        bundle.AddTemplate(RivalShip(bundle, rival + "Ship", color));
        bundle.AddData(rival, Our("OpponentData"),
                       {{"name", rival},
                        {"company", company},
                        {"title", "the ace of " + company},
                        {"unlockedImage", rival + "Face"},
                        {"lockedImage", rival + "Shadow"},
                        {"startingGateImage", rival + "Face"},
                        {"shipPrefab", "@" + rival + "Ship"}});
        bundle.AddData(rival + "Race", Our("RaceData"),
                       {{"name", "Race " + std::to_string(number)},
                        {"opponentData", rival},
                        {"CupVariantPrefab", "@Course"},
                        {"environmentIndex", environment},
                        {"opponentSpeed", speed},
                        {"opponentSpeedOverrideMax", 5}});
    }
}

// Adds a cup in three linked entries: the picture's template, the prize that shows it, and the cup
// that gives the prize. The caller's fields carry what differs between cups, such as the levels or
// a second line of text, and the name and prize are merged into them.
void AddCup(Bundle& bundle, const std::string& name, UnlockType prize, std::string_view picture, Json fields) {
    bundle.AddTemplate(ui::Icon(name + " Picture", picture, 170));
    bundle.AddData(name + " Prize", Our("UnlockItem"),
                   {{".type", prize}, {"unlockPartImage", "@" + name + " Picture"}});
    bundle.AddData(name, Our("CupData"), fields.Merge({{"name", name}, {"unlockItem", name + " Prize"}}));
}

// Builds the progress of one cup for a new player. The first race shares the cup's own flag and
// the others start locked: CupProgress(true, 2) gives an open cup with races open, locked. The
// loop starts at 1 because the first race is already in the list, so a count below 1 would still
// give one race.
Json CupProgress(bool unlocked, int races) {
    Json progress = List({Json{{"unlocked", unlocked}}});
    for (int race = 1; race < races; ++race) progress.Add(Json{{"unlocked", false}});
    return {{"unlocked", unlocked}, {"races", progress}};
}

}  // namespace

void AddRoster(Bundle& bundle) {
    AddPilot(
        bundle, "dorv", FoxFace, kYellow,
        {{"name", "Dorv"}, {"company", "Team Comet"}, {"personality", "Quick and bold"}, {"quote", "Catch my tail!"}});
    AddPilot(bundle, "yemm", BunnyFace, kPink,
             {{"name", "Yemm"},
              {"company", "Team Clover"},
              {"personality", "Calm and clever"},
              {"quote", "Every ring counts."}});
    // Wing1 and Engine1, which the first two cups show as prizes, come from AddPartIcons in
    // Ships.cpp. The rocket is the one prize picture added here.
    AddRaces(bundle);
    bundle.Add("rocket", Emoji("🚀"));
    AddCup(bundle, "Lagoon Cup", UnlockType::Wing, "Wing1", {{"levels", List({"PipRace", "MoRace"})}});
    // The ship is the last cup's prize, and that cup is Vesk's race alone: a won race of a cup that gives the ship
    // leads nowhere further, so a cup of two races before it would leave Vesk's race offered by no Next.
    AddCup(bundle, "Sunset Cup", UnlockType::Engine, "Engine1", {{"levels", List({"JunoRace"})}});
    // The last cup in the roster, so PlayerProgress::GetNextRace finds nothing after its race.
    AddCup(bundle, "Ember Cup", UnlockType::Ship, "rocket",
           {{"levels", List({"VeskRace"})}, {"textLine2", "You are the champion!"}});
    // The order of the cups is the order of play: GetNextRace goes from the last race of one cup
    // to the first race of the next. Saved progress refers to cups by their position here, not by
    // name.
    bundle.AddData(
        "Roster", Our("RosterData"),
        {{"cups", List({"Lagoon Cup", "Sunset Cup", "Ember Cup"})}, {"player1", "dorv"}, {"player2", "yemm"}});

    // The counts 2, 1, 1 repeat the lengths of the levels lists above, in the roster's order.
    // PlayerProgress::Load measures a stored record against this one, filling in cups and races it
    // lacks and refusing a record that has more, so a race added to a cup must be counted here as
    // well. The version equals currentVersionNumber below, so a fresh record does not count as
    // outdated.
    const Json newPlayer = {{"version", 1},
                            {"cups", List({CupProgress(true, 2), CupProgress(false, 1), CupProgress(false, 1)})}};
    bundle.AddTemplate(Node("GameManager")
                           .With(Our("GameManager"), {{"rosterData", "Roster"}})
                           .With(Our("PlayerProgress"), {{"currentVersionNumber", 1}, {"data", newPlayer}}));
}

Node AudioManager(Bundle& bundle) {
    // Does two things at once: puts the sound in the bundle under the name plus "Sound", and
    // returns the record that points to it. Each name must therefore be unique across the sounds,
    // voices and music lists, which share one bundle.
    const auto entry = [&](const std::string& name, const Sound& sound, float volume = 0.7f, bool loop = false) {
        bundle.Add(name + "Sound", sound);
        return Json{{"name", name}, {"clip", name + "Sound"}, {"volume", volume}, {"loop", loop}};
    };
    const Json sounds = List(
        {entry("engineStart", Sweep(60, 220, 0.7f)), entry("defaultButton", Tone(660, 0.1f)),
         entry("transition", Sweep(300, 700, 0.15f)), entry("helpButton", Tone(780, 0.1f)),
         entry("backButton", Tone(440, 0.1f)), entry("mute", Tone(330, 0.1f)), entry("pause", Melody({7, 0}, 0.08f)),
         entry("gate", Melody({12, 16}, 0.08f)), entry("gate2", Melody({14, 19}, 0.08f)), entry("crash", Noise(0.4f)),
         entry("shields", Melody({0, 7, 12}, 0.07f)), entry("boost", Sweep(200, 1200, 0.5f)),
         entry("gateMiss", Sweep(400, 150)), entry("startingGateBeep1", Tone(440)),
         entry("startingGateBeep2", Tone(880, 0.5f)), entry("shipIdle", Sweep(90, 90, 0.5f), 0.15f, true),
         entry("crowd", Noise(1), 0.2f), entry("raceStinger", Melody({0, 4, 7, 12})),
         entry("zibbo", Melody({19, 24, 21}, 0.06f))});
    const Json voices =
        List({entry("hello", Voice("Let's fly")), entry("ready", Voice("Get ready")), entry("go", Voice("Go")),
              entry("yay", Voice("Woo hoo")), entry("oops", Voice("Oh no")), entry("cheer", Voice("Keep going"))});
    // Music loops, unlike the voices and nearly all the sounds, where the engine's idle hum is the
    // exception.
    const Json music =
        List({entry("ambientMusic1", Music(4, 1), 0.6f, true), entry("raceMusic3", Music(4, 5), 0.6f, true)});
    return Node("AudioManager").With(Our("AudioManager"), {{"sounds", sounds}, {"voices", voices}, {"music", music}});
}

// Gives each pilot five fields named by id and occasion, such as dorvWinVO or yemmCrashVO, each a
// list with one voice. The names yay, oops and cheer must match entries in AudioManager's voices.
Node RaceVoices() {
    Json lines = {{"encourageVO", List({"cheer"})}};
    for (const std::string pilot : {"dorv", "yemm"}) {
        for (const char* good : {"PositiveVO", "WinVO"}) lines.Set(pilot + good, List({"yay"}));
        for (const char* bad : {"NegativeVO", "CrashVO", "CriticalVO"}) lines.Set(pilot + bad, List({"oops"}));
    }
    return Node("RaceVO").With(Our("RaceVO"), lines);
}

}  // namespace samples::racer
