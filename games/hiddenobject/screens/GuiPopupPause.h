#pragma once

#include "games/hiddenobject/screens/TravelScreen.h"

namespace Pavo {
class Interpolate;
}

namespace TrvHidden {

class HiddenGame;

/// The pause popup of a level or a mini-game: resume, help, leave for the menu, and the two toggles. While it is shown
/// the game below it is paused.
class GuiPopupPause final : public TravelScreen {
public:
    GuiPopupPause(std::string clipId, bool isMiniGame) : TravelScreen(std::move(clipId)), isMiniGame(isMiniGame) {}

    void OnFinishScreen() override;

    /// Opens one on the screen that the popup belongs to: the mini-game's or the level's.
    static void Open(bool isMiniGame);

    bool isMiniGame;

private:
    void OnCreate() override;
    void OnPress(const std::string& controlName) override;
    static void OnQuitAnswer(bool isMiniGame, bool yes);
};

/// Six pages of help, with arrows that wrap around.
class GuiPopupHelp final : public TravelScreen {
public:
    static constexpr int MAX_PAGE = 6;

    GuiPopupHelp(std::string clipId, bool isMiniGame) : TravelScreen(std::move(clipId)), isMiniGame(isMiniGame) {}

    void OnDataPage(int page);
    void OnBackPage() { OnDataPage(m_page == 1 ? MAX_PAGE : m_page - 1); }
    void OnNextPage() { OnDataPage(m_page == MAX_PAGE ? 1 : m_page + 1); }
    void OnFinishScreen() override;
    int page() const { return m_page; }

    bool isMiniGame;

private:
    void OnCreate() override;
    void OnPress(const std::string& controlName) override;

    int m_page = 1;
};

/// The pause button, which slides in and out with the HUD's panel.
class GuiContentPause final : public TravelScreen {
public:
    static constexpr float SIZE_PANEL = 140;

    explicit GuiContentPause(HiddenGame& game);
    ~GuiContentPause() override;

    void OnAnimationPause(bool show);
    void Update(float dt) override;
    void Free() override;

private:
    void OnCreate() override;
    void OnPress(const std::string& controlName) override;
    void OnUpdateSlide(Pavo::Interpolate& tween);

    engine::Ref<HiddenGame> m_game;
    engine::Owned<Pavo::Interpolate> m_tweenPause;
    float m_initX = 0;
};

}  // namespace TrvHidden
