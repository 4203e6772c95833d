#include "frameworks/pavo/tween/Tweenable.h"

#include <cmath>

#include "frameworks/pavo/tween/Tween.h"

namespace Pavo {

void Tweenable::SetPaused(bool value) {
    if (std::exchange(m_paused, value) != value) Tween::_register(*this, !value);
}

Tweenable::Place Tweenable::Locate(float value) const {
    const float requested = value > 0 ? value : 0;
    if (requested < m_duration) return {requested, requested, false};
    if (!m_loop) return {requested, m_duration, true};
    return {requested, m_duration > 0 ? std::fmod(requested, m_duration) : 0, false};
}

void Tweenable::MoveTo(Place place) {
    m_prevPos = place.time;
    m_prevPosition = place.requested;
}

}  // namespace Pavo
