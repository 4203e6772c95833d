#pragma once

#include "frameworks/stagekit/sample/Stage.h"
#include "games/detective/mystery/Places.h"
#include "tools/content/Game.h"

namespace content::detective {

// The sample's pictures and sounds. All are in the first bundle, on which the others depend.

inline constexpr auto kLips = engine::Color::Hex(0x9C3848);
/// The town map grows with the screen's width: it reaches past the top and bottom of the longest screen held upright,
/// with the places of the stages in its middle; a wider screen cuts off more of its top and bottom.
inline constexpr int kMapWidth = 1280, kMapHeight = 3200;
/// In canvas units: the lens in the middle of a search, and the magnifying glass that slides onto it.
inline constexpr float kLensSize = 190, kMagnifierSize = 260;

/// Adds the emoji as a sprite of that name, and gives a reference to it.
std::string Thing(Bundle& bundle, const std::string& name, std::string_view emoji);
/// Adds the surprise mystery's die, drawn at the size its page shows it, as the sprite "dice", and gives a reference to
/// it.
std::string Die(Bundle& bundle);
/// Adds an authored case's picture ("crown", "pawprints", "puppy", "clock", "bicycle", or "soon" for the page still to
/// come), drawn at the size home's pages and the reward show it, as the sprite of that name, and gives a reference to
/// it.
std::string Keepsake(Bundle& bundle, const std::string& name);
/// What a random stage may hide.
std::vector<std::string> Clues(Bundle& bundle);

void AddScreenArt(Bundle& bundle);
/// The music, the effects, and every line that the game asks for by itself.
void AddSounds(stagekit::Stage& stage);

}  // namespace content::detective
