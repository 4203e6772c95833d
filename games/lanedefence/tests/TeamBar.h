#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "games/lanedefence/heroes/CharacterData.h"
#include "games/lanedefence/heroes/UICharacterPortrait.h"
#include "testing/rig/Rig.h"

namespace Wobbletons {

/// The portrait of a hero on the battle's team bar, which the bar made as the level started.
inline engine::SceneObject& Portrait(rig::Rig& rig, std::string_view hero) {
    for (const engine::Ref<engine::SceneObject>& portrait : rig.FindAll("Team/TeamPortrait")) {
        const engine::Ref<UICharacterPortrait> shown = portrait->GetComponent<UICharacterPortrait>();
        if (shown && shown->_characterData && shown->_characterData->_wobbletonName == hero) return *portrait;
    }
    throw std::runtime_error("no portrait of " + std::string(hero) + " on the team bar");
}

}  // namespace Wobbletons
