#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frameworks/pavo/actions/ActionManager.h"
#include "frameworks/pavo/app/SGame.h"
#include "frameworks/pavo/input/InputControl.h"
#include "frameworks/pavo/util/TimerComponent.h"
#include "games/towerdefence/actors/QMVBoss.h"
#include "games/towerdefence/core/Cutscenes.h"

namespace Kz9Tower {

class GuiHudDialogue;
class HudGame;
class InputManager;
class InfoPopupManager;
class Tutorial;
class ShortcutMakerEnemy;
class EnemyPoint;
class World;

/// One level being played: its energy, the hero's scan cycle, pause and freeze, and the rules that end it. It builds
/// the HUD, the input, the tutorial and the world, in that order, and advances them each frame in milliseconds. Every
/// other part of the level reaches it through `instance`.
class GameKZ9 final : public Pavo::SGame {
public:
    static constexpr std::string_view TM_SCAN_COOLDOWN = "ScanCoolDown";
    static constexpr int MAX_ENERGY = 9000;
    static constexpr float WIN_DELAY = 3;  ///< Seconds of engine time between the last defeat and the win.

    GameKZ9(int levelId, engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud);
    ~GameKZ9() override;

    /// The level being played; absent between levels.
    static engine::Ref<GameKZ9> instance();

    void Reset();
    void Update(float dt) override;
    void Free() override;
    void OnWorldReady();
    void OnStart();
    void OnResolutionChanged(int width, int height);

    engine::Ref<World> world() const;
    engine::Ref<InputManager> inputManager() const;
    engine::Ref<Tutorial> tutorial() const;
    int Energy() const { return energy; }
    /// Kept within 0 to 9000; a gain after the start shows on the HUD.
    void SetEnergy(int value);
    bool Paused() const { return paused; }
    void SetPaused(bool value);
    bool Frozen() const { return m_frozen; }
    void SetFrozen(bool value);
    bool CutscenePlaying() const { return cutscenePlaying; }
    void SetCutscenePlaying(bool value) { cutscenePlaying = value; }

    /// After a defeat or a theft, once every wave has spawned, and as a lesson ends: the win, when no walker, no
    /// boss, no wave data and no spawner is left.
    void OnEnemyDefeated();
    /// A shortcut maker has begun weaving at the blocker: the HUD's alert shows while any weaves, one entry to a web
    /// and to a maker.
    void AddDefilerBuilding(ShortcutMakerEnemy& defiler, const EnemyPoint& shortcutBlocker);
    void RemoveDefilerBuilding(const ShortcutMakerEnemy& defiler);
    /// The rail frame of the web woven last in the list's order: the greatest; 0 with none.
    int CurrentDefilerFrame() const;
    /// Brings the boss in: at once, or, with `introCutscene` on the boss levels, once its entrance has played.
    void StartBoss(QMVBoss::AttackType attackType, int hp, int numTargets, bool introCutscene);
    /// The boss of levels 11 and 12, as the end of their waves brings it; nothing on the other levels.
    void StartLevelBoss();
    /// Places the boss and closes the spawn points.
    void BossIntroFinished();
    void OnBossDefeated();
    engine::Ref<QMVBoss> CurrentBoss() const { return currentBoss; }
    void StartWinTimer();
    void OnWin();
    void OnLose();
    bool IsEndless() const;
    bool WaveStarted() const;
    void AddSkipEnergyBonus(float timerProgress);
    bool IsTowerAvailable(int idTower) const;
    bool IsModAvailable(int idMod) const;
    /// False, with the scan bar shown, while a scan runs or cools down.
    bool PreScanObjects(engine::Vec2 screenPos);
    void PostScanObjects(bool cooldown);
    int ScanState() const { return mScanState; }

    void PlayGameplayCustcene(const std::string& name, const CutsceneEnemies& enemies = {});
    void EndGameplayCutscene();
    void PlayAttackCutscene(const std::string& name, const CutsceneEnemies& enemies = {});
    void EndAttackCutscene();

    bool debugDraw = false;
    float sleepTimer = 0;  ///< Seconds of the sleep protocol left; waves hold meanwhile.
    bool finished = false;
    bool won = false;

private:
    /// The HUD hangs on its layer at the middle of the level's canvas.
    void PlaceHud();
    /// The webs being woven, by their rail frame, and who weaves them.
    std::vector<std::pair<int, engine::Ref<ShortcutMakerEnemy>>> defilerBuildings;

    void OnScanCoolDownEnd();
    void FadeToTheFinalMusic();
    /// The end of a level's card stands over the HUD, whose open menus would still take its taps.
    static void CloseTheHudsMenus();
    /// The last two story levels end with a boss.
    static bool IsBossLevel(int level);
    engine::Owned<Tutorial> MakeTutorial() const;

    int levelId;
    engine::Owned<World> m_world;
    bool m_started = false;
    engine::Owned<InputManager> m_inputMan;
    std::unique_ptr<Pavo::InputControl> m_inputCon;
    engine::Owned<GuiHudDialogue> m_dialogueHud;
    engine::Ref<HudGame> m_hudGame;
    float winTimer = 0;
    int energy = 0;
    bool paused = false;
    Pavo::TimerComponent timerComp;
    bool cutscenePlaying = false;
    int mScanState = 0;  ///< 0 ready, 1 scanning, 2 cooling down.
    engine::Owned<InfoPopupManager> m_infoPopupMan;
    engine::Owned<Tutorial> m_tutorial;
    /// The level's lesson has yet to end: the defeats meanwhile do not count, so its end asks for the win again.
    bool m_lessonRunning = false;
    bool m_frozen = false;
    Pavo::ActionManager actionMan;
    engine::Ref<QMVBoss> currentBoss;
    QMVBoss::AttackType bossAttackType = QMVBoss::AttackType::NONE;
    int bossHp = 0;
    int bossTargets = 0;
};

}  // namespace Kz9Tower
