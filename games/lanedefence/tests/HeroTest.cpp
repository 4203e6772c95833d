/*
 * Checks the heroes' side of the game, from plain rules to live objects. The strike rules, the
 * reach of a projectile and the team's health are called directly, with numbers in and results
 * out. The other tests build small scenes by hand on the engine that their fixture brings, and
 * move time on with Step or RunFor where a result depends on it. Attack and cheer clips run
 * through an animator graph, whose behaviours reach test components on the same object that count
 * strikes or note the names they hear.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "games/lanedefence/Register.h"
#include "games/lanedefence/animation/AnimationBehaviours.h"
#include "games/lanedefence/animation/AnimationListeners.h"
#include "games/lanedefence/heroes/AttackFrame.h"
#include "games/lanedefence/heroes/CharacterActor.h"
#include "games/lanedefence/heroes/CharacterData.h"
#include "games/lanedefence/heroes/CharacterShadow.h"
#include "games/lanedefence/heroes/HeroWidgets.h"
#include "games/lanedefence/heroes/TeamHealth.h"
#include "games/lanedefence/heroes/UICharacterPortrait.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorGraph.h"
#include "platform/core/TypeRegistry.h"
#include "platform/scene/Asset.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "testing/fixture/TestEngine.h"

namespace Wobbletons {
namespace {

TEST(AttackFrame, CountsWholeFramesOfTheClipThroughRepeats) {
    // The arguments are the time in clip lengths, the clip's length in seconds and its frame rate;
    // their product is cut down to a whole frame. So 0.39 x 1 x 30 = 11.7 gives 11. One and a half
    // plays of a 12-frame clip give 18, not 6, because the count runs on through repeats.
    EXPECT_EQ(ClipFrame(0.4f, 1, 30), 12);
    EXPECT_EQ(ClipFrame(0.39f, 1, 30), 11);
    EXPECT_EQ(ClipFrame(1.5f, 0.5f, 24), 18);
    EXPECT_EQ(ClipFrame(0, 1, 30), 0);
    // A product too large for an int must be held at the largest one, since C++ leaves such a
    // conversion undefined. Infinity times a length of 0 is not a number at all, and counts as
    // frame 0.
    EXPECT_EQ(ClipFrame(1, 1, 1e30f), std::numeric_limits<int>::max()) << "a frame rate out of all measure";
    EXPECT_EQ(ClipFrame(std::numeric_limits<float>::infinity(), 0, 30), 0) << "a clip of no length";
}

// The attack frame picks the rule. Above 0, the strike falls on the first update at or past that
// frame, or on the exit if the updates stopped short of it but the exit frame did not. At 0 it
// waits for the exit, however early that comes. At -1 it never falls.
TEST(AttackFrame, FiresOnceAtOrPastItsFrameOrAtTheClipsEnd) {
    const struct {
        const char* name;
        int attackFrame;
        std::vector<int> updates;  // the clip frame each update computes
        int firesOnUpdate;         // -1: on none
        int exitFrame;             // the clip frame as the state is left
        bool firesOnExit;
    } cases[] = {
        {"on its frame", 12, {10, 11, 12, 13}, 2, 14, false},
        {"a slow frame jumps over it", 12, {10, 15, 20}, 1, 21, false},
        {"the state is left before it", 12, {3, 5}, -1, 6, false},
        {"a slow frame passes it and the state's end", 12, {3, 5}, -1, 30, true},
        {"one frame plays the whole state", 12, {}, -1, 30, true},
        {"at the end of the clip", 0, {0, 10, 30}, -1, 30, true},
        {"at the end, when left early", 0, {}, -1, 0, true},
        {"never", -1, {0, 10, 30}, -1, 30, false},
    };
    for (const auto& c : cases) {
        AttackFrame attack;
        attack.Enter(c.attackFrame);
        int fired = -1, times = 0;
        // Keeps the index of the update that fired, not its clip frame: with frame 12 and updates
        // 10, 15, 20 the strike falls on 15, which is index 1. A second strike would overwrite the
        // index, so the count is checked as well.
        for (int i = 0; i < static_cast<int>(c.updates.size()); ++i)
            if (attack.Update(c.updates[i])) fired = i, ++times;
        EXPECT_EQ(fired, c.firesOnUpdate) << c.name;
        EXPECT_LE(times, 1) << c.name;
        EXPECT_EQ(attack.Exit(c.exitFrame), c.firesOnExit) << c.name;
        // The first exit settles the play, so a repeated one strikes no more, even for an attack
        // frame of 0.
        EXPECT_FALSE(attack.Exit(c.exitFrame)) << c.name;
    }
}

// The range is cut down to whole tiles and kept between 1 and 1000, so 2.9 reaches 2 while 0 and
// -3 still reach 1. Only a full range of exactly 1 adds the ten tiles and sets the flag: 2 + 10 =
// 12. Values of 0.5 and 2 count as not full.
TEST(Attack, ReachesTheWholeTilesOfItsRangeAndTenMoreAtFullRange) {
    const struct {
        float range, fullRange;
        ProjectileReach reach;
    } cases[] = {
        {2.9f, 0, {2, false}},    {0, 0, {1, false}},    {-3, 0, {1, false}},       {2.9f, 1, {12, true}},
        {2.9f, 0.5f, {2, false}}, {2.9f, 2, {2, false}}, {1e30f, 0, {1000, false}},
    };
    for (const auto& [range, fullRange, reach] : cases)
        EXPECT_EQ(ProjectileReach::Of(range, fullRange), reach) << range << " " << fullRange;
}

// Enter must clear the strike of the play before, or the second round would stay silent. In each
// round frame 7 is the first past 5 and strikes, and neither the next update nor the exit strikes
// again.
TEST(AttackFrame, FiresAgainOnTheNextPlay) {
    AttackFrame attack;
    for (int play = 0; play < 2; ++play) {
        attack.Enter(5);
        EXPECT_TRUE(attack.Update(7)) << "play " << play;
        EXPECT_FALSE(attack.Update(8)) << "play " << play;
        EXPECT_FALSE(attack.Exit(9));
    }
}

/// Strikes for an attack clip, and counts its strikes.
struct Striker final : engine::Component, IAttacker {
    static void Describe(engine::Type<Striker>&) {}
    int FrameAttack() const override { return frame; }
    void Attack() override { ++strikes; }

    // Read as an attack frame: above 0 it names a frame of the clip, 0 means the clip's end, and
    // below 0 means no strike.
    int frame = 0;
    int strikes = 0;
};

/// Hears the ends that a graph's states tell.
struct EndListener final : engine::Component, IAnimationEndListener {
    static void Describe(engine::Type<EndListener>&) {}
    void AnimationEnd(const std::string& animationClipName) override { heard.push_back(animationClipName); }

    std::vector<std::string> heard;
};

// The test components are registered beside the game's own types. The helpers create behaviours by
// their registered names, so that setup has to come first.
struct SlowFrames : testing::Test, rig::TestEngine {
    SlowFrames() : TestEngine({Register}) {
        engine::Use<engine::TypeRegistry>().Add<Striker>();
        engine::Use<engine::TypeRegistry>().Add<EndListener>();
    }

    // Makes a behaviour by its type name and lets the caller set its fields before the graph gets
    // it. The name must be registered and must stand for a Behaviour, since neither the lookup nor
    // the cast is checked before use.
    template <class Behaviour>
    static engine::AnimatorGraph::BehaviourEntry Entry(const char* type, const std::function<void(Behaviour&)>& set) {
        const engine::Json behaviour{{"type", type}};
        auto* made = dynamic_cast<Behaviour*>(
            engine::Use<engine::TypeRegistry>().Find(behaviour["type"].StringOr(""))->type().Create());
        set(*made);
        // Ownership of the raw pointer passes to the entry here. It is held through a shared
        // pointer because states are copied into a graph's layers, and the copies then share one
        // behaviour.
        return {behaviour, std::make_shared<const engine::Owned<engine::StateBehaviour>>(engine::Owned(made))};
    }

    /// An animator whose attack state of `seconds`, drawn at `framesPerSecond`, gives way to idle as it ends.
    Striker& Attacker(float seconds, int frame, float framesPerSecond = 30) {
        engine::AnimationClip& clip = engine::MakeAsset<engine::AnimationClip>();
        clip.length = seconds;
        clip.frameRate = framesPerSecond;
        engine::AnimatorGraph::State attack{.name = "Attack", .clip = clip};
        const engine::Json behaviour{{"type", "Wobbletons.AttackAnimationBehaviour"}};
        auto* made = dynamic_cast<engine::StateBehaviour*>(
            engine::Use<engine::TypeRegistry>().Find(behaviour["type"].StringOr(""))->type().Create());
        attack.behaviours.push_back(
            {behaviour, std::make_shared<const engine::Owned<engine::StateBehaviour>>(engine::Owned(made))});
        engine::AnimatorGraph& graph = engine::MakeAsset<engine::AnimatorGraph>();
        // An exit time of 1 is one whole clip length, so Attack gives way to Idle by itself as its
        // clip ends. Nothing has to start the attack either: the layer begins in it.
        graph.layers = {
            {.states = {attack, {.name = "Idle"}}, .transitions = {{.from = "Attack", .to = "Idle", .exitTime = 1}}}};
        engine::SceneObject& hero = engine::SceneObject::Create("Hero");
        Striker& striker = hero.AddComponent<Striker>();
        striker.frame = frame;
        hero.AddComponent<engine::Animator>().SetGraph(graph);
        return striker;
    }
};

// The longest frame that the clock allows carries the strike's frame and the state's end at once.
TEST_F(SlowFrames, StrikeOnceWhenOneFramePassesTheAttackFrameAndTheStatesEnd) {
    // At 30 frames a second the clip of 0.25 seconds has 7.5 frames, and a step of a third of a
    // second covers 10. Frame 5 and the state's end are therefore passed in one update. Frame 0
    // strikes as the state is left, -1 never does, and 20 lies beyond anything the play reaches.
    const struct {
        int frame;
        int strikes;
    } cases[] = {{5, 1}, {0, 1}, {-1, 0}, {20, 0}};
    for (auto [frame, strikes] : cases) {
        Striker& striker = Attacker(0.25f, frame);
        running().Step(1.0 / 3);
        EXPECT_EQ(striker.strikes, strikes) << "frame " << frame;
        // By now the animator is long out of the attack, so a strike held back or told twice would
        // show in the count.
        RunFor(0.5f);
        EXPECT_EQ(striker.strikes, strikes) << "frame " << frame;
        engine::DestroyNow(striker.object());
    }
}

// The strike's frame is counted in the frames of the clip that the state plays, at that clip's own rate.
TEST_F(SlowFrames, StrikeOnTheFrameOfTheClipAtItsOwnFrameRate) {
    // Frame 12 begins at 12 divided by the rate: 0.4 seconds at 30 frames a second, 0.2 at 60 and
    // 0.8 at 15. Each pair of times lies 0.02 seconds to either side, so a count at a fixed rate
    // would fail two of the three cases.
    const struct {
        float framesPerSecond;
        float before, after;  // seconds of play just before and just after frame 12
    } cases[] = {{30, 0.38f, 0.42f}, {60, 0.18f, 0.22f}, {15, 0.78f, 0.82f}};
    for (auto [framesPerSecond, before, after] : cases) {
        Striker& striker = Attacker(1, 12, framesPerSecond);
        RunFor(before);
        EXPECT_EQ(striker.strikes, 0) << framesPerSecond << " frames a second";
        RunFor(after - before);
        EXPECT_EQ(striker.strikes, 1) << framesPerSecond << " frames a second";
        engine::DestroyNow(striker.object());
    }
}

// A state tells its end as the graph leaves it, by the identifier that it carries: a cheer held past its clip tells
// nothing until the graph leads on.
TEST_F(SlowFrames, TellTheEndOfAClipAsItsStateIsLeft) {
    engine::AnimationClip &clip = engine::MakeAsset<engine::AnimationClip>(),
                          &stand = engine::MakeAsset<engine::AnimationClip>();
    clip.length = 0.5f;
    stand.length = 1;
    engine::AnimatorGraph::State cheer{.name = "Cheer", .clip = clip};
    cheer.behaviours.push_back(Entry<AnimationClipEndBehaviour>(
        "Wobbletons.AnimationClipEndBehaviour", [](AnimationClipEndBehaviour& end) { end._clipIdentifier = "Win"; }));
    engine::AnimatorGraph& graph = engine::MakeAsset<engine::AnimatorGraph>();
    graph.parameters = {{.name = "Done", .kind = engine::AnimatorGraph::Parameter::Kind::Bool}};
    // The transition has a condition and no exit time, so Cheer holds after its clip until Done is
    // set. The 1.5 seconds run below are three times the clip's length.
    graph.layers = {{.states = {cheer, {.name = "Stand", .clip = stand}},
                     .transitions = {{.from = "Cheer", .to = "Stand", .conditions = {{.parameter = "Done"}}}}}};
    engine::SceneObject& hero = engine::SceneObject::Create("Hero");
    const EndListener& listener = hero.AddComponent<EndListener>();
    engine::Animator& animator = hero.AddComponent<engine::Animator>();
    animator.SetGraph(graph);
    RunFor(1.5f);
    EXPECT_TRUE(listener.heard.empty()) << "the clip has played through, and the state holds";
    animator.SetBool("Done", true);
    RunFor(0.5f);
    EXPECT_EQ(listener.heard, std::vector<std::string>{"Win"});
}

struct Heroes : testing::Test, rig::TestEngine {};

// The level's hero is the roster's last of its kind; the other kinds' places are emptied, so a roster serves once.
TEST_F(Heroes, GivesTheLastHeroOfTheLevelsKindAndLetsTheOthersGo) {
    CharacterList& roster = engine::SceneObject::Create("Session").AddComponent<CharacterList>();
    std::vector<engine::Ref<CharacterData>> heroes;
    for (WobbletonType type : {WobbletonType::RAKKLE, WobbletonType::TAMSEL, WobbletonType::RAKKLE}) {
        CharacterData& hero = engine::MakeAsset<CharacterData>();
        hero.type = type;
        heroes.emplace_back(hero);
    }
    // The hero played takes its clips out of its holder, whose copy goes at once; the others' clips stay unloaded.
    engine::AnimatorOverrideSet& clips = engine::MakeAsset<engine::AnimatorOverrideSet>();
    engine::SceneObject& holder = engine::SceneObject::Create("Clips");
    holder.AddComponent<AnimationHolder>()._animations = clips;
    heroes[0]->_animationHolder = holder;
    heroes[2]->_animationHolder = holder;
    // The roster gets its own copy of the list, so the local one still holds all three heroes to
    // compare with once places have been emptied.
    roster._characterList = heroes;
    EXPECT_EQ(roster.GetCharacter(WobbletonType::RAKKLE), heroes[2]);
    EXPECT_EQ(heroes[2]->animation, &clips);
    // The earlier hero of the same kind keeps its place in the list, but its clips are not taken
    // out, because only the hero handed over needs them.
    EXPECT_FALSE(heroes[0]->animation);
    EXPECT_EQ(engine::FindComponents<AnimationHolder>().size(), 1u);
    EXPECT_EQ(roster._characterList, (std::vector<engine::Ref<CharacterData>>{heroes[0], nullptr, heroes[2]}));
    // The first call emptied this kind's place, so asking for it now finds nobody.
    EXPECT_FALSE(roster.GetCharacter(WobbletonType::TAMSEL));
}

// The fill starts full when the hero is handed over, shrinks with a longer cooldown, and is left as it was once the
// cooldown is over. An empty hero changes nothing.
TEST_F(Heroes, ShowsAHerosChangeCooldownOnItsPortrait) {
    engine::SceneObject& holder = engine::SceneObject::Create("Portrait");
    holder.AddComponent<engine::Image>();
    UICharacterPortrait& portrait = holder.AddComponent<UICharacterPortrait>();
    engine::Image& fill = engine::SceneObject::Create("Cooldown").AddComponent<engine::Image>();
    portrait._portraitCooldown = fill;
    CharacterData& hero = engine::MakeAsset<CharacterData>();
    hero.portrait = engine::MakeAsset<engine::Sprite>();
    // Emptied first, so that the full fill seen below can only come from the change of hero.
    fill.fillAmount = 0;
    portrait.ChangeCharacter(hero);
    EXPECT_EQ(fill.fillAmount, 1);

    // The fill is 1 - cooldown / 30: 15 gives 0.5, 30 gives 0 and 6 gives 0.8. The order of the
    // cases matters, because a cooldown of 0 or less leaves the fill alone, and the 0 expected
    // there is what the case of 30 left behind.
    const struct {
        float cooldown, fill;
    } cases[] = {{15, 0.5f}, {30, 0}, {0, 0}, {-1, 0}, {6, 0.8f}};
    for (auto [cooldown, shown] : cases) {
        hero.changeCooldown = cooldown;
        Step();
        EXPECT_FLOAT_EQ(fill.fillAmount, shown) << "cooldown " << cooldown;
    }
    portrait.ChangeCharacter({});
    EXPECT_EQ(portrait._characterData, &hero);
}

// Wherever the hero above it goes, its shadow is back on the ground by the frame's end, across from where it stands.
TEST_F(Heroes, KeepsTheHerosShadowOnTheGround) {
    engine::SceneObject& hero = engine::SceneObject::Create("Hero");
    engine::SceneObject& shadow = engine::SceneObject::Create("Shadow");
    // As a child the shadow is carried along by each move of the hero, height included. The step
    // then has to set its height in the world again while x and z still follow the hero.
    shadow.transform().SetParent(hero.transform());
    shadow.AddComponent<CharacterShadow>();
    for (const engine::Vec3 place : {engine::Vec3{0, 0.8f, 0}, engine::Vec3{1.5f, -2, 3}}) {
        hero.transform().SetPosition(place);
        Step();
        const engine::Vec3 at = shadow.transform().position();
        EXPECT_NEAR(at.x, place.x, 1e-5f);
        EXPECT_NEAR(at.y, CharacterShadow::kGroundHeight, 1e-5f);
        EXPECT_NEAR(at.z, place.z, 1e-5f);
    }
}

// A bar over a loadout builds a portrait a hero as it is made, and later hands each portrait the hero of its place: a
// shorter team, or an empty place, leaves the rest as they were. Gone, it hears no more.
TEST_F(Heroes, FollowsTheTeamOfItsLoadoutPortraitByPortrait) {
    std::vector<engine::Ref<CharacterData>> heroes;
    for (int hero = 0; hero < 5; ++hero) heroes.emplace_back(engine::MakeAsset<CharacterData>());
    CharacterLoadout& loadout = engine::SceneObject::Create("Loadout").AddComponent<CharacterLoadout>();
    loadout._characterLoadout = {heroes[0], heroes[1], heroes[2]};
    engine::SceneObject& pattern = engine::SceneObject::Create("Portrait");
    pattern.AddComponent<engine::Image>();
    pattern.AddComponent<UICharacterPortrait>();
    engine::SceneObject& barObject = engine::SceneObject::Create("Team");
    // The bar builds its portraits when it becomes active, so it is kept inactive until its
    // loadout and its template are set.
    barObject.SetActive(false);
    // A child already under the bar has to be cleared before the portraits are built. It carries
    // no portrait, and the check below reads one from every child.
    barObject.AddChild("Leftover");
    UICharacterLoadout& bar = barObject.AddComponent<UICharacterLoadout>();
    bar._characterListContainer = loadout.object();
    bar._characterPortraitTemplate = pattern;
    barObject.SetActive(true);
    const auto shown = [&bar] {
        std::vector<engine::Ref<CharacterData>> heroes;
        for (const engine::Ref<engine::Transform>& child : bar.transform().Children())
            heroes.push_back(child->object().RequireComponent<UICharacterPortrait>().characterData());
        return heroes;
    };
    EXPECT_EQ(shown(), loadout._characterLoadout);

    // The changes build on one another. Two heroes leave the third portrait with heroes[2]. The
    // next team has an empty second place, so heroes[4] stays there, and its fourth hero finds no
    // portrait, since only three were built. An empty team changes nothing.
    const struct {
        std::vector<engine::Ref<CharacterData>> team, shown;
    } changes[] = {
        {{heroes[3], heroes[4]}, {heroes[3], heroes[4], heroes[2]}},
        {{heroes[0], nullptr, heroes[1], heroes[4]}, {heroes[0], heroes[4], heroes[1]}},
        {{}, {heroes[0], heroes[4], heroes[1]}},
    };
    for (const auto& [team, expected] : changes) {
        loadout.SetCharacterLoadout(team);
        EXPECT_EQ(shown(), expected) << team.size() << " heroes";
    }
    // Writing the field directly raises no event, unlike SetCharacterLoadout, so the new hero
    // shows only because Reveal reads the loadout again.
    loadout._characterLoadout = {heroes[2]};
    bar.Reveal();
    EXPECT_EQ(shown().front(), heroes[2]);

    engine::DestroyNow(barObject);
    // The loadout outlives the bar, so a handler left behind would be called for an object that is
    // gone.
    EXPECT_EQ(loadout.EventCharacterUpdate.HandlerCount(), 0);
}

// A hit and a shield each block harm on their own, and ending one must not lift the other. From 3,
// the first hit leaves 2 and the next is refused. With the hit's protection over, the shield still
// refuses; once it is down, a hit leaves 1.
TEST(TeamHealth, KeepsAShieldUpWhenTheHitInvulnerabilityEnds) {
    TeamHealth health(3);
    EXPECT_TRUE(health.Hurt(1));
    EXPECT_FALSE(health.Hurt(1)) << "just hit";
    health.SetShield(true);
    health.EndHitInvulnerability();
    EXPECT_FALSE(health.Hurt(1)) << "the shield is still up";
    health.SetShield(false);
    EXPECT_TRUE(health.Hurt(1));
    EXPECT_EQ(health.current(), 1);

    health.EndHitInvulnerability();
    // No cap applies: 1 + 5 = 6, twice the 3 that the team started with.
    health.Heal(5);
    EXPECT_EQ(health.current(), 6) << "healing may pass the starting health";
}

}  // namespace
}  // namespace Wobbletons
