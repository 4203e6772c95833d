/*
 * Drives the board camera as a set of phase machines for the intro, the big gem, a teleport and a
 * surprise. A step does the work of the current phase, names the next one, then waits for the
 * countdown in m_timer or for the end of a zoom, a transition or a fade. GameUpdate runs the
 * countdown and picks which sequence gets the tick. The sequences share m_timer, and zoom and
 * transition share m_lerpTime, so a step must leave these set for the one that waits on them.
 */
#include "games/party/board/BoardCamera.h"

#include <algorithm>

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/app/AppSounds.h"
#include "games/party/board/BoardLink.h"
#include "games/party/board/BoardScreens.h"
#include "games/party/board/BoardSquareParams.h"
#include "games/party/board/PartyBoardLayout.h"
#include "games/party/board/PartyBoardParams.h"
#include "games/party/board/PartyModeManager.h"
#include "games/party/board/PlayerAvatar.h"
#include "games/party/core/Global.h"
#include "games/party/core/SoundDemo.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace QEL::PartyBoard {
namespace {

// Seconds that the teleport phases hold before StepTeleport is called again.
constexpr float kTeleportFocus = 1, kTeleportHide = 0.55f, kTeleportLook = 0.5f, kTeleportStep = 1;
constexpr float kSurpriseFocus = 1, kSurpriseResult = 0.5f, kSurpriseEnd = 0.15f;

// Players without an avatar are skipped, so a party of fewer than four works too.
void ForEachAvatar(const std::function<void(PlayerAvatar&)>& act) {
    for (int player = 0; player < 4; ++player) {
        if (const engine::Ref<PlayerAvatar> avatar = PlayerAvatar::Of(player)) act(*avatar);
    }
}

}  // namespace

void BoardCamera::Describe(engine::Type<BoardCamera>& type) {
    type.Method("NextStepOnSequence", &BoardCamera::NextStepOnSequence)
        .Method("SurpriseSequence", &BoardCamera::SurpriseSequence);
}

void BoardCamera::OnStart() {
    m_paramObj = PartyBoardParams::FindOrAdd(object());
    m_cam = object().GetComponent<engine::Camera>();
    // The view that zooms return to, so it has to be read before a zoom changes the camera.
    m_normalFOV = fieldOfView();
}

// Looks the tuning up on demand, so it also works when called before OnStart.
const PartyBoardParams& BoardCamera::params() {
    if (!m_paramObj) m_paramObj = PartyBoardParams::FindOrAdd(object());
    return *m_paramObj;
}

float BoardCamera::fieldOfView() const { return m_cam ? m_cam->fieldOfView : m_normalFOV; }

void BoardCamera::SetFieldOfView(float fov) {
    if (m_cam) m_cam->fieldOfView = fov;
}

// A restart leaves the intro phase as it is; the other three sequences are put to their end either
// way.
void BoardCamera::Init(bool restart) {
    m_surprisePhase = SurprisePhase::End;
    m_teleportPhase = TeleportPhase::End;
    m_bigGemPhase = BigGemPhase::End;
    if (!restart) m_introPhase = IntroPhase::End;
}

// Snaps to the new target at once instead of gliding. An empty target leaves the camera standing
// where it is, which the scripted shots rely on.
void BoardCamera::SetTarget(engine::Ref<engine::SceneObject> target) {
    m_targetToFollow = target;
    if (!target) return;
    // Position first, then direction: LookAt turns the camera from the place where it stands.
    FollowTarget(false);
    LookAtTarget();
}

// Only moves the camera and never turns it. The place is higher than the point LookAtTarget aims
// at by cameraLookAtHeightOffset + cameraOffsets.y, which gives the downward view.
void BoardCamera::FollowTarget(bool smooth) {
    if (!m_targetToFollow) return;
    const engine::Vec3 p = m_targetToFollow->transform().position();
    const PartyBoardParams& tuning = params();
    const engine::Vec3 place{p.x + tuning.cameraOffsets.x,
                             p.y + tuning.cameraLookAtHeightOffset + tuning.cameraHeightOffset + tuning.cameraOffsets.y,
                             p.z + tuning.cameraOffsets.z};
    // SmoothDamp keeps its running speed in m_velocity between frames; the snap leaves that value
    // alone.
    transform().SetPosition(
        smooth ? engine::SmoothDamp(transform().position(), place, m_velocity, tuning.smoothTime, engine::Time::Delta())
               : place);
}

void BoardCamera::LookAtTarget() {
    if (!m_targetToFollow) return;
    const engine::Vec3 p = m_targetToFollow->transform().position();
    transform().LookAt({p.x, p.y + params().cameraHeightOffset, p.z});
}

void BoardCamera::MoveCameraTo(float x, float z) { transform().SetPosition({x, transform().position().y, z}); }

// Zooms one level nearer, not straight to the near view: from the wide view it goes back to
// m_normalFOV, otherwise to zoomInFOV. After a finished ZoomOut, a first ZoomIn gives the normal
// view and a second the near one. The callback runs from EndZoom.
void BoardCamera::ZoomIn(Callback callback, bool skip) {
    OnFinishZoom = std::move(callback);
    m_startingFOV = fieldOfView();
    m_targetFOV = m_inZoomOut ? m_normalFOV : params().zoomInFOV;
    m_zoomingIn = true;
    m_inZoomIn = !m_inZoomOut;
    // Starting at 1 makes the next GameUpdate finish the zoom, so even a skipped zoom changes the
    // view and calls back there, not here.
    m_lerpTime = skip ? 1 : 0;
}

// The mirror of ZoomIn: from the near view it returns to m_normalFOV, otherwise it goes to
// zoomOutFOV.
void BoardCamera::ZoomOut(Callback callback, bool skip) {
    OnFinishZoom = std::move(callback);
    m_startingFOV = fieldOfView();
    m_targetFOV = m_inZoomIn ? m_normalFOV : params().zoomOutFOV;
    m_zoomingOut = true;
    m_inZoomOut = !m_inZoomIn;
    m_lerpTime = skip ? 1 : 0;
}

void BoardCamera::EndZoom() {
    // A zoom in always leaves the wide view, and a zoom out the near one. ZoomIn and ZoomOut have
    // already set the flag of the level being entered.
    if (m_zoomingIn) m_inZoomOut = false;
    if (m_zoomingOut) m_inZoomIn = false;
    m_zoomingIn = m_zoomingOut = false;
    m_lerpTime = 0;
    SetFieldOfView(m_targetFOV);
    // The callback is taken out and the zoom state cleared before the call, so a callback may
    // start a new zoom without having it wiped afterwards.
    if (Callback done = std::exchange(OnFinishZoom, {})) done();
}

// Takes position and rotation but keeps the target. A target still set would pull the camera away
// at the next GameUpdate, so clear m_targetToFollow before jumping.
void BoardCamera::JumpTo(const engine::Transform& placement) {
    transform().SetPosition(placement.position());
    transform().SetRotation(placement.rotation());
}

// Starts the opening at the ground shot. A scene without "GroundIntroPos" has no opening: both the
// intro and the big gem sequence are ended and the board name is asked for directly.
void BoardCamera::EntranceSequence() {
    m_targetToFollow = nullptr;
    const engine::Ref<engine::SceneObject> ground = engine::SceneObject::Find("GroundIntroPos");
    if (!ground) {
        m_introPhase = IntroPhase::End;
        m_bigGemPhase = BigGemPhase::End;
        if (BoardLink* board = BoardLink::Current()) board->ShowBoardName();
        return;
    }
    m_introPhase = IntroPhase::IntroGroundShot;
    JumpTo(ground->transform());
    // Degrees per second: a pan of 30 degrees over 3 s would give 10. GameUpdate applies it while
    // the ground shot lasts.
    m_camDiff = params().groundShotDegreeDiff / params().groundShotTime;
    m_timer = params().groundShotTime;
}

void BoardCamera::NextStepOnSequence() { StepIntro(); }

// Each case handles the phase that has just finished and sets up the one after it. Most phases are
// left by the timer; ShowBoardName sets none and waits for a call to NextStepOnSequence, and
// BigGemShot is left through the callback of that shot.
void BoardCamera::StepIntro() {
    const PartyBoardParams& tuning = params();
    switch (m_introPhase) {
        case IntroPhase::IntroGroundShot:
            if (const auto panoramic = engine::SceneObject::Find("PanoramicIntroPos")) JumpTo(panoramic->transform());
            // From here on m_camDiff is a change of field of view per second, no longer a pan in
            // degrees. GameUpdate applies it up to the end of WaitOnPanoramic, including the time
            // the name is shown.
            m_camDiff = tuning.panoramicShotZoomDiff / (tuning.beforeBoardNameTime + tuning.afterBoardNameTime);
            m_introPhase = IntroPhase::IntroPanoramicShot;
            m_timer = tuning.beforeBoardNameTime;
            break;
        case IntroPhase::IntroPanoramicShot:
            m_introPhase = IntroPhase::ShowBoardName;
            if (BoardLink* board = BoardLink::Current()) board->ShowBoardName();
            break;
        case IntroPhase::ShowBoardName:
            m_introPhase = IntroPhase::WaitOnPanoramic;
            m_timer = tuning.afterBoardNameTime;
            break;
        case IntroPhase::WaitOnPanoramic:
            // Set before the shot starts, because NextStepOnSequence must find BigGemShot as the
            // current phase, whether the callback or the branch without "CamStartPos" calls it.
            m_introPhase = IntroPhase::BigGemShot;
            if (const auto start = engine::SceneObject::Find("CamStartPos")) {
                BigGemShot(start->transform(), [this] { NextStepOnSequence(); });
            } else {
                NextStepOnSequence();
            }
            break;
        case IntroPhase::BigGemShot:
            m_introPhase = IntroPhase::WaitOnStart;
            m_timer = tuning.beforeHelloTime;
            break;
        case IntroPhase::WaitOnStart:
            ForEachAvatar([](PlayerAvatar& avatar) { avatar.CallPlayerHello(true); });
            m_introPhase = IntroPhase::CharacterHello;
            m_timer = tuning.helloTime;
            break;
        case IntroPhase::CharacterHello:
            ForEachAvatar([](PlayerAvatar& avatar) { avatar.CallPlayerHello(false); });
            m_introPhase = IntroPhase::WaitOnHello;
            m_timer = tuning.afterHelloTime;
            break;
        case IntroPhase::WaitOnHello:
            m_introPhase = IntroPhase::End;
            if (BoardLink* board = BoardLink::Current()) board->CallSetupOrder();
            break;
        case IntroPhase::End: break;
    }
}

// Shows the gem square, then flies the camera to the target's position and calls back. Only the
// position is copied; the flight does not take over the target's rotation.
void BoardCamera::BigGemShot(const engine::Transform& target, Callback callback) {
    m_targetPos = target.position();
    m_onFinishBigGem = std::move(callback);
    // Needed for the last step: the end of the flight, not the timer, brings StepBigGem to its
    // Callback phase.
    m_onFinishTransition = [this] { StepBigGem(); };
    m_bigGemPhase = BigGemPhase::Shot;
    StepBigGem();
}

// Reached in three ways: by the timer after Shot, Effect and Wait, by the zoom callback after
// ZoomIn, and by the end of the transition after MoveToTarget. Without a gem square the shot keeps
// its timing but frames and plays nothing on it.
void BoardCamera::StepBigGem() {
    PartyBoardLayout* layout = PartyBoardLayout::instance();
    BoardSquareInfo* gem = layout ? layout->GetBigGemSquare() : nullptr;
    switch (m_bigGemPhase) {
        case BigGemPhase::Shot:
            ZoomOut({}, true);
            // The shot frames the square as it frames a player, until the gem shows.
            if (gem && gem->Transform()) SetTarget(gem->Transform()->object());
            m_bigGemPhase = BigGemPhase::Effect;
            m_timer = params().beforeBigGemVfxTime;
            break;
        case BigGemPhase::Effect:
            if (gem) gem->PlayVfx("FxBigGemSquareAppear");
            Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_BIG_GEM, 1);
            m_bigGemPhase = BigGemPhase::ZoomIn;
            m_timer = params().bigGemVfxTime;
            break;
        case BigGemPhase::ZoomIn:
            m_bigGemPhase = BigGemPhase::Wait;
            // Undoes the skipped ZoomOut of the Shot phase, so the view ends at the level it had
            // before if that was normal or near.
            ZoomIn([this] { StepBigGem(); });
            break;
        case BigGemPhase::Wait:
            if (layout) layout->ShowBigGem(-1);
            // Without this, FollowTarget would pull the camera back to the square in each frame of
            // the coming flight.
            m_targetToFollow = nullptr;
            m_bigGemPhase = BigGemPhase::MoveToTarget;
            m_timer = params().afterBigGemVfxTime;
            break;
        case BigGemPhase::MoveToTarget:
            m_startPos = transform().position();
            m_bigGemPhase = BigGemPhase::Callback;
            StartTransition();
            break;
        case BigGemPhase::Callback:
            // End is set before the callback runs. The intro's callback sets m_timer for its own
            // next phase, and GameUpdate would hand that tick to the gem sequence if it still
            // counted as running.
            m_bigGemPhase = BigGemPhase::End;
            if (Callback done = std::exchange(m_onFinishBigGem, {})) done();
            break;
        default: break;
    }
}

// Resets the progress that a zoom also uses, so a transition and a zoom must not run at the same
// time.
void BoardCamera::StartTransition() {
    m_transition = true;
    m_lerpTime = 0;
}

void BoardCamera::Teleport(PlayerAvatar& user, PlayerAvatar& target) {
    m_teleportPhase = TeleportPhase::FocusOnUser;
    m_user = user;
    m_victim = target;
    m_timer = kTeleportFocus;
}

// Runs on the timer alone: the waits are 1, 0.55, 0.5, 1, 1 and 1 s, about 5 s from Teleport to
// GoToNextPhase, plus any time the party holds the timer.
void BoardCamera::StepTeleport() {
    if (!m_user || !m_victim) {
        m_teleportPhase = TeleportPhase::End;
        return;
    }
    switch (m_teleportPhase) {
        case TeleportPhase::FocusOnUser:
            m_user->Hide(true);
            m_timer = kTeleportHide;
            m_teleportPhase = TeleportPhase::HideUser;
            break;
        case TeleportPhase::HideUser:
            SetTarget(m_victim->object());
            m_timer = kTeleportLook;
            m_teleportPhase = TeleportPhase::MoveToTarget;
            break;
        case TeleportPhase::MoveToTarget:
            if (BoardSquareInfo* square = m_victim->currentSquare())
                PlayerAvatar::MoveAwayOn(*square, m_victim->playerId());
            m_timer = kTeleportStep;
            m_teleportPhase = TeleportPhase::MakeWay;
            break;
        case TeleportPhase::MakeWay:
            m_victim->PlayVfx("FxPUTeleport");
            Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_POWERUP_TELEPORT_APPEAR, 1);
            m_timer = kTeleportStep;
            m_teleportPhase = TeleportPhase::FocusOnTarget;
            break;
        case TeleportPhase::FocusOnTarget:
            // The swap comes first, while the user is still hidden. The camera then goes to the
            // user's new place, and currentSquare below is the square that others must clear.
            if (BoardLink* board = BoardLink::Current()) board->TeleportItem();
            SetTarget(m_user->object());
            m_user->Hide(false);
            if (BoardSquareInfo* square = m_user->currentSquare())
                PlayerAvatar::MoveAwayOn(*square, m_user->playerId());
            m_timer = kTeleportStep;
            m_teleportPhase = TeleportPhase::ChangePositions;
            break;
        case TeleportPhase::ChangePositions:
            m_teleportPhase = TeleportPhase::End;
            if (BoardLink* board = BoardLink::Current()) board->GoToNextPhase();
            break;
        case TeleportPhase::End: break;
    }
}

// Starts the reveal and runs its first step at once. The full order is Focus, FadeIn, Focus,
// Pause, ShowResult, FadeIn, Return, Pause, WaitEnd, End; the two focus flags tell the first visit
// to a repeated phase from the second.
void BoardCamera::SurpriseShot(PlayerAvatar& user, Callback callback, bool isTeleport) {
    m_focusOnPlayer = true;
    m_surpriseIsTeleport = isTeleport;
    m_onShowSurprise = std::move(callback);
    m_user = user;
    m_surprisePhase = SurprisePhase::Focus;
    StepSurprise();
}

void BoardCamera::SurpriseSequence() { StepSurprise(); }

// May run the next step before it returns. Callers therefore set m_surprisePhase first and do
// nothing after the call.
void BoardCamera::Fade(std::string_view clip) {
    // The fade's end moves the shot on; with none to show, it goes straight on.
    BoardScreens* screens = BoardScreens::Current();
    if (!screens || !screens->ShowCameraFade(clip)) StepSurprise();
}

void BoardCamera::StepSurprise() {
    // Indexed by the value of SurprisePhase, so the names must keep the order and number of its
    // entries.
    static constexpr std::array<std::string_view, 8> kNames{"Focus",  "ShowResult", "FadeIn",  "FadeOut",
                                                            "Return", "Pause",      "WaitEnd", "End"};
    Pavo::AppLog::Log(kNames[static_cast<std::size_t>(m_surprisePhase)]);
    BoardSquareInfo* square = m_user ? m_user->currentSquare() : nullptr;
    switch (m_surprisePhase) {
        case SurprisePhase::Focus:
            if (m_focusOnPlayer) {
                if (square) square->PlayVfx("FxSurpriseSquare");
                m_timer = kSurpriseFocus;
                m_surprisePhase = SurprisePhase::FadeIn;
            } else if (m_focusOnTarget) {
                // The target is dropped so that the jump to the surprise's own camera holds. If
                // the square has no such camera, the view stays where it was.
                m_targetToFollow = nullptr;
                ZoomOut({}, true);
                if (square && square->SurpriseId() >= 0 && PartyBoardLayout::instance()) {
                    BoardSquareInfo* holder = PartyBoardLayout::instance()->GetSquare(square->SurpriseId());
                    const engine::Ref<engine::Transform> at = holder ? holder->Transform() : nullptr;
                    const engine::Ref<SurpriseSquareParams> surprise =
                        at ? at->object().GetComponent<BoardSquareParams>()->m_surpriseParams : nullptr;
                    if (surprise && surprise->surpriseCamera) JumpTo(*surprise->surpriseCamera);
                }
                // Pause is entered after each fade out: here it leads to ShowResult, and after
                // Return to WaitEnd.
                m_surprisePhase = SurprisePhase::Pause;
                Fade("gui_popups_common_fade_out");
            }
            break;
        case SurprisePhase::FadeIn:
            // On the first visit this leaves the player for the surprise square; on the second it
            // leaves the surprise for the way back.
            if (m_focusOnPlayer) {
                m_focusOnPlayer = false;
                m_focusOnTarget = true;
                m_surprisePhase = SurprisePhase::Focus;
            } else {
                m_surprisePhase = SurprisePhase::Return;
            }
            m_showingSurprise = false;
            Fade("gui_popups_common_fade_in");
            break;
        case SurprisePhase::Pause:
            if (m_focusOnTarget) {
                m_surprisePhase = SurprisePhase::ShowResult;
                m_timer = kSurpriseResult;
            } else {
                m_targetToFollow = nullptr;
                m_surprisePhase = SurprisePhase::WaitEnd;
                m_timer = kSurpriseEnd;
            }
            break;
        case SurprisePhase::ShowResult:
            if (m_onShowSurprise) m_onShowSurprise();
            m_showingSurprise = true;
            m_focusOnTarget = false;
            m_surprisePhase = SurprisePhase::FadeIn;
            // A teleport surprise gets no timer here: it rests until SurpriseSequence is called,
            // which leaves m_timer to the teleport's own steps.
            if (!m_surpriseIsTeleport) m_timer = params().surpriseShowTime;
            break;
        case SurprisePhase::Return:
            if (Global::Shared().boardSelected == Global::BOARD_MARLSTEAD && square)
                square->PlayVfx("FxTeleportAppear");
            // Takes back the skipped ZoomOut made when the camera left the player.
            ZoomIn({}, true);
            if (m_user) SetTarget(m_user->object());
            m_surprisePhase = SurprisePhase::Pause;
            Fade("gui_popups_common_fade_out");
            break;
        case SurprisePhase::WaitEnd: m_surprisePhase = SurprisePhase::End; break;
        default: break;
    }
}

// Takes milliseconds, so a frame of 16 gives 0.016 s. The order is shot movement, timer and steps,
// transition, following, then zoom.
void BoardCamera::GameUpdate(float dt) {
    const float seconds = dt / 1000;
    if (m_introPhase == IntroPhase::IntroGroundShot) {
        // A pan about the world's vertical: the horizon stays level however the shot looks down.
        transform().SetRotation(engine::Quat::AngleAxis(seconds * m_camDiff, engine::Vec3::Up) *
                                transform().rotation());
    }
    if (m_introPhase >= IntroPhase::IntroPanoramicShot && m_introPhase <= IntroPhase::WaitOnPanoramic) {
        SetFieldOfView(fieldOfView() + seconds * m_camDiff);
    }
    const PartyModeManager* party = PartyModeManager::instance();
    // While the party waits for an action only the countdown pauses; transition, following and
    // zoom go on. The test for m_timer > 0 makes each wait fire once, since a finished timer stays
    // at or below zero until a step sets it again.
    if (!(party && party->WaitingAction()) && m_timer > 0) {
        m_timer -= seconds;
        if (m_timer <= 0) {
            // The gem goes before the intro, because the intro stays in BigGemShot while the gem
            // shot runs. The return keeps the same tick from stepping the intro as well.
            if (OnBigGemSequence()) {
                StepBigGem();
                return;
            }
            if (OnIntroSequence()) StepIntro();
            if (OnTeleportSequence()) {
                StepTeleport();
                return;
            }
            if (OnSurpriseSequence()) StepSurprise();
        }
    }
    if (m_transition) {
        m_lerpTime += seconds * params().transitionSpeed;
        // A straight line at even speed that takes 1 / transitionSpeed seconds; the clamp makes
        // the last frame land exactly on the target.
        transform().SetPosition(m_startPos + (m_targetPos - m_startPos) * std::clamp(m_lerpTime, 0.f, 1.f));
        if (m_lerpTime >= 1) {
            // Cleared before the callback, which may start another transition.
            m_transition = false;
            if (m_onFinishTransition) m_onFinishTransition();
        }
    }
    FollowTarget(true);
    if (Zooming()) {
        m_lerpTime += seconds * params().zoomSpeed;
        // Linear between the two views: from 60 to 40, a progress of 0.25 gives 55.
        SetFieldOfView(m_startingFOV + (m_targetFOV - m_startingFOV) * std::clamp(m_lerpTime, 0.f, 1.f));
        // Following does not turn the camera, so the aim is renewed here, and only while a zoom
        // runs.
        LookAtTarget();
        if (m_lerpTime >= 1) EndZoom();
    }
}

}  // namespace QEL::PartyBoard
