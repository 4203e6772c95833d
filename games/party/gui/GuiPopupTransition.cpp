/*
 * Puts a transition at depth -300 and gives its background the skin chosen by the screen that adds
 * it.
 */
#include "games/party/gui/GuiPopupTransition.h"

#include "frameworks/pavo/display/DisplayObject.h"

namespace QEL::Gui {

namespace {
constexpr float kInFront = -300;
}

void GuiPopupTransition::OnCreate() {
    SScreen::OnCreate();
    m_canvas->SetZ(kInFront);
    if (ExistsControl("mcGuiBg")) GetControl("mcGuiBg")->SetClip(m_skin);
}

}  // namespace QEL::Gui
