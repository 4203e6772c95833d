#pragma once

#include <array>
#include <string>
#include <vector>

#include "frameworks/pavo/sample/SampleGame.h"

// The party sample's parts: one function for each kind of content.
namespace samples::party {

/// A character of the sample: its name in the game data, its price in gems (0 is free) and the emoji of its tile. Its
/// figure, in its animal's colours and marks, is the world's.
struct Character {
    const char* name;
    int gems;
    const char* emoji;
};

extern const std::vector<Character> kCharacters;

/// The four players' colours, by slot: the game's own, which it also gives the players' things that it colours itself,
/// so that a player's plate, badge, row and piece are all one colour.
inline constexpr std::array<engine::Color, 4> kSlotColors = {engine::Color::Hex(0x0082CC), engine::Color::Hex(0xCC004F),
                                                             engine::Color::Hex(0x00CC8D),
                                                             engine::Color::Hex(0xCC7C00)};

/// The minigames' pictures, by id from 1, and the board's help pages, in order: drawn `size` pixels across, so that
/// they stay sharp wherever they are shown at up to twice that.
std::vector<content::Picture> MinigamePictures(float size);
std::vector<content::Picture> BoardHelpPictures(float size);
/// The die of the turn order and the clock of the last rounds, drawn `size` pixels across as the help's pages are.
content::Picture DiePicture(float size);
content::Picture AlarmClockPicture(float size);
/// The modes' pictures, in their order (the party, the minigames, free play), and the board's house.
std::vector<content::Picture> ModePictures(float size);
content::Picture HousePicture(float size);
/// The items' pictures, by item number from 1: the double die, the triple die, the teleport, all in and the thief.
std::vector<content::Picture> ItemPictures(float size);

engine::Json Config();
void AddSounds(Pavo::sample::SampleGame& sample);
void AddStrings(Pavo::sample::ScreenSet& screens);
void AddScreens(Pavo::sample::SampleGame& sample);
void AddWorld(Pavo::sample::SampleGame& sample, content::Game& game);

}  // namespace samples::party
