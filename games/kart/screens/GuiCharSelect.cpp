/*
 * Runs the racer choice as three parts kept in step by one racer index: an invisible ring slider
 * that takes the swipes, a 3D carousel that draws the racers, and per-racer vectors of pictures,
 * models and timers. OnCreate builds them and OnStopScreen opens them to touch, or first plays an
 * earned unlock. The slider's callbacks set idChar and move a racer between Unfocused, Loading and
 * Focused through ChangeCharDisplayState, which swaps its picture for its loaded model and back.
 * Update copies the slider's position to the carousel. A choice is stored by ConfirmChoice and
 * routed by OnFinishScreen.
 */
#include "games/kart/screens/GuiCharSelect.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "frameworks/pavo/actions/Actions.h"
#include "frameworks/pavo/actions/Script.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetBundleManager.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/bundles/BundleTraits.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/gui/GuiContent.h"
#include "frameworks/pavo/tween/TweenEasing.h"
#include "frameworks/pavo/util/Common.h"
#include "frameworks/pavo/util/Effect.h"
#include "games/kart/BundleNames.h"
#include "games/kart/race/data/Settings.h"
#include "games/kart/race/save/SaveManager.h"
#include "games/kart/race/session/Global.h"
#include "games/kart/race/session/SandboxManager.h"
#include "games/kart/screens/GuiManager.h"
#include "games/kart/screens/UiSound.h"
#include "games/kart/world/presentation/MaterialSwapper.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Canvas.h"

namespace Zipwick {
namespace {

using namespace Pavo;
using Stat = DataVehicle::Stat;
using State = DataVehicle::State;

using CharState = GuiCharSelect::CharState;

// Indexed by the numeric value of `Stat`, so the order must follow that enum, with an entry for
// each element of statBars.
constexpr const char* kBarHolders[] = {"mcGuiBarAcceleration", "mcGuiBarSpeed", "mcGuiBarHandling", "mcGuiBarWeight"};
constexpr const char* kSceneBundle = "zpw_gui_character_select_scene";
constexpr const char* kScene = "GuiCharSelect";
constexpr const char* kHolder = "mcGuiVehicle";
// Sort key of an unlocked racer whose "new" date is still ahead: it goes behind the racers whose
// key is below 100.
constexpr int kNewLater = 100;
// Compared with `>`: an upgrade at 2 is not yet maxed, one at 3 is.
constexpr int kMaxedLevel = 2;
// Also compared with `>`, so the supercharged body starts at paint level 3.
constexpr int kSuperchargedAbove = 2;
constexpr int kPacerlings = 0, kEmberkin = 12;
constexpr int kInterfaceLayer = 5;

// The slider: the racers on a ring, seen from the front, of which the carousel shows the front half.
constexpr engine::Vec2 kSliderView{1280, 800};
constexpr float kSliderShrink = 0.5f;
constexpr int kSliderDistance = 250;

// Milliseconds.
constexpr float kUnlockDragMs = 1250;
constexpr float kUnlockAfterMs = 500;
// A pause between the end of the load and the model's appearance, which OnCharacterLoad uses to
// see whether the racer is still in front.
constexpr float kShowLoadedAfterMs = 250;
constexpr float kSelectedMs = 1750;

// A racer without a record is in no state, so this is false for it whatever state is asked about.
bool FullyIn(const RacerState* state, State wanted) { return state && state->IsInState(wanted, true); }

bool ShownLocked(const RacerState* state) {
    return state && (state->currState == State::Locked || state->currState == State::ComingSoon);
}

engine::Ref<engine::SceneObject> Child(engine::SceneObject& root, std::string_view name) {
    const engine::Ref<engine::Transform> found = Common::FindChild(root.transform(), name);
    return found ? engine::Ref<engine::SceneObject>(found->object()) : nullptr;
}

engine::Ref<engine::Renderer> RendererOf(engine::SceneObject& root, std::string_view name) {
    const auto part = Child(root, name);
    return part ? part->GetComponent<engine::Renderer>() : nullptr;
}

void Fire(const engine::Ref<engine::Animator>& animator, const char* trigger) {
    if (animator) animator->SetTrigger(trigger);
}

std::string KartBundle(const DataVehicle& racer) {
    return AssetManager::GetVehicleBundle(Zipwick::BundleKinds::UI_KART, racer.vehicleId);
}

}  // namespace

// The stat bar.

// The range comes from the racers' configuration: an empty one, or a value far beyond it, must still give a frame.
int GuiStatBar::FrameFor(float value, float min, float max) {
    // Values under the minimum are raised to a share of 0 and so give the empty frame.
    const float share = std::max(value - min, 0.f);
    if (share == 0) return kEmptyFrame;  // also where the range is empty
    // The share is scaled to kSteps and cut down, not rounded, so a step shows once it is fully
    // reached. With a range of 2 to 6, a value of 5 has a share of 3, and the bar stands at three
    // quarters of kSteps, counted from kEmptyFrame.
    return engine::Math::ToInt(std::trunc(static_cast<float>(kSteps) * share / (max - min)) + kEmptyFrame);
}

void GuiStatBar::OnCreate() {
    barBase = GetControl<GuiClip>("mcGuiFillDefault");
    barUpgrade = GetControl<GuiClip>("mcGuiFillUpgrade");
    barMaxFill = GetControl<GuiClip>("mcGuiFillMax");
    SetBarValue(0, 0);
    SetMaxed(false);
}

void GuiStatBar::SetBarValue(float value, float upgradeValue) {
    currValue = value;
    const int frame = FrameFor(value, minValue, maxValue);
    if (barBase) barBase->GotoAndStop(frame);
    // The maxed fill follows the same frame as the base even while hidden, so SetMaxed can show it
    // at once at the right length.
    if (barMaxFill) barMaxFill->GotoAndStop(frame);
    if (barUpgrade) barUpgrade->GotoAndStop(FrameFor(upgradeValue, minValue, maxValue));
}

void GuiStatBar::SetMaxed(bool maxed) {
    if (barMaxFill) barMaxFill->SetVisible(maxed);
}

void GuiStatBar::ShowAllBars(bool show) {
    for (const engine::Ref<GuiClip>& bar : {barBase, barUpgrade, barMaxFill}) {
        if (bar) bar->SetVisible(show);
    }
}

// The screen.

int GuiCharSelect::RacerSortFunction(const DataVehicle& racer, const SaveManager& save) {
    const RacerState* state = const_cast<SaveManager&>(save).GetRacerState(racer.vehicleId);
    // Racers not fully unlocked are ordered by the enum value of their next state, so reordering
    // that enum reorders the carousel. A racer without a record gets 0, like one that has been
    // unlocked for long.
    if (!FullyIn(state, State::Unlocked)) return state ? static_cast<int>(state->nextState) : 0;
    return racer.newDate > engine::Time::Date() ? kNewLater : 0;
}

void GuiCharSelect::OnCreate() {
    // Holds until SetupCarousel ends: a load that completes meanwhile shows its model at once
    // instead of going through actMan's delay.
    immediateLoad = true;
    const auto& race = Global::Race();
    AddOrvantElement(race.gameMode == RaceMode::Free  ? "patternFlag"
                     : race.gameMode == RaceMode::Cup ? "patternCup"
                                                      : "patternClock",
                     AssetType::COMMON);
    SApplication::PlaySound(Global::MUS_MAIN_MENU);
    // Creating the slider can run SetCharId and with it UpdateStatBars; this keeps the selection
    // effect and its sound out of the setup.
    playFxs = false;
    FindSceneObjects();
    fxCharSel = GetControl<GuiClip>("guiFxSelectBar");
    if (fxCharSel) {
        fxCharSel->GotoAndStop(1);
        fxCharSel->SetVisible(false);
    }
    const ConfigZazuvIvadad& config = Settings::data();
    const DataVehicle global = config.GetGlobalStats();
    for (std::size_t stat = 0; stat < statBars.size(); ++stat) {
        const auto which = static_cast<Stat>(stat);
        // All bars share the global minimum and maximum of their stat, so bar lengths can be
        // compared between racers.
        statBars[stat] = MakeScreen<GuiStatBar>("mcGuiBar", global.GetMinStat(which, 0), global.GetMaxStat(which, 0));
        if (const auto holder = GetControl<GuiContent>(kBarHolders[stat]))
            holder->SetParentOf(statBars[stat]->gameObject());
        statBars[stat]->SetPosition(0, 0);  // The middle of the holder.
    }
    SaveManager& save = *SaveManager::instance();
    for (const DataVehicle& racer : config.GetAllVehicles()) {
        // A racer without a record stays in the list, because FullyIn is false for it.
        if (!FullyIn(save.GetRacerState(racer.vehicleId), State::Unavailable)) racerList.push_back(racer);
    }
    // The sort is stable, so racers with equal keys keep the order of the configuration. It must
    // run before any index is taken: charStates, toUnlockIdx and idChar all refer to the sorted
    // list.
    std::ranges::stable_sort(racerList, std::less{},
                             [&](const DataVehicle& racer) { return RacerSortFunction(racer, save); });
    charStates.assign(racerList.size(), CharState::Unfocused);
    for (std::size_t i = 0; i < racerList.size(); ++i) {
        const RacerState* state = save.GetRacerState(racerList[i].vehicleId);
        // Locked now but unlocked next marks a racer that was earned and not yet presented. Just
        // the first is taken; another one keeps its mark in the save and is found when the screen
        // is next created.
        if (state && state->currState == State::Locked && state->nextState == State::Unlocked) {
            toUnlockIdx = static_cast<int>(i);
            break;
        }
    }
    const auto saved = std::ranges::find(racerList, save.RacerId(), &DataVehicle::vehicleId);
    // A saved racer that is not in the list falls back to the first one.
    idChar = saved == racerList.end() ? 0 : static_cast<int>(saved - racerList.begin());
    // Everything below needs a racer in front. With an empty list the slider and carousel are not
    // set up, which is why later methods test the slider for null.
    if (racerList.empty()) return;
    SApplication::Info(fmt::format("{} - Nombre Personaje: {}", idChar, engine::Strings::Excerpt(Front().vehicleId)));
    SetupCarousel();
    UpdateCoins();
    // This comes after SetupCarousel, which sizes the vectors that loading a model writes to. The
    // racer to be unlocked is still locked, so its load has to be forced; it is made ready here
    // while another racer may be in front.
    if (toUnlockIdx < 0) {
        ChangeCharDisplayState(idChar, CharState::Focused, false, false);
    } else {
        ChangeCharDisplayState(toUnlockIdx, CharState::Focused, true, false);
    }
}

// The carousel's view fills the screen, under the holder that also takes the slider.
void GuiCharSelect::FindSceneObjects() {
    if (const auto root = gameObject()) root->rect().Stretch();
    carouselContainer = GetControl<GuiContent>(kHolder);
    const auto holder = carouselContainer ? carouselContainer->gameObject() : nullptr;
    if (holder) holder->rect().Stretch();
    if (const auto object = engine::SceneObject::Find("Carousel")) carousel = object->GetComponent<Carousel3Dv2>();
    const auto render = engine::SceneObject::Find("CarouselRender");
    if (!render || !holder) return;
    // Keeps the local transform, after which the anchors, size and position are set anew: both
    // anchors at the centre make the size an absolute one, here that of the whole screen.
    render->transform().SetParent(holder->transform(), engine::Keep::Local);
    engine::RectTransform& rect = render->rect();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSize({SApplication::width(), SApplication::height()});
    rect.SetAnchoredPosition({0, 0});
}

// Fills several vectors in the order of racerList, one entry for each racer, so that one index
// serves all of them. A part that can't be made gets a null entry instead of being skipped, or the
// later racers would shift.
void GuiCharSelect::SetupCarousel() {
    if (carousel) {
        // The elements already on the carousel are destroyed before the racers' own are added;
        // left in place, they would push the carousel's indices away from racerList's.
        for (const std::unique_ptr<Carousel3DElem>& element : carousel->elements) element->Destroy();
        carousel->elements.clear();
        carousel->highlightTransforms.clear();
    }
    scaleCont = engine::SceneObject::Find("CharScales");
    if (const auto camera = engine::SceneObject::Find("CarouselCamera"))
        carouselCam = camera->GetComponent<engine::Camera>();
    const auto preview = AssetManager::Load<engine::SceneObject>(AssetType::COMMON, "PreviewCanvas");
    for (std::size_t i = 0; i < racerList.size(); ++i) {
        const DataVehicle& racer = racerList[i];
        sliderItems.push_back(MakeScreen<EmptyItem>());
        if (preview && carouselCam) {
            engine::SceneObject& instance = engine::Clone(*preview);
            instance.SetName(instance.name() + std::to_string(i));
            charPreviews.push_back(std::make_unique<CharPreview>(instance, racer, *carouselCam));
        } else {
            charPreviews.push_back(nullptr);
        }
        if (carousel) {
            const CharPreview* shown = charPreviews.back().get();
            carousel->elements.push_back(std::make_unique<CanvasCarouselElement>(
                shown ? engine::Ref<engine::Transform>(shown->root->transform()) : nullptr,
                shown ? shown->canvas : nullptr));
            // The scale objects are matched by name, a child of CharScales named like the vehicle
            // id; without one the entry is null.
            const auto scale = scaleCont ? Common::FindChild(scaleCont->transform(), racer.vehicleId) : nullptr;
            carousel->highlightTransforms.push_back(scale);
        }
    }
    // Sized before the slider exists and before the first model loads, since both can lead to code
    // that indexes them.
    animators.assign(racerList.size(), nullptr);
    carAnimators.assign(racerList.size(), nullptr);
    charModels.assign(racerList.size(), nullptr);
    charBone.assign(racerList.size(), nullptr);
    CreateSlider();
    if (carouselCam) carouselCam->Render();
    immediateLoad = false;
    playFxs = true;
    slider->Update(0);
    idleTimers.clear();
    // Each racer draws its own delay, so the timers don't run in step.
    for (std::size_t i = 0; i < racerList.size(); ++i) idleTimers.push_back(DrawIdleTime());
}

// The slider holds plain references to the items, while sliderItems owns them and must outlive it.
void GuiCharSelect::CreateSlider() {
    std::vector<engine::Ref<EmptyItem>> items;
    for (const engine::Owned<EmptyItem>& item : sliderItems) items.emplace_back(item.ref());
    slider = MakeScreen<GuiContentSlider<EmptyItem>>(kSliderView, items, ContentStrip::Mode::Circular);
    ContentStrip& strip = slider->strip();
    strip.neighborScaleDelta = kSliderShrink;
    strip.itemDistance = kSliderDistance;
    // The callbacks are set before SetIndex, so an index change it reports reaches SetCharId. At
    // the end of a slide ForceIdle runs before OnEndSlide, so the short timer is in place when the
    // model appears.
    strip.OnChangeIndex = {this, &GuiCharSelect::SetCharId};
    strip.OnEndSlide = {this, [this] {
                            ForceIdle();
                            OnEndSlide();
                        }};
    strip.OnStartSlide = {this, &GuiCharSelect::OnStartSlide};
    slider->SetIndex(idChar);
    slider->SetBlockedByUI(true);
    // The arrows lie over the slider's area; as blockers they keep a press on them from also
    // starting a swipe.
    for (const char* arrow : {"mcGuiButtonScrollL", "mcGuiButtonScrollR"}) {
        if (const auto button = GetControl(arrow)) {
            if (const auto object = button->gameObject()) slider->AddUIBlocker(*object);
        }
    }
    // Stays off until OnStopScreen, or until UnlockRacer when an unlock is shown first.
    slider->TouchEnabled = false;
    if (carouselContainer) carouselContainer->SetParentOf(slider->gameObject());
    slider->SetPosition(0, 0);
}

float GuiCharSelect::DrawIdleTime() { return engine::Random::Range(MIN_IDLE_TIME, MAX_IDLE_TIME); }

// A racer earned in the last race: the carousel is dragged over to it, and it is unlocked before the child may choose.
void GuiCharSelect::OnStopScreen() {
    MenuScreen::OnStopScreen();
    if (toUnlockIdx < 0) {
        touchEnabled = true;
        if (slider) slider->TouchEnabled = true;
        return;
    }
    StartUnlock();
}

// Drives the slider by script as a finger would: press, drag, release. isUnlockingChar is set
// first so that the slide's end leaves the idle timer alone; UnlockRacer fires that animation
// itself.
void GuiCharSelect::StartUnlock() {
    isUnlockingChar = true;
    slider->OnPress({0, 0}, 0);
    // Signed and without wrapping: the drag runs along the list and not the shorter way round the
    // ring. From racer 0 to racer 11 it passes 11 slots.
    const float slots = static_cast<float>(toUnlockIdx - idChar);
    const auto drag = [this, slots](float progress) {
        // The tween gives the total distance so far, while AddXOffset takes a step, so the part
        // already applied, kept in auxValue, is subtracted. For 2 slots of 250, half-way through
        // the time the cubic easing stands at 0.875 and t at 437.5 of 500. The sign is turned
        // because a later racer comes in as the strip moves to the left.
        const float t = TweenEasing::CubicOut(progress) * slots * static_cast<float>(slider->strip().itemDistance);
        slider->AddXOffset(-(t - auxValue));
        auxValue = t;
    };
    Pavo::Script(*this)
        .Tween(kUnlockDragMs, drag)
        .Then([this] { slider->OnRelease({0, 0}, 0); })
        .Wait(kUnlockAfterMs)
        .Then([this] { UnlockRacer(); })
        .Then([] { SaveManager::instance()->Save(); })
        .RunOn(actMan);
}

// Expects idChar to have reached the earned racer, whose model was already loaded in its grey
// look.
void GuiCharSelect::UnlockRacer() {
    AddFx("guiFxUnlockCharacter", nullptr);
    SApplication::PlaySound(Global::SND_POWER_UP, 1);
    const DataVehicle& racer = Front();
    const auto index = static_cast<std::size_t>(idChar);
    if (const engine::Ref<engine::SceneObject>& model = charModels[index]) {
        // The lock material is taken off before the paint goes on; paint 0 is the basic one.
        MaterialSwapper::RevertRacerMaterials(*model, racer.vehicleId);
        MaterialSwapper::SwapInRacer(*model, racer.vehicleId, 0, false, "_SelectChar");
    }
    Fire(animators[index], "Idle");
    idleTimers[index] = DrawIdleTime();
    // With the current state moved on, OnCreate no longer finds this racer as one to unlock.
    if (RacerState* state = SaveManager::instance()->GetRacerState(racer.vehicleId)) state->currState = State::Unlocked;
    // Must come before touch returns. While the preview still counts as locked,
    // ChangeCharDisplayState refuses unforced changes, and the model could not be put away when
    // the child slides on.
    if (charPreviews[index]) charPreviews[index]->RefreshState(racer);
    touchEnabled = true;
    isUnlockingChar = false;
    slider->TouchEnabled = true;
    // Called again because the slide showed this racer with its locked name, hidden bars and
    // hidden buttons.
    UpdateStatBars();
}

void GuiCharSelect::SetCharId(int id) {
    if (racerList.empty()) return;
    const int count = static_cast<int>(racerList.size());
    // Wraps an id on either side of the list, as `%` keeps the sign of a negative number. With 12
    // racers, -1 becomes 11 and 12 becomes 0.
    idChar = ((id % count) + count) % count;
    UpdateStatBars();
    UpdateNewCharLabel();
}

// Slides: the racer leaving the front goes back to its picture, and the one arriving shows its model at rest.

void GuiCharSelect::OnStartSlide() {
    // A racer still Loading is left as it is; OnCharacterLoad settles it when the model has come.
    if (StateOf(idChar) == CharState::Focused) ChangeCharDisplayState(idChar, CharState::Unfocused, false, true);
}

void GuiCharSelect::ForceIdle() {
    // Makes the racer move soon after it arrives. The timer runs down just while the racer is
    // Focused, so if the model has yet to load, the movement waits for it.
    if (!isUnlockingChar) idleTimers.at(static_cast<std::size_t>(idChar)) = IMMEDIATE_IDLE_TIME;
}

// With the bundles in memory the model is shown at once; otherwise an asynchronous load starts.
// Coming back to a racer that is still Loading starts no second load, since its state does not
// change.
void GuiCharSelect::OnEndSlide() {
    const auto bundles = AssetManager::GetVehicleBundles(Zipwick::BundleKinds::UI_KART, {Front().vehicleId});
    const bool loaded = std::ranges::all_of(bundles, &AssetBundleManager::IsBundleLoaded);
    if (!loaded) {
        ChangeCharDisplayState(idChar, CharState::Loading, false, true);
    } else if (StateOf(idChar) == CharState::Unfocused) {
        ChangeCharDisplayState(idChar, CharState::Focused, false, true);
    }
}

// A locked or coming-soon racer never loads its model on its own.
void GuiCharSelect::ChangeCharDisplayState(int index, CharState next, bool forceLoad, bool showFx) {
    const auto i = static_cast<std::size_t>(index);
    const CharState previous = charStates.at(i);
    if (next == previous) return;
    // The lock is read from the preview, so it has to be refreshed when the save changes. The rule
    // holds for every unforced change, not just for loading.
    if (!forceLoad && charPreviews[i] && charPreviews[i]->locked) return;
    // Stored before the work below, so that a callback arriving during it finds the new state.
    charStates[i] = next;
    switch (next) {
        case CharState::Unfocused:
            // From Loading there is no model to remove, and the picture is still on the carousel.
            if (previous == CharState::Focused) UnloadCharacter(index);
            break;
        case CharState::Loading: StartCharacterLoad(index); break;
        case CharState::Focused: LoadCharacter(index, showFx); break;
    }
}

// The index, not the racer, is captured: racerList keeps its order after OnCreate.
void GuiCharSelect::StartCharacterLoad(int index) {
    const DataVehicle& racer = racerList.at(static_cast<std::size_t>(index));
    const auto load = AssetBundleManager::LoadAssetAsync(KartBundle(racer), "ui_" + racer.vehicleId);
    load->callback = {this, [this, index] {
                          if (immediateLoad) return OnCharacterLoad(index);
                          // The delay runs in actMan, so it passes only while Update steps it, and
                          // Free cancels it with StopAllActions.
                          actMan.AddCallback({this, [this, index] { OnCharacterLoad(index); }}, kShowLoadedAfterMs);
                      }};
    load->errorCallback = {this, [this, index] { OnCharacterLoadError(index); }};
}

// The child may have moved on while the model came.
void GuiCharSelect::OnCharacterLoad(int index) {
    // Wanted means the screen is not closing, the racer is still in front and the slider rests.
    // Otherwise the racer goes back to Unfocused, from where a later OnEndSlide can show it.
    const bool stillWanted = !finished && index == idChar && !(slider && slider->IsBusy());
    ChangeCharDisplayState(index, stillWanted ? CharState::Focused : CharState::Unfocused, false, true);
}

// Back to Unfocused and with its bundle dropped, the racer can be asked for afresh the next time
// it comes to rest in front.
void GuiCharSelect::OnCharacterLoadError(int index) {
    ChangeCharDisplayState(index, CharState::Unfocused, false, true);
    AssetBundleManager::UnloadAssetBundle(KartBundle(racerList.at(static_cast<std::size_t>(index))), true);
}

// The model takes the place of the racer's picture on the carousel, in the racer's paint, or greyed while locked.
void GuiCharSelect::LoadCharacter(int index, bool showFx) {
    const auto i = static_cast<std::size_t>(index);
    const DataVehicle& racer = racerList.at(i);
    const std::string& id = racer.vehicleId;
    // Loads the asset directly, so the bundle should be in memory by now, except on the first,
    // immediate load from OnCreate.
    const auto prefab =
        AssetManager::LoadVehicleAsset<engine::SceneObject>(Zipwick::BundleKinds::UI_KART, id, "ui_" + id);
    if (!prefab) return;
    engine::SceneObject& model = engine::Clone(*prefab);
    model.transform().SetPosition({});
    model.transform().SetRotation(engine::Quat::Identity);
    // The whole model goes on one layer, since cameras choose what they draw by layer.
    Common::SetLayerRecursively(model, kInterfaceLayer);
    SaveManager& save = *SaveManager::instance();
    const int paint = save.GetUpgradeData(id).Level();
    // Three conditions together: paint above 2, a series other than kPacerlings, and not this one
    // racer. A racer at paint 3 in series 0 keeps its normal body and is painted by the last
    // branch.
    const bool supercharged = paint > kSuperchargedAbove && racer.series != kPacerlings && id != "Skyhop";
    // Tested first, so a locked racer is greyed whatever its paint level.
    if (ShownLocked(save.GetRacerState(id))) {
        MaterialSwapper::SwapInRacerTotal(model, "Car_Lock_Mat");
    } else if (supercharged) {
        // Kart and driver are painted one by one here, then the normal body is switched off and
        // the supercharged one on, as the model holds both.
        for (const char* part : {"CarSuperChargeLOD0", "CharacterLOD0"}) {
            if (const auto found = Child(model, part))
                MaterialSwapper::SwapInModel(*found, id, paint, false, "_SelectChar");
        }
        if (const auto body = RendererOf(model, "CarNormalLOD0")) body->SetEnabled(false);
        if (const auto body = RendererOf(model, "CarSuperChargeLOD0")) body->SetEnabled(true);
    } else {
        MaterialSwapper::SwapInRacer(model, id, paint, false, "_SelectChar");
    }
    if (const auto driver = Child(model, "charModel")) animators[i] = driver->GetComponent<engine::Animator>();
    // Racers of this series have a kart with an animator of its own, and a bone that UpdateIdle
    // makes the driver follow.
    if (racer.series == kEmberkin) {
        charBone[i] = Child(model, "Char");
        if (const auto kart = Child(model, "prefab_" + id + "_model"))
            carAnimators[i] = kart->GetComponent<engine::Animator>();
    }
    charModels[i] = model;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    // Lists the kart body chosen above and the driver; a part the model lacks is left out.
    for (const char* part : {supercharged ? "CarSuperChargeLOD0" : "CarNormalLOD0", "CharacterLOD0"}) {
        if (const auto renderer = RendererOf(model, part)) renderers.push_back(renderer);
    }
    if (carousel && i < carousel->elements.size()) {
        // The picture is hidden before its element is replaced, because its canvas lives on in
        // charPreviews and would otherwise still be drawn behind the model.
        carousel->elements[i]->SetVisible(false);
        carousel->elements[i] = std::make_unique<MeshCarouselElement>(model.transform(), std::move(renderers), false);
    }
    if (showFx) AddFx("guiFxSelect", nullptr);
}

// The animator references go first, as they point into the model that is destroyed next. The
// bundle stays loaded, so coming back to this racer needs no new load.
void GuiCharSelect::UnloadCharacter(int index) {
    const auto i = static_cast<std::size_t>(index);
    animators[i] = nullptr;
    carAnimators[i] = nullptr;
    if (charModels[i]) engine::Destroy(*charModels[i]);
    charModels[i] = nullptr;
    ShowPicture(index);
}

// Builds a new element around the existing preview, whose canvas was hidden but kept when the
// model took its place.
void GuiCharSelect::ShowPicture(int index) {
    const auto i = static_cast<std::size_t>(index);
    if (!carousel || i >= carousel->elements.size()) return;
    const CharPreview* preview = charPreviews[i].get();
    carousel->elements[i] = std::make_unique<CanvasCarouselElement>(
        preview ? engine::Ref<engine::Transform>(preview->root->transform()) : nullptr,
        preview ? preview->canvas : nullptr);
    carousel->elements[i]->SetVisible(true);
}

// A null `at` keeps the position stored in the effect's prefab; ConfirmChoice passes zero to put
// its effect in the middle of the holder.
void GuiCharSelect::AddFx(const std::string& name, const engine::Vec3* at) {
    const auto holder = carouselContainer ? carouselContainer->gameObject() : nullptr;
    const auto effect = AssetManager::Load<engine::SceneObject>(AssetType::COMMON, name);
    if (!holder || !effect) return;
    engine::SceneObject& fx = engine::Clone(*effect);
    fx.AddComponent<Effect>();
    // Read before the effect gets its parent, while its position is still the one from the prefab,
    // and then set as the local position.
    const engine::Vec3 place = at ? *at : fx.transform().position();
    fx.transform().SetParent(holder->transform(), engine::Keep::Local);
    fx.transform().SetLocalPosition(place);
}

void GuiCharSelect::PlaySelectFx() {
    if (!fxCharSel) return;
    fxCharSel->SetVisible(true);
    fxCharSel->GotoAndPlay(1, false);  // once, over the name of the racer that came to the front
}

// Refreshes all that the screen says about the racer in front. Runs on each index change and again
// after an unlock, so the locked look set for one racer must be fully undone for the next.
void GuiCharSelect::UpdateStatBars() {
    UpdateCoins();
    SaveManager& save = *SaveManager::instance();
    const DataVehicle& racer = Front();
    const UpgradeData upgrades = save.GetUpgradeData(racer.vehicleId);
    const RacerState* state = save.GetRacerState(racer.vehicleId);
    const bool comingSoon = state && state->currState == State::ComingSoon;
    const bool locked = state && state->currState == State::Locked;
    const bool unlocked = !locked && !comingSoon;
    const DataVehicleCommon& common = Settings::data().VehicleCommon();
    for (std::size_t stat = 0; stat < statBars.size(); ++stat) {
        const auto which = static_cast<Stat>(stat);
        GuiStatBar& bar = *statBars[stat];
        // No upgrade is previewed on this screen, so the second value is 0.
        bar.SetBarValue(racer.GetStat(which, upgrades.GetUpgrade(which), 0, true, common), 0);
        // ShowAllBars also switches the maxed fill, so SetMaxed has to come after it to have the
        // last word.
        bar.ShowAllBars(unlocked);
        bar.SetMaxed(upgrades.GetUpgrade(which) > kMaxedLevel);
    }
    SetControlVisible("mcGuiStatsBaseLock", !unlocked);
    // Coming soon is tested before locked; both replace the racer's own name, which is numbered
    // with two digits, so a guiId of 7 ends in 07.
    SetControlText("mcGuiTxtCharacterName", comingSoon ? "STR_REP_COMMON_CHARACTER_COMING_SOON"
                                            : locked   ? "STR_REP_COMMON_CHARACTER_LOCK"
                                                       : fmt::format("STR_REP_COMMON_CHARACTER_{:02}", racer.guiId));
    // ConfirmChoice does not test the lock itself, so a racer that is not unlocked must have both
    // choice buttons hidden here.
    SetControlVisible("mcGuiBtnNext", unlocked);
    SetControlVisible("mcGuiBtnCharacter", unlocked);
    if (playFxs && unlocked) {
        PlaySelectFx();
        SApplication::PlaySound(Global::SND_ROLL_CLICK, 1);
    }
}

void GuiCharSelect::UpdateNewCharLabel() {
    const DataVehicle& racer = Front();
    // Two ways to be new: the date is still ahead, or the racer belongs to the batch found below.
    // Either way the label waits until the racer is fully unlocked.
    const bool due = racer.newDate > engine::Time::Date() || ValidateDatePreviousExpansion();
    const bool shown = due && FullyIn(SaveManager::instance()->GetRacerState(racer.vehicleId), State::Unlocked);
    for (const engine::Ref<GuiControl>& label : GetControls<GuiControl>("mcGuiTxtNew")) label->SetVisible(shown);
    SetControlVisible("mcGuiNewBase", shown);
    SetControlVisible("mcGuiNewBaseFx", shown);
}

// The racers of the most recent batch, whose "new" time is over.
bool GuiCharSelect::ValidateDatePreviousExpansion() const {
    if (racerList.empty()) return false;
    const auto first = racerList.front().newDate, last = racerList.back().newDate;
    ConfigReaders::Date latest{};
    for (const DataVehicle& racer : racerList) {
        if (racer.newDate > first && racer.newDate > last) latest = racer.newDate;
    }
    return Front().newDate == latest;
}

void GuiCharSelect::UpdateCoins() {
    SetControlTextReplace("mcGuiTxtCoins", "STR_REP_SCREENS_COINS", "#", SaveManager::instance()->Coins());
}

bool GuiCharSelect::TakesPress(const std::string& controlName) const {
    // touchEnabled is off during the unlock and again after a choice, so a second press can't
    // confirm twice.
    return touchEnabled && !racerList.empty() && MenuScreen::TakesPress(controlName);
}

// A choice sounds only once the carousel has come to rest, when it counts.
std::optional<int> GuiCharSelect::PressSound(const std::string& controlName) const {
    if (controlName == "mcGuiBtnBack") return UiSound(Global::SND_UI_BACK);
    if ((controlName == "mcGuiBtnCharacter" || controlName == "mcGuiBtnNext") && !(slider && slider->IsBusy()))
        return UiSound(Global::SND_UI_PLAY);
    // The arrows make no sound here; an unlocked racer arriving in front brings its own from
    // UpdateStatBars.
    return std::nullopt;
}

void GuiCharSelect::OnPress(const std::string& controlName) {
    if (controlName == "mcGuiBtnBack") {
        OnResumeScreen();
        // Going back chooses nobody, so Free has no bundle to spare.
        keepCurrCarBundle = false;
        finished = true;
    } else if (controlName == "mcGuiBtnCharacter" || controlName == "mcGuiBtnNext") {
        // While the carousel moves, idChar may still change, so a choice would be uncertain.
        if (slider && slider->IsBusy()) return;
        keepCurrCarBundle = true;
        ConfirmChoice();
    } else if (controlName == "mcGuiButtonScrollL" || controlName == "mcGuiButtonScrollR") {
        // The model is put away before the slider moves. If the slider also reports the start of a
        // slide, OnStartSlide finds the racer Unfocused and does nothing.
        if (StateOf(idChar) == CharState::Focused) ChangeCharDisplayState(idChar, CharState::Unfocused, false, true);
        if (slider) slider->NextItem(controlName == "mcGuiButtonScrollL" ? -1 : 1);
    }
}

// A racer whose model is shown says its line and cheers before the screen goes.
void GuiCharSelect::ConfirmChoice() {
    // Touch goes off first, because the screen may stay up for another 1750 ms.
    touchEnabled = false;
    if (slider) slider->TouchEnabled = false;
    const engine::Vec3 middle{};
    AddFx("FxPlayerSelect", &middle);
    const DataVehicle& racer = Front();
    SaveManager::instance()->SetRacerId(racer.vehicleId);
    if (const auto sandbox = SandboxManager::instance()) sandbox->RacerId(racer.vehicleId);
    // From here OnCharacterLoad no longer shows a model that arrives late.
    finished = true;
    // With just the picture on screen there is nothing to animate, so the wait is skipped.
    if (StateOf(idChar) != CharState::Focused) return OnResumeScreen();
    const std::string id = engine::Strings::Upper(racer.vehicleId);
    SApplication::PlaySound("VO_" + id + "_SELECT", 1);
    if (racer.series == kEmberkin) SApplication::PlaySound("VO_CAR_" + id + "_SELECT", 1);
    const auto i = static_cast<std::size_t>(idChar);
    // Fire passes over a null animator, so racers without a kart animator need no case of their
    // own.
    Fire(animators[i], "Selected");
    Fire(carAnimators[i], "Selected");
    actMan.AddCallback({this, [this] { OnResumeScreen(); }}, kSelectedMs);
}

// `dt` is in milliseconds. The slider is stepped before its offset and index are copied, or the
// carousel would lag a frame behind the finger.
void GuiCharSelect::Update(float dt) {
    MenuScreen::Update(dt);
    actMan.Update(dt);
    for (const engine::Owned<GuiStatBar>& bar : statBars) {
        if (bar) bar->Update(dt);
    }
    if (!slider) return;
    slider->Update(dt);
    if (carousel) {
        // The slider and the carousel space their items differently, so the offset is carried over
        // as a proportion and scaled by the carousel's own distance.
        carousel->xOffset = carousel->elemDistance * slider->GetPercOffset();
        carousel->currIndex = slider->GetIndex();
    }
    for (std::size_t i = 0; i < racerList.size(); ++i) {
        // The idle timers count in seconds: a frame of 16 ms takes off 0.016.
        if (charStates[i] == CharState::Focused) UpdateIdle(i, dt / 1000);
    }
    for (const std::unique_ptr<CharPreview>& preview : charPreviews) {
        if (preview) preview->Update(dt);
    }
}

// Now and then the racer in front fidgets. The driver of a racer whose kart moves rides with it.
void GuiCharSelect::UpdateIdle(std::size_t index, float seconds) {
    idleTimers[index] -= seconds;
    if (idleTimers[index] <= 0) {
        Fire(animators[index], "Idle");
        idleTimers[index] = DrawIdleTime();
    }
    const engine::Ref<engine::SceneObject>& bone = charBone[index];
    const engine::Ref<engine::Animator>& driver = animators[index];
    // Only kEmberkin racers get a bone in LoadCharacter; for the rest the method ends here.
    if (!bone || !driver) return;
    // Copied on each frame, as the driver is not a child of the moving bone but has to stay
    // seated.
    driver->transform().SetPosition(bone->transform().position());
    driver->transform().SetRotation(bone->transform().rotation());
}

// Onward, the upgrades, unless the child still has its first upgrade to buy and cannot pay for it.
void GuiCharSelect::OnFinishScreen() {
    MenuScreen::OnFinishScreen();
    SaveManager& save = *SaveManager::instance();
    // Writes the choice that ConfirmChoice put into the save, before any other screen opens.
    save.Save();
    const engine::Ref<GuiManager> router = GuiManager::instance();
    if (!router) return;
    const std::string& last = LastPressed();
    if (last == "mcGuiBtnBack") {
        router->GotoScreen(GuiManager::SC_SEL_MODE);
        return;
    }
    // Leaving by any other control opens no screen from here.
    if (last != "mcGuiBtnNext" && last != "mcGuiBtnCharacter") return;
    const DataVehicle& racer = Front();
    Global::OnAnalyticsEvent(Global::ANALYTICS_KEY_CHARACTER, racer.analyticsId);
    const UpgradeData upgrades = save.GetUpgradeData(racer.vehicleId);
    const Stat lowest = upgrades.GetLowestStat();
    // Price of the next step of the weakest stat, or 0 when all is bought, which the coins then
    // cover.
    const int cost = upgrades.IsMaxed() ? 0 : racer.GetUpgradeCost(lowest, upgrades.GetUpgrade(lowest));
    // With the first upgrade still to buy, a price of 100 and 60 coins, the upgrades are passed
    // over and the mode decides; once that upgrade is bought, the coins don't matter.
    if (!save.FirstUpgrade() || save.Coins() >= cost) {
        router->GotoScreen(GuiManager::SC_UPGRADES);
        return;
    }
    // After the tutorial the mode is still the tutorial's, which has no screen of its own: back to the mode select.
    const RaceMode mode = Global::Race().gameMode;
    if (mode == RaceMode::Free || mode == RaceMode::Time) {
        router->GotoScreen(GuiManager::SC_SEL_TRACK);
    } else if (mode == RaceMode::Cup) {
        router->GotoScreen(GuiManager::SC_SEL_CUP);
    } else {
        router->GotoScreen(GuiManager::SC_SEL_MODE);
    }
}

// The scene and every racer's menu bundle go, but the chosen racer's when its model was shown: the next screen
// shows it too.
void GuiCharSelect::Free() {
    // Keeping the bundle needs both a confirmed choice and a model on show; after Back, or with
    // just a picture, all the racers' menu bundles go.
    const bool keepFront = keepCurrCarBundle && !racerList.empty() && StateOf(idChar) == CharState::Focused;
    for (const engine::Owned<GuiStatBar>& bar : statBars) {
        if (bar) bar->Free();
    }
    if (slider) slider->Free();
    for (const engine::Owned<EmptyItem>& item : sliderItems) item->Free();
    for (const std::unique_ptr<CharPreview>& preview : charPreviews) {
        if (preview && preview->clip) preview->clip->Free();
    }
    MenuScreen::Free();
    // Drops delayed callbacks that hold this screen, such as a pending OnCharacterLoad.
    actMan.StopAllActions();
    if (carousel) {
        // The carousel belongs to the scene and its elements refer to the models and previews, so
        // they go before those are destroyed.
        carousel->elements.clear();
        carousel->highlightTransforms.clear();
    }
    // Models and preview canvases are clones this screen made itself, so it destroys them itself.
    for (const engine::Ref<engine::SceneObject>& model : charModels) engine::Destroy(model);
    for (const std::unique_ptr<CharPreview>& preview : charPreviews) {
        if (preview) engine::Destroy(preview->root);
    }
    // When the whole application is closing, the scene and bundles are left to it.
    if (SApplication::IsBeingDestroyed()) return;
    if (const auto scene = engine::Scenes::Find(kScene)) engine::Scenes::UnloadAsync(scene);
    // Bundles are unloaded last, after the clones that use their assets have been given up.
    for (const std::string& bundle : AssetManager::GetAllVehicleBundles(Zipwick::BundleKinds::UI_KART, keepFront)) {
        AssetBundleManager::UnloadAssetBundle(bundle, true);
    }
    AssetBundleManager::UnloadAssetBundle(kSceneBundle, true);
}

}  // namespace Zipwick
