/*
 * Builds the sample game's main stage, its menu scene and four written mysteries. Author turns
 * each mystery into the JSON of one MysteryScript component and, on the way, adds the sprites and
 * voice clips which that JSON names to the stage, so writing a mystery changes the stage as well
 * as returning data. samples::Detective adds the common art and sounds first, has one Author write
 * the mysteries in turn, and then hands the stage's bundle and screen wipe to the menu, and the
 * wipe to the places.
 */
#include "games/detective/mystery/MysteryScript.h"
#include "games/detective/sample/Art.h"
#include "games/detective/sample/Screens.h"
#include "games/detective/sample/Town.h"
#include "tools/content/Samples.h"
#include "tools/content/Scenery.h"
#include "tools/content/Sound.h"

namespace content::detective {
namespace {

using NivraOstrell::GameplayType;
using NivraOstrell::LevelEndType;
using NivraOstrell::MYSTERY_WORLDS;

/// Writes the authored mysteries, and records their lines as it goes.
class Author {
public:
    // Keeps a reference, so the stage must outlive the Author.
    explicit Author(stagekit::Stage& stage) : stage(stage) {}

    // Clips are numbered as the statements run: the market's lines, the quiz's, the park's, and
    // last the introduction's, though that stands before the levels in the JSON.
    Json MissingCrown() {
        Json market = Searched(
            MYSTERY_WORLDS::MARKET, {"The crown was last seen at the market.", "Let's find three clues!"},
            {"These clues lead to the park!"}, {Hidden("feather", "🪶"), Hidden("gem", "💎"), Boxed("ribbon", "🎀")});
        market.Set("distractorObjects", std::vector{Hidden("melon", "🍉")});
        const Json quiz = {
            {"objectName", "Who took the crown?"},
            {"objects", std::vector{Sprite("cat", "🐈"), Sprite("parrot", "🦜"), Sprite("turtle", "🐢")}},
            {"correctIndex", 1},
            {"introVOLines", Lines({"Who has feathers and builds a nest?"})},
            {"failVOLines", Lines({"Not that one. Try again!"})},
            {"exitVOLines", Lines({"Yes, it was the parrot!"})}};
        Json park = Searched(MYSTERY_WORLDS::PARK_1, {"Somebody is building a nest here."},
                             {"The crown was in the nest all along!"}, {Hidden("egg", "🥚"), Hidden("twig", "🌿")});
        park.Set("endingType", LevelEndType::QUIZ);
        // The quiz's correctIndex counts from zero: 1 is the parrot, after the cat at 0 and before
        // the turtle at 2. Reordering the objects means changing it too.
        park.Set("quiz", quiz);
        // Keepsake throws std::invalid_argument for a name it has no drawing of, so a new
        // mystery's foundItem needs an entry in its table first.
        return {{"mysteryIndex", 0},
                {"introVOLines", Lines({"Prince Oskel has lost his crown!", "Let's help him find it."})},
                {"levels", std::vector{market, park}},
                {"foundItem", Keepsake(stage.bundle, "crown")}};
    }

    Json MuddyPawPrints() {
        // Hidden runs once and its value is listed three times below, so the three prints share
        // one "paws" sprite that is added once.
        const Json print = Hidden("paws", "🐾");
        // The correctVO entries are bare names of clips that AddSounds records: it puts "Nivra_"
        // before a line, and "_v1" after the first take of "Aha". Renaming a line there breaks
        // these.
        const Json courtyard = {{"levelType", MYSTERY_WORLDS::PALACE_COURTYARD},
                                {"gameplayType", GameplayType::TRAIL},
                                {"entryVOLines", Lines({"Follow the paw prints!"})},
                                {"correctVO", std::vector{"Nivra_Aha_v1", "Nivra_This_Way"}},
                                {"completionVOLines", Lines({"They lead down to the water."})},
                                {"hiddenObjects", std::vector{print, print, print}}};
        // Neither stage of this mystery goes through Searched, which sets GameplayType::SPECIFIC;
        // these are TRAIL and MISSING.
        const Json waterfront = {{"levelType", MYSTERY_WORLDS::WATERFRONT},
                                 {"gameplayType", GameplayType::MISSING},
                                 {"entryVOLines", Lines({"What is missing here? Look for blue shadows."})},
                                 {"hiddenObjects", std::vector{Hidden("bone", "🦴"), Hidden("ball", "🎾")}}};
        return {{"mysteryIndex", 1},
                {"introVOLines", Lines({"Who left mud all over the palace?"})},
                {"levels", std::vector{courtyard, waterfront}},
                {"foundItem", Keepsake(stage.bundle, "puppy")},
                {"exitVOLines", Lines({"It was Dessa's puppy!"})}};
    }

    Json SilentClock() {
        const Json tower =
            Searched(MYSTERY_WORLDS::CLOCK_TOWER, {"The clock has stopped ticking.", "Let's find three clues!"},
                     {"The footprints go down to the palace cellar!"},
                     {Hidden("bolt", "🔩"), Hidden("steps", "👣"), Hidden("oilcan", "🛢")});
        const Json cellar =
            Searched(MYSTERY_WORLDS::PALACE_BASEMENT, {"It is dark down here. Look closely!"},
                     {"The old map shows a secret door!"}, {Hidden("lantern", "🏮"), Hidden("oldmap", "🗺")});
        // The empty braces mean no completion lines for this last stage; the mystery's own
        // exitVOLines end the story.
        const Json hideaway = Searched(MYSTERY_WORLDS::PALACE_SECRET_ROOM, {"A secret room! What is hidden here?"}, {},
                                       {Hidden("gear", "⚙"), Hidden("oldkey", "🗝")});
        return {{"mysteryIndex", 2},
                {"introVOLines", Lines({"The palace clock has gone silent!", "Let's find out why."})},
                {"levels", std::vector{tower, cellar, hideaway}},
                {"foundItem", Keepsake(stage.bundle, "clock")},
                {"exitVOLines", Lines({"The clock's gear was in the secret room. Tick tock!"})}};
    }

    Json RunawayBicycle() {
        const Json shop =
            Searched(MYSTERY_WORLDS::BIKESHOP, {"A bicycle rolled away from the shop!", "Let's find two clues!"},
                     {"The tracks go into the alley!"}, {Hidden("bell", "🔔"), Hidden("pump", "🔧")});
        const Json alley = Searched(MYSTERY_WORLDS::MARKET_ALLEY, {"The alley is narrow. Look all around!"},
                                    {"Someone saw it roll to the polo field!"},
                                    {Hidden("cap", "🧢"), Hidden("apple", "🍎"), Hidden("balloon", "🎈")});
        // This ribbon has the same name and emoji as the boxed one in MissingCrown. Both are added
        // to one bundle, so the two calls have to agree on the picture.
        const Json field = Searched(MYSTERY_WORLDS::POLOFIELD, {"The polo field! Is the bicycle here?"}, {},
                                    {Hidden("ribbon", "🎀"), Hidden("carrot", "🥕")});
        return {{"mysteryIndex", 3},
                {"introVOLines", Lines({"Oh no, a bicycle has run away!", "Let's follow it."})},
                {"levels", std::vector{shop, alley, field}},
                {"foundItem", Keepsake(stage.bundle, "bicycle")},
                {"exitVOLines", Lines({"The bicycle was resting by the polo field!"})}};
    }

private:
    /// A stage searched for its things, `found`: the lines said on entering it and on finding them all, none where
    /// `completion` is empty.
    Json Searched(MYSTERY_WORLDS world, std::initializer_list<std::string_view> entry,
                  std::initializer_list<std::string_view> completion, std::vector<Json> found) {
        Json searched = {
            {"levelType", world}, {"gameplayType", GameplayType::SPECIFIC}, {"entryVOLines", Lines(entry)}};
        // With nothing to say the field is left out altogether, not written as an empty list.
        if (completion.size() > 0) searched.Set("completionVOLines", Lines(completion));
        searched.Set("hiddenObjects", std::move(found));
        return searched;
    }

    // Records each text as a clip of its own and returns the entries in the same order, each
    // pairing the clip's name with its words. Numbers run on from one mystery to the next:
    // MuddyPawPrints, written first, takes story1 to story5, and MissingCrown starts at story6.
    std::vector<Json> Lines(std::initializer_list<std::string_view> texts) {
        std::vector<Json> lines;
        for (const std::string_view text : texts) {
            const std::string clip = fmt::format("story{}", ++recorded);
            stage.AddSound(clip, Voice(text, 1.8f));
            lines.push_back({{"voFile", clip}, {"voText", text}});
        }
        return lines;
    }

    // Adds a sprite at each call, besides giving the reference to it: the quiz's cat becomes the
    // sprite "cat" and the text "@cat".
    std::string Sprite(const std::string& name, std::string_view emoji) { return Thing(stage.bundle, name, emoji); }

    Json Hidden(const std::string& name, std::string_view emoji) { return {{"objectSprite", Sprite(name, emoji)}}; }

    // The closed and open pictures have fixed names, so boxed objects look alike, and a second
    // call would add "shut" and "open" again.
    Json Boxed(const std::string& name, std::string_view emoji) {
        return {{"objectSprite", Sprite(name, emoji)},
                {"isSpecialObject", true},
                {"isContainerObject", true},
                {"closedSprite", Sprite("shut", "📫")},
                {"openSprite", Sprite("open", "📭")}};
    }

    stagekit::Stage& stage;
    // Clips recorded so far by this Author. Another Author on the same stage would begin again at
    // story1 and reuse the names.
    int recorded = 0;
};

}  // namespace

}  // namespace content::detective

void samples::Detective(Game& game) {
    game.Listed("A look-and-find detective game");
    using namespace content::detective;
    stagekit::Stage stage(game, "NivraOstrell.Main");
    // The screens show things at a hundred times their native size.
    stage.canvas.Set("CanvasScaler", {{"referencePixelsPerUnit", 1.3f}});
    AddScreenArt(stage.bundle);
    AddSounds(stage);

    Author author(stage);
    Node& mysteries = stage.main.Add("Mysteries");
    // The nodes do not stand in the order of mysteryIndex: this one has 1 and MissingCrown, after
    // it, has 0. Moving these statements also renumbers the story clips.
    mysteries.Add("MuddyPawPrints").With("NivraOstrell.MysteryScript", author.MuddyPawPrints());
    mysteries.Add("MissingCrown").With("NivraOstrell.MysteryScript", author.MissingCrown());
    mysteries.Add("SilentClock").With("NivraOstrell.MysteryScript", author.SilentClock());
    mysteries.Add("RunawayBicycle").With("NivraOstrell.MysteryScript", author.RunawayBicycle());

    // Each scene has its own screens, so the first scene's must not be found.
    const Node wipe = stage.main.Child("Screens").Inactive().Child("ScreenTransitionWipe");
    // MenuScreens is given the stage's bundle, where the shared sprites are, so the menu's bundle
    // has to depend on it.
    Scene& menu = game.AddBundle(std::string(NivraOstrell::kMenu.bundle))
                      .DependsOn(stage.bundle)
                      .AddScene(std::string(NivraOstrell::kMenu.scene));
    menu.Add(Camera2D(5, kPurple).Named("UI Camera"));
    menu.Add(MenuScreens(stage.bundle, wipe));
    AddPlaces(game, wipe);
}
