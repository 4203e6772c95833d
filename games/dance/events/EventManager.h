#pragma once

#include <map>
#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Tressol::Nivra {

/// What the game raises. A step of the tour names the one that completes it.
namespace Events {
inline constexpr char kBlockMoved[] = "BlockMoved";
inline constexpr char kSequenceUpdated[] = "SequenceUpdated";
inline constexpr char kDanceSelected[] = "DanceSelected";
inline constexpr char kAutoPopulate[] = "AutoPopulate";
inline constexpr char kPlayTrack[] = "PlayTrack";
inline constexpr char kSwiped[] = "Swiped";
inline constexpr char kLoopCompleted[] = "LoopCompleted";
}  // namespace Events

/// Events by name, without data. The listeners go with the scene that holds the manager.
class EventManager final : public engine::Component {
public:
    /// Absent, with an error in the log, if no scene has an active one.
    static engine::Ref<EventManager> instance();

    static void StartListening(const std::string& eventName, engine::Callback<> listener);
    static void StopListening(const std::string& eventName, const engine::Callback<>& listener);
    static void TriggerEvent(const std::string& eventName);

private:
    std::map<std::string, engine::Event<>> eventDictionary;
};

}  // namespace Tressol::Nivra
