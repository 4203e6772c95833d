#pragma once

#include "games/hosttests/bricks/Pool.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace com::ostrin::achievementstest {

/// One row of the list.
class AchievementWidget final : public IPoolable {
public:
    static void Describe(engine::Type<AchievementWidget>& type);

    void SetAchievement(const std::string& name, int currentValue, int targetValue);

    engine::Ref<engine::Text> AchievementName;
    engine::Ref<engine::Slider> ProgressBar;
    engine::Ref<engine::Text> ProgressData;
};

/// Lists every achievement with its progress for as long as it is active.
class AchievementsView final : public engine::Component {
public:
    static void Describe(engine::Type<AchievementsView>& type);

    engine::Ref<engine::Transform> AchievementsField;  ///< The rows' parent.
    engine::Ref<engine::SceneObject> AchievementWidgetPrefab;

private:
    void OnEnable() override;
    void OnDisable() override { widgets.HideAll(); }

    Pool<AchievementWidget> widgets;
};

}  // namespace com::ostrin::achievementstest
