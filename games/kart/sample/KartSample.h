#pragma once

#include <string>
#include <vector>

#include "frameworks/pavo/sample/SampleGame.h"
#include "tools/content/Graph.h"

// The sample's parts: the racing tables, the menus and the HUD, the karts, and the one oval track.
namespace samples::kart {

/// A racer of the sample, and how its kart looks.
struct Racer {
    const char* id;
    const char* name;
    const char* emoji;
    engine::Color color;
};

extern const std::vector<Racer> kRacers;
inline constexpr const char* kTrackId = "oval";
/// The races of the sample's cup, each on the oval: a child who wins them all reaches the first cup's trophy.
inline constexpr int kCupRaces = 3;
inline constexpr int kTurboSections = 5;  ///< The coins that fill the turbo meter.
inline constexpr int kTrackLayer = 9;     ///< What the race cameras draw; the interface's camera draws the rest.

engine::Json Config();
engine::Json Ai();
void AddStrings(Pavo::sample::ScreenSet& screens);
void AddSounds(Pavo::sample::SampleGame& sample);
void AddScreens(Pavo::sample::SampleGame& sample);
/// The scenes that menus load: the upgrades'.
void AddMenuScenes(content::Game& game);
void AddKarts(Pavo::sample::SampleGame& sample, content::Game& game);
/// The racer's kart as the menus show it, whose materials the race puts back after the ghost form: its body
/// "CarNormalLOD0" (and the hidden "CarSuperChargeLOD0" that the upgrades show at the top), its wheels, and the
/// driver "charModel", whose animator runs `driverMoves`.
content::Node MenuModel(content::Bundle& bundle, const Racer& racer, const content::Graph& driverMoves);
/// What drivers hold, throw and drop, and the effects of their hits, among the effects that every race uses.
void AddThrownObjects(content::Bundle& common);
/// What the karts show of their boosts, hits, shields and the other car effects.
void AddKartEffects(content::Bundle& common);
/// The track's bundle needs `raceCommon`, the effects that every race uses.
void AddTrack(content::Game& game, content::Bundle& raceCommon);

}  // namespace samples::kart

namespace samples {
/// The whole sample, as the build packs it; a test may add to it before it is served.
void Kart(content::Game& game);
}  // namespace samples
