/*
 * Chooses between the loss and the win display when the screen opens, then saves the player data.
 * A win runs as a chain: points go into the score, the score gives a rank, the rank gives a list
 * of stars, and timers show these one by one before the title bounces in. A loss skips the chain
 * and brings in the title at once.
 */
#include "games/flyingrunner/screens/ScreenLevelComplete.h"

#include "frameworks/qzv/Cloud.h"
#include "frameworks/qzv/tween/TweenUtils.h"
#include "games/flyingrunner/app/ConstantsEvent.h"
#include "games/flyingrunner/app/JetvaneSoundManager.h"
#include "games/flyingrunner/app/Names.h"
#include "games/flyingrunner/app/PlayerData.h"
#include "games/flyingrunner/app/SceneLookup.h"
#include "games/flyingrunner/levels/LevelBuilder.h"
#include "platform/core/Type.h"
#include "platform/input/Input.h"
#include "platform/ui/Text.h"

namespace Jetvane {

using namespace engine;

using QZV::Cloud;

namespace {

constexpr int kWinPoints = 100;
constexpr int kObjectivePoints = 50;
constexpr float kSecondsBetweenStars = 0.25f;
constexpr float kSecondsToTitle = 3;

constexpr std::string_view kTitleBurst = "Text_burst";
constexpr std::string_view kStar1 = "star_appear_1", kStar2 = "star_appear_2", kStar3 = "star_appear_3";

// The list gives the order of appearance, and a star's number is not a rank: rank 2 shows stars 2
// and 3, rank 1 shows star 1 alone. It is never empty, which ShowNextStar relies on.
std::vector<std::string_view> StarsOf(int rank) {
    if (rank == 3) return {kStar2, kStar1, kStar3};
    if (rank == 2) return {kStar2, kStar3};
    return {kStar1};
}

}  // namespace

void ScreenLevelComplete::Describe(Type<ScreenLevelComplete>& type) {
    type.Base<ScreenBase>().Method("continueClick", &ScreenLevelComplete::ContinueClick);
}

// With 5 items asked for and 4 collected, a win adds 100 - 50 = 50 points. With two missed it adds
// 0, and with more the result is negative.
int ScreenLevelComplete::PointsFor(const Level& level, int objectivesCollected) {
    if (level.type != LEVEL_TYPE::OBJECTIVE) return kWinPoints;
    return kWinPoints + (objectivesCollected - level.objectiveCount) * kObjectivePoints;
}

// The bar for rank 3 rises with difficulty: at 0.5 it is 150, so a score of 150 gives 3, 149 gives
// 2 and 99 gives 1.
int ScreenLevelComplete::RankFor(const Level& level, int score) {
    if (float(score) >= kWinPoints + kWinPoints * level.difficulty) return 3;
    return score >= kWinPoints ? 2 : 1;
}

void ScreenLevelComplete::Init() {
    ScreenBase::Init();
    title = Named("TitleText").AddComponent<QZV::GameObjectTween>();
    // A scale of 0 hides the title until it bounces in.
    title->SetScaleX(0);
    title->SetScaleY(0);
    for (const std::string_view effect : {kTitleBurst, kStar1, kStar2, kStar3}) Effect(effect).Stop();

    if (Cloud::GetBool(CLOUD::BOOL_GAME_LOSE)) {
        ShowLoss();
    } else {
        ShowWin();
    }
    // Comes last so that the rank written by ShowWin is in place when the data is saved.
    PlayerData::Save();
}

void ScreenLevelComplete::ShowLoss() {
    title->RequireComponent<Text>().text = "Try Again";
    QZV::TweenUtils::EaseBounceIn(*title, tweener);
    ChildOf(object(), "confetti_left").SetActive(false);
    ChildOf(object(), "confetti_right").SetActive(false);
}

void ScreenLevelComplete::ShowWin() {
    const int index = LevelBuilder::LevelToScene(Cloud::GetInt(CLOUD::INT_LEVEL));
    const Level level = LevelBuilder::GetLevel(index);
    const int score = Cloud::Modify(CLOUD::INT_SCORE, PointsFor(level, Cloud::GetInt(CLOUD::INT_OBJECTIVE_COUNT)));
    const int rank = RankFor(level, score);
    PlayerData::LevelRanks()[index] = rank;
    starsToShow = StarsOf(rank);
    ShowNextStar();
}

void ScreenLevelComplete::ShowNextStar() {
    // Needs at least one star in the list. Three stars come at about 0, 0.25 and 0.5 s, and the
    // title 3 s after the last.
    Effect(starsToShow.front()).Play();
    JetvaneSoundManager::PlaySFX("star_win", JetvaneSoundManager::kMenuVolume);
    starsToShow.erase(starsToShow.begin());
    if (starsToShow.empty()) {
        tweener.Timer(kSecondsToTitle).OnComplete({this, &ScreenLevelComplete::ShowTitle});
    } else {
        tweener.Timer(kSecondsBetweenStars).OnComplete({this, &ScreenLevelComplete::ShowNextStar});
    }
}

void ScreenLevelComplete::ShowTitle() {
    QZV::TweenUtils::EaseBounceIn(*title, tweener);
    Effect(kTitleBurst).Play();
}

ParticleSystem& ScreenLevelComplete::Effect(std::string_view name) const {
    return ChildOf<ParticleSystem>(object(), name);
}

void ScreenLevelComplete::Update(float dt) {
    ScreenBase::Update(dt);
    for (const Touch& touch : Input::Touches()) {
        // Returning at the first new touch means that two fingers landing in one frame continue
        // only once.
        if (touch.phase == TouchPhase::Began) return ContinueClick();
    }
}

void ScreenLevelComplete::ContinueClick() {
    JetvaneSoundManager::PlayButtonPress();
    DispatchFlow(FLOW_EVENT::LEVEL_COMPLETE_CONTINUE);
}

}  // namespace Jetvane
