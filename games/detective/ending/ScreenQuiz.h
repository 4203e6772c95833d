/*
 * Declares the quiz screen's state: references that the content fills in through Describe, and
 * handles that Init looks up beneath holder. The answers run parallel to optionButtons and to the
 * quiz's pictures and scales, so one index serves them all.
 */
#pragma once

#include "frameworks/stagekit/screens/ScreenBase.h"
#include "games/detective/app/ScreenTools.h"
#include "games/detective/mystery/MysteryScript.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace NivraOstrell {

/// The question that can end a stage. Wrong answers fade away until the right one is picked.
class ScreenQuiz final : public StageKit::ScreenBase {
public:
    static void Describe(engine::Type<ScreenQuiz>& type);

    // The index is the button's place in optionButtons. One out of range is ignored.
    void OnButtonPress(int index);

    std::vector<engine::Ref<engine::Button>> optionButtons;  ///< Each has a child "icon".
    engine::Ref<engine::RectTransform> holder;
    engine::Ref<engine::Text> labelText;
    engine::Ref<engine::Text> dialogueText;

private:
    // The card is the button's own object and the icon its child, so the two can be animated with
    // different timing.
    struct Answer {
        engine::Ref<engine::Button> button;
        engine::Ref<Tween> card;
        engine::Ref<Tween> icon;
    };

    void Init() override;
    void Update(float dt) override;
    void Dispose() override;
    void AddAnswer(engine::Button& button, engine::Ref<engine::Sprite> picture);
    void ShowButtons();
    void FadeOut(const Answer& answer);
    void Accept(const Answer& right);
    void UpdateScale();
    void OnVOText(const std::string& text);
    void OnVOEnd();
    void FinishAndClose();

    QuizGame quiz;
    std::vector<Answer> answers;
    engine::Ref<Tween> options;
    engine::Ref<Tween> footer;
    engine::Ref<Tween> bubble;
    engine::Ref<Tween> glow;
    float baseWidth = 1;
    // Set by Accept and cleared by the first voice end after it.
    bool exitOnVoComplete = false;
};

}  // namespace NivraOstrell
