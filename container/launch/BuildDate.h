#pragma once

#include "platform/scene/Asset.h"

namespace OrvantContainer {

/// When the module was built, for the first line of its log.
class BuildDate final : public engine::DataAsset {
public:
    static void Describe(engine::Type<BuildDate>& type) { type.Field("DateTime", &BuildDate::DateTime); }

    std::string DateTime;
};

}  // namespace OrvantContainer
