#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frameworks/pavo/input/InputControl.h"
#include "frameworks/pavo/input/InputHandler.h"
#include "frameworks/pavo/screens/MenuScreen.h"
#include "games/kart/race/data/DataContent.h"
#include "games/kart/race/save/DataScores.h"
#include "games/kart/race/timetrial/GhostData.h"
#include "platform/core/Owned.h"

namespace engine {
class Texture;
}

namespace Pavo {
class GuiButton;
}

namespace Zipwick {

/// One row of the leaderboard: place, name, avatar, racer, time and coins; the child's own row stands out. A press on
/// it does nothing, silently.
class GuiLeaderboardItem final : public Pavo::MenuScreen {
public:
    explicit GuiLeaderboardItem(int idx) : MenuScreen("mcGuiLeaderboard"), idx(idx) {}

    /// `time` in seconds; `charGuid` is the racer's number in the menus.
    void SetValues(const std::string& username, float time, int charGuid, int coins, bool isPlayer);
    void SetAvatar(engine::Texture& tex);
    void HideAvatar();
    void SetTimeText(float time, const std::string& controlName);
    /// Back to the state of no entry, which shows nothing.
    void Clear();

private:
    void OnCreate() override;
    void OnPress(const std::string&) override {}
    std::optional<int> PressSound(const std::string&) const override { return std::nullopt; }

    int idx;
};

/// The time-trial leaderboard of one track at a time: up to twenty runs, best first, with the child's own record
/// in a header and merged into the list where it ranks, even before the server has it. The arrows step through the
/// available tracks; a drag or the handle scrolls the rows; Back returns to the screen that opened it. The boards
/// come from the start-up download, or else from the copy in the save. Avatars arrive while the screen is shown;
/// one that arrives for a board no longer shown is dropped.
class GuiLeaderboard final : public Pavo::MenuScreen, public Pavo::InputHandler {
public:
    static constexpr int kRows = 20;
    static constexpr float SCROLL_BTN_HEIGHT = 256;
    static constexpr float SCROLL_MAX_Y = 655;
    static constexpr float kFirstRowY = 195, kRowHeight = 55, kListHeight = 435;

    /// What a row shows: an entry of the board, or the child's local record.
    struct Row {
        static constexpr int kLocal = -1;
        int entry = kLocal;
        bool isPlayer = false;
        bool operator==(const Row&) const = default;
    };
    /// The board with `record` merged in where it ranks (only a record with a recorded run), in up to `kRows` rows.
    /// An entry of `playerId` equal to the record is the child's own row, and nothing is inserted.
    static std::vector<Row> MergeRows(const GhostData& record, const DataScores& scores, const std::string& playerId);

    GuiLeaderboard() : MenuScreen("mcGuiScreenLeaderboard") {}

    void ReloadData();
    std::optional<DataScores> GetLeaderboardData() const;
    void OnAvatarLoad(int index, engine::Ref<engine::Texture> tex);
    const DataTrack* ShownTrack() const;
    float ScrollOffset() const { return itemYOffset; }
    engine::Ref<GuiLeaderboardItem> Item(int i) const { return items.at(static_cast<std::size_t>(i)).ref(); }

    void OnFinishScreen() override;
    void Update(float dt) override;
    void Free() override;

    /// A drag that starts on the handle scrolls the other way, and faster.
    void OnPress(engine::Vec2 position, int touchId) override;
    void OnMove(engine::Vec2, int) override {}
    void OnRelease(engine::Vec2, int) override { btnScrolling = false; }
    void OnTap(engine::Vec2) override {}
    void OnHold(engine::Vec2) override {}
    void OnSwipe(engine::Vec2 direction, engine::Vec2 position) override;
    void OnSwipeFinish(engine::Vec2) override {}

private:
    class AvatarRequests;

    void OnCreate() override;
    void OnPress(const std::string& controlName) override;
    std::optional<int> PressSound(const std::string& controlName) const override;
    void SetTimeText(float time, const std::string& controlName);
    void ShowEntry(int row, const DataScores& scores, int entry, bool own);
    void ShowLocalRecord(int row, const GhostData& record);
    void PlaceRows();

    int idxTrack = 0;
    std::vector<DataTrack> tracks;
    std::array<engine::Ref<engine::Texture>, kRows> avatarImages;
    std::vector<engine::Owned<GuiLeaderboardItem>> items;
    engine::Owned<AvatarRequests> requests;  ///< Those of the board shown; replaced with it.
    engine::Ref<Pavo::GuiButton> btnScroll;
    float itemYOffset = 0;
    float btnScrollY = 0;
    bool btnScrolling = false;
    std::unique_ptr<Pavo::InputControl> inputControl;
};

}  // namespace Zipwick
