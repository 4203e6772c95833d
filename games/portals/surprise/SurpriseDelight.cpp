/*
 * Runs a surprise from its activation through effects, sounds, speech and optional reset, and
 * links each cloned surprise to its content record. ActivateSurpriseDelight raises its events
 * first, then starts the effects, leaving everything timed to routines that wait and then act.
 * SurpriseDelightController clones the prefabs of the active world, attaches a record to each
 * clone and subscribes to its OnActivateComplete, so one activation also leads to tracking, a
 * sound, a hidden item and a spoken answer. The two classes share state through
 * surpriseDelightData, which must be set before the event arrives.
 */
#include "games/portals/surprise/SurpriseDelight.h"

#include "games/portals/audio/AudioManager.h"
#include "games/portals/global/GameManager.h"
#include "games/portals/guide/Wendle.h"
#include "games/portals/utilities/Analytics.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/core/Random.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Scenes.h"

namespace Portals {

using namespace engine;

namespace {
void PlayEffect(const std::string& name) {
    if (!name.empty()) AudioManager::Instance().PlaySFX(name);
}

// Gives null for an empty name, a missing object or an object without a T, so callers need just
// one test.
template <class T>
Ref<T> OnActiveObject(const std::string& name) {
    if (name.empty()) return nullptr;
    const Ref<SceneObject> found = SceneObject::Find(name);
    return found ? found->GetComponent<T>() : nullptr;
}
}  // namespace

// wasActivated and surpriseDelightData are left out because code sets them at run time.
void SurpriseDelight::Describe(Type<SurpriseDelight>& type) {
    type.Field("OnActivateComplete", &SurpriseDelight::OnActivateComplete)
        .Field("objectToHideOnFinish", &SurpriseDelight::objectToHideOnFinish)
        .Field("particleSystemGO", &SurpriseDelight::particleSystemGO)
        .Field("sdAnimators", &SurpriseDelight::sdAnimators)
        .Field("animationKeyedAudioClip", &SurpriseDelight::animationKeyedAudioClip)
        .Field("OnInteractionComplete", &SurpriseDelight::OnInteractionComplete)
        .Field("OnMainAnimationFinishedPlaying", &SurpriseDelight::OnMainAnimationFinishedPlaying)
        .Field("delayedAudio", &SurpriseDelight::delayedAudio)
        .Field("audioDelay", &SurpriseDelight::audioDelay)
        .Field("audioClips", &SurpriseDelight::audioClips)
        .Field("voClip", &SurpriseDelight::voClip)
        .Field("startLoopingRandomClipDelay", &SurpriseDelight::startLoopingRandomClipDelay)
        .Field("endLoopingRandomClipDelay", &SurpriseDelight::endLoopingRandomClipDelay)
        .Field("nextRandMin", &SurpriseDelight::nextRandMin)
        .Field("nextRandMax", &SurpriseDelight::nextRandMax)
        .Field("isReplayable", &SurpriseDelight::isReplayable)
        .Field("replayableDelay", &SurpriseDelight::replayableDelay)
        .Field("voDelay", &SurpriseDelight::voDelay)
        .Field("voAudioClips", &SurpriseDelight::voAudioClips)
        .Field("animationKeyedAnimation", &SurpriseDelight::animationKeyedAnimation)
        .Field("targetSceneObjectWithAnimator", &SurpriseDelight::targetSceneObjectWithAnimator)
        .Field("targetTimelineDirector", &SurpriseDelight::targetTimelineDirector)
        .Method("ActivateSurpriseDelight", &SurpriseDelight::ActivateSurpriseDelight)
        .Method("PlayAnimationKeyedAudio", &SurpriseDelight::PlayAnimationKeyedAudio)
        .Method("PlayAnimationKeyedAudioString", &SurpriseDelight::PlayAnimationKeyedAudioString)
        .Method("PlayAnimationKeyedAnimation", &SurpriseDelight::PlayAnimationKeyedAnimation)
        .Method("PlayTimelineDirector", &SurpriseDelight::PlayTimelineDirector)
        .Method("OnMainAnimationFinishedPlay", &SurpriseDelight::OnMainAnimationFinishedPlay);
}

// Inactive objects are searched too, so a controller that is switched off is still found. The
// result may be null, which PlayVOWithDelay checks after its wait.
void SurpriseDelight::OnCreate() { wendleController = FindComponent<WendleController>(Inactive::Include); }

// While wasActivated is true, further calls do nothing. A replayable surprise gets the flag
// cleared by ActivatedCoolDown; any other keeps it and so runs once.
void SurpriseDelight::ActivateSurpriseDelight() {
    if (wasActivated) return;
    if (isReplayable) {
        StartRoutine(ActivatedCoolDown(), "ActivatedCoolDown");
    } else {
        wasActivated = true;
    }
    // Listeners are told before this object's own effects start, so the event marks an accepted
    // activation and not the end of an animation.
    OnActivateComplete.Raise(*this);
    OnInteractionComplete.Raise();
    const Edition& edition = CurrentEdition();
    // The edition decides whether the particle object is switched on or its ParticleSystem is
    // played with the object's active state left alone.
    if (particleSystemGO && edition.surpriseShowsParticleObject) {
        particleSystemGO->SetActive(true);
    } else if (particleSystemGO) {
        if (const Ref<ParticleSystem> particles = particleSystemGO->GetComponent<ParticleSystem>()) particles->Play();
    }
    // With this flag on, an empty voClip means no line is spoken here; with it off, voClip is
    // ignored and the line starts after the animators and timeline. Either way the words come from
    // voAudioClips.
    const bool lineFollowsVoClip = edition.surpriseLineFollowsVoClip;
    if (lineFollowsVoClip && !voClip.empty()) SayLine();
    for (const Ref<Animator>& animator : sdAnimators) {
        if (animator) animator->SetBool("interact", true);
    }
    SetActive(objectToHideOnFinish, false);
    if (const Ref<TimelinePlayer> timeline = OnActiveObject<TimelinePlayer>(targetTimelineDirector)) timeline->Play();
    if (!lineFollowsVoClip) SayLine();
    if (!delayedAudio.empty()) StartRoutine(PlayAudioWithDelay(audioDelay, delayedAudio));
    if (!audioClips.empty()) {
        QueueRandomClip(startLoopingRandomClipDelay);
        // Both delays count from the activation. With a start delay of 2, an end delay of 10 and
        // both random bounds at 3, clips play at about 2, 5 and 8 seconds, and the one waiting for
        // 11 is stopped.
        StartRoutine(StopRandomAudioClipForever(endLoopingRandomClipDelay));
    }
}

void SurpriseDelight::SayLine() {
    if (voAudioClips.empty()) return;
    // The line is picked now, before the delay, and Random::Pick is reached only with a list that
    // has entries.
    StartRoutine(PlayVOWithDelay(voDelay, Random::Pick(voAudioClips)));
}

Routine SurpriseDelight::ActivatedCoolDown() {
    wasActivated = true;
    co_await Seconds(replayableDelay);
    wasActivated = false;
    // Clearing "interact" undoes what the activation set, so the next activation changes the
    // parameter again.
    for (const Ref<Animator>& animator : sdAnimators) {
        if (animator) animator->SetBool("interact", false);
    }
}

// The text is taken by value because the coroutine keeps its own copy across the wait; a reference
// could outlive the caller's string.
Routine SurpriseDelight::PlayVOWithDelay(float delay, std::string audio) {
    co_await Seconds(delay);
    if (wendleController && wendleController->globalWendle) {
        wendleController->PlayWendleOneShot(*wendleController->globalWendle, audio);
    }
}

Routine SurpriseDelight::PlayAudioWithDelay(float delay, std::string audio) {
    co_await Seconds(delay);
    PlayEffect(audio);
}

// Each sound is chosen as its wait begins; the next step of the loop is a routine of its own, so one stop ends all.
Routine SurpriseDelight::PlayRandomAudioClipForever(float delay) {
    const std::string sound = Random::Pick(audioClips);
    co_await Seconds(delay);
    PlayEffect(sound);
    QueueRandomClip(Random::Range(nextRandMin, nextRandMax));
}

void SurpriseDelight::QueueRandomClip(float delay) {
    // Every handle is kept, including those of finished steps, until StopRandomAudioClipForever
    // takes the list.
    audioLoopCorountines.push_back(StartRoutine(PlayRandomAudioClipForever(delay)));
}

Routine SurpriseDelight::StopRandomAudioClipForever(float delay) {
    co_await Seconds(delay);
    // The exchange empties the member before any loop is stopped, so clips queued later start a
    // new list.
    for (const RoutineHandle& loop : std::exchange(audioLoopCorountines, {})) loop.Stop();
}

void SurpriseDelight::PlayAnimationKeyedAudio() { PlayEffect(animationKeyedAudioClip); }

void SurpriseDelight::PlayAnimationKeyedAudioString(const std::string& targetClip) { PlayEffect(targetClip); }

void SurpriseDelight::PlayAnimationKeyedAnimation() {
    // The target is looked up again on each call, so a changed name takes effect at the next one.
    animationKeyedAnimator = OnActiveObject<Animator>(targetSceneObjectWithAnimator);
    if (animationKeyedAnimator) animationKeyedAnimator->Play(animationKeyedAnimation, 0, 0.f);
}

void SurpriseDelight::PlayTimelineDirector() {
    if (const Ref<TimelinePlayer> timeline = OnActiveObject<TimelinePlayer>(targetTimelineDirector)) timeline->Play();
}

void SurpriseDelightController::Describe(Type<SurpriseDelightController>& type) {
    type.Field("wendleController", &SurpriseDelightController::wendleController)
        .Method("InitializeSurpriseDelightController", &SurpriseDelightController::InitializeSurpriseDelightController);
}

// Does nothing unless there is an active world with at least one round and a scene object to hold
// the clones.
void SurpriseDelightController::InitializeSurpriseDelightController() {
    const Ref<GameManager> manager = GameManager::Instance();
    if (!manager || !manager->activeWorld || manager->activeWorld->worldRounds.empty()) return;
    if (!manager->worldSceneObjectReference) return;
    surpriseDelightLst = manager->activeWorld->surpriseDelightDataLst;
    for (const Ref<SurpriseDelightData>& record : surpriseDelightLst) {
        if (!record || !record->prefab) continue;
        SceneObject& made = Clone(*record->prefab, manager->worldSceneObjectReference->transform());
        const Ref<SurpriseDelight> surprise = made.GetComponent<SurpriseDelight>();
        // A clone without the component stays in the scene but gets no record and no subscription.
        if (!surprise) continue;
        // The record goes in before the subscription because the handler returns early without
        // one.
        surprise->surpriseDelightData = record;
        surprise->OnActivateComplete.Add(this, &SurpriseDelightController::OnActivateComplete);
    }
}

void SurpriseDelightController::OnActivateComplete(SurpriseDelight& surpriseDelight) {
    const Ref<SurpriseDelightData> record = surpriseDelight.surpriseDelightData;
    if (!record) return;
    // Tracking and the record's sound need no world object, so they come before that check; the
    // hidden item and the answer are cloned under it and come after.
    Analytics::TrackEvent(Analytics::EventType::Delight, record->analyticsStr);
    PlayEffect(record->audioStr);
    const Ref<GameManager> manager = GameManager::Instance();
    if (!manager || !manager->worldSceneObjectReference) return;
    SceneObject& world = *manager->worldSceneObjectReference;
    if (const Ref<HiddenData> hidden = record->hiddenData; hidden && hidden->prefab) {
        Clone(*hidden->prefab, world.transform());
        PlayEffect(hidden->auidioRef);
    }
    if (record->wendleData) Answer(*record->wendleData, world);
}

void SurpriseDelightController::Answer(const WendleData& answer, SceneObject& world) {
    // A controller that is already set is kept; the search runs only while the field is null.
    if (!wendleController) wendleController = FindComponent<WendleController>(Inactive::Include);
    if (!wendleController || answer.audioRefs.empty()) return;
    const std::string& line = Random::Pick(answer.audioRefs);
    // A global answer ends here even when globalWendle is null; it never falls back to cloning the
    // prefab.
    if (answer.isGlobal) {
        if (wendleController->globalWendle) wendleController->PlayWendleOneShot(*wendleController->globalWendle, line);
        return;
    }
    if (answer.prefab) wendleController->PlayWendleOneShot(Clone(*answer.prefab, world.transform()), line);
}

}  // namespace Portals
