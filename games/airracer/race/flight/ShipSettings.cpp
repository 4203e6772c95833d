/*
 * Writes speed and agility levels into the player as flight values, and runs the panel that tunes
 * them. The panel hands a level to ShipSettings and then moves its marker; the selector methods
 * move the marker alone. Independently of both, PlayerConfig applies the stored skin one frame
 * after its start.
 */
#include "games/airracer/race/flight/ShipSettings.h"

#include <array>
#include <optional>

#include "games/airracer/race/flight/Player.h"
#include "games/airracer/shell/GameManager.h"
#include "games/airracer/ships/Skins.h"
#include "platform/core/Strings.h"
#include "platform/core/math/Math.h"

namespace TQVarlowRacer {

using namespace engine;

namespace {

constexpr std::array kSmoothness{0.07f, 0.075f, 0.1f};

// Maps a level to a table index. Levels of 1 or less, 0 included, share the first entry; 2 and 3
// must match exactly, which works because a float holds small whole numbers exactly. A level of
// 2.5 or 4 gives no index, and the setters then leave the player alone.
std::optional<std::size_t> IndexOf(float level) {
    if (level <= 1) return 0;
    if (level == 2) return 1;
    if (level == 3) return 2;
    return std::nullopt;
}

// Level 1 sits at `top`, and a further level adds `step`: speed level 3 gives 2 * -164 - 345 =
// -673.
struct Ladder {
    float top, step;
};
constexpr Ladder kSpeedLadder{-345, -164};
constexpr Ladder kAgilityLadder{-962, -166};

void Place(RectTransform& selector, Ladder ladder, float level) {
    selector.SetAnchoredPosition({selector.anchoredPosition().x, (level - 1) * ladder.step + ladder.top});
}

}  // namespace

void ShipSettings::Describe(engine::Type<ShipSettings>& type) {
    type.Field("player", &ShipSettings::player)
        .Field("agility", &ShipSettings::agility)
        .Field("speed", &ShipSettings::speed)
        .Field("shields", &ShipSettings::shields)
        .Field("speedValues", &ShipSettings::speedValues)
        .Field("agilityValues", &ShipSettings::agilityValues)
        .Method("SetSpeed", &ShipSettings::SetSpeed)
        .Method("SetAgility", &ShipSettings::SetAgility)
        .Method("SetSheilds", &ShipSettings::SetSheilds);
}

void ShipSettings::SetSpeed(float value) {
    speed = value;
    // The list needs three entries, since at() throws past the end.
    if (const auto index = IndexOf(value)) player->shipSpeed = speedValues.at(*index);
}

void ShipSettings::SetAgility(float value) {
    agility = value;
    const auto index = IndexOf(value);
    if (!index) return;
    player->agility = agilityValues.at(*index);
    // A higher level also makes the steering catch up faster: 7% of the way to the stick per step
    // at level 1, 10% at level 3.
    player->agilitySmoothness = kSmoothness[*index];
}

void ShipSettingsUI::Describe(engine::Type<ShipSettingsUI>& type) {
    type.Field("shipSettings", &ShipSettingsUI::shipSettings)
        .Field("speedSelecter", &ShipSettingsUI::speedSelecter)
        .Field("agilitySelecter", &ShipSettingsUI::agilitySelecter)
        .Field("speedValueText", &ShipSettingsUI::speedValueText)
        .Field("player", &ShipSettingsUI::player)
        .Method("SetSpeed", &ShipSettingsUI::SetSpeed)
        .Method("SetAgility", &ShipSettingsUI::SetAgility)
        .Method("SetSpeedSelector", &ShipSettingsUI::SetSpeedSelector)
        .Method("SetAgilitySelector", &ShipSettingsUI::SetAgilitySelector);
}

void ShipSettingsUI::OnUpdate() { speedValueText->text = Strings::Of(Math::RoundToInt(player->ActualShipSpeed())); }

void ShipSettingsUI::SetSpeed(float value) {
    shipSettings->SetSpeed(value);
    SetSpeedSelector(value);
}

void ShipSettingsUI::SetAgility(float value) {
    shipSettings->SetAgility(value);
    SetAgilitySelector(value);
}

void ShipSettingsUI::SetSpeedSelector(float value) { Place(*speedSelecter, kSpeedLadder, value); }

void ShipSettingsUI::SetAgilitySelector(float value) { Place(*agilitySelecter, kAgilityLadder, value); }

void PlayerConfig::Describe(engine::Type<PlayerConfig>& type) { type.Field("skinToggle", &PlayerConfig::skinToggle); }

Routine PlayerConfig::ApplySkin() {
    // The toggle is tested after this wait, so that one removed during the first frame is not
    // used.
    co_await NextFrame();
    if (skinToggle) skinToggle->SetMaterial(Progress().skinNum);  // It may have gone with the model that is not flown.
}

}  // namespace TQVarlowRacer
