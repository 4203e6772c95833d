#pragma once

#include <array>
#include <optional>

#include "frameworks/variables/values/Types.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"

namespace Selfie {

/// A sticker just pulled out of the tray: it follows the finger, never below the tray's top edge, and goes when the
/// finger lifts there. Lifting it anywhere writes the decoration state. The tray lies on an overlay canvas, and the
/// sticker in the world that `m_hudCam` films. A placed sticker that is picked up again (its follower enabled once
/// more) keeps the point where the finger took it, so it never jumps to put its middle under the finger.
class DraggedStickerFromOverlayBehavior final : public engine::Component {
public:
    static void Describe(engine::Type<DraggedStickerFromOverlayBehavior>& type);

    void SetDecorationTray(engine::RectTransform& tray) { m_decorationTrayTransform = tray; }
    void SetHudCamera(engine::Camera& camera) { m_hudCam = camera; }
    void SetStartPosition(engine::Vec2 position) { m_startPos = position; }

    engine::Ref<engine::Transform> m_stickerRootTransform;
    Variables::GameStateField m_currentDecorationState;
    Variables::GameStateReference m_stateOnTouchEnd;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    /// The world y of the tray's top edge, as the camera sees it.
    float TrayTop() const;
    void PlaceRoot(engine::Vec2 at);

    engine::Ref<engine::RectTransform> m_decorationTrayTransform;
    engine::Ref<engine::Camera> m_hudCam;
    engine::Vec2 m_startPos;
    engine::Vec2 m_targetPosition;
    bool m_started = false;
    /// The root less the finger, in the world, taken at the first finger of a pick-up; zero while just pulled out.
    std::optional<engine::Vec2> m_grabOffset;
};

}  // namespace Selfie
