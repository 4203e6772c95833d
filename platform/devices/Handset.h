#pragma once

#include <string>

namespace engine {

/// The small services of the phone itself. The simulated phone only notes that it was asked.
struct Handset {
    static std::string Model();
    static void Vibrate();
    /// Opens the system's share sheet for a picture or video file. False, with a warning, when there is no such file.
    static bool Share(const std::string& file);
};

}  // namespace engine
