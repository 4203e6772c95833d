#pragma once

#include "frameworks/musicvideo/menus/CallToAction.h"
#include "frameworks/musicvideo/menus/RadioButton.h"

namespace MusicVideo {

class SwitchLinkButtonController;

/// One of a row of buttons, of which the chosen one stays down.
class SwitchLinkButton final : public RadioButton {
public:
    static void Describe(engine::Type<SwitchLinkButton>& type);

    /// Chooses this link, unless it is the chosen one already.
    void SwitchLink();

    engine::Ref<SwitchLinkButtonController> slbc;
    engine::Event<> OnClicked;
};

/// Keeps a row of links exclusive. Until the first choice, a hand shows whenever its three prompts all nudge.
class SwitchLinkButtonController final : public engine::Component {
public:
    static void Describe(engine::Type<SwitchLinkButtonController>& type);

    /// Lets every link up. The first call also removes the prompts and the hands.
    void ResetAll();
    /// Chooses the link after the one at `index`.
    void LinkChange();
    void UpdateIndex(int value) { index = value; }

    std::vector<engine::Ref<SwitchLinkButton>> slbs;
    std::vector<engine::Ref<CallToAction>> ctas;
    std::vector<engine::Ref<engine::SceneObject>> handCtas;

private:
    void OnStart() override { FadeHand(); }
    void OnUpdate() override;

    void FadeHand();

    bool firstTap = false;
    bool allNudge = false;
    int index = 0;
    int hand = 0;
};

}  // namespace MusicVideo
