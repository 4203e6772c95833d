#pragma once

#include <string>
#include <utility>

#include "games/party/gui/CallbackPopup.h"

namespace QEL::Gui {

/// A message that goes by itself: once it has stood its time in its main frame, it leaves as if closed
/// ("mcGuiClose"), and at the end of that exit it hands back to its opener.
///
///     class GuiPopupAwardsTime final : public TimedMessage {
///     public:
///         GuiPopupAwardsTime() : TimedMessage("mcGuiMessageAwardsTime", 2000) {}
///     };
class TimedMessage : public CallbackPopup<Pavo::SScreen> {
public:
    void Update(float dt) override;

protected:
    /// `ms`: how long it stands in its main frame.
    TimedMessage(std::string clipName, float ms) : CallbackPopup(std::move(clipName)), m_timer(ms) {}

    bool HandsBack() const override;

private:
    float m_timer;  ///< ms left in the main frame.
};

}  // namespace QEL::Gui
