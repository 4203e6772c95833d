#include "testing/rig/ScreenTimings.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Screen.h"
#include "platform/core/Strings.h"

namespace rig {
namespace {

constexpr int kDrawings = 9;  // After one more, which may upload the screen's textures.

double Milliseconds(engine::FunctionRef<void()> work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

/// Whether the whole of `word` is a number, into `value`.
template <typename Number>
bool ReadNumber(std::string_view word, Number& value) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size();
}

}  // namespace

std::string ScreenTimings::Line::Format() const {
    return fmt::format("{} {} {} {:.3f} {:.3f} {}\n", sample, screen, pixels, draw, frame, frames);
}

std::optional<ScreenTimings::Line> ScreenTimings::Line::Parse(std::string_view text) {
    std::vector<std::string> words = engine::Strings::Split(text, ' ');
    std::erase_if(words, [](std::string& word) {
        std::erase_if(word, [](char c) { return c == '\n' || c == '\r'; });
        return word.empty();
    });
    constexpr std::size_t kFigures = 4;  // The pixels, the drawing, the frame and the frames.
    if (words.size() < kFigures + 2) return std::nullopt;
    const auto figures = words.end() - kFigures;
    Line line;
    line.sample = words.front();
    for (auto word = words.begin() + 1; word != figures; ++word)
        line.screen += (line.screen.empty() ? "" : " ") + *word;
    line.pixels = figures[0];
    if (line.pixels.find('x') == std::string::npos || !ReadNumber(figures[1], line.draw) ||
        !ReadNumber(figures[2], line.frame) || !ReadNumber(figures[3], line.frames))
        return std::nullopt;
    return line;
}

std::unique_ptr<ScreenTimings> ScreenTimings::FromEnvironment() {
    const char* file = std::getenv("ORVANT_TIMINGS");
    if (!file || !*file) return nullptr;
    return std::make_unique<ScreenTimings>(file);
}

void ScreenTimings::OnLaunch(std::string launched) {
    Finish();
    sample = std::move(launched);
}

void ScreenTimings::TimeFrame(engine::FunctionRef<void()> step) {
    const double milliseconds = Milliseconds(step);
    if (!screen.empty()) frames.push_back(milliseconds);
}

void ScreenTimings::OnScreenshot(const std::string& shown, engine::FunctionRef<void()> draw) {
    Finish();
    if (sample.empty()) return;
    draw();
    std::vector<double> drawings;
    {
        // Shards of a test program run side by side, but draw for the figures one at a time: the renderer's threads
        // take every core.
        const int lock = open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        if (lock >= 0) flock(lock, LOCK_EX);
        for (int i = 0; i < kDrawings; ++i) drawings.push_back(Milliseconds(draw));
        if (lock >= 0) close(lock);
    }
    drawMilliseconds = Percentile(drawings, 0.5);
    screen = shown;
    pixels = fmt::format("{}x{}", engine::Screen::Width(), engine::Screen::Height());
}

void ScreenTimings::Finish() {
    if (screen.empty() || file.empty()) return;
    // Shards of a test program add to one file side by side: a line is one write.
    const std::string line =
        Line{sample, screen, pixels, drawMilliseconds, Percentile(frames, 0.99), static_cast<int>(frames.size())}
            .Format();
    if (std::FILE* out = std::fopen(file.c_str(), "a")) {
        std::fwrite(line.data(), 1, line.size(), out);
        std::fclose(out);
    }
    screen.clear();
    frames.clear();
}

}  // namespace rig
