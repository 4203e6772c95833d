#pragma once

#include <memory>

#include "frameworks/pavo/screens/ScreenGame.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

namespace Kz9Tower {

class GameKZ9;
class PopupManager;

/// The screen while a level is played. It hangs its layers on the level scene's "HudCanvas", makes the level object
/// on them, advances it while no popup shows, and when the router leaves it, saves, unloads the level's scenes and
/// bundles and brings the title music back.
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
    /// The level scene's "HudCanvas", which holds the layers; absent when the level has none, and the layers stay on
    /// the screen's own canvas.
    engine::Ref<engine::SceneObject> mainCanvas() const { return m_mainCanvas; }

    /// Gives `obj` the anchors, anchored position, size and pivot of `transform`.
    static void CopyRectTransform(engine::SceneObject& obj, const engine::RectTransform& transform);
    /// Where the screens' layout, centred on the reference area, has its origin in `layer`: the middle of its
    /// rectangle, or its own origin when it has none.
    static engine::Vec3 LayoutOriginIn(const engine::SceneObject& layer);
    /// Hangs a screen of the level on `layer`, with its origin at the layer's layout origin.
    static void HangScreen(Pavo::SScreen& screen, engine::SceneObject& layer);

    const int levelId;

private:
    void OnCreate() override;
    void HangLayersOn(engine::SceneObject& canvas);

    std::unique_ptr<PopupManager> m_popupManager;
    engine::Ref<engine::SceneObject> m_mainCanvas;
};

}  // namespace Kz9Tower
