#include "games/herorunner/Register.h"

#include "frameworks/vyk/Register.h"
#include "games/herorunner/app/ApplicationManager.h"
#include "games/herorunner/app/GameData.h"
#include "games/herorunner/app/LauncherLoader.h"
#include "games/herorunner/app/Progression.h"
#include "games/herorunner/level/RoomObject.h"
#include "games/herorunner/ui/CharacterSelectorWindow.h"
#include "games/herorunner/ui/LoadingWindow.h"
#include "games/herorunner/ui/TitleWindow.h"

void Kestro::Register(engine::TypeRegistry& types) {
    VYK::Register(types);
    types.Add<ApplicationManager, GameData, LevelData, ProgressionManager>();
    types.Add<Room, RoomObject, Collectible>();
    types.Add<LauncherLoader, TitleWindow, LoadingWindow, CharacterSelectorWindow>();
    ProgressionManager::DeclareRecords();
}
