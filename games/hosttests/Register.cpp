/*
 * Hands the component types of the analytics, brick and achievement screens to the type registry,
 * then has two classes declare what they store.
 */
#include "games/hosttests/Register.h"

#include "games/hosttests/achievements/Achievements.h"
#include "games/hosttests/achievements/AchievementsView.h"
#include "games/hosttests/analytics/EventSummary.h"
#include "games/hosttests/analytics/PreCreatedEvents.h"
#include "games/hosttests/bricks/BrickGenerator.h"

void HostTests::Register(engine::TypeRegistry& types) {
    using namespace OSTRIN::AnalyticsTest;
    using namespace com::ostrin::achievementstest;
    types.Add<EventData, EventSummary, PreCreatedEvents, SendEvent>();
    types.Add<Ball, Blocker, Board, Bonus, BottomEdge, Brick, BrickGenerator, InputSensor>();
    types.Add<AchievementsView, AchievementWidget>();
    // Both declarations are static calls, so no stored progress is read here.
    Achievements::DeclareStoredRecords();
    BrickGenerator::DeclareStoredRecords();
}
