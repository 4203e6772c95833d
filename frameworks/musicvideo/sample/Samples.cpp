#include "tools/content/Samples.h"

#include "frameworks/musicvideo/sample/Song.h"

namespace samples {
namespace {

void Build(Game& game, std::string_view copy) { MusicVideo::Sample::BuildSong(game, MusicVideo::CopyNamed(copy)); }

}  // namespace

void Musicvideo(Game& game) { Build(game, "Video_Flip_Framework_3_2"); }
void Musicvideo301(Game& game) { Build(game, "Video_Flip_Framework_3_0_1"); }
void Musicvideo300(Game& game) { Build(game, "Video_Flip_Framework_3_0_0"); }
void MusicvideoPipkins(Game& game) { Build(game, "Pipkins_Theme_Song"); }
void MusicvideoNumbers(Game& game) { Build(game, "NXB_Numbers"); }
void MusicvideoJig(Game& game) { Build(game, "Tobbin_Vole_Jelly_Bean_Jig"); }
void MusicvideoTumble(Game& game) { Build(game, "Nivra_Tumble_Along"); }
void MusicvideoLarkfall(Game& game) { Build(game, "Mossfolk_Larkfall"); }
void MusicvideoPlrn(Game& game) { Build(game, "Mossfolk_PLRN"); }
void MusicvideoBloom(Game& game) { Build(game, "KWF_Always_In_Bloom"); }
void MusicvideoCrooked(Game& game) { Build(game, "K7_Crooked_To_The_Bone"); }
void MusicvideoHoops(Game& game) { Build(game, "RVJ_Twirly_Hoops"); }
void Musicvideo1(Game& game) { Build(game, "Video_Flip_Framework"); }
void MusicvideoMossfolk(Game& game) { Build(game, "Video_Flip_Mossfolk_2"); }
void MusicvideoLantern(Game& game) { Build(game, "Video_Flip_Lantern_Parade"); }
void MusicvideoKite(Game& game) { Build(game, "Video_Flip_Copper_Kite"); }
void MusicvideoPebble(Game& game) { Build(game, "Video_Flip_Pebble_Road"); }
void MusicvideoFenwold(Game& game) { Build(game, "Video_Flip_Fenwold"); }

}  // namespace samples
