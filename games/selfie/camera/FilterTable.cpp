/*
 * Holds the preset data of the camera filters as one table of recipes, each with a name, its
 * timing, size and pass choices, and a list of parameters. Small helpers build the parameters, and
 * larger ones build lists that several recipes share. The table is made on the first request, two
 * of its entries are completed in a second step, and from then on it is read-only and searched by
 * name. Field and property names are plain text that the compiler does not check, so a misspelt
 * one still builds.
 */
#include <algorithm>

#include "games/selfie/camera/CameraFilters.h"

namespace Selfie {
namespace {

using Kind = FilterParameter::Kind;
using Clock = FilterRecipe::Clock;
using Size = FilterRecipe::Size;
using Passes = FilterRecipe::Passes;

// A single number sits in the first of the four preset lanes and the rest stay 0: a preset of 8 is
// stored as {8, 0, 0, 0}. The names arrive as views, which do not keep their text alive; those
// passed in this table are string literals, which last as long as the program, and new entries do
// well to keep to that.
FilterParameter F(std::string_view field, float preset, std::string_view property) {
    return {field, Kind::Float, {preset, 0, 0, 0}, property};
}
// The whole number travels in a float lane like the others, and only the kind tells it apart. The
// presets used here, such as 4 and 5, are held exactly.
FilterParameter I(std::string_view field, float preset, std::string_view property) {
    return {field, Kind::Int, {preset, 0, 0, 0}, property};
}
// Takes no preset: the lanes are all 0, so a switch that should start on cannot be described with
// this helper.
FilterParameter B(std::string_view field, std::string_view property) {
    return {field, Kind::Bool, {0, 0, 0, 0}, property};
}
// The only helper whose preset can fill all four lanes, in the order in which the caller gives
// them.
FilterParameter C(std::string_view field, engine::Vec4 preset, std::string_view property) {
    return {field, Kind::Color, preset, property};
}
// A picture cannot be preset by numbers, so the lanes stay empty and the entry only ties the field
// to its property.
FilterParameter T(std::string_view field, std::string_view property) { return {field, Kind::Texture, {}, property}; }
// Both numbers share one property, x in the first lane and y in the second: 30 and 0 are stored as
// {30, 0, 0, 0}. `Split` is the choice where each number has a property of its own.
FilterParameter V(std::string_view field, float x, float y, std::string_view property) {
    return {field, Kind::Vector2, {x, y, 0, 0}, property};
}
// One field of two numbers that names two properties, one for each. Both names are fixed here, so
// a recipe can hold only one such parameter without two fields claiming the same pair.
FilterParameter Split(std::string_view field, float x, float y) {
    return {field, Kind::Vector2Split, {x, y, 0, 0}, "_PositionX", "_PositionY"};
}
FilterParameter Percent(std::string_view field, float preset, std::string_view property) {
    return {field, Kind::Float, {preset, 0, 0, 0}, property, {}, 0.01f};
}
// Keeps a field and its preset in the recipe without any property to carry it. The kind marks this
// openly, so the empty name is not taken for an omission.
FilterParameter Unsent(std::string_view field, float preset) { return {field, Kind::Unsent, {preset, 0, 0, 0}, {}}; }

// Used as it stands by the vignetting recipe and as the first part of `TiledImage`, so a change
// here reaches both. The texture's property is spelt without the leading underscore that the other
// four have.
std::vector<FilterParameter> Vignetting() {
    return {T("m_vignette", "Vignette"), F("m_vignetting", 1, "_Vignetting"), F("m_vignettingFull", 0, "_Vignetting2"),
            F("m_vignettingDirt", 0, "_VignettingDirt"), C("m_vignettingColor", {0, 0, 0, 1}, "_VignettingColor")};
}
// Appends its two numbers after the five shared parameters, so the positions of the shared ones
// are the same in both recipes.
std::vector<FilterParameter> TiledImage() {
    std::vector<FilterParameter> all = Vignetting();
    all.push_back(F("m_patternTile", 1, "_PatternTile"));
    all.push_back(F("m_frameDuration", 1, "_FrameDuration"));
    return all;
}
// Shared by the aura recipe and its distortion variant. The property numbers do not follow the
// order of the fields: the speed goes to `_Value5`, while the colour after it goes to `_Value2`.
// Renumbering them in sequence would send values to the wrong properties.
std::vector<FilterParameter> Aura() {
    return {F("m_twist", 1, "_Value"), F("m_speed", 1, "_Value5"), C("m_color", {0.16f, 0.57f, 0.19f, 1}, "_Value2"),
            F("m_posX", 0.5f, "_Value3"), F("m_posY", 0.5f, "_Value4")};
}
// Puts the four parameters common to both glow recipes first and the caller's own after them: one
// extra makes five, two make six. `m_fastFilter` has an empty property name although its kind is a
// plain integer. The extras use `_Value2`, which the common part leaves free between `_Value1` and
// `_Value3`.
std::vector<FilterParameter> Glow(std::vector<FilterParameter> extra) {
    std::vector<FilterParameter> all = {F("m_amount", 4, "_Amount"), I("m_fastFilter", 4, {}),
                                        F("m_threshold", 0.5f, "_Value1"), F("m_precision", 0.56f, "_Value3")};
    all.insert(all.end(), extra.begin(), extra.end());
    return all;
}
// The two eye recipes differ only in these three presets; the wave is 15 in both. The arguments
// are all plain floats, so swapping two of them compiles without a word: (1, 2, 1) means speed 1,
// move 2, blink 1.
std::vector<FilterParameter> Eyes(float speed, float move, float blink) {
    return {T("m_texture", "_MainTex2"), F("m_eyeWave", 15, "_Value"), F("m_eyespeed", speed, "_Value2"),
            F("m_eyeMove", move, "_Value3"), F("m_eyeblink", blink, "_Value4")};
}
// Serves the plain flash recipe directly and its coloured variant through the second step of
// `BuildTable`, which inserts a colour behind the first parameter and so relies on the size
// standing first. The speed is an integer, unlike its neighbours.
std::vector<FilterParameter> Flash() {
    return {F("m_size", 1, "_Value"), I("m_speed", 5, "_Value2"), F("m_posX", 0.5f, "_Value3"),
            F("m_posY", 0.5f, "_Value4"), F("m_intensity", 1, "_Intensity")};
}

// Works in two steps: the literal list first, then a pass over it that completes the entries whose
// parameters are easier to compute than to write out. The result is not sorted.
std::vector<FilterRecipe> BuildTable() {
    // The members are given by position, so their order must match that of `FilterRecipe`. An
    // entry that stops after its parameters takes the default for the passes.
    std::vector<FilterRecipe> table = {
        {"Vistaglow_3D_Computer",
         6,
         Clock::Render,
         Size::Source,
         {T("m_texture", "_MainTex2"), B("m_visualize", "_Visualize"), F("m_fixDistance", 2, "_FixDistance"),
          F("m_lightIntensity", 1, "_LightIntensity"), F("m_matrixSize", 2, "_MatrixSize"),
          F("m_matrixSpeed", 0.1f, "_MatrixSpeed"), F("m_fade", 1, "_DepthLevel"),
          C("m_matrixColor", {0, 0.5f, 1, 1}, "_MatrixColor")},
         Passes::DepthWithFar},
        {"Vistaglow_3D_Myst",
         2,
         Clock::Render,
         Size::Source,
         {T("m_texture", "_MainTex2"), B("m_visualize", "_Visualize"), F("m_fixDistance", 1, "_FixDistance"),
          F("m_size", 0.1f, "_Far"), F("m_distortionLevel", 1.2f, "_DistortionLevel"),
          F("m_distortionSize", 1.4f, "_DistortionSize"), F("m_lightIntensity", 0.08f, "_LightIntensity")},
         Passes::DepthWithFar},
        {"Vistaglow_3D_Shield",
         7,
         Clock::Render,
         Size::Source,
         {B("m_visualize", "_Visualize"), F("m_fixDistance", 1.5f, "_FixDistance"), F("m_size", 0.5f, "_Far"),
          F("m_fadeShield", 0.75f, "_FadeShield"), F("m_lightIntensity", 0.025f, "_LightIntensity"),
          F("m_speed", 0.2f, "_Value"), F("m_speedx", 0.2f, "_Value2"), F("m_speedy", 0.3f, "_Value3"),
          F("m_intensity", 2.4f, "_Value4")},
         Passes::DepthWithFar},
        {"Vistaglow_3D_Snow",
         0,
         Clock::Frame,
         Size::Source,
         {T("m_texture", "Texture2"), B("m_visualize", "_Visualize"), F("m_fixDistance", 5, "_FixDistance"),
          F("m_snowNear", 0.08f, "Drop_Near"), F("m_snowFar", 0.55f, "Drop_Far"), F("m_fade", 1, "_Value"),
          F("m_intensity", 1, "_Value2"), F("m_size", 1, "_Value5"), F("m_speed", 0.275f, "_Value4"),
          F("m_snowWithoutObject", 1, "Drop_With_Obj")},
         Passes::Depth},
        {"Vistaglow_AAA_BloodOnScreen",
         1,
         Clock::Frame,
         Size::None,
         {T("m_texture", "_MainTex2"), F("m_blood_On_Screen", 1, "_Value"),
          C("m_blood_Color", {0, 0.7f, 1, 1}, "_Color2"), F("m_blood_Intensify", 0.7f, "_Value2"),
          F("m_blood_Darkness", 0.5f, "_Value3"), F("m_blood_Distortion_Speed", 0.25f, "_Value5"),
          F("m_blood_Fade", 1, "_Value4")}},
        {"Vistaglow_AAA_Blood_Plus", 0, Clock::Frame, Size::None, {T("m_texture", "_MainTex2")}},
        {"Vistaglow_AAA_SuperComputer",
         5,
         Clock::QuarterRender,
         Size::Source,
         {F("m_shapeFormula", 10, "_Value"), F("m_shape", 1, "_Value2"), F("m_borderSize", 1, "_BorderSize"),
          C("m_borderColor", {0, 0.2f, 1, 1}, "_BorderColor"), F("m_spotSize", 2.5f, "_SpotSize"),
          F("m_alphaHexa", 1, "_AlphaHexa"), Split("m_center", 0, 0), F("m_radius", 0.77f, "_Radius")}},
        {"Vistaglow_AAA_SuperHexagon",
         7,
         Clock::Render,
         Size::Source,
         {F("m_alphaHexa", 1, "_AlphaHexa"), F("m_hexaSize", 2.5f, "_Value"), F("m_borderSize", 1, "_BorderSize"),
          C("m_borderColor", {0.75f, 0.75f, 1, 1}, "_BorderColor"), C("m_hexaColor", {0, 0.5f, 1, 1}, "_HexaColor"),
          F("m_spotSize", 2.5f, "_SpotSize"), Split("m_center", 0.5f, 0.5f), F("m_radius", 0.25f, "_Radius")}},
        {"Vistaglow_AAA_WaterDrop",
         9,
         Clock::Render,
         Size::None,
         {T("m_texture", "_MainTex2"), F("m_distortion", 8, "_Distortion"), F("m_sizeX", 1, "_SizeX"),
          F("m_sizey", 0.5f, "_SizeY"), F("m_speed", 1, "_Speed")}},
        {"Vistaglow_Blizzard",
         3,
         Clock::Frame,
         Size::None,
         {T("m_texture", "_MainTex2"), F("m_speed", 1, "_Value"), F("m_size", 1, "_Value2"),
          F("m_fade", 1, "_Value3")}},
        {"Vistaglow_Blur_DitherOffset",
         8,
         Clock::Frame,
         Size::Source,
         {I("m_level", 4, "_Level"), V("m_distance", 30, 0, "_Distance")}},
        {"Vistaglow_Blur_Radial_Fast",
         0,
         Clock::Frame,
         Size::Source,
         {F("m_intensity", 0.125f, "_Value"), F("m_movX", 0.5f, "_Value2"), F("m_movY", 0.5f, "_Value3"),
          F("m_blurWidth", 1, "_Value4")}},
        {"Vistaglow_Broken_Spliter",
         2,
         Clock::Frame,
         Size::Source,
         {F("m_speed", 1, "_Speed"), F("m_posX", 0.5f, "PosX"), F("m_posY", 0.5f, "PosY")}},
        {"Vistaglow_Classic_ThermalVision",
         2,
         Clock::Render,
         Size::Source,
         {F("m_speed", 1, "_Speed"), F("m_fade", 1, "Fade"), F("m_crt", 1, "Crt"), F("m_curve", 1, "Curve"),
          F("m_color1", 1, "Color1"), F("m_color2", 1, "Color2"), F("m_color3", 1, "Color3")}},
        {"Vistaglow_Colors_Adjust_FullColors",
         0,
         Clock::Render,
         Size::Source,
         {Percent("m_red_R", 100, "_Red_R"), Percent("m_red_G", 0, "_Red_G"), Percent("m_red_B", 0, "_Red_B"),
          Percent("m_red_Constant", 0, "_Red_C"), Percent("m_green_R", 0, "_Green_R"),
          Percent("m_green_G", 100, "_Green_G"), Percent("m_green_B", 0, "_Green_B"),
          Percent("m_green_Constant", 0, "_Green_C"), Percent("m_blue_R", 0, "_Blue_R"),
          Percent("m_blue_G", 0, "_Blue_G"), Percent("m_blue_B", 100, "_Blue_B"),
          Percent("m_blue_Constant", 0, "_Blue_C")}},
        {"Vistaglow_Colors_HUE_Rotate", 5, Clock::Frame, Size::Screen, {F("m_speed", 10, "_Speed")}},
        {"Vistaglow_Color_BrightContrastSaturation",
         2,
         Clock::Frame,
         Size::Source,
         {F("m_brightness", 2, "_Brightness"), F("m_saturation", 1.5f, "_Saturation"),
          F("m_contrast", 1.5f, "_Contrast")}},
        {"Vistaglow_Color_Switching", 1, Clock::Render, Size::Source, {I("m_color", 1, "_Distortion")}},
        {"Vistaglow_Distortion_BigFace",
         2,
         Clock::Frame,
         Size::None,
         {F("m_distortion", 2.5f, "_Distortion"), F("m_size", 5, "_Size")}},
        {"Vistaglow_Distortion_Dream2",
         8,
         Clock::Render,
         Size::Source,
         {F("m_distortion", 6, "_Distortion"), F("m_speed", 5, "_Speed")}},
        {"Vistaglow_Distortion_FishEye", 6, Clock::Frame, Size::None, {F("m_distortion", 0.35f, "_Distortion")}},
        {"Vistaglow_Distortion_Wave_Horizontal",
         9,
         Clock::Frame,
         Size::Screen,
         {F("m_waveIntensity", 32, "_WaveIntensity")}},
        {"Vistaglow_Drawing_CellShading",
         3,
         Clock::Render,
         Size::Screen,
         {F("m_edgeSize", 0.1f, "_EdgeSize"), F("m_colorLevel", 4, "_ColorLevel")}},
        {"Vistaglow_Drawing_Manga3", 0, Clock::Frame, Size::None, {F("m_dotSize", 4.72f, "_DotSize")}},
        {"Vistaglow_Drawing_Manga_Flash_Color", 6, Clock::Frame, Size::Source, {}},
        {"Vistaglow_Drawing_Manga_Flash", 2, Clock::Render, Size::Source, Flash()},
        {"Vistaglow_Drawing_Paper2",
         4,
         Clock::Frame,
         Size::None,
         {T("m_texture", "_MainTex2"), C("m_pencilColor", {0, 0.371f, 0.78f, 1}, "_PColor"),
          F("m_pencilSize", 0.0008f, "_Value1"), F("m_pencilCorrection", 0.76f, "_Value2"),
          F("m_intensity", 1, "_Value3"), F("m_speedAnimation", 1, "_Value4"), F("m_cornerLose", 0.85f, "_Value5"),
          F("m_fadePaperToBackColor", 0, "_Value6"), F("m_fadeWithOriginal", 1, "_Value7"),
          C("m_backColor", {1, 1, 1, 1}, "_PColor2")}},
        {"Vistaglow_Drawing_Toon",
         1,
         Clock::Render,
         Size::None,
         {F("m_threshold", 1, "_Distortion"), F("m_dotSize", 1, "_DotSize")}},
        {"Vistaglow_Edge_Edge_filter",
         1,
         Clock::Frame,
         Size::Screen,
         {F("m_redAmplifier", 0, "_RedAmplifier"), F("m_greenAmplifier", 2, "_GreenAmplifier"),
          F("m_blueAmplifier", 0, "_BlueAmplifier")}},
        {"Vistaglow_EyesVision_1", 4, Clock::Render, Size::None, Eyes(0, 0, 0)},
        {"Vistaglow_EyesVision_2", 4, Clock::Render, Size::None, Eyes(1, 2, 1)},
        {"Vistaglow_Fly_Vision",
         5,
         Clock::Frame,
         Size::None,
         {F("m_zoom", 0.25f, "_Value"), F("m_distortion", 0.4f, "_Value2"), F("m_fade", 0.4f, "_Value3"),
          F("m_value4", 1, "_Value4"), T("m_texture", "Texture2")}},
        {"Vistaglow_FX_Glitch1", 4, Clock::Render, Size::Source, {F("m_glitch", 1, "_Glitch")}},
        {"Vistaglow_FX_Hexagon_Black", 0, Clock::Frame, Size::Source, {F("m_value", 1, "_Value")}},
        {"Vistaglow_FX_Screens",
         3,
         Clock::Render,
         Size::Source,
         {F("m_tiles", 8, "_Value"), F("m_speed", 0.25f, "_Value2"), C("m_color", {0, 1, 1, 1}, "_color"),
          F("m_posX", 0, "_Value3"), F("m_posY", 0, "_Value4")}},
        {"Vistaglow_FX_Spot",
         6,
         Clock::Render,
         Size::Source,
         {F("m_radius", 0.2f, "_Radius"), Split("m_center", 0.5f, 0.5f)}},
        {"Vistaglow_Glow_Glow_Color", 5, Clock::Frame, Size::ScreenDivided,
         Glow({F("m_intensity", 2.25f, "_Value2"), C("m_glowColor", {0, 0.7f, 1, 1}, "_GlowColor")}), Passes::Glow},
        {"Vistaglow_Glow_Glow", 6, Clock::Render, Size::ScreenDivided, Glow({F("m_intensity", 0.75f, "_Value2")}),
         Passes::Glow},
        {"Vistaglow_Gradients_ElectricGradient",
         4,
         Clock::Render,
         Size::Source,
         {F("m_switch", 1, "_Value"), F("m_fade", 1, "_Value2")}},
        {"Vistaglow_Light_Rainbow", 4, Clock::Frame, Size::None, {F("m_value", 1.5f, "_Value")}},
        {"Vistaglow_Light_Water",
         3,
         Clock::Render,
         Size::Source,
         {F("m_size", 4, "_Size"), F("m_alpha", 0.07f, "_Alpha"), F("m_distance", 10, "_Distance"),
          Unsent("m_speed", 0.4f)}},
        {"Vistaglow_NightVision5",
         0,
         Clock::Render,
         Size::Source,
         {F("m_fadeFX", 1, "_FadeFX"), F("m_size", 0.37f, "_Size"), F("m_smooth", 0.15f, "_Smooth"),
          F("m_dist", 0.285f, "_Dist")},
         Passes::NightVision},
        {"Vistaglow_Pixelisation_OilPaintHQ", 4, Clock::Frame, Size::Source, {F("m_value", 2, "_Value")}},
        {"Vistaglow_Sweater",
         6,
         Clock::Frame,
         Size::None,
         {T("m_texture", "Texture2"), F("m_fade", 1, "_Fade"), F("m_sweaterSize", 64, "_SweaterSize"),
          F("m_intensity", 1.4f, "_Intensity")}},
        {"Vistaglow_TiledImage", 0, Clock::None, Size::None, TiledImage()},
        {"Vistaglow_TV_Old_Movie_2",
         5,
         Clock::Render,
         Size::Source,
         {F("m_framePerSecond", 15, "_Value"), F("m_contrast", 1, "_Value2"), F("m_burn", 0, "_Value3"),
          F("m_sceneCut", 1, "_Value4"), F("m_fade", 1, "_Fade")}},
        {"Vistaglow_TV_Vignetting", 0, Clock::None, Size::None, Vignetting()},
        {"Vistaglow_Vision_AuraDistortion", 10, Clock::Frame, Size::Source, Aura()},
        {"Vistaglow_Vision_Aura", 1, Clock::Frame, Size::Source, Aura()},
        {"Vistaglow_Vision_Psycho",
         4,
         Clock::Render,
         Size::Source,
         {F("m_holeSize", 0.6f, "_Value"), F("m_holeSmooth", 0.3f, "_Value2"), F("m_color1", 0.2f, "_Value3"),
          F("m_color2", 0.9f, "_Value4")}},
        {"Vistaglow_Vision_Rainbow",
         0,
         Clock::Frame,
         Size::Source,
         {F("m_speed", 1, "_Value"), F("m_posX", 0.5f, "_Value2"), F("m_posY", 0.5f, "_Value3"),
          F("m_colors", 0.5f, "_Value4"), F("m_vision", 0.5f, "_Value5")}},
    };
    // The flash's coloured copy, and the twelve blood stains of the plus one, follow the same patterns.
    for (FilterRecipe& recipe : table) {
        // The entry is recognised by its full name. Renaming it in the list above without changing
        // it here would leave the recipe with an empty parameter list, and nothing would report
        // it.
        if (recipe.name == "Vistaglow_Drawing_Manga_Flash_Color") {
            recipe.parameters = Flash();
            // The colour goes in as the second parameter, which gives size, colour, speed, the two
            // positions and intensity: six in all. The insertion point exists because `Flash`
            // returns five.
            recipe.parameters.insert(recipe.parameters.begin() + 1, C("m_color", {0, 0.7f, 1, 1}, "Color"));
        }
        // Here the parameters are added to and not replaced: the texture from the list stays
        // first, then come twelve stains and the light reflection, fourteen in all.
        if (recipe.name == "Vistaglow_AAA_Blood_Plus") {
            static const char* const kStains[] = {"m_blood_1", "m_blood_2",  "m_blood_3",  "m_blood_4",
                                                  "m_blood_5", "m_blood_6",  "m_blood_7",  "m_blood_8",
                                                  "m_blood_9", "m_blood_10", "m_blood_11", "m_blood_12"};
            // Paired with the stain names by index, one number ahead of them: `m_blood_1` goes
            // with `_Value2` and `m_blood_12` with `_Value13`. The plain `_Value` is left for the
            // light reflection.
            static const char* const kValues[] = {"_Value2", "_Value3", "_Value4",  "_Value5",  "_Value6",  "_Value7",
                                                  "_Value8", "_Value9", "_Value10", "_Value11", "_Value12", "_Value13"};
            // Only the first stain is preset to 1; the other eleven start at 0. The bound must
            // stay equal to the length of both arrays, since a larger one would read past their
            // ends.
            for (int i = 0; i < 12; ++i) recipe.parameters.push_back(F(kStains[i], i == 0 ? 1 : 0, kValues[i]));
            recipe.parameters.push_back(F("m_lightReflect", 0.5f, "_Value"));
        }
    }
    return table;
}

}  // namespace

// The span refers to the static table and copies nothing. It stays valid until the program's
// statics are destroyed, as the vector is constant and so cannot grow and move its elements.
std::span<const FilterRecipe> FilterRecipe::All() {
    // Built when the first call gets here, and once only, even if several threads arrive together:
    // the language guarantees that for a local static. Later calls just return the view.
    static const std::vector<FilterRecipe> table = BuildTable();
    return table;
}

// Gives a pointer into the shared table, which the caller must not free, or null when no recipe
// has that name, so the result needs a check before use. Each call walks the list from the front,
// so code that needs a recipe often can keep the pointer.
const FilterRecipe* FilterRecipe::Find(std::string_view name) {
    const std::span<const FilterRecipe> all = All();
    // Compares whole names, with case: `Vistaglow_Vision_Aura` passes over
    // `Vistaglow_Vision_AuraDistortion`, which stands before it in the table. If two entries had
    // the same name, the first would hide the second.
    const auto found = std::ranges::find(all, name, &FilterRecipe::name);
    return found == all.end() ? nullptr : &*found;
}

}  // namespace Selfie
