/*
 * Unpacks the bundles of the samples into memory once, so that files can be looked up by place and
 * changed bundles packed again. The constructor does this work: for each sample it fills the
 * bundles first and then the files, whose entries refer into them.
 */
#include "testing/fuzz/Samples.h"

#include <fmt/format.h>

#include <algorithm>

#include "module/samples/Samples.h"
#include "platform/assets/BundleIndex.h"
#include "platform/storage/Files.h"

namespace fuzz {
using namespace engine;
namespace {

BundleContent Unpack(const std::string& path) {
    const ZipFile zip(path);
    const BundleIndex index = BundleIndex::ReadFrom(zip);
    BundleContent bundle{.name = index.name, .dependencies = index.dependencies};
    for (const auto& file : index.files)
        bundle.files.push_back({file.path, zip.Read(file.path), file.settings, file.parts});
    return bundle;
}

}  // namespace

bool SampleFile::Is(std::initializer_list<std::string_view> extensions) const {
    return std::ranges::count(extensions, Files::ExtensionOf(file.path)) > 0;
}

Samples::Samples(std::string samplesFolder) : folder(std::move(samplesFolder)) {
    const orvant::Samples packed(folder);
    for (const std::string& sample : packed.names()) {
        // A name without a dash looks up itself and is not found yet. For "x-y" to be left out,
        // "x" must come earlier in the names.
        if (bundles.contains(sample.substr(0, sample.find('-')))) continue;
        for (const std::string& path : Files::FilesIn(Files::Join(FolderOf(sample), kManifestBundle))) {
            bundles[sample].push_back(Unpack(path));
        }
        // The entries keep references into the vector, so they are made only after its last
        // push_back. Copying a Samples would leave them referring to the old one.
        for (const BundleContent& bundle : bundles[sample]) {
            for (const BundleFile& file : bundle.files) {
                files.emplace(fmt::format("{}/{}/{}", sample, bundle.name, file.path),
                              SampleFile{sample, bundle, file});
            }
        }
    }
}

std::string Samples::FolderOf(const std::string& sample) const { return Files::Join(folder, sample); }

std::string Samples::ConfigOf(const std::string& sample) const {
    return Files::ReadText(Files::Join(FolderOf(sample), "Config.json"));
}

std::string Samples::PathOf(const std::string& sample, const std::string& bundle) const {
    return fmt::format("{}/{}/{}", FolderOf(sample), kManifestBundle, bundle);
}

const SampleFile* Samples::Find(const std::string& place) const {
    const auto found = files.find(place);
    return found == files.end() ? nullptr : &found->second;
}

}  // namespace fuzz
