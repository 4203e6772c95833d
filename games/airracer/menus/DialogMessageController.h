#pragma once

#include <string>
#include <utility>

#include "platform/scene/Component.h"
#include "platform/tween/TweenAnimation.h"
#include "platform/ui/Text.h"

namespace TQVarlowRacer {

/// A question with a yes and a no.
class DialogMessageController final : public engine::Component {
public:
    static void Describe(engine::Type<DialogMessageController>& type);

    /// Opens a copy of the template.
    static void Ask(const engine::SceneObject& dialogTemplate, std::string message, engine::Callback<> onAccept);

    void SetMessage(std::string message) { messageText->text = std::move(message); }
    void OnAccept(engine::Callback<> callback) { callbackFct = std::move(callback); }
    void Yes();  ///< Leaves the dialog open.
    void Close() { Destroy(object()); }

    engine::Ref<engine::TweenAnimation> fadeTween, scaleTween;
    engine::Ref<engine::SceneObject> background;
    engine::Ref<engine::Text> messageText;

private:
    void OnEnable() override;
    void OnStart() override;

    engine::Callback<> callbackFct;
};

}  // namespace TQVarlowRacer
