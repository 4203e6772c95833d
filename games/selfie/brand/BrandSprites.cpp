/*
 * Chooses pictures by the app's current brand. BrandtoUISprites turns its sprite list into a
 * lookup by brand name as it loads, and ChangeImagePerBrand asks it for one background at start.
 * BrandSpecificIcon keeps its own pairs instead, built on creation and read on enable, so a brand
 * that changes while it is showing appears only after the next enable.
 */
#include "games/selfie/brand/BrandSprites.h"

#include "container/Debug.h"
#include "frameworks/appshell/app/App.h"
#include "platform/core/Strings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace Selfie {
namespace {

int CurrentBrand() { return Quillstep::App::Of("ARSelfieApp").currentBrand; }

/// Every brand in its order, the shared one last.
std::vector<int> BrandsInOrder() {
    std::vector<int> brands;
    for (int brand = 0; brand < kBrandCount; ++brand) brands.push_back(brand);
    brands.push_back(static_cast<int>(AssetBrand::SHARED));
    return brands;
}

}  // namespace

void BrandtoUISprites::Describe(engine::Type<BrandtoUISprites>& type) {
    type.Field("m_keys", &BrandtoUISprites::m_keys).Field("m_values", &BrandtoUISprites::m_values);
}

void BrandtoUISprites::OnLoad() {
    m_states.clear();
    // A sprite's place in m_values decides its brand: index 0 is the first brand and index
    // kBrandCount the shared one. A list that is too short leaves the later brands known by name
    // but with a null picture.
    const std::vector<int> brands = BrandsInOrder();
    for (std::size_t i = 0; i < brands.size(); ++i)
        m_states[BrandMemberName(brands[i])] = i < m_values.size() ? m_values[i] : nullptr;
}

engine::Ref<engine::Sprite> BrandtoUISprites::GetImageFromBrand(const std::string& brandName) const {
    const auto found = m_states.find(brandName);
    if (found == m_states.end()) {
        Debug::Log("Brand not found in sprites");
        return nullptr;
    }
    if (!found->second) Debug::Log("Key not found in sprites");
    return found->second;
}

void BrandSpecificIcon::Describe(engine::Type<BrandSpecificIcon>& type) {
    type.Field("m_assetsUsed", &BrandSpecificIcon::m_assetsUsed)
        .Field("m_spritesUsed", &BrandSpecificIcon::m_spritesUsed);
}

void BrandSpecificIcon::OnCreate() {
    m_brandToSpriteDictionary.clear();
    if (m_assetsUsed.size() != m_spritesUsed.size())
        Debug::LogError("Something went wrong in BrandSpecificIcon on " + engine::Strings::Excerpt(object().name()) +
                        ". List sizes dont match...");
    // Pairs stop at the end of the shorter list, and emplace keeps the first sprite when a brand
    // is listed twice.
    for (std::size_t i = 0; i < std::min(m_assetsUsed.size(), m_spritesUsed.size()); ++i)
        m_brandToSpriteDictionary.emplace(m_assetsUsed[i], m_spritesUsed[i]);
    m_spriteRender = GetComponent<engine::SpriteRenderer>();
    m_image = GetComponent<engine::Image>();
    if (!m_spriteRender && !m_image)
        Debug::LogError(engine::Strings::Excerpt(object().name()) +
                        " has neither a sprite renderer nor an image for its brand's picture");
}

void BrandSpecificIcon::OnEnable() {
    const auto found = m_brandToSpriteDictionary.find(static_cast<AssetBrand>(CurrentBrand()));
    // A brand that is not listed leaves the sprite as it was.
    if (found == m_brandToSpriteDictionary.end()) return;
    if (m_spriteRender) m_spriteRender->sprite = found->second;
    if (m_image) m_image->sprite = found->second;
}

void ChangeImagePerBrand::Describe(engine::Type<ChangeImagePerBrand>& type) {
    type.Field("m_BackgroundSprites", &ChangeImagePerBrand::m_BackgroundSprites);
}

void ChangeImagePerBrand::OnStart() {
    const engine::Ref<engine::Image> image = GetComponent<engine::Image>();
    if (!image) return;
    // Must be read before the next statement overwrites the sprite, which becomes null when there
    // is no asset or no picture for the brand.
    DefaultSprite = image->sprite;
    image->sprite =
        m_BackgroundSprites ? m_BackgroundSprites->GetImageFromBrand(BrandMemberName(CurrentBrand())) : nullptr;
}

}  // namespace Selfie
