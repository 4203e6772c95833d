#include <cmath>
#include <map>
#include <numbers>

#include "games/party/BundleNames.h"
#include "games/party/board/BoardSquareInfo.h"
#include "games/party/minigames/obstacle/ObstacleCourseRules.h"
#include "games/party/sample/Content.h"
#include "tools/content/Colliders.h"
#include "tools/content/Graph.h"
#include "tools/content/Model.h"
#include "tools/content/Particles.h"
#include "tools/content/Samples.h"
#include "tools/content/Scenery.h"
#include "tools/content/Widgets.h"

namespace samples::party {
namespace {

using namespace content;
using engine::Color;
using engine::Json;
using engine::Primitive;
using engine::Vec3;
using QEL::PartyBoard::SquareType;

constexpr int kSquares = 20;
constexpr float kBoardRadius = 6;
constexpr float kWheelRadius = 3;

std::string Lower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// The bots' settings, on "AI/Bot" where the minigame looks for them.
Node Bots(std::string_view params, const Json& fields = {}) {
    Node ai("AI");
    ai.Add(Node("Bot").With(params, fields));
    return ai;
}

// Each minigame is laid out for a phone held sideways. On a narrower screen, upright or a tablet's, its camera keeps a
// width of its own and sees more above and below: the narrowest width, as a share of the view's height, that still
// holds the minigame's play area and every player whole. The races that run across the screen, from players who start
// one behind the other, keep a 16:9 width, and the others pass their own.
constexpr float kMinigameKeptAspect = 16.f / 9;

/// The camera that a minigame plays under, on "Main Camera", seeing as wide as `keptAspect` on narrower screens.
Node MinigameView(Vec3 position, Vec3 lookAt, float keptAspect = kMinigameKeptAspect) {
    return Camera3D(position, lookAt, {{"keepsWidthBelowAspect", keptAspect}}).With("Korvane.QEL.Game.MinigameCamera");
}

// How much nearer than on a tablet a sideways phone's camera stands to a small play: the tablet's width over height
// times it stays below the phone's, and the play nearer still would reach under the clock or the buttons.
constexpr float kSidewaysNearer = 1.3f;
constexpr float kTabletAspect = 4.f / 3;

/// The camera of a play that a phone held sideways would show small in its middle: it looks at `lookAt` from nearer
/// than `tabletView`, and on a tablet keeps the width that `tabletView` shows there.
Node NearerOnSidewaysPhones(Vec3 tabletView, Vec3 lookAt) {
    return MinigameView(lookAt + (tabletView - lookAt) / kSidewaysNearer, lookAt, kTabletAspect * kSidewaysNearer);
}

/// Held upright, a minigame's camera looks at `at` from `from`, and with a `keptAspect` keeps that width of its own.
Node LookingDownUpright(Node view, Vec3 from, Vec3 at, float keptAspect = 0) {
    if (keptAspect > 0) view.With("UprightView", {{"keepsWidthBelowAspect", keptAspect}});
    const Json upright{{"localPosition", from}, {"localRotation", engine::Quat::LookRotation(at - from)}};
    view.With("UprightFields", {{"target", ".:Transform"}, {"values", upright}});
    return view;
}

/// A small round part's mesh: a ball of 144 triangles, where the sphere has 1,024.
const engine::MeshData& SmallRound() {
    static const engine::MeshData round = engine::MeshData::Ball(12);
    return round;
}

/// A ground of `size` along x and z in `ground`, striped along its length in `stripes` across `stripedWidth` of its
/// width round the middle: seen along the ground or from above, every row of the picture crosses stripes, where a
/// plain ground would leave bands of one colour across the screen. One mesh with the ground. Each stripe is a flat
/// sheet just above it: a box's sides showed as a dark seam down every stripe's edge.
Model StripedGround(Color ground, Color stripes, engine::Vec2 size, float stripedWidth, float stripe) {
    constexpr float kPlaneSide = 10;  // of the plane's mesh
    constexpr float kStripeLift = 0.005f;
    constexpr engine::Vec3 kFacingUp{90, 0, 0};  // the sheet, upright across x and y, laid down along z
    Model striped;
    striped.Add(Primitive::Plane, ground, {}, {size.x / kPlaneSide, 1, size.y / kPlaneSide});
    for (float x = -stripedWidth / 2 + stripe; x < stripedWidth / 2; x += 2 * stripe)
        striped.Add(Primitive::Quad, stripes, {x, kStripeLift, 0}, {stripe, size.y, 1}, kFacingUp);
    return striped;
}

/// A lawn mown in stripes `greener` of the way from `lawn` to green, across `mownWidth` of its width.
Model MownLawn(Color lawn, engine::Vec2 size, float mownWidth, float stripe, float greener = 0.35f) {
    return StripedGround(lawn, Lerp(lawn, kGreen, greener), size, mownWidth, stripe);
}

/// The marks that make a figure read as its animal: ears, snout, stripes, a mane. Each stands on the head or the body,
/// a ball of radius 0.5 in its own space, and the marks of a ball are one mesh, on an object "marks" of its own. A
/// board figure is a head alone, seen from above and behind, so the marks that tell one animal from another stand on
/// the head, most of them on top.
class Marks {
public:
    /// The marks on one ball.
    struct Ball {
        Model shapes;
        bool empty = true;
    };
    Ball head, body;

    void PointedEars(Color outer, Color inner, float size = 1) {
        for (const float side : kSides) {
            const Vec3 tilt = Vec3{side * 0.45f, 1, 0}.Normalized();
            const Vec3 root{side * (0.25f + 0.02f * size), 0.38f + 0.04f * size, 0};
            Part(head, Primitive::Cone, outer, root, Vec3{0.3f, 0.38f, 0.18f} * size, tilt);
            Part(head, Primitive::Cone, inner, root + Vec3{0, -0.02f, 0.08f}, Vec3{0.17f, 0.26f, 0.06f} * size, tilt);
        }
    }
    void RoundEars(Color outer, Color inner, float size = 0.34f) {
        for (const float side : kSides) {
            Part(head, Primitive::Sphere, outer, {side * 0.34f, 0.36f, -0.02f}, {size, size, size * 0.55f});
            Part(head, Primitive::Sphere, inner, {side * 0.34f, 0.36f, 0.06f},
                 {size * 0.55f, size * 0.55f, size * 0.2f});
        }
    }
    void LongEars(Color outer, Color inner) {
        for (const float side : kSides) {
            const Vec3 tilt = Vec3{side * 0.2f, 1, 0}.Normalized();
            Part(head, Primitive::Sphere, outer, {side * 0.16f, 0.72f, -0.04f}, {0.22f, 0.62f, 0.14f}, tilt);
            Part(head, Primitive::Sphere, inner, {side * 0.16f, 0.72f, 0.02f}, {0.11f, 0.46f, 0.06f}, tilt);
        }
    }
    /// Ears that stand out at the sides of the head, flat and facing forward: `size` tall.
    void SideEars(Color color, Vec3 size) {
        for (const float side : kSides)
            Part(head, Primitive::Sphere, color, {side * (0.44f + size.x / 4), 0.06f, -0.06f}, size);
    }
    void Muzzle(Color color) { Part(head, Primitive::Sphere, color, {0, -0.17f, 0.37f}, {0.44f, 0.3f, 0.3f}); }
    void Nose(Color color = kInk, float size = 0.13f, float ahead = 0.53f) {
        Part(head, Primitive::Sphere, color, {0, -0.1f, ahead}, {size, size * 0.75f, size * 0.75f});
    }
    void PointedSnout(Color color) {
        Part(head, Primitive::Cone, color, {0, -0.14f, 0.52f}, {0.34f, 0.34f, 0.3f}, Vec3::Forward);
        Nose(kInk, 0.1f, 0.69f);
    }
    void Beak(Color color, float length = 0.3f) {
        Part(head, Primitive::Cone, color, {0, -0.1f, 0.46f + length / 2}, {0.22f, length, 0.2f}, Vec3::Forward);
    }
    /// A patch lying on a ball where `toward` comes out of it.
    void Patch(Ball& ball, Color color, Vec3 toward, Vec3 size) {
        const Vec3 normal = toward.Normalized();
        Part(ball, Primitive::Sphere, color, normal * (0.5f - size.y / 4), size, normal);
    }
    /// Patches round both eyes.
    void EyePatches(Color color, float size = 0.26f) {
        for (const float side : kSides) Patch(head, color, {side * 0.34f, 0.16f, 1}, {size, 0.12f, size * 1.2f});
    }
    /// Rings round a ball, each a hair out of it where a plane across `axis` cuts it at `along` (-1 to +1, in halves
    /// of the ball): a panda's shoulders, a tiger's body, the line between a ladybird's wings.
    void Stripes(Ball& ball, Color color, std::initializer_list<float> along, Vec3 axis = Vec3::Forward) {
        for (const float at : along) {
            const Vec3 flat = Vec3::One * 1.05f - axis * 0.96f;
            Part(ball, Primitive::Sphere, color, axis * (at * 0.5f), flat);
        }
    }
    void Spots(Ball& ball, Color color, std::initializer_list<Vec3> places, float size = 0.24f) {
        for (const Vec3 place : places) Patch(ball, color, place, {size, 0.1f, size});
    }
    void Mane(Color color) {
        constexpr int kTufts = 11;
        for (int tuft = 0; tuft < kTufts; ++tuft) {
            const float angle = std::numbers::pi_v<float> * (-0.25f + 1.5f * tuft / (kTufts - 1));
            Part(head, Primitive::Sphere, color, {std::cos(angle) * 0.46f, std::sin(angle) * 0.46f, -0.12f},
                 Vec3::One * 0.34f);
        }
        Part(head, Primitive::Sphere, color, {0, 0.1f, -0.3f}, {0.8f, 0.8f, 0.5f});
    }
    /// A crest of tufts from the brow over the top to the back, as a unicorn's mane or a hen's comb.
    void Crest(Color color, int tufts, float size) {
        for (int tuft = 0; tuft < tufts; ++tuft) {
            const float angle = std::numbers::pi_v<float> * (0.35f + 0.5f * tuft / std::max(tufts - 1, 1));
            Part(head, Primitive::Sphere, color, {0, std::sin(angle) * 0.5f, std::cos(angle) * 0.5f}, Vec3::One * size);
        }
    }
    void Horn(Color color) {
        Part(head, Primitive::Cone, color, {0, 0.62f, 0.26f}, {0.18f, 0.62f, 0.18f}, Vec3{0, 1, 0.55f}.Normalized());
    }
    void Horns(Color color) {
        for (const float side : kSides)
            Part(head, Primitive::Cone, color, {side * 0.24f, 0.47f, 0}, {0.12f, 0.24f, 0.12f},
                 Vec3{side * 0.6f, 1, 0}.Normalized());
    }
    /// Short stalks with a knob on each, on the top of the head.
    void Stalks(Color stalk, Color knob, float lean, float height = 0.2f) {
        for (const float side : kSides) {
            const Vec3 up = Vec3{side * lean, 1, 0.25f}.Normalized();
            const Vec3 root{side * 0.14f, 0.46f, 0.04f};
            Part(head, Primitive::Cylinder, stalk, root + up * height / 2, {0.05f, height / 2, 0.05f}, up);
            Part(head, Primitive::Sphere, knob, root + up * height, Vec3::One * 0.12f);
        }
    }
    /// Eyes that bulge on the top of the head, white with a dark middle, as a frog's.
    void EyeBumps(Color color) {
        for (const float side : kSides) {
            Part(head, Primitive::Sphere, color, {side * 0.2f, 0.36f, 0.18f}, Vec3::One * 0.32f);
            Part(head, Primitive::Sphere, kInk, {side * 0.22f, 0.42f, 0.31f}, Vec3::One * 0.13f);
        }
    }
    void Spikes(Color color) {
        for (const float pitch : {20.f, 50.f, 80.f})
            for (const float yaw : {-110.f, -75.f, -40.f, 0.f, 40.f, 75.f, 110.f}) {
                const float p = pitch * std::numbers::pi_v<float> / 180, y = yaw * std::numbers::pi_v<float> / 180;
                const Vec3 out{std::sin(y) * std::cos(p), std::sin(p), -std::cos(y) * std::cos(p)};
                Part(head, Primitive::Cone, color, out * 0.5f, {0.16f, 0.3f, 0.16f}, out);
                Part(body, Primitive::Cone, color, out * 0.48f, {0.14f, 0.26f, 0.14f}, out);
            }
    }
    void Wings(Color color, Vec3 size, float lift = 0.1f) {
        for (const float side : kSides)
            Part(body, Primitive::Sphere, color, {side * (0.42f + size.x / 4), lift, 0}, size);
    }
    void Tail(Color color, Color tip) {
        Part(body, Primitive::Sphere, color, {0.32f, -0.05f, -0.6f}, {0.38f, 0.38f, 0.75f});
        Part(body, Primitive::Sphere, tip, {0.4f, -0.02f, -0.92f}, Vec3::One * 0.26f);
    }
    void Shell(Color color, Color rim) {
        Part(body, Primitive::Sphere, color, {0, 0.1f, -0.14f}, {1.1f, 0.95f, 0.95f});
        Part(body, Primitive::Sphere, rim, {0, -0.06f, -0.1f}, {1.16f, 0.16f, 1.02f});
    }
    void Tentacles(Color color) {
        constexpr int kArms = 8;
        for (int arm = 0; arm < kArms; ++arm) {
            const float angle = 2 * std::numbers::pi_v<float> * arm / kArms;
            Part(body, Primitive::Sphere, color, {std::cos(angle) * 0.42f, -0.4f, std::sin(angle) * 0.42f},
                 {0.3f, 0.26f, 0.3f});
        }
    }
    void Belly(Color color) { Patch(body, color, {0, -0.15f, 1}, {0.66f, 0.16f, 0.7f}); }

    /// A shape of `size` at `at` on `ball`, turned so that its own `from` points along `to`.
    static void Part(Ball& ball, Primitive shape, Color color, Vec3 at, Vec3 size, Vec3 to = Vec3::Up,
                     Vec3 from = Vec3::Up) {
        // Most marks are small beside their ball, and a few dozen rounded corners are all that they need: each of
        // the sphere's thousand triangles is the calling thread's work at every drawing, and the figures' marks had
        // doubled the turn order's. A belly, a shell or a stripe round the body keeps the sphere's, as its outline
        // would show the corners.
        const Vec3 angles = engine::Quat::FromTo(from, to).EulerAngles();
        constexpr float kSmall = 0.5f;  // of the ball, across its widest
        if (shape == Primitive::Sphere && std::max({size.x, size.y, size.z}) <= kSmall)
            ball.shapes.Add(SmallRound(), color, at, size, angles);
        else
            ball.shapes.Add(shape, color, at, size, angles);
        ball.empty = false;
    }

private:
    static constexpr float kSides[] = {-1.f, 1.f};
};

/// How a character looks: its fur, its face and the marks of its animal.
struct Look {
    Color fur, face;
    void (*marks)(Marks&);
};

constexpr Color kFox = Color::Hex(0xE9642C), kTiger = Color::Hex(0xF0CC30), kFrog = Color::Hex(0x8CCB3C);
constexpr Color kGold = Color::Hex(0xF2C94C), kMane = Color::Hex(0xA8582A), kPig = Color::Hex(0xF7A8C4);
constexpr Color kSnout = Color::Hex(0xE97FA6), kBear = Color::Hex(0x8D5B3A), kTan = Color::Hex(0xF0D9B5);
constexpr Color kKoala = Color::Hex(0x9AA5B1), kTurtle = Color::Hex(0x6DBE6A), kShell = Color::Hex(0x3E7D3A);
constexpr Color kGiraffe = Color::Hex(0xF5C84C), kElephant = Color::Hex(0x8E9BAA), kWhale = Color::Hex(0x4A90D9);
constexpr Color kBug = Color::Hex(0xE53935), kFlamingo = Color::Hex(0xF48FB1), kOctopus = Color::Hex(0xB36BD6);
constexpr Color kOwl = Color::Hex(0xA07552), kWing = Color::Hex(0xF79A3E), kHedgehog = Color::Hex(0x7A5236);

/// Each character's look, by name: what makes the fox a fox.
const Look& LookOf(std::string_view name) {
    static const std::map<std::string_view, Look> looks = {
        {"Darva",
         {kFox, kFox,
          [](Marks& m) {                                          // the fox
              m.PointedEars(Color::Hex(0x4A2A20), kWhite, 1.4f);  // black-backed
              m.Patch(m.head, kWhite, {0, -0.55f, 1}, {0.62f, 0.14f, 0.4f});
              m.PointedSnout(kWhite);
              m.Belly(kWhite);
              m.Tail(kFox, kWhite);
          }}},
        {"Brisa",
         {kWhite, kWhite,
          [](Marks& m) {  // the panda
              m.RoundEars(kInk, kInk, 0.42f);
              m.EyePatches(kInk);
              m.Nose();
              m.Stripes(m.body, kInk, {0.1f}, Vec3::Up);
          }}},
        {"Oriel",
         {kFrog, kFrog,
          [](Marks& m) {  // the frog
              m.EyeBumps(kWhite);
              m.Patch(m.head, kInk, {0, -0.5f, 1}, {0.5f, 0.06f, 0.08f});
              m.Belly(Color::Hex(0xE4F2B8));
          }}},
        {"Fussbert",
         {kTiger, kTiger,
          [](Marks& m) {  // the tiger
              m.RoundEars(kTiger, kInk, 0.26f);
              for (const Vec3 stripe : {Vec3{-0.22f, 0.75f, 0.6f}, Vec3{0, 0.8f, 0.6f}, Vec3{0.22f, 0.75f, 0.6f},
                                        Vec3{0, 0.9f, -0.3f}, Vec3{-0.4f, 0.7f, -0.55f}, Vec3{0.4f, 0.7f, -0.55f},
                                        Vec3{0, 0.45f, -0.9f}, Vec3{-0.92f, 0.05f, 0.4f}, Vec3{0.92f, 0.05f, 0.4f},
                                        Vec3{-0.9f, -0.25f, 0.35f}, Vec3{0.9f, -0.25f, 0.35f}})
                  m.Patch(m.head, kInk, stripe, {0.09f, 0.08f, 0.36f});
              m.Muzzle(kWhite);
              m.Nose(kSnout);
              m.Stripes(m.body, kInk, {-0.2f, 0.25f}, Vec3::Up);
          }}},
        {"Quenna",
         {kWhite, kWhite,
          [](Marks& m) {  // the unicorn
              m.PointedEars(kWhite, kPink);
              m.Horn(kGold);
              m.Crest(kPink, 6, 0.4f);
              m.Muzzle(Color::Hex(0xFBE3EE));
          }}},
        {"Tumbo",
         {kKoala, kKoala,
          [](Marks& m) {  // the koala
              m.RoundEars(kKoala, kWhite, 0.46f);
              m.Patch(m.head, kInk, {0, -0.2f, 1}, {0.2f, 0.14f, 0.28f});
              m.Belly(kWhite);
          }}},
        {"Pellow",
         {kInk, kInk,
          [](Marks& m) {  // the penguin
              m.Patch(m.head, kWhite, {0, 0, 1}, {0.68f, 0.12f, 0.5f});
              m.Beak(kOrange, 0.24f);
              m.Belly(kWhite);
              m.Wings(kInk, {0.18f, 0.6f, 0.36f});
          }}},
        {"Ruskin",
         {kGold, kGold,
          [](Marks& m) {  // the lion
              m.Mane(kMane);
              m.RoundEars(kGold, kMane, 0.22f);
              m.Muzzle(kTan);
              m.Nose(kMane);
          }}},
        {"Pipkin",
         {kWhite, kWhite,
          [](Marks& m) {  // the bunny
              m.LongEars(kWhite, kPink);
              m.Nose(kPink, 0.1f);
              m.Tail(kWhite, kWhite);
          }}},
        {"Bramble",
         {kBear, kBear,
          [](Marks& m) {  // the bear
              m.RoundEars(kBear, kTan);
              m.Muzzle(kTan);
              m.Nose();
              m.Belly(kTan);
          }}},
        {"Tilly",
         {kPig, kPig,
          [](Marks& m) {  // the pig
              m.PointedEars(kPig, kSnout);
              Marks::Part(m.head, Primitive::Cylinder, kSnout, {0, -0.12f, 0.48f}, {0.3f, 0.06f, 0.24f}, Vec3::Forward);
              for (const float side : {-1.f, 1.f})
                  Marks::Part(m.head, Primitive::Sphere, kInk, {side * 0.06f, -0.12f, 0.54f}, Vec3::One * 0.06f);
          }}},
        {"Mooren",
         {kWhite, kWhite,
          [](Marks& m) {  // the cow
              m.Horns(kTan);
              m.SideEars(kWhite, {0.3f, 0.14f, 0.1f});
              m.Muzzle(kPink);
              m.Spots(m.head, kInk, {{-0.6f, 0.8f, -0.3f}, {0.3f, 0.4f, -1}});
              m.Spots(m.body, kInk, {{-1, 0.2f, 0.3f}, {0.8f, 0.5f, -0.4f}, {0.2f, -0.2f, -1}}, 0.34f);
          }}},
        {"Zibbo",
         {kBear, kBear,
          [](Marks& m) {  // the monkey
              m.SideEars(kBear, {0.16f, 0.24f, 0.24f});
              m.Patch(m.head, kTan, {0, -0.12f, 1}, {0.66f, 0.14f, 0.5f});
              m.Nose(kBear, 0.1f);
              m.Belly(kTan);
          }}},
        {"Clucky",
         {kWhite, kWhite,
          [](Marks& m) {  // the hen
              m.Crest(kRed, 3, 0.2f);
              m.Beak(kOrange, 0.24f);
              Marks::Part(m.head, Primitive::Sphere, kRed, {0, -0.3f, 0.48f}, {0.12f, 0.18f, 0.1f});
              m.Wings(kWhite, {0.16f, 0.5f, 0.4f});
          }}},
        {"Octavo",
         {kOctopus, kOctopus,
          [](Marks& m) {  // the octopus
              m.Spots(m.head, Color::Hex(0xDDA6F0), {{-0.5f, 0.8f, 0.2f}, {0.5f, 0.9f, -0.1f}, {0, 0.7f, -0.7f}},
                      0.16f);
              m.Tentacles(kOctopus);
          }}},
        {"Hootle",
         {kOwl, kOwl,
          [](Marks& m) {  // the owl
              m.PointedEars(kOwl, kOwl);
              m.EyePatches(kTan, 0.32f);
              m.Beak(kOrange, 0.16f);
              m.Wings(kMane, {0.16f, 0.56f, 0.4f});
              m.Belly(kTan);
          }}},
        {"Shelby",
         {kTurtle, kTurtle,
          [](Marks& m) {  // the turtle
              m.Shell(kShell, kTan);
              m.Spots(m.head, kShell, {{0, 1, -0.2f}, {-0.7f, 0.6f, -0.5f}, {0.7f, 0.6f, -0.5f}}, 0.2f);
          }}},
        {"Longo",
         {kGiraffe, kGiraffe,
          [](Marks& m) {  // the giraffe
              m.Stalks(kGiraffe, kMane, 0.3f);
              m.SideEars(kGiraffe, {0.26f, 0.12f, 0.1f});
              m.Muzzle(kTan);
              m.Spots(m.head, kMane, {{-0.5f, 0.7f, -0.6f}, {0.5f, 0.7f, -0.5f}, {0, 0.4f, -1}}, 0.2f);
              m.Spots(m.body, kMane, {{-1, 0.3f, 0.4f}, {1, 0.1f, 0.5f}, {0, 0.5f, -1}, {0.6f, -0.3f, -0.8f}}, 0.26f);
          }}},
        {"Trunka",
         {kElephant, kElephant,
          [](Marks& m) {  // the elephant
              m.SideEars(kElephant, {0.16f, 0.6f, 0.56f});
              Marks::Part(m.head, Primitive::Cylinder, kElephant, {0, -0.3f, 0.56f}, {0.18f, 0.26f, 0.18f},
                          Vec3{0, -1, 0.6f}.Normalized());
          }}},
        {"Spiney",
         {kHedgehog, kTan,
          [](Marks& m) {  // the hedgehog
              m.Spikes(kHedgehog);
              m.PointedSnout(kTan);
          }}},
        {"Bluma",
         {kWhale, kWhale,
          [](Marks& m) {  // the whale
              for (const Vec3 at : {Vec3{0, 0.56f, 0}, Vec3{-0.1f, 0.66f, 0.02f}, Vec3{0.1f, 0.66f, 0.02f}})
                  Marks::Part(m.head, Primitive::Sphere, kSky, at, Vec3::One * 0.14f);
              m.Belly(kWhite);
              m.Tail(kWhale, kWhale);
          }}},
        {"Flitter",
         {Color::Hex(0x5B4B8A), Color::Hex(0x5B4B8A),
          [](Marks& m) {  // the butterfly
              m.Stalks(kInk, kWing, 0.5f, 0.28f);
              m.EyePatches(kWhite, 0.22f);
              m.Wings(kWing, {0.9f, 1.0f, 0.08f}, 0.3f);
          }}},
        {"Dotty",
         {kBug, kInk,
          [](Marks& m) {  // the ladybird
              m.Stalks(kInk, kInk, 0.35f);
              m.EyePatches(kWhite, 0.24f);
              m.Stripes(m.body, kInk, {0}, Vec3::Right);
              m.Spots(m.body, kInk,
                      {{-0.8f, 0.6f, 0.2f}, {0.8f, 0.6f, 0.2f}, {-0.7f, 0.1f, -0.6f}, {0.7f, 0.1f, -0.6f}}, 0.24f);
          }}},
        {"Rosa",
         {kFlamingo, kFlamingo,
          [](Marks& m) {  // the flamingo
              m.Beak(kInk, 0.26f);
              m.Crest(Color::Hex(0xE35D8F), 3, 0.16f);
              m.Wings(Color::Hex(0xE35D8F), {0.16f, 0.56f, 0.44f});
          }}},
    };
    return looks.at(name);
}

/// A body of `size` across, standing on the ground.
Node Body(Color color, float size = 0.8f) { return Sphere("body", color, size).At(0, size / 2, 0); }

constexpr float kHead = 0.6f;  // across

/// A figure's eyes and marks as meshes of its bundle: the marks "" for a ball without any.
struct MarkMeshes {
    std::string eyes, head, body;
};

MarkMeshes AddMarks(Bundle& bundle, const std::string& name, const Look& look) {
    Marks marks;
    look.marks(marks);
    const auto add = [&](const Marks::Ball& ball, const char* part) {
        return ball.empty ? std::string() : AddModel(bundle, name + part, ball.shapes);
    };
    // The eyes sit on the front of the head, a ball of radius 0.5 in its own space, and stand a little out of it, so
    // that the face shows over a patch round them.
    constexpr float kEye = 0.16f, kApart = 0.16f, kUp = 0.08f;
    const float front = std::sqrt(0.25f - kApart * kApart - kUp * kUp) - kEye / 8;
    Model eyes;
    for (const float side : {-1.f, 1.f}) eyes.Add(SmallRound(), kInk, {side * kApart, kUp, front}, Vec3::One * kEye);
    return {AddModel(bundle, name + "_eyes", eyes), add(marks.head, "_head_marks"), add(marks.body, "_body_marks")};
}

/// Puts the marks of the mesh `mesh`, if any, on `ball`.
void Wear(Node& ball, const std::string& mesh) {
    if (!mesh.empty()) ball.Add(Node("marks").With("MeshRenderer", {{"mesh", "@" + mesh}}));
}

Node Head(const Look& look, const MarkMeshes& marks) {
    Node head = Sphere("head", look.face, kHead);
    head.At(0, 1.05f, 0);
    head.Add(Node("eyes").With("MeshRenderer", {{"mesh", "@" + marks.eyes}}));
    Wear(head, marks.head);
    return head;
}

Node Figure(const std::string& name, const Look& look, const MarkMeshes& marks) {
    Node figure(name);
    Node body = Body(look.fur);
    Wear(body, marks.body);
    figure.Add(std::move(body));
    figure.Add(Head(look, marks));
    return figure;
}

/// A character on the board is its head: it stands on the body of its piece, which is its player's colour.
Node BoardFigure(const std::string& name, const Look& look, const MarkMeshes& marks) {
    Node figure(name);
    figure.Add(Head(look, marks));
    return figure;
}

void AddCharacters(content::Game& game) {
    for (const Character& character : kCharacters) {
        Bundle& bundle = game.AddBundle("gameplay_ch_" + Lower(character.name) + "_assets");
        const std::string name = character.name;
        const Look& look = LookOf(name);
        const MarkMeshes marks = AddMarks(bundle, name, look);
        bundle.AddTemplate(Figure(name + "_ui_prefab", look, marks));
        bundle.AddTemplate(Figure(name + "_mg_prefab", look, marks));
        bundle.AddTemplate(BoardFigure(name + "_board_prefab", look, marks));
        AddMaterial(bundle, name + "_dice_mat", "Lit", {{"_Color", Lerp(look.fur, kWhite, 0.45f)}});
    }
}

void AddEffects(Pavo::sample::SampleGame& sample, content::Game& game) {
    Bundle& init = sample.initBundle();
    init.AddTemplate(Node("bg_ui"));
    init.AddTemplate(Node("bg_ui_endlevel"));
    init.AddTemplate(Node("bg_ui_p1"));
    init.AddTemplate(Node("bg_ui_p2"));
    init.AddTemplate(InCanvas(Confetti(init, "guiFxConfettiScreen", 300)));
    Bundle& common = game.AddBundle(QEL::BundleNames::AB_GAME_COMMON_ASSETS);
    for (int slot = 1; slot <= 4; ++slot) {
        const std::string n = std::to_string(slot);
        const Color color = kSlotColors[slot - 1];
        common.AddTemplate(InCanvas(ParticleBurst(common, "FxAppearP" + n, color, 120)));
        common.AddTemplate(InCanvas(ParticleBurst(common, "guiFxWinP" + n, color, 160)));
        common.AddTemplate(InCanvas(ParticleBurst(common, "guiFxWinnerP" + n, color, 160)));
    }
    const std::pair<const char*, Color> bursts[] = {{"guiFxAchieveGlow", kYellow}, {"guiFxUnlockAchieve", kPink},
                                                    {"guiFxGlowSmall", kYellow},   {"guiFxGlowShell", kYellow},
                                                    {"guiFxSelectGame", kPink},    {"FxWinPodium", kYellow}};
    for (const auto& [name, color] : bursts) common.AddTemplate(InCanvas(ParticleBurst(common, name, color, 140)));
    // Made with each results row and played once the row's gems have counted in, so it waits to be played. It keeps
    // to its own row, which stands 105 from the next.
    common.AddTemplate(InCanvas(ParticleBurst(common, "guiFxGemGet", kBlue, 36, {{"playOnEnable", false}})));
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
    for (int slot = 1; slot <= 2; ++slot) {
        const std::string name = "guiFxKayakWarnP" + std::to_string(slot);
        common.AddTemplate(InCanvas(ParticleBurst(common, name, kSlotColors[slot - 1], 100)));
    }
    common.AddTemplate(ParticleBurst(common, "FxChange", kWhite, 1.5f));
    // The warning over a hazard that is about to close.
    common.AddTemplate(ParticleStream(common, "FxPizzaWarn", kYellow, 0.5f, {{"playOnEnable", false}}));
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

/// The pips of a die of faces 1 to 6, each face on the side that the dice popups turn to the camera for it. Each pip
/// is a dark disc of `pipMesh` lying on its face, a hair proud of it so that the face never shows through.
void AddPips(Node& die, const std::string& pipMesh) {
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
    constexpr float kQuarter = 0.25f, kPip = 0.2f, kPipLift = 0.01f;
    for (std::size_t value = 0; value < 6; ++value) {
        const Face& face = faces[value];
        const Vec3 turn = engine::Quat::FromTo(Vec3::Up, face.normal).EulerAngles();
        for (const engine::Vec2 spot : layouts[value]) {
            const Vec3 at =
                face.normal * (0.5f + kPipLift) + face.u * (spot.x * kQuarter) + face.v * (spot.y * kQuarter);
            die.Add(Node("pip")
                        .At(at)
                        .Rotated(turn.x, turn.y, turn.z)
                        .Scaled(kPip, 1, kPip)
                        .With("MeshRenderer", {{"mesh", pipMesh}, {"color", kInk}}));
        }
    }
}

void AddBoardAssets(content::Game& game) {
    Bundle& board = game.AddBundle(QEL::BundleNames::AB_GAME_BOARD_COMMON_ASSETS);
    const std::pair<const char*, SquareType> models[] = {{"start_box_model", SquareType::START},
                                                         {"blue_box_model", SquareType::BLUE},
                                                         {"red_box_model", SquareType::RED},
                                                         {"item_box_model", SquareType::ITEM},
                                                         {"big_gem_box_model", SquareType::BIGGEM}};
    for (const auto& [name, type] : models) board.AddTemplate(SquareModel(type).Named(name));
    AddMaterial(board, "Gold_dice_mat", "Lit", {{"_Color", kYellow}});
    Node dice = Box("Dice_board_special_prefab", kWhite, {0.01f, 0.01f, 0.01f});
    Node faces("special_dice");
    faces.Add(Box("special_dice", kWhite, {1, 1, 1}));
    // A few dozen triangles a pip: the dots are all that shows of them.
    constexpr int kPipSegments = 24;
    AddPips(faces, AddModel(board, "pip", Model().Add(engine::MeshData::Disc(kPipSegments), kWhite, {}, Vec3::One)));
    dice.Add(std::move(faces));
    dice.Add(Node("Fxs"));
    board.AddTemplate(std::move(dice));
}

/// A ring of twenty squares: the start, red and item squares, the big gem, and the flagged last square.
void AddBoard(content::Game& game) {
    Bundle& bundle = game.AddBundle("gameplay_board_board_1_scene");
    Scene& scene = bundle.AddScene("Board1");
    scene.Add(Sun().Named("Light"));
    // Wide enough that the camera, which stands far back to keep the pieces near the one that it follows in the
    // picture, never sees past the grass. Held upright, or sideways on a tablet, it sees as wide as a wider screen,
    // so the top of its picture looks out nearly to the horizon, the farthest as it zooms out for the roulette.
    // Mown in stripes along its length, across the width that the camera sees round the board: a plain field left
    // bands of bare grass across a tablet's taller picture, under the ring in a roll's close-up and above it upright.
    // Faint, so that the squares and the banners' edges stand out from the grass as before.
    constexpr float kGroundWidth = 480, kMownWidth = 90, kStripe = 0.75f, kFaintStripes = 0.2f;
    scene.Add(ModelNode(
        bundle, "Ground",
        MownLawn(Lerp(kGreen, kCream, 0.4f), {kGroundWidth, kGroundWidth}, kMownWidth, kStripe, kFaintStripes)));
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
    // The camera that follows a piece stands high and far enough behind it that the pieces up to two squares from it
    // stand whole in the picture, even while it zooms in on a walk: the nearest too, which a walk away from the camera
    // leaves two squares behind at the foot of the picture, above the round counter. Held upright, where it sees more
    // height than width, it stands nearer above the piece, looking down more steeply, and more of the board's ring
    // than of bare grass shows below the piece; yet far enough back that, where the ring runs across the screen, the
    // pieces two squares ahead and behind stay whole at its sides all through a zoom in.
    const Vec3 cameraOffsets{5.4f, 11, -7.2f}, uprightCameraOffsets{3.75f, 10, -5};
    scene.Add("Params")
        .With("QEL.PartyBoard.PartyBoardParams", {{"shortGameMinDist", 3},
                                                  {"startMaxDistBonus", 4},
                                                  {"roulette_initialDelay", 1.5f},
                                                  {"cameraOffsets", cameraOffsets}})
        .With("UprightFields",
              {{"target", ".:QEL.PartyBoard.PartyBoardParams"}, {"values", {{"cameraOffsets", uprightCameraOffsets}}}});
    // Held upright, the camera sees as wide as a square screen: the pieces beside the one that it looks at stay in the
    // picture, from the turn order on.
    // Its field of view at rest is a little narrower than a camera's usual, as it stands far back.
    // Until the turn order is known it follows no piece, and shows the whole ring from where the scene puts it; held
    // upright, from higher above, so that the top of that taller picture still lies on the grass.
    // Sideways on a screen squarer than a phone's, as a tablet's, it sees the width that it sees on a phone, the ring
    // whole beside the piece, and the height gained above and below.
    constexpr float kBoardKeptAspect = 2, kUprightBoardKeptAspect = 1, kBoardFieldOfView = 50;
    constexpr Vec3 kBoardView{0, 14, -13}, kUprightBoardView{0, 17, -7};
    const Json uprightView{{"localPosition", kUprightBoardView},
                           {"localRotation", engine::Quat::LookRotation(-kUprightBoardView)}};
    scene.Add(Camera3D(kBoardView, {0, 0, 0},
                       {{"keepsWidthBelowAspect", kBoardKeptAspect}, {"fieldOfView", kBoardFieldOfView}})
                  .With("QEL.PartyBoard.BoardCamera")
                  .With("UprightView", {{"keepsWidthBelowAspect", kUprightBoardKeptAspect}})
                  .With("UprightFields", {{"target", ".:Transform"}, {"values", uprightView}}));
    for (int p = 1; p <= 4; ++p) {
        // Each piece is its player's colour, the colour of its panel and badges, whatever the character's own: its
        // body, under the character's head, and the white-edged ring that it stands on. The body is as tall as every
        // head on the board needs, whichever the character's size, to sit on it.
        constexpr float kPieceBody = 0.68f;
        Node piece("PlayerAvatarP" + std::to_string(p));
        Node pivot("AvatarPivot");
        pivot.Add(Body(kSlotColors[p - 1], kPieceBody));
        piece.Add(std::move(pivot));
        piece.Add(Shape("PlayerRingEdge", engine::Primitive::Cylinder, kWhite, {1.3f, 0.02f, 1.3f}).At(0, 0.01f, 0));
        piece.Add(
            Shape("PlayerRing", engine::Primitive::Cylinder, kSlotColors[p - 1], {1.1f, 0.03f, 1.1f}).At(0, 0.02f, 0));
        scene.Add(std::move(piece));
        scene.Add("StartPlayer" + std::to_string(p)).At(kBoardRadius + 0.8f * static_cast<float>(p) - 2, 0, -1.5f);
    }
}

/// Moves a node to `upright` while the screen is held upright.
Node& UprightAt(Node& node, Vec3 upright) {
    return node.With("UprightFields", {{"target", ".:Transform"}, {"values", {{"localPosition", upright}}}});
}

/// The time-jump: a turning arm that the four players jump over, and a second, unseen arm just ahead of it that warns
/// the computer players.
void AddTimeJump(content::Game& game) {
    Bundle& bundle = game.AddBundle("gameplay_mg_timejump_scene");
    Scene& scene = bundle.AddScene("TimeJump");
    scene.Add(Sun().Named("Light"));
    // Held upright, the view looks down on the ring from high behind it, and the sand reaches past the top of the
    // picture.
    constexpr float kUprightGroundScale = 6;
    scene.Add(
        Ground("Ground", Lerp(kYellow, kCream, 0.5f), {20, 20})
            .With("UprightFields", {{"target", ".:Transform"},
                                    {"values", {{"localScale", Vec3{kUprightGroundScale, 1, kUprightGroundScale}}}}}));
    scene.Add("Params").With("QEL.TimeJump.TimeJumpParams", {{"cycleTimer", 4}});
    scene.Add(Bots("QEL.TimeJump.TimeJumpAIParams"));
    // A clock's face under the wheel, inside the players' spots: held upright it fills the middle of the oval, which
    // the arm leaves bare while it points across.
    constexpr float kDialRadius = 2.4f;
    scene.Add(Shape("Dial", engine::Primitive::Cylinder, kCream, {2 * kDialRadius, 0.02f, 2 * kDialRadius}));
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
    // Held upright, the spots stand more than twice as far apart in depth as across, on an oval round the wheel that
    // the arm still sweeps past, so that the players stand over the height of the tall screen: on a ring as wide as
    // deep, which the screen's width bounds, they stood in a band across its middle over bare sand.
    constexpr float kUprightDepth = 2.2f;
    for (int p = 1; p <= 4; ++p) {
        // Player 1 stands nearest on the left, as its button does on the HUD; then right, far left, far right.
        constexpr float kTurns[] = {1.25f, 1.75f, 0.75f, 0.25f};
        constexpr float kArrowHeight = 2.6f;
        const float angle = std::numbers::pi_v<float> * kTurns[p - 1];
        const Vec3 at{kWheelRadius * std::cos(angle), 0, kWheelRadius * std::sin(angle)};
        const Vec3 upright{at.x, 0, at.z * kUprightDepth};
        Node spot("TimeAndJumpPlayerP" + std::to_string(p));
        UprightAt(spot.At(at), upright);
        SolidSphere(spot, 0.35f, {{"center", Json::Array({0, 0.3f, 0})}});
        scene.Add(std::move(spot));
        UprightAt(scene.Add("OutPosP" + std::to_string(p)).At(at), upright);
        Node arrow =
            Shape("Arrow_P" + std::to_string(p), engine::Primitive::Cone, kSlotColors[p - 1], {0.4f, 0.4f, 0.4f});
        // Upright the view looks down on the near players from nearly above them: their arrows stand behind them, so
        // as to point at them from above their heads, not over their faces.
        constexpr Vec3 kUprightArrowAt{0, kArrowHeight, 1.3f};
        UprightAt(arrow.At(at.x, kArrowHeight, at.z), upright + kUprightArrowAt).Rotated(180, 0, 0);
        scene.Add(std::move(arrow));
    }
    // Held upright, the view keeps the players' width alone and looks down on the oval steeply; the arm's outer half
    // may sweep past the screen's sides.
    constexpr Vec3 kUprightView{0, 13.8f, -4.6f}, kUprightLook{0, 0.6f, -0.2f};
    constexpr float kUprightKeptAspect = 0.48f;
    constexpr Vec3 kLook{0, 0, 0};
    scene.Add(LookingDownUpright(NearerOnSidewaysPhones(kLook + Vec3{0, 9, -9}, kLook), kUprightView, kUprightLook,
                                 kUprightKeptAspect));
}

/// The balloons: four machines of three stations, each with the balloon being pumped in front of its player.
/// Sideways they stand in a row across the screen; held upright, two by two, the first two players' nearest, each
/// pair on the side of its button, so that each machine stands large over the height.
void AddBalloons(content::Game& game) {
    constexpr float kUprightColumn = 1.7f, kUprightRowDepth = 4.6f;
    // The balloon's size before the pump scales it: at its largest, as it bursts, it stays over its own machine.
    constexpr float kRubber = 0.5f;
    // The scale of a station's balloon before a pumped one has stood on it.
    constexpr float kKeptAtRest = 0.6f;
    Bundle& bundle = game.AddBundle("gameplay_mg_balloonexplosion_scene");
    Scene& scene = bundle.AddScene("BalloonExplosion");
    scene.Add(Sun().Named("Light"));
    // Its tiles run from front to back: sideways, a plain floor lay bare across the screen in front of the machines.
    constexpr float kFloor = 24, kTile = 0.5f;
    scene.Add(
        ModelNode(bundle, "Ground",
                  StripedGround(Lerp(kSky, kCream, 0.5f), Lerp(kSky, kCream, 0.38f), {kFloor, kFloor}, kFloor, kTile)));
    scene.Add("Params").With("QEL.Balloon.BalloonExplosionParams", {{"totalTime", 30}, {"scoreExploded", 0}});
    scene.Add(Bots("QEL.Balloon.BalloonExplosionAIParams"));
    const Json still{{"playOnEnable", false}};
    for (int p = 1; p <= 4; ++p) {
        const float x = -4.5f + 3 * static_cast<float>(p - 1);
        // Where a player's pieces stand, held upright, against where they stand sideways.
        const Vec3 upright{(p % 2 == 1 ? -kUprightColumn : kUprightColumn) - x, 0, p <= 2 ? 0 : kUprightRowDepth};
        const auto placed = [&](Node& node, Vec3 at) -> Node& { return UprightAt(node.At(at), at + upright); };
        const Color color = kSlotColors[p - 1];
        Node machine("MachineP" + std::to_string(p));
        placed(machine, {x, 0, 1.5f});
        // The machine's first three children hold its stations, each with its balloon model first; its base comes
        // after them.
        for (int station = 0; station < 3; ++station) {
            const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(station) / 3;
            Node arm("Arm" + std::to_string(station + 1));
            arm.At(0.5f * std::sin(angle), 0.3f, -0.5f * std::cos(angle));
            Node stand("Station" + std::to_string(station + 1));
            // The kept balloon takes the pumped balloon's size as the machine turns on, so it holds a balloon of the
            // pumped one's own, scaled down while it waits to be pumped.
            Node kept("balloon");
            kept.Scaled(kKeptAtRest);
            kept.Add(Sphere("rubber", Lerp(color, kWhite, 0.4f), kRubber).At(0, kRubber / 2, 0));
            stand.Add(std::move(kept));
            stand.Add(ParticleStream(bundle, "FxBalloonMachine", Lerp(color, kWhite, 0.5f), 0.5f, still));
            stand.Add(ParticleBurst(bundle, "FxBalloonFail", kInk, 0.8f, still));
            arm.Add(std::move(stand));
            machine.Add(std::move(arm));
        }
        machine.Add(Shape("base", engine::Primitive::Cylinder, kInk, {1.4f, 0.3f, 1.4f}));
        scene.Add(std::move(machine));
        Node balloon("BalloonP" + std::to_string(p));
        placed(balloon, {x, 1.2f, 1.5f});
        Node container("BalloonContainer");
        container.Add(Sphere("rubber", color, kRubber).At(0, kRubber / 2, 0));
        balloon.Add(std::move(container));
        balloon.Add(ParticleBurst(bundle, "FxBalloonExplode", kRed, 1.5f, still));
        balloon.Add(ParticleBurst(bundle, "FxGemGet", kYellow, 1.5f, still));
        balloon.Add(ParticleStream(bundle, "FxBalloonWarn", kOrange, 1, still).At(0, 1.6f, 0));
        balloon.Add(ParticleStream(bundle, "FxBalloonWarn2", kRed, 1.4f, still).At(0, 1.6f, 0));
        balloon.Add(ParticleBurst(bundle, "FxJump", kYellow, 1.5f, still));
        scene.Add(std::move(balloon));
        placed(scene.Add("PlayerAvatarP" + std::to_string(p)), {x, 0, -0.6f});
        // The pump's remote, which the character holds when it has a hand for it.
        Node remote = Shape("Remote" + std::to_string(p), engine::Primitive::Box, kInk, {0.3f, 0.15f, 0.5f});
        placed(remote, {x + 0.7f, 0.5f, -0.4f});
        remote.Add(ParticleStream(bundle, "FxRemote", color, 0.4f, still).At(0, 0.2f, 0));
        Graph("Remote")
            .State("Rest")
            .State("Pump", Clip::Wiggle(0.3f, 8).Loop())
            .While("isHolding")
            .Trigger("mg_activate")
            .Trigger("mg_end")
            .AttachTo(bundle, remote);
        scene.Add(std::move(remote));
    }
    // Held upright, the camera looks down steeply on the two rows from high in front of them, through a narrow field,
    // so that the far row stands nearly as large as the near one, its balloons at their largest stay below the HUD,
    // and a near balloon at its largest stays over its own machine, short of the far row's players.
    constexpr Vec3 kUprightLook{0, 0.5f, 3.1f}, kUprightView{0, 22, -0.8f};
    constexpr float kUprightKeptAspect = 0.6f, kUprightFieldOfView = 30;
    scene.Add(
        LookingDownUpright(MinigameView({0, 5, -9}, {0, 1, 0}, 1.3f), kUprightView, kUprightLook, kUprightKeptAspect)
            .With("UprightFields", {{"target", ".:Camera"}, {"values", {{"fieldOfView", kUprightFieldOfView}}}}));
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
    // Held upright, the view looks past the table almost to the horizon: the ground reaches out to it, so that only a
    // thin band of sky shows above it.
    constexpr float kUprightGroundScale = 12;
    scene.Add(
        Ground("Ground", Lerp(kGreen, kCream, 0.6f), {24, 24})
            .With("UprightFields", {{"target", ".:Transform"},
                                    {"values", {{"localScale", Vec3{kUprightGroundScale, 1, kUprightGroundScale}}}}}));
    scene.Add("Params").With("QEL.Shell.ShellParams", {{"totalRounds", 3}, {"waitTimeBeforeNewRound", 1}});
    scene.Add(Bots("QEL.Shell.ShellAIParams"));
    // The table stands on the ground, its top well clear of it, and deep enough for the shells' swings. The shells
    // come down onto its top, and the tokens stand on it.
    constexpr float kTableTop = 0.3f;
    // Held upright, the table is deeper, with two players before it and two beyond it, so that the table and the
    // players reach over the height; the players stand far enough apart across it that they span half the width of a
    // tablet's wider picture too.
    constexpr Vec3 kTable{13, kTableTop, 5}, kUprightTable{13, kTableTop, 7};
    constexpr float kUprightStandX = 4, kUprightStandZ = 6.5f;
    scene.Add(Box("Table", Lerp(kInk, kCream, 0.5f), kTable)
                  .At(0, kTableTop / 2, 0)
                  .With("UprightFields", {{"target", ".:Transform"}, {"values", {{"localScale", kUprightTable}}}}));
    scene.Add("Elements").At(0, kTableTop, 0);
    scene.Add("Tokens").At(0, 0.716f + kTableTop, 0.175f);
    for (int p = 1; p <= 4; ++p) {
        // The stands spread wider than the shells, so that the players span most of the picture.
        const float x = -6.9f + 4.6f * static_cast<float>(p - 1);
        const Color color = kSlotColors[p - 1];
        // Upright, player 1 stands nearest on the left, as its button does on the HUD; then right, far left, far right,
        // the far two turned to face the table.
        const bool farSide = p > 2;
        const Vec3 upright{p % 2 == 1 ? -kUprightStandX : kUprightStandX, 0,
                           farSide ? kUprightStandZ : -kUprightStandZ};
        Node stand("Player" + std::to_string(p));
        stand.At(x, 0, 3.5f)
            .With(
                "UprightFields",
                {{"target", ".:Transform"},
                 {"values",
                  {{"localPosition", upright}, {"localRotation", engine::Quat::Euler(0, farSide ? 180.f : 0.f, 0)}}}});
        // A pale stand of the player's colour under its ring: once the figure and its ring have left for the table,
        // the empty stand still reads as that player's place, where a dark one stood as a hole in the ground, large
        // before the camera held upright.
        stand.Add(Shape("stand", engine::Primitive::Cylinder, Lerp(color, kWhite, 0.55f), {1.4f, 0.25f, 1.4f})
                      .At(0, 0.25f, 0));
        stand.Add(Shape("CircleP" + std::to_string(p), engine::Primitive::Cylinder, color, {1.5f, 0.04f, 1.5f})
                      .At(0, 0.52f, 0));
        Node pivot("Pivot");
        pivot.At(0, 0.55f, 0);
        // The arrows stand one above another, so that four of them over one shell are all seen, each a little into
        // the one below it, so that sideways the highest stays below the timer. The lowest, the first player's, points
        // down from just above the shell's knob: it stood half inside it. Held upright, where the table and its
        // players span the width, they grow, and stand further apart.
        constexpr float kArrowHeight = 2.6f, kArrowStep = 0.16f, kArrowScale = 1.05f, kUprightArrowHeight = 2.9f,
                        kUprightArrowScale = 1.7f, kUprightArrowStep = 0.75f;
        const float above = static_cast<float>(p - 1);
        Node arrow("ArrowPivot");
        arrow.At(0, kArrowHeight + kArrowStep * above, -3.5f)
            .Rotated(-90, 0, 0)
            .Scaled(kArrowScale, kArrowScale, kArrowScale)
            .With("UprightFields",
                  {{"target", ".:Transform"},
                   {"values",
                    {{"localPosition", Vec3{0, kUprightArrowHeight + kUprightArrowStep * above, -3.5f}},
                     {"localScale", Vec3::One * kUprightArrowScale}}}});
        arrow.Add(ParticleBurst(bundle, "FxGood", color, 1.5f));
        pivot.Add(std::move(arrow));
        stand.Add(std::move(pivot));
        stand.Add(ParticleBurst(bundle, "FxShellCharacter", color, 1.5f));
        scene.Add(std::move(stand));
    }
    // Near the table and looking down steeply, so that sideways the shells waiting high above the table stay out of the
    // picture while the arrows over them stay in it, below the players' scores along the top. Held upright the camera
    // stands lower than those shells, looking down more steeply still, so that the view's top edge never rises to them;
    // a phone's keeps a narrower width than the scene's so that the players and the table fill the height, and a
    // tablet's its own wide field.
    constexpr Vec3 kUprightView{0, 9.5f, -6}, kUprightLook{0, 0, 0.5f};
    constexpr float kUprightKeptAspect = 0.65f, kUprightFieldOfView = 104;
    scene.Add(LookingDownUpright(MinigameView({0, 7, -7}, {0, 0.4f, 1}, 1.65f), kUprightView, kUprightLook,
                                 kUprightKeptAspect)
                  .With("UprightFields", {{"target", ".:Camera"}, {"values", {{"fieldOfView", kUprightFieldOfView}}}}));
}

/// A frog of count-and-react: it sits on the ring's edge, hops into the pond while "Inside" is set, and cheers when
/// a round ends. Its colour number is 1 to 4: blue, red, green, yellow.
Node JumpFrog(Bundle& bundle, int colour) {
    constexpr float kOut = 3.4f, kIn = 1.6f, kHop = 0.3f;
    const Color colors[] = {kBlue, kRed, kGreen, kYellow};
    const Color color = colors[colour - 1];
    Node frog("JumpFrog" + std::to_string(colour));
    Node hopper("Frog");
    hopper.At(0, 0, kOut);
    Node monster("Monster");
    monster.Add(Sphere("body", color, 0.8f).At(0, 0.4f, 0));
    monster.Add(Sphere("eyeL", kWhite, 0.26f).At(-0.18f, 0.8f, -0.14f));
    monster.Add(Sphere("eyeR", kWhite, 0.26f).At(0.18f, 0.8f, -0.14f));
    Graph("FrogCheer")
        .State("Sit")
        .State("Cheer", Clip::Pulse(0.5f, 1.3f))
        .OnTrigger("roundEnded")
        .Then("Sit")
        .AttachTo(bundle, monster);
    hopper.Add(std::move(monster));
    const auto hop = [](float from, float to) {
        return Clip()
            .Keys("localPosition.z", {{0, from}, {kHop, to, engine::Ease::OutQuad}})
            .Keys("localPosition.y", {{0, 0}, {kHop / 2, 0.7f}, {kHop, 0}});
    };
    Graph("FrogHop").State("Out", hop(kIn, kOut)).State("In", hop(kOut, kIn)).While("Inside").AttachTo(bundle, hopper);
    frog.Add(std::move(hopper));
    return frog;
}

/// Count-and-react: a ring of frogs around a pond, turning slowly, with the four players in front of it. Held upright,
/// the players stand two by two, the first two players' before the pond and the others' beyond it, under a camera that
/// looks down steeply: the pond and the players then stand over the height, not in a band across it.
void AddCountReact(content::Game& game) {
    constexpr float kUprightNearZ = -4.8f, kUprightFarZ = 5.2f, kUprightX = 1.6f;
    Bundle& assets = game.AddBundle("gameplay_mg_countreact_assets");
    for (int colour = 1; colour <= 4; ++colour) assets.AddTemplate(JumpFrog(assets, colour));
    Bundle& bundle = game.AddBundle("gameplay_mg_countreact_scene");
    bundle.DependsOn(assets);
    Scene& scene = bundle.AddScene("CountReact");
    scene.Add(Sun().Named("Light"));
    // The meadow, mown in stripes, reaches past the top of the picture however the screen is held: a smaller field
    // ended under a band of bare sky. Held upright, the view looks along it from higher up, and it stands smaller.
    constexpr float kMeadow = 96, kUprightMeadow = 70, kStripe = 0.6f;
    constexpr float kUprightMeadowScale = kUprightMeadow / kMeadow;
    scene.Add(
        ModelNode(bundle, "Ground", MownLawn(Lerp(kGreen, kCream, 0.5f), {kMeadow, kMeadow}, kMeadow, kStripe))
            .With("UprightFields", {{"target", ".:Transform"},
                                    {"values", {{"localScale", Vec3{kUprightMeadowScale, 1, kUprightMeadowScale}}}}}));
    scene.Add(Shape("Pond", engine::Primitive::Cylinder, Lerp(kSky, kBlue, 0.3f), {4.8f, 0.04f, 4.8f}));
    scene.Add("Params").With("QEL.CountReact.CountReact2Params", {{"pointsToWin", 2}});
    scene.Add(Bots("QEL.CountReact.CountReact2AIParams"));
    scene.Add("Frogs");
    for (int p = 1; p <= 4; ++p) {
        const float x = -3.9f + 2.6f * static_cast<float>(p - 1);
        Node holder("PlayerAvatar" + std::to_string(p));
        holder.At(x, 0, -4.8f).Rotated(0, 180, 0);
        UprightAt(holder, {p % 2 == 1 ? -kUprightX : kUprightX, 0, p <= 2 ? kUprightNearZ : kUprightFarZ});
        holder.Add(ParticleBurst(bundle, "FxGood", kYellow, 1.5f));
        holder.Add(ParticleBurst(bundle, "FxHit", kRed, 1.5f));
        scene.Add(std::move(holder));
    }
    constexpr Vec3 kUprightView{0, 10, -6.5f}, kUprightLook{0, 0, 0};
    constexpr float kUprightKeptAspect = 0.8f;
    scene.Add(LookingDownUpright(MinigameView({0, 9.5f, -9}, {0, 0, 0.2f}, 1.2f), kUprightView, kUprightLook,
                                 kUprightKeptAspect));
}

/// Bumper cups: four cups in a walled round arena, and a big flower that glides from point to point.
void AddBumperCups(Pavo::sample::SampleGame& sample, content::Game& game) {
    // Small enough that held upright, where the camera holds the whole arena, its cups still span most of the picture.
    constexpr float kArena = 4.6f, kCupHeight = 0.7f;
    constexpr int kWalls = 20;
    sample.Group("media_gameplay")
        .AddJson("config_bumperCups", {{"settings",
                                        {{"TOTAL_TIME", 30},
                                         {"SCORE_TO_ADD", 1},
                                         {"DASH_VELOCITY", 5},
                                         {"CUP_BOUNCE_VELOCITY", 4},
                                         {"WALL_BOUNCE_VELOCITY", 3},
                                         {"SPEED_ROTATE_1", 90},
                                         {"SPEED_ROTATE_2", 120},
                                         {"SPEED_ROTATE_3", 150},
                                         {"SPEED_ROTATE_4", 180},
                                         {"TIME_MAX_TO_ZERO", 1},
                                         {"TIME_BRAKE_TO_ZERO", 1.2f},
                                         {"BIG_FLOWER_VELOCITY", 0.8f},
                                         {"AI_CHANCE_TO_PUSH", 60},
                                         {"AI_CHANCE_1", 0.5f},
                                         {"AI_RANDOM_WAIT_MIN", 0.3f},
                                         {"AI_RANDOM_WAIT_MAX", 1},
                                         {"AI_DISTANCE", 6}}}});
    Bundle& bundle = game.AddBundle("gameplay_mg_bumpercups_scene");
    Scene& scene = bundle.AddScene("BumperCups");
    scene.Add(Sun().Named("Light"));
    // The fairground's boards, striped, round the arena: held upright, the round arena as wide as the screen leaves
    // the ground above and below it, where a plain floor lay bare across the screen. They run the floor's whole width:
    // sideways, boards only round the arena left a plain floor in the far corners.
    constexpr float kFloor = 100, kBoard = 0.5f;
    scene.Add(ModelNode(
        bundle, "Ground",
        StripedGround(Lerp(kPink, kCream, 0.6f), Lerp(kPink, kCream, 0.48f), {kFloor, kFloor}, kFloor, kBoard)));
    scene.Add(Shape("Arena", engine::Primitive::Cylinder, Lerp(kSky, kCream, 0.4f), {2 * kArena, 0.02f, 2 * kArena}));
    scene.Add("Params").With("QEL.BumperCups.BumperCupsParams");
    scene.Add(Bots("QEL.BumperCups.BumperCupsAIParams"));
    for (int k = 0; k < kWalls; ++k) {
        const float degrees = 360.f * static_cast<float>(k) / kWalls;
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        Node wall = Box("Wall", k % 2 ? kPurple : kPink, {1.8f, 0.8f, 0.4f});
        wall.At(kArena * std::sin(radians), 0.4f, kArena * std::cos(radians)).Rotated(0, degrees, 0);
        SolidBox(wall, {1, 3, 1});
        scene.Add(std::move(wall));
    }
    for (int p = 1; p <= 4; ++p) {
        constexpr float kCorners[][2] = {{-2.4f, -2.4f}, {2.4f, -2.4f}, {-2.4f, 2.4f}, {2.4f, 2.4f}};
        const float x = kCorners[p - 1][0], z = kCorners[p - 1][1];
        Node cup("PlayerCupP" + std::to_string(p));
        cup.At(x, kCupHeight, z).Rotated(0, std::atan2(-x, -z) * 180 / std::numbers::pi_v<float>, 0);
        Body(SolidSphere(cup, 0.8f), {{"useGravity", false}});
        cup.Add(Shape("Cup", engine::Primitive::Cylinder, Lerp(kSlotColors[p - 1], kWhite, 0.3f), {1.5f, 0.35f, 1.5f}));
        cup.Add(ParticleBurst(bundle, "FxCupHit", kYellow, 1.5f));
        cup.Add(ParticleBurst(bundle, "FxCupBounce", kWhite, 1.5f));
        cup.Add(ParticleBurst(bundle, "FxSparklesInPlayer", kPink, 1.5f));
        scene.Add(std::move(cup));
    }
    Node flower("MarshmallowFlowers");
    flower.At(0, 0.05f, 7);
    Body(TriggerSphere(flower, 1.3f, {{"center", Json::Array({0, 0.6f, 0})}}), {{"useGravity", false}});
    flower.Add(Shape("petals", engine::Primitive::Cylinder, Lerp(kPink, kWhite, 0.5f), {2.6f, 0.04f, 2.6f}));
    flower.Add(Sphere("heart", kYellow, 0.7f).At(0, 0.2f, 0));
    flower.Add(ParticleBurst(bundle, "FxFlowerSparkle", kYellow, 1.5f));
    scene.Add(std::move(flower));
    scene.Add("FlowerInitPosition").At(0, 0.05f, 7);
    scene.Add("FlowerStartPosition").At(0, 0.05f, 0);
    for (int point = 1; point <= 5; ++point) {
        const float radians = 2 * std::numbers::pi_v<float> * static_cast<float>(point) / 5;
        scene.Add("FlowerPathPosition" + std::to_string(point))
            .At(2.6f * std::sin(radians), 0.05f, 2.6f * std::cos(radians));
    }
    // Sideways the camera looks from near above at a point just beyond the arena's middle, so that the arena fills
    // the height between the clock and the buttons at the foot. Held upright it looks steeply down on the middle, so
    // that the round arena stands nearly as tall as wide, and keeps the width of the arena, its walls, whole. The
    // ground reaches past every edge.
    constexpr Vec3 kUprightView{0, 12, -4.5f}, kUprightLook{0, 0, 0.2f};
    constexpr float kUprightKeptAspect = 0.82f;
    scene.Add(LookingDownUpright(MinigameView({0, 10.4f, -8.3f}, {0, 0, 0.3f}, 0.76f), kUprightView, kUprightLook,
                                 kUprightKeptAspect));
}

/// The gem roulette: twelve cannons round a field of gems, the players standing behind their first cannons, and the
/// ball that a cannon fires, which the common bundle holds.
void AddGemRoulette(content::Game& game) {
    constexpr float kRing = 3, kField = 2.2f;
    Bundle& prototype = game.AddBundle(QEL::BundleNames::AB_PROTOTYPE_ASSETS);
    for (int p = 1; p <= 4; ++p)
        AddMaterial(prototype, "Stickman" + std::to_string(p), "Lit", {{"_Color", kSlotColors[p - 1]}});
    Bundle& assets = game.AddBundle("gameplay_mg_gemroulette_assets");
    const std::string idle = AddMaterial(assets, "mat_Cannon", "Lit", {{"_Color", Lerp(kInk, kWhite, 0.55f)}});
    Node cannon("Cannon");
    Node body("Body");
    body.With("QEL.GemRoulette.Cannon");
    TriggerBox(body, {0.8f, 0.8f, 1.1f});
    body.Add(Box("Model", kWhite, {0.55f, 0.55f, 0.95f}, {{"material", idle}}));
    Node arrows("Arrows");
    for (int p = 1; p <= 4; ++p) {
        arrows.Add(
            Shape("Arrow_P" + std::to_string(p), engine::Primitive::Cone, kSlotColors[p - 1], {0.35f, 0.35f, 0.35f})
                .At(0, 1.1f, 0)
                .Rotated(180, 0, 0));
    }
    body.Add(std::move(arrows));
    body.Add(ParticleBurst(assets, "FxShoot", kYellow, 1.5f));
    cannon.Add(std::move(body));
    assets.AddTemplate(std::move(cannon));
    for (const auto& [name, effect, color, size] :
         {std::tuple{"Coins", "FxGemGet", kBlue, 0.28f}, std::tuple{"SpecialCoins", "FxGemSpecialGet", kPink, 0.4f}}) {
        Node gem(name);
        gem.With("QEL.GemRoulette.Coin");
        TriggerSphere(gem, size);
        gem.Add(Shape("gem", engine::Primitive::Sphere, color, Vec3::One * size));
        gem.Add(ParticleBurst(assets, effect, color, 1));
        assets.AddTemplate(std::move(gem));
    }
    Bundle& common = game.AddBundle(QEL::BundleNames::AB_GAME_COMMON_ASSETS);
    Node ball("BouncyObject");
    ball.With("QEL.GemRoulette.BouncyObject");
    Body(TriggerSphere(ball, 0.3f), {{"useGravity", false}});
    ball.Add(Sphere("ball", kWhite, 0.6f));
    ball.Add(ParticleBurst(common, "FxHit", kWhite, 1));
    ball.Add(ParticleBurst(common, "FxGemGet", kBlue, 1));
    ball.Add(ParticleBurst(common, "FxGemSpecialGet", kPink, 1.5f));
    common.AddTemplate(std::move(ball));

    Bundle& bundle = game.AddBundle("gameplay_mg_gemroulette_scene");
    bundle.DependsOn(prototype).DependsOn(assets);
    Scene& scene = bundle.AddScene("GemRoulette");
    scene.Add(Sun().Named("Light"));
    scene.Add(Ground("Ground", Lerp(kPurple, kCream, 0.7f), {24, 24}));
    scene.Add(Shape("Field", engine::Primitive::Cylinder, Lerp(kSky, kCream, 0.3f), {2 * kRing, 0.02f, 2 * kRing}));
    scene.Add("Params").With("QEL.GemRoulette.GemRouletteParams", {{"totalTimer", 30},
                                                                   {"cannonSpawnRadius", kRing},
                                                                   {"radiusSpacing", kField},
                                                                   {"secondWaveTime", 10},
                                                                   {"specialGemsTime", 20}});
    scene.Add(Bots("QEL.GemRoulette.GemRouletteAIParams", {{"randomWaitMin", 600}, {"randomWaitMax", 2500}}));
    scene.Add("Coins");
    // Each slot stands behind the cannon that it starts in: cannons 5, 1, 7 and 11 of twelve.
    constexpr int kStart[] = {5, 1, 7, 11};
    for (int p = 1; p <= 4; ++p) {
        const float theta = 2 * std::numbers::pi_v<float> * static_cast<float>(kStart[p - 1]) / 12;
        scene.Add("PlayerAvatarP" + std::to_string(p))
            .At(1.45f * kRing * std::cos(theta), 0, -1.45f * kRing * std::sin(theta))
            .Rotated(0, 180, 0);
    }
    // Held upright, the camera looks down on the ring from nearer above it, so that the ring stands round and large
    // over the middle of the height rather than flat in a band, its players at the sides of the width.
    constexpr Vec3 kUprightView{0, 10, -3}, kUprightLook{0, 0, 0.3f};
    scene.Add(LookingDownUpright(MinigameView({0, 9.5f, -8}, {0, 0, -0.4f}, 1.0f), kUprightView, kUprightLook));
}

/// Close the gates: a square arena with a gate in each side, whose door slides from half to half, bumpers in the
/// corners, and balls that cost a life where they go in.
void AddCloseGates(content::Game& game) {
    constexpr float kHalf = 4, kOpening = 2.5f;
    Bundle& assets = game.AddBundle("gameplay_mg_closegates_assets");
    Node element("PositiveElement");
    Node ball = Sphere("Ball", kYellow, 0.5f);
    ball.With("QEL.Gates.CloseGatesElement", {{"m_scoreValue", -1}});
    Body(SolidSphere(ball, 0.5f, {{"bounciness", 1}, {"friction", 0}}), {{"useGravity", false}});
    element.Add(std::move(ball));
    assets.AddTemplate(std::move(element));
    Bundle& common = game.AddBundle(QEL::BundleNames::AB_GAME_COMMON_ASSETS);
    common.AddTemplate(ParticleBurst(common, "FxGateBad", kRed, 1.5f));
    common.AddTemplate(ParticleBurst(common, "FxGateGood", kGreen, 1.5f));
    common.AddTemplate(ParticleBurst(common, "FxGateChange", kWhite, 2));

    Bundle& bundle = game.AddBundle("gameplay_mg_closegates_scene");
    bundle.DependsOn(assets);
    Scene& scene = bundle.AddScene("CloseGates");
    scene.Add(Sun().Named("Light"));
    // Held upright, the camera looks down from high above and sees far behind itself at the foot of the screen.
    scene.Add(Ground("Ground", Lerp(kGreen, kCream, 0.7f), {48, 48}));
    scene.Add(Box("Floor", Lerp(kSky, kCream, 0.5f), {2 * kHalf, 0.02f, 2 * kHalf}));
    scene.Add("Params").With("QEL.Gates.CloseGatesParams", {{"totalTimer", 25000}, {"initPlayerLives", 8}});
    scene.Add(Bots("QEL.Gates.CloseGatesAiParams"));
    // Slot 1's gate is the near one, then right, far and left; each gate's forward points out of the arena.
    constexpr float kGateYaw[] = {180, 90, 0, 270};
    for (int p = 1; p <= 4; ++p) {
        const float yaw = kGateYaw[p - 1];
        const float radians = yaw * std::numbers::pi_v<float> / 180;
        const Vec3 out{std::sin(radians), 0, std::cos(radians)};
        Node gates("PlayerGates0" + std::to_string(p));
        gates.At(out * kHalf).Rotated(0, yaw, 0);
        Node gate("Gate");
        gate.At(0, 0.5f, 1).With("QEL.Gates.PlayerGate");
        TriggerBox(gate, {2 * kOpening, 1, 0.8f});
        gates.Add(std::move(gate));
        Node door = Box("Cube", kSlotColors[p - 1], {kOpening, 0.8f, 0.3f});
        door.At(-kOpening / 2, 0.5f, 0.27f);
        SolidBox(door, Vec3::One, {{"bounciness", 1}, {"friction", 0}});
        gates.Add(std::move(door));
        Node pillow =
            Box("Pillow", Lerp(kSlotColors[p - 1], kInk, 0.4f), {2 * kOpening, 0.8f, 0.3f}, {{"enabled", false}});
        pillow.At(0, 0.5f, 0);
        SolidBox(pillow, Vec3::One, {{"enabled", false}, {"bounciness", 1}, {"friction", 0}});
        gates.Add(std::move(pillow));
        for (const float side : {-1.f, 1.f}) {
            Node wall = Box("Wall" + std::string(side < 0 ? "L" : "R"), kWhite, {kHalf - kOpening, 0.8f, 0.3f});
            wall.At(side * (kHalf + kOpening) / 2, 0.5f, 0);
            SolidBox(wall, Vec3::One, {{"bounciness", 1}, {"friction", 0}});
            gates.Add(std::move(wall));
        }
        scene.Add(std::move(gates));
        scene.Add("PlayerAvatarP" + std::to_string(p)).At(out * (kHalf + 1.6f)).Rotated(0, yaw + 180, 0);
        // The spawn points stand in pairs across the middle, so that a ball sets off from each towards a gate.
        constexpr float kSpawnAngle[] = {20, 110, 290, 200};
        const float a = kSpawnAngle[p - 1] * std::numbers::pi_v<float> / 180;
        Node spawn("SpawnPosition" + std::to_string(p));
        spawn.At(0.8f * std::cos(a), 0.5f, 0.8f * std::sin(a));
        spawn.Add(ParticleBurst(bundle, "FxBallAppear", kYellow, 1));
        scene.Add(std::move(spawn));
    }
    for (const float x : {-1.f, 1.f}) {
        for (const float z : {-1.f, 1.f}) {
            Node bumper = Shape("Bumper", engine::Primitive::Cylinder, kPink, {1.2f, 0.4f, 1.2f});
            bumper.At(x * (kHalf - 0.6f), 0.4f, z * (kHalf - 0.6f)).With("QEL.Gates.CloseGatesRepeal");
            TriggerSphere(bumper, 0.8f);
            scene.Add(std::move(bumper));
        }
    }
    // Held upright, the camera looks down on the arena from nearer above it and keeps a narrower width, so that the
    // arena and the players at its gates stand large over the middle of the height rather than in a band across it,
    // yet wide enough that the side players' tails stay clear of the screen's edges.
    constexpr Vec3 kUprightView{0, 14, -5}, kUprightLook{0, 0, 0};
    constexpr float kUprightKeptAspect = 0.84f;
    scene.Add(LookingDownUpright(MinigameView({0, 12, -9}, {0, 0, -0.3f}, 1.0f), kUprightView, kUprightLook,
                                 kUprightKeptAspect));
}

/// A fish that jumps out at the end of a round; a fake shows one of two other things.
Node Fish(Bundle& bundle, const std::string& name, Color color, float size, bool fake) {
    Node fish(name);
    fish.At(0, 1.3f, 0.8f).With("QEL.Fishing.FishingFish");
    Node body("Fish");
    if (fake) {
        body.Add(Shape("Fake2", engine::Primitive::Cylinder, Lerp(kInk, kWhite, 0.4f), {0.5f, 0.5f, 0.5f},
                       {{"enabled", false}}));
        body.Add(
            Shape("Fake3", engine::Primitive::Box, Lerp(kInk, kCream, 0.5f), {0.7f, 0.4f, 0.4f}, {{"enabled", false}}));
        body.Add(ParticleBurst(bundle, "FxFakeOut", kInk, 1.2f));
    } else {
        body.Add(Shape("mesh", engine::Primitive::Sphere, color, {size * 1.6f, size, size * 0.6f}));
        body.Add(ParticleBurst(bundle, "FxDouble", kYellow, 1.2f));
        body.Add(ParticleBurst(bundle, "FxFishOut", kSky, 1.2f));
    }
    fish.Add(std::move(body));
    return fish;
}

/// Fishing: four boats along the near shore of a pond, the fish's shadows that swim in, and the fish themselves.
void AddFishing(content::Game& game) {
    Bundle& assets = game.AddBundle("gameplay_mg_fishing_assets");
    assets.AddTemplate(Fish(assets, "NormalFish", kOrange, 0.6f, false));
    assets.AddTemplate(Fish(assets, "BigFish", kPurple, 0.9f, false));
    assets.AddTemplate(Fish(assets, "FakeFish", kInk, 0.6f, true));
    Bundle& bundle = game.AddBundle("gameplay_mg_fishing_scene");
    bundle.DependsOn(assets);
    Scene& scene = bundle.AddScene("Fishing");
    scene.Add(Sun().Named("Light"));
    // Held upright, the view looks far enough along the meadow that a field of this size would end under a band of sky:
    // the meadow then reaches past the top of the picture.
    // Sideways on a tablet the meadow shows a quarter of the height in front of the boats: it is mown in stripes.
    constexpr float kUprightMeadowScale = 7, kMeadow = 24, kStripe = 0.6f;
    scene.Add(
        ModelNode(bundle, "Ground", MownLawn(Lerp(kGreen, kCream, 0.5f), {kMeadow, kMeadow}, kMeadow, kStripe))
            .With("UprightFields", {{"target", ".:Transform"},
                                    {"values", {{"localScale", Vec3{kUprightMeadowScale, 1, kUprightMeadowScale}}}}}));
    // Held upright, the pond lies the other way, deeper than wide, with two boats on its near shore and two on its far
    // shore facing them, so that the pond and the four players reach over the height. The boats of a shore lie far
    // enough apart that they span half the width of a tablet's wider picture too.
    constexpr Vec3 kPond{11, 0.04f, 7}, kUprightPond{kPond.z, kPond.y, kPond.x};
    constexpr float kPondZ = 0.8f, kUprightShoreX = 2.8f, kUprightNearShoreZ = -5.3f, kUprightFarShoreZ = 6.9f;
    scene.Add(Shape("Pond", engine::Primitive::Cylinder, Lerp(kSky, kBlue, 0.4f), kPond)
                  .At(0, 0, kPondZ)
                  .With("UprightFields", {{"target", ".:Transform"}, {"values", {{"localScale", kUprightPond}}}}));
    scene.Add("Params").With("QEL.Fishing.FishingParams", {{"totalTimer", 30}});
    scene.Add(Bots("QEL.Fishing.FishingAIParams"));
    const Graph rod = Graph("Rod")
                          .State("Still")
                          .State("Bite", Clip::Wiggle(0.3f, 14).Loop())
                          .While("mg_isAlert")
                          .State("Won", Clip::Pulse(0.4f, 1.3f))
                          .OnTrigger("mg_pointWon")
                          .Then("Still")
                          .Bool("minigameStarted")
                          .Bool("minigameFinished")
                          .Trigger("mg_activate")
                          .Trigger("mg_pointLost")
                          .Trigger("win")
                          .Trigger("lose");
    for (int p = 1; p <= 4; ++p) {
        const float x = -4.2f + 2.8f * static_cast<float>(p - 1);
        Node holder("Rod0" + std::to_string(p));
        const bool farShore = p > 2;
        const float uprightX = p % 2 == 1 ? -kUprightShoreX : kUprightShoreX;
        const float uprightZ = farShore ? kUprightFarShoreZ : kUprightNearShoreZ, facing = farShore ? 180.f : 0.f;
        holder.At(x, 0.05f, -2.6f)
            .With("UprightFields", {{"target", ".:Transform"},
                                    {"values",
                                     {{"localPosition", Vec3{uprightX, 0.05f, uprightZ}},
                                      {"localRotation", engine::Quat::Euler(0, facing, 0)}}}});
        holder.Add(Box("Boat", Lerp(kOrange, kInk, 0.4f), {1.4f, 0.3f, 0.8f}).At(0, 0.1f, 0));
        holder.Add(ParticleBurst(bundle, "FxHit", kRed, 1.2f));
        holder.Add(ParticleBurst(bundle, "FxFishGet", kYellow, 1.2f));
        scene.Add(std::move(holder));
        // The rod leans out over the water from its boat's right side.
        const Vec3 lean = farShore ? Vec3{-0.35f, 0.55f, -0.3f} : Vec3{0.35f, 0.55f, 0.3f};
        Node pole("sm_fishing_rod_P" + std::to_string(p));
        pole.At(x + 0.35f, 0.6f, -2.3f)
            .Rotated(50, 0, 0)
            .With("UprightFields", {{"target", ".:Transform"},
                                    {"values",
                                     {{"localPosition", Vec3{uprightX, 0.05f, uprightZ} + lean},
                                      {"localRotation", engine::Quat::Euler(50, facing, 0)}}}});
        pole.Add(Shape("pole", engine::Primitive::Cylinder, kSlotColors[p - 1], {0.06f, 0.9f, 0.06f}).At(0, 0.9f, 0));
        rod.AttachTo(bundle, pole);
        scene.Add(std::move(pole));
    }
    constexpr std::tuple<const char*, Color, float> kShadows[] = {
        {"NormalFishShadow", kInk, 1}, {"BigFishShadow", kInk, 1.2f}, {"FakeFishShadow", kInk, 0.9f}};
    for (const auto& [name, color, bite] : kShadows) {
        Node shadow(name);
        shadow.At(0, 0.06f, 0.8f).With("QEL.Fishing.FishingSilhouette", {{"biteTime", bite}});
        shadow.Add(
            Shape("body", engine::Primitive::Cylinder, Color{color.r, color.g, color.b, 0.6f}, {1.4f, 0.02f, 0.6f}));
        scene.Add(std::move(shadow));
    }
    // The fish come in from the pond's sides, inside it at either shape.
    Node hintA("HintPosA"), hintB("HintPosB");
    scene.Add(UprightAt(hintA.At(-4, 0.06f, 3), {-2.4f, 0.06f, 3}));
    scene.Add(UprightAt(hintB.At(4, 0.06f, 2), {2.4f, 0.06f, -1}));
    scene.Add("HintPosTarget").At(0, 0.06f, 0.6f);
    Node fx("Fx");
    fx.Add(ParticleBurst(bundle, "FxFish", kSky, 2).At(0, 0.3f, 0.8f));
    fx.Add(ParticleBurst(bundle, "FxFake", kInk, 2).At(0, 0.3f, 0.8f));
    scene.Add(std::move(fx));
    // Held upright, the camera looks down on the deep pond from high over its near shore and keeps the pond's width, so
    // that the pond and the boats on both its shores stand large over the height.
    constexpr Vec3 kUprightView{0, 18, -4}, kUprightLook{0, 0, kPondZ + 2};
    constexpr float kUprightKeptAspect = 0.55f;
    scene.Add(LookingDownUpright(MinigameView({0, 7, -8.5f}, {0, 0, 0.2f}, 1.35f), kUprightView, kUprightLook,
                                 kUprightKeptAspect));
}

/// The bakery dash: a wheel of ingredients in the middle of the table, a station at each quadrant with its baker and
/// tray, and the recipe book at the back.
void AddBakeryDash(Pavo::sample::SampleGame& sample, content::Game& game) {
    const std::pair<const char*, Color> kIngredients[] = {{"Cherry", kRed},    {"Egg", kCream},  {"Milk", kWhite},
                                                          {"Butter", kYellow}, {"Sugar", kPink}, {"Flour", kSky},
                                                          {"Honey", kOrange},  {"Choco", kInk}};
    Json ingredients = Json::Array();
    for (const auto& [name, color] : kIngredients) ingredients.Add(Json{{"name", name}});
    const auto recipe = [](int id, std::vector<std::string> names) {
        Json entry{{"id", id}, {"amount", static_cast<int>(names.size())}};
        for (std::size_t k = 0; k < names.size(); ++k) entry.Set("ingredient" + std::to_string(k + 1), names[k]);
        return entry;
    };
    sample.Group("media_gameplay")
        .AddJson("config_bakeryDash",
                 {{"settings",
                   {{"DELAY_TIMER", 1},
                    {"TAP_COOLDOWN", 0.5f},
                    {"SCORE_TO_ADD", 1},
                    {"INGREDIENTS_AMOUNT", 8},
                    {"ROUND_TIME_1", 7},
                    {"ROUND_TIME_2", 7},
                    {"ROUND_TIME_3", 7},
                    {"ROUND_TIME_4", 7},
                    {"ROUND_TIME_5", 7},
                    {"SPEED_TO_ROTATION_1", 40},
                    {"SPEED_TO_ROTATION_2", 45},
                    {"SPEED_TO_ROTATION_3", 50},
                    {"SPEED_TO_ROTATION_4", 55},
                    {"SPEED_TO_ROTATION_5", 60},
                    {"PROBABILITY_SOUND_INCORRECT_MUG", 0.5f},
                    {"AI_RANDOM_WAIT_MIN", 0.2f},
                    {"AI_RANDOM_WAIT_MAX", 0.8f}}},
                  {"recipes",
                   Json::Array({recipe(1, {"Cherry", "Egg"}), recipe(2, {"Milk", "Sugar", "Flour"}),
                                recipe(3, {"Butter", "Egg", "Egg"}), recipe(4, {"Honey", "Choco", "Milk", "Cherry"}),
                                recipe(5, {"Sugar", "Flour", "Butter", "Honey"})})},
                  {"ingredients", ingredients}});
    Bundle& assets = game.AddBundle("gameplay_mg_bakerydash_assets");
    for (const auto& [name, color] : kIngredients) {
        Node ingredient(name);
        ingredient.With("QEL.Bakery.BakeryDashIngredient", {{"aName", name}});
        TriggerSphere(ingredient, 0.3f);
        ingredient.Add(Sphere("Model", color, 0.45f).At(0, 0.25f, 0));
        ingredient.Add(Shape("Plate", engine::Primitive::Cylinder, kWhite, {0.7f, 0.03f, 0.7f}));
        ingredient.Add(ParticleBurst(assets, "FxFoodSpawn", kYellow, 0.8f));
        assets.AddTemplate(std::move(ingredient));
    }
    Bundle& bundle = game.AddBundle("gameplay_mg_bakerydash_scene");
    bundle.DependsOn(assets);
    Scene& scene = bundle.AddScene("BakeryDash");
    scene.Add(Sun().Named("Light"));
    // Held upright, the view looks far enough along the floor that the sky would show at the top: it runs on past it.
    // Its boards run from front to back, since the table, as wide as the screen upright, leaves the floor above and
    // below it, where a plain floor lay bare across the screen.
    constexpr float kUprightFloorScale = 6, kFloor = 24, kBoard = 0.5f;
    scene.Add(
        ModelNode(
            bundle, "Ground",
            StripedGround(Lerp(kOrange, kCream, 0.75f), Lerp(kOrange, kCream, 0.65f), {kFloor, kFloor}, kFloor, kBoard))
            .With("UprightFields", {{"target", ".:Transform"},
                                    {"values", {{"localScale", Vec3{kUprightFloorScale, 1, kUprightFloorScale}}}}}));
    scene.Add(Shape("Table", engine::Primitive::Cylinder, Lerp(kInk, kCream, 0.6f), {6.6f, 0.2f, 6.6f}));
    scene.Add("Params").With("QEL.Bakery.BakeryDashParams");
    scene.Add(Bots("QEL.Bakery.BakeryDashAIParams"));
    scene.Add("Machine").At(0, 0.15f, 0).With("QEL.Bakery.BakeryDashMachine");
    scene.Add(ParticleBurst(bundle, "FxFoodChange", kYellow, 3).Named("FxFoodChange"));
    // The stations face their quadrants: front left, front right, back left, back right.
    constexpr float kYaw[] = {224.9f, 134.9f, 314.9f, 44.9f};
    for (int p = 1; p <= 4; ++p) {
        const float radians = kYaw[p - 1] * std::numbers::pi_v<float> / 180;
        const Vec3 out{std::sin(radians), 0, std::cos(radians)};
        const Vec3 side{out.z, 0, -out.x};
        Node station("PlayerMachineP" + std::to_string(p));
        TriggerBox(station, {0.9f, 1, 0.9f}, {{"center", Json::Array({0, 0.4f, 2.7f})}});
        station.Add(Shape("mat", engine::Primitive::Cylinder, kSlotColors[p - 1], {1, 0.02f, 1}).At(0, 0.12f, 3.5f));
        station.Add(ParticleBurst(bundle, "FxFoodCorrect", kGreen, 1).At(0, 0.5f, 2.7f));
        station.Add(ParticleBurst(bundle, "FxFoodWrong", kRed, 1).At(0, 0.5f, 2.7f));
        scene.Add(std::move(station));
        scene.Add("PlayerAvatarP" + std::to_string(p)).At(out * 4.6f).Rotated(0, kYaw[p - 1] + 180, 0);
        Node tray("TakenIngredientsP" + std::to_string(p));
        tray.At(out * 4.2f + side * 1.1f);
        for (int place = 0; place < 4; ++place)
            tray.Add(Node("Place" + std::to_string(place)).At(out * (0.45f * static_cast<float>(place) - 0.7f)));
        scene.Add(std::move(tray));
        scene.Add(ParticleBurst(bundle, "FxFoodCompletedP" + std::to_string(p), kYellow, 1.5f)
                      .At(out * 4.2f + side * 1.1f + Vec3{0, 0.5f, 0}));
    }
    // The book lies at the back edge of the table, between the back stations, low enough on the screen that the HUD's
    // clock above it leaves its ingredients clear.
    Node book("RecipeBook");
    book.At(0, 0.2f, 3.8f);
    Node cover("RecipeBookQEL");
    cover.Add(Box("page", kCream, {2.8f, 0.1f, 1.1f}));
    Graph("RecipeBook")
        .State("Shut", Clip::Still())
        .State("Open", Clip::Grow(0.4f))
        .While("open")
        .AttachTo(bundle, cover);
    book.Add(std::move(cover));
    for (int k = 2; k <= 4; ++k) {
        Node page(std::to_string(k) + "Ingredients");
        page.At(0, 0.15f, 0);
        for (int j = 0; j < k; ++j)
            page.Add(Node("Place" + std::to_string(j)).At(0.7f * (static_cast<float>(j) - (k - 1) / 2.f), 0, 0));
        book.Add(std::move(page));
    }
    book.Add(ParticleBurst(bundle, "FxRecipeDisappear", kWhite, 1.5f));
    scene.Add(std::move(book));
    // Held upright, the camera looks down on the table from nearer above it and keeps a narrower width, so that the
    // table, the stations about it and the book stand large over the middle of the height.
    constexpr Vec3 kUprightView{0, 12, -4}, kUprightLook{0, 0, 0.4f};
    constexpr float kUprightKeptAspect = 0.7f;
    scene.Add(LookingDownUpright(MinigameView({0, 9, -7}, {0, 0, 0.9f}, 1.05f), kUprightView, kUprightLook,
                                 kUprightKeptAspect));
}

/// A hazard of the dive, with the zone ahead of it that warns the bots.
Node DiveThing(Bundle& bundle, const std::string& name, Node model, Vec3 size, float warnAhead) {
    Node thing(name);
    thing.With("QEL.Dive.DiveHazard");
    TriggerBox(thing, size);
    thing.Add(std::move(model));
    Node warn("AIWarn");
    warn.At(-warnAhead, 0, 0).With("QEL.Dive.DiveAIHazardTrigger");
    TriggerBox(warn, {0.6f, size.y, size.z});
    thing.Add(std::move(warn));
    thing.Add(ParticleBurst(bundle, "FxSplash", kWhite, 1));
    return thing;
}

/// The dive: four lanes of swimmers in a river that scrolls past, banks that come round again, and the shark behind.
void AddDive(content::Game& game) {
    constexpr float kLanes[] = {-3, -1, 1, 3};  // Player 1 swims nearest.
    Bundle& assets = game.AddBundle("gameplay_mg_dive_assets");
    assets.AddTemplate(DiveThing(assets, "DiveHazard", Sphere("buoy", kRed, 0.9f).At(0, 0.3f, 0), {1, 2, 1}, 2.2f));
    assets.AddTemplate(
        DiveThing(assets, "DiveMovingHazard", Sphere("ball", kPurple, 0.9f).At(0, 0.3f, 0), {1, 2, 1}, 2.2f));
    assets.AddTemplate(DiveThing(assets, "Wave",
                                 Box("crest", Lerp(kSky, kWhite, 0.5f), {0.6f, 0.7f, 8.5f}).At(0, 0.3f, 0),
                                 {0.8f, 2, 8.5f}, 2.2f));
    Node goal("DiveGoal");
    goal.With("QEL.Dive.DiveGoal");
    TriggerBox(goal, {0.6f, 2, 9});
    goal.Add(Box("line", kWhite, {0.2f, 0.05f, 9}).At(0, 0.05f, 0));
    for (const float z : {-4.5f, 4.5f}) goal.Add(Box("post", kYellow, {0.2f, 2.4f, 0.2f}).At(0, 1.2f, z));
    assets.AddTemplate(std::move(goal));

    Bundle& bundle = game.AddBundle("gameplay_mg_dive_scene");
    bundle.DependsOn(assets);
    Scene& scene = bundle.AddScene("Dive");
    scene.Add(Sun().Named("Light"));
    // Deep enough that held upright, when the camera sees far below its middle, the water still runs off the foot.
    scene.Add(Ground("Ground", Lerp(kSky, kBlue, 0.3f), {40, 48}));
    // Held upright, the camera looks down the river, so its closing shot draws back along it rather than aside.
    scene.Add("Params")
        .With("QEL.Dive.DiveParams",
              {{"totalTimer", 15}, {"maxPos", "MaxPos"}, {"minPos", "MinPos"}, {"m_outroOffset", Vec3{0, 2, -3}}})
        .With("UprightFields",
              {{"target", ".:QEL.Dive.DiveParams"}, {"values", Json{{"m_outroOffset", Vec3{-3, 2, 0}}}}});
    scene.Add("MaxPos").At(0, 0, 3.6f);
    scene.Add("MinPos").At(-9, 0, -3.6f);
    scene.Add(Bots("QEL.Dive.DiveAIParams"));
    for (int p = 1; p <= 4; ++p) {
        Node swimmer("DivePlayer" + std::to_string(p));
        swimmer.At(0, 0, kLanes[p - 1]).Rotated(0, 90, 0);
        SolidSphere(swimmer, 0.4f, {{"center", Json::Array({0, 0.4f, 0})}});
        Node cube("Cube");
        SolidBox(cube, {0.6f, 0.8f, 0.6f}, {{"center", Json::Array({0, 0.4f, 0})}});
        swimmer.Add(std::move(cube));
        swimmer.Add(ParticleBurst(bundle, "FxHit", kRed, 1.2f));
        swimmer.Add(ParticleBurst(bundle, "FxDive", kWhite, 1.2f));
        swimmer.Add(ParticleBurst(bundle, "FxSwim", kSky, 0.8f));
        scene.Add(std::move(swimmer));
    }
    Node shark("Shark");
    shark.At(-4.5f, 0, 0).With("QEL.Dive.DiveShark");
    Node body("Body");
    body.Add(Shape("torso", engine::Primitive::Sphere, Lerp(kInk, kWhite, 0.45f), {2.2f, 0.7f, 0.9f}).At(0, 0.2f, 0));
    body.Add(Shape("fin", engine::Primitive::Cone, Lerp(kInk, kWhite, 0.35f), {0.5f, 0.8f, 0.3f}).At(0, 0.8f, 0));
    shark.Add(std::move(body));
    scene.Add(std::move(shark));
    for (int k = 1; k <= 7; ++k) {
        Node side("Side" + std::to_string(k));
        side.At(-10 + 3.2f * static_cast<float>(k - 1), 0, 5).With("QEL.Dive.DiveEnvElement");
        side.Add(Box("bank", k % 2 ? kGreen : Lerp(kGreen, kYellow, 0.3f), {3.2f, 0.6f, 1.6f}).At(0, 0.3f, 0));
        side.Add(Node("WaveSpawn").At(0, 0, -5));
        scene.Add(std::move(side));
    }
    Node bars("DiveBars");
    for (int h = 1; h <= 2; ++h) {
        Node bar("DiveBarP" + std::to_string(h));
        bar.At(1.2f, 1.8f, kLanes[h - 1]).Scaled(0, 0, 0);
        bar.Add(Shape("flag", engine::Primitive::Box, kSlotColors[h - 1], {0.8f, 0.3f, 0.05f}));
        Graph("DiveBar")
            .State("In", Clip::Grow(0.3f))
            .State("Out", Clip::Shrink(0.3f))
            .While("end")
            .AttachTo(bundle, bar, {{"enabled", false}});
        bars.Add(std::move(bar));
    }
    scene.Add(std::move(bars));
    // Near enough that sideways the swimmers stand large, and far enough that what comes from the right shows well
    // before it reaches them, and the shark behind them stays whole. It stands behind and left of them, so that the
    // nearest swimmer, pushed back by its hits, stays clear of its dive button at the lower left.
    // Held upright, the camera looks down the river from behind the shark, as the kayak race's does: the lanes lie
    // across the width, and what comes down the river shows from the top of the height well before the swimmers. On a
    // tablet the shark stays above the buttons at the foot.
    constexpr Vec3 kUprightView{-10, 11, 0}, kUprightLook{1, 0, 0};
    constexpr float kUprightKeptAspect = 0.6f;
    scene.Add(LookingDownUpright(MinigameView({-0.7f, 8.2f, -5.2f}, {-0.4f, 0, 0.2f}), kUprightView, kUprightLook,
                                 kUprightKeptAspect));
}

/// The kayak race: four kayaks on a long river, banks and tentacles along it, the camera's rig with the marks that
/// travel with the view, and the finish line.
void AddKayakRace(content::Game& game) {
    // Sideways the camera looks across the river, so the kayaks stand one behind the other: their lanes lie far enough
    // apart, and they start far enough ahead of the camera's middle, that at the start each stands clear of the others
    // and right of the ready banner, the farther lanes wider apart as they stand smaller. Held upright, where the lanes
    // lie across the width, they start at the camera's middle, two apart.
    constexpr float kLanes[] = {-4, -1, 1.8f, 4.8f}, kUprightLanes[] = {-3, -1, 1, 3};
    constexpr float kStartAhead = 8.5f;
    // A child who strokes on every star crosses the line in about ten seconds; the bots alone take about a minute.
    constexpr float kCourse = 600;
    Bundle& assets = game.AddBundle("gameplay_mg_kayakrace_assets");
    for (int k = 1; k <= 3; ++k) {
        Node side("Side" + std::to_string(k));
        side.With("QEL.Kayak.KayakEnvElement");
        side.Add(Box("bank", k == 2 ? Lerp(kGreen, kYellow, 0.3f) : kGreen, {5.25f, 0.6f, 2}).At(0, 0.3f, 0));
        if (k == 3) side.Add(Sphere("bush", Lerp(kGreen, kInk, 0.3f), 1.2f).At(0, 0.9f, 0.3f));
        assets.AddTemplate(std::move(side));
    }
    for (int k = 1; k <= 2; ++k) {
        Node tentacle("Tentacle_" + std::to_string(k));
        Node arm = Shape("arm", engine::Primitive::Cylinder, k == 1 ? kPurple : kPink, {0.5f, 1.4f, 0.5f});
        arm.At(0, 1.2f, 0);
        Graph("Tentacle").State("Sway", Clip::Wiggle(1.2f, 12).Loop()).Int("index").AttachTo(assets, arm);
        tentacle.Add(std::move(arm));
        assets.AddTemplate(std::move(tentacle));
    }
    Bundle& bundle = game.AddBundle("gameplay_mg_kayakrace_scene");
    bundle.DependsOn(assets);
    Scene& scene = bundle.AddScene("KayakRace");
    scene.Add(Sun().Named("Light"));
    // Ripples run down the river the whole of its width: held upright, where the camera looks down the river, a plain
    // one lay bare across the screen behind the kayaks, on a tablet over a third of its height.
    // Held upright the ripples never move past as the kayaks race, so foam lies across the river here and there, in a
    // pattern that does not repeat over a screen.
    constexpr float kRiverWidth = 40, kRipple = 0.6f, kRiverLength = kCourse + 200;
    Model river = StripedGround(Lerp(kSky, kBlue, 0.3f), Lerp(kSky, kBlue, 0.42f), {kRiverWidth, kRiverLength},
                                kRiverWidth, kRipple);
    constexpr float kFoamApart = 0.5f, kFoamLift = 0.01f, kFoamBank = 4;
    constexpr float kFacingUp = 90, kMostTurned = 25;  // degrees: each sheet laid down, then turned on the water
    const Color foam = Lerp(kSky, kWhite, 0.85f);
    const auto spread = [](int step, float irrational) {
        return std::fmod(static_cast<float>(step) * irrational, 1.f);
    };
    int step = 0;
    for (float along = -kRiverLength / 2; along < kRiverLength / 2; along += kFoamApart, ++step) {
        // Walks by irrational steps spread the crests evenly across the width, in no rows.
        const float across = (spread(step, 0.618034f) - 0.5f) * (kRiverWidth - 2 * kFoamBank);
        const float width = 0.8f + 0.8f * spread(step, 0.414214f);
        const float turned = (2 * spread(step, 0.754878f) - 1) * kMostTurned;
        river.Add(Primitive::Quad, foam, {across, kFoamLift, along}, {width, 0.3f, 1}, {kFacingUp, turned, 0});
    }
    scene.Add(ModelNode(bundle, "Ground", river).At(kCourse / 2, 0, 0).Rotated(0, 90, 0));
    scene.Add("Params").With("QEL.Kayak.KayakParams", {{"totalDistance", kCourse},
                                                       {"minEnvPoint", "MinEnvPoint"},
                                                       {"minPlayerPoint", "MinPlayerPoint"},
                                                       {"maxPlayerPoint", "MaxPlayerPoint"},
                                                       {"outOfBounds", "OutOfBounds"},
                                                       {"initialTentaclePoint", "InitialTentaclePoint"},
                                                       {"recoveryPoint", "RecoveryPoint"}});
    scene.Add(Bots("QEL.Kayak.KayakRaceAIParams"));
    // The rig follows the leader, which runs up to a third of the way from the recovery mark to the front mark ahead
    // of it, while a kayak left behind is held at the rear mark. The camera looks down across the river, steeply
    // enough that the lanes stand apart, centred between the two, so that at a tablet's width both show whole on the
    // nearest lane.
    constexpr Vec3 kNearView{-1.5f, 10.5f, -11}, kFarView{-1.5f, 14.3f, -15};
    // Held upright, the camera looks down the river from behind the pack instead, the four lanes across the screen's
    // width and the race up its height, so that the kayaks stand large side by side. A tablet's shape sees too short a
    // stretch of river for the marks' span sideways, so upright the marks stand closer: a kayak left at the rear mark
    // shows whole at the foot, clear of the buttons, and the leader runs on below the ways to the goal at the top,
    // both at a tablet's shape and a phone's. The camera stands far back with a narrow field, so that the near kayaks
    // grow little over the far ones, and draws back a little along its sight as the pack spreads. The closing shot
    // pulls back along the river.
    constexpr Vec3 kUprightNearView{-23.5f, 18, 0}, kUprightFarView{-25.8f, 19.8f, 0}, kUprightLook{-0.5f, 0, 0};
    Node rig("CameraRig");
    rig.With("QEL.Kayak.KayakCamera",
             {{"m_minOffset", kNearView}, {"m_maxOffset", kFarView}, {"m_outroOffset", Vec3{0, 2, -3}}});
    rig.With("UprightFields", {{"target", ".:QEL.Kayak.KayakCamera"},
                               {"values", Json{{"m_minOffset", kUprightNearView},
                                               {"m_maxOffset", kUprightFarView},
                                               {"m_outroOffset", Vec3{-3, 2, 0}}}}});
    // Upright it sees the lanes' width on a tablet as on a phone: the width of a tablet's shape, the phone seeing more
    // of the river up its height.
    constexpr float kUprightKeptAspect = 0.75f, kUprightFieldOfView = 26;
    const Json uprightPlace{{"localPosition", kUprightNearView},
                            {"localRotation", engine::Quat::LookRotation(kUprightLook - kUprightNearView)}};
    rig.Add(MinigameView(kNearView, {kNearView.x, 0, 0})
                .With("UprightView", {{"keepsWidthBelowAspect", kUprightKeptAspect}})
                .With("UprightFields", {{"target", ".:Transform"}, {"values", uprightPlace}})
                .With("UprightFields", {{"target", ".:Camera"}, {"values", {{"fieldOfView", kUprightFieldOfView}}}}));
    // The marks that travel with the view, sideways and upright: the rear edge, the recovery, the front.
    struct Mark {
        const char* name;
        float x, uprightX;
    };
    constexpr Mark marks[] = {{"MinEnvPoint", -32, -32},
                              {"OutOfBounds", -10, -6},
                              {"MinPlayerPoint", -8, -4.8f},
                              {"RecoveryPoint", -3, -1.8f},
                              {"MaxPlayerPoint", 12, 7.2f}};
    for (const Mark& mark : marks) {
        const float z = std::string(mark.name) == "MinEnvPoint" ? 7.f : 0.f;
        Node node(mark.name);
        rig.Add(std::move(UprightAt(node.At(mark.x, 0, z), {mark.uprightX, 0, z})));
    }
    scene.Add(std::move(rig));
    scene.Add("InitialTentaclePoint").At(12, 0, 0);
    scene.Add("Sides");
    scene.Add("Tentacles");
    for (int p = 1; p <= 4; ++p) {
        Node kayak("KayakP" + std::to_string(p));
        UprightAt(kayak.At(kStartAhead, 0, kLanes[p - 1]), {0, 0, kUprightLanes[p - 1]});
        SolidBox(kayak, {2, 0.6f, 0.8f}, {{"center", Json::Array({0, 0.3f, 0})}});
        kayak.Add(Shape("hull", engine::Primitive::Sphere, kSlotColors[p - 1], {2.2f, 0.35f, 0.7f}).At(0, 0.1f, 0));
        kayak.Add(Node("Char").At(0, 0.1f, 0).Rotated(0, 90, 0).Scaled(100, 100, 100));
        kayak.Add(Box("Paddle", Lerp(kInk, kCream, 0.5f), {0.1f, 0.1f, 1.6f}).At(0.2f, 0.8f, 0));
        for (const char* fx : {"FxPaddleR", "FxPaddleL", "FxHit", "FxMaxSpeed"})
            kayak.Add(ParticleBurst(bundle, fx, std::string(fx) == "FxHit" ? kRed : kWhite, 1.2f));
        kayak.Add(Node("AlertPivot").At(0, 2.2f, 0));
        scene.Add(std::move(kayak));
    }
    Node goal("KayakGoal");
    goal.With("QEL.Kayak.KayakGoal");
    TriggerBox(goal, {1, 3, 10});
    for (const float z : {-4.5f, 4.5f}) goal.Add(Box("post", kYellow, {0.25f, 3, 0.25f}).At(0, 1.5f, z));
    goal.Add(Box("banner", kWhite, {0.2f, 0.6f, 9}).At(0, 3, 0));
    scene.Add(std::move(goal));
}

/// The obstacle course: four lanes of track pieces that the course chains at its start, a runner at the start of
/// each, and two cameras: the main one shows lanes 1 and 3 on the left half, the second lanes 2 and 4 on the right.
void AddObstacleCourse(content::Game& game) {
    constexpr float kPiece = 4;     // The length of every piece along x.
    constexpr float kWidth = 1.3f;  // Of a lane, along z.
    // By slot: the first two run on the inner lanes, next to the line between the halves, clear of the buttons.
    constexpr float kLanes[] = {-1.1f, 40 + 1.1f, 1.1f, 40 - 1.1f};
    constexpr float kStartX = -3;  // Where each lane's first piece begins; the runners stand at 0.
    const Color floor = Lerp(kCream, kInk, 0.15f);
    Bundle& assets = game.AddBundle("gameplay_mg_obstaclecourse_assets");
    for (int slot = 0; slot < 4; ++slot)
        AddMaterial(assets, std::string(QEL::ObstacleCourse::kLaneMaterials.at(static_cast<std::size_t>(slot))), "Lit",
                    {{"_Color", kSlotColors[slot]}});
    AddMaterial(assets, std::string(QEL::ObstacleCourse::kFloorMaterial), "Lit", {{"_Color", floor}});
    // A piece: its floor from `from` to `to` along x, the lane's stripes down its sides, and its two points.
    const auto piece = [&](const std::string& name, std::initializer_list<std::pair<float, float>> floors,
                           const char* hazard = nullptr) {
        Node root(name);
        Json fields{{"respawnPoint", "RespawnPoint"}, {"endPoint", "EndPoint"}};
        if (hazard) fields.Set("m_hazard", hazard);
        root.With("QEL.ObstacleCourse.ObstacleCourseSegment", fields);
        Node ground("Ground");
        for (const auto& [from, to] : floors) {
            const float mid = (from + to) / 2, length = to - from;
            root.Add(Box("Floor", floor, {length, 0.2f, kWidth}).At(mid, -0.1f, 0));
            for (const float side : {-1.f, 1.f})
                ground.Add(Box("Stripe", kWhite, {length, 0.22f, 0.12f}).At(mid, -0.09f, side * (kWidth / 2 - 0.06f)));
        }
        root.Add(std::move(ground));
        // A runner put back here stands short of every hazard's volume, so that a bot stunned here still decides.
        root.Add(Node("RespawnPoint").At(0.3f, 0, 0));
        root.Add(Node("EndPoint").At(kPiece, 0, 0));
        return root;
    };
    const auto hazardRoot = [](std::string_view kind, int type, Vec3 warnAt, Json fields = Json::Object()) {
        Node hazard{std::string(kind)};
        fields.Set("type", type);
        hazard.With("QEL.ObstacleCourse.ObstacleCourseHazard", fields);
        hazard.Add(Node("WarnPivot").At(warnAt));
        return hazard;
    };
    assets.AddTemplate(piece("Track_0", {{0, kPiece}}));
    {
        // The door: its panel stands in the way, and sinks under the floor while the door is open. Its frame stands
        // little higher than a runner, so that a door left behind, sliding on towards the camera, hides nothing of the
        // runner; a raised panel would stand over it.
        constexpr float kShutY = 0.75f, kOpenY = -0.8f, kFrameHeight = 1.7f, kPostOut = 0.25f;
        Node track = piece("Track_1", {{0, kPiece}}, "Door");
        Node obstacle("Obstacle");
        obstacle.At(2, 0, 0);
        Node door = hazardRoot("Door", 1, {0, kFrameHeight + 0.9f, 0});
        // A shape is scaled to its size, so what must keep its own size sits beside it, not under it.
        Node panel("Panel");
        panel.At(0, kShutY, 0);
        panel.Add(Box("Leaf", kPurple, {0.25f, 1.5f, kWidth - 0.1f}));
        Node fail("FailCollider");
        TriggerBox(fail, {0.35f, 1.5f, kWidth - 0.1f});
        panel.Add(std::move(fail));
        door.Add(std::move(panel));
        for (const float side : {-1.f, 1.f})
            door.Add(Box("Post", Lerp(kPurple, kInk, 0.4f), {0.3f, kFrameHeight, 0.2f})
                         .At(0, kFrameHeight / 2, side * (kWidth / 2 + kPostOut)));
        Node ai("AICollider");
        TriggerBox(ai.At(-1.1f, 1, 0), {0.3f, 2, kWidth});
        door.Add(std::move(ai));
        Graph("Door")
            .State("Shut", Clip().On("Panel").Keys("localPosition.y", {{0, kOpenY}, {0.3f, kShutY}}))
            .State("Open", Clip().On("Panel").Keys("localPosition.y", {{0, kShutY}, {0.3f, kOpenY}}))
            .While("active")
            .AttachTo(assets, door);
        obstacle.Add(std::move(door));
        track.Add(std::move(obstacle));
        assets.AddTemplate(std::move(track));
    }
    {
        // The gap: a platform shuttles across it, and waits on the near side while the way is open.
        constexpr float kNear = 1.9f, kFar = 2.5f;
        Node track = piece("Track_2", {{0, 1.4f}, {3, kPiece}}, "Gap");
        Node obstacle("Obstacle");
        Node gap = hazardRoot("Gap", 2, {kNear, 1.2f, 0},
                              {{"onPlatformRef", "OnPlatformRef"}, {"offPlatformRef", "OffPlatformRef"}});
        Node platform("Platform");
        platform.At(kFar, 0, 0);
        platform.Add(Box("Board", kOrange, {1, 0.15f, kWidth - 0.1f}).At(0, -0.08f, 0));
        platform.Add(Node("OnPlatformRef"));
        gap.Add(std::move(platform));
        gap.Add(Node("OffPlatformRef").At(kFar, 0, 0));
        Node board("PlatformTrigger");
        TriggerBox(board.At(1.15f, 0.6f, 0), {0.3f, 1.2f, kWidth});
        gap.Add(std::move(board));
        Node fail("FailCollider");
        TriggerBox(fail.At(1.6f, 0.6f, 0), {0.3f, 1.2f, kWidth});
        gap.Add(std::move(fail));
        Node ai("AICollider");
        TriggerBox(ai.At(0.8f, 1, 0), {0.3f, 2, kWidth});
        gap.Add(std::move(ai));
        Graph("Gap")
            .State("Away", Clip().On("Platform").Keys("localPosition.x", {{0, kNear}, {0.5f, kFar}}))
            .State("Here", Clip().On("Platform").Keys("localPosition.x", {{0, kFar}, {0.5f, kNear}}))
            .While("active")
            .AttachTo(assets, gap);
        obstacle.Add(std::move(gap));
        track.Add(std::move(obstacle));
        assets.AddTemplate(std::move(track));
    }
    {
        // The spikes: they stand out of the floor, and sink below it while the way is open.
        Node track = piece("Track_3", {{0, kPiece}}, "Spikes");
        Node obstacle("Obstacle");
        obstacle.At(2, 0, 0);
        Node spikes = hazardRoot("Spikes", 3, {0, 1.4f, 0});
        Node blades("Blades");
        blades.At(0, 0.25f, 0);
        for (const float z : {-0.4f, 0.f, 0.4f}) {
            for (const float x : {-0.3f, 0.3f})
                blades.Add(
                    Shape("Spike", engine::Primitive::Cone, Lerp(kWhite, kInk, 0.3f), {0.3f, 0.5f, 0.3f}).At(x, 0, z));
        }
        Node fail("FailCollider");
        TriggerBox(fail, {1, 0.5f, kWidth});
        blades.Add(std::move(fail));
        spikes.Add(std::move(blades));
        Node ai("AICollider");
        TriggerBox(ai.At(-1, 1, 0), {0.3f, 2, kWidth});
        spikes.Add(std::move(ai));
        Graph("Spikes")
            .State("Up", Clip().On("Blades").Keys("localPosition.y", {{0, -0.6f}, {0.2f, 0.25f}}))
            .State("Down", Clip().On("Blades").Keys("localPosition.y", {{0, 0.25f}, {0.2f, -0.6f}}))
            .While("active")
            .AttachTo(assets, spikes);
        obstacle.Add(std::move(spikes));
        track.Add(std::move(obstacle));
        assets.AddTemplate(std::move(track));
    }
    {
        // The end piece: a finish arch over the goal's volume.
        Node track = piece("Track_End", {{0, kPiece}});
        Node goal("ObstacleGoal");
        goal.At(2, 0, 0).With("QEL.ObstacleCourse.ObstacleCourseGoal");
        TriggerBox(goal, {0.3f, 2, kWidth}, {{"center", Json::Array({0, 1, 0})}});
        for (const float side : {-1.f, 1.f})
            goal.Add(Box("Post", kYellow, {0.2f, 2.4f, 0.2f}).At(0, 1.2f, side * kWidth / 2));
        goal.Add(Box("Banner", kWhite, {0.2f, 0.4f, kWidth + 0.2f}).At(0, 2.4f, 0));
        track.Add(std::move(goal));
        assets.AddTemplate(std::move(track));
    }

    Bundle& bundle = game.AddBundle("gameplay_mg_obstaclecourse_scene");
    bundle.DependsOn(assets);
    Scene& scene = bundle.AddScene("ObstacleCourse");
    scene.Add(Sun().Named("Light"));
    for (const float z : {0.f, 40.f})
        scene.Add(Ground("Grass", Lerp(kGreen, kSky, 0.25f), {200, 30}).At(60, -0.25f, z));
    scene.Add("Params").With("QEL.ObstacleCourse.ObstacleCourseParams", {{"totalSegmentsPerPath", 7}});
    scene.Add(Bots("QEL.ObstacleCourse.ObstacleCourseAIParams"));
    for (int p = 1; p <= 4; ++p) {
        const float z = kLanes[p - 1];
        Node pivot("PathPivot" + std::to_string(p));
        pivot.At(kStartX, 0, z);
        pivot.Add(piece("Track_Start", {{0, kPiece}}));
        scene.Add(std::move(pivot));
        Node runner("RunnerP" + std::to_string(p));
        runner.At(0, 0, z);
        Body(SolidBox(runner, {0.5f, 1.2f, 0.5f}, {{"center", Json::Array({0, 0.65f, 0})}}), {{"useGravity", false}});
        Node facing("Facing");
        facing.Rotated(0, 90, 0);
        Node model("Pivot");
        Graph("Runner")
            .State("Idle")
            .State("Run", Clip().Keys("localPosition.y", {{0, 0}, {0.15f, 0.12f}, {0.3f, 0}}).Loop())
            .While("isRunning")
            .State("Dizzy", Clip::Wiggle(0.5f, 14).Loop())
            .While("isDizzy")
            .State("Win", Clip::Pulse(0.5f, 1.2f).Loop())
            .OnTrigger("win")
            .State("Lose", Clip().Keys("localEulerAngles.x", {{0, 0}, {0.4f, 20}}))
            .OnTrigger("lose")
            .Bool("isFalling")
            .Trigger("isHit2")
            .AttachTo(bundle, model);
        facing.Add(std::move(model));
        runner.Add(std::move(facing));
        runner.Add(ParticleStream(bundle, "FxStun", kYellow, 0.5f, {{"playOnEnable", false}}).At(0, 1.6f, 0));
        runner.Add(ParticleBurst(bundle, "FxHit", kRed, 1.2f).At(0.3f, 0.8f, 0));
        runner.Add(ParticleBurst(bundle, "FxJumpLose", kSky, 1.2f).At(0, 0.2f, 0));
        scene.Add(std::move(runner));
    }
    // High behind the runners, so that what comes shows over their heads, and looking down enough that the runners
    // stand clear above the hold buttons in the lower corners. Each camera has half the screen, side by side.
    // Held upright each half is tall and narrow: its view keeps a narrower width there, so that the runners stand
    // larger, their two lanes still whole across it.
    constexpr float kHalfKeptAspect = kMinigameKeptAspect / 2, kHalfUprightAspect = 0.66f;
    const Json upright = {{"keepsWidthBelowAspect", kHalfUprightAspect}};
    scene.Add(MinigameView({-3.6f, 4.6f, 0}, {3, -0.6f, 0}, kHalfKeptAspect).With("UprightView", upright));
    scene.Add(Camera3D({-3.6f, 4.6f, 40}, {3, -0.6f, 40}, {{"keepsWidthBelowAspect", kHalfKeptAspect}})
                  .Named("Secondary Camera")
                  .With("UprightView", upright));
}

/// The lightning gems hop: a board of five by five platforms, the players on its corners, and the lightning, the gems
/// and the arrows' glow, which the minigame makes from its assets.
void AddLightingGemsHop(Pavo::sample::SampleGame& sample, content::Game& game) {
    constexpr int kSide = 5;
    constexpr float kGap = 1.7f, kTop = 0.3f;
    const auto at = [&](int index) { return kGap * static_cast<float>(index) - kGap * (kSide - 1) / 2; };
    sample.Group("media_gameplay")
        .AddJson("config_lightinggemshop", {{"settings",
                                             {{"GAME_TOTAL_TIME", 3000},
                                              {"GAME_TIME_TO_CREATE_LIGHTNINGS_1", 250},
                                              {"GAME_TIME_TO_CREATE_LIGHTNINGS_2", 180},
                                              {"GAME_TIME_TO_CREATE_LIGHTNINGS_3", 120},
                                              {"PLAYER_STUN_TIME", 150},
                                              {"PLAYER_TIME_TO_CHANGE_DIRECTION", 60},
                                              {"PLAYER_SCORE_TO_ADD", 1},
                                              {"PLAYER_MAX_TIME_ON_A_PLATFORM", 400},
                                              {"AI_CHANCE_TO_PUSH", 50},
                                              {"AI_MIN_SEARCH_TIME", 30},
                                              {"AI_MAX_SEARCH_TIME", 120}}}});
    Bundle& assets = game.AddBundle("gameplay_mg_lightinggemshop_assets");
    // A strike: a warning on the platform while its ring lives, then the bolt, which stuns while its hit lives and goes
    // once its sparks are out.
    Node lightning("Lighting");
    lightning.With("QEL.GemsHop.LightingGemsHopLightning");
    TriggerBox(lightning, {1.3f, 2, 1.3f}, {{"center", Json::Array({0, 1, 0})}});
    Node warning = ParticleStream(assets, "FxPreLigtningHazard", kYellow, 0.6f);
    warning.Add(Shape("mark", engine::Primitive::Cylinder, Lerp(kRed, kWhite, 0.3f), {1.3f, 0.04f, 1.3f})
                    .At(0, kTop + 0.02f, 0));
    warning.Add(ParticleBurst(assets, "ring", kRed, 0.8f, {{"lifetime", Json::Array({1.3f, 1.4f})}}));
    lightning.Add(std::move(warning));
    Node strike = ParticleBurst(assets, "FxLightningHazard", kWhite, 1.2f);
    strike.Add(Box("bolt", kYellow, {0.25f, 4, 0.25f}).At(0, 2, 0));
    strike.Add(ParticleBurst(assets, "Hit", kYellow, 1, {{"lifetime", Json::Array({1.9f, 2})}}));
    strike.Add(ParticleBurst(assets, "Sparks_Out", kOrange, 1.5f, {{"lifetime", Json::Array({2.4f, 2.5f})}}));
    lightning.Add(std::move(strike));
    assets.AddTemplate(std::move(lightning));
    Node diamond("Diamont");
    diamond.With("QEL.GemsHop.LightingGemsHopGem");
    TriggerSphere(diamond, 0.4f, {{"center", Json::Array({0, 0.5f, 0})}});
    diamond.Add(Box("stone", kSky, {0.45f, 0.45f, 0.45f}).At(0, 0.6f, 0).Rotated(45, 0, 45));
    assets.AddTemplate(std::move(diamond));
    assets.AddTemplate(ParticleBurst(assets, "FxPickUpGem", kSky, 1.5f));
    assets.AddTemplate(ParticleStream(assets, "Arrow_Glow", kYellow, 0.3f));

    Bundle& bundle = game.AddBundle("gameplay_mg_lightinggemshop_scene");
    bundle.DependsOn(assets);
    Scene& scene = bundle.AddScene("LightingGemShop");
    scene.Add(Sun().Named("Light"));
    // The slate laid in strips of two shades along the board's columns: held upright, the board as wide as the screen
    // leaves the ground above and below it, where a plain slate lay bare across the screen.
    constexpr float kGround = 24, kFlag = kGap / 2;
    scene.Add(
        ModelNode(bundle, "Ground",
                  StripedGround(Lerp(kInk, kSky, 0.55f), Lerp(kInk, kSky, 0.43f), {kGround, kGround}, kGround, kFlag)));
    scene.Add("Params").With("QEL.GemsHop.LightingGemsHopParams");
    scene.Add(Bots("QEL.GemsHop.LightingGemsHopAIParams"));
    Node board("PlatformGenerator");
    board.With("QEL.GemsHop.LightingGemsHopPlatformGridGenerator",
               {{"columns", kSide}, {"rows", kSide}, {"gap", kGap}, {"size", Json::Array({1.4f, kTop, 1.4f})}});
    for (int x = 0; x < kSide; ++x) {
        for (int z = 0; z < kSide; ++z) {
            Node platform = Box("Platform" + std::to_string(x * kSide + z),
                                (x + z) % 2 ? kCream : Lerp(kSky, kCream, 0.5f), {1.4f, kTop, 1.4f});
            // Their tops stand over the ground, where the players stand.
            platform.At(at(x), kTop / 2, at(z)).With("QEL.GemsHop.LightingGemsHopPlatformGrid");
            board.Add(std::move(platform));
        }
    }
    scene.Add(std::move(board));
    // The arrows stand in the order down, left, up, right, each with its highlight first.
    constexpr float kYaw[] = {0, 90, 180, 270};
    const Vec3 reach[] = {{0, 0, -0.85f}, {-0.85f, 0, 0}, {0, 0, 0.85f}, {0.85f, 0, 0}};
    const int corners[][2] = {{0, 0}, {kSide - 1, 0}, {0, kSide - 1}, {kSide - 1, kSide - 1}};
    for (int p = 1; p <= 4; ++p) {
        const Color color = kSlotColors[p - 1];
        Node player("PlayerAvatarP" + std::to_string(p));
        player.At(at(corners[p - 1][0]), kTop, at(corners[p - 1][1]));
        TriggerSphere(player, 0.45f, {{"center", Json::Array({0, 0.5f, 0})}});
        player.Add(Node("Skin"));
        Node arrows("Arrows");
        for (int d = 0; d < 4; ++d) {
            Node arrow("Arrow" + std::to_string(d));
            arrow.At(reach[d].x, 0.08f, reach[d].z).Rotated(0, kYaw[d], 0);
            arrow.Add(Shape("Highlight", engine::Primitive::Cone, kYellow, {0.42f, 0.42f, 0.2f}).Rotated(-90, 0, 0));
            arrow.Add(Shape("cone", engine::Primitive::Cone, color, {0.3f, 0.3f, 0.14f}).Rotated(-90, 0, 0));
            arrows.Add(std::move(arrow));
        }
        player.Add(std::move(arrows));
        player.Add(ParticleStream(bundle, "FxStun", kYellow, 0.4f).At(0, 1.7f, 0));
        player.Add(ParticleBurst(bundle, "FxLightningHit", kWhite, 1.5f).At(0, 0.8f, 0));
        scene.Add(std::move(player));
    }
    // Held upright, the camera looks down on the board from nearly above it and keeps the board's width, so that the
    // board and the players on its corners stand large over the middle of the height.
    constexpr Vec3 kUprightView{0, 15, -4}, kUprightLook{0, 0, 0.2f};
    constexpr float kUprightKeptAspect = 0.55f;
    scene.Add(LookingDownUpright(MinigameView({0, 10, -8.5f}, {0, 0, 0.3f}, 0.95f), kUprightView, kUprightLook,
                                 kUprightKeptAspect));
}

/// The pizza: it turns in front of the four players, each with a flag at its edge where that player's throws land,
/// and a thrower beside each character whose throw reaches the game at the moment the topping leaves the hand.
void AddPizza(content::Game& game) {
    constexpr float kPizzaRadius = 1.25f, kSignRadius = 1.5f;
    constexpr Vec3 kPizzaAt{0, 0, 0.6f};
    Bundle& assets = game.AddBundle("gameplay_mg_pizza_assets");
    // Each player's toppings are the colour of its flag, so that a child sees which slices it has covered.
    const auto& toppings = kSlotColors;
    for (int p = 1; p <= 4; ++p) assets.AddTemplate(Sphere("TokenP" + std::to_string(p), toppings[p - 1], 0.24f));
    Bundle& bundle = game.AddBundle("gameplay_mg_pizza_scene");
    bundle.DependsOn(assets);
    Scene& scene = bundle.AddScene("Pizza");
    scene.Add(Sun().Named("Light"));
    // The kitchen's boards run from front to back: sideways, a plain floor lay bare across the screen in front of the
    // pizza. It reaches far past the players, where the sky showed beyond its far corners.
    constexpr float kFloor = 100, kBoard = 0.5f;
    scene.Add(ModelNode(
        bundle, "Ground",
        StripedGround(Lerp(kRed, kCream, 0.75f), Lerp(kRed, kCream, 0.65f), {kFloor, kFloor}, kFloor, kBoard)));
    scene.Add("Params").With("QEL.Pizza.PizzaParams", {{"maxAngularSpeed", 60}, {"maxAngularSpeed2", 90}});
    scene.Add(Bots("QEL.Pizza.PizzaAIParams"));
    Node wheel("Wheel");
    wheel.At(kPizzaAt);
    // A cylinder is two units high, so a scale of y stands as high above the pizza's middle.
    constexpr float kCheeseTop = 0.22f, kCutHeight = 0.02f;
    wheel.Add(Shape("dough", engine::Primitive::Cylinder, Lerp(kYellow, kOrange, 0.3f),
                    {2 * kPizzaRadius, 0.2f, 2 * kPizzaRadius}));
    wheel.Add(Shape("cheese", engine::Primitive::Cylinder, Lerp(kYellow, kWhite, 0.4f),
                    {2 * kPizzaRadius - 0.2f, kCheeseTop, 2 * kPizzaRadius - 0.2f}));
    // The cuts between the eight slices, on the cheese, so that a child sees the slices and the turn.
    for (int cut = 0; cut < 8; ++cut) {
        const float degrees = 45.f * static_cast<float>(cut);
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        wheel.Add(Box("cut" + std::to_string(cut), Lerp(kOrange, kInk, 0.5f), {kPizzaRadius - 0.1f, kCutHeight, 0.07f})
                      .At(0.5f * kPizzaRadius * std::cos(radians), kCheeseTop + kCutHeight / 2,
                          -0.5f * kPizzaRadius * std::sin(radians))
                      .Rotated(0, degrees, 0));
    }
    scene.Add(std::move(wheel));
    // The players stand in a row behind the pizza, facing the camera; each flag stands at the pizza's edge towards
    // its player.
    // Held upright, the first two players stand before the pizza, their backs to the camera, and the other two beyond
    // it, facing them, so that the pizza and its players reach over the height.
    const float xs[] = {-2.4f, -0.8f, 0.8f, 2.4f};
    constexpr float kRowZ = 2.9f, kUprightX = 0.95f, kUprightFarX = 1.2f, kUprightNearZ = -1.9f, kUprightFarZ = 3.1f;
    const auto place = [&](int slot, bool upright) {
        if (!upright) return Vec3{xs[slot], 0, kRowZ};
        // The far two stand a little wider apart, clear of the ready banner between them.
        const float x = slot < 2 ? kUprightX : kUprightFarX;
        return Vec3{slot % 2 == 0 ? -x : x, 0, slot < 2 ? kUprightNearZ : kUprightFarZ};
    };
    // Each flag stands at the pizza's edge, towards its player.
    const auto flagAt = [&](int slot, bool upright) {
        const Vec3 toward = (place(slot, upright) - kPizzaAt).Normalized();
        return Vec3{toward.x * kSignRadius, 0.3f, kPizzaAt.z + toward.z * kSignRadius};
    };
    Node signs("SignPositions");
    for (int players = 2; players <= 4; ++players) {
        Node group(std::to_string(players) + "Players");
        for (int p = 0; p < players; ++p) {
            Node sign = Box("Sign" + std::to_string(p + 1), kSlotColors[p], {0.08f, 0.6f, 0.08f});
            UprightAt(sign.At(flagAt(p, false)), flagAt(p, true));
            sign.Add(Box("flag", kSlotColors[p], {0.3f, 0.18f, 0.02f}).At(0.15f, 0.2f, 0));
            group.Add(std::move(sign));
        }
        signs.Add(std::move(group));
    }
    scene.Add(std::move(signs));
    for (int p = 1; p <= 4; ++p) {
        Node spot("PlayerAvatar" + std::to_string(p));
        spot.At(place(p - 1, false)).Rotated(0, 180, 0);
        spot.With("UprightFields", {{"target", ".:Transform"},
                                    {"values",
                                     {{"localPosition", place(p - 1, true)},
                                      {"localRotation", engine::Quat::Euler(0, p <= 2 ? 0.f : 180.f, 0)}}}});
        spot.Add(Sphere("Ingredient", toppings[p - 1], 0.2f).At(0.35f, 1, 0.2f));
        spot.Add(ParticleBurst(bundle, "FxHit", kInk, 1).At(0, 1.2f, 0));
        spot.Add(ParticleStream(bundle, "FxPizzaWarn", kYellow, 0.5f, {{"playOnEnable", false}}).At(0, 1.8f, 0));
        // The hand that throws: its throw lets the topping go a moment after the tap.
        Node thrower("Thrower");
        thrower.At(0.35f, 1, 0.2f).With("Korvane.QEL.Game.PlayerCharacterAnimHandler");
        thrower.Add(Node("handle"));
        Graph("PizzaThrow")
            .State("Hold")
            .State("Throw", Clip()
                                .On("handle")
                                .Keys("localPosition.z", {{0, 0}, {0.15f, 0.6f}, {0.3f, 0}})
                                .Cue(0.15f, "ThrowIngredient"))
            .OnTrigger("isThrowing")
            .Then("Hold")
            .Bool("mg_throwError")
            .Bool("isHoldingObject")
            .Trigger("win")
            .Trigger("lose")
            .AttachTo(bundle, thrower);
        spot.Add(std::move(thrower));
        scene.Add(std::move(spot));
    }
    // Held upright, the camera looks steeply down on the pizza from behind the near players and keeps the width of the
    // players' pairs, so that the pizza stands round and large in the middle, its slices in sight, with two players
    // below it and two above. It stands near enough that the players span most of the width, and looks just short of
    // the pizza's middle, so that the play stands midway between the scores and the buttons.
    constexpr Vec3 kUprightView{0, 6.8f, -3.8f}, kUprightLook{0, 0, 0.3f};
    constexpr float kUprightKeptAspect = 0.5f;
    scene.Add(LookingDownUpright(MinigameView({0, 5.5f, -4.5f}, {0, 0, 1.2f}, 0.8f), kUprightView, kUprightLook,
                                 kUprightKeptAspect));
}

/// The racer: four oval rails round each other, one toy car on each, with a crash zone across the back straight, a
/// slow sign on the right, a turbo pad on the left and the lap line across the front, where the cars start.
void AddZpwRace(content::Game& game) {
    constexpr float kCurve = 0.5523f;  // Of a radius: the control points of a quarter ellipse.
    // Held upright, the drivers stand beyond the end of the outer rails, turned to the camera behind them.
    constexpr float kUprightDriversX = 8.2f, kUprightDriversFacing = 90, kUprightDriversApart = 1.8f;
    // The drivers stand just before the near rails, above the buttons at the foot of the screen.
    constexpr float kDriversApart = 2.2f, kDriversZ = -5.5f;
    Bundle& bundle = game.AddBundle("gameplay_mg_zpw_scene");
    Scene& scene = bundle.AddScene("ZPW");
    scene.Add(Sun().Named("Light"));
    // Held upright, the camera looks down on the track from high above it and sees far beyond it at the top of the
    // screen: the ground grows to run on past the top of the picture.
    constexpr float kUprightGroundScale = 6;
    scene.Add(
        Ground("Ground", Lerp(kGreen, kCream, 0.55f), {30, 30})
            .With("UprightFields", {{"target", ".:Transform"},
                                    {"values", {{"localScale", Vec3{kUprightGroundScale, 1, kUprightGroundScale}}}}}));
    // Six laps, the total that the HUD counts the laps towards.
    scene.Add("Params").With("QEL.ZPW.ZPWParams", {{"totalLaps", 6}});
    scene.Add(Bots("QEL.ZPW.ZPWAiParams"));
    for (int p = 1; p <= 4; ++p) {
        const std::string n = std::to_string(p);
        const float b = 1.5f + 0.7f * static_cast<float>(p), a = 1.6f * b;
        const Vec3 points[] = {{0, 0, -b}, {a, 0, 0}, {0, 0, b}, {-a, 0, 0}};
        // The control points leave each point along the ellipse, counter-clockwise seen from above.
        const Vec3 out[] = {{kCurve * a, 0, 0}, {0, 0, kCurve * b}, {-kCurve * a, 0, 0}, {0, 0, -kCurve * b}};
        Node rails("Rails" + n);
        Json curves = Json::Array();
        for (int k = 0; k < 4; ++k) {
            const std::string name = "Rails" + n + "/P" + std::to_string(k);
            rails.Add(Node("P" + std::to_string(k)).At(points[k]));
            const int next = (k + 1) % 4;
            const Vec3 from = points[k] + out[k], to = points[next] - out[next];
            rails.Add(Node("Curve" + std::to_string(k))
                          .With("Korvane.QEL.Game.Utils.CubicBezierCurve",
                                {{"start", name},
                                 {"end", "Rails" + n + "/P" + std::to_string(next)},
                                 {"controlStart", Json::Array({from.x, from.y, from.z})},
                                 {"controlEnd", Json::Array({to.x, to.y, to.z})}}));
            curves.Add("Rails" + n + "/Curve" + std::to_string(k));
            // The rails themselves, drawn as short planks along the curve.
            for (int plank = 0; plank < 6; ++plank) {
                const float t = (static_cast<float>(plank) + 0.5f) / 6, u = 1 - t;
                const Vec3 at = points[k] * (u * u * u) + from * (3 * u * u * t) + to * (3 * u * t * t) +
                                points[next] * (t * t * t);
                rails.Add(Shape("plank", engine::Primitive::Cylinder, Lerp(kSlotColors[p - 1], kCream, 0.5f),
                                {0.35f, 0.02f, 0.35f})
                              .At(at.x, 0.01f, at.z));
            }
        }
        rails.With("Korvane.QEL.Game.Utils.BezierSpline2", {{"loop", true}, {"curves", curves}})
            .With("Korvane.QEL.Game.Utils.BezierPath", {{"pathTime", 1}});
        scene.Add(std::move(rails));

        Node car("PlayerCar" + n);
        Node kart("Kart");
        kart.With("QEL.ZPW.ZPWPlayer")
            .With("QEL.ZPW.ZPWBezierPathObject", {{"bezierPath", "Rails" + n}, {"rotate", true}});
        TriggerSphere(kart, 0.3f, {{"center", Json::Array({0, 0.25f, 0})}});
        Node offset("Offset");
        // A long car, so that a child finds its own on the oval; narrower than the 0.7 between two rails, so that
        // cars side by side on the straights keep apart.
        Node body("Car");
        body.Add(Box("chassis", kSlotColors[p - 1], {0.55f, 0.25f, 1.3f}).At(0, 0.15f, 0));
        body.Add(Box("cab", Lerp(kSlotColors[p - 1], kWhite, 0.5f), {0.45f, 0.2f, 0.55f}).At(0, 0.37f, -0.1f));
        offset.Add(std::move(body));
        const Json still{{"playOnEnable", false}};
        offset.Add(ParticleStream(bundle, "FxZPWDrive", kWhite, 0.3f, still).At(0, 0.1f, -0.7f));
        const Color warnings[] = {kWhite, kYellow, kOrange, kRed};
        for (int w = 0; w < 4; ++w)
            offset.Add(
                ParticleStream(bundle, "FxZPWWarn" + std::to_string(w), warnings[w], 0.3f, still).At(0, 0.3f, -0.7f));
        offset.Add(ParticleStream(bundle, "FxMaxSpeed", kSky, 0.4f, still).At(0, 0.2f, -0.8f));
        offset.Add(ParticleBurst(bundle, "FxZPWHit", kYellow, 1, still));
        offset.Add(ParticleBurst(bundle, "FxZPWCrash", kInk, 1, still));
        offset.Add(ParticleBurst(bundle, "FxZPWTurbo", kSky, 1, still));
        offset.Add(ParticleBurst(bundle, "FxZPWWin", kYellow, 2, still));
        kart.Add(std::move(offset));
        car.Add(std::move(kart));
        scene.Add(std::move(car));
        // The drivers stand before the track, each with a remote in hand. Held upright, where the view looks along
        // the track's length, they stand before its near end, facing the camera.
        const float order = static_cast<float>(p) - 2.5f;  // from the row's middle
        const Json uprightDriver{{"localPosition", Vec3{kUprightDriversX, 0, kUprightDriversApart * order}},
                                 {"localRotation", engine::Quat::Euler(0, kUprightDriversFacing, 0)}};
        scene.Add("PlayerAvatarP" + n)
            .At(kDriversApart * order, 0, kDriversZ)
            .Rotated(0, 180, 0)
            .With("UprightFields", {{"target", ".:Transform"}, {"values", uprightDriver}});
    }
    constexpr float kInner = 2.2f, kOuter = 4.3f;
    Node goal("Goal");
    goal.At(0, 0.3f, -(kInner + kOuter) / 2).With("QEL.ZPW.ZPWGoal");
    TriggerBox(goal, {0.3f, 1, kOuter - kInner + 1});
    goal.Add(Box("line", kWhite, {0.25f, 0.03f, kOuter - kInner + 1}).At(0, -0.28f, 0));
    scene.Add(std::move(goal));
    Node crash("CrashZone");
    crash.At(0, 0.3f, (kInner + kOuter) / 2).With("QEL.ZPW.ZPWSpeedHazard", {{"speedForCrash", 0.6f}, {"crash", true}});
    TriggerBox(crash, {2.4f, 1, kOuter - kInner + 1});
    crash.Add(Box("mark", Lerp(kRed, kWhite, 0.3f), {2.4f, 0.02f, kOuter - kInner + 1}).At(0, -0.28f, 0));
    scene.Add(std::move(crash));
    Node slow("SlowZone");
    slow.At(1.6f * (kInner + kOuter) / 2, 0.3f, 0).With("QEL.ZPW.ZPWSpeedHazard", {{"speedForCrash", 0.5f}});
    TriggerBox(slow, {1.6f * (kOuter - kInner) + 1, 1, 2});
    slow.Add(Box("mark", Lerp(kYellow, kWhite, 0.4f), {1.6f * (kOuter - kInner) + 1, 0.02f, 2}).At(0, -0.28f, 0));
    scene.Add(std::move(slow));
    Node turbo("TurboPad");
    turbo.At(-1.6f * (kInner + kOuter) / 2, 0.3f, 0).With("QEL.ZPW.ZPWTurboPad");
    TriggerBox(turbo, {1.6f * (kOuter - kInner) + 1, 1, 0.6f});
    turbo.Add(Box("mark", kSky, {1.6f * (kOuter - kInner) + 1, 0.02f, 0.6f}).At(0, -0.28f, 0));
    scene.Add(std::move(turbo));
    // Held upright, the camera looks down along the track's length, which runs up the screen, from above the drivers
    // at its near end: the oval and the drivers below it stand over most of the height.
    constexpr Vec3 kUprightView{8.3f, 16, 0}, kUprightLook{1.8f, 0, 0};
    constexpr float kUprightKeptAspect = 0.5f;
    scene.Add(LookingDownUpright(MinigameView({0, 10, -7.6f}, {0, 0, -0.8f}, 1.1f), kUprightView, kUprightLook,
                                 kUprightKeptAspect));
}

/// The rolling balls: four players in a row, seen from the side, and the balls that roll in from either edge of the
/// screen, which the minigame makes from its assets and places on the edges.
void AddRollingBalls(Pavo::sample::SampleGame& sample, content::Game& game) {
    const auto sequence = [](std::initializer_list<int> balls, int spawn, float rate, float timer) {
        Json kinds = Json::Array();
        for (const int ball : balls) kinds.Add(ball);
        return Json{{"ball", kinds}, {"spawn", spawn}, {"rate", rate}, {"timer", timer}};
    };
    sample.Group("media_gameplay")
        .AddJson("config_bramblejig",
                 {{"settings",
                   {{"TOTAL_TIME", 30},
                    {"DIZZY_TIME", 0.5f},
                    {"JUMP_TIME", 0.8f},
                    {"JUMP_HEIGHT", 1.6f},
                    {"SCORE_TO_ADD", 1},
                    {"DISABLE_WARNINGS", false},
                    {"TIME_TO_ENABLE_WARNING", 0.5f},
                    {"TIME_TO_DISABLE_WARNING", 0.5f},
                    // The camera stands close: slow balls cross the screen as quickly as a child can follow.
                    {"BASEBALL_VELOCITY", 2},
                    {"SOCCER_VELOCITY", 2.3f},
                    {"BASKETBALL_VELOCITY", 1.6f},
                    {"SPECIALBALL_VELOCITY", 1.6f},
                    {"SPECIALBALL_AMPLITUDE", 0.4f},
                    {"SPECIALBALL_FREQUENCY", 4},
                    {"AI_CHANCE_TO_PUSH", 30},
                    {"AI_DUMB_PENALITY", 0}}},
                  {"init_sequences", Json::Array({sequence({0, 0}, 0, 1, 1.2f)})},
                  {"basic_sequences", Json::Array({sequence({1, 0, 1}, 1, 0.8f, 1.2f), sequence({2, 1}, 0, 1, 1)})},
                  {"main_sequences", Json::Array({sequence({3, 0, 4}, 1, 0.9f, 1), sequence({0, 1, 2}, 0, 0.7f, 1)})},
                  {"final_sequences",
                   Json::Array({sequence({4, 3}, 0, 0.8f, 0.8f), sequence({0, 2, 1, 0}, 1, 0.6f, 0.8f)})}});
    Bundle& assets = game.AddBundle("gameplay_mg_rollingballs_assets");
    const struct {
        const char* name;
        Color color;
        float size;
    } kinds[] = {{"BaseBall", kWhite, 0.4f},
                 {"SoccerBall", kInk, 0.5f},
                 {"BasketBall", kOrange, 0.6f},
                 {"SpecialBall", kYellow, 0.45f},
                 {"SpecialSlowBall", kPink, 0.45f}};
    for (int kind = 0; kind < 5; ++kind) {
        Node ball(kinds[kind].name);
        ball.With("QEL.RollingBalls.RollingBallsBall", {{"ballType", kind}, {"ball", "Model"}});
        TriggerSphere(ball, kinds[kind].size / 2);
        Node model("Model");
        model.Add(Sphere("rubber", kinds[kind].color, kinds[kind].size));
        model.Add(Box("stripe", Lerp(kinds[kind].color, kRed, 0.6f), {kinds[kind].size * 1.02f, 0.06f, 0.06f}));
        ball.Add(std::move(model));
        assets.AddTemplate(std::move(ball));
    }
    Bundle& bundle = game.AddBundle("gameplay_mg_rollingballs_scene");
    bundle.DependsOn(assets);
    Scene& scene = bundle.AddScene("RollingBalls");
    scene.Add(Sun().Named("Light"));
    // Clouds low over the lawn's far end: a tablet held sideways sees high into the sky above the row.
    scene.Add(CloudySky(bundle));
    // Held upright, the camera looks steeply down on the row, and the lawn runs on past the top of the picture, mown
    // in stripes along its length, close enough that even the near lawn at the foot of the screen shows some: a row
    // seen from the side stood in a band across the middle, under bare sky.
    constexpr float kLawn = 30, kUprightLawnScale = 4, kStripe = 0.3f;
    scene.Add(
        ModelNode(bundle, "Ground", MownLawn(Lerp(kGreen, kCream, 0.4f), {kLawn, kLawn}, kLawn, kStripe))
            .With("UprightFields", {{"target", ".:Transform"},
                                    {"values", {{"localScale", Vec3{kUprightLawnScale, 1, kUprightLawnScale}}}}}));
    scene.Add("Params").With("QEL.RollingBalls.RollingBallsParams");
    scene.Add("AIParams").With("QEL.RollingBalls.RollingBallsAIParams");
    // Held upright, the row fills the screen's width: the players stand nearer each other, and the camera nearer them,
    // so that each stands larger, with room still between them for the balls, and at either end for a ball to come in.
    constexpr float kSpacing = 2.2f, kUprightSpacing = 1.3f;
    for (int p = 1; p <= 4; ++p) {
        const float fromTheMiddle = static_cast<float>(p) - 2.5f;
        Node player("PlayerAvatarP" + std::to_string(p));
        player.At(kSpacing * fromTheMiddle, 0, 0)
            .Rotated(0, 180, 0)
            .With("UprightFields", {{"target", ".:Transform"},
                                    {"values", {{"localPosition", Vec3{kUprightSpacing * fromTheMiddle, 0, 0}}}}});
        Node skin("Skin");
        TriggerBox(skin, {0.7f, 1.3f, 0.7f}, {{"center", Json::Array({0, 0.65f, 0})}});
        player.Add(std::move(skin));
        Node score("AddScoreTrigger");
        TriggerBox(score, {0.5f, 0.7f, 1}, {{"center", Json::Array({0, 0.35f, 0})}});
        player.Add(std::move(score));
        // Balls coming from either side warn the player's bot a little before they arrive.
        for (const auto& [name, x] : {std::pair{"HazardTriggerLeft", -0.9f}, std::pair{"HazardTriggerRight", 0.9f}}) {
            Node hazard(name);
            hazard.At(x, 0, 0);
            TriggerBox(hazard, {0.2f, 0.8f, 1}, {{"center", Json::Array({0, 0.4f, 0})}});
            player.Add(std::move(hazard));
        }
        const Json still{{"playOnEnable", false}};
        // Shown while a player is hit, dizzy or in the air.
        player.Add(ParticleBurst(bundle, "FxHitBall", kRed, 1).At(0, 0.8f, 0).Inactive());
        player.Add(ParticleStream(bundle, "FxStun", kYellow, 0.4f).At(0, 1.7f, 0).Inactive());
        player.Add(ParticleStream(bundle, "FxJump", kWhite, 0.3f).At(0, 0.1f, 0).Inactive());
        player.Add(ParticleBurst(bundle, "FxSparklesInPlayer", kYellow, 1.2f, still).At(0, 1, 0));
        player.Add(ParticleBurst(bundle, "FxPlusTwo", kPink, 1.5f, still).At(0, 1, 0));
        scene.Add(std::move(player));
    }
    const std::pair<const char*, float> groups[] = {{"BaseballBallPoints", 0.2f},
                                                    {"SoccerBallPoints", 0.25f},
                                                    {"BasketBallPoints", 0.3f},
                                                    {"SpecialBallPoints", 0.8f}};
    for (const auto& [name, height] : groups) {
        Node group(name);
        group.Add(Node("Left").At(-7, height, 0));
        group.Add(Node("Right").At(7, height, 0));
        scene.Add(std::move(group));
    }
    for (const auto& [name, x, yaw] :
         {std::tuple{"FxWarningBallLeft", -6.f, 90.f}, std::tuple{"FxWarningBallRight", 6.f, -90.f}}) {
        Node warning(name);
        warning.At(x, 1.6f, 0);
        warning.Add(Shape("sign", engine::Primitive::Cone, kRed, {0.5f, 0.5f, 0.5f}).Rotated(-90, yaw, 0));
        scene.Add(std::move(warning));
    }
    // Close enough that held sideways the row spans most of the screen and a figure a fifth of its height, with room
    // above for a jump. Held upright, the camera looks down on the row from high in front of it, seeing the row's width
    // on a phone as on a tablet, so that the lawn fills the height above and below it; it stands far back with a
    // narrow field, so that a jump toward it grows the figure little.
    constexpr Vec3 kUprightView{0, 11.1f, -10.3f}, kUprightLook{0, 0.8f, 0};
    constexpr float kUprightKeptAspect = 0.75f, kUprightFieldOfView = 30;
    scene.Add(LookingDownUpright(MinigameView({0, 2.2f, -4.8f}, {0, 1.4f, 0}, 1.7f), kUprightView, kUprightLook,
                                 kUprightKeptAspect)
                  .With("UprightFields", {{"target", ".:Camera"}, {"values", {{"fieldOfView", kUprightFieldOfView}}}}));
}

/// Moonstruck: four lanes that lead from the beams by the camera out to the moon stones and back, and the giant gem
/// between the two middle lanes. The camera looks back along the lanes, so the players walk out backwards facing it.
void AddMoonstruck(Pavo::sample::SampleGame& sample, content::Game& game) {
    constexpr float kStart = 2.5f, kBeam = 3.6f, kStone = -5;
    sample.Group("media_gameplay")
        .AddJson("config_moonstruck", {{"settings",
                                        {{"GAME_TOTAL_TIME", 40},
                                         {"PLAYER_SPEED", 18},
                                         {"PLAYER_STUN_TIME", 150},
                                         {"PLAYER_SCORE_TO_ADD_1", 10},
                                         {"PLAYER_SCORE_TO_ADD_2", 6},
                                         {"PLAYER_SCORE_TO_ADD_3", 3},
                                         {"PLAYER_SCORE_TO_ADD_4", 1},
                                         {"GEM_FIRING_PROBABILITY", 60},
                                         {"GEM_DELAY_STUN", 50},
                                         {"GEM_DELAY_TO_RESET", 50},
                                         {"GEM_DELAY_TO_CHARGE_MIN", 50},
                                         {"GEM_DELAY_TO_CHARGE_MAX", 150},
                                         {"AI_CHANCE_TO_PUSH", 60},
                                         {"AI_MIN_SHIELD_TIME", 80},
                                         {"AI_MAX_SHIELD_TIME", 160},
                                         {"AI_PLAYER_SPEED", 16}}}});
    Bundle& bundle = game.AddBundle("gameplay_mg_moonstruck_scene");
    Scene& scene = bundle.AddScene("Moonstruck");
    scene.Add(Sun().Named("Light"));
    // Held upright, the lanes stand nearer each other, so that the view, which keeps their width, sees them long up
    // the screen: side by side as far apart as sideways, they stood in a square band across the middle, bare ground
    // above and below. The ground then reaches past the top of the picture.
    // Sideways the camera looks low along the lanes, so the ground reaches far past the moon, near the horizon.
    constexpr float kLaneSpacing = 3.2f, kUprightLaneSpacing = 2, kUprightGroundScale = 4;
    scene.Add(
        Ground("Ground", Lerp(kPurple, kCream, 0.55f), {96, 96})
            .With("UprightFields", {{"target", ".:Transform"},
                                    {"values", {{"localScale", Vec3{kUprightGroundScale, 1, kUprightGroundScale}}}}}));
    scene.Add("Params").With("QEL.Moonstruck.MoonstruckParams", {{"scoreToAdd", Json::Array({0, 0, 0, 0})}});
    scene.Add(Bots("QEL.Moonstruck.MoonstruckAIParams"));
    for (int p = 1; p <= 4; ++p) {
        // Player 1's lane is on the screen's left, which the camera's view puts at +x.
        const float lane = 1.5f - static_cast<float>(p - 1);
        const float x = kLaneSpacing * lane, uprightX = kUprightLaneSpacing * lane;
        const auto placed = [&](Node& node, Vec3 at) -> Node& {
            return UprightAt(node.At(at), {uprightX, at.y, at.z});
        };
        const Color color = kSlotColors[p - 1];
        const std::string n = std::to_string(p);
        Node laneFloor = Box("Lane" + n, Lerp(color, kCream, 0.7f), {1.4f, 0.02f, kBeam - kStone + 1.5f});
        placed(laneFloor, {x, 0.01f, (kBeam + kStone) / 2});
        scene.Add(std::move(laneFloor));

        Node player("PlayerAvatarP" + n);
        placed(player, {x, 0, kStart});
        SolidSphere(player, 0.4f, {{"center", Json::Array({0, 0.5f, 0})}});
        Node shield = Sphere("Shield", Color{0.55f, 0.8f, 1, 0.45f}, 1.9f);
        shield.At(0, 0.75f, 0);
        Node hemisphere("ShieldHemisphere");
        hemisphere.Add(ParticleBurst(bundle, "FxShieldHit", kWhite, 1.2f));
        shield.Add(std::move(hemisphere));
        player.Add(std::move(shield));
        player.Add(
            Shape("Arrow", engine::Primitive::Cone, color, {0.4f, 0.4f, 0.4f}).At(0, 2.1f, 0).Rotated(-90, 0, 0));
        player.Add(ParticleStream(bundle, "FxStun", kYellow, 0.4f).At(0, 1.7f, 0));
        player.Add(ParticleBurst(bundle, "FxPulseHit", kRed, 1.5f).At(0, 0.8f, 0));
        player.Add(ParticleBurst(bundle, "FxHiddenInBox", kSky, 1).At(0, 0.8f, 0));
        scene.Add(std::move(player));

        // The three kinds of stone: a gem that shows its effect, a piece whose parts the scene names, and one that
        // goes.
        Node stone("MoonStoneP" + n);
        placed(stone, {x, 0.6f, kStone});
        TriggerBox(stone, {1.2f, 1.2f, 0.8f});
        Node model =
            Shape("SM_Moonstruck_Gem", engine::Primitive::Sphere, Lerp(kYellow, kWhite, 0.5f), {0.6f, 0.6f, 0.6f});
        if (p <= 2) {
            stone.With("QEL.Moonstruck.MoonstruckGem");
            stone.Add(std::move(model));
            stone.Add(ParticleBurst(bundle, "FxPickUpGem", kYellow, 1.5f));
        } else if (p == 3) {
            stone.With("QEL.Moonstruck.MoonstruckMoonStonePiece",
                       {{"fx", "MoonStoneP3/FxPickUpGem"}, {"gem", "MoonStoneP3/SM_Moonstruck_Gem"}});
            stone.Add(std::move(model));
            stone.Add(ParticleBurst(bundle, "FxPickUpGem", kYellow, 1.5f));
        } else {
            stone.With("QEL.Moonstruck.MoonstruckPieceOfMoonStone");
            stone.Add(std::move(model));
        }
        scene.Add(std::move(stone));

        Node beam("TeleportBeamP" + n);
        placed(beam, {x, 0, kBeam}).With("QEL.Moonstruck.MoonstruckTeleportBeam");
        TriggerBox(beam, {1.2f, 2, 0.6f}, {{"center", Json::Array({0, 1, 0})}});
        beam.Add(Shape("pad", engine::Primitive::Cylinder, Lerp(color, kWhite, 0.4f), {1.3f, 0.05f, 1.3f}));
        beam.Add(ParticleStream(bundle, "FxTeleportBeam", Lerp(color, kWhite, 0.5f), 2.5f));
        scene.Add(std::move(beam));
    }
    // The giant gem stands between the middle lanes, in front of their beams, low on the screen and clear of the count
    // before the start in the screen's middle.
    // Held upright, where the lanes stand nearer, it stands between them further out, clear of the middle beams.
    constexpr float kGiantGemZ = 4.6f, kUprightGiantGemZ = 0.5f;
    Node gem("GiantGem");
    UprightAt(gem.At(0, 0, kGiantGemZ), {0, 0, kUprightGiantGemZ}).With("QEL.Moonstruck.MoonstruckGiantGem");
    Node model("SM_GiantGem");
    model.At(0, 1.1f, 0);
    model.Add(Box("crystal", kPurple, {0.8f, 0.8f, 0.8f}).Rotated(45, 0, 45));
    model.Add(Sphere("glow", Lerp(kPink, kWhite, 0.4f), 0.5f));
    Graph("GiantGem").State("Base Layer.GiantGem_Moonstruck_Anim", Clip::Pulse(0.5f, 1.4f)).AttachTo(bundle, model);
    gem.Add(std::move(model));
    const Color stages[] = {kYellow, kOrange, kRed};
    for (int stage = 0; stage < 3; ++stage) {
        Node ring = Torus(bundle, "FxPulseHazard" + std::to_string(stage), stages[stage],
                          0.75f + 0.25f * static_cast<float>(stage), 0.06f);
        ring.At(0, 0.3f + 0.5f * static_cast<float>(stage), 0).Rotated(90, 0, 0);
        gem.Add(std::move(ring));
    }
    gem.Add(ParticleBurst(bundle, "FxPulseHazard", kRed, 9).At(0, 0.6f, 0));
    gem.Add(ParticleBurst(bundle, "FxFakePulse", kWhite, 2).At(0, 1, 0));
    scene.Add(std::move(gem));
    // The moon's pale face beyond the stones, where the lanes lead out to: held upright, the view sees far past the
    // stones, over the bare ground under the clock.
    constexpr float kMoonRadius = 3.2f;
    Node moon = Shape("Moon", engine::Primitive::Cylinder, Lerp(kYellow, kWhite, 0.7f),
                      {2 * kMoonRadius, 0.02f, 2 * kMoonRadius});
    moon.At(0, 0.005f, kStone - 1.1f - kMoonRadius);
    const struct {
        float x, z, radius;
    } craters[] = {{-1.2f, 0.8f, 0.7f}, {1.1f, -0.6f, 0.5f}, {-0.3f, -1.7f, 0.4f}, {1.5f, 1.4f, 0.3f}};
    for (const auto& crater : craters)
        moon.Add(Shape("Crater", engine::Primitive::Cylinder, Lerp(kYellow, kCream, 0.6f),
                       {crater.radius / kMoonRadius, 1.2f, crater.radius / kMoonRadius})
                     .At(crater.x / (2 * kMoonRadius), 0.3f, crater.z / (2 * kMoonRadius)));
    scene.Add(std::move(moon));
    // Held upright, the camera looks steeply down the lanes from above the beams and keeps their width, so that they
    // run up the screen from the beams over the buttons at its foot to the stones, and the moon beyond them under the
    // clock.
    constexpr Vec3 kUprightView{0, 16, 4.5f}, kUprightLook{0, 0, -2.5f};
    constexpr float kUprightKeptAspect = 0.48f;
    // Sideways the camera stands near and low behind the beams, so that on a phone the lanes span most of its width
    // and the players stand large: its flatter look shortens the lanes up the screen, keeping their starts above the
    // child's button and the stones below the clock. A tablet keeps the width of the lanes that it saw from farther.
    constexpr Vec3 kSidewaysView{0, 5.78f, 9.6f}, kSidewaysLook{0, 0, -0.4f};
    constexpr float kTabletKeptAspect = 1.84f;
    scene.Add(LookingDownUpright(MinigameView(kSidewaysView, kSidewaysLook, kTabletKeptAspect), kUprightView,
                                 kUprightLook, kUprightKeptAspect));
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
    AddCountReact(game);
    AddBumperCups(sample, game);
    AddGemRoulette(game);
    AddCloseGates(game);
    AddFishing(game);
    AddBakeryDash(sample, game);
    AddDive(game);
    AddKayakRace(game);
    AddObstacleCourse(game);
    AddMoonstruck(sample, game);
    AddLightingGemsHop(sample, game);
    AddPizza(game);
    AddZpwRace(game);
    AddRollingBalls(sample, game);
    // The groups that the screens ask for; their content is the screens' own clip files.
    sample.Group("media_content").AddJson("content", {{"menu", true}});
    sample.Group("media_elements").AddJson("elements", {{"setup", true}});
    sample.Group("media_gameplay").AddJson("gameplay", {{"board", true}});
}

}  // namespace samples::party
