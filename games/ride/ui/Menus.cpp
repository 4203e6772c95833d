/*
 * Runs the home, selection, pause and help screens. MenuNavigation goes through two steps, vehicle
 * and then world, with one currentIndex for whichever list is showing, while vehicleIndex and
 * worldIndex remember the place in each. Select hands the choice to MenuController, which stores
 * it in GameManager, and after the world it loads the Play scene. PauseController moves between
 * its panels by tweens, saves the mute setting and passes the drive mode on to PlayController's
 * toggle.
 */
#include "games/ride/ui/Menus.h"

#include "container/Debug.h"
#include "frameworks/common/TextLabels.h"
#include "games/ride/audio/AudioManager.h"
#include "games/ride/global/GameManager.h"
#include "games/ride/global/SceneController.h"
#include "games/ride/play/PlayController.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/scene/RectTransform.h"

namespace QBTrundleLine {

using namespace engine;

namespace {
constexpr float kMuteFadeSeconds = 0.5f;
// These two values are compared with the toggle's currentMode and arrive as the argument of
// SetDriveControls, so they must agree with the modes used there.
constexpr int kSingleStick = 1;
constexpr int kStickAndButtons = 0;
constexpr const char* kRightArrow = "Nav_Right";

void Restart(const Ref<SceneObject>& object) {
    if (!object) return;
    if (const Ref<TweenAnimation> tween = object->GetComponent<TweenAnimation>()) tween->Restart();
}

void ShowSprite(const Ref<Image>& image, const Ref<Sprite>& sprite) {
    if (!image) return;
    image->sprite = sprite;
    // Comes after the sprite is assigned, since the native size is taken from the sprite.
    image->SetNativeSize();
}
}  // namespace

void HomeController::Describe(Type<HomeController>& type) {
    type.Method("PlayNow", &HomeController::PlayNow).Method("ClickPlay", &HomeController::ClickPlay);
}

void HomeController::PlayNow() { SceneController::LoadScene(SceneName::Menu); }

void HomeController::ClickPlay() { AudioManager::Instance().PlaySFX("Home Transition"); }

void MenuController::Describe(Type<MenuController>& type) {
    type.Method("ChooseVehicle", &MenuController::ChooseVehicle)
        .Method("ChooseWorld", &MenuController::ChooseWorld)
        .Method("GoToWorld", &MenuController::GoToWorld);
}

void MenuController::ChooseVehicle(int index) {
    const Ref<GameManager> manager = GameManager::Instance();
    if (!manager || !manager->contentData) return;
    // The cast turns a negative index into a huge one, so at() rejects it just as it rejects one
    // past the end. MenuNavigation::Select checks the range before it calls.
    const Ref<VehicleData> vehicle = manager->contentData->vehicleData.at(static_cast<std::size_t>(index));
    Debug::Log("Vehicle chosen: " + engine::Strings::Excerpt(vehicle->name));
    manager->currentVehicle = vehicle;
}

void MenuController::ChooseWorld(int index) {
    const Ref<GameManager> manager = GameManager::Instance();
    if (!manager || !manager->contentData) return;
    const Ref<WorldData> world = manager->contentData->worldData.at(static_cast<std::size_t>(index));
    Debug::Log("World chosen: " + engine::Strings::Excerpt(world->name));
    manager->currentWorld = world;
}

void MenuController::GoToWorld() { SceneController::LoadScene(SceneName::Play); }

void MenuNavigation::Describe(Type<MenuNavigation>& type) {
    type.Field("menuController", &MenuNavigation::menuController)
        .Field("vehicleSelectGO", &MenuNavigation::vehicleSelectGO)
        .Field("worldSelectGO", &MenuNavigation::worldSelectGO)
        .Field("nameLabel", &MenuNavigation::nameLabel)
        .Field("promptLabel", &MenuNavigation::promptLabel)
        .Field("vehicleImage", &MenuNavigation::vehicleImage)
        .Field("worldImage", &MenuNavigation::worldImage)
        .Field("selectedVehicle", &MenuNavigation::selectedVehicle)
        .Field("leftNavBtn", &MenuNavigation::leftNavBtn)
        .Field("rightNavBtn", &MenuNavigation::rightNavBtn)
        .Field("backNavBtn", &MenuNavigation::backNavBtn)
        .Field("selectBtn", &MenuNavigation::selectBtn)
        .Field("breadCrumbs", &MenuNavigation::breadCrumbs)
        .Field("onOffSprites", &MenuNavigation::onOffSprites)
        .Field("tobbinSounds", &MenuNavigation::tobbinSounds)
        .Field("tildySounds", &MenuNavigation::tildySounds)
        .Field("bofflinSounds", &MenuNavigation::bofflinSounds)
        .Method("Navigate", &MenuNavigation::Navigate)
        .Method("Select", &MenuNavigation::Select)
        .Method("StartVehicleSelect", &MenuNavigation::StartVehicleSelect)
        .Method("NavigateTo", &MenuNavigation::NavigateTo);
}

void MenuNavigation::OnEnable() {
    // Sets the menu up on the first enabling; later ones keep the step and the place the player
    // had reached.
    if (std::exchange(wasEnabled, true)) return;
    if (const Ref<GameManager> manager = GameManager::Instance(); manager && manager->contentData) {
        // Must be filled before StartVehicleSelect, which counts and shows entries from these
        // lists. Without content the lists stay as they were.
        selectData = {.vData = manager->contentData->vehicleData, .wData = manager->contentData->worldData};
    }
    StartVehicleSelect();
}

// Depends on vehicleSelect, so both start methods set that flag before they touch the index, the
// dots or the buttons.
int MenuNavigation::Count() const {
    return static_cast<int>(vehicleSelect ? selectData.vData.size() : selectData.wData.size());
}

void MenuNavigation::StartVehicleSelect() {
    vehicleSelect = true;
    // On the way back from the worlds currentIndex is still the place in the world list. It is
    // kept here, before the reset below overwrites it, so that StartWorldSelect can return to it.
    worldIndex = currentIndex;
    if (vehicleSelectGO) vehicleSelectGO->SetActive(true);
    if (worldSelectGO) worldSelectGO->SetActive(false);
    // StartWorldSelect turns the back button on, so finding it active marks a return from the
    // worlds, and that is when the sound is due.
    if (backNavBtn && backNavBtn->object().IsActive()) {
        backNavBtn->object().SetActive(false);
        AudioManager::Instance().PlaySFX("Button Previous");
    }
    // An index of -1 means that no place is remembered, and the list opens at its first entry.
    vehicleIndex == -1 ? ResetIndexBreadCrumbs() : ResetIndexBreadCrumbs(vehicleIndex);
    Common::SetText(promptLabel, "CHOOSE A VEHICLE");
}

void MenuNavigation::StartWorldSelect() {
    vehicleSelect = false;
    // A one-time mark for UpdateButtons, which runs within the reset below and clears it.
    worldSelect = true;
    if (vehicleSelectGO) vehicleSelectGO->SetActive(false);
    if (worldSelectGO) worldSelectGO->SetActive(true);
    if (backNavBtn) backNavBtn->object().SetActive(true);
    worldIndex == -1 ? ResetIndexBreadCrumbs() : ResetIndexBreadCrumbs(worldIndex);
    Common::SetText(promptLabel, "CHOOSE A WORLD");
    // Select sets vehicleIndex before coming here, so this shows the vehicle just chosen beside
    // the worlds.
    if (vehicleIndex >= 0 && vehicleIndex < std::ssize(selectData.vData)) {
        ShowSprite(selectedVehicle, selectData.vData.at(static_cast<std::size_t>(vehicleIndex))->menuImage);
    }
}

void MenuNavigation::LightDots() {
    for (std::size_t dot = 0; dot < breadCrumbs.size(); ++dot) {
        if (!breadCrumbs[dot] || onOffSprites.size() < 2) continue;
        // Entry 1 of onOffSprites is the lit dot and entry 0 the unlit one. An index of -1 lights
        // no dot.
        breadCrumbs[dot]->sprite = onOffSprites[static_cast<int>(dot) == currentIndex ? 1 : 0];
    }
}

// Returns to a remembered place without the step sound that the overload without an argument
// makes.
void MenuNavigation::ResetIndexBreadCrumbs(int index) {
    currentIndex = index;
    LightDots();
    ShowEntry(index);
    UpdateButtons(index);
}

void MenuNavigation::ResetIndexBreadCrumbs() {
    currentIndex = 0;
    LightDots();
    // Starting one before the first entry lets StepRight land on 0 and do the showing, the buttons
    // and the sound. With an empty list the index stays at -1, which ShowEntry and Select turn
    // down.
    currentIndex = -1;
    StepRight();
}

void MenuNavigation::StepRight() {
    // Stops at the last entry: with three entries, index 2 stays 2, though the sound and the
    // picture's tween still run.
    if (currentIndex < Count() - 1) ++currentIndex;
    AudioManager::Instance().PlaySFX("Button Next");
    LightDots();
    ShowEntry(currentIndex);
    UpdateButtons(currentIndex);
}

void MenuNavigation::Navigate(Button& button) {
    // The button's object name decides the direction: Nav_Right steps right and every other name
    // steps left. Renaming the right button in the scene therefore reverses it.
    if (button.object().name() == kRightArrow) {
        StepRight();
        return;
    }
    if (currentIndex > 0) --currentIndex;
    AudioManager::Instance().PlaySFX("Button Previous");
    LightDots();
    ShowEntry(currentIndex);
    UpdateButtons(currentIndex);
}

void MenuNavigation::NavigateTo(int index) {
    ShowEntry(index);
    UpdateButtons(index);
}

void MenuNavigation::ShowEntry(int index) {
    // An index outside the list leaves the name and picture already showing.
    if (index < 0 || index >= Count()) return;
    const auto entry = static_cast<std::size_t>(index);
    if (vehicleSelect) {
        Common::SetText(nameLabel, selectData.vData[entry]->name);
        ShowSprite(vehicleImage, selectData.vData[entry]->menuImage);
    } else {
        Common::SetText(nameLabel, selectData.wData[entry]->name);
        // Changes the sprite alone, so world pictures keep the size of their frame, while vehicle
        // pictures take their native size.
        if (worldImage) worldImage->sprite = selectData.wData[entry]->menuImage;
    }
}

void MenuNavigation::UpdateButtons(int index) {
    // Turns off the arrow that has nowhere to go. With three entries, index 0 disables left, index
    // 2 disables right and index 1 leaves both on.
    if (rightNavBtn) rightNavBtn->SetInteractable(index != Count() - 1);
    if (leftNavBtn) leftNavBtn->SetInteractable(index != 0);
    if (vehicleSelect) {
        if (vehicleImage) Restart(vehicleImage->object());
        return;
    }
    if (worldImage) Restart(worldImage->object());
    // Reads and clears the mark in one go, so the chosen vehicle's picture animates on arrival at
    // the worlds and not again at each step between them.
    if (std::exchange(worldSelect, false) && selectedVehicle) Restart(selectedVehicle->object());
}

void MenuNavigation::Select() {
    AudioManager::Instance().PlaySFX("Button Main");
    if (currentIndex < 0 || currentIndex >= Count()) return;
    if (vehicleSelect) {
        if (menuController) menuController->ChooseVehicle(currentIndex);
        // Must be set before the two calls below: SayVehicleLine picks the voice by it and
        // StartWorldSelect the picture.
        vehicleIndex = currentIndex;
        SayVehicleLine();
        StartWorldSelect();
        if (selectBtn) Restart(selectBtn->object());
        if (promptLabel && promptLabel->transform().parent()) Restart(promptLabel->transform().parent()->object());
        return;
    }
    if (menuController) {
        // The world is stored before the scene load is requested, so the choice is in GameManager
        // by then.
        menuController->ChooseWorld(currentIndex);
        menuController->GoToWorld();
    }
}

void MenuNavigation::SayVehicleLine() {
    // The order here must match the order of the vehicle data: index 0 speaks from tobbinSounds, 1
    // from tildySounds and 2 from bofflinSounds. A vehicle at index 3 or later says nothing.
    const std::vector<std::string>* lines[] = {&tobbinSounds, &tildySounds, &bofflinSounds};
    if (vehicleIndex < 0 || vehicleIndex >= std::ssize(lines)) return;
    const std::vector<std::string>& selectFrom = *lines[vehicleIndex];
    // There must be at least one line to pick from; a vehicle with an empty list stays silent.
    if (selectFrom.empty()) return;
    AudioManager::Instance().PlayVO(Random::Pick(selectFrom), AudioManager::kNoOverride);
}

void PlayerProgressResetButton::Describe(Type<PlayerProgressResetButton>& type) {
    type.Field("tapTotal", &PlayerProgressResetButton::tapTotal).Method("Tap", &PlayerProgressResetButton::Tap);
}

void PlayerProgressResetButton::Tap() {
    // With a tapTotal of 5, four taps just count and the fifth goes on to the reset. There is no
    // time limit between taps.
    if (++tapCount < tapTotal) return;
    if (const Ref<GameManager> manager = GameManager::Instance()) manager->ResetGameManager();
}

void PauseController::Describe(Type<PauseController>& type) {
    type.Field("pausePanelTween", &PauseController::pausePanelTween)
        .Field("helpPanelTween", &PauseController::helpPanelTween)
        .Field("backgroundTween", &PauseController::backgroundTween)
        .Field("backButtonTween", &PauseController::backButtonTween)
        .Field("unmutedSpr", &PauseController::unmutedSpr)
        .Field("mutedSpr", &PauseController::mutedSpr)
        .Field("muteBtn", &PauseController::muteBtn)
        .Field("controlCheckJoystick", &PauseController::controlCheckJoystick)
        .Field("controlCheckButtons", &PauseController::controlCheckButtons)
        .Method("Back", &PauseController::Back)
        .Method("Help", &PauseController::Help)
        .Method("Mute", &PauseController::Mute)
        .Method("SetDriveControls", &PauseController::SetDriveControls);
}

void PauseController::OnEnable() {
    // Takes the saved setting if there is a GameManager; otherwise isMuted keeps the value it had.
    if (GameManager::Instance()) isMuted = Progress().cookies.isMuted;
    ShowMute();
    if (const Ref<PlayController> play = PlayController::Instance(); play && play->toggleDriveControls) {
        CheckControls(play->toggleDriveControls->currentMode);
    }
}

void PauseController::ShowMute() {
    if (muteBtn) muteBtn->sprite = isMuted ? mutedSpr : unmutedSpr;
}

void PauseController::CheckControls(int mode) {
    // Any other mode leaves both check marks as they are.
    if (mode != kSingleStick && mode != kStickAndButtons) return;
    if (controlCheckJoystick) controlCheckJoystick->SetActive(mode == kSingleStick);
    if (controlCheckButtons) controlCheckButtons->SetActive(mode == kStickAndButtons);
}

void PauseController::Back() {
    AudioManager::Instance().PlaySFX("Button Previous");
    // From the help panel, Back returns to the pause panel; from the pause panel it closes the
    // whole menu.
    if (!isViewingPausePanel) {
        if (pausePanelTween) pausePanelTween->Restart();
        if (helpPanelTween) helpPanelTween->PlayBackwards();
        isViewingPausePanel = true;
        return;
    }
    // Without a tween there is no rewind to wait for, so the menu goes at once.
    if (!pausePanelTween) {
        Destroy(object());
        return;
    }
    // Finishes an opening that is still running, so that closing plays back from the fully open
    // panel.
    pausePanelTween->Complete();
    // Added when closing and not earlier, because Help rewinds the same tween and the menu must
    // survive that.
    pausePanelTween->onRewind.Add(*this, [this] { Destroy(object()); });
    // The three rewind together, but it is the end of pausePanelTween that destroys the menu.
    for (const Ref<TweenAnimation>& tween : {pausePanelTween, backButtonTween, backgroundTween}) {
        if (tween) tween->PlayBackwards();
    }
}

void PauseController::Help() {
    // Tells the next Back to return to the pause panel instead of closing the menu.
    isViewingPausePanel = false;
    if (pausePanelTween) pausePanelTween->PlayBackwards();
    if (helpPanelTween) helpPanelTween->Restart();
}

void PauseController::Mute() {
    isMuted = !isMuted;
    AudioManager::Instance().ToggleMute(isMuted, kMuteFadeSeconds);
    ShowMute();
    // The new value goes into the progress data before SaveProgress, so that the save includes it
    // and OnEnable finds it next time.
    Progress().cookies.isMuted = isMuted;
    SaveProgress();
}

void PauseController::SetDriveControls(int modeNum) {
    // Moves the check mark even when there is no PlayController to take the mode.
    CheckControls(modeNum);
    if (const Ref<PlayController> play = PlayController::Instance(); play && play->toggleDriveControls) {
        play->toggleDriveControls->SetMode(modeNum);
    }
}

void HelpPanel::Describe(Type<HelpPanel>& type) {
    type.Field("scrollSnap", &HelpPanel::scrollSnap)
        .Field("previousButton", &HelpPanel::previousButton)
        .Field("nextButton", &HelpPanel::nextButton);
}

void HelpPanel::OnUpdate() {
    if (!scrollSnap) return;
    currentPageIndex = scrollSnap->currentPage();
    // Checked each frame, so the buttons follow the page however it was changed. With four pages,
    // page 0 disables previous and page 3 disables next.
    if (previousButton) previousButton->SetInteractable(currentPageIndex > 0);
    if (nextButton) nextButton->SetInteractable(currentPageIndex < scrollSnap->pageCount() - 1);
}

void PanelWidthAdjuster::Describe(Type<PanelWidthAdjuster>& type) {
    // Callers by name give just a count. The item width is then 0, and panelSpacing alone is the
    // room for one item.
    type.Method("SizePanel", [](PanelWidthAdjuster& adjuster, int count) { adjuster.SizePanel(count, 0); });
}

void PanelWidthAdjuster::OnCreate() {
    if (const Ref<HorizontalLayoutGroup> row = GetComponent<HorizontalLayoutGroup>()) {
        panelSpacing = static_cast<int>(row->spacing);
    }
}

void PanelWidthAdjuster::SizePanel(int panelItemCount, float panelItemWidth) {
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    if (!rect) return;
    // Both parts are cut to whole units: a spacing of 20 and an item width of 100.7 give 120, so
    // three items make the panel 360 wide. The height is kept.
    const int each = panelSpacing + static_cast<int>(panelItemWidth);
    rect->SetSize({static_cast<float>(panelItemCount * each), rect->size().y});
}

}  // namespace QBTrundleLine
