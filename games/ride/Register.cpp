#include "games/ride/Register.h"

#include "games/ride/audio/AudioManager.h"
#include "games/ride/global/PlayerProgress.h"
#include "games/ride/ui/PurchasePanel.h"
#include "games/ride/ui/ToggleDriveControls.h"
#include "games/ride/vehicle/DriveSchemes.h"
#include "games/ride/vehicle/VehicleDrive.h"
#include "platform/storage/StoredRecords.h"

namespace QBTrundleLine {

void Register(engine::TypeRegistry& types) {
    types.Add<AudioManager, ComboJoystickLeft, Cookies, JoystickLeft, JoystickRight, PlayerProgress, PurchasePanel,
              SaveData, SingleJoystick, ToggleDriveControls, UnlockItemData, VehicleButtonController,
              VehicleComboController, VehicleController, VehicleDrive, VehicleJoystickController,
              VehicleLightsController, VehicleSingleJoystickController>();
    types.Alias<DriveButtonController>("QBTrundleLine.DriveButtonController")
        .Alias<DriveComboButtonController>("QBTrundleLine.DriveComboButtonController");
    engine::StoredRecords::Declare({.kind = engine::StoredRecord::Kind::Setting, .name = PlayerProgress::kDefaultKey});
}

}  // namespace QBTrundleLine
