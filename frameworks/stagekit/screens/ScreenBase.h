#pragma once

#include "frameworks/qzv/tween/Tweener.h"
#include "platform/scene/Component.h"

namespace StageKit {

/// This frame's time for screens: unscaled, so that they move during a pause, and at most 0.1 s.
float ScreenDelta();

/// The base of every screen. `Init` runs in its first frame, `Update` in every frame after the tweener, and `Dispose`
/// when it is destroyed, if `Init` ran. Overrides call the base's first.
class ScreenBase : public engine::Component {
public:
    enum class SCREEN_STATE { IDLE, TRANSITION_IN, TRANSITION_OUT, CLOSED };

    static void Describe(engine::Type<ScreenBase>& type);

    virtual void Open() { SetState(SCREEN_STATE::TRANSITION_IN); }
    /// Only while it is idle. It stays on the canvas until the manager closes it.
    virtual void Close();

    SCREEN_STATE state() const { return screenState; }

    /// Orders things from the top down: -1 if `a` stands higher in the world, 1 if lower, else 0.
    static int SortOnY(const engine::Component& a, const engine::Component& b);

    std::string screen;  ///< The name that it was opened under.

protected:
    virtual void Init();
    virtual void Update(float dt);
    virtual void Dispose() {}
    virtual void SetState(SCREEN_STATE state);
    virtual void OnOpenComplete() { SetState(SCREEN_STATE::IDLE); }
    virtual void OnCloseComplete() { SetState(SCREEN_STATE::CLOSED); }

    QZV::Tweener tweener;
    float transitionOpenTime = 0.1f;
    float transitionCloseTime = 0.1f;
    // The canvas's size when the screen started.
    float canvasWidth = 0;
    float canvasHeight = 0;

private:
    void OnStart() final;
    void OnUpdate() final;
    void OnDestroy() final;

    SCREEN_STATE screenState = SCREEN_STATE::IDLE;
    float transitionTimer = 0;
    bool hasStarted = false;
};

}  // namespace StageKit
