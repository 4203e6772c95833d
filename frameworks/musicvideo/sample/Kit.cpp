/*
 * Builds the nodes, pictures, templates and animation graphs that a song's scenes are put together
 * from. The helpers add what they need to the shared bundle under names derived from the caller's,
 * and hand back a node to place or an "@" reference to a template. For buttons, sparkles and
 * prompts, the copy's `themes` flag decides whether extra templates carry the sprites or
 * particles. Since the parts are linked by name, two calls with one name would aim at the same
 * entries.
 */
#include "frameworks/musicvideo/sample/Kit.h"

#include <fmt/format.h>

#include <algorithm>

#include "tools/content/Graph.h"
#include "tools/content/Particles.h"
#include "tools/content/Upright.h"
#include "tools/content/Widgets.h"

namespace MusicVideo::Sample {

std::string Kit::Type(std::string_view name) const { return fmt::format("{}.{}", copy.name, name); }

Node Kit::Button(const std::string& name, const Picture& face, float sharpness) const {
    constexpr float kPixelsPerUnit = 100;  // Of a face drawn at the button's size.
    const std::string up = name + "Up", down = name + "Down", feedback = Type("AnimateBtnScale");
    // Keeps a sharper face at the same laid-out size: a picture of 600 by 168 at sharpness 2 gets
    // 200 pixels to the unit and a node of 300 by 84.
    const Json sharp = {{"pixelsPerUnit", kPixelsPerUnit * sharpness}};
    bundle.Add(up, face, sharp).Add(down, Picture(face).Tint(kInk.WithAlpha(0.2f)), sharp);

    Node button = ui::PictureButton(name, up).Size(static_cast<float>(face.width()) / sharpness,
                                                   static_cast<float>(face.height()) / sharpness);
    // `animationBool` has to match the condition of the graph's Pressed state below, which shrinks
    // the button to 0.92.
    button.With("EventTrigger").With(feedback, {{"animationBool", "pressed"}}).With(Type("BlowUpButton"));
    Graph("Button")
        .State("Rest", Clip().Scale({{0, 1}}))
        .State("Pressed", Clip().Scale({{0, 1}, {0.08f, 0.92f}}))
        .While("pressed")
        .AttachTo(bundle, button);

    // A themed copy takes both pictures from a template that `ButtonCreator` refers to, and leaves
    // here without the hover calls below.
    if (copy.has.themes) {
        const Json sprites = {{"UnpressedSprite", up}, {"PressedSprite", down}};
        bundle.AddTemplate(Node(name + "Sprites").With(Type("ButtonSprites"), sprites));
        return button.With(Type("ButtonCreator"), {{"ButtonPrefab", "@" + name + "Sprites"}});
    }
    return button.Set(feedback, {{"normalSprite", up}, {"overSprite", down}})
        .On("EventTrigger", "onPointerEnter", Call(":AnimateBtnScale", "SetBool"))
        .On("EventTrigger", "onPointerExit", Call(":AnimateBtnScale", "ResetBool"));
}

Node Kit::TextButton(const std::string& name, std::string_view caption, engine::Color color) const {
    // Held upright, the pause and end cards grow their buttons to nearly four times this size on a tall tablet.
    constexpr int kSharpness = 2;
    return Button(
        name,
        Panel(300 * kSharpness, 84 * kSharpness, color, 28 * kSharpness).Text(caption, {}, 40 * kSharpness, kWhite),
        kSharpness);
}

Node Kit::SceneButton(const std::string& name, std::string_view caption, SceneNumber target,
                      engine::Color color) const {
    return TextButton(name, caption, color).With(Type("GoToScene"), {{"target", target}, {"urgent", true}});
}

std::string Kit::Burst(const std::string& name, engine::Color color, float reach) const {
    bundle.AddTemplate(InCanvas(ParticleBurst(bundle, name, color, reach)).With(Type("ParticleStopper")));
    return "@" + name;
}

Node& Kit::Sparkling(Node& node, const std::string& burst, const Json& fields) const {
    std::string particle = burst;
    if (copy.has.themes) {
        // Each node gets a reference template of its own: "@Stars" on LeftCorner gives
        // "@StarsForLeftCorner", and `substr(1)` drops the "@" to name the template itself.
        particle = burst + "For" + node.name();
        bundle.AddTemplate(Node(particle.substr(1)).With(Type("ParticleReference"), {{"particle", burst}}));
    }
    return node.Set("Button", Json::Object())
        .With(Type("ButtonParticle"), Json{{"buttonPressParticle", particle}}.Merge(fields));
}

std::string Kit::SpriteSet(const std::string& name, const std::vector<Picture>& pictures) const {
    std::vector<std::string> sprites;
    // The name is built before the vector grows, so sprites count from 0: the set Faces holds
    // Faces0, Faces1 and so on.
    for (const Picture& picture : pictures)
        bundle.Add(sprites.emplace_back(name + std::to_string(sprites.size())), picture);
    bundle.AddTemplate(Node(name).With(Type("ImageSprite"), {{"imageSprites", sprites}}));
    return "@" + name;
}

Node Kit::ThemedImage(const std::string& name, const std::string& spriteSet) const {
    return ui::Image(name, "", 0, 0).With(Type("ImageCreator"), {{"ImagePrefab", spriteSet}});
}

Node Kit::Prompt(const std::string& name, float size) const {
    // The main scene's links show this same `hand` sprite in icons of their own, so its name is
    // shared.
    bundle.Add("hand", Emoji("👆"));
    Node prompt = Node(name).Size(size, size).With("CanvasGroup", {{"alpha", 0}});
    prompt.Add(ui::Icon("Hand", "hand", size));
    prompt.With(Type("CallToAction"),
                {{"animBoolStr", "nudge"}, {"nudgeCounter", 2}, {"vanishCounter", 2}, {"resetCounter", 1}});
    if (copy.has.themes) {
        prompt.Set(Type("CallToAction"),
                   {{"ctaPrefab", SpriteSet(name + "Look", {Emoji("👆")})}, {"childrenCTA", Json::Array({"Hand"})}});
    }
    return Graph("Prompt")
        .State("Hidden", Clip().Set("alpha", 0))
        .State("Fade Out", Clip().Keys("alpha", {{0, 1}, {0.3f, 0}}))
        .State("Nudge", Clip::Pulse().Set("alpha", 1).Loop())
        .While("nudge")
        .AttachTo(bundle, prompt);
}

Node ParticleCanvas() { return ui::Canvas("ParticleFXCanvas", ui::kLandscape, 5); }

float FingerGrowth(float size) {
    // An upright canvas of the sideways reference spans the screen's width in 1280 units, and a finger takes 0.085 of
    // that width, with a little to spare.
    constexpr float kFingerUnits = 112;
    // A dot of 52 units grows by 112 / 52, about 2.15; a link of 88 would need only 1.27 and so
    // gets 1.4. `size` must be above zero.
    return std::max(kUprightGrowth, kFingerUnits / size);
}

Node GrownUpright(Node node, engine::Vec2 anchor, engine::Vec2 sideways, float growth) {
    // The offset grows with the node: {72, -72} at 1.4 becomes {100.8, -100.8}.
    return GrownUpright(std::move(node), anchor, sideways, sideways * growth, growth);
}

}  // namespace MusicVideo::Sample
