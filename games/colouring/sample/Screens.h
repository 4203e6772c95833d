#pragma once

#include <string>

#include "tools/content/Game.h"
#include "tools/content/Node.h"

namespace content::colouring {

inline constexpr const char* kFranchise = "abc1";
inline constexpr const char* kFranchiseShort = "abc";
inline constexpr const char* kPlainPage = "abc2";
inline constexpr const char* kWandPage = "abc3";
inline constexpr const char* kNumbersPage = "abc4";

inline std::string Our(std::string_view type) { return "VelmoraColoring." + std::string(type); }

/// The franchise carousel and the franchise's page carousel.
void AddSelection(Game& game);
/// One bundle a page, with its overlays.
void AddPageBundles(Game& game);
/// The painting screen, its brushes and its panels.
void AddPainting(Game& game);
/// The gallery's seven slots.
void AddGallery(Game& game);

/// A button that saves a painting to the photos: its long words a little smaller than other buttons', so that they
/// keep in from its ends.
Node SaveToPhotosButton(std::string name, Json call, engine::Color color);

}  // namespace content::colouring
