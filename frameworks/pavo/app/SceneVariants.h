#pragma once

#include <vector>

#include "platform/scene/SceneObject.h"

namespace Pavo {

/// The scene objects that are shown or hidden by their layer: one set for ordinary screens, one for very tall ones,
/// and the stage's background, which only the game screen shows.
class SceneVariants {
public:
    static constexpr int kStageBackgroundLayer = 8;
    static constexpr int kStandardLayer = 9;
    static constexpr int kUltraWidescreenLayer = 10;

    /// Takes the active objects of all scenes, and hides those that should not show yet.
    void Collect();
    /// Shows the set that suits the screen's shape.
    void FitScreen();
    void ShowStageBackgroundObjects(bool show);

private:
    using Objects = std::vector<engine::Ref<engine::SceneObject>>;

    void ShowUltraWidescreenObjects(bool show);

    Objects m_stageBackgroundObjects;
    Objects m_standardObjects;
    Objects m_standardObjectsX;
    bool m_isUltraWidescreen = false;
};

}  // namespace Pavo
