/*
 * Tests for blank names, changes scene, and looks up saved stars.
 */
#include "games/dj/flow/DjScenes.h"

#include <algorithm>
#include <cctype>

#include "frameworks/appshell/flow/SceneFlow.h"
#include "frameworks/appshell/saves/FerritSaveData.h"
#include "frameworks/appshell/saves/SaveGame.h"

namespace Dj {

bool IsBlank(const std::string& text) {
    // The unsigned char matters: isspace is undefined for negative char values.
    return std::ranges::all_of(text, [](unsigned char c) { return std::isspace(c); });
}

void LoadDjScene(const std::string& scenePath) {
    Quillstep::LoadNextScene(Quillstep::App::Of(Quillstep::DronkleSaveData::kApp), scenePath);
}

StarsOf SavedStars() {
    return [](const std::string& levelName) -> std::optional<int> {
        using SaveGame = Quillstep::SaveGame<Quillstep::DronkleSaveData>;
        const auto& scores = SaveGame::SaveData().m_highScores;
        // Absent levels give nullopt, distinct from a stored 0. The save is read at each lookup,
        // so new stars show at once.
        if (!scores.contains(levelName)) return std::nullopt;
        return scores.at(levelName);
    };
}

}  // namespace Dj
