#pragma once

#include "platform/core/Random.h"
#include "testing/checks/Footprint.h"

namespace checks {

/// The samples of the games in the module's list, as the build names them: the checks launch these and no others.
std::vector<std::string> AllSamples();
/// What else lies in the build's samples folder: a sample of a game taken off the list, or one left by an older build.
std::vector<std::string> UnlistedSamples();
/// Turns the host's screen as the sample wants it, and gives the sample's URL.
std::string Prepare(rig::Rig& rig, const std::string& sample);
/// The environment's ORVANT_SEED, or else `usual`.
std::uint32_t SeedOr(std::uint32_t usual);

/// Launches samples in one module, lets a monkey play them, and fails the test if one leaves anything behind.
class Visitor {
public:
    Visitor(std::vector<orvant::RegisterGame> games, std::uint32_t seed);

    /// Asks for the launch, and exits that many frames later, whatever is going on then. Returns whether the game's
    /// first scene was reached.
    bool Visit(const std::string& sample, int frames);
    /// Visits that end during the launch, soon after it, and after playing for `seconds`.
    void VisitInEveryWay(const std::string& sample, float seconds);

    rig::Rig rig;
    engine::RandomStream random;

private:
    std::string LeftBehind();

    Footprint clean;
    int longestVisit = 0;
};

}  // namespace checks
