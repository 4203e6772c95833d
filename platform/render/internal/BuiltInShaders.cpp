#include "platform/render/internal/BuiltInShaders.h"

#include "platform/render/Shader.h"

namespace engine {
namespace {

constexpr std::string_view kBlended = "#pragma blend alpha";
constexpr std::string_view kAdded = "#pragma blend additive";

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

constexpr std::string_view kSkyPanorama = R"(
    #pragma blend opaque
    uniform float _Rotation;
    vec4 Shade(Surface s) {
        vec3 to = ViewDirection(s);
        vec2 angles = degrees(vec2(atan(to.x, to.z), asin(to.y)));
        vec2 uv = vec2(fract((angles.x + _Rotation) / 360.0 + 0.5), angles.y / 180.0 + 0.5);
        return textureLod(_MainTex, uv, 0.0) * s.color;
    }
)";

constexpr std::string_view kMask = R"(
    #pragma blend opaque
    #pragma color_write off
    #pragma depth_test always
    vec4 Shade(Surface s) {
        if (texture(_MainTex, s.uv).a < 0.02) discard;
        return vec4(0.0);
    }
)";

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
    {kMaskShader, kMask},
    {kErrorShader, "vec4 Shade(Surface s) { return vec4(1.0, 0.0, 1.0, 1.0); }"},
};

}  // namespace

std::optional<std::string_view> BuiltInShaderSource(std::string_view name) {
    for (const auto& [known, source] : kSources) {
        if (known == name) return source;
    }
    return std::nullopt;
}

}  // namespace engine
