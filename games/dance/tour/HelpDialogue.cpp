/*
 * Registers the bubble's fields and methods by name, and places the bubble for a step from a
 * holder rectangle.
 */
#include "games/dance/tour/HelpDialogue.h"

namespace Tressol::Nivra::UI {

void HelpDialogue::Describe(engine::Type<HelpDialogue>& type) {
    type.Field("SkipButton", &HelpDialogue::SkipButton)
        .Field("dialogueRect", &HelpDialogue::dialogueRect)
        .Field("helpText", &HelpDialogue::helpText)
        .Method("EnableSkip", &HelpDialogue::EnableSkip)
        .Method("UpdateText", &HelpDialogue::UpdateText)
        .Method("UpdatePosition", &HelpDialogue::UpdatePosition);
}

void HelpDialogue::UpdatePosition(const engine::RectTransform& place) {
    // The holder's size and offset are not copied, so it only says where the bubble hangs.
    dialogueRect->SetPivot(place.pivot());
    dialogueRect->SetAnchors(place.anchorMin(), place.anchorMax());
}

}  // namespace Tressol::Nivra::UI
