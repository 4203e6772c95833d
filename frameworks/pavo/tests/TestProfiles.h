#pragma once

#include <vector>

#include "frameworks/pavo/Profile.h"

/// The framework's tests run under the profiles of the games that stand on it, which are written again here: the
/// framework links no game.
namespace Pavo::test {

Profile QEL();
Profile TrvHidden();
Profile Plinkett();
Profile Zipwick();
Profile Kz9Tower();
std::vector<Profile> EveryProfile();

}  // namespace Pavo::test
