/*
 * Shows the result of a match as a podium of four places and leads back to the main menu.
 * `OnCreate` closes the match and builds the places from its ranking; `Update` then follows the
 * frames of the clip, which bring in the models from fourth place to first. After the winner the
 * home button grows in, at once or, if trophies were unlocked, when their popup calls back.
 * Pressing it adds a transition whose callback frees the match and changes the screen.
 */
#include "games/party/gui/GuiPopupWinner.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "games/party/core/Global.h"
#include "games/party/core/MatchManager.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/gui/GuiManager.h"
#include "games/party/gui/GuiPopupAchievementUnlock.h"
#include "games/party/gui/GuiPopupTransition.h"
#include "games/party/gui/Hud.h"
#include "games/party/gui/UiStage.h"
#include "games/party/screens/MatchEnd.h"
#include "platform/scene/SceneObject.h"

namespace QEL::Gui {
namespace {

using namespace Pavo;

// Indexed by place minus 1, so a place outside 1 to 4 makes `at` throw in `OnCreateModel`.
constexpr std::array<const char*, 4> kPlaceStates{"UI_FirstPlace", "UI_SecondPlace", "UI_ThirdPlace", "UI_LastPlace"};
// Clip frames counted from 1, as `Update` passes them to `OnFrame`.
constexpr int kFramePlace4 = 9, kFramePlace3 = 19, kFramePlace2 = 29, kFrameWinner = 49;
constexpr float kTrophiesDelay = 3500;
constexpr int kScreenPodium = 3;
constexpr float kMedalLift = -250;  ///< Along the depth axis, before the character model (at -150).

}  // namespace

// `player` counts from 1 here, unlike the indexes in the ranking. A bot in second place gets the
// clip "mcGuiPodiumEGPlace2Bot".
ContentEndGamePodium::ContentEndGamePodium(int place, bool bot, int player, int character, int score)
    : SScreen("mcGuiPodiumEGPlace" + std::to_string(place) + (bot ? "Bot" : "")),
      idPlace(place),
      idAvatar(character),
      idControl(player),
      scoreTotal(score),
      isBot(bot) {}

void ContentEndGamePodium::OnCreate() {
    SScreen::OnCreate();
    for (const char* name : {"mcGuiTextName", "mcGuiTextName_s"})
        SetControlText(name, "STR_REP_CHARACTER_NAME_" + std::to_string(idAvatar));
    if (ExistsControl("mcGuiBase"))
        GetControl("mcGuiBase")->SetClip("gui_screens_player_base_" + std::to_string(idControl));
    for (const char* name : {"mcGuiTextScore", "mcGuiTextScore_s"})
        SetControlTextReplace(name, "STR_REP_NUMBER", "N", scoreTotal);
    if (!isBot) {
        SetControlVisible("mcGuiTextP1", idControl == 1);
        SetControlVisible("mcGuiTextP2", idControl == 2);
    }
    if (ExistsControl("mcGuiMedal")) LiftMedal(*GetControl("mcGuiMedal")->canvas());
}

// The lift is added to the present depth, so a second call would move the medal again. From depth
// 0 it ends at -250.
void ContentEndGamePodium::LiftMedal(Pavo::DisplayObject& medal) { medal.SetZ(medal.z() + kMedalLift); }

// Kept apart from `OnCreate` so that the model appears, and its animation starts, only when the
// clip reaches the frame of this place.
void ContentEndGamePodium::OnCreateModel() {
    if (!ExistsControl("mcGuiPodium")) return;
    m_goModel = UiStage::CreateModel(idAvatar, *GetControl("mcGuiPodium")->canvas()->gameObject(), {0, 0, -150},
                                     150 * Global::GetCharScaleFactor(idAvatar, kScreenPodium),
                                     kPlaceStates.at(static_cast<std::size_t>(idPlace - 1)));
}

void ContentEndGamePodium::CreateCelebrationFx() {
    if (!ExistsControl("mcGuiFx")) return;
    m_goCelebration =
        UiStage::PlayEffect(AssetType::GAME_COMMON, "FxWinPodium", *GetControl("mcGuiFx")->canvas()->gameObject(), {});
}

void ContentEndGamePodium::Free() {
    // The model and the effect hang from this screen's controls, so they go before the base class
    // is freed.
    UiStage::DestroyModel(m_goModel);
    UiStage::DestroyModel(m_goCelebration);
    SScreen::Free();
}

void GuiPopupWinner::OnCreate() {
    SScreen::OnCreate();
    GlobalState& global = Global::Shared();
    m_light = engine::SceneObject::Find("Light");
    // The scene's light gives way to the UI light for as long as the podium is open; `Free` swaps
    // them back.
    if (m_light) m_light->SetActive(false);
    if (global.uiLight) global.uiLight->SetActive(true);
    AddOrvantElement("bg_ui", AssetType::INIT);
    // At scale 0 the button stays out of sight until `GrowHome` runs.
    if (ExistsControl("mcGuiBtnHome")) GetControl("mcGuiBtnHome")->SetScale(0);
    // The humans' gems are banked, and the match's trophy events told, once, as the podium opens rather than when the
    // winner's reveal comes: the match is over already, and a child who leaves during the reveal keeps its trophies.
    const MatchEnd end = FinishMatch();
    m_achievementsUnlocked = end.trophies;
    // Kept as a member because the winner's voice line needs it long after `OnCreate` has
    // returned.
    m_ranking.assign(end.ranking.begin(), end.ranking.end());
    UiStage::Attach();
    // Places are added in order, so index 0 is the winner and index 3 the last; `OnFrame` relies
    // on this.
    for (int place = 1; place <= 4; ++place) {
        const int player = m_ranking.at(static_cast<std::size_t>(place - 1));
        // Index 0 is a human in every match, index 1 only when two play. With one human, index 1
        // gets a bot's podium.
        const bool human = player == 0 || (player == 1 && global.numHumans == 2);
        engine::Owned<ContentEndGamePodium>& podium = m_listPodium.emplace_back(MakeScreen<ContentEndGamePodium>(
            place, !human, player + 1, global.avatar.at(static_cast<std::size_t>(player)),
            end.gems.at(static_cast<std::size_t>(player))));
        const std::string holder = "mcGuiPlace" + std::to_string(place);
        if (ExistsControl(holder)) podium->SetParent(GetControl(holder)->gameObject());
    }
    if (ExistsControl("FxContainer"))
        UiStage::PlayEffect(AssetType::INIT, "guiFxConfettiScreen", *GetControl("FxContainer")->canvas()->gameObject(),
                            {});
    SetControlFrame("mcGuiBgBoard", global.boardSelected);
    SetControlVisible("mcGuiBgBoard", global.modeSelected == Global::GAMEMODE_PARTY_MODE);
    // Reading the flag also clears it, so one request for a transition isn't played again by a
    // later screen.
    if (std::exchange(global.viewTransition, false))
        AddTransition<GuiPopupNormalTransition>(*this, Global::FADE_GLOW_OUTRO);
}

void GuiPopupWinner::GrowHome() { m_tween.Start(*this, {"mcGuiBtnHome"}, {.delay = 200}); }

void GuiPopupWinner::OnFrame(int frame) {
    if (frame == kFramePlace4) m_listPodium.at(3)->OnCreateModel();
    if (frame == kFramePlace3) m_listPodium.at(2)->OnCreateModel();
    if (frame == kFramePlace2) m_listPodium.at(1)->OnCreateModel();
    if (frame != kFrameWinner) return;
    m_listPodium.at(0)->OnCreateModel();
    m_listPodium.at(0)->CreateCelebrationFx();
    SoundDemo::PlayVO(m_ranking.front(), SoundDemo::EVENT_VO_WIN, 0);
    // With no trophies to show there is no popup to wait for, so the button comes in at once.
    if (m_achievementsUnlocked.empty()) {
        GrowHome();
    } else {
        m_timerForAchievements = kTrophiesDelay;
    }
}

void GuiPopupWinner::Update(float dt) {
    if (m_clip && m_clip->currentFrame() + 1 != m_lastFrame) {
        const int now = m_clip->currentFrame() + 1;
        // A slow update can jump over frames, so each one passed is handled in turn. Going from 18
        // to 21 runs 19, 20 and 21, and third place still gets its model; testing the current
        // frame alone would lose it.
        for (int frame = m_lastFrame + 1; frame <= now; ++frame) OnFrame(frame);
        m_lastFrame = now;
    }
    if (m_timerForAchievements > 0 && (m_timerForAchievements -= dt) <= 0) {
        // Only a positive timer counts down, so -1 keeps the trophy popup from opening again.
        m_timerForAchievements = -1;
        engine::Ref<SScreen> popup =
            AddPopup(MakeScreen<GuiPopupAchievementUnlock>("mcGuiPopupAchievementUnlock", m_achievementsUnlocked));
        // The way home appears only after the trophies have been shown.
        popup.As<GuiPopupAchievementUnlock>()->OnCallback = [this] { GrowHome(); };
    }
    SScreen::Update(dt);
    m_tween.Update(dt);
    for (const engine::Owned<ContentEndGamePodium>& podium : m_listPodium) podium->Update(dt);
}

std::optional<int> GuiPopupWinner::PressSound(const std::string& name) const {
    if (name == "mcGuiBtnHome") return SoundDemo::HANDLE_SND_INTERFACE_PLAY;
    return std::nullopt;
}

void GuiPopupWinner::OnPress(const std::string& name) {
    if (name != "mcGuiBtnHome") return;
    // Stops the button's growth, which may still be running when it is pressed.
    m_tween.Free();
    Global::Shared().viewTransition = true;
    m_state = ST_TRANSITION_END;
    // The match is torn down in the callback and not here, so the podium stays up behind the
    // transition while it plays.
    AddTransition<GuiPopupSpecialTransition>(*this, Global::FADE_STAR_INTRO, [this] { OnFinishScreen(); });
}

void GuiPopupWinner::OnFinishScreen() {
    SScreen::OnFinishScreen();
    // The teardown below belongs to the way home; an exit that didn't come from that button stops
    // here.
    if (m_lastControlClicked != "mcGuiBtnHome") return;
    MatchManager::Free();
    // From the drop on, the code makes static calls only and reads no member of this popup.
    if (const engine::Ref<Hud> hud = Hud::instance()) hud->DropPopup();
    SApplication::StopSound(SoundDemo::HANDLE_MUS_ENDGAME);
    SApplication::guiManager()->GotoScreen(GuiManager::SC_MAIN_MENU);
}

void GuiPopupWinner::Free() {
    if (m_light) m_light->SetActive(true);
    if (Global::Shared().uiLight) Global::Shared().uiLight->SetActive(false);
    // Pairs with the `Attach` in `OnCreate`.
    UiStage::Detach();
    for (engine::Owned<ContentEndGamePodium>& podium : m_listPodium) podium->Free();
    m_listPodium.clear();
    m_tween.Free();
    SScreen::Free();
}

}  // namespace QEL::Gui
