#pragma once

#include <string_view>
#include <vector>

#include "games/herosar/tessik/TessikCanvasAnimator.h"
#include "platform/core/Ref.h"
#include "platform/scene/RectTransform.h"

namespace com::lantermoss::kestroar {

class CharacterSelectOverlayControl;

/// The overlay's robot. It walks in at one side, climbs the wall, and then idles, poses and jumps across until it is
/// sent away.
class RobotSidekick {
public:
    explicit RobotSidekick(CharacterSelectOverlayControl& overlay) : overlay(overlay) {}

    void Start();
    /// Ignored while it is coming or going. In a jump, it lands before it leaves.
    void Toggle();
    bool IsShown() const { return showRobot; }
    bool IsOnLeft() const { return robotOnLeft; }

private:
    using Step = void (RobotSidekick::*)();

    void RobotEnter();
    void Climb();
    void Greet();
    void RobotIdleAnimation();
    void RobotJump();
    void Fly();
    void RobotFinishJump();
    void Land();
    void FinishTurn();
    void RobotExit();
    void WalkOff();
    void Hide();

    /// Plays a sequence once, and then takes the next step in place of any that was waiting.
    void Play(std::string_view sequence, Step next);
    void Walk(const std::vector<engine::Ref<engine::RectTransform>>& spots, Step next);
    void PutOn(const engine::RectTransform& spot);
    void FaceCenter();
    void ShiftPicture(float x);
    const std::vector<engine::Ref<engine::RectTransform>>& PathAt(bool left) const;

    CharacterSelectOverlayControl& overlay;
    engine::Ref<TessikCanvasAnimator> robotAnim;
    bool showRobot = false;
    bool robotOnLeft = false;
    bool robotMidJump = false;
    bool robotIsEntering = false;
    bool robotIsLeaving = false;
};

}  // namespace com::lantermoss::kestroar
