/*
 * Lays out two kinds of carousel anew on each frame: a line, with a window of slots around the
 * current element, and a ring, with the elements spread evenly around an ellipse. Both work out
 * every place from `currIndex` and an offset, so whoever scrolls them changes only those numbers.
 * The line works through element objects, which decide how they are hidden and whether they take
 * the highlight; the ring moves plain transforms and switches their objects on and off.
 */
#include "games/kart/world/utils/Carousel3D.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>

#include "platform/core/Time.h"
#include "platform/core/Type.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace Zipwick {
namespace {

constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;

// The remainder takes the sign of `index`, hence the second step: for -1 of 5 it is -1, then 4.
// `count` must be above 0, which `Place` ensures by returning early when there are no elements.
std::int64_t Wrapped(std::int64_t index, std::int64_t count) { return ((index % count) + count) % count; }

}  // namespace

// The elements.

Carousel3DElem::Carousel3DElem(engine::Ref<engine::Transform> transform, bool ignoreHighlight)
    : transform(std::move(transform)), ignoreHighlight(ignoreHighlight) {}

// An element that ignores the highlight keeps the rotation and scale that `PlaceInSlot` gave it
// before.
void Carousel3DElem::SetHighlightRot(engine::Quat rotation) {
    if (!ignoreHighlight && transform) transform->SetRotation(rotation);
}

void Carousel3DElem::SetHighlightScale(engine::Vec3 scale) {
    if (!ignoreHighlight && transform) transform->SetLocalScale(scale);
}

void Carousel3DElem::Destroy() {
    // Removes the whole scene object, not just this wrapper's hold on it.
    if (transform) engine::Destroy(transform->object());
}

CanvasCarouselElement::CanvasCarouselElement(engine::Ref<engine::Transform> transform,
                                             engine::Ref<engine::Canvas> canvas)
    : Carousel3DElem(std::move(transform), true), canvas(std::move(canvas)) {}

void CanvasCarouselElement::SetVisible(bool show) {
    if (canvas) canvas->SetEnabled(show);
}

void CanvasCarouselElement::Update(float /*dt*/) {
    if (!canvas) return;
    const engine::Ref<engine::Camera> camera = canvas->worldCamera();
    if (!camera) return;
    engine::Transform& node = canvas->transform();
    // Turns the canvas against the camera's view direction and not towards its position, so
    // canvases side by side stay parallel to each other.
    node.SetRotation(engine::Quat::LookRotation(-camera->transform().forward(), camera->transform().up()));
}

MeshCarouselElement::MeshCarouselElement(engine::Ref<engine::Transform> transform,
                                         std::vector<engine::Ref<engine::Renderer>> renderers, bool ignoreHighlight)
    : Carousel3DElem(std::move(transform), ignoreHighlight), renderers(std::move(renderers)) {}

// The line carousel.

void Carousel3Dv2::Describe(engine::Type<Carousel3Dv2>& type) {
    type.Field("highlightTransforms", &Carousel3Dv2::highlightTransforms)
        .Field("currIndex", &Carousel3Dv2::currIndex)
        .Field("xOffset", &Carousel3Dv2::xOffset)
        .Field("elemDistance", &Carousel3Dv2::elemDistance)
        .Field("neighborDisplayLimit", &Carousel3Dv2::neighborDisplayLimit)
        .Field("neighborScaleDelta", &Carousel3Dv2::neighborScaleDelta)
        .Field("neighborZOffset", &Carousel3Dv2::neighborZOffset)
        .Field("itemRotation", &Carousel3Dv2::itemRotation);
}

void Carousel3Dv2::OnUpdate() { Place(engine::Time::Delta()); }

// Each element is shown or hidden once a frame: switching a canvas off and on again would rebuild it.
void Carousel3Dv2::Place(float dt) {
    if (elements.empty()) return;
    // With fewer elements than the window, an element comes more than once: its last place counts. So only the
    // window's last `count` entries can decide a place, and a window of any width costs what the elements do.
    const auto count = static_cast<std::int64_t>(elements.size());
    // Computed in 64 bits, so that doubling a large limit cannot overflow. A limit of 0 leaves
    // just the current element, and a negative one hides them all.
    const std::int64_t window = 2 * std::int64_t{neighborDisplayLimit} + 1;
    std::vector<std::optional<int>> slots(elements.size());
    for (std::int64_t k = std::max<std::int64_t>(0, window - count); k < window; ++k) {
        // Seven elements, a limit of 1 and `currIndex` 0 put element 6 in slot -1, element 0 in
        // slot 0 and element 1 in slot 1. With three elements and a limit of 2, `k` starts at 2
        // and elements 0, 1 and 2 get slots 0, 1 and 2.
        slots[static_cast<std::size_t>(Wrapped(std::int64_t{currIndex} - neighborDisplayLimit + k, count))] =
            static_cast<int>(k - window / 2);
    }
    for (std::size_t i = 0; i < elements.size(); ++i) {
        Carousel3DElem& element = *elements[i];
        element.SetVisible(slots[i].has_value());
        if (!slots[i] && element.transform) element.transform->SetPosition(kHiddenPlace);
        element.Update(dt);
        if (slots[i]) PlaceInSlot(element, i, *slots[i]);
    }
}

void Carousel3Dv2::PlaceInSlot(Carousel3DElem& element, std::size_t index, int slot) {
    if (!element.transform) return;
    engine::Transform& node = *element.transform;
    const engine::Transform& self = transform();
    // Starts from the carousel's own pose each frame; `Translate` moves the node from where it
    // stands, so the offsets would otherwise add up.
    node.SetPosition(self.position());
    node.SetRotation(self.rotation());
    const float x = xOffset + elemDistance * static_cast<float>(slot);
    // The distance from the centre, counted in elements. With `elemDistance` 2 and `xOffset` 0.5,
    // slot 1 has `x` 2.5 and distance 1.25; a `neighborScaleDelta` of 0.2 then gives a scale of
    // 0.75.
    const float distance = std::abs(xOffset / elemDistance + static_cast<float>(slot));
    node.Translate({-x, 0, distance * neighborZOffset});
    // Stops at 0, because a negative scale would mirror far neighbours and make them grow again.
    const float s = std::max(1 - distance * neighborScaleDelta, 0.f);
    const engine::Vec3 scale{s, s, s};
    node.SetLocalScale(scale);
    const float nearness = std::abs(x) / elemDistance;
    // The highlight reaches less than one element's distance from the centre, so halfway through a
    // scroll two neighbours share it.
    if (nearness >= 1) return;
    if (itemRotation)
        element.SetHighlightRot(engine::Lerp(itemRotation->localRotation(), engine::Quat::Identity, nearness));
    // Looked up by element and not by slot, so each element can have its own highlighted size; one
    // beyond the end of the list keeps the ordinary scale.
    const engine::Ref<engine::Transform> highlight =
        index < highlightTransforms.size() ? highlightTransforms[index] : nullptr;
    if (!highlight) return;
    const engine::Vec3 big = highlight->localScale();
    // Blends from the highlighted size at the centre to the ordinary one a full distance away: 1.5
    // and 0.95 at a nearness of 0.25 give 1.3625.
    element.SetHighlightScale(big + (scale - big) * std::clamp(nearness, 0.f, 1.f));
}

// The ring carousel.

void Carousel3D::Describe(engine::Type<Carousel3D>& type) {
    type.Field("elements", &Carousel3D::elements)
        .Field("radiusX", &Carousel3D::radiusX)
        .Field("radiusZ", &Carousel3D::radiusZ)
        .Field("angleOffset", &Carousel3D::angleOffset)
        .Field("neighborScale", &Carousel3D::neighborScale)
        .Field("currIndex", &Carousel3D::currIndex)
        .Field("itemRotation", &Carousel3D::itemRotation);
}

void Carousel3D::OnUpdate() { Place(); }

void Carousel3D::Place() {
    if (elements.empty()) return;
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(elements.size());
    const float stepDegrees = step * kDegreesPerRadian;
    for (std::size_t k = 0; k < elements.size(); ++k) {
        const engine::Ref<engine::Transform>& node = elements[k];
        if (!node) continue;
        // The element at `currIndex` stands at `angleOffset`, and raising the index by one turns
        // the ring by one step.
        const float angle = angleOffset + step * static_cast<float>(currIndex - static_cast<int>(k));
        // Angle 0 lies along positive z. The offsets follow the world's axes, so the carousel's
        // own rotation does not turn the ring.
        node->SetPosition(transform().position() +
                          engine::Vec3{std::sin(angle) * radiusX, 0, std::cos(angle) * radiusZ});
        // Clears the tilt of an earlier frame, which an element would otherwise keep after leaving
        // the front.
        node->SetRotation(engine::Quat::Identity);
        float degrees = angle * kDegreesPerRadian;
        if (degrees < 0) degrees += 360;
        degrees = std::fmod(degrees, 360.f);
        // Only the front half of the ring is shown. With eight elements and neither index nor
        // offset, element 1 is at 315 degrees and shown, element 3 at 225 and hidden.
        node->object().SetActive(degrees < 90 || degrees > 270);
        if (!itemRotation) continue;
        // Measures from the front across the seam at 360: with steps of 45 degrees, 340 becomes
        // 20, and the tilt is blended 20/45 of the way to none.
        const float apart = degrees > 360 - stepDegrees ? 360 - degrees : degrees;
        if (apart < stepDegrees) {
            node->SetRotation(engine::Lerp(itemRotation->localRotation(), engine::Quat::Identity, apart / stepDegrees));
        }
    }
}

}  // namespace Zipwick
