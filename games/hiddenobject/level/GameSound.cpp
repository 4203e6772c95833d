/*
 * Turns level events into sound handles, chosen by country, character, mini-game or object name,
 * and plays them through SApplication. OnPlaySoundObjects sends a hidden object to a counter sound
 * or the checklist jingle, the train to a small state machine, and other names to a lookup table.
 * Update has to be called regularly with the elapsed milliseconds: it releases the voice locks,
 * gives the music back after a jingle and repeats the train's loop. Free gives the music back when
 * a level ends before the jingle's time is up.
 */
#include "games/hiddenobject/level/GameSound.h"

#include <array>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/sound/SoundManager.h"
#include "frameworks/pavo/util/Common.h"
#include "games/hiddenobject/Global.h"
#include "games/hiddenobject/data/DataManager.h"
#include "games/hiddenobject/data/Sounds.h"

namespace TrvHidden {
namespace {

using namespace Pavo;
using namespace Sounds;

void Play(int handle) { SApplication::PlaySound(handle, 1); }

/// One of `count` handles from `first` on, evenly.
void PlayOneOf(int first, int count) { Play(first + Common::RandomInt(0, count - 1)); }

// The arrays behind these lists live as long as the object only because the table below is
// brace-initialised in place at namespace scope. An entry filled from a temporary list elsewhere
// would be left pointing at a dead array.
struct ObjectSounds {
    int handle;
    std::initializer_list<const char*> names;
};

// The search stops at the first match, so a name should stand in one row only. Names must match
// exactly, case included.
const ObjectSounds kObjectSounds[] = {
    {HANDLE_SND_FRANCE_EIFFEL, {"eifel"}},
    {HANDLE_SND_FRANCE_STATUE, {"frgargoyle01", "frgargoyle02", "frstatue01", "frstatue02"}},
    {HANDLE_SND_GENERIC_WRONG,
     {"armor",      "award",     "bag",      "ball",       "barrel",   "bench",     "bottle",     "bucket",
      "bull",       "cart",      "chicken",  "croisant",   "currypot", "donkey",    "donkeytail", "fanmail",
      "flowercart", "flowerjar", "foodcart", "icetruck",   "lantern",  "luchador",  "tobbinbike", "milk",
      "motorcycle", "mototaxi",  "omelette", "phonebooth", "pie",      "policecar", "pot",        "radio",
      "record",     "shield",    "sign01",   "sign02",     "stroller", "sugarcane", "tableleg",   "taxisign",
      "tomatocart", "tractor",   "trash",    "truck",      "vase",     "wheel",     "whitelotus"}},
    {HANDLE_SND_GLOBAL_BICYCLE, {"bicycle"}},
    {HANDLE_SND_GLOBAL_BREAK_BOX, {"frbasket02", "frbasket03"}},
    {HANDLE_SND_GLOBAL_CAR, {"frcar01", "frcar02", "frcar03", "frstore", "incar01", "incar02"}},
    {HANDLE_SND_GLOBAL_LIGHTS,
     {"frad", "frlamp", "frlamp01", "frlamp02", "insign3", "insign4", "louvre2", "mxlamp", "podium"}},
    {HANDLE_SND_GLOBAL_SPLASH, {"buttermaker", "inpool", "uspuddlemud", "uspuddlewater"}},
    {HANDLE_SND_MEXICO_BALLOON, {"mxblueredballoon", "mxgreenballoon", "mxredballoon", "mxstripeballoon"}},
    {HANDLE_SND_MEXICO_BUSH, {"frbush01", "frbush02", "mxbush01", "mxbush02", "usbush01", "usbush02", "usbush03"}},
    {HANDLE_SND_MEXICO_CACTUS, {"frmail", "frtrashcan", "mxcacti01", "mxcacti02", "usbarrel01", "usbarrel02"}},
    {HANDLE_SND_MEXICO_CONFETTI, {"mxcandy01", "mxcandy02", "mxtrash02"}},
    {HANDLE_SND_MEXICO_CURTAIN,
     {"incloth1", "incloth2", "incloth3", "incloth4", "incloth5", "incloth6", "incloth7", "intent01", "mxwindow",
      "ustent01", "ustent02"}},
    {HANDLE_SND_MEXICO_FOUNTAIN, {"fountain", "louvre1", "mxfountain"}},
    {HANDLE_SND_MEXICO_GIFT, {"mxbluegift", "mxredgift", "mxspotgift"}},
    {HANDLE_SND_MEXICO_JAR, {"mxjar"}},
    {HANDLE_SND_MEXICO_PINATA, {"mxpinata"}},
    {HANDLE_SND_MEXICO_PLANT1,
     {"inpalm01", "inpalm02", "inpalm03", "inplant2", "mxplant01", "mxplant02", "usplant1", "usplant4"}},
    {HANDLE_SND_MEXICO_TABLE1, {"mxtable01", "mxtable02"}},
    {HANDLE_SND_MEXICO_TREE,
     {"mxtree01", "mxtree02", "mxtree03", "mxtree04", "uscorn", "uscrate", "ustree01", "ustree02", "ustree03",
      "ustree04"}},
    {HANDLE_SND_MUMBAI_BASKET, {"inbasket01", "inbasket02"}},
    {HANDLE_SND_MUMBAI_CERAMIC_BREAK, {"injar"}},
    {HANDLE_SND_MUMBAI_COW, {"incow01", "incow02", "sunbathingcow"}},
    {HANDLE_SND_MUMBAI_SITAR, {"sitar"}},
    {HANDLE_SND_MUMBAI_UMBRELLA, {"inumbrella01", "inumbrella02"}},
    {HANDLE_SND_PARIS_WINDOW,
     {"frwindow1", "frwindow2", "frwindow3", "frwindow4", "frwindow5", "frwindow6", "inwindow01", "inwindow02"}},
    {HANDLE_SND_USA_COW, {"uscow01", "uscow02"}},
    {HANDLE_SND_USA_GRAMOPHONE, {"recordplayer"}},
    {HANDLE_SND_USA_GUITAR, {"guitar"}},
    {HANDLE_SND_USA_HAYSTACK, {"cover", "usbighaystack", "ushaystack"}},
    {HANDLE_SND_USA_PIG, {"orlaine", "uspig01", "uspig02"}},
};

constexpr const char* kTrain = "intrain";

const std::pair<const char*, int> kCharacterVoices[] = {
    {Global::NAME_TOBBIN, HANDLE_SND_VO_MINIGAME1},  {Global::NAME_HARVICK, HANDLE_SND_VO_MINIGAME2},
    {Global::NAME_TILDY, HANDLE_SND_VO_MINIGAME3},   {Global::NAME_LIRRA, HANDLE_SND_VO_MINIGAME4},
    {Global::NAME_BOFFLIN, HANDLE_SND_VO_MINIGAME5}, {Global::NAME_GRUBNIK, HANDLE_SND_VO_MINIGAME6}};

const std::pair<const char*, int> kShellsVoices[] = {
    {Global::NAME_TOBBIN, HANDLE_SND_VO_MINIGAME12},  {Global::NAME_HARVICK, HANDLE_SND_VO_MINIGAME13},
    {Global::NAME_TILDY, HANDLE_SND_VO_MINIGAME14},   {Global::NAME_LIRRA, HANDLE_SND_VO_MINIGAME15},
    {Global::NAME_BOFFLIN, HANDLE_SND_VO_MINIGAME16}, {Global::NAME_GRUBNIK, HANDLE_SND_VO_MINIGAME17}};

// Callers test for a result of 0 or more, because 0 counts as a handle and -1 means that the name
// has no entry.
template <class Table>
int Lookup(const Table& table, std::string_view name) {
    for (const auto& [key, handle] : table)
        if (name == key) return handle;
    return -1;
}

// Returns true just once, on the call that reaches the limit, and clears the flag then. With steps
// of 16 ms and a limit of 2200, that is the 138th call (2208 ms). The time is left as it is, so
// whoever sets the flag again must also zero it.
bool Advance(bool& active, float& time, float dt, float limit) {
    if (!active) return false;
    time += dt;
    if (time < limit) return false;
    active = false;
    return true;
}

}  // namespace

GameSound::GameSound() { OnSetMusicGame(); }

// The country number itself serves as the music handle, so the numbering of the countries and of
// the music handles must stay in step. A country outside the range gets handle 0. Call this again
// when the country changes, but not between play and stop: OnStopMusicGame stops whatever
// idMusicGame holds at that moment.
void GameSound::OnSetMusicGame() {
    const int country = Global::Current().country;
    idMusicGame = country >= Global::COUNTRY_MEXICO && country <= Global::MAX_COUNTRIES ? country : 0;
}

void GameSound::OnPlayMusicGame() { Play(idMusicGame); }
void GameSound::OnStopMusicGame() { SApplication::StopSound(idMusicGame); }

void GameSound::OnPlayCountryVO(int country) {
    // Indexed by country less one, and not in the order of the handles: country 1 plays GAMEPLAY2
    // and country 2 plays GAMEPLAY1.
    constexpr std::array<int, 4> kVoices = {HANDLE_SND_VO_GAMEPLAY2, HANDLE_SND_VO_GAMEPLAY1, HANDLE_SND_VO_GAMEPLAY3,
                                            HANDLE_SND_VO_GAMEPLAY4};
    if (country >= 1 && country <= 4) Play(kVoices.at(static_cast<std::size_t>(country - 1)));
}

void GameSound::OnPlaySoundHiddenTobbins() {
    Play(HANDLE_SND_GLOBAL_QH_FIND);
    OnPlayVOHiddenTobbin();
}

void GameSound::OnPlayVOHiddenTobbin() {
    // During the tutorial, which speaks its own lines, and while an earlier line still holds the
    // lock, only the find sound is heard.
    if (DataManager::progress().showTutorial || m_activeHiddent) return;
    m_activeHiddent = true;
    m_timeHiddent = 0;
    // Draws this handle or the one after it, so the lines of such a group must keep consecutive
    // handles.
    PlayOneOf(HANDLE_SND_VO_GAMEPLAY17, 2);
}

// muteBG records that the music is held, which is how Update and Free know that there is something
// to undo.
void GameSound::SilenceMusic(bool silent) {
    muteBG = silent;
    if (const auto sounds = SApplication::soundManager()) sounds->SetMusicVolumeFactor(silent ? 0.f : 1.f);
}

void GameSound::OnPlaySoundObjectCheckList() {
    // A player who already has the music off is left alone: muteBG stays false, and Update then
    // restores nothing.
    if (!m_activeObjectCheckList && !SApplication::GetMuteBg()) SilenceMusic(true);
    m_activeObjectCheckList = true;
    // Each new find starts the wait over. Finds at 0 and 3000 ms bring the music back at about
    // 6500 ms, not at 3500.
    m_time = 0;
    switch (Global::Current().country) {
        case Global::COUNTRY_FRANCE: Play(HANDLE_SND_FRANCE_CHECKLIST); break;
        case Global::COUNTRY_INDIA: Play(HANDLE_SND_MUMBAI_CHECKLIST); break;
        case Global::COUNTRY_USA: Play(HANDLE_SND_USA_CHECKLIST); break;
        default: Play(HANDLE_SND_MEXICO_CHECKLIST); break;
    }
    OnTapFindingObjectVO();
}

void GameSound::OnTapFindingObjectVO() { PlayOneOf(HANDLE_SND_VO_GAMEPLAY5, 4); }
void GameSound::OnPlaySoundNPC() { Play(HANDLE_SND_GLOBAL_NPC); }

// Requests made while the lock is held are dropped and do not lengthen it, unlike those for the
// checklist jingle.
void GameSound::OnPlayVOHint() {
    if (m_activeHintVO) return;
    m_activeHintVO = true;
    m_timeHintVO = 0;
    Play(HANDLE_SND_VO_GAMEPLAY13);
}

// The index must be 0, 1 or 2; at() throws for anything else.
void GameSound::OnIdleVO(int index) {
    constexpr std::array<int, 3> kVoices = {HANDLE_SND_VO_GAMEPLAY11, HANDLE_SND_VO_GAMEPLAY12,
                                            HANDLE_SND_VO_GAMEPLAY16};
    Play(kVoices.at(static_cast<std::size_t>(index)));
}

void GameSound::OnTapLandmark() { PlayOneOf(HANDLE_SND_VO_GAMEPLAY9, 2); }

// Pages count from 1, so page 1 plays the first handle itself. All seven lines, which need
// consecutive handles, are stopped first so that a player who moves on quickly does not hear two
// at once.
void GameSound::OnPlayTotorialVO(int page) {
    for (int line = 0; line < 7; ++line) SApplication::StopSound(HANDLE_SND_VO_TUTORIAL1 + line);
    Play(HANDLE_SND_VO_TUTORIAL1 + page - 1);
}

void GameSound::OnTapCharacterVO(std::string_view idCharacter) {
    if (const int handle = Lookup(kCharacterVoices, idCharacter); handle >= 0) Play(handle);
}

void GameSound::OnPlayMinigameVO(int idMinigame, std::string_view idCharacter) {
    switch (idMinigame) {
        case 1: Play(HANDLE_SND_VO_MINIGAME7); break;
        case 2: Play(HANDLE_SND_VO_MINIGAME9); break;
        case 3: Play(HANDLE_SND_VO_MINIGAME8); break;
        case 4:
            // This mini-game has a line for each character; a name that is not in the table plays
            // nothing.
            if (const int handle = Lookup(kShellsVoices, idCharacter); handle >= 0) Play(handle);
            break;
        default: break;
    }
}

int GameSound::SoundOfObject(std::string_view nameObject) {
    for (const ObjectSounds& entry : kObjectSounds)
        for (const char* name : entry.names)
            if (nameObject == name) return entry.handle;
    return -1;
}

void GameSound::OnPlaySoundObjects(const std::string& nameObject, bool isHidden, bool isMinigame) {
    // Being hidden outranks the name: a hidden object never plays its own sound, not even the
    // train.
    if (isHidden) {
        if (isMinigame) return Play(HANDLE_SND_GLOBAL_QH_COUNTER);
        return OnPlaySoundObjectCheckList();
    }
    if (nameObject == kTrain) return OnPlayTrain();
    if (const int handle = SoundOfObject(nameObject); handle >= 0) Play(handle);
}

// The door sounds first, and Update goes over to the loop after kTrainDoor. OnReturnTrain skips
// the door and starts the loop at once.
void GameSound::OnPlayTrain() {
    m_activeSoundTrain = true;
    m_stateTrain = TRAIN_OPEN_DOOR;
    m_timeTrain = 0;
    Play(HANDLE_SND_MUMBAI_TRAIN_DOOR);
}

void GameSound::OnReturnTrain() {
    m_activeSoundTrain = true;
    m_stateTrain = TRAIN_LOOP;
    m_timeTrain = 0;
    Play(HANDLE_SND_MUMBAI_TRAIN_LOOP);
}

void GameSound::OnStopTrain() {
    // Clearing the flag matters as much as stopping the sound, since Update would otherwise start
    // the loop again.
    m_activeSoundTrain = false;
    m_stateTrain = TRAIN_STOP;
    m_timeTrain = 0;
    SApplication::StopSound(HANDLE_SND_MUMBAI_TRAIN_LOOP);
}

void GameSound::Update(float dt) {
    Advance(m_activeHiddent, m_timeHiddent, dt, kTimeHiddenVoice);
    Advance(m_activeHintVO, m_timeHintVO, dt, TIME_ENABLED_HINT);
    // Advance must stand first in the condition: it moves the timer on, and with muteBG tested
    // first the lock would never open when the music was not held.
    if (Advance(m_activeObjectCheckList, m_time, dt, TIME_OBJECT_CHECKLIST) && muteBG) SilenceMusic(false);
    if (!m_activeSoundTrain) return;
    m_timeTrain += dt;
    const float limit = m_stateTrain == TRAIN_OPEN_DOOR ? kTrainDoor : kTrainLoop;
    if (m_timeTrain < limit) return;
    // Both states lead here, so the loop is started again every kTrainLoop. After OnPlayTrain at 0
    // ms it starts at about 500, 2500 and 4500. Time beyond the limit is dropped, so the starts
    // drift later by up to one step each.
    m_stateTrain = TRAIN_LOOP;
    m_timeTrain = 0;
    Play(HANDLE_SND_MUMBAI_TRAIN_LOOP);
}

void GameSound::Free() {
    if (muteBG) SilenceMusic(false);
}

}  // namespace TrvHidden
