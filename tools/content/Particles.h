#pragma once

#include "tools/content/Bundle.h"

// Particle effects of one node each, with a "ParticleSystem". They fade and shrink as they die, and play whenever
// the node is shown; `fields` changes that ({{"playOnEnable", false}}) or anything else.
//
//     scene.Add(ParticleBurst(bundle, "Sparks", kYellow, 2));
//     bundle.AddTemplate(InCanvas(Confetti(bundle, "Success", 250)));
namespace content {

/// Stars that fly out once, about as far as `reach`, and are gone within its duration of one second.
Node ParticleBurst(Bundle& bundle, std::string name, engine::Color color, float reach, const Json& fields = {});
/// The same in many colours, falling.
Node Confetti(Bundle& bundle, std::string name, float reach, const Json& fields = {});
/// Soft dots that flow along the node's y axis without end, about as far as `reach`.
Node ParticleStream(Bundle& bundle, std::string name, engine::Color color, float reach, const Json& fields = {});

/// Makes an effect part of the canvas that it is put under; its reach is then in that canvas's units.
Node InCanvas(Node effect);

}  // namespace content
