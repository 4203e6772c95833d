/*
 * Shows timed questions over the video and clears them away again. Each update asks `DueQuestion`
 * for one that fits the song time, and `ShowQuestion` then fades the panel in and clones a button
 * for each option. The time limit or a click on an answer leads to `EndQuestion`. The `spawned`
 * mark is kept in the question itself and cleared when the controller starts.
 */
#include "frameworks/musicvideo/interactive/Quiz.h"

#include "frameworks/musicvideo/Lists.h"
#include "frameworks/musicvideo/effects/ButtonParticle.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace MusicVideo {

using namespace engine;

namespace {

constexpr float kFadeSeconds = 0.25f;

}  // namespace

void Question::Describe(Type<Question>& type) {
    type.Field("timecode", &Question::timecode)
        .Field("duration", &Question::duration)
        .Field("videoIndex", &Question::videoIndex)
        .Field("spawned", &Question::spawned)
        .Field("spawnPos", &Question::spawnPos)
        .Field("questionImg", &Question::questionImg)
        .Field("optionImgLst", &Question::optionImgLst)
        .Field("correctAnswer", &Question::correctAnswer)
        .Field("cannotBeWrong", &Question::cannotBeWrong)
        .Field("successEffect", &Question::successEffect)
        .Field("failureEffect", &Question::failureEffect);
}

void QuestionController::Describe(Type<QuestionController>& type) {
    type.Field("vpc", &QuestionController::vpc)
        .Field("questionLst", &QuestionController::questionLst)
        .Field("questionIMG", &QuestionController::questionIMG)
        .Field("questionBtnGO", &QuestionController::questionBtnGO)
        .Field("answersPanel", &QuestionController::answersPanel)
        .Method("HideQuestion", &QuestionController::HideQuestion);
}

void QuestionController::OnStart() {
    RequireComponent<CanvasGroup>().alpha = 0;
    for (const QuestionObj& group : questionLst) {
        for (const Ref<Question>& question : group.qoLst) question->spawned = false;
    }
}

void QuestionController::OnUpdate() {
    if (const Ref<Question> question = DueQuestion()) ShowQuestion(*question);
}

Ref<Question> QuestionController::DueQuestion() const {
    if (!vpc->GetActiveVideoPlayer()) return nullptr;
    const int group = questionLst.size() < 2 ? 0 : vpc->ShownAngle();
    if (!HasIndex(questionLst, group)) return nullptr;

    const float now = vpc->SongTime();
    for (const Ref<Question>& question : questionLst[group].qoLst) {
        // A question at 10 with a duration of 5 is due from 10 up to, but not including, 15. Those
        // already shown or missed are passed over.
        if (question->spawned || now >= question->timecode + question->duration) continue;
        // The first question left decides alone: if it still lies ahead, the search ends. Each
        // list must therefore be in order of time, or a later question placed first would hold
        // back an earlier one.
        return question->timecode <= now ? question : nullptr;
    }
    return nullptr;
}

void QuestionController::ShowQuestion(Question& question) {
    // A question may become due while another is showing. Its buttons and time limit must go
    // first, or the old limit would end the new question.
    ClearAnswers();
    question.spawned = true;
    FadeTo(1);
    // The limit runs from the moment of showing. After a seek to 12, a question due from 10 with a
    // duration of 5 stays until about 17.
    timeLimit = Tween::Interval(*this, question.duration).OnComplete({this, &QuestionController::EndQuestion});

    questionIMG->sprite = question.questionImg;
    questionIMG->SetNativeSize();
    questionIMG->transform().SetLocalPosition(question.spawnPos.WithZ());
    for (int index = 0; index < std::ssize(question.optionImgLst); ++index) AddAnswer(question, index);
}

void QuestionController::AddAnswer(const Question& question, int index) {
    SceneObject& answer = Clone(*questionBtnGO, answersPanel->transform());
    currentAnswerBtns.push_back(answer);
    Image& image = answer.RequireComponent<Image>();
    image.sprite = question.optionImgLst[index];
    image.SetNativeSize();
    answer.RequireComponent<Button>().onClick.Add(this, &QuestionController::HideQuestion);

    // Options count from 0. The clone's `ButtonParticle` fires the burst at the click; only its
    // template is chosen here.
    const bool isRight = index == question.correctAnswer || question.cannotBeWrong;
    answer.RequireComponent<ButtonParticle>().ChangeParticle(isRight ? question.successEffect : question.failureEffect);
}

void QuestionController::HideQuestion() {
    if (object().IsActive()) EndQuestion();
}

void QuestionController::EndQuestion() {
    FadeTo(0);
    ClearAnswers();
}

void QuestionController::ClearAnswers() {
    // After a click the limit is still running, and left alone it would later close whichever
    // question was showing then.
    timeLimit.Kill();
    // The member is emptied before the loop, which walks the old list.
    for (const Ref<SceneObject>& answer : std::exchange(currentAnswerBtns, {})) Destroy(answer);
}

void QuestionController::FadeTo(float alpha) {
    Tween::Fade(RequireComponent<CanvasGroup>(), alpha, kFadeSeconds).SetEase(Ease::Linear);
}

}  // namespace MusicVideo
