/*
 * Handles the choice of a brush, fill pattern or stamp, and the look of the buttons that offer
 * them. A pressed button reports to its group, which moves the highlight, sends the choice to
 * messageParent, remembers the button and then updates the swatch manager. The group's message
 * string decides what is sent and which swatch call follows. The layout component hides buttons of
 * other franchises before it places the rest, and ShowNewBrushes points the painting scene at a
 * different list when it starts.
 */
#include "games/colouring/painting/Styles.h"

#include "container/Debug.h"
#include "games/colouring/app/MainManager.h"
#include "games/colouring/painting/Colors.h"
#include "games/colouring/painting/PaintingScene.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Selectable.h"

namespace VelmoraColoring {

using namespace engine;

namespace {
// Distance between neighbouring buttons, used both across and down.
constexpr float kStyleSpacing = 150;
constexpr float kStyleMargin = 25;
// Column and row give the place of the first button; later ones go right and down from it.
constexpr float kFirstColumn = 100;
constexpr float kFirstRow = -100;
constexpr Vec3 kPressedScale{0.95f, 0.95f, 0};
constexpr float kSpringSeconds = 0.5f;
}  // namespace

void StyleButton::Describe(Type<StyleButton>& type) {
    type.Field("highlight", &StyleButton::highlight)
        .Field("buttonGroup", &StyleButton::buttonGroup)
        .Field("brushStyle", &StyleButton::brushStyle)
        .Field("tintableBrushStyle", &StyleButton::tintableBrushStyle)
        .Field("texture", &StyleButton::texture)
        .Field("tinatableTexture", &StyleButton::tinatableTexture)
        .Field("sizeMultiplier", &StyleButton::sizeMultiplier)
        .Field("colorSwatch", &StyleButton::colorSwatch)
        .Field("icon", &StyleButton::icon)
        .Field("tintableIcon", &StyleButton::tintableIcon)
        .Field("brightness", &StyleButton::brightness)
        .Field("property", &StyleButton::property)
        .Method("ButtonPressed", &StyleButton::ButtonPressed);
}

// After PrepareToExit the group reference is null, so a late press does nothing.
void StyleButton::ButtonPressed() {
    if (buttonGroup) buttonGroup->StyleButtonPressed(*this);
}

void StyleButton::Highlight(bool on) {
    if (highlight) highlight->SetEnabled(on);
}

void StyleButton::UpdateColor(Color color) {
    Debug::Log("Color change");
    if (colorSwatch) colorSwatch->color = color;
}

void StyleButton::PrepareToExit() {
    buttonGroup = nullptr;
    brushStyle = nullptr;
    tintableBrushStyle = nullptr;
}

void StyleButtonGroup::Describe(Type<StyleButtonGroup>& type) {
    type.Field("container", &StyleButtonGroup::container)
        .Field("messageParent", &StyleButtonGroup::messageParent)
        .Field("defaultStyleButton", &StyleButtonGroup::defaultStyleButton)
        .Field("message", &StyleButtonGroup::message)
        .Field("solidColorButton", &StyleButtonGroup::solidColorButton)
        .Field("swatchManager", &StyleButtonGroup::swatchManager)
        .Method("SetDefaultHighlight", &StyleButtonGroup::SetDefaultHighlight)
        .Method("UnhighlightSelection", &StyleButtonGroup::UnhighlightSelection);
}

// The message is compared twice, first to send the choice and then to update the swatch. The
// button is remembered between the two, so the selection is kept even when there is no
// messageParent or swatchManager.
void StyleButtonGroup::StyleButtonPressed(StyleButton& button) {
    // Clearing every button first keeps one highlight in the list; in the opposite order the new
    // highlight would be cleared as well.
    UnhighlightSelection();
    button.Highlight(true);
    if (messageParent) {
        if (message == "ChangeBrushStyle") {
            messageParent->Send(message, button.brushStyle);
            // A brush without a texture sends no ChangeTexture, while the size multiplier is sent
            // for each brush.
            if (button.texture) messageParent->Send("ChangeTexture", button.texture);
            messageParent->Send("ChangeLineSizeMultiplier", button.sizeMultiplier);
        } else if (message == "ChangeBucketStyle") {
            messageParent->Send(message, button.brushStyle);
            // This message carries the whole button, unlike the brush branch, which sends just the
            // texture.
            if (button.texture) messageParent->Send("ChangeTextureWhite", button);
        } else if (message == "ChangeStampStyle") {
            messageParent->Send(message, button.texture);
        }
    }
    lastSelectedButton = &button;
    const std::string& name = button.object().name();
    if (!swatchManager) return;
    if (message == "ChangeStampStyle") {
        if (button.texture) swatchManager->UpdatePattern(name, false);
    } else if (message == "ChangeBucketStyle") {
        // A fill button whose object is named "color" stands for the plain selected colour, so the
        // scene is asked to refresh that colour and no pattern is shown. Renaming the object would
        // turn it into an ordinary pattern.
        if (name == "color" && messageParent)
            messageParent->Send("UpdateSelectedColor");
        else
            swatchManager->UpdatePattern(name, false);
    } else {
        if (messageParent) messageParent->Send("UpdateSelectedColor");
        swatchManager->UpdateBrush(name, true);
    }
}

// Marks the default button as selected without sending a message, so the scene's current style
// does not change here.
void StyleButtonGroup::SetDefaultHighlight() {
    if (!defaultStyleButton) return;
    UnhighlightSelection();
    defaultStyleButton->Highlight(true);
    lastSelectedButton = defaultStyleButton;
}

// Looks at direct children of the container only; children without a StyleButton are skipped.
void StyleButtonGroup::UnhighlightSelection() {
    if (!container) return;
    for (const Ref<Transform>& child : container->transform().Children()) {
        if (const Ref<StyleButton> button = child->object().GetComponent<StyleButton>()) button->Highlight(false);
    }
}

// Adds the highlight back to the remembered button and leaves the others as they are.
void StyleButtonGroup::HighlightLastStyle() {
    if (lastSelectedButton) lastSelectedButton->Highlight(true);
}

// Makes each button in the container drop its group and brush references.
void StyleButtonGroup::PrepareToExit() {
    if (!container) return;
    for (const Ref<Transform>& child : container->transform().Children()) {
        if (const Ref<StyleButton> button = child->object().GetComponent<StyleButton>()) button->PrepareToExit();
    }
}

void BrushSelector_OptionsPositioning::Describe(Type<BrushSelector_OptionsPositioning>& type) {
    type.Method("Reorganize", &BrushSelector_OptionsPositioning::Reorganize);
}

// Works in two passes: the first hides and counts, which gives the width, and the second places
// what is still active.
void BrushSelector_OptionsPositioning::Reorganize() {
    const Ref<SceneObject> managerObject = SceneObject::Find("MainManager");
    const Ref<MainManager> main = managerObject ? managerObject->GetComponent<MainManager>() : nullptr;
    // Without a MainManager the franchise is empty, so every button that names a property is
    // hidden.
    const std::string franchise = main ? main->velmoraProperty : "";
    int hidden = 0;
    for (const Ref<Transform>& child : transform().Children()) {
        const Ref<StyleButton> button = child->object().GetComponent<StyleButton>();
        if (!button || button->property.empty() || button->property == franchise) continue;
        child->object().SetActive(false);
        ++hidden;
    }
    const int visible = transform().ChildCount() - hidden;
    // Rounds up to whole columns of two. With 7 children and 2 hidden, 5 are visible: (5 + 1) / 2
    // = 3 columns, and 3 * 150 + 25 gives a width of 475. The height is kept.
    rect().SetSize({((visible + 1) / 2) * kStyleSpacing + kStyleMargin, rect().size().y});
    int n = 0;
    for (const Ref<Transform>& child : transform().Children()) {
        if (!child->object().activeSelf()) continue;
        // Fills each column from top to bottom before going right, relying on integer division.
        // Button 0 lands at (100, -100), button 1 at (100, -250) and button 2 at (250, -100).
        child->SetLocalPosition({(n / 2) * kStyleSpacing + kFirstColumn, (n % 2) * -kStyleSpacing + kFirstRow, 0});
        // Advances for placed buttons only, so hidden ones leave no gap.
        ++n;
    }
}

void ShowNewBrushes::Describe(Type<ShowNewBrushes>& type) {
    type.Field("newFeatures", &ShowNewBrushes::newFeatures)
        .Field("oldFeatures", &ShowNewBrushes::oldFeatures)
        .Field("painting", &ShowNewBrushes::painting);
}

// The old list is hidden even if the scene or the new list is absent. The list and its group are
// set together so that the scene does not hold the object of one list and the group of another.
void ShowNewBrushes::OnStart() {
    if (oldFeatures) oldFeatures->SetActive(false);
    const Ref<PaintingScene> scene = painting.As<PaintingScene>();
    if (!scene || !newFeatures) return;
    scene->brushStyles = newFeatures;
    scene->brushGroup = newFeatures->GetComponent<StyleButtonGroup>();
}

void ButtonAnimator::Describe(Type<ButtonAnimator>& type) { type.Field("startScale", &ButtonAnimator::startScale); }

// Needs a Selectable on the same object; without one the button does not animate.
bool ButtonAnimator::Interactable() const {
    const Ref<Selectable> control = GetComponent<Selectable>();
    return control && control->interactable();
}

void ButtonAnimator::OnPointerDown(const PointerEvent&) {
    if (Interactable()) transform().SetLocalScale(kPressedScale);
}

void ButtonAnimator::OnPointerUp(const PointerEvent&) {
    // Returns to the scale read from the transform in OnStart, so a button laid out at another
    // size than 1 springs back to its own size.
    if (Interactable()) Tween::Scale(transform(), startScale, kSpringSeconds).SetEase(Ease::OutElastic);
}

}  // namespace VelmoraColoring
