/*
 * Turns a table of picture filters into one shader each and hands back the filters' names. A row
 * holds a name and the shader text that is special to it, and a finished shader is the shared
 * prelude followed by that text. The prelude supplies the clock, the picture size, the pass number
 * and small helpers for sampling, brightness, hashing and hue, so a body adds just its own
 * uniforms and a Shade function. The table is constant, and AddFilterShaders is the one step that
 * joins the parts and passes them to the bundle.
 */
#include <string>

#include "games/selfie/sample/SampleParts.h"
#include "tools/content/Scenery.h"

namespace samples::selfie {

using namespace content;

namespace {

/// What every filter's shader begins with: the picture, the clock and a few helpers.
constexpr std::string_view kPrelude = R"(
#pragma blend opaque
uniform float _TimeX = 1.0;
uniform vec4 _ScreenResolution;
uniform float _Pass;
vec3 Pick(vec2 uv) { return texture(_MainTex, clamp(uv, 0.0, 1.0)).rgb; }
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
float Hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }
vec3 Hue(float h) { return clamp(abs(mod(h * 6.0 + vec3(0.0, 4.0, 2.0), 6.0) - 3.0) - 1.0, 0.0, 1.0); }
vec2 Pixels() { return max(_ScreenResolution.xy, vec2(360.0, 640.0)); }
)";

/// Each filter's look, named as the filter is.
constexpr struct {
    // The name does two jobs: the caller gets it as it stands, and the bundle gets it behind the
    // Filter_ prefix, so Vistaglow_3D_Snow becomes the shader Filter_Vistaglow_3D_Snow. A change
    // of spelling changes both, and two rows with the same name would hand the bundle two shaders
    // under one name. The pointer refers to a string literal, which lives as long as the program,
    // so the table owns no memory and can be constexpr.
    const char* name;
    // Holds the row's uniforms and a Shade function that returns a colour with an alpha of 1. A
    // uniform's meaning belongs to its row: _Value scales the cells in Vistaglow_AAA_SuperHexagon,
    // sets the reach of the blur in Vistaglow_Blur_Radial_Fast, and sets the number of small
    // screens in Vistaglow_FX_Screens, where 8 gives 8 * 0.375 = 3 across and 8 * 0.5 = 4 down. A
    // body must not declare _TimeX, _ScreenResolution or _Pass again, because the prelude stands
    // before it in the same text.
    const char* body;
} kFilters[] = {
    {"Vistaglow_3D_Computer", R"(uniform vec4 _MatrixColor; uniform float _MatrixSize = 2.0;
vec4 Shade(Surface s) { vec2 cell = floor(s.uv * Pixels() / (6.0 * _MatrixSize));
  float rain = step(0.6, fract(Hash(vec2(cell.x, 0.0)) - s.uv.y * 0.5 + _TimeX * 0.3));
  vec3 c = Pick(s.uv) * 0.35 + _MatrixColor.rgb * rain * Hash(cell) ; return vec4(c, 1.0); })"},
    {"Vistaglow_3D_Myst", R"(uniform float _LightIntensity = 0.08;
vec4 Shade(Surface s) { float fog = Noise(s.uv * 4.0 + vec2(_TimeX * 0.2, 0.0));
  vec3 c = mix(Pick(s.uv), vec3(0.85, 0.9, 1.0), 0.55 * fog + _LightIntensity); return vec4(c, 1.0); })"},
    {"Vistaglow_3D_Shield", R"(uniform float _Value4 = 2.4;
vec4 Shade(Surface s) { vec2 p = s.uv * vec2(12.0, 20.0); vec2 h = abs(fract(p) - 0.5);
  float edge = smoothstep(0.42, 0.5, max(h.x, h.y)); vec3 c = Pick(s.uv) + vec3(0.2, 0.6, 1.0) * edge * 0.4 * _Value4;
  return vec4(mix(c, vec3(0.3, 0.7, 1.0), 0.15), 1.0); })"},
    {"Vistaglow_3D_Snow", R"(vec4 Shade(Surface s) { vec2 p = s.uv * vec2(30.0, 50.0) + vec2(0.0, _TimeX * 3.0);
  float flake = step(0.93, Hash(floor(p))) * smoothstep(0.5, 0.1, length(fract(p) - 0.5));
  return vec4(mix(Pick(s.uv) * 0.9 + vec3(0.0, 0.03, 0.08), vec3(1.0), flake), 1.0); })"},
    {"Vistaglow_AAA_BloodOnScreen", R"(uniform vec4 _Color2; uniform float _Value2 = 0.7;
vec4 Shade(Surface s) { float drip = smoothstep(0.55, 0.75, Noise(vec2(s.uv.x * 14.0, s.uv.y * 3.0 + _TimeX * 0.1)));
  float rim = smoothstep(0.25, 0.55, length(s.uv - 0.5)); vec3 c = mix(Pick(s.uv), _Color2.rgb * 0.8, max(drip, rim) * _Value2);
  return vec4(c, 1.0); })"},
    {"Vistaglow_AAA_Blood_Plus", R"(uniform float _Value2 = 1.0;
vec4 Shade(Surface s) { float splat = smoothstep(0.62, 0.7, Noise(s.uv * 6.0)) * _Value2;
  vec3 paint = mix(Hue(0.12 + 0.7 * Hash(floor(s.uv * 3.0))), vec3(1.0), 0.3);
  return vec4(mix(Pick(s.uv), paint, splat * 0.85), 1.0); })"},
    {"Vistaglow_AAA_SuperComputer", R"(uniform vec4 _BorderColor;
vec4 Shade(Surface s) { vec2 g = fract(s.uv * vec2(40.0, 70.0)); float spot = step(length(g - 0.5), 0.35);
  float l = Luma(Pick(s.uv)); return vec4(_BorderColor.rgb * spot * (0.3 + l * 1.2) + vec3(0.0, l * 0.2, 0.0), 1.0); })"},
    {"Vistaglow_AAA_SuperHexagon", R"(uniform vec4 _HexaColor; uniform float _Value = 2.5;
vec4 Shade(Surface s) { vec2 p = s.uv * Pixels() / (8.0 * _Value); p.x += mod(floor(p.y), 2.0) * 0.5;
  vec2 h = abs(fract(p) - 0.5); float edge = step(0.4, max(h.x * 1.2, h.y));
  vec3 c = mix(Pick(s.uv), _HexaColor.rgb, edge * 0.8); return vec4(c, 1.0); })"},
    {"Vistaglow_AAA_WaterDrop", R"(uniform float _Distortion = 8.0;
vec4 Shade(Surface s) { vec2 p = s.uv * vec2(8.0, 14.0); vec2 d = fract(p) - 0.5; float drop = step(length(d), 0.3 * Hash(floor(p)));
  vec2 uv = s.uv - d * drop * _Distortion * 0.01; return vec4(Pick(uv) + drop * 0.12, 1.0); })"},
    {"Vistaglow_Blizzard",
     R"(vec4 Shade(Surface s) { vec2 p = s.uv * vec2(60.0, 40.0) + vec2(_TimeX * 20.0, _TimeX * 6.0);
  float streak = step(0.85, Hash(floor(p))) * step(abs(fract(p.y) - 0.5), 0.08);
  vec3 c = mix(Pick(s.uv), vec3(0.92, 0.96, 1.0), 0.35) + streak; return vec4(c, 1.0); })"},
    {"Vistaglow_Blur_DitherOffset", R"(uniform vec4 _Distance; uniform float _Level = 4.0;
vec4 Shade(Surface s) { vec2 step1 = _Distance.xy / Pixels(); vec3 c = vec3(0.0);
  for (int i = -4; i <= 4; ++i) c += Pick(s.uv + step1 * float(i) / 4.0); return vec4(c / 9.0, 1.0); })"},
    {"Vistaglow_Blur_Radial_Fast",
     R"(uniform float _Value = 0.125; uniform float _Value2 = 0.5; uniform float _Value3 = 0.5;
vec4 Shade(Surface s) { vec2 to = s.uv - vec2(_Value2, _Value3); vec3 c = vec3(0.0);
  for (int i = 0; i < 10; ++i) c += Pick(s.uv - to * _Value * float(i) / 5.0); return vec4(c / 10.0, 1.0); })"},
    {"Vistaglow_Broken_Spliter", R"(uniform float PosX = 0.5; uniform float PosY = 0.5;
vec4 Shade(Surface s) { vec2 d = s.uv - vec2(PosX, PosY); float a = floor((atan(d.y, d.x) + 3.1416) * 2.0);
  vec2 shift = vec2(cos(a), sin(a)) * 0.02 * Hash(vec2(a, 1.0)); float crack = step(0.96, fract((atan(d.y, d.x) + 3.1416) * 2.0));
  return vec4(Pick(s.uv + shift) * (1.0 - crack) + crack, 1.0); })"},
    {"Vistaglow_Classic_ThermalVision", R"(vec4 Shade(Surface s) { float l = Luma(Pick(s.uv));
  vec3 c = l < 0.5 ? mix(vec3(0.0, 0.0, 0.6), vec3(1.0, 0.0, 0.4), l * 2.0) : mix(vec3(1.0, 0.0, 0.4), vec3(1.0, 1.0, 0.0), l * 2.0 - 1.0);
  return vec4(c * (0.9 + 0.1 * sin(s.uv.y * 400.0)), 1.0); })"},
    {"Vistaglow_Colors_Adjust_FullColors",
     R"(uniform float _Red_R = 1.0; uniform float _Red_G; uniform float _Red_B; uniform float _Red_C;
uniform float _Green_R; uniform float _Green_G = 1.0; uniform float _Green_B; uniform float _Green_C;
uniform float _Blue_R; uniform float _Blue_G; uniform float _Blue_B = 1.0; uniform float _Blue_C;
vec4 Shade(Surface s) { vec3 c = Pick(s.uv);
  return vec4(dot(c, vec3(_Red_R, _Red_G, _Red_B)) + _Red_C, dot(c, vec3(_Green_R, _Green_G, _Green_B)) + _Green_C,
              dot(c, vec3(_Blue_R, _Blue_G, _Blue_B)) + _Blue_C, 1.0); })"},
    {"Vistaglow_Colors_HUE_Rotate", R"(uniform float _Speed = 10.0;
vec4 Shade(Surface s) { vec3 c = Pick(s.uv); float a = 2.1 + _TimeX * _Speed * 0.05; vec3 k = vec3(0.57735);
  c = c * cos(a) + cross(k, c) * sin(a) + k * dot(k, c) * (1.0 - cos(a)); return vec4(c, 1.0); })"},
    {"Vistaglow_Color_BrightContrastSaturation",
     R"(uniform float _Brightness = 2.0; uniform float _Saturation = 1.5; uniform float _Contrast = 1.5;
vec4 Shade(Surface s) { vec3 c = Pick(s.uv) * _Brightness * 0.6; c = mix(vec3(Luma(c)), c, _Saturation);
  c = (c - 0.5) * _Contrast + 0.5; return vec4(c, 1.0); })"},
    {"Vistaglow_Color_Switching", R"(uniform float _Distortion = 1.0;
vec4 Shade(Surface s) { vec3 c = Pick(s.uv); return vec4(_Distortion < 1.5 ? c.gbr : c.brg, 1.0); })"},
    {"Vistaglow_Distortion_BigFace", R"(uniform float _Distortion = 2.5;
vec4 Shade(Surface s) { vec2 d = s.uv - vec2(0.5, 0.56); float r = length(d * vec2(1.0, 1.6));
  vec2 uv = vec2(0.5, 0.56) + d * mix(0.55, 1.0, smoothstep(0.0, 0.5, r)); return vec4(Pick(uv), 1.0); })"},
    {"Vistaglow_Distortion_Dream2", R"(uniform float _Distortion = 6.0; uniform float _Speed = 5.0;
vec4 Shade(Surface s) { vec2 uv = s.uv + vec2(sin(s.uv.y * 12.0 + _TimeX * _Speed) , cos(s.uv.x * 10.0)) * _Distortion * 0.003;
  return vec4(mix(Pick(uv), vec3(1.0, 0.85, 1.0), 0.25), 1.0); })"},
    {"Vistaglow_Distortion_FishEye", R"(uniform float _Distortion = 0.35;
vec4 Shade(Surface s) { vec2 d = s.uv - 0.5; float r2 = dot(d, d); vec2 uv = 0.5 + d * (1.0 - _Distortion * 1.6 * (0.25 - r2));
  return vec4(Pick(uv), 1.0); })"},
    {"Vistaglow_Distortion_Wave_Horizontal", R"(uniform float _WaveIntensity = 32.0;
vec4 Shade(Surface s) { vec2 uv = s.uv + vec2(sin(s.uv.y * 30.0 + _TimeX * 4.0) * _WaveIntensity / Pixels().x, 0.0);
  return vec4(Pick(uv), 1.0); })"},
    {"Vistaglow_Drawing_CellShading", R"(uniform float _ColorLevel = 4.0;
vec4 Shade(Surface s) { vec2 px = 1.5 / Pixels(); vec3 c = floor(Pick(s.uv) * _ColorLevel + 0.5) / _ColorLevel;
  float edge = length(Pick(s.uv + vec2(px.x, 0.0)) - Pick(s.uv - vec2(px.x, 0.0))) + length(Pick(s.uv + vec2(0.0, px.y)) - Pick(s.uv - vec2(0.0, px.y)));
  return vec4(c * (1.0 - step(0.15, edge)), 1.0); })"},
    {"Vistaglow_Drawing_Manga3", R"(uniform float _DotSize = 4.72;
vec4 Shade(Surface s) { vec2 p = s.uv * Pixels() / (_DotSize * 2.0); float l = Luma(Pick(s.uv));
  float spot = step(length(fract(p) - 0.5), 0.6 * (1.0 - l)); return vec4(vec3(1.0 - spot), 1.0); })"},
    {"Vistaglow_Drawing_Manga_Flash_Color",
     R"(uniform vec4 Color; uniform float _Value3 = 0.5; uniform float _Value4 = 0.5;
vec4 Shade(Surface s) { vec2 d = s.uv - vec2(_Value3, _Value4); float ray = step(0.5, fract(atan(d.y, d.x) * 6.0 + _TimeX));
  vec3 c = mix(Pick(s.uv), Color.rgb, ray * smoothstep(0.15, 0.6, length(d)) * 0.8); return vec4(c, 1.0); })"},
    {"Vistaglow_Drawing_Manga_Flash", R"(uniform float _Value3 = 0.5; uniform float _Value4 = 0.5;
vec4 Shade(Surface s) { vec2 d = s.uv - vec2(_Value3, _Value4); float ray = step(0.5, fract(atan(d.y, d.x) * 6.0 + _TimeX));
  float l = step(0.45, Luma(Pick(s.uv))); vec3 c = mix(vec3(l), vec3(1.0 - l), ray * smoothstep(0.15, 0.6, length(d)));
  return vec4(c, 1.0); })"},
    {"Vistaglow_Drawing_Paper2", R"(uniform vec4 _PColor; uniform vec4 _PColor2;
vec4 Shade(Surface s) { vec2 px = 1.5 / Pixels(); float edge = length(Pick(s.uv + px) - Pick(s.uv - px)) * 4.0;
  float grain = 0.9 + 0.1 * Hash(floor(s.uv * Pixels())); vec3 paper = _PColor2.rgb * grain;
  return vec4(mix(paper, _PColor.rgb, clamp(edge, 0.0, 1.0)), 1.0); })"},
    {"Vistaglow_Drawing_Toon", R"(vec4 Shade(Surface s) { vec3 c = Pick(s.uv); float l = Luma(c);
  float band = l > 0.7 ? 1.0 : l > 0.4 ? 0.7 : 0.35; return vec4(normalize(c + 0.01) * band * 1.5, 1.0); })"},
    {"Vistaglow_Edge_Edge_filter",
     R"(uniform float _RedAmplifier; uniform float _GreenAmplifier = 2.0; uniform float _BlueAmplifier;
vec4 Shade(Surface s) { vec2 px = 1.0 / Pixels(); float e = length(Pick(s.uv + vec2(px.x, 0.0)) - Pick(s.uv - vec2(px.x, 0.0)))
  + length(Pick(s.uv + vec2(0.0, px.y)) - Pick(s.uv - vec2(0.0, px.y)));
  return vec4(vec3(_RedAmplifier, _GreenAmplifier, _BlueAmplifier) * e * 3.0, 1.0); })"},
    {"Vistaglow_EyesVision_1", R"(vec4 Shade(Surface s) { vec2 d = (s.uv - 0.5) * vec2(1.0, 1.8);
  float lid = smoothstep(0.42, 0.38, length(d)); return vec4(Pick(s.uv) * lid + vec3(0.1, 0.08, 0.22) * (1.0 - lid), 1.0); })"},
    {"Vistaglow_EyesVision_2",
     R"(vec4 Shade(Surface s) { vec2 a = (s.uv - vec2(0.3, 0.55)) * vec2(1.0, 1.4); vec2 b = (s.uv - vec2(0.7, 0.55)) * vec2(1.0, 1.4);
  float eyes = max(smoothstep(0.22, 0.18, length(a)), smoothstep(0.22, 0.18, length(b))); return vec4(Pick(s.uv) * eyes, 1.0); })"},
    {"Vistaglow_Fly_Vision",
     R"(vec4 Shade(Surface s) { vec2 p = s.uv * vec2(10.0, 18.0); p.x += mod(floor(p.y), 2.0) * 0.5;
  vec2 cell = floor(p); vec2 local = fract(p) - 0.5; vec2 uv = (cell + 0.5) / vec2(10.0, 18.0) + local * 0.12;
  return vec4(Pick(uv) * smoothstep(0.5, 0.35, length(local)), 1.0); })"},
    {"Vistaglow_FX_Glitch1", R"(uniform float _Glitch = 1.0;
vec4 Shade(Surface s) { float band = floor(s.uv.y * 24.0); float shift = (Hash(vec2(band, floor(_TimeX * 8.0))) - 0.5) * 0.08 * _Glitch;
  return vec4(Pick(s.uv + vec2(shift + 0.01, 0.0)).r, Pick(s.uv + vec2(shift, 0.0)).g, Pick(s.uv - vec2(0.01 - shift, 0.0)).b, 1.0); })"},
    {"Vistaglow_FX_Hexagon_Black",
     R"(vec4 Shade(Surface s) { vec2 p = s.uv * Pixels() / 24.0; p.x += mod(floor(p.y), 2.0) * 0.5;
  vec2 cell = (floor(p) + 0.5) * 24.0 / Pixels(); vec2 h = abs(fract(p) - 0.5);
  return vec4(Pick(cell) * step(max(h.x, h.y), 0.42), 1.0); })"},
    {"Vistaglow_FX_Screens", R"(uniform float _Value = 8.0; uniform vec4 _color;
vec4 Shade(Surface s) { vec2 uv = fract(s.uv * vec2(_Value * 0.375, _Value * 0.5)); float frame = step(0.92, max(abs(uv.x - 0.5), abs(uv.y - 0.5)) * 2.0);
  return vec4(mix(Pick(uv) * _color.rgb, vec3(0.0), frame), 1.0); })"},
    {"Vistaglow_FX_Spot",
     R"(uniform float _Radius = 0.2; uniform float _PositionX = 0.5; uniform float _PositionY = 0.5;
vec4 Shade(Surface s) { float r = length((s.uv - vec2(_PositionX, _PositionY)) * vec2(0.5625, 1.0));
  return vec4(Pick(s.uv) * smoothstep(_Radius * 1.4, _Radius, r), 1.0); })"},
    {"Vistaglow_Glow_Glow_Color",
     R"(uniform sampler2D _MainTex2; uniform float _Amount = 4.0; uniform float _Value1 = 0.5;
uniform float _Value2 = 2.25; uniform vec4 _GlowColor;
vec4 Shade(Surface s) { vec3 c = Pick(s.uv);
  if (_Pass > 2.5) return vec4(max(c - _Value1, 0.0) * 2.0, 1.0);
  if (_Pass > 1.5) { vec2 px = _Amount / Pixels(); vec3 sum = vec3(0.0);
    for (int i = -3; i <= 3; ++i) sum += Pick(s.uv + px * vec2(float(i), float(i) * 0.5)); return vec4(sum / 7.0, 1.0); }
  if (_Pass > 0.5) return vec4(c + Luma(texture(_MainTex2, s.uv).rgb) * _GlowColor.rgb * _Value2, 1.0);
  return vec4(c, 1.0); })"},
    {"Vistaglow_Glow_Glow", R"(uniform sampler2D _MainTex2; uniform float _Amount = 4.0; uniform float _Value1 = 0.5;
uniform float _Value2 = 0.75;
vec4 Shade(Surface s) { vec3 c = Pick(s.uv);
  if (_Pass > 2.5) return vec4(max(c - _Value1 - 0.25, 0.0) * 4.0, 1.0);
  if (_Pass > 1.5) { vec2 px = _Amount / Pixels(); vec3 sum = vec3(0.0);
    for (int i = -3; i <= 3; ++i) sum += Pick(s.uv + px * vec2(float(i), float(i) * 0.5)); return vec4(sum / 7.0, 1.0); }
  if (_Pass > 0.5) return vec4(c * 0.8 + texture(_MainTex2, s.uv).rgb * _Value2, 1.0);
  return vec4(c, 1.0); })"},
    {"Vistaglow_Gradients_ElectricGradient", R"(vec4 Shade(Surface s) { float l = Luma(Pick(s.uv));
  vec3 c = mix(vec3(0.1, 0.0, 0.5), vec3(0.0, 1.0, 1.0), l); c = mix(c, vec3(1.0, 0.2, 0.9), smoothstep(0.6, 1.0, l)); return vec4(c, 1.0); })"},
    {"Vistaglow_Light_Rainbow", R"(uniform float _Value = 1.5;
vec4 Shade(Surface s) { vec3 bow = Hue(fract(s.uv.x + s.uv.y * 0.5 + _TimeX * 0.05)); return vec4(Pick(s.uv) * (0.6 + 0.4 * _Value * bow * 0.8), 1.0); })"},
    {"Vistaglow_Light_Water", R"(uniform float _Size = 4.0; uniform float _Alpha = 0.07;
vec4 Shade(Surface s) { float caustic = Noise(s.uv * _Size * 3.0 + _TimeX * 0.3) * Noise(s.uv * _Size * 2.0 - _TimeX * 0.2);
  return vec4(Pick(s.uv) * vec3(0.75, 0.9, 1.05) + caustic * _Alpha * 6.0, 1.0); })"},
    {"Vistaglow_NightVision5",
     R"(uniform float _Red_R; uniform float _Green_R; uniform float _Green_G; uniform float _Size = 0.37;
vec4 Shade(Surface s) { vec3 c = Pick(s.uv); float l = Luma(c) * 1.6 + 0.1 * Hash(s.uv * 100.0 + _TimeX);
  float scope = smoothstep(0.62, 0.5, length((s.uv - 0.5) * vec2(0.75, 1.0))); return vec4(vec3(0.1, 1.0, 0.2) * l * scope, 1.0); })"},
    {"Vistaglow_Pixelisation_OilPaintHQ", R"(uniform float _Value = 2.0;
vec4 Shade(Surface s) { vec2 px = _Value * 2.0 / Pixels(); vec3 best = Pick(s.uv); float most = 0.0;
  for (int i = -2; i <= 2; ++i) for (int j = -2; j <= 2; ++j) { vec3 c = Pick(s.uv + px * vec2(float(i), float(j)));
    float l = Luma(c); if (l > most) { most = l; best = c; } } return vec4(floor(best * 6.0) / 6.0, 1.0); })"},
    {"Vistaglow_Sweater", R"(uniform float _SweaterSize = 64.0;
vec4 Shade(Surface s) { vec2 p = s.uv * vec2(_SweaterSize * 0.5625, _SweaterSize); vec2 cell = (floor(p) + 0.5) / vec2(_SweaterSize * 0.5625, _SweaterSize);
  vec2 f = fract(p); float stitch = smoothstep(0.5, 0.2, abs(f.x - 0.5 + (f.y - 0.5) * 0.6 * sign(f.x - 0.5)));
  return vec4(Pick(cell) * (0.55 + 0.45 * stitch), 1.0); })"},
    {"Vistaglow_TiledImage", R"(uniform float _PatternTile = 1.0;
vec4 Shade(Surface s) { vec2 uv = fract(s.uv * 2.0); return vec4(Pick(uv) * (0.8 + 0.2 * step(0.5, fract(s.uv.x * 2.0))), 1.0); })"},
    {"Vistaglow_TV_Old_Movie_2",
     R"(vec4 Shade(Surface s) { float l = Luma(Pick(s.uv)); float scratch = step(0.995, Hash(vec2(floor(s.uv.x * 300.0), floor(_TimeX * 15.0))));
  float flicker = 0.9 + 0.1 * Hash(vec2(floor(_TimeX * 15.0), 3.0)); float vignette = smoothstep(0.8, 0.3, length(s.uv - 0.5));
  return vec4(vec3(1.0, 0.9, 0.7) * l * flicker * vignette + scratch, 1.0); })"},
    {"Vistaglow_TV_Vignetting", R"(uniform float _Vignetting = 1.0; uniform vec4 _VignettingColor;
vec4 Shade(Surface s) { float v = smoothstep(0.25, 0.72, length((s.uv - 0.5) * vec2(1.0, 0.8))) * _Vignetting;
  return vec4(mix(Pick(s.uv), _VignettingColor.rgb, v), 1.0); })"},
    // The aura swirls and tints only round the child, whose face in the middle it leaves as it is.
    {"Vistaglow_Vision_AuraDistortion",
     R"(uniform vec4 _Value2; uniform float _Value = 1.0; uniform float _Value3 = 0.5; uniform float _Value4 = 0.5;
vec4 Shade(Surface s) { vec2 d = s.uv - vec2(_Value3, _Value4); vec2 px = Pixels();
  float around = smoothstep(0.4, 0.9, length(d * vec2(1.0, px.y / px.x))); float a = around * _Value * (1.2 + 0.4 * sin(_TimeX * 2.0));
  vec2 uv = vec2(_Value3, _Value4) + mat2(cos(a), sin(a), -sin(a), cos(a)) * d;
  return vec4(mix(Pick(uv), _Value2.rgb, 0.35 * around), 1.0); })"},
    {"Vistaglow_Vision_Aura", R"(uniform vec4 _Value2;
vec4 Shade(Surface s) { vec2 px = 3.0 / Pixels(); float edge = length(Pick(s.uv + px) - Pick(s.uv - px)) * 3.0;
  return vec4(Pick(s.uv) + _Value2.rgb * clamp(edge, 0.0, 1.0) * (1.5 + 0.5 * sin(_TimeX * 3.0)), 1.0); })"},
    {"Vistaglow_Vision_Psycho", R"(uniform float _Value = 0.6;
vec4 Shade(Surface s) { float r = length(s.uv - 0.5); vec3 swirl = Hue(fract(r * 4.0 - _TimeX * 0.5));
  return vec4(mix(Pick(s.uv), swirl, smoothstep(_Value * 0.3, _Value * 0.6, r)), 1.0); })"},
    {"Vistaglow_Vision_Rainbow", R"(uniform float _Value2 = 0.5; uniform float _Value3 = 0.5;
vec4 Shade(Surface s) { float r = length(s.uv - vec2(_Value2, _Value3)); vec3 ring = Hue(fract(r * 2.5 - _TimeX * 0.2));
  return vec4(Pick(s.uv) * 0.5 + ring * 0.5, 1.0); })"},
};

}  // namespace

// A filter with several passes still gets a single shader. The two glow filters choose their step
// by _Pass: 3 keeps the bright parts, 2 blurs with seven samples, 1 adds _MainTex2 to the picture
// and 0 copies it. The tests lie at 2.5, 1.5 and 0.5, between the whole numbers, so rounding
// cannot pick the wrong step. In Vistaglow_Glow_Glow a channel of 0.9 leaves (0.9 - 0.5 - 0.25) *
// 4 = 0.6 as glow, and if the blur keeps that, the sum is 0.9 * 0.8 + 0.6 * 0.75 = 1.17.
std::vector<std::string> AddFilterShaders(Bundle& bundle) {
    // Holds strings of its own, not pointers into the table. It grows by one for each row and
    // keeps the table's order, so entry 0 is Vistaglow_3D_Computer and entry i belongs to row i.
    // Moving a row therefore moves its entry too, which matters to a caller that pairs the list
    // with something else by index.
    std::vector<std::string> names;
    // The row type has no name, so auto stands for it, and a new row needs no count or second
    // list. Numbers within a row can depend on one another: in Vistaglow_Classic_ThermalVision
    // both colour ramps give (1.0, 0.0, 0.4) at a brightness of 0.5, so they meet without a seam,
    // and changing that colour in one ramp alone would show an edge. In
    // Vistaglow_Drawing_CellShading, 4 levels turn 0.6 into floor(0.6 * 4 + 0.5) / 4 = 0.5; the
    // level is also the divisor, so it must not be zero.
    for (const auto& filter : kFilters) {
        // The list gets the name without the prefix, so code that wants the shader itself has to
        // put Filter_ in front again. The name and the shader are added in the same turn of the
        // loop, which keeps the list and the bundle in step. A condition that skips a row has to
        // cover both statements, or the list would name a filter that has no shader.
        names.push_back(filter.name);
        // The prelude comes first because the bodies call its helpers. Pick clamps its coordinate
        // since some bodies reach past the picture: in a corner of Vistaglow_Distortion_FishEye r2
        // is 0.5, the factor is 1 - 0.35 * 1.6 * (0.25 - 0.5) = 1.14 and the coordinate 0.5 + 0.5
        // * 1.14 = 1.07, which reads the edge at 1. Pixels gives at least 360 by 640, so dividing
        // by it works even with a resolution of zero. The string_view is copied into a string so
        // that the body can be appended.
        AddShader(bundle, std::string("Filter_") + filter.name, std::string(kPrelude) + filter.body);
    }
    // The names tell the caller nothing about the settings a filter takes. Scalars such as
    // _WaveIntensity often carry a default in their body, but colours such as _GlowColor,
    // _HexaColor and _PColor have none, so whoever applies the filter has to supply them. The
    // effect of leaving one at zero differs by row: a black _color multiplies the whole picture of
    // Vistaglow_FX_Screens to black, while a black _GlowColor adds nothing and leaves the picture
    // of Vistaglow_Glow_Glow_Color as it was.
    return names;
}

}  // namespace samples::selfie
