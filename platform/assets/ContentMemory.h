#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// The memory that a game's decoded content takes at once: the bytes of its files, and the pictures, sounds, meshes
/// and JSON trees made from them. A bundle of a few kilobytes can hold gigabytes of pixels, so each decoder reserves
/// what it is about to take, and a file that would pass the budget (`EngineSettings::contentMemoryBytes`) is refused
/// with an error that names it. A reservation is given back when it is destroyed: a bundle holds those of a file's
/// assets for as long as it holds the assets.
///
///     const ContentMemory::Share pixels = ContentMemory::Reserve("art/sky.png", width * height * 4);
class ContentMemory {
public:
    /// Move-only; an empty one holds nothing.
    class Share {
    public:
        Share() = default;
        Share(Share&& other) noexcept;
        Share& operator=(Share&& other) noexcept;
        ~Share();

        std::size_t bytes() const { return held; }

    private:
        friend class ContentMemory;
        explicit Share(std::size_t bytes) : held(bytes) {}

        std::size_t held = 0;
    };

    /// Throws `FormatError`, which names `what`, the bytes it asks for and the budget, if it would pass the budget.
    static Share Reserve(std::string_view what, std::size_t bytes);
    /// What all reservations hold now.
    static std::size_t InUse();
};

}  // namespace engine
