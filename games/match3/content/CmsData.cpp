/*
 * Reads the game's content tables from one JSON text into a CmsData, and prints them as plain text
 * for people to read. TryParseJson goes through the root object key by key: ReadList adds a record
 * for each array item, and a lambda for each table fills it through the Read overloads. A
 * FormatError thrown anywhere below ends up in the one catch there, which logs a warning and
 * returns an empty optional, so a caller gets the whole content or nothing.
 */
#include "games/match3/content/CmsData.h"

#include <fmt/format.h>

#include "container/Debug.h"
#include "platform/core/Json.h"

namespace Match3 {
namespace {

using engine::Json;

// A missing key keeps the field's default; a value of the wrong kind fails the whole file.
void Read(const Json& object, std::string_view key, std::string& field) {
    // An explicit null counts as a missing key, so it keeps the default instead of failing the
    // file.
    if (const Json* value = object.Find(key); value && !value->IsNull()) field = value->AsString();
}
void Read(const Json& object, std::string_view key, int& field) {
    if (const Json* value = object.Find(key); value && !value->IsNull()) field = value->AsInt();
}
void Read(const Json& object, std::string_view key, bool& field) {
    if (const Json* value = object.Find(key); value && !value->IsNull()) field = value->AsBool();
}
void Read(const Json& object, std::string_view key, std::vector<std::string>& field) {
    const Json* value = object.Find(key);
    if (!value || value->IsNull()) return;
    if (!value->IsArray()) throw engine::FormatError(fmt::format("\"{}\" is no list", key));
    // Items are added after whatever the field already holds. A null among them is not skipped as
    // a null field is, but goes to AsString like the rest.
    for (const Json& item : value->items()) field.push_back(item.AsString());
}

// Calls `fill` with each item and the new record at the end of `list`. The record reference is
// good only during that call, since the next emplace_back may move the whole list, so `fill` must
// not keep it. A missing or null key leaves the list as it was.
template <class Record, class Fill>
void ReadList(const Json& root, std::string_view key, std::vector<Record>& list, Fill fill) {
    const Json* value = root.Find(key);
    if (!value || value->IsNull()) return;
    if (!value->IsArray()) throw engine::FormatError(fmt::format("\"{}\" is no list", key));
    for (const Json& item : value->items()) {
        // Checked before the record is added, because `fill` looks up keys in the item.
        if (!item.IsObject()) throw engine::FormatError(fmt::format("an item of \"{}\" is no object", key));
        fill(item, list.emplace_back());
    }
}

// Works for any record type with a ToString. Those texts end without a line break, so one is added
// after each; an empty list still prints its title.
template <class Record>
std::string Section(std::string_view title, const std::vector<Record>& records) {
    std::string text(title);
    for (const Record& record : records) text += record.ToString() + "\n";
    return text;
}

}  // namespace

std::optional<CmsData> CmsData::TryParseJson(std::string_view text) {
    try {
        const Json root = Json::Parse(text);
        if (!root.IsObject()) throw engine::FormatError("the content is no object");
        // Filled locally and returned only at the end, so the tables read before an error are
        // dropped with it.
        CmsData data;
        // The type of each field picks the Read overload, so changing a field's type in the record
        // also changes which JSON values its key accepts. The keys are plain strings: renaming a
        // field does not rename its key in the content.
        ReadList(root, "m_dialogue", data.m_dialogue, [](const Json& item, StoryBeatLine& line) {
            Read(item, "m_line", line.m_line);
            Read(item, "m_lineNo", line.m_lineNo);
            Read(item, "m_speaker", line.m_speaker);
            Read(item, "m_moodId", line.m_moodId);
            Read(item, "m_poseId", line.m_poseId);
            Read(item, "m_taskId", line.m_taskId);
            Read(item, "m_interactionType", line.m_interactionType);
        });
        ReadList(root, "m_locationOrder", data.m_locationOrder, [](const Json& item, LocationOrder& order) {
            Read(item, "m_location", order.m_location);
            Read(item, "m_order", order.m_order);
            Read(item, "m_mainCharacter", order.m_mainCharacter);
            Read(item, "m_unlockCost", order.m_unlockCost);
        });
        ReadList(root, "m_taskDescriptions", data.m_taskDescriptions, [](const Json& item, TaskDescription& task) {
            Read(item, "m_locationId", task.m_locationId);
            Read(item, "m_taskId", task.m_taskId);
            Read(item, "m_unlockRequirements", task.m_unlockRequirements);
            Read(item, "m_text", task.m_text);
            Read(item, "m_cost", task.m_cost);
            Read(item, "m_active", task.m_active);
        });
        ReadList(root, "m_hotspotChoiceArt", data.m_hotspotChoiceArt, [](const Json& item, HotspotChoiceArt& art) {
            Read(item, "m_choiceId", art.m_choiceId);
            Read(item, "m_filepath", art.m_filepath);
        });
        ReadList(root, "m_uiStrings", data.m_uiStrings, [](const Json& item, UiStrings& string) {
            Read(item, "m_stringId", string.m_stringId);
            Read(item, "m_line", string.m_line);
        });
        Read(root, "m_exportDate", data.m_exportDate);
        return data;
    } catch (const engine::FormatError& error) {
        // Only FormatError is turned into an empty result; any other exception passes on to the
        // caller.
        Debug::LogWarning(fmt::format("Failed to parse JSON: {}", error.what()));
        return {};
    }
}

// A summary rather than a full copy: m_moodId is left out here, as are the location, unlock
// requirements and active flag in TaskDescription's text.
std::string StoryBeatLine::ToString() const {
    return fmt::format("TASK ID: {}\nINTERACTION TYPE: {}\nLINE NUMBER: {}\nSPEAKER ID: {}\nPOSE ID: {}\nLINE: {}",
                       m_taskId, m_interactionType, m_lineNo, m_speaker, m_poseId, m_line);
}

std::string LocationOrder::ToString() const {
    return fmt::format("LOCATION: {}\nORDER: {}\n COST: {}", m_location, m_order, m_unlockCost);
}

std::string TaskDescription::ToString() const {
    return fmt::format("TASK ID: {}\nCOST: {}\nTEXT: {}", m_taskId, m_cost, m_text);
}

std::string HotspotChoiceArt::ToString() const {
    return fmt::format("CHOICE ID: {}\nFILEPATH: {}", m_choiceId, m_filepath);
}

std::string UiStrings::ToString() const { return fmt::format("STRING ID: {}\nTEXT: {}", m_stringId, m_line); }

// The sections come in a fixed order of their own, not the order in which TryParseJson reads them,
// and m_exportDate is not printed.
std::string CmsData::ToString() const {
    return Section("HOTSPOT CHOICE ART: \n", m_hotspotChoiceArt) + Section("LOCATION ORDER: \n", m_locationOrder) +
           Section("STORY BEAT LINES: \n", m_dialogue) + Section("TASK DESCRIPTIONS: \n", m_taskDescriptions) +
           Section("UI STRINGS: \n", m_uiStrings);
}

}  // namespace Match3
