/*
 * Builds the table of framework copies and finds a row by its name. The version functions form a
 * chain: each takes the whole result of an earlier one and overwrites what differs. `Row` then
 * adds a name and, where given, a song's own changes. The table is made at the first call of
 * `Copies` and stays constant, so references and spans into it remain valid. Row order matters,
 * because `ReferenceCopy` takes the first.
 */
#include "frameworks/musicvideo/copies/Copy.h"
#include "platform/core/Strings.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace MusicVideo {

namespace {

// Each version is told as its changes to the one before, and each song as its changes to its version.

Copy Version1() { return {}; }

Copy BeforeVersion3() {
    Copy copy = Version1();
    // This replaces the whole set, so a family that is not listed becomes false. Single families
    // must be switched on after this line, as the later versions do.
    copy.has = {.fades = true, .themes = true, .imageChange = true};
    copy.setsFrameRate = true;
    copy.waitsOutShortfall = true;
    copy.alignment = Alignment::StepIfApart;
    copy.logsProgress = false;
    copy.trackStart = TrackStart::WithPicture;
    copy.wiresButtonFeedback = true;
    copy.enablesAspectFitter = true;
    return copy;
}

Copy Version3() {
    Copy copy = BeforeVersion3();
    copy.has.switchLinks = true;
    // The catch-up step inherited from the base is withdrawn here, as is the aspect fitter below.
    // A song that still needs the step has to set it again.
    copy.alignment = Alignment::None;
    copy.celebratesEnd = true;
    copy.tintsPrompts = true;
    copy.enablesAspectFitter = false;
    return copy;
}

Copy Version3Song() {
    Copy copy = Version3();
    copy.reverseTweenName = "ReverseTween";
    return copy;
}

// Branches off `Version3`, not `Version3Song`, so the tween name is still the default one. A
// descendant that wants "ReverseTween" must set it itself.
Copy Version3Template() {
    Copy copy = Version3();
    copy.has.switchEffect = true;
    copy.pop = Pop::AsInScene;
    copy.flashCondition = FlashCondition::ObjectActive;
    return copy;
}

Copy Version301() {
    Copy copy = Version3Template();
    copy.has.pagination = copy.has.touchEffects = true;
    copy.alignment = Alignment::Jump;
    copy.hidesExcluded = false;
    copy.readsSpritesAtCreation = true;
    return copy;
}

// The version arrives by value, so a change touches this row alone. It runs last and therefore
// wins over the version. As a plain function pointer it accepts only lambdas without captures. The
// name is merely viewed, so it must outlive the table, as a literal does.
Copy Row(std::string_view name, Copy version, void (*change)(Copy&) = nullptr) {
    version.name = name;
    if (change) change(version);
    return version;
}

// Has a name because several rows share it: some pass it as their whole change, others call it
// from within a longer one.
void TrackFollowsAngle(Copy& copy) { copy.trackChoice = TrackChoice::AfterAngle; }

std::vector<Copy> MakeTable() {
    // clang-format off
    return {
        Row("Video_Flip_Framework_3_2", Version301(), [](Copy& copy) {
            // The one family that `Version301` still lacks; with it, this row has them all.
            copy.has.interactive = true;
            copy.reverseTweenName = "ReverseTween";
            copy.obeysAutoPlay = true;
            // The list is replaced, not extended, so the default places 0, 1 and 3 have to be
            // repeated to add 4.
            copy.mainButtons = {0, 1, 3, 4};
            copy.logsPlayedClips = true;
            copy.drawsTapEffect = true;
            copy.timesEmptyBursts = true;
        }),
        Row("Video_Flip_Framework_3_0_1", Version301()),
        Row("Video_Flip_Framework_3_0_0", Version3Template(), [](Copy& copy) { copy.jumpStoresTile = true; }),

        Row("Pipkins_Theme_Song", Version3Song(), [](Copy& copy) {
            copy.angleOrder = {0, 1, 2};
            copy.tintsPrompts = false;
            copy.pop = Pop::Whole;
        }),
        Row("NXB_Numbers", Version3Song(), [](Copy& copy) {
            copy.angleOrder = {0, 1};
            copy.pop = Pop::WholeFromSceneScale;
            copy.bookendRule = BookendRule::PhoneByOwnWidth;
        }),
        Row("Tobbin_Vole_Jelly_Bean_Jig", Version3Song(), [](Copy& copy) {
            // Several lines here return a setting to its version 1 value, which the chain had
            // already changed: image changes, frame rate, shortfall, progress log and prompt tint.
            copy.has.imageChange = false;
            copy.setsFrameRate = false;
            copy.waitsOutShortfall = false;
            copy.alignment = Alignment::StepIfApart;
            copy.wiresSwitchLinks = true;
            copy.logsProgress = true;
            copy.hasEndSplat = true;
            copy.trackStart = TrackStart::AtOnce;
            copy.angleOrder = {0, 2, 1, 3};
            copy.popsChosenLink = true;
            copy.tintsPrompts = false;
            copy.injectsLastSprite = true;
            copy.bookendRule = BookendRule::InnerEdge;
        }),
        Row("Nivra_Tumble_Along", Version3Song(), [](Copy& copy) {
            copy.angleOrder = {0, 2, 1, 3};
            copy.pop = Pop::Sideways;
        }),

        Row("Mossfolk_Larkfall", BeforeVersion3(), TrackFollowsAngle),
        Row("Mossfolk_PLRN", BeforeVersion3(), [](Copy& copy) {
            // A row takes only one change function, so the shared change is called from inside
            // this one.
            TrackFollowsAngle(copy);
            copy.has.pagination = true;
            copy.mainButtons = {0, 1, 3, 5};
            copy.alignment = Alignment::JumpIfApart;
            copy.border = Border::OnChosenAngle;
            copy.pagesWhileInactive = true;
            copy.readsSpritesAtCreation = true;
            copy.pop = Pop::AsInScene;
            copy.bookendRule = BookendRule::TabletAtEdge;
        }),
        Row("KWF_Always_In_Bloom", BeforeVersion3(), TrackFollowsAngle),
        Row("K7_Crooked_To_The_Bone", BeforeVersion3(), [](Copy& copy) {
            copy.followsPlayerClock = true;
            copy.syncLog = SyncLog::Confirmation;
            copy.pop = Pop::Whole;
        }),
        Row("RVJ_Twirly_Hoops", BeforeVersion3(), [](Copy& copy) {
            copy.pop = Pop::Sideways;
            copy.flashCondition = FlashCondition::EnabledInHierarchy;
        }),

        Row("Video_Flip_Framework", Version1(), [](Copy& copy) { copy.has.fades = true; }),
        Row("Video_Flip_Mossfolk_2", Version1()),
        Row("Video_Flip_Lantern_Parade", Version1(), [](Copy& copy) { copy.syncLog = SyncLog::Times; }),
        Row("Video_Flip_Copper_Kite", Version1(), TrackFollowsAngle),
        Row("Video_Flip_Pebble_Road", Version1(), TrackFollowsAngle),
        Row("Video_Flip_Fenwold", Version1(), [](Copy& copy) {
            TrackFollowsAngle(copy);
            copy.border = Border::OnSecondAngleWithMask;
        }),
    };
    // clang-format on
}

}  // namespace

std::span<const Copy> Copies() {
    // Built once, at first use. The vector is constant and never reallocates, which keeps every
    // span handed out valid.
    static const std::vector<Copy> table = MakeTable();
    return table;
}

const Copy& CopyNamed(std::string_view name) {
    // The spans are temporaries, but their iterators point into the one static table, so they may
    // be compared across calls and the result may be returned by reference. The match is exact,
    // including case.
    const auto found = std::ranges::find(Copies(), name, &Copy::name);
    if (found == Copies().end()) throw std::out_of_range("no music video is named " + engine::Strings::Excerpt(name));
    return *found;
}

}  // namespace MusicVideo
