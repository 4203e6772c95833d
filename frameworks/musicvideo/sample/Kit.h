#pragma once

#include "frameworks/musicvideo/copies/Copy.h"
#include "tools/content/Bundle.h"
#include "tools/content/Upright.h"

namespace MusicVideo::Sample {

using namespace content;

/// `SceneNames`, as scene files write them.
enum SceneNumber { kPreload, kLanding, kHowToPlay, kMain };

/// The pieces that a song's scenes share, each made in the way that the copy expects.
struct Kit {
    /// A class under the copy's namespace.
    std::string Type(std::string_view name) const;

    /// A button with its pressed look, which can be blown up.
    /// A face drawn `sharpness` times the size that the button is laid out at shows sharp where a card grows it.
    Node Button(const std::string& name, const Picture& face, float sharpness = 1) const;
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

/// Held upright, a canvas made for a sideways screen is only as wide as the screen, and its controls shrink to about
/// half a finger. Each grows upright by this much, or by more where a finger needs it.
inline constexpr float kUprightGrowth = 1.4f;
inline constexpr engine::Vec2 kMiddle{0.5f, 0.5f};
/// How much a control `size` canvas units tall must grow upright to be at least as tall as a finger is wide.
float FingerGrowth(float size);
/// Grown upright, at its sideways distance from the anchor grown with it: the controls of a corner keep their gaps.
Node GrownUpright(Node node, engine::Vec2 anchor, engine::Vec2 sideways, float growth = kUprightGrowth);

/// Adds the scene in which the song plays.
void AddMainScene(const Kit& kit, int segments);
// These add to the main scene's canvas.
void AddTouchEffects(const Kit& kit, Node& canvas);
void AddInteractiveFeatures(const Kit& kit, Node& canvas);

}  // namespace MusicVideo::Sample
