#pragma once

#include <optional>

#include "tools/content/Bundle.h"
#include "tools/content/Node.h"

namespace content {

/// Width over height between a 4:3 tablet's and a 16:9 phone's: an `UprightLayout`'s `narrowerThan` for a part that
/// stands elsewhere on a tablet held sideways, whose canvas keeps a phone's width and grows taller.
inline constexpr float kSidewaysTabletShape = 1.5f;

/// The fields that give an `UprightLayout`'s object its place sideways on such a tablet: `position` from the middle of
/// its parent, grown by `scale`, and of `size` where that is not zero. Set them over its upright place:
///
///     title.With("UprightLayout", {{"scale", 1.5f}}).Set("UprightLayout", OnASidewaysTablet({0, 330}, 1.3f));
inline Json OnASidewaysTablet(engine::Vec2 position, float scale, engine::Vec2 size = {}) {
    return {{"narrowerThan", kSidewaysTabletShape},
            {"narrowPosition", position},
            {"narrowScale", scale},
            {"narrowSize", size}};
}

/// Stands the node in a holder at `sideways` from `anchor` of its parent, which on a screen held upright stands at
/// `upright` instead and grows it by `growth`: a canvas made for a sideways screen is then only as wide as the screen,
/// and leaves its controls small for a finger. The node's own scale tweens and animations run on top of the growth.
/// Given `uprightAnchor`, upright it stands at `upright` from that point of its parent instead.
///
///     canvas.Add(GrownUpright(ui::Button("Go", "Go!"), {0.5f, 0.5f}, {0, -250}, {0, -320}, 1.6f));
Node GrownUpright(Node node, engine::Vec2 anchor, engine::Vec2 sideways, engine::Vec2 upright, float growth,
                  std::optional<engine::Vec2> uprightAnchor = {});

/// Held upright, hills across the foot of a screen, up to `hillsTop` of its height, and clouds with a sun from
/// `cloudsFrom` up to `cloudsTo` of it, so that a tall screen's parts do not stand apart in bare sky. Sideways the
/// hills' tops rise `sidewaysHills` units above the foot and the clouds and the sun stand whole in a strip
/// `sidewaysClouds` units deep across the top, none where 0 or too shallow for a cloud; on a sideways tablet, whose
/// canvas is taller, `tabletHills` and `tabletClouds` units where they are not 0. Every cloud keeps within the sides.
struct UprightScenery {
    float hillsTop, cloudsFrom;
    float sidewaysHills = 0, sidewaysClouds = 0;
    float tabletHills = 0, tabletClouds = 0;
    float cloudsTo = 1;  ///< Below 1, the sky above stays clear for what stands there, as corner buttons.
};
/// Adds the scenery's pictures, "scenery-hills", "scenery-cloud" and "scenery-sun", to `bundle`.
void AddUprightSceneryPictures(Bundle& bundle);
/// Adds the scenery to `canvas`, behind what is added after it.
void AddUprightScenery(Node& canvas, UprightScenery scenery);

}  // namespace content
