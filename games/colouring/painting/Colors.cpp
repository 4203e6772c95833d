/*
 * Carries a colour choice from a pressed button to the painting scene and to the swatch that shows
 * it. A ColorButton reports to its group, which moves the highlight and sends "ChangeColor".
 * Palettes and recent colours travel as lists of text through ChangePalettes, and
 * PaletteButtonGroup then lights the chosen button. Its highlighting and AutoSelect walk the list
 * that fillPaletteButtons gathers, so that has to run first. SwatchManager remembers the current
 * colour, so that a pattern or brush picked later can be tinted with it.
 */
#include "games/colouring/painting/Colors.h"

#include <fmt/format.h>
#include <charconv>

#include "container/Debug.h"
#include "games/colouring/painting/PaintingScene.h"
#include "games/colouring/textures/Texture2DHelper.h"
#include "platform/core/Strings.h"
#include "platform/render/Sprite.h"

namespace VelmoraColoring {

using namespace engine;

namespace {

constexpr int kPhotoSwatchSide = 66;
// Compared with a squared distance, so one channel may be off by about 0.00001. A single 8-bit
// step, 1/255, is already too far.
constexpr float kWhiteTolerance = 1e-10f;

// Gives null both for an object without children and for a first child without an image.
Ref<Image> ImageOfFirstChild(const SceneObject& object) {
    if (object.transform().ChildCount() == 0) return nullptr;
    return object.transform().Child(0).object().GetComponent<Image>();
}

// Alpha counts too, so a transparent white is not white here.
bool IsWhite(Color c) {
    const float dr = c.r - 1, dg = c.g - 1, db = c.b - 1, da = c.a - 1;
    return dr * dr + dg * dg + db * db + da * da < kWhiteTolerance;
}

}  // namespace

// Orange, for example, with r 1, g 0.5 and b 0, becomes "1,0.5,0".
std::string PaletteColorText(Color color) { return fmt::format("{},{},{}", color.r, color.g, color.b); }

// Parts after the third are ignored: "1,0.5,0,0.2" still gives alpha 1. A part that does not begin
// with a number makes the whole text absent.
std::optional<Color> ParsePaletteColor(const std::string& text) {
    const std::vector<std::string> parts = Strings::Split(text, ',');
    if (parts.size() < 3) return std::nullopt;
    float rgb[3] = {};
    for (int i = 0; i < 3; ++i) {
        // std::from_chars does not skip leading spaces, so without the trim "1, 0.5, 0" would
        // fail.
        const std::string_view part = Strings::Trim(parts[i]);
        if (std::from_chars(part.data(), part.data() + part.size(), rgb[i]).ec != std::errc()) return std::nullopt;
    }
    return Color{rgb[0], rgb[1], rgb[2], 1};
}

void ColorButton::Describe(Type<ColorButton>& type) {
    type.Field("highlight", &ColorButton::highlight)
        .Field("colorSwatch", &ColorButton::colorSwatch)
        .Field("color", &ColorButton::color)
        .Field("buttonGroup", &ColorButton::buttonGroup)
        .Method("ButtonPressed", &ColorButton::ButtonPressed)
        .Method("Highlight", &ColorButton::Highlight);
}

void ColorButton::OnStart() {
    // The swatch image decides the colour at start and replaces a value set on the field.
    if (colorSwatch) color = colorSwatch->color;
}

void ColorButton::ButtonPressed() {
    if (buttonGroup) buttonGroup->ColorButtonPressed(*this);
}

void ColorButton::Highlight(bool on) {
    if (highlight) highlight->SetEnabled(on);
}

// Both copies must change together: `color` is what a press sends, and the image is what the child
// sees.
void ColorButton::UpdateColor(Color value) {
    color = value;
    if (colorSwatch) colorSwatch->color = value;
}

void ColorButtonGroup::Describe(Type<ColorButtonGroup>& type) {
    type.Field("messageParent", &ColorButtonGroup::messageParent)
        .Field("defaultColorButton", &ColorButtonGroup::defaultColorButton)
        .Field("blushButton", &ColorButtonGroup::blushButton)
        .Method("Unhighlight", &ColorButtonGroup::Unhighlight)
        .Method("ResetPalette", &ColorButtonGroup::ResetPalette);
}

void ColorButtonGroup::OnStart() {
    // Goes through the normal press, so the default colour is also sent on and becomes the last
    // selected.
    if (defaultColorButton) ColorButtonPressed(*defaultColorButton);
}

// Clearing the group before lighting the button leaves exactly one choice visible, even when the
// lit button is pressed again. White is the field's initial value and so serves as the sign of a
// colour not read yet; a swatch that really is white simply gives white again.
void ColorButtonGroup::ColorButtonPressed(ColorButton& button) {
    Unhighlight();
    button.Highlight(true);
    lastSelectedButton = &button;
    // The swatch may not have started yet, so its colour is read here too.
    if (button.colorSwatch && button.color == Color::White) button.color = button.colorSwatch->color;
    if (messageParent) messageParent->Send("ChangeColor", button.color);
}

void ColorButtonGroup::Unhighlight() {
    // Looks at direct children only, so the water tool's button is cleared separately below.
    for (const Ref<Transform>& child : transform().Children()) {
        if (const Ref<ColorButton> button = child->object().GetComponent<ColorButton>()) button->Highlight(false);
    }
    if (blushButton) blushButton->Highlight(false);
}

// Only lights the button: it neither clears the others nor sends the colour again. The result is
// null when nothing has been selected yet.
Ref<ColorButton> ColorButtonGroup::HighlightLastColor() {
    if (lastSelectedButton) lastSelectedButton->Highlight(true);
    return lastSelectedButton;
}

void ColorButtonGroup::ResetPalette() {
    // Needed for a group without a default button, where no press follows to clear the highlight.
    Unhighlight();
    if (defaultColorButton) ColorButtonPressed(*defaultColorButton);
}

void PaletteSelectButton::Describe(Type<PaletteSelectButton>& type) {
    type.Field("paintingScene", &PaletteSelectButton::paintingScene)
        .Field("highlight", &PaletteSelectButton::highlight)
        .Field("buttonGroup", &PaletteSelectButton::buttonGroup)
        .Field("isColorByNumber", &PaletteSelectButton::isColorByNumber)
        .Field("cbnColors", &PaletteSelectButton::cbnColors)
        .Method("SelectButtonPressed", &PaletteSelectButton::SelectButtonPressed);
}

void PaletteSelectButton::SelectButtonPressed() {
    std::vector<std::string> colors;
    for (const Ref<Transform>& child : transform().Children()) {
        // Children are picked by name, and their order becomes the order of the palette. The
        // colour sits on the image of the swatch's first child; a swatch without one is left out,
        // so the list can be shorter than the row of swatches.
        if (!Strings::Contains(child->object().name(), "Swatch")) continue;
        if (const Ref<Image> image = ImageOfFirstChild(child->object()))
            colors.push_back(PaletteColorText(image->color));
    }
    if (paintingScene) paintingScene->ChangePalettes(colors, isColorByNumber, cbnColors);
    if (buttonGroup) buttonGroup->HighlightPaletteButton(*this);
}

void PaletteSelectButton::Highlight(bool on) {
    if (highlight) highlight->SetActive(on);
}

void PaletteButtonGroup::Describe(Type<PaletteButtonGroup>& type) {
    type.Field("paletteContent", &PaletteButtonGroup::paletteContent)
        .Method("fillPaletteButtons", &PaletteButtonGroup::fillPaletteButtons)
        .Method("AutoSelect", &PaletteButtonGroup::AutoSelect);
}

void PaletteButtonGroup::fillPaletteButtons() {
    if (paletteContent)
        paletteButtons = paletteContent->GetComponentsInChildren<PaletteSelectButton>(Inactive::Include);
}

// The matching button is pressed as if by hand, which loads its palette. When no name matches, no
// palette is loaded and the listed buttons all go dark.
void PaletteButtonGroup::AutoSelect(const std::string& name) {
    for (const Ref<PaletteSelectButton>& button : paletteButtons) {
        if (!button) continue;
        if (button->object().name() == name)
            button->SelectButtonPressed();
        else
            button->Highlight(false);
    }
}

void PaletteButtonGroup::HighlightPaletteButton(PaletteSelectButton& chosen) {
    for (const Ref<PaletteSelectButton>& button : paletteButtons) {
        if (button) button->Highlight(false);
    }
    // Lit after the loop, because the chosen button is usually in the list that was just darkened.
    // It need not be in it to be lit.
    chosen.Highlight(true);
}

void RecentColorsDisplay::Describe(Type<RecentColorsDisplay>& type) {
    type.Field("colorButtons", &RecentColorsDisplay::colorButtons)
        .Field("paintingScene", &RecentColorsDisplay::paintingScene)
        .Field("highlight", &RecentColorsDisplay::highlight)
        .Field("buttonGroup", &RecentColorsDisplay::buttonGroup)
        .Method("SelectButtonPressed", &RecentColorsDisplay::SelectButtonPressed);
}

void RecentColorsDisplay::UpdateRecentColors(const std::vector<Color>& colors) {
    recentColors = colors;
    // Pairs colours and buttons by position and stops at the shorter list: three colours on eight
    // buttons change the first three and leave five as they were. `recentColors` keeps the full
    // list either way.
    for (std::size_t i = 0; i < colors.size() && i < colorButtons.size(); ++i) {
        if (colorButtons[i]) colorButtons[i]->UpdateColor(colors[i]);
    }
}

void RecentColorsDisplay::SelectButtonPressed() {
    std::vector<std::string> texts;
    for (const Color& color : recentColors) texts.push_back(PaletteColorText(color));
    if (paintingScene) paintingScene->ChangePalettes(texts, false, "");
    // The palette button on the same object serves only for the highlight; its own
    // SelectButtonPressed would send swatch children instead of the recent colours.
    if (const Ref<PaletteSelectButton> own = GetComponent<PaletteSelectButton>(); own && buttonGroup) {
        buttonGroup->HighlightPaletteButton(*own);
    }
}

void SwatchManager::Describe(Type<SwatchManager>& type) {
    type.Field("colorSwatch", &SwatchManager::colorSwatch)
        .Field("photoSwatch", &SwatchManager::photoSwatch)
        .Field("blushSwatch", &SwatchManager::blushSwatch)
        .Field("currentColor", &SwatchManager::currentColor)
        .Method("UpdateColor", &SwatchManager::UpdateColor)
        .Method("UpdateAquaBlush", &SwatchManager::UpdateAquaBlush);
}

std::vector<Ref<SceneObject>> SwatchManager::Swatches() const {
    std::vector<Ref<SceneObject>> swatches;
    for (const Ref<Transform>& child : transform().Children()) swatches.emplace_back(&child->object());
    return swatches;
}

// Returns a swatch to its resting state: tint layer hidden, object hidden, own image white, so
// that no colour from an earlier choice carries over.
void SwatchManager::hideAndReset(SceneObject& child) {
    if (child.transform().ChildCount() > 0) child.transform().Child(0).object().SetActive(false);
    child.SetActive(false);
    if (const Ref<Image> image = child.GetComponent<Image>()) image->color = Color::White;
}

void SwatchManager::UpdateColor(Color color) {
    // Stored before the early return, so later patterns and brushes are tinted correctly even
    // without a colour swatch.
    currentColor = color;
    for (const Ref<SceneObject>& child : Swatches()) hideAndReset(*child);
    if (!colorSwatch) return;
    // Has to follow the loop, which would switch this object off again if it is one of the
    // children.
    colorSwatch->object().SetActive(true);
    colorSwatch->color = color;
}

void SwatchManager::UpdatePattern(const std::string& name, bool tinted) {
    for (const Ref<SceneObject>& child : Swatches()) {
        // Each swatch is reset, the matching one too, before that one is shown.
        hideAndReset(*child);
        if (child->name() != name) continue;
        child->SetActive(true);
        if (child->transform().ChildCount() == 0) continue;
        // A pattern's colour goes on its first child, a layer over the swatch, so the swatch's own
        // image stays white.
        SceneObject& tint = child->transform().Child(0).object();
        tint.SetActive(tinted);
        if (const Ref<Image> image = tint.GetComponent<Image>()) image->color = tinted ? currentColor : Color::White;
    }
}

void SwatchManager::UpdateBrush(const std::string& name, bool tinted) {
    for (const Ref<SceneObject>& child : Swatches()) {
        if (child->name() != name) {
            hideAndReset(*child);
            continue;
        }
        child->SetActive(true);
        // A brush has no separate tint layer; the colour goes on the swatch's own image.
        if (const Ref<Image> image = child->GetComponent<Image>(); image && tinted) image->color = currentColor;
    }
}

void SwatchManager::UpdatePatternColor(Color color) {
    currentColor = color;
    for (const Ref<SceneObject>& child : Swatches()) {
        // Touches only swatches on show that have a tint layer; plain ones keep their look.
        if (!child->IsActive() || child->transform().ChildCount() == 0) continue;
        SceneObject& tint = child->transform().Child(0).object();
        tint.SetActive(true);
        if (const Ref<Image> image = tint.GetComponent<Image>()) image->color = color;
        if (IsWhite(color)) break;
    }
}

void SwatchManager::UpdatePhotoPattern(Texture& texture) {
    for (const Ref<SceneObject>& child : Swatches()) hideAndReset(*child);
    if (!photoSwatch) return;
    if (const Ref<SceneObject> holder = photoSwatch->object().parent()) holder->SetActive(true);
    // Works on a copy, because the opaque alpha and the scaling below must not reach the caller's
    // texture.
    Bitmap copy = texture.bitmap();
    for (Color32& pixel : copy.pixels()) pixel.a = 255;
    const Ref<Texture> photo = Texture::Create(std::move(copy));
    Texture2DHelper::ScaleAndCropToFit(*photo, {kPhotoSwatchSide, kPhotoSwatchSide});
    // The sprite's 66 by 66 rectangle fits only after the scaling above.
    photoSwatch->sprite = Sprite::Create(*photo, {0, 0, kPhotoSwatchSide, kPhotoSwatchSide}, {0, 0});
}

// Switches this one swatch only; the others keep their state.
void SwatchManager::UpdateAquaBlush(bool state) {
    Debug::Log("reste");
    if (blushSwatch) blushSwatch->object().SetActive(state);
}

}  // namespace VelmoraColoring
