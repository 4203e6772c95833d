#pragma once

#include <span>
#include <string_view>

namespace Portals {

/// How the hub gives a door back its size when it hides the others.
enum class DoorScaleRestore {
    UniformFromX,  ///< A uniform scale built from the x of the scale the door had at creation.
    WholeScale,    ///< The whole scale the door had at creation.
    Untouched,     ///< Left as it was: a door shown again grows to the scale it had when hidden.
};

/// When the hub sets a world going, and what the hub's pucks and guide do around it.
enum class WorldStart {
    PastThePortal,      ///< A door walked into makes the world; its play starts at the trigger past the portal.
    AtTheSpawnTrigger,  ///< The spawn trigger's own volume makes the world and starts its play at once.
};

/// How the guide shows itself while it speaks.
enum class GuideLook {
    SlidingCompanion,  ///< A companion picture slides in at the screen's edge; the figure stays see-through.
    FadingFigure,      ///< The figure itself fades in and out around its lines, and blinks now and then.
};

/// A scale that differs between AR play and play on the screen's stage.
struct PlayScale {
    float ar;
    float nonAR;

    float For(bool isAR) const { return isAR ? ar : nonAR; }
};

/// The lighter settings of Amazon's tablets.
struct KindleQuality {
    int level;
    bool realtimeReflectionProbes;
    float shadowDistance;
};

/// Everything in which the editions of the adventure differ while sharing one implementation. Content, scenes and the
/// save id come with each edition's bundles; these are the differences that live in code.
struct Edition {
    std::string_view name;               ///< The namespace under which the edition's scenes name the classes.
    PlayScale foundItemScale;            ///< The item that flies from a spot to the counter.
    PlayScale viewingScale;              ///< The trophy copy shown up close.
    float coinForceUp;                   ///< Relative upward force of an empty spot's coin burst.
    float coinBurstScale;                ///< The scale the coin burst grows to.
    bool coinBurstFacesCamera;           ///< The coin burst turns to the camera as it starts to grow.
    float trophyRoomDollyDepth;          ///< Camera rig depth after a double tap on the Trophy Room's door.
    float worldDollyDepth;               ///< The same for a world's door.
    float onboardingFirstLineDelay;      ///< Seconds from the guide's onboarding start to its first scripted line.
    std::string_view firstTreasureLine;  ///< Said at the first real find of an onboarding visit.
    std::string_view welcomeSlideLine;   ///< The welcome line that slides the companion in and out by itself; empty
                                         ///< where the guide has no companion picture.
    std::string_view newTrophyBanner;    ///< The Trophy Room's banner for one newly shown trophy.
    std::string_view newTrophiesBanner;  ///< ... and for several.
    bool chattersInTrophyRoom;           ///< The guide says random lines in the Trophy Room too.
    int congratulatedCompleteWorlds;     ///< A round end with this many complete worlds shows the congratulations.
    bool spinPlaysSound;                 ///< The spin of a found item plays one of the collect sounds.
    DoorScaleRestore doorScaleRestore;
    /// The hub's chosen door before its scene chooses one. Where the carousel's first step brings the first world,
    /// that step starts from the Trophy Room's door.
    int firstDoorIndex;
    float roundBannerDelay;  ///< Seconds before a new round's world intro, where the scene sets none.
    float slidingDoorReach;  ///< Where a sliding door's scene sets none: the far end of the band it stands ajar in.
    float hintFadeSeconds;   ///< The double-tap hint fades out over this; 0 hides it at once.
    KindleQuality kindleQuality;
    bool logsAnalyticsCheck;         ///< Each event first logs whether analytics are on.
    bool killTriggerStaysArmed;      ///< Any contact takes a standing world away, and the trigger stays on.
    bool glimmerDoorOnlyDecorates;   ///< The sliding door asks for no world and plays no sound; its panels glide.
    bool keepsLittleDoorEmpty;       ///< The hiding spot "little door" never receives a collectible.
    bool surpriseLineFollowsVoClip;  ///< A surprise's line is said when `voClip` is set, before its animations.
    /// A surprise shows its particle object, whose system starts as it wakes; elsewhere it plays that object's system.
    bool surpriseShowsParticleObject;
    bool logsPuckClicks;  ///< A tap on the toggle's slot is logged.
    /// A double tap on the lobby's door marks the double-tap hint done, so that it never shows again, and is logged.
    bool doubleTapEndsHint;
    WorldStart worldStart;
    GuideLook guideLook;
    std::string_view hubMusic;  ///< Played in the hub once a world other than the Trophy Room is left.
    bool sendsGuideToOcean;     ///< Leaving the Trophy Room in the onboarding, the hub's guide points to the ocean.
    bool pucksComeBackBesideFirstWorld;  ///< The carousel's reset shows both neighbours of the first world's door.
    /// The game manager is made in Home, where a reset starts again; elsewhere in Landing.
    bool managerLivesInHome;
    /// A found item and a trophy seen up close spin round; elsewhere they swing to and fro.
    bool itemsTurnFullCircles;
    /// The guide's random lines are drawn from all but the last of its list.
    bool randomPhraseSkipsLast;
    /// The zone guard starts as if the player stood in a zone, so that a first frame outside every zone holds the
    /// game; elsewhere only leaving the last zone entered does.
    bool guardStartsInside;
    /// AR placement shows its skip button from its start; elsewhere the button keeps the scene's state until the
    /// instruction shows.
    bool placementSkipsFromStart;
};

/// The camera rig goes back to this depth when it leaves a door, in every edition.
inline constexpr float kLobbyDollyDepth = -22.53f;

const Edition& ReferenceEdition();
std::span<const Edition> Editions();
/// The edition of that name; the reference edition for a name that none has.
const Edition& EditionNamed(std::string_view name);

}  // namespace Portals
