/*
 * Holds the running game's profile in per-launch storage; `UseProfile` replaces it whole, and
 * `CurrentProfile` hands out a reference.
 */
#include "frameworks/pavo/Profile.h"

#include "platform/core/PerLaunch.h"

namespace Pavo {
namespace {

struct Current {
    Profile profile;
};
engine::PerLaunch<Current> current;

}  // namespace

const Profile& CurrentProfile() { return current->profile; }

void UseProfile(Profile profile) { current->profile = std::move(profile); }

}  // namespace Pavo
