/*
 * Drives the giant gem's cycle on two clocks: GameUpdate charges it while play is on, and
 * TickFiring carries each firing through its timed steps in unpaused frames. A full charge calls
 * Stun, which raises the bots' cue and sets the first wait; the steps then lead through the pulse,
 * the reset and the rest until the charge is rearmed. Whether a pulse is real comes from a pattern
 * drawn once in Initialize. Initialize must run first, since the firing uses the minigame without
 * a null check.
 */
#include "games/party/minigames/moonstruck/MoonstruckGiantGem.h"

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/app/AppSounds.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/core/SoundDemo.h"
#include "games/party/minigames/common/ShowEffect.h"
#include "games/party/minigames/moonstruck/MoonstruckMinigame.h"

namespace QEL::Moonstruck {
namespace {

constexpr char kPulseState[] = "Base Layer.GiantGem_Moonstruck_Anim";
constexpr int kStageSounds[MoonstruckGiantGem::WHOLE_SECTION_COUNT] = {
    SoundDemo::HANDLE_SND_CARGARPIEDRA1, SoundDemo::HANDLE_SND_CARGARPIEDRA2, SoundDemo::HANDLE_SND_CARGARPIEDRA3};

}  // namespace

void MoonstruckGiantGem::Describe(engine::Type<MoonstruckGiantGem>& type) {
    type.Field("amountStunsDesired", &MoonstruckGiantGem::amountStunsDesired);
}

void MoonstruckGiantGem::Initialize(MoonstruckMinigame& minigame) {
    m_minigame = minigame;
    if (const engine::Ref<engine::SceneObject> model = engine::SceneObject::Find("SM_GiantGem"))
        m_animator = model->GetComponent<engine::Animator>();
    // At rest the gem holds the pulse's end pose.
    if (m_animator) m_animator->Play(kPulseState, 0, 1);
    m_fxPulseHazard = object().FindChild("FxPulseHazard");
    m_fxFakePulse = object().FindChild("FxFakePulse");
    // The children are numbered from 0, so the first charge stage shows "FxPulseHazard0".
    for (int stage = 0; stage < WHOLE_SECTION_COUNT; ++stage)
        m_fxPulseHazardsCharge[static_cast<std::size_t>(stage)] =
            object().FindChild("FxPulseHazard" + std::to_string(stage));
    ShowEffect(m_fxPulseHazard, false);
    for (const engine::Ref<engine::SceneObject>& charge : m_fxPulseHazardsCharge) ShowEffect(charge, false);
    ShowEffect(m_fxFakePulse, false);
    // Drawn before any firing raises amountStunsDesired, so the later increments do not change the
    // pattern.
    m_shouldStun = StunPattern(amountStunsDesired, minigame.Params().tuning.probabilityIfFiringStun,
                               [](int lo, int hi) { return Pavo::Common::RandomInt(lo, hi); });
    m_stunsDesired = 0;
}

void MoonstruckGiantGem::GameUpdate(float seconds) {
    switch (m_charge.Step(seconds)) {
        case GemCharge::Event::None: return;
        case GemCharge::Event::Stage1: return ShowStage(0);
        case GemCharge::Event::Stage2: return ShowStage(1);
        case GemCharge::Event::Stage3: return ShowStage(2);
        case GemCharge::Event::Fire: return Stun();
    }
}

void MoonstruckGiantGem::ShowStage(int stage) {
    Pavo::AppSounds::PlaySound(kStageSounds[stage]);
    ShowEffect(m_fxPulseHazardsCharge[static_cast<std::size_t>(stage)], true);
}

bool MoonstruckGiantGem::Should() {
    if (m_shouldStun.empty()) return false;
    // The index wraps when the next entry is asked for: with 7 entries, the eighth call reads
    // entry 0 again.
    if (m_stunsDesired >= static_cast<int>(m_shouldStun.size())) m_stunsDesired = 0;
    return m_shouldStun[static_cast<std::size_t>(m_stunsDesired++)];
}

void MoonstruckGiantGem::Stun() {
    // Feeds the count that Finish logs: 7 planned and 3 fired gives 10.
    ++amountStunsDesired;
    m_minigame->PrepareToBeStun = true;
    m_warningLeft = kWarningTime;
    // Settled at the announcement, not at the pulse, so that the HUD can warn the humans of a real
    // one. The bots' cue above goes up for a fake one too.
    m_complete = Should();
    if (m_complete) m_minigame->CreateTapStars();
    Wait(Step::Charged, m_minigame->Params().tuning.delayToStun);
}

void MoonstruckGiantGem::Wait(Step next, float seconds) {
    m_step = next;
    m_stepLeft = seconds;
}

void MoonstruckGiantGem::Pulse() {
    // Real and fake pulses replay the same animation; only the sound, the effect and the next step
    // differ.
    if (m_animator) m_animator->Play(kPulseState, 0, 0);
    const MoonstruckTuning& tuning = m_minigame->Params().tuning;
    if (m_complete) {
        Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_ONDAELECTROMAGNETICA);
        ShowEffect(m_fxPulseHazard, true);
        Wait(Step::Pulsed, kPulseToStun);
        return;
    }
    Pavo::AppSounds::PlaySound(SoundDemo::HANDLE_SND_DESCARGARPIEDRA);
    ShowEffect(m_fxFakePulse, true);
    Wait(Step::Resetting, tuning.delayToReset);
}

void MoonstruckGiantGem::TickFiring(float seconds) {
    // Counts apart from the steps, so the cue lasts its full second whatever delayToStun is.
    if (m_warningLeft > 0 && (m_warningLeft -= seconds) <= 0) {
        m_warningLeft = 0;
        m_minigame->PrepareToBeStun = false;
    }
    // A frame takes at most one step, and time past a step's end is not carried over, because Wait
    // sets the next length afresh.
    if (m_step == Step::None || (m_stepLeft -= seconds) > 0) return;
    const MoonstruckTuning& tuning = m_minigame->Params().tuning;
    switch (m_step) {
        case Step::None: return;
        case Step::Charged: return Pulse();
        case Step::Pulsed: m_minigame->TryStunPlayers(); return Wait(Step::Resetting, tuning.delayToReset);
        case Step::Resetting:
            return Wait(Step::Resting,
                        Pavo::Common::Random(tuning.delayToCanChargeStunMin, tuning.delayToCanChargeStunMax));
        case Step::Resting:
            // The stage and pulse effects go together, just before the gem may charge again.
            for (const engine::Ref<engine::SceneObject>& charge : m_fxPulseHazardsCharge) ShowEffect(charge, false);
            ShowEffect(m_fxPulseHazard, false);
            ShowEffect(m_fxFakePulse, false);
            m_step = Step::None;
            m_charge.Rearm();
            return;
    }
}

void MoonstruckGiantGem::Finish() {
    Pavo::AppLog::Log("stuns: " + std::to_string(amountStunsDesired));
    // The firing, its warning and the rest stop.
    m_step = Step::None;
    m_warningLeft = 0;
    // A bot's behavior ends only once this cue is down, and its countdown has just been stopped,
    // so it is lowered by hand.
    m_minigame->PrepareToBeStun = false;
}

}  // namespace QEL::Moonstruck
