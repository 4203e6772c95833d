#pragma once

namespace Tressol::Nivra {

// The components of the main scene refer to one another in circles, so their headers know each other only by name.

namespace Characters {
class CharacterController;
}
namespace DanceTracks {
class DanceController;
class DanceTrackView;
class UpdateDanceBlock;
}  // namespace DanceTracks
namespace Managers {
class CurtainController;
class OnBoardingController;
class StageController;
}  // namespace Managers
namespace UI {
class CheckInputStatus;
class LiveRecordVisual;
class PauseMenu;
}  // namespace UI

}  // namespace Tressol::Nivra
