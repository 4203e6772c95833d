#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"

namespace TQVarlowRacer {

/// The stat panel: bars for agility and speed, and one to three shields.
class ShipConfigController final : public engine::Component {
public:
    static void Describe(engine::Type<ShipConfigController>& type);

    void SetValues(float newAgility, float newSpeed, float newShield);
    /// Any amount but 1, 2 or 3 changes nothing.
    void SetShields(float amount);
    /// Moves the bars a step towards their values; without `animate`, empties them.
    void UpdateBars(bool animate = true);

    engine::Ref<engine::RectTransform> agilityBar, speedBar;
    engine::Ref<engine::Image> shield1, shield2, shield3;
    float barLerpSpeed = 0.1f;
    float agility = 1, speed = 1, shield = 1;

private:
    void OnStart() override { UpdateBars(false); }
    void OnUpdate() override { UpdateBars(); }
};

/// A shield icon that comes and goes with the tween beside it, if there is one.
class ConfigShield final : public engine::Component {
public:
    static void Describe(engine::Type<ConfigShield>& type);

    void Hide();

private:
    void OnEnable() override;
};

}  // namespace TQVarlowRacer
