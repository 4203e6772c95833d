#pragma once

#include <string>
#include <vector>

#include "platform/core/Type.h"

namespace engine {

class ZipFile;

/// What "index.json" says about the bundle that holds it.
struct BundleIndex {
    static constexpr const char* kFileName = "index.json";
    static constexpr int kFormat = 1;

    struct File {
        static void Describe(Type<File>& type);

        std::string path;
        Json settings;
        std::vector<std::string> parts;
    };

    static void Describe(Type<BundleIndex>& type);
    /// Throws `BundleError` unless the index is well formed and every file that it lists is there.
    static BundleIndex ReadFrom(const ZipFile& zip);

    int format = 0;
    std::string name;
    std::vector<std::string> dependencies;
    std::vector<File> files;
};

}  // namespace engine
