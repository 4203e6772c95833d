/*
 * Puts one dialogue line on screen and starts the opening slides. A line update picks the side
 * from the speaker, then sets the pose, the text and the title for that side. The slides run as
 * routines under one shared name, with their end points kept in a list, so that they can be
 * stopped together and put at rest before new ones measure where things stand.
 */
#include "games/match3/dialogues/DialogueController.h"

#include "frameworks/common/TextLabels.h"
#include "games/match3/characters/CharacterController.h"
#include "platform/scene/RectTransform.h"

namespace Match3 {
namespace {

constexpr const char* kSlide = "slide";

// Inactive labels are searched too, because the popup fills in the first line before it shows the
// dialogue.
engine::Ref<engine::Text> LabelIn(const engine::Ref<engine::SceneObject>& holder) {
    return holder ? holder->GetComponentInChildren<engine::Text>(engine::Inactive::Include) : nullptr;
}

}  // namespace

void DialogueController::Describe(engine::Type<DialogueController>& type) {
    type.Field("m_leftSpeakerLabel", &DialogueController::m_leftSpeakerLabel)
        .Field("m_rightSpeakerLabel", &DialogueController::m_rightSpeakerLabel)
        .Field("m_dialogueText", &DialogueController::m_dialogueText)
        .Field("m_dialogueBox", &DialogueController::m_dialogueBox)
        .Field("m_rightCharacter", &DialogueController::m_rightCharacter)
        .Field("m_leftCharacter", &DialogueController::m_leftCharacter)
        .Field("m_rightController", &DialogueController::m_rightController)
        .Field("m_leftController", &DialogueController::m_leftController)
        .Field("m_animation", &DialogueController::m_animation)
        .Field("m_characterTweenDuration", &DialogueController::m_characterTweenDuration)
        .Field("m_uiTweenDuration", &DialogueController::m_uiTweenDuration);
}

void DialogueController::UpdateDialogue(const std::vector<StoryBeatLine>& lines, int position) {
    // A position outside the list, or an empty list, leaves the last line on screen.
    if (position < 0 || position >= static_cast<int>(lines.size())) return;
    const StoryBeatLine& line = lines[static_cast<std::size_t>(position)];
    const bool isRight = m_rightCharacter && line.Speaker() == m_rightCharacter->id;
    const engine::Ref<CharacterController>& speaker = isRight ? m_rightCharacter : m_leftCharacter;
    if (speaker) UpdateCharacterPose(*speaker, line.Pose(), line.Mood());
    UpdateDialogueText(line.m_line);
    // The title names the character who stands on the chosen side. If the left one is VESKA and
    // the line belongs to PERRIN, who is not on the right, the title reads VESKA. The line's own
    // speaker is used only when that side has no character.
    UpdateSpeakerTitle(speaker ? NameOf(speaker->id) : NameOf(line.Speaker()), isRight);
}

void DialogueController::UpdateSpeakerTitle(const std::string& name, bool isRight) {
    const engine::Ref<engine::SceneObject>& shown = isRight ? m_rightSpeakerLabel : m_leftSpeakerLabel;
    if (m_rightSpeakerLabel) m_rightSpeakerLabel->SetActive(isRight);
    if (m_leftSpeakerLabel) m_leftSpeakerLabel->SetActive(!isRight);
    Common::SetText(LabelIn(shown), name);
}

void DialogueController::UpdateDialogueText(const std::string& text) { Common::SetText(m_dialogueText, text); }

void DialogueController::UpdateCharacterPose(CharacterController& character, PoseId pose, MoodId mood) {
    character.SetPose(pose);
    character.SetMood(mood);
}

// Landing comes first even without animation, so that the characters stand at their resting
// places.
void DialogueController::ShowCharacters(bool animate) {
    LandSlides();
    const struct {
        engine::Ref<CharacterController> character;
        float side;
    } order[] = {{m_leftCharacter, -1}, {m_rightCharacter, 1}};
    for (const auto& [character, side] : order) {
        if (!character) continue;
        character->object().SetActive(true);
        if (!animate) continue;
        // The current position is taken as the resting place, which holds only because earlier
        // slides have landed. A left character resting at -30 starts at -80, and a right one at 30
        // starts at 80.
        const float endX = character->transform().localPosition().x;
        TweenCharactersToPosX(character->object(), endX + side * CHARACTER_WIDTH, endX, m_characterTweenDuration);
    }
}

void DialogueController::ShowUi(bool animate) {
    if (!m_dialogueBox) return;
    if (!animate) {
        m_dialogueBox->SetActive(true);
        return;
    }
    LandSlides();
    const float boxHeight = m_dialogueBox->rect().size().y;
    for (const engine::Ref<engine::SceneObject>& label : {m_rightSpeakerLabel, m_leftSpeakerLabel}) {
        if (!label) continue;
        const float endY = label->rect().anchoredPosition().y;
        // A label also drops by its own height: resting at 210, 40 high, with a box of 200, it
        // starts at -30.
        TweenUiToPosY(*label, endY - boxHeight - label->rect().size().y, endY, m_uiTweenDuration);
    }
    const float endY = m_dialogueBox->rect().anchoredPosition().y;
    TweenUiToPosY(*m_dialogueBox, endY - boxHeight, endY, m_uiTweenDuration);
}

void DialogueController::TweenCharactersToPosX(engine::SceneObject& character, float startX, float endX,
                                               float duration) {
    StartSlide(character, SlideAxis::LocalX, startX, endX, duration);
}

void DialogueController::TweenUiToPosY(engine::SceneObject& rectangle, float startY, float endY, float duration) {
    StartSlide(rectangle, SlideAxis::AnchoredY, startY, endY, duration);
}

void DialogueController::StartSlide(engine::SceneObject& object, SlideAxis axis, float start, float end,
                                    float duration) {
    // The end is noted so that LandSlides can finish the move early. An entry stays listed after
    // its slide has run out, and landing it again just sets the same end.
    landings.push_back({&object, axis, end});
    StartRoutine(Slide(&object, axis, start, end, duration, m_animation), kSlide);
}

void DialogueController::LandSlides() {
    // Stopping comes first, or a running slide could move its object again after it was landed.
    // This covers all slides, of characters, labels and box alike.
    StopRoutines(kSlide);
    for (const Landing& landing : landings) {
        if (landing.object) SetSlideCoordinate(*landing.object, landing.axis, landing.end);
    }
    landings.clear();
}

}  // namespace Match3
