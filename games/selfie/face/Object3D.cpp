/*
 * Lays out the selfie screen around a camera feed and reports whether a face is tracked. When the
 * feed starts, one FeedLayout is worked out from the feed, the screen and the panel's corners; the
 * feed quad, the cameras' views, the panel images, the recording marker and two shared variables
 * are then set from that one result, so that they agree. Later tracker reports switch a flag and a
 * game state together, and the flag decides whether the head's rotation reaches a target.
 */
#include "games/selfie/face/Object3D.h"

#include <cmath>

#include "container/Debug.h"
#include "platform/core/Application.h"
#include "platform/core/Screen.h"
#include "platform/core/math/Math.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace Selfie {
namespace {

constexpr int kTrackedFrameRate = 60;
constexpr float kMarkerLowest = 50, kMarkerHighest = 782;  ///< The recording marker's local y.
constexpr float kEvenImageGap = 0.001f;

// Indexes the array that WorldCorners returns, so the order here must match the order there.
enum Corner { BottomLeft, TopLeft, TopRight, BottomRight };

bool IsLandscape() {
    const engine::Orientation orientation = engine::Screen::CurrentOrientation();
    return orientation == engine::Orientation::LandscapeLeft || orientation == engine::Orientation::LandscapeRight;
}

}  // namespace

// A 640 by 480 feed on a 1080 by 1920 screen gives a stretch of 0.75 * 1.778 = 1.333, a view
// height of 0.75, a diff of 0.25 and a margin of 0.125. No side of the feed or the screen may be
// 0, since each ends up in a divisor.
FeedLayout FeedLayout::Of(engine::Vec2 feed, engine::Vec2 screen, float panelBottom, float panelTop) {
    FeedLayout layout;
    layout.stretch = feed.y / feed.x * (screen.y / screen.x);
    layout.viewHeight = 1 / layout.stretch;
    layout.diff = 1 - layout.viewHeight;
    layout.margin = layout.diff * 0.5f;
    if (layout.diff > 0) {
        // The panel's bottom is taken to lie half a screen below world y 0, so a panel from -5 to
        // -3 covers 2 / 10 = 0.2 of the height. When no panel is set both values are 0, the share
        // is NaN, the comparison below is false and the offset stays 0.
        const float share = std::abs(panelBottom - panelTop) / (2 * std::abs(panelBottom));
        layout.panelOffset = share > layout.margin ? share - layout.margin : 0;
    }
    // A view that would pass the top of the screen is held against it. With a margin of 0.125, a
    // share of 0.2 gives an offset of 0.075 and a view from 0.2 to 0.95; a share of 0.3 would
    // reach 1.05, so the view starts at 0.25 and the offset becomes 0.125.
    if (layout.viewHeight + layout.margin + layout.panelOffset > 1) {
        layout.viewBottom = 2 * layout.margin;
        layout.panelOffset = layout.margin;
    } else {
        layout.viewBottom = layout.margin + layout.panelOffset;
    }
    return layout;
}

void Object3D::Describe(engine::Type<Object3D>& type) {
    type.Field("m_focalLength", &Object3D::m_focalLength)
        .Field("m_objectCamera", &Object3D::m_objectCamera)
        .Field("m_passthroughCamera", &Object3D::m_passthroughCamera)
        .Field("m_hudCamera", &Object3D::m_hudCamera)
        .Field("m_renderer", &Object3D::m_renderer)
        .Field("m_currentState", &Object3D::m_currentState)
        .Field("m_trackerActiveState", &Object3D::m_trackerActiveState)
        .Field("m_trackerInactiveState", &Object3D::m_trackerInactiveState)
        .Field("m_hudPercent", &Object3D::m_hudPercent)
        .Field("mouthOpenThreshold", &Object3D::mouthOpenThreshold)
        .Field("eyeOpenThreshold", &Object3D::eyeOpenThreshold)
        .Field("mouthOpenHysteresis", &Object3D::mouthOpenHysteresis)
        .Field("eyeOpenHysteresis", &Object3D::eyeOpenHysteresis)
        .Field("m_PanelImages", &Object3D::m_PanelImages)
        .Field("m_SelfiePanel", &Object3D::m_SelfiePanel)
        .Field("m_panelOffset", &Object3D::m_panelOffset)
        .Field("m_recordingPos", &Object3D::m_recordingPos);
}

Object3D::Object3D() = default;

void Object3D::OnEnable() {
    engine::Application::SetTargetFrameRate(kTrackedFrameRate);
    WriteState(m_trackerInactiveState);
    if (m_recordingPos) m_recordingPos->SetActive(false);
}

void Object3D::OnDisable() { WriteState(m_trackerInactiveState); }

// Does nothing while the field has no variable bound to it.
void Object3D::WriteState(const Variables::GameStateReference& state) {
    if (const auto variable = m_currentState.Variable()) variable->SetValue(state.Value());
}

void Object3D::SetTrackerActive(bool active) {
    m_isTrackerActive = active;
    WriteState(active ? m_trackerActiveState : m_trackerInactiveState);
}

void Object3D::SetTransformFromTrackingData(engine::Transform& target) const {
    if (m_isTrackerActive) target.SetRotation(m_transformationMatrix.rotation());
}

void Object3D::OnPreviewStart(engine::Texture& cameraFeed, int rotationInDegrees) {
    // Leaves before any member is changed, so a refused start keeps the earlier layout.
    if (IsLandscape()) {
        Debug::LogError("We should never be in landscape mode");
        Debug::Break();
        return;
    }
    m_hasPreviewStarted = true;
    const int width = cameraFeed.width(), height = cameraFeed.height();
    if (m_renderer) m_renderer->material().SetMainTexture(engine::Ref(&cameraFeed));
    // The matrix is stored row by row: the focal length on the diagonal, the image's centre in the
    // last column.
    m_intrinsicCameraMatrix[0] = m_intrinsicCameraMatrix[4] = m_focalLength;
    m_intrinsicCameraMatrix[2] = static_cast<float>(width / 2);
    m_intrinsicCameraMatrix[5] = static_cast<float>(height / 2);

    std::array<engine::Vec3, 4> corners{};
    if (m_SelfiePanel) corners = m_SelfiePanel->WorldCorners();
    const FeedLayout layout = FeedLayout::Of({float(width), float(height)}, engine::Screen::Size(),
                                             corners[BottomRight].y, corners[TopRight].y);
    m_cameraRotation = rotationInDegrees;
    PlaceFeed(width, height, rotationInDegrees, layout);
    if (m_objectCamera) {
        m_objectCamera->rect = {0, layout.viewBottom, 1, layout.viewHeight};
        m_objectCamera->fieldOfView = m_fovx.at(0);
    }
    for (std::size_t i = 0; i < m_PanelImages.size(); ++i) {
        if (!m_PanelImages[i]) continue;
        engine::Image& image = *m_PanelImages[i];
        image.fillAmount = engine::Math::Clamp01(layout.margin);
        // Even images give up the panel's offset and odd ones gain it: a margin of 0.125 and an
        // offset of 0.075 fill 0.051 and 0.2. The gap leaves an even image a sliver when offset
        // and margin are equal.
        const float extra = i % 2 == 0 ? kEvenImageGap - layout.panelOffset : layout.panelOffset;
        image.fillAmount = engine::Math::Clamp01(image.fillAmount + extra);
    }
    PlaceRecordingMarker(layout);
    if (const auto offset = m_panelOffset.Variable()) offset->SetValue(layout.panelOffset);
    if (const auto percent = m_hudPercent.Variable()) percent->SetValue(layout.diff);
    m_adjustMatrix = engine::Mat4::Rotate(engine::Quat::Euler(0, 0, static_cast<float>(rotationInDegrees)));
}

void Object3D::PlaceFeed(int width, int height, int rotationInDegrees, const FeedLayout& layout) {
    // Half the height that the camera sees: 320 * 1.333 = 427 for a 640 by 480 feed. A camera of
    // the screen's shape then sees 480 across, so the feed's height spans the screen's width, as
    // fits a quarter turn.
    const float orthographicSize = static_cast<float>(width / 2) * layout.stretch;
    if (m_passthroughCamera) m_passthroughCamera->orthographicSize = orthographicSize;
    if (!m_renderer) return;
    engine::Transform& quad = m_renderer->transform();
    quad.SetLocalScale({float(width), float(height), 1});
    quad.SetLocalPosition({float(width / 2), float(height / 2), 1});
    const engine::Ref<engine::Transform> parent = quad.parent();
    if (!parent) return;
    // TransformPoint below depends on the parent's position and rotation, so both are set first; a
    // shift left by an earlier start would otherwise be counted again.
    parent->SetLocalPosition({});
    parent->SetRotation(engine::Quat::Euler(0, 0, static_cast<float>(rotationInDegrees)));
    // Turns about the feed's centre rather than its corner.
    engine::Vec3 centred = parent->TransformPoint(-quad.localPosition());
    // The offset is a share of the full height, which is twice the orthographic size.
    centred.y += 2 * layout.panelOffset * orthographicSize;
    parent->SetLocalPosition(centred);
}

void Object3D::PlaceRecordingMarker(const FeedLayout& layout) {
    if (!m_recordingPos || !m_hudCamera) return;
    const float size = m_hudCamera->orthographicSize;
    engine::Transform& marker = m_recordingPos->transform();
    // The sum in brackets is the view's top edge as a share of the height, 0.95 for an offset of
    // 0.075 and a margin of 0.125. The rest turns it into a world y measured from the centre.
    marker.SetPosition({0, 2 * size * (1 + layout.panelOffset - layout.margin) - size, 0});
    // The limits apply in the parent's space, so the world position is read back as a local one
    // before it is clamped.
    const engine::Vec3 local = marker.localPosition();
    marker.SetLocalPosition({local.x, engine::Math::Clamp(local.y, kMarkerLowest, kMarkerHighest), -1});
}

}  // namespace Selfie
