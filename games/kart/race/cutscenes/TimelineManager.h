#pragma once

#include <string>

#include <vector>

#include "platform/core/Owned.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace engine {
class SceneObject;
class TimelinePlayer;
}  // namespace engine

namespace Zipwick {

class FakeVehicle;
class OutroVehicle;
class RailsGame;
class Vehicle;
struct DataVehicle;

/// A cutscene that frames a race: a timeline of the race scene, played by the engine, and the game's work around
/// it. The race holds one at a time, steps it in seconds, and finishes it before it replaces it.
class TimelineManager {
public:
    explicit TimelineManager(RailsGame& race) : race(race) {}
    virtual ~TimelineManager() = default;

    virtual void Start() = 0;
    virtual void Update(float deltaTime) = 0;
    virtual void Finish() = 0;

protected:
    /// Turns the race camera off, and the camera that draws the HUD too when `uiToo`.
    void DisableGameCamera(bool uiToo);
    /// Turns the HUD's camera on, and the race camera too unless `uiOnly`.
    void EnableGameCamera(bool uiOnly);
    bool IsPlaying() const;
    /// The timeline on the child of `root` named `cutscene`; none when the scene lacks it.
    void FindTimeline(const engine::SceneObject& root, const std::string& cutscene);

    RailsGame& race;  ///< Owns the cutscene.
    engine::Ref<engine::TimelinePlayer> timeline;
};

/// The player's racer shown on the grid, a moment's pause in which every kart's start charge rises, then the HUD's
/// countdown, whose end starts the race.
class IntroManager final : public TimelineManager {
public:
    static constexpr float kPauseBeforeReady = 1;
    static constexpr float kStartChargeTime = 1.25f;

    enum class State { Cutscene, BeforeReady, ReadySet, Finished };

    using TimelineManager::TimelineManager;

    void Start() override;
    void Update(float deltaTime) override;
    void Finish() override;
    State state() const { return phase; }

private:
    void AdvanceStartCharge(float deltaTime);

    State phase = State::Cutscene;
    float timer = 0;
    bool startTurboFlag = true;  ///< The start charge has not begun yet.
    float turboTimer = 0;
};

/// On an object of the intro's cutscene: when the timeline shows it, the presented driver fidgets (but Pemblet).
class IntroIdleTrigger final : public engine::Component {
public:
    static void Describe(engine::Type<IntroIdleTrigger>& type);

    engine::Ref<Vehicle> charController;  ///< Set by the intro; absent, nothing happens.

private:
    void OnEnable() override;
};

/// The player's kart at the finish line, then the end screen as a popup of the race screen.
class OutroManager final : public TimelineManager {
public:
    static constexpr float kLeftmostLane = -3.55f;
    static constexpr float kRightmostLane = 6;
    static constexpr float kWinnersScale = 0.85f;

    enum class State { Cutscene, EndLevel };

    /// `place` is the player's, from 0; `level` its upgrade level, 0 to 3.
    OutroManager(RailsGame& race, const DataVehicle& racer, int place, float horizontal, int level);

    void Start() override;
    void Update(float deltaTime) override;
    void Finish() override {}

private:
    /// The model's outro controls, absent when it has none.
    engine::Ref<OutroVehicle> PlaceRacersModel(engine::SceneObject& root);
    void ShowBodyOfLevel(engine::SceneObject& model) const;
    void ShowFinishMessage() const;
    /// The cutscene's triggers pose this model when the timeline shows them.
    void SetUpTriggers(engine::SceneObject& root, const engine::Ref<OutroVehicle>& model) const;
    int Pose() const;

    const DataVehicle& racer;
    int place;
    float horizontal;
    int level;
    std::vector<engine::Owned<FakeVehicle>> fakeVehicles;
    State phase = State::Cutscene;
};

}  // namespace Zipwick
