/*
 * Exposes the tuning values of the course and of its bots to the engine's type system under text
 * names, and looks up how long a kind of hazard stays passable.
 */
#include "games/party/minigames/obstacle/ObstacleCourseParams.h"

namespace QEL::ObstacleCourse {

void ObstacleCourseParams::Describe(engine::Type<ObstacleCourseParams>& type) {
    type.Field("totalSegmentsPerPath", &ObstacleCourseParams::totalSegmentsPerPath)
        .Field("gameSpeed", &ObstacleCourseParams::gameSpeed)
        .Field("chanceDoor", &ObstacleCourseParams::chanceDoor)
        .Field("chanceFall", &ObstacleCourseParams::chanceFall)
        .Field("chanceSpike", &ObstacleCourseParams::chanceSpike)
        .Field("actionWindowDoor", &ObstacleCourseParams::actionWindowDoor)
        .Field("actionWindowFall", &ObstacleCourseParams::actionWindowFall)
        .Field("actionWindowSpike", &ObstacleCourseParams::actionWindowSpike)
        .Field("waitTimeStun", &ObstacleCourseParams::waitTimeStun)
        .Field("waitTimeStunEnd", &ObstacleCourseParams::waitTimeStunEnd)
        .Field("waitTimeObstacle", &ObstacleCourseParams::waitTimeObstacle)
        .Field("warningTime", &ObstacleCourseParams::warningTime);
}

float ObstacleCourseParams::WindowOf(HazardType type) const {
    switch (type) {
        case HazardType::Door: return actionWindowDoor;
        case HazardType::Fall: return actionWindowFall;
        case HazardType::Spikes: return actionWindowSpike;
        case HazardType::None: break;
    }
    // Reached by HazardType::None. The switch has no default label, so a compiler that warns about
    // unhandled enumerators points here when a kind is added.
    return 0;
}

void ObstacleCourseAIParams::Describe(engine::Type<ObstacleCourseAIParams>& type) {
    // The bot values sit inside the nested `tuning`, out of reach of a plain member pointer of the
    // component, so each gets a getter and a setter. `field` is captured by value because the
    // lambdas may run after Describe returns; `type` is used during the call alone, so a reference
    // is enough.
    const auto tuned = [&type](const char* name, float ObstacleBotTuning::* field) {
        type.Property(
            name, [field](ObstacleCourseAIParams& p) { return p.tuning.*field; },
            [field](ObstacleCourseAIParams& p, float v) { p.tuning.*field = v; });
    };
    tuned("chanceAgainstDoor", &ObstacleBotTuning::chanceAgainstDoor);
    tuned("chanceAgainstFall", &ObstacleBotTuning::chanceAgainstFall);
    tuned("chanceAgainstSpikes", &ObstacleBotTuning::chanceAgainstSpikes);
}

}  // namespace QEL::ObstacleCourse
