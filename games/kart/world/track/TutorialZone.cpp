/*
 * Tells the tutorial when the player's kart enters a stretch of track; other agents cause nothing.
 */
#include "games/kart/world/track/TutorialZone.h"

#include "games/kart/race/session/RailsGame.h"
#include "games/kart/race/tutorial/TutorialManager.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {

TutorialZone::TutorialZone(const TrackRails& rails, engine::Ref<engine::SceneObject> sceneObject, float halfWidth,
                           float frontLength, float backLength, float distance, float horizontal)
    : Interactable(rails, nullptr, halfWidth, frontLength, backLength, distance, horizontal, 0) {
    // The base was given null, so the zone holds no reference to the object destroyed here.
    if (sceneObject) engine::Destroy(*sceneObject);
}

bool TutorialZone::StartCollision(RailAgent& agent) {
    const auto race = RailsGame::instance();
    // Without a race or a tutorial the arrival passes silently.
    if (race && static_cast<RailAgent*>(race->Player().Get()) == &agent && race->Tutorial())
        race->Tutorial()->OnPlayerReachZone();
    return true;
}

}  // namespace Zipwick
