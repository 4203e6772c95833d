/*
 * Turns pointer events into calls on the loop manager's active effect, and draws the fading beat
 * markers and trail. SetLoopManager must come first, since Active finds no effect without it. A
 * press starts the effect, drags move it and a release ends it; UpdateFinger keeps the clamped
 * position, in local and screen units, that the others read. OnUpdate ages and draws the shapes,
 * feeds the looper or scratchpad during a drag, and dismisses the effect when a touch begins
 * outside.
 */
#include "games/dj/effects/EffectPanel.h"

#include <algorithm>
#include <cmath>

#include "games/dj/effects/EffectControl.h"
#include "games/dj/music/LoopManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/ScreenSpace.h"

namespace Dj {

void EffectPanel::Describe(engine::Type<EffectPanel>& type) {
    type.Field("m_markerImagePrefab", &EffectPanel::m_markerImagePrefab)
        .Field("m_imageParent", &EffectPanel::m_imageParent)
        .Field("m_lineRenderer", &EffectPanel::m_lineRenderer)
        .Field("m_screenRect", &EffectPanel::m_screenRect)
        .Field("m_tangentMultiplier", &EffectPanel::m_tangentMultiplier)
        .Field("m_lineIncrement", &EffectPanel::m_lineIncrement)
        .Field("m_looperUI", &EffectPanel::m_looperUI)
        .Field("m_scratcher", &EffectPanel::m_scratcher)
        .Method("DismissEffectPanel", &EffectPanel::DismissEffectPanel);
}

void EffectPanel::OnCreate() { m_panelRectTransform = GetComponent<engine::RectTransform>(); }

void EffectPanel::OnStart() {
    if (m_lineRenderer) m_lineRenderer->object().SetActive(false);
    // The corners are read once, so ScreenToWorld keeps using this placement even if the rectangle
    // moves later.
    if (m_screenRect) m_screenCornersWorldSpace = m_screenRect->WorldCorners();
    if (!m_markerImagePrefab) return;
    engine::Transform& parent = m_imageParent ? *m_imageParent : transform();
    // The marker images are made once, hidden, and reused by index in DrawMarkers. Beats beyond
    // this count still age in m_markers but have no image to show them.
    for (int i = 0; i < MARKER_IMAGE_COUNT; ++i) {
        engine::SceneObject& marker = engine::Clone(*m_markerImagePrefab, parent);
        marker.SetActive(false);
        if (const engine::Ref<engine::Image> image = marker.GetComponent<engine::Image>())
            m_markerImages.push_back(image);
    }
}

engine::Vec3 EffectPanel::ScreenToWorld(engine::Vec2 screen) const {
    // c0 stands for screen point (0, 0), c3 for the far end of x and c1 for the far end of y. A
    // point at half the width and zero height lands midway between c0 and c3.
    const auto& [c0, c1, c2, c3] = m_screenCornersWorldSpace;
    const engine::Vec3 world = c0 + (c3 - c0) * (screen.x / static_cast<float>(engine::Screen::Width())) +
                               (c1 - c0) * (screen.y / static_cast<float>(engine::Screen::Height()));
    // Dropping the depth keeps the distance test in OnDrag within the plane.
    return {world.x, world.y, 0};
}

void EffectPanel::SetLoopManager(LoopManager& manager) { loops = manager; }

engine::Ref<EffectControl> EffectPanel::Active() const { return loops ? loops->ActiveEffect() : nullptr; }

bool EffectPanel::Contains(engine::Vec2 screen) const {
    return m_panelRectTransform &&
           engine::ScreenSpace::Contains(*m_panelRectTransform, screen, engine::ScreenSpace::CameraOf(object()));
}

std::optional<engine::Vec2> EffectPanel::LocalOf(engine::Vec2 screen) const {
    return engine::ScreenSpace::ToLocal(transform(), screen, engine::ScreenSpace::CameraOf(object()));
}

void EffectPanel::UpdateFinger(engine::Vec2 screen) {
    if (!m_panelRectTransform) return;
    const std::optional<engine::Vec2> local = LocalOf(screen);
    // Without a local point, the last position stays in force and the effect is not moved.
    if (!local) return;
    const engine::Rect area = m_panelRectTransform->rect();
    const engine::Vec2 clamped{std::clamp(local->x, area.x, area.xMax()),
                               std::clamp(local->y, area.y, (area.y + area.height))};
    // The screen point follows the clamped one, so that a finger off the panel acts at the nearest edge.
    const auto follow = [](float clampedLocal, float local, float previousLocal, float screen, float previousScreen) {
        // Suppose the last local value was 50 at screen 100, and the finger is now at local 150,
        // screen 300, with the edge at 100. The share is 50 / 100 = 0.5, so the screen value
        // becomes 200.
        const float divisor = local - previousLocal;
        // A zero divisor means no movement on this axis, and the previous screen value is kept.
        const float share = divisor == 0 ? 0 : (clampedLocal - previousLocal) / divisor;
        return previousScreen + share * (screen - previousScreen);
    };
    // This interpolates from the previous local position, so it has to run before m_mouseLocalPos
    // is overwritten.
    m_mouseScreenPos = {follow(clamped.x, local->x, m_mouseLocalPos.x, screen.x, m_mouseScreenPos.x),
                        follow(clamped.y, local->y, m_mouseLocalPos.y, screen.y, m_mouseScreenPos.y)};
    m_mouseLocalPos = clamped;
    if (const engine::Ref<EffectControl> effect = Active()) {
        // Clamping keeps both fractions within 0 to 1. With area.x at -200 and a width of 400, a
        // local x of 100 gives 0.75.
        effect->MoveEffect((clamped.x - area.x) / area.width, (clamped.y - area.y) / area.height);
    }
}

void EffectPanel::OnPointerDown(const engine::PointerEvent& event) {
    const engine::Ref<EffectControl> effect = Active();
    if (!effect) return;
    m_dragging = true;
    // Setting the screen position first makes the previous and new points equal in UpdateFinger,
    // so a new press starts at the touch instead of partway from the last stroke.
    m_mouseScreenPos = event.position;
    UpdateFinger(event.position);
    // This start point stays fixed for the whole stroke; OnDrag measures from it.
    m_p0WorldCoords = ScreenToWorld(event.position);
    m_trail.push_back({m_p0WorldCoords});
    if (m_lineRenderer) {
        // The line's old points go before it is shown; DrawTrail fills it again from m_trail on
        // the next update.
        m_lineRenderer->positions.clear();
        m_lineRenderer->object().SetActive(true);
    }
    switch (effect->m_fxType) {
        case EffectControl::EffectType::SCRATCHPAD: effect->StartScratcher(m_mouseScreenPos); break;
        case EffectControl::EffectType::LOOPER: effect->StartLooper(); break;
        // UpdateFinger has already moved the mixer's values by now. This marks the effect as in
        // use even when MoveEffect returned early for want of a mixer.
        case EffectControl::EffectType::MIXER_CONTROL: effect->StartEffect(); break;
    }
}

void EffectPanel::OnDrag(const engine::PointerEvent& event) {
    // The trail point below comes from the position this call clamps, so the trail keeps to the
    // panel's edge when the finger leaves it.
    UpdateFinger(event.position);
    // The start is not moved on: once the finger is that far from it, every drag adds a point.
    const engine::Vec3 world = ScreenToWorld(m_mouseScreenPos);
    if (engine::Distance(m_p0WorldCoords, world) > m_lineIncrement) {
        m_trail.push_back({world});
        m_dragging = true;
    }
}

void EffectPanel::OnPointerUp(const engine::PointerEvent&) {
    // Cleared before the effect is looked up, so that a release ends the drag even if the effect
    // was dismissed meanwhile.
    m_dragging = false;
    const engine::Ref<EffectControl> effect = Active();
    if (!effect) return;
    // EndLooper must run before EndEffect, because it does nothing once the in-use flag is
    // cleared.
    if (effect->m_fxType == EffectControl::EffectType::LOOPER) effect->EndLooper();
    effect->EndEffect();
}

void EffectPanel::BeatPulse() {
    const engine::Ref<EffectControl> effect = Active();
    // The marker takes the last finger position. Before any touch, that is where PlaceMarkerAt put
    // it when the mixer effect was switched on.
    if (effect && effect->m_fxType == EffectControl::EffectType::MIXER_CONTROL)
        m_markers.push_back({{m_mouseLocalPos.x, m_mouseLocalPos.y, 0}});
}

void EffectPanel::UpdatePanelBG() {
    const engine::Ref<EffectControl> effect = Active();
    // With no active effect, every background is hidden; otherwise the one registered under the
    // effect's name is shown.
    for (const auto& [name, background] : m_effectPanelBackgrounds)
        if (background) background->SetActive(effect && effect->m_name == name);
}

void EffectPanel::AddEffectPanelBG(const std::string& name, engine::Ref<engine::SceneObject> background) {
    // Registering a name again replaces its earlier background.
    m_effectPanelBackgrounds[name] = std::move(background);
}

void EffectPanel::DismissEffectPanel() {
    if (const engine::Ref<EffectControl> effect = Active()) effect->DisableEffectMode();
}

void EffectPanel::PlaceMarkerAt(engine::Vec2 fractions) {
    if (!m_panelRectTransform) return;
    const engine::Rect area = m_panelRectTransform->rect();
    // Reverses the fractions of UpdateFinger: 0.75 of a width of 400 from -200 gives 100. The
    // screen position is left alone, as the next press sets it.
    m_mouseLocalPos = {area.x + fractions.x * area.width, area.y + fractions.y * area.height};
}

void EffectPanel::OnUpdate() {
    const float delta = engine::Time::Delta();
    // Scaling by the frame time makes the fading independent of the frame rate. Spent entries are
    // erased before drawing, so no marker is drawn at a zero or negative scale.
    for (BeatMarker& marker : m_markers) marker.timer -= MARKER_DECAY_RATE * delta;
    std::erase_if(m_markers, [](const BeatMarker& marker) { return marker.timer <= 0; });
    for (BeatMarker& point : m_trail) point.timer -= TRAIL_DECAY_RATE * delta;
    std::erase_if(m_trail, [](const BeatMarker& point) { return point.timer <= 0; });
    DrawShapes();
    const engine::Ref<EffectControl> effect = Active();
    if (m_dragging && effect) {
        // The scratchpad and looper are fed on each update during a drag, even when the finger
        // rests. Mixer values change with pointer events instead.
        if (effect->m_fxType == EffectControl::EffectType::SCRATCHPAD) effect->UpdateScratcher(m_mouseScreenPos);
        if (effect->m_fxType == EffectControl::EffectType::LOOPER)
            effect->UpdateLooper(m_mouseScreenPos.x, static_cast<float>(engine::Screen::Width()));
    }
    // A touch that lands outside the panel ends the effect.
    bool outside = engine::Input::MouseDown() && !Contains(engine::Input::MousePosition());
    // Only the beginning of a touch counts, so a drag that starts on the panel may wander off it
    // without ending the effect.
    for (const engine::Touch& touch : engine::Input::Touches())
        outside |= touch.phase == engine::TouchPhase::Began && !Contains(touch.position);
    if (outside) DismissEffectPanel();
}

void EffectPanel::DrawShapes() {
    DrawMarkers();
    DrawTrail();
}

void EffectPanel::DrawTrail() {
    if (!m_lineRenderer) return;
    std::vector<engine::Vec2> points;
    for (const BeatMarker& point : m_trail) points.push_back(point.position.xy());
    // The line is drawn in its own object's space.
    const engine::Transform& line = m_lineRenderer->transform();
    // The line is rebuilt whole each time, since the points in m_trail age and drop out between
    // updates.
    m_lineRenderer->positions.clear();
    // m_lineIncrement is used twice: here for the spline, and in OnDrag as the distance from the
    // start beyond which points are added.
    for (const engine::Vec2 world : TrailSpline(points, m_tangentMultiplier, m_lineIncrement))
        m_lineRenderer->positions.push_back(line.InverseTransformPoint({world.x, world.y, 0}).xy());
}

void EffectPanel::DrawMarkers() {
    for (std::size_t i = 0; i < m_markerImages.size(); ++i) {
        const engine::Ref<engine::Image>& image = m_markerImages[i];
        if (!image) continue;
        // Images pair with markers by index. When an old marker expires, the later ones move down
        // an image, and the images left over are hidden.
        const bool shown = i < m_markers.size();
        image->object().SetActive(shown);
        if (!shown) continue;
        // The scale follows the remaining time, so a marker shrinks as it ages: at half the timer
        // it has half the size.
        const float scale = m_markers[i].timer * MARKER_SCALE;
        if (const engine::Ref<engine::RectTransform> box = image->object().GetComponent<engine::RectTransform>())
            box->SetAnchoredPosition(m_markers[i].position.xy());
        image->transform().SetLocalScale({scale, scale, scale});
    }
}

}  // namespace Dj
