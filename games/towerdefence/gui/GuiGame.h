#pragma once

#include <memory>

#include "frameworks/pavo/screens/ScreenGame.h"

namespace Kz9Tower {

class GameKZ9;
class PopupManager;

/// The screen while a level is played. It makes the level object on its layers, advances it while no popup shows,
/// and when the router leaves it, saves, unloads the level's scenes and bundles and brings the title music back.
class GuiGame final : public Pavo::ScreenGame {
public:
    GuiGame();
    ~GuiGame() override;

    /// The game screen that is current, or none.
    static engine::Ref<GuiGame> instance();

    /// Ends the level once, and goes to the end screen.
    void DeleteGame(bool won);
    void Update(float dt) override;
    void OnChangeResolution(int width, int height) override;
    void Free() override;
    engine::Ref<GameKZ9> game() const;
    /// Queues a trophy's banner over the level.
    void ShowTrophyPopup(int trophyId);
    const PopupManager* popups() const { return m_popupManager.get(); }

    const int levelId;

private:
    void OnCreate() override;

    std::unique_ptr<PopupManager> m_popupManager;
};

}  // namespace Kz9Tower
