/*
 * Shows and hides a banner for each hazard type, and switches its particles from an appearing
 * phase to a looping one. `ResetHazardContainers` must run first, because it fills the array that
 * `BannerOf` reads. The caller drives the phases, and all banners share one flag that tells
 * whether one shows.
 */
#include "games/blocks/engine/view/HazardBanners.h"

#include "frameworks/pavo/util/Common.h"
#include "games/blocks/engine/rules/HazardCell.h"
#include "games/blocks/engine/view/Stage.h"
#include "platform/animation/Animator.h"

namespace BlockBoard {

using namespace engine;

SceneObject& HazardBanners::BannerOf(HazardType type) const { return *m_hazardContainers.at(static_cast<int>(type)); }

void HazardBanners::ResetHazardContainers() {
    for (std::size_t i = 0; i < m_hazardContainers.size(); ++i) {
        const auto type = static_cast<HazardType>(i);
        // The search finds only active objects and the next step hides the banner, so a banner
        // already found is kept.
        if (!m_hazardContainers[i]) m_hazardContainers[i] = SceneObjectNamed("Hazard" + LetterOf(type));
        HideHazardContainer(type);
    }
}

void HazardBanners::AppearHazardContainer(HazardType type) {
    BannerOf(type).SetActive(true);
    BannerOf(type).RequireComponent<Animator>().Play("In");
    SwitchEffects(type, "Loop", "Appear");
    m_isHazardContainerShow = true;
}

void HazardBanners::StayHazardContainer(HazardType type) { SwitchEffects(type, "Appear", "Loop"); }

// Only the exit animation starts here; the banner stays active, and counts as showing, until
// `HideHazardContainer`.
void HazardBanners::DissapearHideContainer(HazardType type) { BannerOf(type).RequireComponent<Animator>().Play("Out"); }

void HazardBanners::HideHazardContainer(HazardType type) {
    BannerOf(type).SetActive(false);
    m_isHazardContainerShow = false;
}

void HazardBanners::SwitchEffects(HazardType type, std::string_view from, std::string_view to) {
    const auto effect = [&](std::string_view phase) -> ParticleSystem& {
        const std::string name = "aniFxHazard" + LetterOf(type) + std::string(phase);
        return Pavo::Common::FindChild(BannerOf(type).transform(), name)->object().RequireComponent<ParticleSystem>();
    };
    StopAndClear(effect(from));
    effect(to).Play();
}

void HazardBanners::Free() {
    // Emptying the slots makes the next reset search the scene again.
    for (const Ref<SceneObject>& banner : std::exchange(m_hazardContainers, {})) {
        if (banner) banner->SetActive(true);
    }
}

}  // namespace BlockBoard
