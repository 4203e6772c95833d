#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frameworks/pavo/bundles/AssetManager.h"
#include "games/party/BundleNames.h"

namespace Pavo {
struct BundleTraits;
}

namespace QEL {

/// The bundles named after what is being played: the minigame, the board chosen and the players' characters.
class GameBundles {
public:
    using Names = std::vector<std::string>;

    /// Tells the framework which minigame and which board its names of the current ones stand for.
    static void NameCurrent(Pavo::BundleTraits& bundles);

    /// For `GAME_ASSETS` or `GAME_SCENE`: that kind's bundle of minigame `minigameId`, from 1. "" for any other kind.
    static std::string GetMinigameBundle(Pavo::AssetType type, int minigameId);

    /// `characterName` is used as it is, so it must be in lower case.
    template <class T>
    static engine::Ref<T> LoadCharacter(std::string_view name, std::string_view characterName) {
        return Pavo::AssetManager::Load<T>(Pavo::AssetManager::Fill(BundleKinds::GAME_CHARACTERS, characterName), name);
    }
    static Names GetCharacterBundles(const Names& charIds);
    /// The bundle of each slot's character.
    static Names GetSelectedCharBundles();
};

}  // namespace QEL
