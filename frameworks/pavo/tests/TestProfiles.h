#pragma once

#include <vector>

#include "frameworks/pavo/Profile.h"

/// The framework's tests run under the profiles of the games that stand on it, as each game writes its own.
namespace Pavo::test {

Profile QEL();
Profile TrvHidden();
Profile Plinkett();
Profile Zipwick();
Profile Kz9Tower();
std::vector<Profile> EveryProfile();

}  // namespace Pavo::test
