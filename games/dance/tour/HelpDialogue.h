#pragma once

#include "platform/scene/RectTransform.h"
#include "platform/ui/Text.h"

namespace Tressol::Nivra::UI {

/// The tour's speech bubble.
class HelpDialogue final : public engine::Component {
public:
    static void Describe(engine::Type<HelpDialogue>& type);

    void EnableSkip(bool on) { SkipButton->SetActive(on); }
    void UpdateText(const std::string& text) { helpText->text = text; }
    /// Takes the pivot and the anchors of `place`.
    void UpdatePosition(const engine::RectTransform& place);

    engine::Ref<engine::SceneObject> SkipButton;
    engine::Ref<engine::RectTransform> dialogueRect;
    engine::Ref<engine::Text> helpText;
};

}  // namespace Tressol::Nivra::UI
