#pragma once

#include "games/hiddenobject/screens/TravelScreen.h"

namespace Pavo {
class GuiEffect;
class Interpolate;
}  // namespace Pavo

namespace TrvHidden {

/// The results of a finished level: the save is written, the country's finds count up and its bar fills, and then
/// Next leads to the map and Main menu to the title. The level that completes the whole world leads, once, to the
/// end of the game instead.
class GuiPopupEndLevel final : public TravelScreen {
public:
    static constexpr int MAX_HIDDEN = 12;
    static constexpr int MAX_CHARACTERS = 6;

    using TravelScreen::TravelScreen;

    void Update(float dt) override;
    void OnFinishScreen() override;
    void Free() override;

    void OnFillData(int numChar, int numHiddem, int numObjects);

private:
    void OnCreate() override;
    void OnPress(const std::string& controlName) override;
    void OnDataAnimation();
    void OnPlayVO();
    void OnUpdateAnimationData(Pavo::Interpolate& tween);
    void OnCompletedAnimationData(Pavo::Interpolate& tween);
    void OnDataProgress();
    void OnUpdateProgress(Pavo::Interpolate& tween);
    void OnCompletedProgress(Pavo::Interpolate& tween);
    void OnFinishTransition(Pavo::GuiEffect& effect);

    int m_countHidden = 0;
    int m_countObjects = 0;
    int m_totalObjects = 0;
    int m_countCharacter = 0;
    engine::Owned<Pavo::Interpolate> m_progress;
    engine::Owned<Pavo::Interpolate> m_animationData;
};

/// Shown once, when the last journal entry of the world is found. Its one button leads to the title.
class GuiEndGame final : public TravelScreen {
public:
    using TravelScreen::TravelScreen;

    void OnFinishScreen() override;
    void Free() override;

private:
    void OnCreate() override;
    void OnPress(const std::string& controlName) override;
    void OnFinishTransition(Pavo::GuiEffect& effect);
};

}  // namespace TrvHidden
