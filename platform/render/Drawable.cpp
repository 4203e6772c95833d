/*
 * Enters each drawable in the render service's list as it is constructed, and supplies the default
 * layer test and sorting point that subclasses may override.
 */
#include "platform/render/Drawable.h"

#include "platform/render/internal/RenderService.h"

namespace engine {

Drawable::Drawable() { Use<RenderService>().drawables.Add(*this); }

void Drawable::Describe(Type<Drawable>& type) {
    type.Field("sortingLayer", &Drawable::sortingLayer).Field("sortingOrder", &Drawable::sortingOrder);
}

bool Drawable::IsSeenBy(const Camera& camera) const { return camera.SeesLayer(object().layer()); }

Vec3 Drawable::sortingPoint() const { return transform().position(); }

}  // namespace engine
