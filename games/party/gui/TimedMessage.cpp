/*
 * Counts the message's time down and, when it runs out, starts the exit under the close control's
 * name, which HandsBack checks.
 */
#include "games/party/gui/TimedMessage.h"

#include "games/party/gui/Timers.h"

namespace QEL::Gui {
namespace {
constexpr const char* kClose = "mcGuiClose";
}

void TimedMessage::Update(float dt) {
    SScreen::Update(dt);
    if (!RunsOutInMainFrame(*this, m_timer, dt)) return;
    m_lastControlClicked = kClose;
    OnResumeScreen();
}

bool TimedMessage::HandsBack() const { return m_lastControlClicked == kClose; }

}  // namespace QEL::Gui
