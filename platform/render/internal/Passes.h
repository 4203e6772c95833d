#pragma once

namespace engine {

class Camera;
class RenderTarget;

/// Clears, then draws the sky and all that the camera sees, then runs its image effects.
void DrawCamera(Camera& camera);

void DrawOverlays(RenderTarget& screen);

}  // namespace engine
