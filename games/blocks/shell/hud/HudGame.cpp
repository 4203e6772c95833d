/*
 * Shows the score, level, lines, energy, next piece and power-up buttons, and turns button presses
 * into calls on the game. New energy waits in `m_newEnergyPercent` while coins fly; once the last
 * has gone, `Update` calls `OnStateBoardChanged`, which moves the bar and refreshes the buttons.
 * `PressSound` and `OnPress` share the tests `Drops` and `Pauses`, so sound and action agree.
 * `OnCreate` has to run before the first `Update`, since it builds the dialogue manager used
 * there.
 */
#include "games/blocks/shell/hud/HudGame.h"

#include "frameworks/pavo/actors/SEffectManager.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/gui/GuiContent.h"
#include "frameworks/pavo/gui/GuiText.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/screens/GuiEffect.h"
#include "frameworks/pavo/util/Common.h"
#include "games/blocks/engine/rules/Game.h"
#include "games/blocks/engine/view/Stage.h"
#include "games/blocks/shell/hud/AdviceManager.h"
#include "games/blocks/shell/hud/DialogueManager.h"
#include "games/blocks/shell/popups/GuiPopupPause.h"
#include "games/blocks/shell/screens/GuiGame.h"
#include "platform/render/Camera.h"
#include "platform/ui/Pointers.h"

namespace Plinkett {
namespace {

using namespace Pavo;
using BlockBoard::Powerup;
using engine::Ref;
using engine::Vec3;

/// A power-up has two buttons in one place. The one that is not ready is greyed out while the energy is short, and
/// otherwise explains what the board lacks.
struct PowerupControls {
    Powerup type;
    const char* ready;
    const char* notReady;
    const char* cost;
    const char* sound;
};

// Buttons are refreshed in this order, so when several power-ups become affordable together,
// `BLOCK` asks for its advice first.
constexpr PowerupControls kPowerups[] = {
    {Powerup::BLOCK, "mcGuiBtnPowerUp01", "mcGuiBtnPrePowerUp01", "mcGuiTxtPowerUp01", "SND_SP_FUSSBERT"},
    {Powerup::BOMB, "mcGuiBtnPowerUp03", "mcGuiBtnPrePowerUp03", "mcGuiTxtPowerUp03", "SND_SPECIAL_QUIB"},
    {Powerup::TANTRUM, "mcGuiBtnPowerUp02", "mcGuiBtnPrePowerUp02", "mcGuiTxtPowerUp02", "SND_SP_HARVICK"},
};

// The result is used unchecked, so each `Powerup` passed in needs a row in `kPowerups`.
const PowerupControls& ControlsOf(Powerup type) { return *std::ranges::find(kPowerups, type, &PowerupControls::type); }

// Added to the type's value: a type of value 3 shows frame 5.
constexpr int kFrameOfFirstPiece = 2;
constexpr int kMiddleColumn = 4;

void SetAllNumbers(const SScreen& screen, const std::string& namePart, std::string_view textId, int number) {
    for (const Ref<GuiText>& text : screen.GetControls<GuiText>(namePart)) text->SetTextReplace(textId, "#", number);
}

/// Only an empty bar looks empty, and only a full one full.
int ShownPercent(float percent) {
    const float clamped = engine::Math::Clamp(percent, 0, 100);
    // Rounds up as far as 50 and down above it: 0.2 shows as 1, and 99.7 as 99.
    return clamped <= 50 ? engine::Math::CeilToInt(clamped) : engine::Math::FloorToInt(clamped);
}

}  // namespace

HudGame::HudGame(std::string guiData, BlockBoard::Game& game, engine::SceneObject& canvasHud)
    : MenuScreen(std::move(guiData)), m_game(game), m_canvasHud(canvasHud) {}

void HudGame::OnCreate() {
    BecomeInstance();
    m_dialogMan = engine::MakeOwned<DialogueManager>(GetControl<GuiContent>("mcGuiDialog"));
    SetScore(0);
    SetLevel(0);
    SetLines(0, 0);
    // Also runs `OnStateBoardChanged`, which gives the power-up buttons their first state.
    SetEnergy(0);
    for (const PowerupControls& powerup : kPowerups) {
        SetAllNumbers(*this, powerup.cost, "STR_REP_POWERUP_01_NUMBER", m_game->tuning.GetPowerupCost(powerup.type));
    }
    m_clip->GotoAndStop(1);
    SetTutoText("STR_EMPTY");
    for (const Ref<GuiControl>& text : WithShadow("mcGuiTxtTutorial")) text->SetInteractive(false);
    SetControlInteractive("mcGuiBlackBg", true);
}

void HudGame::Update(float dt) {
    SScreen::Update(dt);
    if (!m_clip) return;
    m_dialogMan->Update(dt);
    if (m_hfxCoins.IsEmpty()) return;
    m_hfxCoins.Update(dt);
    // Reached only if coins were in flight when the frame began, so the energy held back is shown
    // once, on the frame in which the last coin ends.
    if (m_hfxCoins.IsEmpty()) OnStateBoardChanged();
}

void HudGame::Free() {
    // Empty if `OnCreate` has not run.
    if (m_dialogMan) m_dialogMan->Free();
    m_hfxCoins.Free();
    SScreen::Free();
    ClearInstance();
}

void HudGame::PlayIntro() {
    // `OnCreate` stops the clip at frame 1. Once it has moved on, another call does nothing.
    if (m_clip->currentFrame() <= 1) m_clip->GotoAndPlay(1);
}

// Texts.

std::vector<Ref<GuiControl>> HudGame::WithShadow(const std::string& name) const {
    std::vector<Ref<GuiControl>> found;
    if (const Ref<GuiControl> control = GetControl(name)) found.push_back(control);
    // A shadow is found by its name: "mcGuiTxtTutorial" pairs with "mcGuiTxtTutorialS". Either may
    // be absent, and callers loop over what is left.
    if (ExistsControl(name + "S")) found.push_back(GetControl(name + "S"));
    return found;
}

void HudGame::SetNumber(const std::string& name, std::string_view textId, int number) {
    for (const Ref<GuiControl>& text : WithShadow(name)) SetControlTextReplace(text->name(), textId, "#", number);
}

void HudGame::SetScore(int score) { SetNumber("mcGuiTxtScoreNumber", "STR_REP_SCORE_NUMBER", score); }

void HudGame::SetLevel(int level) {
    SetNumber("mcGuiTxtLevelNumber", "STR_REP_LEVEL_NUMBER", level);
    // Level 0, which `OnCreate` sets, writes the number without a banner.
    if (level > 0) CreateNewLevelMessage(level);
}

void HudGame::SetLines(int current, int total) {
    for (const Ref<GuiControl>& text : WithShadow("mcGuiTxtLinesNumber")) {
        SetControlTextReplaceGroup(text->name(), "STR_REP_LINES_NUMBER", {"#1", "#2"}, {current, total});
    }
}

void HudGame::SetTutoText(std::string_view txtId) {
    for (const Ref<GuiControl>& text : WithShadow("mcGuiTxtTutorial")) SetControlText(text->name(), txtId);
    // "STR_EMPTY" stands for no text and hides the background too, so passing it ends a tutorial
    // message.
    SetControlVisible("mcGuiBlackBg", txtId != "STR_EMPTY");
}

void HudGame::SetNextTetromino(BlockBoard::TetrominoType type) {
    if (const auto pieces = GetControl<GuiClip>("mcGuiPieces"))
        pieces->GotoAndStop(static_cast<int>(type) + kFrameOfFirstPiece);
}

void HudGame::ShowPreview(bool show) {
    const Ref<GuiControl> pieces = GetControl("mcGuiPieces");
    // The piece clip's visibility stands for all four controls, so they have to change together.
    if (!pieces || pieces->visible() == show) return;
    for (const char* name : {"mcGuiPieces", "mcGuiNextBase", "mcGuiTxtNext", "mcGuiTxtNextS"})
        SetControlVisible(name, show);
}

// Energy and power-ups.

void HudGame::SetEnergy(float energyPercent) {
    // Has to be worked out before `m_newEnergyPercent` is overwritten. When the bar was full and
    // stays full, the rows send no coins.
    const bool staysFull = energyPercent >= 100 && m_newEnergyPercent == 100;
    m_newEnergyPercent = ShownPercent(energyPercent);
    if (ExistsControl("mcGuiEnergyBar")) {
        const Vec3 pointer = EnergyPointer();
        // With no rows to fly from, the effect plays at the pointer straight away. Otherwise each
        // coin carries it as a callback.
        if (m_newEnergyPercent > 0 && m_rowsCoin.empty()) PlayCoinFxOnHud(pointer);
        if (m_newEnergyPercent > 0 && !staysFull) {
            for (const int row : m_rowsCoin) PlayCoinFxOnBoard(row, pointer);
        }
    }
    // The rows count for one energy change only, even if no coin was sent.
    ResetRowsCoin();
    // Returns early if coins are in flight, and `Update` then makes the call when they have gone.
    // Without coins the new energy shows now.
    OnStateBoardChanged();
}

// Takes only the height from the bar's "mcPointer" layer, which is hidden because it serves as a
// marker. If the clip or the layer is missing, the bar's own position is the answer.
Vec3 HudGame::EnergyPointer() {
    const Vec3 position = GetControlPosition("mcGuiEnergyBar");
    const Ref<SAnimation> bar = GetControl("mcGuiEnergyBar")->clip();
    const Ref<DisplayObject> pointer = bar ? bar->GetLayer("mcPointer") : nullptr;
    if (!pointer) return position;
    pointer->SetVisible(false);
    return position.WithY(pointer->gameObject()->transform().position().y);
}

// `worldPos` is used twice: as the coin's target, and as the place where the callback plays its
// effect.
void HudGame::PlayCoinFxOnBoard(int row, Vec3 worldPos) {
    m_hfxCoins
        .Add(engine::MakeOwned<BlockBoard::HomingVFX>("aniFxEnergyCoin", BlockBoard::WorldOf(kMiddleColumn, row),
                                                      worldPos))
        .SetCallbackOnHud({this, &HudGame::PlayCoinFxOnHud}, worldPos);
}

void HudGame::OnStateBoardChanged() {
    if (!m_hfxCoins.IsEmpty()) return;
    // `exchange` stores the new percentage and returns the old one, so text and bar are touched
    // only on a change. Going from 40 to 55 it returns 40, and the bar moves to frame 55.
    if (std::exchange(m_energyPercent, m_newEnergyPercent) != m_newEnergyPercent) {
        SetAllNumbers(*this, "mcGuiTxtEnergy", "STR_REP_ENERGY_NUMBER", m_game->Energy());
        if (const auto bar = GetControl<GuiClip>("mcGuiEnergyBar")) bar->GotoAndStop(m_energyPercent);
    }
    for (const PowerupControls& powerup : kPowerups) {
        const bool hasMoney = m_game->CheckPowerUpCost(powerup.type);
        // The board is asked only when the energy suffices.
        UpdatePowerUpButton(powerup.type, hasMoney, hasMoney && m_game->CheckPowerUpCondition(powerup.type));
    }
}

void HudGame::UpdatePowerUpButton(Powerup type, bool hasMoney, bool conditionOk) {
    // Asked on each refresh while the power-up is affordable, so a page that an open popup held
    // back gets another chance here.
    if (hasMoney) AdviceManager::instance()->ShowPowerupAdvice(type);
    const Ref<GuiControl> ready = GetControl(ControlsOf(type).ready);
    const Ref<GuiControl> notReady = GetControl(ControlsOf(type).notReady);
    if (!ready || !notReady) return;

    // Acts only on a change, so the two effects play when the power-up becomes ready and not on
    // each refresh.
    if (ready->visible() != conditionOk) {
        ready->SetVisible(conditionOk);
        notReady->SetVisible(!conditionOk);
        if (conditionOk) {
            CreateEffect("aniFxPowerupActivate", GetControlPosition(ready->name()));
            CreateEffect("aniFxPowerupActive", GetControlPosition(ready->name()));
        }
    }
    // Comes after the swap, since the button may only just have appeared. With enough energy it is
    // enabled, so that a press can reach `OnPress` and be explained.
    if (notReady->visible() && notReady->IsEnabled() != hasMoney) notReady->SetEnabled(hasMoney);
}

bool HudGame::TakesPress(const std::string&) const {
    const Ref<GuiGame> screen = GuiGame::instance();
    // A popup on this screen or on `GuiGame` blocks presses; an absent `GuiGame` does not.
    return !m_popup && !(screen && screen->popup());
}

bool HudGame::Drops(const std::string& name) const { return name == "mcGuiBtnDrop" && m_game->IsInPlay(); }

bool HudGame::Pauses(const std::string& name) const { return name == "mcGuiBtnPause" && !m_game->TutorialActive(); }

std::optional<int> HudGame::PressSound(const std::string& name) const {
    // Power-up buttons get no sound here, because `PressPowerUp` plays one itself.
    if (!Drops(name) && !Pauses(name)) return std::nullopt;
    return SApplication::GetSoundHandle("SND_CLICK");
}

void HudGame::OnPress(const std::string& name) {
    if (Drops(name)) {
        m_game->DropTetromino();
    } else if (Pauses(name)) {
        GuiGame::instance()->AddPopup(MakeScreen<GuiPopupPause>("mcGuiPopupPause"));
    }
    for (const PowerupControls& powerup : kPowerups) {
        if (name == powerup.ready) {
            PressPowerUp(powerup.type);
        } else if (name == powerup.notReady) {
            // The result is dropped: the call is made for the explanation it gives.
            m_game->CanActivatePowerup(powerup.type, true);
        } else {
            continue;
        }
        // Only a power-up button gets this far, as rows that don't match `continue`. Clearing the
        // selection keeps it from staying on the button.
        engine::Pointers::SetSelected(nullptr);
    }
}

void HudGame::PressPowerUp(Powerup type) {
    // Asked again at the press, because the button shows the state of the last refresh, which can
    // lag behind the game while coins fly.
    if (!m_game->CanActivatePowerup(type, true)) return SApplication::PlaySound("SND_CLICK");
    CreateEffect("aniFxPowerupActivate", GetControlPosition(ControlsOf(type).ready));
    m_game->OnActivatePowerup(type);
    SApplication::PlaySound(ControlsOf(type).sound);
}

// Effects and places.

Ref<Pavo::Effect> HudGame::CreateEffect(std::string_view fxName, Vec3 position, std::optional<Vec3> localScale,
                                        bool loops, float lifetime) {
    const Ref<Pavo::Effect> effect =
        SEffectManager::CreateOrvantEffect<Pavo::Effect>(fxName, {}, *m_canvasHud, localScale, loops, lifetime);
    // The effect belongs to the canvas, so the world position is converted first. Callers have to
    // expect null.
    if (effect) effect->transform().SetLocalPosition(CanvasPointOf(position));
    return effect;
}

GuiEffect& HudGame::CreateGuiEffect(std::optional<Vec3> position, const std::string& clipName, std::string_view fxName,
                                    float scale) {
    // `guiEffects` holds the effect, so the returned reference lasts only until its entry is
    // removed.
    GuiEffect& effect = *guiEffects.emplace_back(MakeScreen<GuiEffect>(clipName));
    effect.SetParent(m_canvasHud);
    effect.clip()->SetScaleXY(scale, scale);
    // Without a position the clip is not moved, and `fxName` is ignored.
    if (!position) return effect;

    const Vec3 at = CanvasPointOf(*position);
    effect.SetPosition(at.x, at.y);
    if (const Ref<Pavo::Effect> particles = fxName.empty() ? nullptr : CreateEffect(fxName, *position)) {
        // Multiplies the particles' own scale: 2 with a `scale` of 0.5 ends at 1.
        particles->transform().SetLocalScale(particles->transform().localScale() * scale);
    }
    return effect;
}

void HudGame::CreateHazardCounter(Vec3 hazardPos, int num) {
    SetAllNumbers(CreateGuiEffect(hazardPos, "mcGuiMessageHazard"), "mcGuiTxtScore", "STR_REP_HAZARD_COUNT", num);
}

void HudGame::CreateNewLevelMessage(int level) {
    GuiEffect& banner = CreateGuiEffect({}, "mcGuiMessageLevel");
    SetAllNumbers(banner, "mcGuiTxtScore", "STR_REP_MESSAGE_LEVEL_UP", level);
    banner.SetControlVisible("mcGuiBase", false);
    BlockBoard::SceneFx("aniFxLevel").Play();
    BlockBoard::SceneFx("aniFxFrameLevel").Play();
}

Vec3 HudGame::GetPositionInCanvas(engine::Vec2 screenPos) const {
    return Common::GetPositionInRect(screenPos, gameObject()->rect(), engine::Camera::Main(), true);
}

// Goes through the screen: the main camera projects the world point, and the result is then placed
// in this object's rectangle.
Vec3 HudGame::CanvasPointOf(Vec3 world) const {
    return GetPositionInCanvas(engine::Camera::Main()->WorldToScreenPoint(world).xy());
}

Vec3 HudGame::GetControlPosition(std::string_view name) const {
    // The control must exist, as it is used unchecked; `SetEnergy` tests for the bar before it
    // gets here.
    return GetControl(name)->gameObject()->transform().position();
}

void HudGame::SetControlPosition(const std::string& name, Vec3 localPosition, bool shadow) {
    for (const Ref<GuiControl>& control : WithShadow(name)) {
        // With `shadow` false only the exact name moves and its shadow stays behind. The position
        // is local, whereas `GetControlPosition` returns a world one.
        if (shadow || control->name() == name) control->gameObject()->transform().SetLocalPosition(localPosition);
    }
}

}  // namespace Plinkett
