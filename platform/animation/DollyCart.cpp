#include "platform/animation/DollyCart.h"

namespace engine {
namespace {

constexpr int kAfterGameCode = 10'000;  ///< As a constraint: it places the object once game code has moved things.

}  // namespace

void DollyCart::Describe(Type<DollyCart>& type) {
    type.Field("track", &DollyCart::track).Field("position", &DollyCart::position).RunOrder(kAfterGameCode);
}

void DollyCart::OnLateUpdate() {
    if (track) transform().SetPosition(track->PositionAt(position));
}

}  // namespace engine
