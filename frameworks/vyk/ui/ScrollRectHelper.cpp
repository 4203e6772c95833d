/*
 * Makes a scroll view settle on whole pages, with dots and arrows that follow the position.
 * Rebuild collects the pages, AimAt works out where the content must be for a page to sit at the
 * mask's centre, and Glide moves it there step by step. During a drag the content is left to the
 * scroll view; after it, OnUpdate waits until the speed falls below a threshold, picks the nearest
 * page and glides to it. The base class also turns a drag that ends close to its start into a
 * click on the held control.
 */
#include "frameworks/vyk/ui/ScrollRectHelper.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Raycaster.h"

namespace VYK {
namespace {

// Leaves out the root, so the limits compared with it, m_MaxDistance and m_VelocityThreshold, are
// in squared units.
float SquaredLength(engine::Vec2 v) { return v.x * v.x + v.y * v.y; }

}  // namespace

void ScrollSelectables::Describe(engine::Type<ScrollSelectables>& type) {
    type.Field("m_MaxDistance", &ScrollSelectables::m_MaxDistance);
}

void ScrollSelectables::OnBeginDrag(const engine::PointerEvent& event) { m_StartPos = event.position; }

void ScrollSelectables::OnEndDrag(const engine::PointerEvent& event) {
    // Measures start to end, not the path. As the length is squared, a limit of 100 accepts drags
    // that end less than 10 units away.
    if (SquaredLength(event.position - m_StartPos) >= m_MaxDistance) return;
    if (const engine::Ref<EventSelectable> pressed = EventSelectable::CurrentSelectable()) pressed->Release();
}

void ScrollRectHelper::Describe(engine::Type<ScrollRectHelper>& type) {
    type.Base<ScrollSelectables>()
        .Field("m_ScrollType", &ScrollRectHelper::m_ScrollType)
        .Field("m_PercentagePageSwap", &ScrollRectHelper::m_PercentagePageSwap)
        .Field("m_AddCanvas", &ScrollRectHelper::m_AddCanvas)
        .Field("m_RuntimeUpdate", &ScrollRectHelper::m_RuntimeUpdate)
        .Field("m_Dot", &ScrollRectHelper::m_Dot)
        .Field("m_SelectedDot", &ScrollRectHelper::m_SelectedDot)
        .Field("m_UnselectedDot", &ScrollRectHelper::m_UnselectedDot)
        .Field("m_LeftArrow", &ScrollRectHelper::m_LeftArrow)
        .Field("m_RightArrow", &ScrollRectHelper::m_RightArrow)
        .Field("OnScroll", &ScrollRectHelper::OnScroll)
        .Field("m_CurrentPanel", &ScrollRectHelper::m_CurrentPanel)
        .Method("SetPanel", [](ScrollRectHelper& self, int panel) { self.SetPanel(panel, false); })
        .Method("GoToNext", [](ScrollRectHelper& self) { self.GoToNext(false); })
        .Method("GoToPrevious", [](ScrollRectHelper& self) { self.GoToPrevious(false); })
        .Method("Lock", &ScrollRectHelper::Lock);
}

void ScrollRectHelper::OnCreate() {
    m_ScrollRect = GetComponent<engine::ScrollView>();
    if (m_ScrollRect) m_ScrollRect->onValueChanged.Add(this, &ScrollRectHelper::OnScrollChanged);
    if (m_LeftArrow && m_RightArrow) {
        // Null if the arrow has no such control; UpdateArrows then switches the arrow object
        // itself.
        m_LeftEvent = m_LeftArrow->GetComponent<EventSelectable>();
        m_RightEvent = m_RightArrow->GetComponent<EventSelectable>();
    }
    // Each scroll type has a row of threshold, speed and velocity multiplier, in that order. A
    // type without a row throws std::out_of_range.
    const std::array<float, 3>& values = kFocusValues.at(static_cast<int>(m_ScrollType));
    m_VelocityThreshold = values[0];
    m_ScrollingSpeed = values[1];
    m_VelocityMultiplier = values[2];
    if (m_AddCanvas) {
        object().GetOrAddComponent<engine::Canvas>();
        object().GetOrAddComponent<engine::GraphicRaycaster>();
    }
}

void ScrollRectHelper::OnStart() {
    const engine::Rect area = rect().rect();
    // The rectangle is relative to the pivot, so its middle is added to reach the centre: x = 0
    // and width 100 add 50, while x = -50 adds nothing.
    m_MaskCenterPos = transform().position() + engine::Vec3{area.x + area.width / 2, area.y + area.height / 2, 0};
    const engine::Vec3 scale = transform().worldScale();
    m_MaskWorldSize = {area.width * scale.x, area.height * scale.y, 0};
    // The pages must be collected before GoTo, which with no pages merely stores the number.
    Rebuild();
    GoTo(m_CurrentPanel, true);
}

void ScrollRectHelper::Rebuild() {
    m_Panels.clear();
    if (m_ScrollRect && m_ScrollRect->content) {
        for (const engine::Ref<engine::Transform>& child : m_ScrollRect->content->transform().Children()) {
            const engine::Ref<engine::LayoutElement> element = child->object().GetComponent<engine::LayoutElement>();
            // A child counts as a page only if it has a LayoutElement that takes part in the
            // layout; other children are passed over.
            if (element && !element->ignoreLayout) m_Panels.push_back(child->object().rect());
        }
    }
    if (m_Dot) {
        while (m_DotsList.size() > m_Panels.size()) {
            if (m_DotsList.back()) engine::Destroy(m_DotsList.back()->object());
            m_DotsList.pop_back();
        }
        while (m_DotsList.size() < m_Panels.size()) {
            engine::SceneObject& dot =
                m_DotsList.empty() ? *m_Dot
                                   : engine::Clone(*m_Dot, m_Dot->transform().parent() ? *m_Dot->transform().parent()
                                                                                       : m_Dot->transform());
            m_DotsList.push_back(dot.GetOrAddComponent<engine::Image>());
        }
        ShowDots(m_CurrentPanel);
    }
    m_UpdateOnce = false;
    m_LastElementCount = PanelCount();
}

void ScrollRectHelper::ShowDots(int panel) {
    if (!m_Dot) return;
    for (int i = 0; i < std::ssize(m_DotsList); ++i) {
        if (m_DotsList[i]) m_DotsList[i]->sprite = i == panel ? m_SelectedDot : m_UnselectedDot;
    }
}

void ScrollRectHelper::ClearDots(int count) {
    // The count must not be negative, since the loop would then reach an empty list.
    while (std::ssize(m_DotsList) > count) {
        if (m_DotsList.back()) engine::Destroy(m_DotsList.back()->object());
        m_DotsList.pop_back();
    }
}

// With 3 pages at the last rebuild, a count of 4 gives true, while 3 (no change) and 1 (a single
// page) give false.
bool ScrollRectHelper::CanRebuildDots(int count) const { return m_Dot && count > 1 && count != m_LastElementCount; }

void ScrollRectHelper::AimAt(int panel) {
    if (!m_ScrollRect || !m_ScrollRect->content || panel < 0 || panel >= PanelCount() || !m_Panels[panel]) return;
    const engine::Vec3 content = m_ScrollRect->content->transform().position();
    const engine::Vec3 page = m_Panels[panel]->transform().position();
    m_TargetScrollPosition = content;
    if (IsHorizontal()) {
        // Shifts the content by the distance the page is off centre. With the centre at 500,
        // content at 200 and page at 800, the target is 200 - 300 = -100, which brings the page to
        // 500. The other axis keeps its position.
        m_TargetScrollPosition.x = content.x + (m_MaskCenterPos.x - page.x);
    } else {
        m_TargetScrollPosition.y = content.y + (m_MaskCenterPos.y - page.y);
    }
}

void ScrollRectHelper::Glide(bool instant) {
    if (!m_ScrollRect || !m_ScrollRect->content) return;
    // The share of the remaining distance covered now: speed 10 and a frame of 0.02 s give 0.2.
    // The clamp keeps a long frame from overshooting, and unscaled time ignores any scaling of
    // game time.
    const float t = instant ? 1.0f : std::clamp(m_ScrollingSpeed * engine::Time::UnscaledDelta(), 0.0f, 1.0f);
    engine::Transform& content = m_ScrollRect->content->transform();
    content.SetPosition(content.position() + (m_TargetScrollPosition - content.position()) * t);
    m_ScrollRect->velocity = m_ScrollRect->velocity * m_VelocityMultiplier;
}

void ScrollRectHelper::GoTo(int panel, bool instant) {
    if (!m_ScrollRect || m_Panels.empty()) {
        // Kept unclamped, as there is no page count yet; OnStart passes it to GoTo again after its
        // rebuild.
        m_CurrentPanel = panel;
        return;
    }
    m_CurrentPanel = m_NextPanel = std::clamp(panel, 0, PanelCount() - 1);
    AimAt(m_CurrentPanel);
    m_ScrollRect->StopMovement();
    // Without instant this is just the first step, and OnUpdate carries on from there.
    Glide(instant);
    ShowDots(m_CurrentPanel);
}

void ScrollRectHelper::SetPanel(int panel, bool instant) {
    // From now on OnUpdate glides; before the first such call or drag it jumps straight to the
    // target.
    if (!instant) m_Initialized = true;
    // OnUpdate does not move the content while this flag is set.
    m_WasOutOfBounds = false;
    GoTo(panel, instant);
}

void ScrollRectHelper::ForceUpdate(bool instant) {
    m_UpdateOnce = true;
    // Runs a whole update, not just the rebuild, so the drag timer and the glide advance as well.
    if (instant) OnUpdate();
}

void ScrollRectHelper::SetPanelPercentage(int panel) {
    if (panel >= 0 && panel < PanelCount()) AimAt(panel);
}

bool ScrollRectHelper::IsOutOfBounds() const {
    // Reads m_ScrollRect unchecked, so callers must have tested it.
    const engine::Vec2 at = m_ScrollRect->normalizedPosition();
    return at.x < 0 || at.x > 1 || at.y < 0 || at.y > 1;
}

// Walks from the reference page towards the nearest one. With pages at -1300, -300 and 700 and
// reference 0, the offset is 1.3 pages, so it moves on to page 1, which is 0.3 pages off and is
// returned.
int ScrollRectHelper::NearestPanel(int reference, bool first) const {
    const int count = PanelCount();
    if (count == 0 || !m_ScrollRect) return 0;
    reference = std::clamp(reference, 0, count - 1);
    const engine::Vec2 at = m_ScrollRect->normalizedPosition();
    float offset = 0;
    if (IsHorizontal()) {
        if (at.x < 0) return 0;
        if (at.x > 1) return count - 1;
        offset = m_Panels[reference]->transform().position().x;
    } else {
        if (at.y < 0) return count - 1;
        if (at.y > 1) return 0;
        // Negated so that both axes read alike: once the content has moved up, the offset is
        // negative and the next page is the neighbour.
        offset = -m_Panels[reference]->transform().position().y;
    }
    const int neighbour = std::clamp(offset >= 0 ? reference - 1 : reference + 1, 0, count - 1);
    const float page = std::abs(AxisOf(m_Panels[reference]->transform().position()) -
                                AxisOf(m_Panels[neighbour]->transform().position()));
    // At either end the clamp makes the neighbour the page itself. Returning here avoids a
    // division by zero and ends the walk.
    if (page == 0) return reference;
    const float pages = std::abs(offset) / page;
    if (pages > 1) return NearestPanel(neighbour, false);
    // A quick swipe needs only a fraction of a page: with a limit of 0.2, an offset of 0.3 moves
    // on if the drag began less than m_WaitBeforePageSwap ago. The recursive call passes false, so
    // the bonus cannot add a further page.
    if (first && pages > m_PercentagePageSwap && m_TimerDrag < m_WaitBeforePageSwap) return neighbour;
    return reference;
}

void ScrollRectHelper::Announce(int previous) {
    if (m_WasOutOfBounds) return;
    // A previous value of -1 marks a drag that has just begun, so there is no page to have changed
    // from.
    if (previous != -1 && previous != m_NextPanel) OnScroll.Raise();
    ShowDots(m_NextPanel);
}

void ScrollRectHelper::OnUpdate() {
    if (m_RuntimeUpdate || m_UpdateOnce) Rebuild();
    if (m_Panels.empty() || !m_ScrollRect) return;
    float speed = 0;
    if (m_Dragging) {
        m_InitialClip = false;
    } else {
        const int previous = m_NextPanel;
        m_NextPanel = NearestPanel(m_CurrentPanel, true);
        speed = SquaredLength(m_ScrollRect->velocity);
        if (speed < m_VelocityThreshold && m_Reposition) {
            m_CurrentPanel = m_NextPanel;
            // m_PreviousPanel was noted when the drag began, so a drag that returns to its own
            // page is not reported.
            if (m_CurrentPanel != m_PreviousPanel && m_OnPanelChanged) m_OnPanelChanged(m_CurrentPanel, m_CurrentPanel);
            m_Reposition = false;
            if (IsOutOfBounds()) {
                // From here the glide below is skipped until the next drag or SetPanel clears the
                // flag.
                m_WasOutOfBounds = true;
            } else {
                Announce(previous);
            }
        } else if (speed >= m_VelocityThreshold) {
            Announce(previous);
        }
    }
    // Aimed anew each frame, because the target depends on where the content is now.
    if (m_CurrentPanel >= 0 && m_CurrentPanel < PanelCount()) AimAt(m_CurrentPanel);
    m_TimerDrag += engine::Time::Delta();
    if (m_WasOutOfBounds || m_Dragging || speed >= m_VelocityThreshold) return;
    Glide(!m_Initialized);
    // Until the first drag this takes a second step per frame: two steps of 0.2 cover 0.36 of the
    // distance, and the velocity is damped twice.
    if (m_InitialClip) Glide(!m_Initialized);
}

void ScrollRectHelper::OnBeginDrag(const engine::PointerEvent& event) {
    if (m_Lock) return;
    ScrollSelectables::OnBeginDrag(event);
    m_WasOutOfBounds = false;
    m_TimerDrag = 0;
    m_NextPanel = -1;
    m_Initialized = true;
    m_Dragging = true;
    m_PreviousPanel = m_CurrentPanel;
}

void ScrollRectHelper::OnDrag(const engine::PointerEvent&) {
    if (m_Lock) return;
    const int previous = m_NextPanel;
    // Still measured from the page where the drag began, as m_CurrentPanel changes only when the
    // content settles. Passing false leaves out the quick swipe rule.
    m_NextPanel = NearestPanel(m_CurrentPanel, false);
    if (previous != -1 && previous != m_NextPanel) OnScroll.Raise();
    ShowDots(m_NextPanel);
}

void ScrollRectHelper::OnEndDrag(const engine::PointerEvent& event) {
    if (m_Lock) return;
    ScrollSelectables::OnEndDrag(event);
    // Asks OnUpdate to choose a page once the content is slow enough.
    m_Reposition = true;
    m_Dragging = false;
    if (m_ScrollRect && IsOutOfBounds()) m_WasOutOfBounds = true;
}

void ScrollRectHelper::OnScrollChanged(engine::Vec2) {
    if (!m_Dragging && !m_WasOutOfBounds && !m_Reposition && m_ScrollRect) {
        const engine::Vec2 at = m_ScrollRect->normalizedPosition();
        const engine::Vec2 clamped{std::clamp(at.x, 0.0f, 1.0f), std::clamp(at.y, 0.0f, 1.0f)};
        // Written only when the clamp changed something, so if the write raises onValueChanged
        // again, that call finds nothing left to correct.
        if (clamped.x != at.x || clamped.y != at.y) m_ScrollRect->SetNormalizedPosition(clamped);
    }
    UpdateArrows();
}

void ScrollRectHelper::UpdateArrows() {
    if (!m_LeftArrow || !m_RightArrow || m_Panels.empty()) return;
    const float half = AxisOf(m_MaskWorldSize) / 2;
    const float centre = AxisOf(m_MaskCenterPos);
    const auto show = [](engine::SceneObject& arrow, const engine::Ref<EventSelectable>& control, bool on) {
        if (control) {
            // An arrow with a control stays in place and shows its Disabled look; one without is
            // switched off as an object.
            control->SetActive(on);
        } else {
            arrow.SetActive(on);
        }
    };
    // An arrow is on while the page at its end is more than half a mask from the centre. With a
    // mask 400 wide centred at 500, a first page at 500 turns the left arrow off, and one at 100
    // turns it on.
    show(*m_LeftArrow, m_LeftEvent, std::abs(AxisOf(m_Panels.front()->transform().position()) - centre) > half);
    show(*m_RightArrow, m_RightEvent, std::abs(AxisOf(m_Panels.back()->transform().position()) - centre) > half);
}

}  // namespace VYK
