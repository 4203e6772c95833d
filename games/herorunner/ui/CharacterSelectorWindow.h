#pragma once

#include <string>
#include <vector>

#include "frameworks/vyk/ui/EventControls.h"
#include "frameworks/vyk/windows/BaseWindow.h"
#include "platform/animation/Animator.h"

namespace Kestro {

/// The choice of a hero before a level. Play waits for a choice; play and back act once, the back key too.
class CharacterSelectorWindow final : public VYK::BaseWindow {
public:
    static void Describe(engine::Type<CharacterSelectorWindow>& type);

    void OnCharacterSelect(int index);
    void OnClickPlay();
    void OnClickBack();
    bool OnBackButton() override;
    void SendAnalytics() const;
    /// "Kestro", "Torvel", or for any other index "Nimbra-Drevik".
    static std::string CharacterName(int index);

    std::vector<engine::Ref<engine::Animator>> charactersAnimator;  ///< One portrait a hero.
    engine::Ref<engine::SceneObject> confirmationButton;
    engine::Ref<VYK::EventButton> playBtn;
    engine::Ref<engine::Animator> buttonAnimator;
    std::string LevelID;
    int WantedKestroIndex() const { return wantedKestroIndex; }

private:
    void OnStart() override;
    /// Leaves for the level map, once.
    void Back();

    bool hasClick = false;
    int currentSelectionPriority = 0;
    int wantedKestroIndex = -1;
};

}  // namespace Kestro
