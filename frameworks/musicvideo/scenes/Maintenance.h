#pragma once

#include "platform/scene/Component.h"

namespace MusicVideo {

/// A developer's command: empties the cache of downloaded bundles, for all games.
class ClearCache final : public engine::Component {
public:
    static void Describe(engine::Type<ClearCache>& type);

    /// Fails, and says so, while a cached bundle is loaded.
    void ClearCacheNow();
};

/// A developer's command: deletes every stored setting, also those of other games and of the container.
class ClearStoredSettings final : public engine::Component {
public:
    static void Describe(engine::Type<ClearStoredSettings>& type);

    void ClearStoredSettingsNow();
};

}  // namespace MusicVideo
