/*
 * Holds the engine's list of playbacks and steps them in the tween phase. `Start` ties a playback
 * to its target and appends it, `OnPhase` advances the list from front to back and then drops what
 * is dead or nested, and `AllOf` searches it by target. Later entries write after earlier ones, so
 * of two tweens on one property the newer decides what the frame shows.
 */
#include "platform/tween/TweenRunner.h"

#include <algorithm>

#include "platform/core/Application.h"
#include "platform/core/Guard.h"
#include "platform/core/Time.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"

namespace engine {
namespace {

bool IsOwnedByEngine(const std::shared_ptr<Playback>& playback) { return playback->IsAlive() && !playback->nested; }

/// The scene object that a transform or a rectangle places; null for anything else.
const Object* PlacedBy(const Object& object) {
    if (const auto* transform = dynamic_cast<const Transform*>(&object)) return &transform->object();
    if (const auto* rect = dynamic_cast<const RectTransform*>(&object)) return &rect->object();
    return nullptr;
}

// A tween of a transform or rectangle is found through the scene object and through either of its
// placing components, so asking for the transform also finds a tween of the rectangle. Any other
// component answers only to itself and its scene object.
bool StandsFor(const Object& asked, const Object& target) {
    if (const Object* placed = PlacedBy(target)) return placed == &asked || placed == PlacedBy(asked);
    const auto* component = dynamic_cast<const Component*>(&target);
    return &target == &asked || (component && &component->object() == &asked);
}

}  // namespace

TweenRunner::TweenRunner() : shakeStream(Application::Settings().seed) {}

Tween TweenRunner::Start(Object& target, std::shared_ptr<Playback> playback) {
    playback->target = target;
    return Tween(playbacks.emplace_back(std::move(playback)));
}

std::vector<Tween> TweenRunner::AllOf(const Object& target) const {
    std::vector<Tween> found;
    for (const auto& playback : playbacks) {
        if (IsOwnedByEngine(playback) && StandsFor(target, *playback->target)) found.push_back(Tween(playback));
    }
    return found;
}

void TweenRunner::OnPhase(Phase phase) {
    if (phase != Phase::Tweens) return;
    // Tweens that a callback makes begin next frame. A callback may also end the game, which empties the list.
    const std::size_t count = playbacks.size();
    for (std::size_t i = 0; i < std::min(count, playbacks.size()); ++i) {
        // The copied pointer keeps the playback alive while its callbacks append to the list or
        // clear it.
        const std::shared_ptr<Playback> playback = playbacks[i];
        if (!playback->playing || !IsOwnedByEngine(playback)) continue;
        const float seconds = playback->unscaled ? Time::UnscaledDelta() : Time::Delta();
        if (!Guard(playback->target.Get(), [&] { playback->Advance(seconds); })) playback->Kill();
    }
    std::erase_if(playbacks, std::not_fn(IsOwnedByEngine));
}

void TweenRunner::CleanUp() {
    playbacks.clear();
    shakeStream = RandomStream(Application::Settings().seed);
}

void TweenRunner::Count(Census& census) const { census["tweens"] += std::ranges::count_if(playbacks, IsOwnedByEngine); }

}  // namespace engine
