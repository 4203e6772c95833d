/*
 * Adds the spline component to the registry it is given.
 */
#include "platform/geometry/Register.h"

#include "platform/core/TypeRegistry.h"
#include "platform/geometry/BezierSpline.h"

namespace engine {

void RegisterGeometry(TypeRegistry& registry) { registry.Add<BezierSpline>(); }

}  // namespace engine
