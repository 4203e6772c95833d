/*
 * Drags a sticker's root with the finger and removes it when it is let go at the tray. OnEnable
 * decides whether the next finger needs its offset measured, and OnStart puts the root at the
 * start point. OnUpdate then moves it, or, with no finger down, writes the state and tests the
 * last target against the tray's edge. The first OnEnable has to come before OnStart, which sets
 * m_started.
 */
#include "games/selfie/meme/StickerDrag.h"

#include "container/Debug.h"
#include "platform/core/Strings.h"
#include "platform/input/Input.h"

#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"

namespace Selfie {
namespace {

// Indexes WorldCorners, which runs clockwise from the bottom left, so the order must stay.
enum Corner { BottomLeft, TopLeft, TopRight, BottomRight };

}  // namespace

void DraggedStickerFromOverlayBehavior::Describe(engine::Type<DraggedStickerFromOverlayBehavior>& type) {
    type.Field("m_stickerRootTransform", &DraggedStickerFromOverlayBehavior::m_stickerRootTransform)
        .Field("m_currentDecorationState", &DraggedStickerFromOverlayBehavior::m_currentDecorationState)
        .Field("m_stateOnTouchEnd", &DraggedStickerFromOverlayBehavior::m_stateOnTouchEnd);
}

void DraggedStickerFromOverlayBehavior::OnCreate() {
    const engine::Ref<engine::Transform> parent = transform().parent();
    const engine::Ref<engine::Transform> grandparent = parent ? parent->parent() : nullptr;
    if (m_stickerRootTransform != grandparent)
        Debug::LogWarning("The property field m_stickerRootTransform in " + engine::Strings::Excerpt(object().name()) +
                          " may not match the sticker root...");
}

// Minus infinity stands for no edge: a max with it keeps the other height, and no finite target
// lies at or below it, so without a tray or camera nothing is clamped or removed.
float DraggedStickerFromOverlayBehavior::TrayTop() const {
    if (!m_decorationTrayTransform || !m_hudCam) return -std::numeric_limits<float>::infinity();
    const engine::Vec3 corner = m_decorationTrayTransform->WorldCorners()[TopRight];
    return m_hudCam->ScreenToWorldPoint({corner.x, corner.y, 0}).y;
}

void DraggedStickerFromOverlayBehavior::PlaceRoot(engine::Vec2 at) {
    if (m_stickerRootTransform) m_stickerRootTransform->SetPosition({at.x, at.y, 0});
}

void DraggedStickerFromOverlayBehavior::OnEnable() {
    // Only a pick-up measures where the finger took the sticker; one just pulled out starts under the finger.
    m_grabOffset = m_started ? std::nullopt : std::optional(engine::Vec2{});
}

void DraggedStickerFromOverlayBehavior::OnStart() {
    m_started = true;
    for (const auto& [missing, name] :
         {std::pair{!m_decorationTrayTransform, "m_decorationTrayTransform"}, std::pair{!m_hudCam, "m_hudCam"}})
        if (missing)
            Debug::LogErrorFormat("{0} was never set in {1} on {2}", name, "DraggedStickerFromOverlayBehavior",
                                  engine::Strings::Excerpt(object().name()));
    // A start point under the edge is lifted onto it: y -3 with the edge at -2 becomes -2.
    m_startPos.y = std::max(m_startPos.y, TrayTop());
    m_targetPosition = m_startPos;
    PlaceRoot(m_startPos);
}

void DraggedStickerFromOverlayBehavior::OnUpdate() {
    const engine::Touch* finger = nullptr;
    for (const engine::Touch& touch : engine::Input::Touches())
        if (!touch.IsLifted()) {
            finger = &touch;
            break;
        }
    const float top = TrayTop();
    if (!finger) {
        m_grabOffset.reset();
        if (const auto state = m_currentDecorationState.Variable()) state->SetValue(m_stateOnTouchEnd.Value());
        // The target is still the one from the last frame with a finger; a sticker resting on the
        // edge equals top, hence <= and not <.
        if (m_targetPosition.y <= top && m_stickerRootTransform) engine::Destroy(m_stickerRootTransform->object());
        return;
    }
    if (!m_hudCam) return;
    const engine::Vec3 world = m_hudCam->ScreenToWorldPoint({finger->position.x, finger->position.y, 0});
    if (!m_grabOffset) {
        m_grabOffset = m_stickerRootTransform ? m_stickerRootTransform->position().xy() - world.xy() : engine::Vec2{};
    }
    // Adding the offset keeps the taken point under the finger: finger x 2 and root x 2.5 at
    // pick-up give 0.5, so a finger at 3 puts the root at 3.5.
    const engine::Vec2 held = world.xy() + *m_grabOffset;
    // A finger over the tray rests the sticker on its edge, where letting go takes it away.
    m_targetPosition = {held.x, world.y <= top ? top : std::max(held.y, top)};
    PlaceRoot(m_targetPosition);
}

}  // namespace Selfie
