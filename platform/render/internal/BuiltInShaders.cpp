#include "platform/render/internal/BuiltInShaders.h"

#include "platform/render/Shader.h"

namespace engine {
namespace {

constexpr std::string_view kBlended = "#pragma blend alpha";
constexpr std::string_view kAdded = "#pragma blend additive";

// The lower the alpha, the nearer the factor is to white, which leaves the target as it is. A
// channel of 0.4 at alpha 0.5 multiplies by 0.7, and at alpha 0 by 1.
constexpr std::string_view kMultiplied = R"(
    #pragma blend multiply
    vec4 Shade(Surface s) {
        vec4 color = BaseColor(s);
        return vec4(mix(vec3(1.0), color.rgb, color.a), color.a);
    }
)";

constexpr std::string_view kUnlit = R"(
    #pragma opaque
    vec4 Shade(Surface s) { return Fogged(vec4(BaseColor(s).rgb, 1.0), s); }
)";

// Emission is added after the lighting, so it shows in the dark too, but before the fog, which
// still covers it.
constexpr std::string_view kLit = R"(
    #pragma opaque
    uniform vec4 _EmissionColor;
    vec4 Shade(Surface s) { return Fogged(vec4(BaseColor(s).rgb * Lighting(s) + _EmissionColor.rgb, 1.0), s); }
)";

constexpr std::string_view kLitTransparent = R"(
    #pragma cull back
    uniform vec4 _EmissionColor;
    vec4 Shade(Surface s) {
        vec4 color = BaseColor(s);
        return Fogged(vec4(color.rgb * Lighting(s) + _EmissionColor.rgb, color.a), s);
    }
)";

constexpr std::string_view kSkyGradient = R"(
    #pragma blend opaque
    uniform vec4 _SkyColor = vec4(0.25, 0.55, 0.95, 1.0);
    uniform vec4 _HorizonColor = vec4(0.8, 0.92, 1.0, 1.0);
    uniform vec4 _GroundColor = vec4(0.55, 0.7, 0.6, 1.0);
    vec4 Shade(Surface s) {
        float height = ViewDirection(s).y;
        return mix(_HorizonColor, height > 0.0 ? _SkyColor : _GroundColor, min(abs(height) * 2.0, 1.0));
    }
)";

// "_Band" holds the degrees up, from the horizon, of the picture's foot and top: the sky below its foot takes the
// colour of its lowest row, and above its top that of its highest. A picture of the band where the clouds float can so
// stay sharp all round without paying for the plain sky overhead.
constexpr std::string_view kSkyPanorama = R"(
    #pragma blend opaque
    uniform float _Rotation;
    uniform vec2 _Band = vec2(-90.0, 90.0);
    vec4 Shade(Surface s) {
        vec3 to = ViewDirection(s);
        vec2 angles = degrees(vec2(atan(to.x, to.z), asin(to.y)));
        float halfRow = 0.5 / float(textureSize(_MainTex, 0).y);
        float up = clamp((angles.y - _Band.x) / (_Band.y - _Band.x), halfRow, 1.0 - halfRow);
        vec2 uv = vec2(fract((angles.x + _Rotation) / 360.0 + 0.5), up);
        return textureLod(_MainTex, uv, 0.0) * s.color;
    }
)";

// "_ProjectorX", "_ProjectorY" and "_ProjectorZ" are the rows of the map from the world into the projector's box.
constexpr std::string_view kProjector = R"(
    #pragma blend alpha
    #pragma depth_test less_equal
    uniform vec4 _ProjectorX;
    uniform vec4 _ProjectorY;
    uniform vec4 _ProjectorZ;
    vec4 Shade(Surface s) {
        vec4 world = vec4(s.position, 1.0);
        vec3 box = vec3(dot(_ProjectorX, world), dot(_ProjectorY, world), dot(_ProjectorZ, world));
        if (any(lessThan(box, vec3(0.0))) || any(greaterThan(box, vec3(1.0)))) discard;
        if (dot(s.normal, _ProjectorZ.xyz) >= 0.0) discard;
        return texture(_MainTex, box.xy) * s.color;
    }
)";

// `_SoftMaskX` and `_SoftMaskY` map a world position into the mask's box, where 0 to 1 is inside
// and the rest is discarded. `_SoftMaskUV` holds an offset and a size: with (0.5, 0, 0.5, 1), the
// middle of the box reads the mask at 0.75 across. The mask scales alpha and leaves the colour
// alone.
constexpr std::string_view kSoftMasked = R"(
    #pragma blend alpha
    uniform sampler2D _SoftMaskTex;
    uniform vec4 _SoftMaskX;
    uniform vec4 _SoftMaskY;
    uniform vec4 _SoftMaskUV = vec4(0.0, 0.0, 1.0, 1.0);
    vec4 Shade(Surface s) {
        vec4 world = vec4(s.position, 1.0);
        vec2 place = vec2(dot(_SoftMaskX, world), dot(_SoftMaskY, world));
        if (any(lessThan(place, vec2(0.0))) || any(greaterThan(place, vec2(1.0)))) discard;
        vec4 color = BaseColor(s);
        return vec4(color.rgb, color.a * texture(_SoftMaskTex, _SoftMaskUV.xy + place * _SoftMaskUV.zw).a);
    }
)";

// A discarded pixel does not change the stencil, so a mask takes the shape of its picture and not
// of its triangles. The limit lies between the alpha bytes 5 and 6: 5 / 255 is below 0.02, 6 / 255
// above. Depth does not hide a mask.
constexpr std::string_view kMask = R"(
    #pragma blend opaque
    #pragma color_write off
    #pragma depth_test always
    vec4 Shade(Surface s) {
        if (texture(_MainTex, s.uv).a < 0.02) discard;
        return vec4(0.0);
    }
)";

// The depth buffer's value, 16 bits of it over red and green.
constexpr std::string_view kDepth = R"(
    #pragma blend opaque
    #pragma depth_write on
    vec4 Shade(Surface s) {
        float depth = gl_FragCoord.z * 255.0;
        return vec4(floor(depth) / 255.0, fract(depth), 0.0, 1.0);
    }
)";

// The mask and error shaders must stay listed, as their users do not check for a missing one, and
// the error shader has to compile, being the last resort.
constexpr std::pair<std::string_view, std::string_view> kSources[] = {
    {Shader::kSprite, kBlended},
    {"Particles/Alpha Blended", kBlended},
    {Shader::kAdditive, kAdded},
    {"Mobile/Particles/Additive", kAdded},
    {Shader::kMultiply, kMultiplied},
    {Shader::kErase, "#pragma blend erase"},
    {Shader::kCopy, "#pragma blend opaque"},
    {Shader::kUnlit, kUnlit},
    {Shader::kLit, kLit},
    {Shader::kLitTransparent, kLitTransparent},
    {Shader::kSkyGradient, kSkyGradient},
    {Shader::kSkyPanorama, kSkyPanorama},
    {Shader::kProjector, kProjector},
    {Shader::kSoftMasked, kSoftMasked},
    {kMaskShader, kMask},
    {kDepthShader, kDepth},
    {kErrorShader, "vec4 Shade(Surface s) { return vec4(1.0, 0.0, 1.0, 1.0); }"},
};

}  // namespace

// Names must match exactly. The views point into string literals, so they stay good for as long as
// the program runs.
std::optional<std::string_view> BuiltInShaderSource(std::string_view name) {
    for (const auto& [known, source] : kSources) {
        if (known == name) return source;
    }
    return std::nullopt;
}

}  // namespace engine
