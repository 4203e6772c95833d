/*
 * Lets the player browse cups and start a race. A cup chosen by button or by scrolling ends in
 * SelectCup, which records it in the current race and redraws the buttons, listings and footer
 * from the stored progress; SetLevel then adds the level and loads the race. The debug actions
 * rewrite the unlocks through SetAllUnlocked and redraw.
 */
#include "games/airracer/menus/LevelSelectManager.h"

#include "games/airracer/menus/Controls.h"
#include "games/airracer/menus/Listings.h"
#include "games/airracer/race/RaceManager.h"
#include "games/airracer/shell/GameManager.h"
#include "games/airracer/shell/PlayerProgress.h"
#include "games/airracer/shell/Roster.h"
#include "games/airracer/shell/SceneController.h"
#include "games/airracer/shell/Utils.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"

namespace TQVarlowRacer {

using namespace engine;

namespace {

constexpr float kGlideDelay = 0.15f;
// Negative spacing pulls the listings over one another, as the start of the spreading animation.
constexpr float kStackedSpacing = -335;
constexpr float kSpreadSeconds = 0.3f;
constexpr float kFadeSeconds = 0.9f;

}  // namespace

void LevelSelectManager::Describe(engine::Type<LevelSelectManager>& type) {
    type.Field("debugButtons", &LevelSelectManager::debugButtons)
        .Field("roster", &LevelSelectManager::roster)
        .Field("cupButtons", &LevelSelectManager::cupButtons)
        .Field("raceListings", &LevelSelectManager::raceListings)
        .Field("verticalLayoutGroup", &LevelSelectManager::verticalLayoutGroup)
        .Field("cupName", &LevelSelectManager::cupName)
        .Field("scrollSnap", &LevelSelectManager::scrollSnap)
        .Field("previousButton", &LevelSelectManager::previousButton)
        .Field("nextButton", &LevelSelectManager::nextButton)
        .Field("background", &LevelSelectManager::background)
        .Field("colors", &LevelSelectManager::colors)
        .Field("footerText", &LevelSelectManager::footerText)
        .Field("cupLockedCopy", &LevelSelectManager::cupLockedCopy)
        .Field("cupUnlockedCopy", &LevelSelectManager::cupUnlockedCopy)
        .Method("SelectCup", [](LevelSelectManager& self, int cup) { self.SelectCup(cup); })
        .Method("SelectCupPage", &LevelSelectManager::SelectCupPage)
        .Method("SetLevel", &LevelSelectManager::SetLevel)
        .Method("ShowLatestUnlockedCup", &LevelSelectManager::ShowLatestUnlockedCup)
        .Method("UpDateRaceListingsUI", &LevelSelectManager::UpDateRaceListingsUI)
        .Method("UpdateCupButtons", &LevelSelectManager::UpdateCupButtons)
        .Method("UpdateFooterText", &LevelSelectManager::UpdateFooterText)
        .Method("Animate", &LevelSelectManager::Animate)
        .Method("UnlockAll", &LevelSelectManager::UnlockAll)
        .Method("ResetProgress", &LevelSelectManager::ResetProgress);
}

void LevelSelectManager::OnStart() {
    // Taken first, so that OnUpdate does not mistake the starting page for a change.
    currentPageIndex = scrollSnap->currentPage();
    debugButtons->SetActive(GameManager::Instance()->debugMode);
    ShowLatestUnlockedCup();
    // The cup is already selected at this point; the routine only turns the view to its page after
    // a short delay.
    StartRoutine(DelayShowParts(cupNum));
}

Routine LevelSelectManager::DelayShowParts(int cup) {
    co_await Seconds(kGlideDelay);
    SelectCupPage(cup);
}

void LevelSelectManager::OnUpdate() {
    if (scrollSnap->currentPage() != currentPageIndex) {
        currentPageIndex = scrollSnap->currentPage();
        // Not forced, so arriving at the page of the cup already selected redraws nothing.
        SelectCup(currentPageIndex);
    }
    EnableArrows(*scrollSnap, *previousButton, *nextButton);
}

void LevelSelectManager::ShowLatestUnlockedCup() {
    int latest = 0;
    for (int cup = 0; cup < std::ssize(roster->cups); ++cup) {
        // The last unlocked cup wins, even past a locked one: with cups 0 and 2 open, the result
        // is 2. Progress must hold an entry for each cup in the roster.
        if (Progress().cups.at(cup).unlocked) latest = cup;
    }
    SelectCup(latest, true);
}

// Forcing is for a first draw or a reset, when the cup may be the same but the screen still has to
// be redrawn.
void LevelSelectManager::SelectCup(int cup, bool forceSelect) {
    if (cup == cupNum && !forceSelect) return;
    background->color = colors.at(cup);
    // Set before the updates below, which read cupNum. SetLevel later relies on the cup stored in
    // the current race.
    cupNum = RaceManager::CurrentRace().cupNum = cup;
    UpdateCupButtons();
    UpDateRaceListingsUI();
    UpdateFooterText();
}

void LevelSelectManager::UpdateCupButtons() {
    for (std::size_t cup = 0; cup < cupButtons.size(); ++cup)
        cupButtons[cup]->SetStatus(Progress().cups.at(cup).unlocked);
}

void LevelSelectManager::UpDateRaceListingsUI() {
    const CupData& cup = roster->Cup(cupNum);
    cupName->text = cup.name;
    // Cups can differ in length, so all listings are hidden first and only the needed ones return.
    // With five listings and three levels, two stay hidden; more levels than listings would throw.
    for (const Ref<RaceListingController>& listing : raceListings) listing->object().SetActive(false);
    for (int level = 0; level < std::ssize(cup.levels); ++level) {
        RaceListingController& listing = *raceListings.at(level);
        const RaceProgressData progress = Progress().Race({cupNum, level});
        listing.SetData(cup.levels[level]);
        // A best time of 0 means none is stored, so the listing is reset instead of showing a
        // time.
        if (progress.bestTime > 0) {
            listing.SetBestTime(Utils::ConvertTimeToString(progress.bestTime));
        } else {
            listing.ResetListing();
        }
        listing.SetStatus(progress.unlocked);
        listing.object().SetActive(true);
    }
    Animate();
}

void LevelSelectManager::Animate() {
    // The tween starts from the current spacing, so this has to come before it. The spreading ends
    // after 0.3 seconds, while the fade runs on to 0.9.
    verticalLayoutGroup->spacing = kStackedSpacing;
    Tween::To(*verticalLayoutGroup, verticalLayoutGroup->spacing, 0, kSpreadSeconds).SetEase(Ease::OutQuad);
    Tween::Fade(verticalLayoutGroup->RequireComponent<CanvasGroup>(), 1, kFadeSeconds).From(0);
}

void LevelSelectManager::UpdateFooterText() {
    // A cup needs at least one level, or this index is -1. With four levels, the unlock state of
    // race 3 picks the text.
    const int lastRace = static_cast<int>(roster->Cup(cupNum).levels.size()) - 1;
    footerText->text = Progress().Race({cupNum, lastRace}).unlocked ? cupUnlockedCopy : cupLockedCopy;
}

void LevelSelectManager::SetLevel(int levelNum) {
    // Only the level is set, because SelectCup has already stored the cup.
    RaceManager::CurrentRace().levelNum = levelNum;
    SceneController::LoadScene(SceneName::Race);
}

void LevelSelectManager::UnlockAll() { SetAllUnlocked(true); }

void LevelSelectManager::ResetProgress() {
    // The QFin choice is cleared before SetAllUnlocked, whose save then covers it as well.
    Progress().QFinSelected = false;
    Progress().QFinSkinNum = 0;
    SetAllUnlocked(false);
    SelectCupPage(0);
    // Forced, so the background and footer are refreshed even if cup 0 was selected already.
    SelectCup(0, true);
}

void LevelSelectManager::SetAllUnlocked(bool unlocked) {
    SaveData& progress = Progress();
    for (CupProgressData& cup : progress.cups) {
        // The address comparison picks out the first cup, which stays open when the rest are
        // locked. It depends on looping by reference; a copy would never match.
        cup.unlocked = unlocked || &cup == &progress.cups.front();
        // The first race of each cup stays unlocked too, even in a locked cup. Best times are left
        // alone.
        for (RaceProgressData& race : cup.races) race.unlocked = unlocked || &race == &cup.races.front();
    }
    progress.wings.unlockedAmount = progress.engines.unlockedAmount = unlocked ? kLastPart : 0;
    progress.QFinUnlocked = unlocked;
    SaveProgress();
    UpdateCupButtons();
    UpDateRaceListingsUI();
}

}  // namespace TQVarlowRacer
