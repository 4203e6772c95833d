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
#include "platform/ui/Mask.h"

namespace TrvHidden {
namespace {

using namespace Pavo;

constexpr std::pair<const char*, engine::Vec2> kMessageTexts[] = {
    {"mcGuiText", {4, 3}}, {"mcGuiText_s", {1, 1}}, {"mcGuiText_st1", {4, 3}}, {"mcGuiText_st2", {3, 3}}};

void PauseGestures(bool paused) {
    if (const auto screen = GuiGame::Instance()) screen->PauseGestures(paused);
}

/// The box, in world units, of a rectangle's corners.
engine::Rect WorldBox(const engine::RectTransform& rect) {
    engine::Vec2 low = rect.WorldCorners()[0].xy(), high = low;
    for (const engine::Vec3& corner : rect.WorldCorners()) {
        low = engine::Min(low, corner.xy());
        high = engine::Max(high, corner.xy());
    }
    return engine::Rect::MinMax(low, high);
}

/// The part of a picture's box that the masks round it let show: a strip's cells beyond its window show nothing.
engine::Rect CutToItsMasks(const engine::Transform& picture, engine::Rect box) {
    for (engine::Ref<engine::Transform> up = picture.parent(); up; up = up->parent()) {
        const engine::Ref<engine::RectTransform> window = up->FindRect();
        if (window && up->object().GetComponent<engine::RectMask>()) box = box.Intersection(WorldBox(*window));
    }
    return box;
}

/// The box, in world units, around the pictures shown at and under the object; none when nothing shows.
std::optional<engine::Rect> PicturesBox(const engine::SceneObject& root) {
    std::optional<engine::Rect> box;
    for (const engine::Ref<engine::Graphic>& picture : root.GetComponentsInChildren<engine::Graphic>()) {
        const engine::Ref<engine::RectTransform> rect = picture->object().transform().FindRect();
        if (!picture->enabled() || !rect) continue;
        const engine::Rect shown = CutToItsMasks(picture->object().transform(), WorldBox(*rect));
        if (shown.width <= 0 || shown.height <= 0) continue;
        box = box ? engine::Rect::MinMax(engine::Min(box->min(), shown.min()), engine::Max(box->max(), shown.max()))
                  : shown;
    }
    return box;
}

/// The box, in world units, of the strip of things to find and its count, as far as they show.
std::optional<engine::Rect> StripBox(const HiddenGame& game) {
    const engine::Ref<HudGame> hud = game.hudGame();
    const engine::Ref<GuiContentPanel> panel = hud ? hud->panel() : nullptr;
    const engine::Ref<DisplayObject> canvas = panel ? panel->canvas() : nullptr;
    const engine::Ref<engine::SceneObject> object = canvas ? canvas->gameObject() : nullptr;
    return object ? PicturesBox(*object) : std::nullopt;
}

/// Moves the words up over, or down under, each of the `friends` that they cover, `gap` world units clear of it.
/// Moving them off one friend can bring them onto another: each move starts from the last.
void MoveClearOf(DisplayObject& words, const engine::SceneObject& place, const std::vector<engine::Rect>& friends,
                 float perUnit, float gap, bool up) {
    for (std::size_t move = 0; move < friends.size(); ++move) {
        const std::optional<engine::Rect> drawn = PicturesBox(place);
        if (!drawn) return;
        float edge = up ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
        for (const engine::Rect& figure : friends)
            if (figure.Overlaps(*drawn)) edge = up ? std::max(edge, figure.yMax()) : std::min(edge, figure.y);
        if (!std::isfinite(edge)) return;
        // From world units, which count up the screen, to the canvas's own, which count down it.
        const float by = up ? edge + gap - drawn->y : drawn->yMax() - (edge - gap);
        words.SetY(words.y() + (up ? -by : by) / perUnit);
    }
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
    const float perUnit = parent->worldScale().y;
    if (perUnit <= 0) return;
    const float gap = kStreetWordsGap * perUnit, home = words.y();
    MoveClearOf(words, *place, friends, perUnit, gap, true);
    const std::optional<engine::Rect> strip = StripBox(*m_game);
    const std::optional<engine::Rect> lifted = PicturesBox(*place);
    if (!strip || !lifted || !lifted->Overlaps(*strip)) return;
    // Upright on a tablet a friend can stand so tall that the words over its head lie on the strip, beside the top
    // edge: they stand under the friend's feet instead, where the screen holds them.
    const float liftedY = words.y();
    words.SetY(home);
    MoveClearOf(words, *place, friends, perUnit, gap, false);
    const std::optional<engine::Rect> sunk = PicturesBox(*place);
    const engine::Ref<engine::RectTransform> screen = place->transform().root().FindRect();
    if (!sunk || (screen && sunk->y < WorldBox(*screen).y)) words.SetY(liftedY);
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
