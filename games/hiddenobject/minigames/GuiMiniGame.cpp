/*
 * Runs a timed mini-game from its opening message to one of two endings. The screen builds the
 * session, and the session builds the world, the HUD, the scenes and, for two of the types, the
 * rules that judge the play. While the opening is in ST_INIT the rules are started; when its
 * message ends, the HUD raises the clock and sets the flag that lets the rules be stepped. A win
 * comes through OnGameComplete and a loss through the clock's last frame. Both meet in the outro,
 * where the first to arrive decides, and the level is then told which it was.
 */
#include "games/hiddenobject/minigames/GuiMiniGame.h"

#include <algorithm>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/display/NanoEffect.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/screens/GuiEffect.h"
#include "frameworks/pavo/tween/Interpolate.h"
#include "games/hiddenobject/Global.h"
#include "games/hiddenobject/components/Shake.h"
#include "games/hiddenobject/data/Settings.h"
#include "games/hiddenobject/level/GameSound.h"
#include "games/hiddenobject/level/HiddenActor.h"
#include "games/hiddenobject/level/HiddenWorld.h"
#include "games/hiddenobject/minigames/PreparationMinigame.h"
#include "games/hiddenobject/minigames/ShellsMiniGame.h"
#include "games/hiddenobject/screens/GuiGame.h"
#include "games/hiddenobject/screens/GuiManager.h"
#include "platform/core/PerLaunch.h"

namespace TrvHidden {
namespace {

using namespace Pavo;

constexpr float kClockRise = 150;
constexpr int kClockRiseMs = 800;
constexpr float kCharacterWorldScale = 1.1f;
constexpr float kShakeFromFrame = 35;
constexpr int kShakeStrength = 6;
constexpr float kWorldScale = 1.18f;
/// Where the mini-game's world has its origin, in display coordinates: the middle of the screen beside the strip, so
/// that the world grows about it. The HUD stays where it was.
constexpr float kWorldCentreX = 570;
constexpr float kWorldCentreY = 360;

// Set in OnCreate and cleared in Free; outside that span Instance() gives null.
engine::PerLaunch<engine::Ref<GuiMiniGame>> running;

/// The suffix of the opening message, after the character who asked for help.
int IntroSuffix(int type, std::string_view character) {
    // The other types have one opening text whoever asked, so the name is not looked at.
    if (type != MiniGame::TYPE_SHELLS && type != MiniGame::TYPE_CHARACTER) return 1;
    const std::pair<const char*, int> suffixes[] = {{Global::NAME_LIRRA, 6},   {Global::NAME_HARVICK, 5},
                                                    {Global::NAME_BOFFLIN, 4}, {Global::NAME_TOBBIN, 2},
                                                    {Global::NAME_TILDY, 3},   {Global::NAME_GRUBNIK, 7}};
    // A shells game launched by NAME_TILDY gets 3, and its message key ends in "_INTRO_3". A name
    // outside the table, the empty one included, falls through to 1.
    for (const auto& [name, suffix] : suffixes)
        if (character == name) return suffix;
    return 1;
}

std::string LaunchingCharacter() {
    const auto level = GuiGame::Instance();
    return level && level->actorMinigame() ? level->actorMinigame()->nameCharacter() : std::string();
}

}  // namespace

// The session.

MiniGame::MiniGame(engine::Ref<DisplayObject> canvas, engine::Ref<DisplayObject> canvasHud, GuiGame& screen)
    : HiddenGame(canvas, canvasHud, screen) {
    isMiniGame = true;
    miniGameType = Global::Current().miniGameType;
    // Country 2 with TYPE_SHELLS gives "minigame2_4".
    map = "minigame" + std::to_string(country) + "_" + std::to_string(miniGameType);
}

MiniGame::~MiniGame() = default;

// The order matters: the rules are handed references to the world and the HUD, so both must stand
// before them. Types other than these two leave m_minigame null, and Update then does no more than
// the base.
void MiniGame::OnInit() {
    CreateWorld();
    CreateHud();
    m_gameSound = engine::MakeOwned<GameSound>();
    CreateScenes();
    if (miniGameType == TYPE_PREPARATION) {
        m_minigame = engine::MakeOwned<PreparationMinigame>(*this, *m_world, *hudMinigame(), 1);
    } else if (miniGameType == TYPE_SHELLS) {
        m_minigame = ShellsMiniGame::Make(*this, *m_world, *hudMinigame(), 2);
    }
}

engine::Ref<TemplateMinigame> MiniGame::rules() const { return m_minigame.ref(); }

void MiniGame::Update(float dt) {
    HiddenGame::Update(dt);
    if (!m_minigame) return;
    // This holds for every frame of the opening, so StartMinigame must bear repeated calls;
    // PreparationMinigame returns early once it is under way.
    if (m_gameIntro && m_gameIntro->state == GameScene::ST_INIT) {
        m_minigame->StartMinigame();
    } else if (const auto hud = hudMinigame(); hud && hud->minigameStarted) {
        m_minigame->UpdateMinigame(dt);
    }
}

void MiniGame::Free() {
    // The rules go first, because they work on the world and the HUD they were given.
    m_minigame = nullptr;
    HiddenGame::Free();
}

void MiniGame::CreateHud() {
    m_hud = MakeScreen<HudMinigame>("mcGuiMiniHud", *this);
    m_hud->SetParent(m_canvasHud->gameObject());
}

void MiniGame::CreateScenes() {
    m_gameIntro = engine::MakeOwned<MiniGameIntro>(*this);
    m_gameOutro = engine::MakeOwned<MiniGameOutro>(*this);
}

engine::Ref<HudMinigame> MiniGame::hudMinigame() const { return hud().As<HudMinigame>(); }

void MiniGame::OnGameComplete() {
    const auto outro = m_gameOutro.ref().As<MiniGameOutro>();
    // A win that comes after the time-out is dropped here. Otherwise the clock is stopped before
    // the message plays, so that it cannot run out behind it.
    if (!outro || outro->HasEnded()) return;
    if (const auto hud = hudMinigame()) hud->StopTimer();
    outro->Init();
}

// The opening and the endings.

void MiniGameIntro::Init() {
    state = ST_INIT;
    if (const auto hud = m_game->hudGame()) hud->OnAnimationPanels(true);
}

void MiniGameIntro::StartMessage() {
    const std::string character = LaunchingCharacter();
    const std::string suffix = std::to_string(IntroSuffix(m_game->miniGameType, character));
    // With no known character the voice falls back to NAME_HARVICK, while the text takes suffix 1.
    GameSound::OnPlayMinigameVO(m_game->miniGameType,
                                character.empty() ? std::string(Global::NAME_HARVICK) : character);
    CreateMessage("STR_REP_MESSAGE_MINIGAME_INTRO_" + suffix, {this, &MiniGameIntro::OnFinishStartMessage},
                  "mcGuiMessageGame");
}

// The clock is set going only now, and leaving ST_INIT moves MiniGame::Update on from starting the
// rules to stepping them.
void MiniGameIntro::OnFinishStartMessage(GuiEffect&) {
    if (const auto hud = m_game->hud().As<HudMinigame>()) hud->OnActiveTime();
    state = ST_NONE;
}

bool MiniGameOutro::Begin() {
    // std::exchange hands back the old flag, so the first call passes and later ones fail,
    // whichever ending asks. Nothing here resets it: an outro serves one ending.
    if (std::exchange(m_ended, true)) return false;
    state = ST_INIT;
    return true;
}

void MiniGameOutro::Init() {
    if (!Begin()) return;
    const engine::Ref<GuiEffect> message = CreateMessage(
        "STR_REP_MESSAGE_END_ROUND_3", {this, &MiniGameOutro::OnCompletedMinigame}, "mcGuiMessageEndRound");
    if (message) message->CreateNanoEffect("guiFxFirework", "mcGuiContentFx", 0, 0, false);
}

void MiniGameOutro::TimeOut() {
    if (!Begin()) return;
    CreateMessage("STR_REP_MESSAGE_TIME_OUT", {this, &MiniGameOutro::OnFinishTimeFX}, "mcGuiMessageGame");
}

void MiniGameOutro::OnCompletedMinigame(GuiEffect&) {
    state = ST_NONE;
    // The argument carries the verdict, true here and false from OnFinishTimeFX. It is given only
    // when the message has finished, and as the last step.
    if (const auto level = GuiGame::Instance()) level->OnDestroyMiniGame(true);
}

void MiniGameOutro::OnFinishTimeFX(GuiEffect&) {
    state = ST_NONE;
    if (const auto level = GuiGame::Instance()) level->OnDestroyMiniGame(false);
}

// The clock.

GuiContentTime::GuiContentTime(HudMinigame& hud) : SScreen("mcGuiContentHudTime"), m_hud(hud) {}
GuiContentTime::~GuiContentTime() = default;

// Both tweens are made here but not started. The present y is kept as the place from which
// OnAppearTime moves the clock.
void GuiContentTime::OnCreate() {
    SScreen::OnCreate();
    m_posInit = y();
    m_totalTime = Settings::MiniGameTime(SApplication::GetJSONData("config"), Global::Current().miniGameType);
    m_timer = engine::MakeOwned<Interpolate>();
    m_timer->OnUpdate = {this, &GuiContentTime::OnUpdateTimer};
    m_timer->OnCompleted = {this, &GuiContentTime::OnCompletedTime};
    m_appearTime = engine::MakeOwned<Interpolate>();
    m_appearTime->OnUpdate = {this, &GuiContentTime::OnUpdateAppear};
    m_appearTime->OnCompleted = {this, &GuiContentTime::OnCompletedAppear};
}

void GuiContentTime::OnAppearTime() {
    // The clock first moves 150 units over 800 ms. The countdown is started by this tween's
    // completion, so the movement takes nothing from the player's time.
    m_appearTime->SetValues(kClockRiseMs, 0, {{"y", m_posInit}}, {{"y", m_posInit + kClockRise}},
                            TweenEasing::ElasticOut);
    m_appearTime->Start();
}

void GuiContentTime::OnUpdateAppear(Interpolate& tween) { SetY(tween.values.at("y")); }
void GuiContentTime::OnCompletedAppear(Interpolate&) { OnActiveTime(); }

void GuiContentTime::OnActiveTime() {
    // A countdown in progress is left alone, so a second call cannot restart the bar. This relies
    // on a tween that has not been started reporting hasComplete.
    if (!m_timer->hasComplete) return;
    m_timer->SetValues(static_cast<int>(m_totalTime), 0, {{"frame", 1}}, {{"frame", kBarFrames}},
                       TweenEasing::LinearNone);
    m_timer->Start();
}

// False while the clock is still moving into place, after StopTimer, and once the time has run
// out.
bool GuiContentTime::isCounting() const { return m_activeTimer && m_timer && !m_timer->hasComplete; }

void GuiContentTime::OnUpdateTimer(Interpolate& tween) {
    const float frame = tween.values.at("frame");
    SetControlFrame("mcGuiTimeBar", static_cast<int>(frame));
    // The bar goes linearly from frame 1 to 50, so frame 35 comes after 34/49 of the limit, about
    // 69 percent. The test holds on each later update too; OnCreateShake returns early when a
    // shake exists.
    if (frame >= kShakeFromFrame) OnCreateShake();
}

void GuiContentTime::OnCreateShake() {
    if (m_shake || !ExistsControl("mcGuiClock")) return;
    const engine::Ref<SAnimation> clock = GetControl("mcGuiClock")->clip();
    if (!clock) return;
    m_shake = engine::MakeOwned<Shake>(*clock, kShakeStrength);
    m_shake->ActiveShake();
}

void GuiContentTime::OnDestroyShake() {
    if (m_shake) m_shake->Free();
    m_shake = nullptr;
}

void GuiContentTime::OnCompletedTime(Interpolate&) {
    OnDestroyShake();
    // TimeOut does nothing if the winning message has already begun.
    if (const auto outro = m_hud && m_hud->game ? m_hud->game->outro() : nullptr) outro->TimeOut();
}

void GuiContentTime::Update(float dt) {
    if (m_appearTime) m_appearTime->Update(dt);
    // StopTimer only withholds this step: the bar stays at its frame, while the appearance tween
    // and the shake go on.
    if (m_activeTimer && m_timer) m_timer->Update(dt);
    if (m_shake) m_shake->Update(dt);
    SScreen::Update(dt);
}

void GuiContentTime::Free() {
    // The shake works on a clip of this screen, and the tweens call back into this object, so they
    // are released before the base is.
    OnDestroyShake();
    for (engine::Owned<Interpolate>* tween : {&m_appearTime, &m_timer}) {
        if (*tween) (*tween)->Free();
        *tween = nullptr;
    }
    SScreen::Free();
}

// The HUD.

void HudMinigame::OnCreate() {
    HudGame::OnCreate();
    m_time = MakeScreen<GuiContentTime>(*this);
    // Without a "mcGuiTime" control the clock hangs on the HUD itself.
    const auto place = ExistsControl("mcGuiTime") ? GetControl("mcGuiTime") : nullptr;
    m_time->SetParent(place ? place->gameObject() : gameObject());
}

void HudMinigame::OnChargeData() {
    HudGame::OnChargeData();
    // Set after the base has run, so that these limits have the last word. The single round also
    // governs Update, which stops stepping the clock once round passes 1.
    maxViewCharacters = std::min(maxOject, MAX_ITEM_IN_HUD);
    maxRoundGame = 1;
}

void HudMinigame::OnCreatePanel() {
    m_panel = MakeScreen<GuiContentPanel>("mcGuiContentMinigamePanel", *this, *game);
    const auto place = ExistsControl("mcGuiPanel") ? GetControl("mcGuiPanel") : nullptr;
    m_panel->SetParent(place ? place->gameObject() : gameObject());
    OnCreateContentItems(false);
}

void HudMinigame::OnActiveTime() {
    if (m_time) m_time->OnAppearTime();
    // Opens the way to the rules at once, while the clock is still moving into place, so play
    // begins slightly before the countdown.
    minigameStarted = true;
}

void HudMinigame::StopTimer() {
    if (m_time) m_time->StopTimer();
}

void HudMinigame::Update(float dt) {
    HudGame::Update(dt);
    if (m_time && round <= maxRoundGame) m_time->Update(dt);
}

void HudMinigame::Free() {
    if (m_time) m_time->Free();
    m_time = nullptr;
    HudGame::Free();
}

// The screen.

engine::Ref<GuiMiniGame> GuiMiniGame::Instance() { return running.Exists() ? *running : nullptr; }

engine::Ref<MiniGame> GuiMiniGame::game() const { return m_game.ref().As<MiniGame>(); }

void GuiMiniGame::OnCreate() {
    ScreenGame::OnCreate();
    *running = *this;
    // The session takes the level's screen by reference, so a GuiGame must exist by now. The
    // running entry is already set, so Instance() answers during OnInit.
    const engine::Ref<GuiGame> level = GuiGame::Instance();
    m_game = engine::MakeOwned<MiniGame>(m_canvasGame.ref(), m_canvasHud.ref(), *level);
    m_game->OnInit();
    if (m_clip) m_clip->SetPosition(kWorldCentreX, kWorldCentreY);
    // Undoes the shift given to the clip: 570 - 570 = 0 across and 360 - 360 = 0 down.
    m_canvasHud->SetPosition(-kWorldCentreX, -kWorldCentreY);
    const float scale = Global::Current().miniGameType == MiniGame::TYPE_CHARACTER ? kCharacterWorldScale : kWorldScale;
    m_canvasGame->SetScale(scale);
    // The effects share the world's scale, so that one placed at a layer's coordinates lands on
    // that layer.
    m_canvasEffects->SetScale(scale);
}

void GuiMiniGame::Start() {
    if (const auto session = game(); session && session->intro()) session->intro()->Init();
}

// The point is converted to the effects canvas, or used as given when there is no GuiManager, and
// y changes sign on the way to CreateNanoEffectIn. The trail flag plays no part. A caller that
// knows the layer can pass zero and place the returned effect itself.
engine::Ref<NanoEffect> GuiMiniGame::CreateGameEffect(const std::string& fxName, engine::Vec3 screenPoint, bool) {
    if (fxName.empty() || !m_canvasEffects) return nullptr;
    const engine::Ref<GuiManager> router = GuiManager::instance();
    const engine::Vec3 at =
        router ? router->ScreenToCanvasPosition(screenPoint, *m_canvasEffects->gameObject()) : screenPoint;
    return CreateNanoEffectIn(m_canvasEffects->gameObject(), fxName, at.x, -at.y, true);
}

void GuiMiniGame::Free() {
    // Only its own entry is cleared, so freeing an old screen leaves a newer one registered.
    if (running.Exists() && running->Get() == this) *running = {};
    ScreenGame::Free();
}

}  // namespace TrvHidden
