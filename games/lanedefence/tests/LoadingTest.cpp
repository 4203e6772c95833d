/*
 * Checks what the player sees and what the log says while assets and scenes load. The fixture
 * wires a loading bar by hand, and the tests either drive it directly or hang it under a
 * controller that loads small scenes registered from JSON, so that no bundle is needed. Time
 * passes only as a test steps or runs frames, so the bar's fill can be compared with the seconds
 * run. Other tests follow the button that leaves a level, the log lines about a loaded asset list,
 * and an edge effect that works without the bar's own easing.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "games/lanedefence/Register.h"
#include "games/lanedefence/app/AssetLoader.h"
#include "games/lanedefence/app/GameController.h"
#include "games/lanedefence/app/GameData.h"
#include "games/lanedefence/app/UILoadingBar.h"
#include "games/lanedefence/levels/LevelData.h"
#include "games/lanedefence/screens/UIScreen.h"
#include "games/lanedefence/session/GameSessionSetup.h"
#include "platform/core/Json.h"
#include "platform/core/Time.h"
#include "platform/render/Texture.h"
#include "platform/scene/Asset.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "testing/fixture/TestEngine.h"

namespace Wobbletons {
namespace {

struct Loading : testing::Test, rig::TestEngine {
    Loading() : TestEngine({Register}) {
        engine::SceneObject& made = engine::SceneObject::Create("Bar");
        bar = &made.AddComponent<UILoadingBar>();
        bar->_loadingBarFill = made.AddChild("Fill").AddComponent<engine::Image>();
        bar->_fillEffect = made.AddChild("Star");
        bar->_canvasGroup = made.AddComponent<engine::CanvasGroup>();
        // With a fill time of one second, the seconds that a test runs equal the share of the way
        // that the bar has covered.
        bar->_fillTime = 1;
    }

    float Fill() const { return bar->_loadingBarFill->fillAmount; }
    float EffectX() const { return bar->_fillEffect->transform().localPosition().x; }

    // Borrowed from the scene object made in the constructor; the fixture never deletes it.
    UILoadingBar* bar = nullptr;
};

// A loaded list may hold any number of assets of any name: what is said of it names the first few by their beginnings.
TEST_F(Loading, WhatIsSaidOfALongAssetListNamesTheFirstFewByTheirBeginnings) {
    AssetList& assets = engine::MakeAsset<AssetList>();
    for (int i = 0; i < 1000; ++i) {
        engine::Asset& asset = engine::MakeAsset<AssetList>();
        asset.SetName(i == 0 ? std::string(900'000, 'n') : "Asset " + std::to_string(i));
        assets._assetList.push_back({.asset = &asset, .assetPath = asset.name()});
    }
    AssetLoader& loader = engine::SceneObject::Create("Loader").AddComponent<AssetLoader>();
    loader._assetBundle = "assets";
    // Counts only what LoadingCompleted writes, whatever was logged while the objects were made.
    const std::size_t before = log.entries.size();
    loader.LoadingCompleted(&assets);
    // Five names are listed, Asset 4 being the fifth from index 0, and 1000 - 5 leaves 995.
    EXPECT_TRUE(log.Has("\nAsset 4 and 995 more"));
    // The first asset's name is 900,000 characters long, so a line stays under 400 only if each
    // name is cut before it is written.
    EXPECT_EQ(log.LineOfAtLeast(400, before), "");
    EXPECT_EQ(log.entries.size() - before, 3u);
}

// It eases from what it shows towards each new amount over its fill time, and then rests; amounts outside (0, 1]
// change nothing. The edge effect rides the fill.
TEST_F(Loading, EasesTowardsEachAmountOverItsFillTime) {
    bar->_isSlowFill = true;
    bar->ResetFill();
    bar->SetFillAmount(0.5f);
    // The effect is placed within SetFillAmount itself: no frame has run yet.
    EXPECT_FLOAT_EQ(EffectX(), UILoadingBar::kRequestStart);
    RunFor(0.5f);
    // Half the fill time covers half the way from 0 to 0.5.
    EXPECT_NEAR(Fill(), 0.25f, 0.01f);
    EXPECT_NEAR(EffectX(), Fill() * UILoadingBar::kEasingSpan + UILoadingBar::kEasingStart, 1e-3f);
    RunFor(0.5f);
    EXPECT_NEAR(Fill(), 0.5f, 1e-4f);
    RunFor(1);
    EXPECT_NEAR(Fill(), 0.5f, 1e-4f);
    // An amount above 1 is dropped rather than cut to 1, and 0 does not empty the bar: that is
    // left to ResetFill, which works at once, without a frame.
    for (const float ignored : {0.f, -1.f, 1.2f}) {
        bar->SetFillAmount(ignored);
        RunFor(0.2f);
        EXPECT_NEAR(Fill(), 0.5f, 1e-4f) << ignored;
    }
    bar->SetFillAmount(1);
    RunFor(1);
    EXPECT_FLOAT_EQ(Fill(), 1);
    bar->ResetFill();
    EXPECT_EQ(Fill(), 0);
    EXPECT_EQ(bar->currentValue(), 0);
}

TEST_F(Loading, JumpsToEachAmountWithoutTheSlowFill) {
    // The slow fill is off unless it is asked for; the amount then shows whole at the next frame.
    bar->SetFillAmount(0.3f);
    Step();
    EXPECT_FLOAT_EQ(Fill(), 0.3f);
    bar->SetFillAmount(0.8f);
    Step();
    EXPECT_FLOAT_EQ(Fill(), 0.8f);
}

// While it shows, it holds back every touch, with its edge effect and a portrait drawn for the load; an error goes
// into both message lines.
TEST_F(Loading, ShowsAPortraitAndHoldsBackTouchesOnlyWhileLoading) {
    engine::SceneObject& hero = engine::SceneObject::Create("Hero");
    hero.AddComponent<engine::Image>();
    LoadingCharacterShowcase& showcase = hero.AddComponent<LoadingCharacterShowcase>();
    // Each portrait has a width of its own, so the width that the image takes on tells which one
    // was drawn.
    for (int size : {10, 20, 30})
        showcase._portraits.push_back(engine::Sprite::Create(*engine::Texture::Create(size, size)));
    bar->_character = showcase;
    bar->_loadingMessageFill = engine::SceneObject::Create("Fill text").AddComponent<engine::Text>();
    bar->_loadingMessageEmpty = engine::SceneObject::Create("Text").AddComponent<engine::Text>();
    const engine::CanvasGroup& group = *bar->_canvasGroup;
    std::set<float> sizes;
    for (int load = 0; load < 12; ++load) {
        bar->SetLoading(true);
        EXPECT_TRUE(bar->isLoading());
        EXPECT_EQ(group.alpha, 1);
        EXPECT_TRUE(group.blocksRaycasts);
        EXPECT_TRUE(bar->_fillEffect->activeSelf());
        const engine::Ref<engine::Image> portrait = hero.GetComponent<engine::Image>();
        sizes.insert(portrait->rect().size().x);
        bar->SetLoading(false);
        EXPECT_EQ(group.alpha, 0);
        EXPECT_FALSE(group.blocksRaycasts);
        EXPECT_FALSE(bar->_fillEffect->activeSelf());
    }
    EXPECT_EQ(sizes.size(), 3u);  // each portrait at its own size
    bar->ShowErrorMessage("Try again!");
    EXPECT_EQ(bar->_loadingMessageFill->text, "Try again!");
    EXPECT_EQ(bar->_loadingMessageEmpty->text, "Try again!");
}

// A scene loaded by name, without bundles, fills the controller's bar over two real seconds whatever the game's
// clock, and takes the bar down as soon as the scene has come.
TEST_F(Loading, FillsOverTwoRealSecondsForASceneLoadedByName) {
    engine::Scenes::AddBuiltIn({"Scenes/Map", engine::Json::Parse(R"({"objects":[{"name":"Map"}]})")});
    engine::SceneObject& holder = engine::SceneObject::Create("Controller");
    GameController& controller = holder.AddComponent<GameController>();
    // The controller is handed no bar by a field or a call: being its child is the only link
    // between them, so this has to come before LoadScene.
    bar->transform().SetParent(holder.transform());
    controller._isEmulateDownload = true;
    controller._sceneBundleList = {{.sceneKey = GameScene::SAGAMAP, .sceneName = "Scenes/Map"}};
    // A fill that followed the game's clock would have covered only about 0.0005 of the bar after
    // one real second, not the 0.5 expected below.
    engine::Time::SetScale(0.001f);
    controller.LoadScene(GameScene::SAGAMAP);
    EXPECT_TRUE(bar->isLoading());
    EXPECT_EQ(Fill(), 0);
    RunFor(1);
    EXPECT_TRUE(Find("Map").IsActive());
    EXPECT_FALSE(bar->isLoading());
    // Being taken down does not stop the fill: the scene has come and the bar is hidden, yet it
    // stands at 1 of its 2 seconds and goes on to the full amount.
    EXPECT_NEAR(Fill(), 0.5f, 0.02f);
    // The 0.05 s beyond the two seconds allows for the rounding of time to whole frames.
    RunFor(1.05f);
    EXPECT_FLOAT_EQ(Fill(), 1);
}

// Next level goes to the level after the one played, or to the map after the saga's last; a second press of the same
// button loads nothing more.
TEST_F(Loading, LeavesALevelForTheNextOrTheMapOnce) {
    engine::Scenes::AddBuiltIn({"Scenes/Map", engine::Json::Parse(R"({"objects":[{"name":"Map"}]})")});
    engine::Scenes::AddBuiltIn({"Scenes/Game", engine::Json::Parse(R"({"objects":[{"name":"Game"}]})")});
    engine::SceneObject& holder = engine::SceneObject::Create("Controller");
    GameController& controller = holder.AddComponent<GameController>();
    controller._isEmulateDownload = true;
    controller._sceneBundleList = {{.sceneKey = GameScene::SAGAMAP, .sceneName = "Scenes/Map"},
                                   {.sceneKey = GameScene::GAME, .sceneName = "Scenes/Game"}};
    holder.AddComponent<GameData>();
    GameSessionSetup& setup = holder.AddComponent<GameSessionSetup>();
    LevelData &last = engine::MakeAsset<LevelData>(), &first = engine::MakeAsset<LevelData>();
    // Only the first level has a next one; a level without one counts as the saga's last and leads
    // to the map.
    first._nextLevel = last;
    std::vector<std::string> loaded;
    engine::Scenes::Loaded().Add(holder,
                                 [&](engine::Scene& scene, engine::LoadMode) { loaded.push_back(scene.name()); });

    const struct {
        LevelData* played;
        const char* opens;
    } cases[] = {{&first, "Game"}, {&last, "Map"}};
    for (auto [played, opens] : cases) {
        setup.SetLevelData(*played);
        // A button that has been pressed ignores later presses, so each case needs a new one.
        UIGameSceneChangerButton& next = engine::SceneObject::Create("Next").AddComponent<UIGameSceneChangerButton>();
        loaded.clear();
        next.NextLevelButton();
        next.NextLevelButton();
        RunFor(0.5f);
        // Comparing the whole list checks the number of loads as well as the scene: a second load
        // would add an entry.
        EXPECT_EQ(loaded, std::vector<std::string>{opens}) << opens;
    }
    // Going to the map leaves the session's level as it was, rather than clearing it.
    EXPECT_EQ(setup.GetGameSessionData().levelData.Get(), &last);
}

TEST_F(Loading, PlacesAnEdgeEffectByItsOwnMeasures) {
    LoadingEffect& effect = engine::SceneObject::Create("Edge").AddComponent<LoadingEffect>();
    effect._loadingBarFill = bar->_loadingBarFill;
    effect._fillEffect = bar->_fillEffect;
    effect._length = 400;
    effect._offsetX = 10;
    effect._offsetY = 5;
    // Written straight to the image: the effect follows the fill that the image shows, with no
    // amount asked of the bar.
    bar->_loadingBarFill->fillAmount = 0.25f;
    Step();
    // Measured from the bar's middle, x is 0.25 * 400 - 400 / 2 - 10 = -110: the x offset is taken
    // away, while the y offset of 5 is added.
    EXPECT_EQ(bar->_fillEffect->transform().localPosition(), (engine::Vec3{-110, 5, 0}));
}

}  // namespace
}  // namespace Wobbletons
