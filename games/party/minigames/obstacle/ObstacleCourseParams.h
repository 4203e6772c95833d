#pragma once

#include "games/party/minigames/obstacle/ObstacleBot.h"
#include "games/party/minigames/obstacle/ObstacleCourseRules.h"
#include "platform/scene/Component.h"

namespace QEL::ObstacleCourse {

/// The course's tuning, on the scene object "Params". Durations in seconds, speeds in units a second.
class ObstacleCourseParams final : public engine::Component {
public:
    static void Describe(engine::Type<ObstacleCourseParams>& type);

    int totalSegmentsPerPath = 13;  ///< Random pieces a lane; the end piece and a plain one follow them.
    float gameSpeed = 5;            ///< How fast a lane slides under its running runner.
    float chanceDoor = 0.3f, chanceFall = 0.3f, chanceSpike = 0.3f;           ///< The rest is the plain piece.
    float actionWindowDoor = 3, actionWindowFall = 2, actionWindowSpike = 1;  ///< How long each stays passable.
    float waitTimeStun = 1;                                                   ///< Stun after being put back.
    float waitTimeStunEnd = 1;                                                ///< Recovery after the stun.
    float waitTimeObstacle = 1;  ///< How long a hazard blocks, and its wait before its first change.
    float warningTime = 0.5f;    ///< The warning shows this long before a passable hazard closes.

    float DoorChance() const { return chanceDoor; }
    float FallChance() const { return chanceDoor + chanceFall; }
    float SpikeChance() const { return chanceDoor + chanceFall + chanceSpike; }
    PieceChances chances() const { return {chanceDoor, chanceFall, chanceSpike}; }
    /// The passable window of a hazard of `type`; none for a hazard of no kind.
    float WindowOf(HazardType type) const;
};

/// The bots' tuning, on the first child of "AI": how often a bot stops before each kind of hazard.
class ObstacleCourseAIParams final : public engine::Component {
public:
    static void Describe(engine::Type<ObstacleCourseAIParams>& type);

    ObstacleBotTuning tuning;
};

}  // namespace QEL::ObstacleCourse
