#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <set>

#include "games/lanedefence/Register.h"
#include "games/lanedefence/animation/AnimationBehaviours.h"
#include "games/lanedefence/app/GameController.h"
#include "games/lanedefence/app/GameData.h"
#include "games/lanedefence/attributes/AttributeSystem.h"
#include "games/lanedefence/audio/GameAudio.h"
#include "games/lanedefence/board/Direction.h"
#include "games/lanedefence/board/Lane.h"
#include "games/lanedefence/board/LaneSystem.h"
#include "games/lanedefence/board/MovingTiles.h"
#include "games/lanedefence/board/TileActor.h"
#include "games/lanedefence/cutscenes/PlayableSequence.h"
#include "games/lanedefence/effects/CurveAnimators.h"
#include "games/lanedefence/effects/SmallBehaviours.h"
#include "games/lanedefence/effects/SortingLayers.h"
#include "games/lanedefence/effects/VFXPlayers.h"
#include "games/lanedefence/enemies/EnemyActor.h"
#include "games/lanedefence/enemies/EnemyData.h"
#include "games/lanedefence/enemies/EnemyStates.h"
#include "games/lanedefence/enemies/EnemyStatus.h"
#include "games/lanedefence/enemies/EnemySystem.h"
#include "games/lanedefence/enemies/EnemyThrower.h"
#include "games/lanedefence/heroes/AttackSystem.h"
#include "games/lanedefence/heroes/CharacterActor.h"
#include "games/lanedefence/heroes/CharacterData.h"
#include "games/lanedefence/heroes/CharacterProjectile.h"
#include "games/lanedefence/heroes/CharacterSystem.h"
#include "games/lanedefence/heroes/HeroWidgets.h"
#include "games/lanedefence/heroes/UICharacterPortrait.h"
#include "games/lanedefence/levels/LevelContainer.h"
#include "games/lanedefence/levels/LevelData.h"
#include "games/lanedefence/map/LevelMarker.h"
#include "games/lanedefence/powerups/PowerUps.h"
#include "games/lanedefence/progress/StoredProgress.h"
#include "games/lanedefence/score/FrenzySystem.h"
#include "games/lanedefence/score/ScorePopOut.h"
#include "games/lanedefence/score/ScoreSystem.h"
#include "games/lanedefence/screens/UIHealthTracker.h"
#include "games/lanedefence/session/CameraController.h"
#include "games/lanedefence/session/GameSession.h"
#include "games/lanedefence/session/GameSessionController.h"
#include "games/lanedefence/session/GameSessionSetup.h"
#include "games/lanedefence/session/GameTime.h"
#include "games/lanedefence/session/Timer.h"
#include "games/lanedefence/skills/PassiveSkills.h"
#include "games/lanedefence/skills/SkillData.h"
#include "games/lanedefence/skills/SkillNotification.h"
#include "games/lanedefence/skills/SpecialSkills.h"
#include "games/lanedefence/skills/SpecialVisuals.h"
#include "games/lanedefence/skills/ThrowEffect.h"
#include "games/lanedefence/skills/TimedEffects.h"
#include "games/lanedefence/tutorials/Lessons.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorGraph.h"
#include "platform/animation/Timeline.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/math/Quat.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/Texture.h"
#include "platform/scene/Asset.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "testing/fixture/TestEngine.h"

namespace Wobbletons {
namespace {

using testing::ElementsAre;

constexpr int kLaneTiles = 5;  ///< The length of each lane that a session test lays.

struct Session : testing::Test, rig::TestEngine {
    Session() : TestEngine({Register}) {
        engine::SceneObject& made = engine::SceneObject::Create("Session");
        session = &made.AddComponent<GameSession>();
        made.AddComponent<LaneSystem>();
        session->AddStateChangeListener({session, [this](GameState state) { heard.push_back(state); }});
        level = &engine::MakeAsset<LevelData>();
        Step();
        heard.clear();
    }

    GameSessionData Data() const { return {.levelData = *level}; }

    /// The session's lane system with plain lane and tile templates, and a lane of `kLaneTiles` toward each of `open`,
    /// which the level opens.
    LaneSystem& WithLanes(std::initializer_list<Direction> open) {
        LaneSystem& lanes = *session->object().GetComponent<LaneSystem>();
        lanes._laneTemplate = engine::SceneObject::Create("LaneTemplate");
        lanes._laneTemplate->AddComponent<Lane>();
        lanes._tileTemplate = engine::SceneObject::Create("TileTemplate");
        lanes._tileTemplate->AddComponent<TileActor>();
        const struct {
            Direction direction;
            int LaneSystem::* length;
            bool LevelData::* opened;
        } fields[] = {{Direction::Up, &LaneSystem::lengthUp, &LevelData::_up},
                      {Direction::Down, &LaneSystem::lengthDown, &LevelData::_down},
                      {Direction::Left, &LaneSystem::lengthLeft, &LevelData::_left},
                      {Direction::Right, &LaneSystem::lengthRight, &LevelData::_right}};
        for (const Direction direction : open) {
            for (const auto& field : fields) {
                if (field.direction != direction) continue;
                lanes.*field.length = kLaneTiles;
                level->*field.opened = true;
            }
        }
        return lanes;
    }

    /// An enemy system on the session whose enemies are plain actors.
    EnemySystem& WithEnemies() {
        EnemySystem& enemies = session->object().AddComponent<EnemySystem>();
        enemies._actorEnemyTemplate = engine::SceneObject::Create("Muffin");
        enemies._actorEnemyTemplate->AddComponent<EnemyActor>();
        return enemies;
    }

    /// A character system on the session with a plain actor, started with the first hero of `team` in play.
    CharacterSystem& StartTeam(const std::vector<engine::Ref<CharacterData>>& team) {
        CharacterSystem& heroes = session->object().AddComponent<CharacterSystem>();
        engine::SceneObject& actorTemplate = engine::SceneObject::Create("Hero");
        actorTemplate.AddComponent<engine::SpriteRenderer>();
        actorTemplate.AddComponent<CharacterActor>();
        heroes._characterTemplate = actorTemplate;
        heroes._characterList = team;
        GameSessionData data = Data();
        data.character = team.front();
        session->InitializeSession(data);
        session->StartSession();
        Step();
        return heroes;
    }

    /// A special skill system on the started session, with that cooldown.
    SpecialSkillSystem& StartWithSpecial(float cooldownSeconds) {
        SpecialSkillSystem& special = session->object().AddComponent<SpecialSkillSystem>();
        special._cooldownSeconds = cooldownSeconds;
        session->InitializeSession(Data());
        session->StartSession();
        Step();
        return special;
    }

    /// A hero whose special is open from the start; with `sparkles` it has the charge visual that arms it, and with
    /// `scene` the special plays that scene.
    static CharacterData& HeroWithSpecial(bool sparkles = true, engine::SceneObject* scene = nullptr) {
        SkillData& blast = engine::MakeAsset<SkillData>();
        blast._isLevelForced = true;
        CharacterData& hero = engine::MakeAsset<CharacterData>();
        hero._skillSpecial = blast;
        if (scene) hero._specialSequence = *scene;
        if (sparkles) hero._vfxSpecialCharge = engine::SceneObject::Create("Sparkles");
        return hero;
    }

    GameSession* session = nullptr;
    LevelData* level = nullptr;
    std::vector<GameState> heard;
};

TEST_F(Session, InitialisesOnTheNextFrameAndStartsAfterItInTheSameFrame) {
    session->InitializeSession(Data());
    session->StartSession();
    EXPECT_THAT(heard, ElementsAre(GameState::INITIALIZING));
    Step();
    EXPECT_THAT(heard,
                ElementsAre(GameState::INITIALIZING, GameState::INITIALIZED, GameState::STARTING, GameState::STARTED));
    EXPECT_NE(session->GetSessionSystem<LaneSystem>(), nullptr);
}

// With an opening scene the level waits: the scene plays a moment after the session is made, and its own bindings
// start the session.
TEST_F(Session, PlaysTheLevelsOpeningSceneAMomentAfterTheSessionIsMadeAndLeavesTheStartToIt) {
    engine::SceneObject& controllerObject = engine::SceneObject::Create("SessionController");
    GameSessionController& controller = controllerObject.AddComponent<GameSessionController>();
    controller._session = *session;
    PlayableSequence& opening = engine::SceneObject::Create("Opening").AddComponent<PlayableSequence>();
    controller._introSequence = opening;
    int plays = 0;
    opening.EventSequencePlay.Add(&opening, [&plays] { ++plays; });
    engine::Time::SetScale(0);  // the stopped clock of a level that waits for its opening
    GameSessionData data = Data();
    controller.StartSession(data);
    RunFor(1.2f);
    EXPECT_EQ(plays, 0);
    EXPECT_THAT(heard, ElementsAre(GameState::INITIALIZING, GameState::INITIALIZED, GameState::STARTING));
    RunFor(0.1f);
    EXPECT_EQ(plays, 1);
    EXPECT_THAT(heard, ElementsAre(GameState::INITIALIZING, GameState::INITIALIZED, GameState::STARTING));
}

TEST_F(Session, WithoutALevelStaysReadyAndAStartDoesNothing) {
    session->InitializeSession({});
    session->StartSession();
    Step();
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(session->state(), GameState::READY);
    EXPECT_EQ(session->GetSessionSystem<LaneSystem>(), nullptr);
}

TEST_F(Session, EndsOnceAndRunsTheClockAgain) {
    session->InitializeSession(Data());
    session->StartSession();
    Step();
    heard.clear();
    session->EndGame(-1);
    session->EndGame(3);
    EXPECT_THAT(heard, ElementsAre(GameState::ENDING, GameState::ENDED));
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_EQ(engine::Time::FixedStep(), 0.02f);
}

TEST_F(Session, TestersRestartWithoutKeepingAResultAndStartAgainOnlyOnceItIsOver) {
    engine::SceneObject& scene = engine::SceneObject::Create("Scene");
    scene.AddComponent<GameData>();
    scene.AddComponent<GameSessionTest>()._gameSessionData = Data();
    GameSessionController& controller = scene.AddComponent<GameSessionController>();
    controller._session = *session;
    Step();
    Step();
    ASSERT_EQ(session->state(), GameState::STARTED);
    heard.clear();

    controller.ButtonStartSession();  // a running level is not started over
    Step();
    EXPECT_TRUE(heard.empty());

    controller.ButtonRestart();
    EXPECT_THAT(heard, ElementsAre(GameState::ENDING, GameState::ENDED));
    EXPECT_FALSE(engine::StoredSettings::Has(StoredProgress::Key(level->ToString())));
    EXPECT_EQ(StoredProgress::LoadProgress(30), 0);

    heard.clear();
    controller.ButtonStartSession();
    Step();
    EXPECT_THAT(heard,
                ElementsAre(GameState::INITIALIZING, GameState::INITIALIZED, GameState::STARTING, GameState::STARTED));
}

TEST_F(Session, ResumesToTheClockOfTheFirstPause) {
    engine::Time::SetScale(0.5f);
    session->PauseGame();
    session->PauseGame();
    EXPECT_EQ(engine::Time::Scale(), 0);
    session->ResumeGame();
    EXPECT_EQ(engine::Time::Scale(), 0.5f);
    EXPECT_EQ(session->state(), GameState::STARTED);
}

TEST_F(Session, AttributesAddFlatAmountsAndSharesOfTheBase) {
    using namespace Attribute;
    AttributeSystem& system = session->object().AddComponent<AttributeSystem>();
    AttributeBase& range = engine::MakeAsset<AttributeBase>();
    range._id = "range";
    range._value = 10;
    const auto modifier = [&range](bool flat, float value) -> AttributeModifier& {
        AttributeModifier& made = engine::MakeAsset<AttributeModifier>();
        made._targetAttribute = range;
        made._isFlatModifier = flat;
        made._modifier = value;
        return made;
    };
    AttributeModifier& plusOne = modifier(true, 1);
    system.AddModifier(plusOne);
    system.AddModifier(modifier(true, 1));
    system.AddModifier(modifier(false, 0.5f));
    EXPECT_EQ(system.EvaluateValue(range), 17);  // a share scales the base, never the flat part
    system.RemoveModifier(plusOne);              // takes every flat modifier of the attribute
    EXPECT_EQ(system.EvaluateValue(range), 15);
    system.AddModifier(modifier(false, -1.5f));
    EXPECT_EQ(system.EvaluateValue(range), 0);
    AttributeBase& twin = engine::MakeAsset<AttributeBase>();
    twin._id = "range";
    twin._value = 99;  // the first asset of an id gives the base
    system.ClearModifiers();
    EXPECT_EQ(system.EvaluateValue(twin), 10);
    EXPECT_EQ(twin.GetValue(), 10);

    AttributeTest& probe = session->object().AddComponent<AttributeTest>();
    probe.EvaluateAttribute();  // nothing to evaluate yet
    EXPECT_EQ(probe._value, 0);
    probe._target = twin;
    system.AddModifier(modifier(true, 2));
    session->object().Send("EvaluateAttribute");
    EXPECT_EQ(probe._value, 12);  // through the system, by the id that the two assets share
}

// A level readies its enemy kinds once, one place for each row of its table, each with the clips of its holder.
TEST_F(Session, ReadiesTheLevelsEnemyKindsWithTheirClipsAndLetsTheOthersGo) {
    EnemyList& kinds = session->object().AddComponent<EnemyList>();
    const auto kind = [](EnemyType type) -> EnemyData& {
        EnemyData& made = engine::MakeAsset<EnemyData>();
        made._type = type;
        return made;
    };
    EnemyData& muffin = kind(EnemyType::MUFFIN);
    EnemyData& meatball = kind(EnemyType::MEATBALL);
    EnemyData& mummy = kind(EnemyType::MUMMY);
    engine::AnimatorOverrideSet& clips = engine::MakeAsset<engine::AnimatorOverrideSet>();
    engine::SceneObject& holder = engine::SceneObject::Create("MuffinClips");
    holder.AddComponent<AnimationHolder>()._animations = clips;
    muffin._animationsHolder = holder;
    engine::AnimatorOverrideSet& own = engine::MakeAsset<engine::AnimatorOverrideSet>();
    mummy._animations = own;  // no holder: its own set stays
    kinds._enemyList = {muffin, meatball, mummy};
    level->_spawnDetails.spawnTable = {
        {.enemy = EnemyType::MUMMY}, {.enemy = EnemyType::ANGRY_MUFFIN}, {.enemy = EnemyType::MUFFIN}};

    kinds.PrepareList(*level);
    EXPECT_EQ(kinds._enemyList, (std::vector<engine::Ref<EnemyData>>{muffin, nullptr, mummy}));
    EXPECT_EQ(muffin._animations.Get(), &clips);
    EXPECT_EQ(mummy._animations.Get(), &own);
    EXPECT_EQ(engine::FindComponents<AnimationHolder>().size(), 1u);  // the copy went at once
    EXPECT_EQ(kinds.GetEnemy(EnemyType::MUFFIN), &muffin);
    EXPECT_EQ(kinds.GetEnemy(EnemyType::MUMMY), &mummy);
    EXPECT_EQ(kinds.GetEnemy(EnemyType::MEATBALL), nullptr);
}

TEST_F(Session, StartsTheLevelOfWhateverStandsForOneOnTheMap) {
    engine::SceneObject& controllerObject = engine::SceneObject::Create("Controller");
    GameController& controller = controllerObject.AddComponent<GameController>();
    GameSessionSetup& setup = controllerObject.AddComponent<GameSessionSetup>();
    LevelSelectController& select = engine::SceneObject::Create("Map").AddComponent<LevelSelectController>();
    select._isActive = true;
    int raised = 0;
    select.EventLevelSelected.Add(session, [&raised](engine::SceneObject&) { ++raised; });

    engine::SceneObject& blank = engine::SceneObject::Create("Blank");
    select.OnObjectSelected(blank);  // stands for no level: told of, nothing chosen
    EXPECT_EQ(raised, 1);
    EXPECT_FALSE(setup.GetGameSessionData().levelData);

    engine::SceneObject& door = engine::SceneObject::Create("Door");
    door.AddComponent<LevelContainer>().SetLevel(*level);
    select.OnObjectSelected(door);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(setup.GetGameSessionData().levelData.Get(), level);

    LevelData& other = engine::MakeAsset<LevelData>();
    door.GetComponent<LevelContainer>()->SetLevel(other);
    select.OnObjectSelected(door);  // one choice a scene
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(setup.GetGameSessionData().levelData.Get(), level);
    EXPECT_EQ(controller.GetComponent<ILevelGetter>(), nullptr);
    EXPECT_EQ(session->GetComponent<ILevelGetter>().Get(), session);
}

// A press and a release on an enabled marker each open the selection above it, closed meanwhile or not.
TEST_F(Session, ReopensTheMapsSelectionAtEachPressAndReleaseOfAnEnabledMarker) {
    engine::SceneObject::Create("Keeper").AddComponent<GameData>();
    engine::StoredSettings::SetInt(StoredProgress::Key("CHEAT"), 1);  // every marker enabled
    LevelSelectController& select = engine::SceneObject::Create("Map").AddComponent<LevelSelectController>();
    engine::SceneObject& markerObject = engine::SceneObject::Create("Marker");
    markerObject.transform().SetParent(select.transform());
    LevelMarker& marker = markerObject.AddComponent<LevelMarker>();
    marker.SetLevel(*level);
    ASSERT_TRUE(marker.isEnabled());
    marker.Press();
    EXPECT_TRUE(select.isActive());
    select.SetActive(false);  // as the intro does
    marker.Release();
    EXPECT_TRUE(select.isActive());
}

// The next level opens after its wait with its unlock's sparkles, and can be chosen a moment later; on the next visit
// it stands open at once, with its glow.
TEST_F(Session, UnlocksTheNextLevelWithItsSparklesAndOpensItAtOnceOnTheNextVisit) {
    engine::SceneObject::Create("Keeper").AddComponent<GameData>();
    level->_levelNumber = 1;
    const auto visit = [this]() -> LevelMarker& {
        engine::SceneObject& made = engine::SceneObject::Create("Marker");
        LevelMarker& marker = made.AddComponent<LevelMarker>();
        marker._delay = marker._clickableDelay = 0.5f;
        marker._markerGlow = made.AddChild("Glow");
        marker._markerUnlocked = made.AddChild("Unlocked");
        marker._markerUnlocked->AddComponent<engine::ParticleSystem>(
            [](engine::ParticleSystem& sparkles) { sparkles.playOnEnable = false; });
        marker.SetLevel(*level);
        marker.CheckProgress();
        return marker;
    };
    engine::Time::SetScale(1);
    LevelMarker& first = visit();
    EXPECT_FALSE(first.isEnabled());
    RunFor(0.6f);
    EXPECT_TRUE(first._markerUnlocked->GetComponent<engine::ParticleSystem>()->IsPlaying());
    EXPECT_EQ(engine::StoredSettings::GetInt(StoredProgress::Key("LevelUnlocked1")), 1);
    EXPECT_FALSE(first.isEnabled()) << "not before its moment";
    RunFor(0.6f);
    EXPECT_TRUE(first.isEnabled());

    LevelMarker& again = visit();
    EXPECT_TRUE(again.isEnabled());
    EXPECT_TRUE(again._markerGlow->activeSelf());
    EXPECT_FALSE(again._markerUnlocked->GetComponent<engine::ParticleSystem>()->IsPlaying());
}

// A kill's points show for as long as the pop-out's own fade lasts, and go when its template says.
TEST_F(Session, KeepsAScorePopOutUntilItsFadeEnds) {
    engine::SceneObject& made = engine::SceneObject::Create("ScorePop");
    const engine::Ref<engine::SceneObject> shown = made;
    engine::TextMesh& text = made.AddComponent<engine::TextMesh>();
    ScorePopOut& pop = made.AddComponent<ScorePopOut>();
    FadeController& fade = made.AddComponent<FadeController>();
    fade._duration = 1.5f;
    fade._curve = engine::Curve::Linear(0, 1, 1, 0);
    DestroyThis& end = made.AddComponent<DestroyThis>();
    fade.EventFadeComplete.Add(&end, &DestroyThis::Destroy);
    engine::Time::SetScale(1);
    pop.Initialize({}, 50);
    EXPECT_EQ(text.text, "50");
    RunFor(1);
    ASSERT_TRUE(shown);
    EXPECT_NEAR(text.color.a, 1 - 1 / 1.5f, 0.05f);
    RunFor(0.6f);
    EXPECT_FALSE(shown);
}

TEST_F(Session, TimersCountTheirOwnClockAndAnEmptyOneNeverFires) {
    engine::SceneObject& holder = engine::SceneObject::Create("Timers");
    int ended[3] = {};
    Timer* timers[3];
    for (int index = 0; index < 3; ++index) {
        timers[index] = &holder.AddComponent<Timer>();
        timers[index]->EventTimerEnd.Add(holder, [&ended, index] { ++ended[index]; });
    }
    engine::Time::SetScale(0.001f);
    timers[0]->StartTimer(1.25f, false);  // real time: on time even on the stopped clock
    timers[1]->StartTimer(1, true);       // game time: a thousand times longer
    timers[2]->StartTimer(0, false);
    RunFor(1.3f);
    EXPECT_EQ(ended[0], 1);
    EXPECT_EQ(ended[1], 0);
    EXPECT_EQ(ended[2], 0);
    Timer& idle = holder.AddComponent<Timer>();
    int told = 0;
    idle.EventTimerEnd.Add(holder, [&told] { ++told; });
    idle.EndTimer();
    EXPECT_EQ(told, 1);
    EXPECT_EQ(CameraResolution::SizeFor(1920, 1080), 2);
    EXPECT_EQ(CameraResolution::SizeFor(1500, 1000), 2.5f);
}

// A freeze counts game time, holds its count through a pause, and goes once it is over.
TEST_F(Session, FreezesForItsTimeOfGameClockAndGoesAtItsEnd) {
    engine::SceneObject& enemy = engine::SceneObject::Create("Enemy");
    engine::Time::SetScale(1);
    FreezeEffect& freeze = enemy.AddComponent<FreezeEffect>();
    freeze.Initialize(true);
    freeze.StartEffect(1.5f);
    RunFor(1);
    freeze.Pause();
    RunFor(2);
    EXPECT_TRUE(enemy.GetComponent<FreezeEffect>());
    freeze.Resume();
    RunFor(0.4f);
    EXPECT_TRUE(enemy.GetComponent<FreezeEffect>());
    RunFor(0.2f);
    EXPECT_FALSE(enemy.GetComponent<FreezeEffect>());
}

TEST_F(Session, FinishesTheLeftEnemiesOneADelayApart) {
    EnemyPostGameKill& finisher = engine::SceneObject::Create("Finisher").AddComponent<EnemyPostGameKill>();
    finisher._delay = 0.5f;
    std::vector<EnemyActor*> enemies;
    for (int index = 0; index < 3; ++index)
        enemies.push_back(&engine::SceneObject::Create("Enemy").AddComponent<EnemyActor>());
    std::vector<float> told;
    finisher.EventEnemyKilled.Add(finisher.object(), [&told](EnemyActor&) { told.push_back(engine::Time::Now()); });
    engine::Time::SetScale(1);
    const float start = engine::Time::Now();
    finisher.Initialize(enemies);
    RunFor(2);
    ASSERT_EQ(told.size(), 3u);
    EXPECT_NEAR(told[0] - start, 0, 0.1f);  // a frame or two late each period
    EXPECT_NEAR(told[1] - start, 0.5f, 0.1f);
    EXPECT_NEAR(told[2] - start, 1, 0.1f);
    EXPECT_FALSE(finisher.isActive());
}

// The lassoed enemy rises, jumps above its target and lands on it, on real time while the clock stands, and the
// time freeze gives the clock back once its time is up.
TEST_F(Session, ThrowsALassoedEnemyOntoItsTargetWhileTheTimeFreezeHolds) {
    engine::SceneObject& thrown = engine::SceneObject::Create("Thrown");
    thrown.AddComponent<EnemyActor>();
    thrown.transform().SetPosition({-3, 0, 0});
    engine::SceneObject& target = engine::SceneObject::Create("Target");
    EnemyActor& struck = target.AddComponent<EnemyActor>();
    target.transform().SetPosition({0, 2.5f, 0});
    TimeFreezeSequencePlayer& freeze = target.AddComponent<TimeFreezeSequencePlayer>();
    freeze._duration = 1.8f;
    int ended = 0;
    freeze.PlaySequence({target, [&ended] { ++ended; }});
    EXPECT_EQ(engine::Time::Scale(), 0);
    EnemyLassoed& lasso = thrown.AddComponent<EnemyLassoed>();
    lasso._lassoObject = engine::SceneObject::Create("Loop");
    lasso._rope = engine::SceneObject::Create("Rope");
    Step();
    EXPECT_FALSE(lasso._rope->activeSelf());
    ThrowEffect& effect = thrown.AddComponent<ThrowEffect>();
    effect.Initialize(struck);
    // The lasso shows once the wait is down to its last 0.2 s, its rope reaching from the enemy to the hero's hand.
    RunFor(0.05f);
    EXPECT_FALSE(lasso.isActive());
    RunFor(0.15f);
    ASSERT_TRUE(lasso.isActive());
    EXPECT_TRUE(lasso._lassoObject->activeSelf());
    const engine::Vec3 toHand = EnemyLassoed::kHandPoint - thrown.transform().position();
    EXPECT_NEAR(lasso._rope->transform().localScale().x, toHand.Length(), 1e-4f);
    EXPECT_NEAR((lasso._rope->transform().rotation() * engine::Vec3::Right - toHand / toHand.Length()).Length(), 0,
                1e-4f);
    RunFor(0.3f);
    EXPECT_EQ(effect.mode(), ThrowEffect::Mode::Falling);
    EXPECT_FALSE(lasso.isActive());
    EXPECT_FALSE(lasso._rope->activeSelf());
    EXPECT_GT(thrown.transform().position().y, 2.5f);
    RunFor(1.5f);
    EXPECT_EQ(thrown.transform().position(), (engine::Vec3{0, 2.5f, 0}));
    EXPECT_FALSE(thrown.GetComponent<ThrowEffect>());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(engine::Time::Scale(), 1);
}

// A sequence player that is not paused with the game may end meanwhile: the special lands as the game goes on, once
// the pause has given the clock back, and the clock then runs.
TEST_F(Session, LandsASpecialThatEndedDuringAPauseWhenTheGameGoesOn) {
    SpecialSkillSystem& special = StartWithSpecial(6);
    engine::SceneObject& scene = engine::SceneObject::Create("SpecialScene");
    scene.AddComponent<PlayableSequence>();
    special.OnCharacterChange(HeroWithSpecial(true, &scene));
    engine::Time::SetScale(1);  // As the hero's entrance leaves it.
    RunFor(7);

    special.OnSpecialActivated();
    special.OnDirectionInput(Direction::Left);
    EXPECT_EQ(engine::Time::Scale(), 0);
    session->PauseGame();
    special.OnAnimationEnd();
    EXPECT_TRUE(special.isCharging());
    session->ResumeGame();
    EXPECT_FALSE(special.isCharging());
    EXPECT_EQ(special.currentCooldown(), 6);
    EXPECT_EQ(engine::Time::Scale(), 1);
}

// A hero's special scene that carries no sequence plays nothing: each aim lands at once, with the clock running, and
// leaves no copy of the scene behind.
TEST_F(Session, LandsASpecialAtOnceWhenItsSceneHasNoSequence) {
    SpecialSkillSystem& special = StartWithSpecial(1);
    special.OnCharacterChange(HeroWithSpecial(true, &engine::SceneObject::Create("StillScene")));
    engine::Time::SetScale(1);
    int landed = 0;
    special.EventSpecialSkillCompleted.Add(special, [&landed] { ++landed; });
    for (const Direction aim : {Direction::Left, Direction::Up}) {
        RunFor(1.5f);
        special.OnSpecialActivated();
        special.OnDirectionInput(aim);
        EXPECT_FALSE(special.isCharging());
        EXPECT_EQ(engine::Time::Scale(), 1);
    }
    Step();
    EXPECT_EQ(landed, 2);
    for (const engine::Ref<engine::Transform>& child : special.transform().Children())
        EXPECT_EQ(child->object().name().find("StillScene"), std::string::npos) << child->object().name();
}

// The charge visual arms the special: a hero without one presses in vain, even after a hero with one. Each step
// raises the code's event, then the scene's.
TEST_F(Session, ArmsASpecialOnlyWithAChargeVisualAndRaisesEachStepTwice) {
    SpecialSkillSystem& special = StartWithSpecial(1);
    std::vector<std::string> told;
    const auto tell = [&](engine::Event<>& event, const char* name) {
        event.Add(special, [&told, name] { told.push_back(name); });
    };
    tell(special.EventSpecialSkillCharging, "charging");
    tell(special.EventSpecialCharging, "charging (scene)");
    tell(special.EventSpecialSkillActivated, "activated");
    tell(special.EventSpecialActivated, "activated (scene)");

    for (const bool sparkles : {true, false}) {
        told.clear();
        special.OnCharacterChange(HeroWithSpecial(sparkles));
        engine::Time::SetScale(1);
        RunFor(1.5f);
        special.OnSpecialActivated();
        EXPECT_EQ(special.isCharging(), sparkles) << "sparkles " << sparkles;
        special.OnDirectionInput(Direction::Left);
        if (sparkles) {
            EXPECT_THAT(told, ElementsAre("charging", "charging (scene)", "activated", "activated (scene)"));
        } else {
            EXPECT_THAT(told, ElementsAre("charging", "charging (scene)"));
        }
    }
}

// The time freeze counts on real time, but a pause of the game holds it: it neither ends nor lets the clock run
// until the game goes on.
TEST_F(Session, HoldsATimeFreezeThroughAPause) {
    session->InitializeSession(Data());
    session->StartSession();
    Step();
    engine::SceneObject& holder = engine::SceneObject::Create("Freeze");
    TimeFreezeSequencePlayer& freeze = holder.AddComponent<TimeFreezeSequencePlayer>();
    freeze._duration = 1;
    int ended = 0;
    freeze.PlaySequence({holder, [&ended] { ++ended; }});
    RunFor(0.5f);
    session->PauseGame();
    RunFor(2);
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(engine::Time::Scale(), 0);
    session->ResumeGame();
    EXPECT_EQ(engine::Time::Scale(), 0);
    RunFor(0.7f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(engine::Time::Scale(), 1);
}

// The passives' modifiers are in force from the level's set-up, only for those that are open, and all go at its end
// with the passives themselves; a locked passive still runs.
TEST_F(Session, PutsTheOpenPassivesModifiersInForceForTheLevelAndClearsThemAtItsEnd) {
    using namespace Attribute;
    AttributeSystem& attributes = session->object().AddComponent<AttributeSystem>();
    AttributeBase& chance = engine::MakeAsset<AttributeBase>();
    chance._id = "chance";
    const auto passive = [&chance](const char* name, int forcedLevel, float amount) -> engine::SceneObject& {
        AttributeModifier& modifier = engine::MakeAsset<AttributeModifier>();
        modifier._targetAttribute = chance;
        modifier._isFlatModifier = true;
        modifier._modifier = amount;
        SkillData& skill = engine::MakeAsset<SkillData>();
        skill._skillName = name;
        skill._isLevelForced = true;
        skill._forcedLevel = forcedLevel;
        skill._valuesPerLevel[0]._modifiers = {modifier};
        engine::SceneObject& made = engine::SceneObject::Create(name);
        made.AddComponent<SkillPassiveFabulousFans>()._skillData = skill;
        return made;
    };
    engine::SceneObject& passives = engine::SceneObject::Create("Passives");
    passives.transform().SetParent(session->transform());
    PassiveSkillSystem& system = passives.AddComponent<PassiveSkillSystem>();
    engine::SceneObject& open = passive("Open", 0, 30);
    engine::SceneObject& locked = passive("Locked", -1, 50);
    for (engine::SceneObject* each : {&open, &locked}) {
        each->transform().SetParent(passives.transform());
        system._skillRegistered.emplace_back(*each);
    }
    session->InitializeSession(Data());
    session->StartSession();
    Step();
    EXPECT_EQ(attributes.EvaluateValue(chance), 30);
    session->EndGame(-1);
    Step();
    EXPECT_EQ(attributes.EvaluateValue(chance), 0);
    EXPECT_FALSE(passives.transform().ChildCount());
}

// Only the active hero's attack skill is in force, at its own level; a locked skill brings nothing.
TEST_F(Session, SwapsTheHeroesAttackSkillModifiersAtEveryChange) {
    using namespace Attribute;
    AttributeSystem& attributes = session->object().AddComponent<AttributeSystem>();
    AttributeBase& range = engine::MakeAsset<AttributeBase>();
    range._id = "range";
    range._value = 4;
    attributes.AddAttribute(range);
    AttackSystem& attacks = session->object().AddComponent<AttackSystem>();
    // Each hero's attack gives a level's range: level 0 one tile more, level 1 two more; -1 is locked.
    const auto hero = [&range](int level) -> CharacterData& {
        SkillData& skill = engine::MakeAsset<SkillData>();
        skill._isLevelForced = true;
        skill._forcedLevel = level;
        for (int each = 0; each < 2; ++each) {
            AttributeModifier& modifier = engine::MakeAsset<AttributeModifier>();
            modifier._targetAttribute = range;
            modifier._modifier = static_cast<float>(each + 1);
            skill._valuesPerLevel[each]._modifiers = {modifier};
        }
        CharacterData& made = engine::MakeAsset<CharacterData>();
        made._skillAttack = skill;
        return made;
    };
    CharacterData& levelOne = hero(1);
    CharacterData& locked = hero(-1);
    CharacterData& levelZero = hero(0);
    CharacterData& noSkill = engine::MakeAsset<CharacterData>();
    const struct {
        const char* name;
        CharacterData* next;
        float range;
    } changes[] = {
        {"the first hero", &levelOne, 6},  {"to a locked skill", &locked, 4},
        {"to level 0", &levelZero, 5},     {"the same hero again", &levelZero, 5},
        {"back to level 1", &levelOne, 6}, {"to a hero without one", &noSkill, 4},
    };
    for (const auto& change : changes) {
        attacks.OnCharacterChange(*change.next);
        EXPECT_EQ(attributes.EvaluateValue(range), change.range) << change.name;
        EXPECT_EQ(attacks.character(), change.next) << change.name;
    }
    std::vector<Direction> told;
    attacks.EventCharacterAttack.Add(&attacks, [&told](Direction direction) { told.push_back(direction); });
    attacks.PlayerAttack(Direction::Down);
    EXPECT_THAT(told, ElementsAre(Direction::Down));
}

// As the level starts the team bar hears the team, the hero's frenzy visual waits under its holder and the poof plays;
// a pause holds the poof, and the game's return does not start a finished one again. The strike goes out before its
// sound, an intro clears the actor's mark of death, and the last point of health ends the game.
TEST_F(Session, StartsTheHeroWithItsTeamItsFrenzyVisualAndAPoofThatHoldsThroughAPause) {
    AttackSystem& attacks = session->object().AddComponent<AttackSystem>();
    CharacterSystem& heroes = session->object().AddComponent<CharacterSystem>();
    heroes._health = 1;
    engine::SceneObject& actorTemplate = engine::SceneObject::Create("Hero");
    actorTemplate.AddComponent<engine::SpriteRenderer>();
    actorTemplate.AddComponent<CharacterActor>();
    heroes._characterTemplate = actorTemplate;
    engine::SceneObject& poof = engine::SceneObject::Create("Poof");
    engine::ParticleSystem& puff = poof.AddComponent<engine::ParticleSystem>();
    puff.duration = 1;
    puff.unscaledTime = true;  // so that only the pause can hold it
    heroes._vfxPoofTemplate = poof;
    engine::SceneObject& frenzyHolder = engine::SceneObject::Create("Frenzy");
    heroes._characterFrenzyMode = frenzyHolder;
    engine::SceneObject& sounds = engine::SceneObject::Create("Voice");
    engine::AudioSource& voice = sounds.AddComponent<engine::AudioSource>();
    heroes._audioPlayer = voice;
    AudioClipVariation& swish = engine::MakeAsset<AudioClipVariation>();
    swish._audioClips = {engine::AudioClip::Create("swish", 4800, 1, 48000)};
    heroes._audioAttackVariation = swish;

    CharacterData& first = engine::MakeAsset<CharacterData>();
    CharacterData& second = engine::MakeAsset<CharacterData>();
    first._vfxFrenzyModeActivation = engine::SceneObject::Create("Stars");
    heroes._characterList = {first, second};
    engine::SceneObject& portraitTemplate = engine::SceneObject::Create("Portrait");
    portraitTemplate.AddComponent<engine::Image>();
    portraitTemplate.AddComponent<UICharacterPortrait>();
    engine::SceneObject& barObject = engine::SceneObject::Create("Team");
    barObject.SetActive(false);  // so that the bar finds its container as it wakes
    UICharacterLoadout& bar = barObject.AddComponent<UICharacterLoadout>();
    bar._characterListContainer = session->object();
    bar._characterPortraitTemplate = portraitTemplate;
    barObject.SetActive(true);

    GameSessionData data = Data();
    data.character = first;
    session->InitializeSession(data);
    Step();
    // Made, the hero's body stays clear until its hero is put on.
    ASSERT_TRUE(heroes.actor());
    const engine::SpriteRenderer& body = heroes.actor()->object().RequireComponent<engine::SpriteRenderer>();
    EXPECT_EQ(body.color.a, 0);
    session->StartSession();
    Step();
    EXPECT_EQ(body.color.a, 1);
    ASSERT_EQ(bar.transform().Children().size(), 2u);
    EXPECT_EQ(bar.transform().Children()[1]->object().GetComponent<UICharacterPortrait>()->_characterData, &second);
    EXPECT_EQ(frenzyHolder.transform().Children().size(), 1u);

    ASSERT_TRUE(heroes.poof());
    engine::ParticleSystem& copy = *heroes.poof()->GetComponent<engine::ParticleSystem>();
    RunFor(0.3f);
    session->PauseGame();
    const float held = copy.time();
    RunFor(0.5f);
    EXPECT_EQ(copy.time(), held);
    session->ResumeGame();
    RunFor(2);
    EXPECT_FALSE(copy.IsAlive());
    session->PauseGame();
    session->ResumeGame();
    Step();
    EXPECT_FALSE(copy.IsAlive());

    bool soundedFirst = true;
    attacks.EventCharacterAttack.Add(&attacks, [&](Direction) { soundedFirst = voice.IsPlaying(); });
    heroes.actor()->PlayerAttack.Raise(Direction::Left);
    EXPECT_FALSE(soundedFirst);
    EXPECT_TRUE(voice.IsPlaying());

    heroes.actor()->setDead(true);
    heroes.ChangeCharacter(second);
    EXPECT_FALSE(heroes.actor()->isDead());
    heroes.ReceiveDamage();  // without a death animation the game ends at once
    EXPECT_FALSE(second.isAlive);
    EXPECT_EQ(session->state(), GameState::ENDED);
}

// A hit hero blinks while it cannot be hurt, but a hero hidden for its special stays hidden through the special's
// scene, which plays on the stopped clock, and through the blink's end; shown again, it is whole.
TEST_F(Session, KeepsAHitHeroHiddenForItsSpecialWhileItBlinks) {
    CharacterSystem& heroes = StartTeam({engine::MakeAsset<CharacterData>()});
    const engine::SpriteRenderer& body = heroes.actor()->object().RequireComponent<engine::SpriteRenderer>();
    for (const bool endsHidden : {false, true}) {
        heroes.ReceiveDamage();
        ASSERT_TRUE(heroes.actor()->isInvulnerable());
        heroes.OnSpecialSkillActivated();
        GameTime::StopTime();
        for (int frame = 0; frame < 12; ++frame) {
            Step();
            EXPECT_LE(body.color.a, 0) << "frame " << frame;
        }
        GameTime::ResumeTime();
        if (endsHidden) {
            RunFor(2);
            EXPECT_LE(body.color.a, 0);
        }
        heroes.OnSpecialSkillCompleted();
        RunFor(2);
        EXPECT_EQ(body.color.a, 1);
    }
}

// A portrait brings its hero in only when that hero is alive, out of play and not cooling down, while the hero shows,
// and, while the team is locked, only from the third place; the next living hero wraps round to the one in play.
TEST_F(Session, ChangesHeroesByTheTeamsRules) {
    std::vector<engine::Ref<CharacterData>> team;
    std::vector<engine::SceneObject*> portraits;
    for (const char* name : {"Tamsel", "Orlaine", "Pimsy", "Rakkle"}) {
        CharacterData& hero = engine::MakeAsset<CharacterData>();
        hero._wobbletonName = name;
        team.emplace_back(hero);
        engine::SceneObject& portrait = engine::SceneObject::Create(std::string("Portrait") + name);
        portrait.AddComponent<UICharacterPortrait>()._characterData = hero;
        portraits.push_back(&portrait);
    }
    CharacterSystem& heroes = StartTeam(team);
    heroes._cooldown = 10;
    int changes = 0;
    heroes._eventChange.Add(heroes, [&changes] { ++changes; });
    const auto select = [&](int place) {
        heroes.SelectCharacter(*portraits[place]);
        return heroes.activeCharacter()->_wobbletonName;
    };

    EXPECT_EQ(select(0), "Tamsel");  // already in play
    heroes.LockCharacter();
    EXPECT_EQ(select(1), "Tamsel");
    EXPECT_EQ(select(2), "Pimsy");
    EXPECT_EQ(team[0]->changeCooldown, 10);
    heroes.UnlockCharacter();
    EXPECT_EQ(select(0), "Pimsy");  // cooling down
    team[3]->isAlive = false;
    EXPECT_EQ(select(3), "Pimsy");
    heroes.OnSpecialSkillActivated();  // the hero is hidden while its special plays
    EXPECT_EQ(select(1), "Pimsy");
    heroes.OnSpecialSkillCompleted();
    EXPECT_EQ(select(1), "Orlaine");
    EXPECT_EQ(changes, 2);

    heroes.ChangeToNextCharacter();
    EXPECT_EQ(heroes.activeCharacter()->_wobbletonName, "Pimsy");
    heroes.ChangeToNextCharacter();  // past the fallen Rakkle, round to Tamsel
    EXPECT_EQ(heroes.activeCharacter()->_wobbletonName, "Tamsel");
    team[1]->isAlive = team[2]->isAlive = false;
    heroes.ChangeToNextCharacter();  // the only one standing comes in again
    EXPECT_EQ(heroes.activeCharacter()->_wobbletonName, "Tamsel");
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(heroes.actor()->state(), CharacterState::IDLE);  // after its entrance, which it has not
}

// The lesson on changing heroes shows only while a hero may come in: once every other hero has been changed away from,
// it would stop the game for good.
TEST_F(Session, ShowsTheHeroChangesLessonOnlyWhileAHeroMayComeIn) {
    CharacterData& first = engine::MakeAsset<CharacterData>();
    CharacterData& second = engine::MakeAsset<CharacterData>();
    StartTeam({first, second});
    const auto lesson = [] {
        engine::SceneObject& made = engine::SceneObject::Create("ChangeLesson");
        return engine::Ref<CharacterChangeTutorial>(made.AddComponent<CharacterChangeTutorial>(
            [](CharacterChangeTutorial& change) { change._isTimeFrozen = change._isTestMode = true; }));
    };
    const engine::Ref<CharacterChangeTutorial> before = lesson();
    Step();
    before->StartTutorial();
    EXPECT_TRUE(before->isActive());
    before->EndTutorial();
    second.changeCooldown = 10;  // changed away from earlier, it stays out
    const engine::Ref<CharacterChangeTutorial> after = lesson();
    Step();
    after->StartTutorial();
    EXPECT_FALSE(after->isActive());
    EXPECT_FALSE(GameTime::IsStopped());
}

// A level that ends while the special's lesson waits to show leaves it out, so that it cannot stop the result card.
TEST_F(Session, LeavesTheSpecialsLessonOutOnceTheLevelEnds) {
    session->InitializeSession(Data());
    session->StartSession();
    Step();
    engine::SceneObject& canvas = engine::SceneObject::Create("SkillCanvas");
    SkillTutorial& lesson =
        engine::SceneObject::Create("SkillLesson").AddComponent<SkillTutorial>([&canvas](SkillTutorial& made) {
            made._isTimeFrozen = true;
            made._timeDelayedActivation = 0.5f;
            made._canvas = canvas;
        });
    Step();
    lesson.SpecialSkillReady();
    lesson.OnEnemySpawn();
    RunFor(0.2f);
    session->EndGame(3);
    RunFor(0.6f);
    EXPECT_FALSE(lesson.isActive());
    EXPECT_FALSE(canvas.activeSelf());
    EXPECT_FALSE(GameTime::IsStopped());
}

// The news of the win comes a second of real time after the hero's win clip, also while the game's clock stands.
TEST_F(Session, TellsOfTheWinASecondAfterTheHerosCheerEvenWithTheClockStopped) {
    CharacterSystem& heroes = StartTeam({engine::MakeAsset<CharacterData>()});
    int told = 0;
    heroes._eventAnimationWinComplete.Add(heroes, [&told] { ++told; });
    engine::Time::SetScale(0);
    heroes.OnEndGame();  // a hero without clips of its own ends its cheer at once
    RunFor(0.9f);
    EXPECT_EQ(told, 0);
    RunFor(0.2f);
    EXPECT_EQ(told, 1);
}

// A curve animator hands its curve's value on every frame, tells its end once, in the frame in which the time played
// first passes its duration, and then holds the end's value; unscaled, it runs on while the game's clock stands.
TEST_F(Session, PlaysACurveIntoItsTargetAndTellsItsEndOnce) {
    const struct {
        bool timeScaled;
        float scale;
        int completesOnFrame;  // -1: never within the frames run
    } cases[] = {{true, 1, 121}, {false, 0, 121}, {true, 0, -1}};
    for (const auto& c : cases) {
        engine::SceneObject& made = engine::SceneObject::Create("Pop");
        made.AddComponent<ScaleTarget>();
        ScaleController& scaler = made.AddComponent<ScaleController>();
        scaler._isTimeScaled = c.timeScaled;
        scaler._duration = 2;
        scaler._curve = engine::Curve::Linear(0, 1, 1, 3);
        int completedOn = -1, completions = 0, frame = 0;
        scaler.EventFadeComplete.Add(&scaler, [&] { completedOn = frame, ++completions; });
        engine::Time::SetScale(c.scale);
        for (frame = 1; frame <= 150; ++frame) Step();
        engine::Time::SetScale(1);
        EXPECT_EQ(completedOn, c.completesOnFrame) << c.timeScaled << " " << c.scale;
        EXPECT_LE(completions, 1);
        if (c.completesOnFrame > 0) EXPECT_NEAR(made.transform().localScale().x, 3, 1e-4f);
        EXPECT_TRUE(scaler.isActive());
        engine::DestroyNow(made);
    }
}

// A layered sorter puts its renderer in its layer's band of a thousand, as it starts and at each sort.
TEST_F(Session, SortsARendererByItsLayersBandAndItsOrderInIt) {
    engine::SceneObject& made = engine::SceneObject::Create("Muffin");
    engine::SpriteRenderer& sprite = made.AddComponent<engine::SpriteRenderer>();
    sprite.sortingLayer = 3;
    RendererSortingLayer& sorter = made.AddComponent<RendererSortingLayer>();
    sorter._layer = CustomSortingLayers::Enemies;
    sorter._orderInLayer = 5;
    Step();
    EXPECT_EQ(sprite.sortingOrder, 6005);
    EXPECT_EQ(sprite.sortingLayer, 0);
    sorter.Sort(7);
    EXPECT_EQ(sprite.sortingOrder, 6007);
    sorter.Sort(CustomSortingLayers::Foreground, 3);
    EXPECT_EQ(sprite.sortingOrder, 11003);
    EXPECT_EQ(sorter.layer(), CustomSortingLayers::Foreground);

    // A scene may point a sorter at another object's drawable, under each kind's own field name.
    engine::ParticleSystem& sparks = engine::SceneObject::Create("Sparks").AddComponent<engine::ParticleSystem>();
    engine::SceneObject& holder = engine::SceneObject::Create("SparksSorter");
    engine::SpriteRenderer& own = holder.AddComponent<engine::SpriteRenderer>();
    ParticleSystemSortingLayer& particles = holder.AddComponent<ParticleSystemSortingLayer>();
    particles._layer = CustomSortingLayers::Top;
    ASSERT_TRUE(
        engine::Property::Find(particles, "_particleSystemRenderer").Set(engine::Ref<engine::ParticleSystem>(sparks)));
    EXPECT_TRUE(engine::Property::Find(holder.AddComponent<CanvasSortingLayer>(), "_canvas"));
    EXPECT_TRUE(engine::Property::Find(sorter, "_renderer"));
    Step();
    EXPECT_EQ(sparks.sortingOrder, 12000);
    EXPECT_EQ(own.sortingOrder, 0);
}

// Each announcement shows for its time of game clock, in the order queued; then the banner hides, told once.
TEST_F(Session, AnnouncesTheQueuedSkillsOneAfterAnotherAndHides) {
    engine::SceneObject& made = engine::SceneObject::Create("Banner");
    engine::CanvasGroup& group = made.AddComponent<engine::CanvasGroup>();
    UISkillNotification& banner = made.AddComponent<UISkillNotification>();
    banner._canvasGroup = group;
    engine::Text& name = engine::SceneObject::Create("Name").AddComponent<engine::Text>();
    engine::Text& message = engine::SceneObject::Create("Message").AddComponent<engine::Text>();
    banner._textSkillName = name;
    banner._textSkillMessage = message;
    banner._duration = 0.5f;
    std::vector<std::string> heard;
    banner.EventSkillNotificationStart.Add(&banner, [&] { heard.push_back("start"); });
    banner.EventSkillNotifcation.Add(&banner, [&] { heard.push_back(name.text + " " + message.text); });
    banner.EventSkillNotificationComplete.Add(&banner, [&] { heard.push_back("complete"); });
    CharacterData& hero = engine::MakeAsset<CharacterData>();
    for (const char* skill : {"Blast", "Lasso"}) {
        SkillData& data = engine::MakeAsset<SkillData>();
        data._skillName = skill;
        banner.Enqueue(hero, data, skill == std::string("Blast"));
    }
    Step(3);
    EXPECT_TRUE(heard.empty()) << "nothing shows before the banner is ready";
    banner.Ready();
    EXPECT_EQ(group.alpha, 1);
    Step();
    EXPECT_THAT(heard, ElementsAre("start", "Blast Unlocked!"));
    // The stopped clock holds the announcement.
    engine::Time::SetScale(0);
    Step(60);
    EXPECT_EQ(heard.size(), 2u);
    engine::Time::SetScale(1);
    Step(30);
    Step();
    EXPECT_THAT(heard, ElementsAre("start", "Blast Unlocked!", "Lasso Level Up!"));
    Step(31);
    EXPECT_THAT(heard, ElementsAre("start", "Blast Unlocked!", "Lasso Level Up!", "complete"));
    EXPECT_EQ(group.alpha, 0);
    EXPECT_FALSE(made.activeSelf());
    EXPECT_FALSE(banner.isReady());
}

// The trail is left to fade half a tile before the range's end, measured from the centre tile, while the projectile
// flies on to its end tile. A shot up a lane starts a quarter of a unit up it, so it leaves its trail sooner.
TEST_F(Session, LeavesTheProjectilesTrailBehindHalfATileBeforeItsRange) {
    const struct {
        Direction direction;
        int framesToTrail;  // At 0.1 a frame, until 1.5 units from the centre.
        engine::Vec2 trailAt, fiveFramesOn;
    } cases[] = {{Direction::Left, 15, {-1.5f, CharacterProjectile::kRaise}, {-2.0f, CharacterProjectile::kRaise}},
                 {Direction::Up, 13, {0, 1.55f}, {0, 2.05f}}};
    for (const auto& [direction, framesToTrail, trailAt, fiveFramesOn] : cases) {
        engine::SceneObject& spark = engine::SceneObject::Create("Spark");
        CharacterProjectile& projectile = spark.AddComponent<CharacterProjectile>();
        engine::SceneObject& trail = engine::SceneObject::Create("Trail");
        trail.transform().SetParent(spark.transform());
        engine::ParticleSystem& stream = trail.AddComponent<engine::ParticleSystem>();
        projectile._particles = trail;
        projectile.Initialize(direction, 2, false);
        stream.Play();
        Step(framesToTrail - 1);
        EXPECT_EQ(trail.transform().parent().Get(), &spark.transform()) << framesToTrail;
        Step(1);
        EXPECT_FALSE(trail.transform().parent()) << framesToTrail;
        EXPECT_FALSE(stream.IsEmitting());
        EXPECT_NEAR(trail.transform().position().x, trailAt.x, 1e-4f);
        EXPECT_NEAR(trail.transform().position().y, trailAt.y, 1e-4f);
        Step(5);
        EXPECT_NEAR(spark.transform().position().x, fiveFramesOn.x, 1e-4f);
        EXPECT_NEAR(spark.transform().position().y, fiveFramesOn.y, 1e-4f);
        engine::Destroy(spark);
    }
}

// An ice mine lies through enemies hopping on and away, freezes the first that lands, and goes.
// The hat flies as a child of the hero's special, which a hero change takes away: the lanes it kept shut open again.
TEST_F(Session, OpensTheHatsLanesWhenAHeroChangeTakesTheHatAwayInMidFlight) {
    LaneSystem& lanes = WithLanes({Direction::Left, Direction::Up, Direction::Down});
    session->InitializeSession(Data());
    session->StartSession();
    Step();

    engine::SceneObject& special = engine::SceneObject::Create("HatTrick");
    SkillSpecialHobbertHatTrick& hatTrick = special.AddComponent<SkillSpecialHobbertHatTrick>();
    hatTrick._hatTrickTemplate = engine::SceneObject::Create("Hat");
    hatTrick._hatTrickTemplate->AddComponent<SkillEffectHatTrick>()._speed = 1;
    hatTrick._hatTrickTemplate->SetActive(false);
    hatTrick.Initialize(*session);
    hatTrick.PrepareSkillTargets(Direction::Left);
    RunFor(hatTrick._delay + 0.5f);
    const auto shut = [&] {
        int count = 0;
        for (const Lane* lane : lanes.GetLanes()) count += !lane->isEnabled();
        return count;
    };
    ASSERT_EQ(shut(), 2) << "the hat flies out along the left lane and home along a crossing one";

    engine::Destroy(special);
    Step();
    EXPECT_EQ(shut(), 0);
}

// The genius attack lays its lane's visual on every second tile, occupied or not, each unturned whatever its template.
TEST_F(Session, LaysTheGeniusAttacksVisualsUnturnedOnEverySecondTile) {
    LaneSystem& lanes = WithLanes({Direction::Left});
    session->InitializeSession(Data());
    session->StartSession();
    Step();

    SkillSpecialZandroGeniusAttack& genius =
        engine::SceneObject::Create("Genius").AddComponent<SkillSpecialZandroGeniusAttack>();
    genius._vfxHorizontal = engine::SceneObject::Create("Spark");
    genius._vfxHorizontal->AddComponent<engine::ParticleSystem>();
    genius._vfxHorizontal->transform().SetRotation(engine::Quat::AngleAxis(30, {0, 0, 1}));
    genius.Initialize(*session);
    EXPECT_TRUE(genius.PrepareSkillTargets(Direction::Up).empty());
    std::vector<engine::Vec3> laid;
    for (const engine::Ref<engine::ParticleSystem>& spark : engine::FindComponents<engine::ParticleSystem>()) {
        if (spark->object().name() != "Spark(Clone)") continue;
        laid.push_back(spark->transform().position());
        EXPECT_EQ(spark->transform().rotation(), engine::Quat::Identity);
    }
    const Lane& left = *lanes.GetLane(Direction::Left);
    EXPECT_THAT(laid, testing::UnorderedElementsAre(left.TilePosition(0), left.TilePosition(2), left.TilePosition(4)));
}

// A dropped power-up stands unturned where it fell, whatever its template; a hit collects it with its burst, also
// unturned, and one left alone goes after its five seconds.
TEST_F(Session, DropsAPowerUpUnturnedAndCollectsItOrLetsItGoAfterItsTime) {
    const engine::Quat tilted = engine::Quat::AngleAxis(30, {0, 0, 1});
    PowerUpHealthUp& heal = engine::SceneObject::Create("Heal").AddComponent<PowerUpHealthUp>();
    heal._powerUpTemplate = engine::SceneObject::Create("Heart");
    heal._powerUpTemplate->transform().SetRotation(tilted);
    PowerUpEffect& prize = heal._powerUpTemplate->AddComponent<PowerUpEffect>();
    prize._vfxActivate = engine::SceneObject::Create("Burst");
    prize._vfxActivate->transform().SetRotation(tilted);
    engine::Time::SetScale(1);

    int collected = 0;
    const engine::Ref<engine::SceneObject> caught = heal.Spawn({1, 2, 0}, {&heal, [&collected] { ++collected; }});
    ASSERT_TRUE(caught);
    EXPECT_EQ(caught->transform().position(), (engine::Vec3{1, 2, 0}));
    EXPECT_EQ(caught->transform().rotation(), engine::Quat::Identity);
    caught->GetComponent<PowerUpEffect>()->Damage(1);
    EXPECT_EQ(collected, 1);
    const engine::Ref<engine::SceneObject> burst = engine::SceneObject::Find("Burst(Clone)");
    ASSERT_TRUE(burst);
    EXPECT_EQ(burst->transform().position(), (engine::Vec3{1, 2, 0}));
    EXPECT_EQ(burst->transform().rotation(), engine::Quat::Identity);
    Step();
    EXPECT_FALSE(caught);

    const engine::Ref<engine::SceneObject> missed = heal.Spawn({}, {&heal, [&collected] { ++collected; }});
    RunFor(4.9f);
    EXPECT_TRUE(missed);
    RunFor(0.2f);
    EXPECT_FALSE(missed);
    EXPECT_EQ(collected, 1);
}

// A star enemy's kill scores twice its points, with a pop-out that stands unturned where it fell, whatever its
// template; reaching the target is told once.
TEST_F(Session, ScoresAStarKillTwiceWithAnUnturnedPopOutWhereItFell) {
    LaneSystem& lanes = WithLanes({Direction::Left});
    level->_targetScore = 40;
    EnemySystem& enemies = WithEnemies();
    ScoreSystem& score = session->object().AddComponent<ScoreSystem>();
    score._scoreObject = engine::SceneObject::Create("Pop");
    score._scoreObject->AddComponent<engine::TextMesh>();
    score._scoreObject->AddComponent<ScorePopOut>();
    score._scoreObject->transform().SetRotation(engine::Quat::AngleAxis(30, {0, 0, 1}));
    int reached = 0;
    score.EventScoreReached.Add(&score, [&reached] { ++reached; });
    session->InitializeSession(Data());
    session->StartSession();
    Step();

    EnemyData& muffin = engine::MakeAsset<EnemyData>();
    muffin._points = 25;
    for (int kill = 0; kill < 2; ++kill) {
        enemies.SpawnEnemyFrenzyMode(muffin, *lanes.GetLane(Direction::Left), 2);
        EnemyActor& enemy = *enemies.enemyList().back();
        enemy.ActivateStarMode();
        enemy.Die(false);
    }
    EXPECT_EQ(score.currentScore(), 100);
    EXPECT_EQ(reached, 1);
    int pops = 0;
    for (const engine::Ref<ScorePopOut>& pop : engine::FindComponents<ScorePopOut>()) {
        if (pop->object().name() != "Pop(Clone)") continue;
        ++pops;
        const engine::Vec3 fell = lanes.GetLane(Direction::Left)->TilePosition(2);
        EXPECT_NEAR(pop->transform().position().x, fell.x, 1e-4f);
        EXPECT_EQ(pop->transform().rotation(), engine::Quat::Identity);
        EXPECT_EQ(pop->GetComponent<engine::TextMesh>()->text, "50");
    }
    EXPECT_EQ(pops, 2);
}

// A frenzy on three lanes needs four hits past its first, which fills the meter from 0; one that runs out of time ends
// with hits missing, its clock held by a pause of the game and not by the stopped clock, and a late hit is ignored.
TEST_F(Session, EndsAFrenzyByItsHitsOrItsTimeOnItsOwnClock) {
    LaneSystem& lanes = WithLanes({Direction::Left, Direction::Up, Direction::Down});
    EnemySystem& enemies = WithEnemies();
    FrenzySystem& frenzy = session->object().AddComponent<FrenzySystem>();
    frenzy._duration = 8;
    FrenzyMeter& meter = engine::SceneObject::Create("Meter").AddComponent<FrenzyMeter>();
    meter._healthBar = meter.object().AddChild("Bar").AddComponent<engine::Image>();
    frenzy._frenzyMeter = meter;
    enemies.EventEnemyDeath.Add(&frenzy, &FrenzySystem::OnEnemyDeath);
    session->InitializeSession(Data());
    session->StartSession();
    Step();
    EnemyData& target = engine::MakeAsset<EnemyData>();
    const auto kill = [&] {
        enemies.SpawnEnemyFrenzyMode(target, *lanes.GetLane(Direction::Left), 1);
        enemies.enemyList().back()->Die(false);
    };

    frenzy.InitializeFrenzyMode();
    EXPECT_EQ(frenzy.maxHit(), 4);
    for (const float fill : {0.f, 0.25f, 0.5f, 0.75f, 1.f}) {
        ASSERT_TRUE(frenzy.isActive());
        kill();
        EXPECT_FLOAT_EQ(meter._healthBar->fillAmount, fill);
    }
    EXPECT_FALSE(frenzy.isActive());
    EXPECT_TRUE(frenzy.wasActive());

    frenzy.InitializeFrenzyMode();
    kill();
    engine::Time::SetScale(0.001f);  // a special's hold of the clock: the frenzy's time runs on
    RunFor(3);
    frenzy.Pause();
    RunFor(10);
    ASSERT_TRUE(frenzy.isActive());
    frenzy.Resume();
    RunFor(5.1f);
    EXPECT_FALSE(frenzy.isActive());
    EXPECT_EQ(frenzy.hits(), 0);
    kill();
    EXPECT_EQ(frenzy.hits(), 0);
    engine::Time::SetScale(1);
}

TEST_F(Session, KeepsAnIceMineUntilAnEnemyLandsOnItsTile) {
    engine::SceneObject& tileObject = engine::SceneObject::Create("Tile");
    TileActor& tile = tileObject.AddComponent<TileActor>();
    TileEffectHandler& effects = tileObject.AddComponent<TileEffectHandler>();
    Attribute::AttributeBase& seconds = engine::MakeAsset<Attribute::AttributeBase>();
    seconds._id = "mineSeconds";
    seconds._value = 2;
    engine::SceneObject& mine = engine::SceneObject::Create("IceMine");
    mine.AddComponent<SkillEffectIceMine>()._iceMineEffectDuration = seconds;
    effects.AddEffect(mine);
    engine::SceneObject& enemy = engine::SceneObject::Create("Enemy");
    engine::Time::SetScale(1);

    tile.Reserved(enemy);
    tile.Left(enemy);
    Step();
    EXPECT_EQ(effects.effectCount(), 1);
    EXPECT_FALSE(enemy.GetComponent<FreezeEffect>());
    tile.Entered(enemy);
    Step();
    EXPECT_EQ(effects.effectCount(), 0);
    EXPECT_TRUE(enemy.GetComponent<FreezeEffect>());
    RunFor(2.1f);
    EXPECT_FALSE(enemy.GetComponent<FreezeEffect>());
}

// Star mode shows itself only on an enemy dressed for it: the burst with what lies below it, the sparkles and the
// star. Undressed, only the flag changes.
TEST_F(Session, ShowsStarModeOnlyOnAnEnemyDressedForIt) {
    for (const bool dressed : {true, false}) {
        engine::SceneObject& enemy = engine::SceneObject::Create("Enemy");
        EnemyActor& actor = enemy.AddComponent<EnemyActor>();
        const auto particles = [&enemy](const char* name) -> engine::ParticleSystem& {
            engine::SceneObject& made = engine::SceneObject::Create(name);
            made.transform().SetParent(enemy.transform());
            engine::ParticleSystem& system = made.AddComponent<engine::ParticleSystem>();
            system.Stop();
            return system;
        };
        engine::ParticleSystem& burst = particles("StarBurst");
        engine::ParticleSystem& under = particles("UnderBurst");
        under.transform().SetParent(burst.transform());
        engine::ParticleSystem& sparkles = particles("StarSparkles");
        engine::SceneObject& star = engine::SceneObject::Create("Star");
        star.SetActive(false);
        if (dressed) {
            actor._starActivationParticles = burst;
            actor._starSparkleParticles = sparkles;
            actor._starSprite = star;
        }
        actor.ActivateStarMode();
        EXPECT_TRUE(actor.isStarMode());
        for (const engine::ParticleSystem* system : {&burst, &under, &sparkles})
            EXPECT_EQ(system->IsEmitting(), dressed) << system->object().name() << " dressed " << dressed;
        EXPECT_EQ(star.activeSelf(), dressed) << "dressed " << dressed;
    }
}

TEST(Effects, TurnFromLeftTowardsTheirLanes) {
    const struct {
        Direction lane;
        engine::Vec3 pointing;
    } cases[] = {{Direction::Up, {0, 1, 0}},
                 {Direction::Down, {0, -1, 0}},
                 {Direction::Left, {-1, 0, 0}},
                 {Direction::Right, {1, 0, 0}}};
    for (const auto& [lane, pointing] : cases) {
        const engine::Vec3 turned = TurnTowards(lane) * engine::Vec3{-1, 0, 0};
        EXPECT_NEAR((turned - pointing).Length(), 0, 1e-5f) << static_cast<int>(lane);
    }
    // A scene may set a sequence's direction to any number: one that names no lane leaves the copy unturned.
    const engine::Vec3 unturned = TurnTowards(static_cast<Direction>(7)) * engine::Vec3{-1, 0, 0};
    EXPECT_NEAR((unturned - engine::Vec3{-1, 0, 0}).Length(), 0, 1e-5f);
}

// A basic player puts its copy at the world's origin wherever it stands, and a resume without a pause plays nothing.
TEST_F(Session, PlaysABasicEffectAtTheOriginAndResumesOnlyWhatWasPaused) {
    engine::SceneObject& effect = engine::SceneObject::Create("Sparkle");
    effect.AddComponent<engine::ParticleSystem>().playOnEnable = false;
    engine::SceneObject& holder = engine::SceneObject::Create("Player");
    holder.transform().SetPosition({3, 2, 0});
    BasicVFXPlayer& player = holder.AddComponent<BasicVFXPlayer>();
    player._vfxTemplate = effect;
    player.PlayVFX();
    ASSERT_EQ(holder.transform().ChildCount(), 1);
    engine::SceneObject& copy = holder.transform().Children().front()->object();
    EXPECT_EQ(copy.transform().position(), engine::Vec3{});
    engine::ParticleSystem& particles = copy.RequireComponent<engine::ParticleSystem>();
    EXPECT_FALSE(particles.IsPlaying());
    player.Resume();
    EXPECT_FALSE(particles.IsPlaying());
    particles.Play();
    player.Pause();
    EXPECT_TRUE(player.isPaused());
    player.Resume();
    EXPECT_TRUE(particles.IsPlaying());
}

/// Stands in for a special that has aimed at something.
struct AimedAt final : engine::Component, ITarget {
    static void Describe(engine::Type<AimedAt>&) {}
    engine::Ref<engine::Transform> target() const override { return aimed; }
    engine::Ref<engine::Transform> aimed;
};

// The targeted effect plays where the special aims, on no parent, and only once it has aimed; a pause holds its first
// particle system alone.
TEST_F(Session, PlaysATargetedEffectWhereTheSpecialAims) {
    engine::SceneObject& effect = engine::SceneObject::Create("Burst");
    effect.AddComponent<engine::ParticleSystem>();
    engine::SceneObject& second = engine::SceneObject::Create("Sparks");
    second.AddComponent<engine::ParticleSystem>();
    second.transform().SetParent(effect.transform());
    engine::SceneObject& holder = engine::SceneObject::Create("Special");
    holder.transform().SetPosition({1, 1, 0});
    AimedAt& aim = holder.AddComponent<AimedAt>();
    TargetVFXPlayer& player = holder.AddComponent<TargetVFXPlayer>();
    player._vfxTemplate = effect;
    player.PlayVFX();
    EXPECT_EQ(holder.transform().ChildCount(), 0);
    EXPECT_EQ(engine::FindComponents<engine::ParticleSystem>().size(), 2u);  // nothing made before an aim

    engine::SceneObject& muffin = engine::SceneObject::Create("Muffin");
    muffin.transform().SetPosition({-3, 0, 0});
    aim.aimed = muffin.transform();
    player.PlayVFX();
    const std::vector<engine::Ref<engine::ParticleSystem>> made = engine::FindComponents<engine::ParticleSystem>();
    ASSERT_EQ(made.size(), 4u);
    engine::ParticleSystem& first = *made[2];
    engine::ParticleSystem& other = *made[3];
    EXPECT_EQ(first.transform().position(), (engine::Vec3{-3, 0, 0}));
    EXPECT_FALSE(first.object().parent());
    first.Play();
    other.Play();
    player.Pause();
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(other.IsPlaying());
    player.Resume();
    EXPECT_TRUE(first.IsPlaying());
}

// The effects that the game copies unturned stand unturned, whatever the turn of their templates.
TEST_F(Session, MakesItsUnturnedCopiesUnturnedWhateverTheirTemplates) {
    const auto turned = [](const char* name) -> engine::SceneObject& {
        engine::SceneObject& made = engine::SceneObject::Create(name);
        made.transform().SetRotation(engine::Quat::AngleAxis(30, {0, 0, 1}));
        return made;
    };
    LaneSystem& lanes = WithLanes({Direction::Left});
    EnemySystem& enemies = session->object().AddComponent<EnemySystem>();
    enemies._enemyThrowerTemplate = engine::SceneObject::Create("Thrower");
    enemies._enemyThrowerTemplate->AddComponent<EnemyThrower>();
    enemies._enemyThrowerTemplate->AddComponent<engine::Animator>();
    enemies._effectRemoval = turned("Removal");
    enemies._bossData = engine::MakeAsset<EnemyData>();
    UIHealthTracker& tracker = engine::SceneObject::Create("Tracker").AddComponent<UIHealthTracker>();
    tracker._iconTemplate = turned("Icon");
    CharacterData& first = engine::MakeAsset<CharacterData>();
    CharacterSystem& heroes = StartTeam({first, engine::MakeAsset<CharacterData>()});
    CharacterActor& actor = *heroes.actor();

    engine::SceneObject& holder = engine::SceneObject::Create("Special");
    holder.AddComponent<AimedAt>().aimed = engine::SceneObject::Create("Muffin").transform();
    TargetVFXPlayer& aimed = holder.AddComponent<TargetVFXPlayer>();
    aimed._vfxTemplate = turned("Aimed");
    heroes._vfxShieldHit = turned("ShieldHit");
    actor._hitEffect = turned("HeroHit");
    SkillPassiveHobbertNoodleCage& cage =
        engine::SceneObject::Create("Cage").AddComponent<SkillPassiveHobbertNoodleCage>();
    cage._effect = turned("Noodles");
    SkillEffectIceMine& mine = engine::SceneObject::Create("Mine").AddComponent<SkillEffectIceMine>();
    mine._activationEffect = turned("Frost");

    const struct {
        const char* copy;
        std::function<void()> make;
    } cases[] = {
        {"Aimed(Clone)", [&] { aimed.PlayVFX(); }},
        {"ShieldHit(Clone)",
         [&] {
             heroes.SetShield(true);
             heroes.ReceiveDamage();
         }},
        {"HeroHit(Clone)",
         [&] {
             first.isAlive = false;
             actor.ReplaceCharacter(heroes._characterList[1], heroes);
         }},
        {"Noodles(Clone)", [&] { cage.CreateEffect({1, 0, 0}); }},
        {"Frost(Clone)", [&] { mine.ApplyEffectOnEnter(engine::SceneObject::Create("Enemy")); }},
        {"Removal(Clone)",
         [&] {
             enemies.PrepareSpawnBoss(*lanes.GetLane(Direction::Left));
             enemies.RemoveEnemies();
         }},
        {"Tracker/Icon(Clone)", [&] { tracker.BuildIcons(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copy);
        c.make();
        const engine::Ref<engine::SceneObject> made = engine::SceneObject::Find(c.copy);
        ASSERT_TRUE(made);
        EXPECT_EQ(made->transform().rotation(), engine::Quat::Identity);
    }
}

/// A session with a five-tile left lane and an enemy system whose thrower, having no clips, throws at once.
struct EnemyContent : Session {
    EnemyContent() {
        WithLanes({Direction::Left});
        enemies = &session->object().AddComponent<EnemySystem>();
        enemies->_enemyThrowerTemplate = engine::SceneObject::Create("Thrower");
        enemies->_enemyThrowerTemplate->AddComponent<EnemyThrower>();
        enemies->_actorEnemyTemplate = engine::SceneObject::Create("Boss");
        engine::SceneObject& sprite = engine::SceneObject::Create("Sprite");
        sprite.transform().SetParent(enemies->_actorEnemyTemplate->transform());
        enemies->_actorEnemyTemplate->AddComponent<EnemyActor>()._spriteObject = sprite;
        session->InitializeSession(Data());
        session->StartSession();
        Step();
        engine::Time::SetScale(1);
    }

    /// A boss thrown onto the left lane, which waits `idle` seconds on every tile.
    EnemyActor& ThrowBoss(float idle) {
        EnemyData& boss = engine::MakeAsset<EnemyData>();
        boss._isBoss = true;
        boss._idleDuration = idle;
        enemies->_bossData = boss;
        enemies->PrepareSpawnBoss(*session->object().GetComponent<LaneSystem>()->GetLane(Direction::Left));
        return *enemies->enemyList().back();
    }

    EnemySystem* enemies = nullptr;
};

// A knock back follows the curves that content gives its `EnemyKnockback`: here it rises a quarter of its height at
// once and keeps its place along the ground.
TEST_F(EnemyContent, AKnockBackFollowsItsOwnCurves) {
    EnemyKnockback& knock = enemies->_actorEnemyTemplate->AddComponent<EnemyKnockback>();
    knock._xMovementCurve = engine::Curve::Constant(0);
    knock._yMovementCurve = engine::Curve::Constant(0.25f);
    EnemyActor& boss = ThrowBoss(10);
    Step();
    const engine::Vec3 start = boss.transform().position();
    boss.Knockback();
    Step();
    EXPECT_EQ(boss.state(), EnemyState::KNOCKBACK);
    EXPECT_EQ(boss.footing().tile, 4);
    EXPECT_NEAR(boss.transform().position().x, start.x, 1e-4f);
    EXPECT_NEAR(boss._spriteObject->transform().localPosition().y, 0.25f, 1e-4f);
}

// A boss that strikes hops by its attack's curve and is scaled by its two others for the frame before its flight
// off the board begins there.
TEST_F(EnemyContent, ABossHopsAndSquashesWhereItStrikesBeforeItFlies) {
    EnemyAttack& attack = enemies->_actorEnemyTemplate->AddComponent<EnemyAttack>();
    attack._attackJumpAnimation = engine::Curve::Constant(1);
    attack._XscaleAnimation = engine::Curve::Constant(1.25f);
    attack._YscaleAnimation = engine::Curve::Constant(0.75f);
    attack._jumpHeight = 2;
    attack._attackDuration = 1;
    const engine::Ref<EnemyActor> boss = ThrowBoss(0);
    for (int frame = 0; frame < 600 && boss && boss->state() != EnemyState::ATTACK; ++frame) Step();
    ASSERT_TRUE(boss);
    ASSERT_EQ(boss->state(), EnemyState::ATTACK);
    EXPECT_FALSE(boss->isAlive());
    const engine::Vec3 struck = boss->transform().position();
    Step();
    EXPECT_EQ(boss->state(), EnemyState::DEATH);
    EXPECT_NEAR(boss->transform().position().y, struck.y + 2, 1e-4f);
    EXPECT_EQ(boss->transform().localScale(), (engine::Vec3{1.25f, 0.75f, 1}));
}

// Particles within reach of the attractor die in the frame, each told of once; the rest are drawn to it.
TEST_F(Session, AttractsParticlesAndKillsThoseThatReachIt) {
    engine::SceneObject& effect = engine::SceneObject::Create("Pickup");
    engine::ParticleSystem& particles = effect.AddComponent<engine::ParticleSystem>();
    particles.speed = 0;
    particles.lifetime = 5;
    particles.worldSpace = true;
    particles.Play();
    particles.Emit(4);
    ASSERT_EQ(particles.particles().size(), 4u);
    particles.particles()[3].position = {2, 0, 0};
    particles.particles()[3].velocity = {0, 1, 0};  // a particle without a heading keeps still
    ParticleAttractor& attractor = engine::SceneObject::Create("Attractor").AddComponent<ParticleAttractor>();
    attractor._destroyDistance = 0.5f;
    int killed = 0;
    attractor.EventParticleDestroyed.Add(attractor, [&killed] { ++killed; });
    attractor.AddParticleSystem(particles);
    Step();
    EXPECT_EQ(killed, 3);
    Step();
    ASSERT_EQ(particles.particles().size(), 1u);
    EXPECT_LT(particles.particles()[0].velocity.x, 0);  // towards the attractor
    attractor.Pause();
    const int before = killed;
    particles.particles()[0].position = {};
    Step();
    EXPECT_EQ(killed, before);
}

// A falling tile waits out its delay, sinks along its curve, and once let go rises again and goes. The rise takes the
// waiting delay off its count at once, so the tile starts back from part of the way up.
TEST_F(Session, SinksAFallingTileAfterItsDelayAndRaisesItAgain) {
    engine::SceneObject& tile = engine::SceneObject::Create("Tile");
    tile.transform().SetPosition({2, 1, 0});
    engine::SceneObject& holder = engine::SceneObject::Create("Fall");
    holder.transform().SetParent(tile.transform());
    FallingTileEffect& fall = holder.AddComponent<FallingTileEffect>();
    fall._fallHeight = 2;
    fall._effectDuration = 1;
    engine::Time::SetScale(1);
    fall.ActivateEffect(-0.5f);
    RunFor(0.45f);
    EXPECT_EQ(tile.transform().position().y, 1);
    RunFor(0.55f);
    EXPECT_NEAR(tile.transform().position().y, 0, 0.05f);  // half of the fall, half of its two units
    RunFor(1);
    EXPECT_NEAR(tile.transform().position().y, -1, 0.05f);
    fall.DeactivateEffect();
    Step();
    EXPECT_NEAR(tile.transform().position().y, 0, 0.05f);
    RunFor(0.25f);
    EXPECT_NEAR(tile.transform().position().y, 0.5f, 0.05f);
    RunFor(0.3f);
    EXPECT_NEAR(tile.transform().position().y, 1, 0.05f);
    EXPECT_FALSE(tile.GetComponentInChildren<FallingTileEffect>());
    EXPECT_EQ(tile.transform().position().x, 2);
}

// The frenzy's meter waits hidden, shows with its effect as the frenzy starts, and rises with the hits: its spark
// rides the top of the bar, and its frame lights up once the bar is full.
TEST_F(Session, RaisesTheFrenzyMeterWithItsSparkAndLightsItsFrameWhenFull) {
    engine::SceneObject& made = engine::SceneObject::Create("Meter");
    made.AddComponent<engine::Image>();
    FrenzyMeter& meter = made.AddComponent<FrenzyMeter>();
    meter._healthBar = made.AddChild("Bar").AddComponent<engine::Image>();
    meter._particle = made.AddChild("Spark").AddComponent<engine::ParticleSystem>();
    meter._activationEffect = made.AddChild("Cheer").AddComponent<engine::ParticleSystem>();
    meter._activationEffect->playOnEnable = false;
    meter._borderNormal = engine::Sprite::Create(*engine::Texture::Create(2, 2));
    meter._borderActive = engine::Sprite::Create(*engine::Texture::Create(2, 2));
    Step();
    EXPECT_FALSE(made.activeSelf());
    EXPECT_EQ(meter._healthBar->fillAmount, 0);

    meter.Initialize();
    EXPECT_TRUE(made.activeSelf());
    EXPECT_TRUE(meter._activationEffect->IsPlaying());
    const struct {
        float value, fill, sparkY;
        bool full;
    } cases[] = {
        {0, 0, -90, false}, {0.5f, 0.5f, -57.5f, false}, {-1, 0, -90, false}, {1, 1, -25, true}, {1.5f, 1, -25, true}};
    for (auto [value, fill, sparkY, full] : cases) {
        meter.UpdateMeter(value);
        EXPECT_EQ(meter._healthBar->fillAmount, fill) << value;
        EXPECT_EQ(meter._particle->transform().localPosition(), (engine::Vec3{-35, sparkY, 0})) << value;
        EXPECT_TRUE(meter._particle->IsPlaying()) << value;
        EXPECT_EQ(made.GetComponent<engine::Image>()->sprite, full ? meter._borderActive : meter._borderNormal)
            << value;
    }
}

// The specials' small visuals: the blast's wave turns along its lane, the stomp's dust is let loose, the particles
// live by the attack's reach, its timeline gets a fixed length for a reach of 1 to 3 tiles, and the team-up shows the
// first three heroes.
TEST_F(Session, DressesTheSpecialsVisualsByTheirLaneAndReach) {
    SkillEffectSonicBlast& wave = engine::SceneObject::Create("Wave").AddComponent<SkillEffectSonicBlast>();
    const struct {
        Direction direction;
        float degrees;
    } turns[] = {{Direction::Up, 0}, {Direction::Down, 180}, {Direction::Left, 90}, {Direction::Right, 270}};
    for (auto [direction, degrees] : turns) {
        wave.Initialize(direction);
        EXPECT_NEAR(wave.transform().eulerAngles().z, degrees, 1e-3f) << static_cast<int>(direction);
    }
    wave.Initialize(static_cast<Direction>(-1));  // bound with a number that names no lane
    EXPECT_NEAR(wave.transform().eulerAngles().z, 270, 1e-3f);
    // Without a lane of its own it takes the one that the sequence above it plays towards; alone, it stays.
    wave.Initialize();
    EXPECT_NEAR(wave.transform().eulerAngles().z, 270, 1e-3f);
    PlayableSequence& move = engine::SceneObject::Create("Move").AddComponent<PlayableSequence>();
    move.SetDirection(Direction::Down);
    wave.transform().SetParent(move.transform());
    wave.Initialize();
    EXPECT_NEAR(wave.transform().eulerAngles().z, 180, 1e-3f);

    SkillEffectMegaStomp& stomp = engine::SceneObject::Create("Stomp").AddComponent<SkillEffectMegaStomp>();
    stomp._stompParticle = stomp.object().AddChild("Dust").AddComponent<engine::ParticleSystem>();
    stomp.Activate();
    EXPECT_FALSE(stomp._stompParticle->transform().parent());

    // Both act as they are made, here as they are first activated with their reach set.
    Attribute::AttributeBase& reach = engine::MakeAsset<Attribute::AttributeBase>();
    engine::SceneObject& dust = engine::SceneObject::Create("Dust");
    dust.SetActive(false);
    dust.AddComponent<engine::ParticleSystem>();
    dust.AddComponent<SkillParticleRange>()._attackRange = reach;
    reach._value = 5;
    dust.SetActive(true);
    EXPECT_FLOAT_EQ(dust.GetComponent<engine::ParticleSystem>()->lifetime.max, 1.5f);
    const struct {
        float reach;
        double own, duration;
    } lengths[] = {{4, 0.5, 0.5}, {2.5f, 0.5, 0.5}, {2, 0.5, 2.5}, {3.000001f, 0.5, 2.5}, {1, 0.5, 2.5}, {2, 4, 2.5}};
    for (auto [tiles, own, duration] : lengths) {
        engine::Timeline& timeline = engine::MakeAsset<engine::Timeline>();
        timeline.tracks.push_back(
            {.kind = engine::Timeline::TrackKind::Activation, .path = "Banner", .clips = {{.duration = own}}});
        engine::SceneObject& scene = engine::SceneObject::Create("Scene");
        scene.SetActive(false);
        scene.AddComponent<engine::TimelinePlayer>().SetTimeline(timeline);
        scene.AddComponent<SkillAnimationDuration>()._attackRange = reach;
        reach._value = tiles;
        scene.SetActive(true);
        EXPECT_DOUBLE_EQ(timeline.duration(), duration) << tiles;
    }

    PowerUpEffectTeamUp& teamUp = engine::SceneObject::Create("TeamUp").AddComponent<PowerUpEffectTeamUp>();
    teamUp._character1 = teamUp.object().AddChild("One").AddComponent<engine::SpriteRenderer>();
    teamUp._character3 = teamUp.object().AddChild("Three").AddComponent<engine::SpriteRenderer>();
    std::vector<engine::Ref<CharacterData>> team;
    for (int hero = 0; hero < 4; ++hero) {
        team.emplace_back(engine::MakeAsset<CharacterData>());
        team.back()->portrait = engine::Sprite::Create(*engine::Texture::Create(2, 2));
    }
    teamUp.Initialize(team);
    EXPECT_EQ(teamUp._character1->sprite, team[0]->portrait);
    EXPECT_EQ(teamUp._character3->sprite, team[2]->portrait);
    teamUp.Scale(0.5f);
    EXPECT_EQ(teamUp._character1->transform().localScale(), engine::Vec3::One * 0.5f);
    EXPECT_EQ(teamUp.transform().localScale(), engine::Vec3::One * 0.5f);
}

// The small behaviours that scene events call, and those that move every frame.
TEST_F(Session, FloatsSpinsShowsCopiesAndPicksAsItsSceneAsks) {
    engine::SceneObject& bob = engine::SceneObject::Create("Bob");
    AutoFloat& floater = bob.AddComponent<AutoFloat>();
    floater._offset = 2;
    floater._rate = 0.5f;
    bob.transform().SetLocalPosition({3, 0, 4});
    Step();
    EXPECT_EQ(bob.transform().localPosition().x, 0);  // pinned to the parent's x and z
    EXPECT_EQ(bob.transform().localPosition().z, 0);
    EXPECT_NEAR(bob.transform().localPosition().y, 2 + std::sin(engine::Time::UnscaledNow()) * 0.5f, 1e-5f);

    AutoRotate& spinner = engine::SceneObject::Create("Spinner").AddComponent<AutoRotate>();
    spinner._rotateValue = 10;
    Step(3);
    EXPECT_NEAR(spinner.transform().eulerAngles().z, 30, 1e-3f);

    engine::SceneObject& target = engine::SceneObject::Create("Target");
    ActivateTarget& show = engine::SceneObject::Create("Show").AddComponent<ActivateTarget>();
    DeactivateTarget& hide = engine::SceneObject::Create("Hide").AddComponent<DeactivateTarget>();
    show._target = hide._target = target;
    hide.Trigger();
    EXPECT_FALSE(target.activeSelf());
    show.Trigger();
    EXPECT_TRUE(target.activeSelf());

    TriggerObjectCreate& maker = engine::SceneObject::Create("Maker").AddComponent<TriggerObjectCreate>();
    maker.transform().SetPosition({1, 2, 0});
    maker.transform().SetEulerAngles({0, 0, 45});
    maker._target = target;
    maker.Trigger();
    const engine::Ref<engine::SceneObject> copy = engine::SceneObject::Find("Target(Clone)");
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->transform().position(), (engine::Vec3{1, 2, 0}));
    EXPECT_EQ(copy->transform().eulerAngles(), engine::Vec3{});
    EXPECT_FALSE(copy->transform().parent());

    // One child shown at a time, each of them in turn over enough draws; a lone child always.
    engine::SceneObject& box = engine::SceneObject::Create("Box");
    for (const char* name : {"A", "B", "C"}) box.AddChild(name);
    RandomizeObjectChildren& picker = box.AddComponent<RandomizeObjectChildren>();
    std::set<std::string> shown;
    for (int draw = 0; draw < 30; ++draw) {
        picker.Randomize();
        int active = 0;
        for (const engine::Ref<engine::Transform>& child : box.transform().Children())
            if (child->object().activeSelf()) {
                ++active;
                shown.insert(child->object().name());
            }
        EXPECT_EQ(active, 1);
    }
    EXPECT_EQ(shown.size(), 3u);
    engine::SceneObject& lone = engine::SceneObject::Create("Lone");
    lone.AddChild("Only").SetActive(false);
    lone.AddComponent<RandomizeObjectChildren>().Randomize();
    EXPECT_TRUE(lone.transform().Child(0).object().activeSelf());
}

TEST(Sorting, DrawsAnEnemyLowerOnTheScreenInFront) {
    const struct {
        int original;
        float y;
        int order;
    } cases[] = {{0, 1.5f, 100}, {0, -0.5f, 300}, {6000, 0, 6250}, {0, 0.004f, 250}};
    for (auto [original, y, order] : cases) EXPECT_EQ(AutoUpdateSortingLayer::OrderAt(original, y), order) << y;
}

}  // namespace
}  // namespace Wobbletons
