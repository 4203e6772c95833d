/*
 * Moves hopping toads along queues of timed hops. A behaviour fills the queue; Step counts down
 * the wait, launches the next hop and pulls the toad down by hand until it is back at height 0. As
 * the last hop starts, OnPathEnd lets the behaviour queue more or mark itself finished, and the
 * toad's kind then picks what follows. A toad whose seek has ended may stand idle until restTimer
 * runs out and ResetBehaviour sends it wandering.
 */
#include "games/party/minigames/toads/TToad.h"

#include <algorithm>

#include "frameworks/pavo/app/SApplication.h"
#include "platform/animation/Animator.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/math/Quat.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace QEL::Toads {
namespace {

// Must be above 0: Step launches a hop just when a positive timer runs out, so a wait of 0 would
// leave the toad standing.
constexpr float kFirstWait = 0.01f;
constexpr float kWanderJitter = 0.5f;  // Seconds either way on a delayed wander hop.
constexpr float kMinZigzag = 0.15f, kMaxZigzag = 0.3f;
constexpr float kMinReach = 0.35f, kMaxReach = 0.65f;
constexpr float kResetRadius = 0.5f;
constexpr int kResetHops = 2;
constexpr int kDelayedWanderHops = 4;

// A missing behaviour is neither a finished wander nor a finished seek, so a toad without one is
// left alone.
bool IsFinishedWander(const TBehavior* behaviour) { return behaviour && behaviour->Finished && !behaviour->IsSeek(); }
bool IsFinishedSeek(const TBehavior* behaviour) { return behaviour && behaviour->Finished && behaviour->IsSeek(); }

}  // namespace

// Behaviours.

void TSeekBehavior::Begin() {
    // Width and side are drawn anew for each seek, so two seeks between the same points can take
    // different lines.
    const float width = engine::Random::Range(kMinZigzag, kMaxZigzag);
    const int side = engine::Random::Unit() < 0.5f ? 1 : -1;
    toad.SetMovePath(SeekPath(startPos, endPos, pathDuration, hopTime, width, side));
}

void TWanderBehavior::Begin() {
    hops = 0;
    Wander(false);
}

void TWanderBehavior::Wander(bool withDelay) {
    const engine::Vec2 p = engine::Random::InsideCircle();
    // With hopTime 1.5 a delayed hop waits between 1 and 2 seconds. hopTime has to stay above
    // kWanderJitter, or the wait could drop to 0 or below and the hop would not start.
    const float wait = withDelay ? hopTime + engine::Random::Range(-kWanderJitter, kWanderJitter) : kFirstWait;
    // Targets are measured from startPos, not from where the toad stands, so a long wander does
    // not drift away from its home.
    toad.SetMovePath({{startPos + engine::Vec3{p.x * wanderRadius, 0, p.y * wanderRadius}, wait}});
}

// Counts hops as they take off. With numberOfHops 2, the first call makes hops 1 and queues
// another, and the second makes it 2 and finishes while that hop is still in the air.
// INFINITE_HOPS is -1, which the first comparison can't satisfy, hence its own test.
void TWanderBehavior::OnPathEnd() {
    ++hops;
    if (hops < numberOfHops || numberOfHops == INFINITE_HOPS) {
        Wander(true);
    } else {
        Finished = true;
    }
}

// The toad.

void TToad::Describe(engine::Type<TToad>& type) {
    type.Field("fakeGravity", &TToad::fakeGravity)
        .Field("speedY", &TToad::speedY)
        .Field("isCenter", &TToad::isCenter)
        .Field("restTimer", &TToad::restTimer)
        .Field("m_colorCondition", &TToad::m_colorCondition)
        .Field("m_centerRadius", &TToad::m_centerRadius);
}

void TToad::OnCreate() {
    stopped = true;
    rbody = object().GetComponent<engine::Rigidbody>();
    if (rbody) rbody->freezeRotation = true;
    moveQueue.clear();
    model = object().FindChild("model");
}

void TToad::Attach(ToadHost& host) {
    game = &host;
    centerPos = host.GetCenterPos();
}

// The first behaviour is made here but not begun. Kinds that seek first read centerPos and the
// current position at this point, so Attach and the placing of the toad must come earlier.
void TToad::OnStart() { currentBehavior = FirstBehaviour(); }

void TToad::BeginBehaviour() {
    if (currentBehavior) currentBehavior->Begin();
}

void TToad::ShowModel(bool shown) {
    const engine::Ref<engine::SceneObject> mesh = model ? model->FindChild("Rana_mecanica") : nullptr;
    if (!mesh) return;
    if (const engine::Ref<engine::Renderer> renderer = mesh->GetComponent<engine::Renderer>())
        renderer->SetEnabled(shown);
}

void TToad::Show() {
    stopped = false;
    ShowModel(true);
}

void TToad::Hide() {
    stopped = true;
    ShowModel(false);
}

void TToad::Stop() {
    stopped = true;
    StopAllRoutines();
}

void TToad::SetMovePath(std::vector<TToadMoveItem> items) {
    // An empty path leaves the old queue and its timer as they were; front() below needs at least
    // one item.
    if (items.empty()) return;
    moveQueue.assign(items.begin(), items.end());
    moveTimer = moveQueue.front().waitTime;
}

// The velocity is set once per hop and not steered afterwards. It is worked out from the same
// fakeGravity that Step applies, so the two must stay in agreement for the toad to come down where
// intended.
void TToad::HopTo(engine::Vec3 target) {
    const Hop hop = HopTowards(transform().position(), target, speedY, fakeGravity);
    if (rbody) rbody->SetVelocity(hop.velocity);
    if (!model) return;
    model->transform().SetRotation(engine::Quat::Euler(0, hop.heading, 0));
    if (const engine::Ref<engine::Animator> animator = model->GetComponent<engine::Animator>())
        animator->Play("Frog_jump");
    if (const engine::Ref<engine::SceneObject> fx = object().FindChild("aniFxJumpToad")) {
        if (const engine::Ref<engine::ParticleSystem> particles = fx->GetComponent<engine::ParticleSystem>())
            particles->Play();
    }
}

void TToad::OnUpdate() {
    if (stopped || m_isPaused) {
        if (rbody) rbody->SetVelocity({});
        return;
    }
    // The cap is in milliseconds, so the frame time is converted for the comparison and then back
    // to seconds. A long frame therefore advances the toad by the cap at most.
    Step(std::min(engine::Time::Delta() * 1000, Pavo::SApplication::MAX_DELTA_TIME()) / 1000);
}

void TToad::Step(float t) {
    if (moveTimer > 0) {
        moveTimer -= t;
        if (moveTimer <= 0 && !moveQueue.empty()) {
            // Copied because pop_front destroys the item. With an empty queue, moveTimer is left
            // to OnPathEnd: a new path sets it again, and without one it stays at or below 0 and
            // no further hop starts.
            const TToadMoveItem hop = moveQueue.front();
            moveQueue.pop_front();
            HopTo(hop.target);
            if (moveQueue.empty()) {
                OnPathEnd();
            } else {
                moveTimer = moveQueue.front().waitTime;
            }
        }
    }
    if (restTimer > 0) {
        restTimer -= t;
        if (restTimer <= 0) {
            restTimer = 0;
            ResetBehaviour(1.5f);
        }
    }
    const engine::Vec3 at = transform().position();
    // Gravity acts just on a moving toad, so one at rest on height 0 stays there. A hop with
    // speedY 3 and fakeGravity 6 is back at 0 after about 1 second; the first step that finds it
    // below 0 puts it on the ground and clears its speed.
    if (at.y >= 0) {
        if (rbody && rbody->velocity() != engine::Vec3{}) {
            engine::Vec3 velocity = rbody->velocity();
            velocity.y -= fakeGravity * t;
            rbody->SetVelocity(velocity);
        }
    } else {
        transform().SetPosition({at.x, 0, at.z});
        if (rbody) rbody->SetVelocity({});
    }
}

void TToad::OnTriggerEnter(engine::Collider&) {
    if (game) game->OnToadChange(true, m_colorCondition);
}

void TToad::OnTriggerExit(engine::Collider&) {
    if (game) game->OnToadChange(false, m_colorCondition);
}

void TToad::OnPathEnd() {
    if (currentBehavior) currentBehavior->OnPathEnd();
}

// Destroys the old behaviour, so a behaviour must not cause this from inside its own methods. The
// kinds below call it after TToad::OnPathEnd has returned.
void TToad::Switch(std::unique_ptr<TBehavior> behaviour) {
    currentBehavior = std::move(behaviour);
    if (currentBehavior) currentBehavior->Begin();
}

std::unique_ptr<TBehavior> TToad::SeekToCentre(float pathDuration, float hopTime) {
    const engine::Vec3 from = transform().position();
    const engine::Vec3 to = CentreTarget(centerPos, from, engine::Random::Range(kMinReach, kMaxReach));
    return std::make_unique<TSeekBehavior>(*this, pathDuration, hopTime, from, to);
}

// After a finished seek nothing new is begun, so the toad stands until something else, such as
// restTimer, moves it on. An unfinished behaviour matches neither case, which lets callers use
// this after each path.
void TToad::AlternateBehaviour(float pathDuration, float hopTime) {
    if (IsFinishedSeek(currentBehavior.get())) {
        if (game) game->CheckCenterToads();
    } else if (IsFinishedWander(currentBehavior.get())) {
        Switch(SeekToCentre(pathDuration, hopTime));
    }
}

void TToad::ResetBehaviour(float hopTime) {
    const engine::Vec3 home = ResetHome(centerPos, engine::Random::InsideCircle(), m_centerRadius);
    Switch(std::make_unique<TWanderBehavior>(*this, hopTime, kResetRadius, kResetHops, home));
}

// The kinds.

void TSeekerToad::Describe(engine::Type<TSeekerToad>& type) {
    type.Base<TToad>().Field("pathDuration", &TSeekerToad::pathDuration).Field("hopTime", &TSeekerToad::hopTime);
}

// The base call comes first because it is what marks the behaviour finished, which the next line
// tests.
void TSeekerToad::OnPathEnd() {
    TToad::OnPathEnd();
    AlternateBehaviour(pathDuration, hopTime);
}

void TDelayedSeekerToad::Describe(engine::Type<TDelayedSeekerToad>& type) {
    type.Base<TToad>()
        .Field("hopTime", &TDelayedSeekerToad::hopTime)
        .Field("wanderRadius", &TDelayedSeekerToad::wanderRadius)
        .Field("pathDuration", &TDelayedSeekerToad::pathDuration);
}

std::unique_ptr<TBehavior> TDelayedSeekerToad::FirstBehaviour() {
    return std::make_unique<TWanderBehavior>(*this, hopTime, wanderRadius, kDelayedWanderHops, transform().position());
}

void TDelayedSeekerToad::OnPathEnd() {
    TToad::OnPathEnd();
    // Until the first seek ends, the toad goes from its four opening hops to a seek. That seek's
    // end sets the flag and reports to the host, and later paths take this line.
    if (alreadyReachedCenter) return AlternateBehaviour(pathDuration, hopTime);
    if (IsFinishedWander(currentBehavior.get())) {
        Switch(SeekToCentre(pathDuration, hopTime));
    } else if (IsFinishedSeek(currentBehavior.get())) {
        alreadyReachedCenter = true;
        AlternateBehaviour(pathDuration, hopTime);
    }
}

void TSeekerAndBackToad::Describe(engine::Type<TSeekerAndBackToad>& type) {
    type.Base<TToad>()
        .Field("path1Duration", &TSeekerAndBackToad::path1Duration)
        .Field("path2Duration", &TSeekerAndBackToad::path2Duration)
        .Field("hopTime", &TSeekerAndBackToad::hopTime)
        .Field("wanderRadius", &TSeekerAndBackToad::wanderRadius);
}

std::unique_ptr<TBehavior> TSeekerAndBackToad::FirstBehaviour() {
    startPos = transform().position();
    return SeekToCentre(path1Duration, hopTime);
}

void TSeekerAndBackToad::OnPathEnd() {
    TToad::OnPathEnd();
    // A wander that still has hops to make has just refilled the queue here, so the sequence must
    // not move on.
    if (!currentBehavior || !currentBehavior->Finished) return;
    if (behaviorIndex == 0) {
        // The path ends as its last hop takes off, so the position read here is that hop's
        // starting point, not its landing.
        Switch(std::make_unique<TSeekBehavior>(*this, path2Duration, hopTime, transform().position(), startPos));
    } else if (behaviorIndex == 1) {
        Switch(
            std::make_unique<TWanderBehavior>(*this, hopTime, wanderRadius, TWanderBehavior::INFINITE_HOPS, startPos));
    } else {
        // An endless wander does not finish, so this is reached once another behaviour has
        // replaced it, such as the two hops from ResetBehaviour; the toad then stands still.
        return;
    }
    ++behaviorIndex;
}

void TWandererToad::Describe(engine::Type<TWandererToad>& type) {
    type.Base<TToad>().Field("hopTime", &TWandererToad::hopTime).Field("wanderRadius", &TWandererToad::wanderRadius);
}

// The home is where the toad stands when the component starts. This wander refills its own queue
// after each hop, so the kind needs no OnPathEnd of its own.
std::unique_ptr<TBehavior> TWandererToad::FirstBehaviour() {
    return std::make_unique<TWanderBehavior>(*this, hopTime, wanderRadius, TWanderBehavior::INFINITE_HOPS,
                                             transform().position());
}

}  // namespace QEL::Toads
