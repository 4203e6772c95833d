/*
 * Ties each pointer event type to its name and its member event in one table, which lookup, scene
 * description and clearing share.
 */
#include "platform/ui/EventTrigger.h"

namespace engine {
namespace {

struct Entry {
    std::string_view name;
    Event<const PointerEvent&> EventTrigger::* event;
};

// In the order of PointerEventType.
constexpr std::array<Entry, 9> kEntries{{
    {"PointerEnter", &EventTrigger::onPointerEnter},
    {"PointerExit", &EventTrigger::onPointerExit},
    {"PointerDown", &EventTrigger::onPointerDown},
    {"PointerUp", &EventTrigger::onPointerUp},
    {"PointerClick", &EventTrigger::onPointerClick},
    {"Drag", &EventTrigger::onDrag},
    {"Drop", &EventTrigger::onDrop},
    {"BeginDrag", &EventTrigger::onBeginDrag},
    {"EndDrag", &EventTrigger::onEndDrag},
}};

// The enum value is the index, so a new type needs its entry at the same position. A value outside
// the table throws instead of reading past it.
const Entry& EntryOf(PointerEventType type) { return kEntries.at(static_cast<std::size_t>(type)); }

}  // namespace

std::string_view NameOf(PointerEventType type) { return EntryOf(type).name; }

void EventTrigger::Describe(Type<EventTrigger>& type) {
    // Field names are built from the table, so renaming an entry also renames the field that
    // scenes bind to.
    for (const auto& [name, event] : kEntries) type.Field("on" + std::string(name), event);
}

Event<const PointerEvent&>& EventTrigger::On(PointerEventType type) { return this->*EntryOf(type).event; }

void EventTrigger::Clear() {
    for (const Entry& entry : kEntries) this->*entry.event = {};
}

}  // namespace engine
