#pragma once

#include "frameworks/pavo/sample/SampleGame.h"

// What makes up the sample "blocks". Its camera shows one cell as 50 units of the canvas.
namespace samples::blocks {

/// The order in which the world is drawn. The canvas has 0.
enum Order { kBack = -40, kWell = -30, kShadow = -25, kTiles = -20, kIcons = -15, kEffects = -10, kOverHud = 5 };

struct Piece {
    const char* tilePrefix;
    engine::Color color;
    const char* icon;
    const char* shape;  ///< Rows from the top, for the preview.
    const char* tiles;  ///< Each tile's suffix, the sides on which its outline is open, and "+" where it fills a 2 x 2.
};

/// In the order of the game's piece types.
inline constexpr Piece kPieces[] = {
    {"I2", content::kYellow, "🍋", "##", "1R 2L A"},
    {"I3", content::kTeal, "🐟", "###", "1R 2LR 3L A"},
    {"I4", content::kBlue, "🐳", "####", "1R 2LR 3L A"},
    {"O", content::kOrange, "🍊", "##/##", "1UL+ 2LD+ 3DR+ 4UR+ A BUR CUL DDR ELD FL GR HU ID"},
    {"T", content::kPurple, "🍇", ".#./###", "1ULR 2L 3R 4D A BLR CUR DUL EU"},
    {"L", content::kGreen, "🐸", "#./##", "1UR 2D 3L A BR CU"},
    {"C", content::kPink, "🌸", "#.#/###", "1LU 2D 3RU 4LR A BR CL DU"},
    {"+", content::kRed, "🍓", ".#./###/.#.", "1UDLR 2L 3R 4D 5U A BRLD CULD DURL EURD FRD GUL HUR ILD JLR KUD"},
};

/// The piece's cells drawn `cell` pixels apart, as in the preview.
content::Picture PieceArt(const Piece& piece, float cell);

struct Hazard {
    const char* letter;
    const char* face;
    engine::Color color;
};

inline constexpr Hazard kHazards[] = {{"A", "🦀", content::kRed},
                                      {"B", "👻", content::kPurple},
                                      {"C", "🐙", content::kBlue},
                                      {"D", "🙃", content::kOrange}};

/// The templates that the game clones: tiles, icons and effects.
void AddTemplates(content::Bundle& bundle);
/// The scenery, the characters, the banners and the effects that the game finds by name.
void AddStage(content::Bundle& bundle, content::Scene& scene);
void AddScreens(Pavo::sample::SampleGame& sample);
void AddStrings(Pavo::sample::ScreenSet& screens);

}  // namespace samples::blocks
