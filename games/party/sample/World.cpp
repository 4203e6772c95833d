#include <cmath>
#include <numbers>

#include "frameworks/pavo/bundles/BundleNames.h"
#include "games/party/board/BoardSquareInfo.h"
#include "games/party/sample/Content.h"
#include "tools/content/Colliders.h"
#include "tools/content/Particles.h"
#include "tools/content/Samples.h"
#include "tools/content/Scenery.h"
#include "tools/content/Widgets.h"

namespace samples::party {
namespace {

using namespace content;
using engine::Color;
using engine::Json;
using engine::Vec3;
using QEL::PartyBoard::SquareType;

constexpr int kSquares = 20;
constexpr float kBoardRadius = 6;
constexpr float kWheelRadius = 3;
const Color kSlotColors[] = {kOrange, kBlue, kGreen, kRed};

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// A character as a figure: a body, a head and two eyes, facing forward (+z).
Node Figure(const std::string& name, Color color) {
    Node figure(name);
    figure.Add(Sphere("body", color, 0.8f).At(0, 0.4f, 0));
    Node head = Sphere("head", Lerp(color, kWhite, 0.35f), 0.6f);
    head.At(0, 1.05f, 0);
    head.Add(Sphere("eyeL", kInk, 0.12f).At(-0.12f, 0.05f, 0.27f));
    head.Add(Sphere("eyeR", kInk, 0.12f).At(0.12f, 0.05f, 0.27f));
    figure.Add(std::move(head));
    return figure;
}

void AddCharacters(content::Game& game) {
    for (const Character& character : kCharacters) {
        Bundle& bundle = game.AddBundle("gameplay_ch_" + Lower(character.name) + "_assets");
        const std::string name = character.name;
        bundle.AddTemplate(Figure(name + "_ui_prefab", character.color));
        bundle.AddTemplate(Figure(name + "_mg_prefab", character.color));
        bundle.AddTemplate(Figure(name + "_board_prefab", character.color));
    }
}

void AddEffects(Pavo::sample::SampleGame& sample, content::Game& game) {
    Bundle& init = sample.initBundle();
    init.AddTemplate(Node("bg_ui"));
    init.AddTemplate(Node("bg_ui_endlevel"));
    init.AddTemplate(Node("bg_ui_p1"));
    init.AddTemplate(Node("bg_ui_p2"));
    init.AddTemplate(InCanvas(Confetti(init, "guiFxConfettiScreen", 300)));
    Bundle& common = game.AddBundle(Pavo::BundleNames::QEL::AB_GAME_COMMON_ASSETS);
    for (int slot = 1; slot <= 4; ++slot) {
        const std::string n = std::to_string(slot);
        const Color color = kSlotColors[slot - 1];
        common.AddTemplate(InCanvas(ParticleBurst(common, "FxAppearP" + n, color, 120)));
        common.AddTemplate(InCanvas(ParticleBurst(common, "guiFxWinP" + n, color, 160)));
        common.AddTemplate(InCanvas(ParticleBurst(common, "guiFxWinnerP" + n, color, 160)));
    }
    const std::pair<const char*, Color> bursts[] = {{"guiFxAchieveGlow", kYellow}, {"guiFxGlowSmall", kYellow},
                                                    {"guiFxGlowShell", kYellow},   {"guiFxSelectGame", kPink},
                                                    {"guiFxGemGet", kBlue},        {"FxWinPodium", kYellow}};
    for (const auto& [name, color] : bursts) common.AddTemplate(InCanvas(ParticleBurst(common, name, color, 140)));
    // The flashes of the board's player panels: items gained, used and stolen, gems lost.
    const std::pair<const char*, Color> panelFlashes[] = {
        {"guiFxPUGet", kYellow},      {"guiFxPUActivate", kWhite},  {"guiFxPUDouble", kOrange},
        {"guiFXPUTriple", kOrange},   {"guiFxPUTeleport", kPurple}, {"guiFxPUAllin", kYellow},
        {"guiFxPUThiefUser", kGreen}, {"guiFxPUThiefVictim", kRed}, {"guiFxGemLose", kRed}};
    for (const auto& [name, color] : panelFlashes)
        common.AddTemplate(InCanvas(ParticleBurst(common, name, color, 100)));
    // The gem that flies from a piece to its panel, in the interface's units.
    Node gem("GemUI");
    gem.Add(Shape("Model", engine::Primitive::Sphere, kBlue, {36, 36, 36}).Rotated(0, 0, 45));
    common.AddTemplate(std::move(gem));
    common.AddTemplate(ParticleBurst(common, "FxChange", kWhite, 1.5f));
    // Each player's arrow points along its back: the pieces and stands that carry one turn it to point down.
    for (int slot = 1; slot <= 4; ++slot) {
        Node arrow("Arrow_P" + std::to_string(slot));
        arrow.Add(Shape("cone", engine::Primitive::Cone, kSlotColors[slot - 1], {0.5f, 0.5f, 0.5f}).Rotated(-90, 0, 0));
        common.AddTemplate(std::move(arrow));
    }
}

Node SquareModel(SquareType type) {
    const Color color = type == SquareType::START    ? kWhite
                        : type == SquareType::BIGGEM ? kPurple
                        : type == SquareType::RED    ? kRed
                        : type == SquareType::ITEM   ? kYellow
                                                     : kBlue;
    Node model = Shape("boxModel", engine::Primitive::Cylinder, color, {1.4f, 0.1f, 1.4f});
    if (type == SquareType::BIGGEM)
        model.Add(Shape("model", engine::Primitive::Sphere, kPink, {0.7f, 0.7f, 0.7f}).At(0, 1, 0));
    return model;
}

/// The pips of a die of faces 1 to 6, each face on the side that the dice popups turn to the camera for it.
void AddPips(Node& die) {
    struct Face {
        engine::Vec3 normal, u, v;
    };
    // By value - 1: the face that shows it faces the camera after the popups' turn for that face slot.
    const Face faces[] = {{{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                          {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}},
                          {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}};
    // Where the pips of each value sit on a face, in quarters of its width.
    const std::vector<engine::Vec2> layouts[] = {{{0, 0}},
                                                 {{-1, 1}, {1, -1}},
                                                 {{-1, 1}, {0, 0}, {1, -1}},
                                                 {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}},
                                                 {{-1, 1}, {1, 1}, {0, 0}, {-1, -1}, {1, -1}},
                                                 {{-1, 1}, {1, 1}, {-1, 0}, {1, 0}, {-1, -1}, {1, -1}}};
    constexpr float kQuarter = 0.25f, kPip = 0.2f, kPipDepth = 0.05f;
    for (std::size_t value = 0; value < 6; ++value) {
        const Face& face = faces[value];
        for (const engine::Vec2 spot : layouts[value]) {
            const engine::Vec3 at = face.normal * 0.5f + face.u * (spot.x * kQuarter) + face.v * (spot.y * kQuarter);
            // Flat along the face's normal, so that only a dot shows on it.
            const engine::Vec3 depth{std::abs(face.normal.x), std::abs(face.normal.y), std::abs(face.normal.z)};
            const engine::Vec3 size = engine::Vec3::One * kPip - depth * (kPip - kPipDepth);
            die.Add(Shape("pip", engine::Primitive::Sphere, kInk, size).At(at.x, at.y, at.z));
        }
    }
}

void AddBoardAssets(content::Game& game) {
    Bundle& board = game.AddBundle(Pavo::BundleNames::QEL::AB_GAME_BOARD_COMMON_ASSETS);
    const std::pair<const char*, SquareType> models[] = {{"start_box_model", SquareType::START},
                                                         {"blue_box_model", SquareType::BLUE},
                                                         {"red_box_model", SquareType::RED},
                                                         {"item_box_model", SquareType::ITEM},
                                                         {"big_gem_box_model", SquareType::BIGGEM}};
    for (const auto& [name, type] : models) board.AddTemplate(SquareModel(type).Named(name));
    Node dice = Box("Dice_board_special_prefab", kWhite, {0.01f, 0.01f, 0.01f});
    Node faces("special_dice");
    faces.Add(Box("special_dice", kYellow, {1, 1, 1}));
    AddPips(faces);
    dice.Add(std::move(faces));
    dice.Add(Node("Fxs"));
    board.AddTemplate(std::move(dice));
}

/// A ring of twenty squares: the start, red and item squares, the big gem, and the flagged last square.
void AddBoard(content::Game& game) {
    Bundle& bundle = game.AddBundle("gameplay_board_board_1_scene");
    Scene& scene = bundle.AddScene("Board1");
    scene.Add(Sun().Named("Light"));
    scene.Add(Ground("Ground", Lerp(kGreen, kCream, 0.4f), {30, 30}));
    for (int i = 0; i < kSquares; ++i) {
        const SquareType type = i == 0       ? SquareType::START
                                : i == 10    ? SquareType::BIGGEM
                                : i % 5 == 3 ? SquareType::RED
                                : i % 7 == 4 ? SquareType::ITEM
                                             : SquareType::BLUE;
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kSquares;
        Node& square = scene.Add("S" + std::to_string(i))
                           .At(kBoardRadius * std::cos(angle), 0, kBoardRadius * std::sin(angle))
                           .With("QEL.PartyBoard.BoardSquareParams",
                                 {{"m_squareType", static_cast<int>(type)},
                                  {"m_gemValue", type == SquareType::RED ? -3 : 3},
                                  {"m_lastSquare", i == kSquares - 1},
                                  {"m_nextSquares", Json::Array({"S" + std::to_string((i + 1) % kSquares)})}});
        square.Add(SquareModel(type));
    }
    scene.Add("Params").With("QEL.PartyBoard.PartyBoardParams",
                             {{"shortGameMinDist", 3}, {"startMaxDistBonus", 4}, {"roulette_initialDelay", 1.5f}});
    scene.Add(Camera3D({0, 14, -13}, {0, 0, 0}).With("QEL.PartyBoard.BoardCamera"));
    for (int p = 1; p <= 4; ++p) {
        Node piece("PlayerAvatarP" + std::to_string(p));
        piece.Add(Node("AvatarPivot"));
        scene.Add(std::move(piece));
        scene.Add("StartPlayer" + std::to_string(p)).At(kBoardRadius + 0.8f * static_cast<float>(p) - 2, 0, -1.5f);
    }
}

/// The time-jump: a turning arm that the four players jump over, and a second, unseen arm just ahead of it that warns
/// the computer players.
void AddTimeJump(content::Game& game) {
    Bundle& bundle = game.AddBundle("gameplay_mg_timejump_scene");
    Scene& scene = bundle.AddScene("TimeJump");
    scene.Add(Sun().Named("Light"));
    scene.Add(Ground("Ground", Lerp(kYellow, kCream, 0.5f), {20, 20}));
    scene.Add("Params").With("QEL.TimeJump.TimeJumpParams", {{"cycleTimer", 4}});
    Node ai("AI");
    ai.Add(Node("Bot").With("QEL.TimeJump.TimeJumpAIParams"));
    scene.Add(std::move(ai));
    Node wheel("TimeAndJumpWheel");
    wheel.Add(Shape("hub", engine::Primitive::Cylinder, kInk, {1, 0.6f, 1}));
    Node arm = Box("HazardLine1", kRed, {kWheelRadius * 2, 0.3f, 0.3f});
    arm.At(kWheelRadius, 0.3f, 0);
    TriggerBox(arm).With("QEL.TimeJump.TimeJumpHazardTrigger");
    wheel.Add(std::move(arm));
    Node warning("AIHazardLine");
    warning.At(0, 0.3f, 0).Rotated(0, -30, 0);
    Node sensor("AISensor");
    sensor.At(kWheelRadius, 0, 0);
    TriggerBox(sensor, {kWheelRadius * 2, 0.3f, 0.3f}).With("QEL.TimeJump.TimeJumpAIHazardTrigger");
    warning.Add(std::move(sensor));
    wheel.Add(std::move(warning));
    scene.Add(std::move(wheel));
    for (int p = 1; p <= 4; ++p) {
        // Player 1 stands nearest on the left, as its button does on the HUD; then right, far left, far right.
        constexpr float kTurns[] = {1.25f, 1.75f, 0.75f, 0.25f};
        const float angle = std::numbers::pi_v<float> * kTurns[p - 1];
        const Vec3 at{kWheelRadius * std::cos(angle), 0, kWheelRadius * std::sin(angle)};
        Node spot("TimeAndJumpPlayerP" + std::to_string(p));
        spot.At(at);
        SolidSphere(spot, 0.35f, {{"center", Json::Array({0, 0.3f, 0})}});
        scene.Add(std::move(spot));
        scene.Add("OutPosP" + std::to_string(p)).At(at);
        scene.Add(Shape("Arrow_P" + std::to_string(p), engine::Primitive::Cone, kSlotColors[p - 1], {0.4f, 0.4f, 0.4f})
                      .At(at.x, 2.6f, at.z)
                      .Rotated(180, 0, 0));
    }
    scene.Add(Camera3D({0, 9, -9}, {0, 0, 0}).With("Korvane.QEL.Game.MinigameCamera"));
}

/// The balloons: four machines of three stations, each with the balloon being pumped in front of its player.
void AddBalloons(content::Game& game) {
    Bundle& bundle = game.AddBundle("gameplay_mg_balloonexplosion_scene");
    Scene& scene = bundle.AddScene("BalloonExplosion");
    scene.Add(Sun().Named("Light"));
    scene.Add(Ground("Ground", Lerp(kSky, kCream, 0.5f), {24, 24}));
    scene.Add("Params").With("QEL.Balloon.BalloonExplosionParams", {{"totalTime", 30}, {"scoreExploded", 0}});
    Node ai("AI");
    ai.Add(Node("Bot").With("QEL.Balloon.BalloonExplosionAIParams"));
    scene.Add(std::move(ai));
    for (int p = 1; p <= 4; ++p) {
        const float x = -4.5f + 3 * static_cast<float>(p - 1);
        const Color color = kSlotColors[p - 1];
        Node machine("MachineP" + std::to_string(p));
        machine.At(x, 0, 1.5f);
        machine.Add(Shape("base", engine::Primitive::Cylinder, kInk, {1.4f, 0.3f, 1.4f}));
        for (int station = 0; station < 3; ++station) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(station) / 3;
            Node holder("Station" + std::to_string(station + 1));
            holder.At(0.5f * std::sin(angle), 0.3f, -0.5f * std::cos(angle));
            holder.Add(Sphere("balloon", Lerp(color, kWhite, 0.4f), 0.3f));
            machine.Add(std::move(holder));
        }
        scene.Add(std::move(machine));
        Node balloon("BalloonP" + std::to_string(p));
        balloon.At(x, 1.2f, 0.6f);
        Node container("BalloonContainer");
        container.Add(Sphere("rubber", color, 1).At(0, 0.5f, 0));
        balloon.Add(std::move(container));
        balloon.Add(ParticleBurst(bundle, "FxBalloonExplode", kRed, 1.5f));
        balloon.Add(ParticleBurst(bundle, "FxGemGet", kYellow, 1.5f));
        scene.Add(std::move(balloon));
        scene.Add("PlayerAvatarP" + std::to_string(p)).At(x, 0, -0.6f);
    }
    scene.Add(Camera3D({0, 5, -9}, {0, 1, 0}).With("Korvane.QEL.Game.MinigameCamera"));
}

/// The shell game: a table of four shells in front of the players' stands, each stand with an arrow that steps along
/// the shells at its own height.
void AddShell(content::Game& game) {
    Bundle& bundle = game.AddBundle("gameplay_mg_shell_scene");
    Node shell("ShellElement");
    shell.With("QEL.Shell.ShellElement");
    shell.Add(Shape("cup", engine::Primitive::Cylinder, kPurple, {1.8f, 1.1f, 1.8f}).At(0, 1.1f, 0));
    shell.Add(Sphere("knob", kYellow, 0.5f).At(0, 2.3f, 0));
    shell.Add(ParticleBurst(bundle, "FxGood", kYellow, 1.5f));
    shell.Add(ParticleBurst(bundle, "FxHit", kRed, 1.5f));
    bundle.AddTemplate(std::move(shell));
    Node token("ShellToken");
    token.With("QEL.Shell.ShellToken");
    token.Add(Node("Pivot"));
    for (int p = 1; p <= 4; ++p)
        token.Add(
            Shape("CircleP" + std::to_string(p), engine::Primitive::Cylinder, kSlotColors[p - 1], {1.3f, 0.04f, 1.3f}));
    bundle.AddTemplate(std::move(token));

    Scene& scene = bundle.AddScene("Shell");
    scene.Add(Sun().Named("Light"));
    scene.Add(Ground("Ground", Lerp(kGreen, kCream, 0.6f), {24, 24}));
    scene.Add("Params").With("QEL.Shell.ShellParams", {{"totalRounds", 3}, {"waitTimeBeforeNewRound", 1}});
    Node ai("AI");
    ai.Add(Node("Bot").With("QEL.Shell.ShellAIParams"));
    scene.Add(std::move(ai));
    scene.Add(Box("Table", Lerp(kInk, kCream, 0.5f), {11, 0.1f, 2.6f}).At(0, -0.05f, 0));
    scene.Add("Elements");
    scene.Add("Tokens").At(0, 0.716f, 0.175f);
    for (int p = 1; p <= 4; ++p) {
        const float x = -3.75f + 2.5f * static_cast<float>(p - 1);
        const Color color = kSlotColors[p - 1];
        Node stand("Player" + std::to_string(p));
        stand.At(x, 0, 3.5f);
        stand.Add(Shape("stand", engine::Primitive::Cylinder, kInk, {1.4f, 0.25f, 1.4f}).At(0, 0.25f, 0));
        stand.Add(Shape("CircleP" + std::to_string(p), engine::Primitive::Cylinder, color, {1.5f, 0.04f, 1.5f})
                      .At(0, 0.52f, 0));
        Node pivot("Pivot");
        pivot.At(0, 0.55f, 0);
        // The arrows stand one above another, so that four of them over one shell are all seen.
        Node arrow("ArrowPivot");
        arrow.At(0, 2.6f + 0.45f * static_cast<float>(p - 1), -3.5f).Rotated(-90, 0, 0);
        arrow.Add(ParticleBurst(bundle, "FxGood", color, 1.5f));
        pivot.Add(std::move(arrow));
        stand.Add(std::move(pivot));
        stand.Add(ParticleBurst(bundle, "FxShellCharacter", color, 1.5f));
        scene.Add(std::move(stand));
    }
    scene.Add(Camera3D({0, 6.5f, -9}, {0, 1.2f, 1}).With("Korvane.QEL.Game.MinigameCamera"));
}

}  // namespace

void AddWorld(Pavo::sample::SampleGame& sample, content::Game& game) {
    Scene& boot = sample.bootScene();
    boot.Add("SetUpParams").With("Korvane.QEL.Game.Gui.GuiSetupParams");
    // The camera and light of the interface's models: far above any world, drawn over it, and off until a screen
    // with models turns them on.
    boot.Add("UICamera")
        .At(0, 500, 0)
        .With("Camera", {{"orthographic", true}, {"orthographicSize", 5}, {"depth", 10}, {"clearMode", 3}});
    boot.Add("UILight").At(0, 510, -10).Rotated(40, 0, 0).With("Light", {{"intensity", 0.45f}});
    AddEffects(sample, game);
    AddCharacters(game);
    AddBoardAssets(game);
    AddBoard(game);
    AddTimeJump(game);
    AddBalloons(game);
    AddShell(game);
    // The groups that the screens ask for; their content is the screens' own clip files.
    sample.Group("media_content").AddJson("content", {{"menu", true}});
    sample.Group("media_elements").AddJson("elements", {{"setup", true}});
    sample.Group("media_gameplay").AddJson("gameplay", {{"board", true}});
}

}  // namespace samples::party
