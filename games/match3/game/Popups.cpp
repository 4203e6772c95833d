/*
 * Loads popups, fills them and takes them down. Opening runs as a coroutine in the scene: it waits
 * for the bundle, copies the template, links the popup to the scene and only then calls the
 * caller's function, which casts to the concrete popup and fills it. Closing runs the other way,
 * from the popup to its scene's list and then to the animation and the destruction. The concrete
 * popups fill their labels from a level or the save, and the entry button decides which level is
 * opened.
 */
#include "games/match3/game/Popups.h"

#include <fmt/format.h>

#include "container/Debug.h"
#include "frameworks/appshell/bundles/VarnelBundleManager.h"
#include "frameworks/common/TextLabels.h"
#include "games/match3/content/ContentTables.h"
#include "games/match3/entry/EntryButtons.h"
#include "games/match3/entry/LevelRules.h"
#include "games/match3/entry/Match3Manager.h"
#include "games/match3/entry/VarnelSave.h"
#include "games/match3/game/LevelFiles.h"
#include "platform/core/Strings.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"

namespace Match3 {
namespace {

Quillstep::VarnelBundleManager& Bundles() {
    return Quillstep::VarnelBundleManager::Instance(Quillstep::App::Of("Varnel"));
}

}  // namespace

std::string GoalsTextOf(const Level& level, std::string_view separator) {
    std::string text;
    for (const Goal& goal : level.goals) {
        if (!text.empty()) text += separator;
        switch (goal.kind) {
            case Goal::Kind::Colour: text += fmt::format("{} {}", goal.amount, kColourNames[goal.colour]); break;
            case Goal::Kind::Score: text += fmt::format("score {}", goal.amount); break;
            case Goal::Kind::Collectable: text += fmt::format("{} treasure", goal.amount); break;
        }
    }
    return text;
}

void Popup::Describe(engine::Type<Popup>& type) {
    type.Field("onOpen", &Popup::onOpen)
        .Field("onClose", &Popup::onClose)
        .Field("animator", &Popup::animator)
        .Method("Close", &Popup::Close);
}

void Popup::OnCreate() {
    if (!animator) animator = GetComponent<engine::Animator>();
}

void Popup::Close() {
    if (parentScene) {
        // The scene drops the popup from its list before the animation, so HasOpenPopup may
        // already be false while the popup is still on its way out.
        parentScene->ClosePopup(*this);
        return;
    }
    CloseAndDestroy();
}

void Popup::CloseAndDestroy() {
    // The flag is set before `onClose` is raised, so a listener that closes the popup again
    // changes nothing and the event is raised once.
    if (std::exchange(closing, true)) return;
    onClose.Raise();
    if (!animator || !animator->HasState(CLOSE_STATE) || !object().IsActive()) {
        Destroy(object());
        return;
    }
    StartRoutine(PlayCloseThenDestroy());
}

engine::Routine Popup::PlayCloseThenDestroy() {
    animator->Play(CLOSE_STATE);
    // The animator may still report its former state right after Play, and the test below would
    // take that as the end of "Close".
    co_await engine::NextFrame();
    // Ends when "Close" has played through once, when another state has taken over, or when the
    // animator is gone.
    co_await engine::Until([this] {
        const engine::StateInfo state = animator ? animator->CurrentState() : engine::StateInfo{};
        return !animator || state.name != CLOSE_STATE || state.normalizedTime >= 1;
    });
    Destroy(object());
}

void BaseScene::Describe(engine::Type<BaseScene>& type) { type.Field("canvas", &BaseScene::canvas); }

// References to destroyed popups may linger in the list and count as closed. A popup that is still
// loading is not in it yet.
bool BaseScene::HasOpenPopup() const {
    return std::ranges::any_of(popups, [](const engine::Ref<Popup>& popup) { return static_cast<bool>(popup); });
}

// Returns without waiting for the popup, so `opened` runs later, and not at all if loading fails.
// The last argument is ignored.
void BaseScene::OpenPopup(const std::string& path, std::function<void(Popup&)> opened, bool) {
    StartRoutine(Open(path, std::move(opened)));
}

// Both parameters are taken by value because the coroutine outlives the call, and references to
// the caller's string or function would dangle across the wait.
engine::Routine BaseScene::Open(std::string path, std::function<void(Popup&)> opened) {
    // Bundles keep a popup as a template under the last part of its path.
    const std::string name = path.substr(path.rfind('/') + 1);
    const auto request = Bundles().LoadAssetAsync<engine::SceneObject>(
        Quillstep::VarnelBundleManager::BUNDLE_MANAGER_ASSET_BUNDLE, name);
    co_await engine::Until([request] { return request.IsDone(); });
    const engine::Ref<engine::SceneObject> source = request.Asset();
    if (!source) {
        Debug::LogError("No popup at " + engine::Strings::Excerpt(path));
        co_return;
    }
    engine::SceneObject& copy =
        canvas ? Bundles().InstantiateGO(*source, canvas->transform()) : Bundles().InstantiateGO(*source);
    const engine::Ref<Popup> popup = copy.GetComponent<Popup>();
    if (!popup) {
        Debug::LogError(engine::Strings::Excerpt(path) + " is no popup");
        co_return;
    }
    // The link and the list entry come before the callback, so that it gets a popup that can
    // already be closed through its scene.
    popup->parentScene = *this;
    std::erase_if(popups, [](const engine::Ref<Popup>& open) { return !open; });
    popups.push_back(popup);
    if (opened) opened(*popup);
}

void BaseScene::ClosePopup(Popup& popup) {
    std::erase_if(popups, [&](const engine::Ref<Popup>& open) { return !open || &*open == &popup; });
    popup.CloseAndDestroy();
}

void StartGamePopup::Describe(engine::Type<StartGamePopup>& type) {
    type.Base<Popup>()
        .Field("levelText", &StartGamePopup::levelText)
        .Field("goalPrefab", &StartGamePopup::goalPrefab)
        .Field("goalGroup", &StartGamePopup::goalGroup)
        .Field("scoreGoalGroup", &StartGamePopup::scoreGoalGroup)
        .Field("scoreGoalAmountText", &StartGamePopup::scoreGoalAmountText)
        .Field("scoreGoalOnlyItem", &StartGamePopup::scoreGoalOnlyItem)
        .Field("scoreGoalOnlyItemText", &StartGamePopup::scoreGoalOnlyItemText)
        .Field("playButton", &StartGamePopup::playButton)
        .Field("playButtonPositionScore", &StartGamePopup::playButtonPositionScore)
        .Field("playButtonPositionNoScore", &StartGamePopup::playButtonPositionNoScore)
        .Field("goalPictures", &StartGamePopup::goalPictures)
        .Field("collectablePicture", &StartGamePopup::collectablePicture)
        .Field("transition", &StartGamePopup::transition)
        .Field("numLevel", &StartGamePopup::numLevel)
        .Method("LoadLevelData", &StartGamePopup::LoadLevelData)
        .Method("OnPlayButtonPressed", &StartGamePopup::OnPlayButtonPressed);
}

// The number is stored first, so the play button chooses this level even when its file cannot be
// read.
void StartGamePopup::LoadLevelData(int level) {
    numLevel = level;
    Common::SetText(levelText, Content().uiStrings.getUiString("LEVEL") + " " + std::to_string(level));
    if (const std::optional<Level> record = LoadLevel(level)) ShowGoals(*record);
}

void StartGamePopup::ShowGoals(const Level& level) {
    if (goalGroup) {
        for (const engine::Ref<engine::SceneObject>& old : engine::Descendants(*goalGroup)) {
            // The walk also returns deeper objects, so the parent test picks the direct children;
            // what lies below them goes with them.
            if (old && old->parent() == goalGroup) engine::DestroyNow(old);
        }
    }
    const auto score = std::ranges::find(level.goals, Goal::Kind::Score, &Goal::kind);
    const bool hasScore = score != level.goals.end();
    // A lone score goal uses the single item, a score goal among others uses the group, and
    // without one both stay hidden.
    const bool scoreOnly = hasScore && level.goals.size() == 1;
    for (const Goal& goal : level.goals) {
        if (goal.kind == Goal::Kind::Score || !goalPrefab || !goalGroup) continue;
        engine::SceneObject& element = engine::Clone(*goalPrefab, goalGroup->transform());
        element.SetActive(true);
        if (const auto picture = element.GetComponentInChildren<engine::Image>(engine::Inactive::Include)) {
            // The picture list is filled in the scene, so the colour is checked against its size;
            // a colour outside it falls back to the collectable picture.
            const bool byColour = goal.kind == Goal::Kind::Colour && goal.colour >= 0 &&
                                  goal.colour < static_cast<int>(goalPictures.size());
            picture->sprite = byColour ? goalPictures[static_cast<std::size_t>(goal.colour)] : collectablePicture;
        }
        if (const auto amount = element.GetComponentInChildren<engine::Text>(engine::Inactive::Include))
            amount->text = std::to_string(goal.amount);
    }
    SetShown(scoreGoalGroup, hasScore && !scoreOnly);
    SetShown(scoreGoalOnlyItem, scoreOnly);
    const std::string target = hasScore ? std::to_string(score->amount) : std::string();
    Common::SetText(scoreGoalAmountText, target);
    Common::SetText(scoreGoalOnlyItemText, target);
    const engine::Ref<engine::SceneObject>& place = hasScore ? playButtonPositionScore : playButtonPositionNoScore;
    if (playButton && place) playButton->rect().SetAnchoredPosition(place->rect().anchoredPosition());
}

void StartGamePopup::OnPlayButtonPressed() {
    // The choice comes before the transition, because the game scene reads the manager's selected
    // level when it starts.
    ChooseLevel(numLevel);
    if (transition) transition->PerformTransition();
}

void WinPopup::Describe(engine::Type<WinPopup>& type) { type.Base<Popup>().Field("winText", &WinPopup::winText); }

// `coins` and `spells` are what this win paid, while the totals are read from the save here, so
// the pay must already be in it.
void WinPopup::Show(int level, const std::string& goals, int score, int coins, int spells) {
    if (!winText) return;
    winText->text = fmt::format("Level {}\nGoals: {}\nScore {}\n+{} coins  +{} spells\nCoins {}  Spells {}", level,
                                goals, score, coins, spells, VarnelSave().Coins(), VarnelSave().Spells());
}

void LosePopup::Describe(engine::Type<LosePopup>& type) { type.Base<Popup>().Field("loseText", &LosePopup::loseText); }

void LosePopup::Show(int level, const std::string& goals) {
    Common::SetText(loseText,
                    goals.empty() ? fmt::format("Level {}", level) : fmt::format("Level {}\n{}", level, goals));
}

void SettingsPopup::Describe(engine::Type<SettingsPopup>& type) {
    type.Base<Popup>().Method("OnResetProgressButtonPressed", &SettingsPopup::OnResetProgressButtonPressed);
}

// Only the selected level and the saved level are set back; coins, spells and boosters are not
// touched here.
void SettingsPopup::OnResetProgressButtonPressed() {
    Match3Manager::instance().lastSelectedLevel = 0;
    VarnelSave().SetMatch3Level(1);
}

void EarnCoinsPopup::Describe(engine::Type<EarnCoinsPopup>& type) {
    type.Base<Popup>()
        .Field("numCoinsText", &EarnCoinsPopup::numCoinsText)
        .Method("OnBuyButtonPressed", &EarnCoinsPopup::OnBuyButtonPressed);
}

void EarnCoinsPopup::OnStart() {
    // The base's OnStart raises `onOpen`, which would be lost without this call.
    Popup::OnStart();
    Common::SetText(numCoinsText, std::to_string(VarnelSave().Coins()));
}

void GoToMatch3::Describe(engine::Type<GoToMatch3>& type) {
    type.Field("m_baseScene", &GoToMatch3::m_baseScene)
        .Field("m_inputField", &GoToMatch3::m_inputField)
        .Method("OnButtonPressed", &GoToMatch3::OnButtonPressed)
        .Method("PlayNextLevel", &GoToMatch3::PlayNextLevel);
}

void GoToMatch3::OnButtonPressed() {
    // A typed level leaves the save alone, while LevelToPlay may move the saved level back.
    const int level = m_inputField ? ParseLevelNumber(m_inputField->text()) : LevelToPlay();
    // Needed even after LevelToPlay, which returns a level without a file when none up to it
    // exists.
    if (!LevelExists(level)) {
        Debug::Log("Level with ID " + std::to_string(level) + " does not exist.");
        return;
    }
    if (!m_baseScene) return;
    m_baseScene->OpenPopup(GAME_POPUP_PATH, [level](Popup& popup) {
        if (auto* start = dynamic_cast<StartGamePopup*>(&popup)) start->LoadLevelData(level);
    });
}

void GoToMatch3::PlayNextLevel() {
    if (!m_baseScene) return;
    m_baseScene->OpenPopup(GAME_POPUP_PATH, [](Popup& popup) {
        auto* start = dynamic_cast<StartGamePopup*>(&popup);
        if (!start) return;
        // The level is looked up once the popup is there. Loading it sets the number that the play
        // button then chooses, so the order matters.
        start->LoadLevelData(LevelToPlay());
        start->OnPlayButtonPressed();
    });
}

}  // namespace Match3
