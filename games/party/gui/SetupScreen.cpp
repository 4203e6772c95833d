/*
 * Handles what a set-up screen does between opening and leaving: choosing one or two humans,
 * turning the ring, and going on. The toggles write the choice into the shared numHumans, which
 * the analytics event and the way to the characters read later. A press on Back or Check only
 * stops the tweens and starts the exit; the next step is chosen in OnFinishScreen, from the
 * control clicked last. A mode's own screen supplies the ring and what Check does.
 */
#include "games/party/gui/SetupScreen.h"

#include "frameworks/pavo/app/SApplication.h"
#include "games/party/core/Global.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/gui/ControlHolder.h"
#include "games/party/gui/GuiManager.h"
#include "games/party/gui/GuiPopupTimeShare.h"
#include "games/party/gui/GuiSelectCharacter.h"

namespace QEL::Gui {
namespace {

using namespace Pavo;

constexpr const char* kScale = "scale";

}  // namespace

GuiPartySwitchPlayer::GuiPartySwitchPlayer(std::function<engine::Ref<GuiPartySwitchPlayer>(int)> other, int id, bool on)
    : SScreen("mcGuiContentBtnPlayer" + std::to_string(id) + "P"),
      idSwitch(id),
      stateSwitch(on ? ST_SWITCH_ON : ST_SWITCH_OFF),
      m_other(std::move(other)) {}

void GuiPartySwitchPlayer::OnCreate() {
    SScreen::OnCreate();
    SetAlpha(stateSwitch == ST_SWITCH_ON ? 1 : 0.7f);
    ApplyScale(stateSwitch == ST_SWITCH_ON ? MAX_SCALE : MIN_SCALE);
    ListenToHitArea(*this, "mcGuiCollision", [this](engine::Vec2) {
        // A tap can only switch on; going off is left to the partner's call, so one of the two
        // stays on.
        if (stateSwitch == ST_SWITCH_OFF) OnAnimation(ST_SWITCH_ON);
    });
}

void GuiPartySwitchPlayer::ApplyScale(float scale) {
    if (m_clip) m_clip->SetScaleXY(scale, scale);
}

void GuiPartySwitchPlayer::OnAnimation(int state) {
    if (state == stateSwitch) return;
    const bool on = state == ST_SWITCH_ON;
    SetAlpha(on ? 1 : 0.7f);
    // Switching 1 on asks 2 to go off, and 2 in turn asks 1. The stateSwitch of 1 still says off
    // at that moment, so that call returns at once; setting it before this line would switch 1 off
    // again.
    if (const engine::Ref<GuiPartySwitchPlayer> other = m_other ? m_other(idSwitch == 1 ? 2 : 1) : nullptr)
        other->OnAnimation(ST_SWITCH_OFF);
    stateSwitch = state;
    isReady = false;
    // The id doubles as the number of humans.
    if (on) Global::Shared().numHumans = idSwitch;
    if (m_tween) m_tween->Free();
    SApplication::PlaySound(SoundDemo::HANDLE_SND_INTERFACE_BUTTON);
    m_tween = engine::MakeOwned<Interpolate>();
    m_tween->OnUpdate = {this, [this](Interpolate& tween) { ApplyScale(tween.values.at(kScale)); }};
    m_tween->OnCompleted = {this, [this](Interpolate&) { isReady = true; }};
    // The tween starts from a fixed end scale, not from the current one: on goes from 1.0 to 1.3,
    // off from 1.3 to 1.0.
    m_tween->SetValues(on ? 1200 : 1000, 0, {{kScale, on ? MIN_SCALE : MAX_SCALE}},
                       {{kScale, on ? MAX_SCALE : MIN_SCALE}}, TweenEasing::ElasticOut);
    m_tween->Start();
}

void GuiPartySwitchPlayer::Update(float dt) {
    SScreen::Update(dt);
    if (m_tween) m_tween->Update(dt);
}

void GuiPartySwitchPlayer::FreeTween() {
    if (m_tween) m_tween->Free();
    m_tween = nullptr;
    // A freed tween no longer reports its completion, so readiness is restored here.
    isReady = true;
}

void GuiPartySwitchPlayer::Free() {
    FreeTween();
    m_other = {};
    SScreen::Free();
}

void HumanToggles::Build(SScreen& screen) {
    const int humans = Global::Shared().numHumans;
    for (int id = 1; id <= 2; ++id) {
        // Each toggle's finder captures this, so the HumanToggles must stay at its address until
        // Free drops them.
        engine::Owned<GuiPartySwitchPlayer>& toggle = m_toggles.emplace_back(
            MakeScreen<GuiPartySwitchPlayer>([this](int other) { return Find(other); }, id, id == humans));
        PutInto(screen, "mcGuiContSwitch" + std::to_string(id), *toggle);
    }
}

engine::Ref<GuiPartySwitchPlayer> HumanToggles::Find(int id) const {
    for (const engine::Owned<GuiPartySwitchPlayer>& toggle : m_toggles) {
        if (toggle->idSwitch == id) return toggle.ref();
    }
    // Also the answer while Build has made only the first toggle; OnAnimation then skips the
    // partner.
    return nullptr;
}

void HumanToggles::Update(float dt) {
    for (const engine::Owned<GuiPartySwitchPlayer>& toggle : m_toggles) toggle->Update(dt);
}

void HumanToggles::FreeTweens() {
    for (const engine::Owned<GuiPartySwitchPlayer>& toggle : m_toggles) toggle->FreeTween();
}

void HumanToggles::Free() {
    for (engine::Owned<GuiPartySwitchPlayer>& toggle : m_toggles) toggle->Free();
    m_toggles.clear();
}

void GoToCharacterSelection(SScreen& setup) {
    // With two humans the players share the phone: the popup goes on to the character selection itself.
    if (Global::Shared().numHumans > 1) {
        GuiPopupTimeShare::Open(setup);
        return;
    }
    GuiSelectCharacter::viewPanelTurn() = false;
    SApplication::guiManager()->GotoScreen(GuiManager::SC_SELECT_CHAR);
}

void SetupScreen::ListenToSwipes() {
    m_swipeTest.Listen(
        *this, "mcGuiCollisionScroll",
        [this](const Stroke& stroke) {
            if (!stroke.IsSwipe()) return;
            SApplication::PlaySound(SoundDemo::HANDLE_SND_INTERFACE_BUTTON);
            Scroll(stroke.kind == Stroke::SwipeRight);
        },
        [this] { return !Scrolling(); });
}

void SetupScreen::OnPress(const std::string& name) {
    if (name == "mcGuiBtnBack" || name == "mcGuiBtnCheck") {
        m_listSwitch.FreeTweens();
        m_tweenButtons.Free();
        OnResumeScreen();
    } else if (name == "mcGuiBtnScrollLeft" || name == "mcGuiBtnScrollRight") {
        Scroll(name == "mcGuiBtnScrollLeft");
    }
}

void SetupScreen::SendPlayers() {
    // Exactly one human sends the one-player value; any other count sends the two-player one.
    Global::OnAnalyticsEvent(Global::ANALYTICS_KEY_MODE, Global::Shared().numHumans == 1
                                                             ? Global::ANALYTICS_MODE_1PLAYER
                                                             : Global::ANALYTICS_MODE_2PLAYER);
}

void SetupScreen::Update(float dt) {
    SScreen::Update(dt);
    UpdateRing(dt);
    m_tweenButtons.Update(dt);
    m_listSwitch.Update(dt);
}

void SetupScreen::Free() {
    m_listSwitch.Free();
    m_tweenButtons.Free();
    SScreen::Free();
}

void SetupScreen::OnFinishScreen() {
    SScreen::OnFinishScreen();
    if (m_lastControlClicked == "mcGuiBtnBack") {
        SApplication::guiManager()->GotoScreen(GuiManager::SC_SELECT_MODE);
    } else if (m_lastControlClicked == "mcGuiBtnCheck") {
        // The mode's settings and events go first, before the popup or the next screen opens.
        OnCheck();
        GoToCharacterSelection(*this);
    }
}

}  // namespace QEL::Gui
