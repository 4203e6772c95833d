/*
 * Checks that records, JSON, CBOR and string helpers keep values through a round trip, and that
 * bad input is refused with a short message that names the place. Race and Progress name their
 * fields in Describe, and ToJson and FromJson work from those names. The parser tests use very
 * deep, very long and broken input, because depth, message length and memory all have to stay
 * bounded.
 */
#include <gmock/gmock.h>

#include "platform/core/OrderedMap.h"
#include "platform/core/Strings.h"
#include "platform/core/Type.h"
#include "testing/fixture/HeapGrowth.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

enum class Medal { None, Gold };

struct Race {
    // The names given here are the keys in the written text and their order is the order of
    // writing, so changing either changes the output.
    static void Describe(Type<Race>& type) { type.Field("time", &Race::time).Field("medal", &Race::medal); }

    // Kept when the key is absent: an empty object reads back as a Race with time 9.
    float time = 9;
    Medal medal = Medal::None;
};

struct Progress {
    static void Describe(Type<Progress>& type) {
        type.Field("name", &Progress::name)
            .Field("races", &Progress::races)
            .Field("seen", &Progress::seen)
            .Field("coins", &Progress::coins);
    }

    std::string name = "Pip";
    std::vector<Race> races;
    std::vector<bool> seen;
    // Keeps the order of insertion, so "z" is written before "a".
    OrderedMap<std::string, int> coins;
};

TEST(Records, AreWrittenInOrderAndReadBackFromTextAndCbor) {
    // 0.1f must come out as 0.1 and not with the extra digits of its double, and infinity, for
    // which JSON has no number, is written as a text.
    const Progress progress{"Zoë", {{0.1f, Medal::Gold}, {Math::kInfinity}}, {true}, {{"z", 1}, {"a", 2}}};
    const std::string text = ToJson(progress).Dump();
    EXPECT_EQ(text, R"({"name":"Zoë","races":[{"time":0.1,"medal":1},{"time":"Infinity","medal":0}],)"
                    R"("seen":[true],"coins":{"z":1,"a":2}})");
    // Progress defines no equality, so the values read back are compared through their text.
    EXPECT_EQ(ToJson(FromJson<Progress>(Json::Parse(text))).Dump(), text);
    EXPECT_EQ(ToJson(FromJson<Progress>(Json::FromCbor(ToJson(progress).ToCbor()))).Dump(), text);
}

TEST(Records, KeepDefaultsIgnoreUnknownKeysAndNameThePlaceOfAMistake) {
    const auto progress = FromJson<Progress>(Json::Parse(R"({"new":1,"races":[{}]})"));
    EXPECT_EQ(progress.name, "Pip");
    EXPECT_EQ(progress.races.at(0).time, 9);
    // The message gives the path from the outside in, with elements counted from zero: the second
    // race is element 1.
    EXPECT_THAT([] { FromJson<Progress>(Json::Parse(R"({"races":[{},{"time":[]}]})")); },
                ThrowsMessage<FormatError>("races: element 1: time: expected a number, found a list"));
}

TEST(Json, RefusesMalformedAndDeeplyNestedInput) {
    EXPECT_THAT([] { Json::Parse("{\n\"a\": tru}"); }, ThrowsMessage<FormatError>(HasSubstr("line 2")));
    std::string deep = "[\"[\\\"\",\n  ";  // A bracket and a quote inside a text do not count.
    for (int i = 0; i < 300; ++i) deep += R"({"a":)";
    // The 257th open bracket is the one refused. In the second text the outer list is the first,
    // so the fault is at the 256th object: 2 spaces + 255 * 5 characters + 1 = column 1278.
    const std::pair<std::string, const char*> cases[] = {{std::string(100'000, '['), "line 1, column 257"},
                                                         {deep, "line 2, column 1278"}};
    for (const auto& [text, place] : cases) {
        EXPECT_THAT([&] { Json::Parse(text); },
                    ThrowsMessage<FormatError>(fmt::format("nested too deeply at {}", place)));
    }
    EXPECT_THROW(Json::Parse(""), FormatError);
    // Each of these bytes opens a CBOR item that needs more after it, so a long run of them must
    // be refused before recursion uses up the stack.
    for (const std::uint8_t opener : {0x81, 0x7F, 0x5F, 0xC0}) {
        EXPECT_THROW(Json::FromCbor(std::vector(100'000, opener)), FormatError) << int{opener};
    }
    std::vector<std::uint8_t> nestedTexts;  // Each begins with an empty piece.
    for (int i = 0; i < 500'000; ++i) nestedTexts.insert(nestedTexts.end(), {0x7F, 0x60});
    EXPECT_THROW(Json::FromCbor(nestedTexts), FormatError);

    // These values contain the same bytes as plain data, 0x5F being the underscore. A check that
    // counted bytes without following the structure would wrongly refuse them.
    const Json lookalike = Json::Array({std::string(2000, '_'), 0x7F, 0x5F7F5F7F, 0.1, -0x60});
    EXPECT_EQ(Json::FromCbor(lookalike.ToCbor()), lookalike);
}

TEST(Json, RefusesANulByteAfterTheValueAsAnyTrailingContent) {
    using namespace std::string_literals;
    // The s suffix keeps the full length; as plain C strings these texts would end at the first
    // NUL and seem valid.
    const std::pair<std::string, const char*> cases[] = {
        {"{}\0"s, "line 1, column 3"}, {"{\"a\": 1}\n\0 junk"s, "line 2, column 1"}, {"[1] \0\0"s, "line 1, column 5"}};
    for (const auto& [text, place] : cases) {
        EXPECT_THAT([&] { Json::Parse(text); }, ThrowsMessage<FormatError>(HasSubstr(place))) << text.size();
    }
    for (const std::string& text : {"{\"a\": \0}"s, "\0{}"s, "[\"\0\"]"s, "{} x"s})
        EXPECT_THROW(Json::Parse(text), FormatError) << text.size();
}

TEST(Json, QuotesAtMostAnExcerptOfItsInputInAnError) {
    // The fault lies a million characters in: one text never closes, the other ends in an escape
    // with too few digits. The message must stay under 300 bytes all the same.
    const std::string unclosed = "{\"a\": \"" + std::string(1'000'000, 'x');
    const std::string broken = "[\"" + std::string(1'000'000, 'x') + "\\u12\"]";
    for (const std::string& text : {unclosed, broken}) {
        try {
            Json::Parse(text);
            ADD_FAILURE() << "parsed";
        } catch (const FormatError& error) {
            EXPECT_LT(std::string_view(error.what()).size(), 300u) << std::string_view(error.what()).substr(0, 300);
            EXPECT_THAT(error.what(), HasSubstr("line 1, column"));
        }
    }
    EXPECT_EQ(Strings::Excerpt("short"), "short");
    // The limit counts bytes: each character takes two, so a limit of 3 leaves room for one, and
    // the ellipsis comes on top.
    EXPECT_EQ(Strings::Excerpt("éé", 3), "é…");  // The second character would be cut.
}

// The worst shapes for a tree's size against its text: the shortest values, each apart.
TEST(Json, ATreeTakesAFewTimesTheSizeOfItsText) {
    constexpr std::size_t kMostTimesItsText = 24;  // A dozen, and twice that for a moment while a list grows.
    const auto repeated = [](std::string_view open, std::string_view item, std::string_view close) {
        std::string text(open);
        for (int i = 0; i < 200'000; ++i) text.append(i ? "," : "").append(item);
        return text.append(close);
    };
    for (const std::string& text : {repeated("[", "0", "]"), repeated("[", "\"a\"", "]"), repeated("[", "[]", "]"),
                                    repeated("[", "{\"\":0}", "]"), repeated("[", "[\"abcdefghijklmnopq\"]", "]")}) {
        // Declared outside the measured call, so the tree is still held when the growth is taken
        // and its size can be checked afterwards.
        Json tree;
        const std::size_t bytes = rig::HeapGrowthDuring([&] { tree = Json::Parse(text); });
        // For the list of zeros the text has 400,001 bytes, about two an item, so the bound allows
        // some 48 bytes for each value.
        EXPECT_LE(bytes, kMostTimesItsText * text.size()) << text.substr(0, 20);
        EXPECT_EQ(tree.size(), 200'000u);
    }
    const Json copied = Json::Parse(R"({"a":[1,"two",{"b":null}],"c":""})");
    Json moved = copied;
    // Moving out of the copy must leave the first tree whole, which the Dump below confirms.
    EXPECT_EQ(Json(std::move(moved)), copied);
    EXPECT_EQ(copied.Dump(), R"({"a":[1,"two",{"b":null}],"c":""})");
}

TEST(Strings, NumbersAndCharactersSurviveTheRoundTrip) {
    EXPECT_EQ(Strings::Of(0.1f) + " " + Strings::Of(3.f) + " " + Strings::Of(true), "0.1 3 True");
    EXPECT_EQ(Strings::ToInt(" +12 "), 12);
    // The last one exceeds the largest int and must give no value, not a clamped one.
    for (const char* bad : {"", "1x", "1.5", "99999999999"}) EXPECT_FALSE(Strings::ToInt(bad)) << bad;
    // The text ends after two bytes of a three-byte character, and these become one replacement
    // character, not two.
    EXPECT_EQ(Strings::DecodeUtf8("aé€🍎\xE2\x82"), U"aé€🍎\uFFFD");
    EXPECT_EQ(Strings::EncodeUtf8(U"aé€🍎"), "aé€🍎");
}

// A message about many names stays short however many there are and however long each is.
TEST(Strings, TheFirstFewOfManyNamesAreEachCutAndTheRestCounted) {
    const std::vector<std::string> one{std::string(900'000, 'n')};
    // A name is cut at 100 characters, and at most five are listed, so the message has a bounded
    // length.
    EXPECT_EQ(Strings::FirstFew(one), std::string(100, 'n') + "…");
    const std::vector<std::string> many{"a", "b", "c", "d", "e", "f", "g"};
    EXPECT_EQ(Strings::FirstFew(many), "a, b, c, d, e and 2 more");
    // Exactly five names fit, so no count follows.
    EXPECT_EQ(Strings::FirstFew(std::span(many).first(5), "*"), "a*b*c*d*e");
    EXPECT_EQ(Strings::FirstFew({}), "");
}

}  // namespace
}  // namespace engine
