/*
 * Keeps one layout of the player panels in step with the party. A turn refreshes rounds, items and
 * crowns, then layouts 1 and 2 may swap the normal look for the own-turn look until the roll
 * button is pressed. The looks are separate sets of controls, so a switch hides one set, shows the
 * other and moves the effect container along. Held items come from PartyModeManager, round numbers
 * from Global, and crown states from an array in the Hud that SetCrowns writes and the look
 * switches read.
 */
#include "games/party/gui/HudPlayer.h"

#include <algorithm>

#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/gui/GuiControl.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "games/party/board/PartyBoardItem.h"
#include "games/party/board/PartyModeManager.h"
#include "games/party/core/BaseMinigame.h"
#include "games/party/core/Global.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/gui/Hud.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

namespace QEL::Gui {

using namespace Pavo;
using PartyBoard::ItemType;
using PartyBoard::PartyModeManager;

namespace {

constexpr int kPlayers = 4;
constexpr int kCrownFrame = 10;

/// A player's number in control names.
std::string K(int playerId) { return std::to_string(playerId + 1); }

void PlayWithChildren(engine::SceneObject& object) {
    for (const engine::Ref<engine::ParticleSystem>& particles :
         object.GetComponentsInChildren<engine::ParticleSystem>())
        particles->Play();
}

/// The effect of an item on its user's panel.
const char* ItemFx(int kind) {
    switch (static_cast<ItemType>(kind)) {
        case ItemType::Triple: return "guiFXPUTriple";
        case ItemType::Teleport: return "guiFxPUTeleport";
        case ItemType::AllIn: return "guiFxPUAllin";
        case ItemType::Thief: return "guiFxPUThiefUser";
        default: return "guiFxPUDouble";
    }
}

}  // namespace

HudPlayer::HudPlayer(std::string guiId, Hud& hud, int pl) : MenuScreen(std::move(guiId)), m_hud(&hud), m_pl(pl) {}

void HudPlayer::OnCreate() {
    SScreen::OnCreate();
    const std::string own = std::to_string(m_pl);
    if (HasOwnTurnLook()) {
        for (const std::string& name :
             {"mcGuiBtnSinglePlayer" + own, "mcGuiSelectShadowP" + own, "mcGuiImageCrownSelectP" + own,
              "mcGuiTxtRoundSelectP" + own, "mcGuiTxtRoundTotalSelectP" + own})
            SetControlVisible(name, false);
    }
    const GlobalState& global = Global::Shared();
    for (int player = 0; player < kPlayers; ++player) {
        // Icons are hidden through alpha, not visibility, because PowerupAlpha later reads the
        // alpha as the shown or hidden state.
        SetPowerupAlpha(player, 0);
        SetControlVisible("mcGuiImageCrown" + K(player), false);
        const int character = global.avatar.at(static_cast<std::size_t>(player));
        SetControlFrame("mcGuiImageCharacterP" + K(player), character);
        // The own-turn look has its own portrait, which needs the same avatar frame: layout 2 sets
        // it only for index 1.
        if (player + 1 == m_pl && HasOwnTurnLook()) SetControlFrame("mcGuiImageCharacterSelectP" + own, character);
    }
}

engine::Ref<engine::SceneObject> HudPlayer::CloneFxUnder(const SScreen& screen, std::string_view cntrlName,
                                                         const std::string& fxName) {
    const engine::Ref<engine::SceneObject> prefab =
        AssetManager::Load<engine::SceneObject>(AssetType::GAME_COMMON, fxName);
    const engine::Ref<GuiControl> control = screen.GetControl(cntrlName);
    // Both are checked before cloning, so a missing prefab or control leaves no stray copy in the
    // scene.
    if (!prefab || !control) return nullptr;
    engine::SceneObject& effect = engine::Clone(*prefab);
    effect.transform().SetParent(control->canvas()->gameObject()->transform(), engine::Keep::Local);
    // In front of the panel's pictures.
    effect.transform().SetLocalPosition({0, 0, -50});
    return &effect;
}

engine::Ref<engine::SceneObject> HudPlayer::CreateFxPupButton(int playerId, const std::string& fxName) {
    return CloneFxUnder(*this, "mcGuiPowerupP" + K(playerId), fxName);
}

void HudPlayer::CreateFxOnHud(std::string_view cntrlName, const std::string& fxName) {
    if (const engine::Ref<engine::SceneObject> effect = CloneFxUnder(*this, cntrlName, fxName))
        PlayWithChildren(*effect);
}

// --- Looks ---

void HudPlayer::ShowNormalLook() {
    // The ordinary crown is left alone here, because whether it shows depends on playersCrown:
    // OnSetParyBoardTarget sets it before this call and ResetAfterRollDice after it. Callers check
    // HasOwnTurnLook first, since only layouts 1 and 2 have two looks.
    const std::string own = std::to_string(m_pl);
    for (const std::string& name : {"mcGuiImageCharacterP" + own, "mcGuiScore" + own, "mcGuiColor" + own,
                                    std::string("mcGuiTextRound"), std::string("mcGuiTextRoundTotal")})
        SetControlVisible(name, true);
    for (const std::string& name :
         {"mcGuiImageCharacterSelectP" + own, "mcGuiTxtScore" + own + "_s", "mcGuiColor" + own + "_s",
          "mcGuiTxtRoundSelectP" + own, "mcGuiTxtRoundTotalSelectP" + own, "mcGuiImageCrownSelectP" + own,
          "mcGuiSelectShadowP" + own})
        SetControlVisible(name, false);
    MoveFxContainerTo("mcGuiColor" + own);
}

void HudPlayer::ShowOwnTurnLook() {
    const std::string own = std::to_string(m_pl);
    for (const std::string& name :
         {"mcGuiImageCharacterSelectP" + own, "mcGuiTxtScore" + own + "_s", "mcGuiColor" + own + "_s",
          "mcGuiTxtRoundSelectP" + own, "mcGuiTxtRoundTotalSelectP" + own})
        SetControlVisible(name, true);
    for (const std::string& name :
         {"mcGuiImageCharacterP" + own, "mcGuiScore" + own, "mcGuiColor" + own, std::string("mcGuiTextRound"),
          std::string("mcGuiTextRoundTotal"), "mcGuiImageCrown" + own})
        SetControlVisible(name, false);
    MoveFxContainerTo("mcGuiColor" + own + "_s");
    // m_pl counts from 1 and playersCrown from 0, so layout 2 reads entry 1. States 1 and 2 both
    // mean crowned.
    const bool crowned = m_hud && m_hud->playersCrown.at(static_cast<std::size_t>(m_pl - 1)) != 0;
    SetControlVisible("mcGuiImageCrownSelectP" + own, crowned);
}

// Effects made under the container follow the colour panel of the current look, so a flash during
// the own-turn look lands on the right panel. Only x and y change; with either control absent the
// container stays put.
void HudPlayer::MoveFxContainerTo(std::string_view control) {
    const std::string fx = "FxContainerP" + std::to_string(m_pl);
    if (!ExistsControl(fx) || !ExistsControl(control)) return;
    const engine::Ref<GuiControl> target = GetControl(control);
    const engine::Ref<GuiControl> container = GetControl(fx);
    container->SetX(target->x());
    container->SetY(target->y());
}

void HudPlayer::SetRoundTexts(std::string_view round, std::string_view total) {
    const GlobalState& global = Global::Shared();
    // The round rises as currentGameTurns falls: with 10 selected, 10 gives round 1 and 7 gives
    // round 4. The floor of 1 turns the 0 that 11 would give into 1.
    const int shown = std::max(global.turnsSelected - global.currentGameTurns + 1, 1);
    SetControlTextReplace(round, "STR_MESSAGE_ROUND_NUMBER", "#", shown);
    SetControlTextReplace(total, "STR_MESSAGE_ROUND_NUMBER_TOTAL", "#", global.turnsSelected);
}

// --- Turns ---

void HudPlayer::OnSetParyBoardTarget(int /*playerId*/) {
    SetRoundTexts("mcGuiTextRound", "mcGuiTextRoundTotal");
    for (int player = 0; player < kPlayers; ++player) {
        CheckActivatePowerupBtn(player);
        const bool crowned = m_hud && m_hud->playersCrown.at(static_cast<std::size_t>(player)) != 0;
        SetControlVisible("mcGuiImageCrown" + K(player), crowned);
    }
    if (!HasOwnTurnLook()) return;
    ShowNormalLook();
    const std::string own = std::to_string(m_pl);
    SetRoundTexts("mcGuiTxtRoundSelectP" + own, "mcGuiTxtRoundTotalSelectP" + own);
}

// Clears the roll button, shadow and own-turn rounds, then switches the look only in the layout of
// a human player: playerId 0 matches layout 1. For a bot or another player the rest is left as it
// was, so OnSetParyBoardTarget has to have restored the normal look before.
void HudPlayer::OnBeginPlayerTurn(int playerId, bool isAi) {
    if (!HasOwnTurnLook()) return;
    const std::string own = std::to_string(m_pl);
    for (const std::string& name : {"mcGuiBtnSinglePlayer" + own, "mcGuiSelectShadowP" + own,
                                    "mcGuiTxtRoundSelectP" + own, "mcGuiTxtRoundTotalSelectP" + own})
        SetControlVisible(name, false);
    if (playerId + 1 == m_pl && !isAi) ShowOwnTurnLook();
}

void HudPlayer::ShowDiceButton(int playerId, bool /*isAi*/) {
    if (!HasOwnTurnLook()) return;
    const std::string button = "mcGuiBtnSinglePlayer" + K(playerId);
    if (!ExistsControl(button)) return;
    SetControlVisible(button, true);
    SetControlVisible("mcGuiSelectShadowP" + K(playerId), true);
}

void HudPlayer::ResetAfterRollDice() {
    if (!HasOwnTurnLook()) return;
    ShowNormalLook();
    const std::string own = std::to_string(m_pl);
    // ShowOwnTurnLook hid the ordinary crown, so it is put back from the shared state.
    const bool crowned = m_hud && m_hud->playersCrown.at(static_cast<std::size_t>(m_pl - 1)) != 0;
    SetControlVisible("mcGuiImageCrown" + own, crowned);
    // ShowNormalLook does not touch the roll button, so without this line it would stay on screen
    // after the roll.
    SetControlVisible("mcGuiBtnSinglePlayer" + own, false);
}

namespace {

bool IsRollButton(const std::string& name) {
    return name == "mcGuiBtnSinglePlayer1" || name == "mcGuiBtnSinglePlayer2";
}

}  // namespace

std::optional<int> HudPlayer::PressSound(const std::string& name) const {
    if (IsRollButton(name)) return SoundDemo::HANDLE_SND_DIE_CLICK;
    return std::nullopt;
}

void HudPlayer::OnPress(const std::string& name) {
    if (!IsRollButton(name)) return;
    // The game is told first; the look is then restored even if no minigame exists.
    if (BaseMinigame* game = BaseMinigame::instance()) game->OnSinglePlayerTap();
    ResetAfterRollDice();
}

// --- Scores, items, crowns ---

void HudPlayer::SetScore(int playerId, int value) {
    SetControlTextReplace("mcGuiScore" + K(playerId), "STR_REP_NUMBER", "N", value);
    // Only a layout's own player has a highlighted score, so layout 1 writes mcGuiTxtScore1_s for
    // index 0. It is kept current even while hidden, so switching looks needs no score update.
    if ((playerId == 0 || playerId == 1) && m_pl == playerId + 1)
        SetControlTextReplace("mcGuiTxtScore" + K(playerId) + "_s", "STR_REP_NUMBER", "N", value);
}

int HudPlayer::ItemFrame(int kind) { return kind >= 2 && kind <= 5 ? kind : 1; }

// No party, an index outside 0 to 3 and an empty slot all give 0. The range is checked before
// at(), which would throw.
int HudPlayer::HeldItem(int playerId) const {
    const PartyModeManager* party = PartyModeManager::instance();
    if (!party || playerId < 0 || playerId >= kPlayers) return 0;
    const std::optional<PartyBoard::PartyBoardItem>& item = party->m_playerItems.at(static_cast<std::size_t>(playerId));
    return item ? static_cast<int>(item->kind()) : 0;
}

// Gives -1 when the control or its clip is missing. That equals neither 0 nor 1, so
// ActivatePowerUp and TurnOnPupButton both stop there without a check of their own.
float HudPlayer::PowerupAlpha(int playerId) const {
    const std::string name = "mcGuiPowerupP" + K(playerId);
    if (!ExistsControl(name)) return -1;
    const engine::Ref<SAnimation> clip = GetControl(name)->clip();
    return clip ? clip->alpha() : -1;
}

void HudPlayer::SetPowerupAlpha(int playerId, float alpha) {
    const std::string name = "mcGuiPowerupP" + K(playerId);
    if (!ExistsControl(name)) return;
    if (const engine::Ref<SAnimation> clip = GetControl(name)->clip()) clip->SetAlpha(alpha);
}

void HudPlayer::CheckActivatePowerupBtn(int playerId) {
    // Hidden first, so the early return for an empty hand leaves no old icon behind.
    SetPowerupAlpha(playerId, 0);
    const int kind = HeldItem(playerId);
    if (kind == static_cast<int>(ItemType::None)) return;
    SetPowerupAlpha(playerId, 1);
    SetControlFrame("mcGuiPowerupP" + K(playerId), ItemFrame(kind));
}

void HudPlayer::ActivatePowerUp(int playerId) {
    // The alpha is set only to 0 or 1 in this class, so an exact comparison works, and a repeated
    // call plays no second effect.
    if (PowerupAlpha(playerId) != 1) return;
    SetPowerupAlpha(playerId, 0);
    if (const engine::Ref<engine::SceneObject> effect = CreateFxPupButton(playerId, "guiFxPUActivate"))
        PlayWithChildren(*effect);
}

void HudPlayer::TurnOnPupButton(int playerId) {
    if (PowerupAlpha(playerId) != 0) return;
    SetPowerupAlpha(playerId, 1);
    // The item must already be in the party's slots at this point, or HeldItem gives 0 and the
    // icon falls back to frame 1.
    SetControlFrame("mcGuiPowerupP" + K(playerId), ItemFrame(HeldItem(playerId)));
    if (const engine::Ref<engine::SceneObject> effect = CreateFxPupButton(playerId, "guiFxPUGet"))
        PlayWithChildren(*effect);
}

void HudPlayer::ActivatePlayerHudFx(int player, bool isVictim) {
    // The user's effect depends on the item held at the time of the call; a victim gets a fixed
    // effect whatever it holds.
    CreateFxOnHud("FxContainerP" + K(player), isVictim ? "guiFxPUThiefVictim" : ItemFx(HeldItem(player)));
}

void HudPlayer::PlayGemFx(int playerId, bool blue) {
    if (!blue) CreateFxOnHud("FxContainerP" + K(playerId), "guiFxGemLose");
}

void HudPlayer::SetCrowns() {
    const PartyModeManager* party = PartyModeManager::instance();
    if (!party || !m_hud) return;
    // The mark to reach is the gem count of whoever is in first place. With gems 5, 8, 8 and 2 it
    // is 8, so indices 1 and 2 are crowned and a tie needs no special case.
    const int most = party->GetGems(party->GetPlayerInPlace(1));
    for (int player = 0; player < kPlayers; ++player) {
        const std::string k = K(player);
        const bool handled = player + 1 == m_pl && HasOwnTurnLook();
        const std::string crown = "mcGuiImageCrown" + k, selectCrown = "mcGuiImageCrownSelectP" + k;
        // 0 is no crown, 1 just gained, 2 kept from an earlier call. Losing the lead resets it to
        // 0, so a later return glows again.
        int& state = m_hud->playersCrown.at(static_cast<std::size_t>(player));
        if (most == 0 || party->GetGems(player) != most) {
            SetControlVisible(crown, false);
            if (handled) SetControlVisible(selectCrown, false);
            state = 0;
            continue;
        }
        // The visible colour panel tells which look is on, so that only one of the two crowns
        // shows for the layout's own player. A missing panel counts as not normal.
        const bool normalLook = ExistsControl("mcGuiColor" + k) && GetControl("mcGuiColor" + k)->visible();
        SetControlVisible(crown, normalLook);
        if (handled) SetControlVisible(selectCrown, !normalLook);
        SetControlFrame(crown, kCrownFrame);
        if (handled) SetControlFrame(selectCrown, kCrownFrame);
        if (state == 0) {
            state = 1;
            CreateFxOnHud(crown, "guiFxGlowSmall");
        } else {
            state = 2;
        }
    }
}

}  // namespace QEL::Gui
