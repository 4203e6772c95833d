#pragma once

#include <memory>
#include <optional>
#include <string>

#include "frameworks/pavo/app/SGame.h"

namespace TrvHidden {

class GameIntro;
class GameOutro;
class GameScene;
class GameSound;
class GameTutorial;
class GuiGame;
class HiddenWorld;
class HudGame;

/// One level of one country: its world, HUD and the sequences that open and close it, stepped in that order. The
/// mini-game session derives from it.
///
///     engine::Owned<HiddenGame> game = engine::MakeOwned<HiddenGame>(world, hud, screen);
///     game->OnInit();  // Builds the level; the intro starts at once.
class HiddenGame : public Pavo::SGame {
public:
    HiddenGame(engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud, GuiGame& screen);

    void OnInit() override;
    /// The last item is found: the country's level goes up, and the outro starts.
    void OnGameComplete() override;
    void Update(float dt) override;
    void Free() override;

    /// While the intro or the outro plays, actors ignore taps.
    bool IsLook() const;

    engine::Ref<HiddenWorld> world() const { return m_world.ref(); }
    engine::Ref<GameScene> intro() const;
    engine::Ref<GameScene> outro() const;
    engine::Ref<HudGame> hudGame() const;
    /// Absent unless the tutorial is due.
    engine::Ref<GameTutorial> tutorials() const;
    engine::Ref<GameSound> sound() const;

    int country = 1;
    int level = 1;
    bool isMiniGame = false;
    int miniGameType = 0;
    std::string map;  ///< The world clip.
    engine::Ref<GuiGame> guiGame;

protected:
    /// The world of the map; a mini-game passes its own kind.
    void CreateWorld();
    virtual void CreateHud();
    virtual void CreateScenes();

    engine::Owned<HiddenWorld> m_world;
    engine::Owned<GameScene> m_gameIntro;
    engine::Owned<GameScene> m_gameOutro;
    engine::Owned<GameTutorial> m_tutorials;
    engine::Owned<GameSound> m_gameSound;
};

}  // namespace TrvHidden
