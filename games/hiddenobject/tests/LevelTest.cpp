#include <algorithm>
#include <map>
#include <numeric>
#include <ranges>
#include <set>
#include <tuple>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/gui/GuiControl.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/screens/GuiEffect.h"
#include "frameworks/pavo/sound/SoundManager.h"
#include "games/hiddenobject/Cheats.h"
#include "games/hiddenobject/Global.h"
#include "games/hiddenobject/PavoProfile.h"
#include "games/hiddenobject/Register.h"
#include "games/hiddenobject/components/TrailFX.h"
#include "games/hiddenobject/data/Achievements.h"
#include "games/hiddenobject/data/DataManager.h"
#include "games/hiddenobject/data/SaveManager.h"
#include "games/hiddenobject/level/GameCamera.h"
#include "games/hiddenobject/level/GameScene.h"
#include "games/hiddenobject/level/GameSound.h"
#include "games/hiddenobject/level/HiddenActor.h"
#include "games/hiddenobject/level/HiddenGame.h"
#include "games/hiddenobject/level/HiddenWorld.h"
#include "games/hiddenobject/minigames/GuiMiniGame.h"
#include "games/hiddenobject/minigames/PreparationMinigame.h"
#include "games/hiddenobject/minigames/ShellsMiniGame.h"
#include "games/hiddenobject/sample/Content.h"
#include "games/hiddenobject/screens/GuiChecklist.h"
#include "games/hiddenobject/screens/GuiGame.h"
#include "games/hiddenobject/screens/GuiManager.h"
#include "games/hiddenobject/screens/GuiMetamap.h"
#include "games/hiddenobject/screens/GuiPopupPause.h"
#include "games/hiddenobject/screens/GuiTooltips.h"
#include "games/hiddenobject/screens/GuiTrophy.h"
#include "games/hiddenobject/screens/HudGame.h"
#include "games/hiddenobject/tests/Fixtures.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/InputEvent.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Sprite.h"
#include "platform/storage/SaveFile.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "testing/rig/BareBands.h"
#include "testing/rig/Rig.h"
#include "testing/rig/ScreenSizes.h"
#include "testing/rig/Sight.h"

namespace TrvHidden {
namespace {

constexpr float kPatience = 40;

/// A save in which the tutorial has been seen, France is at `franceLevel`, and the next location is announced.
void WriteSave(int franceLevel) {
    SaveObject record(SaveManager::DATA_VERSION);
    record.levelProgress = SaveManager::SaveIntArray({1, 1, franceLevel, 1, 1});
    record.unlockedLevel = SaveManager::SaveIntArray({1, franceLevel > 1 ? 1 : 0, 0, 0});
    record.showTutorial = false;
    engine::SaveFile::WriteBinary(SaveManager::SAVE_FILE_NAME, record);
}

/// A save in which the first level of every country is won, and every location announced.
void WriteSaveOfTheWholeWorld() {
    SaveObject record(SaveManager::DATA_VERSION);
    record.levelProgress = SaveManager::SaveIntArray({1, 2, 2, 2, 2});
    record.unlockedLevel = SaveManager::SaveIntArray({1, 1, 1, 1});
    record.showTutorial = false;
    engine::SaveFile::WriteBinary(SaveManager::SAVE_FILE_NAME, record);
}

class Level : public ::testing::Test {
protected:
    explicit Level(rig::RigOptions options = {}) : rig(Register, std::move(options)) {}

    /// From the title to the map, with France at that level.
    void OpenMap(int franceLevel = 1) {
        WriteSave(franceLevel);
        ToTheMap();
    }

    void ToTheMap() {
        rig.Launch("hiddenobject");
        ShowMap();
    }

    /// The same with content that also holds India's level.
    void OpenMapWithIndia(int franceLevel) {
        WriteSave(franceLevel);
        content::Game game("hiddenobject");
        samples::hiddenobject::Build(game, [](Pavo::sample::SampleGame& sample) {
            sample.Group("media_gameplay_3").AddJson("gameplay_3", {{"country", Global::COUNTRY_INDIA}});
        });
        rig.Launch(game);
        ShowMap();
    }

    /// The map with a save that has opened the whole world, and content that holds every country's level.
    void OpenMapOfTheWholeWorld() {
        WriteSaveOfTheWholeWorld();
        content::Game game("hiddenobject");
        samples::hiddenobject::Build(game, [](Pavo::sample::SampleGame& sample) {
            for (const int country : {Global::COUNTRY_MEXICO, Global::COUNTRY_INDIA, Global::COUNTRY_USA}) {
                const std::string level = "gameplay_" + std::to_string(country);
                sample.Group(GuiManager::GameplayGroup(country)).AddJson(level, {{"country", country}});
            }
        });
        rig.Launch(game);
        ShowMap();
    }

    void ShowMap() {
        rig.RunUntilShown("mcGuiBtnPlay");
        rig.Tap("mcGuiBtnPlay");
        rig.RunUntilShown("mcGuiTxtCount02");
        rig.RunFor(1);
    }

    void OpenLevel() {
        OpenMap();
        rig.Tap("mcGuiBtnPlay");
        rig.RunUntilShown("mcGuiButton", kPatience);
        rig.RunFor(5);
    }

    /// Until a popup's button shows and the popup has come to rest.
    void WaitFor(const std::string& button) {
        rig.RunUntilShown(button);
        rig.RunFor(0.5f);
    }

    static engine::Ref<HiddenWorld> World() { return GuiGame::Instance()->game()->world(); }

    /// A thing to find that is not a character.
    static HiddenActor& AnObject() {
        for (const auto& actor : World()->actorList())
            if (actor->slot() && actor->slot()->isHidden && !actor->isCharacter() && !actor->isFound()) return *actor;
        throw std::runtime_error("no object to find");
    }

    static HiddenActor& TheCharacter() {
        for (const auto& actor : World()->actorList())
            if (actor->slot() && actor->slot()->isHidden && actor->isCharacter()) return *actor;
        throw std::runtime_error("no character to find");
    }

    /// Starts a mini-game of that kind for the level's character, as the HUD's own buttons do.
    void OpenMiniGame(int type) {
        Global::Current().miniGameType = type;
        GuiGame::Instance()->OnCreateMiniGame(&TheCharacter());
        for (int step = 0; step < 200 && !(GuiMiniGame::Instance() &&
                                           GuiMiniGame::Instance()->game()->hudMinigame()->minigameStarted);
             ++step)
            rig.RunFor(0.1f);
        ASSERT_TRUE(GuiMiniGame::Instance());
    }

    /// Opens the shells and waits until their covers take taps.
    auto OpenTheShells() {
        OpenMiniGame(MiniGame::TYPE_SHELLS);
        auto shells = GuiMiniGame::Instance()->game()->rules().As<ShellsMiniGame>();
        for (int step = 0; step < 200 && !shells->cover(0)->canInteract; ++step) rig.RunFor(0.1f);
        return shells;
    }

    rig::Rig rig;
};

/// The same at a phone's, an upright phone's and a tablet's shape.
class LevelShapes : public Level, public ::testing::WithParamInterface<engine::Vec2> {
protected:
    LevelShapes() : Level(rig::ScreenOf(GetParam())) { rig.host.landscape = GetParam().x > GetParam().y; }
};

TEST_F(Level, ResolvesATapOnTheRightThingAfterALongFrame) {
    OpenLevel();
    HiddenActor& object = AnObject();
    const engine::Ref<GuiManager> router = GuiManager::instance();
    // The click and the tap of one frame meet at the next frame's start, whatever that frame's length.
    router->RegisterActorClicked(object);
    router->RegisterTapGesture(300, 300);
    router->SynchorizeEvents(3 * Pavo::SApplication::MAX_DELTA_TIME());
    EXPECT_TRUE(object.isFound());

    // A click that no tap joins is dropped once it is older than two longest frames.
    HiddenActor& other = AnObject();
    router->RegisterActorClicked(other);
    router->SynchorizeEvents(2.5f * Pavo::SApplication::MAX_DELTA_TIME());
    router->RegisterTapGesture(300, 300);
    router->SynchorizeEvents(1);
    EXPECT_FALSE(other.isFound());
}

TEST_F(Level, KeepsTheFindsOfALevelLeftBeforeItsEnd) {
    OpenLevel();
    HiddenActor& object = AnObject();
    const std::string name = object.slot()->clipName;
    object.OnProcessPointerClick({300, 300, 0});
    ASSERT_TRUE(object.isFound());
    rig.Exit();
    const SaveObject saved = engine::SaveFile::ReadBinary<SaveObject>(SaveManager::SAVE_FILE_NAME).record.value();
    const std::vector<int> counts = SaveManager::LoadIntArray(saved.journalIndexesFR);
    const Journal journal = DataManager::FreshJournal(Global::COUNTRY_FRANCE);
    const auto at = std::ranges::find(journal, name, &DataItem::name) - journal.begin();
    EXPECT_EQ(counts.at(static_cast<std::size_t>(at)), 1) << name;
}

TEST_F(Level, EndsAMiniGameOnceWhenItsTimeRunsOutAndItsThingsAreFoundTogether) {
    OpenLevel();
    OpenMiniGame(MiniGame::TYPE_CHARACTER);
    const engine::Ref<MiniGame> game = GuiMiniGame::Instance()->game();
    game->outro()->TimeOut();
    game->OnGameComplete();  // Too late: the time-out has begun its ending.
    for (int step = 0; step < 300 && GuiMiniGame::Instance(); ++step) rig.RunFor(0.1f);
    EXPECT_FALSE(GuiMiniGame::Instance());
    rig.RunFor(2);
    EXPECT_FALSE(TheCharacter().isFound());
    EXPECT_NE(GuiGame::Instance()->game()->intro()->state, GameScene::ST_MINIGAME);
}

/// Plays the running mini-game to a win by its own rules.
void WinMiniGame(rig::Rig& rig) {
    const engine::Ref<MiniGame> game = GuiMiniGame::Instance()->game();
    if (const auto shells = game->rules().As<ShellsMiniGame>()) {
        for (int step = 0; step < 200 && !shells->cover(0)->canInteract; ++step) rig.RunFor(0.1f);
        shells->cover(shells->targetIndex())->OnProcessPointerClick({300, 300, 0});
        return;
    }
    const NameList& right = game->world()->info->minigameObjectList;
    for (const auto& actor : game->world()->actorList()) {
        if (!GuiMiniGame::Instance()) return;
        const bool wanted = right.empty() ? actor->slot() && actor->slot()->isHidden
                                          : std::ranges::find(right, actor->name()) != right.end();
        if (!wanted || actor->isFound()) continue;
        actor->OnProcessPointerClick({300, 300, 0});
        rig.RunFor(0.1f);
    }
}

TEST_F(Level, PlaysEachKindOfMiniGameToItsEndWonOrLostByTime) {
    OpenLevel();
    for (const bool win : {false, true}) {
        for (int type = MiniGame::TYPE_PREPARATION; type <= MiniGame::TYPE_SHELLS; ++type) {
            OpenMiniGame(type);
            EXPECT_GT(GuiMiniGame::Instance()->game()->hudMinigame()->clock()->totalTime(), 0) << type;
            if (!win) rig.Screenshot("hiddenobject-minigame-" + std::to_string(type));
            if (win) WinMiniGame(rig);
            for (int step = 0; step < 600 && GuiMiniGame::Instance(); ++step) rig.RunFor(0.1f);
            ASSERT_FALSE(GuiMiniGame::Instance()) << "type " << type;
            rig.RunFor(3);
            EXPECT_EQ(GuiGame::Instance()->miniGameSuccess(), win) << "type " << type;
        }
    }
    EXPECT_TRUE(TheCharacter().isFound());
}

// A friend's mini-game opens with the friend's own ask. The same words open the friend's shells, where the child
// looks for the friend under a cover, and the friend's own round, whose list shows that friend alone: they ask for
// the friend, not for everyone on a list.
TEST_F(Level, AFriendsMiniGameOpensAskingForThatFriend) {
    OpenLevel();
    for (const int type : {MiniGame::TYPE_CHARACTER, MiniGame::TYPE_SHELLS}) {
        Global::Current().miniGameType = type;
        GuiGame::Instance()->OnCreateMiniGame(&TheCharacter());
        std::string opening;
        for (int step = 0; step < 200 && opening.empty(); ++step) {
            rig.RunFor(0.1f);
            if (rig.IsShown("KINETRA_mcGuiMessageGame")) opening = rig.TextOf("KINETRA_mcGuiMessageGame");
        }
        ASSERT_FALSE(opening.empty()) << "no friend's ask opens mini-game " << type;
        EXPECT_THAT(opening, ::testing::HasSubstr("find me")) << type;
        EXPECT_THAT(opening, ::testing::Not(::testing::HasSubstr("list"))) << type;
        for (int step = 0; step < 200 && !GuiMiniGame::Instance()->game()->hudMinigame()->minigameStarted; ++step)
            rig.RunFor(0.1f);
        GuiGame::Instance()->OnDestroyMiniGame(false);
        rig.RunFor(6);
    }
}

TEST_F(Level, ShowsWhatTheRightIngredientsMakeWithTheClockStoppedAndThenWins) {
    OpenLevel();
    OpenMiniGame(MiniGame::TYPE_PREPARATION);
    const engine::Ref<MiniGame> game = GuiMiniGame::Instance()->game();
    WinMiniGame(rig);
    rig.RunFor(1.2f);  // The verdict.
    EXPECT_TRUE(rig.IsShown("mcGuiItem"));
    EXPECT_FALSE(game->hudMinigame()->clock()->isCounting());
    EXPECT_FALSE(game->outro().As<MiniGameOutro>()->HasEnded());  // The success message waits for the dish.
    for (int step = 0; step < 200 && GuiMiniGame::Instance(); ++step) rig.RunFor(0.1f);
    ASSERT_FALSE(GuiMiniGame::Instance());
    rig.RunFor(3);
    EXPECT_TRUE(GuiGame::Instance()->miniGameSuccess());
}

TEST_F(Level, SendsAWrongIngredientBackAndKeepsTheRightOnesFirst) {
    OpenLevel();
    OpenMiniGame(MiniGame::TYPE_PREPARATION);
    const engine::Ref<MiniGame> game = GuiMiniGame::Instance()->game();
    const auto rules = game->rules().As<PreparationMinigame>();
    ASSERT_TRUE(rules);
    const NameList& right = game->world()->info->minigameObjectList;
    std::vector<HiddenActor*> good, bad;
    for (const auto& actor : game->world()->actorList()) {
        if (actor->isCharacter() || !actor->slot()) continue;
        (std::ranges::find(right, actor->name()) != right.end() ? good : bad).push_back(actor.Get());
    }
    ASSERT_GE(good.size(), 2u);
    ASSERT_GE(bad.size(), 1u);
    const auto take = [&](HiddenActor& actor) {
        PreparationMinigame::objectSelected() = actor;
        rules->UpdateMinigame(16);
    };
    take(*good[0]);
    take(*bad[0]);
    EXPECT_FALSE(bad[0]->canInteract);  // Out of the scene, in the strip.
    take(*good[1]);
    rig.RunFor(1.5f);  // The verdict comes a second after the third choice.
    ASSERT_EQ(rules->objectsTaken().size(), 2u);
    EXPECT_EQ(rules->objectsTaken()[0].Get(), good[0]);
    EXPECT_EQ(rules->objectsTaken()[1].Get(), good[1]);
    EXPECT_TRUE(bad[0]->canInteract);  // Back in the scene.
    const auto& cells = game->hudMinigame()->panel()->itemList();
    EXPECT_EQ(cells[0]->nameObject, good[0]->name());
    EXPECT_EQ(cells[1]->nameObject, good[1]->name());
    EXPECT_TRUE(cells[0]->isFound && cells[1]->isFound);
    EXPECT_TRUE(GuiMiniGame::Instance());
}

// A child who cannot read the hint still tells the right ingredients by what they are: the foods, and no other
// thing on the stall.
TEST_F(Level, TheDishsIngredientsAreTheFoodsOnTheStall) {
    const std::set<std::string> foods = {"milk", "croisant", "omelette", "pie"};
    OpenLevel();
    OpenMiniGame(MiniGame::TYPE_PREPARATION);
    const engine::Ref<MiniGame> game = GuiMiniGame::Instance()->game();
    const NameList& right = game->world()->info->minigameObjectList;
    for (const auto& actor : game->world()->actorList()) {
        if (actor->isCharacter() || !actor->slot()) continue;
        const bool isRight = std::ranges::find(right, actor->name()) != right.end();
        EXPECT_EQ(isRight, foods.contains(actor->name())) << actor->name();
    }
    ASSERT_TRUE(game->world()->info->minigameResultObject);
    EXPECT_TRUE(foods.contains(*game->world()->info->minigameResultObject));
}

TEST_F(Level, ShowsTheNextTrophyPanelOnTheNewScreenWhenAScreenChangeTookTheFirst) {
    OpenMap();
    engine::Json config = Pavo::SApplication::GetJSONData("config");
    engine::Json trophies = engine::Json::Array();
    trophies.Add({{"type", Achievements::TYPE_FIRST_HIDDEN}, {"idData", 1}, {"objective", 1}});
    trophies.Add({{"type", Achievements::TYPE_FIRST_HIDDEN}, {"idData", 2}, {"objective", 1}});
    config.Set("achievements", trophies);
    engine::Owned<Achievements> achievements = engine::MakeOwned<Achievements>(config);
    achievements->OnCount(Achievements::TYPE_FIRST_HIDDEN);
    EXPECT_THAT(achievements->queue(), ::testing::ElementsAre(1, 2));

    GuiManager::instance()->GotoScreen(GuiManager::SC_MAIN_MENU);
    rig.RunFor(0.5f);  // The map has gone, and its panel with it, before that panel could end.
    achievements->Update(16);
    EXPECT_THAT(achievements->queue(), ::testing::ElementsAre(2));
    ASSERT_TRUE(achievements->panel());
    EXPECT_EQ(achievements->panel()->parentScreen, nullptr);
    EXPECT_TRUE(rig.IsShown("mcTrophy"));
    for (int step = 0; step < 60; ++step) {
        rig.RunFor(0.1f);
        achievements->Update(100);
    }
    EXPECT_THAT(achievements->queue(), ::testing::IsEmpty());
}

TEST_F(Level, RefusesATrophyTableThatNamesATrophyTheGameDoesNotKeep) {
    rig.Launch("hiddenobject");
    rig.RunUntilShown("mcGuiBtnPlay");
    engine::Json config = Pavo::SApplication::GetJSONData("config");
    const struct {
        int trophy, objective;
        std::string said;
    } cases[] = {
        {0, 1, "achievements: idData is 0, outside 1 to 12"},
        {DataManager::kAchievementsSize + 1, 1, "achievements: idData is 13, outside 1 to 12"},
        {2'000'000'000, 1, "achievements: idData is 2000000000, outside 1 to 12"},
        {1, -1, "achievements: objective is -1, outside 0 to 1000000000"},
        {1, 2'000'000'000, "achievements: objective is 2000000000, outside 0 to 1000000000"},
    };
    for (const auto& [trophy, objective, refusal] : cases) {
        const engine::Json row{{"type", Achievements::TYPE_OBJECTS}, {"idData", trophy}, {"objective", objective}};
        config.Set("achievements", engine::Json::Array({row}));
        std::string said;
        try {
            engine::MakeOwned<Achievements>(config);
        } catch (const engine::FormatError& refused) {
            said = refused.what();
        }
        EXPECT_EQ(said, refusal);
    }
}

TEST_F(Level, LocksEarnedTrophiesAgainWhenAFirstPlayErasesTheProgress) {
    rig.Launch("hiddenobject");
    rig.RunUntilShown("mcGuiBtnPlay");
    Achievements& achievements = *GuiManager::instance()->achievementGame;
    DataManager::progress().achievementData.at(0) = 1;
    achievements.Initialize();
    ASSERT_TRUE(achievements.data().at(0).completed);
    rig.Tap("mcGuiBtnPlay");  // The tutorial is still due: all progress goes.
    rig.RunUntilShown("mcGuiTxtCount02");
    EXPECT_FALSE(achievements.data().at(0).completed);
    achievements.OnCount(Achievements::TYPE_FIRST_HIDDEN);
    EXPECT_TRUE(achievements.data().at(0).completed);
}

TEST_F(Level, ErasesAllProgressOnlyWhenTheResetIsConfirmed) {
    WriteSave(3);
    rig.Launch("hiddenobject");
    WaitFor("mcGuiBtnDelete");
    rig.Tap("mcGuiBtnDelete");
    WaitFor("mcGuiBtnNo");
    rig.Tap("mcGuiBtnNo");
    rig.RunFor(1);
    EXPECT_EQ(DataManager::GetLevelCountry(Global::COUNTRY_FRANCE), 3);

    DataManager::progress().achievementData.at(0) = 1;
    GuiManager::instance()->achievementGame->Initialize();
    rig.Tap("mcGuiBtnDelete");
    WaitFor("mcGuiBtnYes");
    rig.Tap("mcGuiBtnYes");
    rig.RunFor(1);
    EXPECT_EQ(DataManager::GetLevelCountry(Global::COUNTRY_FRANCE), 1);
    EXPECT_TRUE(DataManager::progress().showTutorial);
    EXPECT_FALSE(GuiManager::instance()->achievementGame->data().at(0).completed);
    const SaveObject saved = engine::SaveFile::ReadBinary<SaveObject>(SaveManager::SAVE_FILE_NAME).record.value();
    EXPECT_EQ(saved.levelProgress, "");
    EXPECT_TRUE(saved.showTutorial);
}

TEST_F(Level, OffersOnlyTheCountriesThatTheContentHolds) {
    OpenMap(2);  // France's first level is won, and the content has no India.
    const engine::Ref<GuiMetamap> map = GuiManager::instance()->currentScreen().As<GuiMetamap>();
    ASSERT_TRUE(map);
    rig.RunFor(3);
    EXPECT_FALSE(map->isLocationOpen(1));
    EXPECT_FALSE(rig.IsShown("mcGuiBtnScrollR"));
    EXPECT_FALSE(rig.IsShown("mcGuiBtnScrollL"));
    EXPECT_EQ(map->currentLocation(), 0);
    EXPECT_FLOAT_EQ(map->globeAngle(), 300);
    rig.Tap("mcGuiBtnPlay");
    rig.RunUntilShown("mcGuiButton", kPatience);
    EXPECT_EQ(GuiGame::Instance()->game()->country, Global::COUNTRY_FRANCE);
    EXPECT_FALSE(World()->actorList().empty());
}

// The map's globe stood dark, lit only by the room's dim ambient light: its blue sea and green land show in their own
// colours where the light falls on them.
TEST_P(LevelShapes, TheGlobeShowsItsOwnColours) {
    constexpr float kLit = 0.7f;  // of the sea's own brightness, over the whole globe
    OpenMap();
    engine::SceneObject& globe = *rig.Find("Land").parent();
    const engine::Bitmap with = rig.Pixels();
    globe.SetActive(false);
    const engine::Bitmap without = rig.Pixels();
    globe.SetActive(true);
    const auto brightness = [](engine::Color32 pixel) { return (pixel.r + pixel.g + pixel.b) / 3.f; };
    float sum = 0;
    int count = 0;
    for (std::size_t at = 0; at < with.pixels().size(); ++at) {
        if (with.pixels()[at] == without.pixels()[at]) continue;
        sum += brightness(with.pixels()[at]);
        ++count;
    }
    ASSERT_GT(count, 0) << "the globe is not drawn";
    const engine::Color32 sea = engine::Color32::From(engine::Color::Hex(0x4295E8));
    EXPECT_GT(sum / count, kLit * brightness(sea)) << "the globe's " << count << " pixels are dark";
}

TEST_F(Level, TravelsToAnOpenedLocationAndRefusesPlayUntilTheGlobeHasTurned) {
    OpenMapWithIndia(2);  // France's first level is won, and India has been announced.
    const engine::Ref<GuiMetamap> map = GuiManager::instance()->currentScreen().As<GuiMetamap>();
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->isLocationOpen(1));
    EXPECT_FALSE(map->isLocationOpen(2));
    EXPECT_FALSE(rig.IsShown("mcGuiBtnScrollL"));
    EXPECT_FLOAT_EQ(map->globeAngle(), 300);

    rig.Tap("mcGuiBtnScrollR");
    rig.RunFor(0.3f);  // The country's picture is still shrinking away.
    rig.Tap("mcGuiBtnPlay");
    rig.RunFor(0.5f);
    EXPECT_EQ(GuiManager::instance()->currentScreenName(), GuiManager::SC_METAMAP);
    rig.RunFor(3);
    EXPECT_EQ(map->currentLocation(), 1);
    EXPECT_EQ(Global::Current().country, Global::COUNTRY_INDIA);
    // Two turns forwards, plus the way from France to India.
    EXPECT_FLOAT_EQ(map->globeAngle(), GuiMetamap::TurnEnd(300, false, 0, 1));
    EXPECT_FLOAT_EQ(std::fmod(map->globeAngle(), 360.f), 5);

    // Back again, three turns the other way; Play is taken once the globe is still.
    rig.Tap("mcGuiBtnScrollL");
    rig.RunFor(3);
    EXPECT_EQ(map->currentLocation(), 0);
    EXPECT_FLOAT_EQ(std::fmod(map->globeAngle() + 3600, 360.f), 300);
    rig.Tap("mcGuiBtnPlay");
    rig.RunUntilShown("mcGuiButton", kPatience);
    EXPECT_EQ(Global::Current().currentLocation, 0);
    EXPECT_EQ(GuiGame::Instance()->game()->country, Global::COUNTRY_FRANCE);
}

TEST_F(Level, FillsAHintGaugeOverTheHintTimeAndFliesToTheItem) {
    OpenLevel();
    const engine::Ref<GuiContentPanel> panel = GuiGame::Instance()->game()->hudGame()->panel();
    GuiContentHud& cell = *panel->itemList().front();
    panel->OnRestoreCooldownItems();
    EXPECT_FALSE(cell.isReady());
    cell.Update(2000);  // A quarter of the 8 s that "timeForHint" gives.
    EXPECT_FLOAT_EQ(cell.fillAmount(), 0.25f);
    cell.Update(5999);
    EXPECT_FALSE(cell.isReady());
    cell.Update(1);
    EXPECT_TRUE(cell.isReady());

    // A press on a ready cell flies the camera to its item, and starts every gauge again.
    for (const auto& other : panel->itemList()) other->Update(8000);
    const engine::Ref<GameCamera> camera = GuiGame::Instance()->camera();
    rig.Tap("mcGuiButton");
    EXPECT_EQ(camera->state(), GameCamera::ST_RESTORE_ZOOM);
    for (const auto& other : panel->itemList()) EXPECT_FALSE(other->isReady()) << other->nameObject;
    const float targetX = camera->targetX();
    camera->GoToItemPosition(0, 0);  // Dropped: a flight is under way.
    EXPECT_FLOAT_EQ(camera->targetX(), targetX);
    rig.RunFor(0.15f);  // At scale 1 the zoom phase lasts 100 ms.
    EXPECT_EQ(camera->state(), GameCamera::ST_GOTO_ITEM);
    rig.RunFor(4);
    EXPECT_EQ(camera->state(), GameCamera::ST_NONE);
}

/// Every picture of the strip's cells lies wholly inside its window or wholly outside it, so no cell shows cut.
void ExpectCellsWholeOrHidden(const GuiContentPanel& panel, const std::string& when) {
    const engine::Ref<engine::SceneObject> strip = panel.slider()->gameObject();
    const engine::Rect window = rig::Sight::AreaOf(*strip).value();
    constexpr float kHalfPixel = 0.5f;
    int inside = 0;
    for (const engine::Ref<engine::Image>& image : strip->GetComponentsInChildren<engine::Image>()) {
        const std::optional<engine::Rect> area = rig::Sight::AreaOf(image->object());
        if (!area || area->height <= 0) continue;
        const bool within = area->y > window.y - kHalfPixel && area->yMax() < window.yMax() + kHalfPixel;
        const bool apart = area->y > window.yMax() - kHalfPixel || area->yMax() < window.y + kHalfPixel;
        EXPECT_TRUE(within || apart) << when << ": " << image->object().name() << " of "
                                     << image->object().parent()->name() << " is cut, from y " << area->y << " to "
                                     << area->yMax() << " in a window from " << window.y << " to " << window.yMax();
        inside += within;
    }
    EXPECT_GT(inside, 0) << when;
}

TEST_F(Level, ShowsEveryCellOfTheStripWholeOrNotAtAll) {
    OpenLevel();
    const engine::Ref<GuiContentPanel> panel = GuiGame::Instance()->game()->hudGame()->panel();
    ASSERT_GT(panel->itemList().size(), GuiContentPanel::kItemShownMax);
    // As the cells pop in, the strip scrolls on to keep the last one in view; then back to the first.
    EXPECT_EQ(panel->slider()->GetIndex(), panel->itemList().size() - GuiContentPanel::kItemShownMax);
    ExpectCellsWholeOrHidden(*panel, "scrolled to the last");
    rig.Screenshot("hiddenobject-strip");
    panel->ShowElementOnSlider(0);
    rig.RunFor(1);
    ExpectCellsWholeOrHidden(*panel, "back at the first");

    OpenMiniGame(2);
    ExpectCellsWholeOrHidden(*GuiMiniGame::Instance()->game()->hudMinigame()->panel(), "in a mini-game");
}

/// How many dark pixels each row of the band of the screen from the row `from` to the row `to` (counted from its foot)
/// holds, near the column `middle`; rows without any are left out.
std::vector<int> DarkRowsInBand(const engine::Bitmap& screen, float middle, float halfWidth, float from, float to) {
    constexpr int kDark = 100;
    std::vector<int> rows;
    for (int y = std::max(static_cast<int>(from), 0); y < std::min(static_cast<int>(to), screen.height()); ++y) {
        int dark = 0;
        for (int x = static_cast<int>(middle - halfWidth); x < static_cast<int>(middle + halfWidth); ++x) {
            const engine::Color32 pixel = screen.GetPixel(x, y);
            dark += pixel.r < kDark && pixel.g < kDark && pixel.b < kDark;
        }
        if (dark > 0) rows.push_back(dark);
    }
    return rows;
}

// The strip opens at its last cells; a slide that stops a cell short of its first leaves one unseen above the window.
// An arrow stands on each side of the window where cells lie beyond it, pointing to them, and none where the strip
// ends, so the panel tells a child which way more cells lie, wherever the strip stands.
TEST_P(LevelShapes, TheStripShowsAnArrowOnlyOnASideWhereCellsLieBeyondItsWindow) {
    OpenLevel();
    const engine::Ref<GuiContentPanel> panel = GuiGame::Instance()->game()->hudGame()->panel();
    const int last = static_cast<int>(panel->itemList().size()) - GuiContentPanel::kItemShownMax;
    ASSERT_GE(last, 2);
    const engine::Rect window = rig::Sight::AreaOf(*panel->slider()->gameObject()).value();
    constexpr float kWindowHeight = 418;
    constexpr float kBand = 36;  ///< Of the panel, above and below the window.
    const float scale = window.height / kWindowHeight, middle = window.x + window.width / 2;
    constexpr int kSomeOfAnArrow = 100;
    constexpr float kLeastNarrowing = 2;
    const struct {
        const char* where;
        int top;
        bool above, below;
    } stands[] = {{"at its last cells", last, true, false},
                  {"a cell short of its first", 1, true, true},
                  {"at its first cells", 0, false, true}};
    for (const auto& stand : stands) {
        panel->slider()->SnapTo(stand.top);
        rig.RunFor(1);
        const engine::Bitmap screen = rig.Pixels();
        const struct {
            const char* side;
            float bottom;  ///< The screen's rows count from its foot.
            bool cells;
        } bands[] = {{"above", window.yMax(), stand.above}, {"below", window.y - kBand * scale, stand.below}};
        for (const auto& band : bands) {
            const std::vector<int> rows =
                DarkRowsInBand(screen, middle, kBand * scale, band.bottom, band.bottom + kBand * scale);
            const int ink = std::accumulate(rows.begin(), rows.end(), 0);
            if (!band.cells) {
                EXPECT_LT(ink, kSomeOfAnArrow) << "a mark " << band.side << " the strip's window, where no cell lies, "
                                               << "with the strip " << stand.where;
                continue;
            }
            EXPECT_GT(ink, kSomeOfAnArrow)
                << "nothing " << band.side << " the strip's window tells of its cells there, "
                << "with the strip " << stand.where;
            if (rows.empty()) continue;
            const auto [narrowest, widest] = std::ranges::minmax(rows);
            EXPECT_GE(static_cast<float>(widest), kLeastNarrowing * static_cast<float>(narrowest))
                << "the mark " << band.side << " the strip's window does not point to its cells, with the strip "
                << stand.where;
        }
    }
}

/// A drag by the mouse as a window sends it: the button, a few long jumps of the pointer (a window draws fewer frames
/// than a finger moves through), a rest and the release.
void DragByMouse(rig::Rig& rig, engine::Vec2 from, engine::Vec2 to, int jumps) {
    using Kind = engine::InputEvent::Kind;
    rig.module().SendInput({.kind = Kind::MouseDown, .x = from.x, .y = from.y});
    rig.Step();
    for (int jump = 1; jump <= jumps; ++jump) {
        const engine::Vec2 at = engine::Lerp(from, to, static_cast<float>(jump) / static_cast<float>(jumps));
        rig.module().SendInput({.kind = Kind::MouseMove, .x = at.x, .y = at.y});
        rig.Step();
    }
    rig.RunFor(0.2f);
    rig.module().SendInput({.kind = Kind::MouseUp, .x = to.x, .y = to.y});
    rig.RunFor(1);
}

TEST_F(Level, SlidesTheStripToEitherEndByAFastMouseDrag) {
    OpenLevel();
    const engine::Ref<GuiContentPanel> panel = GuiGame::Instance()->game()->hudGame()->panel();
    const int last = static_cast<int>(panel->itemList().size()) - GuiContentPanel::kItemShownMax;
    ASSERT_GE(last, 2);
    const engine::Vec2 strip = rig.PositionOf(*panel->slider()->gameObject());
    // Each jump is half as long again as a cell, so the last one would carry the strip past its end.
    const engine::Vec2 travel{0, 1.5f * GuiContentPanel::kItemDistance * static_cast<float>(last)};
    const struct {
        const char* way;
        engine::Vec2 to;
        int index;
    } drags[] = {{"down, to the first cell", strip - travel, 0}, {"up, to the last cells", strip + travel, last}};
    for (const auto& drag : drags) {
        DragByMouse(rig, strip, drag.to, last);
        EXPECT_EQ(panel->slider()->GetIndex(), drag.index) << drag.way;
        EXPECT_EQ(panel->slider()->xOffset(), 0) << drag.way;
    }
}

/// The strip's cells whose pictures lie wholly inside its window.
std::vector<engine::Ref<GuiContentHud>> CellsInView(const GuiContentPanel& panel) {
    const engine::Rect window = rig::Sight::AreaOf(*panel.slider()->gameObject()).value();
    constexpr float kHalfPixel = 0.5f;
    std::vector<engine::Ref<GuiContentHud>> shown;
    for (const auto& cell : panel.itemList()) {
        const std::optional<engine::Rect> area = rig::Sight::AreaOf(*cell->GetControl("mcCharacter")->gameObject());
        if (area && area->y > window.y - kHalfPixel && area->yMax() < window.yMax() + kHalfPixel)
            shown.push_back(cell.ref());
    }
    return shown;
}

bool AllFound(const std::vector<engine::Ref<GuiContentHud>>& cells) {
    return std::ranges::all_of(cells, [](const auto& cell) { return cell->isFound; });
}

/// Whether the cell lists a character, which asks for its mini-game rather than being found by a tap.
bool ListsACharacter(const GuiContentHud& cell) {
    const auto& actors = GuiGame::Instance()->game()->world()->actorList();
    return std::ranges::any_of(actors, [&](const auto& actor) {
        return actor->slot() && actor->slot()->isHidden && actor->name() == cell.nameObject && actor->isCharacter();
    });
}

/// Finds, by touch, the thing that the cell lists.
void FindByTouch(rig::Rig& rig, const GuiContentHud& cell) {
    const std::string stand = "KINETRA_" + cell.nameObject + "_stand";
    testing::BringIntoView(rig, stand);
    rig.Tap(stand);
    rig.RunFor(0.2f);
}

/// How many pixels part two neighbouring cells of the strip on the screen.
float CellPitch(rig::Rig& rig, const GuiContentPanel& panel) {
    const auto picture = [&](int index) {
        return rig.PositionOf(
            *panel.itemList().at(static_cast<std::size_t>(index))->GetControl("mcCharacter")->gameObject());
    };
    return engine::Distance(picture(0), picture(1));
}

// The strip keeps under the finger that slides it, at every shape: upright it lagged to a quarter of the finger's way,
// on the tablet to three quarters, for a slide's pixels counted in units of the reference height.
TEST_P(LevelShapes, TheStripKeepsUnderTheFingerThatSlidesIt) {
    OpenLevel();
    const engine::Ref<HiddenGame> game = GuiGame::Instance()->game();
    for (int step = 0; step < 100 && game->intro()->state != GameScene::ST_NONE; ++step) rig.RunFor(0.1f);
    const engine::Ref<GuiContentPanel> panel = game->hudGame()->panel();
    ASSERT_GT(panel->itemList().size(), GuiContentPanel::kItemShownMax);
    const float pitch = CellPitch(rig, *panel);
    // Most of a cell's way, towards the first cells where there are some before the window, else towards the last.
    constexpr float kShare = 0.8f;
    const engine::Vec2 slide{0, (panel->slider()->GetIndex() > 0 ? -kShare : kShare) * pitch};
    engine::SceneObject& cell = *panel->itemList().front()->GetControl("mcCharacter")->gameObject();
    const engine::Vec2 before = rig.PositionOf(cell);
    const engine::Vec2 strip = rig.PositionOf(*panel->slider()->gameObject());
    rig.Press(strip);
    rig.MoveTo(strip + slide, 0.4f);
    rig.RunFor(0.1f);
    const engine::Vec2 moved = rig.PositionOf(cell) - before;
    rig.Release();
    constexpr float kLag = 0.1f;  // of a cell: the few pixels before the strip starts to follow
    EXPECT_NEAR(moved.y, slide.y, kLag * pitch)
        << "the finger slid " << slide.y << " pixels, the strip " << moved.y << ", a cell being " << pitch;
    EXPECT_NEAR(moved.x, 0, 1);
}

// A finger that slides the strip slides only the strip: the street behind it stays where it is, wherever on the strip
// the finger lands, on a cell or between two.
TEST_P(LevelShapes, ASlideOfTheStripLeavesTheStreetWhereItIs) {
    OpenLevel();
    const engine::Ref<HiddenGame> game = GuiGame::Instance()->game();
    for (int step = 0; step < 100 && game->intro()->state != GameScene::ST_NONE; ++step) rig.RunFor(0.1f);
    const engine::Ref<GuiContentPanel> panel = game->hudGame()->panel();
    const auto picture = [&](int index) {
        return rig.PositionOf(
            *panel->itemList().at(static_cast<std::size_t>(index))->GetControl("mcCharacter")->gameObject());
    };
    const float pitch = CellPitch(rig, *panel);
    engine::SceneObject& thing = *AnObject().clip()->gameObject();
    const int shown = panel->slider()->GetIndex() + 1;  // the second cell in the window
    const struct {
        const char* where;
        engine::Vec2 at;
    } presses[] = {{"on a cell", picture(shown)},
                   {"between two cells", engine::Lerp(picture(shown), picture(shown + 1), 0.5f)}};
    for (const auto& [where, at] : presses) {
        for (const float way : {-pitch, pitch}) {
            const engine::Vec2 before = rig.PositionOf(thing);
            rig.Drag(at, at + engine::Vec2{0, way}, 0.4f);
            rig.RunFor(1);
            const engine::Vec2 moved = rig.PositionOf(thing) - before;
            EXPECT_LT(moved.Length(), 1) << "a slide of the strip " << where << " by " << way
                                         << " pixels moved the street by " << moved.x << ", " << moved.y;
        }
    }
}

// A window draws fewer frames than a quick finger moves through, so a slide's last move often comes in the frame of its
// lift, and a quick slide may come whole in one frame after the press: either way the strip moves by the whole slide.
TEST_P(LevelShapes, AQuickSlideMovesTheStripByItsWholeWayWhenItsLastMoveComesWithTheLift) {
    using Kind = engine::InputEvent::Kind;
    OpenLevel();
    const engine::Ref<HiddenGame> game = GuiGame::Instance()->game();
    for (int step = 0; step < 100 && game->intro()->state != GameScene::ST_NONE; ++step) rig.RunFor(0.1f);
    const engine::Ref<GuiContentPanel> panel = game->hudGame()->panel();
    ASSERT_GE(static_cast<int>(panel->itemList().size()) - GuiContentPanel::kItemShownMax, 2);
    const engine::Vec2 oneCell{0, CellPitch(rig, *panel)};
    const engine::Vec2 strip = rig.PositionOf(*panel->slider()->gameObject());
    const engine::Vec2 from = strip - 0.5f * oneCell, to = strip + 0.75f * oneCell;
    const struct {
        const char* slide;
        std::vector<float> movesBeforeTheLift;  ///< Each a share of the way.
    } slides[] = {{"its last move with the lift", {0.1f, 0.3f}}, {"whole with the lift", {}}};
    for (const auto& [slide, movesBeforeTheLift] : slides) {
        for (int back = 0; back < 4 && panel->slider()->GetIndex() > 0; ++back) {
            rig.Drag(strip + oneCell, strip - 2.5f * oneCell, 0.3f);
            rig.RunFor(1);
        }
        ASSERT_EQ(panel->slider()->GetIndex(), 0);
        rig.module().SendInput({.kind = Kind::MouseDown, .x = from.x, .y = from.y});
        rig.Step();
        for (const float share : movesBeforeTheLift) {
            const engine::Vec2 at = engine::Lerp(from, to, share);
            rig.module().SendInput({.kind = Kind::MouseMove, .x = at.x, .y = at.y});
            rig.Step();
        }
        rig.module().SendInput({.kind = Kind::MouseMove, .x = to.x, .y = to.y});
        rig.module().SendInput({.kind = Kind::MouseUp, .x = to.x, .y = to.y});
        rig.RunFor(1);
        EXPECT_EQ(panel->slider()->GetIndex(), 1) << "a slide of a cell and a quarter, " << slide;
    }
}

// A find moves the strip only to keep the found cell in view. So once the child has found every thing that the strip
// shows, it shows ticks until the child slides it, or finds a thing whose cell is out of view.
TEST_P(LevelShapes, AStripOfTicksSlidesByTouchToTheThingsLeftAndFollowsAFindOutOfView) {
    OpenLevel();
    const engine::Ref<HiddenGame> game = GuiGame::Instance()->game();
    for (int step = 0; step < 100 && game->intro()->state != GameScene::ST_NONE; ++step) rig.RunFor(0.1f);
    const engine::Ref<GuiContentPanel> panel = game->hudGame()->panel();
    const std::vector<engine::Ref<GuiContentHud>> first = CellsInView(*panel);
    ASSERT_EQ(first.size(), GuiContentPanel::kItemShownMax);
    for (const auto& cell : first) {
        if (!ListsACharacter(*cell)) FindByTouch(rig, *cell);
    }
    rig.RunFor(1);
    for (const auto& cell : first) {
        if (!ListsACharacter(*cell)) ASSERT_TRUE(cell->isFound) << cell->nameObject;
    }
    const auto unfoundInView = [&] { return !AllFound(CellsInView(*panel)); };

    // A slide towards the first cells, where the pop-in left things to find, and one back to the last.
    const auto& cells = panel->itemList();
    const engine::Vec2 oneCell{0, CellPitch(rig, *panel)};
    const engine::Vec2 strip = rig.PositionOf(*panel->slider()->gameObject());
    const int last = static_cast<int>(cells.size()) - GuiContentPanel::kItemShownMax;
    rig.Drag(strip, strip - 2.5f * oneCell, 0.4f);
    rig.RunFor(1);
    EXPECT_TRUE(unfoundInView()) << "the strip shows only ticks after a slide, at index "
                                 << panel->slider()->GetIndex();
    EXPECT_LT(panel->slider()->GetIndex(), last - 1) << "a slide of two and a half cells";
    rig.Drag(strip, strip + 2.5f * oneCell, 0.4f);
    rig.RunFor(1);
    EXPECT_EQ(panel->slider()->GetIndex(), last) << "a slide of two and a half cells back";
    rig.Drag(strip, strip - 2.5f * oneCell, 0.4f);
    rig.RunFor(1);

    // A thing found out of view brings its cell into the strip, at once.
    const std::vector<engine::Ref<GuiContentHud>> shown = CellsInView(*panel);
    const auto away = std::ranges::find_if(cells, [&](const auto& cell) {
        return !cell->isFound && std::ranges::find(shown, cell.ref()) == shown.end() && !ListsACharacter(*cell);
    });
    ASSERT_NE(away, cells.end());
    FindByTouch(rig, **away);
    rig.RunFor(0.6f);
    const std::vector<engine::Ref<GuiContentHud>> after = CellsInView(*panel);
    EXPECT_NE(std::ranges::find(after, away->ref()), after.end()) << (*away)->nameObject << " found out of view";
}

// Every star of the street can be brought, by dragging the street, where no part of it lies under the list; one in the
// street's corner stayed under the list at the end of the drag, most of all upright, where the list grows.
TEST_P(LevelShapes, EveryStarOfTheStreetCanBeDraggedClearOfTheList) {
    OpenLevel();
    const engine::Ref<HiddenGame> game = GuiGame::Instance()->game();
    for (int step = 0; step < 100 && game->intro()->state != GameScene::ST_NONE; ++step) rig.RunFor(0.1f);
    const engine::Rect strip = rig::Sight::PicturesArea(*game->hudGame()->panel()->gameObject()).value();
    int stars = 0;
    for (const auto& actor : World()->actorList()) {
        if (actor->hiddenTobbinIndex() == 0) continue;
        ++stars;
        const std::string name = "KINETRA_" + actor->name() + "_stand";
        testing::BringIntoView(rig, name);
        const engine::Rect star = rig::Sight::PicturesArea(rig.Find(name)).value_or(engine::Rect{});
        EXPECT_FALSE(star.Overlaps(strip))
            << actor->name() << " stays under the list: " << star.x << ", " << star.y << " against the list's "
            << strip.x << ", " << strip.y << " to " << strip.xMax() << ", " << strip.yMax();
    }
    EXPECT_GT(stars, 0);
}

// Sideways on a tablet the title left a band of plain sky between its logo and Play, a fifth of the height.
TEST_P(LevelShapes, TheTitleLeavesNoTallBandOfPlainSky) {
    rig.Launch("hiddenobject");
    rig.RunUntilShown("mcGuiBtnPlay");
    rig.RunFor(1);
    rig::ExpectNoTallBareBand(rig.Pixels(), "the title");
}

/// The first object at or under `control` that shows a picture, or none.
engine::SceneObject* PictureIn(engine::SceneObject& control) {
    std::vector<engine::SceneObject*> left{&control};
    while (!left.empty() && !left.back()->GetComponent<engine::Image>()) {
        engine::SceneObject& part = *left.back();
        left.pop_back();
        for (const engine::Ref<engine::Transform>& child : part.transform().Children())
            left.push_back(&child->object());
    }
    return left.empty() ? nullptr : left.back();
}

// The map's picture of France was the emoji font's baguette, enlarged to 2.7 times its glyph upright on a tablet,
// and showed soft: it is drawn from a picture no smaller than it shows, crisp at its edge.
TEST_P(LevelShapes, TheMapsPictureOfTheCountryIsDrawnSharp) {
    OpenMap();
    rig.Screenshot("hiddenobject-map-" + rig::SizeName({GetParam(), 0}));
    engine::SceneObject* const picture = PictureIn(rig.Find("mcContent02"));
    ASSERT_TRUE(picture) << "France's picture shows no picture";
    rig::ExpectDrawnSharp(*picture, "France's picture", 1);
    rig::ExpectCrispOutline(*picture, "France's picture");
}

// The title's logo, a picture of the globe and the magnifier over the game's name, is shown at its own size and grown
// with the screen: it is drawn at least as large as it shows, its globe and magnifier crisp at their edges.
TEST_P(LevelShapes, TheTitlesLogoIsDrawnSharp) {
    rig.Launch("hiddenobject");
    rig.RunUntilShown("mcGuiBtnPlay");
    rig.RunFor(1);
    engine::SceneObject* const logo = PictureIn(rig.Find("mcGuiLogo"));
    ASSERT_TRUE(logo) << "the logo shows no picture";
    rig::ExpectDrawnSharp(*logo, "the title's logo", 1);
    rig::ExpectCrispOutline(*logo, "the title's logo");
}

INSTANTIATE_TEST_SUITE_P(, LevelShapes,
                         ::testing::Values(engine::Vec2{2400, 1080}, engine::Vec2{1080, 2340},
                                           engine::Vec2{2048, 1536}),
                         rig::SizeName);

/// Held upright: a phone's shape and a tablet's.
using UprightLevelShapes = LevelShapes;

// Held upright, the title's Play and the map's title kept their sideways size, since the pulse of Play and a travel's
// scaling of the title took their upright growth away: Play stays a finger's size all through its pulse, and the
// title keeps its grown size after a travel there and back.
TEST_P(UprightLevelShapes, TheTitlesPlayAndTheMapsTitleKeepTheirGrowthThroughTheirTweens) {
    constexpr float kFinger = 0.085f;  // of the screen's width, the least side of a button
    constexpr float kPulseSeconds = 5, kStepSeconds = 0.05f;
    constexpr float kNear = 1;  // pixels
    WriteSave(2);
    content::Game game("hiddenobject");
    samples::hiddenobject::Build(game, [](Pavo::sample::SampleGame& sample) {
        sample.Group("media_gameplay_3").AddJson("gameplay_3", {{"country", Global::COUNTRY_INDIA}});
    });
    rig.Launch(game);
    rig.RunUntilShown("mcGuiBtnPlay");
    // At rest, Play pulses every four seconds, down to 0.8 of its size.
    float least = engine::Screen::Size().x;
    for (float passed = 0; passed < kPulseSeconds; passed += kStepSeconds) {
        const engine::Rect play = rig::InkedArea(rig.Find("mcGuiBtnPlay"));
        least = std::min({least, play.width, play.height});
        rig.RunFor(kStepSeconds);
    }
    EXPECT_GT(least, engine::Screen::Size().x * kFinger) << "Play pulses too small for a finger";

    ShowMap();
    const float before = rig::InkedArea(rig.Find("mcGuiTxtTitle")).height;
    rig.Tap("mcGuiBtnScrollR");
    rig.RunFor(3);
    rig.Tap("mcGuiBtnScrollL");
    rig.RunFor(3);
    rig.Screenshot("hiddenobject-upright-map-travelled-" + rig::SizeName({GetParam(), 0}));
    EXPECT_NEAR(rig::InkedArea(rig.Find("mcGuiTxtTitle")).height, before, kNear) << "the title after a travel";
    rig::ExpectWholeAndApart(rig, {"mcGuiTxtTitle", "mcContent02", "mcGuiBtnMainmenu", "mcGuiTxtStage"});
}

/// The shown words of a mini-game lie clear of the clock, once it shows, and of the drawn pictures of the world's
/// friends, or of all its actors (its covers and things too) where `everyActor`.
void ExpectClearOfTheWords(rig::Rig& rig, const std::string& words, bool everyActor) {
    SCOPED_TRACE(words);
    ASSERT_TRUE(rig.IsShown(words)) << "the words are not shown";
    const std::optional<engine::Rect> shown = rig::Sight::PicturesArea(rig.Find(words));
    ASSERT_TRUE(shown) << "the words are not drawn";
    const engine::Rect area = *shown;
    const auto expectClear = [&](const std::string& name, const engine::Rect& drawn) {
        EXPECT_FALSE(drawn.Overlaps(area))
            << name << " at " << drawn.x << "," << drawn.y << " " << drawn.width << "x" << drawn.height
            << " stands under the words at " << area.x << "," << area.y << " " << area.width << "x" << area.height;
    };
    int friends = 0;
    for (const auto& actor : GuiMiniGame::Instance()->game()->world()->actorList()) {
        if (!actor->clip() || (!everyActor && !actor->isCharacter())) continue;
        const std::optional<engine::Rect> drawn = rig::Sight::PicturesArea(*actor->clip()->gameObject());
        if (!drawn) continue;
        friends += actor->isCharacter() ? 1 : 0;
        expectClear(actor->clip()->gameObject()->name(), *drawn);
    }
    if (GuiMiniGame::Instance()->game()->rules().As<ShellsMiniGame>())
        EXPECT_EQ(friends, ShellsMiniGame::kGroups) << "not every friend is drawn";
    else
        EXPECT_GT(friends, 0) << "no friend is drawn";
    // The cooking's sign is a picture of the world, not an actor: the words leave it in sight too.
    const engine::Ref<Pavo::SAnimation> world = GuiMiniGame::Instance()->game()->world()->clip();
    for (const engine::Ref<engine::Transform>& layer : world->gameObject()->transform().Children()) {
        if (!layer->object().name().starts_with(samples::hiddenobject::kDish)) continue;
        if (const std::optional<engine::Rect> drawn = rig::Sight::PicturesArea(layer->object()))
            expectClear(layer->object().name(), *drawn);
    }
    // Nor do the words hide the clock, once it shows, that tells the child how long the look lasts.
    for (const char* clock : {"mcGuiClock", "mcGuiTimeBar"}) {
        if (!rig.IsShown(clock)) continue;
        if (const std::optional<engine::Rect> drawn = rig::Sight::PicturesArea(rig.Find(clock)))
            expectClear(clock, *drawn);
    }
}

/// Opens the shells for the level's friend, and checks the friend's ask while the covers are up, and then the words
/// of a wrong guess, by `check`.
template <typename Check>
void CheckTheShellsWords(rig::Rig& rig, HiddenActor& character, const std::string& shape, Check check) {
    Global::Current().miniGameType = MiniGame::TYPE_SHELLS;
    GuiGame::Instance()->OnCreateMiniGame(&character);
    constexpr const char* kAsk = "KINETRA_mcGuiMessageGame";
    for (int step = 0; step < 200 && !(GuiMiniGame::Instance() && rig.IsShown(kAsk)); ++step) rig.RunFor(0.1f);
    rig.RunFor(0.5f);  // the covers are up by then
    check(kAsk);

    const auto shells = GuiMiniGame::Instance()->game()->rules().As<ShellsMiniGame>();
    for (int step = 0; step < 200 && !shells->cover(0)->canInteract; ++step) rig.RunFor(0.1f);
    rig.Tap(*shells->cover((shells->targetIndex() + 1) % ShellsMiniGame::kGroups)->clip()->gameObject());
    rig.RunFor(0.5f);
    rig.Screenshot("hiddenobject-shells-again-" + shape);
    check("KINETRA_mcGuiIntroMinigame");
}

/// The first object of that name in the subtree below `root`.
engine::SceneObject& Below(engine::SceneObject& root, std::string_view name) {
    std::vector<engine::SceneObject*> left{&root};
    while (!left.empty()) {
        engine::SceneObject& object = *left.back();
        left.pop_back();
        if (object.name() == name && &object != &root) return object;
        for (const engine::Ref<engine::Transform>& child : object.transform().Children())
            left.push_back(&child->object());
    }
    ADD_FAILURE() << "nothing named " << name << " below " << root.name();
    return root;
}

// Held upright the mini-games' words kept their sideways size, at about half their size on the same phone turned,
// and stood over the lifted covers: they grow as the popups do, and stand clear of every friend, cover and thing that
// the shells' look shows, and of the clock.
TEST_P(UprightLevelShapes, TheShellsWordsGrowAndLeaveTheWholeLookInSight) {
    constexpr float kLarge = 0.8f;  // of the words' height sideways
    OpenLevel();
    // Sideways, the reference area fits whole into the screen turned.
    const engine::Vec2 reference = TrvHidden::PavoProfile().app.referenceSize, screen = engine::Screen::Size();
    const float sidewaysPerUnit = std::min(screen.y / reference.x, screen.x / reference.y);
    CheckTheShellsWords(rig, TheCharacter(), rig::SizeName({GetParam(), 0}), [&](const std::string& words) {
        ExpectClearOfTheWords(rig, words, true);
        engine::SceneObject& text = Below(rig.Find(words), "mcGuiText");
        const float lines = text.GetComponent<engine::Text>()->layout().extent().height;
        const float upright = rig::InkedArea(text).height, sideways = lines * sidewaysPerUnit;
        EXPECT_GT(upright, sideways * kLarge)
            << words << " stands " << upright << " pixels tall upright, against " << sideways << " sideways";
    });
}

// Held upright the shells stood in a band across the middle of the screen, a stretch of plain sky above them: the
// stall and its covers spread over the height, as the street does.
TEST_P(UprightLevelShapes, TheShellsSpreadOverTheHeight) {
    OpenLevel();
    const auto shells = OpenTheShells();
    ASSERT_TRUE(shells->AreCoversWaiting(HiddenActor::ST_STAND));
    rig::ExpectNoTallBareBand(rig.Pixels(), "the shells' stall");
}

// Held upright the level's pause button, slid in, stood against the top edge, and so did the mini-game's: it stands in
// from the top and the side as the title's and the map's corner buttons do.
TEST_P(UprightLevelShapes, ThePauseButtonStandsInFromTheCorner) {
    OpenLevel();
    testing::ExpectInFromTheEdges(rig, {"mcGuiBtnPause"}, false);
    OpenMiniGame(MiniGame::TYPE_CHARACTER);
    rig.RunFor(1);
    testing::ExpectInFromTheEdges(rig, {"mcGuiBtnPause"}, false);
}

// Held upright the map's sky stood plain over its upper third, between the title and the globe: the country's
// picture, the globe and the counts spread over the height.
TEST_P(UprightLevelShapes, TheMapSpreadsOverTheHeight) {
    OpenMap();
    rig::ExpectNoTallBareBand(rig.Pixels(), "the map");
}

INSTANTIATE_TEST_SUITE_P(, UprightLevelShapes, ::testing::Values(engine::Vec2{1080, 2340}, engine::Vec2{1536, 2048}),
                         rig::SizeName);

TEST_F(Level, ShowsACellsLandmarkBubbleForTwoSecondsAndSendsItAwayWhenAnotherOpensOrTheStripSlides) {
    OpenLevel();
    const engine::Ref<GuiContentPanel> panel = GuiGame::Instance()->game()->hudGame()->panel();
    GuiContentHud& first = *panel->itemList().at(0);
    GuiContentHud& second = *panel->itemList().at(1);

    first.OnCreateToolTips();
    ASSERT_TRUE(first.toolTips);
    const std::shared_ptr<Slot> slot = World()->info->FindSlotSelected(first.nameObject);
    const engine::Ref<Pavo::GuiControl> landmark = first.toolTips->GetControl("mcGuiItem");
    EXPECT_EQ(landmark->clip()->currentFrame() + 1, ZoneNumber(slot->zone)) << slot->zone;

    // Pop-in 300 ms, a stay of 2 s, a shrink of 200 ms; the cell frees it at its next update.
    const auto msUntil = [&](const auto& done) {
        int ms = 0;
        for (; !done() && ms < 5000; ms += 10) first.Update(10);
        return ms;
    };
    first.Update(10);
    first.Update(10);
    EXPECT_LT(first.toolTips->canvas()->scaleX(), 0.5f);
    EXPECT_NEAR(msUntil([&] { return !first.toolTips->activeDelete; }), 2300 - 20, 20);
    EXPECT_NEAR(msUntil([&] { return first.toolTips->isAwaitingDelete; }), 200, 20);
    first.Update(10);
    EXPECT_FALSE(first.toolTips);

    // A second bubble sends the first away at once, even during its pop-in; a slide of the strip sends every one.
    first.OnCreateToolTips();
    first.Update(100);
    second.OnCreateToolTips();
    EXPECT_FALSE(first.toolTips->activeDelete);
    EXPECT_TRUE(second.toolTips->activeDelete);
    EXPECT_NEAR(msUntil([&] { return !first.toolTips; }), 200, 20);
    panel->OnStartSlide();
    EXPECT_FALSE(second.toolTips->activeDelete);

    rig.RunFor(1);
    panel->itemList().back()->OnCreateToolTips();
    rig.RunFor(0.5f);
    rig.Screenshot("hiddenobject-tooltip");

    // None in a mini-game.
    OpenMiniGame(2);
    const engine::Ref<GuiContentPanel> miniPanel = GuiMiniGame::Instance()->game()->hudMinigame()->panel();
    miniPanel->itemList().at(0)->OnCreateToolTips();
    EXPECT_FALSE(miniPanel->itemList().at(0)->toolTips);
}

TEST_F(Level, PausesTheLevelForHelpAndLeavesItOnlyWhenTheChildSaysSo) {
    OpenLevel();
    rig.Tap("mcGuiBtnPause");
    WaitFor("mcGuiBtnResume");
    rig.Screenshot("hiddenobject-pause");
    EXPECT_TRUE(GuiGame::Instance()->popup().As<GuiPopupPause>());
    rig.Tap("mcGuiBtnHelp");
    WaitFor("mcGuiScrollL");
    rig.Screenshot("hiddenobject-help");
    const auto help = [] { return GuiGame::Instance()->popup().As<GuiPopupHelp>(); };
    ASSERT_TRUE(help());
    rig.Tap("mcGuiScrollL");  // Back from the first page is the last.
    rig.RunFor(0.5f);
    EXPECT_EQ(help()->page(), GuiPopupHelp::MAX_PAGE);
    rig.Tap("mcGuiScrollR");
    rig.RunFor(0.5f);
    EXPECT_EQ(help()->page(), 1);
    rig.Tap("mcGuiBtnCancel");
    WaitFor("mcGuiBtnHome");
    rig.Tap("mcGuiBtnHome");
    WaitFor("mcGuiBtnNo");
    rig.Screenshot("hiddenobject-quit");
    rig.Tap("mcGuiBtnNo");  // Not leaving: the pause comes back, over the level.
    WaitFor("mcGuiBtnResume");
    rig.Tap("mcGuiBtnHome");
    WaitFor("mcGuiBtnYes");
    rig.Tap("mcGuiBtnYes");
    rig.RunUntilShown("mcGuiBtnDelete", kPatience);
    EXPECT_EQ(GuiManager::instance()->currentScreenName(), GuiManager::SC_MAIN_MENU);
}

// The pause can come up while a friend asks for help, before its mini-game opens: the level plays on once the child
// goes back to it, and a tap on the friend asks again.
TEST_F(Level, PlaysOnWhenThePauseCameUpWhileAFriendAskedForHelp) {
    OpenLevel();
    const auto intro = [] { return GuiGame::Instance()->game()->intro()->state; };
    rig.RunUntil([&] { return intro() == GameScene::ST_NONE; }, kPatience);
    const std::string friendClip = "KINETRA_" + TheCharacter().name() + "_stand";
    testing::BringIntoView(rig, friendClip);
    rig.Tap(friendClip);
    rig.RunFor(0.2f);
    ASSERT_EQ(intro(), GameScene::ST_MINIGAME);
    rig.Tap("mcGuiBtnPause");
    rig.RunFor(6);
    ASSERT_FALSE(GuiMiniGame::Instance()) << "the mini-game opens only over the level";
    rig.Tap("mcGuiBtnResume");
    rig.RunFor(1);
    EXPECT_EQ(intro(), GameScene::ST_NONE);
    testing::BringIntoView(rig, friendClip);
    rig.Tap(friendClip);
    EXPECT_TRUE(rig.TryRunUntil([] { return static_cast<bool>(GuiMiniGame::Instance()); }, 10))
        << "the friend's tap is ignored";
}

// While the covers are down, nothing of the friends under them shows: the friend sought is not given away.
TEST_P(LevelShapes, TheShellsCoversHideTheirFriendsWhole) {
    OpenLevel();
    const auto shells = OpenTheShells();
    ASSERT_TRUE(shells->AreCoversWaiting(HiddenActor::ST_STAND));
    std::vector<engine::Ref<engine::SceneObject>> friends;
    for (const auto& actor : GuiMiniGame::Instance()->game()->world()->actorList())
        if (actor->isCharacter() && actor->clip()) friends.push_back(actor->clip()->gameObject());
    ASSERT_FALSE(friends.empty());
    const engine::Bitmap covered = rig.Pixels();
    for (const auto& figure : friends) figure->SetActive(false);
    const engine::Bitmap without = rig.Pixels();
    for (const auto& figure : friends) figure->SetActive(true);
    const auto shown =
        std::ranges::count_if(std::views::iota(std::size_t{0}, covered.pixels().size()),
                              [&](std::size_t at) { return covered.pixels()[at] != without.pixels()[at]; });
    EXPECT_EQ(shown, 0) << "pixels of the friends show beside their covers";
}

// The three covers stand on one row of the stall, at rest and once shuffled: the middle one stood lower than the
// other two.
TEST_P(LevelShapes, TheShellsCoversStandInOneRow) {
    OpenLevel();
    const auto shells = OpenTheShells();
    ASSERT_TRUE(shells->AreCoversWaiting(HiddenActor::ST_STAND));
    constexpr float kSameRow = 2;  // pixels
    std::optional<float> row;
    for (int cover = 0; cover < ShellsMiniGame::kGroups; ++cover) {
        const std::optional<engine::Rect> drawn = rig::Sight::PicturesArea(*shells->cover(cover)->clip()->gameObject());
        ASSERT_TRUE(drawn) << "cover " << cover << " is not drawn";
        if (!row) row = drawn->y;
        EXPECT_NEAR(drawn->y, *row, kSameRow) << "cover " << cover << " stands apart from the row of cover 0";
    }
}

// The shells show who stands where while the friend's ask is up, and again under "Not this one!" after a wrong
// guess: both words lay across the middle of the row of friends, hiding the friend there from the look, and once
// above it they lay over the clock.
TEST_P(LevelShapes, TheShellsWordsLeaveTheFriendsInSight) {
    OpenLevel();
    CheckTheShellsWords(rig, TheCharacter(), rig::SizeName({GetParam(), 0}),
                        [&](const std::string& words) { ExpectClearOfTheWords(rig, words, false); });
}

/// Sideways at a wide phone's and a 16:9 one's shape, on the tablet and upright.
using MiniGameShapes = LevelShapes;

// Sideways and on the tablet the words of the mini-games lay over the middle of the stall's upper shelf: the shells'
// middle lifted cover, the silhouettes to find, the cooking's sign; and the win's words lay over the friend just found.
// Every mini-game's words, its opening ask, the cooking's hint, a wrong guess's words and the win's, stand clear of
// every thing of its world and of the clock.
TEST_P(MiniGameShapes, EveryMiniGamesWordsLeaveItsThingsInSight) {
    constexpr const char* kAsk = "KINETRA_mcGuiMessageGame";
    constexpr const char* kHint = "KINETRA_mcGuiIntroMinigame";
    constexpr const char* kWon = "KINETRA_mcGuiMessageEndRound";
    OpenLevel();
    for (int type = MiniGame::TYPE_PREPARATION; type <= MiniGame::TYPE_SHELLS; ++type) {
        SCOPED_TRACE(fmt::format("mini-game {}", type));
        Global::Current().miniGameType = type;
        GuiGame::Instance()->OnCreateMiniGame(&TheCharacter());
        // Through the opening, each of the words once it has been up for half a second: the world and the covers
        // are in place by then. The cooking's hint comes with its ask.
        std::map<std::string, float> shown;
        std::set<std::string> checked;
        for (int step = 0; step < 300 && !(GuiMiniGame::Instance() &&
                                           GuiMiniGame::Instance()->game()->hudMinigame()->minigameStarted);
             ++step) {
            rig.RunFor(0.1f);
            for (const char* words : {kAsk, kHint}) {
                if (!GuiMiniGame::Instance() || !rig.IsShown(words) || (shown[words] += 0.1f) < 0.5f) continue;
                if (!checked.insert(words).second) continue;
                rig.Screenshot(fmt::format("hiddenobject-minigame-words-{}-{}", type, rig::SizeName({GetParam(), 0})));
                ExpectClearOfTheWords(rig, words, true);
            }
            if (rig.IsShown(kAsk) && rig.IsShown(kHint)) {
                const auto ask = rig::Sight::PicturesArea(rig.Find(kAsk)),
                           hint = rig::Sight::PicturesArea(rig.Find(kHint));
                EXPECT_FALSE(ask && hint && ask->Overlaps(*hint)) << "the hint stands over the ask";
            }
        }
        EXPECT_TRUE(checked.contains(kAsk)) << "the mini-game opens with no words";
        if (type == MiniGame::TYPE_PREPARATION) EXPECT_TRUE(checked.contains(kHint)) << "the cooking gives no hint";
        const engine::Ref<MiniGame> game = GuiMiniGame::Instance()->game();
        const auto shells = game->rules().As<ShellsMiniGame>();
        const auto tapACover = [&](int offset) {
            for (int step = 0; step < 200 && !shells->cover(0)->canInteract; ++step) rig.RunFor(0.1f);
            rig.Tap(*shells->cover((shells->targetIndex() + offset) % ShellsMiniGame::kGroups)->clip()->gameObject());
        };
        if (shells) {
            tapACover(1);
            rig.RunFor(0.5f);
            ExpectClearOfTheWords(rig, kHint, true);
            tapACover(0);  // The friend sought, found.
        } else {
            game->OnGameComplete();
        }
        // The win's words leave the friend just found, and the rest of the stall, in sight. The shells' covers come
        // down on the friends not sought, and their pictures' clear margins reach the corners of the words.
        float won = 0;
        for (int step = 0; step < 100 && GuiMiniGame::Instance() && won < 0.5f; ++step) {
            rig.RunFor(0.1f);
            if (rig.IsShown(kWon)) won += 0.1f;
        }
        ASSERT_GE(won, 0.5f) << "the win shows no words";
        rig.Screenshot(fmt::format("hiddenobject-minigame-won-{}-{}", type, rig::SizeName({GetParam(), 0})));
        ExpectClearOfTheWords(rig, kWon, !shells);
        for (int step = 0; step < 200 && GuiMiniGame::Instance(); ++step) rig.RunFor(0.1f);
        rig.RunFor(6);
    }
}

// The third friend tapped earns "Good friend", whose banner came as the level told what the friend's mini-game
// asks, and lay over the end of those words: the two stand apart on every frame.
TEST_P(MiniGameShapes, TheTrophyOfAFriendsTapLeavesTheMiniGamesWordsWhole) {
    constexpr const char* kWords = "KINETRA_mcGuiIntroMinigame";
    constexpr const char* kBanner = "KINETRA_mcGuiPanelTrophies";
    OpenLevel();
    for (int tap = 1; tap < 3; ++tap) Achievements::Count(Achievements::TYPE_CHARACTERS);
    rig.Tap(*TheCharacter().clip()->gameObject());
    int together = 0, overlaps = 0;
    for (int frame = 0; frame < 4 * 60 && !GuiMiniGame::Instance(); ++frame) {
        rig.Step();
        if (!rig.IsShown(kWords) || !rig.IsShown(kBanner)) continue;
        const auto words = rig::Sight::PicturesArea(rig.Find(kWords)),
                   banner = rig::Sight::PicturesArea(rig.Find(kBanner));
        if (!words || !banner) continue;
        if (++together == 30) rig.Screenshot("hiddenobject-trophy-and-words-" + rig::SizeName({GetParam(), 0}));
        if (words->Overlaps(*banner)) ++overlaps;
    }
    EXPECT_GT(together, 0) << "the banner and the words never show together";
    EXPECT_EQ(overlaps, 0) << "frames of the banner over the words, of " << together;
}

// The shells lift their covers for the child's look, and again after a wrong guess; sideways at 16:9 and wider the
// middle cover rose under the clock's panel at the top: each lifted cover leaves the whole clock in sight.
TEST_P(MiniGameShapes, TheShellsLiftedCoversLeaveTheClockWhole) {
    OpenLevel();
    const auto shells = OpenTheShells();
    rig.Tap(*shells->cover((shells->targetIndex() + 1) % ShellsMiniGame::kGroups)->clip()->gameObject());
    rig.RunFor(0.5f);
    ASSERT_TRUE(rig.IsShown("mcGuiClock")) << "the clock does not show";
    const engine::Ref<engine::SceneObject> panel = rig.Find("mcGuiClock").parent();
    ASSERT_TRUE(panel);
    const std::optional<engine::Rect> clock = rig::Sight::PicturesArea(*panel);
    ASSERT_TRUE(clock) << "the clock is not drawn";
    for (int cover = 0; cover < ShellsMiniGame::kGroups; ++cover) {
        const std::optional<engine::Rect> drawn = rig::Sight::PicturesArea(*shells->cover(cover)->clip()->gameObject());
        ASSERT_TRUE(drawn) << "cover " << cover << " is not drawn";
        EXPECT_FALSE(drawn->Overlaps(*clock))
            << "lifted cover " << cover << " at " << drawn->x << "," << drawn->y << " " << drawn->width << "x"
            << drawn->height << " lies under the clock at " << clock->x << "," << clock->y << " " << clock->width << "x"
            << clock->height;
    }
}

/// Sideways at a wide phone's and a 16:9 one's shape, on the tablet, and upright on a phone and a tablet.
using StreetShapes = LevelShapes;

// On the street, a friend tapped asks for help in the words that its mini-game shares, and those stood low enough,
// on the mini-games' counter, to hide the friend who was asking (upright, over his face): the street's own words
// leave every friend in sight, and stand whole on the screen.
TEST_P(StreetShapes, TheStreetsWordsLeaveTheFriendWhoAsksInSight) {
    constexpr const char* kWords = "KINETRA_mcGuiIntroMinigame";
    OpenLevel();
    HiddenActor& tapped = TheCharacter();
    rig.Tap(*tapped.clip()->gameObject());
    bool checked = false;
    for (int step = 0; step < 40 && !GuiMiniGame::Instance() && !checked; ++step) {
        rig.RunFor(0.1f);
        if (!rig.IsShown(kWords)) continue;
        rig.RunFor(0.3f);
        const std::optional<engine::Rect> words = rig::Sight::PicturesArea(rig.Find(kWords));
        ASSERT_TRUE(words) << "the words are not drawn";
        const engine::Vec2 screen = engine::Screen::Size();
        EXPECT_TRUE(words->x >= 0 && words->y >= 0 && words->xMax() <= screen.x && words->yMax() <= screen.y)
            << "the words at " << words->x << "," << words->y << " " << words->width << "x" << words->height
            << " leave the screen";
        rig.Screenshot("hiddenobject-street-words-" + rig::SizeName({GetParam(), 0}));
        for (const auto& actor : World()->actorList()) {
            if (!actor->isCharacter() || !actor->clip()) continue;
            const std::optional<engine::Rect> drawn = rig::Sight::PicturesArea(*actor->clip()->gameObject());
            if (!drawn || !drawn->Overlaps(engine::Rect::MinMax({0, 0}, engine::Screen::Size()))) continue;
            EXPECT_FALSE(drawn->Overlaps(*words))
                << actor->name() << " at " << drawn->x << "," << drawn->y << " " << drawn->width << "x" << drawn->height
                << " stands under the words at " << words->x << "," << words->y << " " << words->width << "x"
                << words->height;
        }
        checked = true;
    }
    EXPECT_TRUE(checked) << "the friend asks for nothing";
}

// Upright on the tablet the level's opening words, "Find them all!", rose clear of the friend below them and onto the
// strip, over its lowest cell and its count of stars: the street's words leave the strip's panel, which holds its
// window of cells and its count, in sight, as they do the friends.
TEST_P(StreetShapes, TheOpeningWordsLeaveTheStripInSight) {
    constexpr const char* kWords = "KINETRA_mcGuiMessageGame";
    OpenMap();
    rig.Tap("mcGuiBtnPlay");
    rig.RunUntilShown(kWords, kPatience);
    rig.RunFor(0.3f);
    ASSERT_TRUE(rig.IsShown(kWords)) << "the opening words leave at once";
    const std::optional<engine::Rect> words = rig::Sight::PicturesArea(rig.Find(kWords));
    ASSERT_TRUE(words) << "the opening words are not drawn";
    rig.Screenshot("hiddenobject-opening-words-" + rig::SizeName({GetParam(), 0}));
    // The strip's own pictures (its panel, arrows and count) and the things of its cells in the window.
    int parts = 0;
    std::vector<engine::SceneObject*> left{&rig.Find("KINETRA_mcGuiContentPanel")};
    while (!left.empty()) {
        engine::SceneObject& part = *left.back();
        left.pop_back();
        for (const engine::Ref<engine::Transform>& child : part.transform().Children())
            left.push_back(&child->object());
        if (!part.GetComponent<engine::Graphic>() || !rig::Sight::IsShown(part)) continue;
        const std::optional<engine::Rect> drawn = rig::Sight::AreaOf(part);
        if (!drawn || drawn->width <= 0) continue;
        ++parts;
        EXPECT_FALSE(drawn->Overlaps(*words))
            << part.Path() << " at " << drawn->x << "," << drawn->y << " " << drawn->width << "x" << drawn->height
            << " lies under the words at " << words->x << "," << words->y << " " << words->width << "x"
            << words->height;
    }
    EXPECT_GT(parts, 0) << "the strip shows nothing";
}

// The street opens on its top left corner, and at 16:9 and wider that view ended across the friend standing on the
// pavement, cut at the foot of the screen: each friend stands in the opening view whole, or out of it.
TEST_P(StreetShapes, TheOpeningViewShowsEachFriendWholeOrNotAtAll) {
    OpenLevel();
    const engine::Rect screen = engine::Rect::MinMax({0, 0}, engine::Screen::Size());
    int seen = 0;
    for (const auto& actor : World()->actorList()) {
        if (!actor->isCharacter() || !actor->clip()) continue;
        const std::optional<engine::Rect> drawn = rig::Sight::PicturesArea(*actor->clip()->gameObject());
        if (!drawn || !drawn->Overlaps(screen)) continue;
        ++seen;
        EXPECT_TRUE(drawn->x >= 0 && drawn->y >= 0 && drawn->xMax() <= screen.xMax() && drawn->yMax() <= screen.yMax())
            << actor->name() << " at " << drawn->x << "," << drawn->y << " " << drawn->width << "x" << drawn->height
            << " is cut by the edge of the " << screen.width << "x" << screen.height << " screen";
    }
    if (GetParam().x > GetParam().y) EXPECT_GT(seen, 0) << "sideways the street opens with no friend in view";
}

INSTANTIATE_TEST_SUITE_P(, MiniGameShapes,
                         ::testing::Values(engine::Vec2{2340, 1080}, engine::Vec2{1280, 720}, engine::Vec2{2732, 2048},
                                           engine::Vec2{1080, 2340}),
                         rig::SizeName);
INSTANTIATE_TEST_SUITE_P(, StreetShapes,
                         ::testing::Values(engine::Vec2{2340, 1080}, engine::Vec2{1280, 720}, engine::Vec2{2732, 2048},
                                           engine::Vec2{1080, 2340}, engine::Vec2{1536, 2048}),
                         rig::SizeName);

// A wrong guess in the shells lifts the covers for a new look and shuffles them again, on the same clock: that clock
// leaves the child the time to watch the new turn and guess again.
TEST_F(Level, AWrongGuessInTheShellsLeavesTimeToGuessAgain) {
    constexpr float kThinking = 3;  // seconds for the second guess, once the covers take taps again
    OpenLevel();
    OpenMiniGame(MiniGame::TYPE_SHELLS);
    const auto shells = GuiMiniGame::Instance()->game()->rules().As<ShellsMiniGame>();
    const auto waitForTheCovers = [&] {
        for (int step = 0; step < 400 && GuiMiniGame::Instance() && !shells->cover(0)->canInteract; ++step)
            rig.RunFor(0.1f);
    };
    waitForTheCovers();
    rig.Tap(*shells->cover((shells->targetIndex() + 1) % ShellsMiniGame::kGroups)->clip()->gameObject());
    rig.RunFor(0.5f);
    waitForTheCovers();
    rig.RunFor(kThinking);
    ASSERT_TRUE(GuiMiniGame::Instance() && GuiMiniGame::Instance()->game()->hudMinigame()->clock()->isCounting())
        << "the time runs out before the second guess";
    rig.Tap(*shells->cover(shells->targetIndex())->clip()->gameObject());
    for (int step = 0; step < 600 && GuiMiniGame::Instance(); ++step) rig.RunFor(0.1f);
    rig.RunFor(3);
    EXPECT_TRUE(GuiGame::Instance()->miniGameSuccess()) << "the second guess, the right one, does not win";
}

TEST_F(Level, LeavesAShellGameFromItsPauseWhileTheCoversAreUp) {
    OpenLevel();
    const auto shells = OpenTheShells();
    // A wrong guess lifts the covers for a new look.
    rig.Tap(*shells->cover((shells->targetIndex() + 1) % ShellsMiniGame::kGroups)->clip()->gameObject());
    rig.RunFor(0.5f);
    ASSERT_FALSE(shells->AreCoversWaiting(HiddenActor::ST_STAND));

    // The child pauses, thinks it over and leaves. The look runs out meanwhile, and the level's clips go with it.
    rig.Tap("mcGuiBtnPause");
    WaitFor("mcGuiBtnHome");
    rig.Tap("mcGuiBtnHome");
    WaitFor("mcGuiBtnNo");
    rig.Tap("mcGuiBtnNo");
    WaitFor("mcGuiBtnHelp");
    EXPECT_TRUE(GuiMiniGame::Instance()->popup().As<GuiPopupPause>());
    rig.Tap("mcGuiBtnHelp");
    WaitFor("mcGuiBtnCancel");
    rig.Tap("mcGuiBtnCancel");
    WaitFor("mcGuiBtnHome");
    rig.Tap("mcGuiBtnHome");
    WaitFor("mcGuiBtnYes");
    rig.Tap("mcGuiBtnYes");
    rig.RunUntilShown("mcGuiBtnDelete", kPatience);
    EXPECT_EQ(GuiManager::instance()->currentScreenName(), GuiManager::SC_MAIN_MENU);
}

TEST_F(Level, SilencesTheMusicForAJingleWithoutTouchingThePlayersMusicSwitch) {
    OpenLevel();
    const auto sounds = Pavo::SApplication::soundManager();
    const auto music = [&] { return sounds->GetMusicChannel(1)->volume; };
    const float playing = music();
    ASSERT_GT(playing, 0);
    GameSound sound;
    sound.OnPlaySoundObjectCheckList();
    EXPECT_TRUE(sound.muteBG);
    EXPECT_FLOAT_EQ(music(), 0);
    Pavo::SApplication::ToggleMuteBg();  // The child turns the music off during the jingle: it stays off.
    sound.Update(GameSound::TIME_OBJECT_CHECKLIST);
    EXPECT_FALSE(sound.muteBG);
    EXPECT_TRUE(Pavo::SApplication::GetMuteBg());
    Pavo::SApplication::ToggleMuteBg();
    EXPECT_FALSE(Pavo::SApplication::GetMuteBg());

    sound.OnPlaySoundObjectCheckList();
    sound.Free();  // Leaving during a jingle gives the music back.
    EXPECT_FLOAT_EQ(music(), playing);
    EXPECT_FALSE(Pavo::SApplication::GetMuteBg());

    Pavo::SApplication::ToggleMuteBg();  // With the music off, a jingle leaves it so.
    GameSound quiet;
    quiet.OnPlaySoundObjectCheckList();
    EXPECT_FALSE(quiet.muteBG);
    quiet.Update(GameSound::TIME_OBJECT_CHECKLIST);
    EXPECT_TRUE(Pavo::SApplication::GetMuteBg());
}

TEST_F(Level, OpensTheCountrysJournalWithItsFindsAndItsHiddenStar) {
    OpenMap();
    DataManager::RegisterInJornal(Global::COUNTRY_FRANCE, "armor");
    rig.Tap("mcGuiBtnChecklist");
    WaitFor("uiqh_52");
    rig.Screenshot("hiddenobject-journal");
    const engine::Ref<GuiChecklist> journal = GuiManager::instance()->currentScreen()->popup().As<GuiChecklist>();
    ASSERT_TRUE(journal);
    const engine::Ref<GuiContentChecklist> page = journal->content();
    ASSERT_EQ(page->items().size(), 25u);  // France's objects, two to a column.
    EXPECT_EQ(GuiContentChecklist::Columns(31), 13);
    EXPECT_FLOAT_EQ(GuiContentChecklist::ScrollMin(13), -104);
    EXPECT_EQ(page->items()[1]->count(), 1);  // The armour, found once.

    // A finger on the grid drags it along: the content, in the mask's units, moves a tenth of the way.
    const engine::Vec2 grid = rig.PositionOf("mcCollisionScroll");
    rig.Press(grid);
    rig.RunFor(0.1f);
    rig.MoveTo(grid - engine::Vec2{150, 0}, 0.2f);
    rig.MoveTo(grid - engine::Vec2{300, 0}, 0.2f);
    rig.Release();
    EXPECT_LT(page->contentX(), 0);
    EXPECT_GT(page->contentX(), -104);
    EXPECT_GT(page->handleX(), 0);

    page->OnPressLine(1000);  // Past the line's end: the content goes as far as it can.
    EXPECT_FLOAT_EQ(page->contentX(), -104);
    EXPECT_FLOAT_EQ(page->handleX(), 520);

    rig.Tap("uiqh_52");
    rig.RunFor(0.5f);
    EXPECT_EQ(DataManager::progress().hiddenTobbins.at(52), 1);
    EXPECT_FALSE(rig.IsShown("uiqh_52"));
    rig.RunFor(4);  // The trail reaches the counter, which stays a moment.
    EXPECT_EQ(rig.TextOf("mcGuiTxtCount"), "Stars 1/52");

    rig.Tap("mcGuiButtonNext");
    rig.RunFor(0.6f);
    EXPECT_EQ(journal->content()->idList(), 2);

    rig.Tap(rig.ScreenPoint(0.03f, 0.5f));  // Beside the journal: it closes.
    rig.RunFor(1.5f);
    EXPECT_FALSE(GuiManager::instance()->currentScreen()->popup());
}

// France's journal has more things than its window shows: the handle keeps under the finger that slides it, and slid
// to the end of its line, brings the last of them into the window, and the first go out of it. However the phone is
// held, the journal grown upright among them.
TEST_P(LevelShapes, SlidesTheJournalToItsLastThingsByItsHandle) {
    OpenMap();
    rig.Tap("mcGuiBtnChecklist");
    WaitFor("uiqh_52");
    const engine::Ref<GuiChecklist> journal = GuiManager::instance()->currentScreen()->popup().As<GuiChecklist>();
    ASSERT_TRUE(journal);
    const auto& items = journal->content()->items();
    ASSERT_FALSE(items.empty());
    // The window of things is as wide as the handle's line under it.
    const engine::Rect window =
        rig::Sight::PicturesArea(*journal->content()->GetControl("mcGuiLine")->gameObject()).value();
    const auto placeOf = [&](const GuiContentItems& cell) {
        return rig.PositionOf(*cell.GetControl("mcGuiItem")->gameObject()).x;
    };
    const auto inWindow = [&](const GuiContentItems& cell) {
        return placeOf(cell) > window.x && placeOf(cell) < window.xMax();
    };
    EXPECT_TRUE(inWindow(*items.front()));
    EXPECT_FALSE(inWindow(*items.back()));

    // The control stays where it is; its clip, the handle, slides.
    const auto handleX = [&] {
        return rig::Sight::PicturesArea(*journal->content()->GetControl("mcButtonScroll")->gameObject())
            .value()
            .center()
            .x;
    };
    const engine::Vec2 handle = rig.PositionOf("mcButtonScroll");
    const engine::Vec2 partWay{handle.x + window.width / 3, handle.y};
    const float before = handleX();
    rig.Drag(handle, partWay, 0.4f);
    rig.RunFor(0.2f);
    EXPECT_NEAR(handleX() - before, partWay.x - handle.x, window.width / 50)
        << "the handle leaves the finger that slides it";
    rig.Drag(partWay, engine::Vec2{window.xMax() + 50, handle.y}, 0.4f);
    rig.RunFor(0.2f);
    EXPECT_TRUE(inWindow(*items.back())) << "the last thing stands at x " << placeOf(*items.back())
                                         << ", beyond the window's " << window.x << " to " << window.xMax();
    EXPECT_FALSE(inWindow(*items.front())) << "the first thing stands at x " << placeOf(*items.front());
}

// The globe turns to every country once its neighbour's level is won, and each journal shows its own things: the
// sample gives each of them the picture that the strip would show.
TEST_F(Level, OpensEveryCountrysJournalWithAPictureForEachOfItsThings) {
    OpenMapOfTheWholeWorld();
    std::set<int> visited;
    for (int location = 0; location < Global::MAX_COUNTRIES; ++location) {
        const int country = Global::Current().country;
        SCOPED_TRACE(country);
        visited.insert(country);
        rig.Tap("mcGuiBtnChecklist");
        WaitFor("mcGuiButtonNext");
        rig.Screenshot("hiddenobject-journal-" + std::to_string(country));
        const engine::Ref<GuiChecklist> journal = GuiManager::instance()->currentScreen()->popup().As<GuiChecklist>();
        ASSERT_TRUE(journal);
        const Journal things = DataManager::FreshJournal(country);
        const auto& items = journal->content()->items();
        ASSERT_EQ(items.size(), things.size() - DataManager::MAIN_CHARACTERS_INDEX);
        // Each shows its own HUD clip, not the stand-in of a clip that the content lacks, and a picture that no other
        // thing of the journal shares: a thing never found is a silhouette, which only its own shape tells apart.
        std::map<std::tuple<const engine::Texture*, float, float>, std::string> pictures;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::string hud = things.at(DataManager::MAIN_CHARACTERS_INDEX + i).name + "_hud";
            const engine::Ref<Pavo::GuiControl> picture = items[i]->GetControl("mcGuiItem");
            ASSERT_TRUE(picture) << hud;
            const engine::Ref<Pavo::SAnimation> clip = picture->clip();
            ASSERT_TRUE(clip && clip->name() == hud && clip->GetData()) << hud << " shows no picture of its own";
            // A thing drawn in its zone's colour is its layer "oc" alone.
            const engine::Ref<Pavo::DisplayObject> art =
                clip->GetLayer("art") ? clip->GetLayer("art") : clip->GetLayer("oc");
            ASSERT_TRUE(art) << hud;
            const engine::Ref<engine::Sprite> sprite = art->gameObject()->GetComponent<engine::Image>()->activeSprite();
            ASSERT_TRUE(sprite) << hud;
            const auto [shared, isNew] =
                pictures.emplace(std::tuple{sprite->texture.Get(), sprite->rect().x, sprite->rect().y}, hud);
            EXPECT_TRUE(isNew) << hud << " shows the picture of " << shared->second;
        }
        rig.Tap(rig.ScreenPoint(0.03f, 0.5f));  // Beside the journal: it closes.
        rig.RunFor(1.5f);
        rig.Tap("mcGuiBtnScrollR");
        rig.RunFor(3);
    }
    EXPECT_EQ(visited.size(), std::size_t{Global::MAX_COUNTRIES});
}

TEST_F(Level, ShowsEarnedTrophiesAndLockedOnesInTheTrophyRoom) {
    rig.Launch("hiddenobject");
    rig.RunUntilShown("mcGuiBtnTrophies");
    DataManager::progress().achievementData.at(0) = 1;  // "first_hidden", whose objective is 1.
    rig.RunFor(0.5f);
    rig.Tap("mcGuiBtnTrophies");
    WaitFor("mcGuiBtnBack");
    rig.Screenshot("hiddenobject-trophies");
    const engine::Ref<GuiTrophy> room = GuiManager::instance()->currentScreen()->popup().As<GuiTrophy>();
    ASSERT_TRUE(room);
    ASSERT_EQ(room->trophies().size(), 12u);
    EXPECT_EQ(room->trophies()[0]->idFX, 1);
    EXPECT_EQ(room->trophies()[1]->idFX, GuiContentTrophy::kLockedRow);
    EXPECT_TRUE(room->trophies()[0]->selected());
    EXPECT_EQ(room->trophies()[0]->duration(), GuiContentTrophy::DURATION_PRESS);
    for (const auto& cell : room->trophies()) {
        const int row = cell->idFX, base = GuiContentTrophy::kParams.at(static_cast<std::size_t>(row - 1))[2];
        const int extra = cell->restingDuration() - base;
        EXPECT_TRUE(extra >= 100 && extra <= 450 && extra % 50 == 0) << cell->idTrophy << ": " << extra;
    }
    room->OnSelectTrophy(2, true);
    EXPECT_EQ(rig.TextOf("mcGuiTextName"), "Still to earn");
    EXPECT_FALSE(room->trophies()[0]->selected());
    rig.Tap("mcGuiBtnBack");
    rig.RunFor(1);
    EXPECT_FALSE(GuiManager::instance()->currentScreen()->popup());
}

TEST_F(Level, FliesAFoundStarsSparkleToTheCounterInItsOwnTime) {
    OpenLevel();
    const engine::Ref<GuiContentPanel> panel = GuiGame::Instance()->game()->hudGame()->panel();
    const int before = panel->countHidden;
    TrailFX trail(500, 1000, {400, -300, 0}, {1000, -100, 0}, *GuiGame::Instance());
    const int expected[] = {0, 0, 0, 0, TrailFX::STATE_WAITING_DISPLACE};
    for (int step = 0; step < 5; ++step) {
        trail.Update(100);
        if (expected[step] != 0) EXPECT_EQ(trail.state(), expected[step]);
    }
    EXPECT_EQ(trail.state(), TrailFX::STATE_WAITING_DISPLACE);  // The sparkle shows at the fifth step.
    for (int step = 5; step < 15; ++step) trail.Update(100);
    EXPECT_EQ(trail.state(), TrailFX::STATE_MOVE_TRAIL);  // And flies from the fifteenth.
    for (int step = 15; step < 24; ++step) trail.Update(100);
    EXPECT_FALSE(trail.isAwaitingDelete);
    trail.Update(100);
    EXPECT_TRUE(trail.isAwaitingDelete);  // It lands at the twenty-fifth.
    EXPECT_EQ(panel->countHidden, before + 1);
    trail.Free();
}

TEST_F(Level, EndsALevelAndShowsTheEndOfTheGameOnADevelopersKeys) {
    OpenLevel();
    engine::SceneObject::Create("Developer").AddComponent<Cheats>();
    for (const engine::Key key : {engine::Key::E, engine::Key::N}) {
        engine::Input::Post({.kind = engine::InputEvent::Kind::KeyDown, .key = key});
        engine::Input::Post({.kind = engine::InputEvent::Kind::KeyUp, .key = key});
    }
    rig.RunUntilShown("mcGuiBtnNext", kPatience);
    EXPECT_EQ(DataManager::GetLevelCountry(Global::COUNTRY_FRANCE), 2);
    EXPECT_TRUE(Global::Current().cheatForceShowEndGame);
    rig.RunFor(0.5f);
    rig.Tap("mcGuiBtnNext");
    rig.RunUntilShown("mcGuiTxtRetryTitle", kPatience);
    rig.RunFor(1);
    rig.Screenshot("hiddenobject-endgame");
    EXPECT_FALSE(Global::Current().cheatForceShowEndGame);
}

TEST(Metamap, TurnsTheGlobeTwiceForwardsOrThriceBackPlusTheWayBetween) {
    const struct {
        float angle;
        bool backwards;
        int from, to;
        float end;
    } cases[] = {
        {300, false, 0, 1, 300 + 720 - 295}, {5, true, 1, 0, 5 - 1080 + 295}, {200, false, 3, 0, 200 + 720 + 100}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(GuiMetamap::TurnEnd(c.angle, c.backwards, c.from, c.to), c.end);
    EXPECT_EQ(GuiMetamap::Wrap(-1), 3);
    EXPECT_EQ(GuiMetamap::Wrap(4), 0);
}

}  // namespace
}  // namespace TrvHidden
