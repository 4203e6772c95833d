#include "games/hiddenobject/level/GameScene.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/gui/GuiText.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/screens/GuiEffect.h"
#include "games/hiddenobject/Global.h"
#include "games/hiddenobject/level/GameSound.h"
#include "games/hiddenobject/level/HiddenActor.h"
#include "games/hiddenobject/level/HiddenGame.h"
#include "games/hiddenobject/level/HiddenWorld.h"
#include "games/hiddenobject/screens/GuiEndGame.h"
#include "games/hiddenobject/screens/GuiGame.h"
#include "games/hiddenobject/screens/HudGame.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicEffect.h"

namespace TrvHidden {
namespace {

using namespace Pavo;

constexpr std::pair<const char*, engine::Vec2> kMessageTexts[] = {
    {"mcGuiText", {4, 3}}, {"mcGuiText_s", {1, 1}}, {"mcGuiText_st1", {4, 3}}, {"mcGuiText_st2", {3, 3}}};

void PauseGestures(bool paused) {
    if (const auto screen = GuiGame::Instance()) screen->PauseGestures(paused);
}

/// The box, in world units, around the pictures shown at and under the object; none when nothing shows.
std::optional<engine::Rect> PicturesBox(const engine::SceneObject& root) {
    std::optional<engine::Rect> box;
    for (const engine::Ref<engine::Graphic>& picture : root.GetComponentsInChildren<engine::Graphic>()) {
        const engine::Ref<engine::RectTransform> rect = picture->object().transform().FindRect();
        if (!picture->enabled() || !rect) continue;
        engine::Vec2 low = rect->WorldCorners()[0].xy(), high = low;
        for (const engine::Vec3& corner : rect->WorldCorners()) {
            low = engine::Min(low, corner.xy());
            high = engine::Max(high, corner.xy());
        }
        box = box ? engine::Rect::MinMax(engine::Min(box->min(), low), engine::Max(box->max(), high))
                  : engine::Rect::MinMax(low, high);
    }
    return box;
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
    if (message && message->canvas()) LiftClearOfTheFriends(*message->canvas());
    return message;
}

void GameIntro::LiftClearOfTheFriends(DisplayObject& words) const {
    const engine::Ref<HiddenWorld> world = m_game ? m_game->world() : nullptr;
    const engine::Ref<engine::SceneObject> place = words.gameObject();
    const engine::Ref<engine::Transform> parent = place ? place->transform().parent() : nullptr;
    if (!world || !parent) return;
    std::vector<engine::Rect> friends;
    for (const auto& actor : world->actorList()) {
        const engine::Ref<SAnimation> figure = actor->isCharacter() ? actor->clip() : nullptr;
        if (!figure || !figure->gameObject()->IsActive()) continue;
        if (const std::optional<engine::Rect> drawn = PicturesBox(*figure->gameObject())) friends.push_back(*drawn);
    }
    // Lifting the words over one friend can bring them onto a taller one behind: each lift starts from the last.
    for (std::size_t lift = 0; lift < friends.size(); ++lift) {
        const std::optional<engine::Rect> drawn = PicturesBox(*place);
        if (!drawn) return;
        float top = -std::numeric_limits<float>::infinity();
        for (const engine::Rect& figure : friends)
            if (figure.Overlaps(*drawn)) top = std::max(top, figure.yMax());
        if (!std::isfinite(top)) return;
        // From world units to the canvas's own, which count down the screen.
        const float perUnit = parent->worldScale().y;
        if (perUnit <= 0) return;
        words.SetY(words.y() - (top + kStreetWordsGap * perUnit - drawn->y) / perUnit);
    }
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
