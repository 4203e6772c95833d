#pragma once

#include <memory>

#include "frameworks/pavo/screens/SScreen.h"
#include "games/party/core/BaseMinigame.h"
#include "games/party/core/GameIntro.h"

namespace QEL::Gui {

/// The screen on which the board or one minigame runs. It has no clip: the game draws in the scene's "CanvasGame"
/// and in a HUD canvas of its own. Making it is the minigame registry: an id gives the game and its music.
class GuiGame final : public Pavo::SScreen {
public:
    static constexpr int PARTY_BOARD_GAME = 100;

    explicit GuiGame(int minigameId);

    /// The game screen that exists, or none.
    static engine::Ref<GuiGame> instance();
    /// The game of the registry row of `id`, and the music that goes with it (-1 for none).
    static engine::Owned<BaseMinigame> CreateMinigame(int id, engine::Ref<Pavo::DisplayObject> canvas,
                                                      engine::Ref<Pavo::DisplayObject> canvasHud, int humans);
    static int MusicOf(int id);

    void StartIntro();
    void SetPausedGame(bool value);
    /// Once only: frees the game and goes to the main menu.
    void DeleteGame(bool won);
    void Update(float dt) override;
    void Free() override;

    int minigameId() const { return m_minigameId; }
    engine::Ref<BaseMinigame> game() const { return m_game.ref(); }
    engine::Ref<Pavo::DisplayObject> canvasGame() const { return m_canvasGame.ref(); }
    engine::Ref<Pavo::DisplayObject> canvasHud() const { return m_canvasHud.ref(); }
    GameIntro* intro() const { return m_intro.get(); }

private:
    void OnCreate() override;
    void CreateGame();

    int m_minigameId;
    bool m_deleteGame = false;
    engine::Owned<BaseMinigame> m_game;
    engine::Owned<Pavo::DisplayObject> m_canvasGame;
    engine::Owned<Pavo::DisplayObject> m_canvasHud;
    std::unique_ptr<GameIntro> m_intro;
};

}  // namespace QEL::Gui
