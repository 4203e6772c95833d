#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace MusicVideo {

/// How a later segment catches up with the taps that were made before it existed.
enum class Alignment {
    None,
    Jump,         ///< It always jumps to the first segment's angle.
    JumpIfApart,  ///< The same, but it is left untouched when the two agree.
    StepIfApart,  ///< One flip, which is enough only for two angles.
};

enum class TrackStart {
    WithPicture,  ///< When the video player reports that it has started.
    AtOnce,       ///< As the video player is told to play.
    Synchronised  ///< As it is told to play, and set to the song time first.
};

enum class TrackChoice {
    Next,        ///< The track after the audible one.
    AfterAngle,  ///< The track after the one that has the number of the shown angle.
};

/// What is logged when the tracks are set to the song time.
enum class SyncLog { None, Confirmation, Times };

/// When the picture shrinks to sit inside a border.
enum class Border { Always, OnChosenAngle, OnSecondAngleWithMask };

/// Where a bookend comes to rest.
enum class BookendRule {
    Centred,          ///< Its middle lies at the percentage of the screen's width.
    InnerEdge,        ///< Its inner edge does.
    PhoneByOwnWidth,  ///< As `Centred`, but on phones the percentage is of its own width.
    TabletAtEdge,     ///< As `Centred` on phones; at the screen's edge on tablets.
};

/// How an `ImageChange` pops its new picture in.
enum class Pop { AsInScene, None, Whole, WholeFromSceneScale, Sideways };

enum class FlashCondition { Always, ObjectActive, EnabledInHierarchy };

/// The optional families of components that a copy's scenes may name.
struct Families {
    bool fades = false;   ///< Without them a copy has `XReplacement`.
    bool themes = false;  ///< Sprite sets and their builders, bookends, `AudioTracks`.
    bool imageChange = false;
    bool switchLinks = false;  ///< With `AudioEnded` and `TimeOut`.
    bool switchEffect = false;
    bool pagination = false;
    bool touchEffects = false;
    bool interactive = false;  ///< The quiz, timed and seek objects, scratching.
};

/// One version of the framework as a song or a template carries it: its namespace, and how it behaves.
/// The defaults are those of version 1.
struct Copy {
    std::string_view name;
    Families has;
    std::string_view reverseTweenName = "ReverseSkelva";

    // Preloading and playback.
    bool setsFrameRate = false;
    bool obeysAutoPlay = false;             ///< Otherwise the song always starts by itself.
    std::vector<int> mainButtons{0, 1, 3};  ///< Places in the controller's `hideList`.
    bool waitsOutShortfall = false;         ///< A fixed step for each frame that earlier segments fell short.
    bool followsPlayerClock = false;        ///< Segments are rewound first, and count for as long as they ran.
    Alignment alignment = Alignment::None;
    bool wiresSwitchLinks = false;
    bool logsProgress = true;
    bool celebratesEnd = false;  ///< A sound, and a pulsing restart button.
    bool hasEndSplat = false;

    // Sound and pause.
    TrackStart trackStart = TrackStart::Synchronised;
    TrackChoice trackChoice = TrackChoice::Next;
    SyncLog syncLog = SyncLog::None;
    bool logsPlayedClips = false;

    // Angles.
    std::vector<int> angleOrder;  ///< For scenes that give none.
    bool jumpStoresTile = false;  ///< After a jump the current position is the tile's number.
    Border border = Border::Always;
    bool popsChosenLink = false;
    bool pagesWhileInactive = false;

    // Menus and effects.
    bool wiresButtonFeedback = false;  ///< Otherwise scenes bind the pointer events of an `AnimateBtnScale`.
    bool tintsPrompts = false;
    bool hidesExcluded = true;
    bool enablesAspectFitter = false;
    bool injectsLastSprite = false;
    bool readsSpritesAtCreation = false;  ///< An `ImageChange`; otherwise at its start.
    Pop pop = Pop::None;
    BookendRule bookendRule = BookendRule::Centred;
    FlashCondition flashCondition = FlashCondition::Always;
    bool drawsTapEffect = false;    ///< An effect-choice button has a list of them, and picks one at each press.
    bool timesEmptyBursts = false;  ///< A request that spawns nothing still starts the finish timer.
};

/// All eighteen, the newest first.
std::span<const Copy> Copies();
/// The newest version, which has every family.
inline const Copy& ReferenceCopy() { return Copies().front(); }
/// Throws `std::out_of_range` for an unknown namespace.
const Copy& CopyNamed(std::string_view name);

}  // namespace MusicVideo
