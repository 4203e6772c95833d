#pragma once

#include <vector>

#include "frameworks/pavo/screens/MenuScreen.h"
#include "games/party/gui/CallbackPopup.h"
#include "games/party/gui/GrowIn.h"

namespace QEL::Gui {

/// Newly earned trophies, one after another: a check button shows a second after each; after the last the popup
/// goes and `OnCallback` runs. The list must hold at least one trophy (0-based indices).
class GuiPopupAchievementUnlock final : public CallbackPopup<Pavo::MenuScreen> {
public:
    static constexpr float TIME_TO_SKIP = 1000;

    GuiPopupAchievementUnlock(std::string clipName, std::vector<int> list)
        : CallbackPopup(std::move(clipName)), m_achievements(std::move(list)) {}

    void DisplayItemUnlocked(int itemIndex);
    void Update(float dt) override;
    void Free() override;

protected:
    std::optional<int> PressSound(const std::string& controlName) const override;
    void OnPress(const std::string& controlName) override;
    /// Only the last trophy's check button ends it.
    bool HandsBack() const override { return LastPressed() == "mcGuiBtnCheck"; }

private:
    void OnCreate() override;
    void ShowNext();

    std::vector<int> m_achievements;
    float m_timerToSkip = 0;
    GrowIn m_tween;
    GrowIn m_tweenTrophy;
};

}  // namespace QEL::Gui
