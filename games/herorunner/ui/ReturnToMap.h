#pragma once

#include <functional>

namespace Kestro {

/// Leaves the level for the map: the navigation bundle, then the level's bundle unloaded, every window closed, the
/// scene "Navigation" and the level selector. `arrived` runs as the map comes; `failed`, after the failure is
/// reported, lets the caller offer its choice again.
void ReturnToMap(std::function<void()> arrived, std::function<void()> failed);

}  // namespace Kestro
