/*
 * Gives buttons their visual feedback: a pressed look, a disappearance that leaves the object
 * active, and a flash of the border. The pressed look passes through one method that keeps the
 * animator, the sprite and a flag in step. Settings of the copy decide whether pointer events are
 * wired up and when a flash may play.
 */
#include "frameworks/musicvideo/menus/ButtonFeedback.h"

#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"

namespace MusicVideo {

using namespace engine;

namespace {

constexpr float kTestBlowSeconds = 1.25f;

}  // namespace

void AnimateBtnScale::Describe(Type<AnimateBtnScale>& type) {
    type.Base<CopyComponent>()
        .Field("animationBool", &AnimateBtnScale::animationBool)
        .Field("overSprite", &AnimateBtnScale::overSprite)
        .Field("normalSprite", &AnimateBtnScale::normalSprite)
        .Method("SetBool", &AnimateBtnScale::SetBool)
        .Method("ResetBool", &AnimateBtnScale::ResetBool)
        .Method("SetSprites", &AnimateBtnScale::SetSprites);
}

void AnimateBtnScale::OnStart() {
    // Checked before the event trigger is required, so a copy without this wiring needs none on
    // its buttons.
    if (!copy().wiresButtonFeedback) return;
    EventTrigger& trigger = RequireComponent<EventTrigger>();
    trigger.onPointerUp.Add(this, &AnimateBtnScale::ResetBool);
    trigger.onPointerExit.Add(this, &AnimateBtnScale::ResetBool);
    trigger.onPointerEnter.Add(this, &AnimateBtnScale::SetBool);
}

void AnimateBtnScale::SetSprites(const ButtonSprites& sprites) {
    // The image itself does not change here; the new pair shows from the next ShowPressed on.
    overSprite = sprites.PressedSprite;
    normalSprite = sprites.UnpressedSprite;
}

// An inactive button is told of no lift or exit, so it lets go by itself.
void AnimateBtnScale::OnDisable() {
    // The flag spares a button that is not pressed any write to its animator and image.
    if (isShownPressed) ShowPressed(false);
}

void AnimateBtnScale::ShowPressed(bool pressed) {
    isShownPressed = pressed;
    RequireComponent<Animator>().SetBool(animationBool, pressed);
    RequireComponent<Image>().sprite = pressed ? overSprite : normalSprite;
}

void BlowUpButton::Describe(Type<BlowUpButton>& type) {
    type.Method("BlowUp", &BlowUpButton::BlowUp)
        .Method("Reset", &BlowUpButton::Reset)
        .Method("Hide", &BlowUpButton::Hide)
        .Method("ReadyTest", &BlowUpButton::ReadyTest)
        .Method("TestBlowUp", &BlowUpButton::TestBlowUp);
}

void BlowUpButton::BlowUp() {
    RequireComponent<Animator>().SetEnabled(false);
    SetShown(false);
}

void BlowUpButton::Reset() {
    RequireComponent<Animator>().SetEnabled(true);
    SetShown(true);
}

// Unlike BlowUp, this leaves the animator running. If the routine is stopped during the wait, the
// button stays hidden until something shows it again.
Routine BlowUpButton::TestBlowUp() {
    SetShown(false);
    co_await Seconds(kTestBlowSeconds);
    SetShown(true);
}

void BlowUpButton::SetShown(bool shown) {
    RequireComponent<Button>().SetInteractable(shown);
    RequireComponent<Image>().SetEnabled(shown);
}

void BorderFlash::Describe(Type<BorderFlash>& type) { type.Base<CopyComponent>().Method("Flash", &BorderFlash::Flash); }

void BorderFlash::Flash() {
    // This looks at the object's own flag, so an inactive parent does not stop the flash; the next
    // condition also needs active parents and an enabled component.
    if (copy().flashCondition == FlashCondition::ObjectActive && !object().activeSelf()) return;
    if (copy().flashCondition == FlashCondition::EnabledInHierarchy && !IsActiveAndEnabled()) return;
    // Starting at time 0 restarts a flash that is still playing.
    RequireComponent<Animator>().Play("borderFlash", 0, 0);
}

}  // namespace MusicVideo
