#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace Portals {

/// The moments of play that the host app hears of.
struct Analytics {
    enum class EventType { Level, Mode, Delight, Property, Unlock };

    /// On for every launch; while off, events are logged as not sent.
    static bool& Enabled();

    /// Sends "glimmergatetrips_<type>_<detail>", all lower-cased, as one event. The container then drops what the
    /// host does not take (spaces become "_", other punctuation but "." goes).
    static void TrackEvent(EventType eventType, std::string_view eventStr);
};

/// Lets the buttons of a screen report the choice between AR play and play on the screen.
class AnalyticsMode final : public engine::Component {
public:
    static void Describe(engine::Type<AnalyticsMode>& type);

    void SelectedAR();
    void SelectedNonAR();
};

}  // namespace Portals
