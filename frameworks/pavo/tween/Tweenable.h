#pragma once

#include <memory>

namespace Pavo {

/// What tweens and timelines share: a position in milliseconds, and a place in the list that `Tween::TickTweens`
/// advances. That list keeps a running one alive, so its maker need not.
class Tweenable : public std::enable_shared_from_this<Tweenable> {
public:
    /// Which of the calls on a tween's time line a change of position makes.
    enum ActionsMode {
        NONE,
        LOOP,     ///< Those passed going forwards; an earlier position is reached by way of the end.
        REVERSE,  ///< Those between the two positions, in the direction of the move.
    };

    virtual ~Tweenable() = default;

    virtual void Tick(float delta) { SetPosition(m_prevPosition + delta, LOOP); }
    /// Returns whether that is the end.
    virtual bool SetPosition(float value, ActionsMode actionsMode) = 0;
    /// Pausing takes it out of the list, and resuming puts it back.
    virtual void SetPaused(bool value);

    bool paused() const { return m_paused; }
    bool registered() const { return m_registered; }
    float duration() const { return m_duration; }

    // These two leave the list as it is.
    void ForcePause(bool pause) { m_paused = pause; }
    void SetRegistered(bool value) { m_registered = value; }

protected:
    struct Place {
        float requested;  ///< Not negative, and not yet wrapped.
        float time;       ///< Within the duration.
        bool isEnd;
    };

    Tweenable(bool loop, bool paused) : m_paused(paused), m_loop(loop) {}

    Place Locate(float value) const;
    void MoveTo(Place place);

    bool m_registered = false;
    bool m_paused;
    bool m_loop;
    float m_duration = 0;
    float m_prevPosition = 0;  ///< The last `requested`.
    float m_prevPos = -1;      ///< The last `time`; negative before the first.
};

}  // namespace Pavo
