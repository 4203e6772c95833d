/*
 * Keeps a scene object's pointer listeners in step with an engine trigger component on that
 * object. The map decides whether a type is taken and holds the copy that removal needs, while the
 * trigger does the calling. The trigger is made at construction or, under a profile with basic
 * pointer handlers, when the first listener is added. After Free there is no object left to make
 * one on, so adding fails.
 */
#include "frameworks/pavo/app/SEventTriggerHandler.h"

#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/kinetra/DataAnimation.h"
#include "platform/core/Log.h"

namespace Pavo {
namespace {

using engine::PointerEventType;

const AppTraits& Traits() { return CurrentProfile().app; }

engine::Ref<engine::SceneObject> TargetOf(DisplayObject& display) {
    const engine::Ref<DisplayObject> collision = display.GetLayer(DataLayer::kDefaultCollisionName);
    return collision ? collision->gameObject() : display.gameObject();
}

}  // namespace

SEventTriggerHandler::SEventTriggerHandler(engine::Ref<engine::SceneObject> gameObject) : m_gameObject(gameObject) {
    if (m_gameObject && !Traits().hasBasicPointerHandlers) InitializeHandler();
}

SEventTriggerHandler::SEventTriggerHandler(DisplayObject& display) : SEventTriggerHandler(TargetOf(display)) {}

bool SEventTriggerHandler::InitializeHandler() {
    if (!m_gameObject) {
        AppLog::Error("InitializeHandler() - Missing object container.");
        return false;
    }
    m_eventTrigger = m_gameObject->AddComponent<engine::EventTrigger>();
    return true;
}

bool SEventTriggerHandler::AddEventListener(PointerEventType type, Listener listener) {
    if (!m_eventTrigger && !InitializeHandler()) {
        AppLog::Error("SEventTriggerHandler::AddEventListener() - Unable to initialize handler.");
        return false;
    }
    if (m_eventMap.contains(type)) {
        AppLog::Warn("AddEventListener() - Event already registered.");
        return false;
    }
    // Under such a profile a type past PointerClick is still registered and the result is true,
    // but the caller's listener is replaced by one that only logs a warning.
    if (Traits().hasBasicPointerHandlers && type > PointerEventType::PointerClick) {
        AppLog::Error(
            fmt::format("SEventTriggerHandler::AddEventListener() - Event type not supported: {}", NameOf(type)));
        listener = [] { AppLog::Warn("Generic event dispatched."); };
    }
    // Copied before the move below, since RemoveEventListener hands this copy to the trigger to
    // say which listener to drop.
    m_eventMap[type] = listener;
    m_eventTrigger->On(type).Add(std::move(listener));
    return true;
}

bool SEventTriggerHandler::RemoveEventListener(PointerEventType type) {
    if (!m_eventMap.contains(type)) return false;
    if (m_eventTrigger) m_eventTrigger->On(type).Remove(m_eventMap.at(type));
    return m_eventMap.erase(type);
}

void SEventTriggerHandler::RemoveAllListeners() {
    if (m_eventTrigger) m_eventTrigger->Clear();
    m_eventMap.clear();
}

void SEventTriggerHandler::Free() {
    RemoveAllListeners();
    // Under some profiles the component stays on its object, already emptied by the call above.
    if (!Traits().keepsTriggerWhenFreed) engine::Destroy(m_eventTrigger);
    m_eventTrigger = nullptr;
    m_gameObject = nullptr;
}

}  // namespace Pavo
