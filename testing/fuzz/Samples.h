#pragma once

#include <map>

#include "platform/assets/BundleWriter.h"

namespace fuzz {

/// One file in a bundle of a sample.
struct SampleFile {
    std::string_view text() const { return engine::AsText(file.bytes); }
    /// Whether its name ends in one of these.
    bool Is(std::initializer_list<std::string_view> extensions) const;

    std::string sample;
    const engine::BundleContent& bundle;
    const engine::BundleFile& file;
};

/// The packed samples, taken apart. One named "x-y" is left out as a variant when there is an "x".
class Samples {
public:
    static constexpr const char* kManifestBundle = "Android";

    explicit Samples(std::string folder);

    std::string FolderOf(const std::string& sample) const;
    std::string ConfigOf(const std::string& sample) const;
    std::string PathOf(const std::string& sample, const std::string& bundle) const;
    /// Null if there is none.
    const SampleFile* Find(const std::string& place) const;

    std::map<std::string, std::vector<engine::BundleContent>> bundles;  ///< By sample.
    std::map<std::string, SampleFile> files;                            ///< By place: "sample/bundle/path".

private:
    std::string folder;
};

}  // namespace fuzz
