/*
 * Small helpers that the lessons share for stored completion, attribute locks, hints and the
 * game's clock. Most take an empty reference and then do nothing, so a lesson can leave a part
 * unset. The one state kept here is the list of clock holders, which lets overlapping lessons
 * agree on when time may run again.
 */
#include "games/lanedefence/tutorials/LessonSteps.h"

#include "games/lanedefence/app/GameData.h"
#include "games/lanedefence/attributes/AttributeSystem.h"
#include "platform/animation/Animator.h"
#include "platform/core/PerLaunch.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/StoredSettings.h"

namespace Wobbletons::LessonSteps {
namespace {

constexpr std::string_view kPlaybackSpeed = "PlaybackSpeed";

/// The lessons that hold the game's clock just now; a lesson destroyed while it holds it lets go.
engine::PerLaunch<std::vector<engine::Ref<engine::Object>>> clockHolders;

}  // namespace

bool IsDone(const std::string& key) { return engine::StoredSettings::GetInt(key) == 1; }

void MarkDone(const std::string& key) { engine::StoredSettings::SetInt(key, 1); }

void HoldLock(const engine::Ref<Attribute::AttributeModifier>& lock, bool held) {
    const engine::Ref<Attribute::AttributeSystem> attributes = Attribute::AttributeSystem::instance();
    if (!lock || !attributes) return;
    // Removing first keeps a repeated hold from stacking a second modifier; letting go is the same
    // removal without the add.
    attributes->RemoveModifier(*lock);
    if (held) attributes->AddModifier(*lock);
}

bool HoldClock(engine::Object& lesson, bool held) {
    std::vector<engine::Ref<engine::Object>>& holders = *clockHolders;
    // The caller's own entry goes too, so holding twice still counts once. Destroyed lessons are
    // dropped only here, at the next call by any lesson.
    std::erase_if(holders,
                  [&lesson](const engine::Ref<engine::Object>& holder) { return !holder || holder == &lesson; });
    if (held) holders.push_back(lesson);
    // With lessons A and B holding, A's release leaves B and answers false; B's release then
    // empties the list and answers true.
    return held || holders.empty();
}

void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

int Progress() {
    const engine::Ref<GameData> data = engine::FindComponent<GameData>();
    return data ? data->progress() : 0;
}

// Tells a missing keeper apart from a saga at its start, as Progress answers 0 for both.
bool HasProgress() { return bool(engine::FindComponent<GameData>()); }

std::string_view StateTowards(Direction direction) {
    switch (direction) {
        case Direction::Up: return "Up";
        case Direction::Down: return "Down";
        case Direction::Left: return "Left";
        case Direction::Right: return "Right";
    }
    // Reached only by a value outside the four directions.
    return {};
}

void SetPlaybackSpeed(const engine::Ref<engine::Animator>& animator, float speed) {
    if (animator) animator->SetFloat(kPlaybackSpeed, speed);
}

}  // namespace Wobbletons::LessonSteps
