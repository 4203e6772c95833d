/*
 * Offers one function for each copy of the framework, and each builds that copy as a listed game.
 * All of them go through `Build`, which sets the listing and then has `BuildSong` fill the game
 * with the copy that `CopyNamed` finds.
 */
#include "tools/content/Samples.h"

#include "frameworks/musicvideo/sample/Song.h"

namespace samples {
namespace {

/// Each copy is listed under the framework, by the song that it plays.
void Build(Game& game, std::string_view copy, std::string title) {
    // `title` is moved from here and must not be read afterwards.
    game.Listed(std::move(title), "Interactive music videos");
    // The number of segments is not passed, so every copy gets the default that `BuildSong`
    // declares.
    MusicVideo::Sample::BuildSong(game, MusicVideo::CopyNamed(copy));
}

}  // namespace

// The first string is the key that `CopyNamed` looks up, so it must match a known copy exactly;
// the second is only the title shown in the listing and can change freely.
void Musicvideo(Game& game) { Build(game, "Video_Flip_Framework_3_2", "Version 3.2"); }
void Musicvideo301(Game& game) { Build(game, "Video_Flip_Framework_3_0_1", "Version 3.0.1"); }
void Musicvideo300(Game& game) { Build(game, "Video_Flip_Framework_3_0_0", "Version 3.0.0"); }
void MusicvideoPipkins(Game& game) { Build(game, "Pipkins_Theme_Song", "Pipkins Theme Song"); }
void MusicvideoNumbers(Game& game) { Build(game, "NXB_Numbers", "Numbers"); }
void MusicvideoJig(Game& game) { Build(game, "Tobbin_Vole_Jelly_Bean_Jig", "Jelly Bean Jig"); }
void MusicvideoTumble(Game& game) { Build(game, "Nivra_Tumble_Along", "Tumble Along"); }
void MusicvideoLarkfall(Game& game) { Build(game, "Mossfolk_Larkfall", "Larkfall"); }
void MusicvideoPlrn(Game& game) { Build(game, "Mossfolk_PLRN", "Mossfolk Play and Learn"); }
void MusicvideoBloom(Game& game) { Build(game, "KWF_Always_In_Bloom", "Always in Bloom"); }
void MusicvideoCrooked(Game& game) { Build(game, "K7_Crooked_To_The_Bone", "Crooked to the Bone"); }
void MusicvideoHoops(Game& game) { Build(game, "RVJ_Twirly_Hoops", "Twirly Hoops"); }
void Musicvideo1(Game& game) { Build(game, "Video_Flip_Framework", "Version 1"); }
void MusicvideoMossfolk(Game& game) { Build(game, "Video_Flip_Mossfolk_2", "Mossfolk 2"); }
void MusicvideoLantern(Game& game) { Build(game, "Video_Flip_Lantern_Parade", "Lantern Parade"); }
void MusicvideoKite(Game& game) { Build(game, "Video_Flip_Copper_Kite", "Copper Kite"); }
void MusicvideoPebble(Game& game) { Build(game, "Video_Flip_Pebble_Road", "Pebble Road"); }
void MusicvideoFenwold(Game& game) { Build(game, "Video_Flip_Fenwold", "Fenwold"); }

}  // namespace samples
