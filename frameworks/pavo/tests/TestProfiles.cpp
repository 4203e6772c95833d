#include "frameworks/pavo/tests/TestProfiles.h"

#include "games/blocks/PavoProfile.h"
#include "games/hiddenobject/PavoProfile.h"
#include "games/kart/PavoProfile.h"
#include "games/party/PavoProfile.h"
#include "games/towerdefence/PavoProfile.h"

// The rows of the games that run on the framework, read from the games' own folders, so that the framework's tests run
// under every layout that a game uses.
namespace Pavo::test {

Profile QEL() { return ::QEL::PavoProfile(); }
Profile TrvHidden() { return ::TrvHidden::PavoProfile(); }
Profile Plinkett() { return ::Plinkett::PavoProfile(); }
Profile Zipwick() { return ::Zipwick::PavoProfile(); }
Profile Kz9Tower() { return ::Kz9Tower::PavoProfile(); }

std::vector<Profile> EveryProfile() { return {QEL(), TrvHidden(), Plinkett(), Zipwick(), Kz9Tower()}; }

}  // namespace Pavo::test
