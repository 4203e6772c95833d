/*
 * Switches an object's sprite skins on and off as it enters and leaves the camera's horizontal
 * range. Start measures half the view's width, and each update repeats the range test only after
 * the camera or the object has moved. Without an input camera nothing is switched.
 */
#include "games/playset/characters/CharacterCulling.h"

#include "games/playset/input/InputHandler.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "platform/rig2d/SpriteSkin.h"

namespace Playset {
namespace {

/// Positions closer than this count as the same.
constexpr float kSamePosition = 1e-5f;

// Compares squared lengths, so the limit is squared as well.
bool Same(engine::Vec3 a, engine::Vec3 b) { return (a - b).SqrLength() < kSamePosition * kSamePosition; }

engine::Ref<engine::Camera> InputCamera() {
    const engine::Ref<InputHandler> input = InputHandler::Instance();
    return input ? input->Camera() : nullptr;
}

}  // namespace

void CharacterCulling::Describe(engine::Type<CharacterCulling>& type) {
    type.Method("SetSpriteEnabled", &CharacterCulling::SetSpriteEnabled);
}

void CharacterCulling::OnCreate() {
    m_spriteSkins = object().GetComponentsInChildren<engine::SpriteSkin>(engine::Inactive::Include);
}

void CharacterCulling::OnStart() {
    if (const engine::Ref<engine::Camera> camera = InputCamera()) {
        const float screenWidth = static_cast<float>(engine::Screen::Width());
        // The right edge less the camera's centre: an edge at 12 with the camera at 4 gives 8.
        cameraSizeX = camera->ScreenToWorldPoint({screenWidth, 0, 0}).x - camera->transform().position().x;
    }
}

void CharacterCulling::OnUpdate() {
    const engine::Ref<engine::Camera> camera = InputCamera();
    if (!camera) return;
    const engine::Vec3 cameraAt = camera->transform().position();
    const engine::Vec3 at = transform().position();
    if (Same(cameraAt, m_cachedCameraPosition) && Same(at, m_cachedPersonalPosition)) return;
    // Must be stored before the range test, which reads the cached camera position.
    m_cachedCameraPosition = cameraAt;
    m_cachedPersonalPosition = at;
    m_withinBounds = IsWithinCameraBounds(object());
    SetSpriteEnabled(m_withinBounds);
}

// Only x counts, and both ends are inside: with the camera at 4 and a reach of 10, that is -6 to
// 14.
bool CharacterCulling::IsWithinCameraBounds(const engine::SceneObject& other) const {
    const float x = other.transform().position().x;
    const float reach = cameraSizeX + CAMERA_SIZE_BUFFER;
    return m_cachedCameraPosition.x - reach <= x && x <= m_cachedCameraPosition.x + reach;
}

void CharacterCulling::SetSpriteEnabled(bool enabled) {
    for (const engine::Ref<engine::SpriteSkin>& skin : m_spriteSkins)
        if (skin) skin->SetEnabled(enabled);
}

}  // namespace Playset
