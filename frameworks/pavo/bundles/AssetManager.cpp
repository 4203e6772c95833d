#include "frameworks/pavo/bundles/AssetManager.h"

#include <algorithm>

#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/bundles/AssetBundleManager.h"
#include "platform/core/Strings.h"

namespace Pavo {
namespace {

using engine::Strings::Lower;

// Minigame 1 comes first.
constexpr std::string_view kMinigameNames[] = {
    "timejump",   "gemroulette", "closegates",      "fishing",          "zpw",          "dive",
    "pizza",      "kayakrace",   "countreact",      "balloonexplosion", "shell",        "obstaclecourse",
    "bumpercups", "bakerydash",  "lightinggemshop", "moonstruck",       "rollingballs",
};

BundleChoices Choices() {
    const auto& choices = CurrentProfile().game.bundleChoices;
    return choices ? choices() : BundleChoices{};
}

std::string PatternOf(AssetType type) {
    const auto& names = CurrentProfile().bundles.names;
    return names.contains(type) ? names.at(type) : "";
}

std::string_view GameName(int minigameId) {
    return minigameId >= 1 && minigameId <= std::ssize(kMinigameNames) ? kMinigameNames[minigameId - 1] : "";
}

std::string SelectedBoardName() {
    const BundleChoices choices = Choices();
    const int boardId = choices.boardSelected;
    if (boardId >= 1 && boardId <= std::ssize(choices.boardBundleIds)) return choices.boardBundleIds[boardId - 1];
    AppLog::Error("[AssetManager] Incorrect board ID provided: " + std::to_string(boardId));
    return {};
}

}  // namespace

engine::Ref<engine::Object> AssetManager::Load(std::string_view bundleName, std::string_view name,
                                               const engine::RefKind& kind) {
    const engine::Ref<engine::Bundle> bundle = AssetBundleManager::GetLoadedAssetBundle(std::string(bundleName));
    return bundle ? bundle->Load(name, kind) : nullptr;
}

std::string AssetManager::Fill(AssetType type, std::string_view part) {
    return engine::Strings::Replace(PatternOf(type), "{0}", part);
}

std::string AssetManager::GetBundleName(AssetType type) {
    if (!CurrentProfile().bundles.names.contains(type)) return {};
    switch (type) {
        case AssetType::GAME_ASSETS:
        case AssetType::GAME_SCENE: return GetMinigameBundle(type, Choices().minigameId);
        case AssetType::BOARD_ASSETS:
        case AssetType::BOARD_SCENE: return Fill(type, SelectedBoardName());
        case AssetType::TRACK: return Fill(type, Lower(Choices().track));
        default: return PatternOf(type);
    }
}

std::string AssetManager::GetMinigameBundle(AssetType type, int minigameId) {
    return type == AssetType::GAME_ASSETS || type == AssetType::GAME_SCENE ? Fill(type, GameName(minigameId)) : "";
}

AssetManager::Names AssetManager::GetCharacterBundles(const Names& charIds) {
    Names bundles;
    for (const std::string& id : charIds) bundles.push_back(Fill(AssetType::GAME_CHARACTERS, Lower(id)));
    return bundles;
}

AssetManager::Names AssetManager::GetSelectedCharBundles() {
    const BundleChoices choices = Choices();
    Names characters;
    for (const int id : choices.avatar) characters.push_back(choices.characterNames.at(id - 1));
    return GetCharacterBundles(characters);
}

std::string AssetManager::GetVehicleBundle(AssetType type, std::string_view vehicleId) {
    return GetBundleName(type) + Lower(vehicleId);
}

AssetManager::Names AssetManager::GetVehicleBundles(AssetType type, const Names& vehicleIds) {
    Names bundles;
    for (const std::string& id : vehicleIds) bundles.push_back(GetVehicleBundle(type, id));
    return bundles;
}

std::string AssetManager::GetCurrentVehicleBundle(AssetType type) { return GetVehicleBundle(type, Choices().racerId); }

AssetManager::Names AssetManager::GetAllVehicleBundles(AssetType type, bool excludeCurrent) {
    BundleChoices choices = Choices();
    const auto current = std::ranges::find(choices.racerIds, choices.racerId);
    if (excludeCurrent && current != choices.racerIds.end()) choices.racerIds.erase(current);
    return GetVehicleBundles(type, choices.racerIds);
}

}  // namespace Pavo
