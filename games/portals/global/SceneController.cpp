#include "games/portals/global/SceneController.h"

#include <array>
#include <string_view>

#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"

namespace Portals {

namespace {
// Indexed by a number that content sets: read with `at`, so a wrong number throws rather than reading past the end.
constexpr std::array<std::string_view, 4> kSceneNames{"Home", "CameraPermissions", "Lobby", "Landing"};
}  // namespace

void SceneController::LoadScene(SceneName name) {
    engine::Time::SetScale(1);
    engine::Scenes::Load(kSceneNames.at(static_cast<std::size_t>(name)));
}

}  // namespace Portals
