#pragma once

#include <array>
#include <functional>
#include <limits>
#include <vector>

#include "frameworks/vyk/ui/EventControls.h"
#include "platform/scene/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEvent.h"
#include "platform/ui/ScrollView.h"

namespace VYK {

/// Lets a short drag over a scroll view still click the kit control under the finger.
class ScrollSelectables : public engine::Component, public engine::DragHandler {
public:
    static void Describe(engine::Type<ScrollSelectables>& type);

    float m_MaxDistance = 150;  ///< Squared screen pixels.

protected:
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent&) override {}
    void OnEndDrag(const engine::PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }

    engine::Vec2 m_StartPos;
};

/// Turns a scroll view into a carousel of pages: after a drag the content glides until a page sits at the centre,
/// with page dots and arrows. The focus mode says how eagerly it settles.
class ScrollRectHelper final : public ScrollSelectables {
public:
    enum class Focus { NoFocus = 0, SlowFocus = 1, FastFocus = 2 };
    static constexpr float m_WaitBeforePageSwap = 0.15f;  ///< Seconds.

    static void Describe(engine::Type<ScrollRectHelper>& type);

    engine::Ref<engine::ScrollView> ScrollRect() const { return m_ScrollRect; }
    int CurrentPanel() const { return m_CurrentPanel; }
    int PanelCount() const { return static_cast<int>(m_Panels.size()); }
    void SetPanel(int panel, bool instant);
    void GoToNext(bool instant) { SetPanel(m_CurrentPanel + 1, instant); }
    void GoToPrevious(bool instant) { SetPanel(m_CurrentPanel - 1, instant); }
    void ForceUpdate(bool instant);
    void Lock(bool lock) { m_Lock = lock; }
    /// Aims at a panel without making it the current one.
    void SetPanelPercentage(int panel);
    void ClearDots(int count);
    bool CanRebuildDots(int count) const;

    std::function<void(int, int)> m_OnPanelChanged;
    Focus m_ScrollType = Focus::NoFocus;
    float m_PercentagePageSwap = 0.02f;
    bool m_AddCanvas = false;
    bool m_RuntimeUpdate = false;
    engine::Ref<engine::SceneObject> m_Dot;
    engine::Ref<engine::Sprite> m_SelectedDot, m_UnselectedDot;
    engine::Ref<engine::SceneObject> m_LeftArrow, m_RightArrow;
    engine::Event<> OnScroll;
    int m_CurrentPanel = 0;  ///< From the scene: the first panel shown.

private:
    /// Threshold (squared speed), glide factor a second, velocity factor a step.
    static constexpr std::array<std::array<float, 3>, 3> kFocusValues{{
        {0, 0, 0},
        {10000, 2, 1},
        {std::numeric_limits<float>::infinity(), 6.5f, 0.2f},
    }};

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

    void Rebuild();
    void ShowDots(int panel);
    void GoTo(int panel, bool instant);
    void AimAt(int panel);
    void Glide(bool instant);
    int NearestPanel(int reference, bool first) const;
    bool IsHorizontal() const { return m_ScrollRect->horizontal; }
    bool IsOutOfBounds() const;
    void OnScrollChanged(engine::Vec2 position);
    void UpdateArrows();
    void Announce(int previous);
    float AxisOf(engine::Vec3 point) const { return IsHorizontal() ? point.x : point.y; }

    bool m_UpdateOnce = false, m_Lock = false, m_Initialized = false, m_Dragging = false, m_InitialClip = true;
    bool m_Reposition = false, m_WasOutOfBounds = false;
    int m_PreviousPanel = 0, m_NextPanel = 0, m_LastElementCount = -1;
    float m_TimerDrag = 0, m_VelocityThreshold = 0, m_ScrollingSpeed = 5, m_VelocityMultiplier = 1;
    engine::Vec3 m_MaskCenterPos, m_MaskWorldSize, m_TargetScrollPosition;
    engine::Ref<engine::ScrollView> m_ScrollRect;
    std::vector<engine::Ref<engine::Image>> m_DotsList;
    std::vector<engine::Ref<engine::RectTransform>> m_Panels;
    engine::Ref<EventSelectable> m_LeftEvent, m_RightEvent;
};

}  // namespace VYK
