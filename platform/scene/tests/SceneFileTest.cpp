/*
 * Builds objects from JSON and checks what the names in it lead to, how mistakes in it are
 * reported and in what order scenes come and go. Some tests pass a document straight to Load;
 * others ask Scenes for a name, which Shelf answers as a content source, and then need a Step
 * before the objects exist. A reference is written here as a plain name, as "#" with an id or as
 * "@" with the name of an asset.
 */
#include "platform/scene/SceneReader.h"
#include "platform/scene/tests/Probe.h"

namespace probes {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Two objects are called "Label": from Menu the plain name finds Menu's own child, and "#out"
// finds the object outside by its id. Item starts inactive, so its probe runs no hook until the
// last binding activates it.
constexpr std::string_view kMenu = R"({"objects": [
    {"name": "Outside", "id": "out", "children": [{"name": "Label"}]},
    {"name": "Menu", "components": [{"type": "probes.Probe", "points": 3, "other": "Item", "places": ["Label", "#out"],
        "onPoke": [{"target": "Item", "method": "Take"},
                   {"target": "Item", "method": "Take", "argument": {"ref": "Label"}},
                   {"target": "Item", "method": "tint.a", "argument": 0.5},
                   {"target": "Item", "method": "SetActive", "argument": true}]}],
     "children": [{"name": "Label"}, {"name": "Item", "active": false, "components": [{"type": "probes.Probe"}]}]}]})";

/// Offers scenes that hold one probe of their own name, and a template whose probe names the template again.
struct Shelf final : ContentSource {
    Ref<Asset> FindAsset(std::string_view name, const RefKind& kind) override {
        if (name != "Toy" || kind.type != typeid(Template)) return nullptr;
        if (!toy) {
            // The asset is stored before it is read, because its own "@Toy" asks for it again
            // during the reading; that request must find this one instead of starting another
            // without end.
            toy = MakeAsset<Template>();
            ReadTemplate(*toy, Json::Parse(R"({"name":"Toy","components":[{"type":"probes.Probe","other":"@Toy"}]})"),
                         {"Toy", this});
        }
        return toy;
    }

    std::optional<SceneFile> FindScene(std::string_view name) override {
        if (name == "Missing") return std::nullopt;
        const Json probe = {{"type", "probes.Probe"}, {"other", "@Toy"}};
        const Json object = {{"name", name}, {"components", Json::Array({probe})}};
        return SceneFile{"Scenes/" + std::string(name) + ".scene.json", {{"objects", Json::Array({object})}}};
    }

    Ref<Template> toy;
};

struct SceneFiles : SceneTest {
    SceneFiles() { Scenes::AddSource(shelf); }

    Shelf shelf;
};

TEST_F(SceneFiles, ReferencesAndBindingsOfACloneLeadIntoTheClone) {
    Load(Json::Parse(kMenu));
    const Probe& original = Find<Probe>("Menu");
    const Probe& copy = Clone(original);
    EXPECT_EQ(copy.points, 3);
    EXPECT_EQ(original.places.at(0)->Path(), "Menu/Label");
    EXPECT_EQ(copy.places.at(0)->Path(), "Menu(Clone)/Label");
    // The object behind "#out" is not part of what was cloned, so the original and the copy share
    // it.
    EXPECT_EQ(copy.places.at(1)->Path(), "Outside");

    Journal();
    // The bindings run in the order listed. The first has no argument of its own and passes on the
    // 7, the second passes its Label, the third sets a part of a field instead of calling a
    // method, and the fourth activates Item, which brings the create and enable hooks.
    copy.onPoke.Raise(7);
    EXPECT_THAT(Journal(), ElementsAre("Item int 7", "Item object Menu(Clone)/Label", "Item create", "Item enable"));
    EXPECT_EQ(copy.other->tint.a, 0.5f);
    EXPECT_FALSE(original.other->object().IsActive());
}

// An event that tells of several objects hands them to a binding as one list, in which one that has gone is absent.
TEST_F(SceneFiles, ABindingTakesTheListThatItsEventTellsOf) {
    Load(Json::Parse(kMenu));
    Probe& menu = Find<Probe>("Menu");
    // With nullopt for an argument, the binding hands over what the event was raised with, here
    // the whole list.
    menu.onPlaces.bindings.push_back({menu.other, "Take", std::nullopt});
    Journal();
    menu.onPlaces.Raise(menu.places);
    DestroyNow(menu.places.at(0)->object());
    menu.onPlaces.Raise(menu.places);
    EXPECT_THAT(Journal(), ElementsAre("Item list Menu/Label Outside", "Item list none Outside"));
}

TEST_F(SceneFiles, ChildrenTakeTheirParentsLayerWhateverTheOrderOfItsKeys) {
    // The children are listed before the layer, so a reader that went through the keys in order
    // would give B its layer too early.
    Load(Json::Parse(R"({"objects": [{"children": [{"name": "B"}], "layer": 9, "name": "A"}]})"));
    EXPECT_EQ(SceneObject::Find("A/B")->layer(), 9);
}

TEST_F(SceneFiles, EachMistakeIsNamedWithItsPlaceAndTheRestIsRead) {
    for (const char* error : {"A/B: there is no type \"Nope\"", "A/B:probes.Probe: probes.Probe has no field \"size\"",
                              "other: there is no probes.Probe \"@Gone\"", "no \"A\" with a method \"Fly\"",
                              "A: position: expected a list"}) {
        log.ExpectError(error);
    }
    // The points come after the faulty keys of the same component, so a 4 shows that a mistake
    // does not end the reading.
    Load(Json::Parse(R"({"objects": [{"name": "A", "position": 1, "children": [{"name": "B", "components": [
        {"type": "Nope"}, {"type": "probes.Probe", "size": 1, "other": "@Gone",
                           "onPoke": [{"target": "A", "method": "Fly"}], "points": 4}]}]}]})"),
         shelf);
    EXPECT_EQ(Find<Probe>("A/B").points, 4);
}

TEST_F(SceneFiles, AMistakeQuotesAtMostTheBeginningOfALongName) {
    const std::string longName(100'000, 'x');
    const std::string quoted = "\"" + std::string(100, 'x') + "…\"";
    for (const std::string& error : {"there is no type " + quoted, "probes.Probe has no field " + quoted,
                                     "other: there is no probes.Probe " + quoted})
        log.ExpectError(error);
    for (const char* error : {"there is no layer \"xxx", "xxx…\" is no colour"}) log.ExpectError(error);
    // The same long name serves as type, field, reference, layer and colour, so that each of these
    // messages has to shorten it.
    Json probe = {{"type", "probes.Probe"}, {"other", longName}, {"tint", longName}};
    probe.Set(longName, 1);
    const Json object = {{"name", std::string(100'000, 'o')},
                         {"layer", longName},
                         {"components", Json::Array({{{"type", longName}}, probe})}};
    Load(Json{{"objects", Json::Array({object})}}, shelf);
    // The object's name opens each message, and each quotes it in part.
    for (const std::string& error : log.errors()) EXPECT_LT(error.size(), 400u) << error.substr(0, 400);
}

// Content may nest long names to any depth: a message quotes the path's end, which names the object itself.
TEST_F(SceneFiles, AMistakeInADeepTreeOfLongNamesQuotesTheEndOfItsPath) {
    constexpr int kDepth = 2'000;
    Ref<SceneObject> above = SceneObject::Create(std::string(100'000, 'r'));
    // Nearly 2,000 levels with names of 1,000 letters make a path of about two million characters,
    // far more than a message may hold.
    for (int level = 1; level < kDepth; ++level) {
        SceneObject& below = SceneObject::Create(std::string(1'000, static_cast<char>('a' + level % 26)));
        below.transform().SetParent(&above->transform());
        above = below;
    }
    SceneObject& object = SceneObject::Create("Leaf" + std::string(100'000, 'f'));
    object.transform().SetParent(&above->transform());
    log.ExpectError("there is no layer 99");
    object.SetLayer(99);
    const std::string error = log.errors().back();
    EXPECT_LT(error.size(), 400u) << error.substr(0, 400);
    // The path is cut at its front, and the last name is cut by itself: "Leaf" and 96 letters make
    // up the 100 characters that are kept.
    EXPECT_TRUE(error.starts_with("…/")) << error.substr(0, 400);
    EXPECT_THAT(error, testing::HasSubstr("/Leaf" + std::string(96, 'f') + "…: there is no layer 99"));
}

TEST_F(SceneFiles, ASingleLoadReplacesTheSceneInOrderAndTheLastRequestWins) {
    Scenes::Load("Lost");
    // Loading waits for the next Step, so this request replaces the one for "Lost", of which the
    // journal then shows no trace.
    Scenes::Load("First");
    EXPECT_THAT(Journal(), IsEmpty());
    Step();
    EXPECT_THAT(Journal(), ElementsAre("First create", "First enable", "First start", "First update"));
    const Ref<SceneObject> kept = SceneObject::Create("Kept");
    Scenes::KeepAcrossLoads(*kept);

    // The handlers write into the probes' own journal, so that one list shows how scene events and
    // hooks interleave.
    Scenes::Unloaded().Add([](Scene& scene) { Probe::journal->push_back("unloaded " + scene.name()); });
    Scenes::Loaded().Add([] { Probe::journal->push_back("loaded"); });
    Scenes::LoadAsync("Second")->Then([] { Probe::journal->push_back("done"); });
    Step();
    // The old scene is torn down completely before the new one is created, and whoever waits for
    // the load hears of it before the first start hook.
    EXPECT_THAT(Journal(), ElementsAre("First disable", "First destroy", "unloaded First", "Second create",
                                       "Second enable", "loaded", "done", "Second start", "Second update"));
    EXPECT_TRUE(kept);
}

TEST_F(SceneFiles, LoadsCanBeHeldUndoneOrFail) {
    const auto held = Scenes::LoadAsync("Extra", LoadMode::Additive);
    held->allowActivation = false;
    Step(3);
    // However many frames pass, a load that may not activate stays at 0.9.
    EXPECT_EQ(held->progress(), 0.9f);
    held->allowActivation = true;
    Step();

    const auto unload = Scenes::UnloadAsync(held->scene);
    // The scene counts as unloaded from the request on, while its end is checked only after the
    // next Step. The active scene refuses to be unloaded at this point, and that operation reports
    // failure at once.
    EXPECT_FALSE(held->scene->IsLoaded());
    EXPECT_TRUE(Scenes::UnloadAsync(Scenes::Active())->Failed());
    Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(SceneObject::Find("Extra"));

    log.ExpectError("\"Missing\" cannot be loaded");
    EXPECT_TRUE(Scenes::LoadAsync("Missing")->Failed());
}

TEST_F(SceneFiles, ATemplateNeverRunsAndGoesWithItsAsset) {
    Scenes::Load("First");
    Step();
    // The template can be reached through the reference in First, yet a search by name does not
    // find it, and its probe has run no hook.
    const Ref<Probe> toy = Find<Probe>("First").other;
    EXPECT_FALSE(SceneObject::Find("Toy"));
    Journal();
    Probe& copy = Clone(*toy);
    EXPECT_THAT(Journal(), ElementsAre("Toy(Clone) create", "Toy(Clone) enable"));

    // The template's probe goes with the asset, but the clone lives on: its "@Toy" was turned into
    // a reference to itself when it was cloned.
    DestroyNow(shelf.toy);
    EXPECT_FALSE(toy);
    EXPECT_TRUE(copy.other == &copy);
}

}  // namespace
}  // namespace probes
