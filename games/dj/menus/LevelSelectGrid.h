#pragma once

#include <functional>
#include <string>
#include <vector>

#include "games/dj/progress/Progression.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace Dj {

/// One level of the level select: its stars, its lock and its new badge.
class LevelSelectGridElement final : public engine::Component {
public:
    static void Describe(engine::Type<LevelSelectGridElement>& type);

    /// A level is locked until every level before it has a star; it is new until it was played.
    void Setup(const LevelData& level, const LevelProgression& progression,
               std::function<void(LevelSelectGridElement&)> selected);
    void OnClick();
    bool IsLocked() const { return locked; }
    const LevelData& Level() const { return level; }

    engine::Ref<engine::SceneObject> m_star1, m_star2, m_star3, m_levelNew;
    engine::Ref<engine::Button> m_button;

private:
    LevelData level;
    bool locked = true;
    std::function<void(LevelSelectGridElement&)> m_buttonAction;
};

/// The story levels as a grid; a level with a cutscene starts through it.
class LevelSelectGrid final : public engine::Component {
public:
    static void Describe(engine::Type<LevelSelectGrid>& type);

    void OnSelectLevel(LevelSelectGridElement& element);

    engine::Ref<StoryProgression> m_levelProgression;
    engine::Ref<engine::AudioSource> m_audio;
    engine::Ref<engine::AudioClip> m_clickSFX;
    std::string m_gameScene, m_cutsceneScene;

private:
    void OnStart() override;

    std::vector<engine::Ref<LevelSelectGridElement>> m_gridElements;
};

}  // namespace Dj
