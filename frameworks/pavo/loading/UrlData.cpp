/*
 * Turns one JSON entry of a manifest or content group into a UrlData, finding its type by exact
 * name in a fixed table.
 */
#include "frameworks/pavo/loading/UrlData.h"

#include "frameworks/pavo/Profile.h"
#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/util/Common.h"
#include "platform/core/Strings.h"

namespace Pavo {
namespace {

// FILE_PSEUDOTYPE_ANIMATION has no name here, so no JSON entry can produce it.
constexpr std::pair<std::string_view, FileType> STRING_RESOURCE_TYPES[] = {{"text", FILE_TYPE_TEXT},
                                                                           {"texture", FILE_TYPE_ATLAS_TEXTURE},
                                                                           {"audio", FILE_TYPE_AUDIO},
                                                                           {"font", FILE_TYPE_FONT}};

FileType TypeNamed(const std::string& name) {
    for (const auto& [typeName, type] : STRING_RESOURCE_TYPES) {
        if (typeName == name) return type;
    }
    // An unlisted or empty name is logged and does not stop the load: the entry comes back whole,
    // with FILE_TYPE_UNKNOWN.
    AppLog::Error("UrlData::UrlData(): Specified type [" + engine::Strings::Excerpt(name) + "] not found.");
    return FILE_TYPE_UNKNOWN;
}

}  // namespace

UrlData UrlData::FromJson(const engine::Json& input) {
    UrlData file;
    file.extension = Common::GetString(input, "extension");
    file.id = Common::GetString(input, "id");
    file.path = Common::GetString(input, "path");
    // Otherwise the field stays empty, even when the entry has the key.
    if (CurrentProfile().loader.entriesNameTheirBundle) file.assetBundle = Common::GetString(input, "assetBundle");
    file.type = TypeNamed(Common::GetString(input, "type"));
    return file;
}

}  // namespace Pavo
