#pragma once

#include "frameworks/appshell/saves/SaveGame.h"
#include "frameworks/appshell/saves/VarnelSaveData.h"
#include "games/match3/content/Ids.h"
#include "platform/scene/SceneObject.h"

namespace Match3 {

/// The game's save record, kept by the shell.
inline Quillstep::VarnelSaveData& VarnelSave() { return Quillstep::SaveGame<Quillstep::VarnelSaveData>::SaveData(); }

/// The location that the child is in, or was last in.
inline LocationId CurrentLocation() { return static_cast<LocationId>(VarnelSave().Location); }

/// Shows or hides an object that may be absent.
inline void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

/// Changes scene through the shell's loading screen. Ignored while another change runs.
void LoadSceneThroughLoadingScreen(const std::string& path);

/// Whether the scene that the child sees is the one of that name ("GameScene", "LocationHub").
bool ActiveSceneIs(std::string_view name);

}  // namespace Match3
