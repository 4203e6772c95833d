#pragma once

#include <functional>
#include <string>

#include "frameworks/vyk/ui/EventControls.h"
#include "frameworks/vyk/windows/BaseWindow.h"
#include "platform/core/Routine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace Kestro {

/// Positions on a canvas.
namespace UiUtils {
/// A world point as the hero's camera sees it, on the canvas: a world position in the canvas's plane.
engine::Vec3 WorldToUISpace(const engine::Canvas& i_ParentCanvas, engine::Vec3 i_WorldPos);
}  // namespace UiUtils

/// Freezes the level and mutes its sounds. Resume leads through the count-down back to play; quit and the back key
/// lead to the map. Only the first of those presses counts.
class PausePopup final : public VYK::BaseWindow {
public:
    static void Describe(engine::Type<PausePopup>& type);

    void OnClick_Resume();
    void OnClickQuit();
    void OnClickMusic();
    bool OnBackButton() override;

    engine::Ref<VYK::EventToggle> eventToggle;

private:
    void OnStart() override;
    void WindowClosed() override;
    void OnPausedOutroDone();
    void ReturnToMap();

    bool closing = false;
    bool quitting = false;
    bool finished = false;
};

/// Counts down in real time while the game stays frozen, then gives play, time and music back.
class CountdownPopup final : public VYK::BaseWindow {
public:
    static void Describe(engine::Type<CountdownPopup>& type);

    void SetupCountdown(float startingValue);
    void Three();
    void Two();
    void One();
    void Go();
    /// The count-down cannot be skipped.
    bool OnBackButton() override { return true; }

private:
    void OnUpdate() override;
    void WindowClosed() override;

    float startingCount = 3;
    float startingTime = 0;
};

/// Closes itself after three real seconds and lets time run again.
class TutorialBeginningPopup final : public VYK::BaseWindow {
public:
    static void Describe(engine::Type<TutorialBeginningPopup>& type);

private:
    void OnStart() override;
    engine::Routine CloseLater();
};

/// A question that a caller fills in; the answer's callback runs once the popup has gone.
class ConfirmationPopup final : public VYK::BaseWindow {
public:
    static void Describe(engine::Type<ConfirmationPopup>& type);

    /// False while another request waits, or once the window manager is gone.
    static bool LoadPopup(std::function<void(ConfirmationPopup&)> callback);
    void SetInfoPopup(const std::string& title, const std::string& message);
    void OnClick_Accept();
    void OnClick_Cancel();

    engine::Ref<engine::Text> m_TitleLabel, m_MessageLabel;
    std::function<void()> m_CallbackEnd, m_CallbackAccept, m_CallbackCancel;

private:
    void OnStart() override;
    void OnDestroy() override;
};

/// A message that a caller fills in.
class MessagePopup final : public VYK::BaseWindow {
public:
    static void Describe(engine::Type<MessagePopup>& type);

    static bool LoadPopup(std::function<void(MessagePopup&)> callback);
    void SetInfoPopup(const std::string& title, const std::string& message);
    void OnClick_Resume() { Close(false); }

    engine::Ref<engine::Text> m_TitleLabel, m_MessageLabel;
    std::function<void()> m_CallbackEnd;

private:
    void OnStart() override;
    void OnDestroy() override;
};

}  // namespace Kestro
