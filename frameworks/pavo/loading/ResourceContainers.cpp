/*
 * Sorts loaded JSON into plain texts and parsed clip files, and frees clip files on request.
 */
#include "frameworks/pavo/loading/ResourceContainers.h"

#include "frameworks/pavo/app/AppLog.h"
#include "frameworks/pavo/kinetra/DataKinetra.h"

namespace Pavo {

void ResourceContainers::AddText(const std::string& id, engine::Json content) {
    if (!content.Has("meta")) {
        textResources[id] = std::move(content);
        return;
    }
    try {
        // The clip is built before the map is touched, so a malformed file adds no entry.
        m_kinetraContent[id] = std::make_shared<DataKinetra>(id, content);
    } catch (const engine::FormatError& error) {
        AppLog::Error(error.what());
    }
}

void ResourceContainers::RemoveKinetraFile(std::string_view id) {
    if (!m_kinetraContent.contains(id)) return;
    // Others may share the pointer, so erasing alone need not release the clip's content.
    m_kinetraContent.at(id)->Free();
    m_kinetraContent.erase(id);
}

}  // namespace Pavo
