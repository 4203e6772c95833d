/*
 * Links the board's tuning values to the names they have in the scene, and hands them out in
 * groups to the code that needs them. Describe registers each value by name. Find and FindOrAdd
 * then locate the component, and BigGem, Wheel and Chances return copies, so a later change to the
 * component does not reach an object that has already taken its values.
 */
#include "games/party/board/PartyBoardParams.h"

#include "platform/scene/SceneObject.h"

namespace QEL::PartyBoard {

void PartyBoardParams::Describe(engine::Type<PartyBoardParams>& type) {
    // The string is the key under which the scene stores the value. A member can be renamed freely
    // as long as its string stays the same.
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
        .Field("ai_roll_delay", &PartyBoardParams::ai_roll_delay);
    // The wheel's and the items' values sit in records of their own, under the scene's flat names.
    const auto roulette = [&](const char* name, float WheelTuning::* member) {
        // A property with a getter and a setter is needed because C++ has no pointer to a member
        // of a nested member. Both lambdas capture the member pointer by value, since the
        // parameter is gone once this helper returns.
        type.Property(
            name, [member](PartyBoardParams& p) { return p.roulette.*member; },
            [member](PartyBoardParams& p, float v) { p.roulette.*member = v; });
    };
    // Reads and writes the four places as one array, so a scene value replaces the chances of all
    // places for that kind at once.
    const auto chance = [&](const char* name, ItemChances::ByPlace ItemChances::* member) {
        type.Property(
            name, [member](PartyBoardParams& p) { return p.chances.*member; },
            [member](PartyBoardParams& p, ItemChances::ByPlace v) { p.chances.*member = v; });
    };
    roulette("roulette_delayForCallback", &WheelTuning::delayForCallback);
    roulette("roulette_maxAngularSpeed", &WheelTuning::maxAngularSpeed);
    roulette("roulette_showRouletteTime", &WheelTuning::showRouletteTime);
    roulette("roulette_rouletteExtraRndTime", &WheelTuning::rouletteExtraRndTime);
    roulette("roulette_initialDelay", &WheelTuning::initialDelay);
    roulette("roulette_acceleration", &WheelTuning::acceleration);
    roulette("roulette_deacceleration", &WheelTuning::deacceleration);
    chance("doubleChance", &ItemChances::doubleChance);
    chance("tripleChance", &ItemChances::tripleChance);
    chance("teleportChance", &ItemChances::teleportChance);
    chance("allInChance", &ItemChances::allInChance);
    // The draw gives Thief whatever the other four kinds leave, so changing this value alone
    // alters no result. With the defaults, 1st place leaves 1 - 0.7 = 0.3. To make a Thief rarer,
    // raise the other chances for that place; the five defaults add up to 1 for each place.
    chance("thiefChance", &ItemChances::thiefChance);
}

// Null when the scene has no "Params" object, or when that object lacks this component.
engine::Ref<PartyBoardParams> PartyBoardParams::Find() {
    const engine::Ref<engine::SceneObject> holder = engine::SceneObject::Find("Params");
    return holder ? holder->GetComponent<PartyBoardParams>() : nullptr;
}

// Always yields a component: the scene's own first, then one already on the fallback object, and
// last a new one with default values. The middle step keeps a repeated call from adding a second
// component. The object found owns the result, so the reference must not outlive it.
PartyBoardParams& PartyBoardParams::FindOrAdd(engine::SceneObject& fallback) {
    if (const engine::Ref<PartyBoardParams> found = Find()) return *found;
    if (const engine::Ref<PartyBoardParams> own = fallback.GetComponent<PartyBoardParams>()) return *own;
    return fallback.AddComponent<PartyBoardParams>();
}

// Filled by position, so the order here must follow the order of the fields in BigGemRules.
// Swapping two distances would still compile and would quietly change where the gem may go.
BigGemRules PartyBoardParams::BigGem() const {
    return {targetPlayerPlace, longGameMinDist, shortGameMinDist, minDistFromBigGem, startMaxDistBonus};
}

// The minigame wheel takes this copy once, when its component is created, so values changed after
// that do not alter its spin.
WheelTuning PartyBoardParams::Wheel() const { return roulette; }

// Each item slot turns its copy into running sums when it is built, so new chances count only for
// slots built later.
ItemChances PartyBoardParams::Chances() const { return chances; }

}  // namespace QEL::PartyBoard
