#pragma once

#include <vector>

#include "games/lanedefence/screens/ScreenController.h"

namespace engine {
class AudioSource;
class Image;
class Text;
}  // namespace engine

namespace Wobbletons {

class GameData;

/// The saga-map scene's menus. `NONE` is the intro cinematic's.
enum class MenuState { NONE = 0, TITLE = 1, SAGAMAP = 2 };

/// Moves between the saga-map scene's menus. When the scene opens it shows the intro cinematic on the first visit of
/// a run and on every visit once the saga is complete, and the map otherwise.
class UIMenuScreenController final : public UIScreenController {
public:
    static void Describe(engine::Type<UIMenuScreenController>& type);

    void ChangeScreen(MenuState state) { UIScreenController::ChangeScreen(static_cast<int>(state)); }

private:
    void OnStart() override;
    bool CheckStateID(int screenStateID, int currentStateID) const override;
};

/// A button that moves the menus to its state.
class UIMenuStateButton final : public engine::Component {
public:
    static void Describe(engine::Type<UIMenuStateButton>& type);

    void OnClick();

    MenuState _targetState = MenuState::NONE;
    engine::Ref<UIMenuScreenController> _menuController;

private:
    void OnStart() override;
};

/// The title: its logo, and its music once no cut-scene plays.
class UITitleScreen final : public UIScreenPanel {
public:
    static void Describe(engine::Type<UITitleScreen>& type);

    void PlayAudio();
    void StopAudio();
    /// Waits with the music while the ending plays over a finished saga.
    void DisableSoundsWhilePlaying();
    /// Undoes whatever scale and fade an animation left on the logo.
    void FixSuperRumboltScaleAndAlpha();
    /// Starts the music once no cut-scene plays, checked every so often from the show.
    void AudioCheck();

    std::vector<engine::Ref<engine::AudioSource>> _audioOnShow;  ///< The title music.
    engine::Ref<engine::SceneObject> _super;
    engine::Ref<engine::SceneObject> _rumbolt;
    engine::Ref<engine::SceneObject> _wobbletonSprigs;
    bool isPlaying = false;

private:
    void OnShow(engine::Callback<> onShowComplete) override;
    void OnHide(engine::Callback<> onHideComplete) override;
    void SetPlaying(bool playing);
    void StopChecks();
};

/// The saga map's panel: shows the map, and starts the map's music once it can.
class UISagaMap final : public UIScreenPanel {
public:
    static void Describe(engine::Type<UISagaMap>& type);

    void MusicCheck();

    engine::Ref<engine::SceneObject> _sagaMapProper;

private:
    void OnShow(engine::Callback<> onShowComplete) override;
    void OnHide(engine::Callback<> onHideComplete) override;
};

/// The intro cinematic's panel: its sounds play while it shows, unless the ending plays over a finished saga.
class UIIntroCutscene final : public UIScreenPanel {
public:
    static void Describe(engine::Type<UIIntroCutscene>& type);

    void PlayAudio();
    void StopAudio();
    void DisableSoundsWhilePlaying();

    std::vector<engine::Ref<engine::AudioSource>> _audioOnShow;

private:
    void OnStart() override;
    void OnShow(engine::Callback<> onShowComplete) override;
    void OnHide(engine::Callback<> onHideComplete) override;

    engine::Ref<GameData> data;
};

/// The panels of the hero info card and of the team's selection, which show and hide at once.
class UICharacterInfoScreen final : public UIScreenPanel {
public:
    static void Describe(engine::Type<UICharacterInfoScreen>& type) { type.Base<UIScreenPanel>(); }
};

class UICharacterSelection final : public UIScreenPanel {
public:
    static void Describe(engine::Type<UICharacterSelection>& type) { type.Base<UIScreenPanel>(); }
};

/// An image that shows only with its panel.
class UIRevealableImage final : public engine::Component, public IRevealable {
public:
    static void Describe(engine::Type<UIRevealableImage>&) {}

    void Hide() override;
    void Reveal() override;

private:
    void OnStart() override;
    void Enable(bool enabled);
};

/// Each click hides or shows its target again; the first hides it.
class UIButtonToggle final : public engine::Component {
public:
    static void Describe(engine::Type<UIButtonToggle>& type);

    void OnClick();

    engine::Ref<engine::SceneObject> _target;
    bool _isActive = true;
};

/// Shows a number.
class UILabelNumber final : public engine::Component {
public:
    static void Describe(engine::Type<UILabelNumber>& type);

    void UpdateValue(float value);

    engine::Ref<engine::Text> _textValue;
};

}  // namespace Wobbletons
