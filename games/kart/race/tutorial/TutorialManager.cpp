/*
 * Runs the tutorial as a chain of phases, each a small state machine laid over the race. The
 * manager holds one phase at a time and updates it; the phase steps its clips and timers, asks
 * AdvanceCondition whether the current wait is over, and if so lets OnPhaseProgress set up the
 * next prompt and the next wait. A phase ends when its closing curtain has played and the clip's
 * callback sets Finished, which the manager notices after the update and answers with the next
 * phase. When no phase is left, it saves the tutorial as seen and leaves for the mode select.
 */
#include "games/kart/race/tutorial/TutorialManager.h"

#include <optional>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/bundles/AssetManager.h"
#include "frameworks/pavo/display/DisplayObject.h"
#include "frameworks/pavo/gui/GuiControl.h"
#include "frameworks/pavo/kinetra/SAnimation.h"
#include "frameworks/pavo/util/Common.h"
#include "games/kart/race/input/VehicleInput.h"
#include "games/kart/race/save/SaveManager.h"
#include "games/kart/race/session/Hud.h"
#include "games/kart/race/session/RailsGame.h"
#include "games/kart/screens/GuiGame.h"
#include "games/kart/screens/GuiManager.h"
#include "games/kart/screens/GuiTurboButton.h"
#include "games/kart/screens/MessagePopups.h"
#include "games/kart/world/vehicle/Vehicle.h"
#include "platform/scene/SceneObject.h"

namespace Zipwick {
namespace {

using namespace Pavo;
using State = TutorialPhase::State;

constexpr float kStartDistance = 425;  ///< Where the child's kart starts the tutorial, on the lap.
constexpr float kPauseAfter = 0.1f;
constexpr float kDriftStart = 220, kPowerupStart = 965;
constexpr float kFingerAfter = 1;  ///< Seconds from a dialogue to its finger.
// Names what is blocked, not what is allowed: these inputs are refused and steering stays free.
constexpr Inputs kSteeringOnly = Inputs::Powerup | Inputs::AirTrick | Inputs::Drift;

// Null when there is no game screen or it has no HUD canvas. The clip functions throw on that,
// while the focus fade is left out.
engine::Ref<engine::SceneObject> HudCanvas() {
    const engine::Ref<GuiGame> screen = GuiGame::instance();
    return screen && screen->canvasHud() ? screen->canvasHud()->gameObject() : nullptr;
}

// Returns an optional so that callers can write it against std::nullopt in one conditional
// expression.
std::optional<engine::Vec3> WhereIs(const engine::SceneObject& control) { return control.transform().position(); }

/// The steering prompts stand above their buttons in the reference layout, and move as the screen's layout moves them.
const GuiControl* SteeringButton(const engine::Ref<Zipwick::Hud>& hud, bool right) {
    return hud ? hud->SteeringButton(right).Get() : nullptr;
}

}  // namespace

// The phase.

RailsGame& TutorialPhase::Race() const { return tutMan.race; }
Vehicle& TutorialPhase::Player() const { return tutMan.player; }

void TutorialPhase::Start() { Player().EmptyTurbo(); }

void TutorialPhase::Update(float dt) {
    // Walks backwards and tests the index against the current size on every pass, because a clip's
    // callback may empty the list. With 3 clips, if the callback at index 2 clears them, the next
    // index is 1, 1 < 0 fails and the walk ends. The clips are stepped in milliseconds, dt is in
    // seconds.
    for (std::size_t i = clips.size(); i-- > 0 && i < clips.size();) clips[i]->Update(dt * 1000);
    if (waitTimer > 0) waitTimer -= dt;
    // At most one step is taken per update, and the clips and waitTimer have moved on before the
    // test.
    if (AdvanceCondition()) OnPhaseProgress();
    // Cleared after the test, so a tap counts for one update. A tap made while the script waits
    // for something else is dropped and cannot satisfy a later step.
    inputs.clear();
}

bool TutorialPhase::AdvanceCondition() {
    switch (state) {
        case State::WaitZone: return zoneTrigger;
        case State::Wait: return waitTimer <= 0;
        case State::Dialogue: return !DialogueOpen();
        // None ends up here, so a phase that waits for its closing curtain takes no further step.
        default: return false;
    }
}

void TutorialPhase::OnPhaseProgress() {
    // Forgets a zone reached during an earlier step; a WaitZone that starts now needs a new
    // arrival.
    zoneTrigger = false;
    ++currStep;
}

void TutorialPhase::Free() {
    ClearClips();
    HideDialogue();
    ClearFocusFade();
}

SAnimation& TutorialPhase::PlayClip(const std::string& name, float x, float y) {
    const engine::Ref<engine::SceneObject> canvas = HudCanvas();
    if (!canvas) throw engine::AbsentObject("The race has no HUD canvas");
    // Moves the origin from the layout's top left corner to the canvas centre; y is negative
    // downwards. On 1280 by 720, (1120, -450) becomes (1120 - 640, -450 + 360) = (480, -90).
    const engine::Vec2 centred{x - SApplication::width() / 2, y + SApplication::height() / 2};
    clips.push_back(Common::AddClip(name, *canvas, centred, static_cast<int>(Global::LAYER_UI)));
    SAnimation& clip = *clips.back();
    clip.GotoAndPlay(1, false);
    return clip;
}

SAnimation& TutorialPhase::PlayClip(const std::string& name, float x, float y, const GuiControl* beside) {
    SAnimation& clip = PlayClip(name, x, y);
    const engine::Ref<engine::SceneObject> shown = clip.gameObject();
    if (!beside || !shown) return clip;
    engine::Transform& place = shown->transform();
    // The clip is first placed by the reference layout, then shifted in world space by as much as
    // the layout has moved the button. Without a button it stays at the reference place.
    place.SetPosition(place.position() + beside->LayoutOffsetInWorld());
    return clip;
}

SAnimation& TutorialPhase::PlayClip(const std::string& name, engine::Vec3 worldPosition) {
    const engine::Ref<engine::SceneObject> canvas = HudCanvas();
    if (!canvas) throw engine::AbsentObject("The race has no HUD canvas");
    // A control's position is in world space, but clips are placed in the canvas's own space.
    const engine::Vec3 local = canvas->transform().InverseTransformPoint(worldPosition);
    clips.push_back(Common::AddClip(name, *canvas, {local.x, local.y}, static_cast<int>(Global::LAYER_UI)));
    SAnimation& clip = *clips.back();
    clip.GotoAndPlay(1, false);
    return clip;
}

// The end of this clip is what finishes a phase: its callback reaches OnTransitionInEnd, which the
// lessons override to call End. The base version does nothing.
void TutorialPhase::PlayTransitionIn() {
    // The closing curtain is laid out from the screen's top-left corner; the opening one from its centre.
    PlayClip("gui_transition_In", 0, 0).SetAnimationCallback({this, &TutorialPhase::OnTransitionInEnd});
}

void TutorialPhase::PlayTransitionOut() {
    // Half the width and minus half the height cancel the shift in PlayClip, which puts the clip
    // at (0, 0), the canvas centre.
    PlayClip("gui_transition_Out", SApplication::width() / 2, -SApplication::height() / 2)
        .SetAnimationCallback({this, &TutorialPhase::OnTransitionOutEnd});
}

// A clip's end may free the clips while they are being stepped: the walk stops when the list has gone.
void TutorialPhase::ClearClips() {
    // The list is emptied before any clip is freed, so code that runs during a Free finds no clips
    // and cannot free one twice.
    std::vector<engine::Owned<SAnimation>> old = std::move(clips);
    clips.clear();
    for (engine::Owned<SAnimation>& clip : old) clip->Free();
}

void TutorialPhase::ShowDialogue2(const std::string& textId) {
    const engine::Ref<GuiGame> screen = GuiGame::instance();
    // Without a screen no dialogue is stored; if none was open, DialogueOpen is false and a
    // Dialogue wait ends at the next update instead of hanging.
    if (!screen) return;
    dialogue = screen->AddPopup(MakeScreen<GuiPopupTutDialogue>("mcGuiPopupTutorialDialog", textId, false));
}

void TutorialPhase::HideDialogue() {
    // DropPopup is not told which popup to drop, so it is called just when this phase has shown
    // one. That also makes repeated calls harmless to other popups.
    if (!dialogue) return;
    dialogue = nullptr;
    if (const engine::Ref<GuiGame> screen = GuiGame::instance()) screen->DropPopup();
}

void TutorialPhase::ShowDialogue(const std::string& textId, bool disappearOnTouch, bool showBackground) {
    const engine::Ref<GuiGame> screen = GuiGame::instance();
    if (!screen) return;
    dialogue = screen->AddPopup(MakeScreen<GuiPopupDialogue>("mcGuiPopupTutorial", textId, disappearOnTouch));
    for (const engine::Ref<GuiControl>& background : dialogue->GetControls<GuiControl>("mcGuiBg.*")) {
        dialogue->SetControlVisible(background->name(), showBackground);
    }
}

void TutorialPhase::ShowFocusFade(float x, float y) {
    // Removes the previous highlight first, even if the new one then cannot be made, so two are
    // never held at once.
    ClearFocusFade();
    const engine::Ref<engine::SceneObject> canvas = HudCanvas();
    const auto fade = AssetManager::Load<engine::SceneObject>(AssetType::GAME_COMMON, "gui_fade_prefab");
    if (!canvas || !fade) return;
    engine::SceneObject& made = engine::Clone(*fade, canvas->transform());
    made.transform().SetLocalPosition({x, y, 0});
    focusFade = made;
}

void TutorialPhase::ShowFocusFade(engine::Vec3 worldPosition) {
    const engine::Ref<engine::SceneObject> canvas = HudCanvas();
    if (!canvas) return;
    const engine::Vec3 local = canvas->transform().InverseTransformPoint(worldPosition);
    ShowFocusFade(local.x, local.y);
}

void TutorialPhase::ClearFocusFade() {
    // The field is emptied before the object is destroyed, so a second call finds nothing to do.
    if (const engine::Ref<engine::SceneObject> fade = std::exchange(focusFade, nullptr)) engine::Destroy(*fade);
}

bool TutorialPhase::DialogueOpen() const { return dialogue && !dialogue->IsFinished(); }

// The basics.

void TutorialPhaseBasics::Start() {
    Player().EmptyTurbo();
    Player().Distance(kStartDistance);
    Player().horizontal = 0;
    PlayTransitionOut();
    Player().InputHandler().BlockedInputs = Inputs::None;
    state = State::Wait;
    const SaveManager& save = *SaveManager::instance();
    // On the first run the race rolls for 0.1 s and is paused, and the dialogue of step 0 follows
    // at 1.5 s. That works because the manager's ignorePause is still true and keeps this phase
    // running. A child who has seen the tutorial starts at step 1, with no dialogue and no pause.
    if (!save.TutorialSeen()) {
        waitTimer = 1.5f;
        tutMan.ActMan().AddCallback({this, &TutorialPhaseBasics::PauseRace}, kPauseAfter);
        currStep = 0;
    } else {
        waitTimer = 2;
        currStep = 1;
        tutMan.ignorePause = false;
    }
}

void TutorialPhaseBasics::PauseRace() { Race().Paused(true); }

// Moves the timers that belong to the current state, then hands over to the base update, which
// tests AdvanceCondition. The base call has to come last so that the test sees this frame's
// timers.
void TutorialPhaseBasics::Update(float dt) {
    const float steering = Player().InputHandler().GetHorizontalInput();
    switch (state) {
        case State::SteerRight:
            // The hold has to be unbroken: letting go or steering the other way sets it back to 0.
            // steerTimer runs regardless and is the limit after which the script moves on anyway.
            holdTimer = steering > 0 ? holdTimer + dt : 0;
            steerTimer -= dt;
            break;
        case State::SteerLeft:
            holdTimer = steering < 0 ? holdTimer + dt : 0;
            steerTimer -= dt;
            break;
        case State::PowerupWait:
            // Runs down only while a power-up is in hand. It starts at 0.01 s, so a frame of 0.016
            // s is enough to move on.
            if (Player().Powerups().CurrentPowerup() != Powerup::None) powerupTimer -= dt;
            break;
        case State::Powerup:
        case State::Boost: waitTimer -= dt; break;
        case State::BoostWait:
            // The manager hides the turbo when it is built; it appears here with the child's first
            // coin, once the steering prompts are over. The flag keeps this from being repeated
            // every frame.
            if (turboHidden && Player().totalCoins > 0) {
                if (const engine::Ref<Zipwick::Hud> hud = Race().Hud()) hud->ShowTurbo(true);
                turboHidden = false;
            }
            break;
        default: break;
    }
    TutorialPhase::Update(dt);
}

bool TutorialPhaseBasics::AdvanceCondition() {
    const float steering = Player().InputHandler().GetHorizontalInput();
    switch (state) {
        case State::Dialogue: return !DialogueOpen();
        case State::Wait:
        case State::WaitSteerRight:
        case State::WaitSteerLeft: return waitTimer <= 0;
        case State::WaitZone: return zoneTrigger;
        case State::SteerRight: return steerTimer <= 0 || (steering > 0 && holdTimer >= HOLD_TIME);
        case State::SteerLeft: return steerTimer <= 0 || (steering < 0 && holdTimer >= HOLD_TIME);
        case State::PowerupWait: return powerupTimer <= 0;
        case State::Powerup: return HasInput(UserInput::Powerup) || waitTimer <= 0;
        // No time limit here: the script stays until the turbo is full.
        case State::BoostWait: return Player().IsTurboFull();
        case State::Boost: return HasInput(UserInput::Turbo) || waitTimer <= 0;
        default: return false;
    }
}

// Each case runs when the wait set up by the case before it has ended; it shows the next prompt
// and sets the state that AdvanceCondition tests from then on. currStep is already one higher
// inside the case.
void TutorialPhaseBasics::OnPhaseProgress() {
    zoneTrigger = false;
    const engine::Ref<Zipwick::Hud> hud = Race().Hud();
    switch (currStep++) {
        case 0:
            state = State::Dialogue;
            ShowDialogue2("STR_REP_TUTORIAL_01");
            break;
        case 1:
            state = State::Wait;
            HideDialogue();
            Race().Paused(false);
            // From here on a pause stops the tutorial too. This has to come after the dialogue,
            // which is waited for while the race is paused.
            tutMan.ignorePause = false;
            waitTimer = 2;
            break;
        case 2:
            // When the clip ends by itself its callback removes it, though the wait for steering
            // may still be running.
            PlayClip("mcGuiTutorialsPressandholdRight", 1120, -450, SteeringButton(hud, true))
                .SetAnimationCallback({this, &TutorialPhaseBasics::ClearClipsAtEnd});
            state = State::SteerRight;
            holdTimer = 0;
            steerTimer = 5;
            break;
        case 3:
            ClearClips();
            // A short gap between the right prompt and the left one.
            waitTimer = 0.75f;
            state = State::Wait;
            break;
        case 4:
            PlayClip("mcGuiTutorialsPressandholdLeft", 160, -450, SteeringButton(hud, false))
                .SetAnimationCallback({this, &TutorialPhaseBasics::ClearClipsAtEnd});
            state = State::SteerLeft;
            holdTimer = 0;
            steerTimer = 4;
            break;
        case 5:
            state = State::BoostWait;
            HideDialogue();
            ClearClips();
            break;
        case 6:
            state = State::Boost;
            // Without a turbo button the finger is left out, but the state still changes, so the
            // script does not get stuck.
            if (hud && hud->TurboButton()) {
                PlayClip("mcGuiTutorialsTapRight", hud->TurboButton()->gameObject()->transform().position());
            }
            waitTimer = 10;
            break;
        case 7:
            ClearClips();
            state = State::PowerupWait;
            break;
        case 8:
            state = State::Powerup;
            if (hud && hud->BtnPowerup()) {
                PlayClip("mcGuiTutorialsTapLeft", hud->BtnPowerup()->gameObject()->transform().position());
            }
            waitTimer = 8;
            break;
        case 9:
            // Waits for the zone without a time limit. Prompts are taken down first so that the
            // child drives there with a clear view.
            state = State::WaitZone;
            ClearClips();
            HideDialogue();
            Race().Paused(false);
            break;
        case 10:
            PlayTransitionIn();
            // None stops further steps; the phase now waits for the curtain's callback to call
            // End.
            state = State::None;
            break;
        default: break;
    }
}

// The drift lesson.

void TutorialPhaseDrift::Start() {
    Player().ResetState(false);
    Player().Distance(kDriftStart);
    Player().horizontal = 0;
    PlayTransitionOut();
    waitTimer = 2;
    state = State::Wait;
    // Everything is blocked until the second dialogue has been closed.
    Player().InputHandler().BlockedInputs = Inputs::All;
}

void TutorialPhaseDrift::OnPhaseProgress() {
    zoneTrigger = false;
    // currStep is raised before the case body runs, so within the shared cases step 2 reads as 3
    // and step 3 as 4. The script is dialogue, 2 s of driving, dialogue with the steering prompt,
    // 3 s of steering, curtain.
    switch (currStep++) {
        case 0:
        case 2:
            Race().Paused(true);
            ShowDialogue("", true, true);
            // A whole-screen prompt, placed as the curtains are.
            if (currStep == 3) PlayClip("mcGuiTutorialsSteer", SApplication::width() / 2, -SApplication::height() / 2);
            state = State::Dialogue;
            break;
        case 1:
        case 3:
            HideDialogue();
            Race().Paused(false);
            if (currStep == 4) Player().InputHandler().BlockedInputs = kSteeringOnly;
            waitTimer = currStep == 4 ? 3 : 2;
            state = State::Wait;
            break;
        case 4:
            PlayTransitionIn();
            state = State::None;
            break;
        default: break;
    }
}

// The power-up lesson.

void TutorialPhasePowerup::Start() {
    Vehicle& player = Player();
    player.ResetState(false);
    player.EmptyTurbo();
    player.Distance(kPowerupStart);
    player.horizontal = 0;
    player.useCurvePush = false;
    // Has to precede the curtain, which goes into the same list and would be freed with the rest.
    ClearClips();
    PlayTransitionOut();
    state = State::PowerupWait;
    player.InputHandler().BlockedInputs = Inputs::All;
}

// The opening curtain goes as soon as it is up.
void TutorialPhasePowerup::OnTransitionOutEnd(SAnimation& clip) {
    // The clip is looked up by address, as the callback gets just a reference. It may be missing
    // if ClearClips has already taken the list, and then there is nothing to free.
    const auto done = std::ranges::find_if(clips, [&](const engine::Owned<SAnimation>& c) { return c.Get() == &clip; });
    if (done == clips.end()) return;
    // Ownership is taken out of the list before the erase, which would otherwise destroy the clip
    // ahead of its Free. Erasing during the update's backward walk skips no clip, since those that
    // shift down have already been stepped.
    engine::Owned<SAnimation> curtain = std::move(*done);
    clips.erase(done);
    curtain->Free();
}

void TutorialPhasePowerup::Update(float dt) {
    // Gives the child half a second with the power-up in hand before the race stops to explain it.
    if (state == State::PowerupWait && Player().Powerups().CurrentPowerup() != Powerup::None) powerupTimer -= dt;
    TutorialPhase::Update(dt);
}

// Unlike in the basics, the taps asked for here have no time limit. Waits for a zone or a timer
// fall through to the base version.
bool TutorialPhasePowerup::AdvanceCondition() {
    switch (state) {
        case State::AirTrick: return HasInput(UserInput::AirTrick);
        case State::PowerupWait: return powerupTimer <= 0;
        case State::Powerup: return HasInput(UserInput::Powerup);
        case State::BoostWait: return Player().IsTurboFull();
        case State::Boost: return HasInput(UserInput::Turbo);
        default: return TutorialPhase::AdvanceCondition();
    }
}

// Without a button position the race still stops and the dialogue still shows, but there is no
// highlight and no finger.
void TutorialPhasePowerup::AskFor(std::optional<engine::Vec3> button, const std::string& textId,
                                  const std::string& finger) {
    Race().Paused(true);
    if (button) ShowFocusFade(*button);
    ShowDialogue(textId, false, false);
    if (!button) return;
    // Runs about a second later, so it keeps its own copies of the position and the clip name. It
    // also holds this phase, which is why the action is stored and can be stopped.
    const auto point = [this, at = *button, finger] { PlayClip(finger, at); };
    callbacks.push_back(std::make_shared<CallbackAction>(CallbackAction::CallbackDelegate{this, point}, kFingerAfter));
    tutMan.ActMan().AddAction(callbacks.back());
}

void TutorialPhasePowerup::StopCallbacks() {
    // Stops a finger that is still pending; a child who taps within the first second would
    // otherwise see it appear after the step is over.
    for (const ActionPtr& callback : std::exchange(callbacks, {})) tutMan.ActMan().StopAction(callback);
}

void TutorialPhasePowerup::OnPhaseProgress() {
    TutorialPhase::OnPhaseProgress();
    const engine::Ref<Zipwick::Hud> hud = Race().Hud();
    // Chooses by the state just completed, not by currStep, which the base call only counts up
    // here.
    switch (state) {
        case State::PowerupWait:
            AskFor(hud && hud->BtnPowerup() ? WhereIs(*hud->BtnPowerup()->gameObject()) : std::nullopt,
                   "STR_REP_TUTORIAL_06", "mcGuiTutorialsTapLeft");
            state = State::Powerup;
            break;
        case State::Powerup:
            ClearClips();
            StopCallbacks();
            HideDialogue();
            ClearFocusFade();
            Race().Paused(false);
            state = State::WaitZone;
            break;
        case State::WaitZone: {
            ShowDialogue("STR_REP_TUTORIAL_07", false, true);
            Inputs& blocked = Player().InputHandler().BlockedInputs;
            // Clears the AirTrick bit alone; whatever else was blocked stays blocked.
            blocked = static_cast<Inputs>(static_cast<int>(blocked) & ~static_cast<int>(Inputs::AirTrick));
            Race().Paused(true);
            state = State::AirTrick;
            break;
        }
        case State::AirTrick:
            HideDialogue();
            Race().Paused(false);
            state = State::BoostWait;
            break;
        case State::BoostWait: {
            const engine::Ref<GuiTurboButton> turbo = hud ? hud->TurboButton() : nullptr;
            AskFor(turbo ? WhereIs(*turbo->gameObject()) : std::nullopt, "STR_REP_TUTORIAL_08",
                   "mcGuiTutorialsTapRight");
            state = State::Boost;
            break;
        }
        case State::Boost:
            Race().Paused(false);
            // Lets the boost run for 2.5 s before the curtain closes.
            waitTimer = 2.5f;
            HideDialogue();
            ClearFocusFade();
            ClearClips();
            StopCallbacks();
            state = State::Wait;
            break;
        case State::Wait:
            PlayTransitionIn();
            state = State::None;
            break;
        default: break;
    }
}

// The manager.

TutorialManager::TutorialManager(RailsGame& race, Vehicle& player, std::vector<Phases> phases)
    : race(race), player(player), m_phOrder(std::move(phases)) {
    // Creates the first phase without starting it; that waits for Start. Later phases are started
    // by Update as soon as they are made.
    ToNextPhase();
    if (const engine::Ref<Zipwick::Hud> hud = race.Hud()) hud->ShowTurbo(false);
    if (auto* input = dynamic_cast<PlayerInput*>(&player.InputHandler())) {
        // The input's enum is cast by value, so both UserInput enums must keep the same order.
        // With another kind of input handler nothing is hooked up, and taps do not reach the phase
        // this way.
        input->onUserInput = {this, [this](PlayerInput::UserInput pressed) {
                                  OnUserInput(static_cast<TutorialPhase::UserInput>(pressed));
                              }};
    }
}

void TutorialManager::Start() {
    if (m_phase) m_phase->Start();
    player.EmptyTurbo();
}

void TutorialManager::Update(float dt) {
    // With ignorePause set, the phase and its timed actions run on under a paused race, which is
    // how a phase can stop the race and still notice that its dialogue has closed.
    if (race.Paused() && !ignorePause) return;
    m_actMan.Update(dt);
    if (!m_phase) return;
    player.InputHandler().GetAirTrickInput();  // The child's input reports a trick to the phase itself.
    m_phase->Update(dt);
    // Checked after the phase's update has returned: End may be called from a clip's callback
    // inside that update, and the phase must not be destroyed while it is still running.
    if (m_phase && m_phase->IsFinished()) {
        ToNextPhase();
        // Null once the last phase is done.
        if (m_phase) m_phase->Start();
    }
}

void TutorialManager::OnUserInput(TutorialPhase::UserInput input) {
    if (m_phase) m_phase->OnUserInput(input);
}

void TutorialManager::OnPlayerReachZone() {
    if (m_phase) m_phase->OnPlayerReachZone();
}

// After the last phase the tutorial is seen, and the mode select ends the race.
void TutorialManager::ToNextPhase() {
    if (m_phase) {
        // Takes the clips, dialogue and highlight off the screen before the phase that tracks them
        // is destroyed.
        m_phase->Free();
        m_phase.Reset();
    }
    // With the default list of one phase, the constructor moves the index from 0 to 1 and the next
    // call ends the tutorial here. An empty list would end it from within the constructor.
    if (m_currPhaseIndex >= m_phOrder.size()) {
        SaveManager& save = *SaveManager::instance();
        save.SetTutorialSeen(true);
        // Written before the screen changes, because leaving for the mode select ends the race
        // that owns this manager.
        save.Save();
        if (const engine::Ref<GuiManager> router = GuiManager::instance()) router->GotoScreen(GuiManager::SC_SEL_MODE);
        return;
    }
    switch (m_phOrder.at(m_currPhaseIndex++)) {
        case Phases::Basics: m_phase = engine::MakeOwned<TutorialPhaseBasics>(*this); break;
        case Phases::Drift: m_phase = engine::MakeOwned<TutorialPhaseDrift>(*this); break;
        case Phases::Powerup: m_phase = engine::MakeOwned<TutorialPhasePowerup>(*this); break;
        default: m_phase = engine::MakeOwned<TutorialPhase>(*this); break;
    }
}

}  // namespace Zipwick
