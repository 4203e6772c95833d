/*
 * Tells the engine everything the tower defence game brings with it: its profile for the Pavo
 * framework, its component types, and the save file it stores. The profile is filled first and
 * handed to Pavo's own registration, then the game's types go into the same registry. The stored
 * record comes last, with two writers that produce unusual saves on request. Nothing is kept here
 * between calls: the callbacks capture nothing, so they can run long after Register has returned.
 */
#include "games/towerdefence/Register.h"

#include "frameworks/pavo/Register.h"
#include "frameworks/pavo/util/Effect.h"
#include "games/towerdefence/PavoProfile.h"
#include "games/towerdefence/actors/EnemySpawner.h"
#include "games/towerdefence/actors/FlyingEnemy.h"
#include "games/towerdefence/actors/GorvikActor.h"
#include "games/towerdefence/actors/GorvikMetamap.h"
#include "games/towerdefence/actors/GorvikProtocols.h"
#include "games/towerdefence/actors/GroundHazard.h"
#include "games/towerdefence/actors/LandEnemy.h"
#include "games/towerdefence/actors/QMVBoss.h"
#include "games/towerdefence/actors/QMVZone.h"
#include "games/towerdefence/buildings/BaseTower.h"
#include "games/towerdefence/buildings/DroneTower.h"
#include "games/towerdefence/bullets/BaseBullet.h"
#include "games/towerdefence/core/BezierLineController.h"
#include "games/towerdefence/core/CameraController.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/Cutscenes.h"
#include "games/towerdefence/core/EnemyPoint.h"
#include "games/towerdefence/core/FrontPlane.h"
#include "games/towerdefence/core/PavoAudioAsset.h"
#include "games/towerdefence/core/QuadraticBezierCurve.h"
#include "games/towerdefence/core/Shaker.h"
#include "games/towerdefence/core/TextureLoop.h"
#include "games/towerdefence/core/WorldMarkers.h"
#include "games/towerdefence/data/SaveManager.h"
#include "games/towerdefence/gui/GuiManager.h"
#include "games/towerdefence/gui/GuiPopupInitializer.h"
#include "games/towerdefence/play/HealthBar.h"
#include "games/towerdefence/play/Hotspot.h"
#include "games/towerdefence/play/TowerPoint.h"
#include "games/towerdefence/play/WorldUIElement.h"
#include "games/towerdefence/tutorials/GorvikFirewall.h"
#include "games/towerdefence/tutorials/TutorialZone.h"
#include "platform/storage/StoredRecords.h"

namespace Kz9Tower {

void Register(engine::TypeRegistry& types) {
    using namespace Constants;
    // Starts from the game's base profile. The entries below override or add single values in it,
    // so they have to come after this line and before the profile is passed on.
    Pavo::Profile profile = Kz9Tower::PavoProfile();
    // Bundle names are looked up by asset type. COMMON is the type that BaseEnemy::SetFrozen
    // passes when it loads a freeze material.
    profile.bundles.names[Pavo::AssetType::COMMON] = AB_COMMON_ASSETS;
    profile.bundles.names[Pavo::AssetType::GAME_COMMON] = AB_GAME_COMMON_ASSETS;
    profile.bundles.names[Constants::UI_METAMAP] = AB_METAMAP_ASSETS;
    // A factory rather than an instance: each call makes a new GuiManager and hands its ownership
    // to the caller.
    profile.game.makeRouter = [] { return engine::MakeOwned<GuiManager>(); };
    Pavo::Register(types, profile);

    // A type's Describe, such as BaseEnemy::Describe, lists the fields that the engine knows by
    // name. A new component class has to be added to one of these lists as well.
    types.Add<QuadraticBezierCurve, EnemyPoint, ZoomSphere, DangerZone, TowerPoint, Hotspot, TutorialZone>();
    types.Add<LandEnemy, BaseTower, BombTower, FocusLaserTower, BaseBullet, ExplosiveBullet, GorvikActor,
              CameraController>();
    types.Add<GameplayListener, CutsceneListener, EnemyCutsceneManager, PavoAudioAsset, GuiPopupInitializer,
              WorldUIElement, WorldUIEffect, HealthBar>();
    types.Add<TowerBehavior, TowerBoxBehavior, GorvikBehavior>();
    types.Add<QMVBoss, QMVZone, EnemySpawner, FlyingEnemy, FlyingSwarmEnemy, GroundHazard, ProtocolTimeline>();
    types.Add<GorvikBullet, BouncingBullet, DroneBullet, GorvikFirewall, Shaker, FrontPlane, TextureLoop,
              BezierLineController>();
    types.Add<DroneTower, Drone, DroneBehavior, LandShortcutEnemy, ShortcutMakerEnemy, GorvikMetamap,
              RotatingTowerPoint, MobileTowerPoint, MobileTowerPointSpot>();
    // Both writers save under the same name as the record declared here, so running either one
    // replaces the player's save with the made-up one.
    engine::StoredRecords::Declare({.name = std::string(SaveManager::SAVE_FILE_NAME),
                                    .writeForeign =
                                        [] {
                                            SaveObject foreign = SaveObject::Fresh();
                                            // One above the version this build writes, so the file
                                            // looks as if a newer build had saved it. If
                                            // DATA_VERSION were 7, the file would say 8.
                                            foreign.dataVersion = SaveManager::DATA_VERSION + 1;
                                            SaveManager::Save(foreign, SaveManager::SAVE_FILE_NAME);
                                        },
                                    .writeOversized =
                                        [] {
                                            // The list really holds this many entries, each set to
                                            // 1, so the file is large in fact and not just in a
                                            // claimed length.
                                            constexpr std::size_t kOversizedList = 100'000;
                                            SaveObject claiming = SaveObject::Fresh();
                                            claiming.enemiesUnlocked.assign(kOversizedList, 1);
                                            SaveManager::Save(claiming, SaveManager::SAVE_FILE_NAME);
                                        }});
}

}  // namespace Kz9Tower
