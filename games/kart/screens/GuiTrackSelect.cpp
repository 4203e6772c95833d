/*
 * Lists the visible tracks as cards on a slider and stores the chosen one in Global::Race(). A
 * card's idx is its place in both tracks and trackItems, and trackId is the place of the card in
 * front, so the two lists must keep the same order. The slider reports each change to ChangeTrack,
 * which updates the texts, the Next button and the one enabled card. A pick comes through Next or
 * a tap on the front card, and OnFinishScreen chooses the following screen.
 */
#include "games/kart/screens/GuiTrackSelect.h"

#include <algorithm>

#include <fmt/format.h>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/BundleTraits.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/gui/GuiContent.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "games/kart/race/data/Settings.h"
#include "games/kart/race/save/SaveManager.h"
#include "games/kart/race/session/Global.h"
#include "games/kart/screens/GuiManager.h"
#include "games/kart/screens/MessagePopups.h"
#include "games/kart/screens/UiSound.h"
#include "platform/core/Time.h"

namespace Zipwick {
namespace {

using namespace Pavo;
using TrackState = DataTrack::TrackState;

constexpr int kComingSoonFrame = 999;
constexpr engine::Vec2 kSliderView{1000, 800};
constexpr int kCardsBeside = 4, kCardDistance = 365;
constexpr float kCardShrink = 0.3f;
constexpr engine::Color kNeighbourTint{0.75f, 0.75f, 0.8f, 1};
constexpr const char* kDifficultyNames[] = {"EASY", "NORMAL", "HARD"};
constexpr const char* kFrontCard = "mcGuiTrack";  ///< What a press on the card in front counts as.

std::string TrackName(const DataTrack& track) {
    // Any state but Available hides the real name, in step with the picture, which then shows
    // kComingSoonFrame.
    if (track.state != TrackState::Available) return "STR_REP_SCREEN_SELECTTRACK_COMING_SOON";
    return fmt::format("STR_REP_SCREEN_SELECTTRACK_TRACK_NAME_{:02}", track.guid);
}

}  // namespace

GuiTrackItem::GuiTrackItem(int idx, DataTrack data, TrackAction callback)
    : MenuScreen("mcGuiTrackFR"), idx(idx), data(std::move(data)), callback(std::move(callback)) {}

void GuiTrackItem::OnCreate() {
    if (const auto picture = GetControl<GuiClip>("mcGuiTrack")) {
        picture->GotoAndStop(data.state == TrackState::Available ? data.guid : kComingSoonFrame);
    }
    SetControlText("mcGuiTxtTrackName", TrackName(data));
    SetControlVisible("mcGuiNewFx", false);
}

// The cards beside the front one grey as they go.
void GuiTrackItem::NeighborAction(float distFactor) {
    // The factor is held to 0..1, so a far card gets no darker than kNeighbourTint. At 0.5 red is
    // 1 + (0.75 - 1) * 0.5 = 0.875 and blue 1 + (0.8 - 1) * 0.5 = 0.9; at 0 the card has its full
    // colours again.
    const float t = std::clamp(distFactor, 0.f, 1.f);
    const engine::Color tint{1 + (kNeighbourTint.r - 1) * t, 1 + (kNeighbourTint.g - 1) * t,
                             1 + (kNeighbourTint.b - 1) * t, 1};
    for (const engine::Ref<GuiControl>& control : GetControls<GuiControl>(".*")) {
        const std::string& name = control->name();
        // The touch areas and the "new" effect keep their own tint.
        if (name.find("Collision") != std::string::npos || name.find("NewFx") != std::string::npos) continue;
        if (const engine::Ref<SAnimation> body = control->clip()) body->SetTint(tint);
    }
}

bool GuiTrackItem::TakesPress(const std::string& controlName) const {
    // ChangeTrack keeps `enabled` true for the front card alone.
    return enabled && MenuScreen::TakesPress(controlName);
}

void GuiTrackItem::OnPress(const std::string&) { callback(idx); }

void GuiTrackSelect::OnCreate() {
    const auto& race = Global::Race();
    AddOrvantElement(race.gameMode == RaceMode::Free ? "patternFlag" : "patternClock", AssetType::COMMON);
    SApplication::PlaySound(Global::MUS_MAIN_MENU);
    // The value indexes kDifficultyNames, so it must stay within its three entries.
    const int difficulty = std::clamp(race.difficulty, 0, 2);
    SetControlText("mcGuiTxtDifficulty", std::string("STR_POPUP_DIFFICULTY_") + kDifficultyNames[difficulty]);
    const bool timed = race.gameMode == RaceMode::Time;
    // A time trial has no difficulty, so its text and the base under it are hidden together.
    SetControlVisible("mcGuiTxtDifficulty", !timed);
    SetControlVisible("mcGuiBaseDifficulty", !timed);

    // Read once, so that all sort keys come from the same moment and the order stays consistent
    // during the sort.
    const auto now = engine::Time::Date();
    for (const DataTrack& track : Settings::data().GetTracks()) {
        // Tracks that are locked but not hidden stay in the list and show as coming soon.
        if (track.state != TrackState::Hidden && track.guid > 0) tracks.push_back(track);
    }
    std::ranges::sort(tracks, std::less{}, [&](const DataTrack& track) { return track.GetOrder(now); });
    std::vector<engine::Ref<GuiTrackItem>> cards;
    for (int k = 0; k < static_cast<int>(tracks.size()); ++k) {
        // k is the place after sorting, so the cards must be made only once the order is final.
        engine::Owned<GuiTrackItem> card = MakeScreen<GuiTrackItem>(
            k, tracks[static_cast<std::size_t>(k)], GuiTrackItem::TrackAction{this, &GuiTrackSelect::OnTrackPress});
        // The slider gets references while trackItems keeps the ownership, so trackItems must hold
        // the cards for as long as the slider uses them.
        cards.emplace_back(card.ref());
        trackItems.push_back(std::move(card));
    }
    CreateSlider(cards);
    if (const auto save = SaveManager::instance()) {
        SetControlTextReplace("mcGuiTxtCoins", "STR_REP_SCREENS_COINS", "#", save->Coins());
    }
    // Set last, so that index changes made while the slider is set up don't sound.
    playFxs = true;
}

void GuiTrackSelect::CreateSlider(const std::vector<engine::Ref<GuiTrackItem>>& cards) {
    // Without cards trackSlider stays null, which is why the other methods test it before use.
    if (cards.empty()) return;
    trackSlider = MakeScreen<GuiContentSlider<GuiTrackItem>>(kSliderView, cards, ContentStrip::Mode::Lateral);
    ContentStrip& strip = trackSlider->strip();
    strip.neighborDisplayLimit = kCardsBeside;
    strip.neighborScaleDelta = kCardShrink;
    strip.itemDistance = kCardDistance;
    // The handlers are set before SetIndex below, so the first index can already reach
    // ChangeTrack.
    strip.OnChangeIndex = {this, &GuiTrackSelect::ChangeTrack};
    strip.OnStartSlide = {this, [this] { ShowNewTrackLabel(false); }};
    trackSlider->SetBlockedByUI(true);
    // The screen opens on the card with the highest sort key: with five tracks, index 4.
    trackSlider->SetIndex(static_cast<int>(cards.size()) - 1);
    for (const char* arrow : {"mcGuiButtonScrollL", "mcGuiButtonScrollR"}) {
        if (const auto button = GetControl(arrow)) {
            // The arrows are registered as blockers because they lie over the screen the slider is
            // swiped on.
            if (const auto object = button->gameObject()) trackSlider->AddUIBlocker(*object);
        }
    }
    if (const engine::Ref<GuiContent> holder = GetControl<GuiContent>("mcGuiTrack02")) {
        holder->SetParentOf(trackSlider->gameObject());
    }
    trackSlider->SetPosition(0, 0);  // The middle of the holder.
    for (const engine::Owned<GuiTrackItem>& card : trackItems) card->SetPosition(0, 0);
    trackSlider->Update(0);
}

bool GuiTrackSelect::FrontIsAvailable() const {
    // The range check also covers an empty list, where trackId is still 0.
    return trackId >= 0 && trackId < static_cast<int>(tracks.size()) &&
           tracks[static_cast<std::size_t>(trackId)].state == TrackState::Available;
}

void GuiTrackSelect::ChangeTrack(int id) {
    if (tracks.empty()) return;
    // Clamped because the value is used as an index below and by later presses.
    trackId = std::clamp(id, 0, static_cast<int>(tracks.size()) - 1);
    SetControlText("mcGuiTxtCupName", TrackName(tracks[static_cast<std::size_t>(trackId)]));
    SetControlVisible("mcGuiBtnNext", FrontIsAvailable());
    if (playFxs) SApplication::PlaySound(Global::SND_ROLL_CLICK);
    for (const engine::Owned<GuiTrackItem>& card : trackItems) card->enabled = card->idx == trackId;
    // Must follow the update of trackId and `enabled`, since the label and the effect are worked
    // out from both.
    UpdateNewTrackLabel();
}

void GuiTrackSelect::UpdateNewTrackLabel() {
    // A track counts as new until its newDate has passed, and only if it can be raced; a locked
    // one never shows the label.
    const bool isNew = FrontIsAvailable() && tracks[static_cast<std::size_t>(trackId)].newDate > engine::Time::Date();
    ShowNewTrackLabel(isNew);
    for (const engine::Owned<GuiTrackItem>& card : trackItems)
        card->SetControlVisible("mcGuiNewFx", isNew && card->enabled);
}

void GuiTrackSelect::ShowNewTrackLabel(bool show) {
    for (const engine::Ref<GuiControl>& label : GetControls<GuiControl>("mcGuiTxtNew")) label->SetVisible(show);
    SetControlVisible("mcGuiNewBase", show);
}

// Next sounds even when the track in front is locked and the press does nothing else.
std::optional<int> GuiTrackSelect::PressSound(const std::string& controlName) const {
    if (controlName == "mcGuiBtnBack") return UiSound(Global::SND_UI_BACK);
    if (controlName == "mcGuiBtnNext" || controlName == kFrontCard) return UiSound(Global::SND_UI_PLAY);
    return std::nullopt;
}

void GuiTrackSelect::OnPress(const std::string& controlName) {
    const int count = static_cast<int>(tracks.size());
    if (controlName == "mcGuiBtnBack") {
        OnResumeScreen();
    } else if (controlName == "mcGuiBtnNext") {
        if (!FrontIsAvailable()) return;
        // The member trackId is a place in the sorted list; the race gets the track's own trackId,
        // which is a different number.
        Global::Race().track = tracks[static_cast<std::size_t>(trackId)].trackId;
        OnResumeScreen();
    } else if ((controlName == "mcGuiButtonScrollL" || controlName == "mcGuiButtonScrollR") && count > 0) {
        // A scroll during a running slide is dropped, not queued.
        if (trackSlider && !trackSlider->IsBusy()) trackSlider->NextItem(controlName == "mcGuiButtonScrollL" ? -1 : 1);
    }
}

// Only the card in front takes presses.
void GuiTrackSelect::OnTrackPress(int id) {
    // Taps on side cards, on a locked track or during a slide end here, before TakePress, so they
    // neither sound nor count.
    if (id != trackId || !FrontIsAvailable() || (trackSlider && trackSlider->IsBusy())) return;
    // Asked under the front card's name, which PressSound knows as a play press.
    if (!TakePress(kFrontCard)) return;
    Global::Race().track = tracks[static_cast<std::size_t>(trackId)].trackId;
    trackItems[static_cast<std::size_t>(trackId)]->OnResumeScreen();
    // The tap came from a card and not from a control of this screen, so its name is recorded by
    // hand. OnFinishScreen then sees something other than Back and goes on to the chosen target.
    m_lastControlClicked = kFrontCard;
    OnResumeScreen();
}

// The first visit tells what is new.
void GuiTrackSelect::OnStopScreen() {
    MenuScreen::OnStopScreen();
    const auto save = SaveManager::instance();
    if (!save || save->NewContentId() != 0) return;
    // Stored and saved before the popup opens, so it isn't offered again even if the game ends
    // while it is open.
    save->SetNewContentId(1);
    save->Save();
    AddPopup(MakeScreen<GuiPopupWhatIsNew>("mcGuiPopupMagicalSecrets"));
}

// The cards are hidden while a popup is open.
engine::Ref<SScreen> GuiTrackSelect::AddPopup(engine::Owned<SScreen> popup) {
    const engine::Ref<SScreen> added = MenuScreen::AddPopup(std::move(popup));
    // The slider's object is switched off separately, after the base has taken the popup;
    // DropPopup switches it on again.
    if (const auto slider = trackSlider ? trackSlider->gameObject() : nullptr) slider->SetActive(false);
    return added;
}

void GuiTrackSelect::DropPopup() {
    MenuScreen::DropPopup();
    if (const auto slider = trackSlider ? trackSlider->gameObject() : nullptr) slider->SetActive(true);
}

void GuiTrackSelect::Update(float dt) {
    MenuScreen::Update(dt);
    if (trackSlider) trackSlider->Update(dt);
    for (const engine::Owned<GuiTrackItem>& card : trackItems) card->Update(dt);
}

void GuiTrackSelect::OnFinishScreen() {
    MenuScreen::OnFinishScreen();
    const engine::Ref<GuiManager> router = GuiManager::instance();
    if (!router) return;
    auto& race = Global::Race();
    if (LastPressed() == "mcGuiBtnBack") {
        // The exchange reads the flag and clears it in one step. Back and the leaderboard branch
        // both do so, so the flag doesn't outlast this visit.
        const bool toLeaderboard = std::exchange(race.toLeaderboard, false);
        router->GotoScreen(toLeaderboard ? GuiManager::SC_MAIN_MENU : GuiManager::SC_SEL_CHAR);
    } else if (std::exchange(race.toLeaderboard, false)) {
        Global::OnAnalyticsEvent(Global::ANALYTICS_KEY_MODE, "Leaderboard");
        router->prevState = {GuiManager::SC_SEL_MODE};  // Back returns to the mode select whose button led here.
        router->GotoScreen(GuiManager::SC_LEADERBOARD);
    } else if (race.gameMode == RaceMode::Time) {
        // Time trial has its own next screen; the other modes go straight to the game.
        router->GotoScreen(GuiManager::SC_TIME_TRIAL);
    } else {
        router->GotoScreen(GuiManager::SC_GAME);
        Global::OnAnalyticsEvent(Global::ANALYTICS_KEY_MODE, "SingleRace");
    }
}

void GuiTrackSelect::Free() {
    // The slider is freed before the cards, as it was built on references to them.
    if (trackSlider) trackSlider->Free();
    for (engine::Owned<GuiTrackItem>& card : trackItems) card->Free();
    trackItems.clear();
    MenuScreen::Free();
}

}  // namespace Zipwick
