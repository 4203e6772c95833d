#pragma once

#include <vector>

#include "frameworks/pavo/screens/MenuScreen.h"
#include "games/party/gui/GrowIn.h"

namespace QEL::Gui {

/// One place of the final podium: the character, its name, its player base and its gems.
class ContentEndGamePodium final : public Pavo::SScreen {
public:
    ContentEndGamePodium(int place, bool bot, int player, int character, int score);
    void OnCreateModel();
    void CreateCelebrationFx();
    /// Brings the medal forward from where its clip stands, before the character model.
    static void LiftMedal(Pavo::DisplayObject& medal);
    void Free() override;

    int idPlace, idAvatar, idControl, scoreTotal;
    bool isBot;

private:
    void OnCreate() override;

    engine::Ref<engine::SceneObject> m_goModel;
    engine::Ref<engine::SceneObject> m_goCelebration;
};

/// The end of a party or a rush: the four players ranked by gems on a podium, the humans' gems banked, the winner
/// celebrated, new trophies shown; home leads back to the main menu.
class GuiPopupWinner final : public Pavo::MenuScreen {
public:
    GuiPopupWinner() : MenuScreen("mcGuiScreenEndGame") {}

    /// Players by gems, the winner first.
    const std::vector<int>& ranking() const { return m_ranking; }
    void Update(float dt) override;
    void OnFinishScreen() override;
    void Free() override;

protected:
    std::optional<int> PressSound(const std::string& controlName) const override;
    void OnPress(const std::string& controlName) override;

private:
    void OnCreate() override;
    void OnFrame(int frame);
    void GrowHome();

    std::vector<int> m_ranking;
    std::vector<engine::Owned<ContentEndGamePodium>> m_listPodium;  ///< First place first.
    std::vector<int> m_achievementsUnlocked;
    engine::Ref<engine::SceneObject> m_light;
    int m_lastFrame = 0;
    float m_timerForAchievements = -1;
    GrowIn m_tween;
};

}  // namespace QEL::Gui
