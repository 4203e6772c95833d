/*
 * Fills in the end-of-level screen when it shows and resets it when it hides. The screen above
 * calls `Reveal` and `Hide` on these widgets through `IRevealable`; they keep no copy of the
 * result but ask the screen for stars, score and kills at each reveal. The next-level button is
 * the exception: it reads the session, the heroes and the saved progress directly. Results
 * therefore have to be final before the screen shows, since a later change is not picked up until
 * the next reveal.
 */
#include "games/lanedefence/screens/PostGameWidgets.h"

#include "games/lanedefence/app/GameData.h"
#include "games/lanedefence/heroes/CharacterSystem.h"
#include "games/lanedefence/levels/LevelData.h"
#include "games/lanedefence/score/Score.h"
#include "games/lanedefence/screens/MenuScreens.h"
#include "games/lanedefence/screens/UIScreen.h"
#include "games/lanedefence/session/GameSession.h"
#include "games/lanedefence/session/GameSessionSetup.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace Wobbletons {
namespace {

// Lets the widgets leave any of their objects unassigned.
void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

UIPostGameScreen* PostGameWidget::Screen() const {
    // Inactive objects are included so that the screen is found even while it or a parent is
    // switched off. The lookup is repeated on each call, and null means no screen above.
    return object().GetComponentInParent<UIPostGameScreen>(engine::Inactive::Include).Get();
}

int PostGameWidget::Stars() const {
    const UIPostGameScreen* screen = Screen();
    // Without a screen this reads as a lost level: no stars are lit and the headline is game over.
    return screen ? screen->GetPostGameStarScore() : 0;
}

void UIStarsController::Describe(engine::Type<UIStarsController>& type) {
    type.Field("_starLeft", &UIStarsController::_starLeft)
        .Field("_starCenter", &UIStarsController::_starCenter)
        .Field("_starRight", &UIStarsController::_starRight)
        .Method("Hide", &UIStarsController::Hide)
        .Method("Reveal", &UIStarsController::Reveal);
}

void UIStarsController::Hide() {
    for (const engine::Ref<engine::SceneObject>& star : {_starLeft, _starCenter, _starRight}) SetShown(star, false);
}

void UIStarsController::Reveal() {
    const int lit = StarsLit(Stars());
    const engine::Ref<engine::SceneObject> stars[] = {_starLeft, _starCenter, _starRight};
    // Sets all the stars, not just the lit ones, so a reveal with fewer stars than the last clears
    // the rest. With `lit` at 2, indexes 0 and 1 show and 2 goes off. The array has three entries,
    // so `kMaxStars` must not exceed 3.
    for (int index = 0; index < kMaxStars; ++index) SetShown(stars[index], index < lit);
}

void PostGameNumber::Hide() { Show(0); }

void PostGameNumber::Reveal() {
    const UIPostGameScreen* screen = Screen();
    // -1 marks a missing screen, which keeps it apart from a real result of 0. The label takes a
    // float, which holds whole numbers exactly up to 16,777,216.
    Show(screen ? static_cast<float>(Value(*screen)) : -1);
}

void PostGameNumber::Show(float value) {
    if (const engine::Ref<UILabelNumber> label = GetComponent<UILabelNumber>()) label->UpdateValue(value);
}

int PostGameScore::Value(const UIPostGameScreen& screen) const { return screen.GetPostGameScore(); }

int PostGameEnemyKillCount::Value(const UIPostGameScreen& screen) const { return screen.GetPostGameEnemyKillCount(); }

void UIPostGameLabelController::Describe(engine::Type<UIPostGameLabelController>& type) {
    type.Field("_gameOver", &UIPostGameLabelController::_gameOver)
        .Field("_goodJob", &UIPostGameLabelController::_goodJob)
        .Field("_greatJob", &UIPostGameLabelController::_greatJob)
        .Field("EventRevealGoodGame", &UIPostGameLabelController::EventRevealGoodGame)
        .Field("EventRevealGameOver", &UIPostGameLabelController::EventRevealGameOver)
        .Method("Hide", &UIPostGameLabelController::Hide)
        .Method("Reveal", &UIPostGameLabelController::Reveal);
}

void UIPostGameLabelController::Hide() { ShowOnly({}); }

// The headline is switched before the event is raised, so listeners find it in place. Counts above
// `kMaxStars` raise neither event.
void UIPostGameLabelController::Reveal() {
    const int stars = Stars();
    if (stars <= 0) {
        ShowOnly(_gameOver);
        EventRevealGameOver.Raise();
    } else if (stars <= kMaxStars) {
        ShowOnly(stars == kMaxStars ? _greatJob : _goodJob);
        EventRevealGoodGame.Raise();
    } else {
        ShowOnly({});
    }
}

// An empty `headline` matches nothing and hides all three, which is how `Hide` uses it.
void UIPostGameLabelController::ShowOnly(const engine::Ref<engine::SceneObject>& headline) {
    for (const engine::Ref<engine::SceneObject>& each : {_gameOver, _goodJob, _greatJob})
        SetShown(each, each && each == headline);
}

void UIPostGameCharacterSelectionController::Describe(engine::Type<UIPostGameCharacterSelectionController>& type) {
    type.Field("_characterSelectionScreen", &UIPostGameCharacterSelectionController::_characterSelectionScreen)
        .Method("Hide", &UIPostGameCharacterSelectionController::Hide)
        .Method("Show", &UIPostGameCharacterSelectionController::Show);
}

void UIPostGameCharacterSelectionController::Hide() { Present(false); }

void UIPostGameCharacterSelectionController::Show() { Present(true); }

// The group is faded while its object stays active, so input has to be switched off as well;
// otherwise the invisible panel would still catch clicks meant for what lies under it.
void UIPostGameCharacterSelectionController::Present(bool shown) {
    if (!_characterSelectionScreen) return;
    _characterSelectionScreen->alpha = shown ? 1.0f : 0.0f;
    _characterSelectionScreen->interactable = shown;
    _characterSelectionScreen->blocksRaycasts = shown;
}

void UINextLevelButton::Describe(engine::Type<UINextLevelButton>& type) {
    type.Method("Reveal", &UINextLevelButton::Reveal)
        .Method("NextLevel", &UINextLevelButton::NextLevel)
        .Method("NextUnlockLevel", &UINextLevelButton::NextUnlockLevel);
}

// A won level leads on once its next level is open; the saga's last leads back to the map.
void UINextLevelButton::Reveal() {
    const engine::Ref<GameData> data = engine::FindComponent<GameData>();
    // Without game data the button keeps the state it had.
    if (!data) return;
    const engine::Ref<GameSession> session = engine::FindComponent<GameSession>();
    const engine::Ref<LevelData> level = session ? session->GetLevel() : engine::Ref<LevelData>();
    const engine::Ref<CharacterSystem> heroes = engine::FindComponent<CharacterSystem>();
    // One point of team health is enough to count as won; the stars are not consulted.
    const bool won = heroes && heroes->currentHealth() >= 1;
    // If the next level is number 5, progress must be at least 4. A level with no next one counts
    // as open, while a missing session or level counts as closed. Progress is read here, so a win
    // recorded after the reveal does not open the button until the next one.
    const bool open = level && (!level->_nextLevel || data->progress() >= level->_nextLevel->_levelNumber - 1);
    if (const engine::Ref<engine::Button> button = GetComponent<engine::Button>()) button->SetInteractable(won && open);
}

void UINextLevelButton::NextLevel() {
    if (_isLoading) return;
    const engine::Ref<GameSession> session = engine::FindComponent<GameSession>();
    const engine::Ref<LevelData> level = session ? session->GetLevel() : engine::Ref<LevelData>();
    // `level` is captured by reference, so the lambda must run before this method returns. Without
    // a level it reports failure and never touches `setup`.
    LoadPreparedLevel([&level](GameSessionSetup& setup) { return level && setup.PrepareNextLevel(level->_nextLevel); });
}

void UINextLevelButton::NextUnlockLevel() {
    if (_isLoading) return;
    // Keeps the result: true blocks further presses of both methods, false leaves the button ready
    // for another try.
    _isLoading = LoadPreparedLevel([](GameSessionSetup& setup) { return setup.PrepareLatestUnlockedLevel(); });
}

}  // namespace Wobbletons
