#pragma once

#include <string>

#include "platform/core/math/Color.h"
#include "platform/scene/Component.h"

namespace Match3 {

/// Changes scene through the loading screen. Only `scene` is used.
class SceneTransition final : public engine::Component {
public:
    static void Describe(engine::Type<SceneTransition>& type);
    void PerformTransition();

    std::string scene;  ///< A path with ".orvant", or a bare name under "Assets/Scenes/".
    float duration = 1;
    engine::Color color;
};

/// The continue button: straight into the match-3 scene with the save's level.
class ContinueMatch3 final : public engine::Component {
public:
    static void Describe(engine::Type<ContinueMatch3>& type);
    void OnPlayButtonPressed();

    engine::Ref<SceneTransition> m_transition;
};

/// A label that shows the save's current level.
class UpdatePlayButtonLevel final : public engine::Component {
public:
    static void Describe(engine::Type<UpdatePlayButtonLevel>&) {}

private:
    void OnCreate() override;
};

}  // namespace Match3
