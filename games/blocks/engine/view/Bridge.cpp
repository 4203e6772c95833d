/*
 * Ties a board to a scene component's life, making the game and the platform at the start, driving
 * the game on each update and freeing both at the end, and separately clones scene templates for
 * callers.
 */
#include "games/blocks/engine/view/Bridge.h"

#include "container/Debug.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "games/blocks/engine/rules/Game.h"
#include "games/blocks/engine/view/Platform.h"
#include "platform/core/Strings.h"

namespace BlockBoard {

using namespace engine;

Ref<SceneObject> Bridge::Instantiate(std::string_view resourceName, Vec3 position, Pavo::AssetType assetType) {
    try {
        return Clone(*Pavo::AssetManager::Load<SceneObject>(assetType, resourceName),
                     {.position = position, .rotation = Quat{}});
    } catch (const std::exception& error) {
        Debug::LogError(fmt::format("Instantiate[{}] {}", engine::Strings::Excerpt(resourceName), error.what()));
        return nullptr;
    }
}

void Bridge::OnStart() {
    m_game = MakeOwned<Game>();
    m_platform = MakeOwned<Platform>();
    m_game->Init(*m_platform);
}

void Bridge::OnUpdate() {
    if (m_game) m_game->Update();
}

// The game is freed first, since Init gave it the platform to use.
void Bridge::OnDestroy() {
    if (m_game) m_game->Free();
    if (m_platform) m_platform->Free();
}

}  // namespace BlockBoard
