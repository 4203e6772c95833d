/*
 * Runs one sample's builder and writes the finished game to a folder, returning 0 on success, 1 on
 * an error and 2 on wrong arguments.
 */
#include "tools/content/Samples.h"

#include <fmt/format.h>

#include "platform/storage/Files.h"

namespace content {

int PackSamples(int argc, char** argv, const std::map<std::string, void (*)(Game&)>& builders) {
    if (argc != 3 || !builders.contains(argv[1])) {
        fmt::print(stderr, "usage: {} SAMPLE FOLDER\n", argv[0]);
        return 2;
    }
    const std::string name = argv[1], folder = argv[2];
    try {
        Game game(name);
        builders.at(name)(game);
        // Comes after the builder, so that a sample that throws leaves the folder as it was.
        engine::Files::Delete(folder);
        game.Write(folder);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "sample {}: error: {}\n", name, error.what());
        return 1;
    }
}

}  // namespace content
