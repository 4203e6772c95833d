/*
 * Builds twenty row screens once and refills them for whichever track is shown. ReloadData is the
 * centre: it reads the child's record and the board, has MergeRows decide what each row shows,
 * then fills or clears every row. Avatars come later through an AvatarRequests object made anew on
 * each reload, which is how a late reply for an earlier board is told apart. A drag only changes
 * itemYOffset, and Update places the rows and the handle from it. Back is answered in OnPress, but
 * the routing waits for OnFinishScreen.
 */
#include "games/kart/screens/GuiLeaderboard.h"

#include <algorithm>

#include <fmt/format.h>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/BundleTraits.h"
#include "frameworks/pavo/gui/GuiButton.h"
#include "frameworks/pavo/gui/GuiClip.h"
#include "frameworks/pavo/gui/GuiContent.h"
#include "frameworks/pavo/input/PointerInputModuleV2.h"
#include "games/kart/race/data/Settings.h"
#include "games/kart/race/save/DBDataManager.h"
#include "games/kart/race/save/SaveManager.h"
#include "games/kart/race/session/Global.h"
#include "games/kart/screens/GuiEndLevelTT.h"
#include "games/kart/screens/GuiManager.h"
#include "games/kart/screens/UiSound.h"
#include "platform/core/Routine.h"
#include "platform/render/Texture.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/PointerEvent.h"

namespace Zipwick {
namespace {

using namespace Pavo;

constexpr const char* kBack = "mcGuiBtnBack";
constexpr const char* kScrollLeft = "mcGuiButtonScrollL";
constexpr const char* kScrollRight = "mcGuiButtonScrollR";
constexpr const char* kTimeText = "STR_REP_LEADERBOARD_RECORDS";
// Scores are kept in milliseconds and the rows take seconds, so 61500 becomes 61.5. Update divides
// its frame time by the same number.
constexpr float kMsPerSecond = 1000;
/// The header's parts that show the child's own record.
constexpr const char* kPlayersRecord[] = {"mcGuiRecordPlayer", "mcGuiRecordPlayerS", "mcGuiGemsPlayer",
                                          "mcGuiGemsPlayerS", "mcGuiCharacterPlayer"};

// An id that is not configured falls back to picture 1, as GuiIdOfNumber does for numbers.
int GuiIdOfRacer(const std::string& vehicleId) {
    const DataVehicle* racer = Settings::data().GetDataVehicle(vehicleId);
    return racer ? racer->guiId : 1;
}

/// A board names racers by their numbers; one that has left the configuration shows the first picture.
int GuiIdOfNumber(int number) {
    const std::vector<DataVehicle>& racers = Settings::data().GetAllVehicles();
    const auto racer = std::ranges::find(racers, number, &DataVehicle::id);
    return racer == racers.end() ? 1 : racer->guiId;
}

/// Entries that every list of the board holds.
int EntriesOf(const DataScores& scores) {
    // The shortest list sets the count, so an index below it is in range in all six: 20 names with
    // 19 avatars give 19 entries. MergeRows hands out only such indices, and ShowEntry relies on
    // that when it reads the lists unchecked.
    const std::size_t sizes[] = {scores.ids.size(),        scores.names.size(),  scores.avatars.size(),
                                 scores.characters.size(), scores.scores.size(), scores.tokens.size()};
    return static_cast<int>(*std::ranges::min_element(sizes));
}

// Without Settings the profile is a default one, so callers need no check of their own.
VelmoraUserProfileInfo Profile() {
    const auto settings = Settings::instance();
    return settings ? settings->profile : VelmoraUserProfileInfo{};
}

}  // namespace

/// The avatar downloads of one board. A reply for a board no longer shown goes nowhere, and its picture is dropped.
class GuiLeaderboard::AvatarRequests final : public engine::Object {
public:
    explicit AvatarRequests(GuiLeaderboard& screen) : screen(&screen) {}

    // The row number travels with the request and comes back in OnLoad, since replies may arrive
    // in another order than they were started.
    void Start(int row, const std::string& url) {
        engine::StartRoutine(*this, DBDataManager::LoadImageAvatar(row, url, {this, &AvatarRequests::OnLoad}));
    }
    void Drop() { screen = nullptr; }

private:
    // The reply hands over the texture: the screen stores it and destroys it later, or, after
    // Drop, it is destroyed here because nobody else would hold it.
    void OnLoad(int row, engine::Ref<engine::Texture> tex) {
        if (screen) return screen->OnAvatarLoad(row, tex);
        if (tex) engine::Destroy(tex);
    }

    engine::Ref<GuiLeaderboard> screen;
};

// A row.

void GuiLeaderboardItem::OnCreate() {
    // The place is written once and belongs to the row, not to the entry. Clear leaves it alone,
    // so a refilled row still has its number.
    SetControlTextReplace("mcGuiPosition01", "STR_REP_LEADERBOARD_POSITION", "#", idx);
    Clear();
}

void GuiLeaderboardItem::SetValues(const std::string& username, float time, int charGuid, int coins, bool isPlayer) {
    SetControlTextRaw("mcGuiUsername01", username);
    SetTimeText(time, "mcGuiRecord01");
    SetTimeText(time, "mcGuiRecord01S");
    // The racer's menu number is used directly as the frame of the face clip.
    if (const auto face = GetControl<GuiClip>("mcGuiCharacter01")) face->GotoAndStop(charGuid);
    for (const char* text : {"mcGuiGems01", "mcGuiGems01S"}) {
        SetControlTextReplace(text, "STR_REP_SCREENS_COINS", "#", coins);
    }
    // Frame 2 of the base marks the child's own row, frame 1 the others.
    if (const auto base = GetControl<GuiClip>("mcGuiBase01")) base->GotoAndStop(isPlayer ? 2 : 1);
    SetVisible(true);
}

void GuiLeaderboardItem::Clear() {
    // SetValues ends by showing the row, so hiding it has to come after.
    SetValues("", 0, 1, 0, false);
    SetVisible(false);
}

void GuiLeaderboardItem::SetAvatar(engine::Texture& tex) {
    if (const auto avatar = GetControl<GuiContent>("mcGuiAvatar1")) avatar->SetOrvantImage(tex).SetEnabled(true);
}

void GuiLeaderboardItem::HideAvatar() {
    // Disables the image but does not release it; SetAvatar enables it again with the new picture.
    if (const auto avatar = GetControl<GuiContent>("mcGuiAvatar1")) {
        if (const auto image = avatar->GetOrvantImage()) image->SetEnabled(false);
    }
}

void GuiLeaderboardItem::SetTimeText(float time, const std::string& controlName) {
    ShowTime(*this, controlName, kTimeText, time);
}

// The board.

std::vector<GuiLeaderboard::Row> GuiLeaderboard::MergeRows(const GhostData& record, const DataScores& scores,
                                                           const std::string& playerId) {
    // Walks the board in order and puts the record before the first entry that it beats, which is
    // where CompareTo turns negative. If two entries give 1 and then -1, the rows are entry 0, the
    // local record, entry 1. The board must already be sorted best first, as nothing is sorted
    // here.
    std::vector<Row> rows;
    bool merged = !record.HasFrames();  // A default record was never raced: it has no place.
    const int entries = EntriesOf(scores);
    for (int b = 0; b < entries && static_cast<int>(rows.size()) < kRows; ++b) {
        const auto at = static_cast<std::size_t>(b);
        const int order = record.CompareTo(scores.scores[at], scores.tokens[at]);
        // Equal results alone are not enough, as another player may have the same time and coins.
        // Such a tie leaves the record unplaced, so it goes below the tied entry, or is recognised
        // in a later one that carries the player's id.
        const bool own = order == 0 && scores.ids[at] == playerId;
        if (!merged && !own && order < 0) {
            rows.push_back({Row::kLocal, true});
            // The inserted record may have taken the last row. With 20 entries and a record that
            // beats only the last, rows 0 to 18 are entries, row 19 is the record, and the last
            // entry falls off.
            if (static_cast<int>(rows.size()) == kRows) break;
        }
        // Once set, this stays set, so the record gets at most one row of its own.
        merged = merged || own || order < 0;
        rows.push_back({b, own});
    }
    // A record that ranks after every entry still has a row, when one is free.
    if (!merged && static_cast<int>(rows.size()) < kRows) rows.push_back({Row::kLocal, true});
    return rows;
}

void GuiLeaderboard::OnCreate() {
    AddOrvantElement("patternClock", AssetType::COMMON);
    // Filled here and not changed afterwards, so the pointers that ShownTrack gives out stay valid
    // while the screen lives.
    tracks = Settings::data().GetTracks(DataTrack::TrackState::Available);
    const engine::Ref<GuiContent> list = GetControl<GuiContent>("mcGuiLeaderboard");
    if (list) {
        if (const engine::Ref<engine::SceneObject> holder = list->gameObject()) {
            // The mask cuts the rows off at the list's edges. At 435 high and 55 a row, just under
            // eight of them are in view.
            holder->GetOrAddComponent<engine::RectMask>();
            holder->rect().SetSize({SApplication::width(), kListHeight});
        }
    }
    for (int i = 0; i < kRows; ++i) {
        // Rows count from 0 in the code, while the place shown counts from 1. All the rows must
        // exist before ReloadData, which indexes them up to kRows.
        engine::Owned<GuiLeaderboardItem> row = MakeScreen<GuiLeaderboardItem>(i + 1);
        if (list) list->SetParentOf(row->gameObject());
        items.push_back(std::move(row));
    }
    PlaceRows();
    const VelmoraUserProfileInfo profile = Profile();
    SetControlTextRaw("mcGuiUsernamePlayer", profile.name);
    if (profile.avatarImg) {
        if (const auto avatar = GetControl<GuiContent>("mcGuiAvatar")) avatar->SetOrvantImage(*profile.avatarImg);
    }
    // The board opens on the track last set in the race data, or on the first available one when
    // that track is not in the list.
    const auto shown = std::ranges::find(tracks, Global::Race().track, &DataTrack::trackId);
    idxTrack = shown == tracks.end() ? 0 : static_cast<int>(shown - tracks.begin());
    ReloadData();

    btnScroll = GetControl<GuiButton>("mcGuiButtonScroll");
    // The handle's resting height is the origin from which Update moves it down.
    if (btnScroll) btnScrollY = btnScroll->GetY();
    inputControl = std::make_unique<InputControl>(*this, InputControl::Fingers::FirstOnly);
    inputControl->ignoreUI = false;
    // Only the arrows are registered as blockers. The handle is left out, because a drag that
    // starts on it must still reach OnPress and OnSwipe.
    for (const char* arrow : {kScrollLeft, kScrollRight}) {
        if (const auto button = GetControl(arrow)) {
            if (const auto object = button->gameObject()) inputControl->AddUIBlocker(*object);
        }
    }
}

// Null when no track is available, since index 0 is then already past the end. Callers have to
// test for it.
const DataTrack* GuiLeaderboard::ShownTrack() const {
    return idxTrack >= 0 && idxTrack < static_cast<int>(tracks.size()) ? &tracks[static_cast<std::size_t>(idxTrack)]
                                                                       : nullptr;
}

std::optional<DataScores> GuiLeaderboard::GetLeaderboardData() const {
    const DataTrack* track = ShownTrack();
    if (!track) return std::nullopt;
    if (const auto settings = Settings::instance()) {
        const auto board = settings->leaderboards.find(track->trackId);
        // A track may be listed with no board behind it; that case falls through to the saved copy
        // too.
        if (board != settings->leaderboards.end() && board->second) return board->second;
    }
    const auto save = SaveManager::instance();
    return save ? save->GetCachedHighscore(track->trackId) : std::nullopt;
}

void GuiLeaderboard::ReloadData() {
    const DataTrack* track = ShownTrack();
    const auto save = SaveManager::instance();
    // Leaves before anything has changed, so the screen keeps what it showed.
    if (!track || !save) return;
    // The old requests are cut off before the new object replaces them, and the new one must exist
    // before any ShowEntry below starts a download on it.
    if (requests) requests->Drop();
    requests = engine::MakeOwned<AvatarRequests>(*this);
    if (const auto picture = GetControl<GuiClip>("mcGuiTrack")) picture->GotoAndStop(track->guid);
    SetControlText("mcGuiTrackName", fmt::format("STR_REP_SCREEN_SELECTTRACK_TRACK_NAME_{:02}", track->guid));

    // The save holds a record of every configured track; one never raced shows nothing.
    const GhostData* saved = save->GetGhostData(track->trackId);
    // A missing record becomes a default one without frames, so the header is hidden and MergeRows
    // leaves it out by the same test.
    const GhostData record = saved ? *saved : GhostData{};
    for (const char* part : kPlayersRecord) SetControlVisible(part, record.HasFrames());
    SetTimeText(record.GetRecordTime(), "mcGuiRecordPlayer");
    SetTimeText(record.GetRecordTime(), "mcGuiRecordPlayerS");
    for (const char* text : {"mcGuiGemsPlayer", "mcGuiGemsPlayerS"}) {
        SetControlTextReplace(text, "STR_REP_SCREENS_COINS", "#", record.coins);
    }
    if (const auto face = GetControl<GuiClip>("mcGuiCharacterPlayer")) face->GotoAndStop(GuiIdOfRacer(record.racerId));

    const std::optional<DataScores> scores = GetLeaderboardData();
    // With no board at all the list stays empty, even if the child has a record, which then shows
    // in the header alone. A board with no entries is different: there the record takes the first
    // row.
    const std::vector<Row> rows = scores ? MergeRows(record, *scores, Profile().id) : std::vector<Row>{};
    for (int i = 0; i < kRows; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (at >= rows.size()) {
            items[at]->Clear();
            items[at]->HideAvatar();
        } else if (rows[at].entry == Row::kLocal) {
            ShowLocalRecord(i, record);
        } else {
            ShowEntry(i, *scores, rows[at].entry, rows[at].isPlayer);
        }
    }
}

void GuiLeaderboard::ShowEntry(int row, const DataScores& scores, int entry, bool own) {
    const auto b = static_cast<std::size_t>(entry);
    GuiLeaderboardItem& item = *items.at(static_cast<std::size_t>(row));
    item.SetValues(scores.names[b], static_cast<float>(scores.scores[b]) / kMsPerSecond,
                   GuiIdOfNumber(scores.characters[b]), scores.tokens[b], own);
    // The row may still show the avatar of the previous board, so it is hidden until the new
    // download arrives.
    item.HideAvatar();
    requests->Start(row, scores.avatars[b]);
}

void GuiLeaderboard::ShowLocalRecord(int row, const GhostData& record) {
    const VelmoraUserProfileInfo profile = Profile();
    GuiLeaderboardItem& item = *items.at(static_cast<std::size_t>(row));
    item.SetValues(profile.name, static_cast<float>(record.GetScore()) / kMsPerSecond, GuiIdOfRacer(record.racerId),
                   record.coins, true);
    // The profile's picture is used as it is and not stored in avatarImages, so the board does not
    // destroy it.
    if (profile.avatarImg) {
        item.SetAvatar(*profile.avatarImg);
    } else {
        item.HideAvatar();
    }
}

void GuiLeaderboard::OnAvatarLoad(int index, engine::Ref<engine::Texture> tex) {
    if (index < 0 || index >= kRows || !tex) return;
    // The board owns the downloaded pictures, one to a row. An older one stays stored, hidden by
    // HideAvatar, until a new picture for that row replaces it or the screen is freed.
    engine::Ref<engine::Texture>& stored = avatarImages[static_cast<std::size_t>(index)];
    if (stored) engine::Destroy(stored);
    stored = tex;
    items[static_cast<std::size_t>(index)]->SetAvatar(*tex);
}

void GuiLeaderboard::SetTimeText(float time, const std::string& controlName) {
    ShowTime(*this, controlName, kTimeText, time);
}

// The handle's buttons report clicks only, so the press that holds it is the drag's own.
void GuiLeaderboard::OnPress(engine::Vec2 /*position*/, int touchId) {
    const engine::Ref<engine::SceneObject> under = PointerInputModuleV2::ObjectUnderPointer(touchId);
    const engine::Ref<engine::SceneObject> handle = btnScroll ? btnScroll->gameObject() : nullptr;
    // Anything inside the handle counts as the handle. The flag holds for the whole drag, until
    // OnRelease clears it.
    btnScrolling = under && handle && under->transform().IsInside(handle->transform());
}

void GuiLeaderboard::OnSwipe(engine::Vec2 direction, engine::Vec2 /*position*/) {
    // The factor is -655 / 256, about -2.56, the inverse of the one Update uses for the handle, so
    // the handle keeps up with the finger. Pulling it down by 100 adds about 256 to the offset,
    // and Update then lowers it by 100.
    itemYOffset += btnScrolling ? direction.y * (-SCROLL_MAX_Y / SCROLL_BTN_HEIGHT) : direction.y;
    // At offset 0 the first row stands at 195; at 655 the last one stands at 195 - 55 * 19 + 655 =
    // -195. The limit therefore goes with the number and height of the rows and must change with
    // them.
    itemYOffset = std::clamp(itemYOffset, 0.f, SCROLL_MAX_Y);
}

// From the middle of the list, y up: the first row stands highest, and scrolling lifts them all.
void GuiLeaderboard::PlaceRows() {
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        items[static_cast<std::size_t>(i)]->SetPosition(0,
                                                        itemYOffset + kFirstRowY - kRowHeight * static_cast<float>(i));
    }
}

// A scroll clicks only when there are tracks to scroll through.
std::optional<int> GuiLeaderboard::PressSound(const std::string& controlName) const {
    // The conditions follow those in OnPress, so a control that does nothing stays silent.
    if (controlName == kBack) return UiSound(Global::SND_UI_BACK);
    if ((controlName == kScrollLeft || controlName == kScrollRight) && !tracks.empty())
        return UiSound(Global::SND_UI_CLICK);
    return std::nullopt;
}

void GuiLeaderboard::OnPress(const std::string& controlName) {
    const int count = static_cast<int>(tracks.size());
    if (controlName == kBack) {
        OnResumeScreen();
    } else if ((controlName == kScrollLeft || controlName == kScrollRight) && count > 0) {
        // Stepping left adds count - 1 rather than subtracting 1, which keeps the index from going
        // negative. With 5 tracks, left from 0 gives 4 % 5 = 4, and right from 4 gives 5 % 5 = 0.
        // The count > 0 test keeps the remainder defined.
        idxTrack = (idxTrack + (controlName == kScrollLeft ? count - 1 : 1)) % count;
        ReloadData();
    }
}

void GuiLeaderboard::OnFinishScreen() {
    MenuScreen::OnFinishScreen();
    // Finishing for another reason than Back must not send the player to another screen.
    if (LastPressed() != kBack) return;
    Global::Race().toLeaderboard = false;
    if (const auto router = GuiManager::instance()) router->GoToPrevScreen();
}

void GuiLeaderboard::Update(float dt) {
    MenuScreen::Update(dt);
    if (!clip()) return;
    // The frame time is in milliseconds here and the drag input wants seconds. It runs before
    // PlaceRows, so a swipe moves the rows in the same frame.
    if (inputControl) inputControl->Update(dt / kMsPerSecond);
    PlaceRows();
    for (const engine::Owned<GuiLeaderboardItem>& row : items) row->Update(dt);
    // The full offset of 655 puts the handle 256 below its resting height.
    if (btnScroll) btnScroll->SetY(btnScrollY - itemYOffset * SCROLL_BTN_HEIGHT / SCROLL_MAX_Y);
}

void GuiLeaderboard::Free() {
    // Replies that are still on their way must be cut off first, as the rows they would fill are
    // freed next.
    if (requests) requests->Drop();
    requests = {};
    inputControl.reset();
    // The rows hang in this screen's list, so they go before the screen itself is freed.
    for (engine::Owned<GuiLeaderboardItem>& row : items) row->Free();
    items.clear();
    MenuScreen::Free();
    // The pictures go last, when no row shows them any more.
    for (engine::Ref<engine::Texture>& avatar : avatarImages) {
        if (avatar) engine::Destroy(avatar);
        avatar = nullptr;
    }
}

}  // namespace Zipwick
