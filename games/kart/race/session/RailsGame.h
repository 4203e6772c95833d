#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frameworks/pavo/actions/ActionManager.h"
#include "frameworks/pavo/app/SGame.h"
#include "games/kart/race/save/SaveManager.h"
#include "games/kart/race/session/Global.h"
#include "platform/core/Owned.h"
#include "platform/scene/Single.h"

namespace Zipwick {

class AIInstance;
class FakeVehicle;
class ConfigZazuvIvadad;
class GameCamera;
class Hud;
class IVehicleInput;
class Interactable;
class PowerupManager;
class SaveManager;
class PodiumManager;
class TimelineManager;
class TimeTrialManager;
class TutorialManager;
class Track;
class Vehicle;
struct DataVehicle;

/// One race: the child's kart and up to five computers' karts over three laps of a closed track. It owns the karts,
/// their drivers, the track, the objects that karts leave on it, the camera's target and the HUD; it decides the
/// start, the order of each frame's work, the places, the laps, the finish and the outro.
///
///     race = engine::MakeOwned<RailsGame>(canvasGame, canvasHud, Global::Race().gameMode);
///     race->Update(dt);  // milliseconds, every frame
///     race->Free();      // when the race screen closes
///
/// It reads the configuration, the save and `Global::Race()`, which the menus filled and which outlive it.
class RailsGame final : public Pavo::SGame, public engine::Single<RailsGame> {
public:
    using Mode = RaceMode;
    static constexpr const char* ID_PAUSE_FACTOR = "pause";
    static constexpr const char* ID_LAP_FACTOR = "lap";
    static constexpr const char* ID_SUPERCHARGE_FACTOR = "supercharge";
    static constexpr const char* ID_ENV_FACTOR = "environment";
    static constexpr int kMostComputers = 5;
    /// The personality lists of the five computers, by difficulty.
    static const std::array<std::array<std::vector<std::string>, kMostComputers>, kDifficulties>&
    AI_PROFILES_PER_DIFFICULTY();

    RailsGame(engine::Ref<Pavo::DisplayObject> canvas, engine::Ref<Pavo::DisplayObject> canvasHud, Mode mode);
    ~RailsGame() override;

    void Update(float dt) override;
    void Free() override;

    bool Paused() const { return paused; }
    /// The karts hold their animations, effects and engines still too.
    void Paused(bool value);
    bool RaceStarted() const { return started; }
    bool RaceOver() const { return raceOver; }
    Mode GameMode() const { return mode; }

    void OnRaceStart();
    /// `lap` is the lap just completed, from 0.
    void OnLapComplete(const Vehicle& vehicle, int lap);
    /// It joins the race's objects at the end of this frame.
    void AddTemporaryObject(engine::Owned<Interactable> object);
    void SetMusicVolumeFactor(const std::string& id, float value);
    void RestartVehicles();
    /// The computers' copies for the outro, under "OutroCutscene", in a lane beside the player, spaced out.
    std::vector<engine::Owned<FakeVehicle>> CreateFakeVehicles();
    void EndCupSequence();
    /// The podium at the end of a cup, once it has begun; null before.
    const PodiumManager* Podium() const;
    Vehicle& GetActiveVehicle() const;
    void SwitchCameraTarget();
    void WarpPlayer(bool next);
    void WarpPlayer(int index);
    void FinishInPlace(int place);
    void GetVehiclesNear(std::vector<engine::Ref<Vehicle>>& result, const Vehicle& vehicle, float distance) const;
    /// What the finish does to an object left on the track: a missile vanishes, gum-balls are taken away and a bomb
    /// goes off; the rest stay on the road for the outro.
    static void PutAwayAtFinish(Interactable& object);

    const std::vector<engine::Owned<Vehicle>>& Vehicles() const { return vehicles; }
    engine::Ref<Vehicle> Player() const { return player; }
    const std::vector<engine::Owned<Interactable>>& TemporaryObjects() const { return temporaryObjects; }
    const std::vector<std::unique_ptr<AIInstance>>& AiPlayers() const { return aiPlayers; }
    Zipwick::Track& Track() const { return *track; }
    engine::Ref<GameCamera> Camera() const { return vehicleCam; }
    const ConfigZazuvIvadad& Config() const { return config; }
    const PowerupManager& Powerups() const { return *powerupManager; }
    engine::Ref<Zipwick::Hud> Hud() const;
    /// Only in a tutorial race.
    engine::Ref<TutorialManager> Tutorial() const { return tutManager.ref(); }
    /// Only in a time trial.
    engine::Ref<TimeTrialManager> TimeTrial() const { return ttManager.ref(); }

    const int numLaps = Global::NUM_LAPS;
    int LapMultiplierVariation = 0;
    float RBFactor = 1;    ///< Multiplies the computers' top speeds.
    float RBDistance = 0;  ///< The leading computer's lead over the player, clamped.

private:
    void CreateVehicles();
    Vehicle& CreateVehicle(const std::string& id, IVehicleInput& input, bool isPlayer, const UpgradeData& upgrades);
    void PlanTurboStarts();
    void UpdateRubberBand();
    void StartLastLap();
    void OnRaceOver();
    void ClearRaceElements();
    std::string TrackMusic(bool intro) const;

    const ConfigZazuvIvadad& config;
    SaveManager& save;
    const Mode mode;
    std::unique_ptr<Zipwick::Track> track;
    std::unique_ptr<PowerupManager> powerupManager;
    std::vector<std::unique_ptr<IVehicleInput>> inputs;  ///< Outlive the karts that read them.
    std::vector<engine::Owned<Vehicle>> vehicles;        ///< The child first until the first frame; then by place.
    engine::Ref<Vehicle> player;
    std::vector<engine::Owned<Interactable>> temporaryObjects, temporaryToAdd;
    std::vector<std::unique_ptr<AIInstance>> aiPlayers;
    std::unique_ptr<TimelineManager> timelineManager;
    engine::Owned<TutorialManager> tutManager;
    engine::Owned<TimeTrialManager> ttManager;
    Pavo::ActionManager actMan;
    bool paused = false, started = false, raceOver = false;
    int activePlayerIndex = 0;
    engine::Ref<GameCamera> vehicleCam;
    std::map<std::string, float> musicVolumeFactors;
};

}  // namespace Zipwick
