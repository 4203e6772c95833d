#pragma once

#include "frameworks/pavo/screens/MenuScreen.h"
#include "games/party/gui/GrowIn.h"

namespace Pavo {
class DisplayObject;
}

namespace QEL::Gui {

/// The title screen: the title music, the logo, play, sound and reset. It clears what a match left in `Global`. The
/// first time it shows, the splash stands in front of it; after a game it uncovers itself with the star transition.
class GuiMainMenu final : public Pavo::MenuScreen {
public:
    explicit GuiMainMenu(std::string clipName) : MenuScreen(std::move(clipName)) {}

    static engine::Ref<GuiMainMenu> instance();

    void OnCreateInitTransition();
    void Update(float dt) override;
    void OnFinishScreen() override;
    void Free() override;

protected:
    std::optional<int> PressSound(const std::string& controlName) const override;
    void OnPress(const std::string& controlName) override;

private:
    void OnCreate() override;
    void ResetMatchState();
    void FindUiCameraAndLight();
    void OnAnimationControls();
    void OnAnimationYoyo(bool yoyo);
    void AddEffect(engine::Ref<engine::SceneObject>& slot, const std::string& name, Pavo::AssetType type,
                   std::string_view under);

    engine::Owned<Pavo::DisplayObject> m_logo;
    engine::Ref<engine::SceneObject> m_confettiFX;
    engine::Ref<engine::SceneObject> m_logoFX;
    bool m_yoyo = true;
    GrowIn m_tweenLogo;
    GrowIn m_tweenYoyo;
};

/// The splash of the first showing: it goes on with the loader's animation, and hands over to the menu behind a star
/// transition.
class GuiSplash final : public Pavo::SScreen {
public:
    GuiSplash() : SScreen("mcGuiSplash") {}
    void OnChangeScreen();

private:
    void OnCreate() override;
};

}  // namespace QEL::Gui
