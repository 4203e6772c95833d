/*
 * Reads a bundle's index out of its zip and checks it. The two Describe methods give the fields by
 * name, and ReadFrom parses the text, fills the struct and then compares the format and the listed
 * paths with what the zip holds.
 */
#include "platform/assets/BundleIndex.h"

#include <fmt/format.h>

#include "platform/assets/ContentMemory.h"
#include "platform/assets/ZipFile.h"
#include "platform/core/Strings.h"

namespace engine {

void BundleIndex::File::Describe(Type<File>& type) {
    type.Field("path", &File::path).Field("settings", &File::settings).Field("parts", &File::parts);
}

void BundleIndex::Describe(Type<BundleIndex>& type) {
    type.Field("format", &BundleIndex::format)
        .Field("name", &BundleIndex::name)
        .Field("dependencies", &BundleIndex::dependencies)
        .Field("files", &BundleIndex::files);
}

BundleIndex BundleIndex::ReadFrom(const ZipFile& zip) {
    BundleIndex index;
    try {
        const Bytes text = zip.Read(kFileName);
        // Reserved from the length of the text alone, before the parse builds the tree, and held
        // until the block ends.
        const ContentMemory::Share tree = ContentMemory::Reserve(kFileName, Json::TreeBytesOf(text.size()));
        ReadJson(index, Json::Parse(AsText(text)));
    } catch (const FormatError& error) {
        // Only a FormatError is turned into the zip's own failure.
        zip.Fail(fmt::format("{}: {}", kFileName, error.what()));
    }
    if (index.format != kFormat) zip.Fail(fmt::format("its format is {}, not {}", index.format, kFormat));
    for (const File& file : index.files) {
        if (!zip.Contains(file.path))
            zip.Fail(fmt::format("{} lists \"{}\", which is missing", kFileName, Strings::Excerpt(file.path)));
    }
    return index;
}

}  // namespace engine
