#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "frameworks/pavo/actions/ActionManager.h"
#include "platform/core/Object.h"
#include "platform/core/Owned.h"
#include "platform/core/Ref.h"
#include "platform/core/math/Vec.h"

namespace engine {
class SceneObject;
}

namespace Pavo {
class GuiControl;
class SAnimation;
class SScreen;
}  // namespace Pavo

namespace Zipwick {

class RailsGame;
class TutorialManager;
class Vehicle;

/// One script of the tutorial: prompts over the HUD, dialogues, waits for the child's controls, and a closing
/// transition. Each update may take the script's next step; the manager moves on once it is `Finished`.
class TutorialPhase : public engine::Object {
public:
    enum class State {
        None,
        Dialogue,
        Wait,
        WaitZone,
        Move,
        WaitSteerRight,
        SteerRight,
        WaitSteerLeft,
        SteerLeft,
        DriftRight,
        DriftBoost,
        DriftError,
        DriftRelease,
        AirTrick,
        PowerupWait,
        Powerup,
        BoostWait,
        Boost,
        Finished
    };
    enum class UserInput { Powerup, Turbo, AirTrick };

    explicit TutorialPhase(TutorialManager& tutMan) : tutMan(tutMan) {}

    virtual void Start();
    virtual void Update(float dt);
    virtual bool AdvanceCondition();
    virtual void OnPhaseProgress();
    virtual void OnUserInput(UserInput input) { inputs.insert(input); }
    virtual void OnTransitionInEnd(Pavo::SAnimation&) {}
    virtual void OnTransitionOutEnd(Pavo::SAnimation&) {}
    virtual void End() { state = State::Finished; }
    virtual void OnPlayerReachZone() { zoneTrigger = true; }

    bool IsFinished() const { return state == State::Finished; }
    bool HasInput(UserInput input) const { return inputs.contains(input); }
    void Free();
    State CurrentState() const { return state; }
    int CurrentStep() const { return currStep; }

protected:
    /// At (x, y) of the 1280 by 720 layout, from its top left corner; it takes no touches.
    Pavo::SAnimation& PlayClip(const std::string& name, float x, float y);
    /// At (x, y) of that layout, beside `control` there, and as far from where the screen's layout put it.
    Pavo::SAnimation& PlayClip(const std::string& name, float x, float y, const Pavo::GuiControl* beside);
    /// Where a control of the HUD is.
    Pavo::SAnimation& PlayClip(const std::string& name, engine::Vec3 worldPosition);
    void PlayTransitionIn();
    void PlayTransitionOut();
    void ClearClips();
    /// The dialogue "mcGuiPopupTutorial" over the race, with or without its "mcGuiBg" controls.
    void ShowDialogue(const std::string& textId, bool disappearOnTouch, bool showBackground);
    void ShowDialogue2(const std::string& textId);
    void HideDialogue();
    /// A highlight at (x, y) of the HUD canvas, or over a control of the HUD; one at a time.
    void ShowFocusFade(float x, float y);
    void ShowFocusFade(engine::Vec3 worldPosition);
    void ClearFocusFade();
    bool DialogueOpen() const;
    Vehicle& Player() const;
    RailsGame& Race() const;

    bool zoneTrigger = false;
    float waitTimer = 0;
    int currStep = 0;
    engine::Ref<Pavo::SScreen> dialogue;
    TutorialManager& tutMan;  ///< Owns the phase.
    State state = State::None;
    std::vector<engine::Owned<Pavo::SAnimation>> clips;
    engine::Ref<engine::SceneObject> focusFade;
    std::set<UserInput> inputs;  ///< Since the last update.
};

/// The only phase that the tutorial plays: steer right and left, fill and fire the turbo, use a power-up, and drive
/// into the tutorial zone. A child who does nothing is moved on by time, but for the turbo and the zone.
class TutorialPhaseBasics final : public TutorialPhase {
public:
    static constexpr float HOLD_TIME = 0.5f;  ///< Seconds that a steering prompt wants held.

    using TutorialPhase::TutorialPhase;

    void Start() override;
    void Update(float dt) override;
    bool AdvanceCondition() override;
    void OnPhaseProgress() override;
    void OnTransitionInEnd(Pavo::SAnimation&) override { End(); }

private:
    void ClearClipsAtEnd(Pavo::SAnimation&) { ClearClips(); }
    void PauseRace();

    float powerupTimer = 0.01f, holdTimer = 0, steerTimer = 0;
    bool turboHidden = true;
};

/// A drift lesson: two dialogues that a touch closes, the second with the steering prompt, after which only
/// steering is allowed. The tutorial's list does not name it.
class TutorialPhaseDrift final : public TutorialPhase {
public:
    using TutorialPhase::TutorialPhase;

    void Start() override;
    void OnPhaseProgress() override;
    void OnTransitionInEnd(Pavo::SAnimation&) override { End(); }
};

/// A power-up lesson: the race stops for each control in turn, the power-up button, a trick in the air and the
/// turbo, each highlighted with its dialogue. The tutorial's list does not name it.
class TutorialPhasePowerup final : public TutorialPhase {
public:
    using TutorialPhase::TutorialPhase;

    void Start() override;
    void Update(float dt) override;
    bool AdvanceCondition() override;
    void OnPhaseProgress() override;
    void OnTransitionInEnd(Pavo::SAnimation&) override { End(); }
    void OnTransitionOutEnd(Pavo::SAnimation& clip) override;

private:
    /// Stops the race and points at `button` with its dialogue; the finger comes a second later.
    void AskFor(std::optional<engine::Vec3> button, const std::string& textId, const std::string& finger);
    void StopCallbacks();

    float powerupTimer = 0.5f;
    std::vector<Pavo::ActionPtr> callbacks;
};

/// The tutorial race: it runs its phases over the race, and when the last is done it marks the tutorial seen and
/// opens the mode select, which ends the race from inside this update.
///
///     tutorial = engine::MakeOwned<TutorialManager>(race, player);
///     tutorial->Start();      // when the race starts
///     tutorial->Update(dt);   // seconds, every frame, also while the race is paused
///
/// The race owns it, and outlives it but for the frame in which the tutorial ends.
class TutorialManager final : public engine::Object {
public:
    enum class Phases { Basics, Drift, Powerup };

    /// The race's tutorial plays its basics only.
    TutorialManager(RailsGame& race, Vehicle& player, std::vector<Phases> phases = {Phases::Basics});

    void Start();
    void Update(float dt);
    void OnUserInput(TutorialPhase::UserInput input);
    void OnPlayerReachZone();
    Pavo::ActionManager& ActMan() { return m_actMan; }
    engine::Ref<TutorialPhase> Phase() const { return m_phase.ref(); }

    RailsGame& race;
    Vehicle& player;
    bool ignorePause = true;  ///< Runs on while the race is paused.
    int numPowerup = 0;       ///< The power-up boxes that the child has opened in the tutorial.

private:
    void ToNextPhase();

    engine::Owned<TutorialPhase> m_phase;
    std::size_t m_currPhaseIndex = 0;
    std::vector<Phases> m_phOrder;
    Pavo::ActionManager m_actMan;
};

}  // namespace Zipwick
