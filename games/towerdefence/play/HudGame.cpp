/*
 * Shows the level's state on the HUD and turns presses into orders for the builder, the camera,
 * the waves and the protocols. A selection of a point or tower comes first; the actions menu, the
 * previews and the tower presses all read it, so it must be set before the menu is shown. Choosing
 * a protocol switches the HUD to aiming, and the next accepted ground tap triggers it and switches
 * back. `OnCreate` makes the menu and the preview, while the protocol manager comes with `Init`,
 * until which calls for it do nothing.
 */
#include "games/towerdefence/play/HudGame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <regex>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/gui/GuiButtonState.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/gui/GuiContainer.h"
#include "frameworks/pavo/gui/GuiText.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/screens/GuiEffect.h"
#include "frameworks/pavo/util/Effect.h"
#include "games/towerdefence/actors/GorvikActor.h"
#include "games/towerdefence/buildings/BaseTower.h"
#include "games/towerdefence/core/CameraController.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/core/WorldMarkers.h"
#include "games/towerdefence/data/SaveManager.h"
#include "games/towerdefence/gui/GuiActionsMenu.h"
#include "games/towerdefence/gui/GuiGame.h"
#include "games/towerdefence/gui/GuiPopupEnemyInfo.h"
#include "games/towerdefence/gui/GuiPopupPause.h"
#include "games/towerdefence/gui/GuiProtocolManager.h"
#include "games/towerdefence/gui/TowerPreviewManager.h"
#include "games/towerdefence/play/InputManager.h"
#include "games/towerdefence/play/TowerPoint.h"
#include "games/towerdefence/tutorials/Tutorial.h"
#include "games/towerdefence/waves/WaveManager.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/ScreenSpace.h"

namespace Kz9Tower {
namespace {

constexpr char kVignette[] = "mcGuiBgProtMiddleTarget";
constexpr char kLowerGradient[] = "mcGuiBgProtLowerGradient";
constexpr char kEnergyFx[] = "mcGuiEnergyEffect";  ///< Where energy gains appear.
constexpr char kSheepFx[] = "mcGuiSheepEffect";    ///< Where sheep gains and losses appear.

constexpr char kMargin[] = "mcGuiMargin";  ///< Optional: the safe margin, a developer's aid.
/// The vignette's tint while each protocol is aimed: bombard, firewall, air-to-air, sleep mode.
constexpr std::array<engine::Color, 4> kVignetteTints = {
    engine::Color{27 / 255.f, 205 / 255.f, 140 / 255.f, 1}, engine::Color{1, 115 / 255.f, 66 / 255.f, 1},
    engine::Color{55 / 255.f, 63 / 255.f, 228 / 255.f, 1}, engine::Color{142 / 255.f, 38 / 255.f, 1, 1}};

using namespace Constants;

/// A floating effect's clip is drawn from the layout's top-left corner: this puts its origin, at that scale, on the
/// effect's place.
engine::Vec3 ClipOriginOffset(float scale) {
    // With half sizes of 960 by 540 and a scale of 1.5, the shift is 1440 to the right and 810
    // down.
    return {Pavo::SApplication::halftWidth() * scale, -Pavo::SApplication::halfHeight() * scale, 0};
}

// `OnCreate` fills this and `Free` clears it. Both reads ask `Exists` first, so `Instance` gives
// null when there is no HUD.
engine::PerLaunch<engine::Ref<HudGame>> current;

constexpr float kScanBarMs = 2500;
constexpr int kPercentFrames = 100;
constexpr const char* kWaveFill = "mcGuiWaveFill";

// The parts of the running level, looked up afresh wherever one is made. Each is reached through
// an earlier one, so a missing link leaves those behind it null. Members are initialised in the
// order of declaration: `game` has to stay first, and `world` before `camera`.
struct LevelParts {
    engine::Ref<GameKZ9> game = GameKZ9::instance();
    engine::Ref<World> world = game ? game->world() : nullptr;
    engine::Ref<CameraController> camera = world ? world->camera() : nullptr;
    engine::Ref<Tutorial> tutorial = game ? game->tutorial() : nullptr;
};

/// Where a point of the world shows on the screen, through the level's camera.
std::optional<engine::Vec2> ScreenPointOf(engine::Vec3 worldPosition) {
    const LevelParts level;
    if (!level.camera || !level.camera->Component()) return std::nullopt;
    const engine::Vec3 screen = level.camera->Component()->WorldToScreenPoint(worldPosition);
    return engine::Vec2{screen.x, screen.y};
}

}  // namespace

HudGame::HudGame() : MenuScreen("mcGuiHud") {}

HudGame::~HudGame() = default;

engine::Ref<HudGame> HudGame::Instance() { return current.Exists() ? *current : nullptr; }

// `OnPress` compares the pressed name with some of these, but spells the danger alert's name out
// itself, so a change of that name has to be made in both places.
const char* HudGame::AlertControl(AlertType type) {
    switch (type) {
        case AlertType::TROUBLE: return "mcGuiAlertTrouble";
        case AlertType::SHEEP: return "mcGuiAlertSheep";
        case AlertType::DANGER: return "mcGuiAlertDanger";
        case AlertType::TUT_ENEMY: return "mcGuiAlertEnemy";
        case AlertType::SPAWN: return "mcGuiAlertWarningSpawn";
    }
    return "";
}

// Registers this HUD and brings its parts to rest: counters at 0, alerts, scan bar and vignette
// hidden. A layout may lack some of the controls, hence the tests for them here and in the
// setters.
void HudGame::OnCreate() {
    *current = *this;
    timerComp.AddTimer(TM_SCAN, kScanBarMs, {this, &HudGame::HideScanBar});
    for (const char* counter :
         {"mcGuiTxtSheepCounter", "mcGuiTxtEnergyCounter", "mcGuiTxtWavesCounter", "mcGuiTxtWavesCounter_s"})
        if (ExistsControl(counter)) SetControlTextReplace(counter, "STR_NUMBER", "#", 0);
    for (const AlertType type :
         {AlertType::TROUBLE, AlertType::SHEEP, AlertType::DANGER, AlertType::TUT_ENEMY, AlertType::SPAWN})
        ShowAlert(type, false);
    m_menuPopup = Pavo::MakeScreen<GuiActionsMenu>("mcGuiTower");
    // The menu and the preview cards hang on the game screen's HUD canvas if there is one,
    // otherwise on this HUD's own object. The choice also decides the space that
    // `GetPositionInCanvas` measures in, since that is the menu's parent.
    const engine::Ref<GuiGame> screen = GuiGame::instance();
    const engine::Ref<engine::SceneObject> levelCanvas =
        screen && screen->canvasHud() ? screen->canvasHud()->gameObject() : gameObject();
    m_menuPopup->SetParent(levelCanvas);
    m_towerPreview = std::make_unique<TowerPreviewManager>(levelCanvas);
    // This flips what the layout starts with: a margin it shows is hidden from here on, and one it
    // hides is shown.
    ToggleMargin();
    ShowWaveAlert(false);
    HideScanBar();
    ShowProtocolVignette(false, 0);
}

void HudGame::ShowProtocolVignette(bool show, int protocol) {
    vignetteShown = show;
    if (const auto container = GetControl<Pavo::GuiContainer>(kVignette); container && container->content()) {
        const engine::Ref<Pavo::SScreen> vignette = container->content();
        // Half a screen right and down, the same shift as `ClipOriginOffset` gives at scale 1.
        vignette->SetPosition(Pavo::SApplication::halftWidth(), -Pavo::SApplication::halfHeight());
        vignette->SetVisible(show);
        if (show && vignette->clip()) vignette->clip()->GotoAndPlay(1, true);
    }
    if (!ExistsControl(kLowerGradient)) return;
    SetControlVisible(kLowerGradient, show);
    // `protocol` is a place in the table of tints. It is clamped because `at` throws outside the
    // table: 7 would take the last tint. A call that hides the gradient sets a tint too.
    const engine::Color tint = kVignetteTints.at(static_cast<std::size_t>(std::clamp(protocol, 0, 3)));
    if (const auto gradient = GetControl(kLowerGradient); gradient && gradient->clip()) gradient->clip()->SetTint(tint);
}

void HudGame::Init() {
    static const std::regex kProtocolContainer("mcGuiBtnProtocol\\d");
    std::vector<engine::Ref<Pavo::GuiContainer>> containers;
    for (const auto& [id, control] : controls()) {
        auto* container = dynamic_cast<Pavo::GuiContainer*>(control.Get());
        if (container && std::regex_search(container->name(), kProtocolContainer)) containers.emplace_back(*container);
    }
    // Puts the buttons in the order of their numbers, whatever order `controls()` has. Names
    // compare as text, which suits single digits only: a 10 would come before a 2.
    std::sort(containers.begin(), containers.end(), [](const auto& a, const auto& b) { return a->name() < b->name(); });
    m_protocolMan = std::make_unique<GuiProtocolManager>(containers, *this);
    HideActionsMenu();
    ShowProtocolsMenu(false);
}

void HudGame::Update(float dt) {
    if (m_towerPreview) m_towerPreview->Update(dt);
    if (m_menuPopup) m_menuPopup->Update(dt);
    // At most one queued gain starts in a frame, so with three waiting the last appears two frames
    // after the first.
    if (!guiFxQueue.empty()) {
        const int gain = guiFxQueue.front();
        guiFxQueue.pop_front();
        ShowGainAt(kEnergyFx, "mcGuiMessagesCurrency", gain, "guiFxCoin");
    }
    const engine::Ref<GameKZ9> game = GameKZ9::instance();
    // While the game is paused, the screen's own controls run on unscaled time and go on
    // animating. That delta is in seconds and the screen takes milliseconds, so 0.016 becomes 16.
    // The preview, the menu and the scan bar's timer keep to `dt` even then.
    SScreen::Update(game && game->Paused() ? engine::Time::UnscaledDelta() * 1000 : dt);
    timerComp.Update(dt);
}

void HudGame::Free() {
    // Cleared only if it still names this HUD: a later one may have registered before this one is
    // freed, and must stay reachable.
    if (current.Exists() && current->Get() == this) *current = nullptr;
    // The menu, the preview and the protocol manager go before the screen itself, on whose objects
    // and controls they may depend.
    if (m_menuPopup) m_menuPopup->Free();
    m_menuPopup = nullptr;
    m_towerPreview.reset();
    if (m_protocolMan) m_protocolMan->Free();
    m_protocolMan.reset();
    selTowerPoint = nullptr;
    selTower = nullptr;
    SScreen::Free();
}

void HudGame::SetEnergyDisplay(int value) {
    if (ExistsControl("mcGuiTxtEnergyCounter"))
        SetControlTextReplace("mcGuiTxtEnergyCounter", "STR_NUMBER", "#", value);
}

void HudGame::SetWaveNumber(int num, int total) {
    // "#" takes the wave's number and "%" the total; the two lists are matched by position.
    for (const char* counter : {"mcGuiTxtWavesCounter", "mcGuiTxtWavesCounter_s"})
        if (ExistsControl(counter))
            SetControlTextReplaceGroup(counter, "STR_HUD_WAVE_NUMBER", {"#", "%"}, {num, total});
}

void HudGame::SetWaveNumber(int num) {
    for (const char* counter : {"mcGuiTxtWavesCounter", "mcGuiTxtWavesCounter_s"})
        if (ExistsControl(counter)) SetControlTextReplace(counter, "STR_NUMBER", "#", num);
}

void HudGame::SetLives(int num) {
    if (ExistsControl("mcGuiTxtSheepCounter")) SetControlTextReplace("mcGuiTxtSheepCounter", "STR_NUMBER", "#", num);
}

void HudGame::SetNextWaveProgress(float progress) {
    // Frames start at 1, so a share of 0 shows frame 1 and 0.5 shows frame 51.
    if (const auto fill = GetControl<Pavo::GuiClip>(kWaveFill); fill && ExistsControl(kWaveFill))
        fill->GotoAndStop(static_cast<int>(std::floor(progress * kPercentFrames)) + 1);
}

void HudGame::ShowWaveAlert(bool show) {
    if (ExistsControl("mcGuiBtnAlert")) SetControlVisible("mcGuiBtnAlert", show);
    if (ExistsControl(kWaveFill)) SetControlVisible(kWaveFill, show);
}

void HudGame::SetScanCoolDownProgress(float progress) {
    if (!ExistsControl("mcGuiScanBar")) return;
    // Here 0.5 shows frame 50; a share below 0.01 would give frame 0, which is raised to 1.
    SetControlFrame("mcGuiScanBar", std::max(1, static_cast<int>(std::floor(progress * kPercentFrames))));
}

void HudGame::ShowScanAlert(bool visible, engine::Vec2 screenPosition) {
    if (!ExistsControl("mcGuiScanBar")) return;
    SetControlVisible("mcGuiScanBar", visible);
    if (!visible) return;
    if (const auto bar = GetControl("mcGuiScanBar"); bar && bar->gameObject())
        PlaceAt(*bar->gameObject(), screenPosition);
    // The bar goes away by itself: this timer calls `HideScanBar` after `kScanBarMs`, unless a
    // selection, a zoom or a chosen protocol hides it sooner.
    timerComp.ActivateTimer(TM_SCAN, true, true);
}

void HudGame::HideScanBar() {
    if (ExistsControl("mcGuiScanBar")) SetControlVisible("mcGuiScanBar", false);
}

void HudGame::ShowAlert(AlertType type, bool show) {
    if (ExistsControl(AlertControl(type))) SetControlVisible(AlertControl(type), show);
}

// Where the layout has the alert, `idEnemy` must lie within `GUID_ENEMY_MAP`, as `at` throws
// otherwise.
void HudGame::ShowEnemyTutAlert(int idEnemy) {
    // Kept for the press on the alert, which opens the information on this enemy.
    m_tutEnemyId = idEnemy;
    const char* alert = AlertControl(AlertType::TUT_ENEMY);
    if (ExistsControl(alert)) {
        // The alert shows the kind that came: a clip takes its picture, a button the family of looks by that name.
        const std::string picture =
            "gui_hud_alert_enemy" + std::to_string(GUID_ENEMY_MAP.at(static_cast<std::size_t>(idEnemy)));
        const engine::Ref<Pavo::GuiControl> control = GetControl(alert);
        if (const auto button = control.As<Pavo::GuiButtonState>()) {
            // A button is tested by its "_on" state, a clip by the bare picture name. If the
            // animation is missing, the alert keeps the picture it had.
            if (Pavo::SApplication::ExistsAnimation(picture + "_on")) button->ChangeStates(picture);
        } else if (const auto clip = control.As<Pavo::GuiClip>()) {
            if (Pavo::SApplication::ExistsAnimation(picture)) clip->SetClip(picture);
        }
    }
    ShowAlert(AlertType::TUT_ENEMY, true);
    // Done whether or not the layout has the alert: being announced unlocks the enemy, not the
    // player's press.
    if (const engine::Ref<SaveManager> save = SaveManager::instance()) save->UnlockEnemy(idEnemy);
}

void HudGame::ShowEnemyInfo(int idEnemy) {
    if (const engine::Ref<GuiGame> screen = GuiGame::instance())
        screen->AddPopup(Pavo::MakeScreen<GuiPopupEnemyInfo>(idEnemy));
    if (const engine::Ref<GameKZ9> game = GameKZ9::instance()) game->SetPaused(true);
}

void HudGame::ToggleMargin() {
    if (ExistsControl(kMargin)) SetControlVisible(kMargin, !GetControl(kMargin)->visible());
}

void HudGame::ShowNewSpawnAlert() {
    ShowFloating("mcGuiMessagesWarningSpawnpoint", 0, std::nullopt, 1);
    Pavo::SApplication::PlaySound(SND_UI_DANGER_ALERT, 1);
}

// Measures in the parent of the menu, or of the HUD's own object while there is no menu. Without a
// parent the screen point is handed back as it came.
engine::Vec3 HudGame::GetPositionInCanvas(engine::Vec2 screenPosition) const {
    const engine::Ref<engine::SceneObject> menu = m_menuPopup ? m_menuPopup->gameObject() : gameObject();
    const engine::Ref<engine::Transform> plane =
        menu && menu->transform().parent() ? menu->transform().parent() : nullptr;
    if (!plane) return {screenPosition.x, screenPosition.y, 0};
    return PositionIn(*plane, screenPosition);
}

// Converts through the camera that `CameraOf` finds for the plane. A point that cannot be
// converted gives the plane's origin, so the caller cannot tell this from a true hit there.
engine::Vec3 HudGame::PositionIn(const engine::Transform& plane, engine::Vec2 screenPosition) {
    const auto local =
        engine::ScreenSpace::ToLocal(plane, screenPosition, engine::ScreenSpace::CameraOf(plane.object()));
    return local ? engine::Vec3{local->x, local->y, 0} : engine::Vec3{};
}

// The HUD's own pieces stand in the HUD's screen, which hangs at the middle of the level's canvas.
void HudGame::PlaceAt(engine::SceneObject& piece, engine::Vec2 screenPosition) {
    engine::Transform& placed = piece.transform();
    placed.SetLocalPosition(placed.parent() ? PositionIn(*placed.parent(), screenPosition)
                                            : engine::Vec3{screenPosition.x, screenPosition.y, 0});
}

// Returns null if the clip, the canvas or the effect is missing. With a world position the effect
// is placed over it; without one it stays where it was created, for the caller to move. `value`
// matters only to clips that have the text controls.
engine::Ref<Pavo::GuiEffect> HudGame::ShowFloating(const std::string& clip, int value,
                                                   std::optional<engine::Vec3> worldPosition, float scale) {
    if (!Pavo::SApplication::ClipExists(clip) || !canvas()) return nullptr;
    const engine::Ref<Pavo::GuiEffect> effect = CreateGuiEffect(clip, *canvas(), scale);
    if (!effect) return nullptr;
    for (const char* name : {"mcGuiText", "mcGuiTextS1"})  // The text, and its shadow where the clip has one.
        for (const engine::Ref<Pavo::GuiText>& text : effect->GetControls<Pavo::GuiText>(name))
            text->SetTextReplace("STR_HUD_ENERGY_PLUS", "#", value);
    if (!effect->gameObject()) return effect;
    // Measured in the effect's own parent and not in the menu's, as the two may be different
    // planes with different origins.
    engine::Transform& placed = effect->gameObject()->transform();
    if (worldPosition && placed.parent())
        placed.SetLocalPosition(HudPositionOf(*worldPosition, *placed.parent()) + ClipOriginOffset(scale));
    return effect;
}

// The result holds for children of the menu's parent only. Anything that hangs elsewhere needs the
// overload that takes its plane.
engine::Vec3 HudGame::HudPositionOf(engine::Vec3 worldPosition) const {
    const std::optional<engine::Vec2> screen = ScreenPointOf(worldPosition);
    return screen ? GetPositionInCanvas(*screen) : engine::Vec3{};
}

engine::Vec3 HudGame::HudPositionOf(engine::Vec3 worldPosition, const engine::Transform& plane) {
    const std::optional<engine::Vec2> screen = ScreenPointOf(worldPosition);
    return screen ? PositionIn(plane, *screen) : engine::Vec3{};
}

void HudGame::CreateHudEffect(const std::string& fxName, engine::Vec3 worldPosition) {
    if (const engine::Ref<World> world = LevelParts().world) world->CreateHudEffect(fxName, worldPosition);
}

// An empty `clip` leaves out the message, as for a lost sheep, and a null `fxName` leaves out the
// burst. If the layout lacks the container, the message still plays where it was created, but
// there is no burst.
void HudGame::ShowGainAt(const char* container, const std::string& clip, int value, const char* fxName) {
    const engine::Ref<Pavo::GuiControl> place = ExistsControl(container) ? GetControl(container) : nullptr;
    const engine::Ref<engine::SceneObject> at = place ? place->gameObject() : nullptr;
    const engine::Ref<Pavo::GuiEffect> effect = clip.empty() ? nullptr : ShowFloating(clip, value, std::nullopt, 1);
    if (effect && effect->gameObject() && at) {
        engine::Transform& placed = effect->gameObject()->transform();
        // The world position goes first because the marker and the effect may have different
        // parents. The shift is in local units and is added afterwards; the other way round, the
        // world position would overwrite it.
        placed.SetPosition(at->transform().position());
        placed.SetLocalPosition(placed.localPosition() + ClipOriginOffset(1));
    }
    if (fxName && at) CreateHudEffectAt(fxName, *at);
}

void HudGame::CreateHudEffectAt(const std::string& fxName, const engine::SceneObject& place) {
    const engine::Ref<World> world = LevelParts().world;
    // Created without a real position and moved afterwards: `place` already stands on the HUD,
    // whereas `CreateHudEffect` is given points of the level elsewhere.
    const engine::Ref<Pavo::Effect> burst = world ? world->CreateHudEffect(fxName, {}) : nullptr;
    if (burst) burst->transform().SetPosition(place.transform().position());
}

void HudGame::CreateHighScoreMsg(int waveNumber) {
    const engine::Ref<Pavo::GuiEffect> effect = ShowFloating("mcGuiPopupNewrecord", 0, std::nullopt, 1);
    if (effect && effect->ExistsControl("mcGuiTxtDescription"))
        effect->SetControlTextReplace("mcGuiTxtDescription", "STR_HUD_WAVES_NUMB", "%", waveNumber);
}

void HudGame::CreateSheepObtainEffect(int value) { ShowGainAt(kSheepFx, "mcGuiMessagesSheep", value, "guiFxSheep"); }

void HudGame::CreateSheepLoseEffect() { ShowGainAt(kSheepFx, {}, 0, "guiFxSheepLose"); }

void HudGame::CreateHotspotEnergyEffect(engine::Vec3 worldPosition, int value) {
    constexpr float kHotspotScale = 1.5f;
    ShowFloating("mcGuiMessagesCurrency", value, worldPosition, kHotspotScale);
    const engine::Ref<World> world = LevelParts().world;
    // Multiplies the scale the coin came with, so that it grows in step with the text.
    if (const engine::Ref<Pavo::Effect> coin = world ? world->CreateHudEffect("guiFxCoin", worldPosition) : nullptr)
        coin->transform().SetLocalScale(coin->transform().localScale() * kHotspotScale);
}

void HudGame::OnTriggerZoom(bool zoomIn, engine::Vec2 screenPosition) {
    const char* clip = zoomIn ? "mcGuiButtonZoomin" : "mcGuiButtonZoomout";
    if (!Pavo::SApplication::ClipExists(clip) || !canvas()) return;
    if (const engine::Ref<Pavo::GuiEffect> mark = CreateGuiEffect(clip, *canvas(), 1); mark && mark->gameObject())
        PlaceAt(*mark->gameObject(), screenPosition);
}

// Sets both halves of the selection: the tower is null for a bare point, and a null `point` clears
// both. The click sounds only when something is selected.
void HudGame::SelectTowerPoint(TowerPoint* point) {
    if (point) Pavo::SApplication::PlaySound(SND_AREA_AVAILABLE_CLICK, 1);
    selTowerPoint = point ? engine::Ref<TowerPoint>(*point) : nullptr;
    selTower = point ? point->CurrentTower() : nullptr;
    HideScanBar();
}

// Works from the other end and derives the point from the tower. The sell, upgrade and add-on
// presses later drop the tower alone, so the point may stay selected without it.
void HudGame::SelectTower(BaseTower* tower) {
    if (tower) Pavo::SApplication::PlaySound(SND_AREA_AVAILABLE_CLICK, 1);
    selTower = tower ? engine::Ref<BaseTower>(*tower) : nullptr;
    selTowerPoint = tower ? tower->GetTowerPoint() : nullptr;
    HideScanBar();
}

engine::Ref<GuiActionsMenu> HudGame::ContextMenu() const { return m_menuPopup.ref(); }

bool HudGame::ActionsMenuEnabled() const { return m_menuPopup && m_menuPopup->Enabled(); }

// Shows the menu for the current selection, so one of the Select calls has to come first. `type`
// is cast unchecked and must be a value of `MenuType`.
void HudGame::ShowActionsMenu(engine::Vec2 screenPosition, int type) {
    if (!m_menuPopup) return;
    m_menuPopup->SetEnabled(true);
    m_menuPopup->ShowMenu(static_cast<GuiActionsMenu::MenuType>(type), selTower.Get(), selTowerPoint.Get(),
                          screenPosition);
}

void HudGame::HideActionsMenu() {
    if (m_menuPopup) m_menuPopup->SetEnabled(false);
    // The tutorial is told on every call, even if the menu was closed already, as it may be when
    // `Init` calls this.
    const LevelParts level;
    if (level.tutorial) {
        level.tutorial->OnTowerBuildDeselected();
        level.tutorial->OnTowerUpgradeDeselected();
    }
}

void HudGame::HideActionsMenu(BaseTower& tower) {
    // Closes the menu only when it is this tower that is selected, so that a change to another
    // tower does not shut it. The tutorial is not told.
    if (selTower.Get() == &tower && m_menuPopup) m_menuPopup->SetEnabled(false);
}

void HudGame::UpdateActionsMenu() {
    if (ActionsMenuEnabled()) m_menuPopup->UpdateButtons(selTower.Get());
}

void HudGame::UpdateActionsMenuPos() {
    // The selected point wins, as it can outlast the selected tower; the tower's own point is the
    // fallback.
    const engine::Ref<TowerPoint> point = selTowerPoint ? selTowerPoint
                                          : selTower    ? selTower->GetTowerPoint()
                                                        : nullptr;
    const LevelParts level;
    if (!point || !point->TowerSlot() || !level.camera || !level.camera->Component() || !m_menuPopup) return;
    // Worked out from the slot and the camera as they are now, so it has to be called again after
    // either moves for the menu to stay over the slot.
    const engine::Vec3 screen = level.camera->Component()->WorldToScreenPoint(point->TowerSlot()->position());
    if (m_menuPopup->gameObject())
        m_menuPopup->gameObject()->transform().SetLocalPosition(GetPositionInCanvas({screen.x, screen.y}));
}

// The protocols menu makes way for the preview, here and in the other three Show previews, even if
// there was nothing to preview. `HideTowerPreview` lets `UpdateProtocolsMenu` decide whether it
// comes back.
void HudGame::ShowTowerPreview(int towerId) {
    if (m_towerPreview && selTowerPoint) m_towerPreview->Show(*selTowerPoint, towerId, true);
    ShowProtocolsMenu(false);
}

void HudGame::ShowUpgradePreview() {
    const engine::Ref<TowerPoint> point = selTower ? selTower->GetTowerPoint() : nullptr;
    // The empty test guards `front`, which is undefined on an empty list. Only the first upgrade
    // is previewed, even if the tower has several.
    if (m_towerPreview && point && !selTower->Upgrades().empty())
        m_towerPreview->Show(*point, selTower->Upgrades().front(), false);
    ShowProtocolsMenu(false);
}

void HudGame::ShowModPreview(int modIdx) {
    const engine::Ref<TowerPoint> point = selTower ? selTower->GetTowerPoint() : nullptr;
    if (m_towerPreview && point) m_towerPreview->ShowMod(*point, modIdx);
    ShowProtocolsMenu(false);
}

void HudGame::ShowSellPreview() {
    if (m_towerPreview && selTower)
        m_towerPreview->ShowSell(selTower->Data().id, static_cast<float>(selTower->GetSellValue()));
    ShowProtocolsMenu(false);
}

void HudGame::HideTowerPreview() {
    if (m_towerPreview) m_towerPreview->Hide();
    const LevelParts level;
    UpdateProtocolsMenu(level.world && level.world->IsZoomed());
}

// Unlike `HideTowerPreview`, this leaves the protocols menu as it is.
void HudGame::DropTowerPreview() {
    if (m_towerPreview) m_towerPreview->Drop();
}

void HudGame::OnPressTowerButton(int towerId) {
    Pavo::SApplication::PlaySound(SND_AREA_AVAILABLE_CLICK, 1);
    const LevelParts level;
    if (!selTowerPoint) return;
    // Only an order to the builder: no tower is made and no energy is taken here. Without a
    // selected point the press ends earlier, with the menu still open.
    if (level.world && level.world->gorvik()) level.world->gorvik()->GoBuildTower(*selTowerPoint, towerId);
    HideActionsMenu();
}

void HudGame::OnPressSellTower() {
    Pavo::SApplication::PlaySound(SND_AREA_AVAILABLE_CLICK, 1);
    const LevelParts level;
    const engine::Ref<BaseTower> tower = selTower;
    if (!tower) return;
    // The point and the value are read while the tower still stands on its point; the steps below
    // detach and destroy it.
    const engine::Ref<TowerPoint> point = tower->GetTowerPoint();
    const int value = tower->GetSellValue();
    // Detached first, so that the point no longer holds the tower when `UpdateVisibility` looks at
    // it, whenever the destruction takes effect.
    tower->transform().SetParent(nullptr);
    engine::Destroy(tower->object());
    if (point) point->UpdateVisibility();
    if (level.game) level.game->SetEnergy(level.game->Energy() + value);
    if (level.world && point && point->TowerSlot())
        level.world->CreateEffect("aniFxTowerSell", point->TowerSlot()->position(), nullptr, false, 1, -1);
    selTower = nullptr;
    HideActionsMenu();
    // Told last, when the point, the energy and the selection already show the sale.
    if (level.tutorial && point) level.tutorial->OnTowerSold(*point);
}

void HudGame::OnPressUpgradeTower() {
    Pavo::SApplication::PlaySound(SND_AREA_AVAILABLE_CLICK, 1);
    const LevelParts level;
    const engine::Ref<TowerPoint> point = selTower ? selTower->GetTowerPoint() : nullptr;
    if (point && level.world && level.world->gorvik()) level.world->gorvik()->GoUpgradeTower(*point, 0);
    // Dropped only after `point` was taken from it; the selected point is kept.
    selTower = nullptr;
    HideActionsMenu();
}

void HudGame::OnPressMoveTower() {
    const engine::Ref<TowerPoint> point = selTowerPoint ? selTowerPoint
                                          : selTower    ? selTower->GetTowerPoint()
                                                        : nullptr;
    // On any other kind of point the cast gives null and the press does nothing; the same holds
    // for rotating.
    if (auto* platform = dynamic_cast<MobileTowerPoint*>(point.Get())) platform->MovePlatform();
}

void HudGame::OnPressRotateTower() {
    const engine::Ref<TowerPoint> point = selTowerPoint ? selTowerPoint
                                          : selTower    ? selTower->GetTowerPoint()
                                                        : nullptr;
    if (auto* platform = dynamic_cast<RotatingTowerPoint*>(point.Get())) platform->RotatePlatform();
}

void HudGame::OnPressUpgradeMod(int index) {
    Pavo::SApplication::PlaySound(SND_AREA_AVAILABLE_CLICK, 1);
    const LevelParts level;
    const engine::Ref<TowerPoint> point = selTower ? selTower->GetTowerPoint() : nullptr;
    // An add-on that cannot be upgraded only loses the order: the tower is deselected and the menu
    // closes either way.
    if (selTower && selTower->CanUpgradeMod(index) && point && level.world && level.world->gorvik())
        level.world->gorvik()->GoModTower(*point, index);
    selTower = nullptr;
    HideActionsMenu();
}

void HudGame::SelectProtocol(int protocol) {
    // From here until `ResetState`, ground taps aim the protocol. `protocol` picks only the tint;
    // which one fires is up to the manager, whose `TriggerPowerup` is given just the place.
    state = HudState::GROUND_SELECTION;
    ShowProtocolVignette(true, protocol);
    HideScanBar();
    Pavo::SApplication::PlaySound(SND_PROTOCOL_VIGNETTE, 1);
}

// Tells whether the tap was used up. While aiming it is, even if the tutorial refuses the spot;
// the aiming then goes on and the player can tap again. Outside aiming it returns false and
// changes nothing.
bool HudGame::OnGroundTap(engine::Vec3 worldPosition) {
    if (state != HudState::GROUND_SELECTION) return false;
    const LevelParts level;
    if (!level.tutorial || level.tutorial->ProcessGroundTap(worldPosition)) {
        // The protocol is triggered before `ResetState`, which clears the manager's selection.
        if (m_protocolMan) m_protocolMan->TriggerPowerup(worldPosition);
        ResetState();
    }
    return true;
}

void HudGame::ResetState() {
    state = HudState::NEUTRAL;
    ShowProtocolVignette(false, 0);
    if (m_protocolMan) m_protocolMan->ResetSelection();
}

void HudGame::ShowProtocolsMenu(bool show) {
    if (m_protocolMan) m_protocolMan->ShowMenu(show);
}

void HudGame::UpdateProtocolsMenu(bool zoomIn) {
    if (!m_protocolMan) return;
    // Passed on first, so the manager learns of the zoom even when the menu ends up unshown or
    // untouched below.
    m_protocolMan->OnChangeZoom(zoomIn);
    const LevelParts level;
    if (!level.world) return m_protocolMan->ShowMenu(false);
    // With no wave started and no enemies left, the menu stays as it was, shown or hidden. A
    // missing enemy container does not count as quiet. `level.game` needs no test, since the world
    // was reached through it.
    const bool quiet =
        !level.game->WaveStarted() && level.world->enemyContainer() && level.world->enemyContainer()->ChildCount() == 0;
    if (quiet) return;
    m_protocolMan->ShowMenu(true);
}

void HudGame::OnChangeZoom(bool zoomIn) {
    HideScanBar();
    UpdateProtocolsMenu(zoomIn);
}

void HudGame::OnWaveEnd() {
    const LevelParts level;
    UpdateProtocolsMenu(level.world && level.world->IsZoomed());
    ShowWaveAlert(false);
    // The enemy alert goes with the wave; a press on it is no longer possible once it is hidden.
    ShowAlert(AlertType::TUT_ENEMY, false);
}

void HudGame::OnPress(const std::string& name) {
    const LevelParts level;
    if (name == "mcGuiBtnAlert") {
        // Asked before anything changes, so a refusal by the tutorial leaves the alert up for
        // another press.
        if (level.tutorial && !level.tutorial->ProcessNextWave()) return;
        Pavo::SApplication::PlaySound(SND_MONEY_FOUND, 1);
        WaveManager* waves = level.world ? level.world->waveManager() : nullptr;
        // Has to be asked before `StartWave`, which may change the answer. Only a start from a
        // lull sends the camera to frame 0 and closes the menu; a wave called early, during
        // another, leaves the player's view and menu alone.
        if (waves && !waves->IsActive()) {
            if (level.camera) level.camera->SetAutoFrame(0);
            HideActionsMenu();
        }
        if (waves) waves->StartWave();
        if (level.world) {
            const engine::Ref<Pavo::Effect> burst = level.world->CreateHudEffect("guiFxNextWave", {});
            const engine::Ref<Pavo::GuiControl> button = GetControl(name);
            if (burst && button && button->gameObject())
                burst->transform().SetPosition(button->gameObject()->transform().position());
        }
        ShowWaveAlert(false);
        if (level.tutorial) level.tutorial->OnStartedWave();
    } else if (name == "mcGuiBtnPause") {
        if (const engine::Ref<GuiGame> screen = GuiGame::instance())
            screen->AddPopup(Pavo::MakeScreen<GuiPopupPause>());
        if (level.game) level.game->SetPaused(true);
    } else if (name == "mcGuiBtnZoom") {
        const engine::Ref<InputManager> input = level.game ? level.game->inputManager() : nullptr;
        // `CloseActiveMenus` stands last because it acts as well as answers: it runs only if the
        // camera is at a point and no dialog is open. When it returns true the press ends there,
        // and zooming out takes another press.
        if (input && level.camera && level.camera->CurrentMode() == CameraController::Mode::POINT &&
            !(level.tutorial && level.tutorial->DialogActive()) && !input->CloseActiveMenus(true))
            input->ProcessZoomOut(std::nullopt);
    } else if (name == AlertControl(AlertType::TUT_ENEMY)) {
        ShowAlert(AlertType::TUT_ENEMY, false);
        // A negative id stands for no enemy, and then the press only hides the alert.
        if (m_tutEnemyId >= 0) ShowEnemyInfo(m_tutEnemyId);
    } else if (name == "mcGuiAlertDanger") {
        // Turns the camera to the danger zone's frame. The press does not hide this alert, unlike
        // those for the enemy and the spawn.
        if (level.camera && level.world && level.world->dangerZone())
            level.camera->SetAutoFrame(static_cast<float>(level.world->dangerZone()->targetFrame));
    } else if (name == AlertControl(AlertType::SPAWN)) {
        // To the shortcut being woven.
        ShowAlert(AlertType::SPAWN, false);
        if (level.camera && level.game)
            level.camera->SetAutoFrame(static_cast<float>(level.game->CurrentDefilerFrame()));
    }
}

}  // namespace Kz9Tower
