/*
 * Slides a location's picture sideways, by the child's drag or by a timed automatic pan, and keeps
 * it within half its overhang either way. OnStart measures that limit, which is 0 before then, and
 * on a first visit turns dragging off and works out the pan speed. While m_isPanning is set, each
 * update moves the picture through DoPan, which gives dragging back when its time is up.
 */
#include "games/match3/location/Draggable.h"

#include <algorithm>
#include <cmath>

#include "games/match3/content/ContentTables.h"
#include "games/match3/entry/VarnelSave.h"
#include "games/match3/location/SceneInstance.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/scene/RectTransform.h"

namespace Match3 {

void Draggable::Describe(engine::Type<Draggable>& type) {
    type.Field("m_characters", &Draggable::m_characters)
        .Field("m_dragTransform", &Draggable::m_dragTransform)
        .Field("m_sizeRefTransform", &Draggable::m_sizeRefTransform)
        .Field("m_bgTransform", &Draggable::m_bgTransform)
        .Field("m_panSpeed", &Draggable::m_panSpeed)
        .Method("ToggleDraggable", &Draggable::ToggleDraggable)
        .Method("ToggleCharactersVisible", &Draggable::ToggleCharactersVisible);
}

engine::Ref<Draggable> Draggable::Instance() { return SceneInstance<Draggable>(); }

void Draggable::OnCreate() {
    SceneInstance<Draggable>() = this;
    m_isPanning = false;
    m_elapsedTime = 0;
    m_canDrag = true;
}

void Draggable::OnStart() {
    const float background =
        m_bgTransform ? m_bgTransform->rect().size().x * m_bgTransform->transform().localScale().x : 0;
    const float visible = m_sizeRefTransform ? m_sizeRefTransform->rect().size().x : 0;
    const float overhang = std::abs(background - visible);
    // A background 3000 wide over an area 2000 wide overhangs by 1000, so x may run from -500 to
    // 500. The absolute value above keeps this limit from going negative, which would put the
    // bounds of both clamps below in the wrong order.
    m_maxDeltaX = std::floor(overhang * 0.5f);
    const std::string intro = NameOf(CurrentLocation()) + "_INTRO_UNLOCKED";
    if (CurrentLocation() == LocationId::QUENDRY_PLAZA || VarnelSave().HasSeenStory(intro)) return;
    m_canDrag = false;
    m_elapsedTime = 0;
    // This replaces the speed the scene gave: an overhang of 1000 on a screen 2000 wide gives 1500
    // units a second.
    m_panSpeed = (overhang + static_cast<float>(engine::Screen::Width())) * 0.5f;
}

engine::SceneObject& Draggable::Moved() { return m_dragTransform ? *m_dragTransform : object(); }

void Draggable::OnDrag(const engine::PointerEvent& event) {
    if (m_canDrag) DoDrag(event.delta.x);
}

void Draggable::DoDrag(float deltaX) {
    engine::Transform& moved = Moved().transform();
    engine::Vec3 position = moved.localPosition();
    position.x = std::clamp(position.x + deltaX, -m_maxDeltaX, m_maxDeltaX);
    moved.SetLocalPosition(position);
}

void Draggable::OnUpdate() {
    if (m_isPanning) DoPan();
}

void Draggable::DoPan() {
    engine::Transform& moved = Moved().transform();
    engine::Vec3 position = moved.localPosition();
    const float step = engine::Time::Delta() * m_panSpeed;
    // The direction flips before the move, so the line below must use the new speed and not the
    // step computed here. With a limit of 500, x at 495 and a step of 30, 525 is too far, so the
    // picture goes back to 465.
    if (std::abs(position.x + step) > m_maxDeltaX) m_panSpeed = -m_panSpeed;
    position.x = std::clamp(position.x + m_panSpeed * engine::Time::Delta(), -m_maxDeltaX, m_maxDeltaX);
    moved.SetLocalPosition(position);
    m_elapsedTime += engine::Time::Delta();
    if (m_elapsedTime < TOTAL_PAN_TIME) return;
    // The speed is cleared too, so another pan needs a new one first.
    m_panSpeed = 0;
    m_elapsedTime = 0;
    m_canDrag = true;
    m_isPanning = false;
}

void Draggable::ToggleCharactersVisible(bool visible) { SetShown(m_characters, visible); }

}  // namespace Match3
