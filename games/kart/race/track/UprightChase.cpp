/*
 * Trades three camera values for the upright ones as the screen turns, and back again. Whether
 * `sideways` holds a value is the whole state: filled means that the camera now has the upright
 * set.
 */
#include "games/kart/race/track/UprightChase.h"

#include <utility>

#include "games/kart/race/track/GameCamera.h"
#include "platform/core/Screen.h"
#include "platform/core/Type.h"

namespace Zipwick {

void UprightChase::Describe(engine::Type<UprightChase>& type) {
    type.Field("height", &UprightChase::height)
        .Field("distance", &UprightChase::distance)
        .Field("pitch", &UprightChase::pitch);
}

void UprightChase::OnEnable() {
    engine::Screen::Changed().Add(this, &UprightChase::Apply);
    // The event tells only of later changes, so a screen that is already upright is handled here.
    Apply();
}

void UprightChase::OnDisable() { engine::Screen::Changed().Remove(this, &UprightChase::Apply); }

UprightChase::Place UprightChase::Swap(GameCamera& camera, Place place) {
    return {std::exchange(camera.height, place.height), std::exchange(camera.distance, place.distance),
            std::exchange(camera.pitch, place.pitch)};
}

void UprightChase::Apply() {
    const engine::Ref<GameCamera> camera = GetComponent<GameCamera>();
    if (!camera) return;
    const bool upright = engine::Screen::Size().y > engine::Screen::Size().x;
    // A change of size that keeps the orientation stops here; otherwise a second swap would store
    // the upright values as the scene's.
    if (upright == sideways.has_value()) return;
    if (upright) {
        sideways = Swap(*camera, {height, distance, pitch});
    } else {
        Swap(*camera, *std::exchange(sideways, std::nullopt));
    }
}

}  // namespace Zipwick
