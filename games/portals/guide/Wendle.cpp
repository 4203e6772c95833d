/*
 * Drives the guide's spoken lines: what is said, when, and how the figure shows itself meanwhile.
 * `OnUpdate` counts time and starts scripted lines during onboarding or random ones otherwise,
 * while a separate routine speaks in the hub according to the saved flags. Each play method first
 * stops the previous line's routines, then `Say` starts the voice and the talking animation, and
 * the edition's presence object adds fades or slides timed by the line's length.
 * `InitGlobalWendle` must supply a figure and phrases before timed lines can run. Tap handling and
 * the double-tap hint follow at the end.
 */
#include "games/portals/guide/Wendle.h"

#include <algorithm>
#include <utility>

#include "container/Debug.h"
#include "games/portals/audio/AudioManager.h"
#include "games/portals/global/GameManager.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"

namespace Portals {

using namespace engine;

namespace {
constexpr float kHubLineDelay = 1.5f;
constexpr float kNextLineGap = 0.25f;
constexpr float kCompanionIn = 0;
constexpr float kCompanionOut = 690;
constexpr float kCompanionInSeconds = 0.35f;
constexpr float kCompanionOutSeconds = 0.15f;
constexpr float kTapCoolDown = 5;
constexpr float kHintFadeInSeconds = 0.5f;
constexpr std::string_view kHubFigure = "WendleSpr_Global";
// Every play operation stops these; the planned start of the game is not among them, so a line said between the last
// scripted line's start and its end no longer withdraws it.
constexpr std::string_view kTalk = "AnimateWendleTalk";
constexpr std::string_view kHubRoutine = "PlayHubWendle";
constexpr std::string_view kNonArFlag = "SetNonArInitialFalse";

/// The play scene's phrase table; each play scene's replaces the last.
PerLaunch<Ref<WendleOnboardingPhrases>> phraseTable;

void Hide(SceneObject& figure, Color hidden) {
    if (const Ref<SpriteRenderer> sprite = figure.GetComponent<SpriteRenderer>()) sprite->color = hidden;
}

void SetTalking(SceneObject& figure, bool talking) {
    if (const Ref<Animator> animator = figure.GetComponent<Animator>()) animator->SetBool("isTalking", talking);
}

// The reference leads into the live record, which a load replaces, so fetch it again after a wait
// instead of holding it across one.
const Cookies& CookiesNow() { return Progress().cookies; }

constexpr float kFigureFadeSeconds = 0.5f;
constexpr std::string_view kOceanWorldLine = "vo-wendle-go-to-under-water-ocean-world";

/// How the guide shows itself around its lines: what an edition's look adds to each way of speaking.
class GuidePresence {
public:
    virtual ~GuidePresence() = default;
    // Called once the figure has its hidden colour, so a fade in started here begins from hidden.
    virtual void ModeEntered(WendleController& guide, SceneObject& figure, GlobalWendleType type) const = 0;
    virtual void Welcomed(WendleController& guide, const std::string& key, float length) const = 0;
    virtual void SaidRandomly(WendleController& guide, float length) const = 0;
    /// `previous` is the figure of the one-shot line before.
    virtual void SaidOnce(WendleController& guide, const Ref<SceneObject>& previous, SceneObject& figure,
                          float length) const = 0;
    virtual void SaidInSeries(WendleController& guide, const std::string& key, float length, bool last) const = 0;
    virtual bool Blinks() const = 0;
};

/// The figure stays see-through; a companion picture slides in at the screen's edge while lines are said in a world.
class SlidingCompanion final : public GuidePresence {
public:
    void ModeEntered(WendleController&, SceneObject&, GlobalWendleType) const override {}
    void Welcomed(WendleController& guide, const std::string& key, float) const override {
        // This slide in has no slide out of its own: `SaidInSeries` sends the picture away after
        // part 5.
        if (key == WendleOnboardingPhrases::Phrase(Phrases::VANTOREL_PART_1)) {
            guide.SlideCompanion(kCompanionIn, kCompanionInSeconds);
        }
        if (key == CurrentEdition().welcomeSlideLine) guide.SlideCompanionInAndOut();
    }
    void SaidRandomly(WendleController&, float) const override {}
    void SaidOnce(WendleController& guide, const Ref<SceneObject>&, SceneObject&, float) const override {
        const Ref<GameManager> manager = GameManager::Instance();
        if (manager && !manager->isLobby && !manager->isTrophyRoom) guide.SlideCompanionInAndOut();
    }
    void SaidInSeries(WendleController& guide, const std::string& key, float length, bool) const override {
        // The line's length becomes the delay: with a 4 second line the picture starts to leave at
        // 4 seconds and is out at 4.15.
        if (key == WendleOnboardingPhrases::Phrase(Phrases::VANTOREL_PART_5)) {
            guide.SlideCompanion(kCompanionOut, kCompanionOutSeconds, length);
        }
    }
    bool Blinks() const override { return false; }
};

/// The figure fades in for its lines and out when they end; in the Trophy Room and the onboarding it stays in sight.
class FadingFigure final : public GuidePresence {
public:
    void ModeEntered(WendleController& guide, SceneObject& figure, GlobalWendleType type) const override {
        if (type != GlobalWendleType::WORLD_GLOBAL) guide.FadeOnWendle(figure);
    }
    void Welcomed(WendleController& guide, const std::string&, float length) const override {
        SaidRandomly(guide, length);
    }
    void SaidRandomly(WendleController& guide, float length) const override {
        // In the other modes the figure has stood in sight since `ModeEntered`, and fading it off
        // here would leave it hidden between lines.
        if (guide.globalWendleType != GlobalWendleType::WORLD_GLOBAL || !guide.globalWendle) return;
        guide.FadeOnWendle(*guide.globalWendle);
        // The delay counts from now, not from the end of the fade in: for a 3 second line the
        // figure is fully visible at 0.5, begins to fade at 3 and is hidden at 3.5.
        guide.FadeOffWendle(*guide.globalWendle, length);
    }
    void SaidOnce(WendleController& guide, const Ref<SceneObject>& previous, SceneObject& figure,
                  float length) const override {
        if (previous) guide.HideSilenceLastWendle(*previous);
        guide.FadeOnWendle(figure);
        guide.FadeOffWendle(figure, length);
    }
    void SaidInSeries(WendleController& guide, const std::string&, float length, bool last) const override {
        // Earlier lines of the series leave the figure in sight; the final one sends it off once
        // its voice has ended.
        if (last && guide.globalWendle) guide.FadeOffWendle(*guide.globalWendle, length);
    }
    bool Blinks() const override { return true; }
};

// Both objects are constant and hold no state; whatever must last between calls lives in the
// controller passed in.
constexpr SlidingCompanion kSlidingCompanion;
constexpr FadingFigure kFadingFigure;

// Chosen again at each call, so the answer follows the current edition. A look the switch does not
// name falls back to the sliding companion.
const GuidePresence& Presence() {
    switch (CurrentEdition().guideLook) {
        case GuideLook::FadingFigure: return kFadingFigure;
        case GuideLook::SlidingCompanion: break;
    }
    return kSlidingCompanion;
}

bool InAR() {
    const Ref<GameManager> manager = GameManager::Instance();
    return manager && manager->isAR;
}
}  // namespace

// Both sets of names lead to the same fields, so renaming a described field means changing its
// alias target too.
void WendleOnboardingPhrases::Describe(Type<WendleOnboardingPhrases>& type) {
    type.Field("INITIAL_VO_AR", &WendleOnboardingPhrases::INITIAL_VO_AR)
        .Field("INITIAL_VO_NONAR", &WendleOnboardingPhrases::INITIAL_VO_NONAR)
        .Field("VANTOREL_PART_1_VO", &WendleOnboardingPhrases::VANTOREL_PART_1_VO)
        .Field("VANTOREL_PART_2_VO", &WendleOnboardingPhrases::VANTOREL_PART_2_VO)
        .Field("VANTOREL_PART_3_VO", &WendleOnboardingPhrases::VANTOREL_PART_3_VO)
        .Field("VANTOREL_PART_4_VO", &WendleOnboardingPhrases::VANTOREL_PART_4_VO)
        .Field("VANTOREL_PART_5_VO", &WendleOnboardingPhrases::VANTOREL_PART_5_VO)
        .Field("VANTOREL_COMPLETE_VO", &WendleOnboardingPhrases::VANTOREL_COMPLETE_VO)
        .Field("TROPHY_ROOM_REMINDER_VO", &WendleOnboardingPhrases::TROPHY_ROOM_REMINDER_VO)
        .Alias("LARKSPIRE_PART_1_VO", "VANTOREL_PART_1_VO")
        .Alias("LARKSPIRE_PART_2_VO", "VANTOREL_PART_2_VO")
        .Alias("LARKSPIRE_PART_3_VO", "VANTOREL_PART_3_VO")
        .Alias("LARKSPIRE_PART_4_VO", "VANTOREL_PART_4_VO")
        .Alias("LARKSPIRE_PART_5_VO", "VANTOREL_PART_5_VO")
        .Alias("LARKSPIRE_COMPLETE_VO", "VANTOREL_COMPLETE_VO");
}

// The map is filled from the described fields, so these must hold their values before creation; a
// later change to one does not reach the map. The table is published last, when the map is
// complete.
void WendleOnboardingPhrases::OnCreate() {
    onboardingPhrases = {{Phrases::INITIAL_AR, INITIAL_VO_AR},
                         {Phrases::INITIAL_NONAR, INITIAL_VO_NONAR},
                         {Phrases::VANTOREL_PART_1, VANTOREL_PART_1_VO},
                         {Phrases::VANTOREL_PART_2, VANTOREL_PART_2_VO},
                         {Phrases::VANTOREL_PART_3, VANTOREL_PART_3_VO},
                         {Phrases::VANTOREL_PART_4, VANTOREL_PART_4_VO},
                         {Phrases::VANTOREL_PART_5, VANTOREL_PART_5_VO},
                         {Phrases::VANTOREL_COMPLETE, VANTOREL_COMPLETE_VO},
                         {Phrases::TROPHY_ROOM_REMINDER, TROPHY_ROOM_REMINDER_VO}};
    *phraseTable = *this;
}

// A phrase without an entry gives an empty string instead of throwing, and `Phrase` does the same
// while no table exists.
std::string WendleOnboardingPhrases::GetPhrase(Phrases phrase) const {
    const auto found = onboardingPhrases.find(phrase);
    return found == onboardingPhrases.end() ? std::string() : found->second;
}

std::string WendleOnboardingPhrases::Phrase(Phrases phrase) {
    const Ref<WendleOnboardingPhrases> table = *phraseTable;
    return table ? table->GetPhrase(phrase) : std::string();
}

void WendleController::Describe(Type<WendleController>& type) {
    type.Field("StartGame", &WendleController::StartGame)
        .Field("PreStartGame", &WendleController::PreStartGame)
        .Field("NonArInitialFinished", &WendleController::NonArInitialFinished)
        .Field("NonArInitialRepeated", &WendleController::NonArInitialRepeated)
        .Field("quessaIMG", &WendleController::quessaIMG)
        .Field("hiddenColor", &WendleController::hiddenColor)
        .Field("visibleColor", &WendleController::visibleColor)
        .Field("minTick", &WendleController::minTick)
        .Field("maxTick", &WendleController::maxTick)
        .Field("blinkPercentChance", &WendleController::blinkPercentChance)
        .Field("targetBlinkTick", &WendleController::targetBlinkTick)
        .Field("wendleHubRepeatRate", &WendleController::wendleHubRepeatRate)
        .Method("InitWendleController", &WendleController::InitWendleController)
        .Method("PlayWelcome", &WendleController::PlayWelcome)
        .Method("PlayWendleSeriesRandom", &WendleController::PlayWendleSeriesRandom)
        .Method("PlayWendleSeriesFixed", &WendleController::PlayWendleSeriesFixed)
        .Method("ResetWendleRepeating", &WendleController::ResetWendleRepeating)
        .Method("RepeatInitialNonAr", &WendleController::RepeatInitialNonAr);
}

// Measures whichever clip the voice holds at the moment of the call, so read it after the line has
// been started. Without a clip it gives 0, and waits built on it shrink to nothing.
float WendleController::VoiceLength() {
    const Ref<AudioClip> clip = AudioManager::Instance().voice().clip();
    return clip ? clip->length() : 0;
}

void WendleController::StopLines() {
    // Routines are stopped by name, so one started under a name outside this list outlives a new
    // line.
    for (const std::string_view routine : {kTalk, kHubRoutine, kNonArFlag}) StopRoutines(routine);
}

float WendleController::Say(SceneObject& figure, const std::string& key) {
    // Goes first, because the length read next is that of the clip now in the voice. Stopping the
    // previous line is left to the callers.
    AudioManager::Instance().PlayVO(key, AudioManager::kNoOverride);
    const float length = VoiceLength();
    StartRoutine(AnimateWendleTalk(figure, length), kTalk);
    return length;
}

Routine WendleController::AnimateWendleTalk(Ref<SceneObject> figure, float duration) {
    // Kept after the line ends, so that `AttemptBlink` can blink the figure that spoke last.
    wendleToAnimate = figure;
    SetTalking(*figure, true);
    co_await Seconds(duration);
    // The figure may have been destroyed during the wait, so the reference is tested again before
    // use.
    if (figure) SetTalking(*figure, false);
}

void WendleController::SlideCompanion(float to, float seconds, float delay) {
    if (!quessaIMG) return;
    Tween::AnchoredMoveX(quessaIMG->rect(), to, seconds).SetEase(Ease::InOutQuad).SetDelay(delay);
}

// The way out waits as long as the line that plays when the way in ends.
void WendleController::SlideCompanionInAndOut() {
    if (!quessaIMG) return;
    // The slide out is planned when the slide in completes, and the voice length is read only
    // then. With a 2 second clip the picture is in at 0.35 seconds, starts out at 2.35 and is out
    // at 2.5.
    Tween::AnchoredMoveX(quessaIMG->rect(), kCompanionIn, kCompanionInSeconds)
        .SetEase(Ease::InOutQuad)
        .OnComplete({this, [this] { SlideCompanion(kCompanionOut, kCompanionOutSeconds, VoiceLength()); }});
}

void WendleController::PlayWendleOneShot(SceneObject& figure, const std::string& key) {
    StopLines();
    // Taken before `lastWendle` is overwritten, or the presence would be handed the new figure as
    // the previous one.
    const Ref<SceneObject> previous = lastWendle;
    wendle = figure;
    lastWendle = figure;
    const float length = Say(figure, key);
    Presence().SaidOnce(*this, previous, figure, length);
}

// Leaves `lastWendle` alone and does not involve the presence, so a tapped figure talks without
// fades or slides and does not count as the last one-shot speaker.
void WendleController::PlayTappedWendle(SceneObject& figure, const std::string& key) {
    StopLines();
    wendle = figure;
    Say(figure, key);
}

void WendleController::PlayWendleSeriesRandom(const std::string& key) {
    StopLines();
    if (!globalWendle) return;
    Presence().SaidRandomly(*this, Say(*globalWendle, key));
}

void WendleController::PlayWendleSeriesFixed() {
    StopLines();
    // The index is not moved here; `FixedWendlePhrase` advances it after the call. Once it has
    // passed the end, a call does no more than stop routines.
    if (!globalWendle || wendlePhraseIndex >= static_cast<int>(wendlePhrases.size())) return;
    const std::string& key = wendlePhrases.at(static_cast<std::size_t>(wendlePhraseIndex));
    const float length = Say(*globalWendle, key);
    const bool last = wendlePhraseIndex == static_cast<int>(wendlePhrases.size()) - 1;
    Presence().SaidInSeries(*this, key, length, last);
    if (last) {
        // Raised as the last line begins, while `StartGame` follows when the line's length has
        // passed, so listeners have the duration of the line to prepare.
        PreStartGame.Raise();
        StartRoutine(DelayStartGameInvoke(), "DelayStartGameInvoke");
    }
}

Routine WendleController::DelayStartGameInvoke() {
    // The length is taken once, before the wait, so another clip started meanwhile does not shift
    // the start of the game.
    co_await Seconds(VoiceLength());
    StartGame.Raise();
}

void WendleController::PlayWelcome(const std::string& key) {
    StopLines();
    // Without a figure nothing is said, yet the presence is still told, so the companion picture
    // can slide in on the key alone.
    const float length = globalWendle ? Say(*globalWendle, key) : 0;
    Presence().Welcomed(*this, key, length);
}

void WendleController::InitGlobalWendle(SceneObject& figure, const std::vector<std::string>& phrases,
                                        GlobalWendleType type) {
    wendlePhrases = phrases;
    globalWendleType = type;
    wendlePhraseIndex = 0;
    globalWendle = figure;
    // Must precede `ModeEntered`, since hiding the figure afterwards would work against the fade
    // in that may start there.
    Hide(figure, hiddenColor);
    Presence().ModeEntered(*this, figure, type);
    // Onboarding counts from 0 to the edition's delay before its first line; the other modes aim
    // for a random tick between `minTick` and `maxTick`.
    if (type == GlobalWendleType::ONBOARDING) {
        currentTick = 0;
        targetTick = CurrentEdition().onboardingFirstLineDelay;
    } else {
        targetTick = GetNewTick();
    }
}

float WendleController::GetNewTick() const { return Random::Range(minTick, maxTick); }

void WendleController::FadeOnWendle(SceneObject& figure) const {
    if (const Ref<SpriteRenderer> sprite = figure.GetComponent<SpriteRenderer>()) {
        Tween::Tint(*sprite, visibleColor, kFigureFadeSeconds).SetEase(Ease::Linear);
    }
}

void WendleController::FadeOffWendle(SceneObject& figure, float delay) const {
    if (const Ref<SpriteRenderer> sprite = figure.GetComponent<SpriteRenderer>()) {
        Tween::Tint(*sprite, hiddenColor, kFigureFadeSeconds).SetEase(Ease::Linear).SetDelay(delay);
    }
}

void WendleController::BlinkHandling() {
    if (currentBlinkTick < targetBlinkTick) {
        currentBlinkTick += Time::Delta();
        return;
    }
    // Restarts even when the attempt draws no blink, so `targetBlinkTick` is the time between
    // chances, not between blinks.
    currentBlinkTick = 0;
    AttemptBlink();
}

void WendleController::AttemptBlink() {
    // With a chance of 0.3, a draw of 0.2 blinks and one of 0.5 does not. A playing voice also
    // rules it out, which keeps a blink from cutting into the talking animation.
    if (!(Random::Range(0.f, 1.f) < blinkPercentChance) || AudioManager::Instance().voice().IsPlaying()) return;
    if (!wendleToAnimate) return;
    if (const Ref<Animator> animator = wendleToAnimate->GetComponent<Animator>()) animator->Play("Blink");
}

std::string WendleController::GetRandomPhrase() const {
    if (wendlePhrases.empty()) return {};
    if (!CurrentEdition().randomPhraseSkipsLast) return Random::Pick(wendlePhrases);
    // The upper bound is exclusive: 4 phrases draw from 0 to 2 and skip the last. A single phrase
    // would give a bound of 0, so it is raised to 1 and that phrase is still drawn.
    const int drawn = Random::Range(0, std::max(1, static_cast<int>(wendlePhrases.size()) - 1));
    return wendlePhrases.at(static_cast<std::size_t>(drawn));
}

void WendleController::OnUpdate() {
    if (globalWendle) {
        if (globalWendleType == GlobalWendleType::ONBOARDING) {
            FixedWendlePhrase();
        } else {
            RandomWendlePhrase();
        }
        if (Presence().Blinks()) BlinkHandling();
    }
    const Ref<GameManager> manager = GameManager::Instance();
    // `wasKickedOff` holds the repeat back until `PlayHubWendle` has been through one of its
    // stages, so the timer does not double the first hub line.
    if (!manager || !manager->isLobby || !wasKickedOff) return;
    // The rate is an interval in seconds: at 20, the routine starts after 20 seconds and then adds
    // its own 1.5 second wait before it speaks.
    if (currentWendleHubRepeater < wendleHubRepeatRate) {
        currentWendleHubRepeater += Time::Delta();
        return;
    }
    currentWendleHubRepeater = 0;
    StartRoutine(PlayHubWendle(), kHubRoutine);
}

void WendleController::RandomWendlePhrase() {
    if (currentTick < targetTick) {
        currentTick += Time::Delta();
        return;
    }
    // Rearmed before the checks below, so a turn that falls while the voice is playing is dropped,
    // not postponed.
    currentTick = 0;
    targetTick = GetNewTick();
    if (AudioManager::Instance().voice().IsPlaying() || wendlePhrases.empty()) return;
    if (globalWendleType == GlobalWendleType::WORLD_GLOBAL) {
        PlayWendleOneShot(*globalWendle, GetRandomPhrase());
    } else if (CurrentEdition().chattersInTrophyRoom) {
        PlayWendleSeriesRandom(GetRandomPhrase());
    }
}

void WendleController::FixedWendlePhrase() {
    if (currentTick < targetTick) {
        currentTick += Time::Delta();
        return;
    }
    if (wendlePhraseIndex < static_cast<int>(wendlePhrases.size())) {
        PlayWendleSeriesFixed();
        // Advanced after the call, because `PlayWendleSeriesFixed` reads the index to pick the
        // phrase and to tell whether it is the last.
        ++wendlePhraseIndex;
    }
    // A 3 second line sets the next one for 3.25 seconds later. After the last phrase the timer
    // goes on rearming, but nothing more is said.
    targetTick = VoiceLength() + kNextLineGap;
    currentTick = 0;
}

void WendleController::InitWendleController() {
    // Found by object name, so renaming the object in the scene silences the hub lines;
    // `PlayHubWendle` tests the reference before each of them.
    hubWendle = SceneObject::Find(kHubFigure);
    if (hubWendle) Hide(*hubWendle, hiddenColor);
    const Cookies& cookies = CookiesNow();
    // This condition and the next exclude each other through `InAR()`, so at most one hub routine
    // starts here.
    if (cookies.viewedNonARHelp && !InAR()) StartRoutine(PlayHubWendle(), kHubRoutine);
    if (cookies.justWorld1 && InAR()) StartRoutine(PlayHubWendle(), kHubRoutine);
}

Routine WendleController::PlayHubWendle() {
    if (CookiesNow().justWorld1) {
        co_await Seconds(kHubLineDelay);
        if (hubWendle) {
            if (InAR()) {
                PlayWendleOneShot(*hubWendle, WendleOnboardingPhrases::Phrase(Phrases::INITIAL_AR));
            } else {
                PlayWendleOneShot(*hubWendle, WendleOnboardingPhrases::Phrase(Phrases::INITIAL_NONAR));
                RepeatInitialNonAr();
                // Has to follow `PlayWendleOneShot`, whose `StopLines` would otherwise stop this
                // routine as well.
                StartRoutine(SetNonArInitialFalse(VoiceLength()), kNonArFlag);
            }
        }
        wasKickedOff = true;
    }
    // The flags are read again because they may have changed during the wait above. Once
    // `isWendleTappable` is true this reminder gives way to the ocean line below.
    if (const Cookies& cookies = CookiesNow(); !cookies.justWorld1 && cookies.onBoarding && !cookies.isWendleTappable) {
        co_await Seconds(kHubLineDelay);
        if (hubWendle) PlayWendleOneShot(*hubWendle, WendleOnboardingPhrases::Phrase(Phrases::TROPHY_ROOM_REMINDER));
        wasKickedOff = true;
    }
    // The Trophy Room seen, the onboarding's last hub line sends the child on to the ocean world.
    const Cookies& cookies = CookiesNow();
    if (!CurrentEdition().sendsGuideToOcean || !cookies.isWendleTappable || !cookies.onBoarding) co_return;
    co_await Seconds(kHubLineDelay);
    if (hubWendle) PlayWendleOneShot(*hubWendle, std::string(kOceanWorldLine));
    wasKickedOff = true;
}

Routine WendleController::SetNonArInitialFalse(float delay) {
    co_await Seconds(delay);
    // Sets the flag to true, despite the routine's name. `exchange` returns the old value, so the
    // event is not raised again until `RepeatInitialNonAr` has cleared the flag.
    if (std::exchange(nonARInitialFinished, true)) co_return;
    NonArInitialFinished.Raise();
}

void WendleController::RepeatInitialNonAr() {
    // The first time the line plays, the flag is still false and no event is raised; only a line
    // that has finished before counts as repeated.
    if (!std::exchange(nonARInitialFinished, false)) return;
    NonArInitialRepeated.Raise();
}

void WendleController::HideGlobalWendle(SceneObject& figure) const { Hide(figure, hiddenColor); }

void WendleInteraction::Describe(Type<WendleInteraction>& type) {
    type.Field("OnActivateComplete", &WendleInteraction::OnActivateComplete)
        .Method("Activate", &WendleInteraction::Activate);
}

void WendleInteraction::Activate() {
    // Taps during the cool-down are ignored, not queued: after one accepted at second 10, the next
    // counts from second 15.
    if (wasActivated) return;
    OnActivateComplete.Raise(*this);
    StartRoutine(ActivatedCoolDown(), "ActivatedCoolDown");
}

Routine WendleInteraction::ActivatedCoolDown() {
    wasActivated = true;
    co_await Seconds(kTapCoolDown);
    wasActivated = false;
}

void WendleTapController::Describe(Type<WendleTapController>& type) {
    type.Field("wendleController", &WendleTapController::wendleController)
        .Method("OnActivateComplete", &WendleTapController::OnActivateComplete);
}

void WendleTapController::OnActivateComplete(WendleInteraction&) {
    if (!wendleController || !wendleController->globalWendle) return;
    wendleController->PlayTappedWendle(*wendleController->globalWendle, wendleController->GetRandomPhrase());
}

// Connects in code the same handler that `Describe` offers to scenes by name.
void WendleTapController::InitWendleTapController(WendleInteraction& interaction) {
    interaction.OnActivateComplete.Add(this, &WendleTapController::OnActivateComplete);
}

void Wendle::Describe(Type<Wendle>& type) { type.Field("animator", &Wendle::animator); }

void DoubleTapHandler::Describe(Type<DoubleTapHandler>& type) {
    type.Field("handAnimator", &DoubleTapHandler::handAnimator)
        .Method("ShowDoubleTap", &DoubleTapHandler::ShowDoubleTap)
        .Method("HideDoubleTap", &DoubleTapHandler::HideDoubleTap)
        .Method("DisableDoubleTap", &DoubleTapHandler::DisableDoubleTap)
        .Method("DoDoubleTap", &DoubleTapHandler::DoDoubleTap);
}

void DoubleTapHandler::OnStart() { canvasGroup = GetComponent<CanvasGroup>(); }

void DoubleTapHandler::ShowDoubleTap() {
    // After a completed double tap the hint no longer appears, since `DoDoubleTap` sets this flag
    // and nothing here clears it.
    if (doDoubleTap) return;
    // Looked up again in case the hint is asked for before `OnStart` has run.
    if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
    if (canvasGroup) Tween::Fade(*canvasGroup, 1, kHintFadeInSeconds).SetEase(Ease::Linear);
    if (handAnimator) handAnimator->SetBool("start", true);
}

// Editions whose hint fades away keep its touch settings; one that hides it at once also stops it catching touches.
void DoubleTapHandler::HideDoubleTap() {
    const float fade = CurrentEdition().hintFadeSeconds;
    if (!(fade > 0)) {
        DisableDoubleTap();
        return;
    }
    if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
    if (!canvasGroup) return;
    // A fade in still under way would bring the hint back.
    Tween::KillAll(*canvasGroup);
    // The hand is reset only when the fade completes, so it keeps its motion while the hint can
    // still be seen.
    Tween::Fade(*canvasGroup, 0, fade).SetEase(Ease::Linear).OnComplete({this, [this] {
                                                                             if (handAnimator)
                                                                                 handAnimator->SetBool("start", false);
                                                                         }});
}

void DoubleTapHandler::DisableDoubleTap() {
    if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
    if (!canvasGroup) return;
    // Comes before the alpha is set, because a fade still running would overwrite the 0.
    Tween::KillAll(*canvasGroup);
    canvasGroup->alpha = 0;
    canvasGroup->interactable = false;
    canvasGroup->blocksRaycasts = false;
}

void DoubleTapHandler::DoDoubleTap() {
    // Set before hiding, so a later `ShowDoubleTap` returns at once.
    doDoubleTap = true;
    HideDoubleTap();
    Debug::Log("double tap?");
}

}  // namespace Portals
