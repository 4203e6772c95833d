/*
 * Swaps described fields of a target when the screen's shape starts or stops matching. Enabling
 * applies the current shape at once, and later screen changes call Apply again. The old values are
 * saved as Json through each field's codec and written back by the same route as the new ones.
 */
#include "platform/render/UprightFields.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/ScreenShape.h"
#include "platform/core/TypeInfo.h"

namespace engine {
namespace {

/// The values that the fields named in `names` hold now, as a scene would write them.
Json ValuesOf(Object& component, const Json& names) {
    const TypeInfo& type = *component.typeInfo();
    void* self = dynamic_cast<void*>(&component);
    Json values = Json::Object();
    for (const auto& [name, upright] : names.members()) {
        const FieldInfo* field = type.FindField(name);
        if (!field) {
            Log::Error("{}: {} has no field \"{}\" to change upright", component.Path(), type.name(), name);
            continue;
        }
        // The field may come from a base class, so the pointer is first moved to the part that
        // declares it.
        field->Inspect(type.Upcast(self, *field->declaredBy),
                       [&](const void* value) { values.Set(name, field->codec->write(value)); });
    }
    return values;
}

void Write(Object& component, const Json& values) {
    const TypeInfo& type = *component.typeInfo();
    void* self = dynamic_cast<void*>(&component);
    Reader plain;
    for (const auto& [name, value] : values.members()) type.ReadField(self, name, value, plain);
}

}  // namespace

void UprightFields::Describe(Type<UprightFields>& type) {
    type.Field("target", &UprightFields::target)
        .Field("values", &UprightFields::values)
        .Field("slimmerThan", &UprightFields::slimmerThan);
}

void UprightFields::OnEnable() {
    Screen::Changed().Add(this, &UprightFields::Apply);
    Apply();
}

void UprightFields::OnDisable() { Screen::Changed().Remove(this, &UprightFields::Apply); }

void UprightFields::Apply() {
    if (!target || !values.IsObject()) return;
    const bool takes = Takes();
    // `sideways` is also the state: it holds values exactly while the upright ones are written.
    // Repeated screen changes stop here and cannot save upright values as the target's own.
    if (takes == sideways.has_value()) return;
    if (takes) {
        // Must be read before the write below replaces them.
        sideways = ValuesOf(*target, values);
        Write(*target, values);
    } else {
        Write(*target, *std::exchange(sideways, std::nullopt));
    }
}

/// Whether the screen's shape is one that the values are for.
bool UprightFields::Takes() const {
    return ShapeOfScreen() == ScreenShape::Upright && (slimmerThan <= 0 || ScreenIsSlimmerThan(slimmerThan));
}

}  // namespace engine
