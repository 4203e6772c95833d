/*
 * Presents the four players of a match on podiums and waits for every human to press ready. Frames
 * of the screen's own clip drive the first half: they add the humans, then the bots, and late in
 * the clip free them all. Three timers drive the rest in turn: one reveals the ready buttons, one
 * leads to the celebration, and one ends it and starts the transition whose callback hands over to
 * the selection screen. The back button leaves through OnFinishScreen instead, which undoes the
 * bots' choice.
 */
#include "games/party/gui/GuiPopupCharactersView.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/gui/GuiOnOffSwitch.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "games/party/core/Global.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/gui/GuiPopupTransition.h"
#include "games/party/gui/GuiSelectCharacter.h"
#include "games/party/gui/Timers.h"
#include "games/party/gui/UiStage.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

namespace QEL::Gui {
namespace {

using namespace Pavo;

constexpr float kReadyDelay = 1000, kAllReadyDelay = 700, kEndDelay = 2000, kIdlePeriod = 4000;
// These frames count from 1, as OnFrame receives them: 15 is reached when the clip's
// currentFrame() is 14.
constexpr int kFramePlayer1 = 15, kFramePlayer2 = 18, kFrameBots = 20, kFrameFree = 25;

}  // namespace

ContentPodiumView::ContentPodiumView(std::string clip, int index, int character, bool bot)
    : SScreen(std::move(clip)), idAvatar(character), isBot(bot), idControl(index) {
    if (!bot) return;
    // A bot's number becomes its player number.
    idControl = index + Global::Shared().numHumans;
}

void ContentPodiumView::OnCreate() {
    SScreen::OnCreate();
    if (!isBot) {
        SetControlVisible("mcGuiTextP1", idControl == 1);
        SetControlVisible("mcGuiTextP2", idControl == 2);
    }
    if (ExistsControl("mcGuiBase"))
        GetControl("mcGuiBase")->SetClip("gui_screens_player_base_" + std::to_string(idControl));
    for (const char* name : {"mcGuiTextName", "mcGuiTextName_s"})
        SetControlText(name, "STR_REP_CHARACTER_NAME_" + std::to_string(idAvatar));
    if (!ExistsControl("mcGuiCharacter")) return;
    const engine::Ref<GuiControl> stand = GetControl("mcGuiCharacter");
    // The stand's own picture turns transparent and only serves as the anchor under which the
    // effect and the model are placed.
    if (stand->clip()) stand->clip()->SetAlpha(0);
    m_goFx =
        UiStage::PlayEffect(AssetType::GAME_COMMON, "FxAppearP" + std::to_string(idControl), *stand->gameObject(), {});
    m_goModel = UiStage::CreateModel(idAvatar, *stand->gameObject(), {0, -140, -150},
                                     150 * Global::GetCharScaleFactor(idAvatar, 1), "UI_Selected");
    m_idleTimers = kIdlePeriod;
}

void ContentPodiumView::Celebrate() {
    if (!isBot && ExistsControl("mcGuiContFx")) {
        m_goCelebration = UiStage::PlayEffect(AssetType::GAME_COMMON, "guiFxWinP" + std::to_string(idControl),
                                              *GetControl("mcGuiContFx")->gameObject(), {0, 0, -150});
    }
    UiStage::PlayState(m_goModel.Get(), "UI_Selected");
}

void ContentPodiumView::EndCelebration() {
    UiStage::DestroyModel(m_goCelebration);
    if (!m_goFx) return;
    if (const auto particles = m_goFx->GetComponent<engine::ParticleSystem>()) particles->Play();
}

void ContentPodiumView::Update(float dt) {
    SScreen::Update(dt);
    // The period is added to what is left, so that the idles keep their beat whatever the frame steps.
    if (m_idleTimers > 0 && (m_idleTimers -= dt) <= 0) {
        // With 10 ms left, a step of 16 leaves -6, and the next period starts at 3994.
        m_idleTimers += kIdlePeriod;
        if (m_goModel) {
            if (const auto animator = m_goModel->GetComponentInChildren<engine::Animator>())
                animator->SetTrigger("TriggerIdle");
        }
    }
}

void ContentPodiumView::Free() {
    UiStage::DestroyModel(m_goCelebration);
    UiStage::DestroyModel(m_goFx);
    UiStage::DestroyModel(m_goModel);
    SScreen::Free();
}

GuiPopupCharactersView::GuiPopupCharactersView(GuiSelectCharacter& owner)
    : MenuScreen("mcGuiScreenCharactersView"), m_screenSelectChar(owner) {}

void GuiPopupCharactersView::OnCreate() {
    SScreen::OnCreate();
    m_canvas->SetZ(-300);
    AddOrvantElement("bg_ui", AssetType::INIT);
    for (const char* p : {"1", "2"}) {
        // Both players' controls start hidden; when the ready wait runs out, Update shows those of
        // the humans taking part.
        for (const char* control : {"mcGuiPressP", "mcGuiBtnReady", "mcGuiBtnPlayer"})
            SetControlVisible(std::string(control) + p, false);
    }
    SetControlFrame("mcGuiBgBoard", Global::Shared().boardSelected);
}

// The podium is kept in m_podiums, and this screen must pass Update and Free on to it. It hangs
// under the holder's clip if there is one, otherwise under the holder itself.
void GuiPopupCharactersView::AddPodium(std::string clip, int index, int character, bool bot, float x, float y) {
    engine::Owned<ContentPodiumView>& podium =
        m_podiums.emplace_back(MakeScreen<ContentPodiumView>(std::move(clip), index, character, bot));
    if (ExistsControl("mcContentCharacters")) {
        const engine::Ref<GuiControl> holder = GetControl("mcContentCharacters");
        podium->SetParent(holder->clip() ? holder->clip()->gameObject() : holder->gameObject());
    }
    podium->SetPosition(x, y);
}

void GuiPopupCharactersView::AddBots() {
    // The draw has to come before the loop, which reads the bots' avatars from the shared state.
    if (m_screenSelectChar) m_screenSelectChar->OnRandomPlayer();
    const GlobalState& global = Global::Shared();
    // Bots fill the places up to four. One human gives three bots at x -120, 120 and 360; two
    // humans give two, at -120 and 120.
    for (int bot = 0; global.numHumans + bot < 4; ++bot) {
        AddPodium("mcGuiContentViewBot", bot + 1, global.avatar.at(static_cast<std::size_t>(global.numHumans + bot)),
                  true, -120.f + 240.f * static_cast<float>(bot), 0);
    }
    m_fxTimer = kReadyDelay;
}

void GuiPopupCharactersView::OnFrame(int frame) {
    const GlobalState& global = Global::Shared();
    const float oneHumanShift = global.numHumans == 1 ? 400.f : 0.f;
    const auto humanX = [&](int id) {
        // A single human stands at 0 - 400 = -400. With two, the first is at -400 and the second
        // at -400 + 800 = 400, so player 1 has the same place in both cases.
        return -400.f * static_cast<float>(global.numHumans - 1) + 800.f * static_cast<float>(id - 1) - oneHumanShift;
    };
    if (frame == kFramePlayer1) AddPodium("mcGuiContentViewPlayer", 1, global.avatar[0], false, humanX(1), -40);
    if (frame == kFramePlayer2 && global.numHumans == 2)
        AddPodium("mcGuiContentViewPlayer", 2, global.avatar[1], false, humanX(2), -40);
    if (frame == kFrameBots) AddBots();
    if (frame == kFrameFree) FreePodiums();
}

bool GuiPopupCharactersView::TakesPress(const std::string& /*controlName*/) const {
    // Presses are refused while the buttons are still waiting to appear, and again from the last
    // ready on, so back can't interrupt the celebration or the transition.
    return !m_allReady && m_fxTimer <= 0 && m_endTimer <= 0 && IsAtRest();
}

std::optional<int> GuiPopupCharactersView::PressSound(const std::string& name) const {
    if (name == "mcGuiBtnBack") return SoundDemo::HANDLE_SND_INTERFACE_BUTTON;
    if (name == "mcGuiBtnReady1" || name == "mcGuiBtnReady2") return SoundDemo::HANDLE_SND_INTERFACE_MODE;
    return std::nullopt;
}

void GuiPopupCharactersView::OnPress(const std::string& name) {
    if (name == "mcGuiBtnBack") {
        OnResumeScreen();
        return;
    }
    if (name != "mcGuiBtnReady1" && name != "mcGuiBtnReady2") return;
    // The last character of the button's name, 1 or 2, picks the matching prompt.
    SetControlVisible(std::string("mcGuiPressP") + name.back(), false);
    if (const engine::Ref<GuiOnOffSwitch> ready = GetControl<GuiOnOffSwitch>(name)) ready->SetState(false);
    // A pressed button goes dead, so each human adds one to the counter. With two humans the first
    // press only counts, and the second starts the 700 ms wait.
    SetControlInteractive(name, false);
    if (++m_readyCounter >= Global::Shared().numHumans) {
        m_allReady = true;
        m_timer = kAllReadyDelay;
    }
}

void GuiPopupCharactersView::Update(float dt) {
    // The ready buttons' wait counts first, so that the step in which the bots appear takes nothing off it; the frame
    // events act on the frame that the clip reached in the step before.
    if (RunsOut(m_fxTimer, dt)) {
        for (int p = 1; p <= Global::Shared().numHumans; ++p) {
            for (const char* control : {"mcGuiPressP", "mcGuiBtnReady", "mcGuiBtnPlayer"})
                SetControlVisible(control + std::to_string(p), true);
        }
    }
    if (m_clip && m_clip->currentFrame() + 1 != m_lastFrame) {
        // Frames that a long step skips still count.
        const int now = m_clip->currentFrame() + 1;
        // If the last frame handled was 14 and a long step brings the clip to 20, frames 15 to 20
        // all run here in order, so the humans and the bots still appear.
        for (int frame = m_lastFrame + 1; frame <= now; ++frame) OnFrame(frame);
        m_lastFrame = now;
    }
    SScreen::Update(dt);
    for (const engine::Owned<ContentPodiumView>& podium : m_podiums) podium->Update(dt);
    if (RunsOut(m_timer, dt)) {
        // The end wait is set before its own check below, so both timers advance in sequence
        // without an extra flag.
        m_endTimer = kEndDelay;
        SApplication::PlaySound(SoundDemo::HANDLE_SND_READY);
        for (const engine::Owned<ContentPodiumView>& podium : m_podiums) podium->Celebrate();
    }
    if (RunsOut(m_endTimer, dt)) {
        for (const engine::Owned<ContentPodiumView>& podium : m_podiums) podium->EndCelebration();
        // The callback holds its own reference to the selection screen and doesn't touch this
        // popup, which DropPopup removes from its owner.
        AddTransition<GuiPopupSpecialTransition>(*this, Global::FADE_STAR_INTRO, [owner = m_screenSelectChar] {
            if (!owner) return;
            owner->DropPopup();
            owner->OnFinishCharactersView();
        });
    }
}

void GuiPopupCharactersView::OnFinishScreen() {
    SScreen::OnFinishScreen();
    // Only back is handled here; the way into the match runs through the transition's callback.
    if (m_lastControlClicked != "mcGuiBtnBack" || !m_screenSelectChar) return;
    GlobalState& global = Global::Shared();
    // The bots' avatars go back to 0: indices 1 to 3 with one human, 2 and 3 with two. The humans
    // keep theirs.
    for (int player = global.numHumans; player < 4; ++player) global.avatar.at(static_cast<std::size_t>(player)) = 0;
    // The owner is copied to a local, and from DropPopup on no member of this popup is read.
    const engine::Ref<GuiSelectCharacter> owner = m_screenSelectChar;
    owner->DropPopup();
    // A rush returns straight to choosing characters, so the current player's character is shown
    // again; other modes reopen the board selection.
    if (global.modeSelected != Global::GAMEMODE_RUSH_MODE) {
        owner->OnCallNextPopup(GuiSelectCharacter::POPUP_SELECT_BOARD);
    } else {
        owner->OnValidateReturn();
        owner->SetControlVisible("mcGuiCharacter" + std::to_string(GuiSelectCharacter::currPlayer()), true);
    }
}

void GuiPopupCharactersView::FreePodiums() {
    // Each podium is freed before the list lets go of it, because Free is what destroys its model
    // and effects. A second call finds an empty list and does nothing.
    for (engine::Owned<ContentPodiumView>& podium : m_podiums) podium->Free();
    m_podiums.clear();
}

void GuiPopupCharactersView::Free() {
    FreePodiums();
    SScreen::Free();
}

}  // namespace QEL::Gui
