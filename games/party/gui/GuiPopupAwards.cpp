/*
 * Presents the end-of-game awards one after another and credits their gems to the winners. After
 * the opening message the clip plays, `OnStopScreen` starts a roulette of characters, and
 * `ShowData` names the winner, pays the gems and takes the award off the list. Gems then fly to
 * the score one by one while `CountStep` counts them up, and the last count brings the next
 * button. That button leads through `OnFinishScreen` to the next award or, with none left, to the
 * winner popup. The front of `m_awards` is the current award until `ShowData` removes it; after
 * that the list holds those still to come.
 */
#include "games/party/gui/GuiPopupAwards.h"

#include <cmath>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "games/party/board/PartyModeManager.h"
#include "games/party/core/Global.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/gui/GuiGame.h"
#include "games/party/gui/GuiPopupTransition.h"
#include "games/party/gui/GuiPopupWinner.h"
#include "games/party/gui/Timers.h"
#include "games/party/gui/UiStage.h"
#include "games/party/screens/GuiSetupParams.h"
#include "platform/animation/Animator.h"
#include "platform/scene/SceneObject.h"

namespace QEL::Gui {
namespace {

using namespace Pavo;

constexpr float kRouletteStep = 100, kGemWait = 1000;
constexpr float kCountAfterFlightStart = 5;  ///< ms: each flight counts its gems at once.
constexpr float kGemGravity = 0.1f, kGemSpeed = 0.3f;
constexpr const char* kTrail = "containerFxTrail";
// Fifteen characters at 100 ms each; the expiry after the fifteenth ends the roulette, so a winner
// appears after about 1600 ms.
constexpr int kRouletteSteps = 15;
constexpr int kNextAwardFrame = 15;
constexpr std::array<const char*, 7> kWinnerControls{"mcGuiBase",          "mcGuiTextP1Name",   "mcGuiTextScore1",
                                                     "mcGuiPlayerBase1",   "mcGuiTextP1Name_s", "mcGuiTextScore1_S",
                                                     "mcGuiPlayerBaseGem1"};

std::array<int, 3> AwardGems() {
    const engine::Ref<engine::SceneObject> holder = engine::SceneObject::Find("SetUpParams");
    const engine::Ref<GuiSetupParams> params = holder ? holder->GetComponent<GuiSetupParams>() : nullptr;
    if (!params) return {10, 10, 10};
    // Same order as the three winners passed to `ChooseAwards`: minigame master, impressneitor,
    // most persistent.
    return {params->gemsMinigameMaster, params->gemsImpressnator, params->gemsMostPersistant};
}

PartyBoard::PartyModeManager* Party() { return PartyBoard::PartyModeManager::instance(); }

}  // namespace

void GuiPopupAwards::OnCreate() {
    SScreen::OnCreate();
    m_light = engine::SceneObject::Find("Light");
    // The scene's light is off while the awards are up; the reference is kept so that `Free` can
    // switch it on again.
    if (m_light) m_light->SetActive(false);
    GlobalState& global = Global::Shared();
    if (global.uiLight) global.uiLight->SetActive(true);
    if (global.idMusicGame >= 0) SApplication::StopSound(global.idMusicGame);
    SApplication::PlaySound(SoundDemo::HANDLE_MUS_ENDGAME);
    AddOrvantElement("bg_ui", AssetType::INIT);
    m_awards = ChooseAwards(global.minigameMaster, global.impressneitor, global.mostPersistent, AwardGems());
    if (ExistsControl("mcGuiCharacter1") && GetControl("mcGuiCharacter1")->clip())
        GetControl("mcGuiCharacter1")->clip()->SetAlpha(0);
    SetControlVisible("mcGuiLight1", false);
    UiStage::Attach();
    if (ExistsControl("mcGuiResults")) {
        // A screen of its own inside the results control, not a popup of this one, so `Update` and
        // `Free` have to pass their calls on to it.
        m_plus = MakeScreen<SScreen>("mcGuiContentResults");
        m_plus->SetParent(GetControl("mcGuiResults")->gameObject());
        if (!m_awards.empty())
            m_plus->SetControlTextReplace("mcGuiTextScoreTotal1", "STR_REP_SCORE", "N", m_awards.front().gems);
    }
    ShowWinnerControls(false);
    if (ExistsControl("mcGuiBtnNext")) GetControl("mcGuiBtnNext")->SetScale(0);
    // The clip waits on frame 1 behind the time message; the message's callback starts it from
    // frame 2.
    if (m_clip) m_clip->GotoAndStop(1);
    // The first award's own title; the later ones get theirs as they come.
    if (!m_awards.empty()) SetAwardWinner();
    engine::Ref<SScreen> message = AddPopup(MakeScreen<GuiPopupAwardsTime>());
    global.viewTransition = false;
    message.As<GuiPopupAwardsTime>()->OnCallback = [this] {
        if (m_clip) m_clip->GotoAndPlay(2, false);
    };
}

void GuiPopupAwards::ShowWinnerControls(bool visible) {
    for (const char* name : kWinnerControls) SetControlVisible(name, visible);
    // The award's gems are shown with its winner, never before the roulette has named one.
    SetControlVisible("mcGuiResults", visible);
}

void GuiPopupAwards::OnStopScreen() {
    SScreen::OnStopScreen();
    if (m_awards.empty()) {
        // Nobody earned an award: straight on to the winner.
        m_state = ST_TRANSITION_END;
        OnCreatePopupWinner();
        return;
    }
    m_countRoulette = 0;
    // Arming this timer is what starts the roulette: `Update` calls `OnRouletteStep` when it runs
    // out, and each step but the final one arms it again.
    m_rouletteTimer = kRouletteStep;
}

void GuiPopupAwards::OnRouletteStep() {
    if (m_countRoulette >= kRouletteSteps) {
        m_countRoulette = 0;
        SApplication::PlaySound(SoundDemo::HANDLE_SND_AWARD);
        ShowData();
        return;
    }
    // Players go round as 0, 1, 2, 3, 0. Unlike the step count this index is not reset at the end,
    // so the next award's roulette carries on from where this one stopped.
    if (m_countPlayers >= 4) m_countPlayers = 0;
    UiStage::DestroyModel(m_goChar);
    if (ExistsControl("mcGuiBase11")) {
        m_goChar = UiStage::CreateModel(Global::Shared().avatar.at(static_cast<std::size_t>(m_countPlayers)),
                                        *GetControl("mcGuiBase11")->canvas()->gameObject(), {0, 0, -200}, 150,
                                        "UI_FirstPlace");
    }
    ++m_countRoulette;
    ++m_countPlayers;
    m_rouletteTimer = kRouletteStep;
}

void GuiPopupAwards::ShowData() {
    // A copy, because the entry is erased further down. The list must not be empty here;
    // `OnStopScreen` sees to that by starting no roulette without an award.
    const Award award = m_awards.front();
    const int winner = award.winner;
    ShowWinnerControls(true);
    if (ExistsControl("mcGuiBase"))
        GetControl("mcGuiBase")->SetClip("gui_common_support_title_p" + std::to_string(winner + 1));
    const int character = Global::Shared().avatar.at(static_cast<std::size_t>(winner));
    for (const char* name : {"mcGuiTextP1Name", "mcGuiTextP1Name_s"})
        SetControlText(name, "STR_REP_CHARACTER_NAME_" + std::to_string(character));
    // Read before the gems are added, since the display counts up from the old total. With 20 gems
    // and an award of 10, `m_currScore` starts at 20 and `m_realScore` below becomes 30.
    m_currScore = Party() ? Party()->GetGems(winner) : 0;
    m_gems = award.gems;
    if (Party()) Party()->AddGems(winner, m_gems);
    for (const char* name : {"mcGuiTextScore1", "mcGuiTextScore1_S"})
        SetControlTextReplace(name, "STR_REP_NUMBER", "N", m_currScore);
    if (ExistsControl("mcGuiPlayerBase1"))
        GetControl("mcGuiPlayerBase1")->SetClip("gui_hud_base_P" + std::to_string(winner + 1));
    if (ExistsControl("mcGuiBtnNext")) GetControl("mcGuiBtnNext")->SetScale(0);
    UiStage::DestroyModel(m_goChar);
    if (ExistsControl("mcGuiBase11")) {
        engine::SceneObject& stand = *GetControl("mcGuiBase11")->canvas()->gameObject();
        m_goChar = UiStage::CreateModel(character, stand, {0, 0, -200}, 150, "UI_FirstPlace");
        UiStage::DestroyModel(m_goPuffFx);
        m_goPuffFx = UiStage::PlayEffect(AssetType::GAME_COMMON, "FxAppearP" + std::to_string(winner + 1), stand, {});
    }
    UiStage::DestroyModel(m_goLightFx);
    SetControlVisible("mcGuiLight1", true);
    if (ExistsControl("mcGuiLight1")) {
        m_goLightFx = UiStage::PlayEffect(AssetType::GAME_COMMON, "guiFxWinP" + std::to_string(winner + 1),
                                          *GetControl("mcGuiLight1")->canvas()->gameObject(), {0, 50, -20});
        if (m_goLightFx) m_goLightFx->transform().SetLocalEulerAngles({0, 180, 0});
    }
    // Read back from the party after the payment, so the count ends on the total that the party
    // really holds; without a party it is worked out from the two numbers.
    m_realScore = Party() ? Party()->GetGems(winner) : m_currScore + m_gems;
    // From here on an empty list means that the award on screen is the last, which is what
    // `OnPress` and `OnFinishScreen` test.
    m_awards.erase(m_awards.begin());
    m_gemWaitTimer = kGemWait;
    m_plusTimer = 0;
    // Two counters start from the same amount: this one falls as flights start, `m_gems` falls as
    // they are counted.
    m_gemsToCreate = m_gems;
}

void GuiPopupAwards::DropGem() {
    if (!m_goGem) return;
    engine::Destroy(m_goGem);
    m_goGem = nullptr;
}

// Starts one flight from the results to the winner's score and arms one `CountStep` for it. Both
// take off `DELTA_SCORE`, so the number of flights matches the number of counts.
void GuiPopupAwards::CreateTrailFx() {
    if (m_gemsToCreate < 1 || !ExistsControl(kTrail) || !ExistsControl("mcGuiResults") ||
        !ExistsControl("mcGuiPlayerBaseGem1"))
        return;
    DropGem();
    const engine::Ref<GuiControl> from = GetControl("mcGuiResults");
    const engine::Ref<GuiControl> to = GetControl("mcGuiPlayerBaseGem1");
    const engine::Ref<GuiControl> trail = GetControl(kTrail);
    trail->SetX(from->x());
    trail->SetY(from->y());
    if (const engine::Ref<engine::SceneObject> prefab =
            AssetManager::Load<engine::SceneObject>(AssetType::GAME_COMMON, "GemUI")) {
        engine::SceneObject& gem = engine::Clone(*prefab);
        // The gem hangs under the trail control at its origin, so moving the trail in `Update`
        // carries the gem along.
        gem.transform().SetParent(trail->canvas()->gameObject()->transform(), engine::Keep::Local);
        gem.transform().SetLocalPosition({});
        if (const engine::Ref<engine::SceneObject> model = gem.FindChild("Model")) {
            if (const auto animator = model->GetComponent<engine::Animator>()) animator->Play("GemUI_loop");
        }
        m_goGem = &gem;
    }
    // Start and end are cut to whole units: a control at 12.7 gives 12.
    m_movement = engine::MakeOwned<ParametricParabolicMovement>(
        std::trunc(from->x()), std::trunc(from->y()), std::trunc(to->x()), std::trunc(to->y()), kGemGravity, kGemSpeed);
    m_movement->endCallback = {this, &GuiPopupAwards::OnEndMovement};
    m_plusTimer = kCountAfterFlightStart;
    m_gemsToCreate -= DELTA_SCORE;
}

void GuiPopupAwards::OnEndMovement(ParametricParabolicMovement& move) {
    move.Free();
    m_movement = nullptr;
    DropGem();
    // The next flight starts only when this one has landed, so a single gem is in the air at a
    // time.
    if (m_gemsToCreate > 0) CreateTrailFx();
}

void GuiPopupAwards::CountStep() {
    m_currScore += DELTA_SCORE;
    m_gems -= DELTA_SCORE;
    // On the last step the shown score jumps to `m_realScore`. An award that `DELTA_SCORE` does
    // not divide evenly therefore neither overshoots the total nor leaves a negative rest.
    const bool done = m_gems < 1;
    if (done) {
        m_gems = 0;
        m_currScore = m_realScore;
        // The next button was scaled to 0 in `ShowData` and grows back only here, so the players
        // cannot move on before the count is finished.
        m_tweenButtons.Start(*this, {"mcGuiBtnNext"}, {.ms = 1200});
    }
    SApplication::PlaySound(SoundDemo::HANDLE_SND_AWARDS_GEMS);
    for (const char* name : {"mcGuiTextScore1", "mcGuiTextScore1_S"})
        SetControlTextReplace(name, "STR_REP_NUMBER", "N", m_currScore);
    if (!m_plus) return;
    if (done) {
        m_plus->SetControlTextReplace("mcGuiTextScoreTotal1", "STR_REP_SCREENS_ENDLEVEL_GEMS_04", "#", 0);
    } else {
        m_plus->SetControlTextReplace("mcGuiTextScoreTotal1", "STR_REP_SCORE", "N", m_gems);
    }
}

// Sets the stage for the front award before its winner is known: title, text and gem amount are
// filled in, while the winner's controls, the old character and the light go away. The list must
// not be empty.
void GuiPopupAwards::SetAwardWinner() {
    ShowWinnerControls(false);
    // The number becomes the last part of the text keys: award 2 reads "STR_REP_AWARDS_TITLE_02".
    const std::string number = std::to_string(m_awards.front().award);
    for (const char* name : {"mcGuiTextAwardsTitle1", "mcGuiTextAwardsTitle1_s"})
        SetControlText(name, "STR_REP_AWARDS_TITLE_0" + number);
    SetControlText("mcGuiTextAwardsInfo1", "STR_REP_AWARDS_INFO_0" + number);
    if (m_plus) m_plus->SetControlTextReplace("mcGuiTextScoreTotal1", "STR_REP_SCORE", "N", m_awards.front().gems);
    UiStage::DestroyModel(m_goChar);
    SetControlVisible("mcGuiLight1", false);
}

void GuiPopupAwards::Update(float dt) {
    if (RunsOut(m_rouletteTimer, dt)) OnRouletteStep();
    if (RunsOut(m_gemWaitTimer, dt)) CreateTrailFx();
    if (m_movement) {
        const engine::Ref<GuiControl> trail = GetControl(kTrail);
        // The position is taken before the movement is updated, because the end of a flight clears
        // `m_movement` or replaces it with the next one.
        trail->SetX(m_movement->x());
        trail->SetY(m_movement->y());
        m_movement->Update(dt);
    }
    // Checked after the gem wait and the movement, both of which can start a flight and arm this
    // timer. At 5 ms it is shorter than a usual frame, so the count comes practically with the
    // start of the flight.
    if (RunsOut(m_plusTimer, dt)) CountStep();
    if (m_plus) m_plus->Update(dt);
    SScreen::Update(dt);
    m_tweenButtons.Update(dt);
}

std::optional<int> GuiPopupAwards::PressSound(const std::string& name) const {
    if (name == "mcGuiBtnNext") return SoundDemo::HANDLE_SND_INTERFACE_BUTTON;
    return std::nullopt;
}

void GuiPopupAwards::OnPress(const std::string& name) {
    GuiControl& control = *GetControl(name);
    if (name != "mcGuiBtnNext") return;
    m_tweenButtons.Free();
    if (!m_awards.empty()) {
        // Hidden again for the coming award; the change to that award itself is made in
        // `OnFinishScreen`.
        control.SetScale(0);
        OnResumeScreen();
        return;
    }
    m_state = ST_TRANSITION_END;
    Global::Shared().viewTransition = true;
    // The winner popup opens from the transition's callback, not at once.
    AddTransition<GuiPopupNormalTransition>(*this, Global::FADE_GLOW_INTRO, [this] { OnCreatePopupWinner(); });
}

void GuiPopupAwards::OnCreatePopupWinner() {
    // Added to the game screen and not to this popup; without a game screen nothing is opened.
    if (const engine::Ref<GuiGame> screen = GuiGame::instance()) screen->AddPopup(MakeScreen<GuiPopupWinner>());
}

void GuiPopupAwards::OnFinishScreen() {
    SScreen::OnFinishScreen();
    // Goes on only if the next button was the last control pressed and an award is left; otherwise
    // the winner popup takes over.
    if (m_lastControlClicked != "mcGuiBtnNext" || m_awards.empty()) return;
    // The new title has to be in place before the clip plays again. It restarts at frame 15, not
    // at frame 2 where the first award began.
    SetAwardWinner();
    m_state = ST_TRANSITION_INIT;
    if (m_clip) m_clip->GotoAndPlay(kNextAwardFrame, false);
}

// The models, effects and flying gem were created in the scene for this popup, so they are
// destroyed one by one. The null checks let this run at any stage, also when there was no award
// and no flight.
void GuiPopupAwards::Free() {
    if (m_light) m_light->SetActive(true);
    UiStage::DestroyModel(m_goChar);
    UiStage::DestroyModel(m_goLightFx);
    UiStage::DestroyModel(m_goPuffFx);
    if (m_plus) m_plus->Free();
    m_plus = nullptr;
    if (m_movement) m_movement->Free();
    m_movement = nullptr;
    DropGem();
    m_tweenButtons.Free();
    SScreen::Free();
}

}  // namespace QEL::Gui
