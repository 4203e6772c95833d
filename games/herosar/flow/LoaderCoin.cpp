/*
 * Flips a coin without end by squeezing its width to nothing and back, half a second each way, and
 * changes the visible face in between.
 */
#include "games/herosar/flow/LoaderCoin.h"

#include "platform/core/Type.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace com::lantermoss::kestroar {

using namespace engine;

namespace {
constexpr float kFlipTime = 0.5f;
}

void LoaderCoin::Describe(Type<LoaderCoin>& type) { type.Field("coins", &LoaderCoin::coins); }

void LoaderCoin::OnStart() {
    // NextCoin takes a remainder by the number of coins, so an empty list must not get that far.
    if (coins.empty()) return;
    ShowFace();
    Sequence::Make(*this)
        .Append(Tween::ScaleX(transform(), 0, kFlipTime).SetEase(Ease::InCubic))
        .AppendCallback({this, &LoaderCoin::NextCoin})
        .Append(Tween::ScaleX(transform(), 1, kFlipTime).SetEase(Ease::OutCubic))
        .SetLoops(Tween::kForever);
}

void LoaderCoin::NextCoin() {
    // Three coins give 0, 1, 2 and then 0 again.
    curCoin = (curCoin + 1) % static_cast<int>(coins.size());
    ShowFace();
}

void LoaderCoin::ShowFace() {
    for (const Ref<SceneObject>& face : coins) face->SetActive(face == coins[curCoin]);
}

}  // namespace com::lantermoss::kestroar
