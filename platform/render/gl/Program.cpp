/*
 * Builds a shader program from one piece of code that may define `Deform` for vertices, `Shade`
 * for fragments, both or neither. Each stage gets the prelude, the code without the other stage's
 * function, a plain function where its own is missing, and a main that calls it. Compiling,
 * linking and listing uniforms follow in that order, and an error is kept as text in `failure`,
 * which stops the later steps.
 */
#include "platform/render/gl/Program.h"

#include <algorithm>
#include <array>

namespace engine::gl {
namespace {

// The leading line break ends the #define that Stage writes before it, and the closing #line makes
// compile errors count from the given code's first line. A light whose position has w = 0 is a
// direction, the same everywhere; with w = 1 it is a point. The w of its colour is one over its
// reach: 0.1 leaves half the light at distance 5. Fog works likewise: a range of (10, 0.05) is
// half thick at distance 20. The attribute location must equal kObject in Geometry.cpp.
constexpr char kPrelude[] = R"(
precision highp float;
precision highp int;

struct Surface { vec3 position; vec3 normal; vec2 uv; vec4 color; };

uniform mat4 ViewProjection;
uniform float ClipShrink;
#ifdef VERTEX
// An attribute, so that one call can draw a mesh for several objects.
layout(location = 4) in mat4 ObjectToWorld;
#endif
uniform vec3 CameraPosition;
uniform float Time;
uniform vec2 ScreenSize;
uniform vec3 AmbientLight;
uniform int LightCount;
uniform vec4 LightPositions[4];
uniform vec4 LightColors[4];
uniform vec3 FogColor;
uniform vec2 FogRange;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Color;

vec4 BaseColor(Surface s) { return texture(_MainTex, s.uv) * s.color; }

vec3 ViewDirection(Surface s) { return normalize(s.position - CameraPosition); }

vec3 Lighting(Surface s) {
    vec3 normal = normalize(s.normal);
    vec3 light = AmbientLight;
    for (int i = 0; i < LightCount; ++i) {
        vec3 toLight = LightPositions[i].xyz - s.position * LightPositions[i].w;
        float far = max(length(toLight), 1e-5);
        float reach = clamp(1.0 - far * LightColors[i].w, 0.0, 1.0);
        light += LightColors[i].rgb * reach * max(dot(normal, toLight) / far, 0.0);
    }
    return light;
}

vec4 Fogged(vec4 color, Surface s) {
    float fog = clamp((distance(s.position, CameraPosition) - FogRange.x) * FogRange.y, 0.0, 1.0);
    return vec4(mix(color.rgb, FogColor, fog), color.a);
}

float Noise(vec2 p) {
    vec2 cell = floor(p), f = smoothstep(0.0, 1.0, fract(p));
    vec4 corners = fract(sin(dot(cell, vec2(1.0, 57.0)) + vec4(0.0, 1.0, 57.0, 58.0)) * 43758.5453);
    return mix(mix(corners.x, corners.y, f.x), mix(corners.z, corners.w, f.x), f.y);
}
#line 1
)";

// Locations 0 to 3 must match the slots in Geometry.cpp. Deform runs after the move to world
// space, so it shifts world positions and sees uvs already tiled and colours already tinted. A
// mirroring matrix has a negative determinant, which turns the cofactors round; the factor -1
// undoes that, so under a scale of (-1, 1, 1) a normal along -z stays along -z. ClipShrink scales
// only x and y, towards the middle of the view: 0.5 covers half its width and height.
constexpr char kVertexMain[] = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
out vec3 vPosition; out vec3 vNormal; out vec2 vUv; out vec4 vColor;

void main() {
    // Cofactors turn normals as the inverse transpose would, and also exist where a scale is 0.
    mat3 m = mat3(ObjectToWorld);
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    vec3 normal = cofactors * aNormal * (dot(m[0], cofactors[0]) < 0.0 ? -1.0 : 1.0);
    Surface s = Surface((ObjectToWorld * vec4(aPosition, 1.0)).xyz, normal / max(length(normal), 1e-15),
                        aUv * _MainTex_ST.xy + _MainTex_ST.zw, aColor * _Color);
    Deform(s);
    vPosition = s.position; vNormal = s.normal; vUv = s.uv; vColor = s.color;
    gl_Position = ViewProjection * vec4(s.position, 1.0);
    gl_Position.xy *= ClipShrink;
}
)";

// Normals blended between vertices lose their unit length; Lighting normalises them again, and a
// Shade that uses them directly must do so itself.
constexpr char kFragmentMain[] = R"(
in vec3 vPosition; in vec3 vNormal; in vec2 vUv; in vec4 vColor;
out vec4 fragment;

void main() { fragment = Shade(Surface(vPosition, vNormal, vUv, vColor)); }
)";

// Matched letter for letter with "(" straight after, so code must write its functions with just
// this one space.
constexpr std::string_view kDeform = "void Deform";
constexpr std::string_view kShade = "vec4 Shade";
// The line break in front keeps a comment on the code's last line from swallowing the function.
constexpr char kPlainDeform[] = "\nvoid Deform(inout Surface s) {}";
constexpr char kPlainShade[] = "\nvec4 Shade(Surface s) { return BaseColor(s); }";

// Arrays carry "[0]" because the driver reports them by that name, and ListUniforms compares with
// what it reports.
constexpr std::pair<std::string_view, GLint Program::Locations::*> kEngineUniforms[] = {
    {"ViewProjection", &Program::Locations::viewProjection},
    {"ClipShrink", &Program::Locations::clipShrink},
    {"CameraPosition", &Program::Locations::cameraPosition},
    {"Time", &Program::Locations::time},
    {"ScreenSize", &Program::Locations::screenSize},
    {"AmbientLight", &Program::Locations::ambientLight},
    {"LightCount", &Program::Locations::lightCount},
    {"LightPositions[0]", &Program::Locations::lightPositions},
    {"LightColors[0]", &Program::Locations::lightColors},
    {"FogColor", &Program::Locations::fogColor},
    {"FogRange", &Program::Locations::fogRange},
};

// The added bracket keeps a longer name such as "void Deformed(" from matching. Gives npos when
// the function is absent.
std::size_t FindFunction(const std::string& code, std::string_view head) { return code.find(std::string(head) + "("); }

/// The code with one function blanked out, since each stage refuses some of the other's words. Lines keep their
/// numbers.
std::string Without(std::string code, std::string_view head) {
    int depth = 0;
    // If the function is absent, npos is beyond the size and the code comes back unchanged.
    // Otherwise the head, the parameters and the body are blanked up to the matching brace: for "{
    // { } }" the depth runs 1, 2, 1, 0.
    for (std::size_t at = FindFunction(code, head); at < code.size(); ++at) {
        const char c = code[at];
        if (c != '\n') code[at] = ' ';
        if (c == '{') ++depth;
        if (c == '}' && --depth == 0) break;
    }
    return code;
}

// `head` names the function that `main` calls in this stage, and `plain` is added only when the
// code has none. The #version must open the source, so nothing may be put before it.
std::string Stage(const char* name, const std::string& code, std::string_view head, const char* plain,
                  const char* main) {
    const bool isOwn = FindFunction(code, head) != std::string::npos;
    return std::string("#version 300 es\n#define ") + name + kPrelude + code + (isOwn ? "" : plain) + main;
}

}  // namespace

// Both stages are compiled even if the first fails; if both do, `failure` tells of the fragment
// stage. Uniforms have locations only once the program is linked.
Program::Program(const Context& context, const std::string& code) : program(context, Kind::Program) {
    Attach(context, Kind::VertexShader, Stage("VERTEX", Without(code, kShade), kDeform, kPlainDeform, kVertexMain));
    Attach(context, Kind::FragmentShader,
           Stage("FRAGMENT", Without(code, kDeform), kShade, kPlainShade, kFragmentMain));
    if (failure.empty()) Link();
    if (failure.empty()) ListUniforms();
}

void Program::Attach(const Context& context, Kind stage, const std::string& source) {
    // Deleted once attached: the program keeps it as long as it needs it.
    const Name shader(context, stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // The log is cut to 1023 characters and a closing zero. A shader that failed is attached all
    // the same, but the constructor then does not link.
    if (!compiled) {
        std::array<char, 1024> log{};
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        failure = std::string("does not compile: ") + log.data();
    }
    glAttachShader(program, shader);
}

void Program::Link() {
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 1024> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    failure = std::string("does not link: ") + log.data();
}

void Program::ListUniforms() {
    for (const auto& [name, location] : kEngineUniforms) {
        // Gives -1 for a uniform that the program does not use, and setting a value at -1 is
        // silently ignored. The names come from literals, so `data()` ends in a zero.
        engineUniforms.*location = glGetUniformLocation(program, name.data());
    }
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        std::array<char, 256> name{};
        GLint elements = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, name.size(), nullptr, &elements, &type, name.data());
        // What remains is for others to set: the code's own uniforms and those of the prelude
        // outside the table, such as _Color, as far as the program uses them.
        if (std::ranges::any_of(kEngineUniforms, [&](const auto& known) { return known.first == name.data(); }))
            continue;
        // An array gets a single entry, under its name with "[0]"; its element count is not kept.
        valueUniforms.push_back({name.data(), glGetUniformLocation(program, name.data()), type});
    }
}

}  // namespace engine::gl
