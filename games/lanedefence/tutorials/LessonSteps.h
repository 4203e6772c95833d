#pragma once

#include <string>
#include <string_view>

#include "games/lanedefence/board/Direction.h"
#include "platform/core/Ref.h"

namespace engine {
class Animator;
class Object;
class SceneObject;
}  // namespace engine

namespace Wobbletons {

namespace Attribute {
class AttributeModifier;
}

/// The steps that every lesson takes.
namespace LessonSteps {

bool IsDone(const std::string& key);
void MarkDone(const std::string& key);
/// A lock is held exactly once: removing takes every modifier of its attribute.
void HoldLock(const engine::Ref<Attribute::AttributeModifier>& lock, bool held);
void Show(const engine::Ref<engine::SceneObject>& object, bool shown);
/// Records that a lesson holds the game's clock, or lets it go; true unless another living lesson still holds it.
/// Two lessons can show at once (a prize falls while the hero-change lesson waits), and the one answered first must
/// not start the board under the other, whose locks still hold the hero: its muffins would bite a hero that cannot
/// strike back.
bool HoldClock(engine::Object& lesson, bool held);
/// The saga's progress, or 0 without a keeper of it.
int Progress();
/// Whether the scenes hold a keeper of the saga's progress at all.
bool HasProgress();
/// The hint's state that points along a lane.
std::string_view StateTowards(Direction direction);
/// Holds or lets go an animation that reads "PlaybackSpeed".
void SetPlaybackSpeed(const engine::Ref<engine::Animator>& animator, float speed);

}  // namespace LessonSteps
}  // namespace Wobbletons
