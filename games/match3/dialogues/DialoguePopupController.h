#pragma once

#include <string>

#include "games/match3/content/ContentTables.h"
#include "platform/scene/Component.h"

namespace Match3 {

class DialogueController;
class SceneTransition;

/// The dialogue popup of a location scene. A beat plays once (in the prologue plaza, on every visit): it is marked
/// seen as it opens. While it shows, the picture cannot be dragged and the HUD is hidden and off.
class DialoguePopupController final : public engine::Component {
public:
    static constexpr int INTRO_DELAY = 2;  ///< Seconds before a location's intro.

    static void Describe(engine::Type<DialoguePopupController>& type);
    static engine::Ref<DialoguePopupController> Instance();

    void TriggerIntro(float delay);
    void TriggerOutro(float delay);
    /// Opens the beat if it may show now and no dialogue is open.
    void TriggerDialogue(const std::string& taskId, HotspotInteractionType type, float delay);
    /// In a finished location only its outro may show; otherwise any beat with lines that is not seen yet.
    bool HasDialogueToShow(const std::string& taskId, HotspotInteractionType type) const;
    /// The next line, or what follows the end of the beat.
    void OnContinueClick();
    /// Selects the beat and shows its first line.
    void InitDialogue(const StoryBeat& beat);
    void HidePopup();
    void ToggleSceneInteraction(bool interactive);
    bool IsOpen() const { return m_isOpen; }

    engine::Ref<engine::SceneObject> m_dialogueUi;  ///< The box and its labels.
    engine::Ref<engine::SceneObject> m_characters;  ///< The two characters of the conversation.
    engine::Ref<DialogueController> m_dialogueController;
    engine::Ref<SceneTransition> m_sceneTransition;  ///< Where the prologue plaza leads when its dialogue ends.
    int m_lineIdx = 0;
    StoryBeat m_selectedStory;
    bool m_isOpen = false;

private:
    void OnCreate() override;
    void OnStart() override;
    engine::Routine ShowPopup(StoryBeat beat, float delay);
    /// What the end of the selected beat leads to.
    void FinishBeat();
    void ShowLine();
};

/// "BRISAS_STUDIO_INTRO", "BRISAS_STUDIO_OUTRO": the ids of the current location's first and last dialogues.
std::string IntroId();
std::string OutroId();

}  // namespace Match3
