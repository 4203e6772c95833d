/*
 * Chooses between AR and the gyroscope, gives the range its place and fills it with scenery.
 * CheckARState makes the choice once, and Update waits for it. With AR, SeekFloor casts a ray each
 * frame until a tap calls PlaceRange; then Confirm lets the round flow begin, while Reject and
 * Redo go back to the search through Unplace. Without AR, Initialize places the range at once, and
 * Update only turns the camera. The flags isProjected, isPlaced and isShowingConfirm hold the
 * stage of the search, and other classes read them through IsSettled.
 */
#include "games/herosar/range/RangePlacement.h"

#include <fmt/format.h>
#include <algorithm>
#include <utility>
#include <vector>

#include "container/Debug.h"
#include "games/herosar/audio/AudioPlayer.h"
#include "games/herosar/flow/SceneFadeIn.h"
#include "games/herosar/range/TargetRangeControl.h"
#include "games/herosar/scenery/TargetRangeDissolve.h"
#include "games/herosar/scenery/TargetRangeRailVisual.h"
#include "games/herosar/scenery/TargetRangeSetting.h"
#include "games/herosar/session/Picks.h"
#include "games/herosar/session/SharedUtilities.h"
#include "games/herosar/targets/TargetMotion.h"
#include "games/herosar/targets/TargetRangePath.h"
#include "games/herosar/targets/TargetRangeSpawner.h"
#include "games/herosar/targets/TargetRangeSpot.h"
#include "games/herosar/widgets/ButtonDefaultAnim.h"
#include "games/herosar/widgets/ScanEffect.h"
#include "platform/core/Screen.h"
#include "platform/devices/MotionSensors.h"
#include "platform/devices/ar/ArSession.h"
#include "platform/input/Input.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace com::lantermoss::kestroar {

using namespace engine;

using namespace SharedUtilities;

namespace {

constexpr float kFarthestFloorMetres = 2.5f;
constexpr float kPromptPulseSeconds = 0.5f;

// A null parent gives an empty list, so a group of spots that the scene leaves out simply adds
// nothing.
TargetRangeSpawner::Spots SpotsUnder(Ref<SceneObject> parent) {
    return parent ? parent->GetComponentsInChildren<TargetRangeSpot>() : TargetRangeSpawner::Spots{};
}

void ShowRails(const SceneObject& models, bool straight) {
    if (const auto visual = models.GetComponent<TargetRangeRailVisual>()) visual->ToggleVisualForStraight(straight);
}

}  // namespace

// The AR camera is made active before support is known, so that camera() has something to return.
// Initialize switches to the fallback camera if AR turns out to be missing.
void RangePlacement::Start() {
    UseCamera(control.arCamera);
    control.arHelpDisplay->SetActive(false);
    control.arTapDisplay->SetActive(false);
    control.StartRoutine(CheckARState());
}

Routine RangePlacement::CheckARState() {
    if (ArSession::State() == ArState::None || ArSession::State() == ArState::CheckingAvailability) {
        Debug::Log("CheckARState: checking AR support...");
        co_await ArSession::CheckAvailability();
    }
    // Any state but Unsupported counts as AR, so this may only be read once the check above has
    // been awaited.
    isUsingAR = ArSession::State() != ArState::Unsupported;
    if (isUsingAR) {
        Debug::Log(fmt::format("CheckARState: AR: {}", NameOf(ArSession::State())));
        Debug::Log("CheckARState: AR support found");
        control.arSession->SetEnabled(true);
    } else {
        Debug::Log("CheckARState: AR not available");
    }
    // Set last, because Update does nothing until then and Initialize must find isUsingAR decided.
    isARChecked = true;
}

void RangePlacement::Update() {
    if (!isARChecked) return;
    if (!std::exchange(isInitialized, true)) Initialize();
    if (!isUsingAR) return FollowGyroscope();
    if (!isPlaced) SeekFloor();
}

void RangePlacement::Initialize() {
    if (isUsingAR) {
        // The rails of the preview grid are chosen before ProjectGrid first turns the grid on.
        ShowRails(*control.gridRoot, control.GetCurSkeel() == SkeelPick::WYNDE);
        control.arHelpDisplay->SetActive(true);
        control.audio().PlayVO(control.voSetup().holdDevice);
        LoopScanIfNeeded();
    } else {
        // Without AR there is nothing to accept: isShowingConfirm stays false, so the range is
        // settled as soon as it is placed and the round can be prepared right away.
        PlaceRange();
        control.rounds.WaitToPrepareRound();
        UseCamera(control.fallbackCamera);
        if (control.fallbackStartPos) camera().transform().SetPosition(control.fallbackStartPos->position());
        Gyroscope::SetEnabled(true);
    }
    const Ref<SceneFadeIn> fade = control.openingFade;
    // A panel whose alpha has already dropped below 1 is left to its fade.
    if (fade && fade->fadePanel && fade->fadePanel->alpha() >= 1) fade->object().SetActive(false);
}

// Keeps just the chosen one of the two cameras active and moves the hand manager under it, so that
// it follows the view.
void RangePlacement::UseCamera(Ref<Camera> chosen) {
    activeCamera = chosen;
    control.arCamera->object().SetActive(chosen == control.arCamera);
    control.fallbackCamera->object().SetActive(chosen == control.fallbackCamera);
    control.handManager->Reparent(chosen->transform());
}

// Each pass of the bar starts the next from its completion callback. The loop ends by itself: once
// the grid is projected or the range placed, the next call only hides the bar.
void RangePlacement::LoopScanIfNeeded() {
    ScanEffect& bar = *control.scanBar;
    const bool isNeeded = !isProjected && !isPlaced;
    bar.object().SetActive(isNeeded);
    // Unplace can call this while a pass is still running, and two tweens would then move the same
    // bar.
    Tween::KillAll(bar.transform());
    if (isNeeded) bar.ScanTween(control.mainCanvas->rect()).OnComplete({control, [this] { LoopScanIfNeeded(); }});
}

void RangePlacement::SeekFloor() {
    const Vec3 eye = camera().transform().position();
    const std::vector<ArHit> hits = control.arRaycast->Raycast(Screen::Size() / 2);
    // Height is left out of the distance. With the eye 1.5 above the floor and a hit 2 away along
    // the ground, 2 is compared and passes, though the straight line measures 2.5. A hit that is
    // too far leaves the grid where it was.
    if (!hits.empty() && (hits[0].pose.position - eye).WithY(0).Length() < kFarthestFloorMetres)
        ProjectGrid(hits[0].pose.position);
    // Runs on frames without a hit too, so the grid keeps its bearing to a viewer who walks on.
    if (control.gridRoot->activeSelf()) TargetMotion::TurnAwayFrom(control.gridRoot->transform(), eye);

    AudioPlayer& audio = control.audio();
    // The tap need not touch the grid. Once a floor has been found, a press anywhere places the
    // range at the grid's last position.
    if (isProjected && Input::MouseDown()) {
        PlaceRange();
        ShowPlaceConfirm();
        audio.PlayVO(control.voSetup().placedGrid);
    } else if (!audio.IsVOPlaying() && !std::exchange(playedVoGrid, true)) {
        // The flag is exchanged only when no voice is playing, so the hint waits for the line
        // before it and is not used up meanwhile. Unplace clears the flag for the next search.
        audio.PlayVO(control.voSetup().pointGrid);
    }
}

void RangePlacement::ProjectGrid(Vec3 floorPoint) {
    control.gridRoot->SetActive(true);
    control.gridRoot->transform().SetPosition(floorPoint);
    // Later hits only move the grid. The prompt below is set up once per search.
    if (std::exchange(isProjected, true)) return;

    control.arHelpDisplay->SetActive(false);
    Reveal(*control.arTapDisplay);
    Transform& prompt = control.arTapDisplay->transform();
    // The pulse loops forever, so one left from an earlier search has to go before a new one is
    // made.
    Tween::KillAll(prompt);
    const auto scale = [&prompt](float to) {
        return Tween::Scale(prompt, to, kPromptPulseSeconds).SetEase(Ease::InOutCubic);
    };
    Sequence::Make(prompt)
        .Append(scale(kDefaultButtonScaleDown))
        .Append(scale(kDefaultButtonScaleUp))
        .SetLoops(Tween::kForever);
}

void RangePlacement::FollowGyroscope() {
    if (!Gyroscope::IsSupported() || !Gyroscope::IsEnabled() || control.debugIgnoreGyro) return;
    const Quat device = Gyroscope::Attitude();
    if (device == Quat{0, 0, 0, 0}) return;  // It has not delivered yet.
    // Mirrors the sensor's right-handed rotation along z. Negating z and w gives the same rotation
    // as negating x and y, since q and -q turn alike.
    const Quat leftHanded{device.x, device.y, -device.z, -device.w};
    // The first reading becomes the base, and inverse times itself is the identity, so the view
    // starts straight ahead. Redo empties the base, and the next frame takes a new one.
    if (!baseGyro) baseGyro = leftHanded.Inverse();
    camera().transform().SetLocalRotation(*baseGyro * leftHanded);
}

void RangePlacement::PlaceRange() {
    control.gridRoot->SetActive(false);
    control.rangeRoot->SetActive(true);
    Transform& range = control.rangeRoot->transform();
    // The grid hands its pose to the range. Without AR, no floor has moved the grid, so this is
    // the pose it has in the scene.
    range.SetPosition(control.gridRoot->transform().position());
    range.SetRotation(control.gridRoot->transform().rotation());
    // Puts the stand under the viewer at floor level: a camera at (1, 1.6, 2) over a floor at
    // height -0.2 gives (1, -0.2, 2).
    if (isUsingAR && control.standRoot)
        control.standRoot->SetPosition(camera().transform().position().WithY(range.position().y));
    SetUpScenery();
    control.arHelpDisplay->SetActive(false);
    isPlaced = true;
    Dissolve();
}

// Runs at each placing. The skeel picks park or city and the rail type picks straight or curved,
// independently of each other. The parent of the chosen rail paths must exist, as it is
// dereferenced, while the popup groups may be null.
void RangePlacement::SetUpScenery() {
    const RailType railType = control.GetRailType();
    const bool isStraight = railType == RailType::Straight;
    const bool isPark = control.GetCurSkeel() == SkeelPick::RUVIK;
    const SceneObject& paths = isStraight ? *control.straightRailPathsParent : *control.curvedRailPathsParent;
    control.spawner->SetUpPathData(paths.GetComponentsInChildren<TargetRangePath>());
    ShowRails(*control.railModelsParent, isStraight);
    control.settingManager->SetUpLocation(isPark ? Location::Park : Location::City, railType);
    SetUpSpots(isPark, isStraight);
}

void RangePlacement::SetUpSpots(bool isPark, bool isStraight) {
    TargetRangeSpawner& spawner = *control.spawner;
    TargetRangeSpawner::Spots spots = SpotsUnder(isPark ? control.sharedParkPopups : control.sharedCityPopups);
    // Passed on before the spots for the rail shape are added, so the back spots are the shared
    // ones alone. With 4 shared and 3 for straight rails, the spawner gets 4 back spots and 7
    // spots in all.
    spawner.SetUpBackSpotData(spots);
    const Ref<SceneObject> inPark = isStraight ? control.straightParkPopups : control.curvedParkPopups;
    const Ref<SceneObject> inCity = isStraight ? control.straightCityPopups : control.curvedCityPopups;
    std::ranges::copy(SpotsUnder(isPark ? inPark : inCity), std::back_inserter(spots));
    spawner.SetUpSpotData(std::move(spots));

    if (control.GetCurSkeel() != SkeelPick::RUVIK) return;
    const TargetRangeSpawner::Spots own = SpotsUnder(spawner.targetSpotRuvik);
    for (const Ref<TargetRangeSpot>& spot : own)
        TargetMotion::TurnTowards(spot->transform(), spawner.facingPoint->position());
    spawner.SetUpRuvikSpotData(own);
}

// The round flow calls this as well when a game is replayed, so the scenery dissolves in again
// without being placed anew.
void RangePlacement::Dissolve() {
    for (const auto& part : control.rangeRoot->GetComponentsInChildren<TargetRangeDissolve>()) part->Dissolve();
    control.audio().PlaySFX(control.audioList->placeRangeSFX);
}

void RangePlacement::ShowPlaceConfirm() {
    // Set in the same frame as isPlaced, so IsSettled stays false between the tap and the answer.
    isShowingConfirm = true;
    FadeOutAndHide(*control.arTapDisplay);
    // Accept stays invisible until the animation of the reject button has finished and offerAccept
    // brings it in.
    Reveal(*control.arPlaneAccept, 0);
    Reveal(*control.arPlaneReject);
    const auto offerAccept = [this] {
        FadeInScaleDownAnim(control.arPlaneAccept->rect(),
                            {control, [this] { ButtonDefaultAnim::Pulse(*control.arPlaneAccept); }});
    };
    FadeInScaleDownAnim(control.arPlaneReject->rect(), {control, offerAccept});
}

void RangePlacement::HidePlaceConfirm() {
    isShowingConfirm = false;
    FadeOutAndHide(*control.arPlaneAccept);
    FadeOutAndHide(*control.arPlaneReject);
}

void RangePlacement::Confirm() {
    if (!isShowingConfirm) return;  // The buttons still take touches while they fade.
    HidePlaceConfirm();
    control.rounds.WaitToPrepareRound();
}

void RangePlacement::Reject() {
    if (!isShowingConfirm) return;
    HidePlaceConfirm();
    Unplace();
}

void RangePlacement::Redo() {
    if (!isUsingAR) return baseGyro.reset();
    // Ignored during the search and while the confirm buttons are up, where Reject does the job.
    if (!IsSettled()) return;
    // Clears targets and locks while the range is still active; Unplace then hides it.
    control.rounds.Abandon();
    Unplace();
}

void RangePlacement::Unplace() {
    // Must come before LoopScanIfNeeded, which reads these flags to decide whether the scan bar is
    // shown.
    playedVoGrid = isProjected = isPlaced = false;
    control.gridRoot->SetActive(false);
    control.rangeRoot->SetActive(false);
    control.reticleAim->object().SetActive(false);
    control.playButton->object().SetActive(false);
    control.arHelpDisplay->SetActive(true);
    LoopScanIfNeeded();
    control.arSession->Reset();
}

}  // namespace com::lantermoss::kestroar
