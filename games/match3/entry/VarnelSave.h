#pragma once

#include "frameworks/appshell/saves/SaveGame.h"
#include "frameworks/appshell/saves/VarnelSaveData.h"

namespace Match3 {

/// The game's save record, kept by the shell.
inline Quillstep::VarnelSaveData& VarnelSave() { return Quillstep::SaveGame<Quillstep::VarnelSaveData>::SaveData(); }

}  // namespace Match3
