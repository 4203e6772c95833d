#pragma once

#include "frameworks/vyk/windows/BaseWindow.h"

namespace Kestro {

/// The overlay of a level's intro. Its skip button is offered only in the game's intro level, once the child has
/// got past the first level.
class IntroWindow final : public VYK::BaseWindow {
public:
    static void Describe(engine::Type<IntroWindow>& type);

    void OnSkipPressed();

    engine::Ref<engine::SceneObject> skipButton;

private:
    void OnCreate() override;
};

}  // namespace Kestro
