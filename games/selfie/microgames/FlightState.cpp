/*
 * Decides whether a flight runs: Init starts it or leaves it pending until StartTransitionOver,
 * and StepFrame reports once when a flight has stopped without Fail.
 */
#include "games/selfie/microgames/FlightState.h"

namespace Selfie {

bool FlightState::Init() {
    ended = false;
    if (!ready) {
        // Nothing flies until this flight's own transition is over.
        active = false;
        startPending = true;
        return false;
    }
    StartFlight();
    return true;
}

void FlightState::StartFlight() {
    active = true;
    hasDeactivated = true;
    startPending = false;
}

void FlightState::Fail() {
    if (!Flies()) return;
    ended = true;
    EndSequence();
}

void FlightState::EndSequence() {
    hasDeactivated = true;
    ready = false;
}

bool FlightState::StartTransitionOver() {
    ready = true;
    if (!startPending) return false;
    StartFlight();
    return true;
}

bool FlightState::StepFrame() {
    if (Flies()) {
        // Cleared only on a frame that flew, so a flight that exits before its first frame gets no
        // end sequence.
        hasDeactivated = false;
        return false;
    }
    if (hasDeactivated) return false;
    EndSequence();
    return true;
}

}  // namespace Selfie
