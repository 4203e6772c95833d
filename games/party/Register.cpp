#include "games/party/Register.h"

#include "games/party/board/BoardProps.h"
#include "games/party/board/BoardSquareParams.h"
#include "games/party/screens/GuiSetupParams.h"

namespace QEL {
namespace {

/// Scenes name the board's components under the board's namespace.
template <class T>
void AddBoardType(engine::TypeRegistry& types, const char* name) {
    types.Add<T>();
    types.Alias<T>(std::string("Korvane.QEL.Game.PartyBoard.") + name);
}

}  // namespace

void Register(engine::TypeRegistry& types) {
    using namespace PartyBoard;
    types.Add<GuiSetupParams>();
    types.Alias<GuiSetupParams>("Korvane.QEL.Game.Gui.GuiSetupParams");
    AddBoardType<BoardProp>(types, "BoardProp");
    AddBoardType<BoardSquareParams>(types, "BoardSquareParams");
    AddBoardType<SurpriseSquareParams>(types, "SurpriseSquareParams");
    AddBoardType<PartyBoardSection>(types, "PartyBoardSection");
    AddBoardType<BoardObstacleGate>(types, "BoardObstacleGate");
    AddBoardType<BoardPropArrows>(types, "BoardPropArrows");
    AddBoardType<SignTeleportSpecialTile>(types, "SignTeleportSpecialTile");
}

}  // namespace QEL
