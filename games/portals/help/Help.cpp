/*
 * Runs the help pages, the pause panel with its reset confirmation, the hold on play outside the
 * play zones, and the guiding arrows. Panels and pages move by tweens that outlast the call that
 * starts them, so whatever must wait for the picture is done in a completion callback. The pause
 * panel and the zone guard both write `isPaused` on the game manager, and the later write stands.
 * Resting heights are read once in OnStart, so a panel must stand at its resting place by then.
 */
#include "games/portals/help/Help.h"

#include <cmath>

#include "games/portals/audio/AudioManager.h"
#include "games/portals/global/GameManager.h"
#include "games/portals/play/PlayController.h"
#include "games/portals/trophies/Trophies.h"
#include "platform/ui/CanvasGroup.h"

namespace Portals {

using namespace engine;

namespace {
constexpr float kSlideSeconds = 0.5f;
constexpr float kPageFadeSeconds = 0.5f;
// Local height of the open pause panel; the help panels open at 0 instead.
constexpr float kPausedY = 18;
constexpr float kMuteFadeSeconds = 1;
constexpr float kResetFadeSeconds = 0.25f;
constexpr float kZoneFadeSeconds = 0.25f;
constexpr float kWallFadeSeconds = 0.5f;
constexpr float kWallShown = 0.75f;
// The reaches are horizontal distances from a zone's middle, beyond which that zone's wall shows.
constexpr float kZone1Reach = 20;
constexpr float kZone2Reach = 21.5f;
constexpr int kMostZones = 2;
constexpr float kPulseSeconds = 0.25f;
constexpr float kDimAlpha = 0.35f;

// InOutBack swings slightly past both ends, so the panel overshoots `y` for a moment before it
// settles there.
Tween Slide(SceneObject& panel, float y) {
    return Tween::LocalMoveY(panel.transform(), y, kSlideSeconds).SetEase(Ease::InOutBack);
}

// Starts the fade and returns at once; an object that is null or has no canvas group is left
// alone.
void FadeGroup(const Ref<SceneObject>& object, float alpha, float seconds) {
    if (!object) return;
    if (const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>()) Tween::Fade(*group, alpha, seconds);
}

// Takes effect at once, which lets InitHelpNav lay out the pages without a visible fade.
void SetGroupAlpha(const Ref<SceneObject>& object, float alpha) {
    if (!object) return;
    if (const Ref<CanvasGroup> group = object->GetComponent<CanvasGroup>()) group->alpha = alpha;
}

void SetShown(const Ref<Button>& button, bool shown) {
    if (button) button->object().SetActive(shown);
}

// Asked afresh on each call; without a game manager the answer is no, which picks the non-AR
// panel.
bool InAR() {
    const Ref<GameManager> manager = GameManager::Instance();
    return manager && manager->isAR;
}

// Leaves height out, so the player's own height doesn't count as straying: from (3, 1.7, 4) to the
// origin is hypot(3, 4) = 5.
float HorizontalDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
}  // namespace

void HelpNavigation::Describe(Type<HelpNavigation>& type) {
    type.Field("leftNavBtn", &HelpNavigation::leftNavBtn)
        .Field("rightNavBtn", &HelpNavigation::rightNavBtn)
        .Field("helpImageGOLst", &HelpNavigation::helpImageGOLst)
        .Field("paginationController", &HelpNavigation::paginationController)
        .Method("InitHelpNav", &HelpNavigation::InitHelpNav)
        .Method("Nav", &HelpNavigation::Nav);
}

void HelpNavigation::UpdateButtons() const {
    if (leftNavBtn) leftNavBtn->SetInteractable(index > 0);
    // The size is cast before the subtraction; unsigned, an empty list would give a huge number
    // instead of -1 and keep the button alive.
    if (rightNavBtn) rightNavBtn->SetInteractable(index < static_cast<int>(helpImageGOLst.size()) - 1);
}

// Starts again at the first page each time the panel opens, wherever the last visit ended.
void HelpNavigation::InitHelpNav() {
    index = 0;
    if (leftNavBtn) leftNavBtn->SetInteractable(false);
    if (rightNavBtn) rightNavBtn->SetInteractable(true);
    lastHelpGO = helpImageGOLst.empty() ? nullptr : helpImageGOLst.front();
    // All pages are cleared before the first is shown, since the first is in the list too and
    // would otherwise be hidden again.
    for (const Ref<SceneObject>& page : helpImageGOLst) SetGroupAlpha(page, 0);
    SetGroupAlpha(lastHelpGO, 1);
    if (paginationController) paginationController->UpdatePagination(0);
}

// At either end the page fades out and in at once; the fade in, made last, wins, and the page stays.
void HelpNavigation::Nav(int direction) {
    FadeGroup(lastHelpGO, 0, kPageFadeSeconds);
    const int last = static_cast<int>(helpImageGOLst.size()) - 1;
    // With three pages `last` is 2, so a step forward from 2 stays at 2. With no pages `last` is
    // -1, and the inner max keeps the index at 0. A direction other than 1 or -1 leaves the index
    // as it is.
    if (direction == 1) index = std::min(index + 1, std::max(last, 0));
    if (direction == -1) index = std::max(index - 1, 0);
    UpdateButtons();
    if (helpImageGOLst.empty()) return;
    lastHelpGO = helpImageGOLst.at(static_cast<std::size_t>(index));
    FadeGroup(lastHelpGO, 1, kPageFadeSeconds);
    if (paginationController) paginationController->UpdatePagination(index);
}

void HelpController::Describe(Type<HelpController>& type) {
    type.Field("helpModal", &HelpController::helpModal)
        .Field("returnBtn", &HelpController::returnBtn)
        .Field("helpNavigation", &HelpController::helpNavigation)
        .Field("nonArHelpModal", &HelpController::nonArHelpModal)
        .Field("nonArReturnBtn", &HelpController::nonArReturnBtn)
        .Field("nonArHelpNavigation", &HelpController::nonArHelpNavigation)
        .Method("Help", &HelpController::Help)
        .Method("Return", &HelpController::Return);
}

// Read before the first slide; taken later, the height could be that of the open panel, and Return
// would have nowhere to send it.
void HelpController::OnStart() {
    if (helpModal) helpModalStartY = helpModal->transform().localPosition().y;
}

void HelpController::Help() {
    const bool ar = InAR();
    const Ref<SceneObject> modal = ar ? helpModal : nonArHelpModal;
    if (modal) Slide(*modal, 0);
    SetShown(ar ? returnBtn : nonArReturnBtn, true);
    if (const Ref<HelpNavigation> navigation = ar ? helpNavigation : nonArHelpNavigation) navigation->InitHelpNav();
}

// Both panels go back to the start height of the AR one.
void HelpController::Return() {
    const bool ar = InAR();
    const Ref<SceneObject> modal = ar ? helpModal : nonArHelpModal;
    if (modal) Slide(*modal, helpModalStartY);
    SetShown(ar ? returnBtn : nonArReturnBtn, false);
}

void PauseController::Describe(Type<PauseController>& type) {
    type.Field("pauseModal", &PauseController::pauseModal)
        .Field("pauseBtn", &PauseController::pauseBtn)
        .Field("resetModal", &PauseController::resetModal)
        .Field("muteSpr", &PauseController::muteSpr)
        .Field("unMuteSpr", &PauseController::unMuteSpr)
        .Field("muteBtnImg", &PauseController::muteBtnImg)
        .Method("ToggleMuteBtn", &PauseController::ToggleMuteBtn)
        .Method("Pause", &PauseController::Pause)
        .Method("Resume", &PauseController::Resume)
        .Method("ResetSave", &PauseController::ResetSave)
        .Method("ConfirmReset", &PauseController::ConfirmReset)
        .Method("DeclineReset", &PauseController::DeclineReset)
        .Method("HideResetModal", &PauseController::HideResetModal);
}

// Takes the mute choice from the loaded progress and applies it through SetMute, which also stores
// and saves that same value. The height is read first because the early return below would skip
// it.
void PauseController::OnStart() {
    if (pauseModal) pauseModalStartY = pauseModal->transform().localPosition().y;
    const Ref<GameManager> manager = GameManager::Instance();
    if (!manager || !manager->playerProgress) return;
    manager->playerProgress->Load(manager->Holds());
    isMuted = manager->playerProgress->data.cookies.isMuted;
    SetMute(isMuted);
}

// Applies the choice to the sound, the button picture and the saved progress together. It doesn't
// touch `isMuted`, so the caller must set that field, as ToggleMuteBtn does within the argument.
void PauseController::SetMute(bool val) {
    AudioManager::Instance().ToggleMute(val, kMuteFadeSeconds);
    if (muteBtnImg) muteBtnImg->sprite = val ? muteSpr : unMuteSpr;
    Progress().cookies.isMuted = val;
    SaveProgress();
}

void PauseController::ToggleMuteBtn() { SetMute(isMuted = !isMuted); }

void PauseController::Pause() {
    // The button goes dead before the slide, and GameResumed brings it back once the panel has
    // left.
    if (pauseBtn) pauseBtn->SetInteractable(false);
    if (pauseModal) Slide(*pauseModal, kPausedY);
    if (const Ref<GameManager> manager = GameManager::Instance()) manager->isPaused = true;
}

void PauseController::Resume() {
    if (pauseModal) {
        // Only the button waits for the end of the slide. `isPaused` drops right after this, so
        // play goes on during the half second in which the panel leaves.
        resumeTween = Slide(*pauseModal, pauseModalStartY).OnComplete({this, [this] { GameResumed(); }});
    }
    if (const Ref<GameManager> manager = GameManager::Instance()) manager->isPaused = false;
}

// Clears the pause panel's own picture while the confirmation fades in over the same 0.25 seconds;
// HideResetModal undoes both.
void PauseController::ResetSave() {
    if (pauseModal) {
        if (const Ref<Image> panel = pauseModal->GetComponent<Image>()) {
            Tween::Tint(*panel, {1, 1, 1, 0}, kResetFadeSeconds);
        }
    }
    const Ref<CanvasGroup> group = resetModal ? resetModal->GetComponent<CanvasGroup>() : nullptr;
    if (!group) return;
    // Set at the start of the fade, so the confirmation catches touches before it is fully
    // visible.
    group->blocksRaycasts = true;
    Tween::Fade(*group, 1, kResetFadeSeconds).OnComplete({this, [this] { AllowInteraction(); }});
}

void PauseController::GameResumed() {
    if (pauseBtn) pauseBtn->SetInteractable(true);
}

void PauseController::AllowInteraction() {
    if (const Ref<CanvasGroup> group = resetModal ? resetModal->GetComponent<CanvasGroup>() : nullptr) {
        group->interactable = true;
    }
}

// Shared by both answers. The confirmation stops catching touches at once, ahead of its fade out,
// and the pause panel's picture returns.
void PauseController::HideResetModal() {
    if (const Ref<CanvasGroup> group = resetModal ? resetModal->GetComponent<CanvasGroup>() : nullptr) {
        group->blocksRaycasts = false;
        Tween::Fade(*group, 0, kResetFadeSeconds);
    }
    if (pauseModal) {
        if (const Ref<Image> panel = pauseModal->GetComponent<Image>())
            Tween::Tint(*panel, Color::White, kResetFadeSeconds);
    }
}

void PauseController::ConfirmReset() {
    HideResetModal();
    const Ref<GameManager> manager = GameManager::Instance();
    if (!manager) return;
    // Going home runs on the manager's state as play left it, so the reset has to come after.
    if (manager->playController) manager->playController->ReturnHome();
    manager->ResetGameManager();
}

void PauseController::DeclineReset() { HideResetModal(); }

void Guardian::Describe(Type<Guardian>& type) {
    type.Field("guardianFill", &Guardian::guardianFill)
        .Field("guardianGO", &Guardian::guardianGO)
        .Field("zone_1_midObj", &Guardian::zone_1_midObj)
        .Field("zone_2_midObj", &Guardian::zone_2_midObj)
        .Field("zone_1_renderer", &Guardian::zone_1_renderer)
        .Field("zone_2_renderer", &Guardian::zone_2_renderer)
        .Method("IncrementZones", &Guardian::IncrementZones)
        .Method("DecrementZones", &Guardian::DecrementZones)
        .Method("SetDeadZone", &Guardian::SetDeadZone);
}

// This start value decides the first update. If it is true and no zone has been entered, the game
// is paused and the fill shown; if false, nothing changes until a zone is entered.
void Guardian::OnCreate() { inZone = CurrentEdition().guardStartsInside; }

// Counting lets zones overlap: walking from one into the next gives 1, 2, 1 and never 0, so play
// isn't held in between. The name is taken even at the cap, so the wall checked is that of the
// zone entered last.
void Guardian::IncrementZones(const std::string& val) {
    if (zones < kMostZones) ++zones;
    currentZone = val;
}

// The floor matters because OnUpdate tests for exactly 0; a count of -1 would match neither of its
// branches.
void Guardian::DecrementZones() {
    if (zones > 0) --zones;
}

void Guardian::FadeFillOpacity(float target) { FadeGroup(guardianGO, target, kZoneFadeSeconds); }

void Guardian::FadeWall(const Ref<MeshRenderer>& wall, float target) {
    if (wall) Tween::Tint(wall->material(), {1, 1, 1, target}, kWallFadeSeconds);
}

void Guardian::OnUpdate() {
    const Ref<GameManager> manager = GameManager::Instance();
    // Both branches act only on a change, with `inZone` as the memory. Writing `isPaused` on each
    // frame instead would at once undo a pause made from the pause panel.
    if (zones > 0 && !inZone) {
        if (manager) manager->isPaused = false;
        inZone = true;
        // The fill takes touches only while it is meant to be seen; left on, the transparent image
        // would still catch them.
        if (guardianFill) guardianFill->raycastTarget = false;
        FadeFillOpacity(0);
    } else if (zones == 0 && inZone) {
        if (manager) manager->isPaused = true;
        inZone = false;
        if (guardianFill) guardianFill->raycastTarget = true;
        FadeFillOpacity(1);
    }
    // A dead zone switches off only the wall checks. The pause handling above still runs, and the
    // walls keep the last tint asked of them.
    if (inDeadZone || !cam) return;
    const Vec3 at = cam->transform().position();
    // At most one wall can show, as the zone's name must match too. At 20.5 from the middle,
    // Zone_1 shows its wall (over 20) while Zone_2 does not (under 21.5).
    const auto strayed = [&](std::string_view zone, const Ref<SceneObject>& middle, float reach) {
        return currentZone == zone && middle && HorizontalDistance(at, middle->transform().position()) > reach;
    };
    FadeWall(zone_1_renderer, strayed("Zone_1", zone_1_midObj, kZone1Reach) ? kWallShown : 0);
    FadeWall(zone_2_renderer, strayed("Zone_2", zone_2_midObj, kZone2Reach) ? kWallShown : 0);
}

void PointerArrow::Describe(Type<PointerArrow>& type) {
    type.Field("pointer", &PointerArrow::pointer).Field("targetPosition", &PointerArrow::targetPosition);
}

// A target straight behind the camera gives 0 degrees, one to its right 90, one ahead 180.
void PointerArrow::OnUpdate() {
    if (!camera || !pointer) return;
    const Vec3 direction =
        camera->transform().InverseTransformDirection(targetPosition - camera->transform().position());
    const float angle = std::atan2(direction.x, -direction.z) * Math::kRadToDeg;
    pointer->transform().SetEulerAngles({0, 0, angle});
}

void ArrowTween::Describe(Type<ArrowTween>& type) {
    type.Field("arrow_1", &ArrowTween::arrow_1)
        .Field("arrow_2", &ArrowTween::arrow_2)
        .Method("FadeOutArrow1", &ArrowTween::FadeOutArrow1)
        .Method("FadeInArrow1", &ArrowTween::FadeInArrow1)
        .Method("FadeOutArrow2", &ArrowTween::FadeOutArrow2)
        .Method("FadeInArrow2", &ArrowTween::FadeInArrow2);
}

// Opposite starts with equal fade times keep the arrows out of step: one brightens while the other
// dims.
void ArrowTween::OnStart() {
    FadeOutArrow1();
    FadeInArrow2();
}

// Each fade starts its opposite on completion, so one call keeps an arrow pulsing, with a full
// cycle of 0.5 seconds. An arrow without an image ends the chain before it begins.
void ArrowTween::Pulse(Ref<SceneObject> arrow, bool dim) {
    const Ref<Image> image = arrow ? arrow->GetComponent<Image>() : nullptr;
    if (!image) return;
    Tween::Tint(*image, {1, 1, 1, dim ? kDimAlpha : 1.f}, kPulseSeconds)
        .SetEase(Ease::Linear)
        .OnComplete({this, [this, arrow, dim] { Pulse(arrow, !dim); }});
}

}  // namespace Portals
