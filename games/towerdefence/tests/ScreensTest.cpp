#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <numbers>
#include <optional>

#include "frameworks/pavo/bundles/AssetBundleManager.h"
#include "frameworks/pavo/screens/SScreenManager.h"
#include "games/towerdefence/Register.h"
#include "games/towerdefence/core/Constants.h"
#include "games/towerdefence/core/GameKZ9.h"
#include "games/towerdefence/core/World.h"
#include "games/towerdefence/tests/Play.h"
#include "platform/assets/Bundle.h"
#include "platform/scene/Scenes.h"
#include "testing/rig/BareBands.h"
#include "testing/rig/ScreenSizes.h"
#include "testing/rig/Sight.h"

namespace Kz9Tower {
namespace {

using play::TapOnceSettled;
using play::TapTheFirstLevel;
using play::ToTheMap;

constexpr float kPatience = 60;

enum class Edge { Top, Foot };

/// Controls that keep to an edge of the screen, however tall it is: none lies further from it than this share of the
/// screen's height.
void ExpectByTheEdge(rig::Rig& rig, Edge edge, float share, const std::vector<std::string>& names) {
    const float height = engine::Screen::Size().y;
    for (const std::string& name : names) {
        const engine::Rect area = rig::InkedArea(rig.Find(name));
        const float away = edge == Edge::Top ? height - area.yMax() : area.y;
        EXPECT_LT(away, share * height) << name << " stands away from the " << (edge == Edge::Top ? "top" : "foot")
                                        << " of the screen";
    }
}

/// The whole-field view has ground down to the foot of the screen, and no sky under the field.
void ExpectGroundAlongTheFoot(rig::Rig& rig) {
    const engine::Bitmap screen = rig.Pixels();
    for (const float across : {0.1f, 0.3f, 0.5f, 0.7f, 0.9f})
        for (const float up : {0.02f, 0.1f}) {
            const engine::Color32 pixel = screen.GetPixel(static_cast<int>(across * static_cast<float>(screen.width())),
                                                          static_cast<int>(up * static_cast<float>(screen.height())));
            EXPECT_GT(pixel.g, pixel.b) << "sky at " << across << ", " << up << " of the screen";
        }
}

/// Each sheep of the flock shows as its picture: its round body stands behind it, whichever way the sheep faces, and
/// shows in little of its own disc, never as a white ball beside the sheep.
void ExpectEachSheepAsItsPicture(rig::Rig& rig) {
    constexpr float kLittleOfItsDisc = 0.15f;
    const engine::Ref<engine::Transform> flock = GameKZ9::instance()->world()->hpSheepContainer();
    ASSERT_TRUE(flock && flock->ChildCount() > 0) << "no flock";
    const engine::Bitmap shown = rig.Pixels();
    for (int index = 0; index < flock->ChildCount(); ++index) {
        engine::SceneObject& body = flock->Child(index).Find("Body/Wool")->object();
        const std::optional<engine::Rect> area = rig::Sight::AreaOf(body);
        if (!area || area->width < 1) continue;
        body.SetActive(false);
        const engine::Bitmap hidden = rig.Pixels();
        body.SetActive(true);
        int seen = 0;
        for (int x = std::max(0, static_cast<int>(area->x));
             x < std::min(shown.width(), static_cast<int>(area->xMax())); ++x)
            for (int y = std::max(0, static_cast<int>(area->y));
                 y < std::min(shown.height(), static_cast<int>(area->yMax())); ++y)
                seen += shown.GetPixel(x, y) != hidden.GetPixel(x, y);
        const float disc = std::numbers::pi_v<float> / 4 * area->width * area->height;
        EXPECT_LT(static_cast<float>(seen), kLittleOfItsDisc * disc)
            << "sheep " << index << "'s body shows in " << seen << " of its " << disc << " pixels, at " << area->x
            << "," << area->y;
    }
}

class OnEveryScreen : public testing::TestWithParam<engine::Vec2> {
protected:
    rig::Rig rig{Register, rig::ScreenOf(GetParam())};

    void Shot(const std::string& screen) {
        rig.Screenshot(fmt::format("towerdefence-{}-{}x{}", screen, GetParam().x, GetParam().y));
    }
};

// From the title to a level under way, every screen is reached by touch, and its controls lie whole and apart.
TEST_P(OnEveryScreen, LaysEachScreenWholeAndApart) {
    rig.host.landscape = false;  // Held upright, as the game is played.
    rig.Launch("towerdefence");
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    rig.RunFor(1);
    Shot("title");
    rig::ExpectWholeAndApart(rig, {"Localized_mcGuiLogo", "Localized_mcGuiGamename", "Localized_mcGuiShortFilmLogo",
                                   "mcGuiBtnResume", "mcGuiBtnSound", "mcGuiBtnTrophy", "mcGuiBtnReset"});
    rig::ExpectNoTallBareBand(rig.Pixels(), "the title");
    // The logos are pictures that the title grows with the screen: each is drawn at least as large as it shows.
    for (const char* logo : {"Localized_mcGuiLogo", "Localized_mcGuiGamename", "Localized_mcGuiShortFilmLogo"})
        rig::ExpectDrawnSharp(rig.Find(logo), logo, 1);
    rig::ExpectCrispOutline(rig.Find("Localized_mcGuiLogo"), "the shield");
    rig.Tap("mcGuiBtnTrophy");
    rig.RunUntilShown("mcGuiTrophy1", kPatience);
    rig.RunFor(1);
    Shot("trophies");
    rig::ExpectWholeAndApart(
        rig, {"mcGuiTxtTitle", "mcGuiTrophy1", "mcGuiTrophy2", "mcGuiTrophy3", "mcGuiTrophy4", "mcGuiTrophy5",
              "mcGuiTrophy6", "mcGuiTxtTrophy1off", "mcGuiTxtTrophy6off", "mcGuiBtnBack"});
    rig.Tap("mcGuiBtnBack");
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    rig.RunFor(1);
    rig.Tap("mcGuiBtnResume");  // A fresh save opens the story's film first, behind the loader.
    rig.RunUntilShown("mcGuiLoading", kPatience);
    Shot("loader");
    rig::ExpectNoTallBareBand(rig.Pixels(), "the loader");
    rig.RunUntilShown("KINETRA_mcGuiScreenCutscene/mcGuiBtnClose", kPatience);
    rig.RunFor(1);
    Shot("film");
    rig::ExpectNoTallBareBand(rig.Pixels(), "the film");
    rig.Tap("KINETRA_mcGuiScreenCutscene/mcGuiBtnClose");
    rig.RunUntilShown("mcGuiBtnBack", kPatience);
    rig.RunFor(1);
    Shot("map");
    rig::ExpectWholeAndApart(rig, {"mcGuiBtnBack", "mcGuiTxtTitle", "mcGuiStarIcon", "mcGuiTxtCounter", "mcGuiBtn",
                                   "mcGuiBtnTrophy", "mcGuiBtnHelp", "mcGuiBtnReset"});
    rig.Tap("mcGuiBtn");
    rig.RunUntilShown("mcGuiBtnSkip", kPatience);
    rig.RunFor(1);
    Shot("intro");
    rig::ExpectWholeAndApart(rig, {"mcGuiTxtDialogue", "mcGuiBtnSkip"});
    ExpectByTheEdge(rig, Edge::Foot, 0.08f, {"mcGuiBtnSkip"});
    rig.Tap("mcGuiBtnSkip");
    rig.RunUntilShown("mcGuiBtnOk", kPatience);
    rig.RunFor(1);
    Shot("tower-card");
    rig::ExpectWholeAndApart(rig, {"mcGuiTxtName", "mcGuiTxtDescription", "mcGuiBtnOk"});
    rig.Tap("mcGuiBtnOk");
    rig.RunUntilHidden("mcGuiBtnOk");
    rig.RunFor(1);
    Shot("level");
    rig::ExpectWholeAndApart(rig, {"mcGuiTxtSheepCounter", "mcGuiTxtEnergyCounter", "mcGuiTxtWavesCounter",
                                   "mcGuiBtnZoom", "mcGuiBtnPause"});
    ExpectByTheEdge(rig, Edge::Top, 0.05f, {"mcGuiTxtSheepCounter", "mcGuiTxtEnergyCounter", "mcGuiTxtWavesCounter"});
    ExpectGroundAlongTheFoot(rig);
    ExpectEachSheepAsItsPicture(rig);
    rig.Tap("mcGuiBtnPause");
    rig.RunUntilShown("mcGuiBtnPlay");
    rig.RunFor(1);
    Shot("pause");
    rig::ExpectWholeAndApart(rig, {"mcGuiBtnPlay", "mcGuiBtnTryagain", "mcGuiBtnMainmenu", "mcGuiBtnSound"});
}

// The challenges' carousel lies on its popup: the cards beside the chosen one show on the popup's panel, never over
// the map around it, on each card in turn.
TEST_P(OnEveryScreen, TheChallengesCardsShowOnlyOnTheirPanel) {
    play::LaunchWithLevelsWon(rig, 1);
    TapTheFirstLevel(rig);
    rig.RunUntilShown("mcGuiBtnPlay", kPatience);
    const engine::Rect panel =
        rig::Sight::PicturesArea(rig.Find("KINETRA_mcGuiScreenChallenge/mcGuiPanel")).value_or(engine::Rect{});
    const std::vector<engine::Ref<engine::SceneObject>> cards = rig::Sight::Matches("KINETRA_mcGuiScreenChallengeBtn");
    ASSERT_EQ(cards.size(), 3u);
    for (std::size_t chosen = 0; chosen < cards.size(); ++chosen) {
        rig.RunFor(1);
        Shot(fmt::format("challenges-{}", chosen));
        const engine::Bitmap shown = rig.Pixels();
        for (std::size_t card = 0; card < cards.size(); ++card) {
            cards[card]->SetActive(false);
            const engine::Bitmap hidden = rig.Pixels();
            cards[card]->SetActive(true);
            int outside = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    outside += !panel.Contains(engine::Vec2{x + 0.5f, y + 0.5f}) &&
                               shown.GetPixel(x, y) != hidden.GetPixel(x, y);
            EXPECT_EQ(outside, 0) << "card " << card << " shows past the panel, with card " << chosen << " chosen";
        }
        if (rig.IsShown("mcGuiScrollR")) rig.Tap("mcGuiScrollR");
    }
}

INSTANTIATE_TEST_SUITE_P(Upright, OnEveryScreen, testing::ValuesIn(rig::UprightScreens()), rig::SizeName);

// A first run up to the title warns only in the framework's own words: its build stamp, and the game address asked
// for by message. Each logo finds its place, and nothing else is missing.
TEST(TowerDefence, AFirstRunToTheTitleWarnsOfNothingElse) {
    rig::Rig rig = play::Upright();
    play::Launch(rig);
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    rig.RunFor(2);
    const std::string_view expected[] = {"PAVO_BUILD[", "You are trying to get GameURL via SendMessage"};
    for (const engine::LogEntry& entry : rig.log.entries) {
        if (entry.level != engine::LogLevel::Warning) continue;
        EXPECT_TRUE(std::ranges::any_of(expected, [&](std::string_view part) {
            return entry.text.find(part) != std::string::npos;
        })) << entry.text;
    }
}

// The title's reset asks first; a no keeps the save, a yes starts it again, and the title stays.
TEST(TowerDefence, TheTitlesResetAsksFirstAndTheTitleStays) {
    rig::Rig rig = play::Upright();
    play::Launch(rig);
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    SaveManager& save = *SaveManager::instance();
    save.PassedTutorialLevel1();
    save.RegisterLevelClear(1, 3);
    rig.RunFor(1);
    const struct {
        const char* answer;
        int stars;
    } answers[] = {{"mcGuiBtnNo", 3}, {"mcGuiBtnYes", 0}};
    for (const auto& [answer, stars] : answers) {
        rig.Tap("mcGuiBtnReset");
        const std::string button = std::string("KINETRA_mcGuiPopupReset/") + answer;
        TapOnceSettled(rig, button);
        rig.RunUntilHidden(button, kPatience);
        rig.RunFor(1);
        EXPECT_EQ(SaveManager::instance()->GetTotalStars(), stars) << answer;
        EXPECT_TRUE(rig.IsShown("mcGuiBtnResume")) << answer;
    }
    rig.Relaunch();
    rig.RunUntilShown("mcGuiBtnResume", kPatience);
    EXPECT_EQ(SaveManager::instance()->GetTotalStars(), 0);
    EXPECT_EQ(SaveManager::instance()->GetLevelData(1)->state, LevelState::LOCKED);
}

// A level any of whose listed bundles cannot be fetched leads back to the title with all that its loading brought in
// gone, the bundles and scenes that came before the failure too, instead of loading again without end; once the
// network is back, the same level opens.
TEST(TowerDefence, ALevelThatCannotBeFetchedLeadsBackToTheTitle) {
    const auto loaded = [](const char* name) {
        const engine::Ref<engine::Scene> scene = engine::Scenes::Find(name);
        return scene && scene->IsLoaded();
    };
    const std::string level = std::string(Constants::AB_GAME_AREA_SCENE) + "1";
    for (const std::string& broken :
         {level, std::string(Constants::AB_GAME_COMMON_ASSETS), std::string(Constants::AB_GAME_COMMON_SCENE)}) {
        rig::Rig rig = play::Upright();
        rig.log.AllowError("");
        play::Launch(rig);
        rig.RunUntilShown("mcGuiBtnResume", kPatience);
        rig.RunFor(1);
        ToTheMap(rig);
        rig.RunUntilShown("mcGuiBtnBack", kPatience);
        rig.RunFor(1);
        rig.server.Break(broken, rig::Fault::NotFound);
        rig.Tap("mcGuiBtn");
        rig.RunUntilShown("mcGuiBtnResume", kPatience);
        EXPECT_TRUE(rig.log.Has("[GuiGame] could not be loaded: back to the main menu")) << broken;
        rig.RunFor(1);
        for (const std::string& bundle :
             {level, std::string(Constants::AB_GAME_COMMON_ASSETS), std::string(Constants::AB_GAME_COMMON_SCENE)})
            EXPECT_FALSE(Pavo::AssetBundleManager::GetLoadedAssetBundle(bundle)) << bundle << " with " << broken;
        EXPECT_FALSE(loaded("GorvikAttack")) << broken;
        EXPECT_FALSE(loaded("Level1")) << broken;
        rig.RunFor(2);
        EXPECT_EQ(rig.log.Count("could not be loaded"), 1) << broken;  // No loader started again by itself.

        rig.server.Heal();
        rig.RunFor(1);
        TapTheFirstLevel(rig);
        rig.RunUntilShown("mcGuiBtnSkip", kPatience);
        EXPECT_TRUE(loaded("Level1")) << broken;
    }
}

// Files of an asset list that cannot be fetched lead back to the title in the same way: the story's, whose loader has
// only files to bring, and a level's, whose bundles are in by then and go again. The files wait in the start-up
// bundle, which is let go, dropped from the cache and refused by the server.
TEST(TowerDefence, FilesThatCannotBeFetchedLeadBackToTheTitle) {
    const auto loaded = [](const char* name) {
        const engine::Ref<engine::Scene> scene = engine::Scenes::Find(name);
        return scene && scene->IsLoaded();
    };
    const std::string level = std::string(Constants::AB_GAME_AREA_SCENE) + "1";
    constexpr int kHolders = 10;
    const struct {
        const char* screen;
        bool fromTheMap;  ///< Otherwise from the title of a fresh save, which reads the story first.
    } cases[] = {{"GuiCutscene", false}, {"GuiGame", true}};
    for (const auto& [screen, fromTheMap] : cases) {
        rig::Rig rig = play::Upright();
        rig.log.AllowError("");
        play::Launch(rig);
        rig.RunUntilShown("mcGuiBtnResume", kPatience);
        rig.RunFor(1);
        if (fromTheMap) {
            ToTheMap(rig);
            rig.RunUntilShown("mcGuiBtnBack", kPatience);
            rig.RunFor(1);
        }
        // Every holder of it lets it go.
        for (int holder = 0; holder < kHolders && Pavo::AssetBundleManager::IsBundleLoaded(Constants::AB_INIT_ASSETS);
             ++holder)
            Pavo::AssetBundleManager::UnloadAssetBundle(Constants::AB_INIT_ASSETS, false);
        if (const engine::Ref<engine::Bundle> start = engine::Bundle::Find(Constants::AB_INIT_ASSETS))
            start->Unload(false);
        ASSERT_FALSE(Pavo::AssetBundleManager::IsAssetBundleLoaded(Constants::AB_INIT_ASSETS));
        std::filesystem::remove_all(std::filesystem::path(rig.cacheFolder()) / "bundles" / Constants::AB_INIT_ASSETS);
        rig.server.Break(Constants::AB_INIT_ASSETS, rig::Fault::NotFound);
        rig.Tap(fromTheMap ? "mcGuiBtn" : "mcGuiBtnResume");
        const std::string failure = fmt::format("[{}] could not be loaded: back to the main menu", screen);
        rig.RunUntil([&] { return rig.log.Has(failure); }, kPatience);
        rig.RunUntilShown("mcGuiBtnResume", kPatience);
        rig.RunFor(2);
        EXPECT_EQ(rig.log.Count("could not be loaded"), 1) << screen;  // No loader started again by itself.
        EXPECT_FALSE(Pavo::SScreenManager::GroupLoaded(fromTheMap ? "media_gameplay" : "media_element")) << screen;
        for (const std::string& bundle : {level, std::string(Constants::AB_GAME_COMMON_SCENE)})
            EXPECT_FALSE(Pavo::AssetBundleManager::GetLoadedAssetBundle(bundle)) << bundle << " for " << screen;
        EXPECT_FALSE(loaded("Level1")) << screen;
        EXPECT_FALSE(loaded("GorvikAttack")) << screen;
    }
}

}  // namespace
}  // namespace Kz9Tower
