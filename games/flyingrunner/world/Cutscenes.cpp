/*
 * Scripts the camera, player and boss plane through the game's set scenes. Each scene is a list of
 * timed actions handed to Play, and the small factory methods at the end build those actions as
 * lambdas that run only when their moment comes. Movement and blur are tweens on a separate
 * tweener, some started along with the scene and some by its actions. Update drives both, so
 * nothing advances unless it is called. A plane in the cast switches the intro and the win to
 * their own versions.
 */
#include "games/flyingrunner/world/Cutscenes.h"

#include "games/flyingrunner/bosses/BossPlane.h"
#include "games/flyingrunner/effects/RadialBlurEffect.h"
#include "games/flyingrunner/player/Player.h"

namespace Jetvane {

using namespace engine;

namespace {
constexpr float kRestingBlur = 0.1f;
constexpr float kAboveTheClouds = LaneData::kCenterHeight + LaneData::BONUS_MODE_HEIGHT;
constexpr float kSetpieceSeconds = 4;
}  // namespace

void Cutscenes::Intro() {
    if (cast.plane) return PlaneIntro();
    Play(kIntroSeconds, {{1, Follow(0.5f, {0, -0.25f, -4})}, {2, Normal()}});
}

// Needs cast.plane, which Intro checks first. The plane's first move starts at 1 and takes 2
// seconds, so it is in place at 3, when the camera turns to it. At 4 the view narrows from 70 to
// 10 together with the flyby and the blur.
void Cutscenes::PlaneIntro() {
    const Ref<SceneObject> sight = cast.plane->pointOfInterest;
    Play(kPlaneIntroSeconds, {
                                 {1, Follow(0.5f, {0, -0.25f, -4})},
                                 {1, MovePlane(2, {5, 2, 1}, QZV::Ease::BackOut)},
                                 {2, [this] { cast.camera->ScreenShake(0.5f); }},
                                 {3, Focus(0.75f, {-1.5f, 1, -2}, sight, 70, 0.25f)},
                                 {4, [this] { cast.plane->PlayFlybyAnim(); }},
                                 {4, Focus(0.5f, {-1.5f, 1, -2}, sight, 10, 1)},
                                 {4, Blur(0.75f)},
                                 {5.75f, MovePlane(2, {0, 4, BossPlane::IDEAL_DISTANCE}, QZV::Ease::BackInOut)},
                                 {6, Focus(1, {0, -0.25f, -6}, sight, 70)},
                                 {7, [this] { cast.plane->StartLevel(); }},
                             });
}

void Cutscenes::ToBonus() {
    // The delay matches the Burst below, so the climb starts with the thrust at 2.1 and ends at 5.
    // Change the two together; the other scenes that lift the player pair them the same way.
    LiftPlayer(kAboveTheClouds, 2.9f, 2.1f, QZV::Ease::Out);
    Play(kToBonusSeconds, {
                              {0.1f, Spin(0.25f, {-1, -0.25f, 3}, {}, {0.5f, 0, 0.5f})},
                              {0.75f, Target(0.5f, {0.5f, -1, 3})},
                              {2.1f, Burst()},
                              {2.1f, Target(0.1f, {0.5f, -3, 3})},
                              {2.3f, Clouds()},
                              {2.3f, Spin(0.25f, {0, -0.25f, 4}, {0.5f, 0.25f, 0.5f}, {0.2f, 0.1f, 0.2f})},
                              {4, Target(1, {0, 0, -8})},
                          });
}

void Cutscenes::FromBonus() {
    // The dive has its thrust even if a power-up replaces the camera work.
    tweener.Timer(3.1f).OnComplete({this, &Cutscenes::DoTransitionBoost});
    // Here the lift goes down, back to the height of the lanes, from 3.1 to 7 seconds.
    LiftPlayer(LaneData::kCenterHeight, 3.9f, 3.1f, QZV::Ease::Out);
    Play(kFromBonusSeconds, {
                                {0.1f, Target(0.5f, {0.1f, 3, -3})},
                                {3.1f, Burst()},
                                {3.3f, Clouds()},
                                {3.3f, Spin(0.25f, {0, -0.25f, 4}, {0, 0.25f, 0}, {0.2f, -0.1f, 0.2f})},
                                {6, Target(1, {0, 0, -8})},
                            });
}

void Cutscenes::Win(Ref<SceneObject> sight) {
    // Comes before the plane check so that both versions of the win share the climb, which runs
    // from 4.1 to 6 seconds. The plane version looks at the plane's own point of interest and
    // ignores `sight`.
    LiftPlayer(kAboveTheClouds, 1.9f, 4.1f, QZV::Ease::CubicInOut);
    if (cast.plane) return PlaneWin();
    Play(kWinSeconds, {
                          {0, Focus(0.75f, {-1, 1, -3}, sight, 40)},
                          {2, Target(0.5f, {0, -2, -4})},
                          {4.1f, Burst()},
                          {4.1f, Target(0.25f, {0.5f, -8, -8}, 100)},
                          {4.35f, Clouds()},
                          {4.35f, Spin(1, {0, -0.25f, 4}, {0, 0.25f, 0}, {0.1f, 0, 0.1f})},
                      });
}

// The plane's quarter-second move at 4.1 ends at 4.35, just as its next one begins. Both ask for a
// pitch of -20, so the plane holds its tilt from one to the other.
void Cutscenes::PlaneWin() {
    Play(kWinSeconds, {
                          {0, [this] { cast.plane->EndCutscene(); }},
                          {0, [this] { cast.plane->PlayDefeatAnim(); }},
                          {0, MovePlane(3, {5, 2, 1}, QZV::Ease::BackOut)},
                          {0, Focus(0.75f, {-2, 1, -2}, cast.plane->pointOfInterest, 30)},
                          {2, Target(0.5f, {0, -2, -4})},
                          {4.1f, Burst()},
                          {4.1f, Target(0.25f, {0.5f, -8, -8}, 100)},
                          {4.1f, MovePlane(0.25f, {4, -10, -10}, QZV::Ease::Out, -20)},
                          {4.35f, Clouds()},
                          {4.35f, Spin(1, {0, -0.25f, 6}, {0, 0.25f, 0}, {0.1f, 0, 0.1f})},
                          {4.35f, MovePlane(4, {4, -3, 1}, QZV::Ease::InOut, -20)},
                      });
}

void Cutscenes::Lose() {
    LiftPlayer(kAboveTheClouds, 3, 2, QZV::Ease::CubicInOut);
    Play(kLoseSeconds, {
                           {0.1f, Spin(0.25f, {-1, -0.25f, 3}, {}, {0.5f, 0, 0.5f})},
                           {0.75f, Target(0.5f, {0.5f, -1, 3})},
                           {2, Burst()},
                           {2, Target(0.1f, {0.5f, -3, 3})},
                           {2.2f, Clouds()},
                           {2.2f, Spin(0.25f, {0, -0.25f, 4}, {0.5f, 0.25f, 0.5f}, {0.1f, 0, 0.1f})},
                       });
}

void Cutscenes::Setpiece(const SetpieceTile& tile) {
    constexpr Vec3 kOverShoulder{-0.5f, 1.25f, -0.75f};
    const Ref<SceneObject> sight = tile.pointOfInterest;
    switch (tile.type) {
        case SETPIECE_TYPE::MORVO_POWERUP:
            return Play(kSetpieceSeconds, {
                                              {0, Focus(1.5f, {0, 3, 10}, sight, 20, 0.25f)},
                                              {0, Blur(0.5f)},
                                              {2.5f, Normal()},
                                          });
        case SETPIECE_TYPE::VARROW:
            return Play(kSetpieceSeconds, {
                                              {0, Focus(0.75f, kOverShoulder, sight, 70, 0.25f)},
                                              {1, Focus(0.4f, kOverShoulder, sight, 15, 1)},
                                              {1, Blur(0.75f)},
                                              {3, Normal()},
                                          });
        case SETPIECE_TYPE::SKITTERBIT:
            return Play(kSetpieceSeconds, {
                                              {0, Focus(0.6f, kOverShoulder, sight, 70, 0.25f)},
                                              {1, Focus(0.3f, kOverShoulder, sight, 15, 0.75f)},
                                              {1, Blur(0.75f)},
                                              {2, Normal()},
                                          });
        // No scene is played here, so one already running carries on.
        case SETPIECE_TYPE::LEVEL_START:
        case SETPIECE_TYPE::LEVEL_END: return;
    }
}

// The script lasts three quarters of the boost: 4 seconds of boost give 3 of camera work. The
// second move ends 2 seconds in, so it needs a boost of about 2.7 seconds to finish before Normal.
void Cutscenes::Boost(float time) {
    const float length = 0.75f * time;
    Play(length, {
                     {0, Follow(0.5f, {0, 0, -8}, 100, 0.25f, QZV::Ease::Out)},
                     {0.5f, Follow(1.5f, {0, 0, -4}, 90, 0.25f)},
                     {length, Normal()},
                 });
}

// Normal is stamped at the very end of the sequence, as in Boost, so both rely on an action at
// exactly the full length still being run.
void Cutscenes::Goggles() { Play(4, {{0, Follow(0.2f, {0, 0, -8}, 80)}, {4, Normal()}}); }

// Tweens go first, so one started by a sequence action gets its first step in the next update.
void Cutscenes::Update(float dt) {
    tweener.Update(dt);
    sequences.Update(dt);
}

void Cutscenes::Play(float length, std::vector<SequenceAction> actions) {
    sequences.Add(Sequence(length, std::move(actions)), true);
}

// `height` is the absolute y to reach, not an amount to add. The delay counts from this call,
// which is why callers can match it to times in their script.
void Cutscenes::LiftPlayer(float height, float seconds, float delay, QZV::EaseDelegate ease) {
    tweener.Tween({cast.player->tweenComponent(), seconds, ease, delay}, {{"y", height}});
}

// Reached both from Burst inside a script and from the timer in FromBonus, which does not depend
// on the script.
void Cutscenes::DoTransitionBoost() {
    cast.player->ShowBoostRing();
    cast.player->ForceNormalSpeed();
    cast.player->PlayBoostSfx();
    ShowRadialBlur(1, 0.1f);
}

// The rise waits 0.1 seconds and takes 0.25, so it peaks 0.35 after the call. `hold` also counts
// from the call, not from the peak.
void Cutscenes::ShowRadialBlur(float amount, float hold) {
    tweener.Tween({cast.blur, 0.25f, QZV::Ease::Out, 0.1f}, {{"speed", amount}});
    // Both tweens drive the same property, so this one must not overwrite the rise queued just
    // before it. It ends last and leaves the blur at its resting level.
    tweener.Tween({.target = cast.blur, .duration = 0.5f, .ease = QZV::Ease::In, .delay = hold, .overwrite = false},
                  {{"speed", kRestingBlur}});
}

// The settings are captured by copy because the action runs long after this returns. `this` is
// captured as a pointer, so the object must stay where it is while a script is pending.
Cutscenes::Action Cutscenes::Change(float seconds, CameraData data, QZV::EaseDelegate ease) {
    return [=, this] { cast.camera->ChangeMode(data, seconds, ease); };
}

Cutscenes::Action Cutscenes::Follow(float seconds, Vec3 offset, float fov, float handcam, QZV::EaseDelegate ease) {
    return Change(seconds, {CAMERA_MODE::FOLLOW, offset, fov, handcam}, ease);
}

Cutscenes::Action Cutscenes::Target(float seconds, Vec3 offset, float fov) {
    return Change(seconds, {CAMERA_MODE::TARGET_PLAYER, offset, fov});
}

// The fields are named because fov and handcam, which Follow fills by position, are skipped here
// and keep their defaults.
Cutscenes::Action Cutscenes::Spin(float seconds, Vec3 offset, Vec3 start, Vec3 rate) {
    return Change(seconds, {.mode = CAMERA_MODE::SPIN, .offset = offset, .spin = start, .spinSpeed = rate});
}

Cutscenes::Action Cutscenes::Focus(float seconds, Vec3 offset, Ref<SceneObject> sight, float fov, float handcam) {
    return [=, this] { cast.camera->SetFocusTarget(seconds, offset, sight, fov, handcam); };
}

Cutscenes::Action Cutscenes::Burst() {
    return [this] { DoTransitionBoost(); };
}

Cutscenes::Action Cutscenes::Clouds() {
    return [this] { cast.transitionClouds->Play(); };
}

Cutscenes::Action Cutscenes::Blur(float amount) {
    return [=, this] { ShowRadialBlur(amount); };
}

// The goals are fixed when the script is built, but cast.plane is read when the action fires, so
// the plane must still be there by then.
Cutscenes::Action Cutscenes::MovePlane(float seconds, Vec3 offset, QZV::EaseDelegate ease, float pitch) {
    std::vector<QZV::Prop> goals{{"offsetX", offset.x}, {"offsetY", offset.y}, {"offsetZ", offset.z}};
    // Zero means leave the pitch alone, so this cannot be used to level the plane out again.
    if (pitch != 0) goals.push_back({"rotationX", pitch});
    return [=, this] { tweener.Tween({cast.plane, seconds, ease}, goals); };
}

}  // namespace Jetvane
