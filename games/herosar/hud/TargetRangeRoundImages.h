#pragma once

#include <vector>

#include "games/herosar/session/Picks.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace com::lantermoss::kestroar {

struct RoundImageGroup {
    static void Describe(engine::Type<RoundImageGroup>& type);

    VillainPick villain = VillainPick::NONE;
    std::vector<engine::Ref<engine::Sprite>> roundBackgrounds;  ///< One for each round.
};

/// The pictures that announce the rounds, by villain.
class TargetRangeRoundImages final : public engine::Component {
public:
    static void Describe(engine::Type<TargetRangeRoundImages>& type);

    /// The first group for that villain, or null.
    const RoundImageGroup* GetVillainGroup(VillainPick villain) const;

    std::vector<RoundImageGroup> groups;
};

}  // namespace com::lantermoss::kestroar
