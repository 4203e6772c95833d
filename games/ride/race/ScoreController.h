#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/ui/Text.h"

namespace QBTrundleLine {

/// The modal that starts a race when tapped.
class StartRaceModalController final : public engine::Component {
public:
    static void Describe(engine::Type<StartRaceModalController>& type);

    /// Raises `OnTapEvent` and goes.
    void Continue();

    engine::Event<> OnTapEvent;
};

/// The panel after a race: the score, the high score and, for a new record, a celebration; then continue or race
/// again.
class ScoreController final : public engine::Component {
public:
    static void Describe(engine::Type<ScoreController>& type);

    void InitScorePanel(int score);
    /// Continue: the world is put back, and the panel slides out and raises `OnComplete`.
    void Kill();
    /// Slides out and raises `OnCompleteButRaceAgain`.
    void RaceAgain();

    engine::Ref<engine::Text> largeScoreText, highScoreText;
    engine::Ref<engine::SceneObject> newRecordLogo, cornerHighScoreLogo, continueButton, raceAgainButton, scorePanel,
        blocker, nrAura, nrLabel;
    int currentScore = 0, highScore = 0;
    engine::Event<> OnComplete, OnCompleteButRaceAgain;

private:
    void ShowResult(bool isNewRecord);
    void NewHighScore();
    engine::Routine HangNewRecord();
    void MoveLargeLogo();
    void Completed();
    void SlideOut(const engine::Event<>& then);
    void Close(const engine::Event<>& then);

    bool closing = false;
};

/// A stand that shows the score panel with a set score, to look at it alone.
class ScoreTestImplementation final : public engine::Component {
public:
    static void Describe(engine::Type<ScoreTestImplementation>& type);

    engine::Ref<ScoreController> scoreGO;  ///< The template.
    int score = 0;

private:
    void OnEnable() override;
    bool wasEnabled = false;
};

/// The HUD's count of points, with a "+3" or "-5" icon for each change.
class PointCounterController final : public engine::Component {
public:
    static void Describe(engine::Type<PointCounterController>& type);

    void AddPoints(int diff);
    void SubtractPoints(int diff);
    void AddCheatPoints();

    engine::Ref<engine::Text> pointText;
    engine::Ref<engine::SceneObject> changedPointsIconTemplate;
    int lastSavedPoints = 0;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void AddIcon(const std::string& text);
};

/// An icon that floats off the point counter, and goes at the end of its animation.
class ChangedPointsIconController final : public engine::Component {
public:
    static void Describe(engine::Type<ChangedPointsIconController>& type);

    void SetAmount(const std::string& text);
    void KillMe();

    engine::Ref<engine::Text> textLabel;
};

}  // namespace QBTrundleLine
