#pragma once

#include <vector>

#include "frameworks/pavo/movement/ParametricParabolicMovement.h"
#include "frameworks/pavo/screens/MenuScreen.h"
#include "games/party/gui/GrowIn.h"
#include "games/party/gui/TimedMessage.h"
#include "games/party/screens/AwardsChoice.h"

namespace QEL::Gui {

/// "Awards time!": two seconds, then `OnCallback`.
class GuiPopupAwardsTime final : public TimedMessage {
public:
    GuiPopupAwardsTime() : TimedMessage("mcGuiMessageAwardsTime", 2000) {}
};

/// The end of a party: up to three awards, each revealed after a roulette of the characters and paid in extra gems;
/// then the winner.
class GuiPopupAwards final : public Pavo::MenuScreen {
public:
    static constexpr int DELTA_SCORE = 2;

    GuiPopupAwards() : MenuScreen("mcGuiScreenEndGameAwards") {}

    const std::vector<Award>& awardsLeft() const { return m_awards; }
    void OnStopScreen() override;
    void Update(float dt) override;
    void OnFinishScreen() override;
    void Free() override;

protected:
    std::optional<int> PressSound(const std::string& controlName) const override;
    void OnPress(const std::string& controlName) override;

private:
    void OnCreate() override;
    void OnRouletteStep();
    void ShowData();
    void SetAwardWinner();
    void CountStep();
    /// The next gem flies from the badge to the winner's gems.
    void CreateTrailFx();
    void OnEndMovement(Pavo::ParametricParabolicMovement& move);
    void DropGem();
    void ShowWinnerControls(bool visible);
    void OnCreatePopupWinner();

    std::vector<Award> m_awards;
    engine::Ref<engine::SceneObject> m_light;
    engine::Ref<engine::SceneObject> m_goChar;
    engine::Ref<engine::SceneObject> m_goLightFx;
    engine::Ref<engine::SceneObject> m_goPuffFx;
    engine::Owned<Pavo::SScreen> m_plus;
    int m_currScore = 0, m_realScore = 0, m_gems = 0;
    int m_gemsToCreate = 0;  ///< Gems whose flight has not started.
    engine::Owned<Pavo::ParametricParabolicMovement> m_movement;
    engine::Ref<engine::SceneObject> m_goGem;
    float m_gemWaitTimer = 0, m_plusTimer = 0, m_rouletteTimer = 0;
    int m_countRoulette = 0, m_countPlayers = 0;
    GrowIn m_tweenButtons;
};

}  // namespace QEL::Gui
