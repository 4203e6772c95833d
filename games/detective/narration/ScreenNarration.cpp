/*
 * Turns messages into a speech bubble and moves the heroine's lips, both on events raised
 * elsewhere. A change of bubble goes through `AdjustNarrationState`, which looks up the animation
 * between the old state and the new one and shuts the tap lock for a moment. `Update` runs that
 * lock down, after which a tap skips the line.
 */
#include "games/detective/narration/ScreenNarration.h"

#include "games/detective/app/ConstantsEvent.h"
#include "games/detective/sound/NivraSoundManager.h"

namespace NivraOstrell {
namespace {

/// The animation from one `NarrationState` (the row) to another.
constexpr std::array<std::array<std::string_view, 3>, 3> kBubbleMoves{{
    {"", "LeftToRightTransition", "LeftOutro"},
    {"RightToLeftTransition", "", "RightOutro"},
    {"LeftIntro", "RightIntro", ""},
}};

}  // namespace

void ScreenNarration::Describe(engine::Type<ScreenNarration>& type) {
    type.Base<ScreenBase>()
        .Field("dialogueLeft", &ScreenNarration::dialogueLeft)
        .Field("nivraController", &ScreenNarration::nivraController)
        .Field("backgroundImage", &ScreenNarration::backgroundImage)
        .Field("narrationState", &ScreenNarration::narrationState)
        .Method("AdjustNarrationState", &ScreenNarration::AdjustNarrationState)
        .Method("HideCharacter", &ScreenNarration::HideCharacter);
}

void ScreenNarration::Init() {
    ScreenBase::Init();
    Hub().eventTap.Add(this, [this] {
        if (tapLock.IsOpen()) NivraSoundManager::SkipLine();
    });
    Events().eventStartLipFlap.Add(this, [this] { nivraController->SetTalking(true); });
    Events().eventStopLipFlap.Add(this, [this] { nivraController->SetTalking(false); });
    Events().eventLeftMessage.Add(this, &ScreenNarration::SetLeftCharacter);
    Events().eventHideMessage.Add(this, &ScreenNarration::HideCharacter);
    nivraController->PlayAnim("StartMystery");
}

void ScreenNarration::Update(float dt) {
    ScreenBase::Update(dt);
    tapLock.Update(dt);
}

// The character is ignored: whoever speaks, the text goes to the left bubble.
void ScreenNarration::SetLeftCharacter(CHARACTERS, const std::string& text) {
    dialogueLeft->text = text;
    AdjustNarrationState(NarrationState::LEFT);
}

void ScreenNarration::AdjustNarrationState(NarrationState next) {
    // Locks before the early return, so that a new line in a bubble already shown is also guarded
    // from a tap meant for the line before.
    tapLock.Lock();
    if (next == narrationState) return;
    // The old state picks the row, so it must not be overwritten until the lookup is done. From
    // NONE (2) to LEFT (0) this plays "LeftIntro". The empty names on the diagonal are not
    // reached, because equal states have returned above.
    RequireComponent<engine::Animator>().Play(
        kBubbleMoves.at(static_cast<int>(narrationState)).at(static_cast<int>(next)));
    narrationState = next;
}

}  // namespace NivraOstrell
