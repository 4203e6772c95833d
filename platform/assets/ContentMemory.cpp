#include "platform/assets/ContentMemory.h"

#include <fmt/format.h>

#include <atomic>
#include <utility>

#include "platform/core/Application.h"
#include "platform/core/Json.h"

namespace engine {
namespace {

constexpr double kMegabyte = 1 << 20;

/// Reservations outlast any one engine only as long as their bundles do, so this lasts for the whole run, and is 0
/// whenever no content is held.
std::atomic<std::size_t> inUse = 0;

}  // namespace

ContentMemory::Share::Share(Share&& other) noexcept : held(std::exchange(other.held, 0)) {}

ContentMemory::Share& ContentMemory::Share::operator=(Share&& other) noexcept {
    if (this != &other) {
        inUse -= std::exchange(held, std::exchange(other.held, 0));
    }
    return *this;
}

ContentMemory::Share::~Share() { inUse -= held; }

ContentMemory::Share ContentMemory::Reserve(std::string_view what, std::size_t bytes) {
    const std::size_t budget = Application::Settings().contentMemoryBytes;
    std::size_t used = inUse;
    do {
        if (bytes > budget - std::min(used, budget)) {
            throw FormatError(
                fmt::format("{} would take {:.1f} MB, and the game's content would pass its budget of "
                            "{:.0f} MB ({:.1f} MB are in use)",
                            what, bytes / kMegabyte, budget / kMegabyte, used / kMegabyte));
        }
    } while (!inUse.compare_exchange_weak(used, used + bytes));
    return Share(bytes);
}

std::size_t ContentMemory::InUse() { return inUse; }

}  // namespace engine
