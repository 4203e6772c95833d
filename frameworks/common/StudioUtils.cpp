/*
 * Stateless helpers that format a race time, recognise a device by its lowercased model name, and
 * gather transforms from a walk down the scene tree.
 */
#include "frameworks/common/StudioUtils.h"

#include <fmt/format.h>

#include <cmath>

#include "platform/core/Strings.h"
#include "platform/core/math/Math.h"
#include "platform/devices/Handset.h"

namespace Common {

using namespace engine;

std::string RaceTimeText(float seconds) {
    // The width of six counts the point and the decimals, so seconds are padded to two digits:
    // 65.25 gives "1:05.250".
    return fmt::format("{}:{:06.3f}", Math::ToInt(seconds) / 60, std::fmod(seconds, 60.f));
}

bool IsKindle() {
    const std::string model = Strings::Lower(Handset::Model());
    return Strings::Contains(model, "amazon") || Strings::Contains(model, "kindle");
}

std::vector<Ref<Transform>> FindChildren(Transform& top, std::string_view name) {
    std::vector<Ref<Transform>> found;
    for (const Ref<SceneObject>& object : Descendants(top.object(), Inactive::Skip)) {
        if (object->name() == name) found.emplace_back(object->transform());
    }
    return found;
}

}  // namespace Common
