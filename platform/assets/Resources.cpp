/*
 * Packs the module's own files into bundles held in memory, and looks assets up in them in the
 * library's order, where the first match wins.
 */
#include "platform/assets/Resources.h"

#include "platform/assets/BundleLibrary.h"
#include "platform/assets/BundleWriter.h"

namespace engine {

Ref<Object> Resources::Load(std::string_view path, const RefKind& kind) {
    for (const Ref<Bundle>& bundle : Use<BundleLibrary>().BuiltIn()) {
        if (const Ref<Object> found = bundle->Load(path, kind)) return found;
    }
    return nullptr;
}

void Resources::Add(const BundleContent& files) {
    // Shared ownership lets the archive keep the bytes after this call returns.
    auto packed = std::make_shared<const Bytes>(PackBundle(files, Compression::Stored));
    Use<BundleLibrary>().AddBuiltIn(ZipFile(std::move(packed), files.name));
}

}  // namespace engine
