/*
 * Carries values from variables into what draws them (images, materials, renderers, particles),
 * creates textures that it hands to variables, and turns pointer events on tray items into writes.
 * The binding components share one path: enabling applies the held value through the same handler
 * that later writes reach, and disabling ends the following with the same field and handler that
 * enabling registered. Disabling restores nothing, so the last value applied stays on its target.
 * The texture makers and tray items run the other way, writing variables that other components can
 * follow.
 */
#include "frameworks/variables/rendering/RenderBindings.h"

#include "frameworks/variables/values/Listening.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider2D.h"

namespace Variables {
namespace {

// At this scale a texture 200 pixels wide gives a sprite 2 units wide.
constexpr float kPixelsPerUnit = 100;
constexpr engine::Vec2 kCentre{0.5f, 0.5f};

/// Applies the variable's value now, as if it had just been written, and then follows its writes.
template <class Field, class Owner, class Handler>
void ApplyAndListen(const Field& field, Owner& owner, Handler handler) {
    // The field must have its variable by now. `held` is a copy, so the handler keeps working on
    // one value even if the variable is written while it runs. It is passed as both current and
    // previous, so a handler can't tell this first call from a rewrite of the same value.
    const auto held = field.Variable()->Value();
    (owner.*handler)(held, held);
    // Registered after the first application, so a write made by the handler during that call
    // doesn't come back through this registration.
    Listen(field, owner, handler);
}

}  // namespace

void SetImageFromTexture::Describe(engine::Type<SetImageFromTexture>& type) {
    type.Field("m_texture", &SetImageFromTexture::m_texture);
}

void SetImageFromTexture::OnEnable() { ApplyAndListen(m_texture, *this, &SetImageFromTexture::OnValueChanged); }

void SetImageFromTexture::OnDisable() { StopListening(m_texture, *this, &SetImageFromTexture::OnValueChanged); }

void SetImageFromTexture::OnValueChanged(const engine::Ref<engine::Texture>& current,
                                         const engine::Ref<engine::Texture>&) {
    // Returning here leaves the earlier sprite in place, and the size below can only be read from
    // a texture that exists.
    if (!current) return;
    // The rectangle is in pixels and covers the full texture: 256 by 128 pixels become a sprite of
    // 2.56 by 1.28 units. Each write makes a new sprite, even for a texture already shown.
    const engine::Rect whole{0, 0, static_cast<float>(current->width()), static_cast<float>(current->height())};
    m_image->sprite = engine::Sprite::Create(*current, whole, kCentre, kPixelsPerUnit);
}

void SetImageFromVariable::Describe(engine::Type<SetImageFromVariable>& type) {
    type.Field("m_sprite", &SetImageFromVariable::m_sprite);
}

void SetImageFromVariable::OnEnable() { ApplyAndListen(m_sprite, *this, &SetImageFromVariable::OnValueChanged); }

void SetImageFromVariable::OnDisable() { StopListening(m_sprite, *this, &SetImageFromVariable::OnValueChanged); }

void SetImageFromVariable::OnValueChanged(const engine::Ref<engine::Sprite>& current,
                                          const engine::Ref<engine::Sprite>&) {
    // No test for none, unlike `SetImageFromTexture`: an empty value is passed on and takes the
    // old sprite away.
    m_image->sprite = current;
}

void SetMaterialColorFromVariable::Describe(engine::Type<SetMaterialColorFromVariable>& type) {
    type.Field("m_material", &SetMaterialColorFromVariable::m_material)
        .Field("m_color", &SetMaterialColorFromVariable::m_color);
}

void SetMaterialColorFromVariable::OnEnable() {
    ApplyAndListen(m_color, *this, &SetMaterialColorFromVariable::OnColorChanged);
}

void SetMaterialColorFromVariable::OnDisable() {
    StopListening(m_color, *this, &SetMaterialColorFromVariable::OnColorChanged);
}

void SetMaterialColorFromVariable::OnColorChanged(const engine::Color& current, const engine::Color&) {
    m_material->SetColor(current);
}

void SetMaterialTextureFromVariable::Describe(engine::Type<SetMaterialTextureFromVariable>& type) {
    type.Field("m_material", &SetMaterialTextureFromVariable::m_material)
        .Field("m_texture", &SetMaterialTextureFromVariable::m_texture);
}

void SetMaterialTextureFromVariable::OnEnable() {
    ApplyAndListen(m_texture, *this, &SetMaterialTextureFromVariable::OnTexture2DChanged);
}

void SetMaterialTextureFromVariable::OnDisable() {
    StopListening(m_texture, *this, &SetMaterialTextureFromVariable::OnTexture2DChanged);
}

void SetMaterialTextureFromVariable::OnTexture2DChanged(const engine::Ref<engine::Texture>& current,
                                                        const engine::Ref<engine::Texture>&) {
    m_material->SetMainTexture(current);
}

void SetRendererMaterialFromVariable::Describe(engine::Type<SetRendererMaterialFromVariable>& type) {
    type.Field("m_target", &SetRendererMaterialFromVariable::m_target)
        .Field("m_materialIndex", &SetRendererMaterialFromVariable::m_materialIndex)
        .Field("m_materialField", &SetRendererMaterialFromVariable::m_materialField);
}

void SetRendererMaterialFromVariable::OnEnable() {
    // Two variables feed one slot, so `ApplyAndListen` doesn't fit: used for both, it would apply
    // the pair twice. The slot is filled once from both values, then each handler takes its own
    // new value and reads the other from its variable.
    SetRendererMaterial(m_materialField.Variable()->Value(), m_materialIndex.Variable()->Value());
    Listen(m_materialIndex, *this, &SetRendererMaterialFromVariable::OnIndexChanged);
    Listen(m_materialField, *this, &SetRendererMaterialFromVariable::OnMaterialChanged);
}

void SetRendererMaterialFromVariable::OnDisable() {
    StopListening(m_materialIndex, *this, &SetRendererMaterialFromVariable::OnIndexChanged);
    StopListening(m_materialField, *this, &SetRendererMaterialFromVariable::OnMaterialChanged);
}

// The slot named before keeps its material, as the previous index is ignored. Going from index 0
// to 2 leaves the material in slot 0 and puts it in slot 2 as well.
void SetRendererMaterialFromVariable::OnIndexChanged(const std::int32_t& current, const std::int32_t&) {
    SetRendererMaterial(m_materialField.Variable()->Value(), current);
}

void SetRendererMaterialFromVariable::OnMaterialChanged(const engine::Ref<engine::Material>& current,
                                                        const engine::Ref<engine::Material>&) {
    SetRendererMaterial(current, m_materialIndex.Variable()->Value());
}

void SetRendererMaterialFromVariable::SetRendererMaterial(const engine::Ref<engine::Material>& material, int index) {
    // Works on a copy, so the renderer's list stays untouched until the whole list is assigned
    // back at the end.
    std::vector<engine::Ref<engine::Material>> materials = m_target->sharedMaterials;
    // With three materials, 0 to 2 pass while -1 and 3 return; an empty list turns every index
    // away. The sign is tested before the cast below, which would make a huge number of -1.
    if (index < 0 || index >= static_cast<int>(materials.size())) return;
    materials[static_cast<std::size_t>(index)] = material;
    m_target->sharedMaterials = std::move(materials);
}

void SetSpriteRendererFromVariable::Describe(engine::Type<SetSpriteRendererFromVariable>& type) {
    type.Field("m_sprite", &SetSpriteRendererFromVariable::m_sprite)
        .Field("m_makeNewCollider", &SetSpriteRendererFromVariable::m_makeNewCollider);
}

void SetSpriteRendererFromVariable::OnEnable() {
    ApplyAndListen(m_sprite, *this, &SetSpriteRendererFromVariable::OnValueChanged);
}

void SetSpriteRendererFromVariable::OnDisable() {
    StopListening(m_sprite, *this, &SetSpriteRendererFromVariable::OnValueChanged);
}

void SetSpriteRendererFromVariable::OnValueChanged(const engine::Ref<engine::Sprite>& current,
                                                   const engine::Ref<engine::Sprite>&) {
    m_spriteRenderer->sprite = current;
    // Read at each write, so a change through `SetMakeNewCollider` shows at the next write of the
    // sprite, not at once.
    if (!m_makeNewCollider) return;
    if (const engine::Ref<engine::PolygonCollider2D> old = GetComponent<engine::PolygonCollider2D>()) {
        engine::Destroy(old);
    }
    // The new collider follows the sprite's outline.
    engine::PolygonCollider2D& collider = object().AddComponent<engine::PolygonCollider2D>();
    // Without a sprite the object still gets its new collider, but no points are set on it here.
    if (current) {
        const auto corners = current->vertices();
        collider.SetPoints({corners.begin(), corners.end()});
    }
}

void SetParticleSystemColorFromVariable::Describe(engine::Type<SetParticleSystemColorFromVariable>& type) {
    type.Field("m_color", &SetParticleSystemColorFromVariable::m_color)
        .Field("m_particleSystem", &SetParticleSystemColorFromVariable::m_particleSystem);
}

void SetParticleSystemColorFromVariable::OnEnable() {
    ApplyAndListen(m_color, *this, &SetParticleSystemColorFromVariable::OnColorChanged);
}

void SetParticleSystemColorFromVariable::OnDisable() {
    StopListening(m_color, *this, &SetParticleSystemColorFromVariable::OnColorChanged);
}

void SetParticleSystemColorFromVariable::OnColorChanged(const engine::Color& current, const engine::Color&) {
    // Our gradients carry colour and transparency in one key: each key keeps its transparency and takes the colour,
    // and the ends are pinned to it.
    engine::Gradient& gradient = m_particleSystem->colorOverLife;
    // Built apart from the old gradient, whose keys and end values are still being read; adding to
    // the list during the loop would invalidate its iteration.
    engine::Gradient recoloured;
    // Transparency comes in as an argument, so the alpha of the variable's own colour has no
    // effect.
    const auto keyAt = [&](float time, float alpha) {
        return engine::Gradient::Key{time, {current.r, current.g, current.b, alpha}};
    };
    // The ends are evaluated instead of copied, since the gradient may have no key at exactly 0 or
    // 1. Keys at 0.2 and 0.8 become keys at 0, 0.2, 0.8 and 1.
    recoloured.keys.push_back(keyAt(0, gradient.Evaluate(0).a));
    for (const engine::Gradient::Key& key : gradient.keys) {
        // The strict bounds leave out keys at 0 and 1, which are added separately. Keys at 0, 0.5
        // and 1 thus stay three, and later writes don't make the list grow.
        if (key.time > 0 && key.time < 1) recoloured.keys.push_back(keyAt(key.time, key.color.a));
    }
    recoloured.keys.push_back(keyAt(1, gradient.Evaluate(1).a));
    gradient = std::move(recoloured);
}

void CreateRenderTextureFromVariables::Describe(engine::Type<CreateRenderTextureFromVariables>& type) {
    type.Field("m_textureWidth", &CreateRenderTextureFromVariables::m_textureWidth)
        .Field("m_textureHeight", &CreateRenderTextureFromVariables::m_textureHeight)
        .Field("m_depth", &CreateRenderTextureFromVariables::m_depth)
        .Field("m_format", &CreateRenderTextureFromVariables::m_format)
        .Field("m_readWrite", &CreateRenderTextureFromVariables::m_readWrite)
        .Field("m_renderTexture", &CreateRenderTextureFromVariables::m_renderTexture);
}

void CreateRenderTextureFromVariables::OnEnable() {
    const engine::Ref<RenderTextureVariable> variable = m_renderTexture.Variable();
    // The first component enabled decides the size: if one asks for 512 and a later one for 1024,
    // the variable keeps the 512 texture. Enabling again also finds the texture and makes no
    // other, and sizes changed since then aren't applied to it.
    if (variable->Value()) return;
    // Our render targets are RGBA with a depth buffer as soon as a draw tests depth; format and depth are not asked.
    variable->SetValue(engine::RenderTarget::Create(m_textureWidth.Value(), m_textureHeight.Value()));
}

void CreateTexture2DFromVariables::Describe(engine::Type<CreateTexture2DFromVariables>& type) {
    type.Field("m_textureWidth", &CreateTexture2DFromVariables::m_textureWidth)
        .Field("m_textureHeight", &CreateTexture2DFromVariables::m_textureHeight)
        .Field("m_format", &CreateTexture2DFromVariables::m_format)
        .Field("m_mipChain", &CreateTexture2DFromVariables::m_mipChain)
        .Field("m_linear", &CreateTexture2DFromVariables::m_linear)
        .Field("m_texture", &CreateTexture2DFromVariables::m_texture);
}

void CreateTexture2DFromVariables::OnStart() {
    m_thisTexture = engine::Texture::Create(m_textureWidth.Value(), m_textureHeight.Value(), engine::Color::Clear);
    if (m_mipChain.Value()) m_thisTexture->filter = engine::TextureFilter::Mipmapped;
    // Written last, so that whoever follows the variable receives the texture with its filter
    // already set.
    m_texture.Variable()->SetValue(m_thisTexture);
}

void CreateTexture2DFromVariables::OnDestroy() {
    // Goes by its own reference, not the variable, which may hold another texture by now. The
    // reference is empty if the component is destroyed before it started.
    if (m_thisTexture) engine::Destroy(m_thisTexture);
}

void SceneToTexture::Describe(engine::Type<SceneToTexture>& type) {
    type.Field("m_cameras", &SceneToTexture::m_cameras)
        .Field("m_renderDisplay", &SceneToTexture::m_renderDisplay)
        .Method("enableSceneRender", &SceneToTexture::enableSceneRender)
        .Method("disableSceneRender", &SceneToTexture::disableSceneRender);
}

// The screen is measured once, here, so the texture keeps that size if the screen changes later.
// All the cameras draw into this one target, and `GetTexture` returns none until this has run.
void SceneToTexture::OnStart() {
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    engine::Log::Info("Scene texture width: " + std::to_string(width));
    engine::Log::Info("Scene texture height: " + std::to_string(height));
    m_renderTexture = engine::RenderTarget::Create(width, height);
    for (const engine::Ref<engine::Camera>& camera : m_cameras) camera->targetTexture = m_renderTexture;
    m_renderDisplay->texture = m_renderTexture;
}

// Switches the cameras alone. Their target and the raw image's texture stay assigned, so enabling
// again needs no further setup.
void SceneToTexture::setSceneRender(bool enabled) {
    for (const engine::Ref<engine::Camera>& camera : m_cameras) camera->SetEnabled(enabled);
}

void TraySelector::OnPointerExit(const engine::PointerEvent&) {
    // A held button means the item is being dragged off, so the selection must survive for
    // whatever takes the drop.
    if (engine::Input::MouseHeld(0)) return;
    // The count is tested first because touch 0 exists only when there is a touch. Only that first
    // touch matters: once it is lifted, a second finger still down doesn't keep the selection.
    const bool touchGoesOn = engine::Input::TouchCount() > 0 && !engine::Input::GetTouch(0).IsLifted();
    if (!touchGoesOn && !engine::Input::MouseDown(0)) Clear();
}

void SetStickerPrefab::Describe(engine::Type<SetStickerPrefab>& type) {
    type.Field("m_target", &SetStickerPrefab::m_target).Field("m_value", &SetStickerPrefab::m_value);
}

// The template is read at each selection, so a change behind the reference counts from the next
// press on.
void SetStickerPrefab::Select() { m_target.Variable()->SetValue(m_value.Value()); }

void SetStickerPrefab::Clear() { m_target.Variable()->SetValue(nullptr); }

void SetStickerSprite::Describe(engine::Type<SetStickerSprite>& type) {
    type.Field("m_target", &SetStickerSprite::m_target)
        .Field("m_value", &SetStickerSprite::m_value)
        .Field("m_targetPrefab", &SetStickerSprite::m_targetPrefab)
        .Field("m_prefabValue", &SetStickerSprite::m_prefabValue);
}

void SetStickerSprite::Select() {
    // The sprite is written before the template, so a handler run by this write still finds the
    // former template in its variable. `Clear` keeps the same order.
    m_target.Variable()->SetValue(m_value.Value());
    // This field may be unset, so it goes through `Write` and not directly through `Variable()`.
    Write(m_targetPrefab, m_prefabValue.Value());
}

void SetStickerSprite::Clear() {
    m_target.Variable()->SetValue(nullptr);
    Write(m_targetPrefab, nullptr);
}

void SetDecorationPrefab::Describe(engine::Type<SetDecorationPrefab>& type) {
    type.Field("m_decorationPrefabVariable", &SetDecorationPrefab::m_decorationPrefabVariable)
        .Field("m_decorationPrefab", &SetDecorationPrefab::m_decorationPrefab)
        .Field("m_sourceGameObjectVariable", &SetDecorationPrefab::m_sourceGameObjectVariable);
}

void SetDecorationPrefab::Select() {
    m_decorationPrefabVariable.Variable()->SetValue(m_decorationPrefab.Value());
    // Written after the template: a handler run by the template's write would still read the item
    // selected before this one.
    m_sourceGameObjectVariable.Variable()->SetValue(object());
}

// The source variable isn't reset, so it goes on naming the last selected tray item after the
// selection is gone.
void SetDecorationPrefab::Clear() { m_decorationPrefabVariable.Variable()->SetValue(nullptr); }

}  // namespace Variables
