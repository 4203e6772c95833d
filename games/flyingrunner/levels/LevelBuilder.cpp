#include "games/flyingrunner/levels/LevelBuilder.h"

#include "games/flyingrunner/levels/LevelTable.h"

namespace Jetvane {

Level LevelBuilder::GetLevel(int index) { return MakeLevelTable()[LevelToScene(index)]; }

std::string_view LevelBuilder::GetTypeOfLevel(int index) {
    return index == 7 || index == 16 ? LEVEL_TYPE::OBJECTIVE : GetLevel(index).type;
}

}  // namespace Jetvane
