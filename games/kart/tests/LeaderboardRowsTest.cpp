/*
 * Checks how GuiLeaderboard::MergeRows fits the local record into a downloaded board. The helpers
 * build a board and a record from a few numbers and turn the resulting rows into short strings, so
 * that a case compares a whole list at once. The cases cover rank, ties, the limit of twenty rows
 * and records that must not show.
 */
#include <gmock/gmock.h>

#include <string>

#include "games/kart/screens/GuiLeaderboard.h"

namespace Zipwick {
namespace {

using Row = GuiLeaderboard::Row;

/// A board of `count` runs, entry i of "id<i>" in (i + 1) × 10 s with 5 coins.
DataScores Board(int count) {
    DataScores board;
    board.size = count;
    for (int i = 0; i < count; ++i) {
        board.ids.push_back("id" + std::to_string(i));
        board.names.push_back("Name" + std::to_string(i));
        board.avatars.emplace_back();
        board.characters.push_back(1);
        board.scores.push_back((i + 1) * 10000);
        board.tokens.push_back(5);
    }
    return board;
}

// The frame is what makes a record count as raced: without one, even 1 s is left out. The board's
// scores are in milliseconds, so a record of 25 s falls between 20000 and 30000, at index 2.
GhostData Record(float seconds, bool raced, int coins = 5) {
    GhostData record;
    record.lapTimes = {seconds};
    record.coins = coins;
    if (raced) record.AddFrame({});
    return record;
}

/// Row i as the entry it shows, -1 for the local record; the child's rows marked with a "*".
std::vector<std::string> Shown(const std::vector<Row>& rows) {
    std::vector<std::string> shown;
    for (const Row& row : rows) shown.push_back(std::to_string(row.entry) + (row.isPlayer ? "*" : ""));
    return shown;
}

std::vector<std::string> Entries(int from, int to) {
    std::vector<std::string> entries;
    for (int i = from; i < to; ++i) entries.push_back(std::to_string(i));
    return entries;
}

TEST(LeaderboardRows, MergeTheLocalRecordWhereItRanks) {
    const auto with = [](std::vector<std::string> rows, int at, std::string row) {
        rows.insert(rows.begin() + at, std::move(row));
        return rows;
    };
    // The record's 30 s equals the score of id2, so that entry is marked and no row is added;
    // beside a record of another time, entry 2 stays unmarked.
    std::vector<std::string> ownThird = Entries(0, 20);
    ownThird[2] = "2*";
    const struct {
        const char* what;
        GhostData record;
        int entries;
        std::vector<std::string> rows;
    } cases[] = {
        {"third of twenty: the last entry goes", Record(25, true), 20, with(Entries(0, 19), 2, "-1*")},
        {"its own posted run", Record(30, true), 20, ownThird},
        {"never raced, however good", Record(1, false), 20, Entries(0, 20)},
        {"second of five: none goes", Record(15, true), 5, with(Entries(0, 5), 1, "-1*")},
        {"after all five", Record(99, true), 5, with(Entries(0, 5), 5, "-1*")},
        {"after all twenty: no room", Record(999, true), 20, Entries(0, 20)},
        {"as fast, more coins", Record(20, true, 6), 3, with(Entries(0, 3), 1, "-1*")},
        {"as fast and as many coins as another child", Record(20, true), 3, with(Entries(0, 3), 2, "-1*")},
        {"an empty board", Record(20, true), 0, {"-1*"}},
    };
    // A tie at 20 s goes by coins: six put the record before entry 1, five put it after.
    for (const auto& c : cases) {
        EXPECT_EQ(Shown(GuiLeaderboard::MergeRows(c.record, Board(c.entries), "id2")), c.rows) << c.what;
    }
}

// With a size of 4 but three names, only entries 0 to 2 can be shown.
TEST(LeaderboardRows, ShowOnlyTheEntriesThatEveryListHolds) {
    DataScores board = Board(4);
    board.names.pop_back();
    EXPECT_EQ(Shown(GuiLeaderboard::MergeRows(Record(1, false), board, "")), Entries(0, 3));
}

}  // namespace
}  // namespace Zipwick
