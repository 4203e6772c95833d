#pragma once

#include <optional>

#include "platform/scene/Asset.h"

namespace Variables {

class EventListener;

/// A signal in a shared asset. Whoever holds the asset dispatches it, and every enabled `EventListener` of it responds;
/// neither side knows the other.
///
/// A dispatch walks the live table of listeners. A response that adds or removes a listener of this event, also by
/// enabling or disabling an object, ends the walk with `std::logic_error` once that response returns: the listeners not
/// yet reached are not called, and the error goes to whoever dispatched. Other events' tables may change freely.
class GameEvent final : public engine::DataAsset {
public:
    static void Describe(engine::Type<GameEvent>& type);

    /// A listener that is already registered stays where it is.
    void AddListener(EventListener& listener);
    void RemoveListener(EventListener& listener);
    void RemoveAllListeners();
    void Dispatch();

    int ListenerCount() const;

    std::string m_developerDescription;  ///< For the authors; nothing reads it.

private:
    using Key = std::int64_t;  ///< The listener's identity.
    struct Entry {
        Key key;
        engine::Ref<EventListener> listener;
    };

    void OnEnable() override;
    std::optional<std::size_t> SlotOf(Key key) const;

    // A new entry takes the slot freed last, or else the one after the highest; a walk goes up the slots. So a
    // table that has seen no removal is walked in the order of registration.
    std::vector<std::optional<Entry>> slots;
    std::vector<std::size_t> freed;
    std::uint64_t changes = 0;
};

}  // namespace Variables
