#pragma once

#include "tools/content/Picture.h"
#include "tools/content/Sketch.h"

// The sample's figures, drawn in shapes rather than painted from emoji, so that a picture of them is sharp at whatever
// size a screen grows it: the end scenes' and the title's.
namespace samples::towerdefence {

/// A figure drawn round `middle` of a sketch 512 across and `size` tall (as a glyph of that size would stand).
struct Figure {
    content::Picture& picture;
    content::Sketch at;
    engine::Vec2 middle;
    float size;
    /// A point of the figure, laid out 100 across.
    engine::Vec2 operator()(float x, float y) const { return at(middle.x + x * size / 100, middle.y + y * size / 100); }
    float operator()(float length) const { return at(length * size / 100); }
};

using DrawFigure = void (*)(const Figure&);

void DrawSheep(const Figure& f);
void DrawRobot(const Figure& f);
void DrawPopper(const Figure& f);
void DrawWind(const Figure& f);
void DrawCaterpillar(const Figure& f);
/// The flock's shield: a blue shield in a silver rim.
void DrawShield(const Figure& f);
/// Rows of waves on the sea, each crest capped in foam.
void DrawWave(const Figure& f);
/// A gold cup on its stand.
void DrawTrophy(const Figure& f);

}  // namespace samples::towerdefence
