#pragma once

#include <functional>
#include <vector>

#include "frameworks/pavo/tween/Interpolate.h"
#include "platform/core/Owned.h"

namespace Pavo {
class DisplayObject;
}

namespace QEL::Utils {

/// How a ring of items is laid out.
struct DtParamsRing {
    float cX = 0, cY = 0;        ///< The ellipse's centre, in the items' parent's units.
    float axisX = 0, axisY = 0;  ///< Half-axes; the longer one is the ring's direction.
    int power = 1;               ///< Of the scale curve.
    int maxItems = 3;
    int centerIdx = 0;
    int scrollTime = 400;  ///< Milliseconds; the ring always takes 400.
    float maxScale = 0, minScale = 0;
    bool hideFar = false;
    bool floating = false;
};

/// Items on an ellipse seen from the front, like a carousel: each is scaled and faded by how near the front it is,
/// the front one is drawn on top, and the ring turns by one item in 400 ms. The owner steps it in milliseconds. The
/// items are the canvases of the menu's item screens, which the menu owns.
class RingScrollUI {
public:
    using Callback = std::function<void(RingScrollUI&)>;
    static constexpr int ST_IDLE = 0, ST_SCROLLING_LEFT = 1, ST_SCROLLING_RIGHT = 2;

    RingScrollUI(std::vector<engine::Ref<Pavo::DisplayObject>> controls, const DtParamsRing& pamars);

    void OnInit();
    void OnStartScrollLeft();
    void OnStartScrollRight();
    void Update(float dt);
    bool isIdle() const { return m_state == ST_IDLE; }
    /// The item at the full front scale; -1 for none, as during a turn.
    int OnSelectedItem() const;
    /// The item that the ring rests on, or is turning to.
    int TargetItem() const;
    void Free() { OnCompleted = {}; }

    Callback OnCompleted;  ///< When a turn ends.

private:
    void OnSetControlPosition(int indx, float angle);
    void OnSetControlScale(int indx);
    void UpdateDepthControl();
    void Place(float angle);
    void StartScroll(int state, int step);

    std::vector<engine::Ref<Pavo::DisplayObject>> listControls;
    DtParamsRing listPamars;
    float m_cX, m_cY, m_axisX, m_axisY;
    int m_state = ST_IDLE;
    float m_power;
    int m_maxItems;
    float m_maxScale, m_minScale;
    int m_centerIndx;
    int m_scrollTime;  ///< Milliseconds.
    float m_deltaAngle;
    float m_startAngle, m_targetAngle, m_currentAngle;
    bool m_hideFarItems;
    float m_factorScale;
    bool m_horizontal;
    engine::Owned<Pavo::Interpolate> m_tween;
};

/// Jiggles a display object around where it rests, 40 ms a leg, out and back; then calls back.
class Shake {
public:
    using Callback = std::function<void(Shake&)>;

    /// `frecuency` legs after the first; 0 goes on for ever.
    explicit Shake(Pavo::DisplayObject& clip, int strong = 5, int frecuency = 0);
    void ActiveShake();
    void Update(float dt);
    void Free();

    Callback OnCompleted;

private:
    void OnActionShake(bool active);

    float m_posClockX, m_posClockY;
    float m_nextPosClockX = 0, m_nextPosClockY = 0;
    int m_strong;
    int m_frecuency;
    int m_countFrecuency = 0;
    bool m_actionShake = true;
    engine::Ref<Pavo::DisplayObject> m_clip;
    engine::Owned<Pavo::Interpolate> m_shake;
};

}  // namespace QEL::Utils
