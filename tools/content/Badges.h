#pragma once

#include "tools/content/Picture.h"

namespace content {

/// The small marks that menus put on what they offer, drawn in shapes, `pixels` square, sharp at whatever size a game
/// shows them: an emoji's glyph, enlarged on a tablet, shows soft.
///
///     bundle.Add("lock", LockPicture(256));

/// A gold star, as levels and results give them.
Picture StarPicture(int pixels);
/// A gold padlock, on what is not yet open.
Picture LockPicture(int pixels);
/// A white tick on a green tile: done, or saved.
Picture TickPicture(int pixels);
/// "NEW" in white on a blue tile, on what the child has not yet tried.
Picture NewPicture(int pixels);

}  // namespace content
