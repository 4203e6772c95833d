/*
 * Picks clip names, often at random, and passes them to the shared sound facade at fixed volumes.
 * Spoken lines go through Say, which queues behind whatever is waiting, or through Interrupt,
 * which empties the queue and then calls Say. Callers that must go on after speech listen to
 * OnVOEnd and call StandInForSilence once their lines are queued.
 */
#include "games/detective/sound/NivraSoundManager.h"

#include "frameworks/qzv/random/Random.h"
#include "frameworks/qzv/sound/SoundManager.h"
#include "games/detective/mystery/MysteryManager.h"
#include "platform/core/Timer.h"

namespace NivraOstrell {
namespace {

using QZV::Random;

constexpr float kVoiceVolume = 0.6f;
// A quarter of the voice's volume, so speech stays clear above the theme.
constexpr float kMusicVolume = 0.15f;
constexpr float kPraiseChance = 0.35f;
constexpr float kSilentLineSeconds = 1;

// The callers pass string literals, so the returned view outlives the list.
std::string_view OneOf(std::initializer_list<std::string_view> clips) { return Random::RandomObject(clips); }

// "Nivra_Lets_Go" becomes one of "Nivra_Lets_Go_v1" to "Nivra_Lets_Go_v4".
std::string OneOfFourTakes(std::string_view line) { return fmt::format("{}_v{}", line, Random::RandomInt(1, 4)); }

void Praise() {
    NivraSoundManager::Say(OneOf({"Nivra_Aha_v1", "Nivra_Aha_v2", "Nivra_Found_It_v1", "Nivra_Found_It_v2",
                                  "Nivra_Yeah_That_Looks_Right_v1", "Nivra_Yeah_That_Looks_Right_v2"}));
}

void Chime(float volume) { NivraSoundManager::PlaySFX(CoinFlip() ? "item_pickup_1" : "item_pickup_2", volume); }

}  // namespace

bool CoinFlip() { return Random::Unit() < 0.5f; }

void NivraSoundManager::Say(std::string_view clip) { QueueVO(clip, kVoiceVolume); }

void NivraSoundManager::Say(const VOLines& lines) {
    for (const VOLine& line : lines) QueueVO(line.voFile, line.voText, kVoiceVolume);
}

void NivraSoundManager::Interrupt(std::string_view clip) {
    // Clearing has to come first, or the new clip would be thrown out with the old ones.
    ClearVOQueue();
    Say(clip);
}

void NivraSoundManager::SkipLine() { QZV::SoundManager::Voice().Stop(); }

engine::Event<>& NivraSoundManager::OnVOEnd() { return QZV::SoundManager::Voice().OnVOEnd; }

void NivraSoundManager::StandInForSilence(engine::Callback<> handler) {
    // Call this after queueing the lines, since it judges by whether the voice is playing at that
    // moment. If it is, the handler is dropped and OnVOEnd is left to do the work.
    if (!QZV::SoundManager::Voice().IsPlaying()) engine::Timer::After(kSilentLineSeconds, std::move(handler));
}

void NivraSoundManager::PlayTheme(std::string_view music) { PlayMusic(music, kMusicVolume, 1, 0, true); }

void NivraSoundManager::PlayInterfaceSFX(std::string_view clip) { PlaySFX(clip, 0.5f); }

void NivraSoundManager::PlayPickupSFX() { Chime(0.4f); }

void NivraSoundManager::PlayGoodJobSFX() { Chime(0.2f); }

void NivraSoundManager::PlayWrongSFX() { PlaySFX("sfx_collect_wrong_item", 0.4f); }

std::string NivraSoundManager::GetObjectCountVO(int count, bool firstVariant) {
    constexpr std::array kAmounts{"One_Thing",   "Two_Things", "Three_Things", "Four_Things",
                                  "Five_Things", "Six_Things", "Seven_Things", "Eight_Things"};
    // A count of 3 with the first variant gives "Nivra_Need_Three_Things_v1". A count outside 1 to
    // 8, such as 0 or 9, falls back to "One_Thing" rather than reading past the array.
    const bool isRecorded = count >= 1 && count <= std::ssize(kAmounts);
    return fmt::format("Nivra_Need_{}_v{}", kAmounts[isRecorded ? count - 1 : 0], firstVariant ? 1 : 2);
}

void NivraSoundManager::PlaySplashVO() {
    PlayTheme("music_splash");
    QueueUniqueVO("Nivra_Nivra_Vashtari_v1", kVoiceVolume);
}

void NivraSoundManager::PlayNotebookVO() { QueueUniqueVO("Nivra_Look_At_Notebook", kVoiceVolume); }

void NivraSoundManager::PlayFoundEverythingVO() {
    Say(OneOf({"Nivra_Great_Job", "Nivra_We_Did_It", "Nivra_We_Found_Everything"}));
    Say("Nivra_Lets_Keep_Going");
}

// The first find always gets a line, even when it leaves only one or two to go. With 5 to collect,
// the third find leaves 2: half the time she says so, otherwise praise has a 35 percent chance,
// about 17 percent overall, and the rest is silence.
void NivraSoundManager::PlayCorrectItemVO(int curCollected, int maxToCollect) {
    if (curCollected == 1) return CoinFlip() ? Say("Nivra_Got_One") : Praise();
    const int left = maxToCollect - curCollected;
    if (left == 2 && CoinFlip()) return Say("Nivra_Two_To_Go");
    if (left == 1 && CoinFlip()) return Say("Nivra_Only_One_More");
    if (Random::Unit() < kPraiseChance) Praise();
}

void NivraSoundManager::PlayMysterySolvedVO() {
    // The script is read only for an authored mystery; a random one has a single fixed line.
    if (Mystery().isRandomMystery) return Say("Nivra_Mystery_Solved");
    for (const VOLine& line : Mystery().curMysteryScript->exitVOLines) Say(line.voFile);
}

void NivraSoundManager::PlayIncorrectVO() {
    // Interrupting keeps a run of wrong taps from piling up lines.
    Interrupt(OneOf({"Nivra_Hmm_It_Doesnt_Look_Like", "Nivra_Hmm_I_Dont_Think", "Nivra_Its_Not_There"}));
}

void NivraSoundManager::PlayZibboVO() { Interrupt(OneOfFourTakes("Nivra_Its_Zibbo")); }

void NivraSoundManager::PlayQuarroVO() { Interrupt(OneOfFourTakes("Nivra_Its_Quarro")); }

void NivraSoundManager::PlayLetsGoVO() { Interrupt(OneOfFourTakes("Nivra_Lets_Go")); }

void NivraSoundManager::PlayEncourageVO() {
    Interrupt(OneOf({"Nivra_Lets_Get_Going", "Nivra_Lets_Go_v2", "Nivra_Lets_Go_v3", "Nivra_Lets_Use_My_Magnifying"}));
}

void NivraSoundManager::PlayPointerVO() {
    Interrupt(OneOf({"Nivra_This_Way", "Nivra_Over_Here_v1", "Nivra_Over_Here_v2"}));
}

}  // namespace NivraOstrell
