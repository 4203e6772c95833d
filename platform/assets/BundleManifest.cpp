/*
 * Answers questions about bundles, their versions and their dependencies from a parsed manifest.
 * The constructor fills the entries, checks each name and then walks the dependencies of every
 * bundle once, so a manifest that was built holds no cycle and no chain that is too deep. The
 * queries look names up through Find and give empty results for an unknown bundle.
 */
#include "platform/assets/BundleManifest.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>

#include "platform/core/Strings.h"
#include "platform/core/Type.h"
#include "platform/storage/Files.h"

namespace engine {
namespace {

// Counts the bundles on one path, the first included: a chain of 64 passes and the 65th throws.
constexpr std::size_t kMaxDependencyDepth = 64;
/// A longer cycle is named by its first few bundles, and how many more it holds.
constexpr std::size_t kMostNamedInACycle = 5;

std::string Quoted(std::string_view bundle) { return fmt::format("\"{}\"", Strings::Excerpt(bundle)); }

void CheckName(const std::string& name) {
    if (!Files::StaysInside(name)) throw FormatError(fmt::format("the name {} leaves the game's folder", Quoted(name)));
}

/// Names the bundles of a cycle, from the first that `trail` holds twice.
FormatError CycleError(std::span<const std::string_view> cycle) {
    if (cycle.size() == 1) return FormatError(Quoted(cycle.front()) + " depends on itself");
    std::string names;
    const std::size_t named = std::min(cycle.size(), kMostNamedInACycle);
    for (std::size_t i = 0; i < named; ++i) {
        // Three bundles read "a", "b" and "c". With seven, the five named are joined by commas
        // alone, since the last of the cycle is not among them, and " and 2 more" follows.
        names += (i == 0 ? "" : i + 1 == cycle.size() ? " and " : ", ") + Quoted(cycle[i]);
    }
    if (named < cycle.size()) names += fmt::format(" and {} more", cycle.size() - named);
    return FormatError(names + (cycle.size() == 2 ? " depend on each other" : " depend on one another in a cycle"));
}

}  // namespace

BundleManifest::BundleManifest(const Json& json) {
    for (const auto& [bundle, listed] : json.At("bundles").members()) {
        const auto version = BundleVersion::Parse(listed["hash"].StringOr(""));
        if (!version) throw FormatError(fmt::format("the hash of {} is not 32 hexadecimal digits", Quoted(bundle)));
        entries.push_back({bundle, *version, FromJson<std::vector<std::string>>(listed["dependencies"])});
        CheckName(bundle);
        std::ranges::for_each(entries.back().dependencies, CheckName);
    }
    // Loaders wait for dependencies, so in a cycle they would wait for ever.
    for (const Entry& entry : entries) AllDependencies(entry.name);
}

std::vector<std::string> BundleManifest::BundleNames() const {
    std::vector<std::string> names;
    for (const Entry& entry : entries) names.push_back(entry.name);
    return names;
}

std::vector<std::string> BundleManifest::BundlesWithVariant() const {
    std::vector<std::string> names = BundleNames();
    // A variant is the extension of the bundle's name, so names without one are left out.
    std::erase_if(names, [](const std::string& bundle) { return Files::ExtensionOf(bundle).empty(); });
    return names;
}

BundleVersion BundleManifest::VersionOf(std::string_view bundle) const {
    const Entry* entry = Find(bundle);
    return entry ? entry->version : BundleVersion();
}

std::vector<std::string> BundleManifest::DirectDependencies(std::string_view bundle) const {
    const Entry* entry = Find(bundle);
    return entry ? entry->dependencies : std::vector<std::string>();
}

std::vector<std::string> BundleManifest::AllDependencies(std::string_view bundle) const {
    std::vector<std::string_view> trail;
    std::vector<std::string> found;
    Gather(bundle, trail, found);
    return found;
}

const BundleManifest::Entry* BundleManifest::Find(std::string_view bundle) const {
    // A linear search, in which the first of two entries with the same name wins.
    const auto found = std::ranges::find(entries, bundle, &Entry::name);
    return found == entries.end() ? nullptr : &*found;
}

void BundleManifest::Gather(std::string_view bundle, std::vector<std::string_view>& trail,
                            std::vector<std::string>& found) const {
    const Entry* entry = Find(bundle);
    // A dependency that the manifest does not list ends the walk here without an error, and the
    // caller still adds its name to the result.
    if (!entry) return;
    // The trail holds only the path from the first bundle to this one. For a, b, c and then b
    // again, the cycle handed on is b, c, without the a that led to it. This comes before the
    // depth check, so a cycle of 64 is still reported as a cycle.
    if (const auto first = std::ranges::find(trail, bundle); first != trail.end()) {
        throw CycleError({first, trail.end()});
    }
    if (trail.size() == kMaxDependencyDepth) throw FormatError(Quoted(bundle) + " lies too deep");

    trail.push_back(bundle);
    for (const std::string& dependency : entry->dependencies) {
        // Whatever is in the result has been walked to its end, so a shared dependency is neither
        // walked nor listed twice.
        if (std::ranges::count(found, dependency) > 0) continue;
        Gather(dependency, trail, found);
        // Added after its own dependencies, so the list can be loaded from front to back. If a
        // needs b and c, and b needs c, the result is c, b. The bundle asked about is not in it.
        found.push_back(dependency);
    }
    // Without this, a second path to the same bundle would look like a cycle.
    trail.pop_back();
}

}  // namespace engine
