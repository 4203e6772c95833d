/*
 * Turns the JSON text of one level into a Level, or throws engine::FormatError at the first thing
 * found wrong. Level::Parse makes a Reader that holds the file name, reads the plain numbers
 * itself and passes the tiles, limit, goals, stars and boosters to a helper each; most helpers
 * write straight into the Level being built. Width and height have to be read before the tiles,
 * because ReadTiles checks its counts against them. Failed checks end in Reader::Fail, which does
 * not return, so the code after a check may rely on what it tested.
 */
#include "games/match3/board/Level.h"

#include <cmath>

#include <fmt/format.h>
#include <algorithm>
#include <optional>

#include "platform/core/Json.h"
#include "platform/core/Strings.h"

namespace Match3 {
namespace {

using engine::FormatError;
using engine::Json;

/// Says where in which file the content is wrong.
class Reader {
public:
    explicit Reader(std::string_view file) : file(file) {}

    // Being [[noreturn]] lets Colour and ReadGoal end a branch with this call and no return value.
    // The text runs file, place, reason, as in "moves: expected a whole number from 1 to 999"
    // after the file name.
    [[noreturn]] void Fail(std::string_view place, std::string_view what) const {
        throw FormatError(fmt::format("{}: {}: {}", engine::Strings::Excerpt(file), place, what));
    }

    int Int(const Json& value, std::string_view place, int min, int max) const {
        if (!value.IsNumber()) Fail(place, "expected a whole number");
        // The range test is written as a negation so that a NaN, which fails every comparison, is
        // refused as well. For a width from 3 to 12, 7.0 passes, while 7.5 is in range but differs
        // from its truncated 7 and fails.
        const double number = value.AsDouble();
        // The range comes first, so that no number is turned into an integer it does not fit.
        if (!(number >= min && number <= max) || number != std::trunc(number))
            Fail(place, fmt::format("expected a whole number from {} to {}", min, max));
        return static_cast<int>(number);
    }

    // Gives the index into kColourNames, the form that Piece and Goal store: "red" is 0 and
    // "purple" is 5. The whole name must match, in lower case.
    int Colour(const Json& value, std::string_view place) const {
        if (!value.IsString()) Fail(place, "expected a colour name");
        for (int colour = 0; colour < kColourCount; ++colour)
            if (kColourNames[colour] == value.AsString()) return colour;
        Fail(place, fmt::format("unknown colour \"{}\"", engine::Strings::Excerpt(value.AsString())));
    }

private:
    // Only a view, so the caller's file name must outlive the Reader, as it does within Parse.
    std::string_view file;
};

// Works only while each colour name starts with a different letter; if two shared one, the earlier
// would win. "b" gives 4, and -1 means no colour has that letter.
int ColourOfLetter(char letter) {
    for (int colour = 0; colour < kColourCount; ++colour)
        if (kColourNames[colour].front() == letter) return colour;
    return -1;
}

/// "." a random piece, "#" a hole, "r" a red piece, "r-" "r|" "r*" a red row, column or wrapped special, "@" a colour
/// bomb, "c" a collectable. Empty when the token is none of these.
std::optional<Tile> TileOf(std::string_view token) {
    if (token == ".") return Tile{};
    if (token == "#") return Tile{.playable = false, .random = false};
    // A colour bomb is of the Normal kind but has colour -1, so Piece::Matches never pairs it with
    // anything.
    if (token == "@") return Tile{.random = false, .piece = {PieceKind::Normal, -1, Special::ColourBomb}};
    if (token == "c") return Tile{.random = false, .piece = {PieceKind::Collectable}};
    // The empty token must be turned away before token[0] is read below.
    if (token.empty() || token.size() > 2) return {};
    const int colour = ColourOfLetter(token[0]);
    if (colour < 0) return {};
    Special special = Special::None;
    if (token.size() == 2) {
        struct Mark {
            char mark;
            Special special;
        };
        // For "r|" the letter gives colour 0 and the mark gives Special::Column. A second
        // character outside this table, as in "rr", makes the token unknown rather than a plain
        // piece.
        constexpr Mark kMarks[] = {{'-', Special::Row}, {'|', Special::Column}, {'*', Special::Wrapped}};
        const auto* mark = std::ranges::find(kMarks, token[1], &Mark::mark);
        if (mark == std::end(kMarks)) return {};
        special = mark->special;
    }
    return Tile{.random = false, .piece = {PieceKind::Normal, colour, special}};
}

// Appends the tiles row by row, the order Level::TileAt counts on: on a board 5 wide, column 2 of
// row 1 (both from 0) is tile 1 * 5 + 2 = 7. That holds only if each row has exactly `width`
// tokens and level.tiles starts empty.
void ReadTiles(const Reader& reader, const Json& rows, Level& level) {
    if (!rows.IsArray()) reader.Fail("tiles", "expected a list of rows");
    if (static_cast<int>(rows.size()) != level.height)
        reader.Fail("tiles", fmt::format("{} rows, but the height is {}", rows.size(), level.height));
    for (int y = 0; y < level.height; ++y) {
        const Json& row = rows[static_cast<std::size_t>(y)];
        const std::string place = fmt::format("tiles row {}", y + 1);
        if (!row.IsString()) reader.Fail(place, "expected a text");
        std::vector<std::string> tokens;
        // Empty tokens are dropped, so extra spaces used to line up columns do not count as tiles.
        for (std::string& token : engine::Strings::Split(row.AsString(), ' '))
            if (!token.empty()) tokens.push_back(std::move(token));
        if (static_cast<int>(tokens.size()) != level.width)
            reader.Fail(place, fmt::format("{} tiles, but the width is {}", tokens.size(), level.width));
        for (int x = 0; x < level.width; ++x) {
            const auto tile = TileOf(tokens[static_cast<std::size_t>(x)]);
            if (!tile)
                reader.Fail(fmt::format("{} column {}", place, x + 1),
                            fmt::format("unknown tile \"{}\"", engine::Strings::Excerpt(tokens[x])));
            level.tiles.push_back(*tile);
        }
    }
}

// A colour goal keeps its amount under a separate "amount" key, while the other two kinds hold it
// under their own key and return early. {"colour": "blue", "amount": 20} becomes kind Colour,
// colour 4, amount 20. When several of the keys are present, "colour" is taken first, then
// "score".
Goal ReadGoal(const Reader& reader, const Json& value, std::string_view place) {
    if (!value.IsObject()) reader.Fail(place, "expected a goal");
    Goal goal;
    if (const Json* colour = value.Find("colour")) {
        goal.kind = Goal::Kind::Colour;
        goal.colour = reader.Colour(*colour, fmt::format("{} colour", place));
    } else if (value.Has("score")) {
        goal.kind = Goal::Kind::Score;
        goal.amount = reader.Int(value["score"], fmt::format("{} score", place), 1, 1'000'000'000);
        return goal;
    } else if (value.Has("collectables")) {
        goal.kind = Goal::Kind::Collectable;
        goal.amount = reader.Int(value["collectables"], fmt::format("{} collectables", place), 1, 10'000);
        return goal;
    } else {
        reader.Fail(place, "a goal names a colour, a score or collectables");
    }
    goal.amount = reader.Int(value["amount"], fmt::format("{} amount", place), 1, 10'000);
    return goal;
}

void ReadLimit(const Reader& reader, const Json& file, Level& level) {
    const bool moves = file.Has("moves"), seconds = file.Has("seconds");
    // Equal flags mean that both keys are there or neither is. With exactly one present and a
    // least value of 1, the other limit stays 0, which is how Level::CountsMoves tells the two
    // sorts of level apart.
    if (moves == seconds) reader.Fail("limit", "a level has either \"moves\" or \"seconds\"");
    if (moves)
        level.moves = reader.Int(file["moves"], "moves", 1, 999);
    else
        level.seconds = reader.Int(file["seconds"], "seconds", 1, 3600);
}

void ReadStars(const Reader& reader, const Json& stars, Level& level) {
    if (!stars.IsArray() || stars.size() != 3) reader.Fail("stars", "expected three scores");
    for (int star = 0; star < 3; ++star) {
        level.stars[star] =
            reader.Int(stars[static_cast<std::size_t>(star)], fmt::format("stars {}", star + 1), 0, 1'000'000'000);
        // The first score has no predecessor, so the index star - 1 is used only from the second
        // on. A score may equal the one before but not fall below it: 100, 100, 300 passes and
        // 100, 300, 200 fails.
        if (star > 0 && level.stars[star] < level.stars[star - 1]) reader.Fail("stars", "the scores must rise");
    }
}

void ReadBoosters(const Reader& reader, const Json& boosters, Level& level) {
    // A null leaves the list empty, and Level::Allows then refuses every booster.
    if (boosters.IsNull()) return;
    if (!boosters.IsArray()) reader.Fail("boosters", "expected a list of booster names");
    for (std::size_t at = 0; at < boosters.size(); ++at) {
        const std::string name = boosters[at].StringOr("");
        const auto* found = std::ranges::find(kBoosterNames, name);
        if (found == std::end(kBoosterNames))
            reader.Fail(fmt::format("boosters {}", at + 1),
                        fmt::format("unknown booster \"{}\"", engine::Strings::Excerpt(name)));
        // The position in kBoosterNames is cast straight to the enum, so both must keep the same
        // order: "wand" is at 2, which is Booster::Wand. Adding a booster means adding it at the
        // same place in each.
        level.boosters.push_back(static_cast<Booster>(found - std::begin(kBoosterNames)));
    }
}

}  // namespace

bool Level::Allows(Booster booster) const { return std::ranges::find(boosters, booster) != boosters.end(); }

Level Level::Parse(std::string_view file, std::string_view text) {
    const Reader reader(file);
    Json root;
    try {
        root = Json::Parse(text);
    } catch (const FormatError& error) {
        // The parser's own error is thrown again through Fail so that its text starts with the
        // file name, as the header promises.
        reader.Fail("text", error.what());
    }
    if (!root.IsObject()) reader.Fail("top", "expected an object");
    Level level;
    level.id = reader.Int(root["id"], "id", 1, 100'000);
    // The bounds are inclusive: 3 and 12 are both allowed sides.
    level.width = reader.Int(root["width"], "width", kMinBoardSide, kMaxBoardSide);
    level.height = reader.Int(root["height"], "height", kMinBoardSide, kMaxBoardSide);
    ReadTiles(reader, root["tiles"], level);
    ReadLimit(reader, root, level);
    const Json& goals = root["goals"];
    if (!goals.IsArray() || goals.size() == 0) reader.Fail("goals", "expected a list of at least one goal");
    // Each goal is shown in the start popup, and a level holds at most one of each kind: one per colour, one of
    // collectables and one of score.
    constexpr std::size_t kMostGoals = kColourCount + 2;
    // With six colours the limit is 8.
    if (goals.size() > kMostGoals)
        reader.Fail("goals", fmt::format("{} goals, but a level has at most {}", goals.size(), kMostGoals));
    for (std::size_t at = 0; at < goals.size(); ++at) {
        const std::string place = fmt::format("goals {}", at + 1);
        const Goal goal = ReadGoal(reader, goals[at], place);
        // Two colour goals clash only when they name the same colour, so red and blue may stand
        // together, while a second score or collectables goal always clashes with the first.
        if (std::ranges::any_of(level.goals, [&](const Goal& each) {
                return each.kind == goal.kind && (goal.kind != Goal::Kind::Colour || each.colour == goal.colour);
            }))
            reader.Fail(place, "named twice");
        level.goals.push_back(goal);
    }
    const Json& colours = root["colours"];
    // Repeats are refused in the loop below, so a list that gets through holds at least three
    // different colours.
    if (!colours.IsArray() || colours.size() < 3) reader.Fail("colours", "expected a list of at least three colours");
    for (std::size_t at = 0; at < colours.size(); ++at) {
        const int colour = reader.Colour(colours[at], fmt::format("colours {}", at + 1));
        if (std::ranges::find(level.colours, colour) != level.colours.end())
            reader.Fail(fmt::format("colours {}", at + 1), "named twice");
        level.colours.push_back(colour);
    }
    ReadStars(reader, root["stars"], level);
    level.awardSpecialsForMoves = root["awardSpecials"].BoolOr(false);
    const float chance = root["collectableChance"].FloatOr(0);
    // Negated like the test in Reader::Int, so a NaN fails too.
    if (!(chance >= 0 && chance <= 1)) reader.Fail("collectableChance", "expected a chance from 0 to 1");
    level.collectableChance = chance;
    ReadBoosters(reader, root["boosters"], level);
    return level;
}

}  // namespace Match3
