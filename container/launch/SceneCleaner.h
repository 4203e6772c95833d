#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace OrvantContainer {

/// The component of the clean scene. As that loads, it removes all that the last game left: objects, bundles,
/// class-wide state and engine settings. Then it leaves a black screen and destroys itself.
class SceneCleaner final : public engine::Component {
public:
    static void Describe(engine::Type<SceneCleaner>& type);

    /// Spares a root object in every clean-up from now on.
    static void SaveGameObject(engine::SceneObject& object);
    /// True from the start of a clean-up to the end of its frame. Work that begins in that time is stopped by it.
    static bool IsCleaning();

    std::vector<std::string> gameObjectNamesToSaveAfterClean;

private:
    void OnCreate() override;
    void OnStart() override;

    void Clean();
    void DestroyUnsparedRoots();
    bool IsSpared(const engine::SceneObject& root) const;
};

}  // namespace OrvantContainer
