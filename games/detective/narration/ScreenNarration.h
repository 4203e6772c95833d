/*
 * Declares the narration screen, whose public methods set the picture, the text and the bubble,
 * while a private lock times the taps.
 */
#pragma once

#include "frameworks/stagekit/screens/ScreenBase.h"
#include "games/detective/app/Constants.h"
#include "games/detective/narration/NivraController.h"
#include "games/detective/narration/Speech.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace NivraOstrell {

/// Shows a stage's opening lines in a bubble, before a picture of the place. A tap skips a line.
class ScreenNarration final : public StageKit::ScreenBase {
public:
    static void Describe(engine::Type<ScreenNarration>& type);

    void SetBackgroundImage(engine::Ref<engine::Sprite> picture) { backgroundImage->sprite = picture; }
    void SetLeftCharacter(CHARACTERS character, const std::string& text);
    // Hiding is a change of state like the others, so it plays the outro of the side that is
    // showing and shuts the tap lock too.
    void HideCharacter() { AdjustNarrationState(NarrationState::NONE); }
    void AdjustNarrationState(NarrationState next);

    engine::Ref<engine::Text> dialogueLeft;
    engine::Ref<NivraController> nivraController;
    engine::Ref<engine::Image> backgroundImage;
    // Starts hidden, so the first message plays an intro rather than a move between sides.
    NarrationState narrationState = NarrationState::NONE;

private:
    void Init() override;
    void Update(float dt) override;
    // Deliberately does nothing, in place of the inherited step at the end of closing.
    void OnCloseComplete() override {}

    TapLock tapLock;
};

}  // namespace NivraOstrell
