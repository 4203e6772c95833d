/*
 * Puts the runner's classes into the registry that the caller passes in, and declares what it
 * stores. One call does it all: StageKit's own registration runs first under the name "Jetvane",
 * then the stored records and the mute setting are declared, then the game's types are added in
 * groups. The lists are written by hand, so a new class that must be in the registry has to be
 * added to one of them.
 */
#include "games/flyingrunner/Register.h"

#include "frameworks/stagekit/Register.h"
#include "frameworks/stagekit/sound/MuteSetting.h"
#include "games/flyingrunner/app/Main.h"
#include "games/flyingrunner/app/PlayerData.h"
#include "games/flyingrunner/bosses/BossPlane.h"
#include "games/flyingrunner/bosses/BossVarrow.h"
#include "games/flyingrunner/collidables/Obstacle.h"
#include "games/flyingrunner/collidables/Pickups.h"
#include "games/flyingrunner/effects/OffsetManager.h"
#include "games/flyingrunner/effects/RadialBlurEffect.h"
#include "games/flyingrunner/effects/UpdateShaderFromCloud.h"
#include "games/flyingrunner/player/Magnet.h"
#include "games/flyingrunner/player/Player.h"
#include "games/flyingrunner/screens/ScreenGameplay.h"
#include "games/flyingrunner/screens/ScreenLevelComplete.h"
#include "games/flyingrunner/screens/ScreenLevelSelect.h"
#include "games/flyingrunner/screens/ScreenVideo.h"
#include "games/flyingrunner/screens/SimpleScreens.h"
#include "games/flyingrunner/setpieces/PowerupMorvoTile.h"
#include "games/flyingrunner/setpieces/SkitterbitTile.h"
#include "games/flyingrunner/world/TileData.h"
#include "platform/core/TypeRegistry.h"

namespace Jetvane {

using namespace engine;

void Register(TypeRegistry& types) {
    StageKit::Register(types, "Jetvane");
    PlayerData::DeclareStoredRecords();
    // The key comes from `Main`, so the setting declared here and code that uses that constant
    // can't drift apart.
    StageKit::MuteSetting::Declare(Main::kMuteKey);
    types.Add<Main, TileData, OffsetManager, UpdateShaderFromCloud, RadialBlurEffect>();
    // The alias is a plain string, so renaming the class leaves it unchanged.
    types.Add<Player, MagnetCollider, MagnetGrabber>().Alias<MagnetGrabber>("MagnetGrabber");
    types.Add<Pickup, Coin, PickupEnergy, PickupObjective, Powerup, Obstacle, ObstacleSnowfall>();
    types.Add<BossPlane, BossVarrow, SetpieceTile, VarrowTile, PowerupMorvoTile, SkitterbitTile>();
    types.Add<ScreenSplash, ScreenLoading, ScreenPause, ScreenUpgrade, ScreenVideo, ScreenLevelSelect, ScreenGameplay,
              ScreenLevelComplete>();
}

}  // namespace Jetvane
