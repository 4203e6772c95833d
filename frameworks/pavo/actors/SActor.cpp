/*
 * Moves, turns and steps one clip, and keeps its own position beside the clip's. `Update` applies
 * the two speeds for the elapsed time before it steps the clip, and the profile decides whether
 * depth and rotation come from the actor and scene object or from the clip.
 */
#include "frameworks/pavo/actors/SActor.h"

#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/app/SApplication.h"

namespace Pavo {
namespace {

bool DrivesTransform() { return CurrentProfile().app.actorsDriveTransform; }

}  // namespace

SActor::SActor(std::string nameClip, float x, float y) : m_name(std::move(nameClip)) {
    const bool isBlank = m_name.empty() && DrivesTransform();
    // An empty name gives a blank clip only where actors drive the transform; otherwise it is
    // looked up like any other.
    m_clip =
        isBlank ? engine::MakeOwned<SAnimation>("", ClipOptions{.isEmpty = true}) : SApplication::GetAnimation(m_name);
    if (!m_clip) SApplication::Assert(false, "clip [" + m_name + "] not found or not exported.");
    SetPosition(x, y);
}

void SActor::Update(float dt) {
    // `Move` and `Turn` use the clip untested and rely on this check after `Free`.
    if (!m_clip) return;
    if (speed.x != 0 || speed.y != 0) Move(speed * dt);
    if (angularSpeed != 0) Turn(angularSpeed * dt);
    m_clip->Update(dt);
}

void SActor::Move(engine::Vec3 step) {
    m_position += step;
    m_clip->SetPosition(m_position.x, m_position.y, DrivesTransform() ? m_position.z : m_clip->z());
}

void SActor::Turn(float degrees) {
    if (!DrivesTransform()) return m_clip->SetRotation(m_clip->rotation() + degrees);
    if (const auto object = m_clip->gameObject()) object->transform().Rotate({0, 0, degrees});
}

void SActor::Free() {
    if (m_clip) m_clip->Free();
    m_clip.Reset();
}

void SActor::SetX(float value) {
    m_position.x = value;
    if (m_clip) m_clip->SetX(value);
}

void SActor::SetY(float value) {
    m_position.y = value;
    if (m_clip) m_clip->SetY(value);
}

void SActor::SetPosition(float px, float py) {
    m_position = {px, py, m_position.z};
    if (m_clip) m_clip->SetPosition(px, py);
}

void SActor::SetFrame(int frame) {
    // With 10 frames, 15 becomes 10.
    if (m_clip) m_clip->SetCurrentFrame(std::min(frame, m_clip->totalFrames()));
}

}  // namespace Pavo
