/*
 * Runs a hero's special from the button press to the damage and shows its cooldown. A press arms
 * it, a direction then asks the hero's behaviour for the targets and starts a sequence, and the
 * end of that sequence strikes the targets and starts the cooldown. The behaviours choose who is
 * struck and add their own effects, such as closed lanes, but the damage itself is dealt in
 * ApplyEffect. A hero change replaces the behaviour, its modifiers and the charge visual. The
 * cooldown display follows through EventCooldownUpdate, which carries the fraction still to wait.
 */
#include "games/lanedefence/skills/SpecialSkills.h"

#include "games/lanedefence/attributes/AttributeSystem.h"
#include "games/lanedefence/board/Lane.h"
#include "games/lanedefence/board/LaneSystem.h"
#include "games/lanedefence/enemies/EnemyActor.h"
#include "games/lanedefence/enemies/EnemySystem.h"
#include "games/lanedefence/heroes/CharacterData.h"
#include "games/lanedefence/heroes/CharacterSystem.h"
#include "games/lanedefence/input/InputController.h"
#include "games/lanedefence/session/CameraController.h"
#include "games/lanedefence/session/GameSession.h"
#include "games/lanedefence/skills/SkillData.h"
#include "games/lanedefence/skills/SpecialTargets.h"
#include "platform/animation/TimelinePlayer.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/math/Quat.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace Wobbletons {

void SkillSpecialTamselSonicBlast::Describe(engine::Type<SkillSpecialTamselSonicBlast>&) {}

// OnCharacterChange calls this right after cloning the behaviour, before a direction can reach it.
// The lane system may be absent, so PrepareSkillTargets checks the pointer.
void SkillSpecialTamselSonicBlast::Initialize(GameSession& session) {
    _laneSystem = session.GetSessionSystem<LaneSystem>();
}

namespace {

// These three stand in through ValueOr where a skill has no attribute set for its duration or
// range.
constexpr float kIceBlockSeconds = 3;
constexpr float kStompRange = 2;
constexpr float kHatRange = 3;

/// The actors of those the board names; one that has gone adds nothing.
std::vector<engine::Ref<engine::Component>> ActorsOf(const std::vector<Occupant>& occupants) {
    std::vector<engine::Ref<engine::Component>> targets;
    // Looked up once for the whole list; without an enemy system the result is empty.
    const engine::Ref<EnemySystem> enemies = engine::FindComponent<EnemySystem>();
    for (const Occupant who : occupants)
        if (EnemyActor* enemy = enemies ? enemies->Find(who) : nullptr) targets.emplace_back(*enemy);
    return targets;
}

// Read anew at each aim rather than kept, so a change of the attribute during play counts from the
// next special.
float ValueOr(const engine::Ref<Attribute::AttributeBase>& attribute, float fallback) {
    return attribute ? attribute->GetValue() : fallback;
}

}  // namespace

std::vector<engine::Ref<engine::Component>> SkillSpecialTamselSonicBlast::PrepareSkillTargets(Direction direction) {
    _targetDirection = direction;
    // With no lane in that direction nobody is struck and nothing is closed; the system still
    // completes the special and starts its cooldown.
    Lane* lane = _laneSystem ? _laneSystem->GetLane(direction) : nullptr;
    if (!lane) return {};
    std::vector<engine::Ref<engine::Component>> targets = ActorsOf(WholeLaneTargets(_laneSystem->board(), direction));
    lane->DisableForDuration(kClosedSeconds);
    return targets;
}

void SkillEffectHatTrick::Describe(engine::Type<SkillEffectHatTrick>& type) {
    type.Field("_speed", &SkillEffectHatTrick::_speed)
        .Field("EventEffectStart", &SkillEffectHatTrick::EventEffectStart)
        .Field("EventEffectEnd", &SkillEffectHatTrick::EventEffectEnd)
        .Method("EndEffect", &SkillEffectHatTrick::EndEffect);
}

// The flight gets the last tile of each lane, index 4 in a lane of 5, so both lanes need at least
// one tile.
void SkillEffectHatTrick::Initialize(Lane& primary, Lane& secondary) {
    const engine::Vec3 out = primary.TilePosition(primary.length() - 1);
    const engine::Vec3 back = secondary.TilePosition(secondary.length() - 1);
    flight.emplace(engine::Vec2{out.x, out.y}, engine::Vec2{back.x, back.y}, _speed);
    transform().SetPosition(engine::Vec3{});
    // Launch has subscribed and put this hat at the back of its list by now, which is where the
    // listener looks for the lanes to shut.
    EventEffectStart.Raise();
}

void SkillEffectHatTrick::OnUpdate() {
    if (!flight) return;
    // Unscaled time keeps the hat moving while a special's sequence holds the clock at 0. The
    // result is kept in `home` because EndEffect clears the flight, and the position below must be
    // read from it first.
    const bool home = flight->Step(engine::Time::UnscaledDelta());
    transform().SetPosition({flight->position().x, flight->position().y, 0});
    if (home) EndEffect();
}

void SkillEffectHatTrick::EndEffect() {
    // Cleared before the event is raised, so OnUpdate does no more and the listeners come to a hat
    // whose flight is over.
    flight.reset();
    engine::Destroy(object());
    EventEffectEnd.Raise();
}

void SkillSpecialHobbertHatTrick::Describe(engine::Type<SkillSpecialHobbertHatTrick>& type) {
    type.Field("_range", &SkillSpecialHobbertHatTrick::_range)
        .Field("_hatTrickTemplate", &SkillSpecialHobbertHatTrick::_hatTrickTemplate)
        .Field("_delay", &SkillSpecialHobbertHatTrick::_delay);
}

void SkillSpecialHobbertHatTrick::Initialize(GameSession& session) {
    _laneSystem = session.GetSessionSystem<LaneSystem>();
}

// The targets are fixed at the aim: enemies that walk in while the hat waits are not struck.
std::vector<engine::Ref<engine::Component>> SkillSpecialHobbertHatTrick::PrepareSkillTargets(Direction direction) {
    if (!_laneSystem) return {};
    // The second lane can differ between two aims in the same direction, as the choice draws on
    // the random stream. When no pair is found, no hat is armed and nobody is struck.
    const std::optional<HatTrickLanes> lanes =
        ChooseHatTrickLanes(_laneSystem->board(), direction, engine::Random::Stream());
    if (!lanes) return {};
    _lanePrimary = _laneSystem->GetLane(lanes->primary);
    _laneSecondary = _laneSystem->GetLane(lanes->secondary);
    // The lanes and the delay are set before OnUpdate is let loose by `_isActive`, as Launch
    // relies on them.
    _currentDelay = _delay;
    _isActive = true;
    // These targets go back to the system, which damages them when the sequence ends; the hat only
    // flies and keeps lanes shut.
    return ActorsOf(
        HatTrickTargets(_laneSystem->board(), lanes->primary, lanes->secondary, ValueOr(_range, kHatRange)));
}

void SkillSpecialHobbertHatTrick::OnUpdate() {
    if (!_isActive) return;
    // Counted in unscaled time, since the clock may stand at 0 during the special. A delay of 0.5
    // with frames of 0.2 s leaves 0.3, 0.1, then -0.1, so the hat goes on the third update; a
    // delay of 0 launches on the first.
    _currentDelay -= engine::Time::UnscaledDelta();
    if (_currentDelay > 0) return;
    _isActive = false;
    Launch();
}

// Runs once for each aim, after the delay. Without a template or either lane no hat flies, yet the
// targets chosen at the aim are still struck.
void SkillSpecialHobbertHatTrick::Launch() {
    if (!_hatTrickTemplate || !_lanePrimary || !_laneSecondary) return;
    engine::SceneObject& made = engine::Clone(*_hatTrickTemplate, transform());
    _effect = made.GetComponent<SkillEffectHatTrick>();
    if (!_effect) return;
    // The order matters: Initialize raises the start event at once, and OnEffectStart takes the
    // lanes from the back of this list. The entry and both subscriptions must therefore exist
    // before it is called.
    flyingHats.push_back({_effect, {_lanePrimary->direction(), _laneSecondary->direction()}});
    _effect->EventEffectStart.Add(this, &SkillSpecialHobbertHatTrick::OnEffectStart);
    _effect->EventEffectEnd.Add(this, &SkillSpecialHobbertHatTrick::OnEffectEnd);
    _effect->Initialize(*_lanePrimary, *_laneSecondary);
}

// A hero change takes this object away with the hats under it, in mid-flight: the lanes they kept shut open again.
void SkillSpecialHobbertHatTrick::OnDestroy() {
    // The exchange empties the list before the lanes are released, so a hat's hold cannot be given
    // back twice.
    for (const FlyingHat& flying : std::exchange(flyingHats, {})) SetLanesOpen(laneHolds.Release(flying.lanes), true);
}

// Takes only the lanes that a Hold or Release hands back, not a hat's whole pair, so that hats
// sharing a lane do not open it under each other.
void SkillSpecialHobbertHatTrick::SetLanesOpen(const std::vector<Direction>& lanes, bool open) {
    for (Direction direction : lanes)
        if (Lane* lane = _laneSystem ? _laneSystem->GetLane(direction) : nullptr) lane->Enable(open);
}

// Raised from inside the launch, by the hat sent last.
void SkillSpecialHobbertHatTrick::OnEffectStart() {
    if (!flyingHats.empty()) SetLanesOpen(laneHolds.Hold(flyingHats.back().lanes), false);
}

// Any hat may be the one home: each opens the lanes that no other hat still flies along.
void SkillSpecialHobbertHatTrick::OnEffectEnd() {
    std::erase_if(flyingHats, [this](const FlyingHat& flying) {
        // A hat whose reference has gone empty counts as home too; otherwise its lanes would stay
        // held.
        if (flying.hat && flying.hat->isFlying()) return false;
        SetLanesOpen(laneHolds.Release(flying.lanes), true);
        if (flying.hat) {
            flying.hat->EventEffectStart.Remove(this, &SkillSpecialHobbertHatTrick::OnEffectStart);
            flying.hat->EventEffectEnd.Remove(this, &SkillSpecialHobbertHatTrick::OnEffectEnd);
        }
        return true;
    });
}

void SkillSpecialPimsyIceBlock::Describe(engine::Type<SkillSpecialPimsyIceBlock>& type) {
    type.Field("_iceBlockDuration", &SkillSpecialPimsyIceBlock::_iceBlockDuration);
}

void SkillSpecialPimsyIceBlock::Initialize(GameSession& session) {
    _laneSystem = session.GetSessionSystem<LaneSystem>();
}

// The closed lane is the whole effect: with an empty target list ApplyEffect damages nobody, but
// the cooldown runs as for other specials.
std::vector<engine::Ref<engine::Component>> SkillSpecialPimsyIceBlock::PrepareSkillTargets(Direction direction) {
    _targetDirection = direction;
    if (_laneSystem) _laneSystem->DisableLane(direction, ValueOr(_iceBlockDuration, kIceBlockSeconds));
    return {};
}

void SkillSpecialRakkleMegaStomp::Describe(engine::Type<SkillSpecialRakkleMegaStomp>& type) {
    type.Field("_playerRange", &SkillSpecialRakkleMegaStomp::_playerRange);
}

void SkillSpecialRakkleMegaStomp::Initialize(GameSession& session) {
    _laneSystem = session.GetSessionSystem<LaneSystem>();
}

// The direction is ignored, though the player must still give one, because that input is what sets
// the special off.
std::vector<engine::Ref<engine::Component>> SkillSpecialRakkleMegaStomp::PrepareSkillTargets(Direction) {
    if (!_laneSystem) return {};
    return ActorsOf(StompTargets(_laneSystem->board(), ValueOr(_playerRange, kStompRange)));
}

void SkillSpecialZandroGeniusAttack::Describe(engine::Type<SkillSpecialZandroGeniusAttack>& type) {
    type.Field("_vfxVertical", &SkillSpecialZandroGeniusAttack::_vfxVertical)
        .Field("_vfxHorizontal", &SkillSpecialZandroGeniusAttack::_vfxHorizontal);
}

void SkillSpecialZandroGeniusAttack::Initialize(GameSession& session) {
    _laneSystem = session.GetSessionSystem<LaneSystem>();
}

std::vector<engine::Ref<engine::Component>> SkillSpecialZandroGeniusAttack::PrepareSkillTargets(Direction) {
    if (!_laneSystem) return {};
    for (Lane* lane : _laneSystem->GetLanes()) {
        // The copies are placed unrotated, so the lane's axis decides which of the two visuals is
        // used.
        const bool vertical = lane->direction() == Direction::Up || lane->direction() == Direction::Down;
        const engine::Ref<engine::SceneObject>& visual = vertical ? _vfxVertical : _vfxHorizontal;
        // A step of 2 from tile 0: a lane of 5 tiles gets copies on 0, 2 and 4. A missing visual
        // skips its lanes here without changing who is struck.
        for (int index = 0; visual && index < lane->length(); index += 2)
            engine::Clone(*visual, {.position = lane->TilePosition(index), .rotation = engine::Quat::Identity});
    }
    return ActorsOf(EverySecondTileTargets(_laneSystem->board()));
}

void SpecialSkillSystem::Describe(engine::Type<SpecialSkillSystem>& type) {
    type.Field("_cooldownSeconds", &SpecialSkillSystem::_cooldownSeconds)
        .Field("_specialCooldown", &SpecialSkillSystem::_specialCooldown)
        .Field("_specialActive", &SpecialSkillSystem::_specialActive)
        .Field("_vfxReadyObject", &SpecialSkillSystem::_vfxReadyObject)
        .Field("_vfxActivationObject", &SpecialSkillSystem::_vfxActivationObject)
        .Field("_cameraShakeIntesity", &SpecialSkillSystem::_cameraShakeIntesity)
        .Field("_cameraShakeDuration", &SpecialSkillSystem::_cameraShakeDuration)
        .Field("EventSpecialSkillReady", &SpecialSkillSystem::EventSpecialSkillReady)
        .Field("EventSpecialSkillCharging", &SpecialSkillSystem::EventSpecialSkillCharging)
        .Field("EventSpecialSkillActivated", &SpecialSkillSystem::EventSpecialSkillActivated)
        .Field("EventSpecialSkillCompleted", &SpecialSkillSystem::EventSpecialSkillCompleted)
        .Field("EventSpecialCharging", &SpecialSkillSystem::EventSpecialCharging)
        .Field("EventSpecialActivated", &SpecialSkillSystem::EventSpecialActivated)
        .Method("CooldownSkill", &SpecialSkillSystem::CooldownSkill)
        .Method("PlayVFXReady", &SpecialSkillSystem::PlayVFXReady)
        .Method("PlayVFXActivation", &SpecialSkillSystem::PlayVFXActivation)
        .Method("OnSpecialActivated", &SpecialSkillSystem::OnSpecialActivated);
}

namespace {

// A visual without an effect player of its own is a picture: playing shows it and stopping hides it.
void PlayVisual(engine::SceneObject& visual) {
    visual.SetActive(true);
    if (IVFXPlayer* player = VFXPlayerOn(visual)) player->PlayVFX();
}

// An object with a player stays active and only its effect ends; one without is hidden, and
// PlayVisual shows it again.
void StopVisual(engine::SceneObject& visual) {
    if (IVFXPlayer* player = VFXPlayerOn(visual)) {
        player->Stop();
    } else {
        visual.SetActive(false);
    }
}

}  // namespace

void SpecialSkillSystem::PlayVFXReady() {
    if (!_vfxReadyObject) return;
    PlayVisual(*_vfxReadyObject);
    // OnDirectionInput waits for this flag, so a direct call of this method arms the special as
    // well, without the modifier and events that a press brings.
    _isCharging = true;
}

void SpecialSkillSystem::PlayVFXActivation() {
    if (_vfxActivationObject) PlayVisual(*_vfxActivationObject);
}

// Outside a charge there is nothing to hold, so the visual is left alone.
void SpecialSkillSystem::Pause() {
    if (!_isCharging || !_vfxReadyObject) return;
    if (IVFXPlayer* player = VFXPlayerOn(*_vfxReadyObject)) player->Pause();
}

void SpecialSkillSystem::Resume() {
    if (!_vfxReadyObject) return;
    if (IVFXPlayer* player = VFXPlayerOn(*_vfxReadyObject)) player->Resume();
}

// Each subscription here has its counterpart in ShutdownSystem; one added here must be removed
// there too. The session is kept for the behaviours that OnCharacterChange initializes later.
void SpecialSkillSystem::InitializeSystem(GameSession& session) {
    _gameSession = session;
    if (CharacterSystem* heroes = session.GetSessionSystem<CharacterSystem>())
        heroes->EventCharacterChange.Add(this, &SpecialSkillSystem::OnCharacterChange);
    session.AddStateChangeListener({this, &SpecialSkillSystem::OnGameStateChange});
    if (const engine::Ref<InputController> input = InputController::instance()) {
        input->EventSpecialActivate.Add(this, &SpecialSkillSystem::OnSpecialActivated);
        input->EventDirectionInput.Add(this, &SpecialSkillSystem::OnDirectionInput);
    }
}

void SpecialSkillSystem::StartSystem(GameSession&) {
    _currentCooldown = 0;
    _isCharging = false;
    if (_vfxActivationObject) StopVisual(*_vfxActivationObject);
    // 0 means nothing left to wait, so the display fills completely: 1 - 0 = 1.
    EventCooldownUpdate.Raise(0.f);
}

void SpecialSkillSystem::ShutdownSystem(GameSession& session) {
    // Off first, so that neither the cooldown nor the input handlers act while the rest is taken
    // down.
    _isEnabled = false;
    if (CharacterSystem* heroes = session.GetSessionSystem<CharacterSystem>())
        heroes->EventCharacterChange.Remove(this, &SpecialSkillSystem::OnCharacterChange);
    session.RemoveStateChangeListener({this, &SpecialSkillSystem::OnGameStateChange});
    if (const engine::Ref<InputController> input = InputController::instance()) {
        input->EventSpecialActivate.Remove(this, &SpecialSkillSystem::OnSpecialActivated);
        input->EventDirectionInput.Remove(this, &SpecialSkillSystem::OnDirectionInput);
    }
    _activeCharacter = {};
    _isCharging = false;
    if (_activeSpecialSkill) engine::Destroy(_activeSpecialSkill);
}

// The attribute wins over the plain number of seconds. It is read at each call, so a changed
// attribute also shifts the fraction of a cooldown already running.
float SpecialSkillSystem::fullCooldown() const {
    return _specialCooldown ? _specialCooldown->GetValue() : _cooldownSeconds;
}

// Remove first: a removal takes every modifier of its kind, so the active one is in force exactly once.
void SpecialSkillSystem::SetActiveModifier(bool inForce) {
    const engine::Ref<Attribute::AttributeSystem> attributes = Attribute::AttributeSystem::instance();
    if (!attributes || !_specialActive) return;
    attributes->RemoveModifier(*_specialActive);
    if (inForce) attributes->AddModifier(*_specialActive);
}

// Works on the hero in `_activeCharacter` at the time of the call. A hero change must therefore
// remove with the old hero still in place and add only after the new one is set.
void SpecialSkillSystem::LevelModifiers(bool inForce) {
    const engine::Ref<Attribute::AttributeSystem> attributes = Attribute::AttributeSystem::instance();
    const SkillLevel* level = _activeCharacter && _activeCharacter->_skillSpecial
                                  ? _activeCharacter->_skillSpecial->getCurrentValue()
                                  : nullptr;
    if (!attributes || !level) return;
    for (const engine::Ref<Attribute::AttributeModifier>& modifier : level->_modifiers) {
        if (!modifier) continue;
        if (inForce) {
            attributes->AddModifier(*modifier);
        } else {
            attributes->RemoveModifier(*modifier);
        }
    }
}

void SpecialSkillSystem::OnUpdate() {
    // A finished cooldown ends here, so no further updates are raised until the next one starts.
    if (_currentCooldown <= 0 || !_isEnabled) return;
    // Scaled time: the cooldown stands still while the clock is at 0.
    _currentCooldown -= engine::Time::Delta();
    // 8 s left of 10 gives 0.8. The last step may fall slightly below zero, for instance -0.05 s
    // gives -0.005, so listeners must test for 0 or less. A full cooldown of 0 sends 0 instead of
    // dividing by it.
    EventCooldownUpdate.Raise(fullCooldown() > 0 ? _currentCooldown / fullCooldown() : 0);
    if (_currentCooldown > 0 || !_activeCharacter || !_activeCharacter->_skillSpecial) return;
    if (_activeCharacter->_skillSpecial->currentLevel() >= 1) EventSpecialSkillReady.Raise();
}

void SpecialSkillSystem::OnSpecialActivated() {
    // A press is refused while the clock stands, while the special is locked, during a charge, or
    // before the cooldown is over.
    if (engine::Time::Scale() == 0 || !_isEnabled || _isCharging || _currentCooldown > 0) return;
    // The charge visual is what arms the special: without one a press does nothing more.
    PlayVFXReady();
    _isActive = false;
    // In force from the press until ApplyEffect or CooldownSkill takes it out, so it covers the
    // charge, the aim and the damage.
    SetActiveModifier(true);
    EventSpecialSkillCharging.Raise();
    EventSpecialCharging.Raise();
}

void SpecialSkillSystem::OnDirectionInput(Direction direction) {
    // `_isCharging` stays set until the effect lands, so the third test is what keeps a second
    // direction from restarting a special already under way.
    if (!_isEnabled || !_isCharging || _isSpecialAnimationActive) return;
    _targetDirection = direction;
    _isSpecialAnimationActive = _isActive = true;
    EventSpecialSkillActivated.Raise();
    EventSpecialActivated.Raise();
    PlayVFXActivation();
    _targetList.clear();
    // Chosen now but struck only when the sequence ends. Without a behaviour the list stays empty,
    // and the special still plays and cools down.
    if (ISpecialSkill* skill = Behaviour()) _targetList = skill->PrepareSkillTargets(direction);
    if (_activeCharacter && _activeCharacter->_specialSequence) {
        engine::SceneObject& made = engine::Clone(*_activeCharacter->_specialSequence, transform());
        if (const engine::Ref<PlayableSequence> sequence = made.GetComponent<PlayableSequence>()) {
            // Kept so that ApplyEffect can destroy the copy. This and the stopped clock come
            // before PlaySequence, because a sequence that ended within the call would otherwise
            // leave the clock at 0 after OnAnimationEnd had set it going.
            _activeSequence = sequence;
            engine::Time::SetScale(0);
            sequence->SetDirection(direction);
            sequence->PlaySequence({this, &SpecialSkillSystem::OnAnimationEnd});
            return;
        }
        // A scene that plays nothing is no sequence: its copy goes, and the special lands as it would without one.
        engine::Destroy(made);
    }
    // Else the behaviour's own sequence player, a time freeze for one, which sees to the clock itself.
    if (ISequencePlayer* player = BehaviourSequence()) {
        player->PlaySequence({this, &SpecialSkillSystem::OnAnimationEnd});
        return;
    }
    // Nothing to play: the special lands within this same input call.
    OnAnimationEnd();
}

// Starts the wait and drops the modifier, but strikes nobody and raises no completed event.
void SpecialSkillSystem::CooldownSkill() {
    _currentCooldown = fullCooldown();
    SetActiveModifier(false);
}

// ISpecialSkill is an interface beside the component base, so the components are tried one by one
// by cast. The first that fits is used; further ones on the same object are ignored.
ISpecialSkill* SpecialSkillSystem::Behaviour() const {
    if (!_activeSpecialSkill) return nullptr;
    for (const engine::Ref<engine::Component>& found : _activeSpecialSkill->GetComponents<engine::Component>())
        if (auto* skill = dynamic_cast<ISpecialSkill*>(found.Get())) return skill;
    return nullptr;
}

// The same search for a player; one component may serve as both behaviour and player.
ISequencePlayer* SpecialSkillSystem::BehaviourSequence() const {
    if (!_activeSpecialSkill) return nullptr;
    for (const engine::Ref<engine::Component>& found : _activeSpecialSkill->GetComponents<engine::Component>())
        if (auto* player = dynamic_cast<ISequencePlayer*>(found.Get())) return player;
    return nullptr;
}

void SpecialSkillSystem::OnAnimationEnd() {
    // Paused: the special is completed when the game goes on, after the pause has given the clock back.
    if (_isPaused) {
        endedWhilePaused = true;
        return;
    }
    if (_vfxReadyObject) StopVisual(*_vfxReadyObject);
    // Set to 1 whether or not this special stopped the clock, so a different scale in force before
    // it is not restored.
    engine::Time::SetScale(1);
    ApplyEffect();
}

void SpecialSkillSystem::ApplyEffect() {
    _isCharging = _isActive = false;
    if (_activeSequence) engine::Destroy(_activeSequence->object());
    _activeSequence = {};
    // Read when the blow lands, not at the aim; without a hero or a special skill it falls back to
    // 1.
    const int damage =
        _activeCharacter && _activeCharacter->_skillSpecial ? _activeCharacter->_skillSpecial->_skillDamage : 1;
    // Taken out of the member first, so the list is already empty when the first Damage call runs
    // and whatever that sets off cannot strike the same targets again.
    const std::vector<engine::Ref<engine::Component>> targets = std::exchange(_targetList, {});
    // Time has passed since the aim: a target that has gone is skipped, as is a component that
    // takes no damage.
    for (const engine::Ref<engine::Component>& target : targets)
        if (auto* damageable = target ? dynamic_cast<IDamageable*>(target.Get()) : nullptr) damageable->Damage(damage);
    CameraController::instance().Shake(_cameraShakeIntesity, _cameraShakeDuration);
    // The wait counts from the end of the special, not from the press.
    _currentCooldown = fullCooldown();
    SetActiveModifier(false);
    // Cleared before the event, so a listener finds the charge, the sequence and the modifier all
    // finished and the cooldown set.
    _isSpecialAnimationActive = false;
    EventSpecialSkillCompleted.Raise();
}

void SpecialSkillSystem::OnGameStateChange(GameState state) {
    if (state == GameState::PAUSED) _isPaused = true;
    if (state != GameState::STARTED) return;
    // Must be cleared before the call below, or OnAnimationEnd would put the special off again.
    // The exchange makes a postponed ending run once; states other than these two leave the pause
    // flag as it is.
    _isPaused = false;
    if (std::exchange(endedWhilePaused, false)) OnAnimationEnd();
}

void SpecialSkillSystem::OnCharacterChange(CharacterData& hero) {
    // Before the new hero is stored, since the modifiers to remove are found through the old one.
    LevelModifiers(false);
    _activeCharacter = hero;
    ChangeChargeVisual(hero);
    _isCharging = false;
    const engine::Ref<SkillData> special = hero._skillSpecial;
    // A locked skill has level -1. The visual has been changed by now, but presses, directions and
    // the cooldown are off until a hero with an opened special comes.
    if (!special || special->currentLevel() < 0) {
        SetActiveModifier(false);
        _isEnabled = false;
        return;
    }
    _isEnabled = true;
    LevelModifiers(true);
    if (_activeSpecialSkill) engine::Destroy(_activeSpecialSkill);
    // Emptied even when no copy follows, so a hero whose skill has no object does not act through
    // the previous hero's behaviour.
    _activeSpecialSkill = {};
    if (special->_skillObject) {
        engine::SceneObject& made =
            engine::Clone(*special->_skillObject, {.parent = transform(), .position = engine::Vec3{}});
        // Stored before Behaviour() is asked, as that searches this very object.
        _activeSpecialSkill = made;
        if (ISpecialSkill* skill = Behaviour(); skill && _gameSession) skill->Initialize(*_gameSession);
    }
    // A new hero starts with the full wait. It is read after the level's modifiers were added, so
    // one that alters the cooldown attribute can count.
    _currentCooldown = fullCooldown();
    SetActiveModifier(false);
}

// The previous hero's own visual goes with it; a hero without one keeps the scene's, if any.
void SpecialSkillSystem::ChangeChargeVisual(const CharacterData& hero) {
    if (_vfxReadyObject) StopVisual(*_vfxReadyObject);
    // The flag marks a copy made here; a visual that belongs to the scene is stopped but not
    // destroyed.
    if (_vfxReadyObject && isOwnChargeVisual) {
        engine::Destroy(*_vfxReadyObject);
        _vfxReadyObject = {};
        isOwnChargeVisual = false;
    }
    if (!hero._vfxSpecialCharge) return;
    engine::SceneObject& made =
        engine::Clone(*hero._vfxSpecialCharge, {.parent = transform(), .position = engine::Vec3{}});
    _vfxReadyObject = made;
    isOwnChargeVisual = true;
    // The copy must wait unseen or silent until a press plays it.
    StopVisual(made);
}

void UISpecialCooldown::Describe(engine::Type<UISpecialCooldown>& type) {
    type.Field("_cooldownImage", &UISpecialCooldown::_cooldownImage)
        .Field("_cooldownImageBase", &UISpecialCooldown::_cooldownImageBase)
        .Field("_glowEffect", &UISpecialCooldown::_glowEffect)
        .Field("_shine", &UISpecialCooldown::_shine)
        .Field("_characterSystem", &UISpecialCooldown::_characterSystem)
        .Field("_specialSkillSystem", &UISpecialCooldown::_specialSkillSystem)
        .Field("_button", &UISpecialCooldown::_button)
        .Method("OnCharacterUpdate", &UISpecialCooldown::OnCharacterUpdate)
        .Method("OnCooldownUpdate", &UISpecialCooldown::OnCooldownUpdate);
}

void UISpecialCooldown::OnStart() {
    if (_specialSkillSystem) _specialSkillSystem->EventCooldownUpdate.Add(this, &UISpecialCooldown::OnCooldownUpdate);
    if (_characterSystem) _characterSystem->EventCharacterChange.Add(this, &UISpecialCooldown::OnCharacterUpdate);
    // Starts dark, so the first update of 0 or less finds the glow off and turns on the ready
    // look.
    if (_glowEffect) _glowEffect->SetActive(false);
}

void UISpecialCooldown::OnCharacterUpdate(CharacterData& hero) {
    const engine::Ref<SkillData> special = hero._skillSpecial;
    if (!special || !special->_icon) return;
    const bool locked = special->currentLevel() < 0;
    if (_button) _button->SetActive(!locked);
    if (_cooldownImageBase)
        if (const engine::Ref<engine::Button> press = _cooldownImageBase->GetComponent<engine::Button>())
            press->SetInteractable(!locked);
    // The empty scale leaves the size to OnCooldownUpdate.
    SetImages(locked ? special->_lockedIcon : special->_icon, {});
    if (locked && _glowEffect) _glowEffect->SetActive(false);
    if (_shine) _shine->SetActive(!locked);
}

void UISpecialCooldown::OnCooldownUpdate(float remaining) {
    // The image fills as the wait shrinks: 0.25 left gives 0.75.
    if (_cooldownImage) _cooldownImage->fillAmount = 1 - remaining;
    if (!_glowEffect) return;
    // The glow's own state records which look is on, so during the cooldown the shine and the
    // scale are not set again at every update.
    const bool glowing = _glowEffect->activeSelf();
    if (remaining <= 0 && !glowing) {
        _glowEffect->SetActive(true);
        Shine(true);
        SetImages({}, 1.f);
    } else if (glowing) {
        _glowEffect->SetActive(false);
        Shine(false);
        SetImages({}, kCoolingScale);
    }
}

// Either change may be left out: no sprite keeps the images' own.
void UISpecialCooldown::SetImages(const engine::Ref<engine::Sprite>& sprite, std::optional<float> scale) {
    for (const engine::Ref<engine::Image>& image : {_cooldownImage, _cooldownImageBase}) {
        if (!image) continue;
        if (sprite) image->sprite = sprite;
        if (scale) image->transform().SetLocalScale({*scale, *scale, 1});
    }
}

// Played from its start, or put back at its start and held there.
void UISpecialCooldown::Shine(bool play) {
    const engine::Ref<engine::TimelinePlayer> player =
        _shine ? _shine->GetComponent<engine::TimelinePlayer>() : engine::Ref<engine::TimelinePlayer>();
    if (!player) return;
    player->Stop();
    if (play) {
        player->Play();
    } else {
        player->Evaluate();
    }
}

}  // namespace Wobbletons
