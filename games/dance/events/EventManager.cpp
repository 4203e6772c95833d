/*
 * Routes named events through the dictionary of one manager, which is searched for when first
 * needed and then kept for later calls.
 */
#include "games/dance/events/EventManager.h"

#include "container/Debug.h"
#include "platform/core/PerLaunch.h"
#include "platform/scene/Scenes.h"

namespace Tressol::Nivra {
namespace {
engine::PerLaunch<engine::Ref<EventManager>> eventManager;
}

engine::Ref<EventManager> EventManager::instance() {
    if (!*eventManager) *eventManager = engine::FindComponent<EventManager>();
    if (!*eventManager)
        Debug::LogError("There needs to be one active EventManger script on a GameObject in your scene.");
    return *eventManager;
}

void EventManager::StartListening(const std::string& eventName, engine::Callback<> listener) {
    if (const auto manager = instance()) manager->eventDictionary[eventName].Add(std::move(listener));
}

void EventManager::StopListening(const std::string& eventName, const engine::Callback<>& listener) {
    // Uses the kept reference and not instance(), so that a listener that leaves after the manager
    // has gone causes neither a search nor an error in the log.
    if (const auto manager = *eventManager) manager->eventDictionary[eventName].Remove(listener);
}

void EventManager::TriggerEvent(const std::string& eventName) {
    // The lookup adds an empty entry for a new name, so an event may be raised before anything
    // listens to it.
    if (const auto manager = instance()) manager->eventDictionary[eventName].Raise();
}

}  // namespace Tressol::Nivra
