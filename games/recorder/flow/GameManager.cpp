/*
 * Registers the shared flags and the deletion of the stored settings by name with the engine, and
 * leaves it to `KeepIfFirst` which instance stays.
 */
#include "games/recorder/flow/GameManager.h"

namespace SigilIDCreator {

using namespace engine;

void GameManager::Describe(Type<GameManager>& type) {
    type.Field("DebugMode", &GameManager::DebugMode)
        .Field("VolumeAlertShown", &GameManager::VolumeAlertShown)
        .Field("isClapper", &GameManager::isClapper)
        .Field("isSettingsOpened", &GameManager::isSettingsOpened)
        .Method("DeletePrefs", &GameManager::DeletePrefs);
}

void GameManager::OnCreate() { KeepIfFirst(); }

}  // namespace SigilIDCreator
