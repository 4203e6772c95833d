/*
 * Lays controls out on an ellipse, with size, opacity and sibling order following their place on
 * it, and turns the ring one item at a time with a tween. The constructor, OnInit and the tween
 * all go through Place, so these properties change together. A separate class shakes a display
 * object between its resting point and random offsets, one short tween after another. Both classes
 * advance only when their owner calls Update.
 */
#include "games/party/utils/RingScrollUI.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/util/Common.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace QEL::Utils {
namespace {

constexpr int kScrollMs = 400;
constexpr int kShakeLegMs = 40;
constexpr float kDepthPerUnit = 10;

}  // namespace

RingScrollUI::RingScrollUI(std::vector<engine::Ref<Pavo::DisplayObject>> controls, const DtParamsRing& pamars)
    : listControls(std::move(controls)),
      listPamars(pamars),
      m_cX(pamars.cX),
      m_cY(pamars.cY),
      m_axisX(pamars.axisX),
      m_axisY(pamars.axisY),
      m_power(static_cast<float>(pamars.power)),
      m_maxItems(pamars.maxItems),
      m_maxScale(pamars.maxScale),
      m_minScale(pamars.minScale),
      m_centerIndx(pamars.centerIdx),
      m_scrollTime(kScrollMs),
      m_hideFarItems(pamars.hideFar),
      m_factorScale(pamars.maxItems < 4 ? 1.75f : 1.25f),
      m_horizontal(std::abs(pamars.axisX) >= std::abs(pamars.axisY)) {
    // The slice between neighbours: 6 items stand 60 degrees apart. The step is negative, so with
    // item 0 at 90 degrees item 1 is at 30. An empty ring gets 0 instead of a division by zero.
    const float a = m_maxItems > 0 ? static_cast<float>(2 * std::numbers::pi / m_maxItems) : 0;
    m_deltaAngle = -a;
    const float base = m_horizontal ? std::numbers::pi_v<float> / 2 : 0;
    m_startAngle = m_targetAngle = m_currentAngle = base - a * static_cast<float>(pamars.centerIdx);
    m_tween = engine::MakeOwned<Pavo::Interpolate>();
    Place(m_currentAngle);
}

void RingScrollUI::OnInit() { Place(m_currentAngle); }

void RingScrollUI::Place(float angle) {
    for (int i = 0; i < m_maxItems && i < static_cast<int>(listControls.size()); ++i) {
        // Position comes first, because the scale is worked out from the coordinates just set, and
        // the sorting after the loop needs every item's new depth.
        OnSetControlPosition(i, angle + static_cast<float>(i) * m_deltaAngle);
        OnSetControlScale(i);
    }
    UpdateDepthControl();
}

void RingScrollUI::OnSetControlPosition(int indx, float angle) {
    Pavo::DisplayObject* item = listControls.at(static_cast<std::size_t>(indx)).Get();
    if (!item) return;
    const double x = m_cX + std::cos(static_cast<double>(angle)) * m_axisX;
    const double y = m_cY + std::sin(static_cast<double>(angle)) * m_axisY;
    item->SetPosition(static_cast<float>(x), static_cast<float>(y), static_cast<float>(y) * kDepthPerUnit);
}

void RingScrollUI::OnSetControlScale(int indx) {
    Pavo::DisplayObject* item = listControls.at(static_cast<std::size_t>(indx)).Get();
    if (!item) return;
    const float d = m_horizontal ? m_cY + m_axisY - item->y() : m_cX + m_axisX - item->x();
    const float r = m_horizontal ? m_axisY : m_axisX;
    // Runs from 1 at the front to 0 at the back. With a centre of 0 and a radius of 50, an item at
    // 50 gives 1, at 0 gives 0.5 and at -50 gives 0. A power of 2 turns the middle 0.5 into 0.25,
    // a quarter of the way from the smallest scale to the largest.
    const float t = d / (-2 * r) + 1;
    float s = m_minScale + static_cast<float>(std::pow(static_cast<double>(t), m_power)) * (m_maxScale - m_minScale);
    // The limit is measured from the front: with radius 50 and factor 1.25, items more than 62.5
    // away vanish. Rings of fewer than 4 items use 1.75, so 87.5.
    if (m_hideFarItems && std::abs(d) > std::abs(r) * m_factorScale) s = 0;
    item->SetAlpha(s);
    item->SetScaleXY(s, s);
}

void RingScrollUI::UpdateDepthControl() {
    std::vector<Pavo::DisplayObject*> byDepth;
    for (int i = 0; i < m_maxItems && i < static_cast<int>(listControls.size()); ++i) {
        if (Pavo::DisplayObject* item = listControls[static_cast<std::size_t>(i)].Get()) byDepth.push_back(item);
    }
    // The item with the largest depth gets the last sibling index. The sort is stable, so items at
    // equal depth keep their list order.
    std::ranges::stable_sort(byDepth, {}, [](const Pavo::DisplayObject* item) { return item->z(); });
    for (std::size_t i = 0; i < byDepth.size(); ++i) {
        if (const engine::Ref<engine::SceneObject> object = byDepth[i]->gameObject()) {
            object->transform().SetSiblingIndex(static_cast<int>(i));
        }
    }
}

void RingScrollUI::StartScroll(int state, int step) {
    m_state = state;
    m_startAngle = m_currentAngle;
    // Adding the count first keeps a step left from item 0 in range: (6 + 0 - 1) % 6 = 5.
    m_centerIndx = m_maxItems > 0 ? (m_maxItems + m_centerIndx + step) % m_maxItems : 0;
    // The target is not wrapped to one turn, so going from the last item to the first still turns
    // one slice instead of running back round the ring.
    m_targetAngle += step < 0 ? m_deltaAngle : -m_deltaAngle;
    m_tween->Free();
    m_tween = engine::MakeOwned<Pavo::Interpolate>();
    m_tween->OnUpdate = {*m_tween, [this](Pavo::Interpolate& move) { Place(move.values.at("angle")); }};
    m_tween->OnCompleted = {*m_tween, [this](Pavo::Interpolate&) {
                                m_state = ST_IDLE;
                                // State and angle are settled before the callback, so a listener
                                // finds the ring idle at its new place.
                                m_currentAngle = m_targetAngle;
                                if (OnCompleted) OnCompleted(*this);
                            }};
    m_tween->SetValues(m_scrollTime, 0, {{"angle", m_startAngle}}, {{"angle", m_targetAngle}},
                       Pavo::TweenEasing::QuadraticOut);
    m_tween->Start();
}

void RingScrollUI::OnStartScrollLeft() { StartScroll(ST_SCROLLING_LEFT, -1); }

void RingScrollUI::OnStartScrollRight() { StartScroll(ST_SCROLLING_RIGHT, +1); }

void RingScrollUI::Update(float dt) {
    if (m_tween) m_tween->Update(dt);
}

// Judges by the scale as drawn, so it gives -1 when no item has exactly the largest one, as can
// happen during a turn. TargetItem works from the angle instead.
int RingScrollUI::OnSelectedItem() const {
    for (int i = 0; i < static_cast<int>(listControls.size()); ++i) {
        const Pavo::DisplayObject* item = listControls[static_cast<std::size_t>(i)].Get();
        if (item && item->scaleX() == m_maxScale) return i;
    }
    return -1;
}

int RingScrollUI::TargetItem() const {
    if (m_maxItems < 1) return -1;
    // The front item is the one whose angle is a quarter turn (or none, for an upright ring) at the target angle.
    const float front = m_horizontal ? std::numbers::pi_v<float> / 2 : 0;
    const float steps = (front - m_targetAngle) / m_deltaAngle;
    // Rounding absorbs the small errors that repeated additions leave in the angle. With 6 items
    // and a target of 150 degrees, (90 - 150) / -60 gives item 1.
    const int index = static_cast<int>(std::lround(steps));
    // The remainder of a negative number is negative in C++, so the count is added and the
    // remainder taken again: -1 becomes 5.
    return ((index % m_maxItems) + m_maxItems) % m_maxItems;
}

Shake::Shake(Pavo::DisplayObject& clip, int strong, int frecuency)
    : m_posClockX(clip.x()), m_posClockY(clip.y()), m_strong(strong), m_frecuency(frecuency), m_clip(clip) {
    m_shake = engine::MakeOwned<Pavo::Interpolate>();
}

void Shake::ActiveShake() {
    if (m_shake && m_shake->hasComplete) OnActionShake(m_actionShake);
}

// An active leg goes from rest to a new offset, an inactive one from that offset back to rest.
// With a strength of 5, each axis moves by +5 or -5 independently, giving four possible corners.
void Shake::OnActionShake(bool active) {
    float fromX = m_posClockX, fromY = m_posClockY, toX = m_posClockX, toY = m_posClockY;
    if (active) {
        m_nextPosClockX = m_posClockX + static_cast<float>(Pavo::Common::RandomInt(1, 2) == 1 ? m_strong : -m_strong);
        m_nextPosClockY = m_posClockY + static_cast<float>(Pavo::Common::RandomInt(1, 2) == 1 ? m_strong : -m_strong);
        toX = m_nextPosClockX;
        toY = m_nextPosClockY;
    } else {
        fromX = m_nextPosClockX;
        fromY = m_nextPosClockY;
    }
    m_shake->OnUpdate = {*m_shake, [this](Pavo::Interpolate& leg) {
                             if (m_clip) m_clip->SetPosition(leg.values.at("x"), leg.values.at("y"));
                         }};
    m_shake->OnCompleted = {*m_shake, [this](Pavo::Interpolate&) {
                                // Counts legs, not round trips. From a count of 0, a limit of 4
                                // stops the shake as the fifth leg ends; a limit of 0 never stops
                                // it.
                                if (m_frecuency != 0 && ++m_countFrecuency > m_frecuency) {
                                    if (OnCompleted) OnCompleted(*this);
                                    return;
                                }
                                m_actionShake = !m_actionShake;
                                OnActionShake(m_actionShake);
                            }};
    m_shake->SetValues(kShakeLegMs, 0, {{"x", fromX}, {"y", fromY}}, {{"x", toX}, {"y", toY}},
                       Pavo::TweenEasing::LinearNone);
    m_shake->Start();
}

void Shake::Update(float dt) {
    if (m_shake) m_shake->Update(dt);
}

void Shake::Free() {
    if (m_shake) m_shake->Free();
    // Cleared so that later calls to Update and ActiveShake find no tween and do nothing.
    m_shake = nullptr;
}

}  // namespace QEL::Utils
