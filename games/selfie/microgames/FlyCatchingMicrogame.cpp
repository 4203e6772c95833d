/*
 * Aims a tongue by the turn of the head and shoots it when the mouth opens, to catch flies against
 * a clock. updateFromFaceData drives it: it sets the target from the yaw, moves the tip, runs the
 * clock and the spawning, then fits the model between root and tip. A catch arrives separately,
 * when the tongue's trigger meets a fly and calls CatchFly. Spawned flies are tracked in
 * m_spawnedFlys so that an inactive round or EndGame can clear them.
 */
#include "games/selfie/microgames/FlyCatchingMicrogame.h"

#include <algorithm>

#include "container/Debug.h"
#include "games/selfie/microgames/TorviMicrogame.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/math/Math.h"
#include "platform/core/math/Quat.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"

namespace Selfie {
namespace {
constexpr float kYawToSideways = 0.2f;  ///< Units of target offset per degree of yaw.
// The tip counts as arrived within this distance, so it need not land exactly on the target.
constexpr float kReachedTarget = 0.05f;
constexpr float kTongueOut = 0.1f;  ///< Shorter than this, no tongue shows.
constexpr int kFlyPoints = 10;
constexpr float kCaughtFlySeconds = 0.2f;

engine::Ref<engine::Camera> SharedCamera(const std::string& name) {
    const engine::Ref<engine::SceneObject> found = SharedObjectInventory::Lookup(name);
    return found ? found->GetComponent<engine::Camera>() : nullptr;
}
}  // namespace

namespace FrogTongue {

// Negating first mirrors the turn, then the wrap gives (-180, 180]: 350 becomes 10, and 30 becomes
// 330, then -30.
float YawOf(float eulerY) {
    const float turned = engine::Math::Repeat(-eulerY, 360);
    return turned > 180 ? turned - 360 : turned;
}

// Only x moves: a yaw of 10 shifts the target 2 units sideways.
engine::Vec3 TargetFor(engine::Vec3 straightTarget, float yaw) {
    return {straightTarget.x + yaw * kYawToSideways, straightTarget.y, straightTarget.z};
}

}  // namespace FrogTongue

void FlyCatchingMicrogame::Describe(engine::Type<FlyCatchingMicrogame>& type) {
    type.Base<FaceController>()
        .Field("maxTime", &FlyCatchingMicrogame::maxTime)
        .Field("m_logo", &FlyCatchingMicrogame::m_logo)
        .Field("m_titleText", &FlyCatchingMicrogame::m_titleText)
        .Field("m_subText", &FlyCatchingMicrogame::m_subText)
        .Field("m_scoreDisplayTime", &FlyCatchingMicrogame::m_scoreDisplayTime)
        .Field("m_tongue", &FlyCatchingMicrogame::m_tongue)
        .Field("m_tongueModel", &FlyCatchingMicrogame::m_tongueModel)
        .Field("m_tongueRoot", &FlyCatchingMicrogame::m_tongueRoot)
        .Field("m_toungeScale", &FlyCatchingMicrogame::m_toungeScale)
        .Field("m_tongueSpeed", &FlyCatchingMicrogame::m_tongueSpeed)
        .Field("m_tongueRetractSpeed", &FlyCatchingMicrogame::m_tongueRetractSpeed)
        .Field("m_flies", &FlyCatchingMicrogame::m_flies)
        .Field("m_flySpawnSpeed", &FlyCatchingMicrogame::m_flySpawnSpeed)
        .Field("m_tongueTarget", &FlyCatchingMicrogame::m_tongueTarget)
        .Field("m_maxHeadDist", &FlyCatchingMicrogame::m_maxHeadDist)
        .Field("m_sFX_Source", &FlyCatchingMicrogame::m_sFX_Source)
        .Field("m_sfx_Tongue", &FlyCatchingMicrogame::m_sfx_Tongue)
        .Field("m_SFXPitchRange", &FlyCatchingMicrogame::m_SFXPitchRange)
        .Field("m_toofarVo", &FlyCatchingMicrogame::m_toofarVo)
        .Field("m_hasTutorial", &FlyCatchingMicrogame::m_hasTutorial)
        .Field("m_minigameUI", &FlyCatchingMicrogame::m_minigameUI)
        .Method("CatchFly", &FlyCatchingMicrogame::CatchFly);
}

void FlyCatchingMicrogame::Init() {
    m_hudCamera = SharedCamera("HUD Camera");
    m_midCamera = SharedCamera("MIDGROUND Camera");
    time = maxTime;
    m_score = 0;
    if (!m_minigameUIInstance) return;
    m_bar = m_minigameUIInstance->GetTimer();
    m_scorePanel = m_minigameUIInstance->GetScorePanel();
    const engine::Ref<UIGameobjectRefs> refs = m_minigameUIInstance->object().GetComponent<UIGameobjectRefs>();
    // The first entry in the refs must be the come-closer text; with no entries the prompt is
    // skipped.
    GetCloserTxt = refs && !refs->gameObjects.empty() ? refs->gameObjects.front() : nullptr;
}

void FlyCatchingMicrogame::updateFromFaceData(const FaceData& face) {
    const float yaw = FrogTongue::YawOf(transform().eulerAngles().y);
    Debug::Log(std::to_string(yaw));
    m_tongueTargetOffset = FrogTongue::TargetFor(m_tongueTarget, yaw);
    // m_shouldScore is a latch: one opening fires one shot, and the mouth must close before the
    // next. Closing early does not call the tongue back, as m_tongueActive stays set until the tip
    // arrives.
    if (!face.isMouthOpen()) {
        m_shouldScore = true;
    } else if (m_shouldScore) {
        m_tongueActive = true;
        m_shouldScore = false;
    }
    const float delta = engine::Time::Delta();
    // Runs whether or not the round is active, so a tongue left out still returns.
    MoveTongue(delta);
    if (m_active)
        RunClock(face, delta);
    else if (!m_spawnedFlys.empty())
        DestroyFlies();
    StretchTongueModel();
}

// MoveTowards caps the step at delta times speed: 0.02 at speed 10 moves at most 0.2. The target
// is recomputed before this call, so an outgoing tip follows the head; arrival clears the flag and
// the next call starts the retreat.
void FlyCatchingMicrogame::MoveTongue(float delta) {
    if (!m_tongue) return;
    engine::Transform& tip = m_tongue->transform();
    if (m_tongueActive) {
        tip.SetPosition(engine::MoveTowards(tip.position(), m_tongueTargetOffset, delta * m_tongueSpeed));
        if (engine::Distance(tip.position(), m_tongueTargetOffset) < kReachedTarget) m_tongueActive = false;
    } else if (m_tongueRoot) {
        tip.SetPosition(
            engine::MoveTowards(tip.position(), m_tongueRoot->transform().position(), delta * m_tongueRetractSpeed));
    }
}

void FlyCatchingMicrogame::RunClock(const FaceData& face, float delta) {
    if (face.scale <= m_maxHeadDist) {
        // Too far: the clock and the flies wait, and a voice asks to come closer.
        if (GetCloserTxt) GetCloserTxt->SetActive(true);
        // The source's clip doubles as a memory that the voice has played: it speaks again only
        // after another clip, such as the tongue's, has taken its place.
        if (m_sFX_Source && m_toofarVo && m_sFX_Source->clip() != m_toofarVo) {
            m_sFX_Source->SetClip(m_toofarVo);
            // PlaySFX leaves its random pitch on the shared source, so the voice sets it back.
            m_sFX_Source->pitch = 1;
            m_sFX_Source->Play();
        }
        return;
    }
    if (GetCloserTxt) GetCloserTxt->SetActive(false);
    if (time > 0) {
        time -= delta;
        if (m_scorePanel) m_scorePanel->SetScore(m_score);
        if (m_bar) m_bar->value = time / maxTime;
    } else {
        // The spawn check below still runs on this last frame; a fly it adds goes with the next
        // update, which finds m_active false.
        m_active = false;
        ShowScore();
    }
    const float now = engine::Time::Now();
    // The value is a gap in seconds: at 2, a fly spawned at 10 is followed just after 12.
    // lastBugTime stands still while the face is too far, so coming back after a long pause spawns
    // one at once.
    if (now - m_flySpawnSpeed > lastBugTime) {
        lastBugTime = now;
        SpawnBug();
    }
}

void FlyCatchingMicrogame::StretchTongueModel() {
    if (!m_tongueModel || !m_tongueRoot || !m_tongue) return;
    const engine::Vec3 root = m_tongueRoot->transform().position();
    const float out = engine::Distance(root, m_tongue->transform().position());
    if (out <= kTongueOut) return m_tongueModel->SetActive(false);
    m_tongueModel->SetActive(true);
    engine::Transform& model = m_tongueModel->transform();
    // The model's z axis lies on the line through root and target, and z alone is stretched:
    // m_toungeScale 0.5 at distance 4 gives 2.
    model.SetRotation(engine::Quat::LookRotation(root - m_tongueTargetOffset));
    const engine::Vec3 scale = model.localScale();
    model.SetLocalScale({scale.x, scale.y, m_toungeScale * out});
    PlaySFX(m_sfx_Tongue);
}

void FlyCatchingMicrogame::SpawnBug() {
    if (m_flies.empty()) return;
    const engine::Ref<engine::SceneObject>& pick =
        m_flies.at(engine::Random::Range(0, static_cast<int>(m_flies.size())));
    if (pick) m_spawnedFlys.push_back(engine::Clone(*pick));
}

// The replacement comes at once and leaves lastBugTime alone, so catches add flies on top of the
// timed ones.
void FlyCatchingMicrogame::CatchFly() {
    m_score += kFlyPoints;
    if (m_scorePanel) m_scorePanel->SetScore(m_score);
    SpawnBug();
}

void FlyCatchingMicrogame::PlaySFX(const engine::Ref<engine::AudioClip>& clip) {
    if (!m_sFX_Source || !clip) return;
    m_sFX_Source->SetClip(clip);
    m_sFX_Source->pitch = engine::Random::Range(m_SFXPitchRange.x, m_SFXPitchRange.y);
    m_sFX_Source->Play();
}

void FlyCatchingMicrogame::ShowScore() {
    if (!m_minigameUIInstance) return;
    if (m_scorePanel) m_scorePanel->Deactivate();
    if (const engine::Ref<UIFinalScorePanel> panel = m_minigameUIInstance->GetFinalScorePanel())
        panel->ShowScore(m_score);
}

void FlyCatchingMicrogame::EndGame() { DestroyFlies(); }

// Flies also destroy themselves, after their animation or a catch, so entries can outlast them and
// each is checked before Destroy.
void FlyCatchingMicrogame::DestroyFlies() {
    for (const engine::Ref<engine::SceneObject>& fly : m_spawnedFlys)
        if (fly) engine::Destroy(*fly);
    m_spawnedFlys.clear();
}

void FlyCatchingMicrogame_Fly::Describe(engine::Type<FlyCatchingMicrogame_Fly>& type) {
    type.Field("m_animatior", &FlyCatchingMicrogame_Fly::m_animatior)
        .Field("m_numAnimations", &FlyCatchingMicrogame_Fly::m_numAnimations)
        .Method("AnimationEnd", &FlyCatchingMicrogame_Fly::AnimationEnd);
}

void FlyCatchingMicrogame_Fly::OnStart() {
    // The upper bound is exclusive, hence the + 1: with m_numAnimations 3 the draw is 0, 1, 2 or
    // 3.
    if (m_animatior) m_animatior->SetInteger("Animation", engine::Random::Range(0, m_numAnimations + 1));
}

// A fly that leaves this way brings no points and no replacement.
void FlyCatchingMicrogame_Fly::AnimationEnd() { engine::Destroy(object()); }

void FlyCatchingMicrogame_Tongue::Describe(engine::Type<FlyCatchingMicrogame_Tongue>& type) {
    type.Field("m_parentMicrogame", &FlyCatchingMicrogame_Tongue::m_parentMicrogame)
        .Field("m_sFX_Source", &FlyCatchingMicrogame_Tongue::m_sFX_Source)
        .Field("m_sfx_catch", &FlyCatchingMicrogame_Tongue::m_sfx_catch);
}

void FlyCatchingMicrogame_Tongue::OnTriggerEnter(engine::Collider& other) {
    engine::SceneObject& fly = other.object();
    const engine::Ref<FlyCatchingMicrogame_Fly> caught = fly.GetComponent<FlyCatchingMicrogame_Fly>();
    if (!caught) return;
    if (m_parentMicrogame) m_parentMicrogame->CatchFly();
    // With its animator off, the fly rides the tongue as its child until the delayed Destroy takes
    // it 0.2 seconds later.
    if (caught->m_animatior) caught->m_animatior->SetEnabled(false);
    fly.transform().SetParent(transform());
    engine::Destroy(fly, kCaughtFlySeconds);
    if (m_sFX_Source && m_sfx_catch) {
        m_sFX_Source->SetClip(m_sfx_catch);
        m_sFX_Source->Play();
    }
}

}  // namespace Selfie
