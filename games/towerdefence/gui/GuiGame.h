#pragma once

#include "frameworks/pavo/screens/ScreenGame.h"

namespace Kz9Tower {

class GameKZ9;

/// The screen while a level is played. It makes the level object on its layers, advances it while no popup shows,
/// and when the router leaves it, saves, unloads the level's scenes and bundles and brings the title music back.
class GuiGame final : public Pavo::ScreenGame {
public:
    GuiGame();

    /// The game screen that is current, or none.
    static engine::Ref<GuiGame> instance();

    /// Ends the level once, and goes to the end screen.
    void DeleteGame(bool won);
    void Update(float dt) override;
    void OnChangeResolution(int width, int height) override;
    void Free() override;
    engine::Ref<GameKZ9> game() const;

    const int levelId;

private:
    void OnCreate() override;
};

}  // namespace Kz9Tower
