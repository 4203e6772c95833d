/*
 * Builds bundle names from the ids in the shared global state, the fixed minigame names and the
 * loaded game data. The names of the current minigame and board are registered as functions, while
 * those of characters are built on request.
 */
#include "games/party/core/GameBundles.h"

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/bundles/BundleTraits.h"
#include "games/party/core/GameData.h"
#include "games/party/core/Global.h"
#include "platform/core/Strings.h"

namespace QEL {
namespace {

using engine::Strings::Lower;

// Minigame 1 comes first.
constexpr std::string_view kMinigameNames[] = {
    "timejump",   "gemroulette", "closegates",      "fishing",          "zpw",          "dive",
    "pizza",      "kayakrace",   "countreact",      "balloonexplosion", "shell",        "obstaclecourse",
    "bumpercups", "bakerydash",  "lightinggemshop", "moonstruck",       "rollingballs",
};

// Ids count from 1: 1 gives "timejump", 17 gives "rollingballs", and 0 or 18 gives an empty name
// without a log entry.
std::string GameName(int minigameId) {
    return minigameId >= 1 && minigameId <= std::ssize(kMinigameNames) ? std::string(kMinigameNames[minigameId - 1])
                                                                       : "";
}

// `boardSelected` is a position in the loaded board list, counted from 1, and is not compared with
// a board's own `id`. Missing settings and a position out of range both end in the logged error
// and an empty name.
std::string SelectedBoardName() {
    const int boardId = Global::Shared().boardSelected;
    if (Settings::Exists()) {
        const auto& boards = Settings::gameData().boards();
        if (boardId >= 1 && boardId <= std::ssize(boards))
            return boards[static_cast<std::size_t>(boardId - 1)].bundleId;
    }
    Pavo::AppLog::Error("[AssetManager] Incorrect board ID provided: " + std::to_string(boardId));
    return {};
}

}  // namespace

// Functions are stored instead of finished names, so a later change of minigame or board is picked
// up when the name is asked for. The `contains` checks keep `operator[]` from adding kinds that
// the traits do not have.
void GameBundles::NameCurrent(Pavo::BundleTraits& bundles) {
    const auto minigame = [] { return GameName(Global::Shared().minigameId); };
    for (const Pavo::AssetType type : {BundleKinds::GAME_ASSETS, BundleKinds::GAME_SCENE}) {
        if (bundles.names.contains(type)) bundles.names[type].part = minigame;
    }
    for (const Pavo::AssetType type : {BundleKinds::BOARD_ASSETS, BundleKinds::BOARD_SCENE}) {
        if (bundles.names.contains(type)) bundles.names[type].part = SelectedBoardName;
    }
}

std::string GameBundles::GetMinigameBundle(Pavo::AssetType type, int minigameId) {
    const bool ofMinigame = type == BundleKinds::GAME_ASSETS || type == BundleKinds::GAME_SCENE;
    return ofMinigame ? Pavo::AssetManager::Fill(type, GameName(minigameId)) : "";
}

GameBundles::Names GameBundles::GetCharacterBundles(const Names& charIds) {
    Names bundles;
    for (const std::string& id : charIds)
        bundles.push_back(Pavo::AssetManager::Fill(BundleKinds::GAME_CHARACTERS, Lower(id)));
    return bundles;
}

GameBundles::Names GameBundles::GetSelectedCharBundles() {
    Names characters;
    // Avatar ids count from 1, so id 1 reads the character at index 0. An id out of range makes
    // `at` throw.
    for (const int id : Global::Shared().avatar) {
        characters.push_back(Settings::gameData().characters().at(static_cast<std::size_t>(id - 1)).name);
    }
    return GetCharacterBundles(characters);
}

}  // namespace QEL
