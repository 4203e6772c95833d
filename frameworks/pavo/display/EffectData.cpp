/*
 * Keeps the launch's table of effects, which `Create` fills once from JSON and the lookups then
 * read by name. Entries are handled one at a time, so a bad one is logged while the rest still
 * load. A lookup before `Create` finds an empty table.
 */
#include "frameworks/pavo/display/EffectData.h"

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/display/DisplayTraits.h"
#include "frameworks/pavo/util/Common.h"
#include "platform/core/Json.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/PerLaunch.h"
#include "platform/core/Strings.h"

namespace Pavo {
using namespace engine;
namespace {

struct Table {
    bool isFilled = false;
    OrderedMap<std::string, EffectProperty> linkers;
};
PerLaunch<Table> table;

void AddEntry(const Json& entry) {
    const std::string& name = entry.At("n").AsString();
    // The first entry of a name stays; a later one is refused.
    if (table->linkers.contains(name)) throw FormatError("two effects are named " + engine::Strings::Excerpt(name));
    // Parsed before the table is touched, so a failure leaves no empty row under the name.
    EffectProperty property(entry);
    table->linkers[name] = std::move(property);
}

}  // namespace

EffectProperty::EffectProperty(const Json& data)
    : name(Common::GetString(data, "n", "")),
      path(Common::GetString(data, "f", "") + "/" + name),
      scale(Common::GetFloat(data, "s")) {
    if (DisplayTraits::Current().effectsFromBundles) assetBundle = Common::GetString(data, "ab", "");
}

void EffectData::Create(const Json& listEffects) {
    // Set before the loop, so even a list without one good entry counts as filled until `Destroy`.
    if (std::exchange(table->isFilled, true)) return;
    for (const Json& entry : listEffects.items()) {
        try {
            AddEntry(entry);
        } catch (const std::runtime_error& error) {
            AppLog::Error(std::string("EffectData::Create() - An effect is left out: ") + error.what());
        }
    }
}

void EffectData::Destroy() {
    if (table.Exists()) *table = {};
}

bool EffectData::ExistsName(std::string_view name) { return table->linkers.contains(name); }

std::optional<EffectProperty> EffectData::GetProperties(std::string_view name) {
    return ExistsName(name) ? std::optional(table->linkers.at(name)) : std::nullopt;
}

std::string EffectData::GetRandomName() {
    const std::vector<std::string> names = table->linkers.keys();
    // Three names give the bounds 0 and 2; an empty table would give -1, hence the check.
    return names.empty() ? "" : names.at(Common::RandomInt(0, static_cast<int>(names.size()) - 1));
}

}  // namespace Pavo
