/*
 * Shuts the eyes through one blend shape, opens them a tenth of a second later and waits a random
 * time, in an endless routine that runs while the component is enabled.
 */
#include "games/dance/characters/EyeBlinking.h"

#include "platform/core/Random.h"

namespace Tressol::Nivra::Characters {
namespace {

constexpr float MINBLINKRATE = 1;
constexpr float MAXBLINKRATE = 5;
constexpr float BLINKSEC = 0.1f;
constexpr float kShut = 100;

}  // namespace

void EyeBlinking::Describe(engine::Type<EyeBlinking>& type) {
    type.Field("skinnedMesh", &EyeBlinking::skinnedMesh)
        .Field("blinkBlend", &EyeBlinking::blinkBlend)
        .Field("blinkRate", &EyeBlinking::blinkRate)
        .Field("eyeNormalBlend", &EyeBlinking::eyeNormalBlend)
        .Alias("EyeNormalBlend", "eyeNormalBlend");
}

engine::Routine EyeBlinking::Blink() {
    while (true) {
        // The pause is drawn before the eyes shut but waited out after they open: a draw of 3 puts
        // 3.1 seconds between the starts of two blinks.
        blinkRate = engine::Random::Range(MINBLINKRATE, MAXBLINKRATE);
        skinnedMesh->SetBlendShapeWeight(blinkBlend, kShut);
        co_await engine::Seconds(BLINKSEC);
        skinnedMesh->SetBlendShapeWeight(blinkBlend, eyeNormalBlend);
        co_await engine::Seconds(blinkRate);
    }
}

}  // namespace Tressol::Nivra::Characters
