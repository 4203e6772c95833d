#include "games/party/board/BoardLink.h"

#include "platform/core/PerLaunch.h"

namespace QEL::PartyBoard {
namespace {

struct Installed {
    BoardLink* link = nullptr;  ///< The board game, which installs and removes itself.
};
engine::PerLaunch<Installed> s_installed;

}  // namespace

BoardLink* BoardLink::Current() { return s_installed.Exists() ? s_installed->link : nullptr; }

void BoardLink::Install(BoardLink* link) { s_installed->link = link; }

}  // namespace QEL::PartyBoard
