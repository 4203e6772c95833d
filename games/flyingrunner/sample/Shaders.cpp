/*
 * Holds the shader sources for the bending track, the sky, the radial blur and the lane rings as
 * text, and registers them with the bundle. AddShader hands back a string that AddMaterial uses to
 * tie a material to its shader. One bending source serves scenery, obstacles and pickups, which
 * differ only in the uniforms their materials set; the blur is registered without a material. The
 * uniform names in those property lists have to match the ones declared in the source text.
 */
#include "games/flyingrunner/sample/Pieces.h"
#include "tools/content/Scenery.h"

namespace Jetvane::sample {

namespace {

// The track bends sideways and up or down, never along itself. Bounded bends let the engine leave out what lies
// outside the view: the reach is kMostOffset times kFarthest squared.
constexpr std::string_view kWorldBend = R"(
#pragma opaque
#pragma deform_reach 288 173 0
uniform vec4 _Offset;           // How far a point that is _Dist ahead of the camera is moved.
uniform float _Dist = 50.0;
uniform float _ObstacleEffect;  // 1 while the goggles are on.
uniform float _Obstacle;        // 1 for what the goggles pick out.
uniform float _Glow;            // The least light that falls on it.

const vec2 kMostOffset = vec2(2.0, 1.2);  // The turns and slopes of the world stay within it.
const float kFarthest = 12.0;             // In _Dist, well beyond the camera's far plane.

void Deform(inout Surface s) {
    float ahead = min(max(s.position.z - CameraPosition.z, 0.0) / max(_Dist, 1.0), kFarthest);
    s.position.xy += clamp(_Offset.xy, -kMostOffset, kMostOffset) * ahead * ahead;
}

vec4 Shade(Surface s) {
    vec3 lit = BaseColor(s).rgb * max(Lighting(s), _Glow);
    vec3 dimmed = dot(lit, vec3(0.3, 0.6, 0.1)) * vec3(0.45, 0.75, 1.0);
    float stripe = step(0.5, fract(s.position.x * 0.6 + s.position.y * 0.6 - Time));
    vec3 warning = mix(vec3(1.0, 0.15, 0.1), vec3(1.0, 0.85, 0.1), stripe);
    return vec4(mix(lit, mix(dimmed, warning, _Obstacle), _ObstacleEffect), 1.0);
}
)";

// The view direction is turned by _RotationY before the clouds are looked up, while Sun turns kSun
// by the opposite angle and compares it with the unturned direction. The two must change together,
// or the sun would drift across the clouds. _RotationZ goes through a cosine, so 0 gives no night,
// 90 half and 180 full, with no jump at 360. With the default offset, eye level has a height of
// 0.3, and a direction whose y is below -0.3 gets height 0. The 0.05 added to the height keeps the
// cloud lookup from dividing by zero.
constexpr std::string_view kTurningSky = R"(
#pragma blend opaque
uniform float _RotationY;            // Degrees.
uniform float _RotationZ;            // 0 is day, 180 night.
uniform float _HorizonOffset = 0.3;  // How far below eye level the sky begins.

const vec3 kSun = vec3(-0.5, 0.3, 0.8);  // Where the sun stands in the turning sky.
const float kSunRadius = 0.084;          // As the tangent of the angle it spans from its middle.
const float kSunSoftEdge = 0.08;         // A share of its radius.

// Where a direction meets the screen, in pixels from the middle, and whether it lies ahead of the camera.
vec3 OnScreen(vec3 direction) {
    vec4 clip = ViewProjection * vec4(direction, 0.0);
    return vec3(clip.xy / max(clip.w, 1e-4) * 0.5 * ScreenSize, clip.w);
}

// The sun is drawn round on the screen, as large as the view draws a thing of its size at its middle: a patch of the
// sky's directions would stretch into an oval towards the screen's sides.
float Sun(vec3 to, float turn) {
    vec3 sun = normalize(kSun);
    sun.xz = mat2(cos(turn), -sin(turn), sin(turn), cos(turn)) * sun.xz;
    vec3 middle = OnScreen(sun);
    if (middle.z <= 0.0 || dot(to, sun) <= 0.0) return 0.0;
    vec3 up = vec3(ViewProjection[0][1], ViewProjection[1][1], ViewProjection[2][1]);
    float radius = kSunRadius * length(up) * 0.5 * ScreenSize.y;
    float away = distance(OnScreen(to).xy, middle.xy);
    return 1.0 - smoothstep(radius * (1.0 - kSunSoftEdge), radius, away);
}

vec4 Shade(Surface s) {
    vec3 to = ViewDirection(s);
    float turn = radians(_RotationY);
    to.xz = mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * to.xz;
    float night = 0.5 - 0.5 * cos(radians(_RotationZ));
    float height = clamp(to.y + _HorizonOffset, 0.0, 1.0);

    vec3 horizon = mix(vec3(0.88, 0.96, 1.0), vec3(0.36, 0.27, 0.52), night);
    vec3 zenith = mix(vec3(0.2, 0.52, 0.95), vec3(0.04, 0.06, 0.22), night);
    vec3 color = mix(horizon, zenith, smoothstep(0.1, 0.8, height));

    vec2 overhead = to.xz / (height + 0.05);
    float cloud = smoothstep(0.6, 0.7, 0.7 * Noise(overhead * 2.0) + 0.3 * Noise(overhead * 6.0));
    color = mix(color, vec3(1.0 - 0.6 * night), 0.85 * cloud * smoothstep(0.25, 0.4, height));
    return vec4(mix(color, vec3(1.0, 0.96, 0.75), Sun(ViewDirection(s), turn)), 1.0);
}
)";

constexpr std::string_view kRadialBlur = R"(
#pragma blend opaque
uniform int _Samples = 8;  // At most kMostSamples.
uniform float _EffectAmount = 1.0;
uniform float _CenterX = 0.5;
uniform float _CenterY = 0.5;
uniform float _Radius = 0.1;  // Within it the picture stays sharp.

// Software GL reads a texture slowly inside a loop of varying length, so the loop has a fixed length, and the reads
// past _Samples weigh nothing.
const int kMostSamples = 8;

vec4 Shade(Surface s) {
    vec2 outwards = s.uv - vec2(_CenterX, _CenterY);
    vec2 smear = outwards * max(length(outwards) - _Radius, 0.0) * _EffectAmount * 0.15;
    int samples = clamp(_Samples, 1, kMostSamples);
    vec3 sum = vec3(0.0);
    for (int i = 0; i < kMostSamples; ++i) {
        float weight = i < samples ? 1.0 : 0.0;
        sum += weight * textureLod(_MainTex, s.uv - smear * float(i) / float(samples), 0.0).rgb;
    }
    return vec4(sum / float(samples), 1.0);
}
)";

// The lane rings guide the chasing view, where each stands well ahead of the camera and is drawn small: the chasing
// camera keeps its field of view, so a ring there spans the same share of the screen's height however it is held. A
// close camera move would draw them large across what it looks at, so the larger a ring shows, the fainter it is.
constexpr std::string_view kLaneRing = R"(
#pragma blend alpha
uniform float _Diameter;                     // The ring's, in world units.
uniform vec2 _FadeShare = vec2(0.08, 0.1);   // Its size on screen, in shares of the screen's height: shown whole, gone.

// The ring's size on screen in shares of the screen's height, as the chasing view would measure it: a close move held
// upright keeps the view's width and widens its height, so its width's scale counts as much as its height's.
float ShareOfHeight(vec3 position) {
    float depth = max((ViewProjection * vec4(position, 1.0)).w, 1e-4);
    vec3 acrossRow = vec3(ViewProjection[0][0], ViewProjection[1][0], ViewProjection[2][0]);
    vec3 upRow = vec3(ViewProjection[0][1], ViewProjection[1][1], ViewProjection[2][1]);
    float aspect = ScreenSize.x / max(ScreenSize.y, 1.0);
    return 0.5 * _Diameter * max(length(upRow), length(acrossRow) * aspect) / depth;
}

vec4 Shade(Surface s) {
    float shown = 1.0 - smoothstep(_FadeShare.x, _FadeShare.y, ShareOfHeight(s.position));
    if (shown <= 0.0) discard;
    vec4 color = BaseColor(s);
    return vec4(color.rgb, color.a * shown);
}
)";

}  // namespace

void AddShaders(Bundle& bundle) {
    const std::string bend = AddShader(bundle, "WorldBend", kWorldBend);
    AddMaterial(bundle, kSceneryMaterial, bend);
    // Only this material sets _Obstacle, so with the goggles on it turns to moving red and yellow
    // stripes while the other bending materials turn to a dim blue. The glow is a floor under the
    // lighting: light of 0.3 counts as 0.8, and light above 0.8 is unchanged.
    AddMaterial(bundle, kObstacleMaterial, bend, {{"_Obstacle", 1}, {"_Glow", 0.8f}});
    // A floor of 1 means that shade never darkens a pickup below its own colour.
    AddMaterial(bundle, kPickupMaterial, bend, {{"_Glow", 1}});
    AddMaterial(bundle, kSkyMaterial, AddShader(bundle, "TurningSky", kTurningSky));
    AddShader(bundle, kBlurShader, kRadialBlur);
    // The diameter comes from the shared radius, 2 * 1.3 = 2.6, so the fade follows when the ring
    // is resized. In a view 90 degrees high, the ring's share of the height is 1.3 / depth: it is
    // whole from a depth of 16.25 and gone at 13.
    AddMaterial(bundle, kLaneRingMaterial, AddShader(bundle, "LaneRing", kLaneRing),
                {{"_Diameter", 2 * kLaneRingRadius}});
}

}  // namespace Jetvane::sample
