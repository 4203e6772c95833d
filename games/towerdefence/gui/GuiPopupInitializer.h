#pragma once

#include <string>

#include "frameworks/pavo/screens/SScreen.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"
#include "platform/ui/Canvas.h"

namespace Kz9Tower {

/// Builds one screen of the game on a canvas of its scene when it is enabled, and keeps it running: the end screens
/// that the end cutscenes show, and plain screens of a clip.
class GuiPopupInitializer final : public engine::Component {
public:
    enum class Screen { WIN = 0, LOSE = 1, DIALOGUE = 2, DEFAULT = 3, INTRO_MSG = 4, DIALOGUE_OUTRO = 5 };

    static void Describe(engine::Type<GuiPopupInitializer>& type);

    engine::Ref<Pavo::SScreen> screen() const { return built; }

    std::string screenName;  ///< The clip of a `DEFAULT` screen.
    Screen screenType = Screen::DEFAULT;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::Camera> camera;
    int goToFrame = 1;  ///< Read from scenes; nothing here uses it.
    /// A dialogue's text id; an outro's text id, a comma and a name id, and after another comma a sound to play.
    std::string str;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;
    engine::Ref<Pavo::SScreen> CreateScreen();

    engine::Owned<Pavo::SScreen> own;  ///< What it built that no class keeps.
    engine::Ref<Pavo::SScreen> built;
};

}  // namespace Kz9Tower
