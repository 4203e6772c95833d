#pragma once

#include "frameworks/musicvideo/player/VideoPlayerController.h"
#include "platform/ui/Image.h"

namespace MusicVideo {

/// A picture question with picture answers.
class Question final : public engine::DataAsset {
public:
    static void Describe(engine::Type<Question>& type);

    float timecode = 0;  ///< The song time from which it can come up,
    float duration = 0;  ///< and for how long. Once it is up, it stays as many seconds.
    int videoIndex = 0;  ///< For its author: it is its group that ties it to an angle.
    bool spawned = false;
    engine::Vec2 spawnPos;
    engine::Ref<engine::Sprite> questionImg;
    std::vector<engine::Ref<engine::Sprite>> optionImgLst;
    int correctAnswer = 0;
    bool cannotBeWrong = false;
    engine::Ref<engine::SceneObject> successEffect;
    engine::Ref<engine::SceneObject> failureEffect;
};

/// Beside the quiz panel's canvas group: puts each question over the video at its time. It keeps no score.
class QuestionController final : public engine::Component {
public:
    /// Questions in the order in which they are to come.
    struct QuestionObj {
        static void Describe(engine::Type<QuestionObj>& type) { type.Field("qoLst", &QuestionObj::qoLst); }

        std::vector<engine::Ref<Question>> qoLst;
    };

    static void Describe(engine::Type<QuestionController>& type);

    void HideQuestion();

    engine::Ref<VideoPlayerController> vpc;
    std::vector<QuestionObj> questionLst;  ///< One group for each angle position, or one for all.
    engine::Ref<engine::Image> questionIMG;
    engine::Ref<engine::SceneObject> questionBtnGO;  ///< A template with an image, a button and a `ButtonParticle`.
    engine::Ref<engine::SceneObject> answersPanel;

private:
    void OnStart() override;
    void OnUpdate() override;

    engine::Ref<Question> DueQuestion() const;
    void ShowQuestion(Question& question);
    void AddAnswer(const Question& question, int index);
    void EndQuestion();
    void ClearAnswers();
    void FadeTo(float alpha);

    std::vector<engine::Ref<engine::SceneObject>> currentAnswerBtns;
    engine::Tween timeLimit;
};

}  // namespace MusicVideo
