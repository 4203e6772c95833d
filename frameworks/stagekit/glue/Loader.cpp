/*
 * Subscribes to the scene loader's onInitCompleted and then has the manager load the menu; asking
 * for the manager creates one if the scenes have none.
 */
#include "frameworks/stagekit/glue/Loader.h"

#include "container/Debug.h"
#include "frameworks/stagekit/glue/GameManager.h"

namespace StageKit {

void Loader::Describe(engine::Type<Loader>& type) { type.Method("LoadGame", &Loader::LoadGame); }

void Loader::OnStart() { GameManager::Instance().ABLoader().onInitCompleted.Add(this, &Loader::LoadGame); }

void Loader::LoadGame() {
    Debug::Log("Start loading Menu");
    GameManager::Instance().LoadMainScene();
}

}  // namespace StageKit
