#pragma once

#include "games/blocks/shell/hud/AdviceManager.h"
#include "games/blocks/shell/popups/Popup.h"

namespace Plinkett {

/// Closes on a tap anywhere, or on the space key, but not before there has been time to read it.
class TimedPopup : public Popup {
public:
    using Popup::Popup;

    void Update(float dt) override;
    void OnMouseDown(engine::Vec2 position) override;

protected:
    void OnCreate() override;

private:
    void OnPress(const std::string& controlName) override;
    /// A tap or the space key closes it once it has been up long enough.
    void CloseOnTap();

    float m_timerToClose = 0;
};

/// The first-time advice on a hazard or a power-up.
class GuiPopupInformation final : public TimedPopup {
public:
    explicit GuiPopupInformation(const Advice& advice) : TimedPopup("mcGuiPopupInformation"), m_advice(advice) {}

private:
    void OnCreate() override;

    Advice m_advice;
};

/// Says why the rules refused something.
class GuiPopupTextAdvice final : public TimedPopup {
public:
    explicit GuiPopupTextAdvice(std::string_view textId) : TimedPopup("mcGuiPopupTextAdvice"), m_textId(textId) {}

private:
    void OnCreate() override;

    std::string m_textId;
};

/// The help: a sheet for each control, hazard and power-up.
class GuiPopupTutorial final : public Popup {
public:
    static constexpr int MAX_SHEET = 11;

    GuiPopupTutorial() : Popup("mcGuiPopupHelp") {}

    void SetSheet(int index);  ///< Counts from 1.

private:
    void OnCreate() override;
    void OnPress(const std::string& controlName) override;

    int m_currentSheet = 1;
};

}  // namespace Plinkett
