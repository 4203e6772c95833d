#pragma once

#include <vector>

#include "games/airracer/race/EndRaceReason.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace TQVarlowRacer {

/// The race screen's icons and footer. At the end it gives way to the win or the lose screen.
class RaceUI final : public engine::Component {
public:
    static void Describe(engine::Type<RaceUI>& type);

    static engine::Ref<RaceUI> Instance();

    /// An amount outside 0 to 3 changes nothing.
    void SetShieldIcons(int amount);
    /// Shows the mark of that miss, counted from 1.
    void SetGateIcons(int amount) { gateIcons.at(amount - 1)->SetActive(true); }
    void ShowEndRaceMenuLose(EndRaceReason reason);
    void ShowEndRaceMenuWin();

    std::vector<engine::Ref<engine::SceneObject>> gateIcons, shieldIcons;
    engine::Ref<engine::SceneObject> hud, EndRaceMenuLose, EndRaceMenuWin;
    engine::Ref<engine::Text> footerPlayerNameText;
    engine::Ref<engine::Image> footerPlayerImage;
    engine::Ref<engine::Text> footerOpponentNameText;
    engine::Ref<engine::Image> footerOpponentImage;

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace TQVarlowRacer
