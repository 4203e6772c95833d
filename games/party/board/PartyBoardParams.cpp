#include "games/party/board/PartyBoardParams.h"

#include "platform/scene/SceneObject.h"

namespace QEL::PartyBoard {

void PartyBoardParams::Describe(engine::Type<PartyBoardParams>& type) {
    type.Field("targetPlayerPlace", &PartyBoardParams::targetPlayerPlace)
        .Field("longGameMinDist", &PartyBoardParams::longGameMinDist)
        .Field("shortGameMinDist", &PartyBoardParams::shortGameMinDist)
        .Field("minDistFromBigGem", &PartyBoardParams::minDistFromBigGem)
        .Field("startMaxDistBonus", &PartyBoardParams::startMaxDistBonus)
        .Field("waitTimeForCallback", &PartyBoardParams::waitTimeForCallback)
        .Field("waitTimeForEffect", &PartyBoardParams::waitTimeForEffect)
        .Field("movementSpeed", &PartyBoardParams::movementSpeed)
        .Field("earthquakeRange", &PartyBoardParams::earthquakeRange)
        .Field("surpriseShowTime", &PartyBoardParams::surpriseShowTime)
        .Field("cameraOffsets", &PartyBoardParams::cameraOffsets)
        .Field("cameraLookAtHeightOffset", &PartyBoardParams::cameraLookAtHeightOffset)
        .Field("cameraHeightOffset", &PartyBoardParams::cameraHeightOffset)
        .Field("zoomInFOV", &PartyBoardParams::zoomInFOV)
        .Field("zoomOutFOV", &PartyBoardParams::zoomOutFOV)
        .Field("zoomSpeed", &PartyBoardParams::zoomSpeed)
        .Field("smoothTime", &PartyBoardParams::smoothTime)
        .Field("groundShotTime", &PartyBoardParams::groundShotTime)
        .Field("groundShotDegreeDiff", &PartyBoardParams::groundShotDegreeDiff)
        .Field("beforeBoardNameTime", &PartyBoardParams::beforeBoardNameTime)
        .Field("afterBoardNameTime", &PartyBoardParams::afterBoardNameTime)
        .Field("panoramicShotZoomDiff", &PartyBoardParams::panoramicShotZoomDiff)
        .Field("beforeBigGemVfxTime", &PartyBoardParams::beforeBigGemVfxTime)
        .Field("bigGemVfxTime", &PartyBoardParams::bigGemVfxTime)
        .Field("afterBigGemVfxTime", &PartyBoardParams::afterBigGemVfxTime)
        .Field("beforeHelloTime", &PartyBoardParams::beforeHelloTime)
        .Field("helloTime", &PartyBoardParams::helloTime)
        .Field("afterHelloTime", &PartyBoardParams::afterHelloTime)
        .Field("transitionSpeed", &PartyBoardParams::transitionSpeed)
        .Field("shortGameMaxDist", &PartyBoardParams::shortGameMaxDist)
        .Field("hiddenSquareBonus", &PartyBoardParams::hiddenSquareBonus)
        .Field("holdPosTime", &PartyBoardParams::holdPosTime)
        .Field("ai_roll_delay", &PartyBoardParams::ai_roll_delay)
        .Property(
            "roulette_delayForCallback", [](PartyBoardParams& p) { return p.roulette.delayForCallback; },
            [](PartyBoardParams& p, float v) { p.roulette.delayForCallback = v; })
        .Property(
            "roulette_maxAngularSpeed", [](PartyBoardParams& p) { return p.roulette.maxAngularSpeed; },
            [](PartyBoardParams& p, float v) { p.roulette.maxAngularSpeed = v; })
        .Property(
            "roulette_showRouletteTime", [](PartyBoardParams& p) { return p.roulette.showRouletteTime; },
            [](PartyBoardParams& p, float v) { p.roulette.showRouletteTime = v; })
        .Property(
            "roulette_rouletteExtraRndTime", [](PartyBoardParams& p) { return p.roulette.rouletteExtraRndTime; },
            [](PartyBoardParams& p, float v) { p.roulette.rouletteExtraRndTime = v; })
        .Property(
            "roulette_initialDelay", [](PartyBoardParams& p) { return p.roulette.initialDelay; },
            [](PartyBoardParams& p, float v) { p.roulette.initialDelay = v; })
        .Property(
            "roulette_acceleration", [](PartyBoardParams& p) { return p.roulette.acceleration; },
            [](PartyBoardParams& p, float v) { p.roulette.acceleration = v; })
        .Property(
            "roulette_deacceleration", [](PartyBoardParams& p) { return p.roulette.deacceleration; },
            [](PartyBoardParams& p, float v) { p.roulette.deacceleration = v; })
        .Property(
            "doubleChance", [](PartyBoardParams& p) { return p.chances.doubleChance; },
            [](PartyBoardParams& p, ItemChances::ByPlace v) { p.chances.doubleChance = v; })
        .Property(
            "tripleChance", [](PartyBoardParams& p) { return p.chances.tripleChance; },
            [](PartyBoardParams& p, ItemChances::ByPlace v) { p.chances.tripleChance = v; })
        .Property(
            "teleportChance", [](PartyBoardParams& p) { return p.chances.teleportChance; },
            [](PartyBoardParams& p, ItemChances::ByPlace v) { p.chances.teleportChance = v; })
        .Property(
            "allInChance", [](PartyBoardParams& p) { return p.chances.allInChance; },
            [](PartyBoardParams& p, ItemChances::ByPlace v) { p.chances.allInChance = v; })
        .Property(
            "thiefChance", [](PartyBoardParams& p) { return p.chances.thiefChance; },
            [](PartyBoardParams& p, ItemChances::ByPlace v) { p.chances.thiefChance = v; });
}

engine::Ref<PartyBoardParams> PartyBoardParams::Find() {
    const engine::Ref<engine::SceneObject> holder = engine::SceneObject::Find("Params");
    return holder ? holder->GetComponent<PartyBoardParams>() : nullptr;
}

BigGemRules PartyBoardParams::BigGem() const {
    return {targetPlayerPlace, longGameMinDist, shortGameMinDist, minDistFromBigGem, startMaxDistBonus};
}

WheelTuning PartyBoardParams::Wheel() const { return roulette; }

ItemChances PartyBoardParams::Chances() const { return chances; }

}  // namespace QEL::PartyBoard
