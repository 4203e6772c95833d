/*
 * Fills the tuning components of the game and its bots from one shared JSON document, looked up by
 * kConfigId. Both Load methods read its "settings" table, and the game's also turns four arrays
 * into sequence lists through BallSequenceParams::From. Until Load has run, the fields hold the
 * defaults given in the header.
 */
#include "games/party/minigames/rollingballs/RollingBallsParams.h"

#include "frameworks/pavo/app/AppResources.h"
#include "frameworks/pavo/util/Common.h"

namespace QEL::RollingBalls {
namespace {

const engine::Json& Document() { return Pavo::AppResources::GetJSONData(kConfigId); }

// Entries keep the document's order. A value that is not an array yields an empty vector, which
// SequenceChooser passes over like a phase already played.
std::vector<BallSequenceParams> Sequences(std::string_view key) {
    std::vector<BallSequenceParams> sequences;
    const engine::Json& list = Document()[key];
    for (std::size_t i = 0; list.IsArray() && i < list.size(); ++i)
        sequences.push_back(BallSequenceParams::From(list[i]));
    return sequences;
}

}  // namespace

void RollingBallsParams::Describe(engine::Type<RollingBallsParams>&) {}

void RollingBallsParams::Load() {
    using Pavo::Common::GetFloat;
    const engine::Json& s = Document()["settings"];
    totalTime = GetFloat(s, "TOTAL_TIME");
    dizzyTime = GetFloat(s, "DIZZY_TIME");
    jumpTime = GetFloat(s, "JUMP_TIME");
    jumpHeight = GetFloat(s, "JUMP_HEIGHT");
    // The number is read as a float and the cast drops its fraction, so 2.9 gives 2.
    scoreToAdd = static_cast<int>(GetFloat(s, "SCORE_TO_ADD"));
    disableWarnings = Pavo::Common::GetBool(s, "DISABLE_WARNINGS");
    timeToEnableWarning = GetFloat(s, "TIME_TO_ENABLE_WARNING");
    timeToDisableWarning = GetFloat(s, "TIME_TO_DISABLE_WARNING");
    baseballBallVelocity = GetFloat(s, "BASEBALL_VELOCITY");
    soccerBallVelocity = GetFloat(s, "SOCCER_VELOCITY");
    basketBallVelocity = GetFloat(s, "BASKETBALL_VELOCITY");
    specialBallVelocity = GetFloat(s, "SPECIALBALL_VELOCITY");
    amplitude = GetFloat(s, "SPECIALBALL_AMPLITUDE");
    frequency = GetFloat(s, "SPECIALBALL_FREQUENCY");
    initBallSequenceParams = Sequences("init_sequences");
    basicBallSequenceParams = Sequences("basic_sequences");
    mainBallSequenceParams = Sequences("main_sequences");
    finalBallSequenceParams = Sequences("final_sequences");
}

void RollingBallsAIParams::Describe(engine::Type<RollingBallsAIParams>&) {}

void RollingBallsAIParams::Load() {
    const engine::Json& s = Document()["settings"];
    pressChance = Pavo::Common::GetFloat(s, "AI_CHANCE_TO_PUSH");
    dumbPenality = Pavo::Common::GetFloat(s, "AI_DUMB_PENALITY");
}

}  // namespace QEL::RollingBalls
