#pragma once

#include "frameworks/pavo/screens/MenuScreen.h"
#include "games/towerdefence/gui/GuiContentSlider.h"

namespace Kz9Tower {

class GuiPopupChallenges;

/// One card of the challenges popup: the regular level, or challenge 1 or 2, with its state. A tap on it plays it.
/// Both it and the popup take every press, with a click.
class GuiChallengeItem final : public Pavo::MenuScreen {
public:
    GuiChallengeItem(int levelId, int challengeIdx, GuiPopupChallenges& parent);

    const int challengeIdx;  ///< 0 regular, 1 and 2 the challenges.

private:
    void OnCreate() override;
    bool TakesPress(const std::string&) const override { return true; }
    void OnPress(const std::string& controlName) override;

    int levelId;
    engine::Ref<GuiPopupChallenges> m_parent;
};

/// What a won level offers on the map: a carousel of its regular level and its two challenges, with the rule of the
/// selected card and Play. A challenge that is still locked cannot be played.
class GuiPopupChallenges final : public Pavo::MenuScreen {
public:
    explicit GuiPopupChallenges(int levelId) : MenuScreen("mcGuiScreenChallenge"), m_levelId(levelId) {}

    void Update(float dt) override;
    void OnPressPlay();
    void OnIndexChange(int index);
    engine::Ref<GuiContentSlider<GuiChallengeItem>> Slider() const { return m_slider; }

private:
    void OnCreate() override;
    bool TakesPress(const std::string&) const override { return true; }
    void OnPress(const std::string& controlName) override;
    void OnFinishScreen() override;
    void ShowChallengeCard(int index);

    engine::Ref<GuiContentSlider<GuiChallengeItem>> m_slider;  ///< Held by the container "mcGuiBtnCh".
    int m_levelId;
};

}  // namespace Kz9Tower
