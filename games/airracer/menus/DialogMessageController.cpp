/*
 * Shows a question and runs a callback when it is accepted. Ask clones a template, then fills in
 * the message and the callback; enabling the dialog replays its fade and scale tweens.
 */
#include "games/airracer/menus/DialogMessageController.h"

#include "container/Debug.h"

namespace TQVarlowRacer {

using namespace engine;

void DialogMessageController::Describe(engine::Type<DialogMessageController>& type) {
    type.Field("fadeTween", &DialogMessageController::fadeTween)
        .Field("scaleTween", &DialogMessageController::scaleTween)
        .Field("background", &DialogMessageController::background)
        .Field("messageText", &DialogMessageController::messageText)
        .Method("SetMessage", &DialogMessageController::SetMessage)
        .Method("Yes", &DialogMessageController::Yes)
        .Method("Close", &DialogMessageController::Close);
}

void DialogMessageController::Ask(const SceneObject& dialogTemplate, std::string message, Callback<> onAccept) {
    // The template must carry this component, since it is looked up on the copy.
    auto& dialog = Clone(dialogTemplate).RequireComponent<DialogMessageController>();
    dialog.SetMessage(std::move(message));
    dialog.OnAccept(std::move(onAccept));
}

void DialogMessageController::OnEnable() {
    background->SetActive(true);
    fadeTween->Restart();
    scaleTween->Restart();
}

void DialogMessageController::OnStart() {
    fadeTween->Play();
    scaleTween->Play();
}

void DialogMessageController::Yes() {
    // A dialog opened without Ask or OnAccept has no callback, so Yes logs a warning and does
    // nothing else.
    if (!callbackFct) return Debug::LogWarning("No callback assigned.");
    callbackFct();
}

}  // namespace TQVarlowRacer
