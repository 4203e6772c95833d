/*
 * Speaks the opening lines of the chosen mystery one by one, with a short wait before each, and
 * launches the mystery after the last. `StartVO` begins a line and `OnVOEnd` finishes it, and the
 * two call each other through a timer until the lines run out.
 */
#include "games/detective/narration/ScreenOuttro.h"

#include "games/detective/app/ConstantsEvent.h"
#include "games/detective/mystery/MysteryManager.h"
#include "games/detective/sound/NivraSoundManager.h"
#include "platform/core/Timer.h"

namespace NivraOstrell {
namespace {

constexpr float kSecondsBeforeALine = 0.5f;

// Needs an authored mystery, so `LoadTargetMystery` has to run before this screen starts to speak.
const VOLines& OpeningLines() { return Mystery().curMysteryScript->introVOLines; }

void Launch() {
    NivraSoundManager::PlayTheme("music_general");
    Mystery().LaunchMystery();
    NivraSoundManager::ClearVOQueue();
}

}  // namespace

void ScreenOuttro::Describe(engine::Type<ScreenOuttro>& type) {
    type.Base<ScreenBase>()
        .Field("dialogueText", &ScreenOuttro::dialogueText)
        .Field("nivraController", &ScreenOuttro::nivraController);
}

void ScreenOuttro::Init() {
    ScreenBase::Init();
    RequireComponent<engine::Animator>().Play("IntroIntro");
    nivraController->PlayAnim("LaunchMystery");
    Hub().eventTap.Add(this, [this] {
        if (tapLock.IsOpen()) NivraSoundManager::SkipLine();
    });
    Hub().eventNewVOText.Add(this, &ScreenOuttro::OnVOText);
    NivraSoundManager::OnVOEnd().Add(this, &ScreenOuttro::OnVOEnd);
    engine::Timer::After(kSecondsBeforeALine, {this, &ScreenOuttro::StartVO});
}

void ScreenOuttro::Update(float dt) {
    ScreenBase::Update(dt);
    tapLock.Update(dt);
}

void ScreenOuttro::StartVO() {
    if (OpeningLines().empty()) return Launch();
    const VOLine& line = OpeningLines().at(nextLine++);
    // Set before the line is queued, so that its end is recognised however soon it is reported.
    isSpeaking = true;
    nivraController->SetTalking(true);
    NivraSoundManager::QueueVO(line.voFile, line.voText);
    NivraSoundManager::StandInForSilence({this, &ScreenOuttro::OnVOEnd});
}

void ScreenOuttro::OnVOText(const std::string& text) {
    dialogueText->text = text;
    // The lock starts when the text appears, not when the line is queued, so the guarded moment
    // covers what the player sees.
    tapLock.Lock();
}

void ScreenOuttro::OnVOEnd() {
    if (!std::exchange(isSpeaking, false)) return;
    nivraController->SetTalking(false);
    // `StartVO` has already counted the line: with two lines, `nextLine` is 2 when the second one
    // ends, and the mystery launches.
    if (nextLine == OpeningLines().size()) return Launch();
    engine::Timer::After(kSecondsBeforeALine, {this, &ScreenOuttro::StartVO});
}

}  // namespace NivraOstrell
