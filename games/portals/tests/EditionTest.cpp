/*
 * Pins the values and rules of every edition to tables written out here, so a change to an
 * edition's data has to be made in both places. Each test walks its table, looks up the edition by
 * name and compares field by field, with the name added to any failure. The first covers the plain
 * values, and the other two cover the rules by which a single edition departs from the rest.
 */
#include <gmock/gmock.h>

#include "games/portals/editions/Edition.h"

namespace Portals {
namespace {

// The rows fill these fields by position, so a field added or moved here must be added or moved in
// every row; neighbouring floats swapped by mistake would still compile.
struct Expected {
    const char* name;
    float itemAR, itemNonAR, viewAR, viewNonAR, coinForce, coinScale, trophyDepth, worldDepth, firstLine;
    const char *firstTreasure, *welcome, *oneTrophy, *severalTrophies;
    bool chatters, spinSound;
    DoorScaleRestore doors;
    float hintFade;
};

TEST(Editions, DifferOnlyWhereTheirTablesSay) {
    const Expected editions[] = {
        {"Portals_KLO", 1, 2, 0.175f, 0.35f, 100, 125, 44.8f, 18.25f, 4, "vo-wendle-collected-first-treasure",
         "vo-wendle-kingdom-of-vantorel", "You've found a new treasure!", "You've found new treasures!", false, true,
         DoorScaleRestore::UniformFromX, 0},
        {"Portals_RPSN", 0.75f, 1.5f, 0.35f, 0.7f, 250, 2.5f, 81, 41.6599f, 3, "vo-wendle-collected-first-treasure",
         "vo-wendle-kingdom-of-vantorel", "You've found a new treasure!", "You've found new treasures!", true, false,
         DoorScaleRestore::WholeScale, 0.25f},
        {"Portals_Teaveil_Bakery", 0.75f, 1.5f, 0.75f, 1.5f, 250, 2.5f, 48.2f, 34.2f, 3, "vo-maren-amazing",
         "vo-maren-bakeryIntro", "You've found a new trophy!", "You've found new trophies!", true, true,
         DoorScaleRestore::Untouched, 0.25f},
        {"Portals_Jinglebarn", 1, 2, 1, 2, 250, 400, 41.6599f, 41.6599f, 3, "vo-wendle-collected-first-treasure", "",
         "You've found a new treasure!", "You've found new treasures!", true, true, DoorScaleRestore::Untouched, 0.25f},
    };
    // An edition added without a row here fails at once instead of going unchecked.
    ASSERT_EQ(Editions().size(), std::size(editions));
    for (const Expected& want : editions) {
        const Edition& got = EditionNamed(want.name);
        SCOPED_TRACE(want.name);
        EXPECT_EQ(got.name, want.name);
        // True asks for the scale with AR. In each row the scale without AR is twice that with it,
        // as in 0.175 and 0.35.
        EXPECT_EQ(got.foundItemScale.For(true), want.itemAR);
        EXPECT_EQ(got.foundItemScale.For(false), want.itemNonAR);
        EXPECT_EQ(got.viewingScale.For(true), want.viewAR);
        EXPECT_EQ(got.viewingScale.For(false), want.viewNonAR);
        // Floats are compared exactly, so a table must hold the same literal, such as 41.6599f,
        // and not a rounded one.
        EXPECT_EQ(got.coinForceUp, want.coinForce);
        EXPECT_EQ(got.coinBurstScale, want.coinScale);
        EXPECT_EQ(got.trophyRoomDollyDepth, want.trophyDepth);
        EXPECT_EQ(got.worldDollyDepth, want.worldDepth);
        EXPECT_EQ(got.onboardingFirstLineDelay, want.firstLine);
        EXPECT_EQ(got.firstTreasureLine, want.firstTreasure);
        EXPECT_EQ(got.welcomeSlideLine, want.welcome);
        EXPECT_EQ(got.newTrophyBanner, want.oneTrophy);
        EXPECT_EQ(got.newTrophiesBanner, want.severalTrophies);
        EXPECT_EQ(got.chattersInTrophyRoom, want.chatters);
        EXPECT_EQ(got.spinPlaysSound, want.spinSound);
        EXPECT_EQ(got.doorScaleRestore, want.doors);
        EXPECT_EQ(got.hintFadeSeconds, want.hintFade);
    }
    // Only a whole name matches: this one resembles the bakery's, yet it falls back to the first
    // row's edition.
    EXPECT_EQ(EditionNamed("Portals_Bakery").name, "Portals_KLO") << "an unknown name plays as the reference edition";
}

TEST(Editions, BranchWhereTheBakeryPlaysByRulesOfItsOwn) {
    const struct {
        const char* name;
        KindleQuality kindle;
        // One flag stands for all six rules checked below, which works only while an edition has
        // either all of them or none. An edition that takes just some would need a column for
        // each.
        bool branches;  ///< Every rule of its own: analytics check, kill trigger, sliding door, little door...
    } editions[] = {
        {"Portals_KLO", {1, true, 20}, false},
        {"Portals_RPSN", {1, true, 20}, false},
        {"Portals_Teaveil_Bakery", {0, false, 15}, true},
        {"Portals_Jinglebarn", {1, true, 20}, false},
    };
    for (const auto& want : editions) {
        const Edition& got = EditionNamed(want.name);
        SCOPED_TRACE(want.name);
        EXPECT_EQ(got.kindleQuality.level, want.kindle.level);
        EXPECT_EQ(got.kindleQuality.realtimeReflectionProbes, want.kindle.realtimeReflectionProbes);
        EXPECT_EQ(got.kindleQuality.shadowDistance, want.kindle.shadowDistance);
        // A failure here names the edition but not the rule, since the loop sees only bare values;
        // the order of the list is no help in the message.
        for (const bool rule : {got.logsAnalyticsCheck, got.killTriggerStaysArmed, got.glimmerDoorOnlyDecorates,
                                got.keepsLittleDoorEmpty, got.surpriseLineFollowsVoClip, got.logsPuckClicks}) {
            EXPECT_EQ(rule, want.branches);
        }
    }
}

TEST(Editions, BranchWhereTheFourthEditionPlaysByRulesOfItsOwn) {
    const struct {
        const char* name;
        // Kept apart from the flag because it is a text to compare, though it too differs only in
        // the last row.
        const char* hubMusic;
        bool
            fourth;  ///< Its world start, guide look, ocean line, carousel reset, manager in Home, full turns, phrases.
    } editions[] = {
        {"Portals_KLO", "music-hub-trophy-room-rpsn", false},
        {"Portals_RPSN", "music-hub-trophy-room-rpsn", false},
        {"Portals_Teaveil_Bakery", "music-hub-trophy-room-rpsn", false},
        {"Portals_Jinglebarn", "music-hub-trophy-room", true},
    };
    for (const auto& want : editions) {
        const Edition& got = EditionNamed(want.name);
        SCOPED_TRACE(want.name);
        EXPECT_EQ(got.hubMusic, want.hubMusic);
        // The flag picks between two enum values here, so an edition with a third kind of start or
        // guide would need its own column.
        EXPECT_EQ(got.worldStart, want.fourth ? WorldStart::AtTheSpawnTrigger : WorldStart::PastThePortal);
        EXPECT_EQ(got.guideLook, want.fourth ? GuideLook::FadingFigure : GuideLook::SlidingCompanion);
        // These five rules also stand or fall together: all true for the last row, all false for
        // the other three.
        for (const bool rule : {got.sendsGuideToOcean, got.pucksComeBackBesideFirstWorld, got.managerLivesInHome,
                                got.itemsTurnFullCircles, got.randomPhraseSkipsLast}) {
            EXPECT_EQ(rule, want.fourth);
        }
    }
}

}  // namespace
}  // namespace Portals
