/*
 * Keeps an event's listeners in a table of slots and calls them in slot order. Removing one
 * empties its slot and notes the number in `freed`, so the others keep their places. Each change
 * of the table raises `changes`, by which Dispatch notices that a response has altered what it is
 * walking.
 */
#include "frameworks/variables/events/GameEvent.h"

#include <algorithm>

#include "frameworks/variables/events/EventListener.h"

namespace Variables {
namespace {

std::int64_t IdentityOf(const engine::Object& object) { return static_cast<std::int64_t>(object.handle().id()); }

}  // namespace

void GameEvent::Describe(engine::Type<GameEvent>& type) {
    type.Field("m_developerDescription", &GameEvent::m_developerDescription)
        .Method("Dispatch", &GameEvent::Dispatch)
        .Method("RemoveAllListeners", &GameEvent::RemoveAllListeners);
}

void GameEvent::AddListener(EventListener& listener) {
    const Key key = IdentityOf(listener);
    // A repeated registration returns before `changes` is raised, so it does not end a dispatch in
    // progress.
    if (SlotOf(key)) return;
    ++changes;
    if (freed.empty()) {
        slots.emplace_back(Entry{key, listener});
        return;
    }
    // The freed slots form a stack: after slot 0 and then slot 2 are emptied, the next listener
    // takes 2 and the one after it 0.
    slots[freed.back()] = Entry{key, listener};
    freed.pop_back();
}

void GameEvent::RemoveListener(EventListener& listener) {
    const std::optional<std::size_t> slot = SlotOf(IdentityOf(listener));
    if (!slot) return;
    ++changes;
    slots[*slot].reset();
    freed.push_back(*slot);
}

void GameEvent::RemoveAllListeners() {
    ++changes;
    slots.clear();
    freed.clear();
}

void GameEvent::Dispatch() {
    const std::uint64_t before = changes;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (!slots[slot]) continue;
        // The local reference holds the listener by itself, because its response may clear the
        // slot.
        if (const engine::Ref<EventListener> listener = slots[slot]->listener) listener->Dispatch();
        if (changes != before) {
            throw std::logic_error("the listeners of " + Path() + " changed while it was dispatched, so it stopped");
        }
    }
}

int GameEvent::ListenerCount() const {
    return static_cast<int>(std::ranges::count_if(slots, [](const std::optional<Entry>& entry) { return !!entry; }));
}

void GameEvent::OnEnable() {
    ++changes;
    slots.clear();
    freed.clear();
}

std::optional<std::size_t> GameEvent::SlotOf(Key key) const {
    const auto found =
        std::ranges::find_if(slots, [&](const std::optional<Entry>& entry) { return entry && entry->key == key; });
    if (found == slots.end()) return std::nullopt;
    return static_cast<std::size_t>(found - slots.begin());
}

}  // namespace Variables
