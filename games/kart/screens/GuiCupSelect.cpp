/*
 * Lets the player choose a grand-prix cup, prepares its run of races, and later shows that run's
 * final standings. On the select screen the index of the front cup, cupId, decides what is shown:
 * the ring reports each change of front, and the cards, name, stars and Next button are set again
 * from it. Confirming puts a CupManager into the shared race state, and the finish step then
 * routes to the race. The end screen takes the manager back out, fills its rows from it, and plans
 * the trophy announcements once it has stopped.
 */
#include "games/kart/screens/GuiCupSelect.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/BundleTraits.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/gui/GuiContent.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "games/kart/race/cups/CupManager.h"
#include "games/kart/race/data/Settings.h"
#include "games/kart/race/save/SaveManager.h"
#include "games/kart/race/session/Global.h"
#include "games/kart/race/trophies/TrophyManager.h"
#include "games/kart/screens/GuiEndLevel.h"
#include "games/kart/screens/GuiManager.h"
#include "games/kart/screens/UiSound.h"
#include "platform/ui/Canvas.h"

namespace Zipwick {
namespace {

using namespace Pavo;
using TrackState = DataTrack::TrackState;

// Indexed by the race's difficulty, so the order must match its values 0 to 2. The names are also
// the endings of text keys.
constexpr const char* kDifficultyNames[] = {"EASY", "NORMAL", "HARD"};
constexpr const char* kNext = "mcGuiBtnNext";
constexpr const char* kTrackCard = "mcGuiTrackGP";  ///< What a press on a track's card counts as.
constexpr const char* kGlow = "guiFxCupGlow";
constexpr engine::Vec2 kSliderView{1280, 800};
constexpr float kCupShrink = 0.5f;
constexpr int kCupDistance = 250;
constexpr int kStarsOrder = 40;  ///< Over the ring's front cup.
constexpr engine::Color kNeighbourTint{0.6f, 0.6f, 0.8f, 1};

// The clamp keeps the index within the three names: a difficulty of 5 reads as HARD and -1 as
// EASY.
std::string DifficultyText() {
    return std::string("STR_POPUP_DIFFICULTY_") + kDifficultyNames[std::clamp(Global::Race().difficulty, 0, 2)];
}

// Cup ids count from 0 and the text keys from 01, so id 2 gives the key ending in _03.
std::string CupName(int id) { return fmt::format("STR_REP_SCREEN_SELECTCUP_NAME_{:02}", id + 1); }

}  // namespace

// The items.

GuiCupItem::GuiCupItem(const DataCup& data, CupAction callback)
    : SScreen("mcGuiCup"),
      id(data.id),
      available(data.state == DataCup::State::Available),
      callback(std::move(callback)) {}

void GuiCupItem::OnCreate() {
    // Icon frames count from 1, so cup id 0 stands on frame 1.
    if (const auto icon = GetControl<GuiClip>("mcGuiIcon")) icon->GotoAndStop(available ? id + 1 : kUnavailableFrame);
}

// Blends from white at distance 0 to the full neighbour tint at 1 and beyond. At 0.5, red and
// green are 1 + (0.6 - 1) * 0.5 = 0.8 and blue is 0.9. Setting white at 0 matters too, as it
// clears the tint of a cup that has come to the front.
void GuiCupItem::NeighborAction(float distFactor) {
    const float t = std::clamp(distFactor, 0.f, 1.f);
    const engine::Color tint{1 + (kNeighbourTint.r - 1) * t, 1 + (kNeighbourTint.g - 1) * t,
                             1 + (kNeighbourTint.b - 1) * t, 1};
    for (const engine::Ref<GuiControl>& control : GetControls<GuiControl>(".*")) {
        // Skipped by name, so renaming such a control in the layout would get it tinted as well.
        if (control->name().find("Collision") != std::string::npos) continue;
        if (const engine::Ref<SAnimation> body = control->clip()) body->SetTint(tint);
    }
}

void GuiCupItem::OnUIPress(GuiControl& control, EventData eventData) {
    if (!enabled) return;
    SScreen::OnUIPress(control, eventData);
    // Passes the cup's id, not its place in the ring; OnCupPress looks up the index.
    callback(id);
}

GuiTrackGPItem::GuiTrackGPItem(DataTrack data, TrackAction callback)
    : SScreen("mcGuiTrackGP"), data(std::move(data)), callback(std::move(callback)) {}

// The track's guid serves both as the picture's frame and as the number in its name key: guid 7
// shows frame 7 and the key ending in _07. An unavailable track shows the same last frame as an
// unavailable cup, and its name is hidden.
void GuiTrackGPItem::OnCreate() {
    const bool available = data.state == TrackState::Available;
    if (const auto picture = GetControl<GuiClip>("mcGuiTrack")) {
        picture->GotoAndStop(available ? data.guid : GuiCupItem::kUnavailableFrame);
    }
    SetControlText("mcGuiTxtTrackName", fmt::format("STR_REP_SCREEN_SELECTTRACK_TRACK_NAME_{:02}", data.guid));
    SetControlVisible("mcGuiTxtTrackName", available);
}

void GuiTrackGPItem::OnUIPress(GuiControl& control, EventData eventData) {
    SScreen::OnUIPress(control, eventData);
    callback(data.trackId);
}

// The cup select.

int GuiCupSelect::StepTowards(int id, int current, int count) {
    // The direct way takes |d| steps, the way over the ring's seam count - |d|. With 4 cups, going
    // from index 3 to 0 gives d = -3 and a = -1; 3 is not less than 1, so the result is 1, forward
    // over the seam. Going from 0 to 2 is a tie, 2 against 2, and gives -1.
    const int d = id - current;
    const int a = d > 0 ? 1 : -1;
    return std::abs(d) < count - std::abs(d) ? a : -a;
}

// The track holders and the cup items must exist before CreateSlider, because its callbacks lead
// to ChangeCup, which puts the cards into those holders.
void GuiCupSelect::OnCreate() {
    AddOrvantElement("patternCup", AssetType::COMMON);
    SetControlText("mcGuiTxtDifficulty", DifficultyText());
    SetupStars();
    trackConts = GetControls<GuiContent>("mcGuiTrack\\d*$", true);
    for (const DataCup& cup : Settings::data().GetCups()) {
        cupItems.push_back(MakeScreen<GuiCupItem>(cup, GuiCupItem::CupAction{this, &GuiCupSelect::OnCupPress}));
    }
    CreateSlider();
    if (ExistsControl(kGlow)) clipGlow = GetControl<GuiClip>(kGlow);
    ShowCupGlow(false);
    if (const auto save = SaveManager::instance()) {
        SetControlTextReplace("mcGuiTxtCoins", "STR_REP_SCREENS_COINS", "#", save->Coins());
    }
    // Set last, so that a change of cup made while the screen is being built gives no roll sound.
    playFxs = true;
}

// The badge gets a canvas of its own so that it can be ordered over the cups. Without the badge,
// canvasStars stays empty and Update leaves it alone.
void GuiCupSelect::SetupStars() {
    const auto stars = GetControl<GuiClip>("mcGuiStars");
    const auto object = stars ? stars->gameObject() : nullptr;
    if (!object) return;
    object->SetLayer(Global::LAYER_UI);
    canvasStars = object->GetOrAddComponent<engine::Canvas>();
    canvasStars->sortingOrder = kStarsOrder;
}

// The slider gets references only; cupItems keeps the ownership, so the items must outlive the
// slider. With no cups there is no slider, which is why the other methods test cupSlider before
// they use it.
void GuiCupSelect::CreateSlider() {
    if (cupItems.empty()) return;
    std::vector<engine::Ref<GuiCupItem>> items;
    for (const engine::Owned<GuiCupItem>& item : cupItems) items.emplace_back(item.ref());
    cupSlider = MakeScreen<GuiContentSlider<GuiCupItem>>(kSliderView, items, ContentStrip::Mode::Circular);
    ContentStrip& strip = cupSlider->strip();
    strip.neighborScaleDelta = kCupShrink;
    strip.itemDistance = kCupDistance;
    // The callbacks are set before SetIndex below, so that they are in place when the first index
    // is given.
    strip.OnChangeIndex = {this, &GuiCupSelect::ChangeCup};
    // The stars belong to a cup at rest: a slide hides them, and its end looks them up again for
    // the cup that is then in front.
    strip.OnStartSlide = {this, [this] { ShowStars(0, false); }};
    strip.OnEndSlide = {this, [this] {
                            ShowStars(StarsOfFront(), true);
                            ShowCupGlow(true);
                        }};
    cupSlider->SetBlockedByUI(true);
    for (const char* arrow : {"mcGuiButtonScrollL", "mcGuiButtonScrollR"}) {
        if (const auto button = GetControl(arrow)) {
            if (const auto object = button->gameObject()) cupSlider->AddUIBlocker(*object);
        }
    }
    // The ring starts with the last cup in front: with 4 cups, index 3.
    cupSlider->SetIndex(static_cast<int>(cupItems.size()) - 1);
    if (const engine::Ref<GuiContent> holder = GetControl<GuiContent>("mcGuiCup02")) {
        holder->SetParentOf(cupSlider->gameObject());
    }
    cupSlider->SetPosition(0, 0);  // The middle of the holder.
    for (const engine::Owned<GuiCupItem>& item : cupItems) item->SetPosition(0, 0);
    cupSlider->Update(0);
}

// An index outside the list counts as not available. ConfirmCup relies on this check, since
// CreateCupData reads the cup with at(), which throws when out of range.
bool GuiCupSelect::FrontIsAvailable() const {
    const auto& cups = Settings::data().GetCups();
    return cupId >= 0 && cupId < static_cast<int>(cups.size()) &&
           cups[static_cast<std::size_t>(cupId)].state == DataCup::State::Available;
}

// Takes the slider's index as an index into the settings' cups, which holds because OnCreate makes
// one item for each cup in the same order. cupId must be set before the calls further down, since
// FrontIsAvailable and StarsOfFront read it.
void GuiCupSelect::ChangeCup(int id) {
    const auto& cups = Settings::data().GetCups();
    if (cups.empty()) return;
    cupId = std::clamp(id, 0, static_cast<int>(cups.size()) - 1);
    for (engine::Owned<GuiTrackGPItem>& card : trackItems) card->Free();
    trackItems.clear();
    const DataCup& cup = cups[static_cast<std::size_t>(cupId)];
    // Card i goes into holder i. Tracks beyond the number of holders get no card, and a track id
    // unknown to the settings leaves its holder empty.
    for (std::size_t i = 0; i < cup.tracks.size() && i < trackConts.size(); ++i) {
        const DataTrack* track = Settings::data().GetTrack(cup.tracks[i]);
        if (!track) continue;
        engine::Owned<GuiTrackGPItem> card =
            MakeScreen<GuiTrackGPItem>(*track, GuiTrackGPItem::TrackAction{this, &GuiCupSelect::OnTrackPress});
        trackConts[i]->SetParentOf(card->gameObject());
        card->SetPosition(0, 0);
        trackItems.push_back(std::move(card));
    }
    SetControlText("mcGuiTxtCupName", FrontIsAvailable() ? CupName(cupId) : "STR_REP_SCREEN_SELECTCUP_COMING_SOON");
    SetControlVisible(kNext, FrontIsAvailable());
    ShowStars(StarsOfFront(), true);
    if (playFxs) SApplication::PlaySound(Global::SND_ROLL_CLICK);
}

// Stars are kept by cup id and difficulty, so the same cup can show 3 at one difficulty and 0 at
// another. Without a save the answer is 0, which hides the badge.
int GuiCupSelect::StarsOfFront() const {
    const auto& cups = Settings::data().GetCups();
    const auto save = SaveManager::instance();
    if (!save || cupId < 0 || cupId >= static_cast<int>(cups.size())) return 0;
    return save->GetCupStars(cups[static_cast<std::size_t>(cupId)].id, Global::Race().difficulty);
}

// The glow behind the cup in front plays once when the cups come to rest.
void GuiCupSelect::ShowCupGlow(bool show) {
    if (!clipGlow) return;
    if (show) {
        clipGlow->GotoAndPlay(1, false);
    } else {
        clipGlow->GotoAndStop(1);
    }
    clipGlow->SetVisible(show);
}

// A count of 0 hides the badge even when `show` is true, as the star clips are picked by a number
// from 01 up: 2 stars use gui_selectcup_star_02.
void GuiCupSelect::ShowStars(int num, bool show) {
    const engine::Ref<GuiClip> badge = GetControl<GuiClip>("mcGuiStars");
    if (!badge) return;
    badge->SetVisible(num >= 1 && show);
    if (num >= 1 && show) badge->SetClip(fmt::format("gui_selectcup_star_{:02}", num));
}

// Next, and the cup in front, sound only when the cup can be raced.
std::optional<int> GuiCupSelect::PressSound(const std::string& controlName) const {
    if (controlName == "mcGuiBtnBack") return UiSound(Global::SND_UI_BACK);
    if ((controlName == kNext && FrontIsAvailable()) || controlName == kTrackCard) return UiSound(Global::SND_UI_PLAY);
    return std::nullopt;
}

void GuiCupSelect::OnPress(const std::string& controlName) {
    const int count = static_cast<int>(cupItems.size());
    if (controlName == "mcGuiBtnBack") {
        OnResumeScreen();
    } else if (controlName == kNext) {
        ConfirmCup();
    } else if ((controlName == "mcGuiButtonScrollL" || controlName == "mcGuiButtonScrollR") && count > 0) {
        // A press during a slide is dropped, not queued.
        if (cupSlider && !cupSlider->IsBusy()) cupSlider->NextItem(controlName == "mcGuiButtonScrollL" ? -1 : 1);
    }
}

// The cup in front counts as next; any other turns the ring towards it.
void GuiCupSelect::OnCupPress(int id) {
    // While the ring moves, cupId may not be the cup that the player sees in front, so a press is
    // ignored.
    if (cupSlider && cupSlider->IsBusy()) return;
    const auto& cups = Settings::data().GetCups();
    const int count = static_cast<int>(cups.size());
    const bool inFront = cups.at(static_cast<std::size_t>(cupId)).id == id;
    // The cup in front counts as Next and so has its sound; the empty name used for the others
    // matches no case in PressSound.
    if (!TakePress(inFront ? kNext : "")) return;
    if (inFront) return ConfirmCup();
    // The id is turned back into a list index, because StepTowards compares places and not ids.
    // Its result is 1 or -1, so a press on a cup two places away still moves the ring by one.
    const auto index = std::ranges::find(cups, id, &DataCup::id) - cups.begin();
    if (cupSlider) cupSlider->NextItem(StepTowards(static_cast<int>(index), cupId, count));
}

// The cards only show the cup's tracks: a grand prix races them all, in turn.
void GuiCupSelect::OnTrackPress(const std::string& trackId) {
    // The mode is tested first, so in a grand prix a touch on a card is not taken as a press at
    // all.
    if (Global::Race().gameMode == RaceMode::Cup || !TakePress(kTrackCard)) return;
    Global::Race().track = trackId;
    OnResumeScreen();
}

void GuiCupSelect::ConfirmCup() {
    if (!FrontIsAvailable()) return;
    CreateCupData(cupId);
    // A tap on the cup gets here without a press on the Next button, so the name is recorded by
    // hand and the finish step sees Next either way.
    m_lastControlClicked = kNext;
    OnResumeScreen();
}

// The player's racer goes first in the list, followed by the rivals that the router picks for it.
// The race state stays untouched if the router or the save is absent.
void GuiCupSelect::CreateCupData(int cup) {
    const engine::Ref<GuiManager> router = GuiManager::instance();
    const auto save = SaveManager::instance();
    if (!router || !save) return;
    std::vector<std::string> racers{save->RacerId()};
    for (std::string& id : router->ChooseRacers(save->RacerId())) racers.push_back(std::move(id));
    const ConfigZazuvIvadad& config = Settings::data();
    auto& race = Global::Race();
    // Replaces any earlier run in the race state. It must be stored before the next line, which
    // asks it for the track to race.
    race.cupMan = std::make_shared<CupManager>(config.GetCups().at(static_cast<std::size_t>(cup)).id, racers, config);
    race.track = race.cupMan->CurrentTrack();
}

// The cards are hidden while a popup is open.
engine::Ref<SScreen> GuiCupSelect::AddPopup(engine::Owned<SScreen> popup) {
    const engine::Ref<SScreen> added = MenuScreen::AddPopup(std::move(popup));
    if (const auto slider = cupSlider ? cupSlider->gameObject() : nullptr) slider->SetActive(false);
    return added;
}

void GuiCupSelect::DropPopup() {
    MenuScreen::DropPopup();
    if (const auto slider = cupSlider ? cupSlider->gameObject() : nullptr) slider->SetActive(true);
}

void GuiCupSelect::Update(float dt) {
    MenuScreen::Update(dt);
    if (cupSlider) cupSlider->Update(dt);
    // The sorting order is given once in SetupStars, while this flag is written again on every
    // update.
    if (canvasStars) canvasStars->overrideSorting = true;
    for (const engine::Owned<GuiCupItem>& item : cupItems) item->Update(dt);
    for (const engine::Owned<GuiTrackGPItem>& card : trackItems) card->Update(dt);
}

void GuiCupSelect::OnFinishScreen() {
    MenuScreen::OnFinishScreen();
    const engine::Ref<GuiManager> router = GuiManager::instance();
    if (!router) return;
    // Only Back leads to the racer select. Any other way of closing counts as a chosen cup, so the
    // events are sent and the race opens.
    if (LastPressed() == "mcGuiBtnBack") {
        router->GotoScreen(GuiManager::SC_SEL_CHAR);
        return;
    }
    Global::OnAnalyticsEvent(Global::ANALYTICS_KEY_MODE, "GrandPrix");
    const auto& cups = Settings::data().GetCups();
    Global::OnAnalyticsEvent(Global::ANALYTICS_KEY_CUP, cups.at(static_cast<std::size_t>(cupId)).analyticsId);
    router->GotoScreen(GuiManager::SC_GAME);
}

void GuiCupSelect::Free() {
    // The slider holds references to the cup items, so it goes before them.
    if (cupSlider) cupSlider->Free();
    for (engine::Owned<GuiCupItem>& item : cupItems) item->Free();
    for (engine::Owned<GuiTrackGPItem>& card : trackItems) card->Free();
    cupItems.clear();
    trackItems.clear();
    MenuScreen::Free();
}

// The end of the cup.

void GuiEndCup::OnCreate() {
    auto& race = Global::Race();
    // Leaves the shared state without a cup, while the local pointer keeps the manager alive to
    // the end of this function. With no manager there, the layout stays as it was loaded.
    const std::shared_ptr<CupManager> cup = std::exchange(race.cupMan, nullptr);
    if (!cup) return;
    const std::vector<CupManager::CupRacer> standings = cup->Standings();
    const auto mine = std::ranges::find(standings, cup->PlayerId(), &CupManager::CupRacer::racerId);
    // If the player is not in the standings, the index equals their number: no row is marked as
    // the player's, and the cup's points are not written.
    const int index = static_cast<int>(mine - standings.begin());
    stars = CupManager::StarsFor(index);
    if (mine != standings.end()) TrophyManager::cupPoints() = mine->points;
    SetControlVisible(kNext, false);
    SetControlVisible("mcGuiLight", false);
    SetControlText("mcGuiTextMessage", CupName(cup->cupId));
    SetControlText("mcGuiTextDifficult", DifficultyText());
    if (const engine::Ref<GuiClip> badge = GetControl<GuiClip>("mcGuiStars")) {
        badge->SetVisible(stars > 0);
        if (stars > 0) badge->SetClip(fmt::format("gui_endcup_star_{:02}", stars));
    }
    const auto holders = GetControls<GuiContent>("mcGuiBaseCharacter\\d*$", true);
    // The two -1 values say that there is no earlier place and no points of a single race, so a
    // row uses the end-of-cup layout and shows only its total. Places count from 1, so standing 0
    // is place 1.
    for (std::size_t i = 0; i < standings.size() && i < holders.size(); ++i) {
        engine::Owned<SScreen> row = MakeScreen<GuiEndLevelCupItem>(
            static_cast<int>(i) + 1, -1, -1, standings[i].points, standings[i].racerId, static_cast<int>(i) == index);
        holders[i]->SetParentOf(row->gameObject());
        row->SetPosition(0, 0);
        items.push_back(std::move(row));
    }
    if (const engine::Ref<SAnimation> body = clip()) body->SetVisible(false);  // until the podium has been shown
    if (cup->PlayerId().empty()) return;
    const DataVehicle* racer = Settings::data().GetDataVehicle(cup->PlayerId());
    if (!racer) return;
    if (const std::string_view music = Global::PodiumMusic(racer->series); !music.empty()) {
        SApplication::PlaySound(music);
    }
}

engine::Ref<SScreen> GuiEndCup::AddPopup(engine::Owned<SScreen> popup) {
    const engine::Ref<SScreen> added = MenuScreen::AddPopup(std::move(popup));
    const engine::Ref<GuiControl> title = GetControl("mcGuiTextMessage");
    if (added && title) added->SetX(title->GetX());
    return added;
}

// The trophy checks see the cup's points only while the announcements are planned.
void GuiEndCup::OnStopScreen() {
    MenuScreen::OnStopScreen();
    // TrophySteps plans at once and leaves only the display to its steps, so the points can be
    // cleared on the next line although the steps run later.
    actMan.AddSequence(TrophySteps(*this));
    TrophyManager::cupPoints() = 0;
}

std::optional<int> GuiEndCup::PressSound(const std::string& controlName) const {
    if (controlName == kNext) return UiSound(Global::SND_UI_CLICK);
    return std::nullopt;
}

void GuiEndCup::OnPress(const std::string& controlName) {
    if (controlName != kNext) return;
    OnResumeScreen();
}

void GuiEndCup::OnFinishScreen() {
    MenuScreen::OnFinishScreen();
    if (LastPressed() != kNext) return;
    if (const auto router = GuiManager::instance()) router->GotoScreen(GuiManager::SC_SEL_MODE);
}

void GuiEndCup::Update(float dt) {
    MenuScreen::Update(dt);
    actMan.Update(dt);
    for (const engine::Owned<SScreen>& row : items) row->Update(dt);
}

void GuiEndCup::Free() {
    // The queued trophy steps refer to this screen, so they are dropped before its contents.
    actMan.Free();
    for (engine::Owned<SScreen>& row : items) row->Free();
    items.clear();
    MenuScreen::Free();
}

}  // namespace Zipwick
