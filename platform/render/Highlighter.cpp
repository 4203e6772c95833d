/*
 * Draws a glow around the sprite of a SpriteRenderer on the same object. Draw() enlarges the
 * sprite's rectangle and its texture coordinates together, and the shader paints the added rim and
 * the sprite's transparent parts by sampling the alpha around each pixel.
 */
#include "platform/render/Highlighter.h"

#include "platform/render/Painter.h"
#include "platform/render/Shader.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {
namespace {

constexpr std::string_view kShaderName = "Sprites/Outline";

// The nearer a pixel is to the shape, the more rings around it touch the shape. Only what lies outside is painted.
constexpr std::string_view kShader = R"(
    uniform vec4 _Cut;
    uniform vec2 _Reach;
    float Cover(vec2 uv) {
        bool inside = all(greaterThanEqual(uv, _Cut.xy)) && all(lessThanEqual(uv, _Cut.zw));
        return inside ? textureLod(_MainTex, uv, 0.0).a : 0.0;
    }
    vec4 Shade(Surface s) {
        float glow = 0.0;
        for (int ring = 1; ring <= 4; ++ring) {
            float touched = 0.0;
            for (int spoke = 0; spoke < 16; ++spoke) {
                float angle = (float(spoke) + 0.5 * float(ring)) * 0.3927;
                touched = max(touched, Cover(s.uv + vec2(cos(angle), sin(angle)) * _Reach * float(ring) / 4.0));
            }
            glow += touched / 3.0;
        }
        return vec4(s.color.rgb, s.color.a * min(glow, 1.0) * (1.0 - Cover(s.uv)));
    }
)";

Rect Grown(const Rect& rect, Vec2 margin) { return Rect::MinMax(rect.min() - margin, rect.max() + margin); }

}  // namespace

void Highlighter::Describe(Type<Highlighter>& type) {
    type.Base<Drawable>()
        .Field("isOn", &Highlighter::isOn)
        .Field("color", &Highlighter::color)
        .Field("width", &Highlighter::width);
}

void Highlighter::OnCreate() {
    // The shader is shared by name and created only when none is found; each highlighter owns its
    // material.
    const Ref<Shader> known = Shader::Find(kShaderName);
    material = MakeOwned<Material>();
    material->SetShader(known ? *known : *Shader::Create(kShaderName, kShader));
}

void Highlighter::Draw(Painter& painter) {
    if (!isOn) return;
    const Ref<SpriteRenderer> shown = GetComponent<SpriteRenderer>();
    if (!shown || !shown->enabled() || !shown->sprite || !shown->sprite->texture) return;

    // Laid out as if it were not flipped, and mirrored as a whole.
    const Vec3 mirror{shown->flipX ? -1.f : 1.f, shown->flipY ? -1.f : 1.f, 1};
    // Multiplying the centre undoes the flip: a flipped sprite centred at x = 2 is laid out at -2,
    // and the scale in the final matrix brings it back to 2.
    const Bounds box{shown->localBounds().center * mirror, shown->localBounds().size};
    const Rect area = Rect::MinMax(box.min().xy(), box.max().xy());
    const Rect cut = shown->sprite->uvRect();
    // The width is a share of the longer side: 0.1 on a 2 by 1 sprite gives a margin of 0.2 on
    // every side.
    const float margin = width * std::max(area.size().x, area.size().y);
    // The same margin in texture coordinates. In that example it is 0.1 of the cut's width and 0.2
    // of its height, which keeps the rim equally thick both ways.
    const Vec2 reach = cut.size() * Vec2{margin / area.size().x, margin / area.size().y};
    ValueBlock values;
    // Samples outside the cut count as transparent, so neighbours in a shared texture don't glow.
    values.SetVector("_Cut", {cut.min().x, cut.min().y, cut.max().x, cut.max().y});
    values.SetVector("_Reach", {reach.x, reach.y, 0, 0});

    // Both rectangles grow in proportion, so the shape in the texture stays exactly over the
    // sprite.
    painter.DrawRect(Grown(area, {margin, margin}), Grown(cut, reach), transform().localToWorld() * Mat4::Scale(mirror),
                     {shown->sprite->texture.Get(), material.Get(), &values, color});
}

}  // namespace engine
