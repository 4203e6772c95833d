#include "platform/storage/StoredRecords.h"

#include <algorithm>

namespace engine {
namespace {

/// What the games in the library store is a fact of the build, so it lasts for the whole run.
std::vector<StoredRecord>& Declared() {
    static std::vector<StoredRecord> records;
    return records;
}

}  // namespace

void StoredRecords::Declare(StoredRecord record) {
    if (std::ranges::none_of(Declared(), [&](const StoredRecord& known) { return known.name == record.name; }))
        Declared().push_back(std::move(record));
}

const std::vector<StoredRecord>& StoredRecords::All() { return Declared(); }

}  // namespace engine
