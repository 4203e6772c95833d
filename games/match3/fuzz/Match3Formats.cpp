/*
 * Feeds altered level and content files to the game's parsers. Each target pairs a seed function,
 * which gathers bundled files and adds a small handwritten one, with a run function that parses an
 * input and then uses the result. Formats lists both pairs for the fuzzer.
 */
#include "games/match3/board/Board.h"
#include "games/match3/content/ContentTables.h"
#include "platform/core/Json.h"
#include "testing/fuzz/Formats.h"

// What the match-3 game reads from its bundles: level files, and the content file.
namespace fuzz::games::match3 {
namespace {

std::vector<Input> LevelSeeds(Stage& stage) {
    std::vector<Input> seeds = JsonFilesWith(stage, "tiles");
    seeds.push_back(
        {"level", R"({"id": 1, "width": 4, "height": 3, "moves": 5, "tiles": ["r- . # c", ". @ . .", "g* . b| ."],
        "goals": [{"colour": "red", "amount": 3}], "colours": ["red", "green", "blue"], "stars": [1, 2, 3]})"});
    return seeds;
}

void RunLevel(Stage&, const Input& input) {
    try {
        const ::Match3::Level level = ::Match3::Level::Parse("Levels/fuzz.json", input.content);
        ::Match3::Board board(level, 1);
        // A level that parses is also played. The cap of 20 moves bounds a run, as a board may go
        // on offering moves.
        for (int move = 0; move < 20; ++move) {
            const auto found = board.FindMove();
            if (!found || !board.Swap(found->first, found->second)) break;
            // A finished swap must leave no match standing; aborting reports a broken rule as a
            // crash.
            if (board.HasStandingMatch()) std::abort();
        }
    } catch (const engine::FormatError&) {
    }
}

std::vector<Input> ContentSeeds(Stage& stage) {
    std::vector<Input> seeds = JsonFilesWith(stage, "m_taskDescriptions");
    seeds.push_back({"content", R"({"m_dialogue": [{"m_line": "Hi", "m_taskId": "A_HS1", "m_interactionType": 0}],
        "m_locationOrder": [{"m_location": 0, "m_order": 3}], "m_uiStrings": [{"m_stringId": "LEVEL", "m_line": "Level"}]})"});
    return seeds;
}

void RunContent(Stage&, const Input& input) {
    AsGameCode([&] {
        ::Match3::Globals tables;
        if (!tables.Load(input.content)) return;
        // Goes one past both ends: with 3 locations it asks for -1 to 3, so out-of-range indices
        // are tried too.
        for (int index = -1; index <= tables.locationOrder.LocationCount(); ++index)
            tables.locationOrder.GetLocation(index);
    });
}

}  // namespace

std::vector<Target> Formats() {
    return {{"match3-levels", LevelSeeds, RunLevel}, {"match3-content", ContentSeeds, RunContent}};
}

}  // namespace fuzz::games::match3
