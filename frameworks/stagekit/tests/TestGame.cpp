/*
 * Builds the game that the tests play, in a Plain and a Full variant, and the fixture that starts
 * it. Closing the splash raises SPLASH_PLAY, on which `Main` shows the loading screen and loads
 * level 1; the scene's arrival then opens the gameplay screen under a wipe. The content refers to
 * types, methods and screens by text, so a name changed in the code has to be changed in
 * `MakeContent` as well.
 */
#include "frameworks/stagekit/tests/TestGame.h"

#include "container/Debug.h"
#include "container/Platform.h"
#include "frameworks/stagekit/Register.h"
#include "frameworks/stagekit/app/MainBase.h"
#include "frameworks/stagekit/glue/GameManager.h"
#include "frameworks/stagekit/sample/Stage.h"
#include "frameworks/stagekit/screens/PauseScreenBase.h"
#include "frameworks/stagekit/screens/ScreenManager.h"
#include "frameworks/stagekit/screens/SplashScreenBase.h"
#include "frameworks/stagekit/sound/MuteSetting.h"
#include "tools/content/Scenery.h"

namespace Picnic {

using namespace StageKit;

struct Main final : MainBase {
    static void Describe(engine::Type<Main>& type) {
        type.Field("isFull", &Main::isFull).Method("Pause", &Main::PauseWithScreen);
    }

    Profile MakeProfile() const override {
        // The plain profile names just the menu bundle and the mute key, and leaves the rest at
        // its defaults.
        if (!isFull) return {"picnic_menu", "picnic_mute"};
        return {.startBundleName = "picnic_menu",
                .muteKey = "picnic_mute",
                .wipeHalfSeconds = 0.32f,
                .waitsForGameUrl = true,
                .reportsTapsAndDrags = true,
                .savesMuteOnToggle = true,
                .logsVerbosely = true};
    }

    void Start() override {
        Debug::Log("This line is lost, as the log is off");
        Debug::orvantLogger().SetEnabled(true);
        MuteSetting::Load();
        if (!isFull) return;
        GameManager& manager = GameManager::Instance();
        // The handler is added before the game's URL is sent, so the end of the initialization
        // cannot be missed.
        manager.ABLoader().onInitCompleted.Add(manager, &GameManager::LoadMainScene);
        manager.object().Broadcast("SetGameURL", OrvantContainer::AppPlatform::Platform::GameURL());
    }

    void HandleFlowEvent(FLOW_EVENT event) override {
        if (event == FLOW_EVENT::PAUSE_RESUME_GAME) ResumeFromScreen();
        if (event != FLOW_EVENT::SPLASH_PLAY) return;
        // Opened without a wipe, since a wipe still running when the level arrives would make
        // `OpenScreen` refuse the gameplay screen.
        ScreenManager::OpenScreen("ScreenLoading", false, true);
        GameManager::Instance().LoadLevel(1);
    }

    void OnSceneLoad(const std::string& scene) override {
        Debug::Log("Entered " + scene);
        ScreenManager::OpenScreen(scene == "menu" ? "ScreenSplash" : "ScreenGameplay", true, true);
    }

    // Tests wait for this line in the log, so its text has to stay.
    void AbandonLevel() override { Debug::Log("Level abandoned"); }

    bool isFull = false;
};

struct ScreenPause final : PauseScreenBase {
    static void Describe(engine::Type<ScreenPause>& type) {
        type.Base<ScreenBase>().Method("Resume", &ScreenPause::Resume).Method("Mute", &ScreenPause::SetMuted);
    }

    // The button can mute but not unmute, so it goes away once the sound is off.
    void ShowMuted(bool muted) override { object().FindChild("Mute")->SetActive(!muted); }
};

void Register(engine::TypeRegistry& types) {
    StageKit::Register(types, "Picnic");
    // No class of the game stands behind the alias: the kit's splash screen is used as it is.
    types.Add<Main, ScreenPause>().Alias<SplashScreenBase>("Picnic.ScreenSplash");
}

content::Game MakeContent(bool isFull) {
    using namespace content;
    Game game("picnic");
    stagekit::Stage stage(game, "Picnic.Main");
    stage.main.Set("Picnic.Main", {{"isFull", isFull}});
    stage.AddScreen("ScreenSplash", "Picnic.ScreenSplash")
        .Add(ui::Button("Play", "Play", Call("ScreenSplash", "close")));
    stage.AddScreen("ScreenLoading", "Picnic.ScreenBase").Add(ui::Title("Loading", "Loading"));
    stage.AddScreen("ScreenGameplay", "Picnic.ScreenBase")
        .Add(ui::Button("Pause", "Pause", Call("Main", "Pause")).At(0, 250));
    stage.AddScreen("ScreenPause", "Picnic.ScreenPause")
        .Holding({ui::Button("Resume", "Resume", Call("ScreenPause", "Resume")),
                  ui::Button("Mute", "Mute", Call("ScreenPause", "Mute", true)).At(0, -120)});
    stage.AddSound("hello", Tone(440)).AddSound("tune", Tone(220));

    game.AddBundle("picnic_menu").AddScene("menu").Add(Camera2D(5, kSky));
    // The order gives the level numbers: level1 is 0 and level2 is 1, the one that Play loads.
    for (const std::string level : {"level1", "level2"}) {
        game.AddBundle("picnic_" + level).AddScene(level).Add(Camera2D(5, kCream));
        stage.AddLevel(level, "picnic_" + level);
    }
    return game;
}

}  // namespace Picnic

namespace StageKit {

StageTest::StageTest() : Rig(Picnic::Register) {}

content::Game StageTest::Content(Variant variant) { return Picnic::MakeContent(variant == Variant::Full); }

void StageTest::Start(Variant variant) { Launch(Content(variant)); }

void StageTest::StartInMenu(Variant variant) {
    Start(variant);
    RunUntilShown("Play");
    // Play can be shown from the midpoint on, while the wipe still refuses new screens until its
    // end.
    WaitForWipe();
}

void StageTest::WaitForWipe() {
    RunUntil([] { return !ScreenManager::IsInTransition(); });
}

}  // namespace StageKit
