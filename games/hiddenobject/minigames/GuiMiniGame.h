#pragma once

#include "frameworks/pavo/screens/ScreenGame.h"
#include "games/hiddenobject/level/GameScene.h"
#include "games/hiddenobject/level/HiddenGame.h"
#include "games/hiddenobject/screens/HudGame.h"

namespace Pavo {
class Interpolate;
}

namespace TrvHidden {

class HudMinigame;
class Shake;
class TemplateMinigame;

/// A character's timed mini-game, in the level's own kind of world: the strip lists what to find, and the clock runs
/// out. It ends once, with whichever comes first: every listed thing found, or the time.
class MiniGame final : public HiddenGame {
public:
    static constexpr int TYPE_CLOCK = -1;
    static constexpr int TYPE_PREPARATION = 1;
    static constexpr int TYPE_CHARACTER = 2;
    static constexpr int TYPE_SILHOUETTE = 3;
    static constexpr int TYPE_SHELLS = 4;

    MiniGame(engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud, GuiGame& screen);

    ~MiniGame() override;

    void OnInit() override;
    /// Stops the clock and starts the success ending; no level progress is counted.
    void OnGameComplete() override;
    void Update(float dt) override;
    void Free() override;
    engine::Ref<HudMinigame> hudMinigame() const;
    engine::Ref<TemplateMinigame> rules() const;

private:
    void CreateHud() override;
    void CreateScenes() override;

    engine::Owned<TemplateMinigame> m_minigame;
};

/// The opening message of a mini-game; the clock starts when it has played.
class MiniGameIntro final : public GameScene {
public:
    using GameScene::GameScene;

    void Init() override;
    void StartMessage() override;
    void OnFinishStartMessage(Pavo::GuiEffect&) override;
};

/// The two endings of a mini-game. The first to start is the only one: a verdict that arrives after it is ignored.
class MiniGameOutro final : public GameScene {
public:
    using GameScene::GameScene;

    void Init() override;
    void TimeOut() override;
    bool HasEnded() const { return m_ended; }

private:
    bool Begin();
    void OnCompletedMinigame(Pavo::GuiEffect&);
    void OnFinishTimeFX(Pavo::GuiEffect&);

    bool m_ended = false;
};

/// The mini-game's clock: a bar that runs down over the type's time limit.
class GuiContentTime final : public Pavo::SScreen {
public:
    static constexpr float kBarFrames = 50;

    explicit GuiContentTime(HudMinigame& hud);
    ~GuiContentTime() override;

    void OnAppearTime();
    void OnActiveTime();
    void StopTimer() { m_activeTimer = false; }
    void OnCreateShake();
    void OnDestroyShake();
    bool isShaking() const { return static_cast<bool>(m_shake); }
    void Update(float dt) override;
    void Free() override;

    float totalTime() const { return m_totalTime; }
    bool isCounting() const;

private:
    void OnCreate() override;
    void OnUpdateAppear(Pavo::Interpolate& tween);
    void OnCompletedAppear(Pavo::Interpolate& tween);
    void OnUpdateTimer(Pavo::Interpolate& tween);
    void OnCompletedTime(Pavo::Interpolate& tween);

    engine::Ref<HudMinigame> m_hud;
    engine::Owned<Pavo::Interpolate> m_appearTime;
    engine::Owned<Pavo::Interpolate> m_timer;
    engine::Owned<Shake> m_shake;
    float m_posInit = 0;
    float m_totalTime = 0;
    bool m_activeTimer = true;
};

/// The HUD of a mini-game: at most four things to find, and the clock.
class HudMinigame final : public HudGame {
public:
    using HudGame::HudGame;

    void OnChargeData() override;
    void OnCreatePanel() override;
    void OnActiveTime();
    void StopTimer();
    void Update(float dt) override;
    void Free() override;

    engine::Ref<GuiContentTime> clock() const { return m_time.ref(); }
    bool minigameStarted = false;

private:
    void OnCreate() override;

    engine::Owned<GuiContentTime> m_time;
};

/// The screen of a mini-game, held by the level's screen as its popup.
class GuiMiniGame final : public Pavo::ScreenGame {
public:
    using ScreenGame::ScreenGame;

    static engine::Ref<GuiMiniGame> Instance();

    engine::Ref<MiniGame> game() const;
    /// After the transition: the opening message.
    void Start();
    engine::Ref<Pavo::NanoEffect> CreateGameEffect(const std::string& fxName, engine::Vec3 screenPoint,
                                                   bool isTrail) override;
    void Free() override;

private:
    void OnCreate() override;
};

}  // namespace TrvHidden
