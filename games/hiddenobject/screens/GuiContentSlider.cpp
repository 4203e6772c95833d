/*
 * Moves a strip of item screens with a current index plus m_xOffset, the distance that the current
 * item lies from its resting place. A drag shifts the offset, and Update() hands the index on to
 * the nearest item as the strip passes halfway, correcting the offset so that nothing jumps. On
 * release the remaining offset is eased to zero by the TM_ADJUST timer, and OnEndSlide follows.
 * LayOut() derives position, scale and visibility from those two values in each update, so the
 * other methods change only the numbers and the state.
 */
#include "games/hiddenobject/screens/GuiContentSlider.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/tween/TweenEasing.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Raycaster.h"

namespace TrvHidden {
namespace {

constexpr float kMillisecondsPerSecond = 1000;
constexpr float kFirstSwipePixels = 3;  ///< The strip follows a finger almost at once.
// Scales the cosine of an item's angle; with the base added, sorting orders run from 15 at the
// back of the ring to 25 at the front.
constexpr float kCircularOrderSpread = 5;
constexpr int kCircularOrderBase = 20;

}  // namespace

GuiContentSlider::GuiContentSlider(float maskWidth, float maskHeight, std::vector<engine::Ref<Pavo::SScreen>> items,
                                   Mode mode)
    : SScreen(""), m_maskWidth(maskWidth), m_maskHeight(maskHeight), mode(mode), m_screens(std::move(items)) {}

void GuiContentSlider::OnCreate() {
    SScreen::OnCreate();
    // SetBlockedByUI(), AddUIBlocker(), AddUIAllower() and Update() with TouchEnabled use this
    // pointer unchecked, so they may be called only between OnCreate() and Free().
    m_inputControl = std::make_unique<Pavo::InputControl>(*this);
    m_inputControl->ignoreUI = true;
    m_inputControl->firstSwipeDistance = kFirstSwipePixels;
    engine::SceneObject& root = *gameObject();
    root.AddComponent<engine::RectMask>();
    root.rect().SetSize({m_maskWidth, m_maskHeight});
    timerComp.AddTimer(TM_ADJUST, snapDuration, {this, &GuiContentSlider::OnSnapComplete});
    for (const engine::Ref<Pavo::SScreen>& item : m_screens) {
        item->SetParent(gameObject());
        // Only the ring needs a canvas for each item, because its items overlap and LayOut()
        // reorders them by depth.
        if (mode != Mode::Circular) continue;
        item->gameObject()->AddComponent<engine::Canvas>().overrideSorting = true;
        item->gameObject()->AddComponent<engine::GraphicRaycaster>();
    }
}

// The duration is also kept in the field, since OnCreate() registers the timer with it.
void GuiContentSlider::SetSnapDuration(float duration) {
    snapDuration = duration;
    timerComp.ModifyTimer(TM_ADJUST, duration, false, false);
}

// Jumps without easing. The index is stored as given, even outside the list; listeners receive the
// wrapped one, and they run while the offset is zero.
void GuiContentSlider::SetIndex(int index) {
    m_xOffset = 0;
    m_currIndex = index;
    OnChangeIndex.Raise(NormalizedIndex());
}

int GuiContentSlider::NormalizedIndex() const {
    const int count = static_cast<int>(m_screens.size());
    // An empty list would make the loop below endless for a negative index and the remainder a
    // division by zero.
    if (count == 0) return 0;
    // With five items, -1 becomes 4 and 7 becomes 2.
    int index = m_currIndex;
    while (index < 0) index += count;
    return index % count;
}

// Finds the item nearest the resting place and the offset that keeps it where it is now drawn.
// With items 108 apart, index 2 and offset -60, p is 276, so below is 2 and rest is 60. That is
// over 54, so the result is index 3 with offset 48, the very place item 3 had as the neighbour of
// item 2.
int GuiContentSlider::GetClosestIndex(float& offset) const {
    const auto distance = static_cast<float>(itemDistance);
    const float p = distance * static_cast<float>(m_currIndex) - m_xOffset;
    const int below = static_cast<int>(std::floor(p / distance));
    const int wrap = below < 0 ? static_cast<int>(m_screens.size()) : 0;
    float rest = std::fmod(p, distance);
    // fmod keeps the sign of p, while floor rounds down; adding one distance makes the two agree
    // for a negative p.
    if (rest < 0) rest += distance;
    if (rest > static_cast<float>(itemDistance / 2)) {
        offset = distance - rest;
        return below + wrap + 1;
    }
    offset = -rest;
    return below + wrap;
}

// The new item starts from where it stands relative to the old one and eases in: from 2 to 3 at
// 108 apart, the offset becomes 108. Choosing the current index does nothing and raises no event.
void GuiContentSlider::SnapTo(int index) {
    if (index == m_currIndex) return;
    const int old = m_currIndex;
    m_currIndex = index;
    m_xOffset = static_cast<float>((index - old) * itemDistance);
    OnChangeIndex.Raise(NormalizedIndex());
    SnapBack();
}

void GuiContentSlider::SnapBack() {
    // With nothing to ease the timer is not started, so OnSnapComplete() will not run and the
    // caller has to raise OnEndSlide itself if it is due.
    if (m_xOffset == 0) {
        state = SliderState::NEUTRAL;
        return;
    }
    m_oldX = m_xOffset;
    state = SliderState::SNAP;
    timerComp.ActivateTimer(TM_ADJUST, true, true);
}

// Sets the offset to exactly zero and leaves SNAP before raising the event, so a listener finds
// the slider at rest.
void GuiContentSlider::OnSnapComplete() {
    m_xOffset = 0;
    state = SliderState::NEUTRAL;
    OnEndSlide.Raise();
}

// Stopping the timer lets a finger catch the strip in the middle of an ease; the offset stays as
// it is, and the release eases on from there.
void GuiContentSlider::OnPress(engine::Vec2, int) {
    state = SliderState::FREE;
    timerComp.ActivateTimer(TM_ADJUST, false);
}

void GuiContentSlider::OnRelease(engine::Vec2, int) { OnStopFreeMovement(); }
void GuiContentSlider::OnSwipeFinish(engine::Vec2) { OnStopFreeMovement(); }

void GuiContentSlider::OnSwipe(engine::Vec2 direction, engine::Vec2) {
    // The flag makes OnStartSlide fire once per drag, on its first step; OnStopFreeMovement()
    // clears it.
    if (!std::exchange(m_hasSwiped, true)) OnStartSlide.Raise();
    m_xOffset -= direction.y / CanvasUnitsPerOwnUnit();
    // A step past either end stops the list at that end. A window draws fewer frames than a finger moves through, so
    // one step can be longer than a cell: dropping it would keep the end cells out of reach.
    const auto here = static_cast<float>(m_currIndex * itemDistance);
    // The furthest position, with the last itemShownMax items in view: ten items 108 apart with
    // four shown give 648. The max keeps the clamp's upper bound from falling below zero when the
    // list is shorter than the window.
    const auto end =
        static_cast<float>(std::max(itemDistance * (static_cast<int>(m_screens.size()) - itemShownMax), 0));
    m_xOffset = here - std::clamp(here - m_xOffset, 0.f, end);
}

/// The steps of a drag come in the canvas's units; a strip that stands grown, as upright, moves by fewer of its own, so
/// that it keeps under the finger.
float GuiContentSlider::CanvasUnitsPerOwnUnit() const {
    const engine::Ref<engine::Canvas> canvas = engine::Canvas::Of(*gameObject());
    const float own = gameObject()->transform().worldScale().y;
    const float root = canvas ? canvas->root().transform().worldScale().y : own;
    // A strip drawn at 1.5 times the root's scale gives 1.5, so a step of 30 moves it by 20.
    // Without a canvas, or with a scale that is not positive, steps count one to one.
    return own > 0 && root > 0 ? own / root : 1;
}

// Both OnRelease() and OnSwipeFinish() arrive here, possibly for the same drag. The second call
// finds either SNAP, and returns before restarting the ease, or a cleared flag, and so raises no
// second OnEndSlide.
void GuiContentSlider::OnStopFreeMovement() {
    const bool slid = std::exchange(m_hasSwiped, false);
    if (state == SliderState::SNAP) return;
    if (std::abs(m_xOffset) > static_cast<float>(itemDistance / 2)) {
        float offset = 0;
        // SetIndex() zeroes the offset, so the corrected one is put back after it.
        SetIndex(GetClosestIndex(offset));
        m_xOffset = offset;
    }
    SnapBack();
    // A slide that stops the list at an end rests on a cell with nothing to ease back, yet it is a slide that ended.
    if (slid && state == SliderState::NEUTRAL) OnEndSlide.Raise();
}

void GuiContentSlider::Place(Pavo::SScreen& item, float y, float distance) {
    item.SetY(y);
    // At the default delta of 0.35 a direct neighbour is drawn at 0.65; from the third item on,
    // the scale would turn negative and is held at 0.
    const float scale = std::max(1 - distance * neighborScaleDelta, 0.f);
    item.gameObject()->transform().SetLocalScale({scale, scale, 0});
    if (auto* neighbour = dynamic_cast<IContentItem*>(&item)) neighbour->NeighborAction(distance);
}

void GuiContentSlider::LayOut() {
    const int count = static_cast<int>(m_screens.size());
    if (count == 0) return;
    const auto distance = static_cast<float>(itemDistance);
    switch (mode) {
        case Mode::Circular: {
            const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(count);
            for (int i = 0; i < count; ++i) {
                Pavo::SScreen& item = *m_screens[static_cast<std::size_t>(i)];
                // Items are spread evenly over a full turn, and dragging by one itemDistance turns
                // the ring by one step.
                const float angle = step * m_xOffset / distance + step * static_cast<float>(i - m_currIndex);
                item.SetX(std::sin(angle) * distance);
                if (const auto canvas = item.gameObject()->GetComponent<engine::Canvas>())
                    canvas->sortingOrder =
                        static_cast<int>(std::cos(angle) * kCircularOrderSpread) + kCircularOrderBase;
                const float scale = std::max(1 - 0.5f * (1 - std::cos(angle)) * neighborScaleDelta, 0.f);
                item.gameObject()->transform().SetLocalScale({scale, scale, 0});
                if (auto* neighbour = dynamic_cast<IContentItem*>(&item))
                    neighbour->NeighborAction(1 - std::cos(angle));
            }
            break;
        }
        case Mode::Lateral: {
            // Hiding all items first removes those that have just left the window.
            for (const auto& item : m_screens) item->SetVisible(false);
            std::vector<int> shown;
            // With five items, index 0 and a limit of 1, this yields 4, 0, 1. A negative k is
            // wrapped only once, so the limit must not exceed the item count.
            for (int k = GetIndex() - neighborDisplayLimit; k <= GetIndex() + neighborDisplayLimit; ++k)
                shown.push_back((k < 0 ? k + count : k) % count);
            const int half = static_cast<int>(shown.size()) / 2;
            for (int q = 0; q < static_cast<int>(shown.size()); ++q) {
                Pavo::SScreen& item = *m_screens[static_cast<std::size_t>(shown[static_cast<std::size_t>(q)])];
                item.SetVisible(true);
                Place(item, m_xOffset + distance * static_cast<float>(q - half),
                      std::abs(m_xOffset / distance + static_cast<float>(q - half)));
            }
            break;
        }
        case Mode::LateralLimited:
            for (int i = 0; i < count; ++i) {
                const float from = static_cast<float>(i - m_currIndex);
                Place(*m_screens[static_cast<std::size_t>(i)], displayOffset + m_xOffset + from * distance,
                      std::abs(m_xOffset / distance + from));
            }
            break;
    }
}

// Layout comes before the hand-over and the ease, so a newly eased offset shows at the next
// update. A hand-over itself does not move the strip.
void GuiContentSlider::Update(float dt) {
    SScreen::Update(dt);
    if (TouchEnabled) m_inputControl->Update(dt / kMillisecondsPerSecond);
    timerComp.Update(dt);
    LayOut();
    if (state == SliderState::FREE) {
        float offset = 0;
        if (const int closest = GetClosestIndex(offset); closest != m_currIndex) {
            SetIndex(closest);
            m_xOffset = offset;
        }
    } else if (state == SliderState::SNAP) {
        const float t = timerComp.GetTimerProgress(TM_ADJUST);
        float eased = Pavo::TweenEasing::CubicOut(t);
        // Holds the factor between 0 and 1; a NaN fails the comparison and becomes 0. At 0.75, a
        // snap that began at 40 has 10 left to go.
        eased = eased >= 0 ? std::min(eased, 1.f) : 0.f;
        m_xOffset = m_oldX * (1 - eased);
    }
}

// The items are held as Refs, so clearing the list lets go of them without calling their Free().
void GuiContentSlider::Free() {
    timerComp.Free();
    m_inputControl = nullptr;
    m_screens.clear();
    SScreen::Free();
}

}  // namespace TrvHidden
