#pragma once

#include "frameworks/pavo/screens/SScreen.h"

namespace Pavo {

class SGame;

/// A screen that hosts a running game, with layers for it to draw into. The game waits while a popup is shown.
///
///     void PlayScreen::OnCreate() {
///         ScreenGame::OnCreate();
///         m_game = engine::MakeOwned<Race>(*canvasGame(), *canvasHud());
///     }
class ScreenGame : public SScreen {
public:
    explicit ScreenGame(std::string idGuiData) : SScreen(std::move(idGuiData)) {}

    // The origin of the first two is the top-left corner of the reference area.
    engine::Ref<DisplayObject> canvasGame() const { return m_canvasGame.ref(); }
    engine::Ref<DisplayObject> canvasEffects() const { return m_canvasEffects.ref(); }
    engine::Ref<DisplayObject> canvasHud() const { return m_canvasHud.ref(); }
    engine::Ref<DisplayObject> canvasOver() const { return m_canvasOver.ref(); }  ///< Only with overlays.
    bool isGameDeleted() const { return m_deleteGame; }

    virtual engine::Ref<NanoEffect> CreateGameEffect(const std::string& /*fxName*/, engine::Vec3 /*scPosition*/,
                                                     bool /*isTrail*/) {
        return nullptr;
    }

    void OnChangeResolution(int width, int height) override;
    void Update(float dt) override;
    void Free() override;

protected:
    void OnCreate() override;

    engine::Owned<DisplayObject> m_canvasGame;
    engine::Owned<DisplayObject> m_canvasEffects;
    engine::Owned<DisplayObject> m_canvasHud;
    engine::Owned<DisplayObject> m_canvasMiniGame;
    engine::Owned<DisplayObject> m_canvasOver;
    engine::Owned<SGame> m_game;
    bool m_deleteGame = false;  ///< For a subclass that ends its game early.

private:
    engine::Owned<DisplayObject> AddLayer(const std::string& name);
};

}  // namespace Pavo
