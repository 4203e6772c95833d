#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "games/match3/board/Level.h"
#include "platform/animation/Animator.h"
#include "platform/core/Event.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace Match3 {

class BaseScene;
class SceneTransition;

/// A popup that a scene opened: it tells when it opens and closes, closes through its scene, and plays its "Close"
/// animation, when its animator has one, before it goes.
class Popup : public engine::Component {
public:
    static constexpr const char* CLOSE_STATE = "Close";

    static void Describe(engine::Type<Popup>& type);

    void Close();
    /// Tells that it closes, then goes once its "Close" animation has played. A second call does nothing.
    void CloseAndDestroy();

    engine::Event<> onOpen;
    engine::Event<> onClose;
    engine::Ref<BaseScene> parentScene;      ///< Absent for a popup placed in the scene by hand.
    engine::Ref<engine::Animator> animator;  ///< Its own object's when the scene names none.

protected:
    void OnCreate() override;
    void OnStart() override { onOpen.Raise(); }

private:
    engine::Routine PlayCloseThenDestroy();

    bool closing = false;
};

/// A scene with a stack of popups, each loaded from the game's bundles when it is asked for.
class BaseScene : public engine::Component {
public:
    static void Describe(engine::Type<BaseScene>& type);

    /// Loads the popup at `path` under `canvas` and hands it to `opened` once it is there; `wait` is always true.
    void OpenPopup(const std::string& path, std::function<void(Popup&)> opened, bool wait = true);
    void ClosePopup(Popup& popup);
    bool HasOpenPopup() const;

    engine::Ref<engine::SceneObject> canvas;  ///< Where popups go.

private:
    engine::Routine Open(std::string path, std::function<void(Popup&)> opened);

    std::vector<engine::Ref<Popup>> popups;
};

/// The scene class of the first studio location, which is a plain scene base.
class Brisas_Starter_Castle final : public BaseScene {
public:
    static void Describe(engine::Type<Brisas_Starter_Castle>& type) { type.Base<BaseScene>(); }
};

/// Before a level: its number, its goals and the play button into the game scene. A goal of a colour or of treasure
/// is an element under the goal group; a score goal shows in the score group, or in the score-only item when it is
/// the level's only goal, and the play button stands where levels with or without a score goal want it.
class StartGamePopup final : public Popup {
public:
    static void Describe(engine::Type<StartGamePopup>& type);

    void LoadLevelData(int level);
    void OnPlayButtonPressed();

    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::SceneObject> goalPrefab;  ///< An element with a picture and a label for the amount.
    engine::Ref<engine::SceneObject> goalGroup;
    engine::Ref<engine::SceneObject> scoreGoalGroup;
    engine::Ref<engine::Text> scoreGoalAmountText;
    engine::Ref<engine::SceneObject> scoreGoalOnlyItem;
    engine::Ref<engine::Text> scoreGoalOnlyItemText;
    engine::Ref<engine::SceneObject> playButton;
    engine::Ref<engine::SceneObject> playButtonPositionScore, playButtonPositionNoScore;  ///< Markers.
    std::vector<engine::Ref<engine::Sprite>> goalPictures;                                ///< By colour.
    engine::Ref<engine::Sprite> collectablePicture;
    engine::Ref<SceneTransition> transition;
    int numLevel = 0;

private:
    void ShowGoals(const Level& level);
};

/// After a won level: the level, the score, what it paid and the new totals.
class WinPopup final : public Popup {
public:
    static void Describe(engine::Type<WinPopup>& type);
    /// The level, its goals and its score, what the win paid and the new totals.
    void Show(int level, const std::string& goals, int score, int coins, int spells);

    engine::Ref<engine::Text> winText;
};

/// After a lost level, or a level that is not there.
class LosePopup final : public Popup {
public:
    static void Describe(engine::Type<LosePopup>& type);
    /// The level's number and, when it is known, its goals.
    void Show(int level, const std::string& goals = {});

    engine::Ref<engine::Text> loseText;
};

/// Opened when the coins do not pay for a booster. It sells nothing: its button closes it.
class EarnCoinsPopup final : public Popup {
public:
    static void Describe(engine::Type<EarnCoinsPopup>& type);
    void OnBuyButtonPressed() { Close(); }

    engine::Ref<engine::Text> numCoinsText;

private:
    void OnStart() override;
};

/// The board's settings: a button that starts the match-3 progress again from level 1.
class SettingsPopup final : public Popup {
public:
    static void Describe(engine::Type<SettingsPopup>& type);
    void OnResetProgressButtonPressed();
};

/// The entry button of the hub or a developer scene.
class GoToMatch3 final : public engine::Component {
public:
    static constexpr const char* LEVELS_PATH_PREFIX = "Levels/";
    static constexpr const char* GAME_POPUP_PATH = "Popups/StartGamePopup";
    static constexpr const char* ALERT_POPUP_PATH = "Popups/AlertPopup";  ///< No alert popup is opened.
    static constexpr const char* CURRENT_LEVEL = "current_level";         ///< Not stored: the save holds the level.

    static void Describe(engine::Type<GoToMatch3>& type);

    /// Opens the start popup for the typed level, or else the save's.
    void OnButtonPressed();
    /// Opens the start popup for the save's level and starts it at once.
    void PlayNextLevel();

    engine::Ref<BaseScene> m_baseScene;
    engine::Ref<engine::InputField> m_inputField;  ///< May be absent: then the save's level.
};

/// Describes a level's goals for a popup, a line each unless another separator is given.
std::string GoalsTextOf(const Level& level, std::string_view separator = "\n");

}  // namespace Match3
