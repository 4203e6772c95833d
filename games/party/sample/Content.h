#pragma once

#include <string>
#include <vector>

#include "frameworks/pavo/sample/SampleGame.h"

// The party sample's parts: one function for each kind of content.
namespace samples::party {

/// A character of the sample: its name in the game data, its price in gems (0 is free), its colour and its emoji.
struct Character {
    const char* name;
    int gems;
    engine::Color color;
    const char* emoji;
};

extern const std::vector<Character> kCharacters;

engine::Json Config();
void AddSounds(Pavo::sample::SampleGame& sample);
void AddStrings(Pavo::sample::ScreenSet& screens);
void AddScreens(Pavo::sample::SampleGame& sample);
void AddWorld(Pavo::sample::SampleGame& sample, content::Game& game);

}  // namespace samples::party
