/*
 * Serves levels out of one table, built on the first lookup and shared by every later one.
 */
#include "games/flyingrunner/levels/LevelBuilder.h"

#include "games/flyingrunner/levels/LevelTable.h"

namespace Jetvane {

namespace {
const Level& Record(int index) {
    static const std::array<Level, kLevelCount> table = MakeLevelTable();
    // An index of -1 or 18 becomes 0 here, so the access stays in bounds.
    return table[LevelBuilder::LevelToScene(index)];
}
}  // namespace

Level LevelBuilder::GetLevel(int index) { return Record(index); }

std::string_view LevelBuilder::GetTypeOfLevel(int index) {
    return index == 7 || index == 16 ? LEVEL_TYPE::OBJECTIVE : Record(index).type;
}

}  // namespace Jetvane
