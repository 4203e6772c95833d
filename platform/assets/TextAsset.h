#pragma once

#include <string>

#include "platform/scene/Asset.h"
#include "platform/storage/Bytes.h"

namespace engine {

/// A ".json", ".txt", ".xml", ".csv" or ".bytes" file of a bundle, as it is.
class TextAsset final : public Asset {
public:
    explicit TextAsset(ByteView bytes) : content(bytes.begin(), bytes.end()) {}

    std::string text() const { return std::string(AsText(content)); }
    ByteView bytes() const { return content; }

private:
    Bytes content;
};

}  // namespace engine
