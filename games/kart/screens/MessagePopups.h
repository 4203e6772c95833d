#pragma once

#include <functional>

#include "frameworks/pavo/actions/ActionManager.h"
#include "frameworks/pavo/screens/MenuScreen.h"

namespace Zipwick {

/// A message that goes away on a touch, read straight from the engine's input: a finger on the screen, or the
/// primary mouse button. A touch anywhere that closes it is a closing tap, taken at rest. When it has closed, its
/// parent drops it. Its presses are silent.
class MessagePopup : public Pavo::MenuScreen {
public:
    using MenuScreen::MenuScreen;

    void OnFinishScreen() override;

protected:
    /// `held`: a button held down counts, not only one that has just gone down.
    static bool Touched(bool held);
    void OnPress(const std::string&) override {}
    std::optional<int> PressSound(const std::string&) const override { return std::nullopt; }
};

/// A trophy won; it takes a touch after 1250 ms.
class GuiPopupTrophy final : public MessagePopup {
public:
    static constexpr float kTouchAfterMs = 1250;

    explicit GuiPopupTrophy(int trophy) : MessagePopup("mcGuiPopupAchievementUnlock"), trophy(trophy) {}

    void Update(float dt) override;

private:
    void OnCreate() override;

    int trophy;  ///< From 0.
    Pavo::ActionManager actMan;
    bool touchEnabled = false;
};

/// A racer unlocked; it takes a touch after 1250 ms.
class GuiPopupCharUnlock final : public MessagePopup {
public:
    explicit GuiPopupCharUnlock(int number) : MessagePopup("mcGuiPopupUnlockCharacter"), number(number) {}

    void Update(float dt) override;

private:
    void OnCreate() override;

    int number;  ///< The racer's frame, from 1.
    Pavo::ActionManager actMan;
    bool touchEnabled = false;
};

/// A dialogue over the race; the sound effects wait while it is open.
class GuiPopupDialogue : public MessagePopup {
public:
    GuiPopupDialogue(std::string clipName, std::string textId, bool disappearOnTouch)
        : MessagePopup(std::move(clipName)), textId(std::move(textId)), disappearOnTouch(disappearOnTouch) {}

    void Update(float dt) override;
    void Free() override;

protected:
    void OnCreate() override;

    std::string textId;
    bool disappearOnTouch;
};

/// The tutorial's dialogue, which its "mcGuiBtnSkip" also closes.
class GuiPopupTutDialogue final : public GuiPopupDialogue {
public:
    using GuiPopupDialogue::GuiPopupDialogue;

private:
    void OnCreate() override;
    /// Also during its transitions.
    bool TakesPress(const std::string& /*controlName*/) const override { return true; }
    void OnPress(const std::string& controlName) override;
};

/// A tip that takes a touch in its main frame once 800 ms have passed, or sooner where `closesEarly` says so.
class GuiPopupTutUpgrades : public MessagePopup {
public:
    static constexpr float kTouchAfterMs = 800;

    GuiPopupTutUpgrades(std::string clipName, std::string textId)
        : MessagePopup(std::move(clipName)), textId(std::move(textId)) {}

    void Update(float dt) override;

    /// Told where the touch that closes the tip landed, in screen pixels.
    engine::Callback<engine::Vec2> onTouched;
    /// Whether a touch at this place closes the tip before its 800 ms have passed: one on what it points at, which a
    /// child taps as soon as it shows.
    std::function<bool(engine::Vec2)> closesEarly;

protected:
    void OnCreate() override;

private:
    std::string textId;
    float timer = 0;  ///< Milliseconds since it opened.
};

/// What is new, on the first visit of the track select.
class GuiPopupWhatIsNew final : public GuiPopupTutUpgrades {
public:
    explicit GuiPopupWhatIsNew(std::string clipName) : GuiPopupTutUpgrades(std::move(clipName), "") {}
};

}  // namespace Zipwick
