/*
 * Builds the ships out of primitive shapes, along with their materials, engine effect and part
 * icons. Small functions shape a Model, Painted turns it into a node with two materials, and
 * Cindrel, QFin and RivalShip put the finished ships together. The nodes name their skins and the
 * engine effect by string, and AddShipParts is what puts those in the bundle. Skins are numbered
 * from 0, and the number links a slot's name, a material and a colour.
 */
#include "games/airracer/sample/Content.h"
#include "tools/content/Model.h"
#include "tools/content/Particles.h"
#include "tools/content/Picture.h"
#include "tools/content/Scenery.h"

namespace samples::racer {
namespace {

using engine::Primitive;

// The position of a slot is its skin number, so these must stay in the order of kCindrelSkins:
// "blue" stands third and gets the material Cindrel2. Skins takes arrays of exactly six.
constexpr std::array kCindrelSlots{"original", "black", "blue", "pink", "red", "yellow"};
constexpr std::array kQFinSlots{"original", "red", "orange", "purple", "green", "black"};

// In each model the first material is the skin's, and the second keeps the shapes' own colours.

Model Hull() {
    // Everything here goes to the first material, so the caller can still add shapes that take the
    // skin.
    Model hull;
    hull.Add(Primitive::Sphere, kWhite, {}, {2.6f, 2, 9})
        .Add(Primitive::Box, kWhite, {0, 1.4f, -3.2f}, {0.25f, 2.2f, 1.5f}, {-25, 0, 0});
    return hull;
}

// Changes the model it is given and returns that same model, not a copy. It moves on to the second
// material, so shapes that should take the skin must be added before this call.
Model& WithCockpit(Model& model) {
    return model.NextMaterial().Add(Primitive::Sphere, kSky, {0, 0.8f, 1}, {1.5f, 1.3f, 2.8f});
}

// Builds onto the given model, which must still be on its first material for the wings to take the
// skin. Multiplying the sweep by the side mirrors the turn. The tips are separate shapes, so they
// are shifted by sweep / 24 to stay near the ends of the turned wings: a sweep of 12 puts them at
// z = -1.3, and one of -20 at about 0.03.
Model Wings(Color tips, float sweep, Model model = {}) {
    for (const float side : {-1.f, 1.f})
        model.Add(Primitive::Box, kWhite, {side * 3, 0, -0.8f}, {5, 0.3f, 2.2f}, {0, side * sweep, 0});
    model.NextMaterial();
    for (const float side : {-1.f, 1.f})
        model.Add(Primitive::Sphere, tips, {side * 5.3f, 0, -0.8f - sweep / 24}, {0.9f, 0.9f, 3.4f});
    return model;
}

// The nozzles grow with the girth and stay a tenth wider than the cylinders: a girth of 1.8 gives
// spheres of 1.98.
Model Engines(Color nozzles, float girth) {
    Model model;
    for (const float x : {-1.5f, 1.5f})
        model.Add(Primitive::Cylinder, kWhite, {x, -0.3f, -2.8f}, {girth, 1.3f, girth}, {90, 0, 0});
    model.NextMaterial();
    for (const float x : {-1.5f, 1.5f})
        model.Add(Primitive::Sphere, nozzles, {x, -0.3f, -4.1f}, Vec3::One * girth * 1.1f);
    return model;
}

// The list follows the order of the model's materials: the skin first, then the shared Trim for
// shapes that keep their own colours.
Node Painted(Bundle& bundle, const std::string& name, const Model& model, const std::string& skin) {
    return ModelNode(bundle, name, model, {{"materials", List({skin, "Trim"})}});
}

// Maps slot names to material names by position, so for QFin "original" becomes QFin0 and "red"
// QFin1. AddShipParts builds the same names.
Json Skins(const std::string& ship, const std::array<const char*, 6>& slots) {
    Json fields = Json::Object();
    for (std::size_t skin = 0; skin < slots.size(); ++skin) fields.Set(slots[skin], ship + std::to_string(skin));
    return fields;
}

Node Exhaust() {
    return Node("Exhaust").At(0, -0.2f, -4.6f).With(Our("EnginePlaceholder"), {{"enginePrefab", "@EngineEffect"}});
}

// Draws three wing and three engine icons that differ by part number. The wing tips rise from -24
// through -6 to 12, and the engine's body thickens from 44 through 56 to 68. The names end in the
// part's number, and the roster's prizes use Wing1 and Engine1.
void AddPartIcons(Bundle& bundle) {
    for (int part = 0; const Color color : {kOrange, kRed, kGreen}) {
        const float tip = 18.f * part - 24;
        bundle.Add("Wing" + std::to_string(part),
                   Picture(128, 128)
                       .Polygon({{0, 26}, {62, tip}, {56, tip - 18}, {0, -16}, {-56, tip - 18}, {-62, tip}}, color)
                       .Ellipse({}, {26, 96}, kInk));
        bundle.Add("Engine" + std::to_string(part),
                   Picture(128, 128)
                       .Polygon({{-20, 20}, {-44.f - 9 * part, 0}, {-20, -20}}, kYellow)
                       .Box({14, 0}, {76, 44.f + 12 * part}, color, 16));
        ++part;
    }
}

}  // namespace

void AddShipParts(Bundle& bundle) {
    AddPartIcons(bundle);
    AddMaterial(bundle, "Trim", "Lit");
    // One index runs over both ships' colours, so kQFinSkins needs at least as many entries as
    // kCindrelSkins.
    for (std::size_t skin = 0; skin < kCindrelSkins.size(); ++skin) {
        AddMaterial(bundle, "Cindrel" + std::to_string(skin), "Lit", {{"_Color", kCindrelSkins[skin]}});
        AddMaterial(bundle, "QFin" + std::to_string(skin), "Lit", {{"_Color", kQFinSkins[skin]}});
    }
    bundle.AddTemplate(
        Node("EngineEffect")
            .Rotated(-90, 0, 0)
            .With(Our("PlayerEngineEffect"), {{"glow", "Glow"}, {"trail", "Trail"}, {"smoke", "Smoke"}})
            .Holding({ParticleStream(bundle, "Glow", Color::Gray, 2), ParticleStream(bundle, "Trail", kOrange, 4),
                      ParticleStream(bundle, "Smoke", kInk, 8).Inactive()}));
}

// Holds every wing and engine choice as a child of one ship, each with its own skin controller. A
// part's name is used both for the child and for the field of CindrelModelController that points
// to it, so the two cannot be renamed apart.
Node Cindrel(Bundle& bundle) {
    Model body = Hull();
    const std::pair<std::string, Model> parts[] = {
        {"cindrelBody", WithCockpit(body)},   {"cindrelWings", Wings(kOrange, 12)},
        {"redWings", Wings(kRed, 30)},        {"greenWings", Wings(kGreen, -20)},
        {"blackWings", Wings(kInk, 42)},      {"cindrelEngine", Engines(kOrange, 1)},
        {"redEngine", Engines(kRed, 1)},      {"greenEngine", Engines(kGreen, 1)},
        {"blueEngine", Engines(kBlue, 1.4f)}, {"blackEngine", Engines(kInk, 1.8f)}};
    Node ship("Cindrel");
    for (const auto& [name, model] : parts) {
        ship.Add(Painted(bundle, name, model, "Cindrel0")
                     .With(Our("CindrelPartSkinController"), Skins("Cindrel", kCindrelSlots)));
        ship.Set(Our("CindrelModelController"), {{name, name}});
    }
    // Hung on the body, so that the one exhaust belongs to none of the five engines.
    ship.Child("cindrelBody").Add(Exhaust());
    return ship;
}

// A single model instead of exchangeable parts. The flat wing is added before the cockpit so that
// it falls to the skin's material.
Node QFin(Bundle& bundle) {
    Model model = Hull();
    model.Add(Primitive::Sphere, kWhite, {0, 0, -1.5f}, {11, 0.6f, 4.5f});
    return Painted(bundle, "QFin", WithCockpit(model), "QFin0")
        .With(Our("QFinPartSkinController"), Skins("QFin", kQFinSlots).Merge({{"_renderer", "."}}))
        .Holding({Exhaust()});
}

/// A rival's ship, in its own colour to the wing tips: seen side-on, as the landing holds its ship, a tip of another
/// colour stands apart from the body, edge-on wing between.
Node RivalShip(Bundle& bundle, const std::string& name, Color color) {
    // Starting the wings from the hull makes one model in which both take the first material, the
    // rival's own paint. The tips are on the second, so they get the colour directly.
    return Painted(bundle, name, Wings(color, 25, Hull()),
                   AddMaterial(bundle, name + "Paint", "Lit", {{"_Color", color}}));
}

}  // namespace samples::racer
