/*
 * Turns touches into taps, drags, throws and camera movement. Each finger has a FerritTouchData
 * record, made when its touch begins and erased after the update in which it ends. OnUpdate takes
 * a record from touch-down, which finds a candidate, through selection, to following the finger or
 * being tapped, and finally to release; a finger on nothing pans the camera. Held objects and the
 * edge list point at records without owning them, so both must let go before a record is erased.
 */
#include "games/playset/input/InputHandler.h"

#include <fmt/format.h>
#include <algorithm>

#include "games/playset/characters/Character.h"
#include "games/playset/characters/CharacterReactionManager.h"
#include "games/playset/events/TapParticlePooling.h"
#include "games/playset/movement/LevelObjectSorter.h"
#include "games/playset/objects/FerritObject.h"
#include "games/playset/rules/DrawOrder.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/ui/Raycaster.h"

namespace Playset {
namespace {

constexpr std::string_view kClass = "InputHandler";
/// The burst of a touch on nothing, or on a character.
constexpr std::string_view kTouchParticleKey = "DefaultTappableParticle";

/// The best hit of one sorting layer at touch-down; an object of negative order is never touched.
struct LayerBest {
    std::int32_t layerId;
    int order = -1;
    engine::Ref<FerritObject> object;
};

void LiftToFront(FerritObject& object) {
    const engine::Ref<LevelObjectSorter> sorter = LevelObjectSorter::Instance();
    if (object.IsUIProp() || !sorter) return;
    sorter->HandleSortingPickup(object, 1);
    sorter->TryDeregisterHeldObject(object, false);
}

}  // namespace

// Null clears only the record; the caller must clear the object's SelectedFinger. That pointer is
// set for selectable movable objects alone, so a fixed object taken for a tap is held by the
// record, yet IsObjectSelected does not count it.
void FerritTouchData::SelectFerritObject(FerritObject* object) {
    m_currentlySelectedFerritObject = object;
    if (!object || !object->MovableScript() || !object->CanSelect()) return;
    object->SelectedFinger = this;
    object->MovableScript()->OnSelected();
    LiftToFront(*object);
}

// Runs last for a record in each update; until then the previous points still hold the last
// frame's values, which dragging, throwing and panning subtract.
void FerritTouchData::HandleTouchContinue() {
    m_touchPositionPreviousFrame = m_touchData.position;
    TouchWorldPositionPreviousFrame = TouchPositionWorldSpace;
}

void InputHandler::Describe(engine::Type<InputHandler>& type) {
    type.Field("DisablePanning", &InputHandler::DisablePanning)
        .Field("m_maxSelectionTime", &InputHandler::m_maxSelectionTime)
        .Field("m_mousePositionMaxDelta", &InputHandler::m_mousePositionMaxDelta)
        .Field("m_fingerSizeDragOffset", &InputHandler::m_fingerSizeDragOffset)
        .Field("m_ferritObjectLayerMask", &InputHandler::m_ferritObjectLayerMask)
        .Field("m_camera", &InputHandler::m_camera)
        .Field("m_cameraSpots", &InputHandler::m_cameraSpots)
        .Field("m_xBoundMax", &InputHandler::m_xBoundMax)
        .Field("m_xBoundMin", &InputHandler::m_xBoundMin)
        .Field("m_yBoundMax", &InputHandler::m_yBoundMax)
        .Field("m_yBoundMin", &InputHandler::m_yBoundMin)
        .Field("m_panningSpeed", &InputHandler::m_panningSpeed)
        .Field("m_edgePercentageX", &InputHandler::m_edgePercentageX)
        .Field("m_edgePercentageY", &InputHandler::m_edgePercentageY)
        .Field("m_thrownItemVelocityScale", &InputHandler::m_thrownItemVelocityScale)
        .Field("m_thrownItemVelocityMax", &InputHandler::m_thrownItemVelocityMax)
        .Field("m_velocityAtWhichCharacterIsSuprised", &InputHandler::m_velocityAtWhichCharacterIsSuprised)
        .Method("DropAllHeldObjects", &InputHandler::DropAllHeldObjects);
}

void InputHandler::OnCreate() {
    if (!Claim(*this, kClass)) return;
    SetCamera(m_camera ? m_camera : engine::Camera::Main());
    if (!m_yBoundMax || !m_yBoundMin)
        engine::Log::Warning("No Transforms found for Y boundaries, Can't Pan Up or Down");
    if (!m_xBoundMax || !m_xBoundMin)
        engine::Log::Warning("No Transforms found for X boundaries, Can't Pan Left or Right");
    // Each visit starts at a random spot.
    engine::Random::Shuffle(m_cameraSpots);
    if (!m_cameraSpots.empty() && m_cameraSpots.front() && m_cameraTransform)
        m_cameraTransform->SetPosition(m_cameraSpots.front()->position());
}

void InputHandler::OnDestroy() {
    // The held objects borrow the records, which go with the handler.
    for (const std::unique_ptr<FerritTouchData>& record : m_touches) {
        if (const engine::Ref<FerritObject> held = record->m_currentlySelectedFerritObject) {
            if (held->SelectedFinger == record.get()) held->SelectedFinger = nullptr;
        }
    }
    Release(*this);
}

void InputHandler::SetCamera(engine::Ref<engine::Camera> camera) {
    m_camera = camera;
    if (camera) m_cameraTransform = camera->transform();
}

std::vector<engine::Ref<FerritObject>> InputHandler::GetAllSelectedObjects() const {
    std::vector<engine::Ref<FerritObject>> live;
    std::copy_if(m_selectedFerritObjects.begin(), m_selectedFerritObjects.end(), std::back_inserter(live),
                 [](const engine::Ref<FerritObject>& object) { return static_cast<bool>(object); });
    return live;
}

// Gives one entry per finger, in the order of the records, with an absent one for a finger that
// holds nothing.
std::vector<engine::Ref<FerritObject>> InputHandler::HeldByEachTouch() const {
    std::vector<engine::Ref<FerritObject>> held;
    for (const std::unique_ptr<FerritTouchData>& record : m_touches)
        held.push_back(record->m_currentlySelectedFerritObject);
    return held;
}

void InputHandler::RegisterGraphicRaycaster(engine::Raycaster& raycaster) {
    m_graphicRaycasters.emplace_back(raycaster);
}

bool InputHandler::IsObjectSelected(const FerritObject* object) const { return object && object->SelectedFinger; }

FerritTouchData* InputHandler::RecordOf(int fingerId) {
    for (const std::unique_ptr<FerritTouchData>& record : m_touches) {
        if (record->FingerID == fingerId) return record.get();
    }
    return nullptr;
}

engine::Vec2 InputHandler::ScreenToWorld(engine::Vec2 screen) const {
    if (!m_camera) return screen;
    return m_camera->ScreenToWorldPoint(screen.WithZ(0)).xy();
}

void InputHandler::OnUpdate() {
    const std::vector<engine::Touch> touches(engine::Input::Touches().begin(), engine::Input::Touches().end());
    for (const engine::Touch& touch : touches) {
        // A touch gets a record only in its Began phase, and a finger that already has one gets no
        // second, so RecordOf has one answer.
        if (touch.phase == engine::TouchPhase::Began && !RecordOf(touch.fingerId))
            m_touches.push_back(std::make_unique<FerritTouchData>(touch));
    }

    std::vector<FerritTouchData*> ended;
    // The loop runs over plain pointers copied beforehand. They stay good because the records are
    // owned through unique_ptr and erased only after the loop.
    for (FerritTouchData* record : [&] {
             std::vector<FerritTouchData*> all;
             for (const std::unique_ptr<FerritTouchData>& r : m_touches) all.push_back(r.get());
             return all;
         }()) {
        // A touch that the platform cancelled, or that no longer shows, ends here where it was last seen: it must
        // not live on as a touch that begins at the screen's corner every frame.
        auto touch = std::find_if(touches.begin(), touches.end(),
                                  [&](const engine::Touch& t) { return t.fingerId == record->FingerID; });
        if (touch != touches.end()) {
            record->m_touchData = *touch;
        } else {
            record->m_touchData.phase = engine::TouchPhase::Ended;
        }
        if (record->m_touchData.phase == engine::TouchPhase::Canceled)
            record->m_touchData.phase = engine::TouchPhase::Ended;
        // Worked out again in each update, even for a resting finger, because the camera may have
        // moved.
        record->TouchPositionWorldSpace = ScreenToWorld(record->m_touchData.position);

        // A new touch also goes on to the branches below in the same update. A fixed object is
        // therefore selected at once and tapped in the next update, when HandleFerritObjectLogic
        // first sees it.
        if (record->m_touchData.phase == engine::TouchPhase::Began) HandleTouchDown(*record);
        if (record->m_touchData.phase == engine::TouchPhase::Ended) {
            HandleTouchUp(*record, true);
            // TouchesInEdge holds plain pointers, so the record must leave it before it is erased
            // below.
            LeaveEdgeBands(*record);
            ended.push_back(record);
        } else if (record->CurrentlyTouchedFerritObject && !record->m_currentlySelectedFerritObject) {
            HandleFerritObjectSelection(*record);
        } else if (record->m_currentlySelectedFerritObject) {
            HandleMultiObjectPanningData(*record);
            HandleFerritObjectLogic(FollowPoint(*record), *record);
        } else if (!record->HittingUIElement) {
            CameraPan(*record);
        }
        m_helper.CheckForHoverTargets(*record);
        record->HandleTouchContinue();
    }

    // Only the finger that has been listed longest scrolls the camera, so several fingers at the
    // edges do not add up their speeds.
    if (!TouchesInEdge.empty()) CameraPanWithSelection(TouchesInEdge.front()->m_touchData.position);
    std::erase_if(m_touches, [&](const std::unique_ptr<FerritTouchData>& record) {
        return std::find(ended.begin(), ended.end(), record.get()) != ended.end();
    });
}

void InputHandler::HandleTouchDown(FerritTouchData& record) {
    // The previous points start at the touch itself, so the first update measures no movement;
    // otherwise a new touch could count as a drag or make the camera jump.
    record.m_touchPositionPreviousFrame = record.m_touchData.position;
    record.TouchWorldPositionPreviousFrame = record.TouchPositionWorldSpace;
    if (HitsInterface(record)) return;
    record.m_selectionTime = 0;
    record.CurrentlyTouchedFerritObject = FrontmostCandidate(record.TouchPositionWorldSpace);
    const engine::Ref<FerritObject> touched = record.CurrentlyTouchedFerritObject;
    if (!touched || touched.As<Character>()) PlayTapParticle(record.TouchPositionWorldSpace, kTouchParticleKey);
}

void InputHandler::PlayTapParticle(engine::Vec2 at, std::string_view key) {
    if (const engine::Ref<TapParticlePooling> pool = TapParticlePooling::Instance()) pool->Tap(at, key);
}

void InputHandler::PlayTapParticle(engine::Vec2 at, const FerritObject& object) {
    if (const engine::Ref<TapParticlePooling> pool = TapParticlePooling::Instance())
        pool->Tap(at, object.PropData().Get());
}

// Returns true when the interface is hit, which ends the search for level objects. The first hit
// decides, with the raycasters asked in the order they were registered: a playset object becomes
// the candidate, and anything else marks the finger so that it does not pan the camera.
bool InputHandler::HitsInterface(FerritTouchData& record) {
    std::vector<engine::PointerHit> hits;
    std::erase_if(m_graphicRaycasters, [](const engine::Ref<engine::Raycaster>& caster) { return !caster; });
    for (const engine::Ref<engine::Raycaster>& caster : std::vector(m_graphicRaycasters)) {
        if (!caster || !caster->IsActiveAndEnabled()) continue;
        for (engine::PointerHit& hit : caster->Raycast(record.m_touchData.position)) hits.push_back(std::move(hit));
    }
    if (hits.empty()) return false;
    for (const engine::PointerHit& hit : hits) {
        if (hit.object) engine::Log::Info("<color=red> {}</color> ", engine::Strings::Excerpt(hit.object->name()));
    }
    const engine::Ref<FerritObject> playsetObject =
        hits.front().object ? hits.front().object->GetComponent<FerritObject>() : nullptr;
    if (playsetObject) {
        record.CurrentlyTouchedFerritObject = playsetObject;
    } else {
        record.HittingUIElement = true;
    }
    return true;
}

// The layer counts before the order: an object of order 0 in the foreground beats one of order 9
// in the background. Within a layer the highest order wins, and of two equal ones the first
// reported stays.
engine::Ref<FerritObject> InputHandler::FrontmostCandidate(engine::Vec2 world) const {
    // Under an orthographic camera the ray along the view is a point in the playset's plane.
    LayerBest bests[] = {{kForegroundLayerId}, {kMidgroundLayerId}, {kBackgroundLayerId}};
    for (const engine::Ref<engine::Collider2D>& hit :
         engine::Physics2D::OverlapPoint(world, {.layers = m_ferritObjectLayerMask})) {
        const engine::Ref<FerritObject> object = hit ? hit->GetComponent<FerritObject>() : nullptr;
        if (!object || !object->CanSelect() || !(object->IsMovable() || object->IsTappable())) continue;
        for (LayerBest& best : bests) {
            if (object->SortingLayer() != best.layerId || object->SortOrder() <= best.order) continue;
            best.order = object->SortOrder();
            best.object = object;
        }
    }
    for (const LayerBest& best : bests) {
        if (best.object) return best.object;
    }
    return nullptr;
}

// Decides when the touched object becomes the held one. A fixed tappable object is taken at once,
// a movable one after a drag or a long enough rest. If the finger lifts before that, HandleTouchUp
// can still treat the touch as a tap.
void InputHandler::HandleFerritObjectSelection(FerritTouchData& record) {
    const engine::Ref<FerritObject> object = record.CurrentlyTouchedFerritObject;
    if (object->SelectedFinger) return;
    if (!object->IsMovable()) {
        if (!object->IsTappable()) return;
        record.SelectFerritObject(object.Get());
        m_selectedFerritObjects.push_back(object);
        return;
    }
    const engine::Vec2 moved = record.TouchPositionWorldSpace - record.TouchWorldPositionPreviousFrame;
    // Movement is measured from the last frame, each axis by itself, not from where the finger
    // landed, so a slow drag is picked up by the time limit instead. With a limit of 0.5 and
    // frames of 0.25, the time reads 0.75 after the third call and the fourth selects.
    const bool dragged = std::abs(moved.x) > m_mousePositionMaxDelta || std::abs(moved.y) > m_mousePositionMaxDelta;
    if (!dragged && !(record.m_selectionTime > m_maxSelectionTime)) {
        record.m_selectionTime += engine::Time::Delta();
        return;
    }
    record.SelectFerritObject(object.Get());
    m_selectedFerritObjects.push_back(object);
    // Keeps the grip point: an object at (5, 2) taken at (4, 1) gets the offset (1, 1), and
    // FollowPoint gives (7, 2) when the finger reaches (6, 1).
    if (object->MovableScript()->MoveBasedOnTouch())
        record.m_characterDragOffset = object->transform().position().xy() - record.TouchPositionWorldSpace;
}

engine::Vec2 InputHandler::FollowPoint(const FerritTouchData& record) const {
    const engine::Ref<FerritObject> held = record.m_currentlySelectedFerritObject;
    if (held && held->MovableScript() && held->MovableScript()->MoveBasedOnTouch())
        return record.TouchPositionWorldSpace + record.m_characterDragOffset;
    return record.TouchPositionWorldSpace + engine::Vec2{0, m_fingerSizeDragOffset};
}

void InputHandler::HandleFerritObjectLogic(engine::Vec2 point, FerritTouchData& record) {
    FerritObject& held = *record.m_currentlySelectedFerritObject;
    if (const engine::Ref<IMovable> movable = held.MovableScript()) {
        if (!movable->ClampToScreenOverride()) point = ClampSelectedWithinScreen(point, held);
        movable->MoveTo(point);
        return;
    }
    if (!held.IsTappable() || record.m_tappedPreviously) return;
    PlayTapParticle(point, held);
    // Set before Tap, so that one touch taps once: later updates stop at the check above, and
    // HandleTouchUp does not tap again when the finger lifts.
    record.m_tappedPreviously = true;
    held.Tap();
}

// Ends a finger's hold, on lifting or through DropAllHeldObjects. An object touched but not yet
// taken is tapped if it is both movable and tappable; a held movable one is released; a held fixed
// one is tapped unless that has already happened. The record is emptied because after
// DropAllHeldObjects the finger may still be down, and then goes on as one that touches nothing.
void InputHandler::HandleTouchUp(FerritTouchData& record, bool lookForReceivers) {
    const engine::Ref<FerritObject> touched = record.CurrentlyTouchedFerritObject;
    const engine::Ref<FerritObject> selected = record.m_currentlySelectedFerritObject;
    if (touched && !selected) {
        if (touched->IsMovable() && touched->IsTappable() && !touched->SelectedFinger) {
            PlayTapParticle(record.TouchPositionWorldSpace, *touched);
            touched->Tap();
        }
    } else if (selected) {
        if (selected->MovableScript()) {
            ReleaseHeld(*selected, record, lookForReceivers);
        } else if (selected->IsTappable() && !record.m_tappedPreviously) {
            // A fixed object is tapped in the frame after the one that selects it: a touch lifted by then (a quick
            // tap, or any tap on a slow frame) taps it as it lifts.
            selected->Tap();
        }
        // Also what was only taken to be tapped: the set holds what the fingers hold now.
        std::erase(m_selectedFerritObjects, selected);
        // Releasing or tapping may have destroyed the object or given it to another finger, so
        // both are checked before the pointer is cleared.
        if (selected && selected->SelectedFinger == &record) selected->SelectedFinger = nullptr;
    }
    record.CurrentlyTouchedFerritObject = nullptr;
    record.SelectFerritObject(nullptr);
    record.m_tappedPreviously = false;
    record.m_selectionTime = 0;
    record.HittingUIElement = false;
}

// The object must have a movable script, which the callers check. After OnDropped the object may
// be gone, so from there on the code asks the reference in held and leaves the parameter alone.
void InputHandler::ReleaseHeld(FerritObject& object, FerritTouchData& record, bool lookForReceivers) {
    const engine::Ref<FerritObject> held = object;
    const engine::Ref<IMovable> movable = object.MovableScript();
    const float screenWidth = static_cast<float>(std::max(1, engine::Screen::Width()));
    // The speed is the last frame's movement as a share of the screen width, scaled and then
    // capped: 100 pixels on a width of 2000 with a scale of 10 give 0.5, and so do 50 pixels on a
    // width of 1000. A touch that vanished keeps its last position and so drops with no speed.
    const engine::Vec2 velocity = engine::ClampLength(
        (record.m_touchData.position - record.m_touchPositionPreviousFrame) * (m_thrownItemVelocityScale / screenWidth),
        m_thrownItemVelocityMax);
    // Compared after the cap, so the threshold has an effect only if it lies below
    // m_thrownItemVelocityMax.
    if (const engine::Ref<Character> character = held.As<Character>();
        character && velocity.Length() > m_velocityAtWhichCharacterIsSuprised) {
        engine::Log::Info("Thrown at {}", velocity.Length());
        if (const engine::Ref<CharacterReactionManager> reactions = CharacterReactionManager::Instance())
            reactions->CharacterSurprise(character.Get());
    }
    movable->EnablePhysics(velocity);
    if (const engine::Ref<IHoverTarget> hover = m_helper.GetClosestPriorityHoverTarget(record))
        hover->OnHoverExit(&object);
    movable->OnDropped(lookForReceivers);
    std::erase(m_selectedFerritObjects, held);
    if (!held || held->IsUIProp()) return;
    const engine::Ref<LevelObjectSorter> sorter = LevelObjectSorter::Instance();
    if (!sorter) return;
    if (movable && movable->ReturnToStartPositionOnDrop()) {
        sorter->TryRegisterUnHeldObject(*held, true);
    } else {
        sorter->HandleSortingPickup(*held, 1);
    }
}

// Gives the object to the finger nearest to it in the world, whether or not that finger touched
// it; with no finger down nothing happens. Of equally near fingers the one with the older record
// gets it.
void InputHandler::SelectFerritObject(FerritObject* object) {
    if (!object) return;
    FerritTouchData* nearest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const std::unique_ptr<FerritTouchData>& record : m_touches) {
        const float d = engine::Distance(record->TouchPositionWorldSpace, object->transform().position().xy());
        if (d < best) {
            best = d;
            nearest = record.get();
        }
    }
    if (!nearest) return;
    // The finger lets go of what it held, which falls and finds its place, before it takes the new object.
    if (const engine::Ref<FerritObject> previous = nearest->m_currentlySelectedFerritObject;
        previous && previous.Get() != object) {
        if (previous->MovableScript()) ReleaseHeld(*previous, *nearest, true);
        std::erase(m_selectedFerritObjects, previous);
        if (previous && previous->SelectedFinger == nearest) previous->SelectedFinger = nullptr;
    }
    nearest->SelectFerritObject(object);
    if (const engine::Ref<IMovable> movable = object->MovableScript()) {
        movable->OnSelected();
        if (const engine::Ref<LevelObjectSorter> sorter = LevelObjectSorter::Instance()) {
            sorter->HandleSortingPickup(*object, 1);
            sorter->TryDeregisterHeldObject(*object, false);
        }
    }
}

void InputHandler::DropAllHeldObjects() {
    for (const std::unique_ptr<FerritTouchData>& record : m_touches) {
        // The false reaches OnDropped as lookForReceivers. The records stay, because the fingers
        // may still be down; OnUpdate removes them when their touches end.
        HandleTouchUp(*record, false);
        // An edge band scrolls for a finger that carries something; these fingers now carry nothing.
        LeaveEdgeBands(*record);
    }
}

// Moves the camera against the finger, so that the world point under it stays there: a finger
// going from x 3 to 5 gives a step of -2. Both pixel positions are converted with the camera where
// it is now; TouchWorldPositionPreviousFrame was taken before the camera's last move and would not
// match.
void InputHandler::CameraPan(const FerritTouchData& record) {
    if (DisablePanning || !m_cameraTransform) return;
    const engine::Vec2 step =
        ScreenToWorld(record.m_touchPositionPreviousFrame) - ScreenToWorld(record.m_touchData.position);
    m_cameraTransform->SetLocalPosition(ClampCameraInBounds(m_cameraTransform->localPosition() + step.WithZ(0)));
}

// Lists a finger once when it enters an edge band and drops it when it leaves, so the front of
// TouchesInEdge is the finger listed longest.
void InputHandler::HandleMultiObjectPanningData(FerritTouchData& record) {
    if (DisablePanning) return;
    const bool inBand = m_helper.IsObjectInPanningArea(record, m_edgePercentageX, m_edgePercentageY);
    const bool listed = std::find(TouchesInEdge.begin(), TouchesInEdge.end(), &record) != TouchesInEdge.end();
    if (inBand && !listed) TouchesInEdge.push_back(&record);
    if (!inBand && listed) LeaveEdgeBands(record);
}

void InputHandler::LeaveEdgeBands(FerritTouchData& record) { std::erase(TouchesInEdge, &record); }

// The point is taken as a share of the screen: with an edge share of 0.1 on a width of 1000, x
// below 100 scrolls left and above 900 right. The axes are separate, so a corner scrolls
// diagonally. The frame time in the step keeps the speed independent of the frame rate.
void InputHandler::CameraPanWithSelection(engine::Vec2 screenPoint) {
    if (DisablePanning || !m_cameraTransform) return;
    const engine::Vec2 screen = engine::Screen::Size();
    const float step = m_panningSpeed * engine::Time::Delta();
    engine::Vec3 v = m_cameraTransform->localPosition();
    const float x = screenPoint.x / screen.x, y = screenPoint.y / screen.y;
    if (x < m_edgePercentageX) {
        v.x -= step;
    } else if (x > 1 - m_edgePercentageX) {
        v.x += step;
    }
    if (y < m_edgePercentageY) {
        v.y -= step;
    } else if (y > 1 - m_edgePercentageY) {
        v.y += step;
    }
    m_cameraTransform->SetLocalPosition(ClampCameraInBounds(v));
}

// Keeps the whole view inside the bounds, not just its centre: with bounds at -10 and 10 and a
// view 8 wide, x stays within -6 and 6. An axis that lacks a bound, or whose view does not fit
// between them, keeps the camera's present value.
engine::Vec3 InputHandler::ClampCameraInBounds(engine::Vec3 v) const {
    const engine::Vec2 low = ScreenToWorld({0, 0});
    const engine::Vec2 high = ScreenToWorld(engine::Screen::Size());
    const engine::Vec2 visible = high - low;
    const engine::Vec3 now = m_cameraTransform->position();
    auto clampAxis = [](float value, float current, float visibleSize, const engine::Ref<engine::Transform>& min,
                        const engine::Ref<engine::Transform>& max, int axis) {
        if (!min || !max) return current;
        const float from = min->position()[axis], to = max->position()[axis];
        if (!(visibleSize < to - from)) return current;
        const float lowest = from + visibleSize / 2, highest = to - visibleSize / 2;
        if (value < lowest) return lowest;
        if (value > highest) return highest;
        return value;
    };
    return {clampAxis(v.x, now.x, visible.x, m_xBoundMin, m_xBoundMax, 0),
            clampAxis(v.y, now.y, visible.y, m_yBoundMin, m_yBoundMax, 1), v.z};
}

// Sideways the point stays one extent from both edges; vertically it may reach the lower edge but
// stays two extents below the top. With a view from -8 to 8 by -5 to 5 and extents of 1, x stays
// within -7 and 7 and y within -5 and 3. The left and lower limits are applied last and win when
// the object is larger than the screen.
engine::Vec2 InputHandler::ClampSelectedWithinScreen(engine::Vec2 point, const FerritObject& object) const {
    const engine::Vec2 low = ScreenToWorld({0, 0});
    const engine::Vec2 high = ScreenToWorld(engine::Screen::Size());
    const engine::Vec2 e = object.ObjectBounds().extents().xy();
    return {std::max(std::min(point.x, high.x - e.x), low.x + e.x),
            std::max(std::min(point.y, high.y - 2 * e.y), low.y)};
}

void RegisterGraphicRaycaster::Describe(engine::Type<RegisterGraphicRaycaster>& /*type*/) {}

// Tried only once: without a raycaster on the object or a handler, nothing is registered. Nothing
// has to be undone later, as HitsInterface removes destroyed raycasters from the list.
void RegisterGraphicRaycaster::OnStart() {
    const engine::Ref<engine::Raycaster> caster = GetComponent<engine::Raycaster>();
    const engine::Ref<InputHandler> handler = InputHandler::Instance();
    if (caster && handler) handler->RegisterGraphicRaycaster(*caster);
}

}  // namespace Playset
