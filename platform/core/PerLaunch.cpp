/*
 * Keeps a type-erased stack of the values made on first use, so that clean-up can delete each
 * through its own function.
 */
#include "platform/core/PerLaunch.h"

#include <vector>

namespace engine {
namespace {

struct Entry {
    void* holder;
    void (*destroy)(void*);
};

/// Never destroyed, like the `PerLaunch` variables that it lists.
std::vector<Entry>& Entries() {
    static auto& entries = *new std::vector<Entry>;
    return entries;
}

}  // namespace

void LaunchState::Remember(void* holder, void (*destroy)(void*)) { Entries().push_back({holder, destroy}); }

void LaunchState::DestroyAll() {
    while (!Entries().empty()) {
        const Entry newest = Entries().back();
        // The entry leaves the list before its value goes, since a destructor may use another
        // `PerLaunch` and append here.
        Entries().pop_back();
        newest.destroy(newest.holder);
    }
}

long LaunchState::Count() { return static_cast<long>(Entries().size()); }

}  // namespace engine
