#pragma once

#include <string>
#include <vector>

#include "games/match3/content/CmsData.h"
#include "games/match3/location/Slide.h"
#include "platform/core/math/Curve.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace Match3 {

class CharacterController;

/// Draws a dialogue: the line, the speaker's name on its side, the speaker's pose and face, and the slides that bring
/// the two characters in from the sides and the box up from below.
class DialogueController final : public engine::Component {
public:
    static constexpr float CHARACTER_WIDTH = 50;

    static void Describe(engine::Type<DialogueController>& type);

    /// Shows the line at `position`: a speaker who is not the right character speaks on the left.
    void UpdateDialogue(const std::vector<StoryBeatLine>& lines, int position);
    void UpdateSpeakerTitle(const std::string& name, bool isRight);
    void UpdateDialogueText(const std::string& text);
    void UpdateCharacterPose(CharacterController& character, PoseId pose, MoodId mood);
    void UpdateCharacterFocus(CharacterController&, CharacterController&) {}
    void ShowCharacters(bool animate);
    void ShowUi(bool animate);

    engine::Ref<engine::SceneObject> m_leftSpeakerLabel, m_rightSpeakerLabel;  ///< Each with a label inside.
    engine::Ref<engine::Text> m_dialogueText;
    engine::Ref<engine::SceneObject> m_dialogueBox;
    engine::Ref<CharacterController> m_rightCharacter, m_leftCharacter;
    engine::Ref<CharacterController> m_rightController, m_leftController;
    engine::Curve m_animation = engine::Curve::EaseInOut(0, 0, 1, 1);  ///< Over 0 to 1, for every slide.
    float m_characterTweenDuration = 1.25f;                            ///< Seconds.
    float m_uiTweenDuration = 1;                                       ///< Seconds.

private:
    /// A slide that has not landed yet: a new opening lands it first, so that it reads the true resting places.
    struct Landing {
        engine::Ref<engine::SceneObject> object;
        SlideAxis axis;
        float end;
    };

    void TweenCharactersToPosX(engine::SceneObject& character, float startX, float endX, float duration);
    void TweenUiToPosY(engine::SceneObject& rectangle, float startY, float endY, float duration);
    void StartSlide(engine::SceneObject& object, SlideAxis axis, float start, float end, float duration);
    void LandSlides();

    std::vector<Landing> landings;
};

}  // namespace Match3
