#pragma once

#include "games/airracer/shell/Roster.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace TQVarlowRacer {

/// Shows the cup's prize.
class EndRaceCupWonController final : public engine::Component {
public:
    static void Describe(engine::Type<EndRaceCupWonController>& type);

    void Show(CupLevelPair currentPair);
    /// Fits the prize, and opens the customiser.
    void EquipNewPart();

    engine::Ref<engine::Transform> unlockImage;  ///< The prize's picture goes under it.
    engine::Ref<engine::Text> typeText;          ///< Holds "[TYPE]".
    engine::Ref<engine::Text> cupText;           ///< Holds "[CUP_NAME]".
    engine::Ref<engine::Text> textLine2;
    engine::Ref<engine::Sprite> newShipTextPrefab;
    engine::Ref<engine::Image> customizeButtonLabelLeftSideImage;
};

/// Shows who was beaten, and who is next.
class EndRaceSingleRaceWonController final : public engine::Component {
public:
    static void Describe(engine::Type<EndRaceSingleRaceWonController>& type);

    void Show(CupLevelPair currentPair, CupLevelPair nextPair, bool beatVesk = false, bool isNextRaceUnlocked = false);
    void DisplayPlayerImage();
    void DisplayOpponentImage();
    void PlayParticleEffect();
    void PlayWinParticleEffect();

    engine::Ref<engine::Text> beatOpponentText;  ///< Holds "[OPPONENT_NAME]".
    engine::Ref<engine::Image> playerImage, opponentImage, nextOpponentImage;
    engine::Ref<engine::Text> nextOpponentText, newOpponentText;
    engine::Ref<engine::SceneObject> nextButton, particleEffectPrefab, winParticleEffectPrefab;
};

/// Puts a copy of the effect in front of the main camera, `height` above the middle of its view.
void BurstBeforeCamera(const engine::SceneObject& effect, float height);

}  // namespace TQVarlowRacer
