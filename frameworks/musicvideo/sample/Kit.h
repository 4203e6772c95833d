#pragma once

#include "frameworks/musicvideo/copies/Copy.h"
#include "tools/content/Bundle.h"

namespace MusicVideo::Sample {

using namespace content;

/// `SceneNames`, as scene files write them.
enum SceneNumber { kPreload, kLanding, kHowToPlay, kMain };

/// The pieces that a song's scenes share, each made in the way that the copy expects.
struct Kit {
    /// A class under the copy's namespace.
    std::string Type(std::string_view name) const;

    /// A button with its pressed look, which can be blown up.
    Node Button(const std::string& name, const Picture& face) const;
    Node TextButton(const std::string& name, std::string_view caption, engine::Color color) const;
    /// A button that opens a scene.
    Node SceneButton(const std::string& name, std::string_view caption, SceneNumber target, engine::Color color) const;

    /// Adds a particle template that removes itself, and gives a reference to it.
    std::string Burst(const std::string& name, engine::Color color, float reach) const;
    /// Gives a node a `ButtonParticle` with such a template.
    Node& Sparkling(Node& node, const std::string& burst, const Json& fields = {}) const;
    /// Adds a template with an `ImageSprite`, and gives a reference to it.
    std::string SpriteSet(const std::string& name, const std::vector<Picture>& pictures) const;
    /// An image that shows the first sprite of such a set.
    Node ThemedImage(const std::string& name, const std::string& spriteSet) const;
    /// A hand that nudges now and then.
    Node Prompt(const std::string& name, float size) const;

    Bundle& bundle;
    const Copy& copy;
};

Node ParticleCanvas();

/// Adds the scene in which the song plays.
void AddMainScene(const Kit& kit, int segments);
// These add to the main scene's canvas.
void AddTouchEffects(const Kit& kit, Node& canvas);
void AddInteractiveFeatures(const Kit& kit, Node& canvas);

}  // namespace MusicVideo::Sample
