#include "games/towerdefence/gui/GuiHudDialogue.h"

#include "games/towerdefence/core/Cutscenes.h"
#include "platform/scene/SceneObject.h"

namespace Kz9Tower {

void GuiHudDialogue::OnPress(const std::string& name) {
    if (name == "mcGuiBtnSkip") OnResumeScreen();
}

void GuiHudDialogue::OnFinishScreen() {
    MenuScreen::OnFinishScreen();
    const engine::Ref<engine::SceneObject> holder = engine::SceneObject::Find("TimelineListener");
    // The level frees this overlay as it starts, so nothing of it is used after this call.
    if (const auto listener = holder ? holder->GetComponent<TimelineListener>() : nullptr) listener->SkipIntro();
}

}  // namespace Kz9Tower
