/*
 * Runs three popups of the board game: the banner of a turn, the roll of the die and the minigame
 * roulette. The banner and the roll find their player from a turn position, hide the HUD while
 * they show, and at the end move the board to its next phase before dropping themselves from the
 * parent. The roll's number is drawn as the popup opens; the timers in `Update` only pace how it
 * is revealed. The roulette leaves the spin to `RouletteScreen` and adds the presses.
 */
#include "games/party/gui/GuiPopupTurn.h"

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "games/party/BundleNames.h"
#include "games/party/board/PartyBoardGame.h"
#include "games/party/board/PartyModeManager.h"
#include "games/party/board/PlayerAvatar.h"
#include "games/party/core/GameData.h"
#include "games/party/core/Global.h"
#include "games/party/core/MatchManager.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/gui/GuiManager.h"
#include "games/party/gui/GuiPopupSetupOrder.h"
#include "games/party/gui/HitArea.h"
#include "games/party/gui/Hud.h"
#include "games/party/gui/Timers.h"
#include "games/party/gui/UiStage.h"
#include "platform/animation/Animator.h"
#include "platform/core/PerLaunch.h"
#include "platform/scene/SceneObject.h"

namespace QEL::Gui {
namespace {

using namespace Pavo;

constexpr float kBannerHold = 500;
constexpr float kNumberDelay = 1250, kExtraDelay = 1250, kCloseAfterExtra = 1500, kCloseAfterNumber = 2500;

void ShowHud(bool visible) {
    if (const engine::Ref<Hud> hud = Hud::instance()) hud->canvas()->SetVisible(visible);
}

// Turn positions count from 1 and the order from 0, so position 1 reads entry 0. The clamp sends a
// position outside 1 to 4 to the nearest end: 0 reads entry 0 and 5 reads entry 3. The result is a
// player index from 0, which callers raise by 1 for clip names.
int PlayerAt(int turnPosition) {
    return Global::Shared().partyOrder.at(static_cast<std::size_t>(std::clamp(turnPosition - 1, 0, 3)));
}

// Gives null when nothing lies at that path, so callers test the result.
engine::Ref<engine::SceneObject> Child(const engine::SceneObject& parent, std::string_view path) {
    const engine::Ref<engine::Transform> child = parent.transform().Find(path);
    return child ? engine::Ref<engine::SceneObject>(child->object()) : nullptr;
}

// Lives outside the popup, so it can be set before one is created.
engine::PerLaunch<bool> s_isAi;

}  // namespace

// The clip name comes from a static function and the argument, because the base class is built
// before `m_turn` has its value.
GuiPopupTurn::GuiPopupTurn(int turnPosition) : SScreen(GetStrGui(turnPosition)), m_turn(turnPosition) {}

std::string GuiPopupTurn::GetStrGui(int turnPosition) {
    const std::string clip = "mcGuiMessageTurnP" + std::to_string(PlayerAt(turnPosition) + 1);
    // Player index 1 is a bot when there is one human, and has a banner of its own for that:
    // "mcGuiMessageTurnP2Bot". The other indexes use the same clip name whatever the number of
    // humans.
    return clip == "mcGuiMessageTurnP2" && Global::Shared().numHumans == 1 ? clip + "Bot" : clip;
}

void GuiPopupTurn::OnCreate() {
    SScreen::OnCreate();
    ShowHud(false);
    const GlobalState& global = Global::Shared();
    // This one flag picks between two sets of controls: the alert with the rounds left, or the
    // round number with its total.
    const bool last = Global::CheckIfShowLastsRounds();
    if (m_clip) {
        if (const engine::Ref<DisplayObject> fades = m_clip->GetLayer("mcGuiAlertFades")) fades->SetVisible(last);
    }
    SetControlVisible("mcGuiAlertIcon", last);
    SetControlVisible("mcGuiTextRoundLeft", last);
    for (const char* name : {"mcGuiTextRound", "mcGuiTextRoundS", "mcGuiTextRoundTotal", "mcGuiTextRoundTotalS"})
        SetControlVisible(name, !last);
    // `currentGameTurns` counts down and includes the present round, so 1 means the last one and
    // takes a text without a number.
    if (global.currentGameTurns == 1) {
        SetControlText("mcGuiTextRoundLeft", "STR_MESSAGE_ROUND_LEFT");
    } else {
        SetControlTextReplace("mcGuiTextRoundLeft", "STR_MESSAGE_ROUND_LEFT2", "#", global.currentGameTurns);
    }
    // With 10 rounds selected, 10 left gives round 1, 3 left gives round 8 and 1 left gives round
    // 10. The lower bound keeps the text from showing 0 or less.
    const int round = std::max(1, global.turnsSelected - global.currentGameTurns + 1);
    for (const char* name : {"mcGuiTextRound", "mcGuiTextRoundS"})
        SetControlTextReplace(name, "STR_MESSAGE_ROUND_NUMBER", "#", round);
    for (const char* name : {"mcGuiTextRoundTotal", "mcGuiTextRoundTotalS"})
        SetControlTextReplace(name, "STR_MESSAGE_ROUND_NUMBER_TOTAL", "#", global.turnsSelected);
    // `avatar` is indexed by player, not by turn position, so the position goes through `PlayerAt`
    // first.
    const int character = global.avatar.at(static_cast<std::size_t>(PlayerAt(m_turn)));
    for (const char* name : {"mcGuiTextPlayer", "mcGuiTextPlayerS"})
        SetControlText(name, "STR_REP_CHARACTER_NAME_" + std::to_string(character));
    SetControlFrame("mcGuiCharacterImg", character);
}

void GuiPopupTurn::OnStopScreen() {
    SScreen::OnStopScreen();
    // The hold of 500 ms is set here and not in `OnCreate`, so the time the clip takes to come in
    // isn't counted against it.
    m_timer = kBannerHold;
}

void GuiPopupTurn::Update(float dt) {
    SScreen::Update(dt);
    if (RunsOut(m_timer, dt)) OnResumeScreen();
}

void GuiPopupTurn::OnFinishScreen() {
    SScreen::OnFinishScreen();
    // The parent is copied before the board moves on, and the drop comes last because this popup
    // may not outlive it.
    const engine::Ref<SScreen> parent = parentScreen;
    if (PartyBoard::PartyBoardGame* board = PartyBoard::PartyBoardGame::game()) board->GoToNextPhase();
    ShowHud(true);
    if (parent) parent->DropPopup();
}

bool& GuiPopupDice::isAi() { return *s_isAi; }

GuiPopupDice::GuiPopupDice(PartyBoard::PartyBoardGame&, PartyBoard::PlayerAvatar& piece, int turnPosition)
    : MenuScreen("mcGuiPopupDiceAnimation"), m_piece(piece), m_turn(turnPosition) {}

void GuiPopupDice::OnCreate() {
    SScreen::OnCreate();
    ShowHud(false);
    SetControlFrame("mcGuiDice", 1);
    const GlobalState& global = Global::Shared();
    m_charId = global.avatar.at(static_cast<std::size_t>(PlayerAt(m_turn)));
    // `slot` is the piece's player index from 0; it also selects the item below, while the clip
    // name needs it plus 1.
    const int slot = m_piece->playerId();
    if (ExistsControl("mcGuiBg1"))
        GetControl("mcGuiBg1")->SetClip("gui_common_color_fade_p" + std::to_string(slot + 1));
    if (ExistsControl("mcGuiDice")) {
        const engine::Ref<GuiControl> holder = GetControl("mcGuiDice");
        m_dice = UiStage::PlayEffect(QEL::BundleKinds::BOARD_COMMON_ASSETS, "Dice_board_special_prefab",
                                     *holder->canvas()->gameObject(), {0, 0, -40});
        if (m_dice) {
            m_dice->transform().SetLocalScale(engine::Vec3{70, 70, 70});
            m_dice->transform().SetLocalEulerAngles({0, 90, 0});
            DressDice(*m_dice, m_charId);
        }
        // The flat die turns transparent, while its canvas goes on carrying the scene object
        // attached above.
        if (holder->clip()) holder->clip()->SetAlpha(0);
    }
    const PartyBoard::PartyModeManager* party = PartyBoard::PartyModeManager::instance();
    if (party && global.playerItemsActive.at(static_cast<std::size_t>(slot))) {
        const auto& item = party->m_playerItems.at(static_cast<std::size_t>(slot));
        const PartyBoard::ItemType kind = item ? item->kind() : PartyBoard::ItemType::None;
        // The number selects the extra effect that `Update` plays after the face is shown. An
        // empty item slot counts as `None` and gives 0, which skips that stage.
        m_enableExtraFx = kind == PartyBoard::ItemType::AllIn    ? 3
                          : kind == PartyBoard::ItemType::Triple ? 2
                          : kind == PartyBoard::ItemType::Double ? 1
                                                                 : 0;
    }
    if (ExistsControl("mcGuiCharacter")) {
        // The vertical offset depends on the size class of the character; the clamp keeps the
        // class within 0 to 3.
        const float y =
            Global::arrowOffsetYDice.at(static_cast<std::size_t>(std::clamp(Global::GetCharSize(m_charId), 0, 3)));
        m_goChar = UiStage::CreateModel(m_charId, *GetControl("mcGuiCharacter")->canvas()->gameObject(), {0, y, -200},
                                        150, "UI_Selected", 2);
    }
    // The number is settled here, before the throw is animated, so `value()` already holds it
    // while the die is still turning.
    m_value = m_piece->DoRoll(diceSelected);
    if (m_dice) {
        if (const engine::Ref<engine::SceneObject> face = Child(*m_dice, "special_dice")) {
            if (const auto animator = face->GetComponentInChildren<engine::Animator>()) animator->Play("Throw");
        }
    }
    m_timerToFx = kNumberDelay;
    SApplication::PlaySound(SoundDemo::HANDLE_SND_DIE_ROLL);
    SoundDemo::PlayVO(PlayerAt(m_turn), SoundDemo::EVENT_VO_ACTION, 0);
}

void GuiPopupDice::PlayDiceEffect(std::string_view effect) {
    if (!m_dice) return;
    // A die without this effect simply shows none.
    if (const engine::Ref<engine::SceneObject> fx = Child(*m_dice, std::string("Fxs/") + std::string(effect)))
        UiStage::Replay(fx.Get());
}

void GuiPopupDice::SetDiceLastRotation() {
    const std::array<int, 6>& faces = m_piece->GetDice(diceSelected).GetFaces();
    const auto found = std::ranges::find(faces, m_value);
    // The face slot is the position of the value among the die's faces: on faces 1 to 6 a roll of
    // 4 gives slot 3. A value that isn't found falls back to slot 0.
    const int slot = found == faces.end() ? 0 : static_cast<int>(found - faces.begin());
    // The qualifier is required, since inside the class the member of the same name hides the free
    // function.
    if (m_dice) Gui::SetDiceLastRotation(*m_dice, slot);
    UiStage::PlayState(m_goChar.Get(), "UI_Idle_Select", 1.5f);
}

void GuiPopupDice::ChangeDice() {
    diceSelected = diceSelected == 0 ? 1 : 0;
    if (diceSelected == 0) {
        m_currValues = {1, 2, 3, 4, 5, 6};
    } else {
        // The table lookup takes an index one below the character id.
        m_currValues = Global::GetCharDiceParam(m_charId - 1);
    }
    // Frames count from 1, so die 0 shows frame 1, the same one `OnCreate` sets.
    SetControlFrame("mcGuiDice", diceSelected + 1);
}

// Each stage arms the timer of the next. The face shows after 1250 ms; without an item the popup
// closes 2500 ms later, at about 3750 ms in all. With an item the extra effect follows 1250 ms
// after the face and the close 1500 ms after that, at about 4000 ms.
void GuiPopupDice::Update(float dt) {
    SScreen::Update(dt);
    if (RunsOut(m_timerToFx, dt)) {
        if (m_enableExtraFx < 1) {
            m_closeTimer = kCloseAfterNumber;
        } else {
            m_timerToExtraFx = kExtraDelay;
        }
        PlayDiceEffect("FxDiceSpecial");
        SApplication::PlaySound(SoundDemo::HANDLE_SND_DIE_NUMBER);
        SetDiceLastRotation();
    }
    if (RunsOut(m_timerToExtraFx, dt)) {
        m_closeTimer = kCloseAfterExtra;
        if (m_enableExtraFx == 3) {
            PlayDiceEffect("FxPUAllinDice");
            SApplication::PlaySound(SoundDemo::HANDLE_SND_POWERUP_ALLIN);
        } else if (m_enableExtraFx == 2) {
            PlayDiceEffect("FxPUTriple");
            SApplication::PlaySound(SoundDemo::HANDLE_SND_POWERUP_TRIPLE);
        } else {
            PlayDiceEffect("FxPUDouble");
            SApplication::PlaySound(SoundDemo::HANDLE_SND_POWERUP_DOUBLE);
        }
    }
    if (RunsOut(m_closeTimer, dt)) OnResumeScreen();
}

bool GuiPopupDice::TakesPress(const std::string& /*controlName*/) const { return !isAi() && IsAtRest(); }

std::optional<int> GuiPopupDice::PressSound(const std::string& name) const {
    if (name == "mcGuiBtnScrollLeft" || name == "mcGuiBtnScrollRight") return SoundDemo::HANDLE_SND_INTERFACE_BUTTON;
    return std::nullopt;
}

void GuiPopupDice::OnPress(const std::string& name) {
    if (name == "mcGuiBtnScrollLeft" || name == "mcGuiBtnScrollRight") ChangeDice();
}

void GuiPopupDice::OnFinishScreen() {
    SScreen::OnFinishScreen();
    const engine::Ref<SScreen> parent = parentScreen;
    // The board moves on before the drop, while this popup and its rolled value still exist.
    if (PartyBoard::PartyBoardGame* board = PartyBoard::PartyBoardGame::game()) board->GoToNextPhase();
    if (!parent) return;
    ShowHud(true);
    parent->DropPopup();
}

void GuiPopupDice::Free() {
    UiStage::DestroyModel(m_dice);
    UiStage::DestroyModel(m_goChar);
    m_piece = nullptr;
    // The flag is shared by all rolls; left set, it would make the next one ignore a human's
    // presses.
    isAi() = false;
    SScreen::Free();
}

void GuiPopupRoulette::OnCreate() {
    SScreen::OnCreate();
    ShowStill();
    // Only the first of the two handlers acts; the second is deliberately empty.
    ListenToHitArea(*this, "mcGuiCollisionNext", [this](engine::Vec2) { OnPressTap(); }, [](engine::Vec2) {});
}

std::optional<int> GuiPopupRoulette::PressSound(const std::string& /*controlName*/) const {
    return SoundDemo::HANDLE_SND_INTERFACE_BUTTON;
}

void GuiPopupRoulette::OnPress(const std::string& name) {
    if (name == "mcGuiBtnCheck") {
        Land();
        // With the button hidden once the spin has landed, it can't be pressed for a second
        // landing.
        GetControl(name)->SetVisible(false);
    } else if (name == "mcGuiBtnNext") {
        OnResumeScreen();
    }
}

}  // namespace QEL::Gui
