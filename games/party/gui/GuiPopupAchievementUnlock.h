#pragma once

#include <functional>
#include <vector>

#include "frameworks/pavo/screens/MenuScreen.h"
#include "games/party/gui/GrowIn.h"

namespace QEL::Gui {

/// Newly earned trophies, one after another: a check button shows a second after each; after the last the popup
/// goes and `OnCallback` runs. The list must hold at least one trophy (0-based indices).
class GuiPopupAchievementUnlock final : public Pavo::MenuScreen {
public:
    static constexpr float TIME_TO_SKIP = 1000;

    GuiPopupAchievementUnlock(std::string clipName, std::vector<int> list)
        : MenuScreen(std::move(clipName)), m_achievements(std::move(list)) {}

    void DisplayItemUnlocked(int itemIndex);
    void Update(float dt) override;
    void OnFinishScreen() override;
    void Free() override;

    std::function<void()> OnCallback;

protected:
    std::optional<int> PressSound(const std::string& controlName) const override;
    void OnPress(const std::string& controlName) override;

private:
    void OnCreate() override;
    void ShowNext();

    std::vector<int> m_achievements;
    float m_timerToSkip = 0;
    GrowIn m_tween;
    GrowIn m_tweenTrophy;
};

}  // namespace QEL::Gui
