#pragma once

#include <array>
#include "games/blocks/engine/board/Kinds.h"
#include "platform/scene/SceneObject.h"

namespace BlockBoard {

/// The banners "HazardA" to "HazardD", which show while a hazard is at work. One shows at a time.
class HazardBanners {
public:
    /// Hides all four. They must be active when it is first called.
    void ResetHazardContainers();
    void AppearHazardContainer(HazardType type);
    void StayHazardContainer(HazardType type);
    void DissapearHideContainer(HazardType type);
    void HideHazardContainer(HazardType type);
    /// Activates them again, so that the next game can find them.
    void Free();

    bool IsShowing() const { return m_isHazardContainerShow; }

private:
    engine::SceneObject& BannerOf(HazardType type) const;
    void SwitchEffects(HazardType type, std::string_view from, std::string_view to);

    std::array<engine::Ref<engine::SceneObject>, static_cast<int>(HazardType::TOTAL_TYPES)> m_hazardContainers;
    bool m_isHazardContainerShow = false;
};

}  // namespace BlockBoard
