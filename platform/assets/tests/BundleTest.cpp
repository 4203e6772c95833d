/*
 * Works with bundles that are open: finds assets by name and type, decodes them with or without
 * the help of a worker, loads scenes and follows references from one bundle to another. Toy
 * decoders turn a list of words into cards, and the word "torn" makes them fail, so a line of text
 * is enough to set up a success or a failure. A gate shared by the tests can hold the workers
 * back; it must be open again before the engine is taken down. The bundle writer and the manifest
 * are tested here too, partly without an engine.
 */
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/assets/AssetFile.h"
#include "platform/assets/BundleManifest.h"
#include "platform/assets/Resources.h"
#include "platform/assets/tests/BundleFixture.h"
#include "platform/core/Strings.h"
#include "platform/core/WorkerPool.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"

namespace Toys {

using namespace engine;

struct Card final : Asset {};

// `next` lets two assets name each other, or hundreds form a chain, for the tests of cycles and
// depth.
struct Rules final : DataAsset {
    static void Describe(Type<Rules>& type) { type.Field("lives", &Rules::lives).Field("next", &Rules::next); }

    int lives = 0;
    Ref<Rules> next;
};

// Holds one reference of each kind that a scene must resolve: a card from a deck, a data asset and
// a component inside a template.
struct Box final : Component {
    static void Describe(Type<Box>& type) {
        type.Field("card", &Box::card).Field("rules", &Box::rules).Field("inner", &Box::inner);
    }

    Ref<Card> card;
    Ref<Rules> rules;
    Ref<Box> inner;
};

/// A deck file lists the names of its cards.
void DecodeDeck(AssetFile& file) {
    for (const std::string& name : Strings::Split(AsText(file.bytes()), ' ')) {
        // Thrown in the middle of the list: for "cat torn" the card "cat" has been added by then,
        // and the failed load has to get rid of it.
        if (name == "torn") throw FormatError("a card is torn");
        file.Add<Card>(name);
    }
}

/// Holds back the workers that prepare packs, so that a test can catch a load half-way.
class Gate {
public:
    static Gate& Packs() {
        static Gate gate;  // For the whole run: the workers are joined before a test ends.
        return gate;
    }
    void Set(bool isOpen) {
        {
            const std::scoped_lock lock(mutex);
            open = isOpen;
        }
        // Notified after the lock is released, so that a woken worker does not run straight into
        // it.
        opened.notify_all();
    }
    void Pass() {
        std::unique_lock lock(mutex);
        // The condition is checked before waiting and after each wake-up. An open gate lets a
        // worker through at once, and a wake-up without cause does not.
        opened.wait(lock, [&] { return open; });
    }

private:
    std::mutex mutex;
    std::condition_variable opened;
    // Open from the start, so only a test that shuts the gate holds anyone back.
    bool open = true;
};

/// A pack is a deck whose names a worker reads ahead of its load.
std::shared_ptr<void> PreparePack(ByteView file) {
    Gate::Packs().Pass();
    auto names = std::make_shared<std::vector<std::string>>(Strings::Split(AsText(file), ' '));
    // The whole pack is refused before a card exists, and on a worker, so the error has to be
    // carried over to the load that reports it.
    if (std::ranges::count(*names, "torn")) throw FormatError("a card is torn");
    return names;
}

// Needs only the length of the file, so it can be asked before a name is split off: the 7 bytes of
// "ant bee" give 56.
std::size_t PackBytes(ByteView file) { return file.size() * 8; }

void DecodePack(AssetFile& file) {
    const auto* names = file.prepared<std::vector<std::string>>();
    // The decoder does not split the text itself when the names are missing. A pack that yields
    // its cards therefore proves that the worker's part was done and handed over.
    if (!names) throw FormatError("the pack was read on the main thread");
    for (const std::string& name : *names) file.Add<Card>(name);
}

}  // namespace Toys

namespace engine {
namespace {

using namespace Toys;
using testing::ElementsAre;
using testing::HasSubstr;

struct Bundles : BundleFixture {
    Bundles() { RegisterDecoder(Use<TypeRegistry>().Add<Rules, Box>(), {".deck"}, &DecodeDeck); }

    /// A bundle of three rooms, the attic's file damaged, with the hall loaded.
    void OpenTheHallAndItsRooms() {
        // Doubled braces stand for single ones in the format, so "Rug" gives `{"objects":
        // [{"name": "Rug"}]}`. The attic's text stops before its closing `}]}` and so cannot be
        // parsed.
        const auto scene = [](const char* thing) { return fmt::format(R"({{"objects": [{{"name": "{}"}}]}})", thing); };
        Open({"toys",
              {TextFile("Hall.scene", scene("Rug")), TextFile("Room.scene", scene("Chest")),
               TextFile("Attic.scene", R"({"objects": [{"name": "Trunk")")}});
        Scenes::Load("Hall");
        Step(2);
    }
};

struct PreparedBundles : BundleFixture {
    explicit PreparedBundles(EngineSettings settings = {}) : BundleFixture(settings) {
        RegisterDecoder(Use<TypeRegistry>(), {".pack"}, &DecodePack, {&PackBytes, &PreparePack});
    }
    // This runs before the base class takes the engine down. A worker still held at a shut gate
    // could not be joined, and a test that ends early may have left it shut.
    ~PreparedBundles() override { Gate::Packs().Set(true); }

    Bundle& OpenToys() {
        return Open({"toys",
                     {TextFile("a.pack", "ant bee"), TextFile("b.pack", "cat"), TextFile("c.txt", "C"),
                      TextFile("d.pack", "dog torn")}});
    }
};

// On the virtual clock a load ends on the next frame, so one that is held half-way for several
// frames can be watched only on the real clock.
struct PreparedBundlesOnTheRealClock : PreparedBundles {
    PreparedBundlesOnTheRealClock() : PreparedBundles({.hasVirtualClock = false}) {}
};

TEST_F(PreparedBundles, ALoadOnTheVirtualClockEndsOnTheNextFrameWithWhatTheWorkerMade) {
    Bundle& bundle = OpenToys();
    const auto ant = bundle.LoadAsync<Card>("a"), cat = bundle.LoadAsync<Card>("b"), dog = bundle.LoadAsync<Card>("d");
    // Announced before the frame in which the load fails and logs it.
    log.ExpectError("toys/d.pack: a card is torn");
    Step();
    ASSERT_TRUE(ant->IsDone() && cat->IsDone() && dog->IsDone());
    EXPECT_EQ(ant->asset<Card>()->name(), "ant");
    // The pack makes two cards, "ant" and "bee". Loading it by name gives the first; asking for
    // all by its path gives both.
    EXPECT_EQ(bundle.LoadAll<Card>("a.pack").size(), 2u);
    EXPECT_EQ(cat->asset<Card>()->name(), "cat");
    // A load that failed is done all the same, with no asset.
    EXPECT_FALSE(dog->asset());
    EXPECT_EQ(log.Count("a card is torn"), 1);

    bundle.Prepare("b");  // Decoded already: nothing to do.
    EXPECT_EQ(bundle.Load<Card>("b"), cat->asset<Card>());
}

TEST_F(PreparedBundlesOnTheRealClock, LoadsEndInTheOrderAskedOnceTheirWorkersAreDone) {
    Bundle& bundle = OpenToys();
    // Shut before the loads start, or a worker could slip through first.
    Gate::Packs().Set(false);
    const auto ant = bundle.LoadAsync<Card>("a"), cat = bundle.LoadAsync<Card>("b");
    // The text needs no worker and could be ready at once, yet it has to wait for the two packs
    // asked for before it.
    const auto text = bundle.LoadAsync<TextAsset>("c");
    Step(3);
    EXPECT_FALSE(ant->IsDone() || cat->IsDone() || text->IsDone()) << "none overtakes the first, held on its worker";

    Gate::Packs().Set(true);
    // Waiting for the last one is enough: as loads end in the order asked, the first two must be
    // done by then.
    RunUntil([&] { return text->IsDone(); });
    EXPECT_TRUE(ant->IsDone() && cat->IsDone());
    EXPECT_EQ(ant->asset<Card>(), bundle.Load<Card>("a"));
    EXPECT_EQ(text->asset<TextAsset>()->text(), "C");
}

TEST_F(PreparedBundlesOnTheRealClock, ALoadCutShortByAnUnloadOrTheCleanUpLeavesNothing) {
    const std::size_t memory = ContentMemory::InUse();
    for (const bool cleansUp : {false, true}) {
        Bundle& bundle = OpenToys();
        // Counted with the bundle open and nothing loaded. The bundle goes as well, so the count
        // may end up lower but never higher.
        const std::size_t objects = Object::PresentCount();
        Gate::Packs().Set(false);
        const auto ant = bundle.LoadAsync<Card>("a");
        // Preparation with no load behind it, so something is under way that no one will collect.
        bundle.Prepare("b");
        EXPECT_GT(ContentMemory::InUse(), memory);

        // Both wait for the workers under way, which the gate lets go a little later.
        std::jthread opener([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            Gate::Packs().Set(true);
        });
        // This blocks until the workers are let go, so another thread has to open the gate.
        // Opening it here beforehand would let the work finish before it could be cut short.
        cleansUp ? CleanUp() : bundle.Unload(true);
        opener.join();
        Step(2);
        EXPECT_FALSE(ant->asset()) << cleansUp;
        EXPECT_EQ(ContentMemory::InUse(), memory) << cleansUp;
        EXPECT_LE(Object::PresentCount(), objects) << cleansUp;
    }
}

TEST(BundleWriter, GivesTheSameBytesInAnyOrderAndRefusesBadPaths) {
    const BundleFile a = TextFile("a.txt", "one"), b = TextFile("art/b.txt", "two");
    // A version is made from a bundle's bytes, so a mere change in the order of files must not
    // give a new one.
    EXPECT_EQ(PackBundle({"x", {a, b}}), PackBundle({"x", {b, a}}));
    EXPECT_THROW(PackBundle({"x", {a, a}}), BundleError);
    EXPECT_THROW(PackBundle({"x", {TextFile("../a.txt", "")}}), BundleError);
}

TEST_F(Bundles, FindAssetsByNameAndType) {
    BundleFile deck = TextFile("cards/Animals.deck", "cat dog fox");
    // "fox" is left out of the listed parts, so the bundle learns of that card only by decoding
    // the deck.
    deck.parts = {"cat", "dog"};
    Bundle& bundle = Open({"toys", {deck, TextFile("texts/Cat.txt", "Meow")}});

    // Case, folder and extension may each be left out or differ. "cat" is also the name of a card,
    // and the type asked for decides between the two.
    for (const char* name : {"cat", "CAT.txt", "texts/cat", "texts/Cat.txt"}) {
        EXPECT_EQ(bundle.Load<TextAsset>(name)->text(), "Meow") << name;
    }
    EXPECT_EQ(bundle.Load<Card>("dog")->name(), "dog");
    // A file's own name stands for its first asset, here the card "cat", and both ways must give
    // the same object.
    EXPECT_EQ(bundle.Load<Card>("cat"), bundle.Load<Card>("Animals"));
    // The unlisted card is reached through its file, named in front of it.
    EXPECT_EQ(bundle.Load<Card>("animals/fox")->name(), "fox");
    EXPECT_EQ(bundle.LoadAll<Card>().size(), 3u);
    EXPECT_FALSE(bundle.Load<TextAsset>("dog"));
    EXPECT_FALSE(bundle.Load<Card>("owl"));

    const auto dog = bundle.LoadAsync<Card>("dog"), owl = bundle.LoadAsync<Card>("owl");
    EXPECT_FALSE(dog->IsDone());
    Step();
    EXPECT_EQ(dog->asset<Card>(), bundle.Load<Card>("dog"));
    // An asset that does not exist is not a failure: the load is done and simply has nothing.
    EXPECT_TRUE(owl->IsDone() && !owl->Failed() && !owl->asset());
}

TEST_F(Bundles, ScenesReachTemplatesAndAssetsOfOtherBundles) {
    Resources::Add({"built-in", {TextFile("joker.deck", "joker")}});
    Bundle& common = Open(
        {"common",
         {TextFile("Easy.asset", R"({"type": "Toys.Rules", "lives": 5, "next": "Hard"})"),
          TextFile("Hard.asset", R"({"type": "Toys.Rules", "lives": 1, "next": "Easy"})"),
          TextFile("Gift.template", R"({"name": "Gift", "components": [{"type": "Toys.Box", "card": "joker"}]})")}});
    // An empty link between the other two. "main" names only this bundle and so reaches "common"
    // through it, while this one names "main" in turn; the search must get through the loop
    // without going round for ever.
    Open({"between", {}, {"common", "main"}});
    Open({"main",
          {TextFile("Scenes/Room.scene", R"({"objects": [{"name": "Chest", "components": [
        {"type": "Toys.Box", "rules": "Easy", "inner": "@Gift"}]}]})")},
          {"between"}});

    // Neither the leading folder nor the extension is that of the packed file,
    // `Scenes/Room.scene`, and the scene must be found nevertheless.
    Scenes::Load("Assets/Scenes/Room.orvant");
    Step(2);
    EXPECT_EQ(Scenes::Active().name(), "Room");
    const Box& chest = Find<Box>("Chest");
    EXPECT_EQ(chest.rules->next->lives, 1);
    // Easy and Hard name each other, so following `next` twice must come back to the very same
    // object and not to a copy.
    EXPECT_EQ(chest.rules->next->next, chest.rules);
    // `@Gift` leads to the component in the template itself, not to one made from it.
    EXPECT_EQ(chest.inner, common.Load<Box>("Gift"));
    EXPECT_EQ(&chest.inner->object(), common.Load<SceneObject>("Gift").Get());
    EXPECT_EQ(chest.inner->card, Resources::Load<Card>("joker"));

    common.Unload(true);
    // The chest belongs to the scene and stays, but its references into the unloaded bundle turn
    // empty.
    EXPECT_FALSE(chest.rules || chest.inner);
}

TEST_F(Bundles, AScenesWholePathFindsItBeforeANewerBundlesSceneOfTheSameName) {
    const auto room = [](const char* chest) { return fmt::format(R"({{"objects": [{{"name": "{}"}}]}})", chest); };
    Open({"front", {TextFile("front/Landing.scene", room("Front")), TextFile("front/Loading.scene", room("Wait"))}});
    // Opened last, and its scene shares only the bare name with the one in "front".
    Open({"edition", {TextFile("Landing.scene", room("Edition"))}});

    Scenes::Load("Landing");
    Step(2);
    EXPECT_TRUE(SceneObject::Find("Edition")) << "by name, the bundle loaded last wins";
    Scenes::Load("front/Landing.scene");
    Step(2);
    EXPECT_TRUE(SceneObject::Find("Front"));
    Scenes::Load("Front/landing");
    Step(2);
    EXPECT_TRUE(SceneObject::Find("Front")) << "without its extension, in any case";
}

// The frame that asks for a bundle's scene only finds its file: one of the engine's workers reads it, and the load a
// frame later takes what it made, or says what is wrong with it.
TEST_F(Bundles, AScenesFileIsReadAfterTheFrameThatAsksForIt) {
    // The hall stays active until another scene has loaded, so there is something to fall back on.
    OpenTheHallAndItsRooms();

    const std::shared_ptr<SceneLoad> room = Scenes::LoadAsync("Room");
    EXPECT_FALSE(room->IsDone());
    EXPECT_GT(Use<WorkerPool>().pending(), 0u) << "the file is not read on the engine's workers";
    Step();
    EXPECT_TRUE(room->IsDone() && !room->Failed());
    EXPECT_TRUE(SceneObject::Find("Chest"));

    const std::shared_ptr<SceneLoad> attic = Scenes::LoadAsync("Attic");
    EXPECT_FALSE(attic->IsDone()) << "the damaged file was read in the frame that asked for it";
    log.ExpectError("cannot be loaded: toys/Attic.scene: ");
    Step();
    EXPECT_TRUE(attic->Failed());
    // The failed load has changed nothing: the room loaded before is still active, with its chest.
    EXPECT_EQ(Scenes::Active().name(), "Room");
    EXPECT_TRUE(SceneObject::Find("Chest"));
}

// A menu reads the scenes that its buttons lead to while it shows: the load that a button then asks for takes what was
// read, and starts no reading in the frame of the tap. A damaged file read ahead is reported by its load, a missing one
// by none, and what no load took is dropped by the next load.
TEST_F(Bundles, AScenesFileReadAheadIsTakenByItsLoad) {
    OpenTheHallAndItsRooms();

    // "Cellar" does not exist and must cause no error, and "Room" is asked for twice.
    for (const char* ahead : {"Room", "Attic", "Cellar", "Room"}) Scenes::ReadAhead(ahead);
    // With these jobs finished, whatever is pending after the next call can only have been started
    // by that call.
    Use<WorkerPool>().WaitForJobs();
    Step();
    const std::shared_ptr<SceneLoad> room = Scenes::LoadAsync("Room");
    EXPECT_EQ(Use<WorkerPool>().pending(), 0u) << "the scene read ahead was read again for its load";
    Step();
    EXPECT_TRUE(room->IsDone() && !room->Failed());
    EXPECT_TRUE(SceneObject::Find("Chest"));
    EXPECT_EQ(Engine::TakeCensus()["scenes read ahead"], 0) << "a reading that no load took outlived the next load";

    // No wait this time, so the load may come while the reading is still under way, and must
    // report the damage all the same.
    Scenes::ReadAhead("Attic");
    log.ExpectError("cannot be loaded: toys/Attic.scene: ");
    const std::shared_ptr<SceneLoad> attic = Scenes::LoadAsync("Attic");
    Step();
    EXPECT_TRUE(attic->Failed());
    EXPECT_TRUE(SceneObject::Find("Chest"));
}

TEST_F(Bundles, UnloadingWithoutAssetsKeepsThemUntilTheCleanUp) {
    const Ref<Bundle> bundle = Open({"toys", {TextFile("a.txt", "A"), TextFile("Room.scene", "{}")}});
    // The destroyed asset must not be handed out again: the next load has to make a new one.
    DestroyNow(bundle->Load<TextAsset>("a"));
    const Ref<TextAsset> again = bundle->Load<TextAsset>("a");
    // Still waiting when the bundle goes. It ends without an asset, although the same text is
    // already loaded.
    const auto late = bundle->LoadAsync<TextAsset>("a");

    bundle->Unload(false);
    EXPECT_FALSE(bundle || Bundle::Find("toys") || Scenes::CanLoad("Room"));
    Step();
    EXPECT_TRUE(late->IsDone() && !late->asset());
    EXPECT_EQ(again->text(), "A");

    // Never unloaded by the test, so the clean-up has to collect it together with the text that
    // outlived its bundle.
    const Ref<Bundle> forgotten = Open({"forgotten"});
    CleanUp();
    EXPECT_FALSE(again || forgotten);
}

TEST_F(Bundles, ADamagedAssetIsNamedOnceAndLeavesNothing) {
    const std::pair<BundleFile, const char*> cases[] = {
        {TextFile("a.deck", "cat torn"), "toys/a.deck: a card is torn"},
        {TextFile("b.zzz", ""), "toys/b.zzz: \".zzz\" is not a known kind"},
        {TextFile("c.template", std::string(100'000, '[')), "toys/c.template: "},
        {TextFile("d.asset", R"({"type": "Toys.Nothing"})"), "toys/d.asset: "},
    };
    for (const auto& [file, message] : cases) {
        Bundle& bundle = Open({"toys", {file}});
        const std::size_t objects = Object::PresentCount();
        log.ExpectError(message);
        // Asked for twice on purpose: the second attempt gives nothing again, but must not log the
        // error a second time.
        EXPECT_FALSE(bundle.Load<Asset>(file.path) || bundle.Load<Asset>(file.path));
        EXPECT_EQ(log.Count(message), 1);
        EXPECT_LE(Object::PresentCount(), objects + 1);  // A service may have been made.
    }
    log.ExpectError("livez");
    // An unknown field is reported without costing the asset, unlike the damage above.
    EXPECT_TRUE(Open({"toys", {TextFile("e.asset", R"({"type": "Toys.Rules", "livez": 1})")}}).Load<Rules>("e"));
    EXPECT_THAT(log.errors().back(), testing::HasSubstr("toys/e.asset"));
}

TEST_F(Bundles, AnEndlessChainOfReferencesIsCut) {
    BundleContent content{"chain"};
    for (int i = 0; i < 300; ++i) {
        // Each asset names the one after it: "0" needs "1", "1" needs "2" and so on, far beyond
        // the depth that is followed.
        const Json rules = {{"type", "Toys.Rules"}, {"next", std::to_string(i + 1)}};
        content.files.push_back(TextFile(std::to_string(i) + ".asset", rules.Dump()));
    }
    log.ExpectError("too deeply");
    log.AllowError("chain/99.asset");
    // Only the chain is cut; the asset at its head still loads.
    EXPECT_TRUE(Open(content).Load<Rules>("0"));
}

Json Listing(std::initializer_list<std::pair<const char*, std::vector<std::string>>> bundles) {
    Json listed;
    for (const auto& [name, needs] : bundles)
        listed.Set(name, {{"hash", std::string(32, 'A')}, {"dependencies", needs}});
    return {{"bundles", listed}};
}

TEST(Manifest, ListsEachDependencyOnceAndRefusesWhatCannotLoad) {
    const BundleManifest manifest(Listing({{"a", {"b", "c.hd"}}, {"b", {"d"}}, {"c.hd", {"d"}}, {"d", {}}}));
    // What is needed comes before what needs it. "d" is wanted by both "b" and "c.hd" but is
    // listed once, ahead of them.
    EXPECT_THAT(manifest.AllDependencies("a"), ElementsAre("d", "b", "c.hd"));
    EXPECT_THAT(manifest.BundlesWithVariant(), ElementsAre("c.hd"));
    // The hash was written in capitals and comes back in small letters.
    EXPECT_EQ(manifest.VersionOf("a").text(), std::string(32, 'a'));
    // A bundle that is not listed has the zero version and raises no error.
    EXPECT_TRUE(manifest.VersionOf("z").isZero());

    const std::string longName(900'000, 'x');
    // Cycles of one, two and three bundles are each worded differently. In the second case "a"
    // only leads into the cycle, so it must not be named as a part of it.
    const std::pair<Json, std::string> bad[] = {
        {Listing({{"a", {"b"}}, {"b", {"a"}}}), "\"a\" and \"b\" depend on each other"},
        {Listing({{"a", {"b"}}, {"b", {"c"}}, {"c", {"b"}}}), "\"b\" and \"c\" depend on each other"},
        {Listing({{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}}), "\"a\", \"b\" and \"c\" depend on one another"},
        {Listing({{"a", {"a"}}}), "\"a\" depends on itself"},
        {Listing({{"../a", {}}}), "leaves the game's folder"},
        {Listing({{"a", {"/etc"}}}), "leaves the game's folder"},
        {Listing({{longName.c_str(), {"/" + longName}}}), "leaves the game's folder"},
        {Json::Parse(R"({"bundles": {"a": {"hash": "../.."}}})"), "is not 32 hexadecimal digits"},
        {Json(), "\"bundles\""},
    };
    for (const auto& [listing, error] : bad) {
        try {
            BundleManifest{listing};
            ADD_FAILURE() << "accepted " << error;
        } catch (const FormatError& refused) {
            EXPECT_THAT(refused.what(), HasSubstr(error));
            EXPECT_LT(std::string_view(refused.what()).size(), 300u) << error;
        }
    }

    // A cycle as long as the depth allows, of long names, is named by its first few.
    constexpr int kCycle = 60;
    // The leading zero makes the order of the names the same as that of the numbers, so it is
    // known which ones the error quotes.
    const auto name = [](int i) { return fmt::format("{:02}", i) + std::string(1'000, 'n'); };
    Json listed;
    for (int i = 0; i < kCycle; ++i) {
        // The remainder closes the ring: bundle 59 needs bundle 00.
        const std::vector<std::string> next = {name((i + 1) % kCycle)};
        listed.Set(name(i), {{"hash", std::string(32, 'A')}, {"dependencies", next}});
    }
    try {
        BundleManifest{Json{{"bundles", listed}}};
        ADD_FAILURE() << "accepted a cycle of " << kCycle;
    } catch (const FormatError& refused) {
        // The fifth name, 04, is the last one quoted; 5 named and 55 counted make up the 60.
        EXPECT_THAT(refused.what(), HasSubstr("\"04nnn"));
        EXPECT_THAT(refused.what(), HasSubstr("…\" and 55 more depend on one another in a cycle"));
        EXPECT_LT(std::string_view(refused.what()).size(), 1000u);
    }
}

TEST_F(Bundles, RefuseALongManifestBeforeReadingIt) {
    const std::string kFile = fmt::format("{}{}", BundleManifest::kAssetName, BundleManifest::kExtension);
    const std::string listed = Listing({{"a", {}}}).Dump();
    // The closing brace is taken off, spaces are added and the brace is put back. The text is
    // still valid JSON, so its length alone can be the reason for the refusal.
    const std::string padded = listed.substr(0, listed.size() - 1) + std::string(BundleManifest::kMaxBytes, ' ') + "}";
    log.ExpectError("bytes is longer than 1048576");
    log.ExpectError("a NUL byte follows the value");
    EXPECT_FALSE(Open({"long", {TextFile(kFile, padded)}}).Load<BundleManifest>(BundleManifest::kAssetName));
    const std::string nul = listed + '\0';
    EXPECT_FALSE(Open({"nul", {TextFile(kFile, nul)}}).Load<BundleManifest>(BundleManifest::kAssetName));
    // The same listing without the padding or the NUL byte loads, so the two refusals are due to
    // those additions.
    EXPECT_TRUE(Open({"fine", {TextFile(kFile, listed)}}).Load<BundleManifest>(BundleManifest::kAssetName));
}

}  // namespace
}  // namespace engine
