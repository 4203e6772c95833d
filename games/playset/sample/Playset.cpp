#include <cmath>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "frameworks/appshell/sample/ShellScenes.h"
#include "platform/render/TextLayout.h"
#include "platform/scene/Layers.h"
#include "tools/content/Graph.h"
#include "tools/content/Particles.h"
#include "tools/content/Rig2D.h"
#include "tools/content/Samples.h"
#include "tools/content/Scenery.h"
#include "tools/content/Widgets.h"

namespace samples {
namespace {

using namespace content;

using shell::kPrefix;
using shell::TypeOf;
constexpr engine::Vec2 kMenuScreen{720, 720};
/// A corner button's place: in from the screen's side, which a child's finger slips off, and just below its top.
constexpr engine::Vec2 kFromTheLeftCorner{40, -20}, kFromTheRightCorner{-40, -20};
constexpr float kCornerButtonsApart = 20;
constexpr int kBackdropLayer = -5;  ///< Behind the playset's three sorting layers.

/// The carousel's background: the brand's top colour at the top, its bottom colour at the bottom.
constexpr std::string_view kSplitToning = R"(#pragma blend alpha
uniform vec4 _SplitToningHighlightsColor = vec4(1.0, 1.0, 1.0, 1.0);
uniform vec4 _SplitToningShadowsColor = vec4(1.0, 1.0, 1.0, 1.0);
vec4 Shade(Surface s) {
    return mix(_SplitToningHighlightsColor, _SplitToningShadowsColor, s.uv.y);
}
)";

/// Boards, white to take a room's colour, for the floor that shows below a room held upright. Picture units are
/// pixels from its middle, y up. They are painted at the size they are drawn, as wide as a room and as deep as what
/// shows below it, so that their seams and staggered ends stay a board apart across every screen.
constexpr engine::Vec2 kPlanksSize{1200, 550};
constexpr float kPlanksPixelsPerUnit = 50;
Picture Planks() {
    constexpr float kBoard = 22, kSeam = 2, kJoint = 90;
    constexpr auto kSeamColour = engine::Color{0.8f, 0.8f, 0.8f, 1};
    Picture planks(static_cast<int>(kPlanksSize.x), static_cast<int>(kPlanksSize.y), kWhite);
    int row = 0;
    for (float top = kPlanksSize.y / 2; top > -kPlanksSize.y / 2; top -= kBoard, ++row) {
        planks.Box({0, top - kBoard}, {kPlanksSize.x, kSeam}, kSeamColour);
        // The boards' ends are staggered from row to row, as boards are laid.
        for (float x = -kPlanksSize.x / 2 + (row % 2 ? kJoint / 2 : 0); x < kPlanksSize.x / 2; x += kJoint) {
            planks.Box({x, top - kBoard / 2}, {kSeam, kBoard}, kSeamColour);
        }
    }
    return planks;
}

/// A lawn, white to take the park's green, for the ground that shows below the park held upright: rows of grass tufts,
/// each a little off the row's line. It is painted as the boards are, at about the size it is drawn, so that the tufts
/// keep sharp edges; in picture pixels, a tuft is 35 high.
Picture Lawn() {
    constexpr float kRowsApart = 90, kTuftsApart = 150, kTuftHeight = 35, kBlade = 5, kLean = 11, kStray = 2.5f;
    constexpr auto kTuftColour = engine::Color{0.8f, 0.8f, 0.8f, 1};
    Picture lawn(static_cast<int>(kPlanksSize.x), static_cast<int>(kPlanksSize.y), kWhite);
    int tuft = 0;
    for (float y = kPlanksSize.y / 2 - kRowsApart / 2; y > -kPlanksSize.y / 2; y -= kRowsApart) {
        const float shift = tuft % 2 ? kTuftsApart / 2 : 0;
        for (float x = -kPlanksSize.x / 2 + shift; x < kPlanksSize.x / 2; x += kTuftsApart, ++tuft) {
            // A step of a few pixels this way or that, the same on every build.
            const engine::Vec2 foot{x + kStray * static_cast<float>(tuft * 7 % 11 - 5),
                                    y + kStray * static_cast<float>(tuft * 5 % 7 - 3)};
            for (const float lean : {-kLean, 0.f, kLean})
                lawn.Line(
                    {foot + engine::Vec2{lean / 2, 0}, foot + engine::Vec2{lean, kTuftHeight - std::abs(lean) / 2}},
                    kTuftColour, kBlade);
        }
    }
    return lawn;
}

// Every room's wall and floor run 24 units across, as far as the widest phone held sideways sees (22.2 units at
// 2400x1080), though its things stand within the middle 18: no screen shows the room's side, and a thing dropped at
// a screen's edge lands on the floor. A narrower screen pans across the whole.
constexpr float kRoomWidth = 24;
constexpr float kRoomPixelsPerUnit = 100;
constexpr int kRoomPixels = static_cast<int>(kRoomWidth * kRoomPixelsPerUnit);

/// An emoji moved down in its square until what it draws meets the square's foot, where the font leaves a clear band:
/// a prop drawn so stands on what its picture's foot is set on, not over it.
Picture StandingEmoji(std::string_view emoji, int size) {
    const Picture drawn = Emoji(emoji, size);
    const engine::Bytes pixels = drawn.ToRgba();
    const auto rowIsClear = [&](int row) {
        for (int column = 0; column < size; ++column)
            if (pixels.at((static_cast<std::size_t>(row) * size + column) * 4 + 3) != 0) return false;
        return true;
    };
    int clearRows = 0;
    while (clearRows < size && rowIsClear(size - 1 - clearRows)) ++clearRows;
    return Picture(size, size).Draw(drawn, {0, -static_cast<float>(clearRows)});
}

/// The park's backdrop: sky over a garden wall of warm bricks, on whose face its doors, drawing board and picture frame
/// hang, and a strip of grass at its foot. In picture pixels from the middle, 100 to a unit; the wall rises from the
/// grass to just under the low clouds.
Picture ParkWall() {
    constexpr float kGrassTop = -160, kWallTop = 370, kCourse = 40, kBrick = 120, kMortar = 5, kCoping = 26;
    constexpr engine::Color kBricks = engine::Color::Hex(0xE0A07C), kMortarColour = engine::Color::Hex(0xF3DCC6);
    constexpr engine::Color kCopingColour = engine::Color::Hex(0xB8735A);
    const float width = static_cast<float>(kRoomPixels);
    Picture wall = Backdrop(kSky, kWhite, kRoomPixels, 1000);
    wall.Box({0, (kGrassTop + kWallTop) / 2}, {width, kWallTop - kGrassTop}, kMortarColour);
    // Each course of bricks lies half a brick along from the one under it, as bricks are laid.
    int course = 0;
    for (float foot = kGrassTop; foot < kWallTop - kCoping; foot += kCourse, ++course) {
        const float shift = course % 2 == 0 ? 0 : kBrick / 2;
        for (float x = -width / 2 - shift; x < width / 2; x += kBrick)
            wall.Box({x + kBrick / 2, foot + kCourse / 2}, {kBrick - kMortar, kCourse - kMortar}, kBricks, 3);
    }
    wall.Box({0, kWallTop - kCoping / 2}, {width, kCoping}, kCopingColour, 6);
    return wall.Box({0, -330}, {width, 340}, kGreen);
}

/// Where the shut and the open oven door lie in their pictures, in pixels from the picture's middle.
constexpr engine::Vec2 kShutDoorAt{0, -20}, kShutDoorSize{236, 206};
constexpr engine::Vec2 kOpenDoorAt{0, -128}, kOpenDoorSize{236, 36};

/// The brands' pictures on the carousel are painted from shapes, as large as the tallest screen shows them, and stand
/// two world units across.
constexpr int kBrandPictureSize = 512;
constexpr float kBrandPicturePixelsPerUnit = kBrandPictureSize / 2.0f;

Picture CakePicture() {
    Picture cake(kBrandPictureSize, kBrandPictureSize);
    cake.Ellipse({0, -195}, {450, 56}, kWhite);
    cake.Box({0, -110}, {380, 150}, kCream, 30).Box({0, -50}, {380, 40}, kPink, 20);
    cake.Box({0, 40}, {280, 120}, kCream, 26).Box({0, 92}, {280, 36}, kPink, 18);
    for (const float x : {-70.f, 0.f, 70.f}) {
        cake.Box({x, 160}, {22, 80}, kBlue, 8).Ellipse({x, 222}, {26, 40}, kOrange);
        cake.Disc({x - 35, 118}, 20, kRed);
    }
    return cake;
}

Picture ClinicPicture() {
    constexpr auto kWall = engine::Color::Hex(0xF4F7FA);
    Picture clinic(kBrandPictureSize, kBrandPictureSize);
    clinic.Box({0, -40}, {360, 360}, kWall, 18).Frame({0, -40}, {360, 360}, kGrey, 8, 18);
    for (const float x : {-110.f, 0.f, 110.f})
        for (const float y : {70.f, -20.f}) clinic.Box({x, y}, {70, 54}, kSky, 8);
    clinic.Box({0, -160}, {90, 120}, kBlue, 10);
    clinic.Box({0, 185}, {130, 130}, kWhite, 20).Frame({0, 185}, {130, 130}, kRed, 8, 20);
    clinic.Box({0, 185}, {86, 26}, kRed, 6).Box({0, 185}, {26, 86}, kRed, 6);
    return clinic;
}

Picture SlidePicture() {
    Picture slide(kBrandPictureSize, kBrandPictureSize);
    slide.Box({0, -225}, {480, 24}, kGreen, 12);
    for (const float x : {-190.f, -120.f}) slide.Box({x, -30}, {16, 380}, kGrey, 6);
    for (float y = -160; y <= 120; y += 70) slide.Box({-155, y}, {70, 12}, kGrey, 4);
    slide.Box({-130, 165}, {120, 22}, kRed, 8);
    slide.Line({{-80, 160}, {30, 40}, {140, -110}, {220, -200}}, kBlue, 46);
    slide.Line({{-80, 160}, {30, 40}, {140, -110}, {220, -200}}, kSky, 14);
    return slide;
}

void AddArt(Bundle& shared) {
    shell::AddShellArt(shared);
    shared.Add("bakery_wall", Backdrop(kCream, kPink, kRoomPixels, 1000).Box({0, -330}, {kRoomPixels, 340}, kBrown));
    shared.Add("floor", Picture(kRoomPixels, 200).Box({}, {kRoomPixels, 200}, engine::Color::Hex(0xC99B73)));
    shared.Add("oven", Picture(300, 300)
                           .Box({}, {300, 300}, kGrey, 24)
                           .Box({0, -20}, {230, 200}, kInk, 16)
                           .Disc({-90, 120}, 12, kRed)
                           .Disc({-50, 120}, 12, kYellow));
    // The door covers the oven's mouth; open, it hangs down in front of it.
    shared.Add("door_closed", Picture(300, 300)
                                  .Box(kShutDoorAt, kShutDoorSize, engine::Color::Hex(0x6B7785), 16)
                                  .Box({-20, -10}, {150, 110}, engine::Color::Hex(0xFFB74D), 12)
                                  .Box({100, -20}, {24, 150}, kInk, 10));
    shared.Add("door_open", Picture(300, 300).Box(kOpenDoorAt, kOpenDoorSize, engine::Color::Hex(0x6B7785), 10));
    shared.Add("dough", Emoji("🥟", 100)).Add("apple", Emoji("🍎", 100));
    shared.Add("pie", Emoji("🥧", 110)).Add("bread", Emoji("🍞", 110)).Add("cupcake", Emoji("🧁", 100));
    shared.Add("gift_box", Emoji("🎁", 120)).Add("cake_box", Emoji("📦", 120));
    shared.Add("counter", Picture(240, 40).Box({}, {240, 40}, kBlue, 8));
    shared.Add("shelf", Picture(300, 40).Box({}, {300, 40}, kBrown, 8));
    shared.Add("ground", Picture(400, 60).Box({}, {400, 60}, kGreen, 20));
    const Json brandPicture = {{"pixelsPerUnit", kBrandPicturePixelsPerUnit}};
    shared.Add("cake", CakePicture(), brandPicture)
        .Add("hospital", ClinicPicture(), brandPicture)
        .Add("slide", SlidePicture(), brandPicture);
    shared.Add("clear", Picture(4, 4))
        .Add("patch", Picture(4, 4, kWhite))
        .Add("planks", Planks(), {{"pixelsPerUnit", kPlanksPixelsPerUnit}})
        .Add("lawn", Lawn(), {{"pixelsPerUnit", kPlanksPixelsPerUnit}});
    shared.Add("crown", Emoji("👑", 90));
    shared.Add("cloud", Emoji("☁️", 180)).Add("cloud_small", Emoji("☁️", 90));
    shared.Add("glasses", Emoji("🕶️", 80));
    shared.Add("lollipop", Emoji("🍭", 60));
    shared.Add("basket", Emoji("🧺", 170));
    shared.Add("wardrobe", Picture(130, 130).Disc({}, 63, kPink).Emoji("👗", {}, 80));
    shared.Add("bubble", Picture(140, 140).Disc({}, 68, kSky).Ring({}, 66, kBlue, 6));
    shared.Add("panel_closed", Picture(130, 130).Disc({}, 63, kYellow).Emoji("🐾", {}, 80));
    shared.Add("panel_open", Picture(130, 130).Disc({}, 63, kOrange).Emoji("🐾", {}, 80));
    // Where a friend's bubble stands, and where a friend brought back goes: seen once every friend is out.
    shared.Add("panel_home", Picture(150, 150).Ring({}, 66, kOrange, 8).Emoji("🏠", {}, 80));
    shared.Add("carousel_backdrop", Backdrop(kWhite, kWhite, 400, 400));
    shared.Add("juice_jug", Emoji("🧃", 100)).Add("pot", Emoji("🍲", 120)).Add("carrot", Emoji("🥕", 90));
    shared.Add("glass", Picture(80, 110).Box({}, {80, 110}, engine::Color{0.75f, 0.9f, 1, 0.8f}, 14));
    shared.Add("glass_juice", Picture(80, 110).Box({0, -12}, {64, 74}, kOrange, 10));
    shared.Add("pot_stew", Picture(120, 120).Emoji("🥕", {14, 34}, 54));
    for (const auto& [name, colour] : {std::pair{"balloon_red", kRed}, std::pair{"balloon_blue", kSky}}) {
        shared.Add(name,
                   Picture(90, 130).Box({0, -38}, {4, 54}, kInk).Disc({0, 22}, 42, colour).Disc({-14, 38}, 9, kWhite));
    }
    shared.Add("balloon_rail", Picture(180, 30).Box({}, {180, 22}, kGreen, 10));
    shared.Add("pop", Noise(0.15f));
    shared.Add("clinic_wall", Backdrop(kWhite, kSky, kRoomPixels, 1000).Box({0, -330}, {kRoomPixels, 340}, kTeal));
    shared.Add("doctor_table", Picture(340, 120)
                                   .Box({0, 30}, {340, 40}, kWhite, 12)
                                   .Box({-140, -30}, {20, 90}, kGrey)
                                   .Box({140, -30}, {20, 90}, kGrey));
    shared.Add("board_frame", Picture(240, 240).Box({}, {240, 240}, kTeal, 24).Box({}, {208, 208}, kWhite, 16));
    shared.Add("board_cross", Picture(200, 200).Box({}, {44, 130}, kRed, 6).Box({}, {130, 44}, kRed, 6));
    shared.Add("stethoscope", Emoji("🩺", 90)).Add("thermometer", Emoji("🌡️", 90)).Add("pup", Emoji("🐶", 110));
    shared.Add("build_up", Sweep(300, 700, 1.5f)).Add("cut_off", Sweep(500, 200, 0.2f));
    // The beam lies just under where the pans rest level, at the picture's centre.
    shared.Add("scale_post", Picture(220, 200)
                                 .Box({0, -60}, {24, 100}, kGrey, 6)
                                 .Box({0, -20}, {200, 16}, kGrey, 6)
                                 .Box({0, -96}, {90, 8}, kGrey, 4));
    shared.Add("scale_pan", Picture(100, 30).Box({}, {100, 24}, kYellow, 10));
    shared.Add("dispenser", Picture(150, 200)
                                .Box({}, {150, 200}, kWhite, 18)
                                .Box({0, 40}, {110, 60}, kSky, 10)
                                .Box({0, -25}, {30, 30}, kGrey, 6));
    shared.Add("med_cup", Picture(60, 70).Box({}, {60, 70}, engine::Color{0.9f, 0.9f, 0.95f, 1}, 10));
    shared.Add("med_cup_full", Picture(60, 70).Box({0, -6}, {48, 46}, kPink, 8));
    shared.Add("tool_hum", Tone(520, 0.6f)).Add("tool_done", Melody({0, 7}, 0.1f));
    shared.Add("park_wall", ParkWall());
    shared.Add("slide_big", Picture(400, 300)
                                .Line({{-170, -150}, {-170, 140}}, kGrey, 10)
                                .Line({{-110, -150}, {-110, 140}}, kGrey, 10)
                                .Line({{-170, 60}, {-110, 60}}, kGrey, 8)
                                .Line({{-170, -20}, {-110, -20}}, kGrey, 8)
                                .Line({{-170, -100}, {-110, -100}}, kGrey, 8)
                                .Box({-140, 125}, {90, 18}, kRed, 6)
                                .Polygon({{-100, 135}, {-90, 105}, {195, -150}, {170, -150}, {-120, 115}}, kYellow)
                                .Line({{-100, 130}, {185, -140}}, kOrange, 8));
    shared.Add(
        "park_door",
        Picture(120, 180).Box({}, {120, 180}, kBrown, 12).Box({}, {96, 156}, kOrange, 8).Disc({32, 0}, 9, kYellow));
    shared.Add("park_door_open", Picture(120, 180).Box({}, {120, 180}, kBrown, 12).Box({}, {96, 156}, kInk, 8));
    shared.Add("stage_home", Picture(260, 40).Box({}, {260, 40}, kPink, 12));
    shared.Add("stage_a", Picture(260, 40).Box({}, {260, 40}, kSky, 12));
    shared.Add("stage_b", Picture(260, 40).Box({}, {260, 40}, kYellow, 12));
    shared.Add("sunflower", StandingEmoji("🌻", 90))
        .Add("duck", StandingEmoji("🦆", 90))
        .Add("kite", StandingEmoji("🪁", 90));
    shared.Add("platform_hum", Sweep(300, 150, 0.5f));
    shared.Add("car_back", Picture(300, 170)
                               .Box({0, 10}, {280, 90}, kRed, 26)
                               .Box({-20, 62}, {150, 50}, kRed, 20)
                               .Disc({-85, -45}, 30, kInk)
                               .Disc({85, -45}, 30, kInk));
    shared.Add("car_front", Picture(300, 170).Box({20, 0}, {180, 50}, kOrange, 14).Disc({125, 20}, 12, kYellow));
    shared.Add("board_back", Picture(320, 200).Box({}, {320, 200}, kBrown, 16).Box({}, {300, 180}, kWhite, 10));
    shared.Add("board_star", Picture(300, 180).Star({0, 0}, 70, engine::Color{0, 0, 0, 0.12f}));
    shared.Add("brush", Picture(40, 40).Disc({}, 18, kWhite));
    shared.Add("picture_frame", Picture(180, 180).Box({}, {180, 180}, kOrange, 14).Box({}, {150, 150}, kCream, 8));
    shared.Add("ball", Emoji("⚽", 80)).Add("whee", Sweep(400, 900, 0.4f)).Add("bump", Noise(0.2f));
    shared.Add("crate", Picture(150, 110).Box({}, {150, 110}, kBrown, 12).Box({0, 8}, {96, 64}, kCream, 10));
}

/// Bunting across the carousel's sky: pennants on a cord that sags between pins. Two strings of it hang one above the
/// other between the Back button and the pictures, so that no band of the sky is bare; the lower one's swags are half
/// a swag along, and each string is wide enough to reach both sides of the widest screen held sideways.
constexpr float kBuntingWidth = 30, kSwag = 6;  // units
constexpr float kBuntingPixelsPerUnit = 100;
constexpr engine::Vec2 kBuntingAt{0, 2.85f}, kLowBuntingAt{kSwag / 2, 1.4f};
Picture Bunting() {
    // In picture pixels.
    constexpr float kPixels = kBuntingWidth * kBuntingPixelsPerUnit, kHeight = 100,
                    kSwagPixels = kSwag * kBuntingPixelsPerUnit;
    constexpr float kSag = 28, kTop = kHeight / 2 - 8, kCord = 6;
    constexpr float kPennantsApart = 100, kPennantWidth = 76, kPennantHeight = 64;
    constexpr engine::Color kPennants[] = {kRed, kYellow, kBlue, kGreen, kOrange, kPurple};
    Picture bunting(static_cast<int>(kPixels), static_cast<int>(kHeight));
    const auto cordAt = [&](float x) {
        // Each swag hangs lowest at its middle, pinned at its ends.
        const float along = std::fmod(x + kPixels / 2, kSwagPixels) / kSwagPixels;
        return kTop - kSag * 4 * along * (1 - along);
    };
    std::vector<engine::Vec2> cord;
    for (float x = -kPixels / 2; x <= kPixels / 2; x += 10) cord.push_back({x, cordAt(x)});
    int pennant = 0;
    for (float x = -kPixels / 2 + kPennantsApart / 2; x < kPixels / 2; x += kPennantsApart, ++pennant) {
        const float y = cordAt(x);
        bunting.Polygon({{x - kPennantWidth / 2, y}, {x + kPennantWidth / 2, y}, {x, y - kPennantHeight}},
                        kPennants[pennant % std::size(kPennants)]);
    }
    bunting.Line(cord, kBrown, kCord);
    return bunting;
}

/// One brand's diorama: its picture on a strip of ground, as one piece that the carousel moves.
Node Diorama(const std::string& name, const std::string& picture, const std::string& label, engine::Color top,
             engine::Color bottom, const std::string& level) {
    Node root(name + "Diorama");
    root.With("SortingGroup")
        .With(TypeOf("IPDiorama"), {{"m_level", level},
                                    {"m_playsetName", name},
                                    {"m_ipBGM", "@" + name + "Music"},
                                    {"TopColor", top},
                                    {"BottomColor", bottom},
                                    {"ParentPiece", "Piece"},
                                    {"m_groundPiece", "Ground:SpriteRenderer"}});
    Node& piece = root.Add("Piece");
    piece.Add(WorldSprite("Ground", "ground")).At(0, -1.8f);
    // The picture stands on the ground, with no band of bare sky between them.
    piece.Add(WorldSprite(name + "Picture", picture, 1)).At(0, -0.6f);
    // The name stands just under the ground, clear of the Play button below it at every shape.
    piece.Add(WorldText(name + "Name", label, 0.5f)).At(0, -2.45f);
    return root;
}

/// The carousel sizes its backdrop to 1.05 of the view's width and 0.875 of its height; drawn this much larger, it
/// covers the whole view, with no band of sky above or below it.
constexpr float kBackdropScale = 1.2f;
/// The Play button stands this share of the screen's height above its foot, under the brand's name.
constexpr float kPlayButtonRise = 1.0f / 16;

void AddCarousel(Game& game, const Bundle& shared) {
    Bundle& bundle = game.AddBundle(std::string(kPrefix) + "playsets").DependsOn(shared);
    // Each brand has its own tune while the carousel shows it.
    bundle.Add("BakeryMusic", Music(4, 1)).Add("ClinicMusic", Music(4, 2)).Add("ParkMusic", Music(4, 3));
    bundle.AddTemplate(Diorama("Bakery", "cake", "Bakery", kPink, kCream, "Bakery"));
    bundle.AddTemplate(Diorama("Clinic", "hospital", "Clinic", kTeal, kSky, "Clinic"));
    bundle.AddTemplate(Diorama("Park", "slide", "Park", kGreen, kYellow, "Park"));
    bundle.AddData("dioramas", TypeOf("IP_Dioramas"),
                   {{"IPDiorama", Json::Array({"@BakeryDiorama", "@ClinicDiorama", "@ParkDiorama"})}});

    Scene& scene = bundle.AddScene("Playsets");
    scene.Add(Camera2D(5, kSky));
    const std::string toning = AddMaterial(bundle, "split_toning", AddShader(bundle, "SplitToning", kSplitToning));
    const Json backdrop = {{"sortingLayer", kBackdropLayer}, {"material", toning}};
    scene.Add(WorldSprite("Background", "carousel_backdrop", 0, backdrop)).Scaled(kBackdropScale);
    bundle.Add("bunting", Bunting(), {{"pixelsPerUnit", kBuntingPixelsPerUnit}});
    for (const auto& [name, at] : {std::pair{"Bunting", kBuntingAt}, std::pair{"LowBunting", kLowBuntingAt}})
        scene.Add(WorldSprite(name, "bunting", 1, {{"sortingLayer", kBackdropLayer}})).At(at.x, at.y);
    scene.Add("Music").With("AudioSource", {{"loop", true}});
    scene.Add("Carousel")
        .With(TypeOf("IPSelect"), {{"m_titleScene", "Title"},
                                   {"m_edgeTapPercentage", 0.1f},
                                   {"m_snapDistancePercentage", 0.2f},
                                   {"m_bgmPlayer", "Music"},
                                   {"m_mainCamera", "Main Camera"},
                                   {"m_playButton", "Enter:Button"},
                                   {"m_ipList", "@dioramas"},
                                   {"m_background", "Background"}});
    Node& canvas = scene.Add(ui::Canvas("Canvas", kMenuScreen));
    canvas.Add(ui::Button("Enter", "Play", {}, kGreen)).Anchor(0.5f, kPlayButtonRise).Pivot(0.5f, 0).At(0, 12);
    canvas.Add(ui::Button("Back", "Back", Call("Carousel", "GoToTitleScreen"), kOrange))
        .Anchor(0, 1)
        .Pivot(0, 1)
        .At(kFromTheLeftCorner);
}

/// A hat that any character may wear; the shared props hold it, and a character's saved hat is a copy of it.
Node Crown() {
    Node crown("Crown");
    crown.With("SpriteRenderer", {{"sprite", "crown"}})
        .With("BoxCollider2D", {{"size", engine::Vec2{0.8f, 0.6f}}})
        .With("Rigidbody2D", {{"freezeRotation", true}})
        .With(TypeOf("TransformMovable"), {{"m_standingPoint", engine::Vec2{0, -0.3f}}})
        .With(TypeOf("SimplePropData"), {{"m_propName", "Crown"}, {"m_wearableType", 2}, {"m_propSize", 1}})
        .With(TypeOf("FerritObject"));
    return crown;
}

/// Food a child can carry, drop in the oven, or put on the shelf.
Node Food(const std::string& name, const std::string& sprite, float size) {
    Node food(name);
    food.With("SpriteRenderer", {{"sprite", sprite}})
        .With("BoxCollider2D", {{"size", engine::Vec2{size, size}}})
        .With("Rigidbody2D", {{"freezeRotation", true}})
        .With("Playset.TransformMovable", {{"m_standingPoint", engine::Vec2{0, -size / 2}}})
        .With("Playset.SimplePropData",
              {{"m_propName", name}, {"m_isEdible", true}, {"m_isHoldable", true}, {"m_propSize", 1}})
        .With("Playset.EdibleObject")
        .With("Playset.DefaultTapTween", {{"m_tweenType", 1}})
        .With("Playset.FerritObject");
    return food;
}

/// A balloon on a string. Held in both of a character's paws, balloons lift it; high up for long enough they pop,
/// and the character falls back.
Node Balloon(Bundle& bundle, const std::string& name, const std::string& sprite, engine::Color burst) {
    Node balloon(name);
    const Json onlyWithAnother = Call(name, "PlayEventsIfOtherTargetsContain", "balloon");
    balloon.With("SpriteRenderer", {{"sprite", sprite}})
        .With("BoxCollider2D", {{"size", engine::Vec2{0.8f, 1.2f}}, {"offset", engine::Vec2{0, 0.05f}}})
        .With("Rigidbody2D", {{"freezeRotation", true}})
        .With("Playset.TransformMovable", {{"m_standingPoint", engine::Vec2{0, -0.6f}}})
        .With("Playset.SimplePropData", {{"m_propName", name}, {"m_isHoldable", true}, {"m_propSize", 1}})
        .With("AudioSource")
        .With("Playset.BalloonHeldEvents",
              {{"m_balloonPopHeight", -0.2f},  // Low enough that a grown Pim still shows whole up there sideways.
               {"m_spriteRenderer", name + ":SpriteRenderer"},
               {"m_audioSource", name + ":AudioSource"},
               {"m_popSFX", "pop"},
               {"m_respondToAcceptEvent",
                Json{{"m_events", Json::Array({onlyWithAnother, Call(name, "FloatCharacter", false)})}}},
               {"m_respondToDetachEvent", Json{{"m_events", Json::Array({Call(name, "EndFloatCharacter")})}}}})
        .With("Playset.FerritObject");
    balloon.Add(ParticleBurst(bundle, name + "Pop", burst, 1, {{"playOnEnable", false}}));
    return balloon;
}

/// A glass that shows juice poured into it from the jug; held at a mouth, it is drunk and shows empty again.
Node Glass() {
    Node glass("Glass");
    glass.With("SortingGroup")
        .With("SpriteRenderer", {{"sprite", "glass"}})
        .With("BoxCollider2D", {{"size", engine::Vec2{0.8f, 1.1f}}})
        .With("Rigidbody2D", {{"freezeRotation", true}})
        .With("Playset.TransformMovable", {{"m_standingPoint", engine::Vec2{0, -0.55f}}})
        .With("Playset.SimplePropData",
              {{"m_propName", "Glass"}, {"m_isEdible", true}, {"m_isHoldable", true}, {"m_propSize", 1}})
        .With("Playset.FillableContents",
              {{"m_stayActionRequirements",
                Json::Array({Json{
                    {"Requirements", Json::Array({"juice"})},
                    {"FillActions", Json{{"m_events", Json::Array({Call("GlassJuice", "SetActive", true)})}}},
                    {"UnFillActions", Json{{"m_events", Json::Array({Call("GlassJuice", "SetActive", false)})}}}}})}})
        .With("Playset.DrinkableHoverCallback", {{"m_liquidParticle", "Juice"}})
        .With("Playset.FerritObject");
    glass.Add(WorldSprite("GlassJuice", "glass_juice", 1)).Inactive();
    return glass;
}

/// A carrot: whoever eats it grows to twice its size, once.
Node Carrot() {
    Node carrot = Food("Carrot", "carrot", 0.9f);
    carrot.With("Playset.EatingEvents")
        .Set("Playset.EdibleObject",
             {{"m_eatingEvents",
               Json::Array({Json{{"m_events", Json::Array({Call("Carrot", "GrowEvent")})}, {"m_eventLength", 1}}})}});
    return carrot;
}

/// A box that the wrapping counter puts a treat in; a tap opens it.
Node GiftBox(const std::string& name, const std::string& sprite) {
    Node box(name);
    box.With("SpriteRenderer", {{"sprite", sprite}})
        .With("BoxCollider2D", {{"size", engine::Vec2{1.1f, 1.1f}}})
        .With("Rigidbody2D", {{"freezeRotation", true}})
        .With("Playset.TransformMovable", {{"m_standingPoint", engine::Vec2{0, -0.55f}}})
        .With("Playset.SimplePropData", {{"m_propName", name}, {"m_isHoldable", true}, {"m_propSize", 1}})
        .With("Playset.WrappedElement", {{"m_revealParticle", "TapScreenParticle"}})
        .With("Playset.FerritObject");
    return box;
}

constexpr engine::Color kFur = engine::Color::Hex(0xC98B5A);

void AddPimArt(Bundle& bundle) {
    bundle.Add("pim_head", Picture(140, 140).Disc({-48, 46}, 22, kFur).Disc({48, 46}, 22, kFur).Emoji("🐻", {}, 130));
    bundle.Add("pim_body", Picture(120, 130).Box({}, {120, 130}, kOrange, 40).Box({0, -20}, {70, 50}, kCream, 20));
    bundle.Add("pim_legs", Picture(110, 60).Box({-28, 0}, {40, 60}, kBrown, 16).Box({28, 0}, {40, 60}, kBrown, 16));
    bundle.Add("pim_arm", Picture(50, 30).Box({}, {50, 30}, kFur, 14));
    bundle.Add("pim_paw", Picture(40, 40).Disc({}, 19, kFur));
    bundle.Add("pim_face", Emoji("🐻", 128));
    bundle.Add("pim_tuft", Picture(50, 30).Disc({-10, 0}, 12, kBrown).Disc({10, 4}, 12, kBrown));
    bundle.Add("pim_body_chef", Picture(120, 130).Box({}, {120, 130}, kWhite, 40).Box({0, -20}, {70, 50}, kRed, 20));
    AddSpriteLibrary(bundle, "pim_parts",
                     {{"Body", "pim body default", "pim_body"}, {"Body", "pim body chef", "pim_body_chef"}});
}

/// Where each paw's reach target rests, from Pim's feet: out to the side and a little below the shoulder.
/// `side` is -1 for the right arm, which is on the viewer's left.
engine::Vec3 HandRest(float side) { return {1.15f * side, 1.15f, 0}; }

/// The body's poses hold both paws' reach targets at rest. A paw blends from there to a finger that brings it
/// something, and back again when the finger goes, as after food it held out is eaten.
Clip WithHandsAtRest(Clip pose) {
    return pose.On("RightTarget").Set("localPosition", HandRest(-1)).On("LeftTarget").Set("localPosition", HandRest(1));
}

/// Pim's reactions: the body's pose on the first layer, one-off reactions on the second, the mouth on the third.
std::string PimGraph(Bundle& bundle) {
    Graph graph("PimReactions");
    graph.Fade(0.1f);
    graph.State("Pim idle", WithHandsAtRest(Clip::Pulse(2.4f, 1.03f, "Body").Loop()))
        .State("Pim sit", WithHandsAtRest(Clip::Still()));
    graph.Layer("Reactions");
    graph.State("Pim calm", Clip::Still());
    graph.State("Pim laugh", Clip::Wiggle(0.8f, 12, "Head")).Then("Pim calm");
    graph.State("Pim surprise", Clip::Pulse(0.5f, 1.2f, "Head")).Then("Pim calm");
    graph.State("Pim eat", Clip::Pulse(0.6f, 1.1f, "Head")).Then("Pim calm");
    graph.Layer("Mouth");
    graph.State("Pim no overlay", Clip::Still()).State("Pim pre eat", Clip::Pulse(0.4f, 1.05f, "Head"));
    return graph.AddTo(bundle);
}

/// One arm: shoulder, elbow and paw, which the limb solver bends to reach the arm's target. `side` is -1 for the right
/// arm, which is on the viewer's left.
void AddArm(Node& pim, const std::string& name, float side) {
    Node& shoulder = pim.Add(name + "Arm").At(0.5f * side, 1.6f);
    shoulder.With("SpriteRenderer", {{"sprite", "pim_arm"}, {"sortingOrder", 3}});
    Node& elbow = shoulder.Add(WorldSprite(name + "Forearm", "pim_arm", 3)).At(0.35f * side, -0.25f);
    const std::string hand = "Pim/" + name + "Arm/" + name + "Forearm/" + name + "Hand";
    elbow.Add(WorldSprite(name + "Hand", "pim_paw", 4))
        .At(0.3f * side, -0.2f)
        .With(TypeOf("ObjectAttachPoint"), {{"m_filter", Json{{"m_acceptHoldable", true}}}, {"m_snappingPoint", hand}});
    pim.Add(name + "Target").At(HandRest(side));
    Limb(shoulder, "Pim/" + name + "Arm", "Pim/" + name + "Arm/" + name + "Forearm", hand, "Pim/" + name + "Target",
         side > 0);
}

/// Pim, a bear rigged in parts, with two paws that take what is held out to them and a point for a hat.
Node Pim(Bundle& bundle) {
    Node pim("Pim");
    pim.With("SortingGroup")
        .With("BoxCollider2D", {{"size", engine::Vec2{1.3f, 2.7f}}, {"offset", engine::Vec2{0, 1.35f}}})
        .With("Rigidbody2D", {{"freezeRotation", true}, {"mass", 0.4f}})  // Light enough for two balloons.
        .With(TypeOf("TransformMovable"), {{"m_moveBasedOnTouchPosition", true}});
    pim.Add(WorldSprite("Legs", "pim_legs", 0)).At(0, 0.3f);
    Resolved(pim.Add(WorldSprite("Body", "pim_body", 1)).At(0, 1.2f), "@pim_parts", "Body", "pim body default");
    pim.Add(WorldSprite("Head", "pim_head", 2)).At(0, 2.35f);
    pim.Add(WorldSprite("Tuft", "pim_tuft", 3)).At(0, 3.0f);
    pim.Add("HatPoint")
        .At(0, 3.0f)
        .With("CircleCollider2D", {{"radius", 0.6f}})
        .With(TypeOf("WearablePropDropTarget"), {{"m_useObjectHoldPoint", false},
                                                 {"m_snappingPoint", "Pim/HatPoint"},
                                                 {"m_rotationalOffset", 0},
                                                 {"m_defaultSpriteToTurnOff", "Tuft:SpriteRenderer"},
                                                 {"m_filter", Json{{"m_acceptHats", true}}}});
    pim.Add("FacePoint")
        .At(0, 2.2f)
        .With("CircleCollider2D", {{"radius", 0.4f}})
        .With(TypeOf("WearablePropDropTarget"), {{"m_useObjectHoldPoint", false},
                                                 {"m_snappingPoint", "Pim/FacePoint"},
                                                 {"m_rotationalOffset", 0},
                                                 {"m_filter", Json{{"m_acceptFaceItems", true}}}});
    // Food rides above the finger that carries it, and what it is dropped on lies under its foot: held up to the
    // mouth by its picture, or a little below it, its foot is at the chin or the chest; carried by a finger on Pim's
    // face, its foot is over the eyes. The mouth reaches from between the paws up to the top of the head, so that the
    // food is eaten rather than taken by a paw or let fall to the floor.
    pim.Add("Mouth")
        .At(0, 2.05f)
        .With("BoxCollider2D", {{"size", engine::Vec2{1, 2.2f}}, {"offset", engine::Vec2{0, -0.15f}}})
        .With(TypeOf("MouthTarget"), {{"m_priority", 1}});
    AddArm(pim, "Right", -1);
    AddArm(pim, "Left", 1);
    pim.With(TypeOf("Character"), {{"m_characterName", "Pim"},
                                   {"m_rightHandSolver", "RightArm:LimbSolver2D"},
                                   {"m_leftHandSolver", "LeftArm:LimbSolver2D"},
                                   {"m_rightHandAttachPoint", "RightHand:ObjectAttachPoint"},
                                   {"m_leftHandAttachPoint", "LeftHand:ObjectAttachPoint"}});
    pim.With("Animator", {{"graph", PimGraph(bundle)}});
    pim.With(TypeOf("DestroyOnTapCharacterSelect"));
    pim.With(TypeOf("CharacterPartVisibility"), {{"m_leftLegParts", Json::Array({"Pim/Legs"})}});
    pim.With(TypeOf("CharacterClothingSwapper"));
    pim.With(TypeOf("CharacterSavedPropSwapper"),
             {{"m_wearablePropType", 0}, {"m_dropTarget", "HatPoint:WearablePropDropTarget"}});
    pim.With(TypeOf("CharacterSavedPropSwapper"),
             {{"m_wearablePropType", 3}, {"m_dropTarget", "FacePoint:WearablePropDropTarget"}});
    pim.With(TypeOf("CharacterSavedPropSwapper"),
             {{"m_wearablePropType", 1}, {"m_dropTarget", "LeftHand:ObjectAttachPoint"}});
    pim.With(TypeOf("CharacterSavedPropSwapper"),
             {{"m_wearablePropType", 2}, {"m_dropTarget", "RightHand:ObjectAttachPoint"}});
    return pim;
}

constexpr float kRoomX = 100;       ///< The dressing room is built away from the playset, under its own camera.
constexpr float kSlotWidth = 2.6f;  ///< A lineup pedestal, in world units.
constexpr float kSlotHeight = 1.2f;
/// A pedestal takes the touches on the whole place above it, so that a finger on the friend who stands there chooses
/// it; it is drawn in front, so that it wins over the friend for the touch, and the feet stand in it.
constexpr float kPedestalTouchHeight = 4.4f;
constexpr float kPedestalTouchLift = 1.9f;
constexpr int kPedestalSortingLayer = 1;
/// Held upright, a room's camera sees as wide as a screen of this shape: the middle of the room, the oven beside its
/// counter and Pim in the dressing room whole, and the room no thin band across the screen; a finger pans to the rest.
/// It sees more height instead, which the rooms fill with their wall and floor.
constexpr float kRoomKeepsWidthBelowAspect = 0.92f;
/// Held sideways, a room's camera sees at least as wide as a phone of this shape, where the bakery's props from the
/// basket to the pot stand whole: on a tablet it sees more of the wall and floor instead of cutting them.
constexpr float kRoomKeepsWidthSidewaysBelowAspect = 1.76f;
/// Held sideways on a phone, 16:9 or wider, the lineup runs from under the Back button past the screen's right, its
/// first pedestal whole where the camera sees least, 14.9 units across. There its pedestals scroll within
/// `kLineupWideInset` of each end, so that the friend's paw keeps as far from the screen's left as the Back button
/// and the last pedestal scrolled to stands whole by the right. On a screen narrower than `kLineupWideFromAspect`,
/// as a tablet, it narrows so that its first pedestal and friend stand whole.
constexpr float kLineupWideWidth = 15.6f;
constexpr float kLineupWideInset = 0.36f;
constexpr float kNarrowLineupWidth = 10.6f;
constexpr float kLineupWideFromAspect = 1.77f;
constexpr int kEmptyPedestals = 5;  ///< Places for friends still to come: the lineup is wider than the screen.
constexpr float kItemSize = 1.6f;
constexpr float kItemRowWidth = 5;
constexpr float kItemRowX = -2.9f;
constexpr float kItemRowY = -0.8f;  ///< Held sideways: the items stand as high as the middle of the character on show.
constexpr float kCostumeX = -3;     ///< The costume's place in its menu, held sideways.
/// Held upright, the dressing room's camera sees 8 units high, so that the friend on show and the lineup's friend on
/// its pedestal stand large on a tall phone as on a tablet: a phone's 3.7 units across hold a pedestal and the rows,
/// and a tablet's height the friend on show with a crown on between the Back button and its menu over the tabs.
/// A screen taller still keeps that width, and its extra height goes to the wall.
constexpr float kDressingRoomKeepsWidthUprightBelowAspect = 0.45f;
constexpr float kDressingRoomUprightSize = 4;
/// Held sideways, the dressing room's camera sees closer, so that the character on show stands large between the Back
/// button and the tabs; narrower than a tablet, it keeps the width where the first pedestal and the items stand whole.
constexpr float kDressingRoomSidewaysSize = 4.2f;
constexpr float kDressingRoomKeepsWidthSidewaysBelowAspect = 1.3f;
/// Held sideways, the character on show stands here, right of its menu, in the middle of the wall between the Back
/// button and the tabs; the lineup, with its bar under it, in the middle of the wall under the Back button.
constexpr engine::Vec3 kShowPoint{kRoomX + 2.5f, -1.7f, 0};
constexpr engine::Vec3 kLineup{kRoomX, -2.1f, 0};
/// Upright, a menu's row is as wide as two items with their spacing, and drawn smaller, so that it fits across a phone
/// under the camera's closer look; the lineup shows its first pedestal whole.
constexpr float kUprightRowWidth = 4.8f;
constexpr float kUprightRowScale = 0.7f;
constexpr engine::Vec3 kUprightItemsScale{kUprightRowScale, kUprightRowScale, 1};
constexpr float kUprightLineupWidth = 3.4f;
/// Upright, the character on show stands on this place, and a menu's items in a row under its feet, the place of the
/// row's bar clear of the tabs: the two together in the middle of the wall between the tabs and the Back button.
constexpr engine::Vec3 kUprightShowPoint{kRoomX, -1.35f, 0};
constexpr float kUprightItemsY = -2.01f;
/// Upright, the lineup's friend, its pedestal and its bar stand in the middle of the wall under the Back button.
constexpr engine::Vec3 kUprightLineup{kRoomX, -1.81f, 0};
/// How far a prop menu's items stand above their row's place.
constexpr float kItemsAboveTheirRow = 0.75f;
/// What only the dressing room's camera draws: its pedestal and menu items.
constexpr int kRoomLayer = 8;
constexpr int kPaintLayer = 9;  ///< What only the drawing board's camera draws: the brush.
constexpr engine::LayerMask kRoomCameraSees =
    engine::Layers::Bit(engine::Layers::kDefault) | engine::Layers::Bit(kRoomLayer);

/// A dressing-room item: a picture to tap, that stands for what it is named after.
Node RoomItem(const std::string& name, const std::string& sprite, engine::Vec2 at) {
    Node item(name);
    item.Layer(kRoomLayer)
        .At(at.x, at.y)
        .With("SpriteRenderer", {{"sprite", sprite}, {"sortingOrder", 5}})
        .With("BoxCollider2D", {{"size", engine::Vec2{1.4f, 1.4f}}})
        .With(TypeOf("FerritObject"));
    return item;
}

/// The tab that switches the dressing room to one menu: a card with its caption across it, filled while it is chosen.
/// The tabs stand in rows at the foot of the screen, as many to a row as fit between its margins: one row on a phone
/// or a tablet held sideways, two held upright.
constexpr engine::Vec2 kTabSize{140, 64};
constexpr float kTabCorner = 16;
constexpr float kTabCaptionSize = 28;
constexpr float kTabSpacing = 10;
constexpr float kTabMargin = 20;

Node Tab(const std::string& name, std::string_view caption, const std::string& handler) {
    Node tab = ui::Box(name, kTabSize.x, kTabSize.y, kWhite, kTabCorner);
    tab.Add(ui::Box("Mark", 0, 0, kYellow, kTabCorner)).Stretch();
    tab.Add(ui::Label("Label", caption, kTabCaptionSize)).Stretch();
    tab.With("Toggle", {{"isOn", false}, {"targetGraphic", "."}, {"graphic", "Mark"}, {"group", "Tabs:ToggleGroup"}});
    tab.On("Toggle", "onValueChanged", Call("DressingRoom", handler));
    return tab;
}

/// Where a row stands held upright: `width` units wide, in the middle of its canvas.
struct UprightRow {
    float width;
};

/// Where a row stands held sideways on a screen narrower than `belowAspect` (width over height): `width` units wide.
/// A zero width keeps the row as wide everywhere sideways. Wider than that, the row's view stands `wideInset` units in
/// from each end of the canvas that its bar is measured by.
struct NarrowRow {
    float width = 0, belowAspect = 0, wideInset = 0;
};

/// A row of room objects that a finger, or the scrollbar under it, scrolls sideways when it is wider than `width`
/// units, or than the upright width while the screen is upright. The objects are placed in
/// `<name>View/Viewport/<row>`; the bar is `<name>Bar`.
Node RoomRow(const std::string& name, const std::string& row, float width, float height, UprightRow upright,
             NarrowRow narrow = {}) {
    constexpr float kSpacing = 0.5f;
    constexpr float kBarGap = 0.35f;
    constexpr float kBarShare = 0.6f;    // of the row's width
    constexpr float kPixel = 0.01f;      // The bar is drawn at the overlay's size.
    constexpr float kBarThickness = 28;  // in the overlay's pixels, as the widget draws it
    // Not registered with the playset's input: a tap on a pedestal or an item still reaches it.
    Node canvas =
        ui::WorldCanvas(name, {width, height + 1}, 1).Set("Canvas", {{"worldCamera", "DressingRoomCamera:Camera"}});
    Node view = ui::Box(name + "View", width - 2 * narrow.wideInset, height, kClear).Anchor(0.5f, 1).Pivot(0.5f, 1);
    view.Add(ui::Group("Viewport"))
        .Add(row)
        .Size(0, height)
        .Anchor(0, 0.5f)
        .Pivot(0, 0.5f)
        .With("HorizontalLayoutGroup", {{"spacing", kSpacing},
                                        {"padding", engine::Vec4{kSpacing, kSpacing, 0, 0}},
                                        {"childAlignment", static_cast<int>(engine::TextAnchor::MiddleLeft)}})
        .With("ContentSizeFitter", {{"fitsWidth", true}});
    view.With("ScrollView",
              {{"viewport", "Viewport"}, {"content", "Viewport/" + row}, {"horizontal", true}, {"vertical", false}});
    view.With("UprightLayout", {{"anchor", engine::Vec2{0.5f, 1}},
                                {"position", engine::Vec2{0, 0}},
                                {"size", engine::Vec2{upright.width, height}}});
    if (narrow.width > 0)
        view.Set("UprightLayout", {{"narrowerThan", narrow.belowAspect},
                                   {"narrowAnchor", engine::Vec2{0.5f, 1}},
                                   {"narrowSize", engine::Vec2{narrow.width, height}}});
    canvas.Add(std::move(view));
    // A row that fits shows no bar: there is nothing to scroll.
    Node& bar = canvas.Add(ui::Scrollbar(name + "Bar", width / kPixel * kBarShare, name + "View"))
                    .Set("Scrollbar", {{"hidesWhileContentFits", true}})
                    .Scaled(kPixel)
                    .Anchor(0.5f, 0)
                    .Pivot(0.5f, 0)
                    .At(0, kBarGap);
    bar.With("UprightLayout", {{"anchor", engine::Vec2{0.5f, 0}},
                               {"position", engine::Vec2{0, kBarGap}},
                               {"size", engine::Vec2{upright.width / kPixel * kBarShare, kBarThickness}},
                               {"scale", kPixel}});
    if (narrow.width > 0)
        bar.Set("UprightLayout", {{"narrowerThan", narrow.belowAspect},
                                  {"narrowAnchor", engine::Vec2{0.5f, 0}},
                                  {"narrowPosition", engine::Vec2{0, kBarGap}},
                                  {"narrowSize", engine::Vec2{narrow.width / kPixel * kBarShare, kBarThickness}},
                                  {"narrowScale", kPixel}});
    return canvas;
}

/// A prop menu's row of items, left of the character on show; upright, under it.
Node ItemRow(const std::string& name, const std::string& row) {
    const engine::Vec3 upright{0, kUprightItemsY - kItemsAboveTheirRow * kUprightRowScale, 0};
    return RoomRow(name, row, kItemRowWidth, kItemSize + 0.2f, {kUprightRowWidth})
        .At(kItemRowX, kItemRowY)
        .With("UprightFields", {{"target", ".:Transform"},
                                {"values", {{"localPosition", upright}, {"localScale", kUprightItemsScale}}}});
}

/// The dressing room, loaded beside the bakery: Pim on a pedestal, then its costumes and hats to choose from.
void AddDressingRoom(Game& game, const Bundle& shared, const Bundle& props, const Bundle& pim, const Bundle& bakery) {
    Bundle& bundle = game.AddBundle(std::string(kPrefix) + "dressingroom_additive")
                         .DependsOn(shared)
                         .DependsOn(props)
                         .DependsOn(pim)
                         .DependsOn(bakery);
    bundle.Add("pedestal", Picture(260, 60).Box({}, {260, 60}, kPurple, 24));
    bundle.Add("chef_costume", Picture(140, 140).Disc({}, 68, kWhite).Box({0, -10}, {70, 90}, kRed, 20));
    bundle.Add("remove", Picture(140, 140).Disc({}, 68, kWhite).Emoji("❌", {}, 80));
    bundle.Add("crown_item", Picture(140, 140).Disc({}, 68, kWhite).Emoji("👑", {}, 90));
    bundle.Add("glasses_item", Picture(140, 140).Disc({}, 68, kWhite).Emoji("🕶️", {}, 90));
    bundle.Add("lollipop_item", Picture(140, 140).Disc({}, 68, kWhite).Emoji("🍭", {}, 90));
    bundle.AddData("pim_chef_clothing", TypeOf("ClothingData"), {{"m_clothingName", "pim_chef"}});
    bundle.AddTemplate(RoomItem("pim_chef", "chef_costume", {kCostumeX, 0})
                           .Set(TypeOf("FerritObject"), {{"ClothingData", "@pim_chef_clothing"}}));
    bundle.AddData("pim_costumes", TypeOf("CharacterCostumes"),
                   {{"CharacterName", "Pim"}, {"CharacterCostumePrefabs", Json::Array({"@pim_chef"})}});
    bundle.AddData("costumes", TypeOf("DressingRoomCostumes"),
                   {{"CharacterCostumesList", Json::Array({"@pim_costumes"})}});
    // The prop menus' items stand in a row that lays them out.
    for (const auto& [name, sprite] :
         {std::pair{"RemoveItem", "remove"}, std::pair{"CrownItem", "crown_item"},
          std::pair{"GlassesItem", "glasses_item"}, std::pair{"LollipopItem", "lollipop_item"}})
        bundle.AddTemplate(RoomItem(name, sprite, {}).Size(kItemSize, kItemSize).With(TypeOf("DR_SelectButton")));
    bundle.AddData(
        "held_items", TypeOf("WearableNameToWearablePrefabGroup"),
        {{"List", Json::Array({Json{
                      {"Name", "Lollipop"}, {"Prefab", "@Lollipop"}, {"DressingRoomUIPrefab", "@LollipopItem"}}})}});
    bundle.AddData(
        "face_items", TypeOf("WearableNameToWearablePrefabGroup"),
        {{"List",
          Json::Array({Json{{"Name", "Glasses"}, {"Prefab", "@Glasses"}, {"DressingRoomUIPrefab", "@GlassesItem"}}})}});
    bundle.AddData(
        "wearables", TypeOf("WearableNameToWearablePrefabGroup"),
        {{"List",
          Json::Array({Json{{"Name", "Crown"}, {"Prefab", "@Crown"}, {"DressingRoomUIPrefab", "@CrownItem"}}})}});
    Node slot("LineupSlot");
    slot.Layer(kRoomLayer)
        .Size(kSlotWidth, kSlotHeight)
        .Add("Pedestal")
        .Layer(kRoomLayer)
        .With("SpriteRenderer", {{"sprite", "pedestal"}, {"sortingLayer", kPedestalSortingLayer}})
        .With("BoxCollider2D", {{"size", engine::Vec2{kSlotWidth, kPedestalTouchHeight}},
                                {"offset", engine::Vec2{0, kPedestalTouchLift}}})
        .With(TypeOf("FerritObject"));
    bundle.AddTemplate(std::move(slot));

    // Held upright, where the camera sees more height than the friends and the menus take, the room shows a floor
    // under the pedestals, and a garland high on its wall, so that no band of the wall is bare. Either way the garland
    // hangs between the Back button and the friend's head; it is no taller than its string and beads, so that it fits
    // there. Each bead, with its stretch of the string, is a picture of its own as large as a large tablet held upright
    // shows it: one picture of the whole garland, spread over the wall's width, showed soft.
    constexpr float kBeadsApart = 0.8f, kGarlandHeight = 0.68f, kGarlandPixelsPerUnit = 360;  // units
    constexpr float kBeadLayout = kGarlandPixelsPerUnit / 50;  // the bead is laid out 50 pixels a unit
    const engine::Color beads[] = {kPink, kYellow, kSky, kOrange};
    for (std::size_t colour = 0; colour < std::size(beads); ++colour) {
        const float width = kBeadsApart * kGarlandPixelsPerUnit;
        Picture bead(static_cast<int>(width), static_cast<int>(kGarlandHeight * kGarlandPixelsPerUnit));
        bead.Line({{-width / 2, 14 * kBeadLayout}, {width / 2, 14 * kBeadLayout}}, kGrey, 3 * kBeadLayout)
            .Disc({0, -2 * kBeadLayout}, 13 * kBeadLayout, beads[colour]);
        bundle.Add(fmt::format("garland_bead{}", colour), std::move(bead), {{"pixelsPerUnit", kGarlandPixelsPerUnit}});
    }

    Scene& scene = bundle.AddScene("DressingRoom_Additive");
    // Sideways the friends and the tabs fill the height, and the floor waits below the screen.
    constexpr float kFloorTop = -1.6f, kFloorOutOfSight = -20;
    scene
        .Add(WorldSprite("DressingRoomFloor", "planks", 0,
                         {{"sortingLayer", kBackdropLayer}, {"color", engine::Color::Hex(0xD9B99B)}}))
        .Layer(kRoomLayer)
        .At(kRoomX, kFloorOutOfSight)
        .With("UprightFields",
              {{"target", ".:Transform"},
               {"values",
                {{"localPosition", engine::Vec3{kRoomX, kFloorTop - kPlanksSize.y / kPlanksPixelsPerUnit / 2, 0}}}}});
    constexpr float kGarlandWidth = 24, kGarlandY = 2.4f, kUprightGarlandY = 2.72f;  // units
    Node& garland =
        scene.Add(Node("Garland"))
            .Layer(kRoomLayer)
            .At(kRoomX, kGarlandY)
            .With("UprightFields", {{"target", ".:Transform"},
                                    {"values", {{"localPosition", engine::Vec3{kRoomX, kUprightGarlandY, 0}}}}});
    for (int bead = 0; bead * kBeadsApart < kGarlandWidth; ++bead) {
        garland
            .Add(WorldSprite(fmt::format("GarlandBead{}", bead), fmt::format("garland_bead{}", bead % std::size(beads)),
                             0, {{"sortingLayer", kBackdropLayer}}))
            .Layer(kRoomLayer)
            .At(-kGarlandWidth / 2 + kBeadsApart / 2 + kBeadsApart * static_cast<float>(bead), 0);
    }
    scene
        .Add(Camera2D(kDressingRoomSidewaysSize, engine::Color::Hex(0xEADFF7),
                      {{"depth", 1},
                       {"cullingMask", kRoomCameraSees},
                       {"keepsWidthBelowAspect", kDressingRoomKeepsWidthSidewaysBelowAspect}}))
        .With("UprightView", {{"keepsWidthBelowAspect", kDressingRoomKeepsWidthUprightBelowAspect}})
        .With("UprightFields", {{"target", ".:Camera"}, {"values", {{"orthographicSize", kDressingRoomUprightSize}}}})
        .Named("DressingRoomCamera")
        .Tag("Untagged")
        .At(kRoomX, 0, -10);
    scene.Add("DressingRoom")
        .At(kRoomX, -2.5f)
        .With(TypeOf("DressingRoomSceneManager"),
              {{"m_characterMetaDataWrapper", "@characters"},
               {"m_dressingRoomCamera", "DressingRoomCamera:Camera"},
               {"m_costumeHatSwapStateButtonWrapper", "Tabs"},
               {"m_characterLineupPrefab", "@LineupSlot"},
               {"m_characterLineupParent", "Lineup"},
               {"m_characterLineupWrapper", "LineupRow"},
               {"m_amountOfDummyLineupChildrenPostCharacterSpawn", kEmptyPedestals},
               {"m_horizontalScrollbar", "LineupRowBar:Scrollbar"},
               {"m_characterForceToggle", "CostumeTab:Toggle"},
               {"m_removeBTN", "@RemoveItem"},
               {"m_dressingRoomUIs",
                Json::Array({"CostumeMenu:CostumeSelectUIManager", "HatMenu:HatSelectUIManager",
                             "FaceMenu:FaceItemSelectUIManager", "LeftHandMenu:HoldablesSelectUIManager",
                             "RightHandMenu:HoldablesSelectUIManager"})}});
    scene
        .Add(RoomRow("LineupRow", "Lineup", kLineupWideWidth, kSlotHeight + 0.2f, {kUprightLineupWidth},
                     {kNarrowLineupWidth, kLineupWideFromAspect, kLineupWideInset}))
        .At(kLineup)
        .With("UprightFields", {{"target", ".:Transform"}, {"values", {{"localPosition", kUprightLineup}}}});
    scene.Add("ShowPoint")
        .At(kShowPoint)
        .With("UprightFields", {{"target", ".:Transform"}, {"values", {{"localPosition", kUprightShowPoint}}}});
    scene.Add("CostumeMenu")
        .At(kRoomX, 0)
        .With(TypeOf("CostumeSelectUIManager"), {{"m_dressingRoomState", 1},
                                                 {"m_characterShowPoint", "ShowPoint"},
                                                 {"m_spawnObjectParent", "CostumeMenu/CostumeItems"},
                                                 {"m_UIWrapper", "CostumeMenu/CostumeItems"},
                                                 {"m_costumes", Json::Array({"@costumes"})}})
        .Add("CostumeItems")
        .With("UprightFields", {{"target", ".:Transform"},
                                {"values",
                                 {{"localPosition", engine::Vec3{-kCostumeX * kUprightRowScale, kUprightItemsY, 0}},
                                  {"localScale", kUprightItemsScale}}}});
    scene.Add("HatMenu")
        .At(kRoomX, 0)
        .With(TypeOf("HatSelectUIManager"), {{"m_dressingRoomState", 2},
                                             {"m_characterShowPoint", "ShowPoint"},
                                             {"m_spawnObjectParent", "HatItems"},
                                             {"m_UIWrapper", "HatMenuRow"},
                                             {"m_horizontalScrollbar", "HatMenuRowBar:Scrollbar"},
                                             {"m_assetList", "@wearables"}})
        .Add(ItemRow("HatMenuRow", "HatItems"));
    for (const auto& [menu, state] : {std::pair{"LeftHandMenu", 3}, std::pair{"RightHandMenu", 4}}) {
        const std::string name = menu;
        scene.Add(name)
            .At(kRoomX, 0)
            .With(TypeOf("HoldablesSelectUIManager"), {{"m_dressingRoomState", state},
                                                       {"m_characterShowPoint", "ShowPoint"},
                                                       {"m_spawnObjectParent", name + "Items"},
                                                       {"m_UIWrapper", name + "Row"},
                                                       {"m_horizontalScrollbar", name + "RowBar:Scrollbar"},
                                                       {"m_assetList", "@held_items"}})
            .Add(ItemRow(name + "Row", name + "Items"));
    }
    scene.Add("FaceMenu")
        .At(kRoomX, 0)
        .With(TypeOf("FaceItemSelectUIManager"), {{"m_dressingRoomState", 5},
                                                  {"m_characterShowPoint", "ShowPoint"},
                                                  {"m_spawnObjectParent", "FaceItems"},
                                                  {"m_UIWrapper", "FaceMenuRow"},
                                                  {"m_horizontalScrollbar", "FaceMenuRowBar:Scrollbar"},
                                                  {"m_assetList", "@face_items"}})
        .Add(ItemRow("FaceMenuRow", "FaceItems"));

    Node& canvas = scene.Add(ui::Canvas("DressingRoomCanvas", kMenuScreen, 1)).With(TypeOf("RegisterGraphicRaycaster"));
    canvas
        .Add(ui::Grid("Tabs", 0, kTabSize,
                      {Tab("LineupTab", "Friends", "NotifyOfCharacterLineupSelected"),
                       Tab("CostumeTab", "Outfit", "NotifyOfCostumeSelectSelected"),
                       Tab("HatTab", "Hat", "NotifyOfHatSelectSelected"),
                       Tab("FaceTab", "Face", "NotifyOfFaceItemSelectSelected"),
                       Tab("LeftTab", "Left", "NotifyOfLeftSelectSelected"),
                       Tab("RightTab", "Right", "NotifyOfRightSelectSelected")},
                      kTabSpacing))
        .With("ToggleGroup")
        .Set("ContentSizeFitter", {{"fitsWidth", false}})
        .Set("RectTransform", {{"anchorMin", engine::Vec2{0, 0}}, {"anchorMax", engine::Vec2{1, 0}}})
        .Pivot(0.5f, 0)
        .Size(-2 * kTabMargin, 0)
        .At(0, kTabMargin);
    canvas.Add(ui::Button("DressingRoomBack", "Back", Call("DressingRoom", "ReturnToPlayset"), kOrange))
        .Anchor(0, 1)
        .Pivot(0, 1)
        .At(kFromTheLeftCorner);
}

/// A sweet to hold in a paw.
Node Lollipop() {
    Node lollipop("Lollipop");
    lollipop.With("SpriteRenderer", {{"sprite", "lollipop"}})
        .With("BoxCollider2D", {{"size", engine::Vec2{0.6f, 0.8f}}})
        .With("Rigidbody2D", {{"freezeRotation", true}})
        .With(TypeOf("TransformMovable"), {{"m_standingPoint", engine::Vec2{0, -0.4f}}})
        .With(TypeOf("SimplePropData"),
              {{"m_propName", "Lollipop"}, {"m_isHoldable", true}, {"m_wearableType", 1}, {"m_propSize", 1}})
        .With(TypeOf("FerritObject"));
    return lollipop;
}

/// A face item that any character may wear.
Node Glasses() {
    Node glasses("Glasses");
    glasses.With("SpriteRenderer", {{"sprite", "glasses"}})
        .With("BoxCollider2D", {{"size", engine::Vec2{0.8f, 0.4f}}})
        .With("Rigidbody2D", {{"freezeRotation", true}})
        .With(TypeOf("TransformMovable"), {{"m_standingPoint", engine::Vec2{0, -0.2f}}})
        .With(TypeOf("SimplePropData"), {{"m_propName", "Glasses"}, {"m_wearableType", 3}, {"m_propSize", 1}})
        .With(TypeOf("FerritObject"));
    return glasses;
}

/// What every playset room holds: its camera and services, the edges that its camera pans between, a wall and a floor.
/// A room's wall picture, with the colours of its top and of its foot; what shows below its foot is boards, or, out of
/// doors, a lawn.
struct Wall {
    std::string picture;
    engine::Color top, foot;
    bool outdoors = false;
};

/// The band along each side of the screen, as a share of its width, where a carried prop scrolls the room; and how
/// fast, in units a second: from a room's table to a tool beside it in about two seconds, so that held upright, where
/// the screen shows only 9 units across, what comes into sight stays there for three seconds, long enough for a child
/// to see it and stop.
constexpr float kScrollBand = 0.06f;
constexpr float kScrollSpeed = 3;
/// A finger's move in one frame, in units, that picks up what it pressed: more than two pixels on the phone with the
/// fewest pixels to a unit (72), so that a tap's wobble is no drag; and the seconds that a finger rests, or leads a
/// prop more slowly than that, before it picks it up, so that a friend led slowly trails the finger by no more than
/// its width, while a press of half a second stays a tap.
constexpr float kDraggedUnitsAFrame = 0.03f;
constexpr float kRestBeforePickup = 0.6f;

void AddRoom(Scene& scene, const Wall& wall) {
    // What a finger carries, on the playset's foreground layer, is drawn over the room's buttons and panel.
    constexpr int kForegroundLayer = 1;
    scene.Add(Camera2D(5, kCream,
                       {{"cullingMask",
                         engine::Layers::kAll & ~engine::Layers::Bit(kRoomLayer) & ~engine::Layers::Bit(kPaintLayer)},
                        {"keepsWidthBelowAspect", kRoomKeepsWidthSidewaysBelowAspect},
                        {"overOverlaysFromLayer", kForegroundLayer}})
                  .With("UprightView", {{"keepsWidthBelowAspect", kRoomKeepsWidthBelowAspect}}));
    scene.Add("Services")
        .With(TypeOf("CharacterSpawnerManager"), {{"m_characterMetaData", "@characters"}})
        .With(TypeOf("CharacterSpawnerUIManager"), {{"m_characterMetaDataWrapper", "@characters"},
                                                    {"m_characterBubblePrefab", "@PimBubble"},
                                                    {"m_visualUIWrapper", "CharacterPanel"},
                                                    {"m_bubbleUIPanel", "Bubbles"},
                                                    {"m_closedFaceButtonSprite", "panel_closed"},
                                                    {"m_openFaceButtonSprite", "panel_open"},
                                                    {"m_characterSelecButtonImage", "CharacterSelect:Image"}})
        .With(TypeOf("DressingRoomSceneActivator"))
        .With(TypeOf("CharacterReactionManager"), {{"m_eatParticle", "Crumbs"}, {"m_drinkParticle", "Juice"}})
        .With(TypeOf("TapParticlePooling"), {{"m_tapParticlePrefab", "@tap_particles"}, {"m_particleCount", 4}})
        .With("AudioSource")
        .With(TypeOf("SceneObjectQuerier"))
        .With(TypeOf("LevelObjectSorter"))
        // A finger that strokes a prop at a child's pace picks it up at once, and one that leads it more slowly than
        // that, after a short rest; a tap, though it wobbles by a pixel or two, or a press that rests no longer, stays
        // a tap. One that carries a prop to a side of the screen scrolls the room that way, where a room is wider
        // than the screen.
        .With(TypeOf("InputHandler"), {{"m_mousePositionMaxDelta", kDraggedUnitsAFrame},
                                       {"m_maxSelectionTime", kRestBeforePickup},
                                       {"m_edgePercentageX", kScrollBand},
                                       {"m_panningSpeed", kScrollSpeed},
                                       {"m_xBoundMin", "LeftEdge"},
                                       {"m_xBoundMax", "RightEdge"},
                                       {"m_yBoundMin", "BottomEdge"},
                                       {"m_yBoundMax", "TopEdge"}});
    // The room's edges: a screen narrower than the room pans across it.
    scene.Add("LeftEdge").At(-kRoomWidth / 2, 0);
    scene.Add("RightEdge").At(kRoomWidth / 2, 0);
    scene.Add("BottomEdge").At(0, -5);
    scene.Add("TopEdge").At(0, 5);
    scene.Add(WorldSprite("Wall", wall.picture, 0, {{"sortingLayer", kBackdropLayer}}));
    // Held upright, the camera sees above and below the wall: more of its top colour there, and boards of its foot's
    // colour below, or a lawn out of doors.
    constexpr float kRoomHalfHeight = 5, kBeyond = 11;
    const struct {
        const char* name;
        const char* sprite;
        engine::Vec2 pixels;
        engine::Color colour;
        float y;
    } beyond[] = {
        {"WallAbove", "patch", {4, 4}, wall.top, kRoomHalfHeight + kBeyond / 2},
        {"WallBelow", wall.outdoors ? "lawn" : "planks", kPlanksSize * (kRoomPixelsPerUnit / kPlanksPixelsPerUnit),
         wall.foot, -kRoomHalfHeight - kBeyond / 2}};
    for (const auto& [name, sprite, pixels, colour, y] : beyond) {
        scene.Add(WorldSprite(name, sprite, 0, {{"sortingLayer", kBackdropLayer}, {"color", colour}}))
            .At(0, y)
            .Scaled(kRoomWidth * kRoomPixelsPerUnit / pixels.x, kBeyond * kRoomPixelsPerUnit / pixels.y);
    }
    scene.Add("Floor")
        .At(0, -3.8f)
        .With("SpriteRenderer", {{"sprite", "floor"}, {"sortingLayer", kBackdropLayer + 1}})
        .With("BoxCollider2D", {{"size", engine::Vec2{kRoomWidth, 2}}})
        .With(TypeOf("StandableArea"));
}

/// The room's buttons: the wardrobe, the character panel and its drop zone, and the way back to the carousel.
void AddRoomButtons(Scene& scene) {
    constexpr float kPanelSize = 180, kButtonSize = 130;
    constexpr float kCarriedFeetBelowFinger = 160;  // canvas units, from a carried friend's middle to its feet
    Node& canvas = scene.Add(ui::Canvas("Canvas", kMenuScreen))
                       .With(TypeOf("RegisterGraphicRaycaster"))
                       .With(TypeOf("DisableOnDressingRoom"));
    canvas.Add(ui::PictureButton("Wardrobe", "wardrobe", Call("Services", "ActivateDressingRoomScene"), kButtonSize))
        .Anchor(1, 1)
        .Pivot(1, 1)
        .At(kFromTheRightCorner - engine::Vec2{kButtonSize + kCornerButtonsApart, 0});
    canvas.Add("Exit").With(TypeOf("SceneLoader"), {{"m_sceneToLoadOnClick", "Playsets"}});
    canvas
        .Add(ui::PictureButton("CharacterSelect", "panel_closed", Call("Services", "ToggleCharacterSelectPanel"),
                               kButtonSize))
        .Anchor(1, 1)
        .Pivot(1, 1)
        .At(kFromTheRightCorner);
    // Under its button.
    Node& panel = canvas.Add(ui::Panel("CharacterPanel", kPanelSize, kPanelSize, kYellow))
                      .Anchor(1, 1)
                      .Pivot(1, 1)
                      .At(kFromTheRightCorner - engine::Vec2{0, kButtonSize + kCornerButtonsApart});
    panel.Inactive();
    panel.Add(ui::Icon("FriendsHome", "panel_home", 150).Set("Image", {{"raycastTarget", false}}));
    panel.Add(ui::Group("Bubbles")).Stretch();
    // A character dropped on the open panel goes back to it. It is carried by its middle and dropped where its feet
    // are, so the zone reaches below the panel by that much: a finger anywhere on the panel sends it back.
    panel.Add("CharacterDropZone")
        .Anchor(0.5f, 1)
        .Pivot(0.5f, 1)
        .Size(kPanelSize, kPanelSize + kCarriedFeetBelowFinger)
        .With("BoxCollider2D", {{"size", engine::Vec2{1, 1}}})
        .With(TypeOf("FerritObject"), {{"m_isUIProp", true}})
        .With(TypeOf("CharacterSelectDropTarget"));
    canvas.Add(ui::Button("Back", "Back", Call("Exit", "LoadSceneOnClick"), kOrange))
        .Anchor(0, 1)
        .Pivot(0, 1)
        .At(kFromTheLeftCorner);
}

/// A doctor's tool that sounds and sparkles while held over a patient.
Node Tool(Bundle& bundle, const std::string& name, const std::string& sprite, engine::Color sparkle) {
    Node tool(name);
    tool.With("SpriteRenderer", {{"sprite", sprite}})
        .With("BoxCollider2D", {{"size", engine::Vec2{0.9f, 0.9f}}})
        .With("Rigidbody2D", {{"freezeRotation", true}})
        .With(TypeOf("TransformMovable"), {{"m_standingPoint", engine::Vec2{0, -0.45f}}})
        .With(TypeOf("SimplePropData"), {{"m_propName", name}, {"m_isHoldable", true}, {"m_propSize", 1}})
        .With("AudioSource")
        .With(TypeOf("ToolObject"), {{"m_uniqueParticleSystemOnHover", name + "/" + name + "Sparkle:ParticleSystem"},
                                     {"m_uniqueClip", "tool_hum"},
                                     {"m_uniqueFinishClip", "tool_done"},
                                     {"m_uniqueClipLoops", true},
                                     {"m_hoverBufferTime", 0.4f},
                                     {"m_hoverBufferDistance", 1}});
    tool.Add(ParticleBurst(bundle, name + "Sparkle", sparkle, 0.5f, {{"playOnEnable", false}}));
    return tool;
}

/// A pan of the scales: it takes one prop, and tells the scales when it is loaded or emptied.
Node ScalePan(const std::string& side, float x) {
    const std::string name = side + "Pan";
    Node pan(name);
    pan.At(x, 0)
        .With("SpriteRenderer", {{"sprite", "scale_pan"}, {"sortingLayer", kBackdropLayer + 3}})
        .With(TypeOf("ObjectAttachPoint"), {{"m_snappingPoint", "Scales/" + name},
                                            {"m_overlappingCheckType", 2},
                                            {"m_useObjectHoldPoint", false},
                                            {"m_filter", Json{{"m_acceptHoldable", true}, {"m_acceptPet", true}}},
                                            {"m_attachEvent", Json::Array({Call("Scales", "Attach" + side)})},
                                            {"m_detachEvent", Json::Array({Call("Scales", "Detach" + side)})}});
    return pan;
}

/// The clinic's scales, which tip to the loaded pan, and a medicine dispenser that fills the cup set in it.
void AddClinicCorner(Scene& scene) {
    scene.Add("Scales")
        .At(-7, -1.8f)
        .With("SpriteRenderer", {{"sprite", "scale_post"}, {"sortingLayer", kBackdropLayer + 2}})
        .With("BoxCollider2D", {{"size", engine::Vec2{2, 1.2f}}, {"offset", engine::Vec2{0, -0.4f}}})
        .With(TypeOf("FerritObject"))
        .With("CounterBalanceTween", {{"m_lhsBalance", "Scales/LeftPan"},
                                      {"m_rhsBalance", "Scales/RightPan"},
                                      {"m_maxHeight", 0.3f},
                                      {"m_minHeight", -0.3f},
                                      {"m_tweenTime", 0.5f}})
        .Holding({ScalePan("Left", -0.8f), ScalePan("Right", 0.8f)});
    scene.Add("Dispenser")
        .At(7, -1.5f)
        .With("SpriteRenderer", {{"sprite", "dispenser"}, {"sortingLayer", kBackdropLayer + 2}})
        .With("BoxCollider2D", {{"size", engine::Vec2{1.5f, 2}}})
        .With(TypeOf("SimplePropData"), {{"m_propName", "Medicine dispenser"}})
        .With(TypeOf("GenericHoverCallbacks"))
        .With(TypeOf("FerritObject"))
        .Add("CupSpot")
        .At(0, -0.55f)
        .With(TypeOf("ObjectAttachPoint"), {{"m_snappingPoint", "Dispenser/CupSpot"},
                                            {"m_overlappingCheckType", 2},
                                            {"m_useObjectHoldPoint", false},
                                            {"m_filter", Json{{"m_acceptHoldable", true}}}});
    const Json show = Json::Array({Call("MedicineCup/Medicine", "SetActive", true)});
    const Json hide = Json::Array({Call("MedicineCup/Medicine", "SetActive", false)});
    scene.Add("MedicineCup")
        .At(3, -3.4f)
        .With("UprightFields",
              {{"target", ".:Transform"}, {"values", {{"localPosition", engine::Vec3{2.5f, -3.4f, 0}}}}})
        .With("SortingGroup")
        .With("SpriteRenderer", {{"sprite", "med_cup"}})
        .With("BoxCollider2D", {{"size", engine::Vec2{0.6f, 0.7f}}})
        .With("Rigidbody2D", {{"freezeRotation", true}})
        .With(TypeOf("TransformMovable"), {{"m_standingPoint", engine::Vec2{0, -0.35f}}})
        .With(TypeOf("SimplePropData"), {{"m_propName", "Medicine cup"}, {"m_isHoldable", true}, {"m_propSize", 1}})
        .With(TypeOf("FillableContents"),
              {{"m_stayActionRequirements", Json::Array({Json{{"Requirements", Json::Array({"medicine"})},
                                                              {"FillActions", Json{{"m_events", show}}},
                                                              {"UnFillActions", Json{{"m_events", hide}}}}})}})
        .With(TypeOf("FillOnHeldEvents"))
        .With(TypeOf("FerritObject"))
        .Add(WorldSprite("Medicine", "med_cup_full", 1))
        .Inactive();
}

constexpr float kSlimmerThanATablet = 0.6f;  ///< Width over height: a phone held upright, beside a tablet.

/// A picture hung on a room's wall: held sideways at `sideways`, upright at `upright`; with `slimmerThan`, upright only
/// on a screen narrower than that (width over height), as a phone's beside a tablet's.
struct Hung {
    const char* name;
    const char* sprite;
    engine::Vec2 sideways, upright;
    float slimmerThan = 0;
};

void HangOnTheWall(Scene& scene, std::initializer_list<Hung> hung) {
    const Json onTheWall = {{"sortingLayer", kBackdropLayer + 1}};
    for (const auto& [name, sprite, sideways, upright, slimmerThan] : hung) {
        Node& thing = scene.Add(WorldSprite(name, sprite, 0, onTheWall)).At(sideways.x, sideways.y);
        if (upright.x == sideways.x && upright.y == sideways.y) continue;
        Json fields = {{"target", ".:Transform"},
                       {"values", {{"localPosition", engine::Vec3{upright.x, upright.y, 0}}}}};
        if (slimmerThan > 0) fields.Set("slimmerThan", slimmerThan);
        thing.With("UprightFields", fields);
    }
}

/// What hangs on the clinic's wall, so that held upright, where the camera sees more height, the wall is no bare band:
/// a poster on each side of the board at the table's height, and a lamp over the board whose cord runs up out of sight,
/// on a phone. Towards the room's ends, beyond the scales and the dispenser, a poster hangs higher, and a lamp hangs
/// lower between them and the board, so that the wall dragged to either end is no bare band either. Those lamps hang
/// where the room held upright leaves a gap between its Back button and its round buttons at either end, clear of them
/// all.
void AddClinicWall(Bundle& bundle, Scene& scene) {
    constexpr int kPosterPixels = 140, kLampPixels = 1200;
    constexpr float kShadeBottom = 4.1f, kPostersApart = 3.3f;
    constexpr engine::Vec2 kEndPoster{9.6f, 2.4f}, kEndShadeBottom{7.4f, 3.4f};
    const auto poster = [&](std::string_view emoji) {
        return Picture(kPosterPixels, kPosterPixels)
            .Box({}, {kPosterPixels, kPosterPixels}, kTeal, 16)
            .Box({}, {kPosterPixels - 20.f, kPosterPixels - 20.f}, kWhite, 10)
            .Emoji(emoji, {}, 84);
    };
    bundle.Add("poster_heart", poster("❤️")).Add("poster_plaster", poster("🩹"));
    bundle.Add("poster_bone", poster("🦴")).Add("poster_pill", poster("💊"));
    bundle.Add("lamp", Picture(140, kLampPixels)
                           .Box({0, 40}, {6, kLampPixels - 80.f}, kGrey)
                           .Box({0, -kLampPixels / 2 + 40.f}, {130, 70}, kYellow, 30)
                           .Disc({0, -kLampPixels / 2 + 8.f}, 16, kOrange));
    // Held sideways the screen shows nearly the whole room, with the room's buttons over the top of the wall: there
    // the posters at the ends hang lower, and the lamps above the wall, out of sight. So does the lamp over the board
    // on a tablet held upright, whose buttons reach down to the board: the room panned under them would pass its shade
    // behind them.
    constexpr float kEndPosterSidewaysY = 1.2f, kEndShadeSidewaysY = 12;
    const float cord = static_cast<float>(kLampPixels) / kRoomPixelsPerUnit / 2;  // from the shade to the lamp's middle
    HangOnTheWall(
        scene, {
                   {"HeartPoster", "poster_heart", {-kPostersApart, 0.1f}, {-kPostersApart, 0.1f}},
                   {"PlasterPoster", "poster_plaster", {kPostersApart, 0.1f}, {kPostersApart, 0.1f}},
                   {"BonePoster", "poster_bone", {-kEndPoster.x, kEndPosterSidewaysY}, {-kEndPoster.x, kEndPoster.y}},
                   {"PillPoster", "poster_pill", {kEndPoster.x, kEndPosterSidewaysY}, kEndPoster},
                   {"Lamp", "lamp", {0, kEndShadeSidewaysY + cord}, {0, kShadeBottom + cord}, kSlimmerThanATablet},
                   {"LeftLamp",
                    "lamp",
                    {-kEndShadeBottom.x, kEndShadeSidewaysY + cord},
                    {-kEndShadeBottom.x, kEndShadeBottom.y + cord}},
                   {"RightLamp",
                    "lamp",
                    {kEndShadeBottom.x, kEndShadeSidewaysY + cord},
                    {kEndShadeBottom.x, kEndShadeBottom.y + cord}},
               });
}

/// A phone held upright shows the bakery's wall high above its balloons, which a tablet held upright shows only up to
/// the room's buttons, and held sideways lies under them: a clock and a picture of a loaf hang there on the phone, and
/// out of sight above the wall otherwise.
void AddBakeryWall(Bundle& bundle, Scene& scene) {
    constexpr int kPixels = 140;
    constexpr float kApart = 1.6f, kHigh = 5.1f, kOutOfSight = 14;
    bundle.Add("wall_clock", Picture(kPixels, kPixels)
                                 .Disc({}, kPixels / 2.f, kBrown)
                                 .Disc({}, kPixels / 2.f - 10, kWhite)
                                 .Box({0, 18}, {8, 44}, kInk, 4)
                                 .Box({16, 0}, {36, 8}, kInk, 4)
                                 .Disc({}, 8, kRed));
    bundle.Add("poster_bread", Picture(kPixels, kPixels)
                                   .Box({}, {kPixels, kPixels}, kBrown, 16)
                                   .Box({}, {kPixels - 20.f, kPixels - 20.f}, kCream, 10)
                                   .Emoji("🥖", {}, 84));
    HangOnTheWall(scene,
                  {{"WallClock", "wall_clock", {-kApart, kOutOfSight}, {-kApart, kHigh}, kSlimmerThanATablet},
                   {"BreadPoster", "poster_bread", {kApart, kOutOfSight}, {kApart, kHigh}, kSlimmerThanATablet}});
}

/// The clinic: a pup or Pim laid on the table makes the board ask for a tool, which heals them when held over them.
void AddClinic(Game& game, const Bundle& bakery) {
    // It borrows the bakery's character panel, bursts and characters.
    Bundle& bundle = game.AddBundle(std::string(kPrefix) + "clinic").DependsOn(bakery);
    Scene& scene = bundle.AddScene("Clinic");
    AddRoom(scene, {"clinic_wall", kWhite, kTeal});
    // The board on the wall shows the tool that the patients need, or a red cross. It hangs high enough that a patient
    // standing on the table, Pim's head and tuft too, leaves it in sight.
    constexpr engine::Vec2 kBoardAt{0, 2.7f};
    scene.Add(WorldSprite("BoardFrame", "board_frame", 0, {{"sortingLayer", kBackdropLayer + 1}}))
        .At(kBoardAt.x, kBoardAt.y);
    scene.Add("ToolBoard")
        .At(kBoardAt.x, kBoardAt.y)
        .With("SpriteRenderer",
              {{"sprite", "board_cross"}, {"size", engine::Vec2{1.7f, 1.7f}}, {"sortingLayer", kBackdropLayer + 2}});
    scene.Add("DoctorTable")
        .At(0, -2.3f)
        .With("SpriteRenderer", {{"sprite", "doctor_table"}, {"sortingLayer", kBackdropLayer + 2}})
        .With("BoxCollider2D", {{"size", engine::Vec2{3.2f, 0.5f}}, {"offset", engine::Vec2{0, 0.3f}}})
        .With("AudioSource")
        .With(TypeOf("MedicalTable"),
              {{"m_weight", 5},
               {"m_toolBoard", "ToolBoard:SpriteRenderer"},
               {"m_defaultBoardSprite", "board_cross"},
               {"m_hoverArea", "DoctorTable/HoverArea:BoxCollider2D"},
               {"m_requiredHoverTime", 0.5f},  // about as long as a child's finger rests on the patient
               // Above the pup's own: a tool held right on a patient is held over the table, which heals.
               {"m_hoverPriority", 1},
               {"m_hoverBufferTime", 0.5f},
               {"m_hoverBufferDistance", 1},
               {"m_particleHealOverTime", "HealSparkles"},
               {"m_healParticleToPlay", "DoctorTable/HealBurst:ParticleSystem"},
               {"m_audioSource", "DoctorTable:AudioSource"},
               {"m_healingBuildUp", "build_up"},
               {"m_healingCutOff", "cut_off"},
               {"m_changeToolParticle", "TapScreenParticle"},
               {"m_toolsToUse", Json::Array({"Stethoscope:ToolObject", "Thermometer:ToolObject"})}})
        .Holding({Node("HoverArea")
                      .At(0, 1.3f)
                      .With("BoxCollider2D", {{"size", engine::Vec2{3.2f, 2.4f}}, {"isTrigger", true}}),
                  ParticleBurst(bundle, "HealBurst", kYellow, 1.5f, {{"playOnEnable", false}})});
    // Held upright the camera sees about 4.6 units either side of the table: there the tools stand in sight at the
    // floor's ends, the pup and the medicine cup nearer the table, so that the tool the board asks for is found
    // without a drag of the room.
    const auto uprightAt = [](float x, float y) {
        return Json{{"target", ".:Transform"}, {"values", {{"localPosition", engine::Vec3{x, y, 0}}}}};
    };
    scene.Add(Tool(bundle, "Stethoscope", "stethoscope", kSky))
        .At(-5.5f, -3.3f)
        .With("UprightFields", uprightAt(-3.9f, -3.3f));
    scene.Add(Tool(bundle, "Thermometer", "thermometer", kRed))
        .At(5.5f, -3.3f)
        .With("UprightFields", uprightAt(3.9f, -3.3f));
    scene.Add("Pup")
        .At(-3, -3.3f)
        .With("UprightFields", uprightAt(-2.5f, -3.3f))
        .With("SpriteRenderer", {{"sprite", "pup"}})
        .With("BoxCollider2D", {{"size", engine::Vec2{1.1f, 1}}})
        .With("Rigidbody2D", {{"freezeRotation", true}})
        .With(TypeOf("TransformMovable"), {{"m_standingPoint", engine::Vec2{0, -0.5f}}})
        .With(TypeOf("SimplePropData"), {{"m_propName", "Pup"}, {"m_propSize", 2}})
        .With(TypeOf("DefaultTapTween"), {{"m_tweenType", 1}})
        .With(TypeOf("PetToyObject"), {{"m_isPet", true}, {"m_healFX", Json::Array({Call("Pup", "Tap")})}});
    AddClinicCorner(scene);
    AddClinicWall(bundle, scene);
    AddRoomButtons(scene);
}

/// A prop that stands on a stage piece until the child takes it.
Node StageProp(const std::string& name, const std::string& sprite) {
    Node prop(name);
    prop.With("SpriteRenderer", {{"sprite", sprite}})
        .With("BoxCollider2D", {{"size", engine::Vec2{0.9f, 0.9f}}})
        .With("Rigidbody2D", {{"freezeRotation", true}})
        .With(TypeOf("TransformMovable"), {{"m_standingPoint", engine::Vec2{0, -0.45f}}})
        .With(TypeOf("SimplePropData"), {{"m_propName", name}, {"m_isHoldable", true}, {"m_propSize", 1}})
        .With(TypeOf("FerritObject"));
    return prop;
}

constexpr engine::Vec2 kStageAt{4.5f, -1.9f};  ///< Where a raised piece stands; a lowered one waits off screen.
/// Held upright, where the screen shows 9 units across, the stage stands nearer the middle, whole in sight under its
/// first door.
constexpr float kUprightStageX = 3;
/// Below what the tallest screen held upright sees.
constexpr float kStageBelow = -17;

/// A piece of the stage, with one spot for its default prop. The first piece has no door.
Node StagePiece(const std::string& name, const std::string& sprite, bool exposed, const std::string& door,
                const std::string& prop) {
    Node piece(name);
    const std::string spot = name + "/" + name + "Spot";
    piece.At(kStageAt.x, kStageBelow)
        .With("SpriteRenderer", {{"sprite", sprite}, {"sortingLayer", kBackdropLayer + 2}})
        .With("UprightFields", {{"target", ".:Transform"},
                                {"values", {{"localPosition", engine::Vec3{kUprightStageX, kStageBelow, 0}}}}})
        // Before the tween, which makes its motion as it is enabled.
        .With("UprightFields",
              {{"target", ".:TweenAnimation"}, {"values", {{"value", engine::Vec3{kUprightStageX, kStageAt.y, 0}}}}})
        .With("TweenAnimation", {{"kind", 1},
                                 {"value", engine::Vec3{kStageAt.x, kStageAt.y, 0}},
                                 {"duration", 0.6f},
                                 {"autoPlay", false},
                                 {"autoKill", false}})
        .With(TypeOf("CenterPiece"),
              {{"TransitionTween", name + ":TweenAnimation"},
               {"ThisCenterPieceState", exposed ? 2 : 0},
               {"DoorUsedToOpen", door.empty() ? Json() : Json(door + ":" + TypeOf("FerritObject"))},
               {"m_listOfAttachPoints", Json::Array({Json{{"AttachPoint", spot + ":" + TypeOf("ObjectAttachPoint")},
                                                          {"DefaultProp", "@" + prop}}})}})
        .With("BoxCollider2D", {{"size", engine::Vec2{2.6f, 0.4f}}})
        .With(TypeOf("FerritObject"));
    piece.Add(name + "Spot")
        .At(0, 0.2f)
        .With(TypeOf("ObjectAttachPoint"), {{"m_snappingPoint", spot},
                                            {"m_overlappingCheckType", 2},
                                            {"m_useObjectHoldPoint", false},
                                            {"m_filter", Json{{"m_acceptHoldable", true}}}});
    return piece;
}

/// A door on the park's wall: a tap opens it and brings its piece onto the stage.
Node StageDoor(const std::string& name, float x, const std::string& piece) {
    Node door(name);
    door.At(x, 0.6f)
        .With("SpriteRenderer", {{"sprite", "park_door"}})
        .With("BoxCollider2D", {{"size", engine::Vec2{1.2f, 1.8f}}})
        .With(TypeOf("CycleSprites"), {{"m_cycleSprites", Json::Array({"park_door", "park_door_open"})}})
        .With(TypeOf("TapInvokeEvent"),
              {{"m_tapEvent",
                Json::Array({Call("Stage", "TransitionState", RefTo(piece + ":" + TypeOf("CenterPiece")))})}})
        .With(TypeOf("FerritObject"));
    return door;
}

/// A drawing board on the park's wall with three paint pots, and a frame that shows a copy of the prop dropped on it.
void AddArtCorner(Bundle& bundle, Scene& scene) {
    constexpr engine::Vec2 kBoardAt{-5.2f, 1.9f};
    constexpr engine::Vec2 kBoardSize{3, 1.8f};
    bundle.AddData("painting", "RenderTarget", {{"width", 300}, {"height", 180}});
    scene.Add(WorldSprite("BoardBack", "board_back", 0, {{"sortingLayer", kBackdropLayer + 2}}))
        .At(kBoardAt.x, kBoardAt.y);
    scene.Add(ui::WorldCanvas("BoardCanvas", {300, 180}))
        .At(kBoardAt.x, kBoardAt.y)
        .Add(ui::RawImage("Painting", 300, 180).Set("RawImage", {{"texture", "@painting"}, {"raycastTarget", false}}));
    scene.Add("PaintCamera")
        .At(kBoardAt.x, kBoardAt.y, -10)
        .With("Camera", {{"orthographic", true},
                         {"orthographicSize", kBoardSize.y / 2},
                         {"targetTexture", "@painting"},
                         {"cullingMask", engine::Layers::Bit(kPaintLayer)}});
    scene.Add("Brush").Layer(kPaintLayer).With("SpriteRenderer", {{"sprite", "brush"}, {"color", kRed}});
    scene.Add("Board")
        .At(kBoardAt.x, kBoardAt.y)
        .With("SpriteRenderer", {{"sprite", "board_star"}})
        .With("BoxCollider2D", {{"size", kBoardSize}})
        .With(TypeOf("DrawingSurfaceManager"), {{"m_brush", "Brush:SpriteRenderer"},
                                                {"m_overlay", "Board:SpriteRenderer"},
                                                {"m_renderCamera", "PaintCamera:Camera"},
                                                {"m_ferritObjectOwner", "Board:" + TypeOf("FerritObject")},
                                                {"m_brushSpeed", 40},
                                                {"m_numberOfTimesToRender", 3}})
        .With(TypeOf("FerritObject"));
    const std::pair<const char*, engine::Color> pots[] = {{"#E53935", kRed}, {"#1E88E5", kBlue}, {"#43A047", kGreen}};
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Paint" + std::to_string(i + 1);
        scene.Add(name)
            .At(kBoardAt.x - 2.1f, kBoardAt.y + 0.6f - 0.6f * static_cast<float>(i))
            .With("SpriteRenderer",
                  {{"sprite", "brush"}, {"color", pots[i].second}, {"size", engine::Vec2{0.5f, 0.5f}}})
            .With("CircleCollider2D", {{"radius", 0.25f}})
            .With(TypeOf("TapInvokeEvent"), {{"m_tapEvent", Json::Array({Call("Board", "SetColor", pots[i].first)})}})
            .With(TypeOf("FerritObject"));
    }
    // The frame copies what is dropped on its mat, which lets the prop fall again.
    scene.Add(WorldSprite("Frame", "picture_frame", 0, {{"sortingLayer", kBackdropLayer + 2}}))
        .At(0.4f, 2.6f)
        .With("BoxCollider2D", {{"size", engine::Vec2{1.4f, 1.4f}}})
        .With(TypeOf("PaintingCopier"),
              {{"m_spawnPoint", "Frame"}, {"m_possibleObjectsToDisplayOnStart", Json::Array({"@Duck", "@Kite"})}});
    scene.Add("FrameMat")
        .At(0.4f, 2.6f)
        .With("SpriteRenderer", {{"sprite", "clear"}})
        .With("BoxCollider2D", {{"size", engine::Vec2{1.8f, 1.8f}}})
        .With(TypeOf("FerritObject"))
        .With(TypeOf("OnReceiveInvokeEvent"), {{"m_filter", Json{{"m_acceptHoldable", true}}},
                                               {"OnReceivedEvent", Json::Array({Call("Frame", "GiveFerritObject")})}});
}

/// The park: a character or a ball dropped on the slide rides down it; two doors change the stage's piece.
void AddPark(Game& game, const Bundle& bakery) {
    Bundle& bundle = game.AddBundle(std::string(kPrefix) + "park").DependsOn(bakery);
    Scene& scene = bundle.AddScene("Park");
    AddRoom(scene, {"park_wall", kSky, kGreen, true});
    constexpr engine::Vec2 kSlideAt{-2, -1.3f};
    scene.Add("SlideProp")
        .At(kSlideAt.x, kSlideAt.y)
        .With("SpriteRenderer", {{"sprite", "slide_big"}, {"sortingLayer", kBackdropLayer + 2}})
        // The slide takes what is let go on the chute or the ladder, and on the landing at the ladder's top, where
        // a ball or a character set down stands above the picture's edge.
        .With("BoxCollider2D", {{"size", engine::Vec2{3.8f, 3.4f}}, {"offset", engine::Vec2{0, 0.3f}}})
        .With("AudioSource")
        .With(TypeOf("FerritObject"))
        .With(TypeOf("Slide"), {{"m_animatingObject", "SlideCarrier:SlideAnimatingObject"},
                                {"m_filter", Json{{"m_acceptCharacter", true}, {"m_acceptHoldable", true}}},
                                {"m_endVFX", "SlideProp/Landing:ParticleSystem"},
                                {"m_audioSrc", "SlideProp:AudioSource"},
                                {"m_startSFX", "whee"},
                                {"m_endSFX", "bump"}})
        .Add(ParticleBurst(bundle, "Landing", kYellow, 0.8f, {{"playOnEnable", false}}))
        .At(2.1f, -1.3f);
    // The carrier runs from the top of the chute to its foot; the rider follows it.
    Node& carrier = scene.Add("SlideCarrier").At(kSlideAt.x - 0.95f, kSlideAt.y + 1.2f);
    carrier.With(TypeOf("SlideAnimatingObject"),
                 {{"AnimationToPlay", Json{{"m_animationName", "Ride"}}}, {"m_resetOnFinish", true}});
    Graph("SlideRide")
        .State("Still")
        .State("Ride",
               Clip()
                   .Keys("localPosition.x", {{0, kSlideAt.x - 0.95f}, {1.4f, kSlideAt.x + 1.9f, engine::Ease::InQuad}})
                   .Keys("localPosition.y", {{0, kSlideAt.y + 1.2f}, {1.4f, kSlideAt.y - 1.4f, engine::Ease::InQuad}}))
        .AttachTo(bundle, carrier);
    // Clouds in the sky above the park's wall, one or two of each row in sight wherever it is panned: small ones under
    // the room's buttons, which every screen sees, and large ones higher up, which only a phone held upright sees.
    const struct {
        const char* sprite;
        float y;
        std::vector<float> xs;
    } clouds[] = {{"cloud_small", 4.3f, {-9, -4.5f, 0, 4.5f, 9}}, {"cloud", 7.6f, {-7, -2.5f, 2, 6.5f, 11}}};
    for (const auto& [sprite, y, xs] : clouds)
        for (const float x : xs)
            scene.Add(WorldSprite("Cloud", sprite, 0, {{"sortingLayer", kBackdropLayer + 1}})).At(x, y);
    AddArtCorner(bundle, scene);
    bundle.AddTemplate(StageProp("Sunflower", "sunflower"));
    bundle.AddTemplate(StageProp("Duck", "duck"));
    bundle.AddTemplate(StageProp("Kite", "kite"));
    scene.Add(StageDoor("DoorA", 2.3f, "PieceA"));
    scene.Add(StageDoor("DoorB", 6.7f, "PieceB"));
    scene.Add(StagePiece("PieceHome", "stage_home", true, "", "Sunflower"));
    scene.Add(StagePiece("PieceA", "stage_a", false, "DoorA", "Duck"));
    scene.Add(StagePiece("PieceB", "stage_b", false, "DoorB", "Kite"));
    scene.Add("Stage")
        .With("AudioSource")
        .With(TypeOf("DoorCenterPiece"),
              {{"m_platformLoweringClip", "platform_hum"},
               {"m_centerPieces", Json::Array({"PieceHome:" + TypeOf("CenterPiece"), "PieceA:" + TypeOf("CenterPiece"),
                                               "PieceB:" + TypeOf("CenterPiece")})}});
    // A car that Pim can sit in: what rides in it is drawn between its body and its door.
    const Json seat = RefTo("Car/CarSeat:" + TypeOf("CharacterAttachPoint"));
    scene.Add("Car")
        .At(-7, -3.1f)
        .With("SpriteRenderer", {{"sprite", "car_back"}})
        .With("BoxCollider2D", {{"size", engine::Vec2{2.8f, 1.4f}}})
        .With("Rigidbody2D", {{"freezeRotation", true}})
        .With(TypeOf("TransformMovable"), {{"m_standingPoint", engine::Vec2{0, -0.75f}}})
        .With(TypeOf("SimplePropData"), {{"m_propName", "Car"}, {"m_propSize", 3}})
        .With(TypeOf("VehicleObject"), {{"m_backSections", Json::Array({"Car:SpriteRenderer"})},
                                        {"m_frontSections", Json::Array({"Car/CarFront:SpriteRenderer"})}})
        .Holding({WorldSprite("CarFront", "car_front", 0),
                  Node("CarSeat")
                      .At(-0.3f, -0.2f)
                      .With(TypeOf("CharacterAttachPoint"),
                            {{"m_snappingPoint", "Car/CarSeat"},
                             {"m_useObjectHoldPoint", false},
                             {"m_attachThresholdMin", 1.5f},
                             {"m_attachEvent", Json::Array({Call("Car", "AttachCharacter", seat)})},
                             {"m_detachEvent", Json::Array({Call("Car", "RemoveCharacter", seat)})}})});
    scene.Add("Ball")
        .At(1, -3.3f)
        .With("SpriteRenderer", {{"sprite", "ball"}})
        .With("CircleCollider2D", {{"radius", 0.4f}})
        .With("Rigidbody2D", {{"freezeRotation", true}})
        .With(TypeOf("TransformMovable"), {{"m_standingPoint", engine::Vec2{0, -0.4f}}})
        .With(TypeOf("SimplePropData"), {{"m_propName", "Ball"}, {"m_isHoldable", true}, {"m_propSize", 1}})
        .With(TypeOf("DefaultTapTween"), {{"m_tweenType", 4}})
        .With(TypeOf("FerritObject"));
    AddRoomButtons(scene);
}

void AddBakery(Game& game, const Bundle& shared) {
    Bundle& props = game.AddBundle(std::string(kPrefix) + "shared_props").DependsOn(shared);
    props.AddTemplate(Crown());
    props.AddTemplate(Glasses());
    props.AddTemplate(Lollipop());
    Bundle& pim = game.AddBundle(std::string(kPrefix) + "char_pim").DependsOn(shared).DependsOn(props);
    AddPimArt(pim);
    pim.AddTemplate(Pim(pim));
    Bundle& bundle = game.AddBundle(std::string(kPrefix) + "bakery").DependsOn(shared).DependsOn(props);
    bundle.AddData("pim_meta", TypeOf("CharacterMetaDataScriptableObject"),
                   {{"CharacterName", "Pim"},
                    {"SpawnData", Json{{"characterPrefabAssetPath", "Pim"}}},
                    {"CharacterFaceSpriteFilePath", "pim_face"}});
    bundle.AddData("characters", TypeOf("CharacterMetaDataWrapperScriptableObject"),
                   {{"MetaDataList", Json::Array({"@pim_meta"})}});
    // A bubble is pressed to bring its character in, or dragged out of the panel with it. Touches find it through the
    // canvas; its collider, a pixel wide, only marks it as a playset object and keeps it clear of the screen's edges.
    // It leaves its slot when led up or down, and the panel stands little higher than the shelf beside it: a finger
    // led from it to the shelf goes down by about a world unit, less the lift that keeps the bubble above the finger.
    constexpr float kBubbleFreedUpOrDown = 0.3f;  ///< World units.
    Node bubble = ui::PictureButton("PimBubble", "bubble");
    bubble.Add(ui::Icon("Face", "clear", 100).Set("Image", {{"raycastTarget", false}}));
    bundle.AddTemplate(std::move(bubble)
                           .With(TypeOf("CharacterSpawnBubble"), {{"m_image", "Face:Image"}})
                           .With("BoxCollider2D", {{"size", engine::Vec2{1, 1}}})
                           .With(TypeOf("CS_TransformMovable"), {{"m_maxYDelta", kBubbleFreedUpOrDown}})
                           .With(TypeOf("FerritObject"), {{"m_isUIProp", true}}));
    bundle.AddTemplate(Food("ApplePie", "pie", 1.1f));
    bundle.AddTemplate(Food("Bread", "bread", 1.1f));
    bundle.AddTemplate(Carrot());
    bundle.AddTemplate(GiftBox("GiftBox", "gift_box"));
    bundle.AddTemplate(GiftBox("CakeBox", "cake_box"));
    bundle.AddData("recipes", TypeOf("OvenRecipies"),
                   {{"Recipes", Json::Array({Json{{"PossibleOutputs", Json::Array({"@ApplePie"})},
                                                  {"BaseItems", Json::Array({"Dough"})},
                                                  {"RequiredItem", "Apple"},
                                                  {"BakingTime", 2}}})}});

    // The bursts of touches and bites, pooled by the scene: a touch on nothing, a tap on a prop, a bite.
    const Json quiet{{"playOnEnable", false}};
    bundle.AddTemplate(ParticleBurst(bundle, "TouchBurst", kSky, 0.8f, quiet));
    bundle.AddTemplate(ParticleBurst(bundle, "TapBurst", kYellow, 1.2f, quiet));
    bundle.AddTemplate(ParticleBurst(bundle, "Crumbs", kBrown, 1, quiet));
    bundle.AddTemplate(ParticleBurst(bundle, "JuiceDrops", kOrange, 0.6f, quiet));
    bundle.AddTemplate(ParticleBurst(bundle, "HealSparkles", kGreen, 0.8f, quiet));
    const auto burst = [](std::string_view key, std::string_view name) {
        return Json{{"ParticleKey", key}, {"ParticleSystemPrefab", "@" + std::string(name)}};
    };
    bundle.AddData("tap_particles", TypeOf("SharedParticleList"),
                   {{"ListOfSharedParticle", Json::Array({burst("TapScreenParticle", "TapBurst"),
                                                          burst("DefaultTappableParticle", "TouchBurst"),
                                                          burst("Crumbs", "Crumbs"), burst("Juice", "JuiceDrops")})}});

    Scene& scene = bundle.AddScene("Bakery");
    AddRoom(scene, {"bakery_wall", kCream, kBrown});

    // The oven's body is drawn behind the playset, so that what it shows inside stands in front of it. It stands on the
    // counter, above the floor's front edge, so that what falls from it (a bake, or food dropped on its shut door)
    // lands in front of its door.
    constexpr engine::Vec2 kOvenAt{-2.9f, -0.6f};
    scene.Add(WorldSprite("OvenBody", "oven", 0, {{"sortingLayer", kBackdropLayer + 2}})).At(kOvenAt.x, kOvenAt.y);
    scene.Add("Oven")
        .At(kOvenAt.x, kOvenAt.y)
        .With("SpriteRenderer", {{"sprite", "clear"}})
        .With("BoxCollider2D", {{"size", engine::Vec2{3, 3}}})
        .With("AudioSource")
        .With(TypeOf("FerritObject"))
        .With(TypeOf("Oven"),
              {{"m_ovenRecipes", "@recipes"},
               {"m_defaultRecipe", Json{{"PossibleOutputs", Json::Array({"@Bread"})}, {"BakingTime", 2}}},
               {"m_showingPosition", "ShowingPosition"},
               {"m_doorFerritObject", "OvenDoor"},
               {"m_offset", 0.6f}})
        .Add("ShowingPosition")
        .At(0.2f, -0.6f);
    // Its handle, tapped, swings the door open; tapped again it shuts, and the oven bakes what is inside. Open, the
    // door hangs across the oven's foot, where a child taps it to shut it: that strip takes a tap too.
    scene.Add("OvenDoor")
        .At(kOvenAt.x, kOvenAt.y)
        .With("SpriteRenderer", {{"sprite", "door_closed"}})
        .With("BoxCollider2D", {{"size", engine::Vec2{0.6f, 2}}, {"offset", engine::Vec2{1, -0.2f}}})
        .With("BoxCollider2D", {{"size", kOpenDoorSize / kRoomPixelsPerUnit},
                                {"offset", kOpenDoorAt / kRoomPixelsPerUnit},
                                {"isTrigger", true}})
        .With(TypeOf("CycleSprites"), {{"m_cycleSprites", Json::Array({"door_closed", "door_open"})}})
        .With(TypeOf("CycleTap"),
              {{"m_events", Json::Array({Json{{"m_event", Json::Array({Call("Oven", "ChangeOvenState", false),
                                                                       Call("OvenDoorFace", "SetActive", true),
                                                                       Call("Oven", "StartBake")})}},
                                         Json{{"m_event", Json::Array({Call("Oven", "ChangeOvenState", true),
                                                                       Call("OvenDoorFace", "SetActive", false)})}}})}})
        .With(TypeOf("FerritObject"), {{"SortingOverideIncrement", 40}});
    // Shut, the door takes a tap anywhere on it, its window as much as its handle, as its own tap: a bake still locks
    // it. Open, its face stands aside, so that a press in the oven's mouth reaches what stands inside.
    scene.Add("OvenDoorFace")
        .At(kOvenAt.x, kOvenAt.y)
        .With("SpriteRenderer", {{"sprite", "clear"}})
        .With("BoxCollider2D",
              {{"size", kShutDoorSize / kRoomPixelsPerUnit}, {"offset", kShutDoorAt / kRoomPixelsPerUnit}})
        .With(TypeOf("TapInvokeEvent"),
              {{"m_tapEvent", Json::Array({Call("OvenDoor:" + TypeOf("FerritObject"), "Tap")})}})
        .With(TypeOf("FerritObject"), {{"SortingOverideIncrement", 40}});

    // The shelf mirrors the oven across the room's middle, so that held upright both stand whole on the screen.
    constexpr engine::Vec2 kShelfAt{-kOvenAt.x, 0.6f};
    constexpr engine::Vec2 kCrownOnTheShelf{0.8f, 0.5f};
    // Its spots take what can be held and hats, so that the crown that starts there can be put back.
    const Json shelfSpotTakes{{"m_acceptHoldable", true}, {"m_acceptHats", true}};
    scene.Add("Shelf")
        .At(kShelfAt.x, kShelfAt.y)
        .With("SpriteRenderer", {{"sprite", "shelf"}})
        .With("BoxCollider2D", {{"size", engine::Vec2{3, 0.4f}}})
        .With(TypeOf("FerritObject"))
        .Holding({Node("LeftSpot")
                      .At(-0.8f, 0.2f)
                      .With(TypeOf("ObjectAttachPoint"), {{"m_snappingPoint", "LeftSpot"},
                                                          {"m_overlappingCheckType", 2},
                                                          {"m_useObjectHoldPoint", false},
                                                          {"m_filter", shelfSpotTakes}}),
                  Node("RightSpot")
                      .At(0.8f, 0.2f)
                      .With(TypeOf("ObjectAttachPoint"), {{"m_snappingPoint", "RightSpot"},
                                                          {"m_overlappingCheckType", 2},
                                                          {"m_useObjectHoldPoint", false},
                                                          {"m_objectAttachedOnStart", "Crown"},
                                                          {"m_filter", shelfSpotTakes}})});
    scene.Add(Crown()).At(kShelfAt.x + kCrownOnTheShelf.x, kShelfAt.y + kCrownOnTheShelf.y);
    // A basket with three slots, for anything that can be held. It bobs when something it would take comes over it.
    scene.Add("Basket")
        .At(-7, -3.3f)
        .With("SpriteRenderer", {{"sprite", "basket"}})
        .With("BoxCollider2D", {{"size", engine::Vec2{1.8f, 1.4f}}})
        .With(TypeOf("FerritObject"))
        .With(TypeOf("DefaultTapTween"), {{"m_tweenType", 1}})
        .With(TypeOf("GenericPlayHoverEvents"),
              {{"m_playOnHoverEnter", Json::Array({Json{{"m_events", Json::Array({Call("Basket", "Tap")})}}})}})
        .With(TypeOf("MultiObjectContainer"),
              {{"m_disableOnStart", false},
               {"m_filter", Json{{"m_acceptHoldable", true}}},
               {"m_snappingPoints",
                Json::Array({Json{{"AmountThatCanBeHeld", 1}, {"SnappingPointTransform", "BasketLeft"}},
                             Json{{"AmountThatCanBeHeld", 1}, {"SnappingPointTransform", "BasketMiddle"}},
                             Json{{"AmountThatCanBeHeld", 1}, {"SnappingPointTransform", "BasketRight"}}})}})
        .Holding({Node("BasketLeft").At(-0.5f, 0.3f), Node("BasketMiddle").At(0, 0.35f),
                  Node("BasketRight").At(0.5f, 0.3f)});
    // A counter that wraps a treat set on it in a box; a tap on the box opens it.
    scene.Add("WrapCounter")
        .At(7, -1.4f)
        .With("SpriteRenderer", {{"sprite", "counter"}})
        .With("BoxCollider2D", {{"size", engine::Vec2{2.4f, 0.4f}}})
        .With(TypeOf("FerritObject"))
        .Add("WrapSpot")
        .At(0, 0.55f)
        .With(TypeOf("WrappingTable"), {{"m_snappingPoint", "WrapSpot"},
                                        {"m_overlappingCheckType", 2},
                                        {"m_useObjectHoldPoint", false},
                                        {"m_filter", Json{{"m_acceptHoldable", true}}},
                                        {"m_wrappingBoxesPrefabs", Json::Array({"@GiftBox", "@CakeBox"})}});
    scene.Add(Food("Cupcake", "cupcake", 1)).At(5.2f, -3.4f);
    scene.Add(Food("Dough", "dough", 1)).At(0, -3.2f);
    scene.Add(Food("Apple", "apple", 1)).At(2, -3.6f);

    // The jug pours juice into the glass carried over it; the pot takes a carrot, which it cooks into a stew.
    scene.Add("JuiceJug")
        .At(-5.4f, -3.3f)
        .With("SpriteRenderer", {{"sprite", "juice_jug"}})
        .With("BoxCollider2D", {{"size", engine::Vec2{1, 1}}})
        .With("Rigidbody2D", {{"freezeRotation", true}})
        .With(TypeOf("TransformMovable"), {{"m_standingPoint", engine::Vec2{0, -0.5f}}})
        .With(TypeOf("SimplePropData"), {{"m_propName", "Juice jug"}, {"m_isHoldable", true}, {"m_propSize", 1}})
        .With(TypeOf("GenericHoverCallbacks"))
        .With(TypeOf("FerritObject"));
    scene.Add(Glass()).At(3.6f, -3.3f);
    scene.Add("Pot")
        .At(8, -3.2f)
        .With("SortingGroup")
        .With("SpriteRenderer", {{"sprite", "pot"}})
        .With("BoxCollider2D", {{"size", engine::Vec2{1.2f, 1.1f}}})
        .With(TypeOf("FerritObject"))
        .With(TypeOf("FillAndDestroyDropTarget"),
              {{"m_requirement",
                Json{{"Requirements", Json::Array({"carrot"})},
                     {"FillActions", Json{{"m_events", Json::Array({Call("Stew", "SetActive", true)})}}},
                     {"UnFillActions", Json{{"m_events", Json::Array({Call("Stew", "SetActive", false)})}}}}}})
        .With(TypeOf("CycleTap"),
              {{"m_events", Json::Array({Json{{"m_event", Json::Array({Call("Pot", "ForceEmpty")})}}})}})
        .Add(WorldSprite("Stew", "pot_stew", 1))
        .Inactive();
    scene.Add(Carrot()).At(6.4f, -3.4f);
    // A tap on the crate throws out another carrot; the one that comes next bobs in its window.
    scene.Add("Crate")
        .At(7.7f, 1.1f)
        .With("SortingGroup")
        .With("SpriteRenderer", {{"sprite", "crate"}})
        .With("BoxCollider2D", {{"size", engine::Vec2{1.5f, 1.1f}}})
        .With(TypeOf("FerritObject"))
        .With(TypeOf("TapInvokeEvent"), {{"m_tapEvent", Json::Array({Call("CrateWindow", "ShuffleAndSpawnObject")})}})
        .Add("CrateWindow")
        .At(0, 0.05f)
        .With("SpriteRenderer", {{"sprite", "carrot"}, {"sortingOrder", 1}, {"size", engine::Vec2{0.55f, 0.55f}}})
        .With(TypeOf("SimpleBobTween"), {{"m_bobHeight", 0.12f}, {"m_bobDuration", 1.2f}})
        .With(TypeOf("SelectItemOnSpawnShuffleBag"), {{"m_objectsToSpawn", Json::Array({"@Carrot"})},
                                                      {"m_showNextItem", true},
                                                      {"m_spawnOffset", engine::Vec2{-1.4f, -4.4f}},
                                                      {"m_spawnRadius", engine::Vec2{0.4f, 0}}});
    // Two balloons wait on a rail on the wall for Pim's paws.
    scene.Add("BalloonRail")
        .At(0, 1.2f)
        .With("SpriteRenderer", {{"sprite", "balloon_rail"}})
        .With("BoxCollider2D", {{"size", engine::Vec2{1.8f, 0.3f}}})
        .With(TypeOf("FerritObject"))
        .Holding({Node("RedSpot")
                      .At(-0.45f, 0.7f)
                      .With(TypeOf("ObjectAttachPoint"), {{"m_snappingPoint", "RedSpot"},
                                                          {"m_overlappingCheckType", 2},
                                                          {"m_useObjectHoldPoint", false},
                                                          {"m_objectAttachedOnStart", "RedBalloon"},
                                                          {"m_filter", Json{{"m_acceptHoldable", true}}}}),
                  Node("BlueSpot")
                      .At(0.45f, 0.7f)
                      .With(TypeOf("ObjectAttachPoint"), {{"m_snappingPoint", "BlueSpot"},
                                                          {"m_overlappingCheckType", 2},
                                                          {"m_useObjectHoldPoint", false},
                                                          {"m_objectAttachedOnStart", "BlueBalloon"},
                                                          {"m_filter", Json{{"m_acceptHoldable", true}}}})});
    scene.Add(Balloon(bundle, "RedBalloon", "balloon_red", kRed)).At(-0.45f, 1.9f);
    scene.Add(Balloon(bundle, "BlueBalloon", "balloon_blue", kSky)).At(0.45f, 1.9f);
    AddBakeryWall(bundle, scene);

    AddRoomButtons(scene);
    AddClinic(game, bundle);
    AddPark(game, bundle);
    AddDressingRoom(game, shared, props, pim, bundle);
}

}  // namespace

void Playset(Game& game) {
    game.Listed("A bakery playset: bake with the oven, fill the shelf, dress Pim");
    Bundle& shared = game.AddBundle(std::string(kPrefix) + "permanently_loaded");
    AddArt(shared);
    shell::AddStub(game, shared);
    shell::AddSplash(game, shared);
    shell::AddTitle(game, shared, "Playsets");
    AddCarousel(game, shared);
    AddBakery(game, shared);
}

}  // namespace samples
