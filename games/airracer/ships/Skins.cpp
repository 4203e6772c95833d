/*
 * Paints ship parts by skin number and marks the chosen skin's button. Both part controllers hand
 * their materials, listed in skin order, to one helper that replaces a single slot of a renderer.
 * The toggle is separate: it keeps the chosen number, moves the marker and shakes the ship, but
 * paints nothing itself.
 */
#include "games/airracer/ships/Skins.h"

#include <fmt/format.h>

#include <array>

#include "container/Debug.h"
#include "games/airracer/shell/GameManager.h"
#include "platform/animation/Animator.h"

namespace TQVarlowRacer {

using namespace engine;

namespace {

// How long the ship's animator stays enabled for one shake.
constexpr float kShakeSeconds = 0.5f;

/// A skin that a ship lacks wears the ship's own materials.
int Known(int skin) { return skin >= 0 && skin < kSkinCount ? skin : 0; }

// The place of a material in `choices` is its skin number; a skin of -1 or 6 falls back to entry
// 0.
void Paint(Renderer& renderer, std::size_t slot, int skin, const std::array<Ref<Material>, kSkinCount>& choices) {
    const Ref<Material> material = choices[Known(skin)];
    // Comes before the resize, so a part without a second material does not gain an empty second
    // slot.
    if (!material) return;
    // Painting slot 1 of a renderer that has one material grows the list to two.
    if (renderer.sharedMaterials.size() <= slot) renderer.sharedMaterials.resize(slot + 1);
    renderer.sharedMaterials[slot] = material;
}

}  // namespace

void CindrelPartSkinController::Describe(engine::Type<CindrelPartSkinController>& type) {
    type.Field("original", &CindrelPartSkinController::original)
        .Field("black", &CindrelPartSkinController::black)
        .Field("blue", &CindrelPartSkinController::blue)
        .Field("pink", &CindrelPartSkinController::pink)
        .Field("red", &CindrelPartSkinController::red)
        .Field("yellow", &CindrelPartSkinController::yellow)
        .Field("original2", &CindrelPartSkinController::original2)
        .Field("black2", &CindrelPartSkinController::black2)
        .Field("blue2", &CindrelPartSkinController::blue2)
        .Field("pink2", &CindrelPartSkinController::pink2)
        .Field("red2", &CindrelPartSkinController::red2)
        .Field("yellow2", &CindrelPartSkinController::yellow2)
        .Method("SetSkin", &CindrelPartSkinController::SetSkin);
}

void CindrelPartSkinController::SetSkin(int skinColor) {
    Renderer& renderer = RequireComponent<Renderer>();
    // The order fixes what a number means: skin 3 is pink here but purple on the QFin. Both slots
    // must list the colours alike.
    Paint(renderer, 0, skinColor, {original, black, blue, pink, red, yellow});
    Paint(renderer, 1, skinColor, {original2, black2, blue2, pink2, red2, yellow2});
}

void QFinPartSkinController::Describe(engine::Type<QFinPartSkinController>& type) {
    type.Field("original", &QFinPartSkinController::original)
        .Field("red", &QFinPartSkinController::red)
        .Field("orange", &QFinPartSkinController::orange)
        .Field("purple", &QFinPartSkinController::purple)
        .Field("green", &QFinPartSkinController::green)
        .Field("black", &QFinPartSkinController::black)
        .Field("_renderer", &QFinPartSkinController::_renderer)
        .Method("SetSkin", &QFinPartSkinController::SetSkin);
}

// Includes inactive parts, so one that is shown later already wears the skin.
// CindrelModelController::SetSkin() paints only what is shown.
void QFinPartSkinController::SetSkinOfAll(const SceneObject& model, int skinColor) {
    for (const auto& part : model.GetComponentsInChildren<QFinPartSkinController>(Inactive::Include))
        part->SetSkin(skinColor);
}

// Uses the assigned renderer, which must be set, where the Cindrel's parts look for one on their
// own object.
void QFinPartSkinController::SetSkin(int skinColor) {
    Paint(*_renderer, 0, skinColor, {original, red, orange, purple, green, black});
}

void Skin_Toggle::Describe(engine::Type<Skin_Toggle>& type) {
    type.Field("ship", &Skin_Toggle::ship)
        .Field("skinSelector", &Skin_Toggle::skinSelector)
        .Field("buttons", &Skin_Toggle::buttons)
        .Field("selectorPosition", &Skin_Toggle::selectorPosition)
        .Method("SetMaterial", &Skin_Toggle::SetMaterial)
        .Method("ShakeShip", &Skin_Toggle::ShakeShip);
}

// Starts the marker at the stored Cindrel skin.
void Skin_Toggle::OnStart() { MoveMarker(Progress().skinNum); }

// Records the number even if no button matches it. Neither the ship's materials nor the saved
// progress change here.
void Skin_Toggle::SetMaterial(int matNum) {
    choosenMaterialIndex = matNum;
    MoveMarker(matNum);
}

// Without a marker it returns before the range check, so no warning is given. With six buttons,
// skins 0 to 5 move the marker and 6 is reported.
void Skin_Toggle::MoveMarker(int skin) {
    if (!skinSelector) return;
    if (skin < 0 || skin >= std::ssize(buttons))
        return Debug::LogWarning(fmt::format("There is no button of skin {}", skin));
    // Copies a local position, so the marker lines up only if it shares the buttons' parent space.
    skinSelector->SetLocalPosition(buttons[skin]->localPosition());
}

// The animator runs just for the shake and is disabled again after the wait. The ship's own object
// must carry one.
Routine Skin_Toggle::ShakeShip() {
    const Ref<Animator> animator = ship->object().GetComponent<Animator>();
    animator->SetEnabled(true);
    animator->Play("", 0, 0.f);
    co_await Seconds(kShakeSeconds);
    animator->SetEnabled(false);
}

}  // namespace TQVarlowRacer
