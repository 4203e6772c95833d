/*
 * Shows the result of a race as rows of racers, and in a grand prix also moves the cup on by one
 * race. The coins, points, next track and stars are settled while the screen is created; the timed
 * steps that follow only replay the change, from copies of the standings taken before and after
 * it. Cup rows are kept in a list of their own as well, and that list being empty selects the
 * shorter sequence with the trophies. Closing the screen leads to the next race, the end of the
 * cup or the screen chosen in the quit popup.
 */
#include "games/kart/screens/GuiEndLevel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "frameworks/pavo/actions/Actions.h"
#include "frameworks/pavo/actions/Script.h"
#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/gui/GuiContent.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "games/kart/race/data/Settings.h"
#include "games/kart/race/save/SaveManager.h"
#include "games/kart/race/session/Global.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/race/trophies/TrophyManager.h"
#include "games/kart/screens/GuiGame.h"
#include "games/kart/screens/GuiManager.h"
#include "games/kart/screens/GuiPopupQuit.h"
#include "games/kart/screens/MessagePopups.h"
#include "games/kart/screens/UiSound.h"
#include "platform/core/PerLaunch.h"

namespace Zipwick {
namespace {

using namespace Pavo;

constexpr float kCoinCountMs = 500;
constexpr float kPointsWaitMs = 300, kPointsCountMs = 750, kSlideWaitMs = 750, kSlideMs = 300, kSlideStaggerMs = 100,
                kReorderWaitMs = 350;
// Must be enough to take the rows out of sight, as ReorderCupItems moves them between the two
// slides.
constexpr float kSlideDistance = 800;
constexpr const char* kNext = "mcGuiBtnNext";
// Frames of the mark that tells how a racer's place in the cup has changed.
constexpr int kMovedUp = 1, kStayed = 2, kMovedDown = 3;

// The place counted from 0, or -1 for a racer not in the standings. Callers must test for -1
// before they use it as an index.
int IndexOf(const std::vector<CupManager::CupRacer>& standings, const std::string& racerId) {
    const auto found = std::ranges::find(standings, racerId, &CupManager::CupRacer::racerId);
    return found == standings.end() ? -1 : static_cast<int>(found - standings.begin());
}

// A racer unknown to the settings gives the key ending in 00 instead of failing; guiId 7 gives 07.
std::string NameOf(const std::string& racerId) {
    const DataVehicle* racer = Settings::data().GetDataVehicle(racerId);
    return fmt::format("STR_REP_COMMON_CHARACTER_{:02}", racer ? racer->guiId : 0);
}

}  // namespace

// Made on the first call and shared by all callers, who get a reference and so can fill the
// results as well as read them.
GuiEndLevel::RaceResults& GuiEndLevel::Results() {
    static engine::PerLaunch<RaceResults> results;
    return *results;
}

GuiEndLevelFRItem::GuiEndLevelFRItem(int place, std::string racerId, bool player)
    : SScreen("mcGuiBaseCharacterFR"), place(place), racerId(std::move(racerId)), player(player) {}

void GuiEndLevelFRItem::OnCreate() {
    // Frame 1 is the player's look, frame 2 that of the other racers.
    if (clip()) clip()->GotoAndStop(player ? 1 : 2);
    for (const char* text : {"mcGuiTextName01", "mcGuiTextName02"}) SetControlText(text, NameOf(racerId));
    const std::string placeText = fmt::format("STR_REP_SCREEN_ENDLEVEL_PLACE_{:02}", place);
    for (const char* text : {"mcGuiTextPlace01", "mcGuiTextPlace01S"}) SetControlText(text, placeText);
    const DataVehicle* racer = Settings::data().GetDataVehicle(racerId);
    if (const auto icon = GetControl<GuiClip>("mcGuiCharacterIcon01")) icon->GotoAndStop(racer ? racer->guiId : 1);
    SetControlVisible("guiFxGlow", player);
}

// A negative prevPlace means that there is no earlier standing to compare with, and it picks the
// layout. currentPoints is the total to count up from: with 8 points earned and a total of 18 it
// starts at 10. With 0 or -1 points there is nothing to count, so it is the whole total.
GuiEndLevelCupItem::GuiEndLevelCupItem(int place, int prevPlace, int points, int totalPoints, std::string racerId,
                                       bool player)
    : SScreen(prevPlace < 0 ? "mcGuiBaseCharacterGPEndCup" : "mcGuiBaseCharacterGPEndTrack"),
      racerId(std::move(racerId)),
      isPlayer(player),
      place(place),
      prevPlace(prevPlace),
      currentPoints(points > 0 ? totalPoints - points : totalPoints),
      pointsEarned(points) {}

void GuiEndLevelCupItem::OnCreate() {
    if (clip()) clip()->GotoAndStop(isPlayer ? 1 : 2);
    SetControlVisible("guiFxGlow", isPlayer);
    for (const char* text : {"mcGuiTextName01", "mcGuiTextName02"}) SetControlText(text, NameOf(racerId));
    UpdatePosition(place);
    // The end of a cup counts no race's points: its rows show their totals alone.
    for (const char* text : {"mcGuiTextPoints01", "mcGuiTextPoints02"}) {
        SetControlTextReplace(text, "STR_SCREEN_ENDLEVEL_GRANDPRIX_POINTS", "#", pointsEarned);
        SetControlVisible(text, pointsEarned >= 0);
    }
    SetControlTextReplace("mcGuiTextPointsTotal", "STR_SCREEN_ENDLEVEL_GRANDPRIX_TOTAL_POINTS", "#", currentPoints);
    const DataVehicle* racer = Settings::data().GetDataVehicle(racerId);
    if (const auto icon = GetControl<GuiClip>("mcGuiCharacterIcon01")) icon->GotoAndStop(racer ? racer->guiId : 1);
    // UpdatePosition has just shown the mark. It is hidden again here until the reordering calls
    // that method with the place in the cup.
    if (prevPlace >= 0) SetControlVisible("mcGuiPosition", false);
}

// Moves the race's points into the total, keeping their sum the same. With 8 earned on top of 10,
// perc 0.5 leaves 4 and shows 14, and perc 1 leaves 0 and shows 18. Rounding up keeps the last
// point from moving over too early.
void GuiEndLevelCupItem::AnimatePoints(float perc) {
    const int remaining = static_cast<int>(std::ceil((1 - perc) * static_cast<float>(pointsEarned)));
    for (const char* text : {"mcGuiTextPoints01", "mcGuiTextPoints02"}) {
        SetControlTextReplace(text, "STR_SCREEN_ENDLEVEL_GRANDPRIX_POINTS", "#", remaining);
    }
    SetControlTextReplace("mcGuiTextPointsTotal", "STR_SCREEN_ENDLEVEL_GRANDPRIX_TOTAL_POINTS", "#",
                          currentPoints + pointsEarned - remaining);
    // A racer that earned nothing has 0 remaining on the first call, so its points disappear at
    // once.
    if (remaining != 0) return;
    for (const char* text : {"mcGuiTextPoints01", "mcGuiTextPoints02"}) SetControlVisible(text, false);
}

// A lower number is a better place: going from 4 to 2 shows the mark for moving up. Without an
// earlier place the mark is left alone.
void GuiEndLevelCupItem::UpdatePosition(int newPlace) {
    place = newPlace;
    const std::string placeText = fmt::format("STR_REP_SCREEN_ENDLEVEL_PLACE_{:02}", place);
    for (const char* text : {"mcGuiTextPlace01", "mcGuiTextPlace01S"}) SetControlText(text, placeText);
    if (prevPlace < 0) return;
    SetControlVisible("mcGuiPosition", true);
    if (const auto moved = GetControl<GuiClip>("mcGuiPosition")) {
        moved->GotoAndStop(place < prevPlace ? kMovedUp : place == prevPlace ? kStayed : kMovedDown);
    }
}

// Stores where the next move starts, so the row must already stand in its place when this is
// called.
void GuiEndLevelCupItem::ResetInitPos() { initPos = {x(), y()}; }

// Starts slowly and speeds up: at perc 0.5 the eased share is 1 - cos(45 degrees), about 0.29, so
// a slide of 800 has covered about 234.
void GuiEndLevelCupItem::MoveBy(float perc, engine::Vec2 offset) {
    const float eased = std::clamp(1 - std::cos(perc * std::numbers::pi_v<float> / 2), 0.f, 1.f);
    SetPosition(initPos.x + offset.x * eased, initPos.y + offset.y * eased);
    // The end of one move becomes the start of the next. After a slide of 800, one of -800
    // therefore brings the row back to where it began.
    if (eased == 1) ResetInitPos();
}

void GuiEndLevel::OnCreate() {
    const RaceResults& race = Results();
    // The mode alone is not enough: without a manager the rows are built as for a free race.
    const bool cup = Global::Race().gameMode == RaceMode::Cup && Global::Race().cupMan;
    SetControlVisible(kNext, cup);
    SetControlVisible("mcGuiLight", cup);
    // Must come before ShowCoins, which adds to playerCoins, and before the rows, which read both
    // standings. The save further down then includes any new stars.
    if (cup) GrandPrixProgress();
    ShowCoins(race.coins);
    if (const auto save = SaveManager::instance()) save->Save();
    itemConts = GetControls<GuiContent>("mcGuiBaseCharacter\\d*$", true);
    for (std::size_t i = 0; i < race.results.size() && i < itemConts.size(); ++i) {
        const std::string& id = race.results[i];
        if (id.empty()) continue;
        // playerPlace counts from 0, while the places shown count from 1.
        const bool player = static_cast<int>(i) == Global::Race().playerPlace;
        const int place = static_cast<int>(i) + 1;
        engine::Owned<SScreen> row;
        if (cup) {
            // The points of this race are the difference between the two totals: 18 now and 10
            // before give 8. A racer missing from one of the standings counts as 0 there.
            const int now = IndexOf(currStandings, id), before = IndexOf(prevStandings, id);
            const int total = now < 0 ? 0 : currStandings[static_cast<std::size_t>(now)].points;
            const int earlier = before < 0 ? 0 : prevStandings[static_cast<std::size_t>(before)].points;
            // The row first shows the place in this race; the place in the cup replaces it in
            // ReorderCupItems. After the first race -1 is passed, as there is no earlier place.
            auto cupRow = MakeScreen<GuiEndLevelCupItem>(place, cupFirstRace ? -1 : before + 1, total - earlier, total,
                                                         id, player);
            cupItems.push_back(cupRow.ref());
            row = std::move(cupRow);
        } else {
            row = MakeScreen<GuiEndLevelFRItem>(place, id, player);
        }
        itemConts[i]->SetParentOf(row->gameObject());
        row->SetPosition(0, 0);  // The middle of the holder.
        // The heights are copied because ReorderCupItems moves the holders themselves, so they
        // could not be read back from them halfway through.
        yPositions.push_back(itemConts[i]->y());
        items.push_back(std::move(row));
    }
    for (const engine::Ref<GuiEndLevelCupItem>& row : cupItems) row->ResetInitPos();
    BuildSequence();
}

// The cup's points, its next track and its stars change here, before the child presses anything.
void GuiEndLevel::GrandPrixProgress() {
    CupManager& cup = *Global::Race().cupMan;
    const RaceResults& race = Results();
    // The coins, the old standings and the first-race flag must be read before OnTrackComplete
    // changes the cup, and the track and new standings after it. With 12 coins in the cup and 5
    // from this race, playerCoins stays 12 and the cup holds 17.
    playerCoins = cup.coins;
    cup.coins += race.coins;
    prevStandings = cup.Standings();
    cupFirstRace = cup.IsFirstRace();
    std::vector<std::string> order;
    for (const std::string& id : race.results) {
        // Empty entries are left out, so the racers behind them move up in the order that the cup
        // gets.
        if (!id.empty()) order.push_back(id);
    }
    cup.OnTrackComplete(order);
    Global::Race().track = cup.CurrentTrack();
    currStandings = cup.Standings();
    const int playerPlace = IndexOf(currStandings, cup.PlayerId());
    const auto save = SaveManager::instance();
    // Stars are registered only once the cup is complete, and only for places 0 to 2, the first
    // three.
    if (!cup.CupComplete() || playerPlace < 0 || playerPlace > 2 || !save) return;
    const int stars = CupManager::StarsFor(playerPlace);
    // A poorer result leaves the stars already saved for this difficulty as they are.
    if (save->GetCupStars(cup.cupId, Global::Race().difficulty) < stars) {
        save->RegisterCupClear(cup.cupId, Global::Race().difficulty, stars);
    }
}

// The rows take the places of their new standings while they are off the screen.
void GuiEndLevel::ReorderCupItems() {
    // Only the holder's height changes; the row keeps its own offset inside it, so the slide is
    // not disturbed. The racer leading the cup has k = 0 and gets the first stored height and
    // place 1.
    for (std::size_t i = 0; i < cupItems.size() && i < itemConts.size(); ++i) {
        const int k = IndexOf(currStandings, cupItems[i]->racerId);
        if (k < 0 || k >= static_cast<int>(yPositions.size())) continue;
        itemConts[i]->SetY(yPositions[static_cast<std::size_t>(k)]);
        cupItems[i]->UpdatePosition(k + 1);
    }
}

// The total counts up from the coins of the cup before this race, or from 0 after a free race, while `extra`
// counts down to 0.
void GuiEndLevel::ShowCoins(int extra) {
    // With 12 coins before and 5 from the race, an extra of 5 shows 12, 2 shows 15, and 0 shows 17
    // and hides the extra count.
    const int coins = Results().coins;
    SetControlTextReplace("mcGuiTxtCoins", "STR_REP_HUD_COINS", "#", playerCoins + coins - extra);
    SetControlTextReplace("mcGuiTxtExtraCoins", "STR_REP_HUD_COINS", "#", extra);
    SetControlVisible("mcGuiTxtExtraCoins", extra > 0);
}

// Only queues the steps; they run as Update drives actMan, and the first one waits for the screen
// to have stopped.
void GuiEndLevel::BuildSequence() {
    const int coins = Results().coins;
    Pavo::Script script(*this);
    script.WaitUntil([this] { return IsStopped(); }).Tween(kCoinCountMs, [this, coins](float t) {
        ShowCoins(static_cast<int>(std::ceil((1 - t) * static_cast<float>(coins))));
    });
    // A cup shows its trophies at its own end; a free race shows them here.
    if (cupItems.empty()) {
        for (ActionPtr& step : TrophySteps(*this)) script.Add(std::move(step));
        return script.RunOn(actMan);
    }
    script.Wait(kPointsWaitMs).Tween(kPointsCountMs, [this](float t) {
        for (const auto& row : cupItems) row->AnimatePoints(t);
    });
    // After the first race there is no earlier order to change from, so the rows stay where they
    // are.
    if (!cupFirstRace) {
        // Builds one slide of all rows side by side. Row i waits i * 100 ms, so row 3 starts at
        // 300 ms and arrives at 600 ms. MoveBy reads its start position when it runs, so the
        // slides out and back can both be built in advance.
        const auto slide = [this](float dx) {
            ActionList rows;
            for (std::size_t i = 0; i < cupItems.size(); ++i) {
                const engine::Ref<GuiEndLevelCupItem> row = cupItems[i];
                rows.push_back(std::make_shared<SequenceAction>(
                    Pavo::Script(*this)
                        .Wait(kSlideStaggerMs * static_cast<float>(i))
                        .Tween(kSlideMs, [row, dx](float t) { row->MoveBy(t, {dx, 0}); })
                        .Take()));
            }
            return std::make_shared<ParallelAction>(std::move(rows));
        };
        // The reordering has to stay between the two slides, and both must cover the same distance
        // for the rows to end where they started.
        script.Wait(kSlideWaitMs)
            .Add(slide(kSlideDistance))
            .Then([this] { ReorderCupItems(); })
            .Wait(kReorderWaitMs)
            .Add(slide(-kSlideDistance));
    }
    script.RunOn(actMan);
}

// The steps keep a reference to the screen and must not outlive it. Both screens that queue them
// free their action manager first in Free.
ActionList TrophySteps(SScreen& screen) {
    Pavo::Script steps(screen);
    for (const TrophyManager::Announcement& step : TrophyManager::PlanAnnouncements()) {
        if (step.kind == TrophyManager::Announcement::Kind::Reveal) {
            // Brings up Next, which a free race and the end of a cup hide when they are created.
            steps.Then([&screen] {
                screen.SetControlVisible(kNext, true);
                screen.SetControlVisible("mcGuiLight", true);
            });
            continue;
        }
        // The step is copied into the function, because the plan no longer exists when it runs.
        // Waiting for the popup to go makes the announcements appear one after another.
        steps
            .After(static_cast<float>(step.delayMs),
                   [&screen, step] {
                       if (step.kind == TrophyManager::Announcement::Kind::Racer) {
                           screen.AddPopup(MakeScreen<GuiPopupCharUnlock>(step.racerGuiId));
                       } else {
                           TrophyManager::UnlockTrophy(step.trophy);  // saved first
                           screen.AddPopup(MakeScreen<GuiPopupTrophy>(static_cast<int>(step.trophy)));
                       }
                   })
            .WaitUntil([&screen] { return !screen.popup(); });
    }
    return steps.Take();
}

void GuiEndLevel::Update(float dt) {
    MenuScreen::Update(dt);
    actMan.Update(dt);
    for (const engine::Owned<SScreen>& row : items) row->Update(dt);
}

std::optional<int> GuiEndLevel::PressSound(const std::string& controlName) const {
    if (controlName == kNext) return UiSound(Global::SND_UI_CLICK);
    return std::nullopt;
}

void GuiEndLevel::OnPress(const std::string& controlName) {
    if (controlName != kNext) return;
    const RaceMode mode = Global::Race().gameMode;
    // These modes ask first, and the answer arrives in OnQuitConfirm. A cup closes directly, as
    // OnFinishScreen works out where it leads.
    if (mode == RaceMode::Free || mode == RaceMode::Time) {
        AddPopup(MakeScreen<GuiPopupQuit>(GuiPopupQuit::Choice{this, &GuiEndLevel::OnQuitConfirm}));
    } else if (mode == RaceMode::Cup) {
        OnResumeScreen();
    }
}

void GuiEndLevel::OnQuitConfirm(const std::string& screen) {
    nextScreen = screen;
    // OnFinishScreen does nothing further unless Next was the last press, so the name is recorded
    // here after the choice in the popup.
    m_lastControlClicked = kNext;
    OnResumeScreen();
}

void GuiEndLevel::OnFinishScreen() {
    MenuScreen::OnFinishScreen();
    if (LastPressed() != kNext) return;
    const auto& race = Global::Race();
    // A local copy, so that nothing of this screen is read after the popup has been dropped below.
    std::string next = nextScreen;
    if (race.gameMode == RaceMode::Cup && race.cupMan) {
        // The cup was already moved on when this screen was created, so this asks whether the race
        // just shown was the last. If it was, the game's closing sequence takes over and this
        // popup is not dropped here.
        if (race.cupMan->CupComplete()) {
            if (const auto game = RailsGame::instance()) game->EndCupSequence();
            if (clip()) clip()->SetStop(true);
            return;
        }
        next = GuiManager::SC_GAME;
    } else if (race.gameMode != RaceMode::Free) {
        return;
    }
    if (const auto screen = GuiGame::instance()) screen->DropPopup();
    if (const auto router = GuiManager::instance()) router->GotoScreen(next);
}

void GuiEndLevel::Free() {
    // The queued steps refer to the rows, so they go first.
    actMan.Free();
    for (engine::Owned<SScreen>& row : items) row->Free();
    items.clear();
    MenuScreen::Free();
}

}  // namespace Zipwick
