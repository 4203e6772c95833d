#include "games/hiddenobject/level/GameScene.h"

#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/gui/GuiText.h"
#include "frameworks/pavo/screens/EdgeLayout.h"
#include "frameworks/pavo/screens/GuiEffect.h"
#include "games/hiddenobject/Global.h"
#include "games/hiddenobject/level/GameSound.h"
#include "games/hiddenobject/level/HiddenActor.h"
#include "games/hiddenobject/level/HiddenGame.h"
#include "games/hiddenobject/screens/GuiEndGame.h"
#include "games/hiddenobject/screens/GuiGame.h"
#include "games/hiddenobject/screens/HudGame.h"
#include "platform/ui/GraphicEffect.h"

namespace TrvHidden {
namespace {

using namespace Pavo;

constexpr std::pair<const char*, engine::Vec2> kMessageTexts[] = {
    {"mcGuiText", {4, 3}}, {"mcGuiText_s", {1, 1}}, {"mcGuiText_st1", {4, 3}}, {"mcGuiText_st2", {3, 3}}};

void PauseGestures(bool paused) {
    if (const auto screen = GuiGame::Instance()) screen->PauseGestures(paused);
}

}  // namespace

GameScene::GameScene(HiddenGame& game) : m_game(game) {}

engine::Ref<GuiEffect> GameScene::CreateMessage(const std::string& textId, engine::Callback<GuiEffect&> callback,
                                                const std::string& clipId) {
    const engine::Ref<GuiGame> screen = GuiGame::Instance();
    if (!screen) return nullptr;
    const engine::Ref<GuiEffect> message = screen->CreateGuiEffect(clipId, *screen->canvasOver(), 1);
    if (!message) return nullptr;
    for (const auto& [name, distance] : kMessageTexts) {
        if (!message->ExistsControl(name)) continue;
        if (const auto text = message->GetControl<GuiText>(name)) text->strokeLine().effectDistance = distance;
        message->SetControlText(name, textId);
    }
    message->SetCallback(std::move(callback));
    return message;
}

void GameScene::StartMessage() {
    CreateMessage("STR_REP_MESSAGE_START", {this, &GameScene::OnFinishStartMessage}, "mcGuiMessageGame");
}

void GameIntro::Init() {
    state = ST_INIT;
    PauseGestures(true);
    CreateMessage("STR_REP_METAMAP_LOCATION_" + std::to_string(Global::Current().country),
                  {this, &GameIntro::CreatePaneo}, "mcGuiLocationName");
    GameSound::OnPlayCountryVO(Global::Current().country);
}

void GameIntro::CreatePaneo(GuiEffect&) { FinishMessageRound(nullptr); }

void GameIntro::FinishMessageRound(GuiEffect*) {
    if (const auto hud = m_game->hudGame()) hud->OnAnimationPanels(true);
}

engine::Ref<GuiEffect> GameIntro::CreateStreetMessage(const std::string& textId, engine::Callback<GuiEffect&> callback,
                                                      const std::string& clipId) {
    const engine::Ref<GuiEffect> message = CreateMessage(textId, std::move(callback), clipId);
    if (message && message->canvas() && !Pavo::EdgeLayout::Measure().upright)
        message->canvas()->SetY(message->canvas()->y() - kStreetWordsLift);
    return message;
}

void GameIntro::StartMessage() {
    CreateStreetMessage("STR_REP_MESSAGE_START", {this, &GameIntro::OnFinishStartMessage}, "mcGuiMessageGame");
}

void GameIntro::OnFinishStartMessage(GuiEffect&) {
    state = ST_NONE;
    PauseGestures(false);
}

void GameIntro::OnEnableMiniGame(HiddenActor& actor) {
    state = ST_MINIGAME;
    m_tapActor = actor;
    PauseGestures(true);
    const engine::Ref<GuiEffect> message =
        CreateStreetMessage("STR_REP_MESSAGE_MINIGAME_" + std::to_string(Global::Current().miniGameType),
                            {this, &GameIntro::OnFinishIntroMinigame}, "mcGuiIntroMinigame");
    if (!message) OnFinishMiniGame(false);
}

void GameIntro::OnFinishIntroMinigame(GuiEffect&) {
    const engine::Ref<GuiGame> screen = GuiGame::Instance();
    if (screen && m_tapActor && screen->OnCreateMiniGame(m_tapActor.Get())) return;
    // The pause came up while the friend asked for help: the level plays on, and the friend can be tapped again,
    // where waiting for a mini-game that never opens would leave every tap ignored.
    m_tapActor = {};
    state = ST_NONE;
    PauseGestures(false);
}

void GameIntro::OnFinishMiniGame(bool win) {
    GameScene::OnFinishMiniGame(win);
    if (win) return;
    CreateStreetMessage("STR_REP_MESSAGE_FAIL_MINIGAME", {this, &GameIntro::OnFinishFailMinigame},
                        "mcGuiIntroMinigame");
}

void GameIntro::OnFinishFailMinigame(GuiEffect&) { state = ST_NONE; }

void GameIntro::Free() {
    m_tapActor = {};
    GameScene::Free();
}

void GameOutro::Init() {
    state = ST_INIT;
    PauseGestures(true);
    if (const auto hud = m_game->hudGame()) hud->OnDisappearItems();
}

void GameOutro::OnDissapearPanel() {
    if (state != ST_INIT) return;
    if (const auto hud = m_game->hudGame()) hud->OnAnimationPanels(false);
}

void GameOutro::OnCreateFinishMessage() {
    const engine::Ref<GuiEffect> message =
        CreateMessage("STR_REP_MESSAGE_END_GAME", {this, &GameOutro::OnFinishRoundFX}, "mcGuiMessageEndGame");
    if (message) message->CreateNanoEffect("guiFxWin", "mcGuiContentFx", 0, 0, false);
}

void GameOutro::OnFinishRoundFX(GuiEffect&) {
    state = ST_NONE;
    if (const auto screen = GuiGame::Instance()) screen->AddPopup(MakeScreen<GuiPopupEndLevel>("mcGuiPopupsEndLevel"));
}

}  // namespace TrvHidden
