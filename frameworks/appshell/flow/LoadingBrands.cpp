/*
 * Gives the loading picture the background and face tint of a brand. A collection turns its
 * authored list into a look-up by brand when it is enabled, and SetLoadingIcons hands that
 * collection to the one picture. The hand-over alone changes nothing on screen: the look changes
 * when SetNewBackgroundForAccessory or setDefaultBackground is called.
 */
#include "frameworks/appshell/flow/LoadingBrands.h"

#include "container/Debug.h"
#include "platform/core/TypeInfo.h"
#include "platform/scene/Scenes.h"

namespace Quillstep {

using namespace engine;

namespace {

constexpr const char* kColor = "color";

}  // namespace

void LoadingBrand::Describe(Type<LoadingBrand>& type) {
    type.Field("brandBackground", &LoadingBrand::brandBackground)
        .Field("faceColor", &LoadingBrand::faceColor)
        .Field("brand", &LoadingBrand::brand);
}

void LoadingIconCollection::Describe(Type<LoadingIconCollection>& type) {
    type.Field("m_brandIcons", &LoadingIconCollection::m_brandIcons);
}

void LoadingIconCollection::OnEnable() {
    // Enabling can happen again, and entries left from the last time would win over the list as it
    // is now.
    m_brandToLoading.clear();
    for (const LoadingBrand& look : m_brandIcons) {
        if (!m_brandToLoading.contains(look.brand)) m_brandToLoading[look.brand] = look;
    }
}

std::optional<LoadingBrand> LoadingIconCollection::TryGetLoadingIcon(int brand) const {
    const auto found = m_brandToLoading.find(brand);
    if (found == m_brandToLoading.end()) return std::nullopt;
    return found->second;
}

void ChangeLoadingByBrand::Describe(Type<ChangeLoadingByBrand>& type) {
    type.Base<ShellComponent>()
        .Field("m_faceGraphic", &ChangeLoadingByBrand::m_faceGraphic)
        .Field("m_backgroundImage", &ChangeLoadingByBrand::m_backgroundImage)
        .Method("SetNewBackgroundForAccessory", &ChangeLoadingByBrand::SetNewBackgroundForAccessory)
        .Method("setDefaultBackground", &ChangeLoadingByBrand::setDefaultBackground);
}

void ChangeLoadingByBrand::OnEnable() {
    // Only the first enable reads the authored look. By a later one, Apply may have put a brand's
    // look on the picture, which would then be kept as the default.
    if (std::exchange(wasEnabled, true)) return;
    if (m_backgroundImage) m_defaultBrand.brandBackground = m_backgroundImage->sprite;
    if (m_faceGraphic) {
        // A graphic whose "color" does not convert to a colour leaves the default tint white.
        if (const std::optional<Color> tint = Property::Find(*m_faceGraphic, kColor).Get().To<Color>()) {
            m_defaultBrand.faceColor = *tint;
        }
    }
    BecomeInstance();
}

LoadingBrand ChangeLoadingByBrand::GetCurrentBrand(int brand) const {
    // No collection gives the authored look silently; a collection that lacks the brand gives it
    // with a warning.
    if (!m_allBrands) return m_defaultBrand;
    if (std::optional<LoadingBrand> look = m_allBrands->TryGetLoadingIcon(brand)) return *look;
    Debug::LogWarning("Warning: could not find brand");
    return m_defaultBrand;
}

void ChangeLoadingByBrand::Apply(const LoadingBrand& look) {
    if (m_faceGraphic) Property::Find(*m_faceGraphic, kColor).Set(Value(look.faceColor));
    // A look without a background clears the image's sprite.
    if (m_backgroundImage) m_backgroundImage->sprite = look.brandBackground;
}

void ChangeLoadingByBrand::SetNewBackgroundForAccessory() { Apply(GetCurrentBrand(Shell().currentBrand)); }

void ChangeLoadingByBrand::setDefaultBackground() {
    if (Scenes::Active().name() == kCraftingScene) return;
    Apply(m_defaultBrand);
}

void SetLoadingIcons::Describe(Type<SetLoadingIcons>& type) {
    type.Base<ShellComponent>().Field("m_iconCollection", &SetLoadingIcons::m_iconCollection);
}

void SetLoadingIcons::OnEnable() {
    if (std::exchange(wasEnabled, true)) return;
    if (const Ref<ChangeLoadingByBrand> picture = ChangeLoadingByBrand::Instance()) {
        picture->SetBrandIcons(m_iconCollection);
    }
}

}  // namespace Quillstep
