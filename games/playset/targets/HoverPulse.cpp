/*
 * Runs looping scale tweens on hovered props and keeps each in a list with its object. `Stop`
 * looks an object up by identity, so whoever starts a pulse ends it with the same object.
 */
#include "games/playset/targets/HoverPulse.h"

#include <algorithm>

#include "games/playset/objects/FerritObject.h"

namespace Playset {
namespace {

constexpr float kHoverPulseScale = 1.2f;
constexpr float kHoverPulseSeconds = 0.5f;

}  // namespace

void HoverPulse::Start(FerritObject& object) {
    const engine::Tween pulse = engine::Tween::Scale(object.transform(), kHoverPulseScale, kHoverPulseSeconds)
                                    .SetLoops(engine::Tween::kForever, engine::LoopType::Yoyo);
    Add(object, pulse);
}

void HoverPulse::Add(FerritObject& object, engine::Tween tween) {
    m_activeTweens.push_back({std::move(tween), object});
}

void HoverPulse::Stop(FerritObject& object) {
    auto it = std::find_if(m_activeTweens.begin(), m_activeTweens.end(),
                           [&](const ObjectsTween& entry) { return entry.object.Get() == &object; });
    if (it == m_activeTweens.end()) return;
    // Copied out before the erase, which invalidates the iterator; the restart and kill then work
    // on this copy.
    const engine::Tween pulse = it->tween;
    m_activeTweens.erase(it);
    // Back to the scale it had when the pulse began.
    pulse.Restart();
    pulse.Kill();
}

}  // namespace Playset
