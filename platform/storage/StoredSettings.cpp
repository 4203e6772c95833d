/*
 * Holds all settings in one map in memory, loaded from a JSON file when the service is created.
 * Reads are answered from the map; a change marks it and sets a time, and the first frame to end
 * after that time writes the whole file. `CleanUp`, the destructor and an explicit `Flush` write
 * at once if anything is unsaved. The public functions only pass their arguments to the one
 * `Store`.
 */
#include "platform/storage/StoredSettings.h"

#include <map>
#include <variant>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Service.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/storage/SaveFile.h"

namespace engine {
namespace {

constexpr std::string_view kFileName = "settings.json";
constexpr double kFlushDelaySeconds = 1;

using Setting = std::variant<int, float, std::string>;
using Settings = std::map<std::string, Setting, std::less<>>;

/// The file's sections, in the order of `Setting`'s kinds.
constexpr const char* kSections[] = {"ints", "floats", "strings"};

// Builds a complete map before returning it, so a file that fails halfway leaves the store's
// values as they were. A key found in two sections takes the later one's value.
Settings Decode(const Json& file) {
    Settings settings;
    for (const auto& [key, value] : file.At(kSections[0]).members()) settings[key] = value.AsInt();
    for (const auto& [key, value] : file.At(kSections[1]).members()) settings[key] = value.AsFloat();
    for (const auto& [key, value] : file.At(kSections[2]).members()) settings[key] = value.AsString();
    return settings;
}

Json Encode(const Settings& settings) {
    Json file;
    // Every section is written, even an empty one, because `Decode` asks for all three.
    for (const char* section : kSections) file.Set(section, Json::Object());
    for (const auto& [key, setting] : settings) {
        // The variant's index picks the section: a float has index 1 and goes to "floats". The
        // order of `Setting` and of `kSections` must therefore change together.
        file.Find(kSections[setting.index()])->Set(key, std::visit([](const auto& v) { return Json(v); }, setting));
    }
    return file;
}

class Store final : public Service {
public:
    Store() {
        // With a missing or damaged file, `values` stays empty and each read gives its fallback.
        SaveFile::ReadWith(kFileName, [&](ByteView bytes) { values = Decode(Json::Parse(AsText(bytes))); });
    }
    ~Store() override { Flush(); }

    void OnPhase(Phase phase) override {
        if (phase != Phase::FrameEnds || !flushAt || Time::RealNow() < *flushAt) return;
        flushAt.reset();  // After a failure, the next change or the end of the game tries again.
        Flush();
    }
    void CleanUp() override { Flush(); }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto found = values.find(key);
        // The kind must match exactly: a setting stored as an int and read as a float gives the
        // fallback, with no conversion.
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    void Set(std::string_view key, const Setting& value) {
        const auto [place, isNew] = values.try_emplace(std::string(key), value);
        // A new key counts as a change; for a known one the old value is exchanged and compared.
        // Storing an equal value again causes no write, while a value of another kind does.
        if (isNew || std::exchange(place->second, value) != value) MarkChanged();
    }

    bool Has(std::string_view key) const { return values.contains(key); }

    std::string SetAside(std::string_view key, std::string_view why) {
        const auto found = values.find(key);
        if (found == values.end()) return {};
        std::string kept = fmt::format("{}.damaged", key);
        for (int number = 2; values.contains(kept); ++number) kept = fmt::format("{}.damaged{}", key, number);
        Log::Notice("The stored setting {} cannot be used ({}), and is kept as {}", Strings::Excerpt(key), why,
                    Strings::Excerpt(kept));
        // Inserting into a `std::map` leaves `found` valid, so the value can be moved to its new
        // key before the old entry is erased.
        values.emplace(kept, std::move(found->second));
        values.erase(found);
        MarkChanged();
        return kept;
    }

    void Delete(std::string_view key) {
        if (values.erase(std::string(key)) > 0) MarkChanged();
    }

    void DeleteAll() {
        if (!std::exchange(values, {}).empty()) MarkChanged();
    }

    void DeleteWithPrefix(std::string_view prefix) {
        if (std::erase_if(values, [prefix](const auto& setting) { return setting.first.starts_with(prefix); }) > 0)
            MarkChanged();
    }

    bool Flush() {
        // `changed` stays true when the write fails, so a later `Flush` tries again. With nothing
        // to write, the result is true.
        if (changed) changed = !SaveFile::WriteBytes(kFileName, AsBytes(Encode(values).Dump()));
        return !changed;
    }

private:
    void MarkChanged() {
        changed = true;
        // The time is counted from the first change and later ones do not move it, so steady
        // changes cannot put off the write. Changes at 5.0 and 5.8 are written together at the
        // first frame end from 6.0 on.
        if (!flushAt) flushAt = Time::RealNow() + kFlushDelaySeconds;
    }

    Settings values;
    bool changed = false;
    std::optional<double> flushAt;
};

}  // namespace

int StoredSettings::GetInt(std::string_view key, int fallback) { return Use<Store>().Get(key, fallback); }

float StoredSettings::GetFloat(std::string_view key, float fallback) { return Use<Store>().Get(key, fallback); }

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) {
    // The copy makes `T` a `std::string`, one of the variant's kinds, which `std::string_view` is
    // not.
    return Use<Store>().Get(key, std::string(fallback));
}

void StoredSettings::SetInt(std::string_view key, int value) { Use<Store>().Set(key, value); }

void StoredSettings::SetFloat(std::string_view key, float value) { Use<Store>().Set(key, value); }

void StoredSettings::SetString(std::string_view key, std::string_view value) {
    Use<Store>().Set(key, std::string(value));
}

bool StoredSettings::Has(std::string_view key) { return Use<Store>().Has(key); }

std::string StoredSettings::SetAside(std::string_view key, std::string_view why) {
    return Use<Store>().SetAside(key, why);
}

void StoredSettings::Delete(std::string_view key) { Use<Store>().Delete(key); }

void StoredSettings::DeleteAll() { Use<Store>().DeleteAll(); }

void StoredSettings::DeleteWithPrefix(std::string_view prefix) { Use<Store>().DeleteWithPrefix(prefix); }

bool StoredSettings::Flush() { return Use<Store>().Flush(); }

}  // namespace engine
