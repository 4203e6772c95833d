/*
 * Checks both layer numbers once, on creation, and hands the pair to the 3D world's settings.
 */
#include "platform/physics/IgnoredLayers.h"

#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Layers.h"

namespace engine {
namespace {

bool IsALayer(int layer) { return layer >= 0 && layer < Layers::kCount; }

}  // namespace

void IgnoredLayers::Describe(Type<IgnoredLayers>& type) {
    type.Field("first", &IgnoredLayers::first).Field("second", &IgnoredLayers::second);
}

void IgnoredLayers::OnCreate() {
    // Both are checked before either is used, so 13 with -1 logs the error and changes no setting.
    if (!IsALayer(first) || !IsALayer(second)) {
        Log::Error("{}: layers {} and {} cannot be kept apart: a layer is from 0 to {}", object().Path(), first, second,
                   Layers::kCount - 1);
        return;
    }
    Physics::IgnoreLayerCollision(first, second);
}

}  // namespace engine
