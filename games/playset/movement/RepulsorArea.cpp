/*
 * Implements areas that react when a prop is pushed by them: a plain one that plays an event list,
 * one that also adds a burst and registers the prop for sorting, and one that acts as a
 * trampoline. All share a trigger collider for the bounds test and a flag that is down while the
 * event list plays. InvokeRepulseEvents is the entry point, and the two derived types override it
 * and do their clean-up in their own per-frame updates.
 */
#include "games/playset/movement/RepulsorArea.h"

#include <algorithm>

#include "games/playset/characters/Character.h"
#include "games/playset/characters/CharacterReactionManager.h"
#include "games/playset/events/TapParticlePooling.h"
#include "games/playset/movement/LevelObjectSorter.h"
#include "games/playset/movement/TransformMovable.h"
#include "games/playset/objects/Diagnostics.h"
#include "games/playset/objects/FerritObject.h"
#include "games/playset/objects/ObjectHelper.h"
#include "games/playset/objects/SceneObjectQuerier.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"

namespace Playset {

void RepulsorArea::Describe(engine::Type<RepulsorArea>& type) {
    type.Field("m_repuslorDirection", &RepulsorArea::m_repuslorDirection)
        .Field("m_drawGizmos", &RepulsorArea::m_drawGizmos)
        .Field("m_gizmoColor", &RepulsorArea::m_gizmoColor)
        .Field("m_repulseEvents", &RepulsorArea::m_repulseEvents);
}

void RepulsorArea::OnCreate() {
    m_triggerCollider = GetComponent<engine::Collider2D>();
    if (m_triggerCollider) {
        // The collider is forced to be a trigger, whatever it was set to, so that it detects props
        // without blocking them.
        m_triggerCollider->isTrigger = true;
    } else {
        Diagnostics::RequiredComponent(*this, "RepulsorArea", "Awake", "Collider2D");
    }
    m_canPlayEventsInternal = true;
}

// The querier is used without a check, so one has to exist by the time the area starts.
void RepulsorArea::OnStart() { SceneObjectQuerier::Instance()->RegisterRepulsorArea(*this); }

// Calls that come while a playback is under way are dropped, not queued.
void RepulsorArea::InvokeRepulseEvents(TransformMovable& /*movable*/) {
    if (m_canPlayEventsInternal) StartRoutine(PlayRepulseEvents());
}

// The flag goes down before the first wait and up only after the whole list has played, which is
// what keeps playbacks from overlapping.
engine::Routine RepulsorArea::PlayRepulseEvents() {
    m_canPlayEventsInternal = false;
    co_await m_repulseEvents.Invoke();
    m_canPlayEventsInternal = true;
}

void RepulsorArea::OnDisable() {
    // Deactivation ends a playback under way; the area must be able to play its events again.
    if (!object().IsActive()) m_canPlayEventsInternal = true;
}

bool RepulsorArea::InBounds(engine::Vec2 pos) const { return ObjectHelper::IsInBounds(m_triggerCollider.Get(), pos); }

void SortingRepulsorArea::Describe(engine::Type<SortingRepulsorArea>& type) {
    type.Base<RepulsorArea>()
        .Field("m_playTap", &SortingRepulsorArea::m_playTap)
        .Field("m_particleOnRepulse", &SortingRepulsorArea::m_particleOnRepulse);
}

// The first push of a prop enters it in m_repulsingElements and plays the events and the burst;
// later pushes find it there and skip both. Ten pushes in a row thus give one burst. The burst
// doesn't depend on the playback flag, so a second prop arriving during a playback still gets its
// own.
void SortingRepulsorArea::InvokeRepulseEvents(TransformMovable& movable) {
    if (std::ranges::find(m_repulsingElements, &movable, &engine::Ref<TransformMovable>::Get) ==
        m_repulsingElements.end()) {
        m_repulsingElements.emplace_back(movable);
        RepulsorArea::InvokeRepulseEvents(movable);
        if (const engine::Ref<TapParticlePooling> pool = TapParticlePooling::Instance(); pool && m_playTap)
            pool->Tap(movable.transform().position().xy() + movable.GetStandingPoint(), m_particleOnRepulse);
    }
    const engine::Ref<FerritObject> owner = movable.GetOwner();
    // This runs on every push, not just the first, so a prop that has dropped out of the sort
    // meanwhile is put back. For one already listed the call does nothing but return false.
    if (const engine::Ref<LevelObjectSorter> sorter = LevelObjectSorter::Instance(); sorter && owner)
        sorter->TryRegisterUnHeldObject(*owner, true);
}

// Destroyed props are dropped here as well, so the list doesn't collect dead references.
void SortingRepulsorArea::OnLateUpdate() {
    std::erase_if(m_repulsingElements,
                  [](const engine::Ref<TransformMovable>& element) { return !element || !element->Repulsing(); });
}

void TrampolineRepulsor::Describe(engine::Type<TrampolineRepulsor>& type) {
    type.Base<RepulsorArea>()
        .Field("m_particleOnBounce", &TrampolineRepulsor::m_particleOnBounce)
        .Field("m_bounceAudio", &TrampolineRepulsor::m_bounceAudio)
        .Field("m_bounceVolume", &TrampolineRepulsor::m_bounceVolume)
        .Field("m_invokeSupriseDelay", &TrampolineRepulsor::m_invokeSupriseDelay);
}

void TrampolineRepulsor::InvokeRepulseEvents(TransformMovable& movable) {
    // Here the flag gates the whole bounce: while the event list plays, a further push gives no
    // sound, burst or reaction either.
    if (!m_canPlayEventsInternal) return;
    const engine::Ref<FerritObject> owner = movable.GetOwner();
    if (auto* character = dynamic_cast<Character*>(owner.Get())) ReactNowAndThen(*character);
    // Besides holding the draw order, membership in this list keeps the character's surprise
    // record alive, as OnUpdate erases records whose character isn't in it.
    if (owner) m_dontSortList.AddElement(*owner);
    // The sound plays through the prop's own audio source, so a prop without one bounces silently.
    if (const engine::Ref<engine::AudioSource> source = movable.GetComponent<engine::AudioSource>())
        source->PlayOneShot(m_bounceAudio, m_bounceVolume);
    if (const engine::Ref<TapParticlePooling> pool = TapParticlePooling::Instance(); pool && owner)
        pool->Tap(owner->BottomPoint(), m_particleOnBounce);
    StartRoutine(PlayRepulseEvents());
}

void TrampolineRepulsor::ReactNowAndThen(Character& character) {
    auto record = std::ranges::find(m_invokeSupriseDelayCounter, &character,
                                    [](const SurpriseDelay& delay) { return delay.ThisCharacter.Get(); });
    if (record == m_invokeSupriseDelayCounter.end()) {
        m_invokeSupriseDelayCounter.push_back({character});
        record = std::prev(m_invokeSupriseDelayCounter.end());
    }
    // A new record starts at 0 and the comparison is strict, so with a delay of zero or more the
    // first bounce never brings a reaction. With a delay of 3, bounces at 0 and 2 seconds do
    // nothing, and one at 3.5 reacts and restarts the count.
    if (!(m_invokeSupriseDelay < record->TimerCount)) return;
    record->TimerCount = 0;
    const engine::Ref<CharacterReactionManager> reactions = CharacterReactionManager::Instance();
    if (!reactions) return;
    // Surprise or laughter, with even chances.
    if (engine::Random::Range(1, 3) == 1) {
        reactions->CharacterSurprise(&character);
    } else {
        reactions->CharacterLaugh(&character);
    }
}

void TrampolineRepulsor::OnUpdate() {
    // The list is brought up to date first, so that the erase below judges by this frame's
    // membership.
    m_dontSortList.Update();
    for (SurpriseDelay& delay : m_invokeSupriseDelayCounter) delay.TimerCount += engine::Time::Delta();
    // A character that a finger has taken off the trampoline starts afresh next time.
    std::erase_if(m_invokeSupriseDelayCounter, [&](const SurpriseDelay& delay) {
        return !delay.ThisCharacter || m_dontSortList.Contains(*delay.ThisCharacter) == -1;
    });
}

}  // namespace Playset
