#pragma once

#include <optional>

#include "games/party/minigames/obstacle/ObstacleCourseRules.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"

namespace QEL::ObstacleCourse {

class ObstacleCourseHazard;
class ObstacleCourseParams;
class ObstacleCoursePath;
class ObstacleCoursePlayer;

/// The root of every track piece: where the next piece joins (`endPoint`), where a runner that failed here is put
/// back (`respawnPoint`), and the piece's hazard, if it has one.
class ObstacleCourseSegment final : public engine::Component {
public:
    static void Describe(engine::Type<ObstacleCourseSegment>& type);

    bool IsCurrent() const { return m_isCurrent && !m_isAi; }  ///< The human's runner is on it.
    void SetAsAi(bool value) { m_isAi = value; }
    bool IsAi() const { return m_isAi; }
    void SetAsCurrent(bool value) { m_isCurrent = value; }
    /// `dt` in milliseconds.
    void GameUpdate(float dt);

    engine::Ref<ObstacleCoursePath> path;  ///< Its lane, once spawned.
    engine::Ref<ObstacleCourseHazard> m_hazard;
    engine::Ref<engine::Transform> respawnPoint, endPoint;
    bool m_isCurrent = false;
    bool m_isAi = false;  ///< The lane is a bot's: its hazards make no sound.
};

/// A hazard of a track piece: it alternates between blocking and passable. A door or spikes knock a runner back; a
/// gap drops one, unless its platform is there to carry it across. Its animation shows the state through the bool
/// "active" (passable).
class ObstacleCourseHazard final : public engine::Component {
public:
    using ObstacleType = HazardType;

    static void Describe(engine::Type<ObstacleCourseHazard>& type);

    /// `dt` in milliseconds; called by its lane for the pieces from the runner's on.
    void GameUpdate(float dt);
    /// The warning before a passable hazard closes, shown or taken away.
    void ShowWarning(bool show);
    void ChangeState();
    void Pause(bool value, bool updateAnim);
    /// Carries `player` across, once it stands on the platform.
    void AttachPlayer(ObstacleCoursePlayer& player);
    /// The carried runner has got off: the clock starts a blocking stretch, though the hazard stays paused.
    void RestartBlocking();

    engine::Ref<ObstacleCourseSegment> Segment() const { return m_segment; }
    bool IsActive() const { return m_active; }
    bool IsPaused() const { return m_paused; }
    float timer() const { return m_clock ? m_clock->timer() : 0; }

    ObstacleType type = ObstacleType::None;
    engine::Ref<engine::Transform> onPlatformRef, offPlatformRef;  ///< A gap's: where a runner boards, and lands.

private:
    void OnStart() override;
    void OnDestroy() override;
    void PlaySound();
    void EndCarry();

    engine::Ref<ObstacleCourseParams> m_paramObj;
    engine::Ref<ObstacleCourseSegment> m_segment;
    engine::Ref<engine::Animator> m_anim;
    engine::Ref<engine::Transform> m_warnPivot;
    engine::Ref<engine::SceneObject> m_warning;
    float m_windowTime = 0;
    std::optional<HazardClock> m_clock;
    bool m_active = false;
    engine::Ref<ObstacleCoursePlayer> m_player;  ///< The runner on the platform.
    float m_platformTimer = 0;
    bool m_paused = false;
    bool m_waitingPlayer = false;  ///< The carry has started.
};

/// The goal's volume at the end of a lane: the first runner in ends the race.
class ObstacleCourseGoal final : public engine::Component {
public:
    static void Describe(engine::Type<ObstacleCourseGoal>& type);

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace QEL::ObstacleCourse
