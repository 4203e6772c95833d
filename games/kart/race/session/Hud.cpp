/*
 * Runs the race's on-screen display: place, coins, lap bar, timer, power-up and turbo buttons,
 * warnings and short messages. `OnCreate` looks up the layout's controls and builds the parts that
 * are screens or effects of their own; from then on `Update` polls the followed kart for what
 * changes steadily, while calls such as `SetCoins`, `SetTurbo` and `OnLapComplete` push single
 * events. Input goes the other way, from the buttons to the player's input handler. The kart icons
 * and `m_vehicles` share one index, fixed at creation, and in a time trial icon 1 stands for the
 * ghost. Most controls may be absent from the layout, so they are checked before use.
 */
#include "games/kart/race/session/Hud.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "frameworks/pavo/app/AppScreen.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/bundles/BundleTraits.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/gui/GuiButton.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/gui/GuiContent.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/screens/GuiEffect.h"
#include "frameworks/pavo/util/Common.h"
#include "frameworks/pavo/util/Effect.h"
#include "games/kart/race/data/ConfigZazuvIvadad.h"
#include "games/kart/race/input/VehicleInput.h"
#include "games/kart/race/save/SaveManager.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/race/timetrial/TimeTrialManager.h"
#include "games/kart/race/track/GameCamera.h"
#include "games/kart/race/track/Track.h"
#include "games/kart/race/tutorial/TutorialManager.h"
#include "games/kart/screens/GuiEndLevelTT.h"
#include "games/kart/screens/GuiGame.h"
#include "games/kart/screens/GuiPopupPause.h"
#include "games/kart/screens/GuiTurboButton.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/input/Input.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

using namespace Pavo;

// In the units of the screen's width: at a width of 1000 the warning stays between -400 and 400
// from the middle.
constexpr float kWarningInset = 100;  ///< From the screen's edges.
constexpr const char* kSteerLeft = "mcUIStickDirectionalL";
constexpr const char* kSteerRight = "mcUIStickDirectionalR";
constexpr const char* kPlaceTexts[] = {"mcGuiTxtPlaceNumber", "mcGuiTxtPlaceNumberS"};
constexpr const char* kPlaceSuffixes[] = {"mcGuiTxtPlaceNumber1", "mcGuiTxtPlaceNumber11"};
// Indexed by the lap just finished, counted from 0: finishing lap 0 announces the second lap, and
// the last of three laps has no entry.
constexpr const char* kLapMessages[] = {"mcGuiMessageSecondLap", "mcGuiMessageThirdLap"};
constexpr int kFlagReached = 2;
constexpr int kFullFill = 100;
// In seconds, the unit that `actMan` is updated in.
constexpr float kGlideTutorialSeconds = 4;
// How long a stopped glide effect is kept before its object is destroyed.
constexpr float kGlideFxAfterlife = 1.5f;
constexpr const char* kTurboHolder = "mcGuiBtnTurbo";

}  // namespace

// The lap's length is read here, so the race needs its track before the HUD is built.
Hud::Hud(RailsGame& race) : SScreen("mcGuiHud"), race(race), lapDist(race.Track().TotalLapDistance()) {}

// The order matters. The vehicles and icons must be gathered before the child's icon is raised or
// the ghost's look applied, and the turbo button and its effect must exist before `SetTurbo` at
// the end, which would otherwise return early or have no glow to start.
void Hud::OnCreate() {
    BecomeInstance();
    m_powerupIcon = GetControl<GuiClip>("mcGuiPowerups");
    if (m_powerupIcon) {
        m_powerupIcon->GotoAndStop(1);
        m_powerupIcon->SetInteractive(false);  // The button below it takes the touches.
    }
    m_btnPowerup = GetControl("mcGuiBtnPowerup");
    m_mapFill = GetControl<GuiClip>("mcGuiRacebarFill");
    // The bar rests on this frame; progress is shown by scaling it in `UpdateRaceBar`.
    if (m_mapFill) m_mapFill->GotoAndStop(kFullFill);
    m_barFlags = GetControls<GuiClip>("mcGuiRacebarFlag\\d*$", true);
    for (const engine::Ref<GuiClip>& flag : m_barFlags) flag->GotoAndStop(1);

    if (const engine::Ref<GuiGame> screen = GuiGame::instance(); screen && screen->canvasHud()) {
        waterVignette = screen->canvasHud()->gameObject()->FindChild("WaterPanel");
    }
    ShowWaterVignette(false);
    if (const engine::Ref<Vehicle> player = race.Player()) lapDist.Value(player->Distance());
    // The race's order is copied once. Icon i follows entry i for the whole race, whatever the
    // karts' places.
    for (const engine::Owned<Vehicle>& vehicle : race.Vehicles()) m_vehicles.push_back(vehicle.ref());
    for (int i = 0; i < kIcons; ++i) {
        // The layout counts its icons from 1 with two digits, so icon 0 is
        // "mcGuiRacebarCharacter01".
        m_mapIcons[static_cast<std::size_t>(i)] = GetControl<GuiClip>(fmt::format("mcGuiRacebarCharacter{:02}", i + 1));
        const engine::Ref<GuiClip>& icon = m_mapIcons[static_cast<std::size_t>(i)];
        if (icon && i < static_cast<int>(m_vehicles.size()))
            icon->GotoAndStop(m_vehicles[static_cast<std::size_t>(i)]->Data().guiId);
    }
    RaiseTheChildsIcon();
    ListenToTheSteering();
    CreateTurboButton();
    CreateButtonEffects();
    CreateWarning();
    ShowTimeTrialLook();
    ShowTimeRecord(false);
    // With `updateBar` false this sets no flag and shows no message; it only brings the timer back
    // in a time trial, so it has to follow the line that hides it.
    OnLapComplete(0, false);
    SetCoins(0);
    // A full meter starts the glow at once. `showFx` makes no difference here, since the charge
    // burst is for fills between 0 and 1.
    SetTurbo(1, true);
}

// Where karts bunch, their icons lie on one another: the child's lies on top, so that the child always finds itself.
void Hud::RaiseTheChildsIcon() {
    const auto child =
        std::ranges::find_if(m_vehicles, [](const engine::Ref<Vehicle>& kart) { return kart && kart->isPlayer; });
    if (child == m_vehicles.end()) return;
    const auto index = static_cast<std::size_t>(child - m_vehicles.begin());
    if (index >= m_mapIcons.size() || !m_mapIcons[index]) return;
    const engine::Ref<engine::SceneObject> raised = m_mapIcons[index]->gameObject();
    if (!raised) return;
    // Sibling indexes compare only under one parent, so icons elsewhere are left out. With icons
    // at 4, 5 and 6 and the child's at 4, the child's moves to 6.
    int top = raised->transform().SiblingIndex();
    for (const engine::Ref<GuiClip>& icon : m_mapIcons) {
        const engine::Ref<engine::SceneObject> other = icon ? icon->gameObject() : nullptr;
        if (other && other->transform().parent() == raised->transform().parent()) {
            top = std::max(top, other->transform().SiblingIndex());
        }
    }
    raised->transform().SetSiblingIndex(top);
}

// A time trial shows the ghost's racer, tinted, as the second icon; alone, it shows no place.
void Hud::ShowTimeTrialLook() {
    const engine::Ref<TimeTrialManager> trial = race.TimeTrial();
    if (!trial) return;
    if (Global::Race().ttMode == TimeTrialMode::Solo) {
        for (const char* place : {"mcGuiTxtPlaceNumber", "mcGuiTxtPlaceNumberS", "mcGuiTxtPlaceNumber1",
                                  "mcGuiTxtPlaceNumber11", "mcGuiBasePlace"}) {
            SetControlVisible(place, false);
        }
    }
    const DataVehicle* ghost = trial->GetGhostData();
    // Without ghost data, icon 1 keeps the look that `OnCreate` gave it.
    if (!ghost || !m_mapIcons[1]) return;
    m_mapIcons[1]->GotoAndStop(ghost->guiId);
    if (const auto picture = m_mapIcons[1]->clip()) picture->SetTint(0.49f, 0.95f, 0.91f, 1);
}

// These three effects stay for the HUD's lifetime and are started and stopped as needed, so they
// are made with `once` false. `SetTurbo` drives the first, `ShowPowerup` the other two.
void Hud::CreateButtonEffects() {
    fxTurbo = AddEffect("guiFxBoost", GetControl(kTurboHolder), false);
    fxPowerup = AddEffect("guiFxPowerup", m_btnPowerup, false);
    fxCopyPowerup = AddEffect("guiFxMagnifyingGlass", m_btnPowerup, false);
    if (fxCopyPowerup) fxCopyPowerup->Stop();  // until a copy arrives
}

// Takes the result of a control lookup unchecked: a missing control, or one without a scene
// object, gives null. Callers must therefore check the effect before playing it.
engine::Ref<engine::ParticleSystem> Hud::AddEffect(const std::string& name, const engine::Ref<GuiControl>& under,
                                                   bool once) {
    const engine::Ref<engine::SceneObject> holder = under ? under->gameObject() : nullptr;
    return holder ? AddEffect(name, *holder, once) : nullptr;
}

// Clones the effect under `under`, at its origin and unrotated. Null means that the asset is
// missing or that the copy holds no particle system. An effect made with `once` removes itself, so
// its reference is for immediate use and not for keeping.
engine::Ref<engine::ParticleSystem> Hud::AddEffect(const std::string& name, engine::SceneObject& under, bool once) {
    const auto original = AssetManager::Load<engine::SceneObject>(AssetType::GAME_COMMON, name);
    if (!original) return nullptr;
    engine::SceneObject& copy = engine::Clone(*original, under.transform());
    copy.transform().SetLocalPosition({});
    copy.transform().SetLocalRotation(engine::Quat::Identity);
    if (once) copy.AddComponent<Pavo::Effect>();  // which takes it away when it has played
    return copy.GetComponentInChildren<engine::ParticleSystem>();
}

// The warning is a screen of its own, so `Update` and `Free` have to pass their calls on to it. It
// is put into its holder before it is positioned, because the position is relative to that holder.
void Hud::CreateWarning() {
    m_puAlert = Pavo::MakeScreen<Pavo::SScreen>("mcGuiWarning");
    if (const engine::Ref<GuiContent> holder = GetControl<GuiContent>("mcGuiWarning")) {
        holder->SetParentOf(m_puAlert->gameObject());
    }
    m_puAlert->SetPosition(0, 0);  // The middle of its holder.
    m_puAlert->SetVisible(false);
}

// Places the warning under the spot `offset` to the right of `car`, as the race camera sees it.
// When hiding, the other arguments are not read, so a null `car` will do. When showing without a
// car or camera, the icon still changes but the warning keeps its last position.
void Hud::ShowPowerupAlert(bool show, Powerup powerup, float offset, const engine::Transform* car, float /*ratio*/) {
    if (!m_puAlert) return;
    m_puAlert->SetVisible(show);
    if (!show) return;
    if (const auto icon = m_puAlert->GetControl<GuiClip>("mcGuiPowerup")) icon->GotoAndStop(static_cast<int>(powerup));
    const auto camera = race.Camera() ? race.Camera()->GetComponent<engine::Camera>() : nullptr;
    if (!car || !camera) return;
    const float width = Pavo::AppScreen::width();
    const engine::Vec3 seen = camera->WorldToViewportPoint(car->position() + car->right() * offset);
    // Viewport 0.5 is the middle of the screen. At a width of 1000, 0.7 gives 200 and is used as
    // it is; 1.2 gives 700, which the clamp below brings to 400.
    const float x = (seen.x - 0.5f) * width;
    const float half = width * 0.5f - kWarningInset;
    if (const auto signal = m_puAlert->GetControl("mcGuiSignal"); signal && signal->gameObject()) {
        // Tested on the unclamped `x`: after clamping, a source beyond the edge could not be told
        // from one right at the limit, and the signal would never turn sideways.
        const float turn = std::abs(x) > half ? (x > 0 ? 90.f : -90.f) : 0.f;
        signal->gameObject()->transform().SetLocalRotation(engine::Quat::Euler(0, 0, turn));
    }
    m_puAlert->SetPosition(std::clamp(x, -half, half), 0);
}

void Hud::CreateTurboButton() {
    // The cast drops any fraction of the configured coin count: one section for each whole coin.
    const int sections = static_cast<int>(race.Config().VehicleCommon().turboCoinsRequired);
    btnTurbo = MakeScreen<GuiTurboButton>(sections, "mcGuiButtonAction1", "mcGuiBtnTurbo",
                                          GuiTurboButton::BtnAction{this, &Hud::OnTurboButton});
    btnTurbo->PlaceIn(*this);
    // The glow must not take the touches meant for the button.
    if (const engine::Ref<GuiControl> glow = btnTurbo->GetControl("mcGuiEffect")) glow->SetInteractive(false);
}

// Frees the HUD's own screens and clips before the HUD itself. Each is checked, as the gem
// animation and the glide lesson exist only after their events.
void Hud::Free() {
    if (btnTurbo) btnTurbo->Free();
    if (m_puAlert) m_puAlert->Free();
    if (m_gemAnimation) m_gemAnimation->Free();
    if (glidingTutorialClip) glidingTutorialClip->Free();
    actMan.Free();
    ClearInstance();
    SScreen::Free();
}

// The kart whose figures the HUD shows, which need not be the player's. A camera that follows
// nothing gives null, and `Update` then leaves the race figures as they were.
engine::Ref<Vehicle> Hud::Followed() const {
    const engine::Ref<GameCamera> camera = race.Camera();
    return camera ? camera->tgVehicle : race.Player();
}

void Hud::Update(float dt) {
    SScreen::Update(dt);
    if (btnTurbo) btnTurbo->Update(dt);
    if (m_puAlert) m_puAlert->Update(dt);
    // `dt` is in milliseconds, while the delayed actions count seconds: a frame of 20 becomes
    // 0.02.
    actMan.Update(dt / 1000);
    if (glidingTutorialClip) glidingTutorialClip->Update(dt);
    if (m_gemAnimation) m_gemAnimation->Update(dt);
    if (const engine::Ref<Vehicle> kart = Followed()) {
        // Measured from the goal line rather than from the track's own zero: a kart at 120 with
        // the goal at 20 has gone 100 into the lap.
        lapDist.Value(kart->Distance() - race.Track().GoalDistance());
        ShowPowerup(*kart);
        ShowPlace(PlaceOf(*kart));
        // Must come before `UpdateTimeTrial`. With a single vehicle in the race this hides icon 1,
        // and the time trial then shows it again for the ghost.
        UpdateRaceBar(*kart);
        UpdateTimeTrial();
    }
    // Lifting every finger stops the steering.
    if (engine::Input::TouchCount() == 0) {
        // Sent on every frame without a touch, not only when the last finger lifts, so the input
        // handler gets repeated releases.
        OnReleaseLeft(false);
        OnReleaseRight(false);
    }
}

void Hud::ShowPowerup(const Vehicle& followed) {
    const int held = static_cast<int>(followed.Powerups().CurrentPowerup());
    // Value 0 means that nothing is held and shows frame 1; power-up n shows frame n + 1.
    if (m_powerupIcon) m_powerupIcon->GotoAndStop(held + 1);
    // `OnGlidingChange` has hidden the button and stopped its effect; going on would bring both
    // back in mid-air. After landing, the next frame sets them from what is held.
    if (m_IsGliding) return;
    if (m_btnPowerup) m_btnPowerup->SetVisible(held != 0);
    if (!fxPowerup) return;
    if (held != 0 && !fxPowerup->IsPlaying()) {
        fxPowerup->Play();
        // The flag is cleared as it is read, so a copied power-up gets its extra effect once, when
        // the main effect starts.
        if (std::exchange(m_useCopyFx, false) && fxCopyPowerup) fxCopyPowerup->Play();
    } else if (held == 0 && fxPowerup->IsPlaying()) {
        fxPowerup->Stop();
    }
}

// Against a ghost, the child is first until the ghost is further along.
int Hud::PlaceOf(const Vehicle& kart) const {
    const engine::Ref<TimeTrialManager> trial = race.TimeTrial();
    // Outside a ghost trial the race's own ranking counts.
    if (!trial || Global::Race().ttMode != TimeTrialMode::Ghost) return kart.RacePos;
    // Equal distances leave the child first.
    return trial->GetGhostDist() > kart.TotalRaceDistance() ? 2 : 1;
}

void Hud::UpdateTimeTrial() {
    const engine::Ref<TimeTrialManager> trial = race.TimeTrial();
    if (!trial) return;
    const GuiTimeTrial::Split time = GuiTimeTrial::ToTimeTrialFormat(trial->CurrTime());
    for (const char* text : {"mcGuiTxtTimer", "mcGuiTxtTimerS"}) {
        // The marks are replaced in the order given, by minutes, seconds and hundredths: 1 minute,
        // 5 seconds and 7 hundredths fill in as "1", "05" and "07".
        SetControlTextReplaceGroup(text, "STR_REP_HUD_TIME", {"#", "%", "&"},
                                   {fmt::format("{:01}", time.minutes), fmt::format("{:02}", time.seconds),
                                    fmt::format("{:02}", time.hundredths)});
    }
    const engine::Ref<GuiClip>& ghostIcon = m_mapIcons[1];
    if (Global::Race().ttMode != TimeTrialMode::Ghost || !ghostIcon || !m_mapFill) return;
    const float total = static_cast<float>(race.numLaps) * race.Track().TotalLapDistance();
    ghostIcon->SetVisible(true);
    // Uses the same scale as the icons in `UpdateRaceBar`, so that ghost and child compare on the
    // bar. With three laps of 400 the total is 1200, and a ghost at 300 stands a quarter of
    // `kMapWidth` along.
    ghostIcon->SetX(m_mapFill->x() + trial->GetGhostDist() / total * kMapWidth);
}

void Hud::ShowPlace(int place) {
    if (place < 1) return;  // Not placed before the first race frame.
    for (const char* text : kPlaceTexts) SetControlTextReplace(text, "STR_REP_HUD_PLACENUMBER", "#", place);
    // The suffix is a text of its own for each place, chosen by key: place 2 reads
    // "STR_REP_HUD_PLACE02".
    for (const char* text : kPlaceSuffixes) SetControlText(text, fmt::format("STR_REP_HUD_PLACE{:02}", place));
}

void Hud::UpdateRaceBar(const Vehicle& followed) {
    if (!m_mapFill) return;
    const float total = static_cast<float>(race.numLaps) * race.Track().TotalLapDistance();
    // The fill follows the kart on camera, whereas the icons below show every kart.
    m_mapFill->SetScaleX(followed.TotalRaceDistance() / total);
    for (std::size_t i = 0; i < m_mapIcons.size(); ++i) {
        const engine::Ref<GuiClip>& icon = m_mapIcons[i];
        if (!icon) continue;
        // False for icons beyond the number of karts, and for a kart whose reference has become
        // empty during the race.
        const bool shown = i < m_vehicles.size() && m_vehicles[i];
        icon->SetVisible(shown);
        if (!shown) continue;
        // The clamp keeps an icon on the bar when its kart is behind the start or has driven past
        // the full distance.
        const float share = std::clamp(m_vehicles[i]->TotalRaceDistance() / total, 0.f, 1.f);
        icon->SetX(m_mapFill->x() + share * kMapWidth);
    }
}

// `lap` is the finished lap, from 0. In a time trial every call shows the timer, even one that
// leaves the bar alone.
void Hud::OnLapComplete(int lap, bool updateBar) {
    if (Global::Race().gameMode == RaceMode::Time) ShowTimeRecord(true);
    if (!updateBar) return;
    if (lap >= 0 && lap < static_cast<int>(m_barFlags.size())) {
        m_barFlags[static_cast<std::size_t>(lap)]->GotoAndStop(kFlagReached);
    }
    // The tutorial marks its flags but gets no lap message or effect.
    if (Global::Race().gameMode == RaceMode::Tutorial) return;
    if (lap < 0 || lap >= static_cast<int>(std::size(kLapMessages))) return;
    CreateMessage(kLapMessages[lap]);
    if (const engine::Ref<GuiGame> screen = GuiGame::instance(); screen && screen->canvasHud()) {
        AddEffect("guiFxLap", *screen->canvasHud()->gameObject(), true);
    }
}

void Hud::SetCoins(int coins) {
    for (const char* text : {"mcGuiTxtCoins", "mcGuiTxtCoinsS"}) {
        SetControlTextReplace(text, "STR_REP_HUD_COINS", "#", coins);
    }
}

void Hud::SetMagicalTokens(int count) {
    // A count of 0 leaves the gem display untouched; it does not clear it.
    if (count <= 0) return;
    const engine::Ref<GuiControl> base = GetControl("mcGuiBaseGem");
    if (!base || !base->gameObject()) return;
    // The earlier count's clip has to go first, or it would stay beneath the new one with no
    // reference left to free it.
    if (m_gemAnimation) m_gemAnimation->Free();
    m_gemAnimation = Common::AddClip(fmt::format("gui_hud_base_magicalgems_{}", count), *base->gameObject(), {});
    if (const auto shine = AddEffect("guiFxMSTokensRectangle", *base->gameObject(), true)) {
        shine->Stop();
        shine->Play();
    }
}

// The button glows while the meter is full; each step towards full gives a burst of its own.
void Hud::SetTurbo(float fill, bool showFx) {
    if (!btnTurbo) return;
    btnTurbo->SetFill(fill);
    btnTurbo->SetControlVisible("mcGuiEffect", fill >= 1);
    // The checks of `IsPlaying` let this be called repeatedly at the same fill without restarting
    // the glow.
    if (fxTurbo && fill < 1 && fxTurbo->IsPlaying()) fxTurbo->Stop();
    if (fxTurbo && fill >= 1 && !fxTurbo->IsPlaying()) fxTurbo->Play();
    // At fill 0.5 with `showFx` a burst plays; at 0 or 1 none does. Each is a fresh copy that
    // removes itself.
    if (fill > 0 && fill < 1 && showFx) AddEffect("guiFxBoostCharge", GetControl(kTurboHolder), true);
}

// Swaps the power-up controls for the glide effect and back, and on the first glide of a save
// shows the steering lesson.
void Hud::OnGlidingChange(bool gliding) {
    m_IsGliding = gliding;
    if (m_btnPowerup) m_btnPowerup->SetVisible(!gliding);
    if (m_powerupIcon) m_powerupIcon->SetVisible(!gliding);
    if (fxPowerup) fxPowerup->Stop();
    if (!gliding) {
        // The object outlives the stop for a moment so that the effect need not vanish abruptly.
        // Dropping the reference lets a new glide make its own effect meanwhile.
        if (fxGliding) engine::Destroy(fxGliding->object(), kGlideFxAfterlife);
        if (fxGliding) fxGliding->Stop();
        fxGliding = nullptr;
        return;
    }
    fxGliding = AddEffect("guiFxGliding", *gameObject(), false);
    if (fxGliding) fxGliding->Play();
    const engine::Ref<SaveManager> save = SaveManager::instance();
    // Without a save there is no telling whether the lesson was seen, so it is left out.
    if (!save || save->GlidingTutorialSeen()) return;
    // The lesson's layout is measured from the screen's top-left corner; like every added clip, it lets touches
    // through.
    glidingTutorialClip =
        Common::AddClip("mcGuiTutorialsSteer", *gameObject(), CalculateOffset(0, 0), Global::LAYER_UI);
    actMan.AddCallback({this,
                        [this] {
                            // The reference is reset along with the clip, so that neither `Update`
                            // nor `Free` touches a lesson that is already gone.
                            if (glidingTutorialClip) glidingTutorialClip->Free();
                            glidingTutorialClip.Reset();
                        }},
                       kGlideTutorialSeconds);
    // Changes the record in memory only; it reaches the disk with the next `Save`.
    save->SetGlidingTutorialSeen(true);
}

void Hud::ShowTurbo(bool show) {
    if (btnTurbo) btnTurbo->SetVisible(show);
}

void Hud::ShowTimeRecord(bool show) {
    for (const char* control : {"mcGuiBaseTimer", "mcGuiTxtTimer", "mcGuiTxtTimerS"}) SetControlVisible(control, show);
}

// Messages live on the game screen's HUD canvas, not in this screen's layout. Without that canvas
// the result is null, which `ShowCountdown` relies on.
engine::Ref<GuiEffect> Hud::CreateMessage(const std::string& clipName, float scale) {
    const engine::Ref<GuiGame> screen = GuiGame::instance();
    if (!screen || !screen->canvasHud()) return nullptr;
    return CreateGuiEffect(clipName, *screen->canvasHud(), scale);
}

void Hud::OnMagicalDoorReached() {
    // Reads and sets the flag in one step: later arrivals at the door show nothing for as long as
    // this HUD lives.
    if (std::exchange(m_magicalMessageDisplayed, true)) return;
    CreateMessage("mcGuiMessageMagicalSecrets");
}

void Hud::ShowWaterVignette(bool show) {
    if (waterVignette) waterVignette->SetActive(show);
}

void Hud::ShowCountdown() {
    if (const engine::Ref<GuiEffect> countdown = CreateMessage("mcGuiCountdown")) {
        countdown->SetCallback({this, &Hud::OnCountdownEnd});
    } else {
        // With no countdown there would be no end callback, and the race would never start; so it
        // starts right away.
        race.OnRaceStart();
    }
}

void Hud::OnCountdownEnd(GuiEffect& countdown) {
    // It goes at once: its numbers would otherwise show under "Go!" until the HUD's next frame.
    countdown.Free();
    // Nothing may use `countdown` from here on, as it has been freed.
    CreateMessage("mcGuiMessageGo");
    race.OnRaceStart();
}

// Tells the buttons apart by control name, so renaming one in the layout cuts it off from its
// action. Turbo presses also arrive here through `OnTurboButton`.
void Hud::OnUIPress(GuiControl& control, EventData eventData) {
    SScreen::OnUIPress(control, eventData);
    if (control.name() == "mcGuiBtnPowerup") {
        // The tutorial hears of the press before the power-up is activated, and even when there is
        // no player kart.
        if (const engine::Ref<TutorialManager> tutorial = race.Tutorial()) {
            tutorial->OnUserInput(TutorialPhase::UserInput::Powerup);
        }
        if (const engine::Ref<Vehicle> player = race.Player()) player->ActivatePowerup();
    } else if (control.name() == "mcGuiBtnTurbo") {
        OnPressTurbo();
    } else if (control.name() == "mcGuiBtnPause") {
        race.Paused(true);
        if (const engine::Ref<GuiGame> screen = GuiGame::instance()) screen->AddPopup(MakeScreen<GuiPopupPause>());
    }
}

// The turbo button is a separate screen with its own callback; this leads its press into the same
// dispatch as the others, with empty event data.
void Hud::OnTurboButton(GuiControl& control) { OnUIPress(control, {}); }

engine::Ref<GuiControl> Hud::SteeringButton(bool right) const { return GetControl(right ? kSteerRight : kSteerLeft); }

// The steering buttons steer while they are held: their presses and releases, not their clicks, which come only once
// the finger lifts.
void Hud::ListenToTheSteering() {
    const struct {
        const char* name;
        void (Hud::*press)(bool);
        void (Hud::*release)(bool);
    } sides[] = {{kSteerLeft, &Hud::OnPressLeft, &Hud::OnReleaseLeft},
                 {kSteerRight, &Hud::OnPressRight, &Hud::OnReleaseRight}};
    for (const auto& [name, press, release] : sides) {
        const engine::Ref<GuiButton> button = GetControl<GuiButton>(name);
        // A side without a usable button is skipped, and the other is still connected.
        if (!button || !button->Button()) continue;
        // `press` is captured by value because the callback outlives `sides`, which is gone when
        // this method returns. These buttons steer without drift.
        button->SetPressedCallback({this, [this, press](const engine::PointerEvent&) { (this->*press)(false); }});
        button->SetReleasedCallback({this, [this, release](const engine::PointerEvent&) { (this->*release)(false); }});
    }
}

// Steering and turbo act on the player's kart, even while the camera follows another.
void Hud::OnPressLeft(bool drift) {
    if (const engine::Ref<Vehicle> player = race.Player()) player->InputHandler().OnPressLeft(drift);
}

void Hud::OnPressRight(bool drift) {
    if (const engine::Ref<Vehicle> player = race.Player()) player->InputHandler().OnPressRight(drift);
}

void Hud::OnReleaseLeft(bool drift) {
    if (const engine::Ref<Vehicle> player = race.Player()) player->InputHandler().OnReleaseLeft(drift);
}

void Hud::OnReleaseRight(bool drift) {
    if (const engine::Ref<Vehicle> player = race.Player()) player->InputHandler().OnReleaseRight(drift);
}

void Hud::OnPressTurbo() {
    if (const engine::Ref<Vehicle> player = race.Player()) player->InputHandler().OnPressTurbo();
}

void Hud::OnReleaseTurbo() {
    if (const engine::Ref<Vehicle> player = race.Player()) player->InputHandler().OnReleaseTurbo();
}

}  // namespace Zipwick
