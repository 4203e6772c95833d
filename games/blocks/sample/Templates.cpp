/*
 * Builds the templates for pieces, hazards, the bomb and their effects. Tile pictures all come
 * from AddSquare(), which draws them in white and grey and leaves the colour to the sprite, so
 * that pieces of different colours can share a shape. AddPiece() reads the compact tile strings of
 * kPieces, and AddHazard() hangs a face and its effects on one tile of a 2 x 2 block. The names
 * are put together from prefixes and suffixes, and so must change together with whatever looks
 * them up.
 */
#include "games/blocks/sample/BlocksSample.h"
#include "platform/core/Strings.h"
#include "tools/content/Particles.h"
#include "tools/content/Scenery.h"
#include "tools/content/Widgets.h"

namespace samples::blocks {
namespace {

using namespace content;
using engine::Color;
using engine::Vec2;

constexpr int kTilePixels = 100;
// Equal to puBlockTurns in Tuning() and to the three turns promised by TEXT_ADVICE_03. The three
// are written separately, so change them together.
constexpr int kBlockTurns = 3;

// For effects that hang on a tile and must wait to be started instead of playing as soon as the
// tile appears.
const Json kIdle = {{"playOnEnable", false}, {"sortingOrder", int{kEffects}}};

// Any letter but U, D and L counts as right, so a "+" has to be cut off before the sides are read.
Vec2 WayOf(char side) {
    return side == 'U' ? Vec2::Up : side == 'D' ? Vec2::Down : side == 'L' ? Vec2::Left : Vec2::Right;
}

/// A white square that reaches its neighbours on the open sides, and with a "+" also into the corner between two
/// open sides, where a fourth tile meets them. Gives the sprite's name.
std::string AddSquare(Bundle& bundle, const std::string& sides) {
    const bool fillsCorners = sides.ends_with('+');
    // The bool counts as 1 or 0: "UL+" leaves "UL", and "UL" stays whole.
    const std::string_view openSides = std::string_view(sides).substr(0, sides.size() - fillsCorners);
    Picture square(kTilePixels, kTilePixels);
    // Grey goes first and white over it, which leaves an outline (94 - 80) / 2 = 7 pixels wide on
    // the closed sides. In the other order the grey would cover the white.
    for (const auto& [side, color] : {std::pair{94.f, Color::Hex(0xBBBBBB)}, {80.f, kWhite}}) {
        square.Box({}, {side, side}, color, side / 5);
        // Moved by half its side, the box runs from the tile's middle past the picture's edge at
        // 50 pixels: the white one spans 0 to 80. It is narrower than the grey one, so the outline
        // goes on along the closed sides.
        for (const char open : openSides) square.Box(WayOf(open) * (side / 2), {side, side}, color);
        if (!fillsCorners) continue;
        for (const char upright : openSides) {
            for (const char across : openSides) {
                const Vec2 corner = WayOf(upright) + WayOf(across);
                // Two different axes must meet: U with L gives (-1, 1), the upper left corner,
                // while U with U or U with D has an x of 0 and is skipped. Each corner comes up
                // twice, as UL and LU, and is drawn over itself.
                if (corner.x != 0 && corner.y != 0) square.Box(corner * (side / 2), {side, side}, color);
            }
        }
    }
    // The picture depends on the sides alone, so adding "R" for several pieces repeats the same
    // one. The order of the letters counts in the name: "UL" and "LU" look alike but are two
    // entries.
    bundle.Add("square" + sides, square);
    return "square" + sides;
}

Node Square(Bundle& bundle, std::string name, Color color, const std::string& openSides = "") {
    return WorldSprite(std::move(name), AddSquare(bundle, openSides), kTiles, {{"color", color}});
}

Node Icon(Bundle& bundle, const std::string& name, const char* emoji, int size) {
    bundle.Add(name + "_art", Emoji(emoji, size));
    return WorldSprite(name, name + "_art", kIcons);
}

// For "1R 2L A" and the prefix I2 this makes I2_piece1 and I2_piece2, each with a shadow ending in
// S, then I2_pieceA and I2_piece_icon.
void AddPiece(Bundle& bundle, const Piece& piece) {
    const std::string prefix = std::string(piece.tilePrefix) + "_piece";
    for (const std::string& tile : engine::Strings::Split(piece.tiles, ' ')) {
        // The first character is the suffix and the rest are the open sides, so "A" alone is
        // closed all round. An empty entry would make substr(1) throw.
        const std::string sprite = AddSquare(bundle, tile.substr(1));
        bundle.AddTemplate(WorldSprite(prefix + tile[0], sprite, kTiles, {{"color", piece.color}}));
        // Digits sort before 'A', so just the numbered tiles get a shadow, drawn over the well but
        // under the tiles.
        if (tile[0] < 'A')
            bundle.AddTemplate(
                WorldSprite(prefix + tile[0] + "S", sprite, kShadow, {{"color", piece.color.WithAlpha(0.3f)}}));
    }
    bundle.AddTemplate(Icon(bundle, prefix + "_icon", piece.icon, 60));
}

// Gives the node inside the bundle, not the parameter that was moved from, so what callers add to
// it becomes part of the template.
Node& AddCounterTile(Bundle& bundle, Node tile) {
    Node& added = bundle.AddTemplate(std::move(tile));
    added.Add(ui::WorldCanvas("CounterCanvas", {100, 100})).Add(ui::Title("Text", ""));
    added.Add(ParticleStream(bundle, "fxNormal", kYellow, 0.8f, {{"rate", 4}, {"sortingOrder", int{kEffects}}}));
    return added;
}

void AddHazard(Bundle& bundle, const Hazard& hazard) {
    const std::string letter = hazard.letter;
    // Open down and right, this is the block's upper left tile. It alone carries the letter and
    // the face; the other three tiles are shared by all hazards.
    Node& tile = AddCounterTile(bundle, Square(bundle, "Hazard_piece3" + letter, kCream, "DR"));
    // Half a tile right and down is the point where the four tiles meet, the middle of the block.
    tile.Add(Icon(bundle, "Face" + letter, hazard.face, 150)).At(0.5f, -0.5f);
    tile.Add(ParticleBurst(bundle, "fxCounter", hazard.color, 1, kIdle)).At(0.5f, -0.5f);
    tile.Add(ParticleStream(bundle, "aniFxHazardBlocked", kSky, 2, kIdle)).At(0.5f, -1.4f);
    tile.Add(ParticleBurst(bundle, "aniFxHazardBlockedOut", kSky, 1.5f, kIdle)).At(0.5f, -0.5f);
    for (int turns = 1; turns <= kBlockTurns; ++turns) {
        const std::string name = "Block" + std::to_string(turns);
        bundle.Add(name, Disc(64, kBlue).Text(std::to_string(turns), {}, 48, kWhite));
        const Json digit = {{"sprite", name},
                            {"rate", 4},
                            {"speed", Vec2{}},
                            {"size", Vec2{0.8f, 0.8f}},
                            {"sizeOverLife", Json::Array({Vec2{0, 1}, Vec2{1, 1}})}};
        // With no speed and a constant size the digit stands still over the upper right tile. The
        // merge works on a copy, since kIdle is const and serves the other effects too.
        tile.Add(ParticleStream(bundle, name, kWhite, 1, Json(kIdle).Merge(digit))).At(1, 0);
    }
    bundle.AddTemplate(
        ParticleBurst(bundle, "aniFxHazard" + letter + "Destroy", hazard.color, 2, {{"sortingOrder", int{kEffects}}}));
}

void AddEffects(Bundle& bundle) {
    const struct {
        const char* name;
        Color color;
        float reach;
    } bursts[] = {{"aniFxHazardAppear", kWhite, 2},
                  {"aniFxHazardActivate", kRed, 3},
                  {"aniFxHazardB", kSky, 5},
                  {"aniFxPowerUpC", kYellow, 1},
                  {"aniFxPowerUpCActivate", kOrange, 3.5f}};
    for (const auto& [name, color, reach] : bursts) {
        bundle.AddTemplate(ParticleBurst(bundle, name, color, reach, {{"sortingOrder", int{kEffects}}}));
    }
    // The HUD takes these in at their size in the world, where a unit is some fifty pixels: a burst around a button.
    for (const char* name : {"aniFxEnergyUp", "aniFxPowerupActivate", "aniFxPowerupActive"}) {
        bundle.AddTemplate(InCanvas(ParticleBurst(bundle, name, kYellow, 1.4f)));
    }
    for (const auto& [name, emoji] :
         {std::pair{"aniFxEnergyCoin", "⭐"}, {"aniFxPowerupACoin", "🔒"}, {"aniFxPowerupCBomb", "💣"}}) {
        // Icon() gives the order kIcons, which is behind the canvas; these have to show in front
        // of the HUD.
        bundle.AddTemplate(Icon(bundle, name, emoji, 90)).Set("SpriteRenderer", {{"sortingOrder", int{kOverHud}}});
    }
}

}  // namespace

void AddTemplates(Bundle& bundle) {
    for (const Piece& piece : kPieces) AddPiece(bundle, piece);
    for (const Hazard& hazard : kHazards) AddHazard(bundle, hazard);
    // Pieces 1, 2 and 4 are the lower right, upper right and lower left tiles, each open towards
    // its two neighbours in the block.
    bundle.AddTemplate(Square(bundle, "Hazard_piece1", kCream, "UL"));
    bundle.AddTemplate(Square(bundle, "Hazard_piece2", kCream, "LD"));
    bundle.AddTemplate(Square(bundle, "Hazard_piece4", kCream, "UR"));
    bundle.AddTemplate(Square(bundle, "Hazard", kGrey));
    bundle.AddTemplate(Square(bundle, "whiteS", kWhite));
    AddCounterTile(bundle, Square(bundle, "Bomb", kCream)).Add(Icon(bundle, "BombFace", "💣", 84));
    AddEffects(bundle);
}

}  // namespace samples::blocks
