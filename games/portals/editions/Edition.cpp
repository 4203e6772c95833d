/*
 * Holds the constant table of values in which the editions differ, and looks its entries up by
 * name. The game manager takes its quality settings from the current edition's entry, and also the
 * choice of scene that a reset loads; CurrentEdition falls back on ReferenceEdition while no
 * manager exists. The table is fixed at compile time, so the references and spans handed out stay
 * valid for the whole run. Its order matters, because the first entry serves as the reference
 * edition.
 */
#include "games/portals/editions/Edition.h"

#include <algorithm>
#include <array>

namespace Portals {
namespace {

// Shared by every entry but the third, which names its own line; a change here reaches those three
// editions together.
constexpr std::string_view kFirstTreasure = "vo-wendle-collected-first-treasure";
// Used by the first two entries only; the other two set their own value.
constexpr std::string_view kKingdomWelcome = "vo-wendle-kingdom-of-vantorel";
// The singular and plural banners are two whole texts, so an edition with its own wording has to
// set both, as the third entry does.
constexpr std::string_view kNewTreasure = "You've found a new treasure!";
constexpr std::string_view kNewTreasures = "You've found new treasures!";
// Three entries fade the hint over this quarter of a second; the first sets 0 instead, which hides
// it at once.
constexpr float kHintFadeSeconds = 0.25f;
// Shared by the first three entries; the last one names its own track.
constexpr std::string_view kHubMusic = "music-hub-trophy-room-rpsn";
// The third entry does not use this and goes lower still: level 0, no realtime reflection probes,
// and a shadow distance of 15 instead of 20. GameManager::SetProjectSettings passes the three
// values on.
constexpr KindleQuality kLightKindle{.level = 1, .realtimeReflectionProbes = true, .shadowDistance = 20};

// The array's length is deduced, so a new edition needs no count changed. Designators have to
// follow the order in which Edition declares its members, and a member that an entry leaves out is
// zero or false. Scale pairs give AR first: in the first entry foundItemScale.For(true) is 1 and
// For(false) is 2. Names have to differ, since the lookup stops at the first match.
constexpr std::array kEditions = {
    Edition{.name = "Portals_KLO",
            .foundItemScale = {1, 2},
            .viewingScale = {0.175f, 0.35f},
            .coinForceUp = 100,
            .coinBurstScale = 125,
            .trophyRoomDollyDepth = 44.8f,
            .worldDollyDepth = 18.25f,
            .onboardingFirstLineDelay = 4,
            .firstTreasureLine = kFirstTreasure,
            .welcomeSlideLine = kKingdomWelcome,
            .newTrophyBanner = kNewTreasure,
            .newTrophiesBanner = kNewTreasures,
            .chattersInTrophyRoom = false,
            .spinPlaysSound = true,
            .doorScaleRestore = DoorScaleRestore::UniformFromX,
            .hintFadeSeconds = 0,
            .kindleQuality = kLightKindle,
            .logsAnalyticsCheck = false,
            .killTriggerStaysArmed = false,
            .glimmerDoorOnlyDecorates = false,
            .keepsLittleDoorEmpty = false,
            .surpriseLineFollowsVoClip = false,
            .logsPuckClicks = false,
            .worldStart = WorldStart::PastThePortal,
            .guideLook = GuideLook::SlidingCompanion,
            .hubMusic = kHubMusic,
            .sendsGuideToOcean = false,
            .pucksComeBackBesideFirstWorld = false,
            .managerLivesInHome = false,
            .itemsTurnFullCircles = false,
            .randomPhraseSkipsLast = false},
    Edition{.name = "Portals_RPSN",
            .foundItemScale = {0.75f, 1.5f},
            .viewingScale = {0.35f, 0.7f},
            .coinForceUp = 250,
            .coinBurstScale = 2.5f,
            .trophyRoomDollyDepth = 81,
            .worldDollyDepth = 41.6599f,
            .onboardingFirstLineDelay = 3,
            .firstTreasureLine = kFirstTreasure,
            .welcomeSlideLine = kKingdomWelcome,
            .newTrophyBanner = kNewTreasure,
            .newTrophiesBanner = kNewTreasures,
            .chattersInTrophyRoom = true,
            .spinPlaysSound = false,
            .doorScaleRestore = DoorScaleRestore::WholeScale,
            .hintFadeSeconds = kHintFadeSeconds,
            .kindleQuality = kLightKindle,
            .logsAnalyticsCheck = false,
            .killTriggerStaysArmed = false,
            .glimmerDoorOnlyDecorates = false,
            .keepsLittleDoorEmpty = false,
            .surpriseLineFollowsVoClip = false,
            .logsPuckClicks = false,
            .worldStart = WorldStart::PastThePortal,
            .guideLook = GuideLook::SlidingCompanion,
            .hubMusic = kHubMusic,
            .sendsGuideToOcean = false,
            .pucksComeBackBesideFirstWorld = false,
            .managerLivesInHome = false,
            .itemsTurnFullCircles = false,
            .randomPhraseSkipsLast = false},
    Edition{.name = "Portals_Teaveil_Bakery",
            .foundItemScale = {0.75f, 1.5f},
            .viewingScale = {0.75f, 1.5f},
            .coinForceUp = 250,
            .coinBurstScale = 2.5f,
            .trophyRoomDollyDepth = 48.2f,
            .worldDollyDepth = 34.2f,
            .onboardingFirstLineDelay = 3,
            .firstTreasureLine = "vo-maren-amazing",
            .welcomeSlideLine = "vo-maren-bakeryIntro",
            .newTrophyBanner = "You've found a new trophy!",
            .newTrophiesBanner = "You've found new trophies!",
            .chattersInTrophyRoom = true,
            .spinPlaysSound = true,
            .doorScaleRestore = DoorScaleRestore::Untouched,
            .hintFadeSeconds = kHintFadeSeconds,
            .kindleQuality = {.level = 0, .realtimeReflectionProbes = false, .shadowDistance = 15},
            .logsAnalyticsCheck = true,
            .killTriggerStaysArmed = true,
            .glimmerDoorOnlyDecorates = true,
            .keepsLittleDoorEmpty = true,
            .surpriseLineFollowsVoClip = true,
            .logsPuckClicks = true,
            .worldStart = WorldStart::PastThePortal,
            .guideLook = GuideLook::SlidingCompanion,
            .hubMusic = kHubMusic,
            .sendsGuideToOcean = false,
            .pucksComeBackBesideFirstWorld = false,
            .managerLivesInHome = false,
            .itemsTurnFullCircles = false,
            .randomPhraseSkipsLast = false},
    // Its door taps always dolly to one depth, whichever door the pucks chose.
    Edition{.name = "Portals_Jinglebarn",
            .foundItemScale = {1, 2},
            .viewingScale = {1, 2},
            .coinForceUp = 250,
            .coinBurstScale = 400,
            .trophyRoomDollyDepth = 41.6599f,
            .worldDollyDepth = 41.6599f,
            .onboardingFirstLineDelay = 3,
            .firstTreasureLine = kFirstTreasure,
            .welcomeSlideLine = "",
            .newTrophyBanner = kNewTreasure,
            .newTrophiesBanner = kNewTreasures,
            .chattersInTrophyRoom = true,
            .spinPlaysSound = true,
            .doorScaleRestore = DoorScaleRestore::Untouched,
            .hintFadeSeconds = kHintFadeSeconds,
            .kindleQuality = kLightKindle,
            .logsAnalyticsCheck = false,
            .killTriggerStaysArmed = false,
            .glimmerDoorOnlyDecorates = false,
            .keepsLittleDoorEmpty = false,
            .surpriseLineFollowsVoClip = false,
            .logsPuckClicks = false,
            .worldStart = WorldStart::AtTheSpawnTrigger,
            .guideLook = GuideLook::FadingFigure,
            .hubMusic = "music-hub-trophy-room",
            .sendsGuideToOcean = true,
            .pucksComeBackBesideFirstWorld = true,
            .managerLivesInHome = true,
            .itemsTurnFullCircles = true,
            .randomPhraseSkipsLast = true},
};

}  // namespace

// Depends on table order: another entry placed at the head would change the fallback of both
// EditionNamed and CurrentEdition.
const Edition& ReferenceEdition() { return kEditions.front(); }

// The span views the table itself without copying it, in table order, so the reference edition
// comes first.
std::span<const Edition> Editions() { return kEditions; }

// The name has to match exactly, including case: "Portals_RPSN" gives the second entry, while
// "portals_rpsn" matches none and gives the first.
const Edition& EditionNamed(std::string_view name) {
    // The projection compares only the name member, so Edition needs no equality operator of its
    // own.
    const auto found = std::ranges::find(kEditions, name, &Edition::name);
    // The end iterator points at no entry and must not be dereferenced, hence the test first. The
    // fallback is silent: a caller who needs to know whether the name was found has to compare it
    // with the returned entry's name.
    return found == kEditions.end() ? ReferenceEdition() : *found;
}

}  // namespace Portals
