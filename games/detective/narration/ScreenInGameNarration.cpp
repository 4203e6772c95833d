/*
 * Shows a subtitle box when the text of a voice line arrives and hides it when the voice ends. The
 * box's own animations report back by message, and these reports decide whether a tap may skip the
 * line.
 */
#include "games/detective/narration/ScreenInGameNarration.h"

#include "games/detective/app/ConstantsEvent.h"
#include "games/detective/sound/NivraSoundManager.h"
#include "platform/animation/Animator.h"

namespace NivraOstrell {
namespace {

// Each names an animation, and the message that it ends with.
constexpr std::string_view kIntro = "TextBoxIntro";
constexpr std::string_view kExit = "TextBoxExit";

}  // namespace

void ScreenInGameNarration::Describe(engine::Type<ScreenInGameNarration>& type) {
    type.Base<ScreenBase>()
        .Field("dialogue", &ScreenInGameNarration::dialogue)
        .Field("narrationState", &ScreenInGameNarration::narrationState)
        .Method("AdjustNarrationState", &ScreenInGameNarration::AdjustNarrationState);
}

void ScreenInGameNarration::Init() {
    ScreenBase::Init();
    Hub().eventTap.Add(this, [this] {
        if (allowInput) NivraSoundManager::SkipLine();
    });
    Hub().eventNewVOText.Add(this, &ScreenInGameNarration::OnVOText);
    Events().eventAnimEnd.Add(this, &ScreenInGameNarration::OnAnimEnd);
    NivraSoundManager::OnVOEnd().Add(this, [this] { AdjustNarrationState(NarrationState::NONE); });
}

void ScreenInGameNarration::OnVOText(const std::string& text) {
    dialogue->text = text;
    AdjustNarrationState(NarrationState::LEFT);
}

void ScreenInGameNarration::OnAnimEnd(const std::string& message) {
    // Other animations report through the same event, so their messages must leave the flag alone.
    // Taps count once the intro has finished, and go on counting until the exit has finished.
    if (message == kIntro || message == kExit) allowInput = message == kIntro;
}

void ScreenInGameNarration::AdjustNarrationState(NarrationState next) {
    const bool wasShown = std::exchange(narrationState, next) != NarrationState::NONE;
    const bool isShown = next != NarrationState::NONE;
    // Plays an animation just when the box appears or goes. A second text while it is shown
    // replaces the words without a new intro, and a change from LEFT to RIGHT moves nothing.
    if (isShown != wasShown) RequireComponent<engine::Animator>().Play(isShown ? kIntro : kExit);
}

}  // namespace NivraOstrell
