#pragma once

#include "platform/tween/Ease.h"
#include "tools/content/Bundle.h"

namespace content {

/// An animation clip in the making. It is as long as its last key or cue.
///
///     Clip().Keys("color.a", {{0, 1}, {0.3f, 0}}).Cue(0.3f, "OnHidden");
///     Clip().On("Body/Arm").Turn({{0, 0}, {0.2f, 40, Ease::OutBack}, {0.5f, 0}}).Loop();
class Clip {
public:
    struct Key {
        float time;
        Json value;                                ///< A number, vector, colour, flag, text or `RefTo("@sprite")`.
        engine::Ease ease = engine::Ease::Linear;  ///< Of the way to this key.
    };

    // Ready-made motions, for an object of scale 1 that is not turned. `path` picks a descendant.
    static Clip Still(float seconds = 1);
    /// Swells and settles.
    static Clip Pulse(float seconds = 0.6f, float scale = 1.15f, std::string_view path = {});
    /// Rocks to both sides.
    static Clip Wiggle(float seconds = 0.6f, float degrees = 10, std::string_view path = {});
    /// From nothing to full size, and the reverse.
    static Clip Grow(float seconds = 0.3f, std::string_view path = {});
    static Clip Shrink(float seconds = 0.3f, std::string_view path = {});

    /// The tracks that follow are for this descendant (empty: the object itself) and, if one is named, component.
    /// Name it where two have the property, as a graphic and a "CanvasGroup" both have an "alpha".
    Clip& On(std::string_view path, std::string_view component = {});
    /// Any described property: "localPosition.y", "anchoredPosition", "color", "alpha", "sprite", "active".
    Clip& Keys(std::string_view property, const std::vector<Key>& keys);
    /// One value for the whole clip.
    Clip& Set(std::string_view property, Json value) { return Keys(property, {{0, std::move(value)}}); }
    /// The same scale on all axes, and degrees about z.
    Clip& Scale(std::vector<Key> keys);
    Clip& Turn(const std::vector<Key>& keys) { return Keys("localEulerAngles.z", keys); }
    /// Sends a message to the object that plays the clip.
    Clip& Cue(float time, std::string_view method, Json argument = {});
    Clip& Loop();
    /// For those who count places in the clip by frames; 60 unless set.
    Clip& FrameRate(float framesPerSecond);

    /// Adds the clip as an asset, and gives a reference to it.
    std::string AddTo(Bundle& bundle, std::string name) const;

private:
    Json fields = Json::Object();
    std::vector<Json> tracks, cues;
    std::string path, component;
};

}  // namespace content
