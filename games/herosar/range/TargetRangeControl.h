/*
 * Ties the target range together in one component, which owns the five parts by value and gives
 * each a reference back to itself, so that they reach the scene's objects and one another through
 * its public members. Button actions arrive here and are mainly passed on to placement, the rounds
 * or the clock. The public references and settings are filled from scene data, while the picks,
 * photo and voice lines are private, set during OnStart and read through getters. Those getters
 * therefore give only defaults before the start.
 */
#pragma once

#include <optional>
#include <vector>

#include "games/herosar/audio/AudioListTargetRange.h"
#include "games/herosar/audio/AudioPlayer.h"
#include "games/herosar/flow/LoaderControl.h"
#include "games/herosar/flow/SceneFadeIn.h"
#include "games/herosar/hud/TargetRangeEndScreen.h"
#include "games/herosar/hud/TargetRangeHitPopup.h"
#include "games/herosar/hud/TargetRangeReticle.h"
#include "games/herosar/hud/TargetRangeRoundImages.h"
#include "games/herosar/hud/TargetRangeRoundScreen.h"
#include "games/herosar/hud/TargetRangeScoreBox.h"
#include "games/herosar/hud/TargetRangeTimer.h"
#include "games/herosar/range/RangeAim.h"
#include "games/herosar/range/RangePlacement.h"
#include "games/herosar/range/RangeScoring.h"
#include "games/herosar/range/RoundClock.h"
#include "games/herosar/range/RoundFlow.h"
#include "games/herosar/scenery/TargetRangeRailVisual.h"
#include "games/herosar/scenery/TargetRangeSetting.h"
#include "games/herosar/session/Picks.h"
#include "games/herosar/session/SessionDataStorage.h"
#include "games/herosar/shots/TargetRangeHandManager.h"
#include "games/herosar/targets/TargetRangeSpawner.h"
#include "games/herosar/widgets/RotationControl.h"
#include "games/herosar/widgets/ScanEffect.h"
#include "platform/devices/ar/ArRaycaster.h"
#include "platform/devices/ar/ArSession.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/scene/Component.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace com::lantermoss::kestroar {

/// A hero's reticle pictures.
struct ReticleSet {
    static void Describe(engine::Type<ReticleSet>& type);

    // The hero these pictures belong to; NONE until data names one.
    SkeelPick skeel = SkeelPick::NONE;
    engine::Ref<engine::Sprite> reticleNormal, reticleLock, reticleFriendlyLock;
};

/// The target range's scene: all that it is made of, the actions of its buttons, and the five parts that run it.
class TargetRangeControl final : public engine::Component {
public:
    // A new field or button action has to be registered there too, or scene data cannot refer to
    // it by name.
    static void Describe(engine::Type<TargetRangeControl>& type);

    // For buttons.
    void PlacementConfirm() { placement.Confirm(); }
    void PlacementReject() { placement.Reject(); }
    void RedoPlacement() { placement.Redo(); }
    void ContinueToPrepareRound() { rounds.ContinueToPrepareRound(); }
    void RestartGame() { rounds.RestartGame(); }
    void ReplayGame() { rounds.ReplayGame(); }
    void DoPause(bool state) { rounds.DoPause(state); }
    void ShowGameUI(bool state) { rounds.ShowGameUI(state); }
    void AnimateInGameUI() { rounds.AnimateInGameUI(); }
    // Goes to the clock itself, since AnimateInGameUI slides in the score box alone.
    void AnimateInGameClock() { clock.AnimateIn(); }
    // This pair reaches the clock and the score box but not the reticle, which ShowGameUI
    // includes.
    void FadeInGameUI() { rounds.FadeGameUI(true); }
    void FadeOutGameUI() { rounds.FadeGameUI(false); }
    void FadeOutPauseButton();
    void FadeInPauseButton();
    /// Stops the game while the scene is being left.
    void SetExitFlag(bool state) { inExitState = state; }

    void SetRoundImage(int round);
    SkeelPick GetCurSkeel() const { return curSkeel; }
    VillainPick GetCurVillain() const { return curVillain; }
    RailType GetRailType() const;
    // Asked of placement at each call and not stored here, so the answer follows placement's
    // current choice. Callers that keep the reference may end up with a camera no longer in use.
    engine::Camera& GetActiveCamera() const { return placement.camera(); }
    // Hands on the clock's fraction unscaled: despite the name, nothing here multiplies it by 100.
    float GetRemainingTimePercent() const { return clock.fractionLeft(); }
    // Valid only once OnStart has fetched the player; before that the pointer is null, and it is
    // dereferenced without a check.
    AudioPlayer& audio() const { return *audioPlayer; }
    // These three may be absent.
    engine::Ref<SessionDataStorage> session() const { return storageObj; }
    // Taken from the storage once, at the start, whereas the sprite below is asked of the storage
    // at each call.
    engine::Ref<engine::Texture> GetSavedPhoto() const { return savedPhoto; }
    engine::Ref<engine::Sprite> GetSavedPhotoSprite() const {
        return storageObj ? storageObj->GetStoredSprite() : nullptr;
    }
    // The hero's lines. One that the audio list lacks is silent.
    const SetupVO& voSetup() const { return setupLines; }
    // The lines are copies held by this component, so the reference stays good for as long as the
    // control lives.
    const GameVO& voGame() const { return gameLines; }

    // Members are built in the order they are declared, so the parts receive a control whose
    // fields further down, such as roundTime and spawner, do not exist yet. Their constructors may
    // keep the reference, as RoundFlow's does, but must leave any use of those fields to Start or
    // later. The references also tie the parts to this very object: a copied control's parts would
    // still point to the old one.
    RangePlacement placement{*this};
    RoundFlow rounds{*this};
    RoundClock clock{*this};
    RangeAim aim{*this};
    RangeScoring scoring{*this};

    // The game.
    float roundTime = 60;  ///< The spawner sets it for each round.
    // The sample sets 2, in step with the two rounds it gives its spawner and the two
    // announcements it gives each villain. Changing one calls for a look at the others.
    int totalRounds = 1;
    int highScore = 1000;  ///< The session's replaces it.
    // OnStart hands these to the lookups of the session storage and the audio player.
    engine::Ref<engine::SceneObject> storagePrefab, audioPlayerPrefab;
    engine::Ref<AudioListTargetRange> audioList;
    engine::Ref<TargetRangeSpawner> spawner;
    engine::Ref<TargetRangeHandManager> handManager;
    engine::Ref<LoaderControl> loaderBox;

    // Placing the range.
    engine::Ref<engine::Camera> arCamera, fallbackCamera;
    engine::Ref<engine::ArSession> arSession;
    engine::Ref<engine::ArRaycaster> arRaycast;
    engine::Ref<engine::SceneObject> gridRoot, rangeRoot;
    engine::Ref<engine::SceneObject> arHelpDisplay, arTapDisplay, arPlaneReject, arPlaneAccept;
    engine::Ref<ScanEffect> scanBar;

    // The range.
    RailType kestroRailType = RailType::Curved, wyndeRailType = RailType::Curved, ruvikRailType = RailType::Curved;
    engine::Ref<engine::SceneObject> curvedRailPathsParent, straightRailPathsParent, railModelsParent;
    engine::Ref<TargetRangeSettingManager> settingManager;
    engine::Ref<engine::Transform> aimDistNear, aimDistFar;  ///< The reticle shrinks over the distance between them.

    // The screen.
    engine::Ref<engine::Canvas> mainCanvas;
    engine::Ref<TargetRangeReticle> reticleAim;
    std::vector<ReticleSet> reticleSets;
    engine::Ref<TargetRangeHitPopup> scorePopup;
    engine::Ref<TargetRangeScoreBox> scoreDisplay;
    engine::Ref<TargetRangeTimer> timerDisplay;
    engine::Ref<engine::RectTransform> timerTransitionOverlay;  ///< Flies into the timer as a round starts.
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::SceneObject> pauseMenu;
    std::vector<engine::Ref<engine::RectTransform>> pauseMenuButtons;
    engine::Ref<TargetRangeRoundScreen> roundScreen;
    engine::Ref<TargetRangeRoundImages> roundImages;
    engine::Ref<TargetRangeEndScreen> endScreen;

    // All of these may be absent.
    engine::Ref<engine::SceneObject> sharedCityPopups, curvedCityPopups, straightCityPopups;
    // The sample names the same spots for the city and the park, so the shared fields may point to
    // one object.
    engine::Ref<engine::SceneObject> sharedParkPopups, curvedParkPopups, straightParkPopups;
    engine::Ref<engine::Transform> standRoot;  ///< Put under the camera when the range is placed.
    engine::Ref<engine::Transform> fallbackStartPos;
    engine::Ref<engine::SceneObject> homeButton, pauseButton;
    engine::Ref<engine::RectTransform> timerPulseEffect;
    engine::Ref<RotationControl> fieldGridRotator;
    engine::Ref<engine::ParticleSystem> hitSparks;
    engine::Ref<SceneFadeIn> openingFade;
    engine::Ref<engine::Text> debugText;  ///< Names what the aim is on.
    bool debugIgnoreGyro = false;

private:
    // Private, so the parts and buttons cannot call them; the engine reaches them as overrides of
    // Component.
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void ReadSession();

    engine::Ref<AudioPlayer> audioPlayer;
    engine::Ref<SessionDataStorage> storageObj;
    engine::Ref<engine::Texture> savedPhoto;
    // Set once, by ReadSession. The voice lines are copied for this hero right after, so changing
    // the pick later would leave the earlier hero's lines in place.
    SkeelPick curSkeel = SkeelPick::NONE;
    VillainPick curVillain = VillainPick::NONE;
    SetupVO setupLines;
    GameVO gameLines;
    std::optional<int> oldSleepTimer;
    // Changed only through SetExitFlag and read only by OnUpdate. It holds back the frame updates,
    // but the button actions do not test it and still get through.
    bool inExitState = false;
};

}  // namespace com::lantermoss::kestroar
