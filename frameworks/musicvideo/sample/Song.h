#pragma once

#include "frameworks/musicvideo/copies/Copy.h"
#include "tools/content/Game.h"

namespace MusicVideo::Sample {

/// The four scenes of a song for any copy, with what that copy can do. Its clips are "segment1", "segment2"...
void BuildSong(content::Game& game, const Copy& copy, int segments = 3);

}  // namespace MusicVideo::Sample
