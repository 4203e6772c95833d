#pragma once

#include "frameworks/pavo/screens/ScreenGame.h"
#include "games/hiddenobject/level/HiddenInfo.h"

namespace engine {
class Gesture;
class PanGesture;
class PinchGesture;
class TapGesture;
}  // namespace engine

namespace Pavo {
class GuiEffect;
class NanoEffect;
}  // namespace Pavo

namespace TrvHidden {

class GameCamera;
class TrailFX;
class GuiMiniGame;
class HiddenActor;
class HiddenGame;

/// The screen on which a country level is played. It pans and pinches the world within the level's limits, with
/// inertia after the finger lifts; resolves taps into clicks on actors or misses; and swaps the level for a
/// character's mini-game and back. While it holds a popup the level is paused.
class GuiGame final : public Pavo::ScreenGame {
public:
    static constexpr float SPEED_FACTOR = 0.005f;  ///< Inertia lost a millisecond.
    static constexpr float TIME_IDLE_RESET = 30000;
    static constexpr int kFindsForLaterIdleLines = 4;

    using ScreenGame::ScreenGame;
    ~GuiGame() override;

    /// Absent unless a level is open.
    static engine::Ref<GuiGame> Instance();

    engine::Ref<HiddenGame> game() const;
    engine::Ref<GameCamera> camera() const { return m_camera.ref(); }
    engine::Ref<HiddenActor> actorMinigame() const { return m_actorMinigame; }
    /// The child's zoom, 1 when the level opens. The world is drawn at this times `fitScale()`.
    float scale() const { return m_scale; }
    /// How much the world is grown beyond the child's zoom so that the screen never shows past the level's limits: 1
    /// unless the screen, at the design size, is taller or wider than the limits (a phone held upright).
    float fitScale() const { return m_fitScale; }
    /// Whether the last mini-game was won.
    bool miniGameSuccess() const { return m_miniGameSuccess; }
    void SetPivotScale(engine::Vec3 pivot) { m_pivotScale = pivot; }
    /// Scales the world and its effects around the pivot, and keeps them inside the limits.
    void ScaleWorld(float scale);

    void Update(float dt) override;
    void OnTapEventResolved(HiddenActor* actor, engine::Vec3 point);
    /// Moves the world by (dx, -dy) canvas units, within the limits.
    void OnScroolMove(float dx, float dy);
    void OnChangeResolution(int width, int height) override;
    /// Also fits the world to the screen and places it within the level's limits.
    void SetParent(engine::Ref<engine::SceneObject> parent, bool worldPositionStays = false) override;
    void ResetPostion();
    void ResetTimeIdle() { m_timeIdle = TIME_IDLE_RESET; }
    void PauseGestures(bool paused) { m_isGesturesPaused = paused; }
    engine::Ref<Pavo::NanoEffect> CreateGameEffect(const std::string& fxName, engine::Vec3 screenPoint,
                                                   bool isTrail) override;
    void CreateTrailEffect(engine::Vec3 screenPoint);
    int TrailCount() const { return static_cast<int>(m_fxTrails.size()); }
    /// `actor` may be absent: a mini-game started without a character. Gives false, and starts nothing, while a popup
    /// or a mini-game holds the screen.
    bool OnCreateMiniGame(HiddenActor* actor);
    void OnDestroyMiniGame(bool success);
    void Free() override;

    /// Items found since the level opened, mini-games included.
    int counterIdle = 0;

private:
    void OnCreate() override;
    void CreateGestures();
    bool IgnoresGestures() const { return m_popup || m_isGesturesPaused; }
    void TapGestureCallback(engine::Gesture& gesture);
    void PanGestureCallback(engine::Gesture& gesture);
    void ScaleGestureCallback(engine::Gesture& gesture);
    engine::Vec3 ToWorld(engine::Vec2 screen) const;
    void FitToScreen();
    void UpdateInertia(float dt);
    void UpdateIdleVoice(float dt);
    void UpdateTrails(float dt);
    void OnCallMiniGame(Pavo::GuiEffect&);
    void OnActiveMiniGame(Pavo::GuiEffect&);
    void OnCallDestroyMiniGame(Pavo::GuiEffect&);
    void OnRemoveTransitionOutMinigame(Pavo::GuiEffect&);

    engine::Owned<GameCamera> m_camera;
    std::vector<engine::Owned<TrailFX>> m_fxTrails;
    engine::Ref<GuiMiniGame> guiMiniGame;
    engine::Ref<HiddenActor> m_actorMinigame;
    engine::Owned<engine::TapGesture> m_tapGesture;
    engine::Owned<engine::PanGesture> m_panGesture;
    engine::Owned<engine::PinchGesture> m_scaleGesture;
    WorldPanLimits m_panLimits;
    engine::Vec3 m_lastDeltaPosition;
    engine::Vec3 m_pivotScale;
    engine::Vec3 m_screenMinLimitPoint;
    engine::Vec3 m_screenMaxLimitPoint;
    float m_timeIdle = TIME_IDLE_RESET;
    float m_scale = 1;
    float m_fitScale = 1;
    bool m_miniGameSuccess = false;
    bool m_isGesturesPaused = false;
};

}  // namespace TrvHidden
