#pragma once

#include <map>

#include "frameworks/pavo/Profile.h"
#include "platform/core/Service.h"

namespace Pavo {

/// The profiles of all registered games. It lasts as long as the engine; each launch works on a copy of one.
class ProfileLibrary final : public engine::Service {
public:
    void Add(Profile profile) { profiles[profile.name] = profile; }
    /// Throws `std::out_of_range` for a name that no game has registered.
    const Profile& At(const std::string& name) const { return profiles.at(name); }

private:
    std::map<std::string, Profile> profiles;
};

}  // namespace Pavo
