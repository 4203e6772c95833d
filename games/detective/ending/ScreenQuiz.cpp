/*
 * Runs the closing question from its first line to eventQuizComplete. Init fills one answer per
 * button, hidden and disabled, and a timer later reveals them through ShowButtons. A wrong press
 * fades that answer and leaves the rest in play; the right one goes to Accept, which retires them
 * all and starts the farewell. Voice events drive the speech bubble and, once exitOnVoComplete is
 * set, the ending too, with a timer as the fallback.
 */
#include "games/detective/ending/ScreenQuiz.h"

#include "games/detective/app/ConstantsEvent.h"
#include "games/detective/mystery/MysteryManager.h"
#include "games/detective/sound/NivraSoundManager.h"
#include "platform/ui/Image.h"

namespace NivraOstrell {
namespace {

constexpr float kSecondsBeforeAnswers = 1;
constexpr float kSecondsBetweenAnswers = 0.2f;
constexpr float kSecondsAfterLastLine = 1;
constexpr float kLongestFarewell = 5;

// Clears the queue first, so the reply to a press doesn't wait behind lines queued earlier.
void PlayVO(const VOLines& lines) {
    NivraSoundManager::ClearVOQueue();
    NivraSoundManager::Say(lines);
}

}  // namespace

void ScreenQuiz::Describe(engine::Type<ScreenQuiz>& type) {
    type.Base<ScreenBase>()
        .Field("optionButtons", &ScreenQuiz::optionButtons)
        .Field("holder", &ScreenQuiz::holder)
        .Field("labelText", &ScreenQuiz::labelText)
        .Field("dialogueText", &ScreenQuiz::dialogueText)
        .Method("onButtonPress", &ScreenQuiz::OnButtonPress);
}

void ScreenQuiz::Init() {
    ScreenBase::Init();
    // Copied into the screen, so later steps read the same quiz even if the current mystery or
    // stage changes.
    quiz = Mystery().curMysteryScript->levels.at(Mystery().stageIndex()).quiz;
    labelText->text = quiz.objectName;
    options = TweenAt(*holder, "options");
    footer = TweenAt(*holder, "footer");
    glow = TweenAt(*options, "glow");
    bubble = TweenAt(*footer, "dialogue");
    // Read as the unscaled reference width that UpdateScale divides by.
    baseWidth = options->rect().size().x;
    glow->SetAlpha(0);
    bubble->SetScale(0);
    // AddAnswer appends, so the count of answers so far is the index of the next picture: the
    // first button gets objects 0, the second objects 1. There must be a picture for each button.
    for (const auto& button : optionButtons) AddAnswer(*button, quiz.objects.at(answers.size()));

    Hub().eventNewVOText.Add(this, &ScreenQuiz::OnVOText);
    NivraSoundManager::OnVOEnd().Add(this, &ScreenQuiz::OnVOEnd);
    UpdateScale();
    PlayVO(quiz.introVOLines);
    tweener.Timer(kSecondsBeforeAnswers).OnComplete({this, &ScreenQuiz::ShowButtons});
}

void ScreenQuiz::AddAnswer(engine::Button& button, engine::Ref<engine::Sprite> picture) {
    // This reference is good only until the next emplace_back, which may move the elements, so it
    // must not be kept beyond this call.
    const Answer& answer = answers.emplace_back(Answer{button, TweenOf(button.object()), TweenAt(button, "icon")});
    button.SetInteractable(false);
    answer.card->SetScale(0.5f);
    answer.card->SetAlpha(0);
    answer.icon->SetScale(50);
    answer.icon->SetAlpha(0);
    auto& image = answer.icon->RequireComponent<engine::Image>();
    image.sprite = picture;
    image.SetNativeSize();
}

void ScreenQuiz::ShowButtons() {
    for (std::size_t i = 0; i < answers.size(); ++i) {
        // The answers arrive one after another: for the third, i is 2 and the delay 0.4, so its
        // card starts at 0.45 s and its icon at 0.55 s.
        const float delay = kSecondsBetweenAnswers * static_cast<float>(i);
        answers[i].button->SetInteractable(true);
        tweener.Tween({answers[i].card, 1, Ease::ElasticOut, delay + 0.05f}, {{"scale", 1}, {"alpha", 1}});
        tweener.Tween({answers[i].icon, 0.75f, Ease::BackOut, delay + 0.15f},
                      {{"scale", 100 * quiz.objectScale.at(i)}, {"alpha", 1}});
    }
}

void ScreenQuiz::OnButtonPress(int index) {
    // The index comes from the scene's button binding, so it is checked before it reaches the
    // vector.
    if (index < 0 || index >= std::ssize(answers)) return;
    if (index == quiz.correctIndex) return Accept(answers[index]);
    NivraSoundManager::PlayWrongSFX();
    PlayVO(quiz.failVOLines);
    FadeOut(answers[index]);
}

// Disables the button at once, so an answer can't be picked again while it is still fading.
void ScreenQuiz::FadeOut(const Answer& answer) {
    answer.button->SetInteractable(false);
    tweener.Tween({answer.card, 1, Ease::ElasticOut}, {{"alpha", 0}});
    tweener.Tween({answer.icon, 0.75f, Ease::BackOut}, {{"alpha", 0}});
}

void ScreenQuiz::Accept(const Answer& right) {
    NivraSoundManager::PlayGoodJobSFX();
    PlayVO(quiz.exitVOLines);
    for (const Answer& answer : answers) {
        // Compares addresses, not contents, so the argument must be an element of answers; a copy
        // would make the right answer fade with the others.
        if (&answer != &right) FadeOut(answer);
    }
    right.button->SetInteractable(false);
    tweener.Tween({right.card, 0.25f, Ease::InOut},
                  {{"anchoredX", 0}, {"anchoredY", 0}, {"alpha", 0}, {"scale", 1.5f}});
    Flash(tweener, *glow);
    // Set after PlayVO has cleared the old lines, so that an end reported for those would not
    // count as the end of the farewell.
    exitOnVoComplete = true;
    // Ends the quiz after 5 seconds even if no voice end is reported; otherwise OnVOEnd swaps in
    // the shorter wait.
    tweener.Timer(kLongestFarewell).OnComplete({this, &ScreenQuiz::FinishAndClose});
}

void ScreenQuiz::OnVOText(const std::string& text) {
    dialogueText->text = text;
    bubble->SetScale(0.5f);
    tweener.Tween({bubble, 0.25f, Ease::BackOut}, {{"scale", 1}});
}

void ScreenQuiz::OnVOEnd() {
    bubble->SetScale(0);
    // This timer replaces the long one, so the quiz finishes once.
    if (std::exchange(exitOnVoComplete, false))
        tweener.Timer(kSecondsAfterLastLine).OnComplete({this, &ScreenQuiz::FinishAndClose});
}

void ScreenQuiz::FinishAndClose() {
    // Both listeners go before the event is raised, so a late voice line can't reach this screen
    // or start another ending.
    Hub().eventNewVOText.RemoveAll(*this);
    NivraSoundManager::OnVOEnd().RemoveAll(*this);
    Events().eventQuizComplete.Raise();
}

void ScreenQuiz::Update(float dt) {
    ScreenBase::Update(dt);
    Spin(*glow, 30 * dt);
    UpdateScale();
}

// Runs each frame to follow changes in the holder's size. The offset scales too: with a base width
// of 800 and a layout width of 400, the scale is 0.5 and the options sit at 50.
void ScreenQuiz::UpdateScale() {
    const float scale = LayoutWidth(*holder) / baseWidth;
    options->SetScale(scale);
    options->SetAnchoredY(100 * scale);
    footer->SetScale(scale);
}

void ScreenQuiz::Dispose() { NivraSoundManager::ClearVOQueue(); }

}  // namespace NivraOstrell
