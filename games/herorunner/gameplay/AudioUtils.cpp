/*
 * Plays the game's sounds through the audio manager and decides which voice line may be heard.
 * Voice lines go through PlayVO(), which keeps one shared channel and weighs priorities; other
 * sounds go straight to Play(). The level and cutscene hooks pick a line by the loaded level's
 * order index and the hero being played, then hand it over at once, after a delay or as a
 * sequence. Waiting is done in routines run by one of the managers, so it needs that manager to
 * exist. Routines and the channel keep pointers to sounds, which must therefore outlive them.
 */
#include "games/herorunner/gameplay/AudioUtils.h"

#include "container/Debug.h"
#include "frameworks/vyk/audio/AudioManager.h"
#include "games/herorunner/app/ApplicationManager.h"
#include "games/herorunner/app/Names.h"
#include "games/herorunner/boss/Zaptor.h"
#include "games/herorunner/effects/GameCutscene.h"
#include "games/herorunner/level/GameplayManager.h"
#include "games/herorunner/level/LevelManager.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"

namespace Kestro::AudioUtils {
namespace {

using A = AudioEnum;

constexpr float kStartLineDelay = 2.5f;
// Priorities are compared in PlayVO(): a higher one cuts off the line being spoken, an equal or
// lower one is refused. So story beats tutorial, tutorial beats the boss's chatter, and that beats
// the hero's.
constexpr int kStoryPriority = 100;
constexpr int kTutorialPriority = 10;
constexpr int kHeroLinePriority = 1, kBossLinePriority = 2;
constexpr float kJumpLineChance = 0.2f;
constexpr float kLoopWaitMin = 15, kLoopWaitMax = 20;

bool Playing() { return GameplayManager::Exists() && GameplayManager::Instance()->IsPlaying; }

// Takes the list by value, because the routine runs on after its caller has returned. The list
// must not be empty, as Pick() needs something to choose from. Play has to be under way when it
// starts, and the first check that finds it stopped ends the loop for good.
engine::Routine Loop(std::vector<const VYK::AudioValue*> events, float waitMin, float waitMax, bool isVO,
                     int priority) {
    while (Playing()) {
        co_await engine::Seconds(engine::Random::Range(waitMin, waitMax));
        // Play may have stopped during the wait, which lasts up to 20 seconds for the chatter
        // loops.
        if (!Playing()) co_return;
        if (isVO) {
            PlayVO(*engine::Random::Pick(events), priority);
        } else {
            PlayRandom(events);
        }
    }
}

/// The voice channel, for one launch.
struct VOData {
    // Stays set after a line ends by itself, so being set does not mean it is being heard; ask
    // IsPlaying() as well.
    const VYK::AudioValue* vo = nullptr;
    // Counts only while `vo` is still playing.
    int priority = 0;
};
engine::PerLaunch<VOData> lastVO;

VYK::AudioManager* Audio() { return VYK::AudioManager::Exists() ? VYK::AudioManager::Instance().Get() : nullptr; }

engine::Ref<ApplicationManager> Application() {
    return ApplicationManager::Exists() ? ApplicationManager::Instance() : nullptr;
}

/// The hero being played, 0 to 2.
int Hero() {
    const engine::Ref<ApplicationManager> application = Application();
    // Clamped because the result indexes a three-entry table through at(): 5 becomes 2 and -1
    // becomes 0. Without an application it is the first hero.
    return application ? std::clamp(application->WantedKestro(), 0, 2) : 0;
}

/// The loaded level's order index, or none outside a level.
std::optional<int> Order() {
    // An empty result equals no number, so a test such as Order() == 4 is simply false outside a
    // level.
    const engine::Ref<ApplicationManager> application = Application();
    if (!application || !application->LevelLoaded()) return std::nullopt;
    return application->LevelLoaded()->levelOrderIndex;
}

const VYK::AudioValue* ForHero(const PerHero& lines) { return lines.at(Hero()); }

/// A table of lines by order index.
const VYK::AudioValue* ByOrder(std::initializer_list<std::pair<int, PerHero>> table) {
    // Returns the current hero's entry in the matching row, or null when the order has no row or
    // no level is loaded. For order 4 and hero 1 it is the second entry of row 4. The pointer is
    // to the sound, not into the table, so it stays good after the temporary table is gone.
    const std::optional<int> order = Order();
    for (const auto& [index, lines] : table) {
        if (order == index) return ForHero(lines);
    }
    return nullptr;
}

// Checks again and again until the sound is no longer playing, whatever ended it. With no audio
// manager IsPlaying() is false, so the callback still runs.
engine::Routine WaitThen(const VYK::AudioValue* sound, int id, std::function<void()> callback) {
    co_await engine::Until([sound, id] { return !IsPlaying(*sound, id); });
    callback();
}

// Each voice line asks for the channel when its turn comes, not when the sequence starts. One that
// is refused is not tried again; the sequence goes on to the next.
engine::Routine Sequence(std::vector<const VYK::AudioValue*> sounds, bool isVO, int priority) {
    for (const VYK::AudioValue* sound : sounds) {
        const int id = isVO ? PlayVO(*sound, priority) : Play(sound->Name());
        co_await engine::Until([sound, id] { return !IsPlaying(*sound, id); });
    }
}

// Priority is weighed after the delay, against whatever is being spoken then.
engine::Routine Delayed(const VYK::AudioValue* line, float delay, int priority) {
    co_await engine::Seconds(delay);
    PlayVO(*line, priority);
}

}  // namespace

// May be a line that has already finished; null before the first line and after StopAllVO() has
// cut one off.
const VYK::AudioValue* LastVO() { return lastVO->vo; }

int Play(std::string_view sound, engine::Ref<engine::Transform> playOn) {
    VYK::AudioManager* audio = Audio();
    return audio ? audio->Play(sound, playOn) : -1;
}

// The callback waits in a routine on the application; without one the sound plays but the callback
// is dropped. The sound's address is kept until then, so do not pass a temporary.
int Play(const VYK::AudioValue& sound, engine::Ref<engine::Transform> playOn, std::function<void()> callback) {
    const int id = Play(sound.Name(), playOn);
    if (callback) {
        if (const engine::Ref<ApplicationManager> application = Application()) {
            application->StartRoutine(WaitThen(&sound, id, std::move(callback)));
        }
    }
    return id;
}

void PlayRandom(const std::vector<const VYK::AudioValue*>& sounds) {
    if (!sounds.empty()) Play(engine::Random::Pick(sounds)->Name());
}

bool IsPlaying(const VYK::AudioValue& sound, int id) {
    VYK::AudioManager* audio = Audio();
    return audio && audio->IsPlaying(sound, id);
}

void Stop(const VYK::AudioValue& sound) {
    if (VYK::AudioManager* audio = Audio()) audio->Stop(sound, -1);
}

void Pause(const VYK::AudioValue& sound) {
    if (VYK::AudioManager* audio = Audio()) audio->Pause(sound, -1);
}

// The routine gets its own copy of the list, so callers may pass a temporary one. Without an
// application nothing is played.
void PlaySequence(const std::vector<const VYK::AudioValue*>& sounds, bool isVO, int priority) {
    if (sounds.empty()) return;
    if (const engine::Ref<ApplicationManager> application = Application()) {
        application->StartRoutine(Sequence(sounds, isVO, priority));
    }
}

// Returns -1 when refused, and the callback is then dropped too. While a story line (100) plays, a
// tutorial line (10) is refused, and so is a second story line; the other way round, the story
// line stops the tutorial line and takes its place. A line that has ended blocks nothing, whatever
// its priority.
int PlayVO(const VYK::AudioValue& line, int priority, std::function<void()> callback) {
    VOData& channel = *lastVO;
    if (channel.vo && IsPlaying(*channel.vo)) {
        if (channel.priority >= priority) return -1;
        Stop(*channel.vo);
        channel.vo = nullptr;
    }
    const int id = Play(line, nullptr, std::move(callback));
    // Keeps the line's address for later calls, so the line must be a lasting one such as those in
    // AudioEnum.
    channel = {&line, priority};
    return id;
}

// A name that yields no value gives -1, the same as a refusal.
int PlayVO(std::string_view line, int priority) {
    const VYK::AudioValue* value = AudioEnum::GetValue(line);
    return value ? PlayVO(*value, priority) : -1;
}

// The wait runs on the audio manager, not the application as sequences do, and the line must last
// until the delay is over.
void PlayVODelayed(const VYK::AudioValue& line, float delay, int priority) {
    if (VYK::AudioManager* audio = Audio()) audio->StartRoutine(Delayed(&line, delay, priority));
}

void PlayRandomVO(const std::vector<const VYK::AudioValue*>& lines, int priority) {
    if (!lines.empty()) PlayVO(*engine::Random::Pick(lines), priority);
}

// Clears the channel after cutting a line off, so ResumeLastVO() cannot bring it back. A line that
// had already ended is left in place.
void StopAllVO() {
    VOData& channel = *lastVO;
    if (!channel.vo || !IsPlaying(*channel.vo)) return;
    Stop(*channel.vo);
    channel.vo = nullptr;
}

// Leaves the line in the channel, which is how ResumeLastVO() finds it. Should another line take
// the channel in between, that one is resumed instead.
void PauseLastVO() {
    if (lastVO->vo && IsPlaying(*lastVO->vo)) Pause(*lastVO->vo);
}

void ResumeLastVO() {
    VYK::AudioManager* audio = Audio();
    if (lastVO->vo && audio) audio->Resume(*lastVO->vo, -1);
}

void PlayKestroVO(const PerHero& lines, int priority) {
    if (const VYK::AudioValue* line = ForHero(lines)) PlayVO(*line, priority);
}

void PlayKestroVOHurt(int priority) {
    PlayKestroVO({&A::VO_Gameplay_Kestro_Hits, &A::VO_Gameplay_Torvel_Hits, &A::VO_Gameplay_Nimbra_Hits}, priority);
}

// Silent in the tutorial, during an in-game cutscene and once Zaptor is dead. Otherwise a draw
// above 0.2 ends it, so only a small share of jumps ask for a line, and at the lowest chatter
// priority any line of priority 1 or more still being spoken wins.
void PlayKestroVOJump() {
    if (GameplayManager::Exists()) {
        const engine::Ref<GameplayManager> gameplay = GameplayManager::Instance();
        if (gameplay->inTutorial) return;
        if (gameplay->inGameCutscene && gameplay->inGameCutscene->IsPlaying()) return;
    }
    if (LevelManager::Exists() && LevelManager::Instance()->Zaptor && LevelManager::Instance()->Zaptor->IsDead())
        return;
    if (engine::Random::Unit() > kJumpLineChance) return;
    Debug::LogWarning("Play VO");
    const std::array<PerHero, 3> lines = {{
        {&A::VO_Gameplay_Kestro_Woohoo, &A::VO_Gameplay_Torvel_Woohoo, &A::VO_Gameplay_Nimbra_Woohoo},
        {&A::VO_Gameplay_Kestro_Yeah, &A::VO_Gameplay_Torvel_Yeah, &A::VO_Gameplay_Nimbra_Yeah},
        {&A::VO_Gameplay_Kestro_Efforts, &A::VO_Gameplay_Torvel_Efforts, &A::VO_Gameplay_Nimbra_Efforts},
    }};
    // Draws one of the three sets, then takes the hero's line from it; at() needs an index from 0
    // to 2.
    PlayVO(*ForHero(lines.at(engine::Random::Range(0, 3))), kHeroLinePriority);
}

// Runs on the gameplay manager, which must exist already. The empty check protects the random pick
// in the loop.
void LoopInGameRandomSFX(const std::vector<const VYK::AudioValue*>& events, float waitMin, float waitMax, bool isVO,
                         int priority) {
    if (events.empty() || !GameplayManager::Exists()) return;
    GameplayManager::Instance()->StartRoutine(Loop(events, waitMin, waitMax, isVO, priority));
}

// Only orders 4 and 6 have chatter, and tutorial levels have none. A level without data is not
// taken for a tutorial.
void PlayKestroGameplayRandomVO() {
    const GameData::Level* level = Application() ? Application()->LevelLoaded() : nullptr;
    if (level && level->data && level->data->isTutorialLevel) return;
    const VYK::AudioValue* line = ByOrder({
        {4,
         {&A::VO_Level4_BossFight1_Kestro_01, &A::VO_Level4_BossFight1_Torvel_01, &A::VO_Level4_BossFight1_Nimbra_01}},
        {6, {&A::VO_Gameplay_Kestro, &A::VO_Gameplay_Torvel, &A::VO_Gameplay_Nimbra}},
    });
    if (line) LoopInGameRandomSFX({line}, kLoopWaitMin, kLoopWaitMax, true, kHeroLinePriority);
}

void PlayZaptorGameplayRandomVO() {
    // Outside a level the order differs from both numbers, so this returns there too. The boss's
    // priority of 2 lets him cut into the hero's chatter, but not the reverse.
    if (Order() != 4 && Order() != 8) return;
    LoopInGameRandomSFX({&A::VO_Level4_BossFight1_Zaptor_01}, kLoopWaitMin, kLoopWaitMax, true, kBossLinePriority);
}

// Compares the sounds themselves, not their addresses. Without a gameplay manager there is no
// record, so no line counts as played.
bool IsTutorialVOPlayed(const VYK::AudioValue& line) {
    if (!GameplayManager::Exists()) return false;
    const std::vector<const VYK::AudioValue*>& played = GameplayManager::Instance()->tutorialVOPlayed;
    return std::ranges::any_of(played, [&](const VYK::AudioValue* each) { return each && *each == line; });
}

void PlayTutorialVO(const VYK::AudioValue& line, float delay) {
    if (IsTutorialVOPlayed(line)) return;
    // Noted before it is heard, so a second call during the delay is dropped: with a delay of 3
    // seconds, a repeat after 1 second does nothing. A line later refused by PlayVO() stays noted
    // as well.
    if (GameplayManager::Exists()) GameplayManager::Instance()->tutorialVOPlayed.push_back(&line);
    if (delay > 0) {
        PlayVODelayed(line, delay, kTutorialPriority);
    } else {
        PlayVO(line, kTutorialPriority);
    }
}

void OnStartLevel() {
    const VYK::AudioValue* line = ByOrder({
        {0, {&A::VO_Gameplay_Kestro_Yeah, &A::VO_CutScene_Intro_Torvel, &A::VO_CutScene_Intro_Nimbra}},
        {1, {&A::VO_Level1_Kestro, &A::VO_Level1_Torvel, &A::VO_Level1_Nimbra}},
        {2, {&A::VO_Level2_Kestro, &A::VO_Level2_Torvel, &A::VO_Level2_Nimbra}},
        {4, {&A::VO_Level5_Kestro, &A::VO_Level5_Torvel, &A::VO_Level5_Nimbra}},
        {6, {&A::VO_Level6_Kestro_01, &A::VO_Level6_Torvel_01, &A::VO_Level6_Nimbra_01}},
        {8,
         {&A::VO_Level8_FinalBossFight_Kestro_01, &A::VO_Level8_FinalBossFight_Torvel_01,
          &A::VO_Level8_FinalBossFight_Nimbra_01}},
    });
    if (line) PlayVODelayed(*line, kStartLineDelay, kStoryPriority);
}

// The outcome is ignored: a win and a loss sound the same. At order 7 Zaptor speaks first and the
// hero answers; at orders other than 3 and 7 the list stays empty and PlaySequence() returns at
// once.
void OnEndLevel(bool) {
    std::vector<const VYK::AudioValue*> lines;
    if (Order() == 7) {
        lines = {&A::VO_Level7_Zaptor, ForHero({&A::VO_Level7_Kestro, &A::VO_Level7_Torvel, &A::VO_Level7_Nimbra})};
    } else if (Order() == 3) {
        lines = {ForHero({&A::VO_Level3_Kestro, &A::VO_Level3_Torvel, &A::VO_Level3_Nimbra})};
    }
    PlaySequence(lines, true, kStoryPriority);
}

void OnIntroCutsceneStarted() {
    // With priority 0 this line gives way to any line of priority 1 or more, and does not start
    // over one already playing.
    if (Order() == 1) PlayVO(A::VO_Level1_Zaptor, 0);
    if (Order() == 4) {
        PlaySequence({&A::VO_Level4_BossFight1_Zaptor_02, &A::VO_Level4_BossFight1_Zaptor_03,
                      ForHero({&A::VO_Level4_BossFight1_Kestro_03, &A::VO_Level4_BossFight1_Torvel_03,
                               &A::VO_Level4_BossFight1_Nimbra_03})},
                     true, kStoryPriority);
    }
}

void OnInGameCutsceneStarted() {
    if (Order() == 2) PlayVO(A::VO_Level2_Zaptor, kStoryPriority);
    if (Order() == 6) PlayVO(A::VO_Level6_Zaptor, kStoryPriority);
}

// Has the same priority as Zaptor's line from the start of the cutscene, so the hero's reply is
// refused if that line is still being spoken.
void OnInGameCutsceneEnded() {
    const VYK::AudioValue* line = ByOrder({
        {2, {&A::VO_Level2_Kestro_02, &A::VO_Level2_Torvel_02, &A::VO_Level2_Nimbra_02}},
        {6, {&A::VO_Level6_Kestro_02, &A::VO_Level6_Torvel_02, &A::VO_Level6_Nimbra_02}},
    });
    if (line) PlayVO(*line, kStoryPriority);
}

// A win has a line only at order 8, while a loss has one at orders 4 and 8. Elsewhere nothing is
// said.
void OnFinalBlowEnded(bool win) {
    if (win) {
        if (Order() == 8) {
            PlaySequence({ForHero({&A::VO_Level8_FinalBossFight_Kestro_03, &A::VO_Level8_FinalBossFight_Torvel_03,
                                   &A::VO_Level8_FinalBossFight_Nimbra_03})},
                         true, kStoryPriority);
        }
        return;
    }
    const VYK::AudioValue* line = ByOrder({
        {4,
         {&A::VO_Level4_BossFight1_Kestro_04, &A::VO_Level4_BossFight1_Torvel_04, &A::VO_Level4_BossFight1_Nimbra_04}},
        {8,
         {&A::VO_Level8_FinalBossFight_Kestro_02, &A::VO_Level8_FinalBossFight_Torvel_02,
          &A::VO_Level8_FinalBossFight_Nimbra_02}},
    });
    if (line) PlayVO(*line, kStoryPriority);
}

}  // namespace Kestro::AudioUtils
