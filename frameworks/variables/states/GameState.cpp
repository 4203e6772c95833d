/*
 * Registers a state's two text fields and builds its readable text from its name and class name.
 */
#include "frameworks/variables/states/GameState.h"

namespace Variables {

void GameState::Describe(engine::Type<GameState>& type) {
    type.Field("m_developerDescription", &GameState::m_developerDescription).Field("className", &GameState::className);
}

std::string GameState::TextForm() const { return name() + " (" + className + ")"; }

}  // namespace Variables
