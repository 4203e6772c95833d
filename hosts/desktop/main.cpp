/*
 * Turns the command line into Options, then either lists the samples or runs a DesktopHost and
 * returns its exit status. A bad size is refused during parsing and an unknown sample before the
 * host is built; exceptions thrown after parsing end as a message on stderr and a failure status.
 */
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>

#include <charconv>
#include <string_view>

#include "hosts/desktop/DesktopHost.h"
#include "hosts/desktop/Usage.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kLargestSide = 8192;  // What any drawing surface can hold.

/// Reads "2340x1080" into the two sides; false if it is anything else.
bool ReadSize(std::string_view text, int& width, int& height) {
    // The number must fill its whole part: "1080x" stops before the end and fails. A minus sign
    // does parse, so the check above 0 is what refuses "-5".
    const auto readSide = [](std::string_view digits, int& side) {
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), side);
        return error == std::errc() && end == digits.data() + digits.size() && side > 0 && side <= kLargestSide;
    };
    const std::size_t by = text.find('x');
    return by != std::string_view::npos && readSide(text.substr(0, by), width) && readSide(text.substr(by + 1), height);
}

/// The build puts the program into bin/, and the samples beside that.
desktop::Samples FindSamples() {
    // canonical resolves the link to the running program, so the samples are found from whatever
    // folder it is started in.
    return desktop::Samples(std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "samples");
}

int Play(desktop::Options options, bool onlyList) {
    desktop::Samples samples = FindSamples();
    if (onlyList) {
        for (const std::string& name : samples.names()) fmt::print("{}\n", name);
        return EXIT_SUCCESS;
    }
    // DesktopHost::Launch takes the value of UrlOf without looking, so an unknown name has to be
    // stopped here.
    if (!options.game.empty() && !samples.UrlOf(options.game)) {
        fmt::print(stderr, "orvant: no sample is named \"{}\". There are: {}\n", options.game,
                   fmt::join(samples.names(), ", "));
        return kUsageError;
    }
    return desktop::DesktopHost(std::move(options), std::move(samples)).Run();
}

}  // namespace

int main(int argc, char** argv) {
    desktop::Options options;
    bool onlyList = false;
    // What each option does is said once, in the usage.
    CLI::App app("", "play");
    app.formatter_fn(
        [](const CLI::App*, const std::string&, CLI::AppFormatMode) { return std::string(desktop::Usage()); });
    app.add_option("game", options.game);
    app.add_flag("--list", onlyList);
    app.add_flag("--headless", options.headless);
    app.add_flag("--portrait", options.portrait);
    app.add_option_function<std::string>("--size", [&](const std::string& text) {
        if (!ReadSize(text, options.width, options.height))
            throw CLI::ValidationError("--size", "give the screen's pixels as WIDTHxHEIGHT, such as 2340x1080");
    });
    // 0 counts as a number given: only a headless run without this option falls back to the host's
    // own 120 frames.
    app.add_option("--frames", options.frames)->check(CLI::NonNegativeNumber);
    app.add_option("--screenshot", options.screenshot);
    app.add_option("--picture", options.picture);
    app.add_option("--data-dir", options.dataDir);
    // Returns from main by itself after --help or a parsing error, so Play runs only with options
    // that were accepted.
    CLI11_PARSE(app, argc, argv);

    try {
        return Play(std::move(options), onlyList);
    } catch (const std::exception& error) {
        fmt::print(stderr, "orvant: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
