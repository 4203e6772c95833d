/*
 * Checks what a tap sets off: pooled particle bursts, a stepping picture that switches components,
 * and an effect that is turned on and off. The fixture loads the templates, lists the two bursts
 * under their keys in a SharedParticleList and builds a pool of two copies each from it. The pool
 * tests then call Tap directly and follow the copies through being free, busy, stopped and lost.
 * One pool serves at a time, so a test that needs a pool with other settings has to destroy the
 * fixture's pool before making it.
 */
#include <gmock/gmock.h>

#include "games/playset/Register.h"
#include "games/playset/events/CycleTap.h"
#include "games/playset/events/ParticleSystemToggleOnTap.h"
#include "games/playset/events/SpriteStateEvent.h"
#include "games/playset/events/TapParticlePooling.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/particles/Register.h"
#include "platform/physics/Register.h"
#include "platform/render/Register.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Asset.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "testing/fixture/TestEngine.h"

namespace Playset {
namespace {

/// Two bursts, a default one and a sparkle, as templates outside the scene's active objects; a drink to carry one.
constexpr std::string_view kScene = R"({"objects": [
  {"name": "Default", "active": false, "components": [{"type": "ParticleSystem", "duration": 1}]},
  {"name": "Sparkle", "active": false, "components": [{"type": "ParticleSystem", "duration": 1}]},
  {"name": "Drink", "position": [2, 1, 0]},
  {"name": "Services", "components": [{"type": "Playset.SceneObjectQuerier"}, {"type": "Playset.LevelObjectSorter"}]},
  {"name": "Lamp", "components": [{"type": "SpriteRenderer"}, {"type": "BoxCollider2D"}, {"type": "Playset.FerritObject"},
   {"type": "Playset.CycleSprites", "m_cycleSprites": [null, null, null]},
   {"type": "Playset.EnableDisableComponentsOnSpriteState", "m_targetIndex": 5,
    "m_componentsToDisableOnTargetIndexReached": [{"Behaviour": "Lamp:SpriteRenderer", "Active": false}]}]}
]})";

struct TapFeedback : testing::Test {
    TapFeedback() {
        // Announced before Load, since the Lamp's m_targetIndex of 5 lies outside its three
        // pictures and the error is raised while the scene loads.
        test.log.ExpectError("Target Index out of range on SpriteStateEvent Lamp");
        // The result follows the order of kScene, so at(0) and at(1) below are Default and
        // Sparkle; these two must stay at the head of the scene.
        const auto loaded = test.Load(engine::Json::Parse(kScene));
        SharedParticleList& list = engine::MakeAsset<SharedParticleList>();
        // TapScreenParticle is the key whose burst also answers for keys that are not in the list,
        // as the first test shows.
        list.ListOfSharedParticle = {{"TapScreenParticle", loaded.at(0)->GetComponent<engine::ParticleSystem>()},
                                     {"Sparkle", loaded.at(1)->GetComponent<engine::ParticleSystem>()}};
        pool = &MakePool(list);
    }
    TapParticlePooling& MakePool(SharedParticleList& list) {
        // The callback fills in the fields before the pool makes its copies, and these exist by
        // the time AddComponent returns: the first test counts them with no step in between.
        return engine::SceneObject::Create("Pool").AddComponent<TapParticlePooling>([&](TapParticlePooling& made) {
            made.m_tapParticlePrefab = list;
            made.m_particleCount = 2;
        });
    }
    // Counts children of the pool, so a copy that rides on another transform is not in the number.
    int CopiesUnderPool() const { return static_cast<int>(pool->transform().ChildCount()); }

    rig::TestEngine test{{engine::RegisterRender, engine::RegisterPhysics, engine::RegisterParticles, Register}};
    // Points at a component that the scene owns, so it must not be used once that pool has been
    // destroyed.
    TapParticlePooling* pool = nullptr;
};

TEST_F(TapFeedback, ThePoolPlaysFreeCopiesByKeyAndWarnsWhenAllAreBusy) {
    EXPECT_EQ(CopiesUnderPool(), 4) << "two copies of each burst";
    const auto* first = pool->Tap(engine::Vec2{1, 2}, "Sparkle");
    ASSERT_NE(first, nullptr);
    // A tap given as a Vec2 leaves z at 0.
    EXPECT_EQ(first->ThisTransform->position(), (engine::Vec3{1, 2, 0}));
    EXPECT_TRUE(first->ParticleSystem->IsPlaying());
    // Takes the second and last copy of Sparkle, so the next tap finds none free, returns null and
    // logs the warning.
    ASSERT_NE(pool->Tap(engine::Vec2{0, 0}, "Sparkle"), nullptr);
    EXPECT_EQ(pool->Tap(engine::Vec2{0, 0}, "Sparkle"), nullptr);
    EXPECT_TRUE(test.log.Has("Too many particles being used!"));

    // Default has two copies of its own, so it can still answer while both of Sparkle are busy.
    const auto* fallback = pool->Tap(engine::Vec2{0, 0}, "NoSuchBurst");
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->ThisSceneObject->name(), "Default(Clone)") << "an unknown key plays the default burst";

    // Longer than the burst's duration of 1, so both Sparkle copies have stopped.
    test.RunFor(1.5f);
    EXPECT_NE(pool->Tap(engine::Vec2{0, 0}, "Sparkle"), nullptr) << "free again once stopped";
    // One copy is busy again from the tap just above. Were it not freed here, the second of the
    // next two taps would return null.
    pool->ForceDeactivateAllActives("Sparkle");
    EXPECT_NE(pool->Tap(engine::Vec2{0, 0}, "Sparkle"), nullptr);
    EXPECT_NE(pool->Tap(engine::Vec2{0, 0}, "Sparkle"), nullptr);
}

TEST_F(TapFeedback, ACopyThatDiedWithTheDrinkItRodeOnIsReplaced) {
    engine::SceneObject& drink = test.Find("Drink");
    // Tapping with a transform hangs the copy under it, so the copy shares the drink's place and,
    // once the drink is destroyed, its end as well.
    const auto* riding = pool->Tap(drink.transform(), "Sparkle");
    ASSERT_NE(riding, nullptr);
    EXPECT_EQ(riding->ThisTransform->parent().Get(), &drink.transform());
    EXPECT_EQ(riding->ThisTransform->position(), (engine::Vec3{2, 1, 0}));
    engine::Destroy(drink);
    test.RunFor(1.5f);

    // Both copies serve again: the dead one has a fresh copy in its place, under the pool.
    const auto* a = pool->Tap(engine::Vec2{0, 0}, "Sparkle");
    const auto* b = pool->Tap(engine::Vec2{0, 0}, "Sparkle");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // Whichever of the two taps gets the replacement, its ParticleSystem has to refer to a living
    // component.
    EXPECT_TRUE(a->ParticleSystem && b->ParticleSystem);
    // Two copies of Default and two of Sparkle. With the replacement made anywhere but under the
    // pool, this would be 3.
    EXPECT_EQ(CopiesUnderPool(), 4);
}

TEST_F(TapFeedback, ASecondPoolRemovesItselfAndTheFirstServesOn) {
    test.log.ExpectError("TapParticlePooling Already exists! Destroying this component...");
    // Held as a Ref, which turns false once its component is destroyed; a plain reference could
    // not be asked.
    const engine::Ref<TapParticlePooling> second = MakePool(*pool->m_tapParticlePrefab);
    test.Step();
    EXPECT_EQ(TapParticlePooling::Instance().Get(), pool);
    EXPECT_FALSE(second);
    EXPECT_NE(pool->Tap(engine::Vec2{0, 0}, "Sparkle"), nullptr);
}

TEST_F(TapFeedback, APoolThatAsksForMoreCopiesThanAnyTappingUsesMakesNone) {
    // Fetched through the pool while it still exists; the list is an asset of its own and serves
    // the next pool as well.
    SharedParticleList& list = *pool->m_tapParticlePrefab;
    // The fixture's pool has to go at once: beside it Greedy would be removed as a second pool,
    // and the limit on copies would not be what is tested.
    engine::DestroyNow(pool->object());
    test.log.ExpectError("TapParticlePooling keeps at most 64 copies of a particle, not 2000000000 (Greedy");
    TapParticlePooling& greedy =
        engine::SceneObject::Create("Greedy").AddComponent<TapParticlePooling>([&](TapParticlePooling& made) {
            made.m_tapParticlePrefab = list;
            made.m_particleCount = 2'000'000'000;
        });
    // The request is refused as a whole: no copies are made, rather than the 64 that are allowed.
    EXPECT_EQ(greedy.transform().ChildCount(), 0);
    // Sparkle is in the list, yet Tap returns null because there is no copy to play.
    EXPECT_EQ(greedy.Tap(engine::Vec2{0, 0}, "Sparkle"), nullptr);
}

TEST_F(TapFeedback, APictureStepPastTheEndIsHeldToTheLastAndSwitchesComponentsThere) {
    auto& lamp = test.Find<CycleSprites>("Lamp");
    auto& reaction = test.Find<EnableDisableComponentsOnSpriteState>("Lamp");
    // The 5 from the scene has been held to 2, the last index of three pictures.
    EXPECT_EQ(reaction.m_targetIndex, 2u);
    auto& sprite = *test.Find("Lamp").GetComponent<engine::SpriteRenderer>();
    // Both components get each tap, so they move on together. One tap leads to index 1 and the
    // renderer stays on; two lead to index 2, the target, where the entry with Active false turns
    // it off.
    for (int taps = 1; taps <= 2; ++taps) {
        lamp.Tap();
        reaction.Tap();
        EXPECT_EQ(sprite.enabled(), taps < 2) << "after " << taps << " taps";
    }
}

TEST_F(TapFeedback, ATapStartsAStoppedEffectAgainWhileItsLastSparksLiveOn) {
    engine::SceneObject& fountain = engine::SceneObject::Create("Fountain");
    auto& sparks = fountain.AddComponent<engine::ParticleSystem>([](engine::ParticleSystem& made) {
        made.loop = true;
        // At 20 a second, the half second between the first two taps gives off about 10 sparks,
        // some of which must outlive the stop.
        made.rate = 20;
        // Leaves the effect stopped at the start, so that the first tap is the one that turns it
        // on.
        made.playOnEnable = false;
    });
    auto& toggle = fountain.AddComponent<ParticleSystemToggleOnTap>(
        [&sparks](ParticleSystemToggleOnTap& made) { made.m_thisParticleSystem = sparks; });
    toggle.Tap();
    test.RunFor(0.5f);
    ASSERT_TRUE(sparks.IsEmitting());
    toggle.Tap();
    EXPECT_FALSE(sparks.IsEmitting());
    ASSERT_TRUE(sparks.IsPlaying()) << "its sparks live out their lives";
    // A stopped effect whose sparks are still alive reports IsPlaying, so the toggle has to go by
    // whether it emits. Going by IsPlaying, this tap would only stop it once more.
    toggle.Tap();
    EXPECT_TRUE(sparks.IsEmitting()) << "the third tap starts it again";
}

}  // namespace
}  // namespace Playset
