#include "games/selfie/meme/StickerDrag.h"

#include "container/Debug.h"
#include "frameworks/appshell/app/App.h"
#include "frameworks/appshell/app/Constants.h"
#include "platform/input/Input.h"

#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"

namespace Selfie {
namespace {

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
        Debug::LogWarning("The property field m_stickerRootTransform in " + object().name() +
                          " may not match the sticker root...");
}

float DraggedStickerFromOverlayBehavior::TrayTop() const {
    if (!m_decorationTrayTransform || !m_hudCam) return -std::numeric_limits<float>::infinity();
    const engine::Vec3 corner = m_decorationTrayTransform->WorldCorners()[TopRight];
    return m_hudCam->ScreenToWorldPoint({corner.x, corner.y, 0}).y;
}

void DraggedStickerFromOverlayBehavior::PlaceRoot(engine::Vec2 at) {
    if (m_stickerRootTransform) m_stickerRootTransform->SetPosition({at.x, at.y, m_stickerRootTransform->position().z});
}

void DraggedStickerFromOverlayBehavior::OnStart() {
    for (const auto& [missing, name] :
         {std::pair{!m_decorationTrayTransform, "m_decorationTrayTransform"}, std::pair{!m_hudCam, "m_hudCam"}})
        if (missing)
            Debug::LogErrorFormat("{0} was never set in {1} on {2}", name, "DraggedStickerFromOverlayBehavior",
                                  object().name());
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
        if (const auto state = m_currentDecorationState.Variable()) state->SetValue(m_stateOnTouchEnd.Value());
        if (m_targetPosition.y <= top && m_stickerRootTransform) engine::Destroy(m_stickerRootTransform->object());
        return;
    }
    if (!m_hudCam) return;
    const engine::Vec3 world = m_hudCam->ScreenToWorldPoint({finger->position.x, finger->position.y, 0});
    m_targetPosition = {world.x, std::max(world.y, top)};
    PlaceRoot(m_targetPosition);
}

void SpawnStickerPrefab::Describe(engine::Type<SpawnStickerPrefab>& type) {
    type.Field("m_stickerPrefab", &SpawnStickerPrefab::m_stickerPrefab)
        .Field("m_stickerParent", &SpawnStickerPrefab::m_stickerParent)
        .Field("m_stickerCamera", &SpawnStickerPrefab::m_stickerCamera)
        .Field("m_subMode", &SpawnStickerPrefab::m_subMode)
        .Field("m_brandToAnalyticKeywoardScriptableObject",
               &SpawnStickerPrefab::m_brandToAnalyticKeywoardScriptableObject);
}

void SpawnStickerPrefab::OnPointerDown(const engine::PointerEvent&) { pressed = true; }

void SpawnStickerPrefab::OnPointerExit(const engine::PointerEvent& event) {
    if (!std::exchange(pressed, false) || !m_stickerPrefab) return;
    const engine::Ref<engine::Camera> camera = m_stickerCamera ? m_stickerCamera : event.pressHit.camera;
    engine::SceneObject& sticker =
        m_stickerParent ? engine::Clone(*m_stickerPrefab, *m_stickerParent) : engine::Clone(*m_stickerPrefab);
    if (const auto drag =
            sticker.GetComponentInChildren<DraggedStickerFromOverlayBehavior>(engine::Inactive::Include)) {
        if (camera) {
            const engine::Vec3 start = camera->ScreenToWorldPoint({event.pressPosition.x, event.pressPosition.y, 0});
            drag->SetStartPosition({start.x, start.y});
            drag->SetHudCamera(*camera);
        }
        if (const engine::Ref<engine::Transform> tray = transform().parent())
            drag->SetDecorationTray(tray->object().rect());
    }
    AnalyticBuilder::SendModeAnalytic(
        m_brandToAnalyticKeywoardScriptableObject.Get(), Quillstep::App::Of("ARSelfieApp").currentBrand,
        static_cast<AnalyticBuilder::GameMode>(Quillstep::selfieGlobals->currentSelfieMode), m_subMode);
}

}  // namespace Selfie
