#include "games/party/board/BoardScreens.h"

#include "platform/core/PerLaunch.h"

namespace QEL::PartyBoard {
namespace {

struct Installed {
    BoardScreens* screens = nullptr;  ///< The game screen's, which installs and removes them.
};
engine::PerLaunch<Installed> s_installed;

}  // namespace

BoardScreens* BoardScreens::Current() { return s_installed.Exists() ? s_installed->screens : nullptr; }

void BoardScreens::Install(BoardScreens* screens) { s_installed->screens = screens; }

}  // namespace QEL::PartyBoard
