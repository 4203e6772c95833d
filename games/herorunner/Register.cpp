#include "games/herorunner/Register.h"

#include "frameworks/vyk/Register.h"
#include "games/herorunner/app/GameData.h"
#include "games/herorunner/app/Progression.h"

void Kestro::Register(engine::TypeRegistry& types) {
    VYK::Register(types);
    types.Add<GameData, LevelData, ProgressionManager>();
    ProgressionManager::DeclareRecords();
}
