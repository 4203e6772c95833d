/*
 * Steps and frees the HUD if there is one, and drops the canvases unfreed.
 */
#include "frameworks/pavo/app/SGame.h"

#include "frameworks/pavo/screens/SScreen.h"

namespace Pavo {

void SGame::Update(float dt) {
    if (m_hud) m_hud->Update(dt);
}

void SGame::Free() {
    if (m_hud) m_hud->Free();
    m_hud.Reset();
    m_canvas = nullptr;
    m_canvasHud = nullptr;
}

}  // namespace Pavo
