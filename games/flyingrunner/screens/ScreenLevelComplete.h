#pragma once

#include "frameworks/qzv/tween/GameObjectTween.h"
#include "frameworks/stagekit/screens/ScreenBase.h"
#include "games/flyingrunner/levels/Level.h"
#include "platform/particles/ParticleSystem.h"

namespace Jetvane {

/// Ends every level: scores a win and shows its stars, and saves the progress. Any touch goes on to the map.
class ScreenLevelComplete final : public StageKit::ScreenBase {
public:
    static void Describe(engine::Type<ScreenLevelComplete>& type);

    /// What a win adds to the score. Each mission item that was missed costs some.
    static int PointsFor(const Level& level, int objectivesCollected);
    /// From 1 to 3.
    static int RankFor(const Level& level, int score);

    void ContinueClick();

private:
    void Init() override;
    void Update(float dt) override;
    void ShowLoss();
    void ShowWin();
    void ShowNextStar();
    void ShowTitle();
    engine::ParticleSystem& Effect(std::string_view name) const;

    engine::Ref<QZV::GameObjectTween> title;
    std::vector<std::string_view> starsToShow;
};

}  // namespace Jetvane
