#pragma once

#include "frameworks/pavo/sample/SampleGame.h"

// The sample's parts: its tables, its screens, and the scenes of the map and of level 1.
namespace samples::towerdefence {

engine::Json Config();
engine::Json Endless();
engine::Json StoryBook();
void AddSounds(Pavo::sample::SampleGame& sample);
void AddStrings(Pavo::sample::ScreenSet& screens);
void AddScreens(Pavo::sample::SampleGame& sample);
void AddMap(Pavo::sample::SampleGame& sample, content::Game& game);
void AddLevel(Pavo::sample::SampleGame& sample, content::Game& game);

}  // namespace samples::towerdefence
