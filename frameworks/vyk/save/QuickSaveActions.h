#pragma once

#include <string>

namespace VYK::SaveGameTools {

/// A developer's action: deletes every file of the folder "savegame" of the data folder, with its backup in
/// "savegame/backup", logging each. The game never calls it.
void QuickDeleteSaves();
/// Deletes one file and its backup; false, with the failure logged, when that fails.
bool DeleteFile(const std::string& fileName);

}  // namespace VYK::SaveGameTools
