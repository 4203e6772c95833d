#pragma once

#include "frameworks/pavo/screens/MenuScreen.h"

namespace QEL {
class GameIntro;
}

namespace QEL::Gui {

/// The help pages. From the pause, a tap brings the pause back. Over the game screen, at the start of a party, it
/// waits until every human has pressed ready, and then the game goes on.
class GuiPopupHelp final : public Pavo::MenuScreen {
public:
    static constexpr int MAX_PAGE_HELP = 5;

    explicit GuiPopupHelp(std::string clipName) : MenuScreen(std::move(clipName)) {}

    /// The help picture of a minigame; an unknown id is an error and shows that of minigame 3.
    static std::string HelpClipOf(int minigameId);

    void RefreshHelp(bool right);
    int page() const { return m_index; }
    void OnStopScreen() override;
    void Update(float dt) override;
    void OnFinishScreen() override;

protected:
    std::optional<int> PressSound(const std::string& controlName) const override;
    bool TakesPress(const std::string& controlName) const override;
    void OnPress(const std::string& controlName) override;

private:
    void OnCreate() override;
    void OnShowControlsReady(bool visible);
    void OnShowReadys(bool show);
    void OnPressTap();

    int m_index = 1;
    bool m_isMinigame = false;
    bool m_allReady = false;
    bool m_viewReadys = false;
    float m_timer = 0;
    std::optional<float> m_timerClose;  ///< Milliseconds since the closing tap.
    int m_readyCounter = 0;
};

/// A minigame's tutorial page, with a ready button for each human and a practice switch. Its end starts the minigame.
class GuiPopupTutorial final : public Pavo::MenuScreen {
public:
    explicit GuiPopupTutorial(std::string clipName) : MenuScreen(std::move(clipName)) {}

    void OnLoadIntro(GameIntro& gameIntro, int minigameId);
    void Update(float dt) override;
    void OnFinishScreen() override;
    void Free() override;

protected:
    /// Presses count from the start, during the entry animation too, until every human is ready.
    bool TakesPress(const std::string&) const override { return !m_allReady; }
    std::optional<int> PressSound(const std::string& controlName) const override;
    void OnPress(const std::string& controlName) override;

private:
    void OnCreate() override;

    bool m_hasIntro = false;  ///< Its end goes to the game screen's intro.
    int m_readyCounter = 0;
    bool m_allReady = false;
    float m_timer = 0;
    engine::Owned<Pavo::SScreen> m_txtPractice;
};

/// Marks a ready button pressed: its hint goes, and it can be pressed no more. Gives the human's number.
int MarkReady(Pavo::SScreen& screen, const std::string& button);
/// Shows or hides the ready controls of humans 1 and 2: the hint, its plate, the ready button and the player's button.
void ShowReadyControls(Pavo::SScreen& screen, bool visible);
/// Shows the ready controls of the humans who play: with one human the second's stay hidden, and with none the first
/// player's button too.
void ShowHumansReadyControls(Pavo::SScreen& screen);

}  // namespace QEL::Gui
