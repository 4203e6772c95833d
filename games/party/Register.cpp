#include "games/party/Register.h"

#include "games/party/screens/GuiSetupParams.h"

void QEL::Register(engine::TypeRegistry& types) {
    types.Add<GuiSetupParams>();
    types.Alias<GuiSetupParams>("Korvane.QEL.Game.Gui.GuiSetupParams");
}
