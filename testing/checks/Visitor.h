#pragma once

#include <functional>
#include <map>

#include "platform/core/FunctionRef.h"
#include "platform/core/Random.h"
#include "testing/checks/Footprint.h"

namespace content {
class Game;
}

namespace checks {

/// The samples of the games in the module's list, as the build names them: the checks launch these and no others.
std::vector<std::string> AllSamples();
/// What else lies in the build's samples folder: a sample of a game taken off the list, or one left by an older build.
std::vector<std::string> UnlistedSamples();
/// Turns the host's screen as the sample wants it, and gives the sample's URL.
std::string Prepare(rig::Rig& rig, const std::string& sample);
/// The environment's ORVANT_SEED, or else `usual`.
std::uint32_t SeedOr(std::uint32_t usual);

/// The files of the data folder and the stored settings that no declared record (`StoredRecords`) covers, by name:
/// the checks could never hand the game a damaged copy of one.
std::vector<std::string> UndeclaredRecords(const rig::Rig& rig);

/// What the records that a visit finds are like.
enum class Strangeness {
    Damaged,
    Foreign,    ///< Of another data version.
    Oversized,  ///< Readable, with a count, size or index far beyond what the game's data allows.
};

/// Launches samples in one module, lets a monkey play them, and fails the test if one leaves anything behind.
class Visitor {
public:
    Visitor(std::vector<orvant::RegisterGame> games, std::uint32_t seed);

    /// Serves content made in code, which the visits then launch by its name, as they do a packed sample.
    void Serve(const content::Game& game);

    /// Asks for the launch, and exits that many frames later, whatever is going on then. Returns whether the game's
    /// first scene was reached.
    bool Visit(const std::string& sample, int frames);
    /// Visits that end during the launch, soon after it, and after playing for `seconds`.
    void VisitInEveryWay(const std::string& sample, float seconds);
    /// A visit with a damaged copy of every record that a game declares, or with one of another data version or an
    /// oversized one where it has such forms, none of which may be lost: after the visit each is where it was, or set
    /// aside (a number may also be bounded by one that the game writes). An oversized one may not be written back
    /// larger than it was, nor make the visit much slower than a plain one with the same touches, which comes first.
    /// Records under a prefix are damaged (numbers also oversized) after a first visit, which names them. Give it a
    /// fresh visitor, as on a phone where the game has not run yet (but for those two first visits).
    void VisitWithStrangeRecords(const std::string& sample, int frames, Strangeness strangeness);

    /// Gives the most that the heap grew by while its work ran; without it, nothing is measured. The checks pass
    /// `rig::HeapGrowthDuring`, which needs the address sanitizer that the bench's build lacks.
    std::function<std::size_t(engine::FunctionRef<void()>)> measureHeap;
    /// The most that the heap grew by in any one visit, and what the game's content held at its end then.
    std::size_t peakHeapBytes = 0;
    std::size_t contentBytesAtPeak = 0;

    rig::Rig rig;
    engine::RandomStream random;

private:
    /// Runs `first` once the launch is asked for, before the monkey plays.
    bool Visit(const std::string& sample, int frames, const std::function<void()>& first);
    std::string UrlOf(const std::string& sample);
    std::string LeftBehind();

    Footprint clean;
    int longestVisit = 0;
    std::map<std::string, std::string> madeContent;  ///< Its URL, by its name.
};

}  // namespace checks
