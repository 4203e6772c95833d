#include "games/party/gui/GuiPopupMinigameEnd.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "games/party/board/PartyModeManager.h"
#include "games/party/core/BaseMinigame.h"
#include "games/party/core/Global.h"
#include "games/party/core/MatchManager.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/gui/GuiGame.h"
#include "games/party/gui/GuiManager.h"
#include "games/party/gui/GuiPopupTransition.h"
#include "games/party/gui/Hud.h"
#include "games/party/gui/Timers.h"
#include "games/party/gui/UiStage.h"

namespace QEL::Gui {
namespace {

using namespace Pavo;

constexpr int kCountStep = 2;
constexpr float kCountEvery = 100, kButtonsAfter = 1000, kCheckAfter = 100;
constexpr int kRows = 4;

/// The crown's bounce of a standings row: its scale, step by step, each starting when the one before ends.
struct BounceKey {
    float from, to;
    int ms;
    TweenEasing::FunctionTween easing;
    int state;
};
const std::array<BounceKey, 3> kCrownBounce{{
    {1, 1.05f, 300, TweenEasing::BounceOut, 0},
    {1.05f, 0.8f, 200, TweenEasing::LinearNone, ScoreContainter::ST_PLAY_BOUND},
    {0.8f, 1, 300, TweenEasing::LinearNone, ScoreContainter::ST_PLAY_WAITING},
}};
constexpr std::array<const char*, 4> kPlaceTexts{"STR_REP_PLACE_1ST", "STR_REP_PLACE_2ND", "STR_REP_PLACE_3RD",
                                                 "STR_REP_PLACE_4TH"};

std::string PlaceText(int place) {
    return place >= 1 && place <= 4 ? kPlaceTexts.at(static_cast<std::size_t>(place - 1)) : "STR_EMPTY";
}

bool IsRush() { return Global::Shared().modeSelected == Global::GAMEMODE_RUSH_MODE; }
bool IsParty() { return Global::Shared().modeSelected == Global::GAMEMODE_PARTY_MODE; }
bool IsFreeMode() { return Global::Shared().modeSelected == Global::GAMEMODE_MINIGAMES_MODE; }

}  // namespace

PlusContainer::PlusContainer(ScoreContainter& row, int gems)
    : SScreen("mcGuiContentResults"), plusValue(gems), m_guiParent(&row) {}

void PlusContainer::OnStopScreen() {
    SScreen::OnStopScreen();
    if (m_guiParent) m_guiParent->OnStopContainer();
}

void PlusContainer::StartCount() { timerChange = kCountEvery; }

void PlusContainer::Update(float dt) {
    SScreen::Update(dt);
    if (RunsOut(timerChange, dt)) CountStep();
}

void PlusContainer::CountStep() {
    plusValue -= kCountStep;
    const bool goesOn = plusValue > 0;
    if (goesOn) {
        timerChange = kCountEvery;
    } else {
        plusValue = 0;
    }
    SApplication::PlaySound(SoundDemo::HANDLE_SND_AWARDS_GEMS);
    SetControlTextReplace("mcGuiTextScoreTotal1", "STR_REP_SCORE", "N", plusValue);
    if (!m_guiParent) return;
    if (goesOn) {
        m_guiParent->OnChangePlus(kCountStep);
    } else {
        m_guiParent->OnEndPlus();
    }
}

ScoreContainter::ScoreContainter(std::string clip, GuiPopupMinigameEnd& popup, int row, int slot, int total,
                                 int character, int won, int place, int placeTotal)
    : SScreen(std::move(clip)),
      plusValue(won),
      totalScore(total),
      tempScore(total - won),
      nameId(slot),
      m_index(row),
      m_scoreScreen(&popup),
      m_character(character),
      m_place(place),
      m_placeTotal(placeTotal) {}

void ScoreContainter::OnCreate() {
    SScreen::OnCreate();
    SetControlText("mcGuiTextPlace", PlaceText(m_place >= 0 ? m_place + 1 : m_index));
    SetControlText("mcGuiTextName", "STR_REP_CHARACTER_NAME_" + std::to_string(m_character));
    ShowTotal(tempScore);
    const GlobalState& global = Global::Shared();
    if (IsRush() && global.conditionSelected == Global::WIN_COND_GEMS)
        SetControlTextReplace("mcGuiTextScoreCondition", "STR_REP_NUMBER_CONDITION", "N", global.gemsSelected);
    SetControlFrame("mcGuiCharacter", m_character);
    SetControlFrame("mcGuiBase", nameId);
    SetControlFrame("mcGuiCrown", 1);
    if (ExistsControl("mcGuiGem")) {
        if (const engine::Ref<engine::SceneObject> prefab =
                AssetManager::Load<engine::SceneObject>(AssetType::GAME_COMMON, "guiFxGemGet")) {
            engine::SceneObject& burst = engine::Clone(*prefab);
            burst.transform().SetParent(GetControl("mcGuiGem")->canvas()->gameObject()->transform(),
                                        engine::Keep::Local);
            burst.transform().SetLocalPosition({});
            goFx = burst;
        }
    }
    if (plusValue == 0 || !ExistsControl("mcGuiResults")) {
        SetControlVisible("mcGuiResults", false);
        return;
    }
    m_plusCont = MakeScreen<PlusContainer>(*this, plusValue);
    m_plusCont->SetControlTextReplace("mcGuiTextScoreTotal1", "STR_REP_SCORE", "N", plusValue);
    m_plusCont->SetParent(GetControl("mcGuiResults")->gameObject());
    if (m_plusCont->clip()) m_plusCont->clip()->GotoAndStop(1);
}

void ScoreContainter::ShowTotal(int value) {
    SetControlTextReplace("mcGuiTextScoreTotal", "STR_REP_SCREENS_ENDLEVEL_GEMS_04", "#", value);
}

void ScoreContainter::Enter() {
    if (m_clip) m_clip->GotoAndPlay(1, false);
}

void ScoreContainter::Wait() {
    if (m_clip) m_clip->GotoAndStop(1);
}

void ScoreContainter::Leave() {
    if (m_clip) m_clip->GotoAndPlay(kExitFrame, false);
}

void ScoreContainter::OnStopScreen() {
    SScreen::OnStopScreen();
    if (m_scoreScreen) m_scoreScreen->OnContainerStop();
}

void ScoreContainter::OnFinishScreen() {
    SScreen::OnFinishScreen();
    if (m_clip) m_clip->GotoAndStop(m_clip->totalFrames());
    if (m_scoreScreen) m_scoreScreen->OnContainerFinish();
}

void ScoreContainter::Update(float dt) {
    if (!m_clip) return;  // Freed by the chain earlier in this frame.
    SScreen::Update(dt);
    m_tween.Update(dt);
    if (m_initWait > 0) {
        m_initWait -= dt;
        return;
    }
    if (m_plusCont) m_plusCont->Update(dt);
}

void ScoreContainter::ShowPlusCont() {
    if (!m_plusCont) return OnStopContainer();
    if (m_plusCont->clip()) m_plusCont->clip()->GotoAndPlay(1, false);
}

void ScoreContainter::StartPlus() {
    if (!m_plusCont) return OnEndPlus();
    m_plusCont->StartCount();
}

void ScoreContainter::OnChangePlus(int delta) {
    tempScore += delta;
    ShowTotal(tempScore);
}

void ScoreContainter::OnEndPlus() {
    plusValue = 0;
    tempScore = totalScore;
    SetControlVisible("mcGuiResults", false);
    ShowTotal(totalScore);
    UiStage::Replay(goFx.Get());
    SApplication::PlaySound(SoundDemo::HANDLE_SND_SCORECARD_GEM);
    if (m_scoreScreen) m_scoreScreen->OnEndPlus();
}

void ScoreContainter::OnStopContainer() {
    if (m_scoreScreen) m_scoreScreen->OnEndShowPlus();
}

void ScoreContainter::SetCrown(bool crown) {
    valueCrown = crown;
    m_statePlay = 0;
    BounceStep(0);
}

void ScoreContainter::BounceStep(std::size_t step) {
    const engine::Ref<DisplayObject> canvas = m_canvas.ref();
    if (step == kCrownBounce.size()) {
        if (valueCrown && ExistsControl("mcGuiCrown") && GetControl("mcGuiCrown")->clip()) {
            GetControl("mcGuiCrown")->clip()->GotoAndPlay(1, false);
        } else {
            SetControlFrame("mcGuiCrown", 1);
        }
        SetControlText("mcGuiTextPlace", PlaceText(m_placeTotal >= 0 ? m_placeTotal + 1 : m_index));
        return;
    }
    const BounceKey& key = kCrownBounce.at(step);
    m_statePlay = key.state;
    m_tween.Start(
        key.from, key.to, key.ms, key.easing,
        [canvas](float scale) {
            if (canvas) canvas->SetScale(scale);
        },
        [this, step] { BounceStep(step + 1); });
}

void ScoreContainter::Free() {
    m_tween.Free();
    if (m_plusCont) m_plusCont->Free();
    m_plusCont.Reset();
    SScreen::Free();
}

void GuiPopupMinigameEnd::OnCreate() {
    SScreen::OnCreate();
    AddOrvantElement("bg_ui_endlevel", AssetType::INIT);
    const GlobalState& global = Global::Shared();
    const BaseMinigame* minigame = BaseMinigame::instance();
    const std::vector<int> winners = minigame ? minigame->winners : std::vector<int>{};
    m_board = minigame ? CalculateScoreboard(winners, minigame->points, minigame->stats, minigame->eliminated,
                                             global.doneShowLastsRoundsPopup)
                       : CalculateScoreboard({}, std::nullopt, std::nullopt, std::nullopt, false);
    const std::array<int, 4> after = PayResults(m_board, winners);
    m_checkControlName = IsFreeMode() ? "mcGuiBtnHome" : "mcGuiBtnCheck";
    const std::string title =
        IsRush() ? (global.conditionSelected == Global::WIN_COND_TURNS ? "STR_REP_TITLE_RUSH_WIN_MINIGAMES"
                                                                       : "STR_REP_TITLE_RUSH_WIN_GEMS")
                 : "STR_REP_METAMAP_LEVEL_" + std::to_string(global.minigameId);
    SetControlText("mcGuiTextTitle", title);
    std::vector<PlayerInfo> rows;
    for (const int p : m_board.order) {
        const auto at = static_cast<std::size_t>(p);
        const int won = m_board.gems.at(at);
        rows.push_back({p + 1, IsFreeMode() ? won : after.at(at), global.avatar.at(at), won});
    }
    m_playersInfo = rows;
    std::ranges::sort(m_playersInfo, [](const PlayerInfo& a, const PlayerInfo& b) {
        return a.score != b.score ? a.score < b.score : a.index > b.index;
    });
    if (IsFreeMode()) rows.assign(m_playersInfo.rbegin(), m_playersInfo.rend());
    SApplication::PlaySound(SoundDemo::HANDLE_SND_SCORECARD_GEMS);
    for (const char* name : {"mcGuiBtnReplay", "mcGuiBtnCheck", "mcGuiBtnHome"}) SetControlVisible(name, false);
    for (std::size_t i = 0; i < m_playersInfo.size(); ++i)
        m_crowns.at(i) = m_playersInfo[i].score >= m_playersInfo.back().score;
    for (const char* name : {"mcGuiTxtWinner", "mcGuiTxtWinner_s"}) SetControlText(name, "STR_REP_POPUP_MINIWIN_TITLE");
    BuildRows(rows, true);
    containerCounter = 1;
    if (!IsFreeMode()) {
        std::vector<int> totals;
        const std::array<int, 4> gems = MatchGems();
        for (const int g : gems) {
            if (std::ranges::find(totals, g) == totals.end()) totals.push_back(g);
        }
        std::ranges::sort(totals, std::greater{});
        playerPlacesTotal = DensePlaces(totals, {gems.begin(), gems.end()}, {});
    }
}

std::array<int, 4> GuiPopupMinigameEnd::MatchGems() const {
    std::array<int, 4> gems{};
    for (int p = 0; p < 4; ++p) {
        if (IsRush() && FreeModeManager::instance())
            gems.at(static_cast<std::size_t>(p)) = FreeModeManager::instance()->GetGems(p);
        if (IsParty() && PartyBoard::PartyModeManager::instance())
            gems.at(static_cast<std::size_t>(p)) = PartyBoard::PartyModeManager::instance()->GetGems(p);
    }
    return gems;
}

void GuiPopupMinigameEnd::BuildRows(const std::vector<PlayerInfo>& rows, bool withGems) {
    for (engine::Owned<ScoreContainter>& row : m_rows) row->Free();
    m_rows.clear();
    const bool rushGems = IsRush() && Global::Shared().conditionSelected == Global::WIN_COND_GEMS && !withGems;
    for (std::size_t r = 0; r < rows.size() && r < kRows; ++r) {
        const PlayerInfo& info = rows[r];
        const auto slot = static_cast<std::size_t>(info.index - 1);
        engine::Owned<ScoreContainter>& row = m_rows.emplace_back(MakeScreen<ScoreContainter>(
            rushGems ? "mcGuiContentScoreRushGems" : "mcGuiContentScore", *this, static_cast<int>(r) + 1, info.index,
            info.score, info.avatar, withGems ? info.plus : 0, m_board.places.at(slot), playerPlacesTotal.at(slot)));
        const std::string holder = "mcGuiScore" + std::to_string(r + 1);
        if (ExistsControl(holder)) row->SetParent(GetControl(holder)->gameObject());
    }
    // The first row enters; each of the others waits for the one above it.
    for (std::size_t r = 0; r < m_rows.size(); ++r) r == 0 ? m_rows[r]->Enter() : m_rows[r]->Wait();
}

engine::Ref<ScoreContainter> GuiPopupMinigameEnd::row(int number) const {
    if (number < 1 || number > static_cast<int>(m_rows.size())) return nullptr;
    return m_rows.at(static_cast<std::size_t>(number - 1)).ref();
}

void GuiPopupMinigameEnd::OnContainerStop() {
    if (m_phase == 2) return;
    if (containerCounter < static_cast<int>(m_rows.size())) {
        SApplication::PlaySound(m_initAppear ? SoundDemo::HANDLE_SND_SCORECARD_GEMS
                                             : SoundDemo::HANDLE_SND_SCORECARD_REARRANGE);
        Row(++containerCounter).Enter();
        return;
    }
    containerCounter = 1;
    if (m_phase == 1) {
        Row(1).ShowPlusCont();
    } else if (m_phase == 3) {
        GiveCrowns();
        m_timer2 = kCheckAfter;
    }
}

void GuiPopupMinigameEnd::OnEndShowPlus() {
    if (containerCounter < static_cast<int>(m_rows.size())) {
        Row(++containerCounter).ShowPlusCont();
        return;
    }
    containerCounter = 1;
    Row(1).StartPlus();
}

void GuiPopupMinigameEnd::OnEndPlus() {
    if (containerCounter < static_cast<int>(m_rows.size())) {
        Row(++containerCounter).StartPlus();
        return;
    }
    containerCounter = 1;
    m_phase = 2;
    m_timerEnableButton = kButtonsAfter;
}

void GuiPopupMinigameEnd::OnContainerFinish() {
    if (containerCounter < static_cast<int>(m_rows.size())) {
        Row(++containerCounter).Leave();
        return;
    }
    ShowStandings();
}

void GuiPopupMinigameEnd::GiveCrowns() {
    // Row 1 shows the leader, the last entry of the sorted list.
    for (std::size_t r = 0; r < m_rows.size(); ++r) m_rows[r]->SetCrown(m_crowns.at(m_rows.size() - 1 - r));
}

void GuiPopupMinigameEnd::ShowStandings() {
    containerCounter = 1;
    m_initAppear = false;
    SApplication::PlaySound(SoundDemo::HANDLE_SND_SCORECARD_REARRANGE);
    m_phase = 3;
    if (IsParty())
        SetControlText("mcGuiTextTitle", "STR_REP_BOARD_NAME_" + std::to_string(Global::Shared().boardSelected));
    BuildRows({m_playersInfo.rbegin(), m_playersInfo.rend()}, false);
    for (const char* name : {"mcGuiTxtWinner", "mcGuiTxtWinner_s"}) SetControlText(name, "STR_TITLE_STANDINGS");
}

void GuiPopupMinigameEnd::Update(float dt) {
    SScreen::Update(dt);
    // The chain may free and rebuild the rows inside a row's step.
    std::vector<engine::Ref<ScoreContainter>> rows;
    for (const engine::Owned<ScoreContainter>& row : m_rows) rows.push_back(row.ref());
    for (const engine::Ref<ScoreContainter>& row : rows) {
        if (row) row->Update(dt);
    }
    if (RunsOut(m_timerEnableButton, dt)) {
        if (IsFreeMode()) {
            SetControlVisible("mcGuiBtnReplay", true);
            SetControlVisible("mcGuiBtnHome", true);
        } else if (!m_rows.empty()) {
            containerCounter = 1;
            Row(1).Leave();
        }
    }
    if (RunsOut(m_timer2, dt)) SetControlVisible(m_checkControlName, true);
}

bool GuiPopupMinigameEnd::MatchEnds() const {
    const GlobalState& global = Global::Shared();
    if (global.conditionSelected == Global::WIN_COND_TURNS) return global.currentGameTurns == 0;
    if (global.conditionSelected != Global::WIN_COND_GEMS) return false;
    const std::array<int, 4> gems = MatchGems();
    return std::ranges::any_of(gems, [&](int g) { return g >= global.gemsSelected; });
}

void GuiPopupMinigameEnd::OnPress(const std::string& name) {
    if (name == "mcGuiBtnHome" || name == "mcGuiBtnReplay") {
        Global::Shared().viewTransition = true;
        m_state = ST_TRANSITION_END;
        AddTransition<GuiPopupSpecialTransition>(*this, Global::FADE_GLOW_INTRO, [this] { OnFinishScreen(); });
    } else if (name == "mcGuiBtnCheck") {
        if (!MatchEnds()) {
            OnResumeScreen();
            return;
        }
        Global::Shared().viewTransition = true;
        m_state = ST_TRANSITION_END;
        AddTransition<GuiPopupNormalTransition>(*this, Global::FADE_GLOW_INTRO, [this] { OnFinishScreen(); });
    }
}

void GuiPopupMinigameEnd::OffCamera() { UiStage::Detach(); }

void GuiPopupMinigameEnd::OnFinishScreen() {
    SScreen::OnFinishScreen();
    const std::string last = m_lastControlClicked;
    if (last == "mcGuiBtnReplay") {
        OffCamera();
        GuiManager::PlayMinigame();
    } else if (last == "mcGuiBtnHome") {
        OffCamera();
        MatchManager::Free();
        if (const engine::Ref<Hud> hud = Hud::instance()) hud->DropPopup();
        SApplication::guiManager()->GotoScreen(GuiManager::SC_FREE_MODE);
    } else if (last == "mcGuiBtnCheck") {
        OffCamera();
        DefineNextScreen(IsMatchOver(IsRush(), MatchGems()));
    }
}

void GuiPopupMinigameEnd::DefineNextScreen(bool complete) {
    GlobalState& global = Global::Shared();
    if (IsFreeMode()) return;
    if (complete) {
        IsRush() ? FreeModeManager::DoFinish() : PartyBoard::PartyModeManager::DoFinish();
        return;
    }
    if (parentScreen) parentScreen->DropPopup();
    if (IsRush()) {
        SApplication::guiManager()->GotoScreen(GuiManager::SC_RANDOM_GAME);
        return;
    }
    SApplication::guiManager()->GotoScreen(GuiManager::SC_PARTY_BOARD);
    global.gameMode = Global::GAMEMODE_PARTY_MODE;
}

void GuiPopupMinigameEnd::Free() {
    for (engine::Owned<ScoreContainter>& row : m_rows) row->Free();
    m_rows.clear();
    SScreen::Free();
}

}  // namespace QEL::Gui
