/*
 * Speaks a fixed list of greeting lines, one at a time, and then plays the closing animation and
 * reports that the intro is finished. A line gives way to the next on a tap, or after a pause once
 * its voice has ended. Both ways meet in `NextLine`, which moves the index, and `UpdateProgress`,
 * which acts on it.
 */
#include "games/detective/narration/ScreenIntro.h"

#include "frameworks/qzv/Cloud.h"
#include "games/detective/app/ConstantsEvent.h"
#include "games/detective/sound/NivraSoundManager.h"
#include "platform/core/Timer.h"

namespace NivraOstrell {
namespace {

constexpr float kSecondsBetweenLines = 1;
constexpr float kClosingSeconds = 0.4f;

struct Take {
    std::string_view clip;
    std::string_view text;
};

/// A line that has a second take says either.
struct Line {
    Take first;
    // Left empty when the line has one take; `UpdateProgress` tests its clip name.
    Take second;
};

constexpr std::string_view kFriends = "It looks like some friends need help solving mysteries.";
constexpr std::string_view kOnTheCase = "We're on the case!";
constexpr Line kLines[] = {
    {{"Nivra_Welcome_To_My_Office", "Welcome to my office!"}},
    {{"Nivra_Im_Nivra_The_Vashtari_v1", "I'm Nivra, the Vashtari of Ostrell!"},
     {"Nivra_Im_Nivra_The_Vashtari_v2", "I'm Nivra, the Vashtari!"}},
    {{"Nivra_I_Solve_Mysteries", "I solve mysteries all over town."}},
    {{"Nivra_Want_To_Help", "Do you want to help me?"}},
    {{"Nivra_It_Looks_Like_Some_Friends_v1", kFriends}, {"Nivra_It_Looks_Like_Some_Friends_v2", kFriends}},
    {{"Nivra_On_The_Case", kOnTheCase}, {"Nivra_On_The_Case_v2", kOnTheCase}},
};
constexpr int kLineCount = std::size(kLines);

}  // namespace

void ScreenIntro::Describe(engine::Type<ScreenIntro>& type) {
    type.Base<ScreenBase>()
        .Field("dialogueText", &ScreenIntro::dialogueText)
        .Field("nivraController", &ScreenIntro::nivraController);
}

void ScreenIntro::Init() {
    ScreenBase::Init();
    RequireComponent<engine::Animator>().Play("IntroIntro");
    nivraController->PlayAnim("HomeScreenIntro");
    Hub().eventTap.Add(this, &ScreenIntro::NextLine);
    NivraSoundManager::OnVOEnd().Add(this, &ScreenIntro::OnVOEnd);
    UpdateProgress();
}

void ScreenIntro::Update(float dt) {
    ScreenBase::Update(dt);
    tapLock.Update(dt);
    // Zero means that no countdown is running, so the line advances once, in the update that uses
    // the time up.
    if (secondsToNextLine > 0 && (secondsToNextLine -= dt) <= 0) NextLine();
}

void ScreenIntro::NextLine() {
    if (!tapLock.IsOpen()) return;
    ++index;
    // Clears what is left of the old line before `UpdateProgress` queues the new one; the other
    // way round, the new line would be lost.
    NivraSoundManager::ClearVOQueue();
    UpdateProgress();
}

void ScreenIntro::UpdateProgress() {
    tapLock.Lock();
    // Stops a countdown that a tap has overtaken, which would otherwise skip the new line too.
    secondsToNextLine = 0;
    if (index < kLineCount) {
        const Line& line = kLines[index];
        // The coin is tossed only for a line with two takes.
        const Take& take = line.second.clip.empty() || CoinFlip() ? line.first : line.second;
        nivraController->SetTalking(true);
        NivraSoundManager::Say(take.clip);
        dialogueText->text = take.text;
    } else if (index == kLineCount) {
        RequireComponent<engine::Animator>().Play("IntroOutro");
        QZV::Cloud::Set(CLOUD::BOOL_IS_FIRST_PLAY, false);
        engine::Timer::After(kClosingSeconds, {this, &ScreenIntro::CloseIntro});
    }
}

void ScreenIntro::OnVOEnd() {
    secondsToNextLine = kSecondsBetweenLines;
    // Must precede the `NextLine` below, which does nothing while the lock is shut.
    tapLock.Unlock();
    nivraController->SetTalking(false);
    // The last line goes straight to the closing, without the pause; `UpdateProgress` then resets
    // the countdown set above.
    if (index == kLineCount - 1) NextLine();
}

void ScreenIntro::CloseIntro() {
    Events().eventFinishIntro.Raise();
    // From here on, neither taps nor the end of another voice line may move this screen's index.
    Hub().eventTap.RemoveAll(*this);
    NivraSoundManager::OnVOEnd().RemoveAll(*this);
}

}  // namespace NivraOstrell
