// libFuzzer's entry points. It leaves options that begin with "--" to us:
//
//     orvant-fuzz --list
//     orvant-fuzz --target=NAME [--samples=FOLDER] [--seeds=FOLDER_TO_FILL] [OPTION...] [CORPUS... | INPUT...]
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "platform/storage/Files.h"
#include "testing/fuzz/JsonMutator.h"
#include "testing/fuzz/Targets.h"
#include "testing/main/Isolation.h"

// libFuzzer supplies this: it changes the bytes in place, within maxSize, and returns how many it
// left.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace fuzz {
namespace {

// With 9 here, JSON content whose mutation seed divides by ten gets a byte change, and the other
// nine seeds in ten get a tree change.
constexpr unsigned kTreeChangesPerByteChange = 9;

class Fuzzer {
public:
    Fuzzer(const Target& target, const std::string& samplesFolder) : target(target), samples(samplesFolder) {}

    // Files are named 1, 2, 3 and so on, and hold the whole dumped input. The mutator learns just
    // from the content, and skips what does not parse as JSON.
    void WriteSeeds(const std::string& folder) {
        for (int number = 0; const Input& seed : target.seeds(stage)) {
            engine::Files::WriteText(engine::Files::Join(folder, std::to_string(++number)), seed.Dump());
            if (const auto json = TryParse(seed.content)) mutator.Learn(*json);
        }
    }

    void Run(const Input& input) { target.run(stage, input); }

    // Content that is not JSON goes to the byte mutator whatever the seed. The tree change does
    // not look at maxSize, so the caller must check the size of the result.
    void Mutate(std::string& content, std::size_t maxSize, unsigned seed) {
        if (auto json = TryParse(content); json && seed % (kTreeChangesPerByteChange + 1) != 0) {
            mutator.Mutate(*json, seed);
            content = json->Dump();
            return;
        }
        const std::size_t size = content.size();
        // Room to grow: 10 bytes get a buffer of 36, and empty content gets 16, unless maxSize is
        // less. The next line then cuts the buffer to the length that the mutator returns.
        content.resize(std::min(maxSize, 2 * size + 16));
        content.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(content.data()), size, content.size()));
    }

private:
    const Target& target;
    // This must stay above the stage, because members are built in the order of declaration and
    // the stage is built from the samples.
    Samples samples;
    Stage stage{samples};
    JsonMutator mutator;
};

/// libFuzzer ends with exit(), when the engine's own statics may be gone already, so this is never destroyed.
Fuzzer* fuzzer = nullptr;

/// The content that every game reads, then the formats that folders declare.
std::span<const Target> AllTargets() {
    // The list is built on the first call and then kept, so the iterators compared in Start and
    // the reference held by the Fuzzer stay valid.
    static const std::vector<Target> all = [] {
        std::vector<Target> targets(ContentTargets().begin(), ContentTargets().end());
        std::ranges::copy(DeclaredFormats(), std::back_inserter(targets));
        return targets;
    }();
    return all;
}

// Returns what follows the prefix in the first argument that has it, so "--list" alone gives an
// empty string, not nullopt.
std::optional<std::string> Option(std::span<char*> arguments, std::string_view prefix) {
    for (const std::string_view argument : arguments) {
        if (argument.starts_with(prefix)) return std::string(argument.substr(prefix.size()));
    }
    return std::nullopt;
}

// A name that matches no target prints the names and exits, with success only if --list was given.
// Beside a valid target, --list does nothing.
void Start(std::span<char*> arguments) {
    const auto target = std::ranges::find(AllTargets(), Option(arguments, "--target=").value_or(""), &Target::name);
    if (target == AllTargets().end()) {
        const bool wasAsked = Option(arguments, "--list").has_value();
        if (!wasAsked) fmt::print("Name one of these with --target=NAME:\n");
        for (const Target& each : AllTargets()) fmt::print("{}\n", each.name);
        std::exit(wasAsked ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    // The environment must be set before the Fuzzer is built, since its stage is built with it.
    rig::IsolateFromMachine();
    fuzzer = new Fuzzer(*target, Option(arguments, "--samples=").value_or(rig::SamplesFolder()));
    if (const auto folder = Option(arguments, "--seeds=")) fuzzer->WriteSeeds(*folder);
}

Input InputOf(const std::uint8_t* data, std::size_t size) {
    return Input::Parse({reinterpret_cast<const char*>(data), size});
}

}  // namespace
}  // namespace fuzz

#pragma GCC visibility push(default)
extern "C" {

int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::Start({*argv, static_cast<std::size_t>(*argc)});
    return 0;
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::fuzzer->Run(fuzz::InputOf(data, size));
    return 0;
}

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
    fuzz::Input input = fuzz::InputOf(data, size);
    fuzz::fuzzer->Mutate(input.content, maxSize, seed);
    const std::string bytes = input.Dump();
    // The data is still untouched here, so returning the old size hands back the input as it was.
    if (bytes.size() > maxSize) return size;
    std::ranges::copy(bytes, data);
    return bytes.size();
}
}
#pragma GCC visibility pop
