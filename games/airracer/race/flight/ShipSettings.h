#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Text.h"

namespace TQVarlowRacer {

class Player;
class Skin_Toggle;

/// Turns stat levels, 1 to 3, into the player's flight values. Any other level above 1 leaves those as they are.
class ShipSettings final : public engine::Component {
public:
    static void Describe(engine::Type<ShipSettings>& type);

    void SetSpeed(float value);
    void SetAgility(float value);
    void SetSheilds(float) {}  ///< Shields are the race manager's to count.

    engine::Ref<Player> player;
    float agility = 1, speed = 1, shields = 1;
    std::vector<float> speedValues, agilityValues;  ///< For the three levels.
};

/// A panel for tuning the ship during a race.
class ShipSettingsUI final : public engine::Component {
public:
    static void Describe(engine::Type<ShipSettingsUI>& type);

    void SetSpeed(float value);
    void SetAgility(float value);
    void SetSpeedSelector(float value);
    void SetAgilitySelector(float value);

    engine::Ref<ShipSettings> shipSettings;
    engine::Ref<engine::RectTransform> speedSelecter, agilitySelecter;
    engine::Ref<engine::Text> speedValueText;
    engine::Ref<Player> player;

private:
    void OnUpdate() override;
};

/// Hands the stored skin to the ship's skin selector.
class PlayerConfig final : public engine::Component {
public:
    static void Describe(engine::Type<PlayerConfig>& type);

    engine::Ref<Skin_Toggle> skinToggle;

private:
    void OnStart() override { StartRoutine(ApplySkin()); }
    engine::Routine ApplySkin();
};

}  // namespace TQVarlowRacer
