#pragma once

#include "platform/scene/Asset.h"

namespace Variables {

/// One state of something in a scene: a screen of a flow, the chosen accessory, an empty or a full slot. It holds no
/// value: the current state is the value of a `GameStateVariable`, and states are told apart by identity.
class GameState final : public engine::DataAsset {
public:
    static void Describe(engine::Type<GameState>& type);

    /// Its name and, in parentheses, the name of its class as content gives it: "Menu
    /// (Com.Quillstep.Varnel.GameState)".
    std::string TextForm() const;

    std::string m_developerDescription;  ///< For the authors; nothing reads it.
    std::string className;               ///< Set by the name under which content made it.
};

}  // namespace Variables
