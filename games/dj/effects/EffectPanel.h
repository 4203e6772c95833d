#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "games/dj/effects/Looper.h"
#include "games/dj/effects/Scratcher.h"
#include "games/dj/effects/TrailLine.h"
#include "platform/scene/Component.h"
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

    engine::Ref<engine::SceneObject> m_markerImagePrefab;  ///< An inactive image, copied for each marker.
    Scratcher m_scratcher;
    LooperUI m_looperUI;
    engine::Ref<TrailLine> m_lineRenderer;  ///< A child at the panel's centre, so that it shares its coordinates.
    float m_tangentMultiplier = 0.5f;
    float m_lineIncrement = 6;  ///< Trail spacing, in the panel's units.

private:
    struct BeatMarker {
        engine::Vec2 position;
        float timer = 1;
    };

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
    std::vector<BeatMarker> m_trail;
    engine::Vec2 m_p0;  ///< Where the finger went down, in the panel's units.
    engine::Vec2 m_mouseLocalPos;
    engine::Vec2 m_mouseScreenPos;
    bool m_dragging = false;
};

}  // namespace Dj
