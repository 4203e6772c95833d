#pragma once

#include <string_view>

namespace Pavo {

/// How a game's clip files are to be read.
struct KinetraDialect {
    int normalBlend = 0;  ///< Additive is the next number, and multiply the one after.
    /// An action with more than one ":" has no argument.
    bool singleArgument = false;
    /// A layer must state its kind and an element its page; a sprite key frame without an image has no element.
    bool explicitKeyFrames = false;
};

/// What differs between the games in clips, display objects and particle effects. A game gives its own row in its
/// folder, from the defaults (clips of display objects) or from `WithPlainClips`.
struct DisplayTraits {
    /// Those of the running game's profile.
    static const DisplayTraits& Current();

    /// How layers get from one key frame to the next.
    enum class Posing {
        DisplayObjects,  ///< Frame by frame. Clips and layers are display objects: y is down, each has a canvas group.
        Anchored,        ///< Frame by frame. Clips and layers are plain scene objects: y is up.
        Gliding,         ///< Plain objects too, which glide on every update, also between frames.
    };
    enum class Clock {
        Capped,      ///< At most a frame per update; a clip ends as it enters its last frame.
        CatchingUp,  ///< A long update plays several frames; a clip ends as it leaves its last frame. Has no delays.
    };
    enum class Tint { KeepsAlpha, ReplacesAlpha, Unsupported };
    /// What the frame action "d" takes.
    enum class DelayAction { TimeOrRange, RangeOnly, Unknown };

    /// The layout of the games whose clips are plain scene objects, read in the single-argument dialect.
    static DisplayTraits WithPlainClips(Posing posing);

    bool HasPlainClips() const { return posing != Posing::DisplayObjects; }

    KinetraDialect dialect;
    Posing posing = Posing::DisplayObjects;
    Clock clock = Clock::Capped;
    Tint tint = Tint::KeepsAlpha;

    // Building a clip.
    std::string_view materialBundle = "init_assets";  ///< Holds the blend materials. Empty: they are made from shaders.
    bool hasEmptyClips = true;                        ///< An empty name gives an empty clip, and is not looked up.
    bool clipHasRect = false;
    bool layersTakeHits = false;  ///< Unless the clip's maker says otherwise.
    bool missingClipIsError = false;
    bool runsFirstActions = true;  ///< The actions of the first frame run as the clip is made.
    bool collisionsByInstanceName = false;

    // Placing things.
    bool reparentingRereadsPosition = true;
    bool readsWorldRotation = false;
    /// Offsets move a layer at once, as if the clip were a screen's, and are left out when it shows a key frame.
    bool offsetsAssumeScreen = false;
    /// A key frame without a picture leaves the layer's alpha alone, and only its image number can hide the layer.
    bool alphaNeedsPicture = false;

    // Frame actions.
    DelayAction delayAction = DelayAction::TimeOrRange;
    bool playsSounds = true;
    bool randomPlayListsFrames = true;  ///< "rp" picks among its arguments, not among all frames.
    bool prefixesUnknownActions = true;

    // Buttons.
    bool buttonKeepsTargetGraphic = false;
    bool buttonForwardsPointer = false;  ///< It hands presses to its callbacks, and does not show them.

    // Particle effects.
    bool effectsFromBundles = false;
    bool effectsDetachWhenFreed = true;
};

}  // namespace Pavo
