#pragma once

#include "frameworks/stagekit/screens/ScreenBase.h"
#include "games/detective/app/Constants.h"
#include "games/detective/app/ScreenTools.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Text.h"

namespace NivraOstrell {

enum class TUTORIAL_STEP { INTRO, TURN_LEFT, TURN_LEFT_SUCCESS, TURN_RIGHT, TURN_RIGHT_SUCCESS, DONE };

/// Asks the child to look left and then right, and hands over to the clue screen.
class ScreenTutorial final : public StageKit::ScreenBase {
public:
    static void Describe(engine::Type<ScreenTutorial>& type);

    engine::Ref<engine::Sprite> dragIcon;
    engine::Ref<engine::Sprite> gyroIcon;

private:
    void Init() override;
    void Update(float dt) override;
    void SetInput(INPUT_TYPE type);
    void SetStep(TUTORIAL_STEP next);
    void Announce(std::string text, float seconds);
    void AskForTurn(float side, std::string text, std::string_view line);
    void Finish();

    FittedBody body;
    engine::Ref<engine::Transform> camera;
    engine::Ref<engine::Text> label;
    engine::Ref<Tween> hand;

    TUTORIAL_STEP step = TUTORIAL_STEP::INTRO;
    float wantedSide = 0;  ///< -1 for left, 1 for right, 0 while it only waits.
    float secondsLeft = 0;
    float turnedLeft = 0;  ///< Degrees, since the turn was asked for.
    engine::Vec3 lastForward;
    float phase = 0;
};

}  // namespace NivraOstrell
