#include "testing/rig/ScreenTimings.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Screen.h"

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

}  // namespace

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
    const std::string line = fmt::format("{} {} {} {:.3f} {:.3f} {}\n", sample, screen, pixels, drawMilliseconds,
                                         Percentile(frames, 0.99), frames.size());
    if (std::FILE* out = std::fopen(file.c_str(), "a")) {
        std::fwrite(line.data(), 1, line.size(), out);
        std::fclose(out);
    }
    screen.clear();
    frames.clear();
}

}  // namespace rig
