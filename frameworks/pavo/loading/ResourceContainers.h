#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/core/Json.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"

namespace engine {
class AudioClip;
class Font;
}  // namespace engine

namespace Pavo {

class DataKinetra;

template <class T>
using ById = std::map<std::string, T, std::less<>>;

/// Loaded files by id. Textures are not among them: they stay with the loader manager.
struct ResourceContainers {
    bool HasText(std::string_view id) const { return textResources.contains(id) || m_kinetraContent.contains(id); }
    /// An object with a "meta" is a clip file, whose pages must be loaded. A malformed one is logged and left out.
    void AddText(const std::string& id, engine::Json content);
    /// Frees and forgets a clip file, if there is one of that id.
    void RemoveKinetraFile(std::string_view id);

    ById<engine::Json> textResources;  ///< Never removed, so references to them last for the launch.
    ById<engine::Ref<engine::AudioClip>> audioResources;
    ById<engine::Ref<engine::Font>> fontResources;
    engine::OrderedMap<std::string, std::shared_ptr<DataKinetra>> m_kinetraContent;
};

}  // namespace Pavo
