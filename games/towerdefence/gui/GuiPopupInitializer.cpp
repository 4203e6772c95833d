#include "games/towerdefence/gui/GuiPopupInitializer.h"

#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/Global.h"
#include "games/towerdefence/gui/GuiEndLevel.h"
#include "games/towerdefence/gui/GuiManager.h"
#include "platform/core/Time.h"
#include "platform/core/Type.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {

void GuiPopupInitializer::Describe(engine::Type<GuiPopupInitializer>& type) {
    type.Field("screenName", &GuiPopupInitializer::screenName)
        .Field("screenType", &GuiPopupInitializer::screenType)
        .Field("canvas", &GuiPopupInitializer::canvas)
        .Field("camera", &GuiPopupInitializer::camera);
}

engine::Ref<Pavo::SScreen> GuiPopupInitializer::CreateScreen() {
    const int challenge = Global::Current().challenge;
    switch (screenType) {
        case Screen::WIN:
            if (Global::Current().level == Constants::ENDLESS_LEVEL) {
                if (const auto existing = GuiEndLevelEndless::instance()) return existing;
                own = Pavo::MakeScreen<GuiEndLevelEndless>();
                return own.ref();
            }
            if (const auto existing = GuiEndLevel::instance()) return existing;
            own = Pavo::MakeScreen<GuiEndLevel>(challenge != 0);
            return own.ref();
        case Screen::LOSE:
            if (const auto existing = GuiTryAgain::instance()) return existing;
            own = Pavo::MakeScreen<GuiTryAgain>(challenge == 1);
            return own.ref();
        default:
            // The dialogue and level-name screens are not part of this game yet; a plain clip stands in its place.
            own = Pavo::MakeScreen<Pavo::SScreen>(screenName);
            return own.ref();
    }
}

void GuiPopupInitializer::OnEnable() {
    if (built) return;
    built = CreateScreen();
    if (!built) return;
    if (canvas) {
        built->SetParent(canvas->object());
        canvas->SetWorldCamera(camera);
    }
    if (const engine::Ref<GuiManager> router = GuiManager::instance()) router->AddExtraScreenReference(*built);
}

void GuiPopupInitializer::OnUpdate() {
    if (built) built->Update(engine::Time::Delta() * 1000);
}

void GuiPopupInitializer::OnDestroy() {
    if (built)
        if (const engine::Ref<GuiManager> router = GuiManager::instance()) router->RemoveExtraScreenReference(*built);
    // Freed here, so that no screen outlives the scene that showed it.
    if (own) own->Free();
    own = nullptr;
    built = nullptr;
}

}  // namespace Kz9Tower
