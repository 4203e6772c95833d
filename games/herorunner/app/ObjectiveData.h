#pragma once

#include <string>

#include "games/herorunner/app/Progression.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Asset.h"
#include "platform/scene/SceneObject.h"

namespace Kestro {

/// One objective of a level: what it says, its two icons, and the achievement it unlocks.
class ObjectiveData : public engine::DataAsset {
public:
    static void Describe(engine::Type<ObjectiveData>& type);

    engine::Ref<engine::SceneObject> objectivePrefab;  ///< The template of the objective that checks it in play.
    std::string objectiveText;
    engine::Ref<engine::Sprite> unclearIcon, clearIcon;
    ProgressionSave::AchievementName objectiveName = ProgressionSave::AchievementName::Torvel;
};

}  // namespace Kestro
