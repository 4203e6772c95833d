/*
 * Turns and pulses two glows while the title is idle, and on the start click moves on to the home
 * screen and asks for the intro.
 */
#include "games/detective/menus/ScreenSplash.h"

#include "frameworks/stagekit/screens/ScreenManager.h"
#include "games/detective/app/Constants.h"
#include "games/detective/sound/NivraSoundManager.h"
#include "platform/render/Camera.h"

namespace NivraOstrell {

void ScreenSplash::Init() {
    ScreenBase::Init();
    glow1 = TweenAt(*this, "holder/footer/glow1");
    glow2 = TweenAt(*this, "holder/footer/glow2");
}

void ScreenSplash::Update(float dt) {
    ScreenBase::Update(dt);
    AdvancePhase(phase1, 2 * dt);
    AdvancePhase(phase2, 3 * dt);
    // The phases above advance in other states too, but turning and scaling wait for idle.
    if (state() != SCREEN_STATE::IDLE) return;
    Spin(*glow1, 10 * dt);
    Spin(*glow2, 20 * dt);
    // The sine swings the scale between 0.5 and 0.7; the second glow runs from 0.4 to 0.6 at its
    // own pace.
    glow1->SetScale(0.6f + 0.1f * std::sin(phase1));
    glow2->SetScale(0.5f + 0.1f * std::cos(phase2));
}

void ScreenSplash::StartClick() {
    if (const auto camera = engine::SceneObject::Find("UI Camera")) {
        camera->RequireComponent<engine::Camera>().clearMode = engine::ClearMode::DepthOnly;
    }
    NivraSoundManager::PlayInterfaceSFX("click");
    StageKit::ScreenManager::OpenScreen(SCREEN::HOME, true, true);
    // While the wipe runs this is refused, and the home screen opens the intro when it is over.
    StageKit::ScreenManager::OpenScreen(SCREEN::INTRO);
}

}  // namespace NivraOstrell
