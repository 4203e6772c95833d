#pragma once

#include <functional>
#include <optional>
#include <string>

#include "frameworks/pavo/screens/MenuScreen.h"
#include "frameworks/pavo/tween/Interpolate.h"
#include "games/party/gui/CallbackPopup.h"

namespace QEL::Gui {

/// The player's gem total in a small panel. On the character selection it slides in and out while a locked character
/// shows; on the purchase popups it stands still.
class PanelPriceToBuy final : public Pavo::SScreen {
public:
    /// With `animation`, it is transparent until the first `OnAnimation`.
    PanelPriceToBuy(int totalGems, bool animation);

    /// Slides it in, or out; at the end of a slide out `OnCallback` runs.
    void OnAnimation(bool appear);
    bool appearing() const { return m_appearPanel; }
    void Update(float dt) override;
    void Free() override;

    std::function<void()> OnCallback;

private:
    void OnCreate() override;
    void OnUpdateTween(Pavo::Interpolate& tween);
    void OnCompleteTween(Pavo::Interpolate& tween);

    int m_totalGems;
    bool m_appearPanel = false;
    bool m_activeAnimation;
    engine::Owned<Pavo::Interpolate> m_tweenAni;
};

/// What the purchase popup and the no-gems popup share: the character offered in the colour of the player who is
/// choosing, the player's gems, and a tap outside the buttons that closes it 200 ms later.
class GuiPopupCharacterOffer : public Pavo::MenuScreen {
public:
    /// `idChar` is the character offered; `currChar` the player choosing, 1 or 2.
    GuiPopupCharacterOffer(std::string clip, int idChar, int currChar);

    void Update(float dt) override;
    void Free() override;

protected:
    /// A button press counts until the tap has closed it; it plays the button sound, and closes the popup.
    void OnPress(const std::string& controlName) override;

    int m_idChar;
    int m_idCurrChar;

private:
    void OnCreate() override;
    void OnPressTap();

    std::optional<float> m_timerClose;  ///< Milliseconds since the closing tap.
    engine::Owned<PanelPriceToBuy> m_panelBuy;
};

/// Asks whether to buy the character; yes calls `OnCallback` once the popup has gone.
class GuiPopupConfirmBuy final : public CallbackPopup<GuiPopupCharacterOffer> {
public:
    GuiPopupConfirmBuy(int idChar, int currChar) : CallbackPopup("mcGuiPopupConfirmBuy", idChar, currChar) {}

protected:
    bool TakesPress(const std::string& controlName) const override;
    /// Every exit leaves; only "yes" buys.
    bool CallsBack() const override { return LastPressed() == "mcGuiBtnYes"; }
};

/// Says that the player has too few gems for the character; it only closes.
class GuiPopupNoGems final : public GuiPopupCharacterOffer {
public:
    GuiPopupNoGems(int idChar, int currChar) : GuiPopupCharacterOffer("mcGuiPopupNoGems", idChar, currChar) {}

    void OnFinishScreen() override;

protected:
    bool TakesPress(const std::string& controlName) const override;
};

/// The banner of the player whose turn it is to choose, when two share the phone. It goes by itself a second after
/// it has come in, and then calls `OnCallback`.
class GuiPopupChooseTime final : public CallbackPopup<Pavo::SScreen> {
public:
    static constexpr float kShowMs = 1000;

    explicit GuiPopupChooseTime(std::string guiChosse) : CallbackPopup(std::move(guiChosse)) {}

    void OnStopScreen() override;
    void Update(float dt) override;

private:
    void OnCreate() override;

    bool m_active = false;
    float m_time = 0;  ///< ms
};

}  // namespace QEL::Gui
