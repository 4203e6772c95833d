/*
 * Each frame or physics step, these components write the points of a line renderer from the places
 * of other objects, so a web, strand or helix follows what it is tied to. Each drawing method
 * returns early while a reference it needs is missing, and the line then keeps its last points.
 * The renderer comes from a field in one component and from the component's own object in the
 * others. The ball component at the end draws no line: it looks up three renderers through their
 * transforms and swaps their materials as one set, on a direct call, by a flag or to match what
 * the ball shows.
 */
#include "games/herorunner/effects/LineEffects.h"

#include <cmath>
#include <numbers>

#include "container/Debug.h"
#include "platform/core/math/Quat.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"

namespace Kestro {
namespace {

// At or below this length a vector counts as having no direction.
constexpr float kTiny = 0.00001f;
// One full turn in radians.
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// Dividing by a length near zero would give huge or undefined components that spread into every
// point built from them. A zero vector just drops its term from the sum.
engine::Vec3 UnitOrZero(engine::Vec3 v) {
    const float length = v.Length();
    return length <= kTiny ? engine::Vec3{} : v / length;
}

}  // namespace

void LineAnimatorSimple::Describe(engine::Type<LineAnimatorSimple>& type) {
    type.Field("lineRenderer", &LineAnimatorSimple::lineRenderer)
        .Field("WebshootWorldSpaceTargetObject", &LineAnimatorSimple::WebshootWorldSpaceTargetObject)
        .Field("WebshootLocalSpaceTargetObject", &LineAnimatorSimple::WebshootLocalSpaceTargetObject)
        .Field("WebshootLocalSpaceRootObject", &LineAnimatorSimple::WebshootLocalSpaceRootObject)
        .Field("WebshootLocalSpaceTargetResetObject", &LineAnimatorSimple::WebshootLocalSpaceTargetResetObject)
        .Field("WebshootLocalSpaceTargetAttachObject", &LineAnimatorSimple::WebshootLocalSpaceTargetAttachObject)
        .Field("WebshootLocalSpaceRootAttachObject", &LineAnimatorSimple::WebshootLocalSpaceRootAttachObject);
}

// The parents are set before Aim() runs, because Aim() copies world positions and a later change
// of parent could shift them. Each step checks its own references, so a partly filled component
// still does the rest.
void LineAnimatorSimple::OnStart() {
    started = true;
    // OnUpdate() writes world positions, so the line must not apply its own transform to them.
    if (lineRenderer) lineRenderer->useWorldSpace = true;
    // Without a parent the far end no longer moves with the shooter, which keeps a shot fixed in
    // the world between two calls of Aim().
    if (WebshootWorldSpaceTargetObject) WebshootWorldSpaceTargetObject->transform().SetParent(nullptr);
    if (WebshootLocalSpaceTargetObject && WebshootLocalSpaceTargetAttachObject) {
        WebshootLocalSpaceTargetObject->transform().SetParent(WebshootLocalSpaceTargetAttachObject->transform());
    }
    if (WebshootLocalSpaceRootObject && WebshootLocalSpaceRootAttachObject) {
        WebshootLocalSpaceRootObject->transform().SetParent(WebshootLocalSpaceRootAttachObject->transform());
    }
    if (WebshootLocalSpaceRootObject && WebshootLocalSpaceTargetAttachObject) {
        WebshootLocalSpaceRootObject->transform().SetLocalPosition(
            WebshootLocalSpaceTargetAttachObject->transform().localPosition());
    }
    Aim();
}

void LineAnimatorSimple::OnEnable() {
    // The first enable comes before the start, which sets things up and then aims.
    if (started) Aim();
}

// The order matters: the local target first goes back to its reset object, and the world target
// then copies that new position. The other way round, the shot would end where the local target
// was left before.
void LineAnimatorSimple::Aim() {
    if (WebshootLocalSpaceTargetObject && WebshootLocalSpaceTargetResetObject) {
        WebshootLocalSpaceTargetObject->transform().SetPosition(
            WebshootLocalSpaceTargetResetObject->transform().position());
    }
    if (WebshootWorldSpaceTargetObject && WebshootLocalSpaceTargetObject) {
        WebshootWorldSpaceTargetObject->transform().SetPosition(WebshootLocalSpaceTargetObject->transform().position());
    }
}

// The near end is read afresh every frame and so follows its parent, while the far end stays where
// Aim() last put it. The web therefore stretches and turns as the shooter moves away.
void LineAnimatorSimple::OnUpdate() {
    if (!lineRenderer || !WebshootLocalSpaceRootObject || !WebshootWorldSpaceTargetObject) return;
    lineRenderer->positions = {WebshootLocalSpaceRootObject->transform().position(),
                               WebshootWorldSpaceTargetObject->transform().position()};
}

void LineAnimatorSimple::OnDisable() {
    // Two equal points give a line without length, so the last shot does not show again before the
    // next OnUpdate().
    if (lineRenderer) lineRenderer->positions = {engine::Vec3{}, engine::Vec3{}};
}

void LineRendererCutscene::Describe(engine::Type<LineRendererCutscene>& type) {
    type.Field("StartPoint", &LineRendererCutscene::StartPoint)
        .Field("EndPoint", &LineRendererCutscene::EndPoint)
        .Field("GoOutAmount", &LineRendererCutscene::GoOutAmount)
        .Field("RetractAmount", &LineRendererCutscene::RetractAmount);
}

// The parent is looked up once, at creation, so a later change of parent does not move the start.
// On an object with no parent StartPoint stays empty, and OnUpdate() draws nothing until it is
// set.
void LineRendererCutscene::OnCreate() {
    if (!StartPoint && transform().parent()) StartPoint = transform().parent()->object();
}

// Both amounts are fractions of the way from start to end, measured from the start. With the start
// at x = 0, the end at x = 10, GoOutAmount 0.8 and RetractAmount 0.3, the strand runs from x = 3
// to x = 8. Equal amounts leave it without length.
void LineRendererCutscene::OnUpdate() {
    const engine::Ref<engine::LineRenderer> line = GetComponent<engine::LineRenderer>();
    if (!line || !StartPoint || !EndPoint) return;
    const engine::Vec3 s = StartPoint->transform().position(), e = EndPoint->transform().position();
    // The clamp keeps both points between the two objects, even when an animated amount overshoots
    // 0 or 1.
    line->positions = {s + (e - s) * std::clamp(RetractAmount, 0.0f, 1.0f),
                       s + (e - s) * std::clamp(GoOutAmount, 0.0f, 1.0f)};
}

void Utility_LineRenderer_Wrap::Describe(engine::Type<Utility_LineRenderer_Wrap>& type) {
    type.Field("object1", &Utility_LineRenderer_Wrap::object1)
        .Field("object2", &Utility_LineRenderer_Wrap::object2)
        .Field("NUMBER_OF_POINTS", &Utility_LineRenderer_Wrap::NUMBER_OF_POINTS)
        .Field("NUMBER_OF_REVOLUTIONS", &Utility_LineRenderer_Wrap::NUMBER_OF_REVOLUTIONS)
        .Field("SPIRAL_WIDTH", &Utility_LineRenderer_Wrap::SPIRAL_WIDTH)
        .Field("rDVec", &Utility_LineRenderer_Wrap::rDVec)
        .Field("offset", &Utility_LineRenderer_Wrap::offset)
        .Field("lineRenderer", &Utility_LineRenderer_Wrap::lineRenderer);
}

void Utility_LineRenderer_Wrap::OnCreate() {
    lineRenderer = GetComponent<engine::LineRenderer>();
    // A negative count would turn into a huge unsigned size in resize(), so it is raised to zero
    // first. Build() later empties and refills the same list.
    if (lineRenderer) lineRenderer->positions.resize(std::max(NUMBER_OF_POINTS, 0));
}

// Runs at the start and on every physics step, so the spiral follows both objects and picks up
// changed settings. Only the direction and distance between the objects count: the points begin at
// `offset`, not at the position of object1.
void Utility_LineRenderer_Wrap::Build() {
    if (!lineRenderer || !object1 || !object2) return;
    const engine::Vec3 p1 = object1->position(), p2 = object2->position();
    const float length = engine::Distance(p1, p2);
    const engine::Vec3 d = p2 - p1;
    // Turning the direction d by rDVec gives a second direction to span the circle with. If the
    // turn leaves d on its own line, the cross product below is zero and the spiral flattens into
    // a wave.
    const engine::Vec3 r = engine::Quat::Euler(rDVec) * d;
    // w runs along the line, and u stands square to both d and r. v keeps the direction of r, so
    // the loops are round only when rDVec turns d by a right angle. When both objects share one
    // place all three are zero, and every point falls on `offset`.
    const engine::Vec3 u = UnitOrZero(engine::Cross(d, r)), v = UnitOrZero(r), w = UnitOrZero(d);
    std::vector<engine::Vec3>& spiral = lineRenderer->positions;
    spiral.clear();
    for (int i = 0; i < NUMBER_OF_POINTS; ++i) {
        // t starts at 0 and stays below 1: with 50 points the last one has t = 0.98. With no
        // points the loop never runs, so nothing is divided by zero.
        const float t = static_cast<float>(i) / static_cast<float>(NUMBER_OF_POINTS);
        // With 50 points and 5 revolutions, point 10 has t = 0.2 and theta is one full turn, so
        // each loop is made of ten points. More revolutions need more points to stay smooth.
        const float theta = kTurn * static_cast<float>(NUMBER_OF_REVOLUTIONS) * t;
        spiral.push_back(offset + (u * std::sin(theta) + v * std::cos(theta)) * SPIRAL_WIDTH + w * (length * t));
    }
}

void DrawHelix::Describe(engine::Type<DrawHelix>& type) {
    type.Field("amount", &DrawHelix::amount)
        .Field("points", &DrawHelix::points)
        .Field("amplitude", &DrawHelix::amplitude)
        .Field("frequency", &DrawHelix::frequency)
        .Field("xLimits", &DrawHelix::xLimits)
        .Field("StartPointWrap", &DrawHelix::StartPointWrap)
        .Field("lineRenderer", &DrawHelix::lineRenderer);
}

void DrawHelix::OnStart() { lineRenderer = GetComponent<engine::LineRenderer>(); }

// The list is rebuilt from the settings every frame, so changing `amount` over time rolls the
// helix about the x axis. Fewer than two points are refused because the step below divides by
// points - 1.
void DrawHelix::OnUpdate() {
    if (!lineRenderer || !StartPointWrap || points < 2) return;
    const engine::Vec3 start = StartPointWrap->position();
    lineRenderer->positions.clear();
    for (int i = 0; i < points; ++i) {
        // Dividing by points - 1 puts a point on both limits: with 10 points, i = 0 gives 0 and i
        // = 9 gives 1.
        const float p = std::clamp(static_cast<float>(i) / static_cast<float>(points - 1), 0.0f, 1.0f);
        const float x = xLimits.x + (xLimits.y - xLimits.x) * p;
        // The angle depends on x itself, not on the share p, so moving xLimits slides a window
        // along the same helix. With frequency 1 and limits 0 and 1 the helix makes exactly one
        // turn. At angle 0 the point lies `amplitude` along z from the axis.
        const float a = amount + x * frequency * kTurn;
        lineRenderer->positions.push_back(start + engine::Vec3{x, amplitude * std::sin(a), amplitude * std::cos(a)});
    }
}

void UtilityBallMaterialManager::Describe(engine::Type<UtilityBallMaterialManager>& type) {
    type.Field("BallObjectTransform", &UtilityBallMaterialManager::BallObjectTransform)
        .Field("TrailObjectTransform", &UtilityBallMaterialManager::TrailObjectTransform)
        .Field("ParticleObjectTransform", &UtilityBallMaterialManager::ParticleObjectTransform)
        .Field("BallMaterialKestro", &UtilityBallMaterialManager::BallMaterialKestro)
        .Field("BallMaterialTorvel", &UtilityBallMaterialManager::BallMaterialTorvel)
        .Field("BallMaterialNimbra", &UtilityBallMaterialManager::BallMaterialNimbra)
        .Field("TrailMaterialKestro", &UtilityBallMaterialManager::TrailMaterialKestro)
        .Field("TrailMaterialTorvel", &UtilityBallMaterialManager::TrailMaterialTorvel)
        .Field("TrailMaterialNimbra", &UtilityBallMaterialManager::TrailMaterialNimbra)
        .Field("GlowMaterialKestro", &UtilityBallMaterialManager::GlowMaterialKestro)
        .Field("GlowlMaterialTorvel", &UtilityBallMaterialManager::GlowlMaterialTorvel)
        .Field("GlowMaterialNimbra", &UtilityBallMaterialManager::GlowMaterialNimbra)
        .Field("SetKestro", &UtilityBallMaterialManager::SetKestro)
        .Field("SetNimbra", &UtilityBallMaterialManager::SetNimbra)
        .Field("SetTorvel", &UtilityBallMaterialManager::SetTorvel)
        .Field("CurrentBallMaterial", &UtilityBallMaterialManager::CurrentBallMaterial)
        .Field("CurrentBallTrailMaterial", &UtilityBallMaterialManager::CurrentBallTrailMaterial)
        .Field("CurrentParticleMaterial", &UtilityBallMaterialManager::CurrentParticleMaterial)
        .Field("BallRenderer", &UtilityBallMaterialManager::BallRenderer)
        .Field("TrailRenderer", &UtilityBallMaterialManager::TrailRenderer)
        .Field("ParticleRenderer", &UtilityBallMaterialManager::ParticleRenderer)
        .Method("SetMaterialKestro", &UtilityBallMaterialManager::SetMaterialKestro)
        .Method("SetMaterialTorvel", &UtilityBallMaterialManager::SetMaterialTorvel)
        .Method("SetMaterialNimbra", &UtilityBallMaterialManager::SetMaterialNimbra)
        .Method("LateUpdate2", &UtilityBallMaterialManager::LateUpdate2)
        .Method("CheckMaterials", &UtilityBallMaterialManager::CheckMaterials);
}

// The renderers are looked up again on every use, so a transform assigned later is picked up. A
// missing transform clears its renderer, which stops the callers from touching the one found
// before.
void UtilityBallMaterialManager::FindRenderers() {
    BallRenderer = BallObjectTransform ? BallObjectTransform->object().GetComponent<engine::Renderer>() : nullptr;
    TrailRenderer =
        TrailObjectTransform ? TrailObjectTransform->object().GetComponent<engine::TrailRenderer>() : nullptr;
    ParticleRenderer =
        ParticleObjectTransform ? ParticleObjectTransform->object().GetComponent<engine::ParticleSystem>() : nullptr;
}

// All hero setters end here, so the three parts change together. A part without a renderer is
// skipped and the others still change, while a material field left empty is passed on as null.
void UtilityBallMaterialManager::Apply(std::string_view hero, engine::Ref<engine::Material> ball,
                                       engine::Ref<engine::Material> trail, engine::Ref<engine::Material> glow) {
    // The hero's name goes only to the log and has no part in choosing the materials.
    Debug::Log(hero, 0);
    FindRenderers();
    if (BallRenderer) BallRenderer->SetSharedMaterial(ball);
    if (TrailRenderer) TrailRenderer->SetSharedMaterial(trail);
    if (ParticleRenderer) ParticleRenderer->SetSharedMaterial(glow);
}

void UtilityBallMaterialManager::SetMaterialKestro() {
    Apply("KestroD", BallMaterialKestro, TrailMaterialKestro, GlowMaterialKestro);
}
void UtilityBallMaterialManager::SetMaterialTorvel() {
    Apply("Torvel", BallMaterialTorvel, TrailMaterialTorvel, GlowlMaterialTorvel);
}
void UtilityBallMaterialManager::SetMaterialNimbra() {
    Apply("Nimbra", BallMaterialNimbra, TrailMaterialNimbra, GlowMaterialNimbra);
}

// Each flag is cleared before its set is applied, so one request is served once. If several are
// raised together, each is applied in turn and the last one stays: with all three, the ball ends
// up as Nimbra.
void UtilityBallMaterialManager::LateUpdate2() {
    if (std::exchange(SetKestro, false)) SetMaterialKestro();
    if (std::exchange(SetTorvel, false)) SetMaterialTorvel();
    if (std::exchange(SetNimbra, false)) SetMaterialNimbra();
}

// The Current fields record what was shown before the call: the setters change the renderers but
// do not write these fields, so the trail and glow entries may differ from what is shown
// afterwards.
void UtilityBallMaterialManager::CheckMaterials() {
    FindRenderers();
    CurrentBallMaterial = BallRenderer ? BallRenderer->sharedMaterial() : nullptr;
    CurrentBallTrailMaterial = TrailRenderer ? TrailRenderer->sharedMaterial() : nullptr;
    CurrentParticleMaterial = ParticleRenderer ? ParticleRenderer->sharedMaterial() : nullptr;
    // Without this return, an empty ball material would equal a hero's unset field and apply that
    // hero's set.
    if (!CurrentBallMaterial) return;
    // The first match wins, so if two heroes shared one ball material, the order Kestro, Nimbra,
    // Torvel would decide. A material that belongs to none of them leaves the trail and glow as
    // they are.
    if (CurrentBallMaterial == BallMaterialKestro) return SetMaterialKestro();
    if (CurrentBallMaterial == BallMaterialNimbra) return SetMaterialNimbra();
    if (CurrentBallMaterial == BallMaterialTorvel) SetMaterialTorvel();
}

}  // namespace Kestro
