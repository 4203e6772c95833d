#pragma once

#include "platform/scene/Component.h"

namespace Wobbletons {

/// Keeps the hero's shadow on the ground: after every other update of the frame its object stands at the ground's
/// height, wherever the hero above it has moved.
class CharacterShadow final : public engine::Component {
public:
    static constexpr float kGroundHeight = -0.1f;

    static void Describe(engine::Type<CharacterShadow>& type);

private:
    void OnLateUpdate() override;
};

}  // namespace Wobbletons
