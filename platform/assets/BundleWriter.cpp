/*
 * Turns bundle contents into zip files with an index in front, and lists a set of them in a
 * manifest bundle. `WriteBundles` hashes the same bytes that it writes, so a listed version
 * matches its file. The manifest is packed like any other bundle and written last: an error at one
 * bundle leaves the earlier files in the folder but writes no new manifest.
 */
#include "platform/assets/BundleWriter.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/assets/BundleIndex.h"
#include "platform/assets/BundleManifest.h"
#include "platform/storage/Files.h"

namespace engine {
namespace {

void CheckName(std::string_view name, std::string_view within) {
    if (!Files::StaysInside(name)) throw BundleError(fmt::format("The name \"{}\" leaves {}", name, within));
}

}  // namespace

Bytes PackBundle(const BundleContent& bundle, Compression compression) {
    BundleIndex index{.format = BundleIndex::kFormat, .name = bundle.name, .dependencies = bundle.dependencies};
    std::vector<ZipFile::Entry> entries;
    for (const BundleFile& file : bundle.files) {
        CheckName(file.path, bundle.name);
        index.files.push_back({file.path, file.settings, file.parts});
        entries.push_back({file.path, file.bytes});
    }
    // Both lists are sorted by path, since the order of either would otherwise carry the order of
    // adding into the bytes.
    std::ranges::sort(index.files, {}, &BundleIndex::File::path);
    std::ranges::sort(entries, {}, &ZipFile::Entry::path);

    const std::string indexText = ToJson(index).Dump();
    // Inserted after the sort, so the index stays the first entry whatever the other paths are.
    entries.insert(entries.begin(), {BundleIndex::kFileName, AsBytes(indexText)});
    return ZipFile::Pack(entries, compression);
}

void WriteBundles(const std::string& folder, const std::vector<BundleContent>& bundles,
                  const std::string& manifestName) {
    Json listed = Json::Object();
    for (const BundleContent& bundle : bundles) {
        CheckName(bundle.name, folder);
        // The manifest is written to the same folder at the end and would replace a bundle of its
        // name, so that name counts as taken.
        if (listed.Has(bundle.name) || bundle.name == manifestName) {
            throw BundleError(fmt::format("Two bundles are named \"{}\"", bundle.name));
        }
        const Bytes bytes = PackBundle(bundle);
        Files::WriteBytes(Files::Join(folder, bundle.name), bytes);
        listed.Set(bundle.name, {{"hash", BundleVersion::Of(bytes).text()}, {"dependencies", bundle.dependencies}});
    }
    const BundleFile manifest{.path = fmt::format("{}{}", BundleManifest::kAssetName, BundleManifest::kExtension),
                              .bytes = ToBytes(Json{{"bundles", listed}}.Dump())};
    Files::WriteBytes(Files::Join(folder, manifestName), PackBundle({.name = manifestName, .files = {manifest}}));
}

}  // namespace engine
