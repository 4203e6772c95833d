/*
 * Runs the shop where the chosen racer's stats are upgraded: it reads coins and purchase counts
 * from the save, draws them on bars and buttons, and turns a press on a buy button into a saved
 * purchase plus a timed show. Presses come in through `OnPress`; `OnUpgrade` changes the save
 * first and then queues a script on `actMan`, which `Update` drives. `touchEnabled` is the lock
 * shared by the scripts and the press handling, so a purchase or a tip runs to its end before the
 * next press counts. Leaving only starts the closing transition, and `OnFinishScreen` then picks
 * the next screen from the last pressed control.
 */
#include "games/kart/screens/GuiUpgrades.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "frameworks/pavo/actions/Actions.h"
#include "frameworks/pavo/actions/Script.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetBundleManager.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/bundles/BundleTraits.h"
#include "frameworks/pavo/gui/GuiButton.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/gui/GuiContent.h"
#include "frameworks/pavo/gui/GuiText.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/util/Effect.h"
#include "games/kart/BundleNames.h"
#include "games/kart/race/data/Settings.h"
#include "games/kart/race/save/SaveManager.h"
#include "games/kart/race/session/Global.h"
#include "games/kart/screens/GuiCharSelect.h"
#include "games/kart/screens/GuiManager.h"
#include "games/kart/screens/MessagePopups.h"
#include "games/kart/screens/UiSound.h"
#include "games/kart/world/presentation/MaterialSwapper.h"
#include "platform/animation/Animator.h"
#include "platform/core/Strings.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Pointers.h"

namespace Zipwick {
namespace {

using namespace Pavo;
using Stat = DataVehicle::Stat;

constexpr const char* kBack = "mcGuiBtnBack";
constexpr const char* kCoinsBase = "mcGuiCoinsBase";
constexpr const char* kCoinFx = "upg_fx";
constexpr const char* kCoinOutFx = "upg_fx_out";
constexpr int kInterfaceLayer = 5;
constexpr float kCanvasPlaneDistance = 2;
constexpr float kCoinWaitMs = 750, kCoinFlightMs = 600, kBarFillMs = 500;
constexpr float kCostClipOffset = 60;  ///< The coin lands this far left of the stat's price.
constexpr float kLevelUpAhead = 15;    ///< The level-up effect stands this far in front of the racer.
constexpr float kShineEveryMs = 650, kPaintjobMs = 1900, kAfterPaintjobMs = 1500, kSecondTipAfterMs = 300;
constexpr float kFirstTipAfterMs = 400, kHandsTouchAfterMs = 200;
constexpr int kMaxedAbove = 2;  ///< A stat bought more often than this is at its top.
constexpr int kSuperchargedAbove = 2;
constexpr int kPacerlings = 0, kEmberkin = 12;

/// The controls of a stat, in the order of `DataVehicle::Stat`.
struct StatControls {
    const char* buy;
    const char* cost;
    const char* costText;
    const char* glow;
    const char* bar;
};
// The row number is the stat's number, both when `OnPress` turns a button into a `Stat` and when
// the member arrays are filled. The table must therefore keep the enum's order and have exactly
// `DataVehicle::kStats` rows, although the buttons' own numbers run differently.
constexpr StatControls kStatControls[] = {
    {"mcGuiBtnBuy02", "mcGuiCost02", "mcGuiTxtCostAcceleration", "mcGuiGlowBarAcceleration1", "mcGuiBarAcceleration"},
    {"mcGuiBtnBuy01", "mcGuiCost01", "mcGuiTxtCostSpeed", "mcGuiGlowBarSpeed", "mcGuiBarSpeed"},
    {"mcGuiBtnBuy03", "mcGuiCost03", "mcGuiTxtCostHandling", "mcGuiGlowBarHandling", "mcGuiBarHandling"},
    {"mcGuiBtnBuy04", "mcGuiCost04", "mcGuiTxtCostWeight", "mcGuiGlowBarWeight", "mcGuiBarWeight"},
};

// Returns the end of the table, not null, when the control is no buy button, so callers compare
// with `std::end(kStatControls)` before they use the result.
const StatControls* BuyControl(const std::string& controlName) {
    return std::ranges::find(kStatControls, controlName, &StatControls::buy);
}

bool IsLeave(const std::string& controlName) {
    return controlName == "mcGuiBtnNext" || controlName == "mcGuiBtnCharacter";
}
/// The shines of a racer's last upgrade run along the buttons, top to bottom.
constexpr Stat kShineOrder[] = {Stat::MaxSpeed, Stat::Accel, Stat::Handling, Stat::Weight};

std::size_t At(Stat stat) { return static_cast<std::size_t>(stat); }
/// The stat whose button the first visit's hand points at: the one whose first purchase it waits for.
constexpr Stat kTipStat = Stat::Accel;

const char* BackgroundFor(RaceMode mode) {
    switch (mode) {
        case RaceMode::Free: return "patternFlag";
        case RaceMode::Cup: return "patternCup";
        case RaceMode::Time:
        case RaceMode::Tutorial: return "patternClock";
    }
    return "patternClock";
}

// Searches depth first and returns the first match, or null. The root's own name is not tested.
engine::Ref<engine::SceneObject> ChildNamed(engine::SceneObject& root, std::string_view name) {
    for (const engine::Ref<engine::Transform>& child : root.transform().Children()) {
        engine::SceneObject& object = child->object();
        if (object.name() == name) return object;
        if (const auto found = ChildNamed(object, name)) return found;
    }
    return nullptr;
}

void SetLayerOfAll(engine::SceneObject& root, int layer) {
    root.SetLayer(layer);
    for (const engine::Ref<engine::Transform>& child : root.transform().Children())
        SetLayerOfAll(child->object(), layer);
}

void ShowRenderer(engine::SceneObject& model, std::string_view child, bool shown) {
    if (const auto part = ChildNamed(model, child)) {
        if (const auto renderer = part->GetComponent<engine::Renderer>()) renderer->SetEnabled(shown);
    }
}

// Clamping `t` keeps a late tween step from overshooting: from 10 to 30, a `t` of 0.5 gives 20 and
// a `t` of 1.2 still gives 30.
float Lerp01(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.f, 1.f); }

}  // namespace

// The order matters: `racerData` comes first because the model, the costs and the bars are read
// from it, and the bars must exist before `UpdateStatBars`, which uses them without a null check.
// The controls may be missing from the layout, so their references are tested wherever they are
// used.
void GuiUpgrades::OnCreate() {
    AddOrvantElement(BackgroundFor(Global::Race().gameMode), AssetType::COMMON);
    SApplication::PlaySound(Global::MUS_MAIN_MENU);
    const ConfigZazuvIvadad& config = Settings::data();
    if (const DataVehicle* racer = config.GetDataVehicle(SaveManager::instance()->RacerId())) racerData = *racer;
    fxGlow = GetControl<GuiClip>("FxGlow");
    const DataVehicle global = config.GetGlobalStats();
    for (std::size_t stat = 0; stat < std::size(kStatControls); ++stat) {
        const StatControls& names = kStatControls[stat];
        btnsUpgrade[stat] = GetControl<GuiButton>(names.buy);
        clipsCost[stat] = GetControl<GuiClip>(names.cost);
        txtsCost[stat] = GetControl<GuiText>(names.costText);
        clipsGlow[stat] = GetControl<GuiClip>(names.glow);
        const auto which = static_cast<Stat>(stat);
        // The range comes from the global stats and not from this racer's, so that the bars of
        // different racers can be compared on one scale.
        statBars[stat] = MakeScreen<GuiStatBar>("mcGuiBar", global.GetMinStat(which, 0), global.GetMaxStat(which, 0));
        if (const auto holder = GetControl<GuiContent>(names.bar)) holder->SetParentOf(statBars[stat]->gameObject());
        statBars[stat]->SetPosition(0, 0);  // The middle of the holder.
    }
    if (const auto canvasObject = engine::SceneObject::Find("FgCanvas")) {
        fgCanvas = canvasObject->GetComponent<engine::Canvas>();
        const auto router = GuiManager::instance();
        if (fgCanvas && router) fgCanvas->SetWorldCamera(router->Camera());
        if (fgCanvas) fgCanvas->SetPlaneDistance(kCanvasPlaneDistance);
    }
    InitCharacter();
    UpdateCoins();
    UpdateStatBars();
    // `OnStopScreen` takes this back when the first-upgrade tip is due.
    touchEnabled = true;
    if (fxGlow) {
        fxGlow->GotoAndStop(1);
        fxGlow->SetVisible(false);
    }
}

// A reference into the save itself: changes made through it last beyond this run only after
// `SaveManager::Save`.
UpgradeData& GuiUpgrades::Upgrades() const { return SaveManager::instance()->GetUpgradeData(racerData.vehicleId); }

// The racer's model stands where the scene's marker of that racer says, inside the screen's "mcGuiVehicle".
void GuiUpgrades::InitCharacter() {
    const std::string& id = racerData.vehicleId;
    const auto prefab =
        AssetManager::LoadVehicleAsset<engine::SceneObject>(Zipwick::BundleKinds::UI_KART, id, "ui_" + id);
    // Without a model the screen still works; `charModel` stays null, which is why the later steps
    // test it.
    if (!prefab) return;
    const engine::Ref<engine::SceneObject> reference = engine::SceneObject::Find(id + "Rot");
    charModel = engine::Clone(*prefab);
    SetLayerOfAll(*charModel, kInterfaceLayer);
    if (const auto figure = ChildNamed(*charModel, "charModel"))
        charAnimator = figure->GetComponent<engine::Animator>();
    // Only this series sets `charBone`, and with it switches on the part of `Update` that makes
    // the rider follow the bone.
    if (racerData.series == kEmberkin) charBone = ChildNamed(*charModel, "Char");
    for (const auto& [fx, name] :
         {std::pair{&fxPaintjobIn1, "guiFxPaintjob1In"}, {&fxPaintjobIn2, "guiFxPaintjob2In"}}) {
        if (const auto object = ChildNamed(*charModel, name)) *fx = object->GetComponent<engine::ParticleSystem>();
    }
    if (const auto holder = GetControl<GuiContent>("mcGuiVehicle")) holder->SetParentOf(charModel);
    if (reference) {
        engine::Transform& place = charModel->transform();
        place.SetLocalScale(reference->transform().localScale());
        place.SetLocalRotation(reference->transform().rotation());
        // The marker's position is added to the one the model has inside its holder, so the model
        // must be parented before this. A model at (1, 2, 0) with a marker at (0, 3, 0) ends at
        // (1, 5, 0).
        place.SetPosition(place.position() + reference->transform().position());
    }
    // Must be known before `ShowPaintjob`, which asks `ChangesCarAtTopLevel` whether there is a
    // second car to show.
    isStatic = static_cast<bool>(ChildNamed(*charModel, "staticModel"));
    ShowPaintjob(Upgrades().Level());
    // This racer's fire is switched on at every level, not only after an upgrade.
    if (id == "Wispel") {
        if (const auto fire = ChildNamed(*charModel, "UpgradeFire")) fire->SetActive(true);
    }
}

// False for the racers that keep one car at all levels: a whole series, one single racer, and any
// model with a "staticModel" child. They still get new materials.
bool GuiUpgrades::ChangesCarAtTopLevel() const {
    return racerData.series != kPacerlings && racerData.vehicleId != "Skyhop" && !isStatic;
}

// The paint job of `level`; above the second most racers also drive their supercharged car.
void GuiUpgrades::ShowPaintjob(int level) {
    if (!charModel) return;
    MaterialSwapper::SwapInRacer(*charModel, racerData.vehicleId, level, false, "");
    if (!ChangesCarAtTopLevel()) return;
    const bool supercharged = level > kSuperchargedAbove;
    // Both renderers are set on every call, so going back from level 3 to 2, as the paint job's
    // flashing does, brings the normal car back.
    ShowRenderer(*charModel, "CarNormalLOD0", !supercharged);
    ShowRenderer(*charModel, "CarSuperChargeLOD0", supercharged);
}

void GuiUpgrades::UpdateCoins() {
    SetControlTextReplace("mcGuiTxtCoins", "STR_REP_SCREENS_COINS", "#", SaveManager::instance()->Coins());
}

// Rebuilds the bars, buttons, prices and name from the save, so it can be called after any change.
// It also enables each button that the coins can pay for, which undoes an earlier
// `EnableUpgradeBtns(false)`.
void GuiUpgrades::UpdateStatBars() {
    UpdateCoins();
    const DataVehicleCommon& common = Settings::data().VehicleCommon();
    const UpgradeData& upgrades = Upgrades();
    const int coins = SaveManager::instance()->Coins();
    for (std::size_t i = 0; i < statBars.size(); ++i) {
        const auto stat = static_cast<Stat>(i);
        const int count = upgrades.GetUpgrade(stat);
        // The first value is the stat now, the second the stat after one more purchase: with two
        // purchases made, the bar shows the values for 2 and 3.
        statBars[i]->SetBarValue(racerData.GetStat(stat, count, 0, true, common),
                                 racerData.GetStat(stat, count + 1, 0, true, common));
        // Counts 0 to 2 can still buy; the third purchase makes the count 3 and swaps the button
        // and the price clip for the glow.
        const bool maxed = count > kMaxedAbove;
        statBars[i]->SetMaxed(maxed);
        if (btnsUpgrade[i]) btnsUpgrade[i]->SetVisible(!maxed);
        if (clipsCost[i]) clipsCost[i]->SetVisible(!maxed);
        if (clipsGlow[i]) clipsGlow[i]->SetVisible(maxed);
        if (maxed) {
            if (txtsCost[i]) txtsCost[i]->SetText("STR_REP_SCREENS_UPGRADES_MAX");
            // Skips the price, so a cost is only looked up for counts 0 to 2.
            continue;
        }
        const int cost = racerData.GetUpgradeCost(stat, count);
        // Having exactly the price is enough, which agrees with the test in `OnUpgrade`.
        if (btnsUpgrade[i]) btnsUpgrade[i]->SetEnabled(coins >= cost);
        SetControlTextReplace(kStatControls[i].costText, "STR_REP_SCREENS_UPGRADES_COST", "#", cost);
    }
    SetControlText("mcGuiTxtCharacterName", fmt::format("STR_REP_COMMON_CHARACTER_{:02}", racerData.guiId));
}

void GuiUpgrades::EnableUpgradeBtns(bool enable) {
    for (const engine::Ref<GuiButton>& button : btnsUpgrade) {
        if (button) button->SetEnabled(enable);
    }
}

// While the lock is set, Back and Next are refused as well as the buy buttons, so the player
// cannot leave in the middle of a purchase's show.
bool GuiUpgrades::TakesPress(const std::string& controlName) const {
    return touchEnabled && MenuScreen::TakesPress(controlName);
}

std::optional<int> GuiUpgrades::PressSound(const std::string& controlName) const {
    if (controlName == kBack) return UiSound(Global::SND_UI_BACK);
    if (IsLeave(controlName)) return UiSound(Global::SND_UI_PLAY);
    if (BuyControl(controlName) != std::end(kStatControls)) return UiSound(Global::SND_UI_CLICK);
    return std::nullopt;
}

void GuiUpgrades::OnPress(const std::string& controlName) {
    // This only starts the closing; where it leads is decided in `OnFinishScreen`.
    if (controlName == kBack || IsLeave(controlName)) return OnResumeScreen();
    const auto bought = BuyControl(controlName);
    if (bought == std::end(kStatControls)) return;
    // The distance from the start of the table is the stat: "mcGuiBtnBuy03" sits in row 2 and so
    // buys the stat with the value 2.
    OnUpgrade(static_cast<Stat>(bought - std::begin(kStatControls)), racerData);
}

// The purchase is saved at once; the sequence only shows it.
void GuiUpgrades::OnUpgrade(Stat stat, const DataVehicle& data) {
    SaveManager& save = *SaveManager::instance();
    UpgradeData& upgrades = save.GetUpgradeData(data.vehicleId);
    // The price depends on how many were bought before, so it is read before `ModifyUpgrade`
    // raises the count.
    const int cost = data.GetUpgradeCost(stat, upgrades.GetUpgrade(stat));
    // The buttons are already disabled when coins are short, but the first-visit tip reaches this
    // through a direct `OnPress` call, so the check here is what keeps the balance from going
    // below zero.
    if (save.Coins() < cost) return;
    const int oldLevel = upgrades.Level();
    save.SetCoins(save.Coins() - cost);
    UpdateCoins();
    upgrades.ModifyUpgrade(stat, 1);
    // `upgrades` refers to the saved data, so `Level()` already counts this purchase here, while
    // `oldLevel` was read before it.
    const bool paintjobChange = oldLevel < upgrades.Level();
    GuiStatBar& bar = *statBars[At(stat)];
    const float newValue = data.GetStat(stat, upgrades.GetUpgrade(stat), 0, true, Settings::data().VehicleCommon());
    // The fill starts from what the bar shows now; the save already holds the new count.
    const float oldValue = bar.GetBarValue();
    // Locked until the script's last step. A purchase without a new paint job takes 750 + 600 +
    // 500 = 1850 ms.
    touchEnabled = false;
    EnableUpgradeBtns(false);

    const engine::Ref<GuiControl> coinsBase = GetControl(kCoinsBase);
    const engine::Vec2 start = coinsBase ? engine::Vec2{coinsBase->GetX(), coinsBase->GetY()} : engine::Vec2{};
    const engine::Ref<GuiClip> costClip = clipsCost[At(stat)];
    const engine::Vec2 end =
        costClip ? engine::Vec2{costClip->GetX() - kCostClipOffset, costClip->GetY()} : engine::Vec2{};
    Pavo::Script script(*this);
    script
        .Then([this, start] {
            AddOrvantFx<Pavo::Effect>(kCoinFx, "guiFxCoin", start.x, start.y, AssetType::COMMON);
            SApplication::PlaySound(Global::SND_GEM_UPGRADE);
        })
        .Wait(kCoinWaitMs)
        // The coin flies on a curve: fast sideways at first, and downwards at the end.
        .Tween(kCoinFlightMs,
               [this, start, end](float t) {
                   // Halfway through, at `t` = 0.5, the sideways part is (2 - 0.5) * 0.5 = 0.75
                   // and the vertical part 0.25: from (0, 0) to (100, 200) the coin is then at
                   // (75, 50).
                   MoveOrvantFx(kCoinFx, Lerp01(start.x, end.x, (2 - t) * t), Lerp01(start.y, end.y, t * t));
               })
        .Then([this, end] {
            RemoveOrvantFx(kCoinFx);
            AddOrvantFx<Pavo::Effect>(kCoinOutFx, "guiFxCoinOut", end.x, end.y, AssetType::COMMON);
        })
        .Then([this, oldLevel] {
            if (charModel) {
                // The effect is numbered by the level being worked towards, from 1: a purchase
                // made at level 0 shows "guiFxLevelUp1", whether or not it completes that level.
                const std::string name = "guiFxLevelUp" + std::to_string(oldLevel + 1);
                if (const auto fx = AssetManager::Load<engine::SceneObject>(AssetType::COMMON, name)) {
                    engine::SceneObject& levelUp = engine::Clone(*fx);
                    levelUp.AddComponent<Pavo::Effect>();
                    const engine::Transform& model = charModel->transform();
                    levelUp.transform().SetPosition(model.position() + model.forward() * kLevelUpAhead);
                }
            }
            SApplication::PlaySound(Global::SND_UPGRADE);
        })
        .Tween(kBarFillMs,
               [stat, this, oldValue, newValue](float t) {
                   // Only the first value moves; the second stays at the new value as the mark to
                   // be reached. From 2 to 3, the bar stands at 2.5 when `t` is 0.5.
                   statBars[At(stat)]->SetBarValue(oldValue + t * (newValue - oldValue), newValue);
               })
        .Then([this, paintjobChange] {
            UpdateStatBars();
            // `UpdateStatBars` has just enabled the affordable buttons again, and the paint job's
            // steps are still to come.
            if (paintjobChange) EnableUpgradeBtns(false);
        });
    // Added between the bar's fill and the unlocking step, so the lock also covers the paint job.
    if (paintjobChange) AddPaintjobSteps(script, oldLevel);
    script
        .Then([this] {
            UpdateStatBars();
            touchEnabled = true;
        })
        .RunOn(actMan);
    // Saving comes after `AddPaintjobSteps`, which may clear the first-paint-job flag; the coins,
    // the upgrade and that flag then go out in one write.
    save.Save();
}

void GuiUpgrades::AddPaintjobSteps(Pavo::Script& steps, int oldLevel) {
    SaveManager& save = *SaveManager::instance();
    // Read while the script is being built, after the purchase was entered, so it is already true
    // for the last one.
    const bool fullyUpgraded = Upgrades().IsMaxed();
    if (fullyUpgraded) {
        for (int i = 0; i < static_cast<int>(std::size(kShineOrder)); ++i) {
            const Stat stat = kShineOrder[i];
            // The steps run one after another, so the shines start 650, 1300, 1950 and 2600 ms
            // into this part and the flashing waits for all four.
            steps.After(kShineEveryMs, [this, stat, i] {
                if (clipsGlow[At(stat)]) CreateShineFx(*clipsGlow[At(stat)]);
                // The sounds are numbered from 1, so the four shines play the suffixes "_1" to
                // "_4" in the order of `kShineOrder`.
                SApplication::PlaySound(std::string(Global::SND_UPGRADE) + "_" + std::to_string(i + 1));
            });
        }
    }
    const engine::Ref<engine::ParticleSystem> fxIn = fullyUpgraded ? fxPaintjobIn2 : fxPaintjobIn1;
    steps
        .Then([this, fxIn] {
            PlayFx(fxIn);
            SApplication::PlaySound(Global::SND_UPGRADE_SWOOSH);
            // From here `Update` does the flashing, frame by frame, until the next step clears the
            // flag.
            animatePaintjob = true;
            paintjobTimer = PAINTJOB_ANIM_INTERVAL;
            paintjobLevel = Upgrades().Level();
        })
        .After(kPaintjobMs,
               [this] {
                   SApplication::PlaySound(Global::SND_UPGRADE_MAX);
                   animatePaintjob = false;
                   // The flashing may have stopped on the old paint job, so the new one is set
                   // explicitly.
                   ShowPaintjob(Upgrades().Level());
               })
        .WaitUntil([fxIn] { return !fxIn || !fxIn->IsPlaying(); })
        .Then([this] {
            if (charAnimator) charAnimator->SetTrigger("Idle");
            SApplication::PlaySound("VO_" + engine::Strings::Upper(racerData.vehicleId) + "_PODIUM");
        })
        .Wait(kAfterPaintjobMs);
    // Shown once per save, on the purchase that takes a racer from level 0 to its first paint job.
    // The flag is cleared now and not when the popup opens, so that the caller's `Save` includes
    // it.
    if (oldLevel == 0 && save.FirstPaintjob()) {
        save.SetFirstPaintjob(false);
        steps.After(kSecondTipAfterMs, [this] {
            AddPopup(MakeScreen<GuiPopupTutUpgrades>("mcGuiPopupUpgrades", "STR_REP_POPUP_UPGRADES_INFO2"));
        });
    }
}

void GuiUpgrades::PlayFx(engine::Ref<engine::ParticleSystem> fx) {
    if (!fx) return;
    // The effect's object may be inactive in the model, so it is activated before it plays.
    fx->object().SetActive(true);
    fx->Play();
}

void GuiUpgrades::CreateShineFx(const GuiControl& parent) {
    engine::Owned<SAnimation> shine = SApplication::GetAnimation("guiFxBar");
    if (const engine::Ref<engine::SceneObject> root = gameObject()) shine->SetParent(root);
    shine->SetPosition(parent.GetX(), parent.GetY());
    shine->SetLoop(false);
    shine->GotoAndPlay(1, false);
    // The list owns the shines: `Update` advances them, and they stay in it after they have
    // played, until `Free`.
    fxs.push_back(std::move(shine));
}

// Every flash shows the old and the new paint job in turn.
void GuiUpgrades::AnimatePaintjobChange(float dt) {
    // The flashing lasts 1900 ms with 250 ms between swaps, so there are at most seven swaps. Time
    // past zero is dropped, and a long frame makes one swap, not several.
    paintjobTimer -= dt;
    if (paintjobTimer > 0) return;
    paintjobTimer = PAINTJOB_ANIM_INTERVAL;
    ++paintjobCounter;
    // An odd count shows the previous level and an even one the new level. The counter is not
    // reset between paint jobs, so a later one may begin with either.
    ShowPaintjob(paintjobCounter % 2 == 1 ? paintjobLevel - 1 : paintjobLevel);
}

engine::Ref<SScreen> GuiUpgrades::AddPopup(engine::Owned<SScreen> popup) {
    const engine::Ref<SScreen> added = MenuScreen::AddPopup(std::move(popup));
    // Popups move to the foreground canvas when the scene has one; otherwise they stay where the
    // base class put them.
    if (added && fgCanvas) added->SetParent(fgCanvas->object(), false);
    return added;
}

// The first visit on which the child can pay for an upgrade shows how, once.
void GuiUpgrades::OnStopScreen() {
    MenuScreen::OnStopScreen();
    SaveManager& save = *SaveManager::instance();
    // When the coins are short the flag stays set, so the tip is tried again on a later visit. The
    // price is that of the first purchase, whatever this racer already has.
    if (!save.FirstUpgrade() || save.Coins() < racerData.GetUpgradeCost(kTipStat, 0)) return;
    save.SetFirstUpgrade(false);
    // Locked through the whole first tip; the script unlocks it 200 ms after the hand appears.
    touchEnabled = false;
    save.Save();
    // Each popup has to be dropped before the script goes on, so the hand never comes up over the
    // first tip.
    const auto noPopup = [this] { return !popup(); };
    Pavo::Script(*this)
        .After(
            kFirstTipAfterMs,
            [this] { AddPopup(MakeScreen<GuiPopupTutUpgrades>("mcGuiPopupUpgrades", "STR_REP_POPUP_UPGRADES_INFO")); })
        .WaitUntil(noPopup)
        .Then([this] {
            engine::Owned<GuiPopupTutUpgrades> hands = MakeScreen<GuiPopupTutUpgrades>("mcGuiPopupUpgradesHands", "");
            hands->onTouched = {this, &GuiUpgrades::OnHandsTouched};
            // The screen takes presses 200 ms after the hand came; so does the button that it points at.
            hands->closesEarly = [this](engine::Vec2 at) { return touchEnabled && OnTipButton(at); };
            AddPopup(std::move(hands));
            if (!fxGlow) return;
            fxGlow->SetVisible(true);
            fxGlow->GotoAndPlay(1);
        })
        .After(kHandsTouchAfterMs, [this] { touchEnabled = true; })
        .WaitUntil(noPopup)
        .Then([this] {
            if (fxGlow) fxGlow->SetVisible(false);
            // The purchase waits until the hand popup has gone, since `OnUpgrade` starts its own
            // show on this screen. `std::exchange` clears the wish as it reads it, so it buys
            // once.
            if (std::exchange(buyAfterHands, false)) OnPress(kStatControls[At(kTipStat)].buy);
        })
        .RunOn(actMan);
}

// Looks through every hit at the point, not just the topmost, so the popup lying over the button
// does not hide it. A hit on a part inside the button counts too.
bool GuiUpgrades::OnTipButton(engine::Vec2 at) const {
    const engine::Ref<GuiButton> pointed = btnsUpgrade[At(kTipStat)];
    const engine::Ref<engine::SceneObject> button = pointed ? pointed->gameObject() : nullptr;
    if (!button) return false;
    return std::ranges::any_of(engine::Pointers::HitsAt(at), [&](const engine::PointerHit& hit) {
        return hit.object && hit.object->transform().IsInside(button->transform());
    });
}

// Runs while the popup is closing and only notes the wish; the script in `OnStopScreen` acts on
// it.
void GuiUpgrades::OnHandsTouched(engine::Vec2 at) { buyAfterHands = OnTipButton(at); }

void GuiUpgrades::OnFinishScreen() {
    // Control reaches this after the closing transition, so the press that caused it has to be
    // looked up with `LastPressed`.
    MenuScreen::OnFinishScreen();
    const engine::Ref<GuiManager> router = GuiManager::instance();
    if (!router) return;
    const std::string& last = LastPressed();
    if (last == kBack) {
        router->GotoScreen(GuiManager::SC_SEL_CHAR);
        return;
    }
    if (last != "mcGuiBtnNext" && last != "mcGuiBtnCharacter") return;
    // After the tutorial the mode is still the tutorial's, which has no screen of its own: back to the mode select.
    switch (Global::Race().gameMode) {
        case RaceMode::Free:
        case RaceMode::Time: return router->GotoScreen(GuiManager::SC_SEL_TRACK);
        case RaceMode::Cup: return router->GotoScreen(GuiManager::SC_SEL_CUP);
        case RaceMode::Tutorial: return router->GotoScreen(GuiManager::SC_SEL_MODE);
    }
}

void GuiUpgrades::Update(float dt) {
    MenuScreen::Update(dt);
    // The scripts run before the flashing below, so in the frame whose step ends the paint job no
    // further swap can put the old one back.
    actMan.Update(dt);
    for (const engine::Owned<GuiStatBar>& bar : statBars) {
        if (bar) bar->Update(dt);
    }
    for (const engine::Owned<SAnimation>& shine : fxs) shine->Update(dt);
    if (animatePaintjob) AnimatePaintjobChange(dt);
    if (charBone && charAnimator) {
        engine::Transform& rider = charAnimator->object().transform();
        // The rider is not moved by the bone on its own; its position and rotation are copied each
        // frame, after the other updates.
        rider.SetPosition(charBone->transform().position());
        rider.SetRotation(charBone->transform().rotation());
    }
}

void GuiUpgrades::Free() {
    // The scripts' steps use the bars, the shines and this screen, so they are freed before any of
    // those.
    actMan.Free();
    for (engine::Owned<GuiStatBar>& bar : statBars) {
        if (bar) bar->Free();
    }
    for (engine::Owned<SAnimation>& shine : fxs) shine->Free();
    fxs.clear();
    MenuScreen::Free();
    // When the whole application is shutting down, the scene and the bundles are left alone.
    if (SApplication::IsBeingDestroyed()) return;
    if (const auto scene = engine::Scenes::Find("GuiUpgrades")) engine::Scenes::UnloadAsync(scene);
    // Unloads the bundles of all racers and not only the one shown here.
    for (const std::string& bundle : AssetManager::GetAllVehicleBundles(Zipwick::BundleKinds::UI_KART, true)) {
        AssetBundleManager::UnloadAssetBundle(bundle, true);
    }
}

}  // namespace Zipwick
