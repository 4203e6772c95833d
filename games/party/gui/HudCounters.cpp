/*
 * Fills two small HUD panels whose values arrive through the constructor and are written to the
 * controls in OnCreate, after the base screen's own creation. SetupValues stores each value as
 * well as showing it, so it serves the first fill and later updates alike.
 */
#include "games/party/gui/HudCounters.h"

#include "games/party/gui/ControlHolder.h"
#include "games/party/gui/Hud.h"

namespace QEL::Gui {

using namespace Pavo;

void GuiCounterRounds::OnCreate() {
    SScreen::OnCreate();
    if (const engine::Ref<Hud> hud = Hud::instance()) PutInto(*hud, "mcGuiObjectiveHolder", *this);
    SetupValues(m_value);
}

void GuiCounterRounds::SetupValues(int value) {
    m_value = value;
    for (const char* name : {"mcGuiTxtDescription1", "mcGuiTxtDescription2"})
        SetControlTextReplace(name, "STR_MESSAGE_ROUND_NUMBER", "#", value);
}

void GuiCountReactObjective::OnCreate() {
    SScreen::OnCreate();
    SetupValues(m_toadsToWin, m_colorIdx);
}

void GuiCountReactObjective::SetupValues(int toadsToWin, int colorIdx) {
    m_toadsToWin = toadsToWin;
    m_colorIdx = colorIdx;
    for (const char* name : {"mcGuiColor1", "mcGuiColor2"}) SetControlFrame(name, colorIdx);
    for (const char* name : {"mcGuiTxtDescription1", "mcGuiTxtDescription2"}) {
        // Either text may be absent from the clip, so each is checked before it is set.
        if (ExistsControl(name)) SetControlTextRaw(name, std::to_string(toadsToWin));
    }
}

}  // namespace QEL::Gui
