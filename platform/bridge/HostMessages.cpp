/*
 * Queues messages under a mutex and delivers them in the HostMessages phase, looking each target
 * up by name only at delivery.
 */
#include "platform/bridge/HostMessages.h"

#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/SceneObject.h"

namespace engine {

void HostMessages::Post(HostMessage message) {
    const std::lock_guard lock(mutex);
    waiting.push_back(std::move(message));
}

bool HostMessages::IsEmpty() const {
    const std::lock_guard lock(mutex);
    return waiting.empty();
}

void HostMessages::OnPhase(Phase phase) {
    if (phase != Phase::HostMessages) return;
    std::vector<HostMessage> due;
    {
        const std::lock_guard lock(mutex);
        // Taking the whole queue frees the lock before any handler runs, so a handler may call
        // Post; its message waits for the next such phase.
        due.swap(waiting);
    }
    for (const HostMessage& message : due) {
        if (const Ref<SceneObject> target = SceneObject::Find(message.objectName)) {
            // No argument sends an empty Value, unlike an empty text.
            target->Send(message.method, message.argument ? Value(*message.argument) : Value());
        } else {
            Log::Error("The host's message {} found no object named {}", Strings::Excerpt(message.method),
                       Strings::Excerpt(message.objectName));
        }
    }
}

}  // namespace engine
