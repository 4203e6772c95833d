/*
 * Maps the current state to scene objects, either by switching them on and off or by answering
 * look-ups. StateManager walks its whole table on enabling and at every write it hears, while
 * GameStateToGameObject does nothing until it is asked. Both keep their pairs in a StateTable.
 */
#include "frameworks/variables/states/StateManager.h"

#include "frameworks/variables/values/Listening.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace Variables {

void StateManager::Describe(engine::Type<StateManager>& type) {
    type.Field("m_currentState", &StateManager::m_currentState).Field("matchesByName", &StateManager::matchesByName);
    StateTable::DescribeIn(type, &StateManager::table);
}

void StateManager::OnEnable() {
    if (const engine::Ref<GameStateVariable> variable = m_currentState.Variable()) {
        // There is no earlier state on enabling, so the current one fills both places; the second
        // is not read.
        OnStateChanged(variable->Value(), variable->Value());
    }
    Listen(m_currentState, *this, &StateManager::OnStateChanged);
}

void StateManager::OnDisable() { StopListening(m_currentState, *this, &StateManager::OnStateChanged); }

void StateManager::OnStateChanged(const engine::Ref<GameState>& current, const engine::Ref<GameState>&) {
    // A write from an object that this walk shows runs a walk of its own at once; this one then goes on as it was.
    bool showedAny = false;
    // The walk goes over a copy, since SetActive can run other code, and a table rebuilt meanwhile
    // would invalidate the iterators.
    for (const auto& [state, object] : std::vector(table.entries())) {
        // A state mapped to no object does not count as shown, so it can still lead to the log
        // line below.
        if (!object) continue;
        const bool shows = Matches(state, current);
        object->SetActive(shows);
        showedAny |= shows;
    }
    if (matchesByName && !showedAny)
        engine::Log::Info("Failed to find state: " + (current ? engine::Strings::Excerpt(current->TextForm()) : ""));
}

bool StateManager::Matches(const engine::Ref<GameState>& mapped, const engine::Ref<GameState>& current) const {
    // No state matches nothing, so a variable that holds none hides every mapped object.
    if (!current || !mapped) return false;
    // By name, two mapped states called "Menu" both show their objects when either is current; by
    // identity, only the current one does.
    return matchesByName ? mapped->name() == current->name() : mapped == current;
}

void GameStateToGameObject::Describe(engine::Type<GameStateToGameObject>& type) {
    StateTable::DescribeIn(type, &GameStateToGameObject::table);
}

bool GameStateToGameObject::GetGameObjectForState(const engine::Ref<GameState>& state,
                                                  engine::Ref<engine::SceneObject>& object) const {
    const StateTable::Entry* entry = table.Find(state);
    object = entry ? entry->second : nullptr;
    // The result tells a state mapped to no object (true) from a state that is not mapped (false);
    // `object` is empty in both cases.
    return entry != nullptr;
}

}  // namespace Variables
