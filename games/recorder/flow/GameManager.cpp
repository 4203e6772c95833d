#include "games/recorder/flow/GameManager.h"

#include "platform/core/PerLaunch.h"
#include "platform/scene/Scenes.h"

namespace SigilIDCreator {

using namespace engine;

namespace {
PerLaunch<Ref<GameManager>> first;
}

void GameManager::Describe(Type<GameManager>& type) {
    type.Field("DebugMode", &GameManager::DebugMode)
        .Field("VolumeAlertShown", &GameManager::VolumeAlertShown)
        .Field("isClapper", &GameManager::isClapper)
        .Field("isSettingsOpened", &GameManager::isSettingsOpened)
        .Method("DeletePrefs", &GameManager::DeletePrefs);
}

Ref<GameManager> GameManager::instance() { return *first; }

void GameManager::OnCreate() {
    Scenes::KeepAcrossLoads(object());
    if (*first) return Destroy(object());
    *first = this;
}

}  // namespace SigilIDCreator
