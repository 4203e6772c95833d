#pragma once

#include <functional>
#include <string>
#include <vector>

#include "games/dj/flow/TunzelAnalytics.h"
#include "games/dj/progress/Progression.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace Dj {

/// The four ways to play. Endless opens with a star on the last story level, Freestyle with one on the first, and
/// the gallery once a session is saved.
class MainMenu final : public engine::Component {
public:
    static void Describe(engine::Type<MainMenu>& type);

    void LoadPerformanceMode();
    void LoadEndlessMode();
    void LoadFreestyleMode();
    void LoadSessionGallery();

    std::string m_venueScene, m_levelSelectScene, m_galleryScene;
    engine::Ref<engine::AudioSource> m_audio;
    engine::Ref<engine::AudioClip> m_clickSFX;
    engine::Ref<engine::Button> m_endlessModeButton, m_freestyleModeButton, m_galleryButton;
    engine::Ref<StoryProgression> m_storyProgression;

private:
    void OnCreate() override;
    void Click();
    void LoadFreePlay(const LevelData& level, GameplayTypeEnum mode);
};

}  // namespace Dj
