/*
 * Serves random draws either from the engine's shared generator or from seeded streams kept by
 * name. Each draw ends in Unit, which chooses the generator by session; the ranged draws scale its
 * result. A named stream exists once SetSeed has been called for it, and the streams and the
 * weight tables are held per launch.
 */
#include "frameworks/qzv/random/Random.h"

#include <map>

#include "container/Debug.h"
#include "frameworks/qzv/random/RandomWeight.h"
#include "frameworks/qzv/random/SeededRandom.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"

namespace QZV {
namespace {

// The largest float below 1. A seeded draw can round up to exactly 1, and this cap keeps Unit
// inside its half-open range.
constexpr float kJustBelowOne = 0x1.fffffep-1f;

// The transparent comparison lets Unit search with a string_view, without building a string for
// each draw.
engine::PerLaunch<std::map<std::string, SeededRandom, std::less<>>> seeded;
engine::PerLaunch<RandomWeight> weights;

}  // namespace

RandomWeight& Random::weight() { return *weights; }

void Random::SetSeed(std::string_view session, std::int32_t seed) {
    if (session == kDefaultSession) return Debug::Log("[QZVRandom](setSeed) Cannot set seed for default session.");
    (*seeded)[std::string(session)].SetSeed(seed);
}

float Random::Unit(std::string_view session) {
    if (session != kDefaultSession) {
        const auto found = seeded->find(session);
        if (found != seeded->end()) return std::min(found->second.Random(), kJustBelowOne);
        Debug::Log(
            fmt::format("[QZVRandom](randomDouble) No seed set for session \"{}\"", engine::Strings::Excerpt(session)));
    }
    return engine::Random::Unit();
}

double Random::RandomDouble(std::string_view session) { return Unit(session); }

float Random::RandomFloat(float minimum, float maximum, std::string_view session) {
    return minimum + (maximum - minimum) * Unit(session);
}

int Random::RandomInt(int minimum, int maximum, std::string_view session) {
    // Widened to 64 bits, so that adding 1 to INT_MAX does not overflow.
    const auto end = static_cast<float>(std::int64_t{maximum} + 1);
    // For 1 to 7 the end is 8: a unit draw of 0.5 gives 1 + 7 * 0.5 = 4.5, and so 4. Reversed
    // bounds skip the clamp below, since std::clamp needs its low bound first.
    const int drawn = engine::Math::FloorToInt(RandomFloat(static_cast<float>(minimum), end, session));
    // Even a draw below 1 can round up to the end of the range.
    return minimum <= maximum ? std::clamp(drawn, minimum, maximum) : drawn;
}

std::string Random::RandomString(int length, std::string_view alphabet, std::string_view session) {
    std::string text;
    // A length of 0 or less gives an empty text. With a positive length, an empty alphabet makes
    // RandomObject throw.
    for (int i = 0; i < length; ++i) text += RandomObject(alphabet, session);
    return text;
}

}  // namespace QZV
