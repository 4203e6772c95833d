#pragma once

#include <array>
#include <optional>

#include "platform/core/math/Quat.h"
#include "platform/scene/Component.h"

namespace engine {
class Camera;
}

namespace QEL {

class BaseMinigame;

/// A minigame's camera, on its scene's "Main Camera". It starts the introduction, flies through the opening shots
/// that the scene places ("CamStartPos", "CamMiddlePos", "CamGamePos"), turns the characters to the camera and back,
/// and at the end flies to the winner's shot ("CamZoomPos1" to "CamZoomPos4") and celebrates. Stepped in milliseconds.
class MinigameCamera final : public engine::Component {
public:
    static void Describe(engine::Type<MinigameCamera>& type);

    enum class CameraPhase : int {
        StartShot = 0,
        WaitOnStartShot,
        MoveToPanoramicShot,
        WaitOnPanoramicShot,
        MoveToGameShot,
        WaitOnGameShot,
        StartOutro,
        MoveToOutro,
        WaitOnOutro,
        StartZoom,
        MoveToZoom,
        WaitOnZoom,
        End,
    };

    void Init(BaseMinigame& minigame);
    void InitGameTransition();
    void GameUpdate(float dt);
    void NextStepOnSequence();
    void MakePlayerLookAt(int playerId, bool lookAtCamera);
    void StartRotateCharacters();
    /// Target 3 is the winners' group, whose shot is the fourth.
    void ZoomWinner(int playerId, bool lookAtCamera);
    /// Another target for the zoom once it is asked, as a late score turns the winners: the camera flies on to that
    /// target's shot, from wherever the zoom has got to. Nothing before the zoom is asked.
    void FollowWinner(int playerId);
    /// The target that the zoom was asked for, if it was.
    std::optional<int> zoomTarget() const { return m_zoomAsked ? std::optional<int>(winnerId) : std::nullopt; }
    void RotateCharacters();

    CameraPhase phase() const { return m_phase; }

    bool gameTransition = false;  ///< The scene uses the flights; without, the camera stays where it is.
    float waitForOutro = 1;       ///< Seconds from the result to the outro.
    float transitionSpeed = 1;    ///< A flight at 1 takes a second.
    float startGemTime = 7.5f;    ///< The minigame's wait for its result, in seconds.

private:
    void FlyTo(std::string_view shot, float speed);
    /// The flight's target becomes the zoom target's shot, seen from the camera's pose now.
    void AimAtZoomShot();

    engine::Ref<BaseMinigame> m_minigame;
    std::array<engine::Quat, 4> m_originalRot{}, m_helloRot{};
    engine::Vec3 m_startPos, m_targetPos;
    engine::Quat m_startRot, m_targetRot;
    float m_lerpTime = 0;
    bool m_transition = false;
    float m_transitionSpeed = 1;
    bool m_start = false;
    bool m_lookAtCamera = true;
    bool m_rotateCharacters = false;
    float m_rotateTimer = 0;
    bool reverse = false;
    float m_introTimer = 0;
    CameraPhase m_phase = CameraPhase::End;
    int winnerId = 0;
    bool m_zoomAsked = false;
};

}  // namespace QEL
