#pragma once

#include <string>
#include <vector>

#include "frameworks/appshell/app/App.h"
#include "platform/core/Event.h"
#include "platform/core/math/Color.h"
#include "platform/scene/Asset.h"
#include "platform/scene/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class Camera;
class SortingGroup;
class SpriteRenderer;
}  // namespace engine

namespace Playset {

/// One brand on the carousel, on the root of its diorama template.
class IPDiorama final : public Quillstep::ShellComponent {
public:
    static void Describe(engine::Type<IPDiorama>& type);

    /// Reports the brand and changes to its playset through the shell's loading screen.
    void EnterIP();
    /// The brand's music; without one, what plays goes on.
    void SetAndPlayBGM(engine::AudioSource& source);
    /// Stretches the ground strip across the view.
    void UpdateGroundPieceSpriteSplicing(float screenEdge);
    void SetLayering(int order);
    void StartTouch();
    void OnTransitionEnter();
    void OnTransitionExit();

    std::string m_level;
    std::string m_playsetName;
    engine::Color TopColor = engine::Color::White;
    engine::Color BottomColor = engine::Color::White;
    engine::Ref<engine::Transform> ParentPiece;
    engine::Ref<engine::SpriteRenderer> m_groundPiece;
    engine::Ref<engine::AudioClip> m_ipBGM;
    engine::Event<> m_enterIPTransition;
    engine::Event<> m_exitIPTransition;
    engine::Vec3 StartPosition;
    bool TransitionedOut = false;
    bool TransitionedIn = false;

private:
    void OnCreate() override;

    engine::Ref<engine::SortingGroup> m_sortingGroup;
};

/// The diorama templates of the carousel, in its order.
class IP_Dioramas final : public engine::DataAsset {
public:
    static void Describe(engine::Type<IP_Dioramas>& type);
    std::vector<engine::Ref<engine::SceneObject>> IPDiorama;
};

/// The brand carousel: one diorama per brand side by side. Swiping, or a tap in a side strip, turns it; the centre
/// diorama is the current brand, which the play button enters. The background takes the current brand's colours and
/// blends toward the neighbour's while a diorama moves.
class IPSelect final : public Quillstep::ShellComponent {
public:
    static void Describe(engine::Type<IPSelect>& type);

    /// The brand shown first: it lasts across scenes, and the splash puts it back to the first brand.
    static int& IP_Index();

    void GoToTitleScreen();
    void PlayTQB();
    void PlayQBJB();
    void PlayDressingRoom();
    void StoreCurrentIpIndex();
    void HoldingInput() { HandlePositions(); }

    int CurrentIndex() const { return m_currentIPIndex; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    std::size_t Previous(std::size_t i) const;
    std::size_t Next(std::size_t i) const;
    IPDiorama& Diorama(std::size_t i) const { return *m_ipDioramas.at(i); }
    void Enter(std::size_t i);
    void Exit(std::size_t i);
    void PlaySwapSound();
    void LoopAround();
    void HandleInput();
    void StartInput();
    void HandlePositions();
    void EndInput();
    float DragDistance() const { return m_startTouchPosition.x - m_screenPosition.x; }
    void SlideIP(engine::Vec3 offset, bool forward);
    engine::Routine StartSlide(engine::Vec3 target, engine::Ref<engine::Transform> piece);
    engine::Routine SnapToPosition(engine::Vec3 target, engine::Ref<engine::Transform> piece);
    engine::Routine UpdatePlayButton(std::size_t opposite, int direction);
    void BindPlayButton(std::size_t i);
    void UnbindPlayButton(std::size_t i);
    void LoadScene(const std::string& scene);
    void UpdateBackground();

    std::string m_tqbScene, m_qbjbScene, m_dressingRoomScene, m_titleScene;
    float m_edgeTapPercentage = 0.1f;
    float m_snapDistancePercentage = 0.2f;
    int m_tapMinimum = 16;  ///< Frames: a shorter press is a tap.
    engine::Ref<engine::AudioSource> m_bgmPlayer, m_sfxPlayer;
    engine::Ref<engine::AudioClip> m_swapDioramaSFX;
    engine::Ref<engine::Camera> m_mainCamera;
    engine::Ref<engine::Button> m_playButton;
    engine::Ref<IP_Dioramas> m_ipList;
    engine::Ref<engine::SpriteRenderer> m_background;
    engine::Event<> m_onTransitionEnter, m_onTransitionExit;

    std::vector<engine::Ref<IPDiorama>> m_ipDioramas;
    bool m_mouseButtonDown = false, m_mouseButtonState = false, m_mouseButtonStateLastFrame = false;
    bool m_mouseButtonUp = false;
    int m_framesMouseHasBeenDown = 0;
    engine::Vec3 m_screenPosition, m_startTouchPosition;
    int m_currentIPIndex = 0, m_lastIPIndex = 0;
    float m_dioramaOffset = 0;
    engine::Vec3 m_screenOffset;
    float m_dragThreshold = 0;
    int m_transitoningCount = 0;
    bool m_inLeftEdge = false, m_inRightEdge = false;
    bool m_slidingToNextIP = false;
    bool m_calledTransition = false;
};

}  // namespace Playset
