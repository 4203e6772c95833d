#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <stdexcept>

#include "games/lanedefence/Register.h"
#include "games/lanedefence/animation/AnimationBehaviours.h"
#include "games/lanedefence/animation/AnimationController.h"
#include "games/lanedefence/attributes/AttributeSystem.h"
#include "games/lanedefence/board/Lane.h"
#include "games/lanedefence/board/LaneSystem.h"
#include "games/lanedefence/board/TileActor.h"
#include "games/lanedefence/cutscenes/PlayableSequence.h"
#include "games/lanedefence/enemies/EnemyActor.h"
#include "games/lanedefence/enemies/EnemyData.h"
#include "games/lanedefence/enemies/EnemyStatus.h"
#include "games/lanedefence/enemies/EnemySystem.h"
#include "games/lanedefence/heroes/AttackSystem.h"
#include "games/lanedefence/heroes/CharacterActor.h"
#include "games/lanedefence/heroes/CharacterAttack.h"
#include "games/lanedefence/heroes/CharacterData.h"
#include "games/lanedefence/heroes/CharacterProjectile.h"
#include "games/lanedefence/heroes/CharacterSystem.h"
#include "games/lanedefence/heroes/UICharacterPortrait.h"
#include "games/lanedefence/input/InputController.h"
#include "games/lanedefence/map/LevelMarker.h"
#include "games/lanedefence/map/ScrollHandler.h"
#include "games/lanedefence/powerups/PowerUps.h"
#include "games/lanedefence/progress/StoredProgress.h"
#include "games/lanedefence/score/FrenzySystem.h"
#include "games/lanedefence/score/ScoreSystem.h"
#include "games/lanedefence/selection/CharacterSelection.h"
#include "games/lanedefence/session/GameSession.h"
#include "games/lanedefence/session/GameTime.h"
#include "games/lanedefence/skills/PassiveSkills.h"
#include "games/lanedefence/skills/SpecialSkills.h"
#include "games/lanedefence/skills/TimedEffects.h"
#include "games/lanedefence/tests/TeamBar.h"
#include "games/lanedefence/tutorials/Lessons.h"
#include "games/lanedefence/tutorials/Tutorials.h"
#include "platform/animation/Animator.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Asset.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Files.h"
#include "platform/storage/StoredSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "testing/rig/BareBands.h"
#include "testing/rig/Rig.h"
#include "testing/rig/ScreenSizes.h"
#include "testing/rig/Sight.h"

namespace Wobbletons {
namespace {

constexpr float kPatience = 90;
constexpr float kSwipePixels = 320;
constexpr float kBetweenSwipes = 0.45f;
constexpr float kFrame = 1.f / 60;
constexpr float kHoldForTheMine = 4;  ///< Seconds without throws, at most, for a muffin to reach a mine.
constexpr int kPopInFrames = 24;      ///< A pop-in takes 0.3 s; a few frames more see it settled.

int Stored(std::string_view name) { return engine::StoredSettings::GetInt(StoredProgress::Key(name), -99); }

constexpr const char* kCards[] = {"CardTamsel", "CardOrlaine", "CardPimsy"};

/// The map's scene, past its intro: the first visit of each run plays the intro, and then shows the map, as later
/// visits do; once the saga is complete, it opens on the title.
void OpenMenus(rig::Rig& rig) {
    rig.RunUntilScene("SagaMap", kPatience);
    rig.RunUntil([&] { return rig.IsShown("TeamHint") || rig.IsShown("MapHint"); }, kPatience);
}

/// The title, where the team is chosen: the map's Team button opens it.
void OpenTitle(rig::Rig& rig) {
    OpenMenus(rig);
    if (!rig.IsShown("TeamHint")) rig.Tap("TeamButton");
    rig.RunUntilShown("TeamHint");
}

/// The title's lesson, passed: the first hero, the only one that it lets be chosen, is chosen and taken out again.
void PassTheTeamLesson(rig::Rig& rig) {
    rig.RunUntilShown("ChooseHand");
    rig.Tap("CardTamsel");
    rig.Tap("CardTamsel");
}

/// The map's scene, past its intro, and past the title when that shows: its Play shows once a team of three is
/// chosen, and leads to the map.
void OpenMap(rig::Rig& rig) {
    OpenMenus(rig);
    if (rig.IsShown("TeamHint") && !rig.IsShown("PlayButton"))
        for (const char* card : kCards) rig.Tap(card);
    if (rig.IsShown("PlayButton")) rig.Tap("PlayButton");
    rig.RunUntilShown("MapHint");
}

/// From the map, by touches: waits for the marker to open, and holds it long enough to choose it.
void ChooseLevel(rig::Rig& rig, const std::string& marker) {
    OpenMap(rig);
    // A finger on the map while it glides moves it rather than choosing.
    rig.RunUntil(
        [&] { return rig.Find<LevelMarker>(marker).isEnabled() && !rig.Find<ScrollHandler>("SagaMap").isMoving(); },
        kPatience);
    // The banner of newly opened specials keeps the level choice off while it shows.
    if (rig.IsShown("SkillBanner")) rig.Screenshot("lanedefence-skill-banner");
    rig.RunUntilHidden("SkillBanner", kPatience);
    rig.Screenshot("lanedefence-map-" + marker.substr(marker.size() - 1));
    rig.Hold(marker, 0.1f);
    rig.RunUntilScene("Game", kPatience);
}

/// The first level's lesson: it stops the game after the first throw until the child swipes towards the muffin.
void PassTheLesson(rig::Rig& rig) {
    rig.RunUntilShown("TutorialOverlay", kPatience);
    rig.Swipe(rig.ScreenPoint(0.4f, 0.5f), {-kSwipePixels, 0});
    rig.RunUntilHidden("TutorialOverlay");
}

/// A fresh save's launch, on to level 1 and past its first lesson.
void PlayLevelOnePastItsLesson(rig::Rig& rig) {
    rig.Launch("lanedefence");
    ChooseLevel(rig, "LevelMarker - 1");
    PassTheLesson(rig);
}

/// Level 1 past its lesson, with Pimsy changed in by the character system and her entrance begun.
void ChangeToPimsyPastLevelOnesLesson(rig::Rig& rig) {
    PlayLevelOnePastItsLesson(rig);
    CharacterSystem& heroes = rig.Find<CharacterSystem>();
    while (heroes.activeCharacter()->_wobbletonName != "Pimsy") heroes.ChangeToNextCharacter();
}

void ChooseLevelExpectingNoScene(rig::Rig& rig) {
    OpenMap(rig);
    rig.RunUntil([&] { return rig.Find<LevelMarker>("LevelMarker - 1").isEnabled(); }, kPatience);
    rig.Hold("LevelMarker - 1", 0.1f);
    rig.RunUntilShown("LoadingPanel");
    EXPECT_TRUE(rig.Find<engine::CanvasGroup>("LoadingPanel").blocksRaycasts);
    rig.RunUntilHidden("LoadingPanel", kPatience);
    EXPECT_FALSE(rig.Find<engine::CanvasGroup>("LoadingPanel").blocksRaycasts);
    EXPECT_TRUE(engine::Scenes::Find("SagaMap"));
}

/// The lanes that the boss stands on. It leaves the enemy list at its first hit, which is reported as a death.
struct BossWatch {
    void Look() {
        const engine::Ref<EnemySystem> enemies = engine::FindComponent<EnemySystem>();
        for (EnemyActor* enemy : enemies && !boss ? enemies->enemyList() : std::vector<EnemyActor*>{})
            if (enemy->enemyData() && enemy->enemyData()->_isBoss) boss = *enemy;
        if (boss && boss->isAlive()) lanes.insert(boss->direction());
    }

    engine::Ref<EnemyActor> boss;
    std::set<Direction> lanes;
};

/// Whether a power-up was dropped, and which kinds were collected.
struct PowerUpWatch {
    void Look() {
        const engine::Ref<PowerUpSystem> system = engine::FindComponent<PowerUpSystem>();
        if (!system) return;
        if (system->itemsOnField() > 0) dropped = true;
        if (!listening) {
            listening = true;
            system->EventPowerUpActivation.Add(*system, [this, system] {
                if (IPowerUp* kind = system->activePowerUp())
                    collected.insert(dynamic_cast<engine::Component&>(*kind).name());
            });
        }
    }

    bool dropped = false;
    bool listening = false;
    std::set<std::string> collected;
};

/// Towards the lane of the enemy nearest the hero, the boss among them, or to the left while there is none; the
/// finger lands on that side of the hero, so that it also taps towards that lane.
bool TowardsTheRight(const BossWatch& watch) {
    const engine::Ref<EnemySystem> enemies = engine::FindComponent<EnemySystem>();
    std::vector<EnemyActor*> candidates = enemies ? enemies->enemyList() : std::vector<EnemyActor*>{};
    if (watch.boss) candidates.push_back(watch.boss.Get());
    const EnemyActor* nearest = nullptr;
    for (const EnemyActor* enemy : candidates)
        if (enemy->isAlive() && (!nearest || enemy->footing().tile < nearest->footing().tile)) nearest = enemy;
    return nearest && nearest->direction() == Direction::Right;
}

/// A swipe from the hero's side towards a lane, as a finger that lands on that side of the hero.
void SwipeTowards(rig::Rig& rig, bool right) {
    rig.Swipe(rig.ScreenPoint(right ? 0.6f : 0.4f, 0.5f), {right ? kSwipePixels : -kSwipePixels, 0});
}

/// Whether an ice mine lay on the board, and whether a muffin froze.
struct IceWatch {
    void Look() {
        const bool laidBefore = laid;
        for (const engine::Ref<SkillEffectIceMine>& mine : engine::FindComponents<SkillEffectIceMine>())
            laid = laid || (mine && mine->object().GetComponentInParent<TileActor>());
        if (laid && !laidBefore && onFirstMine) onFirstMine();
        if (const engine::Ref<EnemySystem> enemies = engine::FindComponent<EnemySystem>())
            for (EnemyActor* enemy : enemies->enemyList()) froze = froze || enemy->GetComponent<FreezeEffect>();
        burst = burst || engine::SceneObject::Find("IceBurst(Clone)");
    }

    std::function<void()> onFirstMine;
    bool laid = false;
    bool froze = false;
    bool burst = false;  ///< A mine's puff of ice showed where it froze a muffin.
};

/// The portrait of a hero of the team other than the one in play.
engine::SceneObject& AnotherPortrait(rig::Rig& rig) {
    const engine::Ref<CharacterSystem> heroes = engine::FindComponent<CharacterSystem>();
    const CharacterData* active = heroes ? heroes->activeCharacter() : nullptr;
    for (const char* hero : {"Tamsel", "Orlaine", "Pimsy"})
        if (!active || active->_wobbletonName != hero) return Portrait(rig, hero);
    return Portrait(rig, "Tamsel");
}

/// The lessons that stop the game until the child does as they say, answered by touches; each is seen once.
struct LessonWatch {
    /// True if it touched the screen.
    bool Answer(rig::Rig& rig) {
        if (rig.IsShown("SkillLessonCanvas")) {
            Seen(rig, "skill");
            rig.Tap("SpecialButton");
            return true;
        }
        if (rig.IsShown("AimLessonCanvas")) Seen(rig, "aim");
        if (rig.IsShown("BiteDim")) Seen(rig, "bite");
        if (rig.IsShown("FrenzyHandSprite")) Seen(rig, "frenzy");
        if (rig.IsShown("ChangeHint")) {
            Seen(rig, "change");
            rig.Tap(AnotherPortrait(rig));
            return true;
        }
        const engine::Ref<PowerUpEffect> prize = engine::FindComponent<PowerUpEffect>();
        if (rig.IsShown("PowerHint") && prize) {
            Seen(rig, "power");
            rig.Tap(*prize);
            return true;
        }
        return false;
    }

    void Seen(rig::Rig& rig, const std::string& lesson) {
        if (seen.insert(lesson).second) rig.Screenshot("lanedefence-lesson-" + lesson);
    }

    std::set<std::string> seen;
};

/// Swipes towards the muffin nearest the hero until `done`, answering the lessons that stop the game on the way.
void SwipeAtTheMuffinsUntil(rig::Rig& rig, const std::function<bool()>& done) {
    BossWatch watch;
    LessonWatch lessons;
    rig.RunUntil(
        [&] {
            watch.Look();
            if (done()) return true;
            if (lessons.Answer(rig)) return false;
            SwipeTowards(rig, TowardsTheRight(watch));
            rig.RunFor(kBetweenSwipes);
            return false;
        },
        kPatience);
}

/// Swipes until the level's end shows, and answers the lessons on the way; answers the lanes that a boss stood on.
std::set<Direction> SwipeUntilTheEnd(rig::Rig& rig, PowerUpWatch* powerUps = nullptr, IceWatch* ice = nullptr,
                                     LessonWatch* lessons = nullptr) {
    BossWatch watch;
    LessonWatch own;
    LessonWatch& lessonWatch = lessons ? *lessons : own;
    bool frenzySeen = false;
    // A hero with clips of its own raises its wand in its graph's special state as the frenzy starts.
    bool frenzyClipAwaited = false, frenzyClipSeen = false;
    const auto look = [&] {
        watch.Look();
        const engine::Ref<FrenzySystem> frenzy = engine::FindComponent<FrenzySystem>();
        const engine::Ref<CharacterActor> hero = engine::FindComponent<CharacterActor>();
        if (frenzy && frenzy->isActive() && hero && hero->animator()) {
            frenzyClipAwaited = true;
            frenzyClipSeen = frenzyClipSeen || hero->animator()->CurrentState().name == "Special";
        }
        if (!frenzySeen && frenzy && frenzy->isActive() && frenzy->hits() >= 1) {
            frenzySeen = true;
            EXPECT_TRUE(rig.IsShown("FrenzyCheer"));  // the hero's stars turn about it for the frenzy
            rig.Screenshot("lanedefence-frenzy");
        }
        if (powerUps) powerUps->Look();
        if (ice) ice->Look();
    };
    // Once a mine lies, the throws hold for a while, so that a muffin can walk onto it rather than fall before.
    float heldFor = 0;
    rig.RunUntil(
        [&] {
            look();
            if (rig.IsShown("PostGame")) return true;
            if (lessonWatch.Answer(rig)) return false;
            if (ice && ice->laid && !ice->froze && heldFor < kHoldForTheMine) {
                rig.Step();
                heldFor += kFrame;
                return false;
            }
            SwipeTowards(rig, TowardsTheRight(watch));
            // Looked at in every frame: a freeze lasts less than the time between two swipes.
            for (float waited = 0; waited < kBetweenSwipes && !rig.IsShown("PostGame"); waited += kFrame) {
                rig.Step();
                look();
            }
            return false;
        },
        kPatience);
    EXPECT_EQ(frenzyClipSeen, frenzyClipAwaited) << "the hero's graph played no special state in the frenzy";
    return watch.lanes;
}

/// A fresh save's launch, level 1 won by swipes, and on from the map to level 2.
void PlayOnToLevelTwo(rig::Rig& rig) {
    rig.Launch("lanedefence");
    ChooseLevel(rig, "LevelMarker - 1");
    SwipeUntilTheEnd(rig);
    rig.Tap("MapButton");
    ChooseLevel(rig, "LevelMarker - 2");
}

bool Playing(rig::Rig& rig, const std::string& name) {
    return rig.Find(name).RequireComponent<engine::AudioSource>().IsPlaying();
}

std::string StoredTeam() { return engine::StoredSettings::GetString(StoredProgress::Key("Team"), "none"); }

// The team is chosen by taps on the title, the first hero first while the lesson's hand points at it: Play shows only
// while the team is whole, a second tap takes a hero out and frees its place for the next, and the team is kept after
// every change and brought back by the next run.
TEST(LaneDefence, ChoosesATeamOfThreeOnTheTitleAndKeepsIt) {
    rig::Rig rig(Register);
    rig.Launch("lanedefence");
    OpenTitle(rig);
    const CharacterSelection& selection = rig.Find<CharacterSelection>("TeamScreen");
    EXPECT_FALSE(rig.IsShown("PlayButton"));
    // A hand points at the first hero, and no other hero may be chosen, by a tap or carried, until that one is.
    rig.RunUntilShown("ChooseHand");
    rig.Screenshot("lanedefence-lesson-choose");
    rig.Tap("CardOrlaine");
    rig.Press("CardRakkle");
    rig.MoveTo("Slot1", 0.3f);
    rig.Release();
    rig.Step();
    EXPECT_TRUE(rig.IsShown("ChooseHand"));
    EXPECT_EQ(selection.selectedCount(), 0);
    for (const char* slot : {"Slot1/Bar", "Slot2/Bar"}) EXPECT_FALSE(rig.IsShown(slot)) << slot;
    EXPECT_EQ(StoredTeam(), "none");
    rig.Tap("CardTamsel");
    EXPECT_FALSE(rig.IsShown("ChooseHand"));
    EXPECT_EQ(Stored("Tutorial.ChooseHero"), 1);
    rig.Tap("CardPimsy");
    EXPECT_FALSE(rig.IsShown("PlayButton"));
    EXPECT_EQ(StoredTeam(), "46");
    int completions = 0;
    CharacterSelection& team = rig.Find<CharacterSelection>("TeamScreen");
    team.EventTeamComplete.Add(team, [&] { ++completions; });
    rig.Tap("CardOrlaine");
    EXPECT_TRUE(rig.IsShown("PlayButton"));
    EXPECT_EQ(StoredTeam(), "465");
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(rig.IsShown("CardOrlaine/Highlight"));

    rig.Tap("CardPimsy");
    EXPECT_FALSE(rig.IsShown("PlayButton"));
    EXPECT_FALSE(rig.IsShown("CardPimsy/Highlight"));
    EXPECT_FALSE(rig.IsShown("Slot2/Bar"));
    EXPECT_EQ(StoredTeam(), "45");
    EXPECT_EQ(selection.selectedCount(), 2);
    // A card carried by the finger and let go over a place puts its hero in the team too.
    rig.Press("CardPimsy");
    rig.MoveTo("Slot2", 0.3f);
    EXPECT_TRUE(rig.Find<UICurrentSelectedCharacter>("DragGhost").isDragging());
    EXPECT_TRUE(rig.IsShown("DragGhost/GhostPortrait"));
    rig.Screenshot("lanedefence-drag-ghost");
    rig.Release();
    rig.Step();
    EXPECT_FALSE(rig.Find<UICurrentSelectedCharacter>("DragGhost").isDragging());
    EXPECT_EQ(rig.Find<engine::Image>("DragGhost/GhostPortrait").color.a, 0);
    EXPECT_EQ(StoredTeam(), "465");

    rig.Relaunch();
    OpenTitle(rig);
    EXPECT_TRUE(rig.IsShown("PlayButton"));
    for (const char* slot : {"Slot1/Bar", "Slot2/Bar", "Slot3/Bar"}) EXPECT_TRUE(rig.IsShown(slot)) << slot;
    EXPECT_EQ(rig.Find<UICharacterSelectProgress>("Slot2").selectedCharacter->_id, "6");
    // The fourth hero's card fills the place that a hero taken out has left.
    rig.Tap("CardPimsy");
    rig.Tap("CardRakkle");
    EXPECT_TRUE(rig.IsShown("PlayButton"));
    EXPECT_EQ(rig.Find<UICharacterSelectProgress>("Slot2").selectedCharacter->_id, "7");
}

// The team chosen on the title is the team that plays: the first chosen hero leads when the level's own hero is not
// among them, and the team bar has a portrait for each chosen hero, in the order chosen.
TEST(LaneDefence, PlaysTheTeamChosenOnTheTitle) {
    rig::Rig rig(Register);
    rig.Launch("lanedefence");
    OpenTitle(rig);
    PassTheTeamLesson(rig);
    for (const char* card : {"CardRakkle", "CardOrlaine", "CardPimsy"}) rig.Tap(card);
    EXPECT_EQ(StoredTeam(), "756");
    ChooseLevel(rig, "LevelMarker - 1");
    rig.RunUntil([&] { return rig.FindAll("Team/TeamPortrait").size() == 3; }, kPatience);
    const CharacterSystem& heroes = rig.Find<CharacterSystem>();
    ASSERT_NE(heroes.activeCharacter(), nullptr);
    EXPECT_EQ(heroes.activeCharacter()->_wobbletonName, "Rakkle");
    std::vector<std::string> shown;
    for (const engine::Ref<engine::SceneObject>& portrait : rig.FindAll("Team/TeamPortrait"))
        shown.push_back(portrait->GetComponent<UICharacterPortrait>()->characterData()->_wobbletonName);
    EXPECT_THAT(shown, testing::ElementsAre("Rakkle", "Orlaine", "Pimsy"));
    EXPECT_THROW(Portrait(rig, "Tamsel"), std::runtime_error);
}

/// Whether a box of the world lies on the screen, at least `margin` pixels in from each of its edges.
bool OnTheScreen(const engine::Bounds& box, float margin = 0) {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    const engine::Vec3 low = camera->WorldToScreenPoint(box.min()), high = camera->WorldToScreenPoint(box.max());
    return low.x >= margin && low.y >= margin && high.x <= static_cast<float>(camera->pixelWidth()) - margin &&
           high.y <= static_cast<float>(camera->pixelHeight()) - margin;
}

struct Shape {
    int width, height;
};
/// A phone held sideways and upright, and a tablet.
constexpr Shape kPhonesAndTablet[] = {{2340, 1080}, {1080, 2340}, {2048, 1536}};

/// Runs `play` on a new rig at each of `shapes`, held as its shape says.
template <typename Play>
void AtEachShape(std::span<const Shape> shapes, Play play) {
    for (const auto [width, height] : shapes) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        rig::Rig rig(Register, {.width = width, .height = height});
        rig.host.landscape = width > height;
        play(rig, width, height);
    }
}

/// Runs `play` on the map of a fresh launch on a phone and on a tablet, each held either way.
template <typename Play>
void OnTheMapOfEveryShape(Play play) {
    constexpr Shape kShapes[] = {{1280, 720}, {720, 1280}, {2048, 1536}, {1536, 2048}};
    AtEachShape(kShapes, [&](rig::Rig& rig, int width, int height) {
        rig.Launch("lanedefence");
        OpenMap(rig);
        play(rig, width, height);
    });
}

// On a phone and on a tablet held either way, the map shows every level's marker whole, clear of the screen's top,
// and the battle shows its lanes out to their outermost tiles. Held upright, where the lanes bound the board's size,
// those tiles reach nearly to the screen's edges, so that the board fills its width.
TEST(LaneDefence, ShowsEveryMarkerAndTheWholeLanesOnEveryShape) {
    OnTheMapOfEveryShape([](rig::Rig& rig, int width, int height) {
        for (const char* marker : {"LevelMarker - 1", "LevelMarker - 2", "LevelMarker - 3"}) {
            const engine::Bounds body =
                rig.Find(marker).transform().Find("Body")->object().RequireComponent<engine::SpriteRenderer>().bounds();
            EXPECT_TRUE(OnTheScreen(body, 0.04f * static_cast<float>(std::min(width, height)))) << marker;
        }
        ChooseLevel(rig, "LevelMarker - 1");
        rig.RunUntil([&] { return !rig.Find<LaneSystem>().GetLanes().empty(); }, kPatience);
        for (const Lane* lane : rig.Find<LaneSystem>().GetLanes()) {
            const TileActor* outermost = lane->GetLastTile();
            ASSERT_NE(outermost, nullptr);
            const float size = lane->tileSize();
            EXPECT_TRUE(OnTheScreen({outermost->transform().position(), {size, size, 0}}))
                << "lane " << static_cast<int>(lane->direction());
            if (width > height) continue;
            constexpr float kUprightGap = 0.02f;  // Of the width, at most, between a lane's end and the screen's edge.
            const engine::Rect tile = rig::InkedArea(outermost->object());
            const float gap = std::min(tile.x, static_cast<float>(width) - tile.xMax());
            EXPECT_LT(gap, kUprightGap * static_cast<float>(width))
                << "lane " << static_cast<int>(lane->direction()) << " ends " << gap
                << " pixels from the screen's edge";
        }
    });
}

// Held upright, where the width of the markers' ground and of the lanes bounds the view, the place about the map's
// path and about the board fills the screen above and below them: the battle stood in the middle of a plain band of
// colour, on a phone and on a tablet alike, and the map's three markers in a band between thirds of plain field.
TEST(LaneDefence, ShowsThePlaceAboveAndBelowTheMapsPathAndTheBoardHeldUpright) {
    for (const engine::Vec2 size : rig::UprightScreens()) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        rig::Rig rig(Register, rig::ScreenOf(size));
        rig.host.landscape = false;
        rig.Launch("lanedefence");
        OpenMap(rig);
        rig.RunFor(1);
        rig.Screenshot("lanedefence-upright-map-" + std::to_string(static_cast<int>(size.x)));
        rig::ExpectSpreadDownTheScreen(rig, "the map");
        ChooseLevel(rig, "LevelMarker - 1");
        rig.RunUntil([&] { return !rig.Find<LaneSystem>().GetLanes().empty(); }, kPatience);
        rig.RunFor(1);
        rig.Screenshot("lanedefence-upright-board-" + std::to_string(static_cast<int>(size.x)));
        rig::ExpectSpreadDownTheScreen(rig, "the battle");
    }
}

// Held sideways, on a phone and on a tablet, the place stands about the map's path and about the lanes too: the
// battle's field lay plain for a quarter to a third of the screen under its lanes, and the tablet's map plain between
// its first marker and its footer.
TEST(LaneDefence, ShowsThePlaceAboutTheMapsPathAndTheLanesHeldSideways) {
    constexpr Shape kSideways[] = {{1280, 720}, {2340, 1080}, {2048, 1536}, {2732, 2048}};
    AtEachShape(kSideways, [](rig::Rig& rig, int width, int) {
        rig.Launch("lanedefence");
        OpenMap(rig);
        rig.RunFor(1);
        rig.Screenshot("lanedefence-sideways-map-" + std::to_string(width));
        rig::ExpectNoTallBareBand(rig.Pixels(), "the map");
        ChooseLevel(rig, "LevelMarker - 1");
        rig.RunUntil([&] { return !rig.Find<LaneSystem>().GetLanes().empty(); }, kPatience);
        rig.RunFor(1);
        rig.Screenshot("lanedefence-sideways-board-" + std::to_string(width));
        rig::ExpectNoTallBareBand(rig.Pixels(), "the battle");
    });
}

/// The clouds, which a test takes away and brings back to see what they cover.
std::vector<engine::Ref<engine::SceneObject>> Clouds(rig::Rig& rig) {
    std::vector<engine::Ref<engine::SceneObject>> clouds = rig.FindAll("BossClouds"), town = rig.FindAll("TownClouds");
    clouds.insert(clouds.end(), town.begin(), town.end());
    return clouds;
}

/// Whether a cloud hides the marker's body: what shows at its rim, beside its mask and its label, changes as the
/// clouds that stand are taken away.
bool UnderACloud(rig::Rig& rig, const std::string& marker) {
    constexpr float kRim = 0.58f;  // world units from the middle: between the mask's edge and the body's
    const engine::Vec3 middle = rig.Find(marker).transform().position();
    const auto rim = [&] {
        const engine::Bitmap screen = rig.Pixels();
        std::vector<engine::Color32> pixels;
        for (const float side : {-kRim, kRim}) {
            const engine::Vec3 at = engine::Camera::Main()->WorldToScreenPoint(middle + engine::Vec3{side, 0, 0});
            pixels.push_back(screen.GetPixel(static_cast<int>(at.x), static_cast<int>(at.y)));
        }
        return pixels;
    };
    const std::vector<engine::Color32> seen = rim();
    const std::vector<engine::Ref<engine::SceneObject>> clouds = Clouds(rig);
    for (const engine::Ref<engine::SceneObject>& cloud : clouds) cloud->SetActive(false);
    const std::vector<engine::Color32> bare = rim();
    for (const engine::Ref<engine::SceneObject>& cloud : clouds) cloud->SetActive(true);
    return seen != bare;
}

/// Whether a cloud shows in the screen's pixels that `pick` takes: they change as the clouds are taken away.
bool ACloudShowsIn(rig::Rig& rig, const std::function<std::vector<engine::Color32>(const engine::Bitmap&)>& pick) {
    const std::vector<engine::Color32> seen = pick(rig.Pixels());
    const std::vector<engine::Ref<engine::SceneObject>> clouds = Clouds(rig);
    for (const engine::Ref<engine::SceneObject>& cloud : clouds) cloud->SetActive(false);
    const std::vector<engine::Color32> bare = pick(rig.Pixels());
    for (const engine::Ref<engine::SceneObject>& cloud : clouds) cloud->SetActive(true);
    return seen != bare;
}

/// Whether a cloud reaches an edge of the screen, which cuts it: the outermost rows and columns.
bool ACloudIsCutByTheScreensEdge(rig::Rig& rig) {
    return ACloudShowsIn(rig, [](const engine::Bitmap& screen) {
        std::vector<engine::Color32> pixels;
        for (int x = 0; x < screen.width(); ++x)
            for (const int y : {0, screen.height() - 1}) pixels.push_back(screen.GetPixel(x, y));
        for (int y = 0; y < screen.height(); ++y)
            for (const int x : {0, screen.width() - 1}) pixels.push_back(screen.GetPixel(x, y));
        return pixels;
    });
}

/// Whether a cloud lies under the map's title, between and around its letters.
bool ACloudLiesUnderTheTitle(rig::Rig& rig) {
    const engine::Rect title = rig::InkedArea(rig.Find("MapTitle"));
    return ACloudShowsIn(rig, [&](const engine::Bitmap& screen) {
        std::vector<engine::Color32> pixels;
        for (int y = std::max(0, static_cast<int>(title.y)); y < std::min<int>(screen.height(), title.yMax()); ++y)
            for (int x = std::max(0, static_cast<int>(title.x)); x < std::min<int>(screen.width(), title.xMax()); ++x)
                pixels.push_back(screen.GetPixel(x, y));
        return pixels;
    });
}

/// Clouds hide every level beyond the next one, and the next one and those before it show, each cloud whole and clear
/// of the map's title.
void ExpectCloudsBeyondTheNextLevel(rig::Rig& rig, int levelsWon) {
    SCOPED_TRACE(testing::Message() << "levels won: " << levelsWon);
    rig.RunUntil([&] { return rig.Find<LevelMarker>("LevelMarker - " + std::to_string(levelsWon + 1)).isEnabled(); },
                 kPatience);
    rig.RunUntil([&] { return !rig.Find<ScrollHandler>("SagaMap").isMoving(); }, kPatience);
    for (int level = 1; level <= 3; ++level) {
        const std::string marker = "LevelMarker - " + std::to_string(level);
        const bool beyond = level > levelsWon + 1;
        EXPECT_EQ(UnderACloud(rig, marker), beyond)
            << marker << (beyond ? " shows beyond the next level" : " is hidden");
    }
    EXPECT_FALSE(ACloudIsCutByTheScreensEdge(rig));
    EXPECT_FALSE(ACloudLiesUnderTheTitle(rig));
}

// However far the saga has come, clouds hide every level beyond the next one and no other; the banner of the specials
// that the first win opened stands clear of every marker and of the map's controls. On a phone and on a tablet, each
// held either way.
TEST(LaneDefence, HidesTheLevelsBeyondTheNextUnderCloudsAndTellsOfOpenedSpecialsClearOfTheMarkers) {
    OnTheMapOfEveryShape([](rig::Rig& rig, int width, int height) {
        ExpectCloudsBeyondTheNextLevel(rig, 0);
        // The map's lesson taps the first level above the map's hint, all through its pulse.
        for (int frame = 0; frame < 40; ++frame) {
            rig.Step();
            rig::ExpectWholeAndApart(rig, {"HandSprite", "MapHint"});
        }

        ChooseLevel(rig, "LevelMarker - 1");
        PassTheLesson(rig);
        SwipeUntilTheEnd(rig);
        rig.RunUntilShown("MapButton", kPatience);
        rig.Tap("MapButton");
        rig.RunUntilScene("SagaMap", kPatience);
        rig.RunUntilShown("SkillBanner", kPatience);
        // Its pop-in overshoots its size at rest, and stays clear of the map's controls and of the stars that the
        // first level won throughout.
        for (int frame = 1; frame <= kPopInFrames; ++frame) {
            rig.Step();
            const engine::Rect banner = rig::InkedArea(rig.Find("SkillBanner"));
            for (const char* control : {"SoundButton", "TeamButton", "MapHint", "LevelMarker - 1/Stars/Star 1",
                                        "LevelMarker - 1/Stars/Star 2", "LevelMarker - 1/Stars/Star 3"})
                EXPECT_FALSE(banner.Overlaps(rig::InkedArea(rig.Find(control))))
                    << "the banner touches " << control << " at frame " << frame << " of its pop-in";
        }
        rig.Screenshot("lanedefence-banner-" + std::to_string(width) + "x" + std::to_string(height));
        rig::ExpectWholeAndApart(rig, {"SkillBanner", "LevelMarker - 1/Body", "LevelMarker - 2/Body",
                                       "LevelMarker - 3/Body", "MapTitle", "SoundButton", "TeamButton", "MapHint"});
        // Sideways it takes 0.44 of the width; held upright, it grows with the map's controls.
        if (height > width)
            EXPECT_GT(rig::InkedArea(rig.Find("SkillBanner")).width, 0.6f * static_cast<float>(width))
                << "the banner keeps its sideways size upright";
        rig.RunUntilHidden("SkillBanner", kPatience);
        ExpectCloudsBeyondTheNextLevel(rig, 1);

        engine::StoredSettings::SetInt(StoredProgress::Key("LevelProgress"), 2);
        rig.Relaunch();
        OpenMap(rig);
        ExpectCloudsBeyondTheNextLevel(rig, 2);
    });
}

// The map's hint asks for what the child can see: a glowing level while the next one glows, and once every level is
// won, when none does, any level.
TEST(LaneDefence, AsksForALevelThatTheMapShows) {
    rig::Rig rig(Register);
    rig.Launch("lanedefence");
    for (const int won : {0, 3}) {
        if (won > 0) {
            engine::StoredSettings::SetInt(StoredProgress::Key("LevelProgress"), won);
            engine::StoredSettings::SetInt(StoredProgress::Key("EndingPlayed"), 1);
            rig.Relaunch();
        }
        OpenMap(rig);
        rig.RunFor(2);
        bool glows = false;
        for (const char* marker : {"LevelMarker - 1", "LevelMarker - 2", "LevelMarker - 3"})
            glows = glows || rig.Find<LevelMarker>(marker)._markerGlow->IsActive();
        EXPECT_EQ(glows, won < 3);
        const std::string hint = rig.TextOf("MapHint");
        EXPECT_TRUE(glows || hint.find("glowing") == std::string::npos)
            << "the map says \"" << hint << "\" with " << won << " levels won and no level glowing";
    }
}

// A finger on the team bar presses a portrait or nothing: one that lands a little beside a portrait, between two of
// them, fires no shot.
TEST(LaneDefence, FiresNoShotAtAPressOnTheTeamBar) {
    rig::Rig rig(Register);
    PlayLevelOnePastItsLesson(rig);
    AttackSystem& attacks = rig.Find<AttackSystem>();
    int told = 0;
    attacks.EventCharacterAttack.Add(&attacks, [&told](Direction) { ++told; });
    const std::vector<engine::Ref<engine::SceneObject>> portraits = rig.FindAll("Team/TeamPortrait");
    ASSERT_GE(portraits.size(), 2u);
    const engine::Vec2 first = rig.PositionOf(*portraits[0]), second = rig.PositionOf(*portraits[1]);
    for (const engine::Vec2 at : {(first + second) / 2, first + (first - second) * 0.55f}) {
        rig.Hold(at, 0.5f);
        EXPECT_EQ(told, 0) << at.x << ", " << at.y;
    }
    rig.Swipe(rig.ScreenPoint(0.4f, 0.5f), {-kSwipePixels, 0});
    rig.RunUntil([&] { return told > 0; }, 2);
}

/// Taps the team bar's portraits of the heroes out of play, in order, until one of them comes in; true if one did.
bool TapAFriendIn(rig::Rig& rig) {
    CharacterSystem& heroes = rig.Find<CharacterSystem>();
    const CharacterData* before = heroes.activeCharacter();
    for (const engine::Ref<engine::SceneObject>& portrait : rig.FindAll("Team/TeamPortrait")) {
        const CharacterData* hero = portrait->GetComponent<UICharacterPortrait>()->characterData().Get();
        if (hero == before || hero->changeCooldown > 0) continue;
        rig.Tap(*portrait);
        rig.RunFor(0.2f);
        if (heroes.activeCharacter() != before) return true;
    }
    return false;
}

// The icon beside the hearts is the hero in play: a tap on a friend's portrait brings in its icon, and each change of
// hero after it does the same.
TEST(LaneDefence, ShowsTheHeroInPlayBesideTheHearts) {
    rig::Rig rig(Register);
    PlayLevelOnePastItsLesson(rig);
    CharacterSystem& heroes = rig.Find<CharacterSystem>();
    const auto shown = [&] { return rig.Find<engine::Image>("HealthHero").sprite; };
    ASSERT_TRUE(rig.IsShown("HealthHero"));
    EXPECT_EQ(shown(), heroes.activeCharacter()->_pageIndicator);
    for (int change = 0; change < 2; ++change) {
        const CharacterData* before = heroes.activeCharacter();
        ASSERT_TRUE(TapAFriendIn(rig)) << "no friend came in at change " << change;
        const CharacterData& now = *heroes.activeCharacter();
        ASSERT_NE(now._pageIndicator, before->_pageIndicator);
        EXPECT_EQ(shown(), now._pageIndicator) << "the icon beside the hearts is not " << now._wobbletonName << "'s";
    }
}

/// Whether the hand stands across the middle of `target`, above it or below it, within the target's own height, over
/// a whole pulse of the hand.
void ExpectPointingAt(rig::Rig& rig, const std::string& hand, engine::SceneObject& target, bool fromAbove) {
    constexpr int kPulseFrames = 40;
    for (int frame = 0; frame < kPulseFrames; ++frame) {
        const engine::Rect pointer = rig::InkedArea(rig.Find(hand)), aim = rig::InkedArea(target);
        const float middle = aim.x + aim.width / 2;
        EXPECT_TRUE(pointer.x < middle && middle < pointer.xMax())
            << hand << " stands beside " << target.name() << " at frame " << frame;
        const float gap = fromAbove ? pointer.y - aim.yMax() : aim.y - pointer.yMax();
        EXPECT_TRUE(gap >= 0 && gap < aim.height)
            << hand << " stands " << gap << " pixels from " << target.name() << " at frame " << frame;
        if (testing::Test::HasFailure()) return;
        rig.Step();
    }
}

// On a phone held either way and on a tablet, the lessons' hands point at what they ask for: the special's down at
// its button from over its caption, and the hero change's up at the friend beside the hero in play, clear of the
// hero's name. While a lesson that takes no swipe, or says itself what to swipe, shows, the battle's standing
// "Swipe towards a muffin!" does not.
TEST(LaneDefence, PointsTheLessonsHandsAtTheSpecialAndAtAFriendOnEveryShape) {
    AtEachShape(kPhonesAndTablet, [](rig::Rig& rig, int width, int height) {
        PlayOnToLevelTwo(rig);
        SwipeAtTheMuffinsUntil(rig, [&] { return rig.IsShown("SkillLessonCanvas"); });
        rig.Screenshot(fmt::format("lanedefence-lesson-skill-{}x{}", width, height));
        ExpectPointingAt(rig, "SkillHand", rig.Find("SpecialButton"), true);
        rig::ExpectWholeAndApart(rig, {"SkillHand", "SpecialCaption", "SpecialButton"});
        EXPECT_FALSE(rig.IsShown("SwipeHint")) << "over the special's lesson";
        rig.Tap("SpecialButton");
        ASSERT_TRUE(rig.IsShown("AimLessonCanvas"));
        EXPECT_FALSE(rig.IsShown("SwipeHint")) << "over the aim's lesson";
        SwipeAtTheMuffinsUntil(rig, [&] { return rig.IsShown("ChangeHint"); });
        rig.Screenshot(fmt::format("lanedefence-lesson-change-{}x{}", width, height));
        const std::vector<engine::Ref<engine::SceneObject>> portraits = rig.FindAll("Team/TeamPortrait");
        ASSERT_EQ(portraits.size(), 3u);
        ASSERT_EQ(&Portrait(rig, rig.Find<CharacterSystem>().activeCharacter()->_wobbletonName), &*portraits[0]);
        ExpectPointingAt(rig, "ChangeHand", *portraits[1], false);
        rig::ExpectWholeAndApart(rig, {"ChangeHand", "HeroLabel", "ChangeText"});
        EXPECT_FALSE(rig.IsShown("SwipeHint")) << "over the hero change's lesson";
        rig.Tap(*portraits[1]);
        rig.RunUntilHidden("ChangeHint");
        EXPECT_TRUE(rig.IsShown("SwipeHint"));
    });
}

/// Each of the buttons is whole and apart from the others, and at least a finger high.
void ExpectFingerSized(rig::Rig& rig, const std::vector<std::string>& buttons) {
    rig::ExpectWholeAndApart(rig, buttons);
    const float finger = std::min(engine::Screen::Size().x, engine::Screen::Size().y) / 12;
    for (const std::string& button : buttons)
        EXPECT_GT(rig::InkedArea(rig.Find(button)).height, finger) << button << " is smaller than a finger";
}

/// The colour that a button's face shows on the screen, beside its label, above its lip.
engine::Color32 FaceColour(rig::Rig& rig, const std::string& button) {
    constexpr float kBesideTheLabel = 0.08f, kAboveTheLip = 0.65f;  // Of the button's width and height.
    const engine::Rect area = rig::InkedArea(rig.Find(button));
    return rig.Pixels().GetPixel(static_cast<int>(area.x + kBesideTheLabel * area.width),
                                 static_cast<int>(area.y + kAboveTheLip * area.height));
}

/// Every tile of the board lies under the result card, so that none shows beside it.
void ExpectTheBoardUnderTheCard(rig::Rig& rig) {
    const engine::Rect card = rig::InkedArea(rig.Find("PostGame/Card"));
    for (const Lane* lane : rig.Find<LaneSystem>().GetLanes()) {
        for (int index = 0; index < lane->length(); ++index) {
            engine::SceneObject& tile = lane->GetTile(index)->object();
            const engine::Rect area = rig::Sight::AreaOf(tile).value_or(engine::Rect{});
            ASSERT_TRUE(tile.IsActive() && area.width > 0) << "a tile that does not show";
            EXPECT_TRUE(card.Contains(area.min()) && card.Contains(area.max()))
                << tile.name() << " of lane " << static_cast<int>(lane->direction()) << " shows beside the card: x "
                << area.x << " to " << area.xMax() << " against the card's " << card.x << " to " << card.xMax();
        }
    }
}

// On a phone held either way and on a tablet, the result card's counts and buttons, the team that played and the
// pause's buttons lie whole and apart, each button a finger's size, the way to the map in the same colour on both, and
// the card hides the board.
TEST(LaneDefence, ShowsTheResultTheTeamAndThePauseAtAFingersSizeOnEveryShape) {
    AtEachShape(kPhonesAndTablet, [](rig::Rig& rig, int width, int height) {
        rig.Launch("lanedefence");
        ChooseLevel(rig, "LevelMarker - 1");
        SwipeUntilTheEnd(rig);
        rig.RunFor(1);
        rig.Screenshot(fmt::format("lanedefence-result-{}x{}", width, height));
        rig::ExpectWholeAndApart(rig, {"StarPlace1", "StarPlace3", "ScoreLine", "FinalScore", "KillsLine", "FinalKills",
                                       "PostGameTeamButton"});
        ExpectFingerSized(rig, {"PostGameTeamButton", "MapButton", "AgainButton", "NextButton"});
        ExpectTheBoardUnderTheCard(rig);
        // The stars won, the card's largest pictures, are drawn at the size they show.
        for (const char* star : {"Stars/Star1", "Stars/Star3"}) {
            rig::ExpectDrawnSharp(rig.Find(star), star);
            rig::ExpectCrispOutline(rig.Find(star), star);
        }
        const engine::Color32 resultsMap = FaceColour(rig, "MapButton");
        rig.Tap("PostGameTeamButton");
        rig.Step();
        rig.Screenshot(fmt::format("lanedefence-result-team-{}x{}", width, height));
        rig::ExpectWholeAndApart(rig, {"TeamTitle", "TeamPortraits", "TeamBackButton"});
        ExpectFingerSized(rig, {"TeamBackButton"});
        rig.Tap("TeamBackButton");
        rig.Tap("AgainButton");
        rig.RunUntilScene("Game", kPatience);
        rig.RunUntilShown("PauseButton", kPatience);
        rig.Tap("PauseButton");
        rig.Screenshot(fmt::format("lanedefence-pause-{}x{}", width, height));
        ExpectFingerSized(rig, {"ResumeButton", "LeaveButton"});
        // The way back to the map wears one colour wherever it is offered, once the pause's card has faded in.
        rig.RunFor(1);
        constexpr int kSameColour = 12;  // Of 255, over red, green and blue together.
        const engine::Color32 pausesMap = FaceColour(rig, "LeaveButton");
        EXPECT_LE(std::abs(pausesMap.r - resultsMap.r) + std::abs(pausesMap.g - resultsMap.g) +
                      std::abs(pausesMap.b - resultsMap.b),
                  kSameColour)
            << "the pause's Map is " << +pausesMap.r << "," << +pausesMap.g << "," << +pausesMap.b
            << " where the result's is " << +resultsMap.r << "," << +resultsMap.g << "," << +resultsMap.b;
    });
}

// Held upright, the pause's card and buttons are no smaller than on the same phone held sideways, the card across
// most of the narrow screen's width rather than in a small box in its middle.
TEST(LaneDefence, ShowsThePauseUprightAtLeastAsLargeAsSideways) {
    constexpr float kMostOfTheWidth = 0.55f;
    std::map<std::string, engine::Rect> sideways;
    for (const bool upright : {false, true}) {
        SCOPED_TRACE(upright ? "upright" : "sideways");
        rig::Rig rig(Register, {.width = upright ? 1080 : 2340, .height = upright ? 2340 : 1080});
        rig.host.landscape = !upright;
        rig.Launch("lanedefence");
        ChooseLevel(rig, "LevelMarker - 1");
        rig.RunUntilShown("PauseButton", kPatience);
        rig.Tap("PauseButton");
        rig.RunUntilShown("PausePanel");
        rig.Screenshot(upright ? "lanedefence-pause-upright" : "lanedefence-pause-sideways");
        for (const char* part : {"PauseMenu", "ResumeButton", "LeaveButton"}) {
            const engine::Rect area = rig::InkedArea(rig.Find(part));
            if (!upright) {
                sideways[part] = area;
                continue;
            }
            EXPECT_GE(area.width + 1, sideways[part].width) << part << " is narrower upright";
            EXPECT_GE(area.height + 1, sideways[part].height) << part << " is lower upright";
        }
        if (upright)
            EXPECT_GT(rig::InkedArea(rig.Find("PauseMenu")).width, engine::Screen::Size().x * kMostOfTheWidth)
                << "the card takes too little of the width";
    }
}

// The team's places stand in a row of their own, none under a hero's picture, and a card carried onto one puts its
// hero there, in the hero's colour.
TEST(LaneDefence, PutsACarriedHeroInThePlaceItIsDroppedOn) {
    rig::Rig rig(Register);
    rig.Launch("lanedefence");
    OpenTitle(rig);
    for (const char* slot : {"Slot1", "Slot2", "Slot3"}) {
        const float x = rig.PositionOf(slot).x;
        for (const char* card : {"CardTamsel", "CardOrlaine", "CardPimsy", "CardRakkle"}) {
            const float middle = rig.PositionOf(std::string(card) + "/Portrait").x;
            const float half =
                rig.Find(std::string(card) + "/Portrait").RequireComponent<engine::RectTransform>().size().x / 2 *
                rig.Find<engine::Canvas>("MapCanvas").scaleFactor();
            EXPECT_GT(std::abs(x - middle), half) << slot << " under " << card;
        }
    }
    PassTheTeamLesson(rig);
    rig.Press("CardRakkle");
    rig.MoveTo("Slot2", 0.3f);
    rig.Release();
    rig.Step();
    const engine::Ref<CharacterData> placed = rig.Find<UICharacterSelectProgress>("Slot2").selectedCharacter;
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->_wobbletonName, "Rakkle");
    EXPECT_TRUE(rig.IsShown("Slot2/Bar"));
    EXPECT_EQ(rig.Find<engine::Image>("Slot2/Bar").color, placed->_characterColor);
}

// A card carried quickly onto a place and let go a moment after it gets there puts its hero in that place, and in
// none that it passed over on its way: the place is the one under the carried card as it is let go.
TEST(LaneDefence, PutsAQuicklyCarriedHeroInThePlaceItIsLetGoOver) {
    const struct {
        int width, height;
    } shapes[] = {{1280, 720}, {2048, 1536}};
    for (auto [width, height] : shapes)
        for (const float seconds : {0.05f, 0.1f, 0.3f}) {
            SCOPED_TRACE(testing::Message() << width << "x" << height << ", carried for " << seconds * 1000 << " ms");
            rig::Rig rig(Register, {.width = width, .height = height});
            rig.host.landscape = true;
            rig.Launch("lanedefence");
            OpenTitle(rig);
            PassTheTeamLesson(rig);
            rig.Press("CardRakkle");
            rig.MoveTo("Slot1", seconds);
            rig.Release();
            rig.Step();
            std::vector<std::string> places;
            for (const char* slot : {"Slot1", "Slot2", "Slot3"}) {
                const engine::Ref<CharacterData> placed = rig.Find<UICharacterSelectProgress>(slot).selectedCharacter;
                places.push_back(placed ? placed->_wobbletonName : "");
            }
            EXPECT_THAT(places, testing::ElementsAre("Rakkle", "", ""));
        }
}

// The hero card tells of the hero whose icon was tapped, and of its attack or its special, locked until a level is
// won.
TEST(LaneDefence, TellsOfEachHerosSkillsOnItsCard) {
    rig::Rig rig(Register);
    rig.Launch("lanedefence");
    OpenTitle(rig);
    EXPECT_EQ(rig.TextOf("HeroName"), "Tamsel the Fox");
    EXPECT_EQ(rig.TextOf("SkillName"), "Spark Shot");
    EXPECT_EQ(rig.TextOf("SkillRequirements"), "Next Level: 1");
    EXPECT_EQ(rig.TextOf("SkillDescription"), "Clear Level 1 to unlock");
    rig.Tap("HeroIconOrlaine");
    EXPECT_EQ(rig.TextOf("HeroName"), "Orlaine the Bunny");
    EXPECT_FALSE(rig.IsShown("HeroIconTamsel/Chosen"));
    EXPECT_TRUE(rig.IsShown("HeroIconOrlaine/Chosen"));
    rig.Tap("NextSkill");
    EXPECT_EQ(rig.TextOf("SkillName"), "Lasso Dance");
    rig.Tap("NextSkill");  // two pages only
    EXPECT_EQ(rig.TextOf("SkillName"), "Lasso Dance");
    EXPECT_TRUE(rig.IsShown("PageSpecial"));
    EXPECT_FALSE(rig.IsShown("PageAttack"));

    // With level 1 won, the attack is open at its first level.
    OpenMap(rig);
    ChooseLevel(rig, "LevelMarker - 1");
    SwipeUntilTheEnd(rig);
    rig.Relaunch();
    OpenTitle(rig);
    rig.Screenshot("lanedefence-hero-card");
    EXPECT_EQ(rig.TextOf("SkillDescription"), "Sends a spark down a lane");
    EXPECT_EQ(rig.TextOf("SkillRequirements"), "Next Level: 3");
    EXPECT_TRUE(rig.IsShown("LevelMark1"));
    EXPECT_FALSE(rig.IsShown("LevelMark2"));
}

// The first level's lesson stops the game 1.5 s after the first throw, holds it whatever else the child does, and
// lets it go at a swipe towards that muffin; it is done for good, and never shows on a later level.
TEST(LaneDefence, StopsTheFirstLevelToShowTheSwipeTowardsTheFirstMuffin) {
    rig::Rig rig(Register);
    rig.Launch("lanedefence");
    ChooseLevel(rig, "LevelMarker - 1");
    EXPECT_FALSE(rig.IsShown("TutorialOverlay"));
    rig.RunUntil([] {
        const engine::Ref<EnemySystem> enemies = engine::FindComponent<EnemySystem>();
        return enemies && !enemies->enemyList().empty();
    });
    const float thrown = engine::Time::UnscaledNow();
    rig.RunUntilShown("TutorialOverlay");
    EXPECT_NEAR(engine::Time::UnscaledNow() - thrown, 1.5f, 0.1f);
    rig.Screenshot("lanedefence-lesson");
    EXPECT_FALSE(rig.IsShown("SwipeHint")) << "the lesson's words show twice";
    EXPECT_EQ(engine::Time::Scale(), GameTime::kStoppedScale);
    const engine::Ref<EnemyActor> muffin = *rig.Find<EnemySystem>().enemyList().front();
    const engine::Vec3 stood = muffin->transform().position();
    // Through a whole swipe of the hint, the hand stands between the hero and the muffin, pointing along the lane.
    const engine::Camera& camera = *engine::Camera::Main();
    const float hero = camera.WorldToScreenPoint(rig.Find<CharacterActor>().transform().position()).x;
    const float target = camera.WorldToScreenPoint(stood).x;
    for (int step = 0; step < 6; ++step) {
        const engine::Rect hand = rig::Sight::AreaOf(rig.Find("TutorialHand")).value_or(engine::Rect{});
        EXPECT_LT(hand.xMax(), hero) << "the hand covers the hero, " << step * 0.15f << " s into the swipe";
        EXPECT_GT(hand.x, target - hand.width) << "the hand passes the muffin, " << step * 0.15f << " s into the swipe";
        rig.RunFor(0.15f);
    }
    rig.Swipe(rig.ScreenPoint(0.6f, 0.5f), {kSwipePixels, 0});  // away from the muffin
    rig.RunFor(2);
    EXPECT_TRUE(rig.IsShown("TutorialOverlay"));
    EXPECT_NEAR(muffin->transform().position().x, stood.x, 0.01f);

    rig.Swipe(rig.ScreenPoint(0.4f, 0.5f), {-kSwipePixels, 0});
    rig.Step();
    EXPECT_FALSE(rig.IsShown("TutorialOverlay"));
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_EQ(Stored("Tutorial.FirstAttack"), 1);
    EXPECT_TRUE(rig.IsShown("SwipeHint"));
    SwipeUntilTheEnd(rig);

    rig.Relaunch();
    ChooseLevel(rig, "LevelMarker - 1");
    rig.RunFor(5);
    EXPECT_FALSE(rig.IsShown("TutorialOverlay"));
}

// A child's swipe begins on the hero itself: wherever on it the finger lands, that names no lane, and the swipe
// attacks the lane that it goes towards.
TEST(LaneDefence, AttacksTheLaneThatASwipeFromTheHeroGoesTowards) {
    rig::Rig rig(Register);
    PlayLevelOnePastItsLesson(rig);
    const CharacterActor& hero = rig.Find<CharacterActor>();
    InputController& input = *InputController::instance();
    std::vector<Direction> told;
    input.EventDirectionInput.Add(&input, [&told](Direction direction) { told.push_back(direction); });
    const engine::Camera& camera = *engine::Camera::Main();
    // Its middle, and points on it above, below to the right and below to the left, in world units from its middle.
    for (const engine::Vec2 onTheHero : {engine::Vec2{0, 0}, {0, 0.4f}, {0.35f, -0.35f}, {-0.3f, -0.4f}}) {
        rig.RunUntil([&] { return hero.state() == CharacterState::IDLE; });
        told.clear();
        const engine::Vec3 landing = camera.WorldToScreenPoint({onTheHero.x, onTheHero.y, 0});
        rig.Swipe(engine::Vec2{landing.x, landing.y}, {-kSwipePixels, 0});
        ASSERT_FALSE(told.empty()) << onTheHero.x << "," << onTheHero.y;
        EXPECT_THAT(told, testing::Each(Direction::Left)) << onTheHero.x << "," << onTheHero.y;
    }
}

// The town's lanes float one tile beside their line: a muffin that lands there stops and cannot be hit, until it hops
// on.
TEST(LaneDefence, HoldsAMuffinUnhurtOnTheFloatingTile) {
    rig::Rig rig(Register);
    PlayLevelOnePastItsLesson(rig);
    const Lane& lane = *rig.Find<LaneSystem>().GetLane(Direction::Left);
    EXPECT_NE(lane.GetTile(3)->transform().position().y, lane.GetTile(2)->transform().position().y);
    engine::Ref<EnemyActor> held;
    rig.RunUntil([&] {
        for (EnemyActor* enemy : rig.Find<EnemySystem>().enemyList())
            if (enemy->isAlive() && enemy->footing().tile == 3 && enemy->state() == EnemyState::IDLE) held = *enemy;
        return bool(held);
    });
    rig.Screenshot("lanedefence-floating-tile");
    EXPECT_TRUE(held->isInvulnerable());
    const int health = held->currentHealth();
    held->Damage(1);
    EXPECT_EQ(held->currentHealth(), health);
    rig.RunUntil([&] { return !held || held->footing().tile < 3 || !held->isAlive(); });
    if (held && held->isAlive()) EXPECT_FALSE(held->isInvulnerable());
}

// A muffin's puff of dust starts in the very frame that lands its hop, with the muffin on its new tile.
TEST(LaneDefence, PuffsDustUnderAMuffinAsItsHopLands) {
    rig::Rig rig(Register);
    PlayLevelOnePastItsLesson(rig);
    engine::Ref<EnemyActor> hopping;
    engine::Ref<engine::ParticleSystem> dust;
    rig.RunUntil([&] {
        for (EnemyActor* enemy : rig.Find<EnemySystem>().enemyList()) {
            if (!enemy->isAlive() || enemy->state() != EnemyState::MOVE) continue;
            const engine::Ref<engine::SceneObject> puff = enemy->object().FindChild("LandingDust");
            dust = puff ? puff->GetComponent<engine::ParticleSystem>() : nullptr;
            if (dust && !dust->IsPlaying()) hopping = *enemy;
        }
        return bool(hopping);
    });
    const Lane& lane = *rig.Find<LaneSystem>().GetLane(hopping->direction());
    const engine::Vec3 landing = lane.TilePosition(hopping->footing().tile);
    EXPECT_GT((hopping->transform().position() - landing).Length(), 0.01f);
    rig.RunUntil([&] { return !hopping || !hopping->isAlive() || dust->IsPlaying(); });
    ASSERT_TRUE(hopping && hopping->isAlive());
    EXPECT_NEAR((hopping->transform().position() - landing).Length(), 0, 1e-4f);
}

// A slowed muffin stands still under its slow's particles; as the slow ends they stop giving birth, and those out
// live on where they are.
TEST(LaneDefence, PlaysASlowedMuffinsParticlesAndLetsThemDieOutAsTheSlowEnds) {
    rig::Rig rig(Register);
    PlayLevelOnePastItsLesson(rig);
    engine::Ref<EnemyActor> muffin;
    rig.RunUntil([&] {
        for (EnemyActor* enemy : rig.Find<EnemySystem>().enemyList())
            if (enemy->isAlive()) muffin = *enemy;
        return bool(muffin);
    });
    engine::SceneObject& notes = muffin->object().AddChild("SlowNotes");
    engine::ParticleSystem& particles = notes.AddComponent<engine::ParticleSystem>();
    particles.playOnEnable = false;
    particles.Stop();
    EnemySlow& slow = muffin->object().AddComponent<EnemySlow>();
    slow._slowEffecTarget = notes;
    rig.Step();

    slow.ApplySlow();
    EXPECT_FALSE(muffin->isMovementEnabled());
    EXPECT_TRUE(particles.IsEmitting());
    slow.RemoveSlow();
    EXPECT_TRUE(muffin->isMovementEnabled());
    EXPECT_FALSE(particles.IsEmitting());
    EXPECT_TRUE(notes.activeSelf());
}

// A spark that strikes a muffin in the very step that lands its hop off the floating tile: the muffin flies off, and
// the tile it was landing on stays free, so the one held on the floating tile behind it hops on and the level ends.
TEST(LaneDefence, FreesTheTileOfAMuffinStruckAsItsHopLands) {
    rig::Rig rig(Register);
    PlayLevelOnePastItsLesson(rig);
    const Lane& lane = *rig.Find<LaneSystem>().GetLane(Direction::Left);
    const engine::Vec3 landing = lane.GetTile(2)->transform().position();
    engine::Ref<EnemyActor> struck;
    rig.RunUntil([&] {
        for (EnemyActor* enemy : rig.Find<EnemySystem>().enemyList())
            if (enemy->state() == EnemyState::MOVE && enemy->footing().tile == 2) struck = *enemy;
        return bool(struck);
    });
    const Occupant id = struck->id();
    // Told in every step from three quarters of the way: the last one puts the muffin on its tile.
    struck->EventMovementHalfway.Add(*struck, [&] {
        if ((struck->transform().position() - landing).Length() < 0.001f) struck->Damage(1);
    });
    rig.RunUntil([&] { return !struck || !struck->isAlive(); });
    rig.Step(2);
    EXPECT_NE(lane.tiles()->GetTile(2)->Holder(), id);
    // The next muffin reaches the floating tile, waits there unhurt, and hops on past it.
    constexpr float kPastTheFloatingTile = 15;
    rig.RunUntil(
        [&] {
            for (EnemyActor* enemy : rig.Find<EnemySystem>().enemyList())
                if (enemy->id() != id && enemy->isAlive() && enemy->footing().tile < 3) return true;
            return false;
        },
        kPastTheFloatingTile);
    SwipeUntilTheEnd(rig);
}

// Those who hear of a death see the muffin still on its tile, as the noodle cage that closes its lane needs; the tile
// is free once they have heard.
TEST(LaneDefence, TellsOfAMuffinsDeathWhileItStillHoldsItsTile) {
    rig::Rig rig(Register);
    PlayLevelOnePastItsLesson(rig);
    EnemySystem& enemies = rig.Find<EnemySystem>();
    const Lane& lane = *rig.Find<LaneSystem>().GetLane(Direction::Left);
    std::optional<bool> heldWhileTold;
    int tile = -1;
    Occupant id{};
    enemies.EventEnemyDeath.Add(enemies, [&](EnemyActor& enemy) {
        if (heldWhileTold || enemy.footing().lane != Direction::Left) return;
        tile = enemy.footing().tile;
        id = enemy.id();
        heldWhileTold = lane.tiles()->GetTile(tile)->Holder() == id;
    });
    rig.RunUntil([&] {
        if (!heldWhileTold) SwipeTowards(rig, false);
        return heldWhileTold.has_value();
    });
    EXPECT_TRUE(*heldWhileTold);
    EXPECT_NE(lane.tiles()->GetTile(tile)->Holder(), id);
}

// The map follows the intro with its music; its Team button opens the title and its music, with the map put away,
// and the title's Play leads back. A visit that comes back from a level, and a new run, open on the map too.
// A burst of quick swipes up and down the sideways map leaves nothing behind: the next tap on a marker chooses its
// level at once. Swipes that come faster than the frames, as from a display that lags, are each kept and played in
// turn, two frames a swipe (one lands the finger, the next moves and lifts it), so a tap waits behind them; none is
// lost.
TEST(LaneDefence, TakesATapOnAMarkerRightAfterABurstOfSwipes) {
    constexpr int kSwipes = 32;
    constexpr float kSwipeSpacing = 0.35f, kSwipeSeconds = 0.08f, kSwipeReach = 400;
    rig::Rig rig(Register, {.width = 2340, .height = 1080});
    rig.host.landscape = true;
    rig.Launch("lanedefence");
    OpenMap(rig);
    const std::string marker = "LevelMarker - 1";
    rig.RunUntil(
        [&] { return rig.Find<LevelMarker>(marker).isEnabled() && !rig.Find<ScrollHandler>("SagaMap").isMoving(); },
        kPatience);
    const auto swipeStart = [&](int swipe) { return rig.ScreenPoint(0.7f, swipe % 2 ? 0.3f : 0.7f); };
    const auto swipeReach = [](int swipe) { return engine::Vec2{0, swipe % 2 ? kSwipeReach : -kSwipeReach}; };

    for (int swipe = 0; swipe < kSwipes; ++swipe) {
        const engine::Vec2 from = swipeStart(swipe), to = from + swipeReach(swipe);
        rig.module().Touch(0, orvant::TouchAction::Down, from.x, from.y);
        rig.module().Touch(0, orvant::TouchAction::Move, to.x, to.y);
        rig.module().Touch(0, orvant::TouchAction::Up, to.x, to.y);
    }
    int landed = 0, frames = 0;
    for (; frames < 4 * kSwipes && (frames == 0 || engine::Input::TouchCount() > 0); ++frames) {
        rig.Step();
        if (engine::Input::TouchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began) ++landed;
    }
    EXPECT_EQ(landed, kSwipes) << "swipes of the burst were lost";
    EXPECT_LE(frames, 2 * kSwipes + 2);

    for (int swipe = 0; swipe < kSwipes; ++swipe) {
        rig.Swipe(swipeStart(swipe), swipeReach(swipe), kSwipeSeconds);
        rig.RunFor(kSwipeSpacing);
    }
    rig.Hold(marker, 0.1f);
    rig.RunUntilScene("Game", 1);
}

TEST(LaneDefence, OpensOnTheMapAndOnTheTitleByItsTeamButton) {
    rig::Rig rig(Register);
    rig.Launch("lanedefence");
    OpenMenus(rig);
    rig.RunFor(0.6f);
    EXPECT_TRUE(rig.IsShown("MapHint"));
    EXPECT_FALSE(rig.IsShown("PlayButton"));
    EXPECT_TRUE(Playing(rig, "Music"));
    EXPECT_FALSE(Playing(rig, "TitleMusic"));

    rig.Tap("TeamButton");
    rig.RunFor(0.6f);
    for (const char* card : kCards) rig.Tap(card);
    rig.Screenshot("lanedefence-title");
    EXPECT_TRUE(rig.IsShown("PlayButton"));
    EXPECT_FALSE(rig.IsShown("MapHint"));
    EXPECT_FALSE(rig.Find("SagaMap").IsActive());
    EXPECT_TRUE(Playing(rig, "TitleMusic"));
    EXPECT_FALSE(Playing(rig, "Music"));

    rig.Tap("PlayButton");
    rig.RunFor(0.6f);
    EXPECT_FALSE(rig.IsShown("PlayButton"));
    EXPECT_TRUE(rig.IsShown("MapHint"));
    EXPECT_FALSE(Playing(rig, "TitleMusic"));
    EXPECT_TRUE(Playing(rig, "Music"));

    ChooseLevel(rig, "LevelMarker - 1");
    rig.Tap("PauseButton");
    rig.Tap("LeaveButton");
    OpenMenus(rig);
    EXPECT_FALSE(rig.IsShown("PlayButton"));
    EXPECT_TRUE(rig.IsShown("MapHint"));

    rig.Relaunch();
    OpenMenus(rig);
    EXPECT_TRUE(rig.IsShown("MapHint"));
    EXPECT_FALSE(rig.IsShown("PlayButton"));
}

// From its loading scene on, the game halts while the app is in the background; the clean-up lets the next game run.
TEST(LaneDefence, HaltsWhileTheAppIsInTheBackground) {
    rig::Rig rig(Register);
    rig.Launch("lanedefence");
    rig.RunUntilScene("SagaMap", kPatience);
    const int frame = engine::Time::Frame();
    rig.module().Pause();
    rig.Step(30);
    EXPECT_EQ(engine::Time::Frame(), frame);
    rig.module().Resume();
    rig.Step(2);
    EXPECT_EQ(engine::Time::Frame(), frame + 2);
    rig.Exit();
    EXPECT_TRUE(engine::Application::RunsInBackground());
}

// The first visit of a run plays the intro's two scenes with its music, then shows the map with its levels within
// reach again; the next run plays it again, and its skip goes straight to the map.
TEST(LaneDefence, PlaysTheIntroOnTheFirstVisitOfARunAndSkipsToTheMap) {
    rig::Rig rig(Register);
    rig.Launch("lanedefence");
    rig.RunUntilScene("SagaMap", kPatience);
    rig.Step();
    EXPECT_TRUE(rig.IsShown("IntroMuffins/Words"));
    EXPECT_FALSE(rig.IsShown("TeamHint"));
    EXPECT_TRUE(Playing(rig, "IntroStory"));
    EXPECT_EQ(Stored("FirstTimeRun"), 1);
    rig.RunFor(1);
    rig.Screenshot("lanedefence-intro-1");
    rig.RunUntilShown("IntroHeroes/Words");
    EXPECT_FALSE(rig.IsShown("IntroMuffins/Words"));
    rig.RunFor(1);
    rig.Screenshot("lanedefence-intro-2");
    rig.RunUntilShown("MapHint");
    EXPECT_FALSE(rig.IsShown("TeamHint"));
    EXPECT_FALSE(rig.IsShown("IntroHeroes/Words"));
    EXPECT_FALSE(rig.IsShown("SkipButton"));
    EXPECT_TRUE(rig.Find<LevelSelectController>("SagaMap").isActive());

    rig.Relaunch();
    rig.RunUntilScene("SagaMap", kPatience);
    rig.Step();
    EXPECT_TRUE(rig.IsShown("IntroMuffins/Words"));
    rig.Tap("SkipButton");
    rig.RunUntilShown("MapHint", kPatience);
    EXPECT_FALSE(rig.IsShown("IntroMuffins/Words"));
    EXPECT_FALSE(rig.IsShown("TeamHint"));
    EXPECT_EQ(Stored("IntroPlayed"), 0);  // the skip counts once
}

TEST(LaneDefence, WinsLevelOneBySwipesAndOpensLevelTwoOnTheMap) {
    rig::Rig rig(Register);
    rig.Launch("lanedefence");
    OpenMap(rig);
    rig.RunUntilShown("MapHand");  // the map's lesson points at the first level
    // The first level opens with its unlock's sparkles.
    rig.RunUntil([] { return Stored("LevelUnlocked1") == 1; }, kPatience);
    EXPECT_TRUE(rig.Find<engine::ParticleSystem>("LevelMarker - 1/Unlocked").IsPlaying());
    rig.RunFor(0.2f);  // the burst under way
    rig.Screenshot("lanedefence-map-unlock");
    // The path's dots are filled in up to the progress: only the first before any level is won.
    const auto pathDots = [&rig](const std::string& kind) { return rig.FindAll("PathDot" + kind + "(Clone)").size(); };
    EXPECT_EQ(pathDots("Done"), 1u);
    EXPECT_EQ(pathDots("Ahead"), 11u);
    // The lesson's dim lies over the map, and the marker to choose is lifted above it.
    EXPECT_EQ(rig.Find<engine::SpriteRenderer>("LevelMarker - 1/Body").sortingOrder, 11001);
    EXPECT_LT(rig.Find<engine::SpriteRenderer>("MapLessonDim").sortingOrder, 11000);
    ChooseLevel(rig, "LevelMarker - 1");
    EXPECT_EQ(Stored("LevelUnlocked1"), 1);
    EXPECT_EQ(Stored("Tutorial.SagaMap"), 1);
    EXPECT_EQ(rig.Find<PowerUpSystem>().activePowerUp(), nullptr);
    rig.RunUntil([] {
        const engine::Ref<EnemySystem> enemies = engine::FindComponent<EnemySystem>();
        return enemies && !enemies->enemyList().empty() && enemies->enemyList().front()->footing().tile < 4;
    });
    rig.Screenshot("lanedefence-battle");

    LessonWatch firstLessons;
    SwipeUntilTheEnd(rig, nullptr, nullptr, &firstLessons);
    EXPECT_TRUE(firstLessons.seen.contains("frenzy")) << "no hand showed the frenzy's first target";
    rig.Screenshot("lanedefence-level1-won");
    EXPECT_TRUE(rig.IsShown("GreatJob"));
    EXPECT_FALSE(rig.IsShown("GoodJob") || rig.IsShown("GameOver"));
    EXPECT_TRUE(rig.IsShown("Party"));  // told by the headline's good-game event
    // The popper plays its one clip, and bursts into confetti as the clip ends.
    const AnimationController& popper = rig.Find<AnimationController>("Party");
    rig.RunUntil([&] { return !popper._isPlayed && rig.Find<engine::ParticleSystem>("PartyConfetti").IsAlive(); });
    EXPECT_NE(rig.Find<engine::ClipPlayer>("Party").clip(), nullptr);
    EXPECT_FALSE(rig.IsShown("Rain"));
    for (const char* star : {"Star1", "Star2", "Star3"}) EXPECT_TRUE(rig.IsShown(star)) << star;
    EXPECT_TRUE(rig.Find<engine::Button>("NextButton").interactable());
    // Throws go on until the win is over, and what stands still then can still be hit.
    const ScoreSystem& score = rig.Find<ScoreSystem>();
    EXPECT_EQ(rig.TextOf("FinalScore"), std::to_string(score.currentScore()));
    EXPECT_EQ(rig.TextOf("FinalKills"), std::to_string(score.enemyKills()));
    EXPECT_GE(std::stoi(rig.TextOf("FinalScore")), 2);
    EXPECT_EQ(Stored("LevelProgress"), 1);
    EXPECT_EQ(Stored("Level 1"), 3);
    EXPECT_EQ(Stored("Tutorial.Frenzy"), 1);  // the hand showed the frenzy's first target, which fell
    EXPECT_THAT(rig.host.events, testing::IsEmpty());

    rig.Relaunch();
    OpenMap(rig);
    rig.Step();
    EXPECT_FALSE(rig.IsShown("MapHand"));
    EXPECT_EQ(pathDots("Done"), 6u);  // up to the second level
    EXPECT_EQ(pathDots("Ahead"), 6u);
    ChooseLevel(rig, "LevelMarker - 2");
    rig.Screenshot("lanedefence-boss-level");
    // The temple lays one slide tile on each lane, two or three tiles out.
    for (Lane* lane : rig.Find<LaneSystem>().GetLanes()) {
        std::vector<int> slides;
        for (int index = 0; index < lane->length(); ++index)
            if (lane->GetTile(index)->GetComponent<TileEffectHandler>()->effectCount() > 0) slides.push_back(index);
        ASSERT_EQ(slides.size(), 1u);
        EXPECT_TRUE(slides[0] == 2 || slides[0] == 3) << slides[0];
    }
    // A boss that survives a hit leaps to the other lane; every second kill drops a power-up, which a swipe collects.
    // Pimsy's ice mines: each kill leaves one, and the next muffin to land there freezes.
    // The first power-up stops the game while a hand points at it, until a tap catches it.
    PowerUpWatch powerUps;
    IceWatch ice{.onFirstMine = [&rig] { rig.Screenshot("lanedefence-ice-mine"); }};
    LessonWatch lessons;
    EXPECT_EQ(SwipeUntilTheEnd(rig, &powerUps, &ice, &lessons).size(), 2u);
    EXPECT_TRUE(lessons.seen.contains("power"));
    EXPECT_EQ(Stored("Tutorial.PowerUp"), 1);
    EXPECT_TRUE(ice.laid);
    EXPECT_TRUE(ice.froze);
    EXPECT_TRUE(ice.burst);
    EXPECT_TRUE(powerUps.dropped);
    EXPECT_FALSE(powerUps.collected.empty());
    EXPECT_FALSE(rig.IsShown("GameOver"));
    EXPECT_EQ(Stored("LevelProgress"), 2);
    EXPECT_GE(Stored("Level 2"), 1);

    // Level 3, back in town on both lanes, is the saga's last.
    rig.Tap("NextButton");
    rig.RunUntil([&] { return engine::FindComponent<GameSession>() && !rig.IsShown("PostGame"); }, kPatience);
    EXPECT_EQ(rig.TextOf("LevelText"), "Level 03");
    rig.RunFor(3);
    rig.Screenshot("lanedefence-level3");
    SwipeUntilTheEnd(rig);
    EXPECT_FALSE(rig.IsShown("GameOver"));
    EXPECT_EQ(Stored("LevelProgress"), 3);

    // The saga is complete: its last level's Next leads back to the map, whose scene plays the ending over the title,
    // once, and the title's music follows it.
    EXPECT_TRUE(rig.Find<engine::Button>("NextButton").interactable());
    rig.Tap("NextButton");
    rig.RunUntilScene("SagaMap", kPatience);
    rig.RunUntilShown("EndingStory(Clone)/Words", kPatience);
    EXPECT_EQ(Stored("EndingPlayed"), 1);
    EXPECT_FALSE(Playing(rig, "TitleMusic"));
    rig.RunFor(1);
    rig.Screenshot("lanedefence-ending");
    float endingSeconds = 1;
    rig.RunUntil(
        [&] {
            endingSeconds += kFrame;
            return rig.FindAll("Words").empty();
        },
        kPatience);
    EXPECT_GT(endingSeconds, 5) << "the ending goes by before a child can take it in";
    EXPECT_TRUE(rig.IsShown("TeamHint"));
    rig.RunFor(1);
    EXPECT_TRUE(Playing(rig, "TitleMusic"));
    rig.Relaunch();
    OpenMenus(rig);
    rig.RunFor(1);
    EXPECT_TRUE(rig.IsShown("TeamHint"));
    EXPECT_TRUE(rig.FindAll("Words").empty());
}

// The special opens with level 1 won. Its scene plays with the clock stopped, holds while the game is paused, and
// lands its blast once it has played.
TEST(LaneDefence, BlastsALaneWithTheSpecialAndLandsItAfterAPauseInItsScene) {
    rig::Rig rig(Register);
    rig.Launch("lanedefence");
    ChooseLevel(rig, "LevelMarker - 1");
    EXPECT_FALSE(rig.Find<SpecialSkillSystem>().isEnabled());
    // Locked, the special's button shows its lock and takes no press.
    const auto buttonLooks = [&](const std::string& sprite) {
        for (const char* image : {"SpecialButton", "SpecialFill"})
            EXPECT_EQ(rig.Find<engine::Image>(image).sprite->name(), sprite) << image;
    };
    const auto buttonScale = [&] { return rig.Find("SpecialButton").transform().localScale().x; };
    rig.Step(2);
    buttonLooks("lock");
    EXPECT_FALSE(rig.IsShown("SpecialCaption"));
    EXPECT_FALSE(rig.Find<engine::Button>("SpecialButton").interactable());
    rig.Screenshot("lanedefence-special-locked");
    SwipeUntilTheEnd(rig);
    // Each visit to the map raises a skill by a level at most: the special is at its first level on the second.
    rig.Tap("MapButton");
    ChooseLevel(rig, "LevelMarker - 2");
    rig.Tap("PauseButton");
    rig.Tap("LeaveButton");
    ChooseLevel(rig, "LevelMarker - 2");
    const SpecialSkillSystem& special = rig.Find<SpecialSkillSystem>();
    EXPECT_TRUE(special.isEnabled());
    // A muffin, not the boss, which leaps away from a blast.
    const auto muffin = [&] {
        engine::Ref<EnemyActor> found;
        for (EnemyActor* enemy : rig.Find<EnemySystem>().enemyList())
            if (enemy->isAlive() && enemy->footing().tile <= 3 && !enemy->enemyData()->_isBoss) found = *enemy;
        return found;
    };
    // Open, it shows the special's icon; it fills as the cooldown runs at 0.9 of its size, then glows at full size.
    buttonLooks("blast");
    EXPECT_TRUE(rig.IsShown("SpecialCaption"));
    EXPECT_TRUE(rig.Find<engine::Button>("SpecialButton").interactable());
    rig.RunUntil([&] { return special.currentCooldown() < special.fullCooldown() / 2; }, kPatience);
    EXPECT_FLOAT_EQ(buttonScale(), UISpecialCooldown::kCoolingScale);
    EXPECT_FALSE(rig.IsShown("SpecialGlow"));
    EXPECT_NEAR(rig.Find<engine::Image>("SpecialFill").fillAmount, 0.5f, 0.05f);
    rig.RunUntil([&] { return muffin() && special.currentCooldown() <= 0; }, kPatience);
    EXPECT_FLOAT_EQ(buttonScale(), 1);
    EXPECT_TRUE(rig.IsShown("SpecialGlow"));
    EXPECT_TRUE(rig.Find<engine::TimelinePlayer>("SpecialShine").IsPlaying());
    rig.Screenshot("lanedefence-special-ready");
    // The special's first lesson stops the game a moment after it is charged, with the team held, until it is
    // pressed; the second then holds the game until the swipe that aims it.
    EXPECT_FALSE(rig.IsShown("SkillLessonCanvas"));
    rig.RunUntil([&] { return rig.IsShown("SkillLessonCanvas") && muffin(); }, kPatience);
    const engine::Ref<EnemyActor> target = muffin();
    rig.Screenshot("lanedefence-lesson-skill");
    EXPECT_EQ(engine::Time::Scale(), GameTime::kStoppedScale);
    const CharacterSystem& heroes = rig.Find<CharacterSystem>();
    const std::string first = heroes.activeCharacter()->_wobbletonName;
    rig.Tap(AnotherPortrait(rig));
    EXPECT_EQ(heroes.activeCharacter()->_wobbletonName, first);
    // The lesson holds the attack too: a swipe leaves the hero standing.
    const CharacterActor& hero = rig.Find<CharacterActor>();
    rig.Swipe(rig.ScreenPoint(0.4f, 0.5f), {-kSwipePixels, 0});
    rig.Step(2);
    EXPECT_EQ(hero.state(), CharacterState::IDLE);
    EXPECT_TRUE(rig.IsShown("SkillLessonCanvas"));
    // The passives' snow falls about the hero, and rests while the special plays.
    const engine::ParticleSystem& snow = rig.Find<engine::ParticleSystem>("Snow");
    EXPECT_TRUE(snow.IsEmitting());
    // Charging, the hero's own sparkles rise about it; the aim sends a ring of stars out.
    const engine::ParticleSystem& sparkles = rig.Find<engine::ParticleSystem>("TamselChargeSparkles");
    EXPECT_FALSE(sparkles.IsEmitting());
    const engine::SpriteRenderer& shadow = rig.Find<engine::SpriteRenderer>("HeroShadow");
    EXPECT_TRUE(shadow.enabled());
    rig.Tap("SpecialButton");
    EXPECT_TRUE(special.isCharging());
    EXPECT_TRUE(sparkles.IsEmitting());
    rig.Step();
    EXPECT_TRUE(rig.Find<engine::AudioSource>("TamselChargeSparkles").IsPlaying());  // its chime
    EXPECT_FALSE(rig.IsShown("SkillLessonCanvas"));
    EXPECT_TRUE(rig.IsShown("AimLessonCanvas"));
    EXPECT_EQ(Stored("Tutorial.Skill"), -99);
    rig.Screenshot("lanedefence-lesson-aim");
    const bool right = target->direction() == Direction::Right;
    SwipeTowards(rig, right);
    EXPECT_FALSE(rig.IsShown("AimLessonCanvas"));
    EXPECT_EQ(Stored("Tutorial.Skill"), 1);
    EXPECT_EQ(engine::Time::Scale(), 0);
    // The wave runs out along the aimed lane, and the hero, with its shadow, is away while it plays.
    EXPECT_NEAR(rig.Find("SonicSequence(Clone)/Wave").transform().eulerAngles().z, right ? 270 : 90, 1e-3f);
    EXPECT_FALSE(shadow.enabled());
    EXPECT_TRUE(rig.Find<engine::ParticleSystem>("ActivationStars").IsAlive());
    // The blast's sparks live 0.3 s for each tile that the hero's attack reaches.
    EXPECT_FLOAT_EQ(rig.Find<engine::ParticleSystem>("BlastSparks").lifetime.max,
                    0.3f * rig.Find<CharacterAttack>()._attackRange->GetValue());
    rig.Screenshot("lanedefence-special");
    rig.RunFor(0.4f);
    rig.Screenshot("lanedefence-special-wave");
    // The blast leaps out towards the aimed lane.
    const float blastX = rig.Find("SonicSequence(Clone)/Blast").transform().localPosition().x;
    EXPECT_GT(right ? blastX : -blastX, 0.5f);
    EXPECT_FALSE(snow.IsEmitting());
    rig.Tap("PauseButton");
    rig.RunFor(3);
    EXPECT_LE(special.currentCooldown(), 0);  // it crept a little below 0 while the lesson held the game
    rig.Tap("ResumeButton");
    rig.RunUntil([&] { return special.currentCooldown() > 0; });
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_TRUE(snow.IsEmitting());
    EXPECT_FALSE(sparkles.IsEmitting());
    EXPECT_TRUE(shadow.enabled());
    rig.Step();  // the cooldown's first count shrinks the button again
    EXPECT_FLOAT_EQ(buttonScale(), UISpecialCooldown::kCoolingScale);
    EXPECT_FALSE(rig.IsShown("SpecialGlow"));
    rig.RunUntil([&] { return !target || !target->isAlive(); });

    // Then the lesson on changing heroes stops the game until a portrait is tapped.
    rig.RunUntilShown("ChangeHint", kPatience);
    rig.Screenshot("lanedefence-lesson-change");
    EXPECT_EQ(engine::Time::Scale(), GameTime::kStoppedScale);
    EXPECT_EQ(rig.TextOf("HeroLabel"), "Current Character: Tamsel the Fox");
    rig.Tap(AnotherPortrait(rig));
    EXPECT_NE(heroes.activeCharacter()->_wobbletonName, first);
    EXPECT_EQ(rig.TextOf("HeroLabel"), "Current Character: " + heroes.activeCharacter()->_heroName);
    EXPECT_FALSE(rig.IsShown("ChangeHint"));
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_EQ(Stored("Tutorial.ChangeHero"), 1);
}

// Rakkle, brought in by its portrait, stomps: the muffins on the nearest four tiles of every lane take the special's
// damage, and the dust is let loose by the stomp's scene, so that it stays after the scene has gone.
TEST(LaneDefence, StompsTheNearestTilesOfEveryLaneWithRakkle) {
    rig::Rig rig(Register);
    PlayOnToLevelTwo(rig);
    rig.Tap("PauseButton");
    rig.Tap("LeaveButton");
    // The bear is chosen into the team.
    OpenTitle(rig);
    for (const char* card : {"CardTamsel", "CardOrlaine", "CardRakkle"}) rig.Tap(card);
    ChooseLevel(rig, "LevelMarker - 2");
    const CharacterSystem& heroes = rig.Find<CharacterSystem>();
    rig.Tap(Portrait(rig, "Rakkle"));
    ASSERT_NE(heroes.activeCharacter(), nullptr);
    EXPECT_EQ(heroes.activeCharacter()->_wobbletonName, "Rakkle");
    const SpecialSkillSystem& special = rig.Find<SpecialSkillSystem>();
    EXPECT_TRUE(special.isEnabled());
    const auto nearMuffin = [&] {
        engine::Ref<EnemyActor> found;
        for (EnemyActor* enemy : rig.Find<EnemySystem>().enemyList())
            if (enemy->isAlive() && enemy->footing().tile < 4 && !enemy->enemyData()->_isBoss) found = *enemy;
        return found;
    };
    // The special's lesson follows whichever hero is in play: it shows once the stomp is charged and a muffin is
    // about, and the aim's lesson after the press.
    rig.RunUntil([&] { return rig.IsShown("SkillLessonCanvas") && nearMuffin(); }, kPatience);
    EXPECT_EQ(rig.TextOf("SkillText"), "Your special is ready: tap it!");
    const engine::Ref<EnemyActor> target = nearMuffin();
    rig.Tap("SpecialButton");
    EXPECT_TRUE(special.isCharging());
    EXPECT_TRUE(rig.IsShown("AimLessonCanvas"));
    rig.Step();
    // The stomp strikes whichever way the finger goes.
    rig.Swipe(rig.ScreenPoint(0.5f, 0.6f), {0, -kSwipePixels});
    EXPECT_EQ(Stored("Tutorial.Skill"), 1);
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_TRUE(rig.IsShown("StompSequence(Clone)/Stomp"));
    rig.RunFor(0.6f);
    rig.Screenshot("lanedefence-stomp");
    EXPECT_FALSE(rig.FindAll("StompDust").empty());
    EXPECT_TRUE(rig.FindAll("StompSequence(Clone)/StompDust").empty());
    rig.RunUntil([&] { return rig.FindAll("StompSequence(Clone)").empty(); });
    EXPECT_FALSE(rig.FindAll("StompDust").empty());
    rig.RunUntil([&] { return !target || !target->isAlive(); });
}

// A caught power-up brings the team together for a moment: the first three heroes of the level's team, side by side,
// swell over the board and shrink away.
TEST(LaneDefence, ShowsTheTeamTogetherWhenAPowerUpIsCaught) {
    rig::Rig rig(Register);
    PlayOnToLevelTwo(rig);
    // The picture knows the team from the level's start, and waits out of sight.
    const CharacterSystem& heroes = rig.Find<CharacterSystem>();
    const char* places[] = {"TeamUp1", "TeamUp2", "TeamUp3"};
    for (int place = 0; place < 3; ++place)
        EXPECT_EQ(rig.Find<engine::SpriteRenderer>(places[place]).sprite, heroes._characterList.at(place)->portrait)
            << places[place];
    EXPECT_FALSE(rig.Find("TeamUp").IsActive());
    // The first drop's lesson holds the game until the prize is tapped; the other lessons are answered on the way.
    SwipeAtTheMuffinsUntil(rig, [&] { return rig.IsShown("PowerHint") || rig.IsShown("PostGame"); });
    ASSERT_TRUE(rig.IsShown("PowerHint"));
    // A muffin that stands on the prize takes the tap first.
    rig.RunUntil(
        [&] {
            if (rig.Find<PowerUpSystem>().itemsOnField() == 0) return true;
            rig.Tap(rig.Find<PowerUpEffect>());
            return false;
        },
        kPatience);
    rig.RunUntilShown("TeamUp");
    rig.RunFor(0.4f);
    rig.Screenshot("lanedefence-team-up");
    EXPECT_TRUE(rig.IsShown("TeamUpWords"));
    rig.RunUntilHidden("TeamUp", 3);
    EXPECT_FALSE(rig.Find("TeamUp").IsActive());
}

// The first prize's lesson holds the game until the prize is tapped. A muffin over it that cannot be hurt just then
// (knocked back, with the clock held, it stays so for good) lets the tap through to the prize.
TEST(LaneDefence, CatchesThePrizeThroughAMuffinOverItThatCannotBeHurt) {
    rig::Rig rig(Register);
    PlayOnToLevelTwo(rig);
    SwipeAtTheMuffinsUntil(rig, [&] { return rig.IsShown("PowerHint"); });
    ASSERT_TRUE(rig.IsShown("PowerHint"));
    std::vector<EnemyActor*> muffins = rig.Find<EnemySystem>().enemyList();
    std::erase_if(muffins, [](const EnemyActor* muffin) { return !muffin->isAlive(); });
    ASSERT_FALSE(muffins.empty());
    EnemyActor& muffin = *muffins.front();
    muffin.Knockback();
    rig.Step();
    ASSERT_TRUE(muffin.isInvulnerable());
    PowerUpEffect& prize = rig.Find<PowerUpEffect>();
    prize.transform().SetPosition(muffin.transform().position());
    rig.Step();
    for (int tap = 0; tap < 3 && rig.Find<PowerUpSystem>().itemsOnField() > 0; ++tap)
        rig.Tap(rig.PositionOf(prize.object()));
    EXPECT_EQ(rig.Find<PowerUpSystem>().itemsOnField(), 0);
    EXPECT_TRUE(muffin.isAlive());
    rig.RunUntilHidden("PowerHint");
    EXPECT_FALSE(GameTime::IsStopped());
}

// A prize can fall while the hero-change lesson waits, which holds the hero's strikes: catching it ends the prize's
// lesson but leaves the board still, so that no muffin bites a hero that cannot strike back, until a friend is tapped.
TEST(LaneDefence, KeepsTheBoardStillForTheChangeLessonWhenThePrizeUnderItIsCaught) {
    rig::Rig rig(Register);
    PlayOnToLevelTwo(rig);
    SwipeAtTheMuffinsUntil(rig, [&] { return rig.IsShown("PowerHint") || rig.IsShown("ChangeHint"); });
    // The change lesson comes a moment after the special's aim, and may show over a prize's lesson; a prize may also
    // fall under it, from a muffin struck by a spark already on its way. Either way both lessons show.
    if (!rig.IsShown("ChangeHint")) rig.Find<CharacterChangeTutorial>().StartTutorial();
    ASSERT_TRUE(rig.IsShown("ChangeHint"));
    PowerupTutorial& prizeLesson = rig.Find<PowerupTutorial>();
    if (!rig.IsShown("PowerHint")) prizeLesson.OnPowerUpSpawn(rig.Find("HeroVoice"));
    ASSERT_TRUE(rig.IsShown("PowerHint"));
    // Their words stand apart.
    rig::ExpectWholeAndApart(rig, {"ChangeText", "PowerHint"});
    // The catch, as the power-ups' system tells it.
    prizeLesson.OnPowerUpActivation();
    rig.RunUntilHidden("PowerHint");
    const int health = rig.Find<CharacterSystem>().currentHealth();
    rig.RunFor(10);
    EXPECT_TRUE(GameTime::IsStopped());
    EXPECT_EQ(rig.Find<CharacterSystem>().currentHealth(), health);

    rig.Tap(AnotherPortrait(rig));
    rig.RunUntilHidden("ChangeHint");
    rig.RunUntil([] { return engine::Time::Scale() == GameTime::kRunningScale; }, kPatience);
    AttackSystem& attacks = rig.Find<AttackSystem>();
    int told = 0;
    attacks.EventCharacterAttack.Add(&attacks, [&told](Direction) { ++told; });
    rig.RunUntil(
        [&] {
            if (told > 0 || rig.IsShown("PostGame")) return true;
            SwipeTowards(rig, TowardsTheRight(BossWatch{}));
            rig.RunFor(kBetweenSwipes);
            return false;
        },
        kPatience);
    EXPECT_GT(told, 0);
}

// The prize's lesson and the hero change's each ask for a tap, and may show together: the battle's standing "Swipe
// towards a muffin!" stays away until neither shows, whichever is answered first.
TEST(LaneDefence, KeepsTheSwipeHintAwayWhileThePrizesOrTheChangesLessonShows) {
    for (const bool prizeFirst : {true, false}) {
        SCOPED_TRACE(prizeFirst ? "the prize caught first" : "the friend tapped first");
        rig::Rig rig(Register);
        PlayOnToLevelTwo(rig);
        SwipeAtTheMuffinsUntil(rig, [&] { return rig.IsShown("PowerHint") || rig.IsShown("ChangeHint"); });
        PowerupTutorial& prizeLesson = rig.Find<PowerupTutorial>();
        if (!rig.IsShown("PowerHint")) prizeLesson.OnPowerUpSpawn(rig.Find("HeroVoice"));
        EXPECT_FALSE(rig.IsShown("SwipeHint")) << "over the prize's lesson";
        if (!rig.IsShown("ChangeHint")) rig.Find<CharacterChangeTutorial>().StartTutorial();
        ASSERT_TRUE(rig.IsShown("PowerHint") && rig.IsShown("ChangeHint"));
        EXPECT_FALSE(rig.IsShown("SwipeHint")) << "over both lessons";
        const auto catchThePrize = [&] {
            prizeLesson.OnPowerUpActivation();
            rig.RunUntilHidden("PowerHint");
        };
        const auto tapAFriend = [&] {
            rig.Tap(AnotherPortrait(rig));
            rig.RunUntilHidden("ChangeHint");
        };
        std::array<std::function<void()>, 2> answers{catchThePrize, tapAFriend};
        if (!prizeFirst) std::swap(answers[0], answers[1]);
        answers[0]();
        rig.Step();
        EXPECT_FALSE(rig.IsShown("SwipeHint")) << "over the lesson left";
        answers[1]();
        rig.Step();
        EXPECT_TRUE(rig.IsShown("SwipeHint")) << "once both lessons are answered";
    }
}

// A tap on a portrait brings that hero in and pushes every muffin a tile back; the hero changed away from stays out.
// Pimsy rolls in with an intro of its own: the board stands still, the hero hidden and the child's swipes unheard,
// also through a pause, until it has played.
TEST(LaneDefence, ChangesHeroByItsPortraitAndPushesTheMuffinsBack) {
    rig::Rig rig(Register);
    PlayLevelOnePastItsLesson(rig);
    engine::Ref<EnemyActor> muffin;
    rig.RunUntil([&] {
        for (EnemyActor* enemy : rig.Find<EnemySystem>().enemyList())
            if (enemy->isAlive() && enemy->state() == EnemyState::IDLE && enemy->footing().tile <= 2) muffin = *enemy;
        return bool(muffin);
    });
    const int before = muffin->footing().tile;
    const CharacterActor& hero = rig.Find<CharacterActor>();
    EXPECT_TRUE(hero.isIntroComplete());  // Tamsel has no intro
    int nearlyThere = 0;  // A knock back is no step: it does not tell the lessons that it is nearly there.
    muffin->EventMovementHalfway.Add(*muffin, [&] { nearlyThere += muffin->state() == EnemyState::KNOCKBACK; });
    rig.Tap(Portrait(rig, "Pimsy"));
    const CharacterSystem& heroes = rig.Find<CharacterSystem>();
    ASSERT_NE(heroes.activeCharacter(), nullptr);
    EXPECT_EQ(heroes.activeCharacter()->_wobbletonName, "Pimsy");
    EXPECT_EQ(muffin->footing().tile, before + 1);

    const InputController& input = *InputController::instance();
    EXPECT_EQ(hero.state(), CharacterState::INTRO);
    EXPECT_TRUE(hero.isHidden());
    EXPECT_FALSE(rig.Find<engine::SpriteRenderer>("HeroShadow").enabled());
    EXPECT_FALSE(input.isEnabled());
    EXPECT_EQ(engine::Time::Scale(), 0);
    rig.RunFor(0.5f);
    rig.Screenshot("lanedefence-hero-intro");
    EXPECT_TRUE(rig.IsShown("PimsyIntro(Clone)/Entrance"));
    rig.Swipe(rig.ScreenPoint(0.4f, 0.5f), {-kSwipePixels, 0});
    EXPECT_EQ(hero.state(), CharacterState::INTRO);
    EXPECT_EQ(muffin->footing().tile, before + 1);
    rig.Tap(Portrait(rig, "Orlaine"));  // no change while the hero is hidden
    EXPECT_EQ(heroes.activeCharacter()->_wobbletonName, "Pimsy");
    rig.Tap("PauseButton");
    rig.RunFor(2);
    EXPECT_EQ(hero.state(), CharacterState::INTRO);
    // The knock goes on with the clock, in a bounce of its own: it rises half its height, where a hop would rise
    // all of it.
    float highest = 0;
    const auto rise = [&] { highest = std::max(highest, muffin->_spriteObject->transform().localPosition().y); };
    rig.Tap("ResumeButton");
    rig.RunUntil(
        [&] {
            rise();
            return hero.state() == CharacterState::IDLE;
        },
        3);
    EXPECT_TRUE(hero.isIntroComplete());
    EXPECT_FALSE(hero.isHidden());
    EXPECT_TRUE(rig.Find<engine::SpriteRenderer>("HeroShadow").enabled());
    EXPECT_TRUE(input.isEnabled());
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_TRUE(rig.FindAll("PimsyIntro(Clone)").empty());
    rig.Screenshot("lanedefence-hero-changed");
    rig.RunUntil([&] {
        rise();
        return muffin->state() != EnemyState::KNOCKBACK;
    });
    EXPECT_EQ(nearlyThere, 0);
    EXPECT_NEAR(highest, 0.5f, 0.05f);

    rig.Tap(Portrait(rig, "Tamsel"));
    EXPECT_EQ(heroes.activeCharacter()->_wobbletonName, "Pimsy");
}

// Level 1 played again with the special open: its lesson, the aim's and then the hero change's follow one another,
// and the frenzy runs out while the change's lesson holds the game. A friend tapped then still comes in, or, once the
// frenzy's end has closed the team to changes, the lesson makes way for the level's end and waits for the next level.
TEST(LaneDefence, NeverHoldsTheGameForAHeroChangeThatTheFrenzysEndRefuses) {
    rig::Rig rig(Register, rig::ScreenOf({2732, 2048}));
    rig.Launch("lanedefence");
    ChooseLevel(rig, "LevelMarker - 1");
    SwipeUntilTheEnd(rig);
    // Two visits to the map raise the special twice, so that it charges early in level 1.
    rig.Tap("MapButton");
    ChooseLevel(rig, "LevelMarker - 1");
    rig.Tap("PauseButton");
    rig.Tap("LeaveButton");
    ChooseLevel(rig, "LevelMarker - 1");
    rig.RunUntilShown("SkillLessonCanvas", kPatience);
    rig.Tap("SpecialButton");
    rig.RunUntilShown("AimLessonCanvas");
    // The child goes on swiping at the muffins, as the special's wave and the frenzy come and go.
    rig.RunUntil(
        [&] {
            if (rig.IsShown("ChangeHint")) return true;
            SwipeTowards(rig, false);
            rig.RunFor(kBetweenSwipes);
            return false;
        },
        kPatience);
    ASSERT_TRUE(rig.Find<FrenzySystem>().isActive());
    // The child looks at the hand for a while before tapping.
    rig.RunFor(10);
    ASSERT_FALSE(rig.Find<FrenzySystem>().isActive());
    const CharacterSystem& heroes = rig.Find<CharacterSystem>();
    if (rig.IsShown("ChangeHint")) {
        const std::string first = heroes.activeCharacter()->_wobbletonName;
        rig.Tap(AnotherPortrait(rig));
        EXPECT_NE(heroes.activeCharacter()->_wobbletonName, first) << "the lesson holds the game for a refused change";
    }
    rig.RunUntilShown("PostGame", kPatience);
    EXPECT_FALSE(rig.IsShown("ChangeHint"));
    EXPECT_EQ(Stored("Tutorial.ChangeHero"), -99);
}

// A hero changed away from stays out only for the rest of its level: in the next one a tap on its portrait brings it
// in, while the hero in play as the team fell stays out until the title.
TEST(LaneDefence, BringsAHeroChangedAwayFromBackInTheNextLevel) {
    rig::Rig rig(Register);
    PlayLevelOnePastItsLesson(rig);
    const CharacterActor& hero = rig.Find<CharacterActor>();
    const CharacterSystem& heroes = rig.Find<CharacterSystem>();
    for (const char* changed : {"Orlaine", "Pimsy"}) {
        rig.Tap(Portrait(rig, changed));
        rig.RunUntil([&] { return hero.state() == CharacterState::IDLE; }, kPatience);
        ASSERT_EQ(heroes.activeCharacter()->_wobbletonName, changed);
    }
    rig.Tap(Portrait(rig, "Orlaine"));
    EXPECT_EQ(heroes.activeCharacter()->_wobbletonName, "Pimsy") << "Orlaine comes back in the same level";
    rig.RunUntilShown("GameOver", kPatience);
    rig.Tap("AgainButton");
    rig.RunUntil([&] { return !rig.IsShown("PostGame") && rig.FindAll("Team/TeamPortrait").size() == 3; }, kPatience);
    const CharacterSystem& again = rig.Find<CharacterSystem>();
    ASSERT_EQ(again.activeCharacter()->_wobbletonName, "Tamsel");
    rig.Tap(Portrait(rig, "Pimsy"));
    EXPECT_EQ(again.activeCharacter()->_wobbletonName, "Tamsel") << "Pimsy, in play as the team fell, comes back";
    rig.Tap(Portrait(rig, "Orlaine"));
    EXPECT_EQ(again.activeCharacter()->_wobbletonName, "Orlaine")
        << "Orlaine, changed away from in the level before, cannot come in again";
}

// The team bar greys a hero changed away from while the level runs, since it cannot come in again there; the
// result's "Your team" shows every hero of the team whole, as each comes back in the next level.
TEST(LaneDefence, ShowsTheWholeTeamOnTheResultAfterAHeroChange) {
    rig::Rig rig(Register);
    PlayLevelOnePastItsLesson(rig);
    const CharacterActor& hero = rig.Find<CharacterActor>();
    rig.Tap(Portrait(rig, "Orlaine"));
    rig.RunUntil([&] { return hero.state() == CharacterState::IDLE; }, kPatience);
    EXPECT_EQ(Portrait(rig, "Tamsel").GetComponent<engine::Image>()->color, engine::Color(0.4f, 0.4f, 0.4f, 1))
        << "the hero changed away from, on the team bar";
    rig.RunUntilShown("GameOver", kPatience);
    rig.Tap("PostGameTeamButton");
    rig.Step();
    const std::vector<engine::Ref<engine::SceneObject>> team = rig.FindAll("TeamPortraits/TeamPlayedPortrait(Clone)");
    ASSERT_EQ(team.size(), 3u);
    for (const engine::Ref<engine::SceneObject>& portrait : team)
        EXPECT_EQ(portrait->GetComponent<engine::Image>()->color, engine::Color::White)
            << portrait->GetComponent<UICharacterPortrait>()->characterData()->_wobbletonName << " in \"Your team\"";
}

// The strike and the backswing play at the hero's own speeds, the attack ends once the clips are back at rest, and a
// hero change ends an attack under way.
TEST(LaneDefence, AttacksAtTheHerosSpeedsUntilItsClipsRestOrTheHeroChanges) {
    rig::Rig rig(Register);
    PlayLevelOnePastItsLesson(rig);
    const CharacterActor& hero = rig.Find<CharacterActor>();
    const CharacterAttack& attack = rig.Find<CharacterAttack>();
    // The health's hero mark shows the level's hero.
    EXPECT_EQ(rig.Find<engine::Image>("HealthHero").sprite, hero.character()->_pageIndicator);
    EXPECT_TRUE(rig.Find<engine::Image>("HealthHero").sprite);
    std::vector<Direction> told;
    AttackSystem& attacks = rig.Find<AttackSystem>();
    attacks.EventCharacterAttack.Add(&attacks, [&told](Direction direction) { told.push_back(direction); });
    rig.RunUntil([&] { return hero.state() == CharacterState::IDLE; });
    rig.Step(30);

    rig.Swipe(rig.ScreenPoint(0.6f, 0.5f), {kSwipePixels, 0});
    rig.RunUntil([&] { return hero.state() == CharacterState::ATTACK; });
    const engine::Ref<engine::Animator> animator = hero.animator();
    ASSERT_TRUE(animator);
    EXPECT_EQ(animator->GetInteger("Horizontal"), 1);
    EXPECT_EQ(animator->GetInteger("Vertical"), 0);
    EXPECT_EQ(animator->GetFloat("AttackSpeed"), 1.25f);
    EXPECT_EQ(animator->GetFloat("BackswingSpeed"), 1.5f);
    // Each clip advances by its speed over its length every frame: the strike 1.25 over 0.25 s, the backswing 1.5
    // over 0.2 s. The attack gives way at the first step that finds the clips at rest.
    std::map<std::string, float> advance;
    engine::StateInfo last = animator->CurrentState();
    int idleSteps = 0;
    for (int frame = 0; hero.state() == CharacterState::ATTACK && frame < 120; ++frame) {
        rig.Step(1);
        const engine::StateInfo now = animator->CurrentState();
        if (now.name == last.name) advance[now.name] = now.normalizedTime - last.normalizedTime;
        if (now.name == "Idle") ++idleSteps;
        last = now;
    }
    EXPECT_NEAR(advance["Attack"], 1.25f / 0.25f * kFrame, 1e-4f);
    EXPECT_NEAR(advance["Backswing"], 1.5f / 0.2f * kFrame, 1e-4f);
    EXPECT_LE(idleSteps, 2);
    EXPECT_EQ(hero.state(), CharacterState::IDLE);
    rig.Screenshot("lanedefence-attack-trail");
    EXPECT_THAT(told, testing::ElementsAre(Direction::Right));
    EXPECT_TRUE(attack.ConditionToIdle());

    rig.Swipe(rig.ScreenPoint(0.4f, 0.5f), {-kSwipePixels, 0});
    rig.RunUntil([&] { return hero.state() == CharacterState::ATTACK; });
    EXPECT_FALSE(attack.ConditionToIdle());
    rig.Find<CharacterSystem>().ChangeCharacter(rig.Find<CharacterSystem>()._characterList.at(1));
    rig.Step(1);
    EXPECT_EQ(hero.state(), CharacterState::IDLE);
    EXPECT_TRUE(attack.ConditionToIdle());
    rig.Step(4);
    rig.Screenshot("lanedefence-attack-impact");
}

// The idle hero keeps still for its quiet time, then peeks to a side for a drawn time; a poke starts a peek at once.
TEST(LaneDefence, PeeksAfterItsQuietTimeAndAtAPoke) {
    rig::Rig rig(Register);
    PlayLevelOnePastItsLesson(rig);
    CharacterActor& hero = rig.Find<CharacterActor>();
    rig.RunUntil([&] { return hero.state() == CharacterState::IDLE && !hero.isPeaking(); });
    hero._peakFrequency = 100;
    hero._isPeakingEnabled = false;
    rig.Step();
    hero._isPeakingEnabled = true;
    rig.Find<CharacterSystem>().CharacterReact();
    const engine::Ref<engine::Animator> animator = hero.animator();
    ASSERT_TRUE(animator);
    EXPECT_TRUE(hero.isPeaking());
    EXPECT_TRUE(animator->GetBool("Peak"));
    EXPECT_NE(animator->GetInteger("Horizontal"), 0);
    // It ends within the longest peek, after the quiet time that the idle state began with has run.
    rig.RunUntil([&] { return !hero.isPeaking(); }, hero._peakDelay + hero._peakDurationMax + 0.1f);
    EXPECT_EQ(animator->GetInteger("Horizontal"), 0);
    EXPECT_FALSE(animator->GetBool("Peak"));
    // With a chance of 100 the next starts in the first frame after the quiet time (2 s of 1/60 s frames, summed in
    // floats, may take a frame more).
    int frames = 0;
    for (; !hero.isPeaking() && frames < 600 && hero.state() == CharacterState::IDLE; ++frames) rig.Step();
    if (hero.state() == CharacterState::IDLE) {
        EXPECT_GE(frames, 121);
        EXPECT_LE(frames, 122);
    }
}

// The first lesson stops the game just as the idle hero's quiet time runs out, so while the child reads it the hero
// may begin a peek, which lasts. The swipe that answers the lesson, and each one after it, still strikes; the peek
// goes on whenever the hero stands idle again, until it has stood for its quiet time and the peek's own.
TEST(LaneDefence, StrikesAtEverySwipeWhileItPeeks) {
    rig::Rig rig(Register);
    rig.Launch("lanedefence");
    ChooseLevel(rig, "LevelMarker - 1");
    rig.RunUntilShown("TutorialOverlay", kPatience);
    CharacterActor& hero = rig.Find<CharacterActor>();
    rig.RunUntil([&] { return hero.isPeaking(); }, 30);
    std::vector<Direction> told;
    AttackSystem& attacks = rig.Find<AttackSystem>();
    attacks.EventCharacterAttack.Add(&attacks, [&told](Direction direction) { told.push_back(direction); });
    for (int swipe = 1; swipe <= 3; ++swipe) {
        rig.Swipe(rig.ScreenPoint(0.4f, 0.5f), {-kSwipePixels, 0});
        rig.RunFor(0.6f);
        EXPECT_EQ(hero.state(), CharacterState::IDLE) << "swipe " << swipe;
        EXPECT_GE(told.size(), std::size_t(swipe)) << "swipe " << swipe;
    }
    EXPECT_THAT(told, testing::Each(Direction::Left));
    EXPECT_TRUE(hero.isPeaking());
    EXPECT_TRUE(hero.animator()->GetBool("Peak"));
}

// The special's wait ends with its aim, or earlier with a bite or a hero change: each takes the graph's "Special"
// down, also when the new hero has no clips of its own, so that no clip of the special is left to hold a later attack.
TEST(LaneDefence, TakesTheSpecialsFlagDownHoweverItsWaitEnds) {
    rig::Rig rig(Register);
    PlayLevelOnePastItsLesson(rig);
    CharacterSystem& heroes = rig.Find<CharacterSystem>();
    CharacterActor& hero = rig.Find<CharacterActor>();
    const engine::Ref<engine::Animator> body = hero.animator();
    ASSERT_TRUE(body);
    const struct {
        const char* end;
        std::function<void()> ending;
    } cases[] = {{"a bite", [&] { heroes.ReceiveDamage(); }},
                 {"a hero change", [&] { heroes.ChangeToNextCharacter(); }}};
    for (const auto& [end, ending] : cases) {
        rig.RunUntil([&] { return hero.state() == CharacterState::IDLE; });
        heroes.OnSpecialSkillCharging();
        ASSERT_EQ(hero.state(), CharacterState::SPECIAL) << end;
        EXPECT_TRUE(body->GetBool("Special")) << end;
        ending();
        EXPECT_NE(hero.state(), CharacterState::SPECIAL) << end;
        EXPECT_FALSE(body->GetBool("Special")) << end;
    }
    EXPECT_EQ(hero.animator(), nullptr);  // the hero changed to has no clips
}

// A hero that comes in while the game is paused, with no entrance of its own, leaves the board still under the pause
// screen; the game's return gives the clock back.
TEST(LaneDefence, KeepsTheBoardStillWhenAHeroComesInDuringAPause) {
    rig::Rig rig(Register);
    PlayLevelOnePastItsLesson(rig);
    rig.Tap("PauseButton");
    rig.RunUntilShown("ResumeButton");
    CharacterSystem& heroes = rig.Find<CharacterSystem>();
    heroes.ChangeToNextCharacter();
    ASSERT_FALSE(heroes.activeCharacter()->_introSequence);
    rig.RunFor(0.5f);
    EXPECT_EQ(engine::Time::Scale(), 0);
    rig.Tap("ResumeButton");
    EXPECT_EQ(engine::Time::Scale(), GameTime::kRunningScale);
    EXPECT_EQ(engine::Time::FixedStep(), GameTime::kRunningStep);
}

// The lesson on changing heroes may be answered by a hero with an entrance of its own: the board stays still under
// the entrance, and runs once it is over.
TEST(LaneDefence, HoldsTheBoardForTheEntranceOfTheHeroThatAnswersTheChangesLesson) {
    rig::Rig rig(Register);
    PlayOnToLevelTwo(rig);
    // The special opens on the second visit, and its lessons lead to the hero change's.
    rig.Tap("PauseButton");
    rig.Tap("LeaveButton");
    ChooseLevel(rig, "LevelMarker - 2");
    LessonWatch lessons;
    rig.RunUntil(
        [&] {
            if (rig.IsShown("ChangeHint")) return true;
            if (!lessons.Answer(rig)) {
                rig.Swipe(rig.ScreenPoint(0.4f, 0.5f), {-kSwipePixels, 0});
                rig.RunFor(kBetweenSwipes);
            }
            return false;
        },
        kPatience);
    EXPECT_TRUE(GameTime::IsStopped());
    rig.Tap(Portrait(rig, "Pimsy"));
    CharacterSystem& heroes = rig.Find<CharacterSystem>();
    ASSERT_EQ(heroes.activeCharacter()->_wobbletonName, "Pimsy");
    ASSERT_TRUE(heroes.activeCharacter()->_introSequence);
    EXPECT_FALSE(rig.IsShown("ChangeHint"));
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_EQ(engine::Time::FixedStep(), GameTime::kRunningStep);
    rig.RunFor(0.3f);
    rig.Screenshot("lanedefence-entrance-after-lesson");
    CharacterActor& hero = rig.Find<CharacterActor>();
    rig.RunUntil([&] { return hero.isIntroComplete() || engine::Time::Scale() != 0; }, kPatience);
    EXPECT_TRUE(hero.isIntroComplete());
    EXPECT_EQ(engine::Time::Scale(), GameTime::kRunningScale);
}

// A hero's entrance that another state cuts into (here the special's wait) still gives back, as it ends, what it held:
// the hero shows, the child's input comes back and the clock runs.
TEST(LaneDefence, GivesBackWhatAnEntranceHeldWhenAnotherStateCutsIntoIt) {
    rig::Rig rig(Register);
    ChangeToPimsyPastLevelOnesLesson(rig);
    CharacterSystem& heroes = rig.Find<CharacterSystem>();
    CharacterActor& hero = rig.Find<CharacterActor>();
    ASSERT_EQ(hero.state(), CharacterState::INTRO);
    ASSERT_FALSE(rig.FindAll("PimsyIntro(Clone)").empty());
    EXPECT_TRUE(hero.isHidden());
    heroes.OnSpecialSkillCharging();
    ASSERT_EQ(hero.state(), CharacterState::SPECIAL);
    rig.RunUntil([&] { return rig.FindAll("PimsyIntro(Clone)").empty(); }, kPatience);
    rig.Step();
    EXPECT_FALSE(hero.isHidden());
    EXPECT_TRUE(rig.Find<InputController>().isEnabled());
    EXPECT_EQ(engine::Time::Scale(), GameTime::kRunningScale);
}

// An entrance whose own sequence stops the clock its way still stands the board still, and lets it run once over.
TEST(LaneDefence, StandsTheBoardStillForAnEntranceThatStopsTheClockItself) {
    rig::Rig rig(Register);
    PlayLevelOnePastItsLesson(rig);
    CharacterSystem& heroes = rig.Find<CharacterSystem>();
    CharacterActor& hero = rig.Find<CharacterActor>();
    for (const engine::Ref<CharacterData>& member : heroes._characterList)
        if (member && member->_introSequence)
            member->_introSequence->GetComponent<PlayableSequence>()->_isTimeFrozen = true;
    while (!heroes.activeCharacter()->_introSequence) heroes.ChangeToNextCharacter();
    ASSERT_EQ(hero.state(), CharacterState::INTRO);
    EXPECT_EQ(engine::Time::Scale(), 0);
    rig.RunUntil([&] { return hero.state() == CharacterState::IDLE; }, kPatience);
    EXPECT_EQ(engine::Time::Scale(), GameTime::kRunningScale);
}

// The app put away during a hero's entrance pauses the game, and on its return the entrance plays on under the pause
// panel. When it ends there, "Play on" gives back the running clock, not the entrance's hold that the pause saved.
TEST(LaneDefence, RunsTheBoardAtPlayOnAfterAnEntranceThatEndedInThePause) {
    rig::Rig rig(Register);
    ChangeToPimsyPastLevelOnesLesson(rig);
    CharacterActor& hero = rig.Find<CharacterActor>();
    ASSERT_EQ(hero.state(), CharacterState::INTRO);
    rig.Step();
    rig.module().Pause();
    rig.Step();
    rig.module().Resume();
    rig.RunUntilShown("ResumeButton");
    rig.RunUntil([&] { return hero.isIntroComplete(); }, kPatience);
    EXPECT_TRUE(rig.IsShown("ResumeButton"));
    EXPECT_EQ(engine::Time::Scale(), 0);
    rig.Tap("ResumeButton");
    rig.Step();
    EXPECT_EQ(engine::Time::Scale(), GameTime::kRunningScale);
    EXPECT_TRUE(rig.Find<InputController>().isEnabled());
    EXPECT_FALSE(hero.isHidden());
}

TEST(LaneDefence, RefusesEveryHeroChangeWhileTheChangeIsStopped) {
    rig::Rig rig(Register);
    rig.Launch("lanedefence");
    ChooseLevel(rig, "LevelMarker - 1");
    CharacterSystem& heroes = rig.Find<CharacterSystem>();
    rig.RunUntil([&] { return heroes.activeCharacter() != nullptr; });
    rig.RunFor(2);  // the hero's entrance
    const std::string first = heroes.activeCharacter()->_wobbletonName;
    auto& stop = engine::MakeAsset<Attribute::AttributeBase>();
    stop._id = "changeStop";
    stop._value = 1;
    heroes._isChangeStop = stop;
    rig.Tap(Portrait(rig, "Pimsy"));
    EXPECT_EQ(heroes.activeCharacter()->_wobbletonName, first);
    auto& go = engine::MakeAsset<Attribute::AttributeBase>();
    go._id = "changeGo";
    heroes._isChangeStop = go;
    rig.Tap(Portrait(rig, "Pimsy"));
    EXPECT_EQ(heroes.activeCharacter()->_wobbletonName, "Pimsy");
}

TEST(LaneDefence, SetsTheHerosParametersAsAStateIsEnteredAndLeftButFiresNoTriggerOnLeaving) {
    rig::Rig rig(Register);
    rig.Launch("lanedefence");
    ChooseLevel(rig, "LevelMarker - 1");
    const engine::Ref<engine::Animator> found =
        rig.Find<CharacterActor>().object().GetComponentInChildren<engine::Animator>(engine::Inactive::Include);
    ASSERT_TRUE(found);
    engine::Animator& animator = *found;
    using enum AnimatorParamType;
    AnimationParameterTrigger behaviour;
    behaviour._onStateEnterAnimatorParameters = {{.name = "Vertical", .type = INT, .valInt = -1},
                                                 {.name = "Move", .type = BOOL, .valBool = true},
                                                 {.name = "Special", .type = TRIGGER, .valTrigger = true}};
    behaviour._onStateExitAnimatorParameters = {{.name = "Horizontal", .type = INT, .valInt = 1},
                                                {.name = "Special", .type = TRIGGER, .valTrigger = false}};
    behaviour.OnStateEnter(animator, {});
    EXPECT_EQ(animator.GetInteger("Vertical"), -1);
    EXPECT_TRUE(animator.GetBool("Move"));
    EXPECT_TRUE(animator.GetBool("Special"));
    behaviour.OnStateExit(animator, {});
    EXPECT_EQ(animator.GetInteger("Horizontal"), 1);
    EXPECT_TRUE(animator.GetBool("Special"));
}

TEST(LaneDefence, StandsStillWhilePausedAndGoesOnWhereItStood) {
    rig::Rig rig(Register);
    rig.Launch("lanedefence");
    ChooseLevel(rig, "LevelMarker - 1");
    rig.RunUntil([] {
        const engine::Ref<EnemySystem> enemies = engine::FindComponent<EnemySystem>();
        return enemies && !enemies->enemyList().empty();
    });
    EXPECT_FALSE(rig.IsShown("PausePanel"));
    rig.Tap("PauseButton");
    rig.RunUntilShown("PausePanel");
    rig.Screenshot("lanedefence-paused");
    EXPECT_TRUE(rig.IsShown("ScoreValue"));  // the battle's controls stay under the pause
    const engine::Ref<EnemyActor> muffin = *rig.Find<EnemySystem>().enemyList().front();
    const engine::Vec3 stood = muffin->transform().position();
    rig.RunFor(3);
    EXPECT_EQ(muffin->transform().position(), stood);
    rig.Tap("ResumeButton");
    rig.RunUntilHidden("PausePanel");
    EXPECT_TRUE(rig.IsShown("ScoreValue"));
    rig.RunUntil([&] { return !muffin || muffin->transform().position() != stood; });
}

// A pause holds the first lesson's stopped clock at 0: a swipe under the pause panel reaches neither the hero nor the
// lesson, and "Play on" gives the lesson back its stopped clock. A lesson that ends while the game is paused leaves
// the game standing under the panel, and "Play on" lets it run.
TEST(LaneDefence, HoldsTheFirstLessonThroughAPauseAndLetsTheGameRunIfItEndsInOne) {
    rig::Rig rig(Register);
    rig.Launch("lanedefence");
    ChooseLevel(rig, "LevelMarker - 1");
    rig.RunUntilShown("TutorialOverlay", kPatience);
    std::vector<Direction> told;
    InputController& input = *InputController::instance();
    input.EventDirectionInput.Add(&input, [&told](Direction direction) { told.push_back(direction); });
    const CharacterActor& hero = rig.Find<CharacterActor>();
    const auto pause = [&] {
        rig.Tap("PauseButton");
        rig.RunUntilShown("PausePanel");
    };
    const auto playOn = [&] {
        rig.Tap("ResumeButton");
        rig.RunUntilHidden("PausePanel");
    };

    pause();
    // On the dim, away from the panel's buttons, which a swipe leaves alone.
    rig.Swipe(rig.ScreenPoint(0.8f, 0.3f), {-kSwipePixels, 0});
    rig.RunFor(1);
    EXPECT_THAT(told, testing::IsEmpty());
    EXPECT_EQ(hero.state(), CharacterState::IDLE);
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_TRUE(rig.IsShown("TutorialOverlay"));
    playOn();
    EXPECT_EQ(engine::Time::Scale(), GameTime::kStoppedScale);
    EXPECT_TRUE(rig.IsShown("TutorialOverlay"));

    pause();
    rig.Find<AttackTutorial>().OnCharacterAttacked(Direction::Left);
    rig.Step();
    EXPECT_FALSE(rig.IsShown("TutorialOverlay"));
    EXPECT_EQ(engine::Time::Scale(), 0);
    playOn();
    EXPECT_EQ(engine::Time::Scale(), GameTime::kRunningScale);
    EXPECT_EQ(engine::Time::FixedStep(), GameTime::kRunningStep);
    SwipeUntilTheEnd(rig);
}

// The frenzy's end starts the hero's cheer, and the level's result waits for the cheer's end: from then on a tap on a
// portrait brings in no hero, so the result shows whoever would have come in.
TEST(LaneDefence, KeepsTheCheeringHeroInPlayUntilTheResultShows) {
    rig::Rig rig(Register);
    PlayLevelOnePastItsLesson(rig);
    const FrenzySystem& frenzy = rig.Find<FrenzySystem>();
    const CharacterSystem& heroes = rig.Find<CharacterSystem>();
    LessonWatch lessons;
    rig.RunUntil(
        [&] {
            if (frenzy.wasActive() && !frenzy.isActive()) return true;
            if (lessons.Answer(rig)) return false;
            rig.Swipe(rig.ScreenPoint(0.4f, 0.5f), {-kSwipePixels, 0});
            for (float waited = 0; waited < kBetweenSwipes && !(frenzy.wasActive() && !frenzy.isActive());
                 waited += kFrame)
                rig.Step();
            return false;
        },
        kPatience);
    ASSERT_NE(heroes.activeCharacter(), nullptr);
    const std::string cheering = heroes.activeCharacter()->_wobbletonName;
    ASSERT_TRUE(heroes.actor()->animator()) << "the cheer is to be a clip of the hero's own";
    rig.Tap(Portrait(rig, cheering == "Orlaine" ? "Tamsel" : "Orlaine"));
    EXPECT_EQ(heroes.activeCharacter()->_wobbletonName, cheering);
    rig.RunUntilShown("PostGame", 10);
}

// The testers' corner (the cheat's state and the version) shows only once the cheat is on, from the next visit.
TEST(LaneDefence, OpensEveryLevelAfterFivePressesOnTheMapsTitle) {
    rig::Rig rig(Register);
    rig.Launch("lanedefence");
    OpenMap(rig);
    // The whole testers' corner, the cheat's state too, comes with the cheat at the next visit: a child sees none of
    // it.
    constexpr const char* kTestersCorner[] = {"Version", "TestersOnly", "CheatText"};
    for (const char* label : kTestersCorner) EXPECT_TRUE(rig.FindAll(label).empty()) << label;
    for (int press = 0; press < 4; ++press) rig.Tap("MapTitle");
    EXPECT_EQ(Stored("CHEAT"), 0);
    rig.Tap("MapTitle");
    EXPECT_EQ(Stored("CHEAT"), 1);
    for (const char* label : kTestersCorner) EXPECT_TRUE(rig.FindAll(label).empty()) << label;

    rig.Relaunch();
    OpenMap(rig);
    EXPECT_TRUE(rig.Find<LevelMarker>("LevelMarker - 2").isEnabled());
    EXPECT_FALSE(rig.IsShown("BossClouds"));
    EXPECT_FALSE(rig.IsShown("TownClouds"));
    for (const char* label : kTestersCorner) EXPECT_TRUE(rig.IsShown(label)) << label;
    EXPECT_EQ(rig.TextOf("CheatText"), "Cheat ON");
    EXPECT_EQ(rig.TextOf("Version"), "1.0");
    rig.Screenshot("lanedefence-map-cheat-on");
    for (int press = 0; press < 5; ++press) rig.Tap("MapTitle");
    EXPECT_EQ(rig.TextOf("CheatText"), "Cheat OFF");
    EXPECT_EQ(Stored("CHEAT"), 0);
}

// The bite's hint lets the game go on, so a child who never answers it loses under it: the hint makes way for the
// result card, and stays unlearnt.
TEST(LaneDefence, TakesTheUnansweredBiteHintDownForTheResultCard) {
    rig::Rig rig(Register);
    PlayLevelOnePastItsLesson(rig);
    rig.RunUntilShown("BiteDim", kPatience);
    rig.RunUntilShown("PostGame", kPatience);
    EXPECT_TRUE(rig.IsShown("GameOver"));
    EXPECT_FALSE(rig.IsShown("BiteDim"));
    EXPECT_FALSE(rig.IsShown("BiteArrow"));
    EXPECT_EQ(Stored("Tutorial.Attack"), -99);
    rig.Screenshot("lanedefence-lost-under-the-hint");
}

// A level lost while the hero-change lesson waits to show ends with the result card alone: the lesson never comes
// over it, and stays unlearnt.
TEST(LaneDefence, ShowsNoHeroChangeLessonOverTheResultCardOfALostLevel) {
    rig::Rig rig(Register);
    PlayOnToLevelTwo(rig);
    CharacterSystem& heroes = rig.Find<CharacterSystem>();
    const auto hurtTo = [&](int health) {
        rig.RunUntil([&] {
            if (heroes.currentHealth() > health) heroes.ReceiveDamage();
            return heroes.currentHealth() <= health;
        });
    };
    hurtTo(1);
    // As the special's aim ends, the lesson's wait begins; the last bite comes within it.
    rig.Find<CharacterChangeTutorial>().StartDelayedTutorial();
    hurtTo(0);
    rig.RunUntilShown("PostGame", kPatience);
    rig.RunFor(3);
    EXPECT_TRUE(rig.IsShown("GameOver"));
    EXPECT_FALSE(rig.IsShown("ChangeHint"));
    EXPECT_FALSE(rig.IsShown("ChangeOverlay"));
    EXPECT_EQ(Stored("Tutorial.ChangeHero"), -99);
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST(LaneDefence, LosesLevelOneWhenTheMuffinsReachTheHeroThreeTimes) {
    rig::Rig rig(Register);
    PlayLevelOnePastItsLesson(rig);
    // The first muffin that comes to the hero's side brings a hint along its lane, once, until the hero attacks it.
    rig.RunUntilShown("BiteDim", kPatience);
    rig.Screenshot("lanedefence-lesson-bite");
    EXPECT_EQ(engine::Time::Scale(), 1);
    EXPECT_EQ(Stored("Tutorial.Attack"), -99);
    rig.Swipe(rig.ScreenPoint(0.4f, 0.5f), {-kSwipePixels, 0});
    rig.RunUntilHidden("BiteDim", 1);  // at the hero's strike along the muffin's lane
    EXPECT_EQ(Stored("Tutorial.Attack"), 1);
    rig.RunUntilShown("PostGame", kPatience);
    EXPECT_TRUE(rig.IsShown("GameOver"));
    EXPECT_FALSE(rig.IsShown("GoodJob") || rig.IsShown("GreatJob"));
    EXPECT_TRUE(rig.IsShown("Rain"));  // told by the headline's game-over event
    EXPECT_FALSE(rig.IsShown("Party"));
    for (const char* star : {"Star1", "Star2", "Star3"}) EXPECT_FALSE(rig.IsShown(star)) << star;
    EXPECT_TRUE(rig.IsShown("NextButton"));
    EXPECT_FALSE(rig.Find<engine::Button>("NextButton").interactable());  // a loss leads on to nothing
    rig.Screenshot("lanedefence-level1-lost");
    // Its "Team" is a button as large as the ways on, and stands whole and apart from them and the card's counts.
    rig::ExpectWholeAndApart(rig, {"MapButton", "AgainButton", "NextButton", "PostGameTeamButton", "ScoreLine",
                                   "FinalScore", "KillsLine", "FinalKills", "StarPlace1", "StarPlace3"});
    const engine::Rect teamButton = rig::InkedArea(rig.Find("PostGameTeamButton"));
    const engine::Rect mapButton = rig::InkedArea(rig.Find("MapButton"));
    EXPECT_GE(teamButton.width * teamButton.height, mapButton.width * mapButton.height)
        << "the Team button is smaller than the card's other buttons";
    // The card's "Team" brings up the team that played, over it until "Back": a portrait of each of its heroes, whoever
    // was in play.
    const engine::CanvasGroup& team = rig.Find<engine::CanvasGroup>("TeamPanel");
    EXPECT_EQ(team.alpha, 0);
    EXPECT_FALSE(team.blocksRaycasts);
    rig.Tap("PostGameTeamButton");
    EXPECT_EQ(team.alpha, 1);
    EXPECT_TRUE(team.interactable);
    std::vector<const CharacterData*> shown;
    for (const engine::Ref<engine::SceneObject>& portrait : rig.FindAll("TeamPortraits/TeamPlayedPortrait(Clone)"))
        shown.push_back(portrait->GetComponent<UICharacterPortrait>()->characterData().Get());
    std::vector<const CharacterData*> played;
    for (const engine::Ref<CharacterData>& hero : rig.Find<CharacterSystem>()._characterList)
        played.push_back(hero.Get());
    EXPECT_EQ(shown, played);
    EXPECT_EQ(shown.size(), 3u);
    rig.Screenshot("lanedefence-post-game-team");
    rig.Tap("TeamBackButton");
    EXPECT_EQ(team.alpha, 0);
    EXPECT_EQ(rig.Find<CharacterSystem>().currentHealth(), 0);
    EXPECT_EQ(Stored("LevelProgress"), -99);
    EXPECT_EQ(Stored("Level 1"), -99);
    rig.Tap("AgainButton");
    rig.RunUntil([&] { return !rig.IsShown("PostGame"); }, kPatience);
}

// A level's bundle that comes whole but holds no scene takes the loading bar down as a missing one does, and the map
// stays open.
TEST(LaneDefence, TakesTheLoadingBarDownWhenALevelsBundleHoldsNoScene) {
    rig::Rig rig(Register);
    rig.Launch("lanedefence");
    const std::string sceneless = engine::Files::ReadText(rig::SamplesFolder() + "/lanedefence/Android/Android");
    rig.server.Serve("/lanedefence/Android/lanedefence_game", sceneless);
    ChooseLevelExpectingNoScene(rig);
    EXPECT_FALSE(rig.IsShown("LoadingPanel"));
}

// A scene that cannot come takes the loading bar down, so the map can be tapped again.
TEST(LaneDefence, TakesTheLoadingBarDownWhenALevelCannotBeLoadedAndLetsTheChildTryAgain) {
    rig::Rig rig(Register);
    rig.Launch("lanedefence");
    rig.server.Break("lanedefence_game", rig::Fault::NotFound);
    ChooseLevelExpectingNoScene(rig);
    rig.server.Heal();
    rig.Hold("LevelMarker - 1", 0.1f);
    // The bar shows a hero drawn for the load until the level comes.
    EXPECT_TRUE(rig.IsShown("LoadingPanel"));
    EXPECT_TRUE(rig.IsShown("LoadingHero"));
    rig.Screenshot("lanedefence-loading");
    rig.RunUntilScene("Game", kPatience);
    EXPECT_FALSE(rig.IsShown("LoadingPanel"));
}

}  // namespace
}  // namespace Wobbletons
