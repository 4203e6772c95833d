#pragma once

#include "games/party/board/PartyBoardItem.h"
#include "games/party/board/RouletteWheel.h"
#include "games/party/board/TurnFlow.h"
#include "platform/scene/Component.h"

namespace QEL::PartyBoard {

/// The tuning of the board mode, on the board scene's object "Params". Seconds unless said otherwise.
class PartyBoardParams final : public engine::Component {
public:
    static void Describe(engine::Type<PartyBoardParams>& type);
    /// The component of "Params"; may be absent.
    static engine::Ref<PartyBoardParams> Find();
    /// That of "Params", or else one with the defaults on `fallback`, for a board whose scene gives none.
    static PartyBoardParams& FindOrAdd(engine::SceneObject& fallback);

    BigGemRules BigGem() const;
    WheelTuning Wheel() const;
    ItemChances Chances() const;

    int targetPlayerPlace = 1;
    int longGameMinDist = 10;
    int shortGameMinDist = 5;
    int minDistFromBigGem = 5;
    int startMaxDistBonus = 5;
    float waitTimeForCallback = 1;   ///< Before an avatar hands the turn back.
    float waitTimeForEffect = 0.1f;  ///< Before an avatar applies its square; the avatar counts it in milliseconds.
    float movementSpeed = 5;         ///< Units a second.
    int earthquakeRange = 3;         ///< Squares.
    float surpriseShowTime = 1.5f;
    engine::Vec3 cameraOffsets{3, 4, -4};
    float cameraLookAtHeightOffset = 0.2f;
    float cameraHeightOffset = 0.5f;
    float zoomInFOV = 45, zoomOutFOV = 65;  ///< Degrees.
    float zoomSpeed = 1;
    float smoothTime = 0.2f;
    float groundShotTime = 0.5f, groundShotDegreeDiff = 10;
    float beforeBoardNameTime = 0.25f, afterBoardNameTime = 0.25f;
    float panoramicShotZoomDiff = 5;
    float beforeBigGemVfxTime = 0.25f, bigGemVfxTime = 0.5f, afterBigGemVfxTime = 0.25f;
    float beforeHelloTime = 0.25f, helloTime = 0.5f, afterHelloTime = 1;
    float transitionSpeed = 1;
    WheelTuning roulette;
    ItemChances chances;

    // Scenes carry these, and no rule reads them.
    int shortGameMaxDist = 10;
    int hiddenSquareBonus = 10;  ///< A hidden square is worth its own 10.
    float holdPosTime = 1;
    float ai_roll_delay = 3.5f;  ///< The turn throws a computer's dice 0.1 s into its dice phase.
};

}  // namespace QEL::PartyBoard
