#include "frameworks/pavo/app/SceneVariants.h"
#include "games/blocks/sample/BlocksSample.h"
#include "tools/content/Graph.h"
#include "tools/content/Particles.h"
#include "tools/content/Scenery.h"

namespace samples::blocks {
namespace {

using namespace content;
using engine::Color;
using engine::Vec2;

using Pavo::SceneVariants;

// The camera fits the board, its HUD and its characters from edge to edge on a screen of 9:16. A wider screen sees
// more width, and a narrower one keeps the width and sees more height: the HUD does the same.
constexpr float kHalfHeight = 12.8f;
constexpr float kWidestKeptAspect = 9.f / 16;
constexpr float kBackdropStretch = 15;  // A backdrop of 256 pixels then covers the view down to 9:24.
constexpr float kBoardZ = 17;
constexpr float kSideX = 5.85f;

Json Idle(const Json& fields = Json::Object()) {
    return Json{{"playOnEnable", false}, {"sortingOrder", int{kEffects}}}.Merge(fields);
}

/// Rises from a strip as wide as the board.
Node Strip(Bundle& bundle, std::string name, Color color, float reach, const Json& fields = Json::Object()) {
    return ParticleStream(bundle, std::move(name), color, reach,
                          Idle({{"boxSize", engine::Vec3{9, 0.6f, 0}}}).Merge(fields));
}

void AddScenery(Bundle& bundle, Node& stage) {
    for (int number = 1; const Color top : {kSky, kPink, kTeal}) {
        const std::string name = "Frame_bg_0" + std::to_string(number++);
        bundle.Add(name + "_art", Backdrop(top, kCream, 16, 256));
        stage.Add(WorldSprite(name, name + "_art", kBack)).Scaled(400, kBackdropStretch);
    }

    // Faint pieces strewn in staggered rows over the sky, as on the menu, so that the spare height of a tall phone
    // above the HUD is not a plain band.
    constexpr Vec2 kApart{3.6f, 2.8f};
    constexpr Vec2 kReach{12, 20};  // past the edges of a tablet and of the tallest phone
    constexpr float kFaint = 0.22f;
    bundle.Add("strewn_piece", PieceArt(kPieces[4], 40));
    Node& strewn = stage.Add("Frame_pieces");
    int row = 0, copies = 0;
    for (float y = -kReach.y; y <= kReach.y; y += kApart.y, ++row) {
        const float stagger = row % 2 == 0 ? 0 : kApart.x / 2;
        for (float x = stagger - kReach.x; x <= kReach.x; x += kApart.x) {
            strewn
                .Add(WorldSprite("Piece" + std::to_string(copies++), "strewn_piece", kBack + 1,
                                 {{"color", kWhite.WithAlpha(kFaint)}}))
                .At(x, y);
        }
    }

    // At half the tiles' resolution, around the origin.
    Picture well(520, 1120);
    well.Box({0, 25}, {474, 924}, kWhite, 18).Box({0, 25}, {454, 904}, kInk, 10);
    for (int line = 0; line < 8; ++line) well.Box({-175.f + 50 * line, 25}, {2, 900}, kWhite.WithAlpha(0.08f));
    // The strip under the board, where a touch drops the piece, bears no words: it drops nothing until the lesson's
    // last prompt, which asks for that touch itself.
    well.Box({0, -500}, {474, 92}, kInk.WithAlpha(0.25f), 18);
    bundle.Add("well", well);
    stage.Add(WorldSprite("Frame", "well", kWell)).Scaled(2);
    stage.Add("Shadow");
}

Node& AddFigure(Bundle& bundle, Node& parent, const std::string& name, const char* emoji, Vec2 at, const Graph& graph) {
    bundle.Add(name + "_art", Emoji(emoji, 220));
    Node& figure = parent.Add(name).At(at);
    figure.Add(WorldSprite("Body", name + "_art", kIcons));
    return graph.AttachTo(bundle, figure);
}

void AddDucks(Bundle& bundle, Node& stage) {
    Graph graph("Duck");
    graph.State("Out_stand", Clip().On("Body").Scale({{0, 0}, {1, 0}}))
        .State("Stand", Clip::Pulse(2, 1.05f, "Body").Loop())
        .State("Out", Clip::Shrink(0.3f, "Body"));
    for (const char* entrance : {"In", "In2", "In3"}) graph.State(entrance, Clip::Grow(0.3f, "Body")).Then("Stand");
    graph.State("Angry", Clip::Wiggle(0.8f, 25, "Body")).Then("Stand");
    for (const char* cheer : {"Powerup", "Line1", "Line2", "Line2B", "Line3", "Line4", "LevelComplete", "NewRecord"}) {
        graph.State(cheer, Clip::Pulse(0.6f, 1.3f, "Body")).Then("Stand");
    }

    Node& characters = stage.Add("Hud_Characters");
    AddFigure(bundle, characters, "Duck_01", "🦆", {-kSideX, -9.8f}, graph);
    AddFigure(bundle, characters, "Duck_02", "🐥", {kSideX, -9.8f}, graph);
    AddFigure(bundle, characters, "Duck_04", "🐧", {-kSideX, -9.8f}, graph);
    AddFigure(bundle, characters, "Duck_03", "🦉", {kSideX, -9.8f}, graph);
}

void AddHazards(Bundle& bundle, Node& stage) {
    Graph graph("Banner");
    graph.State("In", Clip::Grow(0.3f, "Body")).State("Out", Clip::Shrink(0.5f, "Body"));
    for (const Hazard& hazard : kHazards) {
        const std::string fx = std::string("aniFxHazard") + hazard.letter;
        Node& banner =
            AddFigure(bundle, stage, std::string("Hazard") + hazard.letter, hazard.face, {-kSideX, -9.8f}, graph);
        banner.Add(ParticleBurst(bundle, fx + "Appear", hazard.color, 2, Idle()));
        banner.Add(ParticleStream(bundle, fx + "Loop", hazard.color, 2, Idle()));
        stage.Add(ParticleBurst(bundle, fx + "Chara", hazard.color, 5, Idle()));
    }
    stage.Add(ParticleStream(bundle, "aniFxHazardCSide", kPurple, 3, Idle())).At(kSideX, -10);
    stage.Add(ParticleStream(bundle, "aniFxHazardDSide", kOrange, 3, Idle())).At(kSideX, -10);
    for (int number = 1; number <= 9; ++number) {
        const Json cloud = {{"size", Vec2{2, 3}}, {"rate", 16}};
        stage.Add(Strip(bundle, "aniFxBlockHide" + std::to_string(number), kWhite, 0.3f, cloud))
            .At(0, -9.5f + 2 * number);
    }
}

void AddBoardEffects(Bundle& bundle, Node& stage) {
    const Json once = {{"loop", false}, {"duration", 0.3f}, {"rate", 200}};
    for (const char* number : {"1", "2", "3", "4", "5"}) {
        stage.Add(ParticleBurst(bundle, std::string("aniFxBlockPlaced") + number, kWhite, 0.5f, Idle()));
        stage.Add(ParticleBurst(bundle, std::string("aniFxBlockInvisible") + number, kPurple, 0.7f, Idle()));
    }
    for (const char* name : {"ClearRow1", "ClearRow2", "ClearRow3", "ClearRow4"}) {
        stage.Add(name).Add(Strip(bundle, "Sparks", kYellow, 2, once)).At(4, 0);
    }
    stage.Add(Strip(bundle, "aniFxHazardA", kGrey, 2, once));
    stage.Add(Strip(bundle, "aniFxPowerupB", kOrange, 4, once)).At(0, -8);
    stage.Add(Strip(bundle, "aniFxFrameLevel", kGreen, 3, once)).At(0, -8);
    stage.Add(Strip(bundle, "aniFxLosing", kRed, 1.5f)).At(0, 8.5f);
    // Sparkles pour down from the foot of the strip under the board, clear of its words.
    stage.Add(Strip(bundle, "aniFxBarShineTutorial", kYellow, 0.9f, {{"boxSize", engine::Vec3{9, 0.2f, 0}}}))
        .At(0, -11.05f)
        .Rotated(0, 0, 180);
    for (const char* name : {"aniFxPowerupAChara", "aniFxPowerupBChara", "aniFxPowerupCChara", "aniFxLevel"}) {
        stage.Add(ParticleBurst(bundle, name, kYellow, 5, Idle()));
    }
    for (const char* name : {"aniFxEndScreen", "aniFxEndScreen2"}) {
        stage.Add(Confetti(bundle, name, 6, Idle({{"sortingOrder", int{kOverHud}}}))).At(0, 7);
    }
}

}  // namespace

void AddStage(Bundle& bundle, Scene& scene) {
    scene.Child("DefaultCamera")
        .Set("Camera", {{"orthographicSize", kHalfHeight}, {"keepsWidthBelowAspect", kWidestKeptAspect}});
    // Shown only with the game screen.
    Node& stage = scene.Add("Stage").Layer(SceneVariants::kStageBackgroundLayer).At(0, 0, kBoardZ);
    AddScenery(bundle, stage);
    AddDucks(bundle, stage);
    AddHazards(bundle, stage);
    AddBoardEffects(bundle, stage);
}

}  // namespace samples::blocks
