#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FunctionRef.h"

namespace rig {

/// While the variable ORVANT_TIMINGS names a file, the rig times what it costs to play each screen that a test takes a
/// screenshot of: the screen's drawing, as it is, and the frames played on it until the next screenshot. The bench
/// runs the games' play-throughs so, to time their play screens rather than their menus. Each screen adds a line
/// "SAMPLE SCREEN WIDTHxHEIGHT DRAW FRAME FRAMES" to the file: the screen's pixels, milliseconds of the median
/// drawing and of the 99th percentile frame, and how many frames that is. A screen's name is a test's own words and
/// may hold spaces: the sample is the first word, and the last four are the figures.
class ScreenTimings {
public:
    /// One screen's line.
    struct Line {
        std::string sample;
        std::string screen;
        std::string pixels;  ///< "WIDTHxHEIGHT".
        double draw = 0;
        double frame = 0;
        int frames = 0;

        std::string Format() const;
        /// None unless `text` is such a line, its ending aside.
        static std::optional<Line> Parse(std::string_view text);
    };

    /// None unless the variable is set.
    static std::unique_ptr<ScreenTimings> FromEnvironment();

    explicit ScreenTimings(std::string file) : file(std::move(file)) {}
    ~ScreenTimings() { Finish(); }

    void OnLaunch(std::string sample);
    void TimeFrame(engine::FunctionRef<void()> step);
    /// `draw` draws the screen as it is now.
    void OnScreenshot(const std::string& screen, engine::FunctionRef<void()> draw);
    /// Writes the line of the screen that is being played, if any.
    void Finish();

private:
    std::string file;
    std::string sample;
    std::string screen;  ///< Empty until a screenshot.
    std::string pixels;
    double drawMilliseconds = 0;
    std::vector<double> frames;  ///< Since the screenshot.
};

}  // namespace rig
