#pragma once

#include <array>

#include "frameworks/pavo/screens/MenuScreen.h"
#include "games/party/gui/GrowIn.h"
#include "games/party/gui/HitArea.h"

namespace QEL::Gui {

/// Between the main menu and the set-up screens: party, free or rush, one page at a time, turned by the arrows or by
/// a swipe; a tap on the mode's logo chooses it. Also the way to the trophies, with a mark while one is new.
class GuiSelectMode final : public Pavo::MenuScreen {
public:
    static constexpr int PAGE_PARTY_MODE = 0, PAGE_RUSH_MODE = 1, PAGE_FREE_MODE = 2, MAX_MODE = 3;

    explicit GuiSelectMode(std::string clipName) : MenuScreen(std::move(clipName)) {}

    /// The page to open with, kept for the launch.
    static int& currentPage();

    void OnSelectPage(int mode, bool applySound);
    int mode() const { return m_mode; }
    void Update(float dt) override;
    void OnFinishScreen() override;
    void Free() override;

protected:
    std::optional<int> PressSound(const std::string& controlName) const override;
    void OnPress(const std::string& controlName) override;

private:
    void OnCreate() override;
    void Step(int by);
    /// A swipe on either hit area turns the page; a tap on the logo's chooses its mode.
    void OnStroke(const Stroke& stroke, bool onLogo);
    void RecreateGlow();
    bool HasNewTrophy() const;

    int m_mode = 1;
    int m_oldMode = 1;
    bool showAchievAlert = false;
    engine::Ref<engine::SceneObject> m_fxMode;
    GrowIn m_tweenButtons;
    SwipeTest m_swipeTest;
};

}  // namespace QEL::Gui
