/*
 * Lets a brush paint into a camera's picture that is never wiped between strokes, and shows a
 * lifeless copy of a prop inside a painting. For drawing, OnSelected arms a stroke, MoveTo stamps
 * the brush along the way, and OnDropped ends it; each stamp is one explicit render of a disabled
 * camera. OnCreate decides through m_internalFunctional whether the surface works at all, and the
 * other public steps do nothing when it does not. The copier works apart from this: it clones a
 * prop, fits and sorts the clone, then strips it down to its visuals.
 */
#include "games/playset/stations/DrawingSurface.h"

#include <algorithm>

#include "frameworks/appshell/util/ShuffleBag.h"
#include "games/playset/input/InputHandler.h"
#include "games/playset/movement/LevelObjectSorter.h"
#include "games/playset/movement/TransformMovable.h"
#include "games/playset/objects/Diagnostics.h"
#include "games/playset/objects/FerritObject.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"

namespace Playset {
namespace {

/// Each brush step is rendered: more than this in one movement draws no finer, and would stall the frame.
constexpr int kMostStepsAMove = 64;

// True stops panning, false allows it again. OnSelected and OnDropped call it as a pair, so the
// view holds still while a stroke is drawn.
void SetPanning(bool disabled) {
    if (const engine::Ref<InputHandler> input = InputHandler::Instance()) input->DisablePanning = disabled;
}

}  // namespace

void DrawingSurfaceManager::Describe(engine::Type<DrawingSurfaceManager>& type) {
    type.Field("m_brush", &DrawingSurfaceManager::m_brush)
        .Field("m_overlay", &DrawingSurfaceManager::m_overlay)
        .Field("m_renderCamera", &DrawingSurfaceManager::m_renderCamera)
        .Field("m_ferritObjectOwner", &DrawingSurfaceManager::m_ferritObjectOwner)
        .Field("m_brushSpeed", &DrawingSurfaceManager::m_brushSpeed)
        .Field("m_numberOfTimesToRender", &DrawingSurfaceManager::m_numberOfTimesToRender)
        .Method("SetColor", &DrawingSurfaceManager::SetColor)
        .Method("SetOverlay", &DrawingSurfaceManager::SetOverlay)
        .Method("RemoveOverlay", &DrawingSurfaceManager::RemoveOverlay)
        .Method("ClearCamera", &DrawingSurfaceManager::ClearCamera);
}

void DrawingSurfaceManager::OnCreate() {
    m_internalFunctional = true;
    // Logs and lowers the flag without returning, so one run reports every missing field instead
    // of just the first.
    const auto require = [this](bool present, const char* text) {
        if (present) return;
        engine::Log::Error("{}", text);
        m_internalFunctional = false;
    };
    require(static_cast<bool>(m_renderCamera), "DrawingSurfaceManagerAwake Missing Camera For Drawing Surface!");
    require(static_cast<bool>(m_ferritObjectOwner),
            "DrawingSurfaceManagerAwake Missing FerritObject Owner field For Drawing Surface!");
    require(static_cast<bool>(m_brush), "DrawingSurfaceManagerAwake Missing field m_brush For Drawing Surface!");
    if (m_brush) m_brushTransform = m_brush->transform();
    require(static_cast<bool>(m_overlay), "DrawingSurfaceManagerAwake Missing field m_overlay For Drawing Surface!");
    if (!m_overlay || !m_internalFunctional) return;
    // The brush is hidden before ClearCamera renders; otherwise it would leave a mark in the fresh
    // picture.
    m_brush->SetEnabled(false);
    m_renderCamera->SetEnabled(false);  // It draws only when asked.
    ClearCamera();
}

void DrawingSurfaceManager::ClearCamera() {
    if (!m_internalFunctional) return;
    // One render with a transparent solid colour wipes the picture. The mode has to go back to
    // Nothing afterwards, or the next stamp would erase the ones before it.
    m_renderCamera->clearMode = engine::ClearMode::SolidColor;
    m_renderCamera->backgroundColor = engine::Color{0, 0, 0, 0};
    m_renderCamera->Render();
    m_renderCamera->clearMode = engine::ClearMode::Nothing;  // Later strokes add to the picture.
}

// The camera is disabled and renders only on request, so a brush position leaves a mark only if
// Render follows the move. Callers check m_internalFunctional first.
void DrawingSurfaceManager::StampAt(engine::Vec2 point) {
    m_brushTransform->SetPosition({point.x, point.y, 0});
    m_renderCamera->Render();
}

void DrawingSurfaceManager::MoveTo(engine::Vec2 pos) {
    if (!m_internalFunctional) return;
    // The first movement after OnSelected stamps exactly at the pointer. Without this the stroke
    // would start from where the last one ended and draw a line across the gap.
    if (m_startedInput) {
        m_lastPosition = pos;
        m_startedInput = false;
        StampAt(pos);
        return;
    }
    // A count below one would divide by zero in the step fraction, so such a surface draws just
    // the first stamp of a stroke.
    if (m_numberOfTimesToRender < 1) return;
    const int steps = std::min(m_numberOfTimesToRender, kMostStepsAMove);
    for (int step = 0; step < steps; ++step) {
        // The speed is shared out among the steps. With a frame of 0.02 s, a speed of 100 and 4
        // steps, t is 0.02 * 25 = 0.5, so a step covers half the way from m_lastPosition to the
        // pointer. The clamp keeps a long frame from shooting past it.
        const float t = std::clamp(engine::Time::Delta() * (m_brushSpeed / static_cast<float>(steps)), 0.f, 1.f);
        const engine::Vec2 next = m_lastPosition + (pos - m_lastPosition) * t;
        m_lastPosition = m_brushTransform->position().xy();
        StampAt(next);
    }
}

void DrawingSurfaceManager::OnSelected() {
    if (!m_internalFunctional) return;
    m_startedInput = true;
    m_brush->SetEnabled(true);
    SetPanning(true);
}

// Undoes what OnSelected set, then hands the owner to the sorter as an object no longer held. The
// sorter may be absent, in which case only the brush and panning are reset.
void DrawingSurfaceManager::OnDropped(bool /*lookForReceivers*/) {
    if (!m_internalFunctional) return;
    m_startedInput = false;
    m_brush->SetEnabled(false);
    SetPanning(false);
    if (const engine::Ref<LevelObjectSorter> sorter = LevelObjectSorter::Instance())
        sorter->TryRegisterUnHeldObject(*m_ferritObjectOwner, true);
}

// An owner offered to a surface that failed its checks is ignored, since the flag is decided only
// in OnCreate.
void DrawingSurfaceManager::SetOwner(FerritObject& owner) {
    if (m_internalFunctional) m_ferritObjectOwner = owner;
}

void DrawingSurfaceManager::SetColor(const std::string& inputColorHex) {
    if (!m_internalFunctional) return;
    // Text that cannot be parsed leaves the brush with its previous colour.
    const std::optional<engine::Color> color = engine::Color::Parse(inputColorHex);
    if (!color) {
        engine::Log::Error("DrawingSurfaceManager.SetColor failed to parse a string as color {}",
                           engine::Strings::Excerpt(inputColorHex));
        return;
    }
    m_brush->color = *color;
}

void DrawingSurfaceManager::SetOverlay(engine::Ref<engine::Sprite> newSprite) {
    if (m_internalFunctional) m_overlay->sprite = newSprite;
}

void DrawingSurfaceManager::RemoveOverlay() {
    if (m_internalFunctional) m_overlay->sprite = nullptr;
}

void PaintingCopier::Describe(engine::Type<PaintingCopier>& type) {
    type.Field("m_spawnPoint", &PaintingCopier::m_spawnPoint)
        .Field("m_possibleObjectsToDisplayOnStart", &PaintingCopier::m_possibleObjectsToDisplayOnStart)
        .Method("GiveFerritObject", &PaintingCopier::GiveFerritObject);
}

void PaintingCopier::OnCreate() {
    constexpr std::string_view kClass = "PaintingCopier";
    m_triggerCollider = GetComponent<engine::Collider2D>();
    if (m_triggerCollider) {
        m_triggerCollider->isTrigger = true;
    } else {
        // The copier still works without a collider: GiveFerritObject then fits the prop to a 1 by
        // 1 frame. Without the sprite renderer it takes no prop at all.
        Diagnostics::RequiredComponent(*this, kClass, "Awake", "Collider2D");
    }
    m_spriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (!m_spriteRenderer) Diagnostics::RequiredComponent(*this, kClass, "Awake", "SpriteRenderer");
}

void PaintingCopier::OnStart() {
    // Shuffles the list itself, so its order is changed for good. Empty entries and objects
    // without a FerritObject are passed over until the first that has one.
    Quillstep::ShuffleBag<engine::Ref<engine::SceneObject>>::Shuffle(m_possibleObjectsToDisplayOnStart);
    for (const engine::Ref<engine::SceneObject>& candidate : m_possibleObjectsToDisplayOnStart) {
        if (const engine::Ref<FerritObject> prop = candidate ? candidate->GetComponent<FerritObject>() : nullptr) {
            GiveFerritObject(prop);
            return;
        }
    }
}

void PaintingCopier::GiveFerritObject(engine::Ref<FerritObject> ferritObject) {
    // Every refusal comes before the old copy is destroyed, so a rejected prop leaves the painting
    // showing what it had.
    if (!ferritObject || ferritObject->IsCharacter || !m_spriteRenderer) return;
    // A template has not gathered its parts: its own picture stands in.
    engine::Ref<engine::SpriteRenderer> picture = ferritObject->SpriteRenderer();
    if (!picture) picture = ferritObject->GetComponent<engine::SpriteRenderer>();
    if (!picture) {
        Diagnostics::SetUp(*this, "PaintingCopier", "GiveFerritObject",
                           "ERROR: The given FerritObject " + ferritObject->object().name() +
                               " does not have a sprite renderer! Cannot duplicate for this painting!");
        return;
    }
    // At most one copy is kept; the old one goes at once, before the new one is made.
    if (m_duplicatedObject) engine::DestroyNow(m_duplicatedObject);
    // Without a spawn point the copy appears at the painting's own position and rotation.
    const engine::Transform& spawn = m_spawnPoint ? *m_spawnPoint : transform();
    engine::SceneObject& copy = engine::Clone(
        ferritObject->object(),
        engine::Placement{.parent = transform(), .position = spawn.position(), .rotation = spawn.rotation()});
    m_duplicatedObject = copy;

    const engine::Vec3 frame = m_triggerCollider ? m_triggerCollider->bounds().size : engine::Vec3{1, 1, 1};
    const engine::Vec3 prop = picture->bounds().size;
    // The smaller ratio wins, so neither side exceeds the frame. For a 4 by 3 frame and a prop
    // that measures 2 by 1 at unit scale, the ratios are 2 and 3; scale 2 gives 4 by 2, while 3
    // would be 6 wide.
    const float scale = std::min(frame.x / prop.x, frame.y / prop.y);
    copy.transform().SetLocalScale({scale, scale, 1});

    const int layer = m_spriteRenderer->sortingLayer;
    // One above the painting's own order on the same layer, so the copy is drawn in front of it.
    const int order = m_spriteRenderer->sortingOrder + 1;
    if (const engine::Ref<FerritObject> copied = copy.GetComponent<FerritObject>()) {
        engine::Ref<engine::SpriteRenderer> sprite = copied->SpriteRenderer();
        if (!sprite) sprite = copy.GetComponent<engine::SpriteRenderer>();
        if (sprite) {
            sprite->sortingLayer = layer;
            sprite->sortingOrder = order;
        }
    }
    // A sorting group orders its renderers as a unit, so the group needs the same layer and order
    // as the sprite.
    if (const engine::Ref<engine::SortingGroup> group = copy.GetComponent<engine::SortingGroup>()) {
        group->sortingLayer = layer;
        group->sortingOrder = order;
    }
    // Comes last because the sorting step above still finds the sprite through the copy's
    // FerritObject, which is removed here.
    StripToVisuals(copy);
}

// Leaves a picture that cannot be held, hit or animated. The main parts go first by type; the loop
// then clears what is left on the copy and its children.
void PaintingCopier::StripToVisuals(engine::SceneObject& copy) {
    engine::DestroyNow(copy.GetComponent<FerritObject>());
    engine::DestroyNow(copy.GetComponent<TransformMovable>());
    engine::DestroyNow(copy.GetComponent<engine::Collider2D>());
    engine::DestroyNow(copy.GetComponent<engine::Rigidbody2D>());
    engine::DestroyNow(copy.GetComponentInChildren<engine::Animator>());
    // Inactive children are included, so nothing hidden in the copy keeps its behaviour and wakes
    // later.
    for (const engine::Ref<engine::Component>& component :
         copy.GetComponentsInChildren<engine::Component>(engine::Inactive::Include)) {
        // The list is gathered before the loop destroys anything, so an entry can be gone by its
        // turn; hence the null test. Renderers and sorting groups stay, as they make up the
        // picture.
        if (!component || component.As<engine::SpriteRenderer>() || component.As<engine::SortingGroup>()) continue;
        engine::DestroyNow(component);
    }
}

}  // namespace Playset
