/*
 * Steps through lists one tap at a time, raising an event or swapping a sprite at each step.
 * CycleTap and CycleSprites both keep a current index and let NextCycleIndex decide where it goes,
 * or whether the tap does nothing. CycleSpriteToggleGroup drives a set of CycleSprites purely by
 * tapping them: it brings members round to index 0, then taps the chosen one once more.
 */
#include "games/playset/events/CycleTap.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace Playset {

// With length 3, index 2 leads to 0, or to no value when once is set. With length 1, index 0 leads
// back to itself, so each tap repeats that entry; with once it never steps.
std::optional<int> NextCycleIndex(int current, int length, bool once) {
    if (length <= 0) return std::nullopt;
    const int next = current + 1;
    if (once) return next < length ? std::optional(next) : std::nullopt;
    return next % length;
}

void CycleEvent::Describe(engine::Type<CycleEvent>& type) { type.Field("m_event", &CycleEvent::m_event); }

void CycleTap::Describe(engine::Type<CycleTap>& type) {
    type.Field("m_events", &CycleTap::m_events)
        .Field("m_cycleOnce", &CycleTap::m_cycleOnce)
        .Method("Tap", &CycleTap::Tap);
}

void CycleTap::OnCreate() {
    CanTap = true;
    m_currentIndex = 0;
}

void CycleTap::Tap() {
    if (!CanTap) return;
    const std::optional<int> next = NextCycleIndex(m_currentIndex, CycleLength(), m_cycleOnce);
    if (!next) return;
    // Stored before the event is raised, so a listener that reads CurrentIndex sees the new step.
    m_currentIndex = *next;
    m_events.at(static_cast<std::size_t>(m_currentIndex)).m_event.Raise();
}

void CycleSprites::Describe(engine::Type<CycleSprites>& type) {
    type.Field("m_cycleSprites", &CycleSprites::m_cycleSprites)
        .Field("m_cycleOnce", &CycleSprites::m_cycleOnce)
        .Field("m_randommizeOrder", &CycleSprites::m_randommizeOrder)
        .Method("Tap", &CycleSprites::Tap);
}

void CycleSprites::OnCreate() {
    m_thisSpriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (!m_thisSpriteRenderer)
        engine::Log::Error("Missing m_thisSpriteRenderer Component on {} in CycleSprites",
                           engine::Strings::Excerpt(object().name()));
    m_currentIndex = 0;
    if (m_cycleSprites.empty()) {
        engine::Log::Error("No Sprites to Cycle through in {}!", engine::Strings::Excerpt(object().name()));
    } else if (m_thisSpriteRenderer) {
        m_thisSpriteRenderer->sprite = m_cycleSprites.front();
    }
    // The pool exists only when there are pictures, so Tap can draw from it without checking for
    // an empty list. The first picture shown is still the front of the list.
    if (m_randommizeOrder && !m_cycleSprites.empty()) m_randomPool.emplace(m_cycleSprites);
    CanTap = true;
}

void CycleSprites::Tap() {
    if (!CanTap) return;
    const std::optional<int> next = NextCycleIndex(m_currentIndex, CycleLength(), m_cycleOnce);
    if (!next) return;
    m_currentIndex = *next;
    // The index has already moved on by here, so those who read CurrentIndex can follow the cycle
    // even without a renderer.
    if (!m_thisSpriteRenderer) return;
    m_thisSpriteRenderer->sprite =
        m_randomPool ? m_randomPool->GetNext() : m_cycleSprites.at(static_cast<std::size_t>(m_currentIndex));
}

void CycleSpriteToggleGroup::Describe(engine::Type<CycleSpriteToggleGroup>& type) {
    type.Field("m_cycleGroup", &CycleSpriteToggleGroup::m_cycleGroup)
        .Field("m_invokeOnStart", &CycleSpriteToggleGroup::m_invokeOnStart)
        .Field("m_currentIndex", &CycleSpriteToggleGroup::m_currentIndex)
        .Method("InvokeGroup", [](CycleSpriteToggleGroup& self, int index) { self.InvokeGroup(index); });
}

void CycleSpriteToggleGroup::OnStart() {
    // Done here and not in OnCreate: a member's own OnCreate sets its index to 0, and would undo
    // this tap if it ran later.
    if (m_invokeOnStart) InvokeGroup(m_currentIndex);
}

void CycleSpriteToggleGroup::Reset(CycleSprites& member) {
    // A member that ignores taps would never come back to its first picture: the loop would not end.
    if (member.m_cycleOnce || !member.CanTap) return;
    // A member at index 1 of 4 takes three taps: 2, 3, 0. The count caps the loop at one full
    // round.
    for (int taps = 0; member.CurrentIndex() != 0 && taps < member.CycleLength(); ++taps) member.Tap();
}

void CycleSpriteToggleGroup::InvokeGroup(int index) {
    for (std::size_t i = 0; i < m_cycleGroup.size(); ++i) {
        const engine::Ref<CycleSprites> member = m_cycleGroup[i];
        if (!member) continue;
        Reset(*member);
        if (static_cast<int>(i) == index) member->Tap();
    }
    // Stored even when no member has this index; in that case the members are reset and none is
    // tapped.
    m_currentIndex = index;
}

void CycleSpriteToggleGroup::InvokeGroup(const CycleSprites& searchObject) {
    for (std::size_t i = 0; i < m_cycleGroup.size(); ++i) {
        const engine::Ref<CycleSprites> member = m_cycleGroup[i];
        if (!member) continue;
        Reset(*member);
        if (member.Get() == &searchObject) {
            member->Tap();
            // Set only on a match, so an object outside the group leaves the stored index as it
            // was.
            m_currentIndex = static_cast<int>(i);
        }
    }
}

}  // namespace Playset
