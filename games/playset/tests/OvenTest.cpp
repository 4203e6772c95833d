#include <gmock/gmock.h>

#include "games/playset/Register.h"
#include "games/playset/movement/LevelObjectSorter.h"
#include "games/playset/movement/TransformMovable.h"
#include "games/playset/objects/FerritObject.h"
#include "games/playset/stations/Oven.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Register.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/particles/Register.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "platform/tween/Register.h"
#include "platform/ui/Register.h"
#include "testing/fixture/TestEngine.h"

namespace Playset {
namespace {

using engine::Vec2;
using Kind = engine::InputEvent::Kind;

/// An oven with a door beside it that opens and closes it, two foods on the floor, and the pie that a bake gives.
/// The screen shows 10 units on 1000 pixels, with the origin in the middle.
constexpr std::string_view kBakery = R"({"objects": [
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 5}]},
  {"name": "Services", "components": [{"type": "Playset.SceneObjectQuerier"}, {"type": "Playset.LevelObjectSorter"},
   {"type": "Playset.InputHandler"}]},
  {"name": "Floor", "position": [0, -3, 0],
   "components": [{"type": "BoxCollider2D", "size": [20, 1]}, {"type": "Playset.StandableArea"}]},
  {"name": "Oven", "position": [0, 1, 0],
   "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [2, 2]}, {"type": "AudioSource"},
                  {"type": "Playset.FerritObject"},
                  {"type": "Playset.Oven", "m_showingPosition": "Shelf", "m_doorFerritObject": "Door",
                   "m_defaultRecipe": {"PossibleOutputs": ["Pie"], "BakingTime": 2}}],
   "children": [{"name": "Shelf", "position": [0.5, -0.5, 0]}]},
  {"name": "Door", "position": [3, 1, 0],
   "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [1, 1]},
                  {"type": "Playset.CycleTap", "m_events": [
                     {"m_event": [{"target": "Oven", "method": "ChangeOvenState", "argument": false},
                                  {"target": "Oven", "method": "StartBake"}]},
                     {"m_event": [{"target": "Oven", "method": "ChangeOvenState", "argument": true}]}]},
                  {"type": "Playset.FerritObject"}]},
  {"name": "Dough", "position": [-2, -3, 0], "components": FOOD},
  {"name": "Apple", "position": [-4, -3, 0], "components": FOOD},
  {"name": "Pie", "position": [8, 8, 0], "components": [{"type": "SpriteRenderer"}]}
]})";

constexpr std::string_view kSorter = R"({"type": "Playset.LevelObjectSorter"},)";

constexpr std::string_view kFood = R"([{"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "size": [1, 1]},
   {"type": "Rigidbody2D"}, {"type": "Playset.TransformMovable"}, {"type": "Playset.EdibleObject"},
   {"type": "Playset.FerritObject"}, {"type": "Playset.SimplePropData", "m_isEdible": true, "m_propName": "NAME"}])";

/// A change to the bakery's scene: the first `from` in it becomes `to`.
struct SceneEdit {
    std::string_view from;
    std::string to;
};

struct Bakery : testing::Test {
    explicit Bakery(bool withSorter = true, const std::vector<SceneEdit>& edits = {}) {
        engine::Screen::Resize(1000, 1000);
        engine::Input::SetTouchAsMouse(false);
        std::string scene(kBakery);
        if (!withSorter) scene.erase(scene.find(kSorter), kSorter.size());
        for (std::size_t at; (at = scene.find("FOOD")) != std::string::npos;) scene.replace(at, 4, kFood);
        for (const auto& [from, to] : edits) scene.replace(scene.find(from), from.size(), to);
        test.Load(engine::Json::Parse(scene));
        test.Step();
    }

    void Finger(Kind kind, Vec2 world) {
        engine::Input::Post({.kind = kind, .x = 500 + 100 * world.x, .y = 500 + 100 * world.y});
        test.Step();
    }
    void Tap(Vec2 world) {
        Finger(Kind::FingerDown, world);
        Finger(Kind::FingerMove, world);
        Finger(Kind::FingerUp, world);
    }
    /// A quick drag: the first step is long enough to pick the prop up at once.
    void Drag(Vec2 from, Vec2 to) {
        Finger(Kind::FingerDown, from);
        for (int i = 1; i <= 4; ++i) Finger(Kind::FingerMove, from + (to - from) * (i / 4.f));
        Finger(Kind::FingerUp, to);
        test.RunFor(0.2f);
    }
    Oven& oven() { return test.Find<Oven>("Oven"); }
    /// Opens the door, puts both foods in, shuts it, and waits out the bake.
    void BakeBothFoods() {
        Tap({3, 1});
        Drag({-2, -3}, {0, 0.5f});
        Drag({-4, -3}, {0, 0.5f});
        ASSERT_EQ(oven().ItemCount(), 2u);
        Tap({3, 1});
        test.RunFor(2.2f);
    }

    rig::TestEngine test{{engine::RegisterRender, engine::RegisterPhysics, engine::RegisterTween, engine::RegisterUi,
                          engine::RegisterAudio, engine::RegisterParticles, Register}};
};

TEST_F(Bakery, FoodGoesInThroughTheOpenDoorAndTheBakeGivesAPieAndOpensTheDoor) {
    Drag({-2, -3}, {0, 0.5f});
    EXPECT_EQ(oven().ItemCount(), 0u) << "the door is shut";
    test.RunFor(1);
    EXPECT_EQ(test.Find<TransformMovable>("Dough").StandingState(), PropStandingState::ON_FLOOR) << "it fell";

    Tap({3, 1});
    ASSERT_TRUE(oven().OvenDoorIsOpen());
    Drag(test.Find("Dough").transform().position().xy(), {0, 0.5f});
    Drag({-4, -3}, {0, 0.5f});
    ASSERT_EQ(oven().ItemCount(), 2u);
    // The most recent stands at the showing place, the older one an offset to its left.
    EXPECT_NEAR(test.Find("Apple").transform().position().x, 0.5f, 0.001f);
    EXPECT_NEAR(test.Find("Dough").transform().position().x, 0.0f, 0.001f);

    Tap({3, 1});
    EXPECT_FALSE(oven().OvenDoorIsOpen());
    EXPECT_TRUE(oven().Baking());
    Tap({3, 1});
    EXPECT_FALSE(oven().OvenDoorIsOpen()) << "the door stays shut while it bakes";

    test.RunFor(2.2f);
    EXPECT_FALSE(oven().Baking());
    EXPECT_TRUE(oven().OvenDoorIsOpen()) << "the oven opens its door itself";
    EXPECT_EQ(oven().ItemCount(), 0u);
    EXPECT_FALSE(engine::SceneObject::Find("Apple")) << "consumed";
    const engine::Ref<engine::SceneObject> pie = engine::SceneObject::Find("Pie(Clone)");
    ASSERT_TRUE(pie);
    EXPECT_NEAR(pie->transform().position().x, 0, 0.001f);
}

// A touch lifted in the frame after it began (a quick tap, or one on a slow phone) works the door as a longer one does.
// A scene's binding can give the oven a sound to play, which replaces the one that it plays now.
TEST_F(Bakery, PlaysTheClipThatABindingGivesIt) {
    engine::SceneObject& oven = *engine::SceneObject::Find("Oven");
    const engine::Ref<engine::AudioClip> ding = engine::AudioClip::Create("ding", 48'000, 1, 48'000);
    ASSERT_TRUE(oven.Send("PlayAudio", engine::Value(ding)));
    const engine::Ref<engine::AudioSource> source = oven.GetComponent<engine::AudioSource>();
    EXPECT_EQ(source->clip(), ding);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(Bakery, AQuickTapWorksTheDoor) {
    Finger(Kind::FingerDown, {3, 1});
    Finger(Kind::FingerUp, {3, 1});
    EXPECT_TRUE(oven().OvenDoorIsOpen());
    test.Step();
    Finger(Kind::FingerDown, {3, 1});
    Finger(Kind::FingerUp, {3, 1});
    EXPECT_FALSE(oven().OvenDoorIsOpen());
}

TEST_F(Bakery, TakingOutTheOlderOfTwoShownItemsLeavesTheNewerOneToBeBaked) {
    Tap({3, 1});
    Drag({-2, -3}, {0, 0.5f});
    Drag({-4, -3}, {0, 0.5f});
    ASSERT_EQ(oven().ItemCount(), 2u);

    Drag({-0.3f, 0.5f}, {-3, -3.2f});  // The dough, shown left of the apple.
    ASSERT_EQ(oven().ItemCount(), 1u);
    EXPECT_EQ(oven().GetAttachedObject().Get(), &test.Find<FerritObject>("Apple"));
    EXPECT_EQ(test.Find<TransformMovable>("Dough").StandingState(), PropStandingState::ON_FLOOR);

    Tap({3, 1});
    test.RunFor(2.2f);
    EXPECT_TRUE(engine::SceneObject::Find("Dough")) << "the dough taken out is not baked";
    EXPECT_FALSE(engine::SceneObject::Find("Apple"));
}

/// A scene may come without a draw-order sorter: its objects then keep the order they have.
struct BakeryWithoutSorter : Bakery {
    BakeryWithoutSorter() : Bakery(false) {}
};

TEST_F(BakeryWithoutSorter, StillTakesFoodInAndBakes) {
    ASSERT_FALSE(engine::SceneObject::Find("Services")->GetComponent<LevelObjectSorter>());
    ASSERT_NO_FATAL_FAILURE(BakeBothFoods());
    EXPECT_FALSE(engine::SceneObject::Find("Apple")) << "baked";
    EXPECT_TRUE(engine::SceneObject::Find("Pie(Clone)"));
}

/// Content names its ingredients and what the oven bakes, at any length. The dough is the recipe's base, so the
/// apple is the ingredient that the recipe judges.
struct LongNamedBakery : Bakery {
    LongNamedBakery()
        : Bakery(true, {{R"("m_propName": "NAME")", R"("m_propName": "dough")"},
                        {R"("BakingTime": 2})", R"("BakingTime": 2, "BaseItems": ["dough"]})"},
                        {R"(["Pie"])", R"([")" + pie + R"("])"},
                        {R"("name": "Apple")", R"("name": ")" + apple + '"'},
                        {R"("name": "Pie")", R"("name": ")" + pie + '"'}}) {}

    static inline const std::string apple = std::string(5'000, 'a'), pie = std::string(5'000, 'p');
};

TEST_F(LongNamedBakery, WhatIsSaidOfAnIngredientAndOfTheBakeQuotesTheirBeginnings) {
    ASSERT_NO_FATAL_FAILURE(BakeBothFoods());
    ASSERT_TRUE(engine::SceneObject::Find(pie + "(Clone)")) << "baked";

    const std::string applesBeginning = apple.substr(0, 100) + "…";
    EXPECT_TRUE(test.log.Has("Accepted object " + applesBeginning));
    EXPECT_TRUE(test.log.Has("Most Recent non base item: " + applesBeginning));
    EXPECT_TRUE(test.log.Has("Bake result was: " + pie.substr(0, 100) + "…"));
    EXPECT_EQ(test.log.LineOfAtLeast(400), "");
}

}  // namespace
}  // namespace Playset
