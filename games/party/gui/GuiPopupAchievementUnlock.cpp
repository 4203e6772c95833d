/*
 * Works through a queue of trophy indices, showing one at a time. Each is taken off the front and
 * displayed while a timer holds back the check button; pressing that button shows the next one or,
 * with the queue empty, ends the popup. `Update` drives the timer and both tweens.
 */
#include "games/party/gui/GuiPopupAchievementUnlock.h"

#include "frameworks/pavo/display/DisplayObject.h"
#include "games/party/core/GameData.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/gui/Timers.h"

namespace QEL::Gui {

using namespace Pavo;

void GuiPopupAchievementUnlock::OnCreate() {
    SScreen::OnCreate();
    m_canvas->SetZ(-300);
    ShowNext();
}

void GuiPopupAchievementUnlock::ShowNext() {
    if (m_achievements.empty()) return;
    const int next = m_achievements.front();
    // Removed before it is shown, so in `OnPress` an empty list means that the trophy on screen is
    // the last.
    m_achievements.erase(m_achievements.begin());
    DisplayItemUnlocked(next);
}

void GuiPopupAchievementUnlock::DisplayItemUnlocked(int itemIndex) {
    // Frames and text keys count from 1, indices from 0: index 4 uses frame 5 and the keys ending
    // in 5.
    const std::string n = std::to_string(itemIndex + 1);
    SetControlVisible("mcGuiBtnCheck", false);
    m_timerToSkip = TIME_TO_SKIP;
    SetControlFrame("mcGuiAchievement", itemIndex + 1);
    for (const char* name : {"mcGuiTxtNameAchievement", "mcGuiTxtNameAchievement_s"})
        SetControlText(name, "STR_REP_ACHIEVEMENTS_NAME_" + n);
    const auto& trophies = Settings::gameData().achievements();
    // An index past the end of the trophy data shows 0 in the text instead of reading outside the
    // list.
    const int value =
        static_cast<std::size_t>(itemIndex) < trophies.size() ? trophies[static_cast<std::size_t>(itemIndex)].value : 0;
    SetControlTextReplace("mcGuiTxtTitleAchievement1", "STR_REP_ACHIEVEMENTS_INFO_" + n, "#", value);
    m_tweenTrophy.Start(*this, {"mcGuiAchievement"}, {.from = 0.1f, .to = 1.2f, .ms = 1500});
}

void GuiPopupAchievementUnlock::Update(float dt) {
    SScreen::Update(dt);
    m_tween.Update(dt);
    m_tweenTrophy.Update(dt);
    // Each trophy rearms this wait in `DisplayItemUnlocked`, so the button is hidden again and
    // comes back for each of them.
    if (!RunsOut(m_timerToSkip, dt)) return;
    SetControlVisible("mcGuiBtnCheck", true);
    m_tween.Start(*this, {"mcGuiBtnCheck"}, {});
}

std::optional<int> GuiPopupAchievementUnlock::PressSound(const std::string& name) const {
    if (name == "mcGuiBtnCheck") return SoundDemo::HANDLE_SND_INTERFACE_BUTTON;
    return std::nullopt;
}

void GuiPopupAchievementUnlock::OnPress(const std::string& name) {
    if (name != "mcGuiBtnCheck") return;
    if (!m_achievements.empty()) {
        ShowNext();
        return;
    }
    m_tween.Free();
    m_tweenTrophy.Free();
    OnResumeScreen();
}

void GuiPopupAchievementUnlock::Free() {
    m_tween.Free();
    m_tweenTrophy.Free();
    CallbackPopup::Free();
}

}  // namespace QEL::Gui
