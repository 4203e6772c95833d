/*
 * Runs the TessikFile parser and the posing code on fuzz inputs, as the target "tessik".
 * TessikSeeds makes the starting inputs, and RunTessik parses one input and has Pose work through
 * its sequences. The computed poses are thrown away, as only the running of the code matters here.
 */
#include "games/herosar/tessik/TessikFile.h"
#include "testing/fuzz/Formats.h"

// Animation files: a file is read, and each layer is posed at a few times.
namespace fuzz::games::herosar {
using namespace engine;
namespace kestroar = com::lantermoss::kestroar;
namespace {

std::vector<Input> TessikSeeds(Stage& stage) {
    std::vector<Input> seeds;
    for (const Input& file : JsonFilesWith(stage, "sequences")) {
        const Json whole = Json::Parse(file.content);
        for (const Json& sequence : whole["sequences"].items()) {
            // A seed is the whole file with its list cut to one sequence, so a file of three
            // sequences gives three seeds with their other data intact.
            Json one = whole;
            one.Set("sequences", Json::Array({sequence}));
            seeds.push_back({file.place, one.Dump()});
        }
    }
    return seeds;
}

void Pose(const kestroar::TessikFile& file, const kestroar::TessikSequenceData& sequence, float share) {
    for (const kestroar::TessikLayerData& layer : sequence.layers) {
        // KeysAt would have no key to pick from an empty layer.
        if (layer.frames.empty()) continue;
        const auto [key, next] = layer.KeysAt(sequence.duration * share, sequence.fps);
        // A key without a curve is blended by 0 towards the next one.
        key.EasedTo(next, key.tweenCurve ? kestroar::TweenCurveValue(*key.tweenCurve, share) : 0).MatrixFromProps(100);
        if (const auto* item = file.FindItem(key.symbolID)) key.SymbolFrame(sequence.frames, item->frames);
    }
}

// A FormatError is an expected answer to malformed input and is swallowed. Other exceptions leave
// the function.
void RunTessik(Stage&, const Input& input) {
    try {
        const auto file = kestroar::TessikFile::Parse(input.content);
        for (const auto& sequence : file.sequences) {
            // A sequence with a duration of 10 is posed at 0, 4 and 10, so both ends are covered.
            for (const float share : {0.f, 0.4f, 1.f}) Pose(file, sequence, share);
        }
    } catch (const FormatError&) {
    }
}

}  // namespace

std::vector<Target> Formats() { return {{"tessik", TessikSeeds, RunTessik}}; }

}  // namespace fuzz::games::herosar
