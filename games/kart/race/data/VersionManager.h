#pragma once

#include <string>

#include "platform/core/Object.h"
#include "platform/scene/Single.h"

namespace Zipwick {

class ConfigZazuvIvadad;

/// Which launch of the content is in play. Made once at start, when it has the configuration drop the content of
/// later launches; dropped content does not come back.
class VersionManager final : public engine::Object, public engine::Single<VersionManager> {
public:
    static constexpr int FIRST_LAUNCH = 1;
    static constexpr int SECOND_LAUNCH = 2;
    static constexpr int PEMBLET_LAUNCH = 3;

    VersionManager(int versionId, ConfigZazuvIvadad& config);

    void SetupVersion(int version, ConfigZazuvIvadad& config);
    /// Whether content of this tag belongs to the active launch. An unknown tag is logged, and kept out.
    static bool ValidateVersion(const std::string& strVersion);
    /// 0 until a launch is set up, and for the rest of the run after that.
    static int VERSION();

    const std::string& GetClipId() const { return m_clipId; }
    void Free() { ClearInstance(); }

private:
    std::string m_clipId;  ///< Ends the ids of the menus' clips.
};

}  // namespace Zipwick
