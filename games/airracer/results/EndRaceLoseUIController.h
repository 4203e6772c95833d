#pragma once

#include <string>

#include "games/airracer/race/EndRaceReason.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace TQVarlowRacer {

class RaceManager;

/// The lose screen: a crash, too many missed rings, or the two pilots side by side.
class EndRaceLoseUIController final : public engine::Component {
public:
    static void Describe(engine::Type<EndRaceLoseUIController>& type);

    void Show(EndRaceReason lostType);

    engine::Ref<RaceManager> raceManager;
    engine::Ref<engine::Text> opponentLine1_txt;  ///< Holds "[OPPONENT_COMPANY]".
    engine::Ref<engine::Text> opponentLine2_txt;  ///< Holds "[OPPONENT_NAME]".
    engine::Ref<engine::Image> playerImage, opponentImage;
    engine::Ref<engine::Sprite> gateSpritePrefab, shieldSpritePrefab;
    std::string missedGateCopy, crashedCopy;
    engine::Ref<engine::SceneObject> playerRing, opponentRing, vsGO, missedGateRing, crashedRing;

private:
    void ShowPilots();
};

}  // namespace TQVarlowRacer
