#pragma once

#include "platform/scene/Component.h"

namespace Tressol::Nivra::VFX {

/// A short puff above a character.
class SmokeEffect final : public engine::Component {
public:
    static void Describe(engine::Type<SmokeEffect>& type);

    void ApplyEffect(engine::SceneObject& character);

    engine::Ref<engine::SceneObject> SmokeEffectVfx;  ///< The template.
};

}  // namespace Tressol::Nivra::VFX
