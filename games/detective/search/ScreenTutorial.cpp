/*
 * Leads the player through the steps in the order of their enum values. SetStep prepares a step
 * through Announce or AskForTurn, and Update decides when it is over and moves on to the next
 * value. They share wantedSide: 0 marks a step that ends by time, -1 or 1 one that ends by turning
 * the camera left or right.
 */
#include "games/detective/search/ScreenTutorial.h"

#include "frameworks/stagekit/screens/ScreenManager.h"
#include "games/detective/app/ConstantsEvent.h"
#include "games/detective/search/Heading.h"
#include "games/detective/sound/NivraSoundManager.h"
#include "games/detective/stage/GyroControlCamera.h"
#include "platform/ui/Image.h"

namespace NivraOstrell {
namespace {
constexpr float kWantedDegrees = 45;
}

void ScreenTutorial::Describe(engine::Type<ScreenTutorial>& type) {
    type.Base<ScreenBase>().Field("dragIcon", &ScreenTutorial::dragIcon).Field("gyroIcon", &ScreenTutorial::gyroIcon);
}

void ScreenTutorial::Init() {
    ScreenBase::Init();
    body.Bind(*this);
    label = ComponentAt<engine::Text>(*this, "body/header/header_text");
    hand = TweenAt(*this, "body/hand");
    camera = engine::SceneObject::Find("Main Camera")->transform();
    // Gives the first Update a heading to measure from.
    lastForward = camera->forward();
    SetInput(camera->object().RequireComponent<GyroControlCamera>().inputType());
    SetStep(TUTORIAL_STEP::INTRO);
    Events().eventChangeInput.Add(this, &ScreenTutorial::SetInput);
    // Picking stays off until Finish raises the same event with true.
    Events().eventAllowRaycast.Raise(false);
}

void ScreenTutorial::SetInput(INPUT_TYPE type) {
    ComponentAt<engine::Image>(*this, "body/image").sprite = type == INPUT_TYPE::DRAG ? dragIcon : gyroIcon;
}

void ScreenTutorial::Update(float dt) {
    ScreenBase::Update(dt);
    body.Fit();
    if (!camera || step == TUTORIAL_STEP::DONE) return;
    // Sums signed turns frame by frame, so turning back takes degrees off again.
    turnedLeft += LeftTurn(std::exchange(lastForward, camera->forward()), camera->forward());
    AdvancePhase(phase, 5 * dt);
    secondsLeft -= dt;
    hand->SetAnchoredX(wantedSide * (200 + 20 * std::sin(phase)));

    // The sign flip makes a turn to the wanted side positive: 50 degrees to the right is -50 in
    // turnedLeft, and with side 1 becomes 50, which passes 45.
    const bool isOver = wantedSide == 0 ? secondsLeft <= 0 : turnedLeft * -wantedSide >= kWantedDegrees;
    if (isOver) SetStep(static_cast<TUTORIAL_STEP>(static_cast<int>(step) + 1));
}

void ScreenTutorial::SetStep(TUTORIAL_STEP next) {
    using enum TUTORIAL_STEP;
    step = next;
    switch (step) {
        case INTRO: return Announce("HOW TO PLAY!", 2);
        case TURN_LEFT: return AskForTurn(-1, "LOOK LEFT!", "Nivra_Look_Left");
        case TURN_RIGHT: return AskForTurn(1, "LOOK RIGHT!", "Nivra_Look_Right");
        case TURN_LEFT_SUCCESS:
        case TURN_RIGHT_SUCCESS:
            NivraSoundManager::Say("Nivra_Great_Job");
            NivraSoundManager::PlayGoodJobSFX();
            return Announce("GREAT JOB!", 1);
        case DONE: return Finish();
    }
}

void ScreenTutorial::Announce(std::string text, float seconds) {
    wantedSide = 0;
    secondsLeft = seconds;
    hand->SetAlpha(0);
    label->text = std::move(text);
}

void ScreenTutorial::AskForTurn(float side, std::string text, std::string_view line) {
    wantedSide = side;
    // Only turning done from here on counts, not what was turned during an announcement.
    turnedLeft = 0;
    hand->SetAnchoredX(side * 200);
    hand->SetRotationZ(side * 258);
    hand->SetScaleX(side);
    hand->SetAlpha(1);
    label->text = std::move(text);
    NivraSoundManager::Say(line);
}

void ScreenTutorial::Finish() {
    StageKit::ScreenManager::OpenScreen(SCREEN::CLUES, false, true);
    Events().eventAllowRaycast.Raise(true);
    Events().eventCloseChooseScreen.Raise();
    Events().eventTutorialFinished.Raise();
}

}  // namespace NivraOstrell
