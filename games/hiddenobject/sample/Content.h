#pragma once

#include <functional>

#include "frameworks/pavo/sample/SampleGame.h"

// The sample's parts: one function for each kind of content, all for the one country that it has.
namespace samples::hiddenobject {

/// A thing that can be found in the sample's country, and the emoji that shows it.
struct Thing {
    const char* name;
    const char* emoji;
    char size;            ///< 'S', 'M' or 'L'.
    bool tinted = false;  ///< Drawn in one of its zone's colours.
};

/// A character that can stand in a character slot, and the emoji that shows it.
struct Friend {
    std::string name;
    const char* emoji;
    bool tinted = false;  ///< Drawn in one of its zone's colours: a look-alike, which a lead is never.
};

/// What the cooking makes: the name of its picture "NAME_hud", and the emoji that shows it.
inline constexpr const char* kDish = "pie";
inline constexpr const char* kDishEmoji = "🥧";

/// The things that stand on the street and on the mini-games' stall.
extern const std::vector<Thing> kThings;
/// The rest of the country's journal, which stands only on the street: the stall keeps to its own few foods.
extern const std::vector<Thing> kStreetThings;
/// Every character that can stand in a character slot: the six leads first, then the look-alikes.
extern const std::vector<Friend> kCharacters;
/// The colours of the street's house fronts, in turn from the left. Slots stand on some of them, so no thing and no
/// colour that a thing takes may share them: a pink tulip on a pink front shows only its outline and its stem.
extern const std::vector<engine::Color> kStreetFronts;

engine::Json Config();
void AddStrings(Pavo::sample::ScreenSet& screens);
void AddSounds(Pavo::sample::SampleGame& sample);
void AddScreens(Pavo::sample::SampleGame& sample);
void AddLevel(Pavo::sample::SampleGame& sample, content::Game& game);

/// The whole sample; `more` adds to it before its tables are written.
void Build(content::Game& game, const std::function<void(Pavo::sample::SampleGame&)>& more);

}  // namespace samples::hiddenobject
