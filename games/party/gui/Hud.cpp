/*
 * Shows the scores, clocks, banners and effects over a running minigame or the board, and passes
 * presses back to the game. The game holds a `Link`, which owns the HUD, forwards each request to
 * it and frees it when destroyed. Many methods branch first on whether a board game exists and
 * then on the minigame's number, which decides the controls they use. Timers and tweens run on
 * milliseconds from `Update`, and stand still during a pause. On the board, gems fly one by one
 * from the figure to its score and raise it by one each; `SetDataRefreshScore` must come before
 * `PlayGemFx`, because without gems to create nothing takes off.
 */
#include "games/party/gui/Hud.h"

#include <cmath>
#include <limits>
#include <set>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/gui/GuiButton.h"
#include "frameworks/pavo/gui/GuiButtonState.h"
#include "frameworks/pavo/gui/GuiText.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/screens/EdgeLayout.h"
#include "frameworks/pavo/screens/GuiEffect.h"
#include "frameworks/pavo/tween/Interpolate.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/board/BoardCamera.h"
#include "games/party/board/PartyBoardGame.h"
#include "games/party/board/PlayerAvatar.h"
#include "games/party/core/BaseMinigame.h"
#include "games/party/core/GameData.h"
#include "games/party/core/Global.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/gui/ControlHolder.h"
#include "games/party/gui/GuiGame.h"
#include "games/party/gui/GuiPopupPause.h"
#include "games/party/gui/HudCounters.h"
#include "games/party/gui/UiStage.h"
#include "platform/animation/Animator.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Screen.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace QEL::Gui {
namespace {

using namespace Pavo;

// The one key of the scale tweens: the same string names the value in the start map, the end map
// and the update callbacks that read it back.
constexpr const char* kScale = "sc";
constexpr const char* kCountdown = "mcGuiCountdown";
// All in ms. A normal minigame gets the long delay before it starts. In practice the message has
// already taken its time, so only 100 ms follow, and the watermark comes 3000 ms after the
// message.
constexpr float kStartDelay = 1500, kPracticeStart = 100, kPracticeWatermarkDelay = 3000;
// ms after which the warning's clock in `Update` goes back to zero.
constexpr float kAlertCycle = 2200;
constexpr float kPlayerButtonDelay = 25;  ///< ms from a player button's click to its report

// The HUD now on the screen. `OnCreate` sets it, and `Free` clears it only while it still points
// to the HUD being freed.
engine::PerLaunch<engine::Ref<Hud>> s_instance;

// The existence of a board game is the whole test, so it outranks the minigame's number wherever
// both are asked.
bool OnBoard() { return PartyBoard::PartyBoardGame::game() != nullptr; }
int Id() { return Global::Shared().minigameId; }
// Turns a 0-based player into the 1-based number that control names carry: player 0 gives "1", so
// "mcGuiScore" becomes "mcGuiScore1".
std::string N(int player) { return std::to_string(player + 1); }
bool IsOneOf(int id, std::initializer_list<int> ids) { return std::ranges::find(ids, id) != ids.end(); }
bool IsPauseButton(std::string_view name) {
    return name == "mcGuiBtnPause" || name == "mcGuiBtnPause01" || name == "mcGuiBtnPause02";
}
// False when there is no board, so in a minigame played without one no press is held back for the
// camera.
bool BoardWaitsForCamera() {
    PartyBoard::PartyBoardGame* board = PartyBoard::PartyBoardGame::game();
    return board && (board->flow().cameraIsMoving() || board->flow().waitingForCamera());
}
bool IgnoredWhileCameraMoves(std::string_view control) { return control != "mcGuiBtnPause" && BoardWaitsForCamera(); }
/// The player whose tap button this is, if a human plays that seat.
std::optional<int> TapButtonPlayer(std::string_view control) {
    // The prefix has 14 characters, so a size of 15 leaves exactly one for the seat number.
    // "mcGuiBtnPlayer2" gives player 1; with one human, 1 <= 1 holds and the result is empty, as
    // that seat belongs to the computer.
    if (!control.starts_with("mcGuiBtnPlayer") || control.size() != 15) return std::nullopt;
    const int player = control.back() - '1';
    if (Global::Shared().numHumans <= player) return std::nullopt;
    return player;
}

/// What the game asks of its HUD, passed to the screen while it lasts.
class Link final : public MinigameHud {
public:
    // Takes ownership: the HUD lives as long as this link, and callers outside reach it through
    // `Hud::instance()` without owning it.
    explicit Link(engine::Owned<Hud> hud) : hud(std::move(hud)) {}
    ~Link() override {
        // `Free` runs here, before the owned pointer goes, so that the HUD can take down its
        // layouts, effects and tweens and clear the shared instance.
        if (hud) hud->Free();
    }

    void Show(bool visible) override {
        // Hides the HUD's own canvas only. Messages that `Hud::CreateGuiEffect` puts on the game's
        // HUD canvas are not its children and stay as they are.
        if (hud) hud->canvas()->SetVisible(visible);
    }
    void Update(float dt) override {
        if (hud) hud->Update(dt);
    }
    bool EnableScores(bool value) override { return hud && hud->EnableScores(value); }
    bool SetScore(int playerId, int value) override { return hud && hud->SetScore(playerId, value); }
    void ShowScoreText(int playerId, int value) override {
        if (hud) hud->ShowScoreText(playerId, value);
    }
    void EnablePlayerButton(int playerId, bool enable) override {
        if (hud) hud->EnablePlayerButton(playerId, enable);
    }
    void ShowRoundsBanner(int rounds) override {
        if (hud) hud->ShowRoundsBanner(rounds);
    }
    void ShowBakeryDashRoundsBanner(int rounds) override {
        if (hud) hud->ShowBakeryDashRoundsBanner(rounds);
    }
    void ShowFindBanner() override {
        if (hud) hud->ShowFindBanner();
    }
    void SetTargetCountReact(int toadsToWin, int colorIdx, int round) override {
        if (hud) hud->SetTargetCountReact(toadsToWin, colorIdx, round);
    }
    void ShowFishingScore(engine::Vec3 position, int index, int score, bool win) override {
        if (hud) hud->ShowFishingScore(position, index, score, win);
    }
    void ShowBalloonScore(engine::Vec3 position, int index, int score, bool win) override {
        if (hud) hud->ShowBalloonScore(position, index, score, win);
    }
    void UpdateBalloonScore(engine::Vec3 position, int index) override {
        if (hud) hud->UpdateBalloonScore(position, index);
    }
    void SetBalloonValue(int playerId, int index, bool exploded) override {
        if (hud) hud->SetBalloonValue(playerId, index, exploded);
    }
    void SetDivePlayersLabels(int index, engine::Vec3 position) override {
        if (hud) hud->SetDivePlayersLabels(index, position);
    }
    void HideDivePlayersLabels() override {
        if (hud) hud->HideDivePlayersLabels();
    }
    void SetDiveGoalTimer(float ratio) override {
        if (hud) hud->SetDiveGoalTimer(ratio);
    }
    void ShowKayakPlayerTapIcon(int index, const std::string& phase, bool show) override {
        if (hud) hud->ShowKayakPlayerTapIcon(index, phase, show);
    }
    void UpdateTapAlertPosition(int index, engine::Vec3 position) override {
        if (hud) hud->UpdateTapAlertPosition(index, position);
    }
    void SetPlayerGoalDistance(int playerId, float ratio) override {
        if (hud) hud->SetPlayerGoalDistance(playerId, ratio);
    }
    // The objective is a popup, so it shares the one popup place with the pause. That is why
    // hiding it must first look at which kind is there.
    void ShowCountReactObjective(int toadsToWin, int colorIdx) override {
        if (hud) hud->AddPopup(Pavo::MakeScreen<GuiCountReactObjective>(toadsToWin, colorIdx));
    }
    void HideCountReactObjective() override {
        // Only the objective: a pause opened over it has replaced it already.
        if (hud && hud->popup() && hud->popup().As<GuiCountReactObjective>()) hud->DropPopup();
    }
    void SetTeamProgress(int team, float ratio) override {
        if (hud) hud->SetTeamProgress(team, ratio);
    }
    void ObstacleShowMinimap(bool show) override {
        if (hud) hud->ObstacleShowMinimap(show);
    }
    void ShowMinigameStartMessage(int minigameId) override {
        if (hud) hud->ShowMinigameStartMessage(minigameId);
    }
    void StartMsgFinishGame(bool timeOut) override {
        if (hud) hud->StartMsgFinishGame(timeOut);
    }
    void SetTimer(float elapsed) override {
        if (hud) hud->SetTimer(elapsed);
    }
    void CreateFx(std::string_view control, const std::string& fx) override {
        if (hud) hud->CreateFxOnMinigameHud(control, fx);
    }
    void OnShowAlertGlow(bool validate) override {
        if (hud) hud->OnShowAlertGlow(validate);
    }
    void OnApplyBounce(int number) override {
        if (hud) hud->OnApplyBounce(number);
    }
    void ShowMsgWinner() override {
        if (hud) hud->ShowMsgWinner();
    }
    void SetPaused(bool paused) override {
        if (hud) hud->SetPaused(paused);
    }
    void ShowControl(std::string_view name, bool visible) override {
        if (hud) hud->SetControlVisible(name, visible);
    }
    void SetNumberText(std::string_view name, const std::string& value) override {
        // HUDs differ in their texts, so a name that this one lacks is passed over.
        if (hud && hud->ExistsControl(name)) hud->SetControlTextReplace(name, "STR_REP_NUMBER", "N", value);
    }
    bool HasCountdown() const override { return hud && hud->HasCountdown(); }
    void PlayCountdown() override {
        if (hud) hud->PlayCountdown();
    }
    void StopCountdown() override {
        if (hud) hud->StopCountdown();
    }
    void HoldGauges() override {
        if (hud) hud->HoldGauges();
    }
    // 0 stands for no countdown here as in `Hud::CountdownFrame`, so a caller need not tell a
    // missing HUD from a HUD without a countdown.
    int CountdownFrame() const override { return hud ? hud->CountdownFrame() : 0; }
    void ShowReadyMessage(bool hold, int humans) override {
        if (hud) hud->ShowReadyMessage(hold, humans);
    }
    bool HasTimer() const override { return hud && hud->ExistsControl("mcGuiHudTimer"); }

private:
    engine::Owned<Hud> hud;
};

// An effect may be built of several particle systems in a tree, so every one found under the
// object is started, not just the root's.
void PlayWithChildren(engine::SceneObject& object) {
    for (const engine::Ref<engine::ParticleSystem>& particles :
         object.GetComponentsInChildren<engine::ParticleSystem>())
        particles->Play();
}

}  // namespace

// Presses are taken on the way down, which gives the minigames both ends of a tap: `OnPress` for
// the finger's landing and `OnPressEnd` for its lifting.
Hud::Hud(std::string hudClip) : MenuScreen(std::move(hudClip), PressOn::Down) {}

// Null before a HUD is created and after the current one is freed, so callers must test the
// result.
engine::Ref<Hud> Hud::instance() { return s_instance.Exists() ? *s_instance : nullptr; }

// Builds the screen, hangs it on the game screen's HUD canvas if there is one, and hands ownership
// to the link it returns. Dropping the returned object therefore takes the HUD down.
std::unique_ptr<MinigameHud> Hud::Create(std::string_view clip) {
    engine::Owned<Hud> hud = MakeScreen<Hud>(std::string(clip));
    if (const engine::Ref<GuiGame> game = GuiGame::instance(); game && game->canvasHud())
        game->canvasHud()->AddChild(*hud->canvas());
    return std::make_unique<Link>(std::move(hud));
}

// Sets up what the current game needs, in an order that matters: the base finds the controls
// first, the instance is published next, and the board's layouts exist before `SetCrowns` loops
// over them.
void Hud::OnCreate() {
    SScreen::OnCreate();
    *s_instance = *this;
    // The pattern ends in one digit and `$`, so longer names are left out. From here on a button's
    // place in this list is taken as its player's number, also in `EnablePlayerButton`.
    m_playerBtns = GetControls<GuiButton>("mcGuiBtnPlayer[0-9]$", true);
    const BaseMinigame* game = BaseMinigame::instance();
    for (std::size_t i = 0; i < m_playerBtns.size(); ++i) {
        GuiButton& button = *m_playerBtns[i];
        // With no minigame running, the seat number stands in for the character. Character 0 makes
        // the look "mcGuiButtonCharacter01".
        const int character = game ? game->GetCharacter(static_cast<int>(i)) : static_cast<int>(i);
        const std::string look = fmt::format("mcGuiButtonCharacter{:02}", character + 1);
        if (const engine::Ref<GuiButtonState> state = engine::Ref<GuiControl>(button).As<GuiButtonState>()) {
            // The look changes only if its "_on" animation exists; a character without such art
            // keeps the button as the clip drew it.
            if (SApplication::ExistsAnimation(look + "_on")) state->ChangeStates(look);
            state->m_delayTime = kPlayerButtonDelay;
        }
        // Seats played by the computer get no button: with two humans, places 0 and 1 stay visible
        // and the rest are hidden.
        if (static_cast<int>(i) >= Global::Shared().numHumans) button.SetVisible(false);
    }
    m_state = ST_MAINFRAME;
    // Only these minigames pulse a player's colour when a score comes in. Elsewhere `m_tween`
    // stays null, and `SetScore` and `Update` test it before use.
    if (!OnBoard() && IsOneOf(Id(), {2, 7, 9, 17})) {
        m_tween = engine::MakeOwned<Interpolate>();
        m_tween->OnUpdate = {this, &Hud::OnUpdateAnimation};
        m_tween->OnCompleted = {this, &Hud::OnCompletedAnimation};
    }
    if (OnBoard()) {
        CreateStepCounters();
        CreatePlayerLayouts();
    }
    // The board and some minigames show models in their popups and panels.
    if (OnBoard() || IsOneOf(Id(), {4, 6, 8, 10, 14, 15, 16})) UiStage::Attach();
    // The leaders wear their crowns from the first frame of the board, also when it comes back after a minigame.
    if (OnBoard()) SetCrowns();
    // The glows start hidden and deaf to presses until the game asks for the warning.
    OnShowAlertGlow(false);
}

// Shows or hides the score controls of the current minigame, and returns whether its HUD counts as
// having scores. The board, 5 and 7 answer true with nothing to switch; 8, 12, 15 and 16 answer
// false. The others have their controls set one player at a time.
bool Hud::EnableScores(bool value) {
    if (OnBoard()) return true;
    const int id = Id();
    if (id < 1 || id > 17) return false;
    if (IsOneOf(id, {5, 7})) return true;
    if (IsOneOf(id, {8, 12, 15, 16})) return false;
    for (int player = 0; player < 4; ++player) {
        SetControlVisible("mcGuiColor" + N(player), value);
        if (IsOneOf(id, {1, 6})) {
            // In 1 and 6 hearts take the place of the score texts, so the loop goes on to the next
            // player without touching those texts.
            SetControlVisible("mcGuiHearts" + N(player), value);
            continue;
        }
        SetControlVisible("mcGuiScore" + N(player), value);
        SetControlVisible("mcGuiScore" + N(player) + "S", value);
        if (id == 10) SetControlVisible("mcGuiContBallonP" + N(player), value);
    }
    if (id == 10) BuildBalloonContainers();
    // In 9 the controls for the objective start hidden, whatever `value` is; `SetTargetCountReact`
    // shows them when a round has a target.
    if (id == 9) {
        for (const char* name : {"mcGuiColor11", "mcGuiTxtDescription1", "mcGuiTxtDescription1S", "mcGuiScreensBg1"})
            SetControlVisible(name, false);
    }
    return true;
}

void Hud::ShowScoreText(int playerId, int value) {
    // The name with "S" is the shadow behind the text. Both must change together, or the old
    // number would show behind the new one.
    for (const std::string& name : {"mcGuiScore" + N(playerId), "mcGuiScore" + N(playerId) + "S"}) {
        if (ExistsControl(name)) SetControlTextReplace(name, "STR_REP_NUMBER", "N", value);
    }
}

// Shows a player's score in the form that the minigame uses: a text, hearts, or a place out of a
// total. Returns whether a minigame score was shown; on the board the layouts take the value and
// the answer is false.
bool Hud::SetScore(int playerId, int value) {
    if (OnBoard()) {
        // While gems are flying the shown score is being counted up by `RefreshScore`. A direct
        // value would jump ahead of the gems still to land, so it is ignored.
        if (dataRefreshScore) return false;
        for (const engine::Owned<HudPlayer>& layout : m_hudP) {
            if (layout) layout->SetScore(playerId, value);
        }
        return false;
    }
    const int id = Id();
    bool shown = true;
    if (id < 1 || id > 17 || IsOneOf(id, {8, 12, 16})) {
        shown = false;
    } else if (IsOneOf(id, {1, 6})) {
        // The hearts' frames run against the value: 3 gives frame 1, 1 gives frame 3, and 0 gives
        // frame 4.
        SetControlFrame("mcGuiHearts" + N(playerId), 4 - value);
    } else if (IsOneOf(id, {5, 7})) {
        for (const std::string& name : {"mcGuiPlace" + N(playerId), "mcGuiPlace" + N(playerId) + "S"})
            SetControlTextReplace(name, "STR_REP_NUMBER", "N", value);
        // The second text carries the total beside the place: 6 in minigame 5, and 8 in minigame
        // 7.
        for (const std::string& name : {"mcGuiTextTh" + N(playerId), "mcGuiTextTh" + N(playerId) + "S"})
            SetControlTextReplace(name, "STR_REP_PIZZA_TOTAL", "N", id == 5 ? 6 : 8);
    } else {
        ShowScoreText(playerId, value);
    }
    // A new pulse waits until the last one has ended, so quick scores do not restart it halfway. A
    // score of zero, such as one set at the start, does not pulse.
    if (shown && m_tween && value > 0 && m_tween->hasComplete) {
        // Kept 1-based, because `OnUpdateAnimation` puts it straight into the control's name.
        m_btnIndex = playerId + 1;
        StartPulse(0, 1, 1.05f, 300);
    }
    // `at` throws for a player outside the array, so `playerId` must be a real seat here.
    int& last = scoresMinigame.at(static_cast<std::size_t>(playerId));
    const std::string anchor = "mcGuiContentWinnerP" + N(playerId);
    // Compares with the last score before that is replaced below, so only a rise glows: 4 to 5
    // does, 5 to 5 and 5 to 3 do not. The glow also needs the player's anchor in this HUD.
    if (last < value && ExistsControl(anchor) && IsOneOf(id, {4, 9, 11}))
        CreateFxOnMinigameHud(anchor, id == 11 ? "guiFxGlowShell" : "guiFxGlowSmall");
    last = value;
    return shown;
}

// Starts one leg of the colour's pulse. The stage is noted first, because `OnCompletedAnimation`
// reads it to choose the next leg: up to 1.05 in 300 ms, down to 0.8 in 200 ms, then back to 1 in
// 300 ms, about 800 ms in all.
void Hud::StartPulse(int stage, float from, float to, float ms) {
    m_statePlay = stage;
    m_tween->SetValues(static_cast<int>(ms), 0, {{kScale, from}}, {{kScale, to}}, TweenEasing::BounceOut);
    m_tween->Start();
}

void Hud::OnUpdateAnimation(Interpolate& tween) {
    const std::string swatch = "mcGuiColor" + std::to_string(m_btnIndex);
    // `m_btnIndex` picks the swatch: a score for player 2 sets it to 3, and "mcGuiColor3" takes
    // the scale.
    if (ExistsControl(swatch)) GetControl(swatch)->canvas()->SetScale(tween.values.at(kScale));
}

// Each leg starts from the scale at which the one before ended, so the swatch does not jump. After
// the waiting leg neither test holds and the pulse rests at scale 1.
void Hud::OnCompletedAnimation(Interpolate&) {
    if (m_statePlay == 0) {
        StartPulse(ST_PLAY_BOUND, 1.05f, 0.8f, 200);
    } else if (m_statePlay == ST_PLAY_BOUND) {
        StartPulse(ST_PLAY_WAITING, 0.8f, 1, 300);
    }
}

// A player without a button in this HUD, or a number out of range, is ignored, so a game may call
// this for all its seats.
void Hud::EnablePlayerButton(int idPlayer, bool enable) {
    if (idPlayer >= 0 && idPlayer < static_cast<int>(m_playerBtns.size()) &&
        m_playerBtns[static_cast<std::size_t>(idPlayer)])
        m_playerBtns[static_cast<std::size_t>(idPlayer)]->SetInteractive(enable);
}

// While the board's camera is on its way only the pause answers; other presses are noted, silently.
std::optional<int> Hud::PressSound(const std::string& name) const {
    // An empty result means no sound, which matches `OnPress`: a press that does nothing should
    // not click.
    if (IgnoredWhileCameraMoves(name)) return std::nullopt;
    return SoundDemo::HANDLE_SND_INTERFACE_BUTTON;
}

// Sorts a press by the control's name: the pause, a human's tap button, or the power-up. The
// camera test comes first, so a press made while the board's view is travelling reaches none of
// them except the pause.
void Hud::OnPress(const std::string& name) {
    if (IgnoredWhileCameraMoves(name)) return;
    if (IsPauseButton(name)) {
        OpenPause();
    } else if (const std::optional<int> player = TapButtonPlayer(name)) {
        if (BaseMinigame* game = BaseMinigame::instance()) game->OnInitialPlayerTap(*player);
    } else if (name == "mcGuiBtnPowerup") {
        const engine::Ref<GuiControl> control = GetControl(name);
        // Answers only while the clip is fully opaque and then makes it transparent, so a second
        // press finds alpha 0 and does nothing.
        if (control && control->clip() && control->clip()->alpha() == 1) control->clip()->SetAlpha(0);
    }
}

// Does not ask about the camera as `OnPress` does. A button pressed before the camera set off
// still reports its release, and the game is not left with a finger held down.
void Hud::OnPressEnd(const std::string& name) {
    if (const std::optional<int> player = TapButtonPlayer(name)) {
        if (BaseMinigame* game = BaseMinigame::instance()) game->OnInitialPlayerRelease(*player);
    }
}

void Hud::OpenPause() { AddPopup(MakeScreen<GuiPopupPause>("mcGuiPopupPause")); }

// Tells every layout whose turn is watched, then shows exactly one of them. The layouts get the
// number as it came, while the choice of the visible one is clamped: -1 shows the first, 7 shows
// the last.
void Hud::OnSetParyBoardTarget(int playerId) {
    for (const engine::Owned<HudPlayer>& layout : m_hudP) {
        if (layout) layout->OnSetParyBoardTarget(playerId);
    }
    const int shown = std::clamp(playerId, 0, 3);
    for (std::size_t i = 0; i < m_hudP.size(); ++i) {
        if (m_hudP[i]) m_hudP[i]->canvas()->SetVisible(static_cast<int>(i) == shown);
    }
}

// Null until `OnSetParyBoardTarget` has shown a layout, since all of them are created hidden. The
// gems' flight depends on it for its target.
engine::Ref<HudPlayer> Hud::VisibleLayout() const {
    for (const engine::Owned<HudPlayer>& layout : m_hudP) {
        if (layout && layout->canvas() && layout->canvas()->visible()) return layout.ref();
    }
    return nullptr;
}

// Goes to the hidden layouts too, like the calls below, so whichever is shown next already has the
// current state.
void Hud::OnBeginPlayerTurn(int playerId, bool isAi) {
    for (const engine::Owned<HudPlayer>& layout : m_hudP) {
        if (layout) layout->OnBeginPlayerTurn(playerId, isAi);
    }
}

void Hud::ShowDiceButton(int playerId, bool isAi) {
    for (const engine::Owned<HudPlayer>& layout : m_hudP) {
        if (layout) layout->ShowDiceButton(playerId, isAi);
    }
}

void Hud::SetCrowns() {
    for (const engine::Owned<HudPlayer>& layout : m_hudP) {
        if (layout) layout->SetCrowns();
    }
}

void Hud::ActivatePowerUp(int playerId) {
    for (const engine::Owned<HudPlayer>& layout : m_hudP) {
        if (layout) layout->ActivatePowerUp(playerId);
    }
}

void Hud::ActivatePlayerHudFx(int player, bool isVictim) {
    for (const engine::Owned<HudPlayer>& layout : m_hudP) {
        if (layout) layout->ActivatePlayerHudFx(player, isVictim);
    }
}

void Hud::TurnOnPupButton(int playerId) {
    for (const engine::Owned<HudPlayer>& layout : m_hudP) {
        if (layout) layout->TurnOnPupButton(playerId);
    }
}

// Decides how the game gets going. On the board it starts at once; in practice the start waits for
// the end of a message; otherwise a timer of the minigame is set. The number passed in is not
// used, since the running game is asked directly.
void Hud::ShowMinigameStartMessage(int) {
    BaseMinigame* game = BaseMinigame::instance();
    if (!game) return;
    if (OnBoard()) {
        game->OnStart();
        return;
    }
    if (Global::Shared().isPractice) {
        if (const engine::Ref<GuiGame> screen = GuiGame::instance()) {
            const engine::Ref<GuiEffect> message = screen->CreateGuiEffect("mcGuiMessagePractice", *screen->canvas());
            // The end of this message is what sets the practice start timer, so the game waits for
            // as long as the message plays.
            message->SetCallback({this, &Hud::OnFinishPracticeMsg});
            // Each hint area shows only if a human holds that seat: with one human, the first
            // stays and the second goes.
            message->SetControlVisible("mcGuiClipAreaP1", Global::Shared().numHumans > 0);
            message->SetControlVisible("mcGuiClipAreaP2", Global::Shared().numHumans > 1);
        }
        return;
    }
    game->timerToStart = kStartDelay;
}

// Starts two clocks: the game's own short delay, and the one that `Update` counts down before it
// shows the practice watermark.
void Hud::OnFinishPracticeMsg(GuiEffect&) {
    if (BaseMinigame* game = BaseMinigame::instance()) game->timerToStart = kPracticeStart;
    m_timerToStartPractice = kPracticeWatermarkDelay;
}

// Shows the call to get ready, in the form for holding or for tapping, without the second player's
// hint when one human plays, and moves the words to the place this HUD keeps for them.
void Hud::ShowReadyMessage(bool hold, int humans) {
    const engine::Ref<GuiEffect> message = CreateGuiEffect(hold ? "mcGuiMessageReadyHold" : "mcGuiMessageReady");
    if (!message) return;
    // The hold form's alerts are only pictures: a press there belongs to the player's own button.
    for (const char* alert : {"mcGuiClipAlertP1", "mcGuiClipAlertP2"}) {
        // Stays null for the tap form and for a message without this alert, so the loop then
        // leaves everything as it is.
        const engine::Ref<GuiControl> control =
            hold && message->ExistsControl(alert) ? message->GetControl(alert) : nullptr;
        if (!control) continue;
        control->SetEnabled(false);
        control->SetInteractive(false);
    }
    if (humans == 1) message->SetControlVisible("mcGuiClipAlertP2", false);
    // Comes last, after the hints have been set, and moves everything in the message except those
    // hints.
    StandAtTheReadyPlace(*message);
}

void Hud::StandAtTheReadyPlace(GuiEffect& message) {
    // Each HUD keeps its own room for the banner, clear of its clock, scores and buttons and of its minigame's
    // players. The hints stay over the buttons that they point at.
    // The shell game's players stand in a row high across the screen, beside the clock of the HUD that it shares,
    // so its banner stands low, by the child's button, where the other minigames on that HUD have their players.
    const std::string_view placeName = Id() == Global::MINIGAME_SHELL ? "mcGuiReadyPlaceLow" : "mcGuiReadyPlace";
    constexpr std::string_view kWords = "mcGuiText", kHint = "mcGuiClipAlert";
    // A HUD without the place, or a message without the words or a clip, keeps the message where
    // its art put it.
    if (!ExistsControl(placeName) || !message.ExistsControl(kWords) || !message.clip()) return;
    const engine::Ref<GuiControl> place = GetControl(placeName), words = message.GetControl(kWords);
    // Measured once, before the loop moves the words themselves. With the place at (100, 300) and
    // the words at (0, 200), each layer moves by (100, 100), so the words and their shadow keep
    // their distance.
    const engine::Vec2 shift{place->GetX() - words->GetX(), place->GetY() - words->GetY()};
    const EdgeLayout layout = EdgeLayout::Measure();
    for (const auto& [name, control] : message.controls()) {
        if (name.find(kHint) != std::string::npos) continue;
        // Added to the offset the control already has, so an earlier shift by the layout is kept
        // rather than replaced.
        const engine::Vec2 offset = control->layoutOffset + shift;
        // The control records the new offset only if the clip took it; otherwise the two would
        // disagree, and the next shift would start from a wrong place.
        if (message.clip()->SetOffsetLayer(name, offset.x, offset.y, layout.GrowthFor(*control)))
            control->layoutOffset = offset;
    }
}

void Hud::StartMsgFinishGame(bool timeOut) {
    // Minigames 4 and 9 show the ordinary finish message even when their time has run out.
    const bool timeOutShown = timeOut && !IsOneOf(Id(), {4, 9});
    CreateGuiEffect(timeOutShown ? "mcGuiMessageTimeOut" : "mcGuiMessageFinish");
}

void Hud::ShowRoundsBanner(int rounds) {
    AppLog::Log("enter");
    ShowBakeryDashRoundsBanner(rounds);
}

void Hud::ShowBakeryDashRoundsBanner(int rounds) {
    const engine::Ref<GuiEffect> banner = CreateBanner("mcGuiMessageRound2");
    if (!banner) return;
    // "#" in the text is replaced by the number, in the words and in their shadow.
    for (const char* name : {"mcGuiTextMinigame", "mcGuiTextMinigameS"})
        banner->SetControlTextReplace(name, "STR_MESSAGE_ROUND_NUMBER", "#", rounds);
}

void Hud::ShowFindBanner() { CreateBanner("mcGuiMessageRound3"); }

// Makes a banner over the whole game screen, or over this HUD if there is none. It calls the
// base's `CreateGuiEffect`, as this class's own would choose the HUD canvas. The callback lets the
// game wait for the banner's end through `OnBannerEnd`.
engine::Ref<GuiEffect> Hud::CreateBanner(const std::string& clip) {
    const engine::Ref<GuiGame> screen = GuiGame::instance();
    const engine::Ref<GuiEffect> banner = SScreen::CreateGuiEffect(clip, screen ? *screen->canvas() : *m_canvas);
    if (banner) banner->SetCallback({this, &Hud::OnBannerEnd});
    return banner;
}

// Puts the round's target in two places: the HUD, where it stays, and a passing banner. The HUD
// part is done first, so it is right even when there is no game screen to carry a banner.
void Hud::SetTargetCountReact(int toadsToWin, int colorIdx, int round) {
    const std::string count = std::to_string(toadsToWin);
    for (const char* name : {"mcGuiColor11", "mcGuiTxtDescription1", "mcGuiTxtDescription1S", "mcGuiScreensBg1"})
        SetControlVisible(name, true);
    SetControlFrame("mcGuiColor11", colorIdx);
    for (const char* name : {"mcGuiTxtDescription1", "mcGuiTxtDescription1S"}) {
        if (ExistsControl(name)) SetControlTextRaw(name, count);
    }
    const engine::Ref<GuiGame> screen = GuiGame::instance();
    if (!screen) return;
    const engine::Ref<GuiEffect> banner = screen->CreateGuiEffect("mcGuiMessageRound", *screen->canvas());
    if (!banner) return;
    // The shadow texts are optional in a banner.
    for (const char* name : {"mcGuiTextMinigame", "mcGuiTextMinigameS"}) {
        if (banner->ExistsControl(name)) banner->SetControlTextReplace(name, "STR_MESSAGE_ROUND_NUMBER", "#", round);
    }
    for (const char* name : {"mcGuiTxtDescription1", "mcGuiTxtDescription1S"}) {
        if (banner->ExistsControl(name)) banner->SetControlTextReplace(name, "STR_REP_CATCHNUMBER", "N", toadsToWin);
    }
    banner->SetControlFrame("mcGuiColor11", colorIdx);
}

// Moves a control to where a point of the world appears: world to screen by the main camera, then
// screen to the HUD's rectangle. Controls count y downward, hence the minus. The result keeps y
// upward and leaves out `shiftX`: for a point at (120, 80) and a shift of 25 the control stands at
// (145, -80), and (120, 80) is returned. Without a camera or the control it returns (0, 0) and
// moves nothing.
engine::Vec2 Hud::PlaceOverWorld(std::string_view control, engine::Vec3 world, float shiftX) {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera || !ExistsControl(control)) return {};
    const engine::Vec3 screen = camera->WorldToScreenPoint(world);
    const engine::Vec3 p = Common::GetPositionInRect({screen.x, screen.y}, m_canvas->gameObject()->rect(),
                                                     Global::Shared().uiCamera, true);
    const engine::Ref<GuiControl> anchor = GetControl(control);
    anchor->SetX(p.x + shiftX);
    anchor->SetY(-p.y);
    return {p.x, p.y};
}

// Hangs a gain or loss label on `anchor`, which the caller must have checked to exist. `loseFind`
// is the part of the loss text to replace: "N" leaves a minus before it standing, while "-N"
// replaces the minus with it.
void Hud::ShowGemsLabel(const std::string& anchor, int score, bool win, std::string_view loseFind) {
    const engine::Ref<GuiEffect> label =
        SScreen::CreateGuiEffect(win ? "mcGuiGemsWin" : "mcGuiGemsLose", *GetControl(anchor)->canvas(), 1);
    if (!label) return;
    if (win) {
        for (const char* name : {"mcGuiTextBonus", "mcGuiTextBonusS"}) label->SetControlVisible(name, false);
    }
    label->SetControlVisible("mcGuiImageGem", false);
    for (const char* name : {"mcGuiTextGems", "mcGuiTextGemsS1", "mcGuiTextGemsS2"}) {
        if (!label->ExistsControl(name)) continue;
        // The number goes in without its sign, so -5 puts 5 in the text, and any sign shown comes
        // from the text itself.
        label->SetControlTextReplace(name, win ? "STR_REP_GEMS_WIN" : "STR_REP_GEMS_LOSE", win ? "N" : loseFind,
                                     std::abs(score));
    }
}

// Measures what really shows under the control and moves the control sideways by the overhang.
// With the left side at -400 and a picture reaching -430, it moves 30 to the right. The label must
// already be in place, or there is nothing to measure.
void Hud::KeepWithinSides(std::string_view control) {
    const engine::Ref<GuiControl> anchor = GetControl(control);
    if (!anchor || !anchor->canvas()) return;
    const engine::RectTransform& area = m_canvas->gameObject()->rect();
    const engine::Transform& hud = area.transform();
    // The screen's sides, in the HUD's coordinates, as `PlaceOverWorld` reads a point of the screen.
    const auto side = [&](float x) {
        // Only x is read, so the height of the point does not matter and 0 will do.
        return Common::GetPositionInRect({x, 0}, area, Global::Shared().uiCamera, true).x;
    };
    const float leftSide = side(0), rightSide = side(engine::Screen::Size().x);
    // Starts inside out, so the first corner replaces both. If no picture is found, `left` stays
    // greater than `right`, and the test after the walk returns without moving anything.
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    const auto reach = [&](const auto& self, engine::SceneObject& object) -> void {
        // A hidden object ends the walk of its whole branch, so parts switched off, such as the
        // gem's picture, do not push the label inward.
        if (!object.IsActive()) return;
        if (const engine::Ref<engine::Image> image = object.GetComponent<engine::Image>(); image && image->enabled()) {
            for (const engine::Vec3 corner : object.rect().WorldCorners()) {
                // Corners are brought into the HUD's own coordinates, the same as the two sides;
                // comparing world values with them would mix scales.
                const float x = hud.InverseTransformPoint(corner).x;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
        // The lambda gets itself as `self`, since it has no name of its own to call for the
        // recursion.
        for (const engine::Ref<engine::Transform>& child : object.transform().Children()) self(self, child->object());
    };
    reach(reach, *anchor->canvas()->gameObject());
    if (left > right) return;
    // The left side is tested first and alone: for a label wider than the screen, the left edge is
    // brought in and the right one may hang over.
    if (left < leftSide)
        anchor->AddX(leftSide - left);
    else if (right > rightSide)
        anchor->AddX(rightSide - right);
}

void Hud::ShowFishingScore(engine::Vec3 position, int index, int score, bool win) {
    const std::string anchor = "mcGuiContScoreP" + N(index);
    if (!ExistsControl(anchor)) return;
    // Shifts the label toward the middle of the world and above the point. A catch at (2, -1) puts
    // it at (1.4, 0.6); one at (-2, 1) puts it at (-1.4, 2.5).
    const float dx = position.x >= 0 ? -0.6f : 0.6f;
    const float dy = position.y >= 0 ? 1.5f : 1.6f;
    PlaceOverWorld(anchor, position + engine::Vec3{dx, dy, 0});
    ShowGemsLabel(anchor, score, win, "N");
    // Comes after the label is made, because its pictures are what is measured.
    KeepWithinSides(anchor);
}

void Hud::ShowBalloonScore(engine::Vec3 position, int index, int score, bool win) {
    const std::string anchor = "mcGuiContScoreP" + N(index);
    if (!ExistsControl(anchor)) return;
    // The label is made before the placing below, which measures its pictures to keep them on the
    // screen.
    ShowGemsLabel(anchor, score, win, "-N");
    UpdateBalloonScore(position, index);
}

// Places the label one world unit above the balloon and 25 HUD units to the right, then brings it
// back inside the sides. Each call works from the position afresh, so corrections do not add up.
void Hud::UpdateBalloonScore(engine::Vec3 position, int index) {
    constexpr float kShiftRight = 25;
    const std::string anchor = "mcGuiContScoreP" + N(index);
    PlaceOverWorld(anchor, position + engine::Vec3{0, 1, 0}, kShiftRight);
    KeepWithinSides(anchor);
}

void Hud::BuildBalloonContainers() {
    for (int player = 0; player < 4; ++player) {
        engine::Owned<SScreen>& icons = ballonContainers.at(static_cast<std::size_t>(player));
        // A set that an earlier call built stays where it is, and no longer changes.
        if (icons) m_earlierBalloons.push_back(std::move(icons));
        icons = MakeScreen<SScreen>("mcGuiContentBalloons");
        // The icons go into the player's holder in this HUD, so showing or hiding the holder in
        // `EnableScores` takes them along.
        PutInto(*this, "mcGuiContBallonP" + N(player), *icons);
    }
}

// `playerId` is 0-based, but `index` goes into the balloon's name as it is. A player whose set has
// not been built is passed over.
void Hud::SetBalloonValue(int playerId, int index, bool exploded) {
    constexpr int kReleased = 2, kBurst = 3;
    const engine::Ref<SScreen> icons = BalloonContainer(playerId);
    if (icons) icons->SetControlFrame("mcGuiBalloon" + std::to_string(index), exploded ? kBurst : kReleased);
}

// Null both for a number outside the four seats and for a set not yet built.
engine::Ref<SScreen> Hud::BalloonContainer(int playerId) const {
    return playerId >= 0 && playerId < 4 ? ballonContainers.at(static_cast<std::size_t>(playerId)).ref() : nullptr;
}

void Hud::SetDivePlayersLabels(int index, engine::Vec3 position) {
    // Index 0 is the first human, and index 1 is the second only when two play. With one human,
    // index 1 counts as a computer and gets no label.
    const std::string textId = index == 0                                      ? "STR_REP_PLAYER_1"
                               : index == 1 && Global::Shared().numHumans == 2 ? "STR_REP_PLAYER_2"
                                                                               : "STR_REP_PLAYER_COM";
    // Computer players get no label.
    if (textId == "STR_REP_PLAYER_COM") return;
    const std::string anchor = "mcGuiContentTrackP" + N(index);
    if (!ExistsControl(anchor)) return;
    engine::Owned<SScreen> label = MakeScreen<SScreen>("mcGuiContentDiveTurn");
    if (label->clip()) label->clip()->GotoAndStop(20);
    label->SetControlText("mcGuiText", textId);
    label->SetParent(GetControl(anchor)->canvas()->gameObject());
    // The member takes ownership, so the label outlasts this call; what shows or hides it from
    // then on is its anchor.
    m_diveLabels.push_back(std::move(label));
    PlaceOverWorld(anchor, position);
}

// Hides the anchors, which takes the labels under them out of sight without destroying them.
void Hud::HideDivePlayersLabels() {
    for (int player = 0; player < 4; ++player) SetControlVisible("mcGuiContentTrackP" + N(player), false);
}

void Hud::SetTimer(float elapsed) {
    if (const engine::Ref<GuiControl> timer = ExistsControl("mcGuiHudTimer") ? GetControl("mcGuiHudTimer") : nullptr;
        timer && timer->clip())
        timer->clip()->GotoAndStop(std::clamp(elapsed, 0.f, 1.f));
}

// Brings the team bars and the clock to one fixed state. Either kind may be missing from a HUD, so
// they are gathered into one list first.
void Hud::HoldGauges() {
    std::vector<engine::Ref<GuiControl>> gauges = GetControls<GuiControl>("mcGuiTeam[0-9]$");
    if (ExistsControl("mcGuiHudTimer")) gauges.push_back(GetControl("mcGuiHudTimer"));
    for (const engine::Ref<GuiControl>& gauge : gauges) {
        if (gauge && gauge->clip()) gauge->clip()->GotoAndStop(1);
    }
}

void Hud::SetDiveGoalTimer(float ratio) {
    if (const engine::Ref<GuiControl> minimap = ExistsControl("mcGuiMinimap1") ? GetControl("mcGuiMinimap1") : nullptr;
        minimap && minimap->clip())
        minimap->clip()->GotoAndStop(ratio);
}

// Replaces a kayak's tap hint with the one for `phase`, or hides it. For phase "Star" and index 0
// the clip is "mcGuiContentKayakAlertStarP1".
void Hud::ShowKayakPlayerTapIcon(int index, const std::string& phase, bool show) {
    // Only the humans' kayaks show their icons.
    if (index > 1 || (index == 1 && Global::Shared().numHumans == 1) || index < 0) return;
    const std::string anchor = "mcGuiContentTapP" + N(index);
    if (!ExistsControl(anchor)) return;
    if (!show) {
        SetControlVisible(anchor, false);
        return;
    }
    engine::Owned<SScreen>& alert = kayackTapAlert[static_cast<std::size_t>(index)];
    // The old hint is freed before its place is taken, or two hints would stand at the same
    // anchor.
    if (alert) alert->Free();
    alert = MakeScreen<SScreen>("mcGuiContentKayakAlert" + phase + "P" + N(index));
    alert->SetParent(GetControl(anchor)->canvas()->gameObject());
    // The anchor is hidden while the new hint is wound to its start, and shown again at the end,
    // so no half-prepared picture appears.
    SetControlVisible(anchor, false);
    if (alert->clip()) alert->clip()->GotoAndPlay(1, false);
    if (phase == "Star") CreateFxOnMinigameHud("FxContainerP" + N(index), "guiFxKayakWarnP" + N(index));
    SetControlVisible(anchor, true);
}

void Hud::UpdateTapAlertPosition(int index, engine::Vec3 position) {
    if (index > 1 || index < 0) return;
    const std::string anchor = "mcGuiContentTapP" + N(index);
    if (ExistsControl(anchor)) PlaceOverWorld(anchor, position);
}

void Hud::SetTeamProgress(int team, float ratio) {
    const std::vector<engine::Ref<GuiControl>> teams = GetControls<GuiControl>("mcGuiTeam[0-9]$");
    // `team` is a place in the list of matching controls, counted from 0. A team that this HUD has
    // no bar for is ignored.
    if (team < 0 || team >= static_cast<int>(teams.size())) return;
    if (const engine::Ref<GuiControl>& control = teams[static_cast<std::size_t>(team)]; control && control->clip())
        control->clip()->GotoAndStop(std::clamp(ratio, 0.f, 1.f));
}

void Hud::SetPlayerGoalDistance(int playerId, float ratio) {
    const std::string name = "mcGuiMinimapP" + N(playerId);
    if (!ExistsControl(name)) return;
    if (const engine::Ref<GuiControl> minimap = GetControl(name); minimap && minimap->clip())
        minimap->clip()->GotoAndStop(std::clamp(ratio, 0.f, 1.f));
}

void Hud::ObstacleShowMinimap(bool show) {
    for (int player = 0; player < BaseMinigame::kPlayers; ++player)
        SetControlVisible("mcGuiMinimapP" + N(player), show);
    SetControlVisible("mcGuiMinimap1", show);
}

// The effect is only marked here, as this call comes from the effect itself. The game is then told
// that it may go on.
void Hud::OnBannerEnd(GuiEffect& fx) {
    fx.isAwaitingDelete = true;
    if (BaseMinigame* game = BaseMinigame::instance()) game->OnBannerEnd();
}

// Messages go on the game screen's HUD canvas, beside this HUD rather than under it, and fall back
// to the HUD's own canvas when there is none.
engine::Ref<GuiEffect> Hud::CreateGuiEffect(const std::string& name, float scale) {
    const engine::Ref<GuiGame> screen = GuiGame::instance();
    DisplayObject& parent = screen && screen->canvasHud() ? *screen->canvasHud() : *m_canvas;
    return SScreen::CreateGuiEffect(name, parent, scale);
}

// `fx` may be null, so the game can be started this way even when no message was shown.
void Hud::OnMinigameStartMsgEnd(GuiEffect* fx) {
    if (fx) fx->isAwaitingDelete = true;
    if (BaseMinigame* game = BaseMinigame::instance()) game->OnStart();
}

void Hud::CreateFxOnMinigameHud(std::string_view cntrlName, const std::string& fxName) {
    if (const engine::Ref<engine::SceneObject> effect = HudPlayer::CloneFxUnder(*this, cntrlName, fxName))
        PlayWithChildren(*effect);
}

void Hud::OnShowAlertGlow(bool validate) {
    // Minigames outside this list are left alone: neither the glows nor the warning's clock
    // changes.
    if (!IsOneOf(Id(), {1, 2, 3, 4, 6, 9, 17})) return;
    m_activeSoundWarning = validate;
    for (const char* glow : {"mcGuiGlowAlert01", "mcGuiGlowAlert02"}) {
        // The glow lies over the screen without taking presses, so it cannot catch a tap meant for
        // a button beneath it.
        SetControlInteractive(glow, false);
        SetControlVisible(glow, validate);
    }
}

// `winId` is already 1-based and goes into the names unchanged: 2 bounces "mcGuiColor2" and, where
// there are score texts, "mcGuiScore2" and its shadow.
void Hud::OnApplyBounce(int winId) {
    const std::string w = std::to_string(winId);
    std::vector<std::string> names{"mcGuiColor" + w};
    if (IsOneOf(Id(), {2, 3, 4, 9, 11, 17})) {
        names.push_back("mcGuiScore" + w);
        names.push_back("mcGuiScore" + w + "S");
    } else if (IsOneOf(Id(), {1, 6})) {
        names.push_back("mcGuiHearts" + w);
    }
    for (const std::string& name : names) {
        // Added to the controls already listed, so calls for several winners in a row end in one
        // bounce that they share.
        if (ExistsControl(name)) m_listBounce.push_back(GetControl(name));
    }
    // The running bounce is dropped and begins again from scale 1, with the new controls in it.
    if (m_tweenBounce) m_tweenBounce->Free();
    m_tweenBounce = engine::MakeOwned<Interpolate>();
    m_tweenBounce->OnUpdate = {this, &Hud::OnUpdateBounce};
    m_tweenBounce->OnCompleted = {this, &Hud::OnUpdateBounceCompleted};
    m_tweenBounce->SetValues(300, 0, {{kScale, 1}}, {{kScale, 0.5f}}, TweenEasing::LinearNone);
    m_tweenBounce->Start();
}

void Hud::OnUpdateBounce(Interpolate& tween) {
    for (const engine::Ref<GuiControl>& control : m_listBounce) {
        // A listed control may have gone since it was added, so each reference is tested on every
        // step.
        if (control) control->canvas()->SetScaleXY(tween.values.at(kScale), tween.values.at(kScale));
    }
}

void Hud::OnUpdateBounceCompleted(Interpolate& tween) {
    // Cleared before the second leg starts; otherwise the end of that leg would call this again,
    // and the bounce would go on forever. The controls shrink to 0.5 in 300 ms, then spring to 1.2
    // in 2000 ms and stay there.
    tween.OnCompleted = nullptr;
    tween.SetValues(2000, 0, {{kScale, 0.5f}}, {{kScale, 1.2f}}, TweenEasing::ElasticOut);
    tween.Start();
}

void Hud::ShowMsgWinner() {
    const BaseMinigame* game = BaseMinigame::instance();
    if (!game) return;
    m_winnerMsg.clear();
    // The HUD's own picture becomes transparent, while the messages are added to the canvas as
    // screens of their own.
    if (m_clip) m_clip->SetAlpha(0);
    std::set<int> shown;
    for (const int winner : game->winners) {
        // A player listed twice gets one message: winners 2, 0, 2 make those for P3 and P1.
        if (!shown.insert(winner).second) continue;
        const std::string name = "mcGuiContentWinnerP" + N(winner);
        engine::Owned<SScreen> message = MakeScreen<SScreen>(name);
        m_canvas->AddChild(*message->canvas());
        // Without an anchor for this winner the message stays where its clip puts it, and there is
        // no burst.
        if (ExistsControl(name)) {
            const engine::Ref<GuiControl> anchor = GetControl(name);
            message->SetPosition(anchor->x(), anchor->y());
            BurstForWinner(winner, *anchor);
        }
        m_winnerMsg.push_back(std::move(message));
    }
}

void Hud::BurstForWinner(int winner, const GuiControl& anchor) {
    const engine::Ref<engine::SceneObject> prefab =
        AssetManager::Load<engine::SceneObject>(AssetType::GAME_COMMON, "guiFxWinnerP" + N(winner));
    if (!prefab) return;
    engine::SceneObject& burst = engine::Clone(*prefab);
    // Keeping the world placement can alter the local scale and position, so both are set again
    // right after.
    burst.transform().SetParent(m_canvas->gameObject()->transform(), engine::Keep::World);
    burst.transform().SetLocalPosition(anchor.canvas()->gameObject()->transform().localPosition());
    burst.transform().SetLocalScale(engine::Vec3::One);
    PlayWithChildren(burst);
}

// The clip must have the countdown control, which `HasCountdown` tells; it is not tested here. The
// end of the clip leads to the game's `FinishCountdown`.
void Hud::PlayCountdown() {
    const engine::Ref<SAnimation> countdown = GetControl(kCountdown)->clip();
    if (!countdown) return;
    countdown->GotoAndPlay(1, true);
    countdown->SetAnimationCallback({this, [this](SAnimation&) { OnCountdownEnd(); }});
}

void Hud::OnCountdownEnd() {
    if (BaseMinigame* game = BaseMinigame::instance()) game->FinishCountdown();
}

void Hud::StopCountdown() {
    if (!HasCountdown()) return;
    if (const engine::Ref<SAnimation> countdown = GetControl(kCountdown)->clip()) {
        // The callback goes first, so that winding the clip back cannot be taken for the end of
        // the count and start the game.
        countdown->SetAnimationCallback(nullptr);
        countdown->GotoAndStop(1);
    }
}

int Hud::CountdownFrame() const {
    if (!HasCountdown()) return 0;
    const engine::Ref<SAnimation> countdown = GetControl(kCountdown)->clip();
    // Counts from 1, so that the clip's frame 0 is reported as 1 and the value 0 is left to mean
    // that there is no countdown.
    return countdown ? countdown->currentFrame() + 1 : 0;
}

// Advances all that moves in the HUD by `dt` ms. During a pause only the popup goes on, so every
// timer here picks up where it stopped.
void Hud::Update(float dt) {
    if (m_paused) {
        if (m_popup) m_popup->Update(dt);
        return;
    }
    if (m_activeSoundWarning && (m_timeSoundwarning += dt) >= kAlertCycle) m_timeSoundwarning = 0;
    if (m_tweenBounce) m_tweenBounce->Update(dt);
    if (m_tween) m_tween->Update(dt);
    for (const engine::Owned<HudPlayer>& layout : m_hudP) {
        if (layout) layout->Update(dt);
    }
    for (const engine::Owned<SScreen>& alert : kayackTapAlert) {
        if (alert) alert->Update(dt);
    }
    // The first test keeps a clock at zero from firing again. With 10 ms left and a step of 16, it
    // falls to -6, is set to 0, and the watermark is made once.
    if (m_timerToStartPractice > 0 && (m_timerToStartPractice -= dt) <= 0) {
        m_timerToStartPractice = 0;
        m_fxPractice = CreateGuiEffect("mcGuiMessagePracticeHUD");
    }
    if (OnBoard()) UpdateGemFlight(dt);
    for (const engine::Owned<SScreen>& message : m_winnerMsg) message->Update(dt);
    SScreen::Update(dt);
}

// Each counter hangs under its player's holder, which `UpdateStepCounterPos` moves over the
// figure. It stays hidden until the player has steps to show.
void Hud::CreateStepCounters() {
    for (int n = 1; n <= 4; ++n) {
        engine::Owned<SScreen>& counter = stepCounters.at(static_cast<std::size_t>(n - 1));
        counter = MakeScreen<SScreen>("mcGuiContentStepsP" + std::to_string(n));
        if (const engine::Ref<GuiControl> holder = GetControl("mcGuiContStepsP" + std::to_string(n)))
            holder->canvas()->AddChild(*counter->canvas());
        counter->canvas()->SetVisible(false);
    }
}

engine::Ref<SScreen> Hud::StepCounter(int player) const {
    if (player < 0 || player >= static_cast<int>(stepCounters.size())) return nullptr;
    return stepCounters[static_cast<std::size_t>(player)].ref();
}

void Hud::UpdateStepCounterPos(int player) {
    const engine::Ref<PartyBoard::PlayerAvatar> avatar = PartyBoard::PlayerAvatar::Of(player);
    const std::string anchor = "mcGuiContStepsP" + N(player);
    if (!avatar || !ExistsControl(anchor)) return;
    const engine::Vec2 p = PlaceOverWorld(anchor, avatar->transform().position());
    // Above the figure's head, by its size.
    const int character = Global::Shared().avatar.at(static_cast<std::size_t>(player));
    // Characters are stored from 1 and looked up from 0. If there is no data the size falls back
    // to 0, and the clamp keeps it within the four offsets used.
    const DataCharacter* data = Settings::gameData().GetCharacterData(character - 1);
    const std::size_t size = static_cast<std::size_t>(std::clamp(data ? data->sizeIndex : 0, 0, 3));
    // y counts downward, so taking the offset away lifts the counter: a point at height 50 with an
    // offset of 120 gives -170. It replaces the y that `PlaceOverWorld` has just set.
    GetControl(anchor)->SetY(-p.y - Global::arrowOffsetYHUD.at(size));
}

// --- The gems' flight ---

namespace {
constexpr float kFirstGemDelay = 500;  ///< ms after the square's effect
constexpr float kGemWait = 100;        ///< ms a gem shows before it flies
constexpr float kGemGravity = 0.1f, kGemSpeed = 0.3f;
constexpr const char* kTrail = "containerFxTrail";
}  // namespace

// True means that a fade is running and that its end will start the camera's surprise sequence.
// False means that no such end will come, so the caller must go on by itself.
bool Hud::ShowCameraFade(std::string_view fadeName) {
    if (!SApplication::ExistsAnimation(std::string(fadeName))) return false;
    const engine::Ref<GuiEffect> fade = CreateGuiEffect(std::string(fadeName));
    if (!fade) return false;
    fade->SetCallback({this, &Hud::OnCameraFadeEnd});
    return true;
}

void Hud::CreateGuiFxContainer(std::string_view cntrlName, const std::string& fxName) {
    const engine::Owned<HudPlayer>& first = m_hudP[0];
    const engine::Owned<HudPlayer>& layout = first && first->canvas()->visible() ? first : m_hudP[1];
    if (layout) layout->CreateFxOnHud(cntrlName, fxName);
}

void Hud::OnCameraFadeEnd(GuiEffect& fx) {
    fx.isAwaitingDelete = true;
    const PartyBoard::PartyBoardGame* board = PartyBoard::PartyBoardGame::game();
    if (const engine::Ref<PartyBoard::BoardCamera> camera = board ? board->Camera() : nullptr)
        camera->SurpriseSequence();
}

void Hud::SetDataRefreshScore(bool blue, int playerId, int preScore, int totalScore) {
    // A square worth nothing has no gem to fly, so nothing would ever end the count and let the scores show again.
    if (!blue || totalScore <= preScore) return;
    // Player, score shown now, and score to reach. From 10 to 13 there are three gems, and until
    // the last has landed `SetScore` leaves the board's scores alone.
    dataRefreshScore = std::array<int, 3>{playerId, preScore, totalScore};
    m_gemsToCreate = totalScore - preScore;
}

void Hud::PlayGemFx(int playerId, bool blue) {
    if (const engine::Ref<HudPlayer> layout = VisibleLayout()) layout->PlayGemFx(playerId, blue);
    if (!blue) return;
    // Set before the call below, which then only notes the player and returns. `UpdateGemFlight`
    // calls it again once the 500 ms are over, and the first gem appears.
    m_delayGemUI = kFirstGemDelay;
    CreateTrailFx(playerId);
}

void Hud::DropGem() {
    if (!m_goGem) return;
    // Taken out of the trail's container first, so the container is free for the next gem whenever
    // the destruction takes effect.
    m_goGem->transform().SetParent(nullptr);
    engine::Destroy(m_goGem);
    m_goGem = nullptr;
}

// Prepares one gem's flight from the figure to its score. It can run more than once for a gem:
// while the first delay lasts it only remembers the player.
void Hud::CreateTrailFx(int index) {
    if (m_gemsToCreate < 1) return;
    DropGem();
    // Noted before the test of the delay, because the later call from `UpdateGemFlight` takes the
    // player from here.
    m_playerIdFx = index;
    if (m_delayGemUI > 0) return;
    const engine::Ref<PartyBoard::PlayerAvatar> avatar = PartyBoard::PlayerAvatar::Of(index);
    const engine::Ref<HudPlayer> layout = VisibleLayout();
    const std::string target = "FxContainerP" + N(index);
    if (!avatar || !layout || !ExistsControl(kTrail) || !layout->ExistsControl(target)) return;
    engine::Vec3 start = avatar->transform().position();
    if (const engine::Ref<engine::SceneObject> pivot = avatar->object().FindChild("GemPivot"))
        start = start + pivot->transform().localPosition();
    // This also moves the trail's container to the start. The gem is its child at position zero,
    // so moving the container later carries the gem along.
    const engine::Vec2 p = PlaceOverWorld(kTrail, start);
    if (const engine::Ref<engine::SceneObject> prefab =
            AssetManager::Load<engine::SceneObject>(AssetType::GAME_COMMON, "GemUI")) {
        engine::SceneObject& gem = engine::Clone(*prefab);
        gem.transform().SetParent(GetControl(kTrail)->canvas()->gameObject()->transform(), engine::Keep::Local);
        gem.transform().SetLocalPosition({});
        if (const engine::Ref<engine::SceneObject> model = gem.FindChild("Model")) {
            if (const auto animator = model->GetComponent<engine::Animator>()) animator->Play("GemUI_loop");
        }
        m_goGem = &gem;
    }
    const engine::Ref<GuiControl> end = layout->GetControl(target);
    // Set even if the gem's prefab could not be loaded: the flight then runs without a picture,
    // and the score still reaches its total.
    m_trailInitTimer = kGemWait;
    // The returned y points up and is turned to match the controls; fractions are cut off. A point
    // at (120.7, 45.3) gives a start of (120, -45).
    m_trailInitPos = {std::trunc(p.x), std::trunc(-p.y)};
    m_trailEndPos = {std::trunc(end->x()), std::trunc(end->y())};
    // Counted at the start of the flight, so during the last one the number is already 0 and
    // `OnEndMovement` starts no other.
    --m_gemsToCreate;
}

void Hud::UpdateGemFlight(float dt) {
    if (m_movement) {
        const engine::Ref<GuiControl> trail = GetControl(kTrail);
        trail->SetX(m_movement->x());
        trail->SetY(m_movement->y());
        // Comes last in this block: reaching the end calls `OnEndMovement`, which clears
        // `m_movement`, so it must not be used after this line.
        m_movement->Update(dt);
    }
    // The gem stands still for this wait. At 16 ms a step, 100 ms are used up on the seventh, and
    // the movement made there first runs in the next update.
    if (m_trailInitTimer > 0 && (m_trailInitTimer -= dt) <= 0) {
        m_trailInitTimer = 0;
        m_movement = engine::MakeOwned<ParametricParabolicMovement>(m_trailInitPos.x, m_trailInitPos.y, m_trailEndPos.x,
                                                                    m_trailEndPos.y, kGemGravity, kGemSpeed);
        m_movement->endCallback = {this, &Hud::OnEndMovement};
    }
    if (m_delayGemUI > 0 && (m_delayGemUI -= dt) <= 0) {
        m_delayGemUI = 0;
        CreateTrailFx(m_playerIdFx);
    }
}

// Lands a gem: the effect at the score, one more on the count, the gem removed, and the next one
// sent off while any are left. The movement belongs to `m_movement`, so `move` must not be touched
// once that is cleared.
void Hud::OnEndMovement(ParametricParabolicMovement& move) {
    move.Free();
    m_movement = nullptr;
    if (const engine::Ref<HudPlayer> layout = VisibleLayout())
        layout->CreateFxOnHud("FxContainerP" + N(m_playerIdFx), "guiFxGemGet");
    RefreshScore();
    DropGem();
    if (m_gemsToCreate > 0) CreateTrailFx(m_playerIdFx);
}

// Raises the shown score by one for each gem landed: {1, 10, 13} shows 11, 12 and 13. At the total
// the count is dropped, and `SetScore` works again.
void Hud::RefreshScore() {
    if (!dataRefreshScore) return;
    std::array<int, 3>& count = *dataRefreshScore;
    ++count[1];
    for (const engine::Owned<HudPlayer>& layout : m_hudP) {
        // Goes straight to the layouts, because the HUD's own `SetScore` refuses board values
        // while this count lasts.
        if (layout) layout->SetScore(count[0], count[1]);
    }
    if (count[1] >= count[2]) dataRefreshScore.reset();
}

void Hud::ShowStepCounter(int player, int steps) {
    // Placed before it is shown, so the counter does not appear for a moment where it last stood.
    UpdateStepCounterPos(player);
    if (const engine::Ref<SScreen> counter = StepCounter(player)) counter->canvas()->SetVisible(true);
    RefreshStepCounter(player, steps);
}

void Hud::RefreshStepCounter(int player, int steps) {
    const engine::Ref<SScreen> counter = StepCounter(player);
    if (!counter) return;
    counter->canvas()->SetVisible(true);
    for (const char* text : {"mcGuiTextSteps", "mcGuiTextStepsS"})
        counter->SetControlTextReplace(text, "STR_REP_NUMBER", "N", steps);
}

void Hud::HideStepCounter(int player) {
    if (const engine::Ref<SScreen> counter = StepCounter(player)) counter->canvas()->SetVisible(false);
}

// Shows the gems won or lost on a square over the player's step counter. Reactions beyond `AllIn`,
// and those that count as neither a win nor a loss, show nothing.
void Hud::ShowReactionMessage(int player, int reaction, int value) {
    using Reaction = PartyBoard::PlayerAvatar::ReactionType;
    const std::string anchor = "mcGuiContStepsP" + N(player);
    if (reaction > static_cast<int>(Reaction::AllIn) || !ExistsControl(anchor)) return;
    const auto kind = static_cast<Reaction>(reaction);
    const bool win =
        IsOneOf(reaction, {static_cast<int>(Reaction::BlueSquare), static_cast<int>(Reaction::DoubleBlueSquare),
                           static_cast<int>(Reaction::BigGemSquare), static_cast<int>(Reaction::ThiefUser),
                           static_cast<int>(Reaction::AllIn), static_cast<int>(Reaction::HiddenSquare)});
    const bool loss = kind == Reaction::RedSquare || kind == Reaction::DoubleRedSquare;
    if (!win && !loss) return;
    const engine::Ref<GuiEffect> label =
        SScreen::CreateGuiEffect(win ? "mcGuiGemsWin" : "mcGuiGemsLose", *GetControl(anchor)->canvas(), 1);
    if (!label) return;
    // The hidden square's label keeps its bonus line.
    if (win && kind != Reaction::HiddenSquare) {
        label->SetControlVisible("mcGuiTextBonus", false);
        label->SetControlVisible("mcGuiTextBonusS", false);
    }
    // The sign is left to the text chosen by win or loss, so -3 puts 3 into the loss text.
    for (const char* text : {"mcGuiTextGems", "mcGuiTextGemsS1", "mcGuiTextGemsS2"})
        label->SetControlTextReplace(text, win ? "STR_REP_GEMS_WIN" : "STR_REP_GEMS_LOSE", "N", std::abs(value));
}

// Builds the board's four layouts, all hidden; `OnSetParyBoardTarget` later picks the one to show.
// Each gets this HUD and its own 1-based number.
void Hud::CreatePlayerLayouts() {
    for (int n = 1; n <= 4; ++n) {
        engine::Owned<HudPlayer>& layout = m_hudP.at(static_cast<std::size_t>(n - 1));
        layout = MakeScreen<HudPlayer>("mcGuiPartyModeHud" + std::to_string(n) + "P", *this, n);
        layout->canvas()->SetVisible(false);
        const engine::Ref<GuiControl> holder = GetControl("containerHudP" + std::to_string(n));
        if (holder) holder->canvas()->AddChild(*layout->canvas());
    }
}

// Takes down what this HUD built before the base frees the screen itself, since many of these
// parts hang under its controls.
void Hud::Free() {
    if (OnBoard()) UiStage::Detach();
    if (m_fxPractice) {
        // The watermark may hang on the game screen's canvas, so it does not go with this HUD. Its
        // text is hidden at once, as the marked effect is removed only later.
        m_fxPractice->SetControlVisible("mcGuiTextPractice", false);
        m_fxPractice->isAwaitingDelete = true;
    }
    for (engine::Owned<SScreen>& message : m_winnerMsg) message->Free();
    m_winnerMsg.clear();
    for (engine::Owned<HudPlayer>& layout : m_hudP) {
        if (layout) layout->Free();
        layout = nullptr;
    }
    for (engine::Owned<SScreen>& counter : stepCounters) {
        if (counter) counter->Free();
        counter = nullptr;
    }
    for (engine::Owned<SScreen>& icons : ballonContainers) {
        if (icons) icons->Free();
        icons = nullptr;
    }
    for (engine::Owned<SScreen>& icons : m_earlierBalloons) icons->Free();
    m_earlierBalloons.clear();
    if (m_movement) m_movement->Free();
    m_movement = nullptr;
    DropGem();

    SScreen::Free();
    // A newer HUD may already have put itself here; clearing without this test would take its
    // instance away.
    if (s_instance.Exists() && s_instance->Get() == this) *s_instance = {};
    if (m_tween) m_tween->Free();
    m_tween = nullptr;
    if (m_tweenBounce) m_tweenBounce->Free();
    m_tweenBounce = nullptr;
}

}  // namespace QEL::Gui
