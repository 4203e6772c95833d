/*
 * Computes the offset afresh from the current time on each update, so no rounding error
 * accumulates; without a renderer nothing is set.
 */
#include "games/towerdefence/core/TextureLoop.h"

#include "platform/core/Time.h"

namespace Kz9Tower {

void TextureLoop::Describe(engine::Type<TextureLoop>& type) { type.Field("scrollSpeed", &TextureLoop::scrollSpeed); }

void TextureLoop::OnStart() { rend = object().GetComponent<engine::Renderer>(); }

void TextureLoop::OnUpdate() {
    if (rend) rend->material().SetMainTextureOffset({engine::Time::Now() * scrollSpeed, 0});
}

}  // namespace Kz9Tower
