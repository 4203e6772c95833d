#pragma once

#include "frameworks/vyk/core/CollectionValue.h"

namespace VYK {

/// The name of a sequence in a loaded sound bank.
class AudioValue final : public CollectionValue {
public:
    using CollectionValue::CollectionValue;
    std::string GetString() const { return {}; }
};

/// The name of a sound bank that the audio manager accepts.
class SoundbankValue final : public CollectionValue {
public:
    using CollectionValue::CollectionValue;
    std::string GetString() const { return {}; }
};

using AudioEnumTemplate = CollectionEnum<AudioValue>;
using SoundbankEnumTemplate = CollectionEnum<SoundbankValue>;

}  // namespace VYK
