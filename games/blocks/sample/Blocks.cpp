/*
 * Assembles the falling-block sample. Blocks() wraps the given Game in a SampleGame, fills its
 * config from Tuning() and three Level() tables, then passes it or its parts to helpers that add
 * scenery, templates, sounds, strings and screens. The stage goes to a bundle of its own, the
 * templates to GAME_COMMON and one confetti effect to the init bundle. Finish() comes after all of
 * these additions.
 */
#include "games/blocks/PavoProfile.h"
#include "games/blocks/sample/BlocksSample.h"
#include "tools/content/Particles.h"
#include "tools/content/Samples.h"

namespace samples::blocks {
namespace {

using namespace content;

// The keys are looked up by name, so they must keep their spelling. levelUpDelayFactor is the one
// fraction; the other values are whole numbers. puBlockTurns has a counterpart in kBlockTurns,
// which sets how many numbered countdown effects each hazard tile gets.
Json Tuning() {
    return {{"energyPerRow", 10},
            {"maxEnergy", 100},
            {"scoreLower", 0},
            {"scoreMedium", 0},
            {"puBlockTurns", 3},
            {"maxHazards", 2},
            {"crumNumRows", 2},
            {"vexHideTurns", 2},
            {"invisibilityOnTurns", 2},
            {"visibleOnTime", 900},
            {"visibleOffTime", 500},
            {"invertControlsOnTurns", 2},
            {"minimumLevelUpDelay", 200},
            {"rowsForLevelUp", 5},
            {"minimumComplexPiece", 3},
            {"maximumComplexPiece", 6},
            {"levelForCPieces", 2},
            {"levelForCrossPieces", 3},
            {"timeToClosePanelInfo", 1000},
            {"levelUpDelayFactor", 0.85f},
            {"rowsForAlarm", 5},
            {"vexNumTurns", 4},
            {"crumNumTurns", 4},
            {"invisibilityNumTurns", 4},
            {"invertControlsNumTurns", 4},
            {"puBlockCost", 20},
            {"puTantrumCost", 40},
            {"puBombCost", 20}};
}

// Levels differ in their first two entries alone; the four remaining values are 1 in each of them.
Json Level(int turnsToHazard, int probHazard) {
    return {{"turnsToHazard", turnsToHazard}, {"probHazard", probHazard}, {"probInvisibleBoard", 1},
            {"probInvertControls", 1},        {"probExtraBlocks", 1},     {"probInvisiblePiece", 1}};
}

void AddSounds(Pavo::sample::SampleGame& sample) {
    sample.AddMusic("MUS_MAIN_MENU", Music(4, 1));
    sample.AddMusic("MUS_GAMEPLAY", Music(4, 2));
    // The row sounds gain one note per step: SND_CLEAR1 plays 0 and 4, and SND_CLEAR4 plays 0, 4,
    // 7, 12 and 16.
    const std::pair<const char*, Sound> effects[] = {
        {"SND_CLICK", Tone(880, 0.08f)},
        {"SND_POPUP", Melody({7, 12})},
        {"SND_ROTATE", Tone(660, 0.06f)},
        {"SND_LAND", Tone(165, 0.12f)},
        {"SND_CLEAR1", Melody({0, 4})},
        {"SND_CLEAR2", Melody({0, 4, 7})},
        {"SND_CLEAR3", Melody({0, 4, 7, 12})},
        {"SND_CLEAR4", Melody({0, 4, 7, 12, 16})},
        {"SND_SP_FUSSBERT", Sweep(400, 900)},
        {"SND_SP_HARVICK", Sweep(200, 600)},
        {"SND_SP_HARVICK_HIT", Noise()},
        {"SND_SPECIAL_QUIB", Sweep(600, 1200)},
        {"SND_SPECIAL_QUIB_EXP", Noise(0.5f)},
        {"SND_CRUMWELL", Sweep(300, 120)},
        {"SND_VEXIRA_ON", Sweep(500, 200)},
        {"SND_HAZARD_QUOL", Melody({4, 0, 4, 0})},
        {"SND_HAZARD_SNOUTWICK", Sweep(900, 400)},
    };
    for (const auto& [id, sound] : effects) sample.AddSound(id, sound);
    // The loop variable is a std::string because "SND_VO_" + line would not compile with two
    // character pointers. PIMBLE_ANGRY becomes SND_VO_PIMBLE_ANGRY.
    for (const std::string line : {"PIMBLE_ANGRY", "SKELLAN_ANGRY", "BRANNOCK_ANGRY", "PIMBLE_LINE_2", "SKELLAN_LINE_2",
                                   "BRANNOCK_LINE_3", "PIMBLE_LINE_4", "SKELLAN_LINE_4", "BRANNOCK_LINE_4"}) {
        sample.AddSound("SND_VO_" + line, Voice(line, 0.4f), {{"vo", true}});
    }
}

}  // namespace
}  // namespace samples::blocks

void samples::Blocks(Game& game) {
    game.Listed("A falling-block puzzle");
    using namespace blocks;
    Pavo::sample::SampleGame sample(game, Plinkett::PavoProfile());
    // The first level has a probHazard of 0 and the next two have 100; the third also lowers
    // turnsToHazard from 5 back to 4.
    sample.config = {{"game", Tuning()}, {"level", Json::Array({Level(4, 0), Level(5, 100), Level(4, 100)})}};

    AddStage(game.AddBundle("blocks_boot"), sample.bootScene());
    AddTemplates(sample.bundle(Pavo::AssetType::GAME_COMMON));
    // The order of 5 puts the confetti in front of the canvas, which has 0.
    sample.initBundle().AddTemplate(Confetti(sample.initBundle(), "aniFxPlay", 4, {{"sortingOrder", int{kOverHud}}}));
    AddSounds(sample);
    AddStrings(sample.screens);
    AddScreens(sample);
    sample.Finish();
}
