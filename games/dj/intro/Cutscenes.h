#pragma once

#include <string>
#include <vector>

#include "platform/core/Type.h"
#include "platform/scene/Component.h"
#include "platform/ui/Button.h"

namespace Dj {

/// One slide of a cutscene, with the button that moves on.
class CutsceneSlide final : public engine::Component {
public:
    static void Describe(engine::Type<CutsceneSlide>& type);

    engine::Ref<engine::Button> m_nextButton;
};

/// A story level's comic before it starts: its slides one at a time, and the last one's button starts the level.
class CutsceneManager final : public engine::Component {
public:
    struct Cutscene {
        static void Describe(engine::Type<Cutscene>& type);
        std::string m_name;
        engine::Ref<engine::SceneObject> m_cutsceneRoot;
    };

    static void Describe(engine::Type<CutsceneManager>& type);

    void OnNextSlide();
    void OnLaunchLevel();

    std::vector<Cutscene> m_cutscenes;
    std::string m_debugCutscene;  ///< Shown when the scene runs without a chosen level.
    std::string m_gameScene;

private:
    void OnCreate() override;
    void OnStart() override;

    std::vector<engine::Ref<CutsceneSlide>> m_slides;
    int m_slideIndex = -1;
};

/// Shows its label's text with "{DJ_NAME}" as the saved DJ name, each time it is enabled after its start.
class TextReplacer final : public engine::Component {
public:
    static void Describe(engine::Type<TextReplacer>& type);

private:
    void OnStart() override;
    void OnEnable() override;
    void Replace();

    std::string m_originalText;
    bool started = false;
};

}  // namespace Dj
