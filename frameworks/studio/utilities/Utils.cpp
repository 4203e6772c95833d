/*
 * Forwards the time text, the Kindle test and the child search to the `Common` helpers, so a
 * change of behaviour belongs there.
 */
#include "frameworks/studio/utilities/Utils.h"

#include "frameworks/common/StudioUtils.h"

namespace Studio {

using namespace engine;

std::string Utils::ConvertTimeToString(float time) { return Common::RaceTimeText(time); }

bool Utils::IsKindle() { return Common::IsKindle(); }

std::vector<Ref<Transform>> ExtensionMethods::FindChildren(Transform& top, std::string_view name) {
    return Common::FindChildren(top, name);
}

}  // namespace Studio
