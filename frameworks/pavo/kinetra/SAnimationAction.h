#pragma once

#include <string_view>

namespace Pavo {

class SAnimation;
struct DisplayTraits;
struct FrameAction;

/// The commands that a clip file binds to frames. Frames in their arguments count from 1.
struct SAnimationAction {
    static constexpr std::string_view kCallFunction = "f";  ///< Does nothing.
    static constexpr std::string_view kCreateFx = "fx";     ///< Does nothing.
    static constexpr std::string_view kFinishGui = "fg";
    static constexpr std::string_view kGoToAndPlay = "gp";
    static constexpr std::string_view kGoToAndStop = "gs";
    static constexpr std::string_view kGoToRandomPlay = "rp";
    static constexpr std::string_view kGoToRandomStop = "rs";
    static constexpr std::string_view kPlay = "p";
    static constexpr std::string_view kPlaySound = "ps";
    static constexpr std::string_view kStop = "s";
    static constexpr std::string_view kStopGui = "sg";
    static constexpr std::string_view kDelay = "d";

    /// An unknown code or a malformed argument is logged, and changes nothing.
    static void ApplyAction(SAnimation& animation, const FrameAction& action, const DisplayTraits& traits);
};

}  // namespace Pavo
