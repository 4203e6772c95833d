#pragma once

#include "frameworks/pavo/screens/ScreenGame.h"
#include "games/blocks/engine/board/GameBase.h"
#include "games/blocks/shell/hud/AdviceManager.h"

namespace BlockBoard {
class Game;
class Platform;
}  // namespace BlockBoard

namespace Plinkett {

class HudGame;

/// The screen on which the puzzle is played. It starts the game after a moment, drives it, mirrors its statistics on
/// the HUD, and opens the score card at its end. Play is paused for exactly as long as a popup is open.
class GuiGame final : public Pavo::ScreenGame, public engine::Single<GuiGame> {
public:
    static constexpr float INIT_DELAY = 1400;

    GuiGame() : ScreenGame("") {}

    void Update(float dt) override;
    void OnChangeResolution(int width, int height) override;
    void Free() override;

    const BlockBoard::Game& game() const { return *m_stcGame; }
    void ResetGame();
    void RemoveGame(const std::string& nextScreen);
    void OnTryAgainConfirm(bool result);

    engine::Ref<SScreen> AddPopup(engine::Owned<SScreen> popupScreen) override;
    void DropPopup() override;
    void ShowPopupTextAdvice(std::string_view textId);
    void ShowPopupInformation(const Advice& advice);
    void OnScreenTapped() { OnMouseDown({}); }

    void ShowBottomShine(bool show);

private:
    void OnCreate() override;
    void OnInit();
    void OnPausedGame(bool pause);
    void CheckStatistics();
    void ChangeBackground();
    void ResetBackground();

    engine::Owned<BlockBoard::Game> m_stcGame;
    engine::Owned<BlockBoard::Platform> m_stcPlatform;
    engine::Owned<HudGame> m_hud;
    engine::Owned<AdviceManager> m_adviceMan;
    BlockBoard::BoardStatics m_dummyStats;  ///< As the HUD shows them.
    bool m_isInitialized = false;
    float m_initTimer = INIT_DELAY;
    std::array<engine::Ref<engine::SceneObject>, 3> m_backGrounds;
    engine::Ref<engine::SceneObject> m_bottomShine;
};

}  // namespace Plinkett
