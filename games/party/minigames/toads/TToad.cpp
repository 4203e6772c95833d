#include "games/party/minigames/toads/TToad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frameworks/pavo/app/SApplication.h"
#include "frameworks/pavo/util/Common.h"
#include "games/party/core/BaseMinigame.h"
#include "platform/core/Time.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace QEL::Toads {
namespace {

constexpr float kTiny = 0.00001f;
constexpr float kRestHopTime = 1.5f;  // A reset's wander, when the host's rest runs out.
constexpr float kResetRadius = 0.5f;  // A reset wander's reach, and how far inside the zone's edge it is.
constexpr int kResetHops = 2;
constexpr float kCenterMin = 0.35f, kCenterMax = 0.65f;  // How far from the centre a seek ends.
constexpr int kDelayedWanderHops = 4;

engine::Vec3 Horizontal(engine::Vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

void TToad::Describe(engine::Type<TToad>& type) {
    type.Field("fakeGravity", &TToad::fakeGravity)
        .Field("speedY", &TToad::speedY)
        .Field("isCenter", &TToad::isCenter)
        .Field("restTimer", &TToad::restTimer)
        .Field("m_colorCondition", &TToad::m_colorCondition)
        .Field("m_centerRadius", &TToad::m_centerRadius)
        .Method("Show", &TToad::Show)
        .Method("Hide", &TToad::Hide)
        .Method("Stop", &TToad::Stop);
}

void TToad::OnCreate() {
    m_stopped = true;
    if (BaseMinigame* game = BaseMinigame::instance(); game && dynamic_cast<ToadHost*>(game)) SetHost(*game);
    rbody = object().GetComponent<engine::Rigidbody>();
    if (rbody) rbody->freezeRotation = true;
    m_moveQueue.clear();
    model = transform().Find("model");
}

void TToad::SetHost(engine::Object& host) {
    m_host = host;
    if (const ToadHost* found = Host()) centerPos = found->GetCenterPos();
}

ToadHost* TToad::Host() const { return dynamic_cast<ToadHost*>(m_host.Get()); }

void TToad::SetBehavior(std::unique_ptr<TBehavior> behavior) { m_currentBehavior = std::move(behavior); }

void TToad::BeginBehaviour() {
    if (m_currentBehavior) m_currentBehavior->Begin();
}

void TToad::Show() {
    m_stopped = false;
    if (const auto body = model ? model->Find("Rana_mecanica") : nullptr) {
        if (const auto renderer = body->object().GetComponent<engine::Renderer>()) renderer->SetEnabled(true);
    }
}

void TToad::Hide() {
    m_stopped = true;
    if (const auto body = model ? model->Find("Rana_mecanica") : nullptr) {
        if (const auto renderer = body->object().GetComponent<engine::Renderer>()) renderer->SetEnabled(false);
    }
}

void TToad::Stop() {
    m_stopped = true;
    StopAllRoutines();
}

void TToad::SetMovePath(std::vector<TToadMoveItem> items) {
    if (items.empty()) return;
    m_moveQueue.assign(items.begin(), items.end());
    moveTimer = m_moveQueue.front().waitTime;
}

void TToad::OnUpdate() {
    if (m_stopped || m_isPaused) {
        if (rbody) rbody->SetVelocity({});
        return;
    }
    float ms = engine::Time::Delta() * 1000;
    if (const float cap = Pavo::SApplication::MAX_DELTA_TIME(); cap > 0) ms = std::min(ms, cap);
    const float t = ms / 1000;
    StepHops(t);
    if (restTimer > 0) {
        restTimer -= t;
        if (restTimer <= 0) {
            restTimer = 0;
            ResetBehaviour(kRestHopTime);
        }
    }
    if (!rbody) return;
    engine::Vec3 at = transform().position();
    if (at.y >= 0) {
        engine::Vec3 velocity = rbody->velocity();
        if (velocity != engine::Vec3{}) {
            velocity.y -= fakeGravity * t;
            rbody->SetVelocity(velocity);
        }
    } else {
        at.y = 0;  // It has landed.
        transform().SetPosition(at);
        rbody->SetVelocity({});
    }
}

void TToad::StepHops(float t) {
    if (moveTimer <= 0) return;
    moveTimer -= t;
    if (moveTimer > 0 || m_moveQueue.empty()) return;
    const engine::Vec3 target = m_moveQueue.front().target;
    m_moveQueue.pop_front();
    HopTo(target);
    if (m_moveQueue.empty()) {
        OnPathEnd();
    } else {
        moveTimer = m_moveQueue.front().waitTime;
    }
}

void TToad::HopTo(engine::Vec3 target) {
    const engine::Vec3 at = transform().position();
    const engine::Vec3 way = Horizontal(target - at);
    const float length = way.Length();
    const engine::Vec3 d = length > kTiny ? way / length : engine::Vec3{};
    const float flight = fakeGravity != 0 ? 2 * speedY / fakeGravity : 0;
    const float reach = flight > 0 ? length / flight : 0;
    if (rbody) rbody->SetVelocity({d.x * reach, speedY, d.z * reach});
    if (!model) return;
    const float yaw = std::atan2(d.x, d.z) * 180 / std::numbers::pi_v<float>;
    model->SetRotation(engine::Quat::Euler({0, yaw, 0}));
    if (const auto animator = model->object().GetComponent<engine::Animator>();
        animator && animator->HasState("Frog_jump"))
        animator->Play("Frog_jump");
    if (const auto fx = transform().Find("aniFxJumpToad")) {
        if (const auto particles = fx->object().GetComponent<engine::ParticleSystem>()) particles->Play();
    }
}

void TToad::SeekToCenter(float pathDuration, float hopTime) {
    const engine::Vec3 at = transform().position();
    const engine::Vec3 away = at - centerPos;
    const float length = away.Length();
    const engine::Vec3 u = length < kTiny ? engine::Vec3{} : away / length;
    const engine::Vec3 end = centerPos + u * Pavo::Common::Random(kCenterMin, kCenterMax);
    SetBehavior(std::make_unique<TSeekBehavior>(*this, pathDuration, hopTime, at, end));
}

void TToad::AlternateBehaviour(float pathDuration, float hopTime) {
    if (!m_currentBehavior || !m_currentBehavior->Finished()) return;
    if (dynamic_cast<TSeekBehavior*>(m_currentBehavior.get())) {
        if (ToadHost* host = Host()) host->CheckCenterToads();
        return;
    }
    if (dynamic_cast<TWanderBehavior*>(m_currentBehavior.get())) {
        SeekToCenter(pathDuration, hopTime);
        BeginBehaviour();
    }
}

void TToad::ResetBehaviour(float hopTime) {
    const engine::Vec2 p = InsideUnitDisc();
    const float length = p.Length();
    const engine::Vec2 v = length < kTiny ? engine::Vec2{} : p / length;
    const engine::Vec3 home = centerPos + engine::Vec3{v.x, 0, v.y} * (m_centerRadius - kResetRadius);
    SetBehavior(std::make_unique<TWanderBehavior>(*this, hopTime, kResetRadius, kResetHops, home));
    BeginBehaviour();
}

void TToad::OnPathEnd() {
    if (m_currentBehavior) m_currentBehavior->OnPathEnd();
}

void TToad::OnTriggerEnter(engine::Collider&) {
    if (ToadHost* host = Host()) host->OnToadChange(true, m_colorCondition);
}

void TToad::OnTriggerExit(engine::Collider&) {
    if (ToadHost* host = Host()) host->OnToadChange(false, m_colorCondition);
}

// The kinds.

void TSeekerToad::Describe(engine::Type<TSeekerToad>& type) {
    type.Field("pathDuration", &TSeekerToad::pathDuration).Field("hopTime", &TSeekerToad::hopTime);
}

void TSeekerToad::CreateFirstBehaviour() { SeekToCenter(pathDuration, hopTime); }

void TSeekerToad::OnPathEnd() {
    TToad::OnPathEnd();
    AlternateBehaviour(pathDuration, hopTime);
}

void TDelayedSeekerToad::Describe(engine::Type<TDelayedSeekerToad>& type) {
    type.Field("hopTime", &TDelayedSeekerToad::hopTime)
        .Field("wanderRadius", &TDelayedSeekerToad::wanderRadius)
        .Field("pathDuration", &TDelayedSeekerToad::pathDuration)
        .Field("alreadyReachedCenter", &TDelayedSeekerToad::alreadyReachedCenter);
}

void TDelayedSeekerToad::CreateFirstBehaviour() {
    SetBehavior(
        std::make_unique<TWanderBehavior>(*this, hopTime, wanderRadius, kDelayedWanderHops, transform().position()));
}

void TDelayedSeekerToad::OnPathEnd() {
    TToad::OnPathEnd();
    TBehavior* current = currentBehavior();
    if (!alreadyReachedCenter && current && current->Finished()) {
        if (dynamic_cast<TWanderBehavior*>(current)) {
            SeekToCenter(pathDuration, hopTime);
            BeginBehaviour();
            return;
        }
        alreadyReachedCenter = true;
    }
    if (alreadyReachedCenter) AlternateBehaviour(pathDuration, hopTime);
}

void TSeekerAndBackToad::Describe(engine::Type<TSeekerAndBackToad>& type) {
    type.Field("path1Duration", &TSeekerAndBackToad::path1Duration)
        .Field("path2Duration", &TSeekerAndBackToad::path2Duration)
        .Field("hopTime", &TSeekerAndBackToad::hopTime)
        .Field("wanderRadius", &TSeekerAndBackToad::wanderRadius)
        .Field("startPos", &TSeekerAndBackToad::startPos);
}

void TSeekerAndBackToad::CreateFirstBehaviour() {
    startPos = transform().position();
    SeekToCenter(path1Duration, hopTime);
}

void TSeekerAndBackToad::OnPathEnd() {
    TToad::OnPathEnd();
    if (!currentBehavior() || !currentBehavior()->Finished()) return;
    if (behaviorIndex == 0) {
        SetBehavior(std::make_unique<TSeekBehavior>(*this, path2Duration, hopTime, transform().position(), startPos));
    } else if (behaviorIndex == 1) {
        SetBehavior(
            std::make_unique<TWanderBehavior>(*this, hopTime, wanderRadius, TWanderBehavior::INFINITE_HOPS, startPos));
    } else {
        return;
    }
    ++behaviorIndex;
    BeginBehaviour();
}

void TWandererToad::Describe(engine::Type<TWandererToad>& type) {
    type.Field("hopTime", &TWandererToad::hopTime).Field("wanderRadius", &TWandererToad::wanderRadius);
}

void TWandererToad::CreateFirstBehaviour() {
    SetBehavior(std::make_unique<TWanderBehavior>(*this, hopTime, wanderRadius, TWanderBehavior::INFINITE_HOPS,
                                                  transform().position()));
}

}  // namespace QEL::Toads
