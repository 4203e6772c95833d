#pragma once

#include "frameworks/stagekit/Hub.h"
#include "platform/core/Event.h"

namespace Jetvane {

class Pickup;
class PowerupMorvoTile;
class SetpieceTile;

using StageKit::FLOW_EVENT;
using StageKit::SWIPE;

enum class POWERUP_TYPE { MAGNET, BONUS, BOOST, GOGGLES, PILLOW };

/// How the runner's parts tell each other things. Flow events, swipes, scene loads and store writes go through
/// `StageKit::Hub()`.
struct ConstantsEvent {
    engine::Event<POWERUP_TYPE, float> eventPowerup;  ///< With its amount: seconds, or pillows.
    engine::Event<SetpieceTile&> eventSetpieceEnter;
    engine::Event<PowerupMorvoTile&> eventRequestMorvoPowerup;
    engine::Event<> eventGameOver;
    engine::Event<std::string> eventShowDialogue;
    engine::Event<> eventLoadingScreenOpen;
    engine::Event<> eventEnergyPickup;      ///< One was taken at full health.
    engine::Event<float> eventScreenSnake;  ///< Shakes the camera for so many seconds.
    engine::Event<Pickup&> eventMagnetGrab;
    engine::Event<> eventVideoComplete;
};

/// This launch's events.
ConstantsEvent& Events();

void DispatchFlow(FLOW_EVENT event);
/// Asks for the bonus run, or for its end.
void DispatchBonus();
/// Stores the loss and raises `eventGameOver`, unless the level is already won or lost.
void DeclareLoss();

}  // namespace Jetvane
