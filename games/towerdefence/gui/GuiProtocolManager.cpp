/*
 * Runs the protocol buttons as a single choice: selProtocolIdx holds the selected index or -1, and
 * button faces and glows follow it. Presses enter through OnClickControl. Bombard and firewall
 * stay selected until TriggerPowerup is given a position, while the other two go through
 * PressWorldProtocol, which fires, queues or drops them by camera mode. TriggerPowerup passes the
 * order to the hero, starts the cooldown if it was accepted and clears the selection. Buttons,
 * names, glows and power levels share one index, so the order of the containers decides which
 * protocol a button stands for.
 */
#include "games/towerdefence/gui/GuiProtocolManager.h"

#include <algorithm>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/screens/GuiEffect.h"
#include "frameworks/pavo/util/Effect.h"
#include "games/towerdefence/actors/GorvikActor.h"
#include "games/towerdefence/core/CameraController.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/data/Settings.h"
#include "games/towerdefence/gui/GuiGame.h"
#include "games/towerdefence/play/HudGame.h"
#include "games/towerdefence/play/TrophyManager.h"
#include "games/towerdefence/tutorials/Tutorial.h"

namespace Kz9Tower {
namespace {

using namespace Constants;
using Mode = CameraController::Mode;

constexpr float kMillisecondsPerSecond = 1000;

// Looks the level's objects up afresh wherever one is built. A missing link leaves those that
// depend on it null, so users test just the part they need.
struct LevelParts {
    engine::Ref<GameKZ9> game = GameKZ9::instance();
    engine::Ref<World> world = game ? game->world() : nullptr;
    engine::Ref<CameraController> camera = world ? world->camera() : nullptr;
    engine::Ref<Tutorial> tutorial = game ? game->tutorial() : nullptr;
    engine::Ref<GorvikActor> gorvik = world ? world->gorvik() : nullptr;
};

/// The glow of a selected button: this and the protocol's index.
constexpr std::string_view kSelectedGlow = "guiFxProtocolActive";
/// Where an aimed protocol was sent.
constexpr char kActivated[] = "guiFxProtocolActivate";
/// The effect that tells each button is ready again.
constexpr std::string_view kRecharged[] = {"guiFxProtocolRecharged0", "guiFxProtocolRecharged1",
                                           "guiFxProtocolRecharged2", "guiFxProtocolRecharged3"};

// Without tables the cooldown is 0. The tables count in seconds and the button in milliseconds, so
// the constructor multiplies: 20 becomes 20000.
float CooldownSeconds(int protocol) {
    const DemoData* tables = Settings::data();
    if (!tables) return 0;
    const DataGame& game = tables->GameData();
    switch (protocol) {
        case GuiProtocolManager::POWER_BOMB: return game.cooldownBombard;
        case GuiProtocolManager::POWER_FIRE: return game.cooldownFirewall;
        case GuiProtocolManager::POWER_FLY: return game.cooldownAirToAir;
        default: return game.cooldownSleepMode;
    }
}

}  // namespace

GuiProtocolManager::GuiProtocolManager(const std::vector<engine::Ref<Pavo::GuiContainer>>& containers, HudGame& hud)
    : hud(hud) {
    for (const char* hidden : {"mcGuiBtnClose", "mcGuiBtnUpgrade"})
        if (hud.ExistsControl(hidden)) hud.SetControlVisible(hidden, false);
    m_bottomFrames = {hud.GetControl("mcGuiFrameBottom01"), hud.GetControl("mcGuiFrameBottom02")};
    const DemoData* tables = Settings::data();
    const engine::Ref<GuiGame> screen = GuiGame::instance();
    // If the tables, the screen or the level's row is missing, the availabilities stay 0: the
    // buttons are locked and ShowMenu(true) does nothing.
    if (const DataLevel* level = tables && screen ? tables->GetDataLevel(screen->levelId) : nullptr)
        m_protocolsAvailable = level->protocolsAvailable;
    // Containers past the fourth are ignored, and a missing or null one leaves its button null,
    // which is why users of Button() test the result.
    for (std::size_t i = 0; i < containers.size() && i < m_buttons.size(); ++i) {
        const engine::Ref<Pavo::GuiContainer>& container = containers[i];
        if (!container) continue;
        const int level = m_powerLevels[i];
        engine::Owned<GuiMaskButton> owned =
            Pavo::MakeScreen<GuiMaskButton>(container->GetIdLink(), container->name(), kButtonRadius, true,
                                            [this](Pavo::GuiControl& control) { OnClickControl(control); });
        // Taken before the move below, which hands the button to its container and leaves `owned`
        // empty.
        GuiMaskButton& button = *owned;
        container->SetGuiContent(std::move(owned));
        button.yOffset = kButtonMaskOffset;
        button.SetPosition(Pavo::SApplication::halftWidth(), -Pavo::SApplication::halfHeight());
        button.SetCooldownTime(CooldownSeconds(static_cast<int>(i)) * kMillisecondsPerSecond);
        // At the initial power level of 1 the frames are 2, 3, 1 and 4; level 2 would give 4, 5, 1
        // and 6.
        button.SetMainFrames(2 * level, 2 * level + 1, 1, 2 * level + 2);
        button.SetLocked(!Offered(static_cast<int>(i)));
        // Like the click callback above, this holds a bare `this`, so neither may run once the
        // manager is gone.
        button.OnCooldownOver.push_back([this](GuiMaskButton& ready) { OnCooldownOver(ready); });
        m_buttons[i] = button;
        m_controlNames[i] = container->name();
        m_selectedFxs[i] = MakeGlow(static_cast<int>(i), *container);
    }
    ShowMenu(false);
}

// Returns null if the asset or the container's object is missing; the button then works without a
// glow.
engine::Ref<engine::SceneObject> GuiProtocolManager::MakeGlow(int index, Pavo::GuiContainer& container) {
    const auto look = Pavo::AssetManager::Load<engine::SceneObject>(Pavo::AssetType::GAME_COMMON,
                                                                    std::string(kSelectedGlow) + std::to_string(index));
    const engine::Ref<engine::SceneObject> holder = container.gameObject();
    if (!look || !holder) return nullptr;
    engine::SceneObject& glow = engine::Clone(*look, {.parent = holder->transform()});
    glow.transform().SetLocalPosition({});
    Pavo::Effect& effect = glow.AddComponent<Pavo::Effect>();
    effect.deleteOnEnd = false;  // It glows for as long as its button is selected.
    // Glows() reads this active flag, so the glow has to start switched off.
    glow.SetActive(false);
    return glow;
}

// Asks the glow object, not selProtocolIdx: a selected button that has no glow object answers
// false.
bool GuiProtocolManager::Glows(int index) const {
    const engine::Ref<engine::SceneObject> glow =
        index >= 0 && index < TOTAL_PROTOCOLS ? m_selectedFxs[static_cast<std::size_t>(index)] : nullptr;
    return glow && glow->IsActive();
}

void GuiProtocolManager::SetGlow(int index, bool on) {
    if (index < 0 || index >= TOTAL_PROTOCOLS) return;
    if (const engine::Ref<engine::SceneObject> glow = m_selectedFxs[static_cast<std::size_t>(index)])
        glow->SetActive(on);
}

GuiProtocolManager::~GuiProtocolManager() = default;

engine::Ref<GuiMaskButton> GuiProtocolManager::Button(int index) const {
    return index >= 0 && index < TOTAL_PROTOCOLS ? m_buttons[static_cast<std::size_t>(index)] : nullptr;
}

bool GuiProtocolManager::Offered(int index) const {
    return index >= 0 && index < TOTAL_PROTOCOLS && m_protocolsAvailable[static_cast<std::size_t>(index)] > 0;
}

// A level that offers no protocol ignores a request to show, but hiding is always carried out.
// Showing and hiding both clear the selection.
void GuiProtocolManager::ShowMenu(bool show) {
    if (show && std::none_of(m_protocolsAvailable.begin(), m_protocolsAvailable.end(), [](int v) { return v > 0; }))
        return;
    m_isVisible = show;
    ResetSelection();
    for (const engine::Ref<GuiMaskButton>& button : m_buttons)
        if (button && button->gameObject()) button->gameObject()->SetActive(show);
    for (const engine::Ref<Pavo::GuiControl>& frame : m_bottomFrames)
        if (frame) frame->SetVisible(show);
}

// The aimed protocols need the close view, so they and the first bottom frame depend on zoomIn.
// The other two stay enabled in both views, because a press made on a point can wait for the
// zoom-out.
void GuiProtocolManager::OnChangeZoom(bool zoomIn) {
    for (const int targeted : {POWER_BOMB, POWER_FIRE})
        if (const engine::Ref<GuiMaskButton> button = Button(targeted)) button->SetEnabled(zoomIn);
    for (const int direct : {POWER_FLY, POWER_SLEEP})
        if (const engine::Ref<GuiMaskButton> button = Button(direct)) button->SetEnabled(true);
    if (m_bottomFrames[0]) m_bottomFrames[0]->SetVisible(zoomIn && m_isVisible);
    if (m_bottomFrames[1]) m_bottomFrames[1]->SetVisible(m_isVisible);
}

void GuiProtocolManager::SelectProtocol(int index) {
    selProtocolIdx = index;
    // One pass sets the chosen button and clears the other offered ones, so the previous choice
    // needs no reset beforehand.
    for (int i = 0; i < TOTAL_PROTOCOLS; ++i) {
        if (!Offered(i)) continue;
        if (const engine::Ref<GuiMaskButton> button = Button(i)) button->SetSelected(i == index);
        SetGlow(i, i == index);
    }
}

void GuiProtocolManager::ResetSelection() {
    if (selProtocolIdx < 0) return;
    if (const engine::Ref<GuiMaskButton> button = Button(selProtocolIdx)) button->SetSelected(false);
    SetGlow(selProtocolIdx, false);
    selProtocolIdx = -1;
}

// Clears one button without disturbing a different selection: with protocol 0 selected,
// ResetSelection(2) clears button 2 and selProtocolIdx stays 0.
void GuiProtocolManager::ResetSelection(int index) {
    if (!Offered(index)) return;
    if (const engine::Ref<GuiMaskButton> button = Button(index)) button->SetSelected(false);
    SetGlow(index, false);
    if (selProtocolIdx == index) selProtocolIdx = -1;
}

void GuiProtocolManager::OnClickControl(Pavo::GuiControl& control) {
    // The HUD may refuse the press, so it is asked before any state changes.
    if (hud && !hud->TakePress(control.name())) return;
    const auto found = std::find(m_controlNames.begin(), m_controlNames.end(), control.name());
    if (found == m_controlNames.end()) return;
    const int index = static_cast<int>(found - m_controlNames.begin());
    const LevelParts level;
    if (index == POWER_BOMB || index == POWER_FIRE) {
        // A second press on the selected aimed protocol cancels it and resets the HUD's state as
        // well.
        if (selProtocolIdx == index) {
            ResetSelection();
            if (hud) hud->ResetState();
            return;
        }
        // The tutorial's veto comes before the HUD and the buttons are touched, so a refused press
        // leaves the current selection as it was.
        if (index == POWER_BOMB && level.tutorial && !level.tutorial->CanClickBombard()) return;
        if (hud) hud->SelectProtocol(index);
        SelectProtocol(index);
        if (index == POWER_BOMB && level.tutorial) level.tutorial->OnBombardSelected();
        return;
    }
    PressWorldProtocol(index);
}

void GuiProtocolManager::PressWorldProtocol(int index) {
    const LevelParts level;
    if (!level.camera) return ResetSelection(index);
    switch (level.camera->CurrentMode()) {
        case Mode::WORLD:
            if (level.camera->IsAutomatic()) return ResetSelection(index);
            // TriggerPowerup reads selProtocolIdx, so the selection must come first. No spot was
            // aimed at, hence the empty position.
            SelectProtocol(index);
            TriggerPowerup({});
            if (index == POWER_FLY && level.tutorial) level.tutorial->OnAirToAirSelected();
            if (hud) hud->HideActionsMenu();
            return;
        case Mode::POINT:
            if (level.camera->IsAutomatic()) return ResetSelection(index);
            // The press is kept, not fired: the camera holds the index and calls StartProtocol
            // when the zoom-out ends, which brings the press back through OnClickControl.
            level.camera->ZoomOut();
            level.camera->QueueProtocol(index);
            if (hud) hud->OnChangeZoom(false);
            return;
        case Mode::TRANSITION: {
            // QueueProtocol is reached only if the earlier tests pass, and its own answer counts
            // too. During an automatic zoom-out air-to-air may still queue, while sleep mode is
            // reset.
            const bool waits = level.camera->ZoomingOut() && (index == POWER_FLY || !level.camera->IsAutomatic()) &&
                               level.camera->QueueProtocol(index);
            if (!waits) ResetSelection(index);
            return;
        }
    }
}

void GuiProtocolManager::StartProtocol(int index) {
    const engine::Ref<GuiMaskButton> button = Button(index);
    if (!button) return;
    // Replays the press on the control that bears the button's own name, so the HUD's and the
    // camera's tests apply again.
    for (const auto& [id, control] : button->controls())
        if (control && control->name() == button->GetName()) return OnClickControl(*control);
}

bool GuiProtocolManager::OrderHero(int index, engine::Vec3 worldPosition) {
    const LevelParts level;
    if (!level.gorvik) return false;
    // The index must be from 0 to 3: at() throws for anything else before the switch is reached.
    const int power = m_powerLevels.at(static_cast<std::size_t>(index));
    switch (index) {
        case POWER_BOMB: return level.gorvik->GoAttackGround(worldPosition, power);
        case POWER_FIRE: return level.gorvik->GoSetFirewall(worldPosition, power);
        case POWER_FLY: return level.gorvik->GoAttackFlier(worldPosition, power);
        case POWER_SLEEP: return level.gorvik->GoActivateSleepMode(worldPosition, power);
        default: return false;
    }
}

void GuiProtocolManager::TriggerPowerup(engine::Vec3 worldPosition) {
    const int index = selProtocolIdx;
    // A refused order, or a missing hero, skips the effect, the trophy count and the cooldown, so
    // the button stays ready; the selection is cleared in either case.
    if (index >= 0 && OrderHero(index, worldPosition)) {
        // An aimed protocol marks the spot it was aimed at.
        if ((index == POWER_BOMB || index == POWER_FIRE) && hud) {
            hud->CreateHudEffect(kActivated, worldPosition);
            Pavo::SApplication::PlaySound(SND_PROTOCOL_VIGNETTE, 1);
        }
        if (const engine::Ref<TrophyManager> trophies = TrophyManager::instance()) trophies->OnProtocolActivation();
        if (const engine::Ref<GuiMaskButton> button = Button(index)) button->StartCooldown();
    }
    ResetSelection();
}

// The button's place among the names picks the effect, so the third button plays
// guiFxProtocolRecharged2. It hangs on the button's parent object.
void GuiProtocolManager::OnCooldownOver(GuiMaskButton& button) {
    const auto found = std::find(m_controlNames.begin(), m_controlNames.end(), button.GetName());
    if (found == m_controlNames.end() || !hud) return;
    const engine::Ref<engine::SceneObject> shown = button.gameObject();
    const engine::Ref<engine::Transform> container = shown ? shown->transform().parent() : nullptr;
    if (container) hud->CreateHudEffectAt(std::string(kRecharged[found - m_controlNames.begin()]), container->object());
}

void GuiProtocolManager::ResetAllCooldown() {
    for (int i = TOTAL_PROTOCOLS - 1; i >= 0; --i)
        if (const engine::Ref<GuiMaskButton> button = Button(i)) button->ResetCooldown();
}

void GuiProtocolManager::Free() {
    // With buttons and names both emptied, a late click or cooldown signal from a named control
    // finds no match and returns early.
    for (engine::Ref<GuiMaskButton>& button : m_buttons) button = nullptr;
    m_controlNames = {};
}

}  // namespace Kz9Tower
