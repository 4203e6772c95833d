#pragma once

#include "games/towerdefence/play/WorldUIElement.h"
#include "platform/ui/Slider.h"

namespace Kz9Tower {

/// The hit-point bar over an actor: a slider in the level that shows a share from 0 to 1.
class HealthBar final : public WorldUIElement {
public:
    static void Describe(engine::Type<HealthBar>& type);

    float Value() const { return value; }
    void SetValue(float share);  ///< Clamped to [0, 1].

private:
    void OnCreate() override { slider = object().GetComponentInChildren<engine::Slider>(engine::Inactive::Include); }

    engine::Ref<engine::Slider> slider;
    float value = 1;
};

}  // namespace Kz9Tower
