/*
 * Shows the reward and holds back the tap that leaves it until two conditions are met. The first
 * is a fixed wait from Init; the second is the end of the closing lines, which start when the
 * intro animation reports its end. A random mystery has no closing lines here and needs only the
 * wait. An accepted tap hands over to the mystery manager's NextScene.
 */
#include "games/detective/ending/ScreenReward.h"

#include "container/Debug.h"
#include "games/detective/app/ConstantsEvent.h"
#include "games/detective/app/ScreenTools.h"
#include "games/detective/mystery/MysteryManager.h"
#include "games/detective/sound/NivraSoundManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Timer.h"
#include "platform/ui/Image.h"

namespace NivraOstrell {
namespace {

constexpr float kSecondsWithoutTaps = 4;
constexpr std::string_view kIntro = "RewardIntro";  ///< An animation, and the message that it ends with.

}  // namespace

void ScreenReward::Init() {
    ScreenBase::Init();
    NivraSoundManager::ClearVOQueue();
    Hub().eventTap.Add(this, &ScreenReward::OnTap);
    Events().eventAnimEnd.Add(this, &ScreenReward::OnAnimEnd);
    NivraSoundManager::OnVOEnd().Add(this, &ScreenReward::OnVOEnd);
    engine::Timer::After(kSecondsWithoutTaps, {this, [this] { allowInput = true; }});
    RequireComponent<engine::Animator>().Play(kIntro);

    // Returns early because a random mystery shows no found item; its voice line starts at once,
    // without waiting for the animation.
    if (Mystery().isRandomMystery) return NivraSoundManager::PlayMysterySolvedVO();
    ComponentAt<engine::Image>(*this, "body/item").sprite = Mystery().curMysteryScript->foundItem;
}

void ScreenReward::OnAnimEnd(const std::string& message) {
    voLaunched = true;
    if (message == kIntro && !Mystery().isRandomMystery) SayClosingLines();
}

void ScreenReward::SayClosingLines() {
    // Mystery 0 ends with the lines of its last stage, 1 and 2 with their own, and every later one with both.
    const MysteryScript& script = *Mystery().curMysteryScript;
    if (script.mysteryIndex != 1 && script.mysteryIndex != 2)
        NivraSoundManager::Say(script.levels.at(Mystery().stageIndex()).completionVOLines);
    if (script.mysteryIndex != 0) NivraSoundManager::Say(script.exitVOLines);
    // Taps depend on voFinished, so OnVOEnd is handed over here as well, for the case in which no
    // line plays to report an end.
    NivraSoundManager::StandInForSilence({this, &ScreenReward::OnVOEnd});
}

void ScreenReward::OnVOEnd() {
    Debug::Log("VO ENDED");
    // Ends reported before the animation's message belong to earlier sounds and must not unlock
    // the tap.
    if (voLaunched) voFinished = true;
}

void ScreenReward::OnTap() {
    if (!allowInput || !(voFinished || Mystery().isRandomMystery)) return;
    allowInput = false;  // Two fingers can lift in one frame.
    Mystery().NextScene();
}

}  // namespace NivraOstrell
