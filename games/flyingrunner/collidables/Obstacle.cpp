/*
 * Places obstacles in lanes, moves the flying kind and hides those the camera has left behind.
 * `Initialize` sets position and speed and shows the object; from then on `OnUpdate` moves and
 * hides it, while `Collide` answers a hit. Animation goes through `Play`, which the snowfall kind
 * shares.
 */
#include "games/flyingrunner/collidables/Obstacle.h"

#include "frameworks/qzv/Cloud.h"
#include "frameworks/qzv/random/Random.h"
#include "games/flyingrunner/app/JetvaneSoundManager.h"
#include "games/flyingrunner/app/Motion.h"
#include "games/flyingrunner/app/Names.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Type.h"

namespace Jetvane {

using namespace engine;

namespace {
constexpr float kPieSpeed = 5;
constexpr float kPieSpeedPerLevel = 0.5f;
constexpr float kHiddenBehindCamera = 3;
}  // namespace

void Obstacle::Describe(Type<Obstacle>& type) { type.Field("type", &Obstacle::type); }

void Obstacle::Initialize(float zPos, LANE lane) {
    Vec3 place = LaneData::GetPositionForLane(lane).WithZ(zPos);
    // A column ignores its lane's row and stands at the centre height; a bar, below, keeps its row
    // but is centred across the lanes.
    if (type == OBSTACLE_TYPE::TALL) place.y = LaneData::kCenterHeight;
    if (type == OBSTACLE_TYPE::WIDE) place.x = 0;
    if (type == OBSTACLE_TYPE::PIE) {
        // Negative, as it flies against the forward axis: at level 4 this gives -5 - 0.5 * 4 = -7
        // units a second.
        velocityZ = -kPieSpeed - kPieSpeedPerLevel * float(QZV::Cloud::GetInt(CLOUD::INT_LEVEL));
        rotationSpeed = QZV::Random::RandomFloat(200, 400);
    }
    transform().SetLocalPosition(place);
    object().SetActive(true);
    Play("idle");
}

void Obstacle::Collide() {
    Play("hit");
    // Other kinds stay in place after a hit; a pie is used up and handed back through its return
    // function.
    if (type != OBSTACLE_TYPE::PIE) return;
    JetvaneSoundManager::PlayEffect("hit_splat");
    Dispose();
}

void Obstacle::Play(std::string_view state) const {
    if (const Ref<Animator> animator = GetComponent<Animator>()) animator->Play(state);
}

void Obstacle::OnUpdate() {
    if (type == OBSTACLE_TYPE::PIE) {
        const float dt = StepTime();
        transform().SetPosition(transform().position() + Vec3::Forward * (velocityZ * dt));
        transform().Rotate({-rotationSpeed * dt, 0, 0});
    }
    // Looked up on first need and kept; the search is repeated while there is no camera.
    if (!camera) camera = SceneObject::Find("Main Camera");
    if (camera && transform().position().z < camera->transform().position().z - kHiddenBehindCamera) {
        // Hiding is not disposal: the return function isn't called here, and `Initialize` shows
        // the object again.
        object().SetActive(false);
    }
}

void ObstacleSnowfall::StartFall() {
    // One that is already hidden, for instance because the camera has passed it, stays as it was.
    if (!object().activeSelf()) return;
    isFalling = true;
    if (const Ref<AudioSource> sound = GetComponent<AudioSource>()) sound->playOnAwake = true;
    Play("snow_fall");
}

}  // namespace Jetvane
