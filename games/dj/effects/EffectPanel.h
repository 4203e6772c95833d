#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "games/dj/effects/Looper.h"
#include "games/dj/effects/Scratcher.h"
#include "games/dj/effects/TrailLine.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"

namespace Dj {

class EffectControl;
class LoopManager;

/// The surface on which the finger plays the active effect. It shows only in the loop manager's effects mode, turns
/// the finger's place, clamped into the panel, into calls on the active effect, marks each beat where the finger is
/// while a mixer effect is on, and turns the effect off when the screen is touched outside it.
class EffectPanel final : public engine::Component,
                          public engine::PointerDownHandler,
                          public engine::PointerUpHandler,
                          public engine::DragHandler {
public:
    static constexpr int MARKER_IMAGE_COUNT = 10;
    static constexpr float MARKER_DECAY_RATE = 3.3f;  ///< Of a marker's life, a second.
    static constexpr float MARKER_SCALE = 0.6f;
    static constexpr float TRAIL_DECAY_RATE = 2.0f;  ///< Of a trail point's life, a second.

    static void Describe(engine::Type<EffectPanel>& type);

    void SetLoopManager(LoopManager& manager);
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    /// On every new beat.
    void BeatPulse();
    void UpdatePanelBG();
    void AddEffectPanelBG(const std::string& name, engine::Ref<engine::SceneObject> background);
    void DismissEffectPanel();
    /// Draws the beat markers and then the trail.
    void DrawShapes();
    /// The marker's place, as fractions of the panel from its bottom-left corner.
    void PlaceMarkerAt(engine::Vec2 fractions);
    const Scratcher& GetScratcher() const { return m_scratcher; }
    const LooperUI& GetLooperUI() const { return m_looperUI; }

    /// A screen position's world point, by the corners of `m_screenRect` as they were at the start; z is 0.
    engine::Vec3 ScreenToWorld(engine::Vec2 screen) const;

    engine::Ref<engine::SceneObject> m_markerImagePrefab;  ///< An inactive image, copied for each marker.
    engine::Ref<engine::Transform> m_imageParent;          ///< Where the marker images go; the panel when absent.
    engine::Ref<TrailLine> m_lineRenderer;
    engine::Ref<engine::RectTransform> m_screenRect;  ///< Covers the screen; maps pixels to world points.
    float m_tangentMultiplier = 0.5f;
    float m_lineIncrement = 0.05f;  ///< Trail spacing, in world units.
    LooperUI m_looperUI;
    Scratcher m_scratcher;

private:
    struct BeatMarker {
        engine::Vec3 position;
        float timer = 1;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void UpdateFinger(engine::Vec2 screen);
    engine::Ref<EffectControl> Active() const;
    bool Contains(engine::Vec2 screen) const;
    void DrawMarkers();
    void DrawTrail();
    std::optional<engine::Vec2> LocalOf(engine::Vec2 screen) const;

    engine::Ref<LoopManager> loops;
    std::map<std::string, engine::Ref<engine::SceneObject>> m_effectPanelBackgrounds;
    std::vector<engine::Ref<engine::Image>> m_markerImages;
    std::vector<BeatMarker> m_markers;
    std::vector<BeatMarker> m_trail;  ///< In world points.
    engine::Ref<engine::RectTransform> m_panelRectTransform;
    engine::Vec3 m_p0WorldCoords;  ///< Where the finger last went down.
    engine::Vec2 m_mouseLocalPos;
    engine::Vec2 m_mouseScreenPos;
    bool m_dragging = false;
    /// Bottom left, top left, top right, bottom right.
    std::array<engine::Vec3, 4> m_screenCornersWorldSpace{};
};

}  // namespace Dj
