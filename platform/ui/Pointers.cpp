/*
 * Answers what lies under a screen point or a finger, and passes the selection and settings
 * through to the shared UiService. HitsAt searches the scene afresh, whereas ObjectUnder reads the
 * hit already stored in the finger's event.
 */
#include "platform/ui/Pointers.h"

#include <algorithm>
#include <tuple>

#include "platform/ui/Raycaster.h"
#include "platform/ui/internal/CanvasWalk.h"
#include "platform/ui/internal/UiService.h"

namespace engine {

std::vector<PointerHit> Pointers::HitsAt(Vec2 screen) {
    UiService& ui = Use<UiService>();
    std::vector<PointerHit> hits;
    for (const Ref<ColliderRaycaster>& caster : ui.colliderRaycasters.Live()) {
        const Ref<Camera> camera = caster->GetComponent<Camera>();
        if (camera && camera->targetTexture) continue;  // Hit through its window.
        std::ranges::copy(caster->Raycast(screen), std::back_inserter(hits));
    }
    for (const Ref<Canvas>& canvas : ui.canvases.Live()) AddCanvasHits(*canvas, screen, hits);

    // They were found in drawing order, which breaks the ties.
    std::ranges::stable_sort(hits, {}, DrawingRank);
    // Sorting upwards and then reversing puts the front first and, among equal ranks, the one
    // found last. A stable sort downwards would leave the earlier one in front.
    std::ranges::reverse(hits);
    return hits;
}

Ref<SceneObject> Pointers::ObjectAt(Vec2 screen) {
    const std::vector<PointerHit> hits = HitsAt(screen);
    return hits.empty() ? nullptr : hits.front().object;
}

Ref<SceneObject> Pointers::ObjectUnder(int pointerId) {
    for (const Owned<Pointer>& pointer : Use<UiService>().pointers) {
        // kPrimary matches whichever pointer is first in the list, whatever its finger id. With no
        // match, or no finger down, the result is null.
        if (pointerId == kPrimary || pointer->event().pointerId == pointerId) return pointer->event().hit.object;
    }
    return nullptr;
}

Ref<SceneObject> Pointers::Selected() { return Use<UiService>().selected; }
void Pointers::SetSelected(Ref<SceneObject> object) { Use<UiService>().selected = object; }

int Pointers::DragThreshold() { return Use<UiService>().settings.dragThreshold; }
void Pointers::SetDragThreshold(int pixels) { Use<UiService>().settings.dragThreshold = pixels; }
bool Pointers::Enabled() { return Use<UiService>().settings.pointersEnabled; }
void Pointers::SetEnabled(bool on) { Use<UiService>().settings.pointersEnabled = on; }

}  // namespace engine
