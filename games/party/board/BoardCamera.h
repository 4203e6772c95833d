/*
 * Declares the camera together with the phases of its four sequences and the state they share. A
 * sequence is started by its own call and counts as running until its phase is End; after that
 * GameUpdate has to be called each frame, as it moves the timers, zooms and flights on. The
 * On...Sequence queries tell callers, and GameUpdate itself, which sequence is active.
 */
#pragma once

#include <functional>
#include <string_view>

#include "platform/scene/Component.h"

namespace engine {
class Camera;
class SceneObject;
}  // namespace engine

namespace QEL::PartyBoard {

class PartyBoardParams;
class PlayerAvatar;

/// The board's camera: it follows the player whose turn it is, zooms by its field of view, and plays the board's
/// opening, the big gem's appearance, a teleport and a surprise square's reveal. The board game steps it in
/// milliseconds; its own timers count seconds.
class BoardCamera final : public engine::Component {
public:
    static void Describe(engine::Type<BoardCamera>& type);
    using Callback = std::function<void()>;

    // The order matters: GameUpdate tests the range from IntroPanoramicShot to WaitOnPanoramic to
    // drift the view, so a phase put between them drifts too.
    enum class IntroPhase : int {
        IntroGroundShot = 0,
        IntroPanoramicShot,
        ShowBoardName,
        WaitOnPanoramic,
        BigGemShot,
        WaitOnStart,
        CharacterHello,
        WaitOnHello,
        End,
    };
    // A shot begins at Shot; StepBigGem does nothing for FadeOut and FadeIn.
    enum class BigGemPhase : int { FadeOut = 0, FadeIn, Shot, Effect, ZoomIn, Wait, MoveToTarget, Callback, End };
    enum class TeleportPhase : int {
        FocusOnUser = 0,
        HideUser,
        MoveToTarget,
        MakeWay,
        FocusOnTarget,
        ChangePositions,
        End
    };
    // The values index the name table in StepSurprise, so change both together. They are not in
    // playing order.
    enum class SurprisePhase : int { Focus = 0, ShowResult, FadeIn, FadeOut, Return, Pause, WaitEnd, End };

    void Init(bool restart);
    void EntranceSequence();
    void SetTarget(engine::Ref<engine::SceneObject> target);
    void GameUpdate(float dt);
    void FollowTarget(bool smooth);
    void LookAtTarget();
    void MoveCameraTo(float x, float z);
    // With `skip` the zoom ends at the next GameUpdate, and the callback still runs. A new zoom
    // replaces a callback that has not run yet.
    void ZoomIn(Callback callback, bool skip = false);
    void ZoomOut(Callback callback, bool skip = false);
    void EndZoom();
    void NextStepOnSequence();
    void BigGemShot(const engine::Transform& target, Callback callback);
    void Teleport(PlayerAvatar& user, PlayerAvatar& target);
    void SurpriseShot(PlayerAvatar& user, Callback callback, bool isTeleport);
    void SurpriseSequence();

    bool OnIntroSequence() const { return m_introPhase != IntroPhase::End; }
    bool OnBigGemSequence() const { return m_bigGemPhase != BigGemPhase::End; }
    bool OnTeleportSequence() const { return m_teleportPhase != TeleportPhase::End; }
    // A teleport surprise does not count as running while its result is shown, so the teleport can
    // play out in between. It counts again once the next fade starts.
    bool OnSurpriseSequence() const {
        return m_surprisePhase != SurprisePhase::End && !(m_surpriseIsTeleport && m_showingSurprise);
    }
    bool Zooming() const { return m_zoomingIn || m_zoomingOut; }
    bool ZoomedIn() const { return m_inZoomIn; }
    bool ZoomedOut() const { return m_inZoomOut; }
    IntroPhase introPhase() const { return m_introPhase; }
    /// What the camera follows; absent while it follows nothing.
    engine::Ref<engine::SceneObject> target() const { return m_targetToFollow; }
    float fieldOfView() const;

private:
    void OnStart() override;
    const PartyBoardParams& params();
    void StepIntro();
    void StepBigGem();
    void StepTeleport();
    void StepSurprise();
    void JumpTo(const engine::Transform& placement);
    void StartTransition();
    void Fade(std::string_view clip);
    void SetFieldOfView(float fov);

    Callback OnFinishZoom;
    engine::Ref<engine::SceneObject> m_targetToFollow;
    engine::Ref<PartyBoardParams> m_paramObj;
    engine::Ref<engine::Camera> m_cam;
    engine::Vec3 m_velocity;
    // Stands in as the field of view until OnStart reads the camera's own.
    float m_normalFOV = 60;
    float m_startingFOV = 60, m_targetFOV = 60;
    // Progress from 0 to 1, shared by the zoom and the transition.
    float m_lerpTime = 0;
    bool m_zoomingIn = false, m_zoomingOut = false;
    // The level reached or being entered, unlike the two flags above, which are true only while a
    // zoom runs. Neither set means the normal view.
    bool m_inZoomIn = false, m_inZoomOut = false;
    Callback m_onFinishTransition;
    engine::Ref<PlayerAvatar> m_user;
    engine::Ref<PlayerAvatar> m_victim;
    // Seconds left until the active sequence steps; one timer serves them all.
    float m_timer = 0;
    engine::Vec3 m_startPos, m_targetPos;
    bool m_transition = false;
    // A rate per second: degrees of pan in the ground shot, field of view in the panoramic phases.
    float m_camDiff = 0;
    IntroPhase m_introPhase = IntroPhase::End;
    BigGemPhase m_bigGemPhase = BigGemPhase::End;
    Callback m_onFinishBigGem;
    TeleportPhase m_teleportPhase = TeleportPhase::End;
    SurprisePhase m_surprisePhase = SurprisePhase::End;
    Callback m_onShowSurprise;
    bool m_surpriseIsTeleport = false;
    bool m_showingSurprise = false;
    // Tell whether the surprise is still at the player or has gone to the surprise square; both
    // are false on the way back.
    bool m_focusOnPlayer = false, m_focusOnTarget = false;
};

}  // namespace QEL::PartyBoard
