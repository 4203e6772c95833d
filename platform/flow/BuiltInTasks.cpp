/*
 * Gives graphs their stock steps: waiting, raising and hearing named events, testing a bool and
 * picking from a list. Actions report their end through `EndAction`. The event condition listens
 * between `OnEnable` and `OnDisable`, and keeps what it heard in a flag until it is checked.
 */
#include "platform/flow/BuiltInTasks.h"

#include "platform/core/Time.h"
#include "platform/flow/GraphEvents.h"

namespace engine {

void WaitSeconds::Describe(Type<WaitSeconds>& type) { type.Field("seconds", &WaitSeconds::seconds); }

void WaitSeconds::OnExecute() {
    left = Read(seconds);
    if (left <= 0) EndAction(true);
}

void WaitSeconds::OnUpdate() {
    // Counting starts with the update after `OnExecute`: 1 second at 0.4 seconds a frame leaves
    // 0.6, 0.2, then -0.2, and ends on the third.
    left -= Time::Delta();
    if (left <= 0) EndAction(true);
}

void RaiseGraphEvent::Describe(Type<RaiseGraphEvent>& type) { type.Field("event", &RaiseGraphEvent::event); }

void RaiseGraphEvent::OnExecute() {
    GraphEvents::Raise(Read(event));
    EndAction(true);
}

void GraphEventReceived::Describe(Type<GraphEventReceived>& type) { type.Field("event", &GraphEventReceived::event); }

void GraphEventReceived::OnEnable() {
    received = false;
    GraphEvents::Heard().Add(this, &GraphEventReceived::Hear);
}

void GraphEventReceived::OnDisable() { GraphEvents::Heard().Remove(this, &GraphEventReceived::Hear); }

void GraphEventReceived::Hear(const std::string& name) {
    if (name == Read(event)) received = true;
}

void IsTrue::Describe(Type<IsTrue>& type) { type.Field("value", &IsTrue::value); }

void GetListItem::Describe(Type<GetListItem>& type) {
    type.Field("list", &GetListItem::list).Field("index", &GetListItem::index).Field("saveAs", &GetListItem::saveAs);
}

void GetListItem::OnExecute() {
    const ObjectList items = Read(list);
    const int at = Read(index);
    // With 3 items, 0 to 2 pass and 3 fails.
    if (at < 0 || at >= static_cast<int>(items.size())) return EndAction(false);
    Write(saveAs, items[static_cast<std::size_t>(at)]);
    EndAction(true);
}

}  // namespace engine
