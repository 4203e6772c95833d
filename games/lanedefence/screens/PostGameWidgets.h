#pragma once

#include "games/lanedefence/screens/ScreenController.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace engine {
class CanvasGroup;
}

namespace Wobbletons {

class UIPostGameScreen;

/// The widgets of the end of a level. Each is hidden with the post-game screen above it and reveals, as the screen
/// shows, what that screen reads from the level's score.
class PostGameWidget : public engine::Component, public IRevealable {
public:
    static void Describe(engine::Type<PostGameWidget>&) {}

protected:
    /// The nearest above it; may be absent.
    UIPostGameScreen* Screen() const;
    /// The stars won, 0 without a screen.
    int Stars() const;
};

/// None to three stars: the left one for 1, left and centre for 2, all three for 3.
class UIStarsController final : public PostGameWidget {
public:
    static void Describe(engine::Type<UIStarsController>& type);

    void Hide() override;
    void Reveal() override;

    engine::Ref<engine::SceneObject> _starLeft;
    engine::Ref<engine::SceneObject> _starCenter;
    engine::Ref<engine::SceneObject> _starRight;
};

/// A number of the level in the `UILabelNumber` on its object: "0" while hidden.
class PostGameNumber : public PostGameWidget {
public:
    static void Describe(engine::Type<PostGameNumber>&) {}

    void Hide() override;
    void Reveal() override;

protected:
    /// -1 without a score system.
    virtual int Value(const UIPostGameScreen& screen) const = 0;

private:
    void Show(float value);
};

class PostGameScore final : public PostGameNumber {
public:
    static void Describe(engine::Type<PostGameScore>&) {}

private:
    int Value(const UIPostGameScreen& screen) const override;
};

class PostGameEnemyKillCount final : public PostGameNumber {
public:
    static void Describe(engine::Type<PostGameEnemyKillCount>&) {}

private:
    int Value(const UIPostGameScreen& screen) const override;
};

/// The headline: game over for no stars, good job for one or two, great job for three; more shows none.
class UIPostGameLabelController final : public PostGameWidget {
public:
    static void Describe(engine::Type<UIPostGameLabelController>& type);

    void Hide() override;
    void Reveal() override;

    engine::Ref<engine::SceneObject> _gameOver;
    engine::Ref<engine::SceneObject> _goodJob;
    engine::Ref<engine::SceneObject> _greatJob;
    engine::Event<> EventRevealGoodGame;  ///< One to three stars.
    engine::Event<> EventRevealGameOver;

private:
    void ShowOnly(const engine::Ref<engine::SceneObject>& headline);
};

/// A panel of the team over the end of a level, which `Show` brings up; it starts hidden.
class UIPostGameCharacterSelectionController final : public PostGameWidget {
public:
    static void Describe(engine::Type<UIPostGameCharacterSelectionController>& type);

    void Hide() override;
    /// The panel is brought up by `Show` only.
    void Reveal() override {}
    void Show();

    engine::Ref<engine::CanvasGroup> _characterSelectionScreen;

private:
    void OnStart() override { Hide(); }
    void Present(bool shown);
};

/// The next level's button: it takes a press only after a won level whose next level is open (or the saga's last).
class UINextLevelButton final : public PostGameWidget {
public:
    static void Describe(engine::Type<UINextLevelButton>& type);

    void Hide() override {}
    void Reveal() override;
    /// The level after this one, or the map when it cannot be prepared.
    void NextLevel();
    /// The latest open level, or the map; once only.
    void NextUnlockLevel();

private:
    bool _isLoading = false;
};

}  // namespace Wobbletons
