#pragma once

namespace Selfie {

/// When the flying microgame flies. A flight runs from its start until the third cloud hit or the exit; after a
/// fail it stays ended, also once the final score has shown for its wait, until the next `Init` starts a flight.
class FlightState {
public:
    /// `Init`: true when the flight starts at once; otherwise it starts when `StartTransitionOver` is called, a
    /// transition's time after this call.
    bool Init();
    void Fail();
    /// The framework's exit: the end sequence plays on the next frame, and a flight still waiting to start will not.
    void Exit() { active = startPending = false; }
    /// The wait after an end sequence (the exit's transition, or the final score's) is over: a flight may run.
    void TransitionOver() { ready = true; }
    /// The wait that a deferred `Init` started is over. True when that flight starts now.
    bool StartTransitionOver();

    bool Flies() const { return active && ready && !ended; }
    /// One frame: true when the flight stopped without its end sequence, which is to play now.
    bool StepFrame();
    bool Ended() const { return ended; }
    /// The microgame counts as running: from a flight's start until the framework's exit, a fail included.
    bool Active() const { return active; }

private:
    void StartFlight();
    void EndSequence();

    bool active = false;
    bool ready = true;           ///< No start or end transition is running.
    bool hasDeactivated = true;  ///< The current flight's end sequence has played.
    bool ended = false;          ///< Failed: nothing flies until the next `Init`.
    bool startPending = false;
};

}  // namespace Selfie
