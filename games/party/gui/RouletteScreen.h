#pragma once

#include <memory>
#include <string>

#include "frameworks/pavo/screens/MenuScreen.h"
#include "games/party/screens/RouletteContent.h"

namespace QEL::Gui {

/// The minigame roulette on its clip "mcGuiPopupRoulette2P", as the board's popup and the rush's screen both show it:
/// from the end of the intro the names spin; a tap, or the time, lands them on the minigame drawn before the spin,
/// which starts once the screen has gone. Each screen calls `ShowStill` from its `OnCreate`, and `OnPressTap` from its
/// tap area "mcGuiCollisionNext".
class RouletteScreen : public Pavo::MenuScreen {
public:
    const RouletteContent* content() const { return m_content.get(); }

    void OnStopScreen() override;
    void Update(float dt) override;
    void OnFinishScreen() override;
    void Free() override;

protected:
    explicit RouletteScreen(std::string clipName) : MenuScreen(std::move(clipName)) {}

    /// Before the spin: the models' stage, the first picture and no name.
    void ShowStill();
    void OnPressTap();
    /// Lands a running spin at its next step.
    void Land();

private:
    void Show(bool landed);

    std::unique_ptr<RouletteContent> m_content;
    float m_timer = 3000;  ///< Milliseconds until the screen goes by itself.
};

}  // namespace QEL::Gui
